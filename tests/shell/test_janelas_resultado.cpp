// The result windows and dialogs from the running program: a study calculated through the
// study window's Calcular, then each result command of the study window, the commands a
// result window hands back, and the Ross–Heidecke table with no study open.
#include "ProgramaEstudo.h"

#include "model/EstudoTeste.h"
#include "model/NumeroTexto.h"
#include "platform/core/Relogio.h"
#include "results/CAvaliacaoView.h"
#include "results/CCalculoCGView.h"
#include "results/CGaleriaGraficos.h"
#include "results/CCapProcessarView.h"
#include "results/CCenariosView.h"
#include "results/CCustoManutencaoDlg.h"
#include "results/CCustoReedicaoDlg.h"
#include "results/CCustosTView.h"
#include "results/CDepreciacaoContabil.h"
#include "results/CFluxoView.h"
#include "results/CParettoCView.h"
#include "results/CParettoRView.h"
#include "results/CReceitasView.h"
#include "results/CTabelaRossDlg.h"
#include "model/TitulosMotor.h"
#include "model/TiposDado.h"

#include <QDir>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

namespace {

// With QRX_CAPTURAS set to a folder, a window's picture is written there to be looked at.
void Capturar(QWidget* w, const char* nome) {
    // An unset or empty QRX_CAPTURAS, or a null widget, makes this do nothing, so ordinary runs
    // write no pictures. The result of the save is ignored: a picture that can't be written never
    // fails a test.
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty() && w) w->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

// Each test starts from a study built in memory, saved to a file and opened again through the
// application, so the windows work on what the file holds. The study is not yet calculated at that
// point; a test that needs figures calls Calcular() first.
class JanelasResultado : public ProgramaEstudo {
protected:
    void SetUp() override {
        ProgramaEstudo::SetUp();
        // The clock is fixed before the study is built and opened, so both steps see the same day.
        // The value falls at noon UTC, which keeps the date the same in nearly all time zones.
        relogio::fixar(1781524800); // 2026-06-15: the items' ages stay put
        const std::string caminho = m_pasta / "avaliacao.qrx";
        {
            // The inner block ends the builder's life before the file is opened, so only the saved
            // bytes carry the study over.
            EstudoTeste e;
            e.MontarEstudoComImpostos();
            e.AdicionarEquipamento({2020, 2, 3, 1, 0, 0, 4, 1000});
            // This amount comes back as "120,00|" in the first row of the maintenance cost dialog,
            // so a change here must be made in that test too.
            e.Estudo().dCustoManutencaoRealizado = 120;
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        m_pDoc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
        ASSERT_NE(m_pDoc, nullptr);
        m_pJanela = JanelasEstudo().back();
    }
    void TearDown() override {
        relogio::fixar(0);
        ProgramaEstudo::TearDown();
    }

    // Runs the study window's Calcular with both presses of dialog 163.
    void Calcular() {
        // The script must outlive the SendMessage below, since the dialog runs inside that call.
        // Dialogs other than 163 are cancelled, and so is 163 itself if its OK button isn't found.
        ExecucaoRoteirizada execucao([](CDialog& d) -> int {
            if (d.IdModelo() != 163) return IDCANCEL;
            auto* calcular = qobject_cast<QPushButton*>(d.ControleFilho(IDOK));
            if (!calcular) return IDCANCEL;
            calcular->click();
            calcular->click();
            // Handing back the dialog's own result, rather than a fixed IDOK, leaves the outcome
            // to what the two clicks did.
            return d.Resultado();
        });
        m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_CALCULAR);
        QCoreApplication::processEvents();
    }
    // The active MDI child's view.
    CView* ViewAtiva() const {
        CMDIChildWnd* f = Principal()->MDIGetActive();
        // With no active child the result is null, which the callers' dynamic_cast also turns into
        // null.
        return f ? f->GetActiveView() : nullptr;
    }

    // Both pointers are borrowed from the running application; the test that closes the document
    // doesn't use them after that.
    CQuorimexDoc* m_pDoc = nullptr;
    CChildFrame* m_pJanela = nullptr;
};

TEST_F(JanelasResultado, StatisticsAfterCalcularAndTheCommandsItHandsBack) {
    Calcular();
    const RegistroEstudo& r = *m_pDoc->m_pEstudo;
    ASSERT_EQ(r.bCalculado, 1);
    // A total above zero keeps the later comparison of the grid's text from passing on an empty
    // figure.
    ASSERT_GT(r.dValorReedicao, 0);

    m_pJanela->SendMessage(WM_COMMAND, ID_AVALIACAO_RESULTADOS);
    QCoreApplication::processEvents();
    ASSERT_NE(m_pDoc->m_pFrameAvaliacao, nullptr);
    auto* v = dynamic_cast<CAvaliacaoView*>(ViewAtiva());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetParentFrame(), m_pDoc->m_pFrameAvaliacao);
    // Scenario s stands in column s + 2: scenario 0 is read from column 2, scenario 1 from column
    // 3.
    for (int s = 0; s < NUM_CENARIOS; ++s)
        EXPECT_EQ(v->m_grade.GetCellText(1, s + 2), FormatarValor(r.adValorEconomico[s], 2)) << s;
    EXPECT_EQ(v->m_grade.GetCellText(CAvaliacaoView::LINHA_REEDICAO, 2), FormatarValor(r.dValorReedicao, 2));
    EXPECT_FALSE(Principal()->BarraNavegacao()->Visivel());
    Capturar(Principal(), "avaliacao_view.png");

    // A command the view hands back runs in the study window, which keeps the view open for it.
    std::vector<unsigned> dialogos;
    {
        ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
            dialogos.push_back(d.IdModelo());
            return IDCANCEL;
        });
        // The command goes to the result window's frame, not to the study window, so it has to be
        // handed back to open dialog 235.
        m_pDoc->m_pFrameAvaliacao->SendMessage(WM_COMMAND, ID_ARQUIVO_PROPRIEDADES);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dialogos, std::vector<unsigned>{235});
    EXPECT_NE(m_pDoc->m_pFrameAvaliacao, nullptr);

    // Any other study command is disabled while the view is active.
    for (unsigned nId : {ID_REEDICAO_RESULTADOS, ID_EQUIPAMENTOS_MANUTENCAO, ID_DADOS_BALANCO_MASSA}) {
        // A fresh object for each command keeps the enabled state of one from leaking into the
        // next. A command counts as disabled either when DoUpdate returns false or when it leaves
        // m_bEnabled false.
        CCmdUI ui;
        ui.m_nID = nId;
        EXPECT_FALSE(ui.DoUpdate(m_pDoc->m_pFrameAvaliacao) && ui.m_bEnabled) << nId;
    }

    // The summary active again: the bar shows.
    m_pJanela->MDIActivate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Principal()->BarraNavegacao()->Visivel());
}

// Every result window from its command, one after the other: each opens in its own slot, is
// the active window, and closes the one before it.
TEST_F(JanelasResultado, EachResultWindowOpensFromItsCommandAfterCalcular) {
    // The slot is a pointer to a document member, so one loop can read a different field for each
    // row. The class check is a function because the target type of a dynamic_cast can't be stored
    // as data; the lambdas capture nothing and so convert to a plain pointer.
    struct Janela {
        unsigned nComando;
        CFrameWnd* CQuorimexDoc::*pSlot;
        bool (*bDaClasse)(CView*);
    };
    const Janela janelas[] = {
        {ID_AVALIACAO_RESULTADOS, &CQuorimexDoc::m_pFrameAvaliacao,
         [](CView* v) { return dynamic_cast<CAvaliacaoView*>(v) != nullptr; }},
        {ID_CENARIO_PESSIMISTA, &CQuorimexDoc::m_pFrameCenarios,
         [](CView* v) { return dynamic_cast<CCenariosView*>(v) != nullptr; }},
        {ID_DADOS_NECESSIDADE_INSUMOS, &CQuorimexDoc::m_pFrameNecessidade,
         [](CView* v) { return dynamic_cast<CCapProcessarView*>(v) != nullptr; }},
        {ID_FERRAMENTAS_RECEITAS, &CQuorimexDoc::m_pFrameReceitas,
         [](CView* v) { return dynamic_cast<CReceitasView*>(v) != nullptr; }},
        {ID_CUSTOS_TOTAL, &CQuorimexDoc::m_pFrameCustoTotal,
         [](CView* v) { return dynamic_cast<CCustosTView*>(v) != nullptr; }},
        {ID_CAPITAL_GIRO_CALCULO, &CQuorimexDoc::m_pFrameCapitalGiro,
         [](CView* v) { return dynamic_cast<CCalculoCGView*>(v) != nullptr; }},
        {ID_REEDICAO_DEPRECIACAO_CONTABIL, &CQuorimexDoc::m_pFrameDepreciacao,
         [](CView* v) { return dynamic_cast<CDepreciacaoContabil*>(v) != nullptr; }},
        {ID_AVALIACAO_FLUXO_CAIXA, &CQuorimexDoc::m_pFrameFluxoCaixa,
         [](CView* v) { return dynamic_cast<CFluxoView*>(v) != nullptr; }},
        {ID_PARETTO_CUSTOS, &CQuorimexDoc::m_pFrameParettoCustos,
         [](CView* v) { return dynamic_cast<CParettoCView*>(v) != nullptr; }},
        {ID_PARETTO_RECEITAS, &CQuorimexDoc::m_pFrameParettoReceitas,
         [](CView* v) { return dynamic_cast<CParettoRView*>(v) != nullptr; }},
        {ID_GRAFICOS_GALERIA, &CQuorimexDoc::m_pFrameGaleria,
         [](CView* v) { return dynamic_cast<CGaleriaGraficos*>(v) != nullptr; }},
    };
    Calcular();
    ASSERT_EQ(m_pDoc->m_pEstudo->bCalculado, 1);
    CFrameWnd* CQuorimexDoc::*pAnterior = nullptr;
    // The second lap opens windows whose slots were emptied in the first, and checks the step from
    // the last row back to the first. The 11 rows give 22 openings, and each one but the very
    // first checks that its predecessor closed.
    for (int nVolta = 0; nVolta < 2; ++nVolta) {
        for (const Janela& j : janelas) {
            SCOPED_TRACE(j.nComando);
            m_pJanela->MDIActivate();
            m_pJanela->SendMessage(WM_COMMAND, j.nComando);
            QCoreApplication::processEvents();
            ASSERT_NE(m_pDoc->*j.pSlot, nullptr);
            EXPECT_TRUE(j.bDaClasse(ViewAtiva()));
            EXPECT_EQ(ViewAtiva()->GetParentFrame(), m_pDoc->*j.pSlot);
            // A row that repeated the slot before it would find its own window there, so the check
            // is skipped for equal slots.
            if (pAnterior && pAnterior != j.pSlot) {
                EXPECT_EQ(m_pDoc->*pAnterior, nullptr);
            }
            pAnterior = j.pSlot;
        }
    }
}

TEST_F(JanelasResultado, CostDialogsCloseTheResultWindowsAndShowTheCalculatedFigures) {
    Calcular();
    const RegistroEstudo& r = *m_pDoc->m_pEstudo;
    // The statistics window is opened first so that the cost dialog has a result window to close.
    m_pJanela->SendMessage(WM_COMMAND, ID_AVALIACAO_RESULTADOS);
    QCoreApplication::processEvents();
    ASSERT_NE(m_pDoc->m_pFrameAvaliacao, nullptr);

    std::map<unsigned, std::vector<std::string>> vistos;
    // Starting at true makes the check below fail if the script never runs. Each dialog overwrites
    // the value, so it is read before the second command is sent.
    bool bAvaliacaoAberta = true;
    ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
        bAvaliacaoAberta = m_pDoc->m_pFrameAvaliacao != nullptr;
        // A dialog without list 1000 gives a null pointer, the loop adds no rows, and the size
        // checks below fail.
        CListCtrl* lista = d.Controle<CListCtrl>(1000);
        auto& linhas = vistos[d.IdModelo()];
        for (int i = 0; lista && i < lista->GetItemCount(); ++i)
            linhas.push_back(lista->GetItemText(i, 1) + "|" + lista->GetItemText(i, 2));
        // The total is added after the list's rows, so 6 entries mean 5 rows and the total at
        // index 5.
        if (d.IdModelo() == CCustoReedicaoDlg::IDD) linhas.push_back(d.GetDlgItemText(CCustoReedicaoDlg::IDC_TOTAL));
        d.show();
        Capturar(&d, d.IdModelo() == CCustoReedicaoDlg::IDD ? "custo_reedicao_168.png" : "custo_manutencao_166.png");
        return IDOK;
    });
    m_pJanela->SendMessage(WM_COMMAND, ID_REEDICAO_RESULTADOS);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bAvaliacaoAberta); // closed before the dialog
    m_pJanela->SendMessage(WM_COMMAND, ID_EQUIPAMENTOS_MANUTENCAO);
    QCoreApplication::processEvents();

    ASSERT_EQ(vistos[CCustoReedicaoDlg::IDD].size(), 6u);
    EXPECT_EQ(vistos[CCustoReedicaoDlg::IDD][5], FormatarValor(r.dValorReedicao, 2));
    // The second column is the share of the total in percent: equipment of 250 in a total of 1000
    // would read "250,00|25,00".
    EXPECT_EQ(vistos[CCustoReedicaoDlg::IDD][1],
              FormatarValor(r.dValorEquipamentos, 2) + "|" + FormatarValor(r.dValorEquipamentos / r.dValorReedicao * 100, 2));
    ASSERT_EQ(vistos[CCustoManutencaoDlg::IDD].size(), 4u);
    EXPECT_EQ(vistos[CCustoManutencaoDlg::IDD][0], "120,00|");
    // The calculation gave the equipment its criticality factor: an ideal cost above zero.
    EXPECT_NE(vistos[CCustoManutencaoDlg::IDD][1], "0,00|");
    // The lists must no longer be loaded once both dialogs have closed.
    EXPECT_FALSE(m_pDoc->m_bListasCarregadas);
}

TEST_F(JanelasResultado, RossHeideckeTableWithAndWithoutAStudy) {
    std::vector<unsigned> dialogos;
    // One script serves both openings, so the ids gathered show that the table came up with the
    // study open and again after it closed.
    ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
        dialogos.push_back(d.IdModelo());
        d.show();
        Capturar(&d, "tabela_ross_162.png");
        return IDOK;
    });
    Principal()->SendMessage(WM_COMMAND, ID_TABELA_ROSS); // a study is open
    m_pDoc->SetModifiedFlag(false);
    m_pDoc->OnCloseDocument();
    QCoreApplication::processEvents();
    // Without this check the second opening could pass with a study still open.
    ASSERT_TRUE(Documentos().empty());
    CCmdUI ui;
    ui.m_nID = ID_TABELA_ROSS;
    // Both halves are needed here: the main frame must answer for the command and leave it
    // enabled.
    EXPECT_TRUE(ui.DoUpdate(Principal()) && ui.m_bEnabled);
    Principal()->SendMessage(WM_COMMAND, ID_TABELA_ROSS);
    EXPECT_EQ(dialogos, (std::vector<unsigned>{CTabelaRossDlg::IDD, CTabelaRossDlg::IDD}));
}

// The working-capital, cash-flow, revenue and accounting-depreciation windows after Calcular,
// each by its command in its slot, one at a time: opening the next closes the one before.
TEST_F(JanelasResultado, YearTablesRevenuesAndDepreciationByTheirCommands) {
    Calcular();
    const RegistroEstudo& r = *m_pDoc->m_pEstudo;
    ASSERT_EQ(r.bCalculado, 1);
    struct Caso {
        unsigned nId;
        CFrameWnd* CQuorimexDoc::*pSlot;
        const char* szTitulo;
        long nLinha, nColuna; // a cell with a figure
    };
    // Depreciation must stay the last row, because the code after the loop takes the active view
    // to be that window.
    const Caso casos[] = {
        {ID_CAPITAL_GIRO_CALCULO, &CQuorimexDoc::m_pFrameCapitalGiro, "Capital de Giro - ", 2, 2},
        {ID_AVALIACAO_FLUXO_CAIXA, &CQuorimexDoc::m_pFrameFluxoCaixa, "Fluxo de Caixa - ", 1, 2},
        {ID_FERRAMENTAS_RECEITAS, &CQuorimexDoc::m_pFrameReceitas, "Receita sobre Produtos - ", 2, 4},
        {ID_REEDICAO_DEPRECIACAO_CONTABIL, &CQuorimexDoc::m_pFrameDepreciacao, "Depreciação Contábil - ", 1, 2},
    };
    CFrameWnd* CQuorimexDoc::*pAnterior = nullptr;
    for (const Caso& c : casos) {
        // The study window isn't activated again between rows, so from the second row on the
        // command reaches it while a result window is active.
        m_pJanela->SendMessage(WM_COMMAND, c.nId);
        QCoreApplication::processEvents();
        ASSERT_NE(m_pDoc->*c.pSlot, nullptr) << c.nId;
        if (pAnterior) {
            EXPECT_EQ(m_pDoc->*pAnterior, nullptr) << c.nId;
        }
        // The cast to the shared base class lets one loop check the title, row count and grid of
        // all four windows.
        auto* v = dynamic_cast<CResultadosView*>(ViewAtiva());
        ASSERT_NE(v, nullptr) << c.nId;
        EXPECT_EQ(v->GetParentFrame(), m_pDoc->*c.pSlot);
        // The title ends with the name of the study's current scenario, the same one the cash flow
        // below is calculated for.
        EXPECT_EQ(v->m_wndTitulo.GetWindowText(), c.szTitulo + std::string(g_szNomesCenarios[r.nCenario]));
        EXPECT_GT(v->m_nLinhasDados, 0) << c.nId;
        EXPECT_FALSE(v->m_grade.GetCellText(c.nLinha, c.nColuna).empty()) << c.nId;
        pAnterior = c.pSlot;
    }
    // The depreciation shown is the cash flow's depreciation row.
    auto* dep = dynamic_cast<CResultadosView*>(ViewAtiva());
    ASSERT_NE(dep, nullptr);
    // The lists are loaded before the cash flow is calculated directly on the document. This also
    // gives the last check something to prove: closing the result windows must unload them again.
    ASSERT_TRUE(m_pDoc->CarregarListas());
    CTabelaPeriodos fc;
    ASSERT_TRUE(m_pDoc->CalcularFluxoCaixa(r.nCenario, fc));
    // Column 2 of the grid's first row is matched with period 0 of the cash flow.
    EXPECT_EQ(dep->m_grade.GetCellText(1, 2), FormatarValor(fc[FC_DEPRECIACAO][0], 2));
    m_pJanela->FecharJanelasResultado();
    EXPECT_EQ(m_pDoc->m_pFrameDepreciacao, nullptr);
    EXPECT_FALSE(m_pDoc->m_bListasCarregadas);
}

} // namespace
