/*
 * Provides the common half of the Pareto views: a grid above two charts, a spin that steps through
 * the scenarios, copying and printing. A derived view loads the lists and calls IniciarTabela,
 * which sizes the grid and calls its MontarTabela; that fills the cells and ends in
 * ExecutarPareto, which sorts, computes shares, hides empty rows and feeds the charts. The cell
 * texts are the data: sorting, shares and printing all work from them. The number of positive rows
 * left by the pass decides how many grid pages OnBeginPrinting plans before the final chart page.
 */
#include "results/CParettoView.h"

#include "model/NumeroTexto.h"
#include "platform/AreaTransferencia.h"
#include "platform/Fontes.h"
#include "platform/core/Cp1252.h"
#include "results/FontesImpressao.h"
#include "results/ImpressaoGrade.h"
#include "results/LayoutPagina.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {
// The colour that lets the chart choose a point's colour, and the bar series of a Pareto chart.
constexpr std::uint32_t kCorDoGrafico = CTChartSeries::kColorAuto;
constexpr long kSeriePareto = 5;
} // namespace

CParettoView::CParettoView(SlotJanela pSlot) : CFormView(IDD), m_pSlot(pSlot) {
    MapaDe(this)
        .Comando(ID_FILE_PRINT, &CParettoView::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CParettoView::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CParettoView::OnVisualizarImpressao)
        .Comando(ID_EDIT_COPY, &CParettoView::OnEditCopy)
        .NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_CENARIO, &CParettoView::OnDeltaposSpin);
    // The connection must be direct: the grid reads the answer through the pointer as soon as the
    // signal returns.
    QObject::connect(&m_grade, &CMSHFlexGrid::CompareRows, &m_grade,
                     [this](long a, long b, short* p) { OnCompareGrid(a, b, p); }, Qt::DirectConnection);
}

CParettoView::~CParettoView() = default;

// Reads a number as the grid shows it: dots and spaces are dropped and the comma becomes the
// decimal point, so "1.234,56" gives 1234.56. Blank or unreadable text gives 0, which the pass
// treats as a row to hide.
double CParettoView::LerNumeroGrade(std::string_view texto) {
    char sz[64];
    std::size_t n = 0;
    for (char c : texto) {
        if (c == '.' || c == ' ') continue;
        // At most 63 characters are kept; a longer text counts as 0 rather than being cut to a
        // wrong number.
        if (n + 1 >= sizeof sz) return 0.0;
        sz[n++] = c == ',' ? '.' : c;
    }
    double d = 0.0;
    const auto r = std::from_chars(sz, sz + n, d);
    return r.ec == std::errc{} ? d : 0.0;
}

// Moves one scenario at a time whatever the size of the delta, and a delta of 0 counts as a step
// down. False at either end tells the caller that nothing has to be rebuilt.
bool CParettoView::PassoCenario(int iDelta) {
    if (iDelta <= 0 && m_nCenario > 0) {
        --m_nCenario;
        return true;
    }
    if (iDelta > 0 && m_nCenario < kUltimoCenario) {
        ++m_nCenario;
        return true;
    }
    return false;
}

void CParettoView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_CENARIO, m_spinCenario);
    DDX_Control(pDX, IDC_TITULO, m_wndTitulo);
    DDX_Control(pDX, IDC_GRADE, m_grade);
    DDX_Control(pDX, IDC_GRAFICO1, m_grafico1);
    DDX_Control(pDX, IDC_GRAFICO2, m_grafico2);
}

void CParettoView::PrepararGrafico(CTChart& g) {
    g.SetAutoRepaint(false);
    // This becomes series 0, the one LimparGraficos empties and ExecutarPareto fills.
    g.AddSeries(kSeriePareto);
    g.GetPart1().SetFlag30(true);
    g.GetPart15().SetFlag17(true);
    CTChartGradient gradiente = g.GetPanel().GetGradient();
    gradiente.SetVisible(true);
    gradiente.SetStartColor(0xFFFFFF);
    gradiente.SetKind(1);
    if (g.GetCanvas().QueryCapability()) gradiente.SetEndColor(RGB(50, 100, 200));
    g.SetAutoRepaint(true);
}

void CParettoView::TituloGrafico(CTChart& g, const std::string& texto, int nPontos, bool bNegrito) {
    CTChartTitle titulo = g.GetTitle();
    CTChartStrings linhas = titulo.GetLines();
    // Clearing first lets a derived view replace the title set by the base setup instead of adding
    // a second line.
    linhas.Clear();
    linhas.Add(texto);
    CTChartFont fonte = titulo.GetFont();
    fonte.SetBold(bNegrito);
    fonte.SetSize(nPontos);
}

void CParettoView::OnInitialUpdate() {
    m_bVisualizando = 0;
    m_pDoc = dynamic_cast<CQuorimexDoc*>(GetDocument());
    const int nCenario = m_pDoc && m_pDoc->m_pEstudo ? m_pDoc->m_pEstudo->nCenario : 0;
    // The study's scenario comes from its file: one outside 0-6 shows the basic scenario.
    m_nCenario = nCenario >= 0 && nCenario <= kUltimoCenario ? nCenario : CENARIO_BASICO;
    CWaitCursor espera;

    // The scenario is settled before this call; the controls are used only after it, since the
    // form's data exchange attaches them.
    CFormView::OnInitialUpdate();
    m_brTitulo.CreateSolidBrush(kCorTitulo);
    m_fontTituloVista.CreatePointFont(100, "Arial");
    if (QWidget* t = m_wndTitulo.GetWidget()) {
        QFont f(QString::fromStdString(FamiliaReal("Arial")));
        f.setPointSize(10);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, QColor(GetRValue(kCorTitulo), GetGValue(kCorTitulo), GetBValue(kCorTitulo)));
        t->setPalette(p);
        t->setAutoFillBackground(true);
    }
    m_spinCenario.SetRange(0, kUltimoCenario);
    m_spinCenario.SetPos(m_nCenario);

    m_grade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);
    m_grade.SetFixedBackColor(kCorFixas);
    // What the form keeps with its charts: their titles; the second one's value axis hidden
    // and its print margins.
    TituloGrafico(m_grafico1, "Valores", 10, false);
    TituloGrafico(m_grafico2, "Quantidades", 10, false);
    m_grafico2.GetAxes().GetLeft().SetVisible(false);
    m_grafico2.GetPrinter().SetMargins(15, 23, 15, 23);
    PrepararGrafico(m_grafico1);
    PrepararGrafico(m_grafico2);
    // Remembers a normal row's height while no row is hidden. The pass hides rows by setting their
    // height to 0 and needs this value to show them again.
    m_nAlturaLinhaGrade = m_grade.GetRows() > 1 ? m_grade.GetRowHeight(1) : m_grade.GetRowHeight(0);
    OnSize(0, width(), height());
}

void CParettoView::OnSize(unsigned nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    QWidget* titulo = m_wndTitulo.GetWidget();
    QWidget* spin = m_spinCenario.GetWidget();
    // A size message can arrive before the controls are attached to the form; there is nothing to
    // lay out then. OnInitialUpdate calls this method again at its end.
    if (!titulo || !spin || m_grade.parentWidget() != this || m_grafico1.parentWidget() != this ||
        m_grafico2.parentWidget() != this)
        return;
    const int th = titulo->height(), sw = spin->width();
    // The grid and the charts share the height under the title equally: with cy 600 and a title of
    // 24, each half is 288, the grid ends at 312 and the charts start at 314.
    const int a = (cy - th) / 2;
    titulo->setGeometry(0, 0, cx - sw - 2, th);
    spin->setGeometry(cx - sw - 2, 1, sw, th - 2);
    spin->raise();
    m_grade.setGeometry(0, th, cx, a);
    m_grafico1.setGeometry(0, cy - a + 2, cx / 2 - 1, a - 4);
    m_grafico2.setGeometry(cx / 2 + 1, cy - a + 2, cx / 2 - 1, a - 4);
}

void CParettoView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    // The navigation bar is out of the way while the view is active or its preview open.
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->MostrarBarraNavegacao(!(bActivate || m_bVisualizando));
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ---------------------------------------------------------------- the derived tables
bool CParettoView::CarregarListas() {
    // The result is kept because OnDestroy gives the lists back only if this view obtained them.
    m_bListas = m_pDoc && m_pDoc->m_pEstudo && m_pDoc->CarregarListas();
    return m_bListas;
}

// A missing list counts as empty. Lists with per-scenario figures are cut at MAX_LINHAS_CENARIO,
// so loops using this count stay within that limit.
int CParettoView::Itens(const CListaItens* pLista, bool bCenario) {
    const int n = pLista ? std::max(pLista->GetSize(), 0) : 0;
    return bCenario ? std::min(n, int(MAX_LINHAS_CENARIO)) : n;
}

void CParettoView::IniciarTabela(const Coluna* aColunas, int nColunas, long nItens) {
    nItens = m_bListas ? std::max(nItens, 0L) : 0;
    // Leaves out the narrow column 0 and one more; OnBeginPrinting adds 1 when it cuts the grid,
    // so 8 columns give 6 here and 7 there.
    m_nColunasDados = nColunas - 2;
    m_nLinhasDados = m_bListas ? int(nItens + 1) : 0;
    m_grade.SetRedraw(false);
    // One heading row, the items and one total row: 17 items need 19 rows, with the total in row
    // 18. Without lists only the heading row remains.
    m_grade.SetRows(m_bListas ? nItens + 2 : 1);
    m_grade.SetCols(nColunas);
    m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(1);
    for (int c = 0; c < nColunas; ++c) m_grade.SetColWidth(c, aColunas[c].nLargura);
    m_grade.SetGridColor(GetSysColor(COLOR_INACTIVEBORDER));
    m_grade.SetColor18(GetSysColor(COLOR_WINDOW));
    m_grade.SetRedraw(true);
    if (m_bListas) {
        MontarTabela();
    } else {
        m_nLinhasDados = 0;
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    }
    if (m_grade.GetRows() > 1) {
        m_grade.SetRow(1);
        m_grade.SetCol(2);
    }
    m_grade.show();
    if (QWidget* t = m_wndTitulo.GetWidget()) t->show();
    if (QWidget* sp = m_spinCenario.GetWidget()) {
        sp->show();
        sp->raise();
    }
    m_grade.setFocus(Qt::OtherFocusReason);
}

// Starts every refill of the grid, since the previous pass left the rows sorted. Drawing stays off
// on return; the caller turns it on again once the cells are filled. The grid must already have
// its final row count, because the last row is taken as the total.
void CParettoView::IniciarMontagem(const Coluna* aColunas, int nColunas, const char* szTotal) {
    DefinirTitulo(Titulo());
    m_grade.SetRedraw(false);
    // Emptying the cells also removes the point colours the previous pass gave column 0.
    m_grade.ClearCells();
    for (int c = 1; c < nColunas; ++c) {
        m_grade.SetCellText(0, c, aColunas[c].szCabecalho);
        m_grade.SetCellBold(0, c, true);
    }
    m_grade.SetColAlignment(1, CMSHFlexGrid::ALIGN_LEFT_CENTER);
    const long nTotal = m_grade.GetRows() - 1;
    for (int c = 1; c < nColunas; ++c) m_grade.SetCellBackColor(nTotal, c, kCorTotal);
    m_grade.SetCellText(nTotal, 1, szTotal);
}

void CParettoView::OnDeltaposSpin(NMHDR* pNotificacao, long* pResultado) {
    if (!pNotificacao) return;
    if (!PassoCenario(reinterpret_cast<const NMUPDOWN*>(pNotificacao)->iDelta)) return;
    // Without the lists there is nothing to read: only the title names the new scenario.
    if (m_bListas) MontarTabela(); else DefinirTitulo(Titulo());
    // Zero lets the spin control carry out its own change of position.
    if (pResultado) *pResultado = 0;
}

void CParettoView::OnDestroy() {
    CFormView::OnDestroy();
    if (!m_pDoc) return;
    // The second test avoids releasing lists the document no longer holds.
    if (m_bListas && m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    // Clears the document's pointer to this view's window, named by the slot given to the
    // constructor, so it does not outlive the window.
    if (m_pSlot) m_pDoc->*m_pSlot = nullptr;
}

// ---------------------------------------------------------------- the Pareto pass
void CParettoView::OnCompareGrid(long nLinha1, long nLinha2, short* pResultado) {
    if (!pResultado) return;
    // Compares the amounts as shown, so two that round to the same text are equal. The larger goes
    // first: 500 against 800 answers 1, which places the first row after the second.
    const double a = LerNumeroGrade(m_grade.GetCellText(nLinha1, m_nColunaOrdem));
    const double b = LerNumeroGrade(m_grade.GetCellText(nLinha2, m_nColunaOrdem));
    *pResultado = a < b ? 1 : (a == b ? 0 : -1);
}

// Must run before each pass, because ExecutarPareto only adds points.
void CParettoView::LimparGraficos() {
    m_grafico1.GetSeries(0).Clear();
    m_grafico2.GetSeries(0).Clear();
}

// Expects rows 1 to nUltima filled with amounts in nColuna, and writes the share and the
// cumulative share in the two columns to its right. With amounts 600, 300, 80 and 20 and a limit
// of 95, the cumulative shares are 60, 90, 98 and 100: the first three rows are charted, the
// fourth stays in the grid without a point.
void CParettoView::ExecutarPareto(long nUltima, long nColuna, double dTotal, double dLimite,
                                  const std::function<double(long, double)>& valorGrafico2) {
    m_grade.SetRedraw(false);
    // Keeps the total row, always the last, out of the sort and of the loop.
    nUltima = std::clamp(nUltima, 0L, m_grade.GetRows() - 2);
    if (nUltima >= 1) {
        // The custom sort works on the selected rows, so the selection spans exactly the item
        // rows.
        m_grade.SetRow(1);
        m_grade.SetCol(nColuna);
        m_grade.SetRowSel(nUltima);
        m_grade.SetColSel(nColuna);
        m_grade.SetSort(CMSHFlexGrid::SORT_CUSTOM);
    }
    m_dTotal = dTotal;
    m_grade.SetCellText(nUltima + 1, nColuna, FormatarValor(dTotal, 0));

    CTChartSeries serie1 = m_grafico1.GetSeries(0);
    CTChartSeries serie2 = m_grafico2.GetSeries(0);
    double dAcumulado = 0.0;
    bool bParou = false;
    long nPonto = 0;
    int nPositivas = 0;
    std::string texto;
    for (long r = 1; r <= nUltima; ++r) {
        m_grade.SetRowHeight(r, m_nAlturaLinhaGrade); // a row hidden by the previous pass shows again
        const double v = LerNumeroGrade(m_grade.GetCellText(r, nColuna));
        // Zero and negative amounts are hidden, not removed. The descending sort has put them
        // last, so the visible rows stay together at the top, which lets printing take just the
        // first m_nLinhasDados rows.
        if (!(v > 0.0)) {
            m_grade.SetRowHeight(r, 0);
            continue;
        }
        ++nPositivas;
        // A total of 0 or below (only negative rows make it) gives no share at all.
        const double p = dTotal > 0.0 ? v / dTotal * 100.0 : 0.0;
        dAcumulado += p;
        if (p == 0.0) texto.assign(1, ' '); else FormatarValor(texto, p, 2);
        m_grade.SetCellText(r, nColuna + 1, texto);
        // The 0.005 goes into the text only; the limit below is tested against the plain sum.
        if (dAcumulado + 0.005 == 0.0) texto.assign(1, ' '); else FormatarValor(texto, dAcumulado + 0.005, 2);
        m_grade.SetCellText(r, nColuna + 2, texto);
        if (!bParou) {
            serie1.AddValue(v, "", kCorDoGrafico);
            serie2.AddValue(valorGrafico2(r, p), "", kCorDoGrafico);
            // Column 0 takes the colour of the row's own bar and so serves as the chart's legend.
            m_grade.SetCellBackColor(r, 0, serie1.GetPointColor(nPonto++));
        }
        // Tested after the point is added, so the row that crosses the limit is still charted.
        if (dAcumulado > dLimite) bParou = true;
    }
    m_grade.SetRedraw(true);
    if (m_grade.GetRows() > 1 && m_grade.GetCols() > 2) {
        m_grade.SetRow(1);
        m_grade.SetCol(2);
    }
    // Replaces the provisional count from IniciarTabela; the printed grid has this many rows.
    m_nLinhasDados = nPositivas;
}

// ---------------------------------------------------------------- copy
CTChart* CParettoView::GraficoComFoco() {
    // The focus may sit on a widget inside the chart, so its descendants count too.
    for (CTChart* g : {&m_grafico1, &m_grafico2})
        if (g->hasFocus() || g->isAncestorOf(QApplication::focusWidget())) return g;
    return nullptr;
}

void CParettoView::OnEditCopy() {
    if (CTChart* g = GraficoComFoco()) {
        if (!g->GetExport().CopyToClipboard(true)) AfxMessageBox(IDP_ABRIR_AREA_TRANSFERENCIA, MB_OK);
        return;
    }
    CWaitCursor espera;
    if (!area_transferencia::DefinirTexto(m_grade.GetClip())) AfxMessageBox(IDP_ABRIR_AREA_TRANSFERENCIA, MB_OK);
}

// ---------------------------------------------------------------- printing
void CParettoView::OnVisualizarImpressao() {
    // Raised before the preview opens, so that OnActivateView keeps the navigation bar hidden when
    // the view is deactivated meanwhile.
    m_bVisualizando = 1;
    OnFilePrintPreview();
}

void CParettoView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    m_bVisualizando = 0;
    CFormView::OnEndPrintPreview(pDC, pInfo, pView);
}

void CParettoView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CFormView::OnPrepareDC(pDC, pInfo);
    // Units are tenths of a millimetre and y grows upwards, which is why the drawing code
    // subtracts to move down the page.
    pDC->SetMapMode(MM_LOMETRIC);
}

bool CParettoView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CParettoView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(MM_LOMETRIC);
    CriarFontesGrade(pDC, m_fontTexto, m_fontNegrito);
    LOGFONT lt;
    lt.lfFaceName = "Arial";
    // In tenths of a point, as CreatePointFontIndirect takes it: 16 points.
    lt.lfHeight = 160;
    lt.lfWeight = FW_NORMAL;
    lt.lfUnderline = true;
    m_fontTituloGraficos.CreatePointFontIndirect(&lt, pDC);
    // One cut for the page count and every grid page. With no positive row there is no
    // grid page: the printout is the chart page alone.
    const Retangulo r = CortarGradeEstudo(m_corte, m_pDoc, pDC, m_fontTexto, m_grade, m_nLinhasDados, m_nColunasDados + 1);
    m_nAlturaLinha = m_corte.m_nAlturaLinha;
    m_nLinhasPorPagina = m_corte.m_nLinhasPagina;
    m_nPaginasLinhas = m_nLinhasDados > 0 ? m_corte.m_nPaginasLinhas : 0;
    m_nFaixas = m_corte.m_nFaixasColunas;
    m_nLarguraFixas = m_corte.m_nLarguraFixa;
    m_nLarguraUtil = m_corte.m_nLarguraImpressao;
    m_nLarguraLogica = r.right - r.left;
    // Two pages of rows by three bands of columns make 6 grid pages, and the charts add a seventh.
    m_nTotalPaginas = m_nPaginasLinhas * m_nFaixas + 1;
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(unsigned(m_nTotalPaginas));
    }
}

void CParettoView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_pDoc || !m_pDoc->m_pEstudo || !pInfo) return;
    m_bDesenhoTela = pInfo->m_bPreview ? 1 : 0;
    // Pages count from 0 from here on, while the print information counts from 1.
    m_nPagina = int(pInfo->m_nCurPage) - 1;
    const Ponto antes = IniciarPaginaEstudo(m_pDoc, pDC, pInfo);
    if (m_nPagina == m_nTotalPaginas - 1) {
        // The chart page keeps the page's own coordinates: it places itself on the
        // printable rectangle.
        pDC->SetWindowOrg(antes);
        OnDraw(pDC);
        return;
    }
    OnDraw(pDC);
    pDC->SetWindowOrg(antes);
}

void CParettoView::OnDraw(CDC* pDC) {
    // On screen the form's controls paint themselves.
    if (!pDC->IsPrinting() || !m_fontTexto.Criada() || !m_pDoc || !m_pDoc->m_pEstudo) return;
    if (m_nPagina >= m_nTotalPaginas - 1) {
        DesenharPaginaGraficos(pDC);
        return;
    }
    // Also protects the division and the remainder below from a count of 0.
    if (m_nPaginasLinhas < 1) return;
    int nPrimeira = 0, nUltima = -1;
    // All rows of one column band are printed before the next band starts: with 2 pages of rows,
    // page 3 is band 1 and its second page of rows.
    m_corte.CalcularFaixaColunas(m_nPagina / m_nPaginasLinhas, nPrimeira, nUltima);
    m_nPrimeiraColuna = nPrimeira - kColunasFixas;
    m_nFimColuna = nUltima + 1 - kColunasFixas;
    m_nPrimeiraLinha = m_nLinhasPorPagina * (m_nPagina % m_nPaginasLinhas);
    // The last page of a band may be short: 65 rows at 40 a page end at 65, not 80.
    m_nFimLinha = std::min(m_nPrimeiraLinha + m_nLinhasPorPagina, m_nLinhasDados);
    m_corte.Desenhar(pDC, m_grade, m_nPagina, m_fontTexto, m_fontNegrito,
                     "Empreendimento: " + cp1252::paraUtf8(m_pDoc->m_pEstudo->szNomeEmpreendimento),
                     m_wndTitulo.GetWindowText().c_str());
}

void CParettoView::DesenharPaginaGraficos(CDC* pDC) {
    const Retangulo r = GetAreaImpressao(m_pDoc, pDC);
    const int h = m_nAlturaLinha;
    CFont* pAntes = pDC->SelectObject(&m_fontTituloGraficos);
    const unsigned nAlinhamento = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->TextOut(r.left + m_nLarguraLogica / 2, r.top - 4 * h, m_wndTitulo.GetWindowText());
    pDC->SetTextAlign(nAlinhamento);
    pDC->SelectObject(&m_fontNegrito);
    pDC->TextOut(r.left, r.top - 9 * h,
                 "Empreendimento: " + cp1252::paraUtf8(m_pDoc->m_pEstudo->szNomeEmpreendimento));
    pDC->SelectObject(&m_fontTexto);

    // The charts in device units, under 12 line heights of headings.
    Retangulo d = r;
    d.top -= 12 * h;
    // Must precede the change to MM_TEXT, because the conversion uses the mapping mode in force.
    pDC->LPtoDP(&d);
    const int nModo = pDC->SetMapMode(MM_TEXT);
    const Ponto origem = pDC->SetWindowOrg(0, 0);
    // A twip is 1/1440 inch: 7200 twips at 600 dots per inch give 3000 pixels. The 64-bit product
    // keeps high resolutions from overflowing.
    const int w = int(std::int64_t(kLarguraGraficoTwips) * pDC->GetDeviceCaps(LOGPIXELSX) / 1440);
    const int a = int(std::int64_t(kAlturaGraficoTwips) * pDC->GetDeviceCaps(LOGPIXELSY) / 1440);
    const int x = (d.left + d.right) / 2 - w / 2;
    // The second chart follows after a gap of a third of the chart height: with a height of 1500
    // it starts 2000 below the first one's top.
    const int y1 = d.top, y2 = d.top + a + a / 3;
    // A preview page draws the charts directly; paper goes through each chart's printer object,
    // where OnInitialUpdate set the second chart's margins.
    if (m_bDesenhoTela) {
        m_grafico1.DrawToDC(*pDC, x, y1, x + w, y1 + a);
        m_grafico2.DrawToDC(*pDC, x, y2, x + w, y2 + a);
    } else {
        m_grafico1.GetPrinter().PrintToDC(*pDC, x, y1, x + w, y1 + a);
        m_grafico2.GetPrinter().PrintToDC(*pDC, x, y2, x + w, y2 + a);
    }
    pDC->SetWindowOrg(origem);
    pDC->SetMapMode(nModo);
    // Puts back the font selected before the first change, so the device context does not keep one
    // that OnEndPrinting deletes.
    pDC->SelectObject(pAntes);
}

// The fonts were made for one device context; OnBeginPrinting creates them anew for the next job.
void CParettoView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_fontTexto.DeleteObject();
    m_fontNegrito.DeleteObject();
    m_fontTituloGraficos.DeleteObject();
}
