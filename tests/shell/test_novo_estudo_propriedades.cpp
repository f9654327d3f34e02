// File New's dialog (the kind it offers and its three ways out) and the study's Properties
// (what it shows, the save question's three answers, the file it rewrites, the typing limits
// and the creation date).
#include "shell/CNovoEstudoDlg.h"
#include "shell/CPropriedadesDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/Aplicacao.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Gives null when the control does not exist or is not a push button.
QPushButton* Botao(CDialog& d, unsigned nId) { return qobject_cast<QPushButton*>(d.ControleFilho(nId)); }

// The application File Open is posted to: it counts the commands that arrive.
class AppComandos : public CWinApp {
public:
    // Registered on construction, so the object has to exist before the dialog runs and stay alive
    // until the posted command has been delivered.
    AppComandos() { MapaDe(this).Comando(ID_FILE_OPEN, [this] { ++m_nAbrir; }); }
    int m_nAbrir = 0;
};

// ------------------------------------------------------------------ New Study
TEST(NovoEstudoDlg, OfereceUmTipoComSuaDescricao) {
    // A value the dialog never writes: 0 is the one kind on offer and -1 means no selection, so -7
    // shows that the caller's int was left alone.
    int nTipo = -7;
    CNovoEstudoDlg dlg(&nTipo);
    // The script is set up before DoModal, which then hands it the open dialog; the checks inside
    // therefore run while the dialog is live.
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("Avaliação de Empreendimentos de base industrial"));
        auto* lista = qobject_cast<QListWidget*>(d.ControleFilho(IDC_LISTA_TIPOS_ESTUDO));
        auto* descricao = qobject_cast<QPlainTextEdit*>(d.ControleFilho(IDC_DESCRICAO_TIPO_ESTUDO));
        EXPECT_TRUE(lista && descricao);
        // The script returns an int, so it cannot use ASSERT macros, which return nothing; it
        // leaves by hand before the null pointers are used.
        if (!lista || !descricao) return IDCANCEL;
        EXPECT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->item(0)->text(), QString("Avaliação de Empreendimentos Industriais"));
        EXPECT_EQ(lista->currentRow(), 0);
        const QString texto("Avaliação Econômica de Empreendimentos Industriais, Cooperativas, AgroIndústrias, etc.");
        EXPECT_EQ(descricao->toPlainText(), texto);
        EXPECT_EQ(dlg.m_strDescricao, texto.toStdString());
        EXPECT_TRUE(descricao->isReadOnly());
        EXPECT_EQ(descricao->palette().color(QPalette::Base), QColor(250, 250, 219));
        EXPECT_EQ(descricao->font().family(), QString("Arial"));
        EXPECT_EQ(descricao->font().pointSizeF(), 8.5);
        EXPECT_EQ(descricao->font().weight(), QFont::Bold);
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("&Criar"));
        EXPECT_EQ(Botao(d, IDC_ABRIR_ESTUDO)->text(), QString("&Abrir"));
        EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("&Fechar"));
        for (CBotaoImagem* b : {&dlg.m_btnCriar, &dlg.m_btnAbrir, &dlg.m_btnFechar})
            EXPECT_FALSE(b->m_aIcones[0].imagem.isNull());

        // A selection the list does not offer leaves no description.
        lista->setCurrentRow(-1);
        // The text follows the current row each time it changes: emptied for -1 here, and filled
        // again when row 0 returns.
        EXPECT_EQ(descricao->toPlainText(), QString());
        lista->setCurrentRow(0);
        EXPECT_EQ(descricao->toPlainText(), texto);
        return IDCANCEL;
    });
    dlg.DoModal();
}

// One way out of the dialog with its three visible effects: the result, the type handed back and
// the File Open commands posted.
struct SaidaNovoEstudo {
    // Also used as the suffix of the generated test name, so it must be unique and made of plain
    // letters, digits or underscores.
    const char* nome;
    std::function<void(CDialog&)> acao;
    int nResultado;
    int nTipo;     // what the caller's int holds afterwards
    int nAbrir;    // File Open commands that arrive
};

class NovoEstudoSaidas : public ::testing::TestWithParam<SaidaNovoEstudo> {};

TEST_P(NovoEstudoSaidas, ResultadoTipoEAbrir) {
    const SaidaNovoEstudo& s = GetParam();
    // Declared before the dialog and alive to the end of the test, since it receives the posted
    // command after DoModal has returned.
    AppComandos app;
    int nTipo = -7;
    CNovoEstudoDlg dlg(&nTipo);
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        s.acao(d);
        // Read after the action, so it is the result that the button or key itself produced.
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), s.nResultado);
    EXPECT_EQ(nTipo, s.nTipo);
    EXPECT_EQ(app.m_nAbrir, 0) << "File Open waits until the dialog has gone";
    // Delivers what the dialog posted; before this line the count must still be 0, even for the
    // Abrir button.
    QApplication::processEvents();
    EXPECT_EQ(app.m_nAbrir, s.nAbrir);
}

// Only the two Criar rows change the caller's int. Abrir ends the dialog with IDCANCEL, just as
// Fechar and Escape do, and differs from them solely by the command it posts.
INSTANTIATE_TEST_SUITE_P(
    Botoes, NovoEstudoSaidas,
    ::testing::Values(
        SaidaNovoEstudo{"Criar", [](CDialog& d) { Botao(d, IDOK)->click(); }, IDOK, 0, 0},
        SaidaNovoEstudo{"CriarSemSelecao",
                        [](CDialog& d) {
                            // Criar is accepted without a selection: the result is IDOK but the
                            // type is -1, so a caller cannot take IDOK alone as proof of a valid
                            // type.
                            qobject_cast<QListWidget*>(d.ControleFilho(IDC_LISTA_TIPOS_ESTUDO))->setCurrentRow(-1);
                            Botao(d, IDOK)->click();
                        },
                        IDOK, -1, 0},
        SaidaNovoEstudo{"Abrir", [](CDialog& d) { Botao(d, IDC_ABRIR_ESTUDO)->click(); }, IDCANCEL, -7, 1},
        SaidaNovoEstudo{"Fechar", [](CDialog& d) { Botao(d, IDCANCEL)->click(); }, IDCANCEL, -7, 0},
        SaidaNovoEstudo{"Escape", [](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, IDCANCEL, -7, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------ Properties
class PropriedadesDlg : public ::testing::Test {
protected:
    void SetUp() override {
        // Noon UTC falls on 15 June from twelve hours behind UTC to eleven ahead, so tests that
        // expect today's date do not hinge on the machine's zone there.
        relogio::fixar(1781524800); // 2026-06-15 12:00 UTC
        caminho = pasta / "estudo.qrx";
        {
            // The study that writes the file lives in its own block and is gone before the file is
            // read back and opened by the fixture's document.
            EstudoTeste e;
            // Gives the file a product, so there is list data after the head for the rewrite test
            // to compare.
            e.AdicionarProduto({10});
            RegistroEstudo& r = e.Estudo();
            cp1252::deUtf8("Usina São João", r.szNomeEmpreendimento);
            cp1252::deUtf8("José Araújo", r.szAutor);
            // Line breaks are stored as a carriage return and a line feed; the dialog's text box
            // shows them as a single line feed.
            cp1252::deUtf8("Linha um\r\nLinha dois", r.szInformacoes);
            std::strcpy(r.szDataCriacao, "05/03/2024");
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        // The bytes as first saved; tests in which nothing may be written compare the file with
        // this copy.
        original = LerBytes(caminho);
        Abrir();
    }
    void TearDown() override { relogio::fixar(0); }

    void Abrir() {
        ASSERT_TRUE(doc.OnOpenDocument(caminho));
        // The document must know its path, because a save from the dialog rewrites the file at
        // that path.
        doc.SetPathName(caminho, false);
        // The dialog works on the document and on its record through these two borrowed pointers,
        // so both are set before DoModal.
        dlg.m_pDoc = &doc;
        dlg.m_pEstudo = doc.m_pEstudo;
    }
    QLineEdit* Linha(CDialog& d, unsigned nId) { return qobject_cast<QLineEdit*>(d.ControleFilho(nId)); }
    QPlainTextEdit* Informacoes(CDialog& d) { return qobject_cast<QPlainTextEdit*>(d.ControleFilho(IDC_INFORMACOES)); }
    QDateEdit* Data(CDialog& d) { return qobject_cast<QDateEdit*>(d.ControleFilho(IDC_DATA_CRIACAO)); }
    // Changes the author as typing does.
    void TrocarAutor(CDialog& d) {
        QLineEdit* e = Linha(d, IDC_AUTOR);
        // With the old name selected, the first key replaces it; the changes then arrive as key
        // events, not through a setter.
        e->selectAll();
        QTest::keyClicks(e, "Ana");
    }

    PastaTemporaria pasta;
    std::string caminho;
    std::vector<unsigned char> original;
    // Members are destroyed in reverse order: the dialog goes before the document it points to,
    // and the folder goes last.
    CQuorimexDoc doc;
    CPropriedadesDlg dlg;
};

TEST_F(PropriedadesDlg, MostraOsCamposEFecharSemMudarNadaNaoPergunta) {
    // No answer is queued: closing with nothing changed is expected to raise no question.
    PromptsRoteirizados prompts;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("Propriedades"));
        EXPECT_EQ(Linha(d, IDC_NOME_REFERENCIA)->text(), QString("Usina São João"));
        EXPECT_EQ(Linha(d, IDC_AUTOR)->text(), QString("José Araújo"));
        EXPECT_EQ(Informacoes(d)->toPlainText(), QString("Linha um\nLinha dois"));
        EXPECT_EQ(Data(d)->date(), QDate(2024, 3, 5));
        EXPECT_TRUE(Data(d)->calendarPopup());
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("&Fechar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("Cancelar"));
        EXPECT_FALSE(dlg.m_btnFechar.m_aIcones[0].imagem.isNull());
        EXPECT_FALSE(dlg.m_btnCancelar.m_aIcones[0].imagem.isNull());
        // Filling the controls from the record must not count as a change, or closing would always
        // ask to save.
        EXPECT_EQ(dlg.m_bAlterado, 0);
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

// Every control's change counts, the date's too.
TEST_F(PropriedadesDlg, CadaCampoAlteradoMarcaAMudanca) {
    const std::vector<std::function<void(CPropriedadesDlg&)>> mudancas = {
        [this](CPropriedadesDlg& d) { QTest::keyClicks(Linha(d, IDC_NOME_REFERENCIA), "x"); },
        [this](CPropriedadesDlg& d) { QTest::keyClicks(Linha(d, IDC_AUTOR), "x"); },
        [this](CPropriedadesDlg& d) { QTest::keyClicks(Informacoes(d), "x"); },
        [this](CPropriedadesDlg& d) { Data(d)->setDate(QDate(2024, 3, 6)); },
    };
    for (std::size_t i = 0; i < mudancas.size(); ++i) {
        // A new dialog for each control, so the flag starts at 0 and one control's change cannot
        // hide another that fails to report.
        CPropriedadesDlg d;
        d.m_pDoc = &doc;
        d.m_pEstudo = doc.m_pEstudo;
        ExecucaoRoteirizada execucao([&](CDialog&) {
            EXPECT_EQ(d.m_bAlterado, 0) << i;
            mudancas[i](d);
            EXPECT_EQ(d.m_bAlterado, 1) << i;
            // Leaving by cancel keeps the document as it was for the next turn of the loop.
            return IDCANCEL;
        });
        d.DoModal();
    }
}

TEST_F(PropriedadesDlg, AlterarESimGuardaEGravaOArquivo) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        TrocarAutor(d);
        Linha(d, IDC_NOME_REFERENCIA)->setText("Fábrica Nova");
        // A bare line feed goes in and the record must hold both characters, so these 3 characters
        // become the 4 bytes checked below.
        Informacoes(d)->setPlainText("A\nB");
        Data(d)->setDate(QDate(2025, 12, 1));
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Deseja salvar as alterações?");
    // The low four bits of the message type select the set of buttons; the icon and other options
    // sit above them and are masked off.
    EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & 0xF, unsigned(MB_YESNOCANCEL));
    EXPECT_FALSE(doc.IsModified());
    // Opened in a second document, so the values come from the disk and not from the memory the
    // dialog has just changed.
    CQuorimexDoc lido;
    ASSERT_TRUE(lido.OnOpenDocument(caminho));
    const RegistroEstudo& r = *lido.m_pEstudo;
    EXPECT_EQ(cp1252::paraUtf8(r.szAutor), "Ana");
    EXPECT_EQ(cp1252::paraUtf8(r.szNomeEmpreendimento), "Fábrica Nova");
    EXPECT_EQ(cp1252::paraUtf8(r.szInformacoes), "A\r\nB");
    EXPECT_EQ(std::string(r.szDataCriacao), "01/12/2025");
    // The file's head holds the date at 301 (day), 304 (month) and 307 (year); the lists
    // after the head are the ones that were there.
    const std::vector<unsigned char> bytes = LerBytes(caminho);
    // Texts of other lengths leave the size unchanged, since the head's fields have a fixed width.
    // The check also keeps the offsets and the tail comparison below within both buffers.
    ASSERT_EQ(bytes.size(), original.size());
    // The end of each range is excluded, so 301 to 303 takes two characters; the separators at 303
    // and 306 are passed over.
    EXPECT_EQ(std::string(bytes.begin() + 301, bytes.begin() + 303), "01");
    EXPECT_EQ(std::string(bytes.begin() + 304, bytes.begin() + 306), "12");
    EXPECT_EQ(std::string(bytes.begin() + 307, bytes.begin() + 311), "2025");
    EXPECT_TRUE(std::equal(bytes.begin() + sizeof(RegistroEstudo), bytes.end(), original.begin() + sizeof(RegistroEstudo)));
}

struct RespostaSemGravar {
    const char* nome;
    int nResposta; // 0: no question, "Cancelar" pressed after the change
};

// Joins the fixture to a parameter, so the same opened study serves plain tests and this table of
// answers alike.
class PropriedadesSemGravar : public PropriedadesDlg, public ::testing::WithParamInterface<RespostaSemGravar> {};

TEST_P(PropriedadesSemGravar, NadaMudaNaMemoriaNemNoDisco) {
    const RespostaSemGravar& s = GetParam();
    // A copy of the whole record, because the document's own one is what the dialog could alter.
    const RegistroEstudo antes = *doc.m_pEstudo;
    PromptsRoteirizados prompts;
    if (s.nResposta) prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, s.nResposta);
    // Cancel returns to the dialog, so a second question follows when it is closed again; No
    // answers that one and lets the script end.
    if (s.nResposta == IDCANCEL) prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDNO);
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        TrocarAutor(d);
        Data(d)->setDate(QDate(2020, 1, 1));
        if (!s.nResposta) {
            Botao(d, IDCANCEL)->click();
            return d.Resultado();
        }
        Botao(d, IDOK)->click();
        if (s.nResposta == IDCANCEL) {
            EXPECT_EQ(d.Resultado(), IDCANCEL) << "the dialog stays open";
            // Checked between the two questions: going back to the dialog must not have stored the
            // typed values already.
            EXPECT_EQ(std::memcmp(doc.m_pEstudo, &antes, sizeof antes), 0);
            Botao(d, IDOK)->click(); // asked again: No
        }
        return d.Resultado();
    });
    // Answering No still closes with IDOK, both at once and after a first Cancel; IDCANCEL comes
    // back only from the Cancelar button, which asks nothing.
    EXPECT_EQ(dlg.DoModal(), s.nResposta ? IDOK : IDCANCEL);
    EXPECT_EQ(std::memcmp(doc.m_pEstudo, &antes, sizeof antes), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

INSTANTIATE_TEST_SUITE_P(Respostas, PropriedadesSemGravar,
                         ::testing::Values(RespostaSemGravar{"Nao", IDNO}, RespostaSemGravar{"Cancelar", IDCANCEL},
                                           RespostaSemGravar{"BotaoCancelar", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PropriedadesDlg, GravacaoQueFalhaEAvisadaEOEstudoFicaAlterado) {
    // The document was loaded from the good path and is then pointed at a folder that does not
    // exist, so the save fails while the original file stays available for comparison.
    doc.SetPathName(pasta / "sumiu/estudo.qrx", false);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        TrocarAutor(d);
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    // The dialog closes with IDOK even though the write failed; the failure shows in the message
    // and in the modified flag.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(prompts.m_mensagens.at(1).texto.find("estudo.qrx"), std::string::npos);
    // The new author stays in memory and the document stays modified, so the change is not lost
    // and can still be saved.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(cp1252::paraUtf8(doc.m_pEstudo->szAutor), "Ana");
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(PropriedadesDlg, SemDataDeCriacaoMostraHojeSoNaMemoria) {
    // Clears the whole field, which is how a record without a creation date looks.
    std::memset(doc.m_pEstudo->szDataCriacao, 0, sizeof doc.m_pEstudo->szDataCriacao);
    // Today is taken from the program's own clock, which SetUp fixed, and not from the system's.
    const std::tm hoje = relogio::agoraLocal();
    const QDate qHoje(hoje.tm_year + 1900, hoje.tm_mon + 1, hoje.tm_mday);
    PromptsRoteirizados prompts;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        EXPECT_EQ(Data(d)->date(), qHoje);
        EXPECT_EQ(dlg.m_bAlterado, 0);
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Closing stores the date shown even though no control changed, yet the document is not marked
    // as modified and the file keeps its empty field.
    EXPECT_EQ(std::string(doc.m_pEstudo->szDataCriacao), qHoje.toString("dd/MM/yyyy").toStdString());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(PropriedadesDlg, DataQueNaoEDoCalendarioMostraHojeEFicaComoEstava) {
    // The year's position holds just "20", and 31 February exists in no year, so the text cannot
    // be turned into a date.
    std::strcpy(doc.m_pEstudo->szDataCriacao, "31/02/20");
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        EXPECT_EQ(Data(d)->date(), QDate(2026, 6, 15));
        Botao(d, IDOK)->click();
        return d.Resultado();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Unlike the empty field, text that is present but unreadable is kept: today's date is shown
    // but not written over it.
    EXPECT_EQ(std::string(doc.m_pEstudo->szDataCriacao), "31/02/20");
}

// The picker shows the creation date whole in the long format, whichever day has the longest
// name (with QRX_CAPTURAS set, the dialog is also written there as a picture).
TEST_F(PropriedadesDlg, ADataDeCriacaoApareceInteira) {
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        QDateEdit* data = Data(d);
        // The date control draws its text in an inner line edit, found here as a child; its font
        // and width decide whether the date fits.
        auto* linha = data->findChild<QLineEdit*>();
        EXPECT_NE(linha, nullptr);
        if (!linha) return IDCANCEL;
        // Shown so that the layout is applied and the widths measured below are the real ones.
        d.show();
        QDate maisLonga;
        int nMaisLonga = 0;
        // Tries each day of 2026 with the control's own locale and format, and keeps the widest.
        // Widths are in pixels, as the longest text by letters need not be the widest.
        for (QDate q(2026, 1, 1); q.year() == 2026; q = q.addDays(1)) {
            const int n = linha->fontMetrics().horizontalAdvance(data->locale().toString(q, data->displayFormat()));
            if (n > nMaisLonga) {
                nMaisLonga = n;
                maisLonga = q;
            }
        }
        data->setDate(maisLonga);
        const QString texto = linha->text();
        EXPECT_TRUE(texto.contains("2026")) << texto.toStdString();
        // The line's own inner margins (two pixels either side) and the caret's.
        EXPECT_LE(linha->fontMetrics().horizontalAdvance(texto) + 6, linha->contentsRect().width())
            << texto.toStdString();
        // An unset or empty variable writes nothing, so an ordinary run leaves no picture behind.
        const QByteArray pasta = qgetenv("QRX_CAPTURAS");
        if (!pasta.isEmpty()) d.grab().save(QString::fromLocal8Bit(pasta) + "/propriedades.png");
        return IDCANCEL;
    });
    dlg.DoModal();
}

struct Limite {
    unsigned nId;
    int nMax;
};

TEST_F(PropriedadesDlg, NaoSeDigitaAlemDoLimite) {
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        for (const Limite& l : {Limite{IDC_NOME_REFERENCIA, 50}, Limite{IDC_AUTOR, 30}}) {
            QLineEdit* e = Linha(d, l.nId);
            e->clear();
            // One character more than allowed, so 51 are typed for a field of 50 and 31 for one of
            // 30; the last must be refused.
            QTest::keyClicks(e, QString(l.nMax + 1, 'a'));
            EXPECT_EQ(e->text().size(), l.nMax) << l.nId;
        }
        QPlainTextEdit* e = Informacoes(d);
        e->clear();
        // The limit here is 200 bytes. After 199 letters a line break would make 201 and is
        // refused, while "c" still fits as the 200th and "d" does not.
        QTest::keyClicks(e, QString(199, 'b'));
        QTest::keyClick(e, Qt::Key_Return); // a line break takes two of the field's bytes
        EXPECT_EQ(e->toPlainText(), QString(199, 'b'));
        QTest::keyClicks(e, "cd");
        EXPECT_EQ(e->toPlainText(), QString(199, 'b') + "c");
        e->moveCursor(QTextCursor::Start);
        // Inserted at the start of a full field. The text must come out unchanged, which shows
        // that the new characters are dropped and not the old ones at the end.
        e->insertPlainText("xyz");
        EXPECT_EQ(e->toPlainText().toStdString(), (QString(199, 'b') + "c").toStdString()) << "a paste past the limit is cut";
        return IDCANCEL;
    });
    dlg.DoModal();
}

// The picker's date and the record's text, both ways, in a zone whose summer time started at
// midnight (04/11/2018 had no 00:00 in São Paulo).
TEST(PropriedadesData, IdaEVoltaEntreTextoEData) {
    const char* tzAntes = std::getenv("TZ");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv. An
    // unset variable becomes an empty string here, so the restore below asks the pointer whether
    // it was set.
    const std::string salvo = tzAntes ? tzAntes : "";
    ::setenv("TZ", "America/Sao_Paulo", 1);
    ::tzset();
    // Besides the day whose midnight was skipped, the list has a leap day, the day summer time
    // ended in 2019, and both sides of a change of century.
    for (const char* texto : {"01/01/2000", "29/02/2024", "04/11/2018", "17/02/2019", "31/12/1999", "15/06/2026"}) {
        RegistroEstudo r{};
        std::strcpy(r.szDataCriacao, texto);
        int d, m, a;
        ASSERT_TRUE(CPropriedadesDlg::LerDataCriacao(r, d, m, a)) << texto;
        // If the missing midnight were resolved to the hour before it, 04/11/2018 would come back
        // as 03/11/2018.
        EXPECT_EQ(CPropriedadesDlg::TextoData(CPropriedadesDlg::MeiaNoite(d, m, a)), texto);
    }
    RegistroEstudo r{};
    // Without leading zeros, character 3 is a slash and not the month's first digit, so the fixed
    // positions do not hold numbers.
    std::strcpy(r.szDataCriacao, "7/3/2024");
    int d, m, a;
    EXPECT_FALSE(CPropriedadesDlg::LerDataCriacao(r, d, m, a)) << "the numbers sit at characters 0, 3 and 6";
    // The zone belongs to the whole process, so it is put back, or removed if it was not set, for
    // the tests that follow.
    if (tzAntes) ::setenv("TZ", salvo.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

} // namespace
