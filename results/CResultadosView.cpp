/*
 * Carries what the result windows share around a grid that derived views fill: layout, scenario
 * spin, copying, printing and the passing on of study commands. OnInitialUpdate binds the document
 * and the controls the other methods rely on. For paper, OnBeginPrinting makes the fonts and cuts
 * the grid into pages once, OnPrint sets the page index, and OnDraw splits it into a row page and
 * a column band. A derived view must have set m_nLinhasDados and m_nColunasDados before printing
 * begins.
 */
#include "results/CResultadosView.h"

#include "platform/Fontes.h"
#include "platform/core/Cp1252.h"
#include "results/FontesImpressao.h"
#include "results/ImpressaoGrade.h"
#include "results/LayoutPagina.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>

// The class declares the bound as 17, so a changed list needs a changed bound: a longer one does
// not compile, and a shorter one would register command 0.
const unsigned CResultadosView::kComandosReenviados[17] = {
    ID_DADOS_PRODUTOS,           ID_DADOS_INSUMOS_PRINCIPAIS,     ID_DADOS_DEMAIS_INSUMOS,
    ID_VARIACAO_PRODUTOS,        ID_FERRAMENTAS_CALCULAR,         ID_FERRAMENTAS_RESULTADOS,
    ID_VARIACAO_INSUMOS_PRINCIPAIS, ID_VARIACAO_DEMAIS_INSUMOS,   ID_REEDICAO_EXISTENTES,
    ID_ARQUIVO_PROPRIEDADES,     ID_PARAMETROS_INICIAIS,          ID_EQUIPAMENTOS_CRITICIDADE,
    ID_ALIQUOTAS_PRODUTOS,       ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, ID_ALIQUOTAS_DEMAIS_INSUMOS,
    ID_AVALIACAO_FLUXO_CAIXA,    ID_FERRAMENTAS_RECEITAS,
};

const unsigned CResultadosView::kComandosEstadoMantido[4] = {ID_VARIACAO_PRODUTOS, ID_VARIACAO_INSUMOS_PRINCIPAIS,
                                                             ID_VARIACAO_DEMAIS_INSUMOS, ID_REEDICAO_EXISTENTES};

CResultadosView::CResultadosView() : CFormView(IDD) {
    auto mapa = MapaDe(this);
    mapa.Comando(ID_FILE_PRINT, &CResultadosView::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CResultadosView::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CResultadosView::OnVisualizarImpressao)
        .Comando(ID_EDIT_COPY, &CResultadosView::OnEditCopy)
        .NotificacaoDados(NF_OBTER_FORMATO, ID_FORMATACAO, &CResultadosView::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, ID_FORMATACAO, &CResultadosView::OnAplicarFormato)
        .NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_CENARIO, &CResultadosView::OnDeltaposSpinCenario);
    // The id is captured by value because the loop variable is gone when the command arrives.
    for (unsigned id : kComandosReenviados) mapa.Comando(id, [this, id] { ReenviarComando(id); });
    for (unsigned id : kComandosEstadoMantido) mapa.Atualizar(id, &CResultadosView::OnAtualizarSemMudar);
}

CResultadosView::~CResultadosView() = default;

// False at either end lets the caller skip the rebuild: s = 6 with iDelta = 1 stays 6. An iDelta
// of 0 counts as a step down, so 3 becomes 2.
bool CResultadosView::PassoCenario(int iDelta, int& s) {
    if (iDelta <= 0 && s > 0) {
        --s;
        return true;
    }
    if (iDelta > 0 && s < kUltimoCenario) {
        ++s;
        return true;
    }
    return false;
}

void CResultadosView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITULO, m_wndTitulo);
    DDX_Control(pDX, IDC_SPIN_CENARIO, m_spinCenario);
    DDX_Control(pDX, IDC_GRADE, m_grade);
}

void CResultadosView::OnInitialUpdate() {
    m_bVisualizando = 0;
    m_pDoc = dynamic_cast<CQuorimexDoc*>(GetDocument());
    // The form's set-up runs the data exchange that attaches the controls, so the title and grid
    // are touched only after it.
    CFormView::OnInitialUpdate();

    PrepararTitulo(m_wndTitulo, m_brTitulo, m_fontTitulo);

    m_grade.SetGridColor(GetSysColor(COLOR_INACTIVEBORDER));
    m_grade.SetColor18(GetSysColor(COLOR_WINDOW));
    m_grade.SetFixedBackColor(kCorFixasBase);
    m_grade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);

    m_strFonteGrade = m_grade.GetFont().GetName();
    m_cfFormato = FormatoCaracteresPadrao(m_strFonteGrade);

    m_grade.show();
    if (QWidget* t = m_wndTitulo.GetWidget()) t->show();
    m_grade.setFocus(Qt::OtherFocusReason);
    // Sizes that arrived before the controls were attached had no effect on them, so the layout is
    // done again with the current size.
    OnSize(0, width(), height());
}

// The brush and font objects are created in any case; the widget, if there is one, gets its own
// font and palette. The height -12 asks for 12-pixel characters, like setPixelSize(12).
void CResultadosView::PrepararTitulo(CStatic& titulo, CBrush& brTitulo, CFont& fontTitulo) {
    brTitulo.CreateSolidBrush(kCorTitulo);
    fontTitulo.CreateFont(-12, 0, 0, 0, FW_BOLD, false, false, false, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    if (QWidget* t = titulo.GetWidget()) {
        QFont f(QString::fromStdString(FamiliaReal("Arial")));
        f.setPixelSize(12);
        f.setBold(true);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, QColor(GetRValue(kCorTitulo), GetGValue(kCorTitulo), GetBValue(kCorTitulo)));
        t->setPalette(p);
        t->setAutoFillBackground(true);
    }
}

void CResultadosView::IniciarSpinCenario(int nCenario) {
    m_spinCenario.SetRange(0, kUltimoCenario);
    m_spinCenario.SetPos(nCenario);
}

void CResultadosView::IniciarGrade(long nLinhas, long nColunas) {
    m_grade.SetRows(nLinhas);
    m_grade.SetCols(nColunas);
    m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(kColunasFixas);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetColWidth(0, 200);
    m_grade.SetColWidth(1, 3200);
    m_grade.SetColAlignment(1, CMSHFlexGrid::ALIGN_LEFT_CENTER);
}

// Column 0 keeps its margin colour. Only columns that exist at the time of the call are shaded, so
// the column count must be set before.
void CResultadosView::SombrearLinha(long nLinha) {
    for (long c = 1; c < m_grade.GetCols(); ++c) m_grade.SetCellBackColor(nLinha, c, kCorSecao);
}

void CResultadosView::OnSize(unsigned nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    QWidget* titulo = m_wndTitulo.GetWidget();
    QWidget* spin = m_spinCenario.GetWidget();
    // A size message can come before the controls are attached or the grid is a child of this
    // view.
    if (!titulo || !spin || m_grade.parentWidget() != this) return;
    const int th = titulo->height(), sw = spin->width();
    // The spin sits at the right end of the title row: with cx = 600 and a 20-pixel spin, the
    // title is 578 wide and the spin starts at x = 578.
    titulo->setGeometry(0, 0, cx - sw - 2, th);
    spin->setGeometry(cx - sw - 2, 1, sw, th - 2);
    spin->raise();
    m_grade.setGeometry(0, th, cx, cy - th);
}

void CResultadosView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    // The navigation bar is out of the way while a result view is active or its preview open.
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->MostrarBarraNavegacao(!(bActivate || m_bVisualizando));
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ---------------------------------------------------------------- commands
void CResultadosView::ReenviarComando(unsigned nId) { ReenviarAoEstudo(m_pDoc, nId); }

// The command is posted, not sent, so it runs later from the message loop. With no document, view
// or frame it is dropped silently.
void CResultadosView::ReenviarAoEstudo(CQuorimexDoc* pDoc, unsigned nId) {
    if (!pDoc || pDoc->GetViews().empty()) return;
    auto* pPrimeira = dynamic_cast<CView*>(pDoc->GetViews().front());
    if (!pPrimeira) return;
    if (CFrameWnd* f = pPrimeira->GetParentFrame()) f->PostMessage(WM_COMMAND, nId, 0);
}

// Handling the question ends its routing, so no other handler changes the item's state.
void CResultadosView::OnAtualizarSemMudar(CCmdUI*) {}

void CResultadosView::OnDeltaposSpinCenario(NMHDR* pNotificacao, long* pResultado) {
    int* s = CenarioSpin();
    if (!s || !pNotificacao) return;
    const auto* nm = reinterpret_cast<const NMUPDOWN*>(pNotificacao);
    if (!PassoCenario(nm->iDelta, *s)) return;
    // The scenario was already changed in place by PassoCenario, so the derived view rebuilds from
    // its own updated member.
    OnCenarioMudou(*s);
    // Zero lets the spin control carry out its own position change.
    if (pResultado) *pResultado = 0;
}

void CResultadosView::OnEditCopy() {
    CWaitCursor espera;
    if (!area_transferencia::DefinirTexto(m_grade.GetClip())) AfxMessageBox(IDP_ABRIR_AREA_TRANSFERENCIA, MB_OK);
}

void CResultadosView::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    ResponderFormato(m_cfFormato, pNotificacao, pResultado);
}

// The notification must be the head of an NMFORMATACAO, because the cast is not checked.
void CResultadosView::ResponderFormato(const CHARFORMAT& cf, NMHDR* pNotificacao, long* pResultado) {
    if (pNotificacao) reinterpret_cast<NMFORMATACAO*>(pNotificacao)->cf = cf;
    if (pResultado) *pResultado = 1;
}

// The request is answered with 1, but the grid and m_cfFormato stay unchanged.
void CResultadosView::OnAplicarFormato(NMHDR*, long* pResultado) {
    if (pResultado) *pResultado = 1;
}

// ---------------------------------------------------------------- printing
void CResultadosView::OnVisualizarImpressao() {
    // Set before the preview opens, because this view is deactivated on the way and OnActivateView
    // would otherwise show the navigation bar again.
    m_bVisualizando = 1;
    OnFilePrintPreview();
}

void CResultadosView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    m_bVisualizando = 0;
    CFormView::OnEndPrintPreview(pDC, pInfo, pView);
}

void CResultadosView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CFormView::OnPrepareDC(pDC, pInfo);
    // Set after the base call, which chooses a mapping mode of its own. Units are 0.1 mm and y
    // grows upwards, so places down the page are negative.
    pDC->SetMapMode(MM_LOMETRIC);
}

bool CResultadosView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CResultadosView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Printing begins before OnPrepareDC has run for a page, so the mode is set here too; the
    // fonts come next because the cut measures with m_fontTexto.
    pDC->SetMapMode(MM_LOMETRIC);
    CriarFontesGrade(pDC, m_fontTexto, m_fontNegrito);
    // One cut for the page count and every page: grid rows 1 .. m_nLinhasDados, banded
    // columns 2 .. m_nColunasDados + 1.
    CortarGradeEstudo(m_corte, m_pDoc, pDC, m_fontTexto, m_grade, m_nLinhasDados, m_nColunasDados + 1);
    m_nAlturaLinha = m_corte.m_nAlturaLinha;
    m_nLinhasPorPagina = m_corte.m_nLinhasPagina;
    m_nPaginasLinhas = m_corte.m_nPaginasLinhas;
    m_nFaixas = m_corte.m_nFaixasColunas;
    m_nLarguraFixas = m_corte.m_nLarguraFixa;
    m_nLarguraUtil = m_corte.m_nLarguraImpressao;
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(unsigned(m_corte.Paginas()));
    }
}

void CResultadosView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_pDoc || !m_pDoc->m_pEstudo || !pInfo) return;
    const Ponto antes = IniciarPaginaEstudo(m_pDoc, pDC, pInfo);
    // Printed pages count from 1, the page index from 0.
    m_nPagina = int(pInfo->m_nCurPage) - 1;
    OnDraw(pDC);
    // The window origin from before the page is put back, so that a shift does not carry over to
    // the next one.
    pDC->SetWindowOrg(antes);
}

void CResultadosView::OnDraw(CDC* pDC) {
    // On screen the form's controls paint themselves.
    if (!pDC->IsPrinting() || !m_fontTexto.Criada() || !m_pDoc || !m_pDoc->m_pEstudo || m_nPaginasLinhas < 1) return;
    // Every row page of one band comes before the next band: with 3 row pages, index 4 is row page
    // 1 of band 1. The test above for fewer than 1 row page also prevents a division by zero.
    const int nPaginaLinhas = m_nPagina % m_nPaginasLinhas;
    int nPrimeira = 0, nUltima = -1;
    m_corte.CalcularFaixaColunas(m_nPagina / m_nPaginasLinhas, nPrimeira, nUltima);
    m_nPrimeiraColuna = nPrimeira - kColunasFixas;
    // The end is exclusive: grid columns 2 to 7 become data columns 0 up to 6.
    m_nFimColuna = nUltima + 1 - kColunasFixas;
    m_nPrimeiraLinha = m_nLinhasPorPagina * nPaginaLinhas;
    // The last page may be short: with 40 rows a page and 95 in all, the third covers 80 up to 95.
    m_nFimLinha = std::min(m_nPrimeiraLinha + m_nLinhasPorPagina, m_corte.m_nLinhas);
    m_corte.Desenhar(pDC, m_grade, m_nPagina, m_fontTexto, m_fontNegrito,
                     "Empreendimento: " + cp1252::paraUtf8(m_pDoc->m_pEstudo->szNomeEmpreendimento),
                     m_wndTitulo.GetWindowText().c_str());
}

// Once the fonts are gone, OnDraw returns early until OnBeginPrinting creates them again.
void CResultadosView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_fontTexto.DeleteObject();
    m_fontNegrito.DeleteObject();
}
