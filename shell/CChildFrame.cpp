/*
 * Drives the study window from a static table of commands. The constructor registers two handlers
 * for each row, so a menu choice reaches Executar and the state of its menu item comes from
 * Habilitado. Row actions either run a modal dialog or go through AbrirJanela, which closes the
 * study's other windows and records the new frame in a slot of the document. Those slots are the
 * state shared by the opening, closing and destroying code, and each of the three must leave them
 * without a pointer to a dead frame. LigarJanelasEstudo hands the frame and view classes to the
 * application, so it has to run before the application reads those hooks.
 */
#include "shell/CChildFrame.h"

#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "dataentry/CCapGiroParamDlg.h"
#include "dataentry/CCenarioEstudoDlg.h"
#include "dataentry/CDadosDepreciacaoDlg.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "dataentry/CImpostoRendaDlg.h"
#include "dataentry/COpcoesDepreciacaoDlg.h"
#include "dataentry/CParametrosBenfeitoriasDlg.h"
#include "dataentry/CParettoParamDlg.h"
#include "dataentry/CValorAdotadoDlg.h"
#include "editor/CConfigurarPaginaDlg.h"
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "model/CQuorimexDoc.h"
#include "model/RegistroEstudo.h"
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
#include "shell/CDadosEmpreendimentoDlg.h"
#include "shell/CEstudo1View.h"
#include "shell/CMainFrame.h"
#include "shell/CModuloCalculoDlg.h"
#include "shell/CNovoEstudoDlg.h"
#include "shell/CPropriedadesDlg.h"
#include "shell/CQuorimexApp.h"
#include "shell/ResumoEstudo.h"

#include <QMdiSubWindow>

#include <map>
#include <utility>

namespace {

// A result window's frame: a plain child frame that gives its slot back when it goes, so the
// document never keeps a pointer to a destroyed window.
class CMolduraResultado : public CMDIChildWnd {
public:
    // The slot comes as a pointer to member, so one frame class serves whichever slot AbrirJanela
    // was asked to fill.
    CMolduraResultado(CQuorimexDoc* pDoc, CFrameWnd* CQuorimexDoc::*pSlot) : m_pDoc(pDoc), m_pSlot(pSlot) {}
    void OnDestroy() override {
        // The comparison with this matters: FecharJanelasResultado empties the slot before it
        // destroys the frame, and by then the slot could also hold a newer frame, which must not
        // be wiped.
        if (m_pDoc && m_pDoc->*m_pSlot == this) m_pDoc->*m_pSlot = nullptr;
    }

private:
    CQuorimexDoc* m_pDoc;
    CFrameWnd* CQuorimexDoc::*m_pSlot;
};

// The thirteen window slots, in the order the study's windows are closed.
constexpr CFrameWnd* CQuorimexDoc::*kSlots[] = {
    &CQuorimexDoc::m_pFrameDados,           &CQuorimexDoc::m_pFrameBalancoMassa,
    &CQuorimexDoc::m_pFrameCenarios,        &CQuorimexDoc::m_pFrameFluxoCaixa,
    &CQuorimexDoc::m_pFrameNecessidade,     &CQuorimexDoc::m_pFrameCustoTotal,
    &CQuorimexDoc::m_pFrameParettoReceitas, &CQuorimexDoc::m_pFrameParettoCustos,
    &CQuorimexDoc::m_pFrameReceitas,        &CQuorimexDoc::m_pFrameCapitalGiro,
    &CQuorimexDoc::m_pFrameAvaliacao,       &CQuorimexDoc::m_pFrameDepreciacao,
    &CQuorimexDoc::m_pFrameGaleria,
};

using Comando = CChildFrame::Comando;
using Guarda = CChildFrame::Guarda;
using Acao = CChildFrame::Acao;

// Each guard pairs an index into anQuantidade with the message shown when that count is zero or
// below. The index and the message must speak of the same list, as nothing else ties them
// together.
constexpr Guarda kProduto{QTD_PRODUTOS, IDP_PRODUTO_NECESSARIO};
constexpr Guarda kInsumoPrincipal{QTD_INSUMOS_PRINCIPAIS, IDP_MATERIA_PRIMA_NECESSARIA};
constexpr Guarda kDemaisInsumos{QTD_DEMAIS_INSUMOS, IDP_INSUMO_NECESSARIO};
constexpr Guarda kCustosFixos{QTD_CUSTOS_FIXOS, IDP_CUSTOS_FIXOS_NECESSARIOS};
constexpr Guarda kCustosVariaveis{QTD_CUSTOS_VARIAVEIS, IDP_CUSTOS_VARIAVEIS_NECESSARIOS};
// Message 0 marks an empty guard. Executar skips it before it uses the index, so the default index
// of -1 never reaches the array.
constexpr Guarda kSem{};
// Readable values for the bFechar argument of Modal.
constexpr bool FECHAR = true;
constexpr bool MANTER = false;

// Both classes are required here because AbrirJanela would accept a null frame class and fall back
// to the plain result frame, which is not the data-entry window. The classes are read on each
// call, so a change made through classesDados() counts at once.
bool DadosProntos() {
    const auto& c = CChildFrame::classesDados();
    return c.pFrame && c.pView;
}
bool BalancoPronto() {
    const auto& c = CChildFrame::classesBalancoMassa();
    return c.pFrame && c.pView;
}
// Only the view is tested, since AbrirCenarios passes no frame class.
bool CenariosProntos() { return CChildFrame::classeCenarios() != nullptr; }

// Data kind k: written into the record, then the data-entry window (which closes the study's
// windows itself).
Comando DadosTipo(unsigned nId, int k, Guarda g = kSem) {
    Comando c;
    c.nId = nId;
    // A data row has at most one guard, so the second place is filled with the empty one.
    c.aGuardas = {g, kSem};
    // The kind is captured by value because the row outlives this call. For ID_VARIACAO_PRODUTOS k
    // is 4 and the guard is kProduto: with no products Executar shows the message and nTipoDado
    // keeps its value; with one product nTipoDado becomes 4 and the window opens.
    c.acao = [k](CChildFrame& f) {
        // The kind must be in the record before the window is opened, as AbrirDadosTipo takes no
        // argument for it. Executar has already checked that the document and its record exist.
        f.Documento()->m_pEstudo->nTipoDado = k;
        f.AbrirDadosTipo();
    };
    c.pfnPronto = &DadosProntos;
    return c;
}

// A result window in its slot, with its view class (null until the view exists).
Comando Janela(unsigned nId, CFrameWnd* CQuorimexDoc::*pSlot, const CRuntimeClass* pView,
               std::array<Guarda, 2> guardas = {kSem, kSem}) {
    Comando c;
    c.nId = nId;
    c.aGuardas = guardas;
    // bFechar stays false because AbrirJanela closes the study's windows itself. Without a view
    // class the action stays empty, and Habilitado then reports the command as disabled.
    if (pView) c.acao = [pSlot, pView](CChildFrame& f) { f.AbrirJanela(pSlot, pView); };
    return c;
}

Comando Cenario(unsigned nId, int nCenario) {
    Comando c;
    c.nId = nId;
    c.acao = [nCenario](CChildFrame& f) {
        // The scenario number, 0 to 6 in the rows below, is stored before the view is created,
        // because AbrirCenarios receives no scenario of its own.
        f.Documento()->m_nCenarioTabelas = nCenario;
        f.AbrirCenarios();
    };
    c.pfnPronto = &CenariosProntos;
    return c;
}

// A modal dialog; bFechar closes the study's windows first. Null acao: not built yet.
Comando Modal(unsigned nId, bool bFechar, Acao acao, std::array<Guarda, 2> guardas = {kSem, kSem}) {
    Comando c;
    c.nId = nId;
    c.aGuardas = guardas;
    c.bFechar = bFechar;
    c.acao = std::move(acao);
    return c;
}

// The result views and the chart gallery, by their view classes.
const CRuntimeClass* const kCCapProcessarView = RUNTIME_CLASS(CCapProcessarView);
const CRuntimeClass* const kCReceitasView = RUNTIME_CLASS(CReceitasView);
const CRuntimeClass* const kCParettoRView = RUNTIME_CLASS(CParettoRView);
const CRuntimeClass* const kCCustosTView = RUNTIME_CLASS(CCustosTView);
const CRuntimeClass* const kCParettoCView = RUNTIME_CLASS(CParettoCView);
const CRuntimeClass* const kCCalculoCGView = RUNTIME_CLASS(CCalculoCGView);
const CRuntimeClass* const kCDepreciacaoContabil = RUNTIME_CLASS(CDepreciacaoContabil);
const CRuntimeClass* const kCFluxoView = RUNTIME_CLASS(CFluxoView);
const CRuntimeClass* const kCAvaliacaoView = RUNTIME_CLASS(CAvaliacaoView);
const CRuntimeClass* const kCGaleriaGraficos = RUNTIME_CLASS(CGaleriaGraficos);

// Rows come from the builders above, or from a lambda called on the spot where a row needs a field
// that its builder does not set. An id should have a single row: ComandoDe returns the first
// match, so a second one would never be reached.
std::vector<Comando> MontarTabela() {
    using D = CQuorimexDoc;
    std::vector<Comando> t = {
        Modal(ID_FILE_PAGE_SETUP, MANTER,
                CChildFrame::Dialogo<CConfigurarPaginaDlg>([](CConfigurarPaginaDlg& d, D& doc) { d.m_pDoc = &doc; })),
        Modal(ID_ARQUIVO_PROPRIEDADES, MANTER,
                CChildFrame::Dialogo<CPropriedadesDlg>([](CPropriedadesDlg& d, D& doc) {
                    // The dialog only borrows these pointers. It is a local object of Dialogo and
                    // is gone when the action returns.
                    d.m_pDoc = &doc;
                    d.m_pEstudo = doc.m_pEstudo;
                })),
        DadosTipo(ID_DADOS_PRODUTOS, TIPO_DADO_PRODUTOS),
        DadosTipo(ID_DADOS_INSUMOS_PRINCIPAIS, TIPO_DADO_INSUMOS_PRINCIPAIS),
        DadosTipo(ID_DADOS_DEMAIS_INSUMOS, TIPO_DADO_DEMAIS_INSUMOS),
        DadosTipo(ID_VARIACAO_PRODUTOS, 4, kProduto),
        DadosTipo(ID_VARIACAO_INSUMOS_PRINCIPAIS, 5, kInsumoPrincipal),
        DadosTipo(ID_VARIACAO_DEMAIS_INSUMOS, 6, kDemaisInsumos),
        Cenario(ID_CENARIO_BASICO, 0),
        Cenario(ID_CENARIO_OTIMISTA, 1),
        Cenario(ID_CENARIO_MAIS_OTIMISTA, 2),
        Cenario(ID_CENARIO_OTIMISTA_MAXIMO, 3),
        Cenario(ID_CENARIO_PESSIMISTA, 4),
        Cenario(ID_CENARIO_MAIS_PESSIMISTA, 5),
        Cenario(ID_CENARIO_PESSIMISTA_MAXIMO, 6),
        [] {
            Comando c;
            c.nId = ID_DADOS_BALANCO_MASSA;
            // The order decides which message appears. With neither main inputs nor products, only
            // IDP_MATERIA_PRIMA_NECESSARIA is shown, since Executar stops at the first guard that
            // fails.
            c.aGuardas = {kInsumoPrincipal, kProduto};
            c.acao = [](CChildFrame& f) {
                // The classes are looked up when the command runs, not when the table is built, so
                // that this action and BalancoPronto see the same current values.
                const auto& cl = CChildFrame::classesBalancoMassa();
                f.AbrirJanela(&D::m_pFrameBalancoMassa, cl.pView, cl.pFrame);
            };
            c.pfnPronto = &BalancoPronto;
            return c;
        }(),
        Janela(ID_DADOS_NECESSIDADE_INSUMOS, &D::m_pFrameNecessidade, kCCapProcessarView, {kInsumoPrincipal, kProduto}),
        Modal(ID_FERRAMENTAS_CALCULAR, FECHAR,
                CChildFrame::Dialogo<CModuloCalculoDlg>([](CModuloCalculoDlg& d, D& doc) { d.m_pDoc = &doc; }),
                {kInsumoPrincipal, kProduto}),
        Modal(ID_PARETTO_PARAMETROS, FECHAR,
              CChildFrame::Dialogo<CParettoParamDlg>([](CParettoParamDlg& d, D& doc) {
                  d.m_pEstudo = doc.m_pEstudo;
                  d.m_pDocumento = &doc;
              })),
        Janela(ID_FERRAMENTAS_RECEITAS, &D::m_pFrameReceitas, kCReceitasView),
        Janela(ID_PARETTO_RECEITAS, &D::m_pFrameParettoReceitas, kCParettoRView),
        DadosTipo(ID_ALIQUOTAS_PRODUTOS, 11, kProduto),
        DadosTipo(ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, 12, kInsumoPrincipal),
        DadosTipo(ID_ALIQUOTAS_DEMAIS_INSUMOS, 13, kDemaisInsumos),
        Modal(ID_ALIQUOTAS_IR_CS, FECHAR,
              CChildFrame::Dialogo<CImpostoRendaDlg>([](CImpostoRendaDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        DadosTipo(ID_CUSTOS_VARIAVEIS, TIPO_DADO_CUSTOS_VARIAVEIS),
        DadosTipo(ID_CUSTOS_FIXOS, 14),
        Janela(ID_CUSTOS_TOTAL, &D::m_pFrameCustoTotal, kCCustosTView),
        Janela(ID_PARETTO_CUSTOS, &D::m_pFrameParettoCustos, kCParettoCView),
        DadosTipo(ID_CAPITAL_GIRO_PRODUTOS, 16, kProduto),
        DadosTipo(ID_CAPITAL_GIRO_INSUMOS_PRINCIPAIS, 17, kInsumoPrincipal),
        DadosTipo(ID_CAPITAL_GIRO_DEMAIS_INSUMOS, 18, kDemaisInsumos),
        DadosTipo(ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS, 20, kCustosVariaveis),
        DadosTipo(ID_CAPITAL_GIRO_CUSTOS_FIXOS, 19, kCustosFixos),
        Modal(ID_CAPITAL_GIRO_PARAMETROS, FECHAR,
              CChildFrame::Dialogo<CCapGiroParamDlg>([](CCapGiroParamDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        Janela(ID_CAPITAL_GIRO_CALCULO, &D::m_pFrameCapitalGiro, kCCalculoCGView),
        DadosTipo(ID_REEDICAO_EXISTENTES, 7),
        Modal(ID_REEDICAO_DADOS_DEPRECIACAO, FECHAR,
              CChildFrame::Dialogo<CDadosDepreciacaoDlg>([](CDadosDepreciacaoDlg& d, D& doc) {
                  d.m_pEstudo = doc.m_pEstudo;
                  d.m_pDocumento = &doc;
              })),
        Modal(ID_REEDICAO_PARAMETROS, FECHAR,
              CChildFrame::Dialogo<CParametrosBenfeitoriasDlg>(
                  [](CParametrosBenfeitoriasDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        Janela(ID_REEDICAO_DEPRECIACAO_CONTABIL, &D::m_pFrameDepreciacao, kCDepreciacaoContabil),
        Modal(ID_REEDICAO_RESULTADOS, FECHAR,
              CChildFrame::Dialogo<CCustoReedicaoDlg>([](CCustoReedicaoDlg& d, D& doc) { d.m_pDoc = &doc; })),
        Modal(ID_EQUIPAMENTOS_OPCOES, FECHAR,
              CChildFrame::Dialogo<COpcoesDepreciacaoDlg>(
                  [](COpcoesDepreciacaoDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        DadosTipo(ID_EQUIPAMENTOS_CRITICIDADE, 8),
        DadosTipo(ID_EQUIPAMENTOS_OBSOLETISMO, 9),
        Modal(ID_EQUIPAMENTOS_MANUTENCAO, FECHAR,
              CChildFrame::Dialogo<CCustoManutencaoDlg>([](CCustoManutencaoDlg& d, D& doc) { d.m_pDoc = &doc; })),
        DadosTipo(ID_EQUIPAMENTOS_CAIRES, 10),
        Janela(ID_AVALIACAO_FLUXO_CAIXA, &D::m_pFrameFluxoCaixa, kCFluxoView),
        Janela(ID_AVALIACAO_RESULTADOS, &D::m_pFrameAvaliacao, kCAvaliacaoView),
        Modal(ID_AVALIACAO_VALOR_ADOTADO, MANTER,
              CChildFrame::Dialogo<CValorAdotadoDlg>([](CValorAdotadoDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        Modal(ID_FERRAMENTAS_RESULTADOS, FECHAR, [](CChildFrame& f) { f.OnResultados(); }),
        [] {
            Comando c = Janela(ID_GRAFICOS_GALERIA, &D::m_pFrameGaleria, kCGaleriaGraficos);
            // Added to the finished row because Janela has no argument for it. It keeps the
            // gallery disabled until bCalculado is set in the study.
            c.bSoCalculado = true;
            return c;
        }(),
        Modal(ID_PARAMETROS_INICIAIS, MANTER, [](CChildFrame& f) { f.OnParametrosIniciais(); }),
        Modal(ID_CENARIO_EM_ESTUDO, FECHAR,
              CChildFrame::Dialogo<CCenarioEstudoDlg>([](CCenarioEstudoDlg& d, D& doc) { d.m_pDocumento = &doc; })),
        Modal(ID_DADOS_EMPREENDIMENTO, FECHAR, [](CChildFrame& f) {
            // Dialogo does not fit here: this dialog takes the record and document in its
            // constructor, and its result decides whether the steps below run.
            CQuorimexDoc* doc = f.Documento();
            CDadosEmpreendimentoDlg dlg(doc->m_pEstudo, doc);
            if (dlg.DoModal() == IDCANCEL) return;
            // Results are invalidated before the views are refreshed, so that the views redraw
            // from the new state. The null sender means that no view is left out of the update.
            doc->InvalidarResultados(true, true);
            doc->UpdateAllViews(nullptr);
        }),
    };
    return t;
}

// One map for the whole program, so an installed action applies to all study windows and not just
// to one frame.
std::map<unsigned, Acao>& AcoesInstaladas() {
    static std::map<unsigned, Acao> m;
    return m;
}

} // namespace

// ====================================================================== table
const std::vector<Comando>& CChildFrame::Tabela() {
    // Built on the first call and constant from then on, so the row pointers given out by
    // ComandoDe stay valid until the program ends.
    static const std::vector<Comando> t = MontarTabela();
    return t;
}

// Returns null for an id without a row; Habilitado and Executar both treat that as a command that
// does nothing.
const Comando* CChildFrame::ComandoDe(unsigned nId) {
    for (const Comando& c : Tabela())
        if (c.nId == nId) return &c;
    return nullptr;
}

// The old action is returned so that the caller can put it back. Installing A returns an empty
// action, installing B over it returns A, and installing a null action returns B and leaves the
// row's own action in force. The id is not checked against the table, but without a row the action
// is never run by Executar.
CChildFrame::Acao CChildFrame::InstalarAcao(unsigned nId, Acao acao) {
    auto& m = AcoesInstaladas();
    Acao anterior;
    if (auto it = m.find(nId); it != m.end()) {
        anterior = std::move(it->second);
        m.erase(it);
    }
    if (acao) m[nId] = std::move(acao);
    return anterior;
}

// Returned by reference to a single static object, so a change made by one caller is seen by all
// study windows.
CChildFrame::ClassesJanela& CChildFrame::classesDados() {
    static ClassesJanela c{RUNTIME_CLASS(CDadosFrame), RUNTIME_CLASS(CExibirDados)};
    return c;
}
CChildFrame::ClassesJanela& CChildFrame::classesBalancoMassa() {
    static ClassesJanela c{RUNTIME_CLASS(CBMassaFrame), RUNTIME_CLASS(CBMassaView)};
    return c;
}
const CRuntimeClass*& CChildFrame::classeCenarios() {
    static const CRuntimeClass* p = RUNTIME_CLASS(CCenariosView);
    return p;
}

// ====================================================================== frame
CChildFrame::CChildFrame() {
    auto mapa = MapaDe(this);
    for (const Comando& c : Tabela()) {
        // The id is copied for the lambda to capture by value, since the handler runs long after
        // the loop has ended.
        unsigned nId = c.nId;
        mapa.Comando(nId, std::function<void()>([this, nId] { OnComando(nId); }));
        mapa.Atualizar(nId, std::function<void(CCmdUI*)>([this](CCmdUI* ui) { OnAtualizarComando(ui); }));
    }
    // File Send: the study's file, saved first when it never was or has changed, goes to the
    // desktop's mail program as an attachment; without one the command stays disabled.
    mapa.Comando(ID_FILE_SEND_MAIL, std::function<void()>([this] {
        CDocument* d = GetActiveDocument();
        // The save is tried only when there is no path yet or there are unsaved changes. If it is
        // cancelled or fails, the command ends here, so a stale or absent file is not sent.
        if (!d || ((d->GetPathName().empty() || d->IsModified()) && !d->DoFileSave())) return;
        CRelatorioDoc::EnviarArquivoPorEmail(d->GetPathName());
    }));
    mapa.Atualizar(ID_FILE_SEND_MAIL, std::function<void(CCmdUI*)>([](CCmdUI* ui) {
        ui->Enable(!CRelatorioDoc::ProgramaEmail().empty());
    }));
}

CChildFrame::~CChildFrame() = default;

// Null when there is no active document or when it is of another type, so callers have to test the
// result. Row actions may skip the test because Executar makes it first.
CQuorimexDoc* CChildFrame::Documento() { return dynamic_cast<CQuorimexDoc*>(GetActiveDocument()); }

bool CChildFrame::PreCreateWindow(unsigned& dwStyle) {
    if (!CMDIChildWnd::PreCreateWindow(dwStyle)) return false;
    // The style is assigned, not combined, so whatever the caller or the base class put in dwStyle
    // is dropped. The base call must therefore come first.
    dwStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
              FWS_ADDTOTITLE;
    return true;
}

bool CChildFrame::OnCreateClient(CCreateContext* pContext) {
    // A study window without its view is no study window.
    if (!pContext || !pContext->m_pNewViewClass) return false;
    return CMDIChildWnd::OnCreateClient(pContext);
}

void CChildFrame::ActivateFrame(int) { CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED); }

bool CChildFrame::DestroyWindow() {
    // A second call during destruction is refused, so the windows are not closed twice.
    if (IsDestroying()) return false;
    // The other windows must go while this frame still exists, because FecharJanelasResultado
    // finds the document through it.
    FecharJanelasResultado();
    return CMDIChildWnd::DestroyWindow();
}

void CChildFrame::OnClose() {
    CDocument* d = GetActiveDocument();
    // Without a document there is nothing to save and no document to close the frame, so the frame
    // is destroyed directly.
    if (!d) {
        DestroyWindow();
        return;
    }
    if (!d->SaveModified()) return;
    // Closing the study: its windows, this one among them, and the document go.
    d->OnCloseDocument();
}

void CChildFrame::FecharJanelasResultado() {
    CQuorimexDoc* doc = Documento();
    if (!doc) return;
    for (CFrameWnd* CQuorimexDoc::*slot : kSlots) {
        // Each slot is read only when its turn comes, so a slot emptied while an earlier window
        // was being destroyed is skipped.
        CFrameWnd* f = doc->*slot;
        if (!f) continue;
        // Cleared before the destruction, so that code running inside DestroyWindow, such as the
        // frame's OnDestroy or a nested call of this method, no longer finds the dying frame.
        doc->*slot = nullptr;
        f->DestroyWindow();
    }
}

CFrameWnd* CChildFrame::AbrirJanela(CFrameWnd* CQuorimexDoc::*pSlot, const CRuntimeClass* pView,
                                    const CRuntimeClass* pFrame) {
    CQuorimexDoc* doc = Documento();
    // Tested before anything is closed, so a request that cannot succeed leaves the open windows
    // alone.
    if (!doc || !pView) return nullptr;
    FecharJanelasResultado();
    // A frame class without a creation function is treated like no frame class: the plain result
    // frame is used, and it is told which slot to clear when it goes.
    CFrameWnd* f = pFrame && pFrame->criarFrame ? pFrame->criarFrame() : new CMolduraResultado(doc, pSlot);
    if (!f) return nullptr;
    // The slot is filled before LoadFrame, so code that runs during creation already finds the
    // frame registered. The failure branch below has to undo this.
    doc->*pSlot = f;
    CCreateContext ctx;
    ctx.m_pNewViewClass = pView;
    ctx.m_pCurrentDoc = doc;
    if (!f->LoadFrame(IDR_ESTUDO, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, JanelaPrincipal(), &ctx)) {
        // Creation may have changed the slot meanwhile, so it is cleared only if it still holds
        // this frame.
        if (doc->*pSlot == f) doc->*pSlot = nullptr;
        f->DestroyWindow();
        return nullptr;
    }
    // The view gets its first update only now, once the frame and view exist and are tied to the
    // document.
    f->InitialUpdateFrame(doc, true);
    return f;
}

void CChildFrame::AbrirDadosTipo() {
    const ClassesJanela& c = classesDados();
    AbrirJanela(&CQuorimexDoc::m_pFrameDados, c.pView, c.pFrame);
}

// With no frame class given, the window is a CMolduraResultado, which clears m_pFrameCenarios by
// itself when destroyed.
void CChildFrame::AbrirCenarios() { AbrirJanela(&CQuorimexDoc::m_pFrameCenarios, classeCenarios()); }

void CChildFrame::OnResultados() {
    CQuorimexDoc* pDoc = Documento();
    CQuorimexApp* pApp = AppQuorimex();
    if (!pDoc || !pDoc->m_pEstudo || !pApp) return;
    // The study's windows are closed by the command's row before this runs.
    pApp->m_infoLinhaComando.m_bForcarTexto = 0;
    // The document type is set on the application before the template is asked for a document. The
    // empty path in the next call asks for a new document instead of loading a file.
    pApp->m_nTipoNovoDocumento = TIPO_DOC_WORD6;
    CDocument* pNovo = pApp->m_pModeloRelatorio ? pApp->m_pModeloRelatorio->OpenDocumentFile(std::string(), true) : nullptr;
    // Each step passes a null on to the next, so the single test of pView covers a missing
    // template, a failed creation, a document of another type and a report without a view.
    auto* pRelatorio = dynamic_cast<CRelatorioDoc*>(pNovo);
    CRelatorioView* pView = pRelatorio ? pRelatorio->ObterView() : nullptr;
    if (!pView) {
        AfxMessageBox(IDP_CRIAR_RELATORIO, MB_OK);
        return;
    }
    // The report is linked to the study and given its margins first; the summary is then written
    // straight into the view's edit control.
    pView->VincularEstudo(this, pDoc);
    pView->AplicarMargensEstudo();
    CDestinoControle destino(pView->GetRichEditCtrl());
    EscreverResumoEstudo(*pDoc, destino);
}

void CChildFrame::OnParametrosIniciais() {
    // These ids all have rows in the table, so a choice made here meets the same guards as the
    // menu command: "Produtos: Demais Cenários" still needs a product.
    static const std::vector<ItemMenu> itens = {
        {ItemMenu::Item, ID_DADOS_PRODUTOS, "Produtos"},
        {ItemMenu::Item, ID_DADOS_INSUMOS_PRINCIPAIS, "Insumos Principais"},
        {ItemMenu::Item, ID_DADOS_DEMAIS_INSUMOS, "Demais Insumos"},
        {ItemMenu::Separador},
        {ItemMenu::Item, ID_VARIACAO_PRODUTOS, "Produtos: Demais Cenários"},
        {ItemMenu::Item, ID_VARIACAO_INSUMOS_PRINCIPAIS, "Insumos Principais: Demais Cenários"},
        {ItemMenu::Item, ID_VARIACAO_DEMAIS_INSUMOS, "Demais Insumos: Demais Cenários"},
    };
    Retangulo r;
    // The popup opens at the lower left corner of the button. Without a main window the rectangle
    // keeps its default value.
    if (CMDIFrameWnd* p = JanelaPrincipal()) r = p->RetanguloBotao(ID_BARRA_EDICAO, ID_PARAMETROS_INICIAIS);
    AbrirMenuPopup(itens, r.left, r.bottom, this);
}

// The guards are left out on purpose of this test: a command whose list is empty stays enabled, so
// that choosing it can show the message that says what is missing.
bool CChildFrame::Habilitado(unsigned nId) {
    const Comando* c = ComandoDe(nId);
    CQuorimexDoc* doc = Documento();
    if (!c || !doc || !doc->m_pEstudo) return false;
    if (c->bSoCalculado && !doc->m_pEstudo->bCalculado) return false;
    // An installed action replaces both the row's action and its readiness test, but it still
    // needs a row, a study and, where the row asks for it, a calculated study.
    if (AcoesInstaladas().count(nId)) return true;
    return c->acao && (!c->pfnPronto || c->pfnPronto());
}

void CChildFrame::Executar(unsigned nId) {
    const Comando* c = ComandoDe(nId);
    CQuorimexDoc* doc = Documento();
    if (!c || !doc || !doc->m_pEstudo) return;
    for (const Guarda& g : c->aGuardas) {
        if (!g.nMensagem) continue;
        // Example: ID_FERRAMENTAS_CALCULAR with 2 main inputs and 0 products passes the first
        // guard, stops at the second with IDP_PRODUTO_NECESSARIO, and leaves the open windows as
        // they were.
        if (doc->m_pEstudo->anQuantidade[g.nIndiceQuantidade] <= 0) {
            AfxMessageBox(g.nMensagem, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // Comes after the guards, so their messages appear first. It also covers callers that did not
    // go through an enabled menu item, and it ensures that the action run below is not empty.
    if (!Habilitado(nId)) return;
    // The action may replace itself (a test's stand-in): run a copy.
    Acao acao;
    if (auto it = AcoesInstaladas().find(nId); it != AcoesInstaladas().end()) acao = it->second;
    else acao = c->acao;
    // Windows are closed only when nothing can refuse the command any more. Rows with bFechar
    // false either leave them open or close them through AbrirJanela.
    if (c->bFechar) FecharJanelasResultado();
    acao(*this);
}

void CChildFrame::OnComando(unsigned nId) { Executar(nId); }

void CChildFrame::OnAtualizarComando(CCmdUI* pCmdUI) { pCmdUI->Enable(Habilitado(pCmdUI->m_nID)); }

// ====================================================================== wiring
void LigarJanelasEstudo() {
    CQuorimexApp::Ganchos& g = CQuorimexApp::ganchos();
    g.pFrameEstudo = RUNTIME_CLASS(CChildFrame);
    g.pViewEstudo = RUNTIME_CLASS(CEstudo1View);
    g.novoEstudo = [] {
        // The type stays -1 unless the dialog writes to it through the pointer. The caller gets it
        // along with the dialog's result and needs both to tell a choice from a cancel.
        int nTipo = -1;
        CNovoEstudoDlg dlg(&nTipo);
        int r = dlg.DoModal();
        return std::pair{r, nTipo};
    };
}
