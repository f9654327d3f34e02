// The calculation dialog: its two presses on a study opened from a file, the log as the
// engine writes it, the stored values equal to the engine's, the failed save and a study
// whose lists cannot be read.
#include "shell/CModuloCalculoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The engine alone, for the values and the log the dialog must show.
class CalculoRegistrado : public CModuloCalculo {
public:
    // Kept raw, line ends included, so it can be compared byte for byte with the dialog's
    // m_strTexto.
    std::string m_strLog;

protected:
    void EscreverLog(const std::string& texto) override { m_strLog += texto; }
    void LimparLog() override { m_strLog.clear(); }
};

// What the window looks like while the engine reports a scenario's progress.
class DialogoObservado : public CModuloCalculoDlg {
public:
    struct Momento {
        int nPosicao;
        bool bProgressoVisivel;
        bool bCalcularHabilitado;
        bool bFecharVisivel;
        bool bCursorEspera;
    };
    std::vector<Momento> m_momentos;

protected:
    // The base class moves the bar first and the window is sampled after, so each entry shows the
    // dialog as it stands once that position has been handled.
    void DefinirProgresso(int nPosicao) override {
        CModuloCalculoDlg::DefinirProgresso(nPosicao);
        // Qt returns null when no override cursor is set, so the pointer is tested before its
        // shape is read.
        const QCursor* c = QApplication::overrideCursor();
        m_momentos.push_back({nPosicao, m_progresso.IsWindowVisible(), GetDlgItem(IDOK)->IsWindowEnabled(),
                              GetDlgItem(IDCANCEL)->IsWindowVisible(), c && c->shape() == Qt::WaitCursor});
    }
};

const char* const kAbertura = "Para iniciar os cálculos, pressione o botão Calcular ...";

// Two documents are opened from identical bytes: doc goes through the dialog, referencia through
// the bare engine. What the engine leaves in referencia and in motor.m_strLog is the expected
// result, so the tests hold no computed figures of their own.
class ModuloCalculoDlg : public ::testing::Test {
protected:
    void SetUp() override {
        relogio::fixar(1781524800);  // 2026-06-15: the items' ages do not move under the test
        // A small study with sales taxes, working capital, maintenance and an improvement,
        // written whole to a file of its own, and the same file for the engine alone.
        caminho = pasta / "estudo.qrx";
        {
            EstudoTeste e;
            e.MontarEstudoComImpostos();
            e.AdicionarEquipamento({2020, 2, 3, 1, 0, 0, 4, 1000});
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        // Copied before anything is calculated, so a save made by the dialog cannot touch the file
        // behind the reference study.
        std::filesystem::copy_file(caminho, pasta / "referencia.qrx");
        original = LerBytes(caminho);
        ASSERT_TRUE(doc.OnOpenDocument(caminho));
        doc.SetPathName(caminho, false);
        ASSERT_TRUE(referencia.OnOpenDocument(pasta / "referencia.qrx"));
        referencia.SetPathName(pasta / "referencia.qrx", false);
        motor.m_pDoc = &referencia;
        // Runs the whole reference calculation before each test body; PrepararCalculo has to
        // succeed before ExecutarCalculo is tried.
        ASSERT_TRUE(motor.PrepararCalculo());
        ASSERT_TRUE(motor.ExecutarCalculo());
        dlg.m_pDoc = &doc;
    }
    // googletest calls this even when an ASSERT in SetUp stopped the test, so the fixed date does
    // not carry over into the next one.
    void TearDown() override { relogio::fixar(0); }

    // Gives null for an id that is missing or is not a push button. The tests use the result
    // unchecked, so nId must name a button of d.
    QPushButton* Botao(CDialog& d, unsigned nId) { return qobject_cast<QPushButton*>(d.ControleFilho(nId)); }
    // A missing log box gives an empty string, so the comparison fails instead of crashing.
    QString TextoLog(CDialog& d) {
        auto* e = qobject_cast<QPlainTextEdit*>(d.ControleFilho(IDC_LOG_CALCULO));
        return e ? e->toPlainText() : QString();
    }
    // The engine's log as the box shows it: "\r\n" is one line break.
    static QString ComoMostrado(const std::string& s) {
        QString q = QString::fromStdString(s);
        // Only the pair is replaced and a lone "\n" stays: "a\r\n\nb" becomes "a\n\nb", still two
        // breaks.
        q.replace("\r\n", "\n");
        return q;
    }
    // Exact equality, with no tolerance: both studies start from the same bytes and the same date,
    // so any difference means the dialog changed the input or the result.
    void EsperarValoresDoMotor(const RegistroEstudo& r) {
        const RegistroEstudo& m = *referencia.m_pEstudo;
        EXPECT_EQ(r.dValorReedicao, m.dValorReedicao);
        EXPECT_EQ(r.dValorBenfeitorias, m.dValorBenfeitorias);
        EXPECT_EQ(r.dValorEquipamentos, m.dValorEquipamentos);
        EXPECT_EQ(r.dValorPresenteCapitalGiro, m.dValorPresenteCapitalGiro);
        for (int s = 0; s < NUM_CENARIOS; ++s) EXPECT_EQ(r.adValorEconomico[s], m.adValorEconomico[s]) << s;
    }

    // Declared first and so destroyed last, after the documents and the dialog that use files in
    // it. In the same way dlg and motor go before the documents they point to.
    PastaTemporaria pasta;
    std::string caminho;
    std::vector<unsigned char> original;
    CQuorimexDoc doc;
    CQuorimexDoc referencia;
    CalculoRegistrado motor;
    DialogoObservado dlg;
};

TEST_F(ModuloCalculoDlg, DuasPressoesCalculamGravamEFecham) {
    // Guards the comparisons below: if the reference values were zero, a dialog that calculated
    // nothing could still match them.
    for (int s = 0; s < NUM_CENARIOS; ++s) ASSERT_NE(referencia.m_pEstudo->adValorEconomico[s], 0) << s;
    ASSERT_GT(referencia.m_pEstudo->dValorReedicao, 0);
    PromptsRoteirizados prompts;  // no message on the way
    // The checks inside the callback count only if it runs; this flag makes a window that never
    // opened fail the test.
    bool bRodou = false;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        bRodou = true;
        EXPECT_EQ(d.windowTitle(), QString("Módulo de Cálculo"));
        EXPECT_EQ(TextoLog(d), QString(kAbertura));
        auto* e = qobject_cast<QPlainTextEdit*>(d.ControleFilho(IDC_LOG_CALCULO));
        EXPECT_TRUE(e && e->isReadOnly());
        EXPECT_EQ(e->textCursor().position(), TextoLog(d).size()) << "the caret sits at the log's end";
        QPushButton* calcular = Botao(d, IDOK);
        QPushButton* fechar = Botao(d, IDCANCEL);
        EXPECT_EQ(calcular->text(), QString("&Calcular"));
        EXPECT_TRUE(calcular->isDefault());
        EXPECT_EQ(fechar->text(), QString("&Fechar"));
        EXPECT_FALSE(dlg.m_btnCalcular.m_aIcones[0].imagem.isNull());
        EXPECT_FALSE(dlg.m_btnFechar.m_aIcones[0].imagem.isNull());
        // isVisibleTo asks whether the control would show if the dialog did, so the answer does
        // not depend on the dialog being on screen.
        EXPECT_FALSE(d.ControleFilho(IDC_PROGRESSO_CALCULO)->isVisibleTo(&d));
        // 1 while the next press will calculate; the first press leaves it at 0, and the same
        // button then saves and closes.
        EXPECT_EQ(dlg.m_bCalcular, 1);

        calcular->click();
        EXPECT_EQ(calcular->text(), QString("&Aplicar"));
        EXPECT_TRUE(calcular->isEnabled());
        EXPECT_FALSE(fechar->isVisibleTo(&d));
        EXPECT_FALSE(d.ControleFilho(IDC_PROGRESSO_CALCULO)->isVisibleTo(&d));
        EXPECT_EQ(d.windowTitle(), QString("Cálculos Concluídos!"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(dlg.m_strTexto, motor.m_strLog);
        EXPECT_EQ(TextoLog(d), ComoMostrado(motor.m_strLog));
        EsperarValoresDoMotor(*doc.m_pEstudo);
        EXPECT_EQ(doc.m_pEstudo->bCalculado, 1);
        // The first press changes the study in memory only; the file waits for the second.
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(dlg.m_bCalcular, 0);

        calcular->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_TRUE(bRodou);

    // One entry for each position from 0 to 6, the same range as the bar's limits checked below.
    // ASSERT is used because the loop indexes the vector.
    ASSERT_EQ(dlg.m_momentos.size(), 7u);
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        const auto& m = dlg.m_momentos[s];
        EXPECT_EQ(m.nPosicao, s);
        EXPECT_TRUE(m.bProgressoVisivel);
        EXPECT_FALSE(m.bCalcularHabilitado);
        EXPECT_FALSE(m.bFecharVisivel);
        EXPECT_TRUE(m.bCursorEspera);
    }
    auto* barra = qobject_cast<QProgressBar*>(dlg.ControleFilho(IDC_PROGRESSO_CALCULO));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->minimum(), 0);
    EXPECT_EQ(barra->maximum(), 6);

    // A save that works leaves the lists unloaded and the study unmodified; the failed save
    // further down must leave both the other way.
    EXPECT_FALSE(doc.m_bListasCarregadas);
    EXPECT_FALSE(doc.IsModified());
    // A fresh document reads the file again, which shows that the results reached the disk and not
    // just doc.
    CQuorimexDoc lido;
    ASSERT_TRUE(lido.OnOpenDocument(caminho));
    EXPECT_EQ(lido.m_pEstudo->bCalculado, 1);
    EsperarValoresDoMotor(*lido.m_pEstudo);
}

TEST_F(ModuloCalculoDlg, LogComecaEAcabaComOsTextosDoCalculo) {
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        Botao(d, IDOK)->click();
        return IDCANCEL;
    });
    dlg.DoModal();
    // The dialog object outlives its window, so the log can still be read after DoModal returns.
    const std::string& log = dlg.m_strTexto;
    const std::string inicio = "\r\nCalculando Custo de Reedição ...\r\nCusto de Reedição calculado - R$ ";
    EXPECT_EQ(log.substr(0, inicio.size()), inicio);
    EXPECT_NE(log.find("\r\n\nVerificando a Necessidade de Insumos Principais ...OK!\r\n\nCalculando Valor Econômico ...\r\n"),
              std::string::npos);
    const std::string fim = "Cálculos Conluídos!";
    // Without this check a shorter log would make the unsigned subtraction wrap, and substr would
    // throw.
    ASSERT_GE(log.size(), fim.size());
    EXPECT_EQ(log.substr(log.size() - fim.size()), fim);
}

TEST_F(ModuloCalculoDlg, GravacaoQueFalhaAvisaEFechaMesmoAssim) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    const std::string semPasta = pasta / "nao-existe/estudo.qrx";
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        Botao(d, IDOK)->click();
        // The path is changed between the two presses so that the calculation succeeds and only
        // the save fails.
        doc.SetPathName(semPasta, false);  // its folder went away after the calculation
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(prompts.m_mensagens.size(), 1u);
    EXPECT_NE(prompts.m_mensagens[0].texto.find("estudo.qrx"), std::string::npos) << prompts.m_mensagens[0].texto;
    // The mask keeps the icon bits and drops those that choose the buttons.
    EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    // Nothing computed is lost: the study stays modified, calculated, with its lists.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_bListasCarregadas);
    EXPECT_EQ(doc.m_pEstudo->bCalculado, 1);
    EsperarValoresDoMotor(*doc.m_pEstudo);
    EXPECT_FALSE(std::filesystem::exists(semPasta));
}

TEST_F(ModuloCalculoDlg, SemListasAvisaENaoCalcula) {
    // A study whose file is gone: its lists cannot be read.
    std::filesystem::remove(caminho);
    // Marker values written straight into the record in memory. They must survive, which shows the
    // refusal comes before any result is cleared or stored.
    doc.m_pEstudo->adValorEconomico[3] = 1234;
    doc.m_pEstudo->dValorReedicao = 56;
    doc.m_pEstudo->bCalculado = 1;
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    bool bRodou = false;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        bRodou = true;
        // Differs on purpose from the expected IDCANCEL, so that result cannot have come from this
        // callback.
        return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(bRodou) << "the window never opens";
    ASSERT_EQ(prompts.m_mensagens.size(), 1u);
    EXPECT_EQ(prompts.m_mensagens[0].texto, "Acesso ao arquivo negado !");
    EXPECT_EQ(doc.m_pEstudo->adValorEconomico[3], 1234);
    EXPECT_EQ(doc.m_pEstudo->dValorReedicao, 56);
    EXPECT_EQ(doc.m_pEstudo->bCalculado, 1);
    EXPECT_FALSE(doc.IsModified());
}

// Fechar, or Escape, before or after the first press: nothing further is stored.
TEST_F(ModuloCalculoDlg, FecharEEscapeCancelam) {
    struct Caso {
        bool bCalcularAntes;
        bool bEscape;
    };
    // The fourth combination, Fechar after calculating, is left out because the first press hides
    // that button.
    for (const Caso k : {Caso{false, false}, Caso{false, true}, Caso{true, true}}) {
        SCOPED_TRACE(testing::Message() << "calcular " << k.bCalcularAntes << " escape " << k.bEscape);
        CQuorimexDoc d2;
        ASSERT_TRUE(d2.OnOpenDocument(caminho));
        d2.SetPathName(caminho, false);
        // One assignment sets both the study's value and the copy kept for comparison. Writing the
        // field directly does not mark the document modified, so the later IsModified checks still
        // tell the cases apart.
        const double dAntes = d2.m_pEstudo->adValorEconomico[0] = 77;
        CModuloCalculoDlg janela;
        janela.m_pDoc = &d2;
        ExecucaoRoteirizada execucao([&](CDialog& d) {
            if (k.bCalcularAntes) Botao(d, IDOK)->click();
            if (k.bEscape) QTest::keyClick(&d, Qt::Key_Escape);
            else Botao(d, IDCANCEL)->click();
            return d.Resultado();
        });
        // Read before DoModal, since the callback defined above runs only inside that call.
        const BYTE bCalculadoAntes = d2.m_pEstudo->bCalculado;
        EXPECT_EQ(janela.DoModal(), IDCANCEL);
        EXPECT_TRUE(d2.m_bListasCarregadas);
        if (k.bCalcularAntes) {
            EXPECT_EQ(d2.m_pEstudo->bCalculado, referencia.m_pEstudo->bCalculado);
            EsperarValoresDoMotor(*d2.m_pEstudo);
            // Cancelling after the first press does not undo the calculation: the results stay in
            // memory, marked as unsaved.
            EXPECT_TRUE(d2.IsModified());
        } else {
            EXPECT_EQ(d2.m_pEstudo->bCalculado, bCalculadoAntes);
            EXPECT_EQ(d2.m_pEstudo->adValorEconomico[0], dAntes);
            EXPECT_FALSE(d2.IsModified());
        }
    }
    // The file on disk was never rewritten.
    EXPECT_EQ(LerBytes(caminho), original);
}

} // namespace
