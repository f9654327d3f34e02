/*
 * Draws one of six charts for a study scenario, on screen and on a single printed page. The
 * combo's index picks an entry of a static table, which says which engine table to compute, which
 * rows make up the series and how years map to x. Changing the chart or the scenario rebuilds the
 * chart control from nothing, and the engine's table is emptied once its points are copied.
 * Printing reuses that same control, so the page shows the chart last built. Fonts and line height
 * prepared when printing begins must exist before the page is drawn, and are freed when it ends.
 */
#include "results/CGaleriaGraficos.h"

#include "model/TiposDado.h"
#include "model/TitulosMotor.h"
#include "platform/core/Cp1252.h"
#include "results/CResultadosView.h"
#include "results/LayoutPagina.h"

#include <QLabel>

#include <algorithm>
#include <cstdint>

namespace {
// The chart on paper: 9 x 6 cm.
constexpr int kLarguraGraficoTwips = 5102;
// Both sizes are in twips, 1440 to the inch, so they are independent of the printer's resolution;
// OnDraw turns them into pixels.
constexpr int kAlturaGraficoTwips = 3401;
} // namespace

// The six charts, in the combo's order. Chart 4 starts at x = 0 (its x is the year index) and
// charts 3 and 5 leave out year 0, as the program always drew them.
const CGaleriaGraficos::Grafico CGaleriaGraficos::kGraficosGaleria[kGraficos] = {
    {"Renda Líquida", true, "Valores", 0, 1,
     {{"Receita Bruta", {FC_RECEITA_BRUTA}, 1},
      {"Resultado Operacional - EBITDA", {FC_EBITDA}, 1},
      {"Renda Líquida", {FC_RENDA_LIQUIDA}, 1},
      {"Custos", {FC_IMPOSTOS, FC_CUSTOS_VARIAVEIS, FC_CUSTOS_FIXOS, FC_MANUTENCAO}, 4}},
     4},
    {"Margem Líquida", true, "Percentual", 0, 1, {{nullptr, {FC_MARGEM_LIQUIDA}, 1}}, 1},
    {"Capital de Giro Necessário", false, "Valor", 0, 1, {{nullptr, {CG_NECESSARIO_ANUAL}, 1}}, 1},
    {"Necessidade de Investimento em Capital de Giro", false, "Valor", 1, 1, {{nullptr, {CG_INVESTIMENTO}, 1}}, 1},
    {"Necessidades de Capital de Giro", false, "Valor", 0, 0,
     {{"Venda dos Produtos", {CG_VENDA_PRODUTOS}, 1},
      {"Insumos Principais - Estoque", {CG_INSUMOS_PRINCIPAIS_ESTOQUE}, 1},
      {"Produtos Acabados - Estoque", {CG_PRODUTOS_ACABADOS}, 1},
      {"Insumos Principais - Processamento", {CG_INSUMOS_PRINCIPAIS_PROCESSO}, 1},
      {"Demais Insumos - Estoque", {CG_DEMAIS_INSUMOS_ESTOQUE}, 1},
      {"Demais Insumos - Processamento", {CG_DEMAIS_INSUMOS_PROCESSO}, 1},
      {"Eventuais - Caixa Mínimo", {CG_CAIXA_MINIMO}, 1}},
     7},
    {"Disponibilidades de Capital de Giro", false, "Valor", 1, 1,
     {{"Compra Insumos Principais", {CG_COMPRA_INSUMOS_PRINCIPAIS}, 1},
      {"Compra Demais Insumos", {CG_COMPRA_DEMAIS_INSUMOS}, 1},
      {"Impostos", {CG_IMPOSTOS}, 1},
      {"Custos Fixos e Variáveis", {CG_CUSTOS_A_PAGAR}, 1}},
     4},
};

CGaleriaGraficos::CGaleriaGraficos() : CFormView(IDD) {
    auto mapa = MapaDe(this);
    // Print, preview and copy are handled by this view itself, while the commands in the loop
    // below are passed on to the study window.
    mapa.Comando(ID_FILE_PRINT, &CGaleriaGraficos::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CGaleriaGraficos::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CGaleriaGraficos::OnVisualizarImpressao)
        .Comando(ID_EDIT_COPY, &CGaleriaGraficos::OnEditCopy)
        .Notificacao(CBN_SELCHANGE, IDC_COMBO_GRAFICO, &CGaleriaGraficos::OnSelchangeGrafico)
        .NotificacaoDados(NF_OBTER_FORMATO, CResultadosView::ID_FORMATACAO, &CGaleriaGraficos::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, CResultadosView::ID_FORMATACAO, &CGaleriaGraficos::OnAplicarFormato)
        .NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_CENARIO, &CGaleriaGraficos::OnDeltaposSpinCenario);
    // The study commands go to the study window, as from every result view.
    for (unsigned id : CResultadosView::kComandosReenviados)
        mapa.Comando(id, [this, id] { CResultadosView::ReenviarAoEstudo(m_pDocumento, id); });
    // The empty update handler changes nothing on the command's interface item, so its state stays
    // as it was.
    for (unsigned id : CResultadosView::kComandosEstadoMantido) mapa.Atualizar(id, [](CCmdUI*) {});
}

CGaleriaGraficos::~CGaleriaGraficos() = default;

void CGaleriaGraficos::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_GRAFICO, m_comboGrafico);
    DDX_Control(pDX, IDC_TITULO, m_wndTitulo);
    DDX_Control(pDX, IDC_SPIN_CENARIO, m_spinCenario);
    DDX_Control(pDX, IDC_GRAFICO, m_grafico);
}

// Used for the window's title line, never for the page, which prints the two parts on separate
// lines. With no selection GetCurSel is negative and the chart name is empty; the scenario is
// clamped so that the name table is not read out of bounds.
std::string CGaleriaGraficos::TextoTitulo() const {
    const int n = m_comboGrafico.GetCurSel();
    std::string t = n >= 0 && n < kGraficos ? kGraficosGaleria[n].szNome : "";
    return t + " - " + g_szNomesCenarios[std::clamp(m_nCenario, 0, int(CResultadosView::kUltimoCenario))];
}

void CGaleriaGraficos::OnInitialUpdate() {
    // The cast gives null for a document of another type, which is why the later uses of
    // m_pDocumento test it first.
    m_pDocumento = dynamic_cast<CQuorimexDoc*>(GetDocument());
    m_bVisualizando = 0;
    m_bDesenhoVisualizacao = 0;
    CFormView::OnInitialUpdate();
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        const int s = m_pDocumento->m_pEstudo->nCenario;
        // A stored scenario outside the valid range falls back to scenario 0, keeping the spin
        // position and the table lookups in range.
        m_nCenario = s >= 0 && s <= CResultadosView::kUltimoCenario ? s : 0;
        m_nAnos = m_pDocumento->GetNumAnosAtual();
    }
    m_spinCenario.SetRange(0, CResultadosView::kUltimoCenario);
    m_spinCenario.SetPos(m_nCenario);
    // The names are added in table order because the combo's index is used directly as the index
    // into kGraficosGaleria. A sorted combo would show one chart's name and draw another.
    for (const Grafico& g : kGraficosGaleria) m_comboGrafico.AddString(g.szNome);
    m_comboGrafico.SetCurSel(0);

    // The title: Arial bold, 12 pixels high, on the pale yellow brush, as high as the combo
    // beside it so that the chart below never covers the combo's edge.
    CResultadosView::PrepararTitulo(m_wndTitulo, m_brTitulo, m_fontTitulo);
    if (QWidget* t = m_wndTitulo.GetWidget()) {
        if (auto* l = qobject_cast<QLabel*>(t)) l->setAlignment(Qt::AlignCenter);
        if (QWidget* c = m_comboGrafico.GetWidget()) t->resize(t->width(), std::max(t->height(), c->height()));
    }

    // The chart's set-up: nothing drawn until it is whole.
    m_grafico.SetAutoRepaint(false);
    m_grafico.GetPart1().SetFlag30(true);
    m_grafico.GetPart15().SetFlag17(true);
    CTChartGradient gr = m_grafico.GetPanel().GetGradient();
    gr.SetVisible(true);
    gr.SetStartColor(RGB(255, 255, 255));
    gr.SetKind(1);
    // The gradient's end colour is set only when the canvas reports the capability; otherwise just
    // the white start colour is assigned here.
    if (m_grafico.GetCanvas().QueryCapability()) gr.SetEndColor(RGB(50, 100, 200));
    m_grafico.SetAutoRepaint(true);

    m_cfFormato = FormatoCaracteresPadrao("Arial");

    if (!m_pDocumento || !m_pDocumento->CarregarListas()) {
        // The flag outlives this call: later chart or scenario changes still run MontarGrafico,
        // which then stops before asking the engine for anything.
        m_bSemListas = true;
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    } else {
        MontarGrafico();
    }
    m_wndTitulo.SetWindowText(TextoTitulo());
    if (QWidget* t = m_wndTitulo.GetWidget()) t->show();
    m_grafico.show();
    m_grafico.setFocus(Qt::OtherFocusReason);
    // The layout is run by hand because an earlier size event may have come before the controls
    // were bound, in which case OnSize returned without placing them.
    OnSize(0, width(), height());
}

// Rebuilds the chart for the current combo choice, m_nCenario and m_nAnos, so callers update those
// first. Repainting is off meanwhile, and each way out must turn it back on or the control would
// stay frozen.
void CGaleriaGraficos::MontarGrafico() {
    m_grafico.SetAutoRepaint(false);
    m_grafico.RemoveAllSeries();
    const int n = m_comboGrafico.GetCurSel();
    CTChartStrings linhas = m_grafico.GetTitle().GetLines();
    linhas.Clear();
    if (n >= 0 && n < kGraficos) linhas.Add(kGraficosGaleria[n].szNome);
    m_grafico.GetTitle().GetFont().SetBold(true);
    m_grafico.GetTitle().GetFont().SetSize(12);
    // Without the study's lists the engine is never asked: the chart keeps its title alone.
    if (n < 0 || n >= kGraficos || m_bSemListas || !m_pDocumento) {
        m_grafico.SetAutoRepaint(true);
        return;
    }
    const Grafico& g = kGraficosGaleria[n];
    // Sized before every call: the engine fills a table that already has its rows.
    m_tabela.SetSize(g.bFluxoCaixa ? NUM_LINHAS_FLUXO_CAIXA : NUM_LINHAS_CAPITAL_GIRO);
    // If the engine fails, the series and axis caption are still created below, but they receive
    // no points.
    const bool bCalculou = g.bFluxoCaixa ? m_pDocumento->CalcularFluxoCaixa(m_nCenario, m_tabela)
                                         : m_pDocumento->CalcularCapitalGiro(m_nCenario, m_tabela);
    for (int k = 0; k < g.nSeries; ++k) {
        const long s = m_grafico.AddSeries(0);
        // A chart with a single unnamed series uses the chart's own name as the series title.
        m_grafico.GetSeries(s).SetTitle(g.series[k].szTitulo ? g.series[k].szTitulo : g.szNome);
    }
    CTChartAxisTitle eixo = m_grafico.GetAxes().GetValueAxis().GetAxisTitle();
    eixo.SetCaption(g.szLegendaEixo);
    eixo.GetFont().SetSize(14);
    if (bCalculou) {
        // The horizon is capped at MAX_ANOS, which bounds the column index used to read the table.
        const int nAnos = std::min(m_nAnos, MAX_ANOS);
        for (int i = g.nPrimeiroAno; i < nAnos; ++i) {
            for (int k = 0; k < g.nSeries; ++k) {
                double v = 0;
                // A series may add up several engine rows: "Custos" is the sum of taxes, variable
                // costs, fixed costs and maintenance for the year, while the other series have one
                // row.
                for (int l = 0; l < g.series[k].nLinhas; ++l) v += m_tabela[g.series[k].anLinhas[l]][i];
                // Series k is the k-th one added above, since the old ones were all removed first.
                // The offset turns a year index into its x: with 10 years, "Margem Líquida" runs
                // from x = 1 to 10, "Necessidades de Capital de Giro" from 0 to 9, and the charts
                // that skip year 0 from 2 to 10.
                m_grafico.GetSeries(k).AddXY(i + g.nDeslocamentoX, v, "", CTChartSeries::kColorAuto);
            }
        }
    }
    m_tabela.RemoveAll();
    m_grafico.SetAutoRepaint(true);
}

void CGaleriaGraficos::OnSelchangeGrafico() {
    m_wndTitulo.SetWindowText(TextoTitulo());
    MontarGrafico();
}

// Moves to another scenario on a spin click. When PassoCenario refuses the step, nothing is
// redrawn and the result is left untouched.
void CGaleriaGraficos::OnDeltaposSpinCenario(NMHDR* pNotificacao, long* pResultado) {
    if (!pNotificacao || !m_pDocumento) return;
    const auto* nm = reinterpret_cast<const NMUPDOWN*>(pNotificacao);
    if (!CResultadosView::PassoCenario(nm->iDelta, m_nCenario)) return;
    // The horizon can differ between scenarios, so it is read again before MontarGrafico uses it
    // to limit the points.
    m_nAnos = m_pDocumento->GetNumAnos(m_nCenario);
    m_wndTitulo.SetWindowText(TextoTitulo());
    MontarGrafico();
    if (pResultado) *pResultado = 0;
}

void CGaleriaGraficos::OnEditCopy() {
    // The chart's picture, whichever control has the focus.
    if (!m_grafico.GetExport().CopyToClipboard(true)) AfxMessageBox(IDP_ABRIR_AREA_TRANSFERENCIA, MB_OK);
}

void CGaleriaGraficos::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    CResultadosView::ResponderFormato(m_cfFormato, pNotificacao, pResultado);
}

// The format sent is ignored: m_cfFormato keeps the default set in OnInitialUpdate, and the reply
// is 1.
void CGaleriaGraficos::OnAplicarFormato(NMHDR*, long* pResultado) {
    if (pResultado) *pResultado = 1;
}

void CGaleriaGraficos::OnSize(unsigned nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    QWidget* combo = m_comboGrafico.GetWidget();
    QWidget* titulo = m_wndTitulo.GetWidget();
    QWidget* spin = m_spinCenario.GetWidget();
    // Size events can arrive before the controls have widgets, or while the chart belongs to
    // another parent; nothing is moved then.
    if (!combo || !titulo || !spin || m_grafico.parentWidget() != this) return;
    const int cw = combo->width(), th = titulo->height(), sw = spin->width();
    combo->move(0, 0);
    // The title fills the gap between combo and spin. With a width of 800, a combo of 200 and a
    // spin of 20, it starts at 200 and is 578 wide, ending at 778 where the spin begins.
    titulo->setGeometry(cw, 0, cx - sw - cw - 2, th);
    spin->setGeometry(cx - sw - 2, 1, sw, th - 2);
    spin->raise();
    m_grafico.setGeometry(0, th, cx, cy - th);
}

void CGaleriaGraficos::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    // The navigation bar is hidden while this view is active and also during a preview, even if
    // the view is deactivated by it.
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->MostrarBarraNavegacao(!(bActivate || m_bVisualizando));
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CGaleriaGraficos::OnDestroy() {
    CFormView::OnDestroy();
    if (!m_pDocumento) return;
    // The lists are released only if they are still loaded, since another window may already have
    // released them.
    if (m_pDocumento->m_bListasCarregadas) m_pDocumento->LiberarListas();
    if (m_pDocumento->m_pFrameGaleria == GetParentFrame()) m_pDocumento->m_pFrameGaleria = nullptr;
}

// ---------------------------------------------------------------- printing
void CGaleriaGraficos::OnVisualizarImpressao() {
    // Set before the preview opens, so that an activation change it causes already finds the flag
    // in OnActivateView.
    m_bVisualizando = 1;
    OnFilePrintPreview();
}

void CGaleriaGraficos::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    m_bVisualizando = 0;
    CFormView::OnEndPrintPreview(pDC, pInfo, pView);
}

void CGaleriaGraficos::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CFormView::OnPrepareDC(pDC, pInfo);
    // The mode is set after the base call so that it prevails over any mapping made there. Units
    // are tenths of a millimetre and y grows upwards.
    pDC->SetMapMode(MM_LOMETRIC);
}

bool CGaleriaGraficos::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

// Prepares what OnDraw relies on: the fonts, the text line height and the page width. The mapping
// mode is set first because the fonts and measurements are made against this device context.
void CGaleriaGraficos::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(MM_LOMETRIC);
    m_fontesImpressao.CriarFontes(pDC);
    LOGFONT lf;
    lf.lfFaceName = "Arial";
    // The height is in tenths of a point, so the heading is 18 points.
    lf.lfHeight = 180;
    lf.lfUnderline = true;
    m_fonteTituloImpressao.CreatePointFontIndirect(&lf, pDC);
    m_pFonteAnterior = pDC->SelectObject(&m_fontesImpressao.m_fonte8);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // Measured with the 8-point font selected just above; OnDraw uses this height as its unit for
    // vertical spacing.
    m_nAlturaLinha = FontesImpressao::AlturaLinha(tm);
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        const Retangulo r = GetAreaImpressao(m_pDocumento, pDC);
        m_nLarguraPagina = r.right - r.left;
    }
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(1);
    }
    pDC->SelectObject(m_pFonteAnterior);
    m_pFonteAnterior = nullptr;
}

void CGaleriaGraficos::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_pDocumento || !m_pDocumento->m_pEstudo || !pInfo) return;
    // Recorded before OnDraw, which uses it to choose between drawing the chart for the preview
    // and sending it to the printer.
    m_bDesenhoVisualizacao = pInfo->m_bPreview ? 1 : 0;
    // The page's margins, header and footer; the page is drawn on the printable rectangle as
    // it stands, so the origin goes back where it was.
    pDC->SetWindowOrg(IniciarPaginaEstudo(m_pDocumento, pDC, pInfo));
    OnDraw(pDC);
}

void CGaleriaGraficos::OnDraw(CDC* pDC) {
    // On screen the form's controls paint themselves.
    if (!pDC->IsPrinting() || !m_fonteTituloImpressao.Criada() || !m_pDocumento || !m_pDocumento->m_pEstudo) return;
    const int n = m_comboGrafico.GetCurSel();
    const std::string nome = n >= 0 && n < kGraficos ? kGraficosGaleria[n].szNome : "";
    m_pFonteAnterior = pDC->SelectObject(&m_fonteTituloImpressao);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h2 = FontesImpressao::AlturaLinha(tm);
    const Retangulo r = GetAreaImpressao(m_pDocumento, pDC);
    const int h = m_nAlturaLinha;
    const unsigned alinhamento = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    // Subtracting moves down the page, as y grows upwards here. If h were 35 and h2 80, the chart
    // name would start 140 units below the top, the scenario 220 and the enterprise 395, that is
    // 14, 22 and 39.5 mm.
    pDC->TextOut(r.left + m_nLarguraPagina / 2, r.top - 4 * h, nome);
    pDC->TextOut(r.left + m_nLarguraPagina / 2, r.top - 4 * h - h2,
                 g_szNomesCenarios[std::clamp(m_nCenario, 0, int(CResultadosView::kUltimoCenario))]);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->SelectObject(&m_fontesImpressao.m_fonte85Negrito);
    pDC->TextOut(r.left, r.top - 9 * h - h2,
                 "Empreendimento: " + cp1252::paraUtf8(m_pDocumento->m_pEstudo->szNomeEmpreendimento));
    pDC->SetTextAlign(alinhamento);
    pDC->SelectObject(&m_fontesImpressao.m_fonte8);

    // The chart in device pixels: 14 lines below the top of the printable area, centred.
    Ponto linha[2] = {{0, 0}, {0, h}};
    pDC->LPtoDP(linha, 2);
    // The line height in pixels is the distance between the two converted points, so the window
    // origin cancels out; the absolute value is needed because the y axis is reversed between the
    // two systems.
    const std::int64_t hPx = std::abs(std::int64_t(linha[1].y) - linha[0].y);
    const int nModo = pDC->SetMapMode(MM_TEXT);
    const Ponto origem = pDC->SetWindowOrg(0, 0);
    // The area is asked for again because the rectangle above was in tenths of a millimetre, while
    // the chart is placed in pixels with y growing downwards.
    const Retangulo p = GetAreaImpressao(m_pDocumento, pDC);
    // Twips times dots per inch over 1440 gives pixels: at 600 dpi the width is 5102 * 600 / 1440
    // = 2125 and the height 1417. The 64-bit product avoids overflow at high resolutions.
    const std::int64_t larg = std::int64_t(kLarguraGraficoTwips) * pDC->GetDeviceCaps(LOGPIXELSX) / 1440;
    const std::int64_t alt = std::int64_t(kAlturaGraficoTwips) * pDC->GetDeviceCaps(LOGPIXELSY) / 1440;
    const std::int64_t centro = (std::int64_t(p.left) + p.right) / 2;
    const std::int64_t topo = p.top + 14 * hPx;
    // Coordinates are clamped before being narrowed to int, so an extreme device resolution or
    // area cannot wrap them round.
    auto limite = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, -kTwipsMaximoPagina * 8LL, kTwipsMaximoPagina * 8LL)); };
    const int l = limite(centro - larg / 2), t = limite(topo), rr = limite(centro + larg / 2), b = limite(topo + alt);
    if (m_bDesenhoVisualizacao)
        m_grafico.DrawToDC(*pDC, l, t, rr, b);
    else
        m_grafico.GetPrinter().PrintToDC(*pDC, l, t, rr, b);
    // The origin and the mapping mode are put back in the reverse order of their change, leaving
    // the context as the caller had it.
    pDC->SetWindowOrg(origem);
    pDC->SetMapMode(nModo);
    pDC->SelectObject(m_pFonteAnterior);
    m_pFonteAnterior = nullptr;
}

// Frees the fonts made in OnBeginPrinting, so a new print job has to create them again.
void CGaleriaGraficos::OnEndPrinting(CDC*, CPrintInfo*) {
    m_fontesImpressao.ApagarFontes();
    m_fonteTituloImpressao.DeleteObject();
}
