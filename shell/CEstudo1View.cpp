/*
 * Shows a study's summary as a four-column list and prints the same table on one page.
 * OnInitialUpdate raises a flag around the base call, and the OnUpdate that runs inside it builds
 * the rows; later updates only rewrite cells and colours. Printing does not go back to the record
 * for the table: OnDraw reads the cells' text from the list, so paper follows screen.
 * OnBeginPrinting must come before it, since it creates the fonts and takes the measures that
 * every printed position is a multiple of. A separate flag keeps the navigation bar hidden during
 * a preview.
 */
#include "shell/CEstudo1View.h"

#include "platform/core/TextoDecimal.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "model/Taxas.h"
#include "model/TiposDado.h"
#include "platform/core/Cp1252.h"
#include "resources/idsComandos.h"
#include "results/LayoutPagina.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QResizeEvent>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Used for both the list's header and the printed heading.
const char* const kTitulosColunas[CEstudo1View::NUM_COLUNAS] = {"Descrição", "Conteúdo", "Quantidade", "Valor"};
constexpr int kLargurasColunas[CEstudo1View::NUM_COLUNAS] = {180, 250, 95, 120};
const Qt::Alignment kAlinhamentos[CEstudo1View::NUM_COLUNAS] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                                Qt::AlignRight};

// A row's index is its identity: OnUpdate, Separador, AplicarCores and OnDraw address rows by
// number, so inserting or moving a label means changing all of them. Empty labels are the
// separator rows.
const char* const kRotulos[CEstudo1View::NUM_LINHAS] = {
    "Empreendimento", "Logradouro", "Número/Complemento", "Bairro", "Cidade/UF", "",
    "Produtos", "Insumos Principais", "Demais Insumos", "",
    "Taxa de Remuneração", "Taxa de Risco", "TMA", "Horizonte do Fluxo", "",
    "Valor Econômico", "Valor Econômico Médio", "Valor de Reedição", "Valor Adotado", ""};

bool Separador(int nLinha) { return nLinha == 5 || nLinha == 9 || nLinha == 14 || nLinha == 19; }

// "%6.2f %": the program's rates show a decimal comma, as they did under the Portuguese
// numeric locale, while the C library here stays in the "C" form.
std::string Taxa(double d) { return FormatarComVirgula("%6.2f %%", d); }

// The format must take exactly one int, as in "%i anos"; longer text is cut to the buffer.
std::string Inteiro(int n, const char* formato = "%i") {
    char buf[48];
    std::snprintf(buf, sizeof buf, formato, n);
    return buf;
}

COLORREF CorDe(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
// The same palette entry AplicarCores uses for the separators, so the printed bands take their
// grey from the same place.
COLORREF CorTextoCinza() { return CorDe(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText)); }

// Null when there is no main window or it is of another type, so callers must test the result.
CMainFrame* MolduraPrincipal() { return dynamic_cast<CMainFrame*>(JanelaPrincipal()); }

} // namespace

CEstudo1View::CEstudo1View() {
    m_pLista = new QTreeWidget(this);
    m_pLista->setRootIsDecorated(false);
    m_pLista->setItemsExpandable(false);
    m_pLista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Cells are written and read by row index; sorting would put values beside the wrong labels.
    m_pLista->setSortingEnabled(false);
    m_pLista->setFrameShape(QFrame::Box);
    m_pLista->setColumnCount(NUM_COLUNAS);
    m_pLista->header()->setSectionsClickable(false);
    // Keeps the last column at its own width from kLargurasColunas instead of filling the window.
    m_pLista->header()->setStretchLastSection(false);
    m_pLista->setGeometry(rect());

    MapaDe(this)
        .Comando(ID_FILE_PRINT, &CEstudo1View::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CEstudo1View::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CEstudo1View::OnVisualizarImpressao)
        .NotificacaoDados(NF_OBTER_FORMATO, ID_BARRA_FORMATACAO, &CEstudo1View::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, ID_BARRA_FORMATACAO, &CEstudo1View::OnAplicarFormato);
}

// Nothing to delete here: the list is a child widget of the view, and Qt destroys it with its
// parent.
CEstudo1View::~CEstudo1View() = default;

void CEstudo1View::resizeEvent(QResizeEvent* e) {
    CView::resizeEvent(e);
    m_pLista->setGeometry(rect());
}

// ---------------------------------------------------------------- values
double CEstudo1View::ValorEconomicoMedio(const RegistroEstudo& e) {
    // Until the study is calculated the mean is 0, whatever the array holds.
    if (!e.bCalculado) return 0.0;
    double soma = 0.0;
    for (int i = 0; i < 7; ++i) soma += e.adValorEconomico[i];
    return soma / 7.0;
}

double CEstudo1View::ValorAdotado(const RegistroEstudo& e) {
    // Mode 0 takes the current scenario's value, 1 the mean, 2 the reissue value times a factor.
    // The factor multiplies directly and is not a percentage: 200000 with 0.9 gives 180000. An
    // unknown mode, or a scenario outside the table, gives 0.
    switch (e.nModoValorAdotado) {
    case 0: return (e.nCenario >= 0 && e.nCenario < NUM_CENARIOS) ? e.adValorEconomico[e.nCenario] : 0.0;
    case 1: return ValorEconomicoMedio(e);
    case 2: return e.dValorReedicao * e.dFatorValorAdotado;
    default: return 0.0;
    }
}

// ---------------------------------------------------------------- update
void CEstudo1View::OnInitialUpdate() {
    // Stays null for a document of another type; OnUpdate tests it before reading the study.
    m_pDocumento = dynamic_cast<CQuorimexDoc*>(GetDocument());

    LOGFONT lf;
    QFont f = m_pLista->font();
    lf.lfFaceName = f.family().toStdString();
    // Point fonts are sized in tenths of a point, rounded: 9 pt gives 90, 8.25 pt gives 83.
    lf.lfHeight = int(f.pointSizeF() * 10 + 0.5);
    lf.lfItalic = f.italic();
    lf.lfWeight = f.weight() >= QFont::Bold ? FW_BOLD : FW_NORMAL;
    m_fonteNormal.CreatePointFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fonteNegrito.CreatePointFontIndirect(&lf);

    // The flag must be up while the base class runs, because its OnInitialUpdate calls OnUpdate;
    // without it no rows would be created and every later write would find none.
    m_bAtualizacaoInicial = 1;
    CView::OnInitialUpdate();
    m_bAtualizacaoInicial = 0;

    // The tree is rebuilt only when it is in another state than 0.
    if (CMainFrame* f = MolduraPrincipal(); f && f->m_wndNavegacao.m_estadoNavegacao != 0)
        f->m_wndNavegacao.ConstruirArvore(0);

    m_formatoCaracteres = FormatoCaracteresPadrao(lf.lfFaceName);
}

void CEstudo1View::OnUpdate(CViewBase*, long, void*) {
    if (m_bAtualizacaoInicial) {
        // Cleared so that the AplicarCores call in this branch gives the labels their look from
        // before the values arrive; it is set again right after.
        m_bPreenchida = 0;
        // Without this, a second initial update would append another set of rows below the first.
        m_pLista->clear();
        QStringList titulos;
        for (const char* t : kTitulosColunas) titulos << QString::fromUtf8(t);
        m_pLista->setHeaderLabels(titulos);
        for (int c = 0; c < NUM_COLUNAS; ++c) {
            m_pLista->setColumnWidth(c, kLargurasColunas[c]);
            m_pLista->headerItem()->setTextAlignment(c, kAlinhamentos[c] | Qt::AlignVCenter);
        }
        for (int i = 0; i < NUM_LINHAS; ++i) {
            auto* item = new QTreeWidgetItem(m_pLista);
            item->setText(0, QString::fromUtf8(kRotulos[i]));
            for (int c = 0; c < NUM_COLUNAS; ++c) item->setTextAlignment(c, kAlinhamentos[c] | Qt::AlignVCenter);
        }
        AplicarCores();
        m_pLista->viewport()->update();
    }
    m_bPreenchida = 1;

    // With no study the function leaves before the recolouring, so the list keeps its bold labels
    // and empty values.
    if (!m_pDocumento || !m_pDocumento->m_pEstudo) return;
    const RegistroEstudo& e = *m_pDocumento->m_pEstudo;
    // The record's texts are Windows-1252, while the list takes UTF-8.
    Escrever(0, 1, cp1252::paraUtf8(e.szNomeEmpreendimento));
    Escrever(1, 1, cp1252::paraUtf8(e.szLogradouro));
    Escrever(2, 1, cp1252::paraUtf8(e.szNumero));
    Escrever(3, 1, cp1252::paraUtf8(e.szBairro));
    Escrever(4, 1, cp1252::paraUtf8(e.szCidade) + "/" + cp1252::paraUtf8(e.szUF));
    Escrever(6, 2, Inteiro(e.anQuantidade[QTD_PRODUTOS]));
    Escrever(7, 2, Inteiro(e.anQuantidade[QTD_INSUMOS_PRINCIPAIS]));
    Escrever(8, 2, Inteiro(e.anQuantidade[QTD_DEMAIS_INSUMOS]));
    Escrever(10, 3, Taxa(e.dTaxaRemuneracao));
    // Shows the risk rate adjusted to the current scenario, not dTaxaRisco as stored; the TMA
    // below is worked out with the same variation and scenario, so the two rows belong together.
    Escrever(11, 3, Taxa(CalcularTaxaCenario(e.dTaxaRisco, e.dVariacaoRisco, e.nCenario)));
    Escrever(12, 3, Taxa(CalcularTaxaComposta(e.dTaxaRemuneracao, e.dTaxaRisco, e.dVariacaoRisco, e.nCenario)));
    Escrever(13, 3, Inteiro(m_pDocumento->GetNumAnosAtual(), "%i anos"));
    // A scenario index out of the table names no scenario and has no value.
    bool bCenario = e.nCenario >= 0 && e.nCenario < NUM_CENARIOS;
    Escrever(15, 1, bCenario ? g_szNomesCenarios[e.nCenario] : "");
    Escrever(15, 3, FormatarValor(bCenario ? e.adValorEconomico[e.nCenario] : 0.0, 2));
    Escrever(16, 3, FormatarValor(ValorEconomicoMedio(e), 2));
    Escrever(17, 3, FormatarValor(e.dValorReedicao, 2));
    Escrever(18, 3, FormatarValor(ValorAdotado(e), 2));
    AplicarCores();
}

void CEstudo1View::Escrever(int nLinha, int nColuna, const std::string& texto) {
    // topLevelItem returns null for a row that does not exist, so a write before the rows are
    // built does nothing.
    if (QTreeWidgetItem* item = m_pLista->topLevelItem(nLinha)) item->setText(nColuna, QString::fromStdString(texto));
}

// OnDraw takes the printed cells from here; a missing row reads as empty text.
std::string CEstudo1View::Texto(int nLinha, int nColuna) const {
    QTreeWidgetItem* item = m_pLista->topLevelItem(nLinha);
    return item ? item->text(nColuna).toStdString() : std::string();
}

// The list's drawing: values in blue in the list's font once filled (bold in the window
// colour before), and the separator rows as grey bands.
void CEstudo1View::AplicarCores() {
    const QPalette& pal = m_pLista->palette();
    QFont fonte = m_pLista->font();
    // Runs twice on the first update: bold while the list holds labels only, normal once the
    // values are in.
    fonte.setBold(!m_bPreenchida);
    QColor corTexto = m_bPreenchida ? QColor(0, 0, 255) : pal.color(QPalette::WindowText);
    QColor cinza = pal.color(QPalette::Disabled, QPalette::WindowText);
    for (int i = 0; i < m_pLista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pLista->topLevelItem(i);
        for (int c = 0; c < NUM_COLUNAS; ++c) {
            item->setFont(c, fonte);
            item->setForeground(c, i == 9 ? pal.color(QPalette::Window) : corTexto);
            if (Separador(i)) item->setBackground(c, cinza);
        }
    }
}

// ---------------------------------------------------------------- activation, format bar
void CEstudo1View::MostrarBarraNavegacao() {
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->MostrarBarraNavegacao(!m_bVisualizando);
}

void CEstudo1View::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    // Runs on activation and deactivation alike: the bar depends on the preview flag, not on
    // bActivate.
    MostrarBarraNavegacao();
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CEstudo1View::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    // The cast relies on the sender passing an NMFORMATACAO, whose start is the notification
    // header.
    if (pNotificacao) reinterpret_cast<NMFORMATACAO*>(pNotificacao)->cf = m_formatoCaracteres;
    if (pResultado) *pResultado = 1;
}

void CEstudo1View::OnAplicarFormato(NMHDR*, long* pResultado) {
    if (pResultado) *pResultado = 1;
}

// ---------------------------------------------------------------- printing
void CEstudo1View::OnVisualizarImpressao() {
    // The preview is a window of its own here, not a view that takes the summary's place:
    // the bar goes while it is open and comes back with the summary.
    m_bVisualizando = 1;
    MostrarBarraNavegacao();
    OnFilePrintPreview();
    // If the preview has already ended by now, its end has lowered the flag and the bar returns
    // here; if it is still open, the bar waits for a later activation.
    if (!m_bVisualizando) MostrarBarraNavegacao();
}

void CEstudo1View::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    // Lowered before the base call, so that an activation of the view during it already brings the
    // bar back.
    m_bVisualizando = 0;
    CView::OnEndPrintPreview(pDC, pInfo, pView);
}

bool CEstudo1View::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CEstudo1View::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    // Units are tenths of a millimetre and y grows upwards, which is why every position down the
    // page is negative.
    pDC->SetMapMode(MM_LOMETRIC);
}

void CEstudo1View::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnBeginPrinting(pDC, pInfo);
    // Must come before the measuring below, which selects m_fonte8.
    CriarFontes(pDC);
    LOGFONT lf;
    lf.lfFaceName = "Arial";
    lf.lfWeight = FW_BOLD;
    lf.lfHeight = 140;
    m_fonte14Negrito.CreatePointFontIndirect(&lf, pDC);

    // Measures must be taken in the mapping mode used for drawing; in another one the row height
    // and character width would be in the wrong unit. The former mode is put back at the end.
    int nModo = pDC->SetMapMode(MM_LOMETRIC);
    CFont* pAntes = pDC->SelectObject(&m_fonte8);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    m_nAlturaLinha = AlturaLinha(tm);
    m_nLarguraCaractere = tm.tmAveCharWidth;
    Retangulo r = GetAreaImpressao(m_pDocumento, pDC);
    m_nLarguraPagina = r.right - r.left;
    if (pInfo) {
        // The table always fits one page, so the range is fixed.
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(1);
    }
    pDC->SelectObject(pAntes);
    pDC->SetMapMode(nModo);
}

void CEstudo1View::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // The page setup returns the window origin it found; it is restored after drawing so that the
    // shift does not stay on the device context.
    Ponto antes = IniciarPaginaEstudo(m_pDocumento, pDC, pInfo);
    OnDraw(pDC);
    pDC->SetWindowOrg(antes);
}

void CEstudo1View::OnDraw(CDC* pDC) {
    // On screen the list covers the view, so drawing is for paper only, and only once the fonts
    // exist.
    if (!pDC->IsPrinting() || !m_fonte8.Criada()) return;
    const int h = m_nAlturaLinha, w = m_nLarguraCaractere;
    // Column 0 starts at its position, while the others end at theirs, being right-aligned. With a
    // character width of 15 the table is 130 * 15 = 1950 units, or 195 mm.
    const int xColunas[NUM_COLUNAS] = {0, 80 * w, 100 * w, 130 * w};
    CBrush cinza(CorTextoCinza());

    CFont* pAntes = pDC->SelectObject(&m_fonte14Negrito);
    unsigned nAlinhamento = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->TextOut(m_nLarguraPagina / 2, -2 * h, "Avaliações Econômicas");

    pDC->SelectObject(&m_fonte85Negrito);
    for (int c = 0; c < NUM_COLUNAS; ++c) {
        pDC->SetTextAlign((c == 0 ? TA_LEFT : TA_RIGHT) | TA_TOP);
        pDC->TextOut(xColunas[c], -8 * h, kTitulosColunas[c]);
    }
    pDC->MoveTo(0, -9 * h);
    pDC->LineTo(130 * w, -9 * h);

    pDC->SelectObject(&m_fonte8);
    for (int i = 0; i <= 18; ++i) {
        // Row 0 starts at -10h, just under the heading, and row 18 at -28h, so the closing line at
        // -29h touches its lower edge. Separator row 19 is not printed; that line ends the table
        // instead.
        const int y = -(i + 10) * h;
        for (int c = 0; c < NUM_COLUNAS; ++c) {
            pDC->SetTextAlign((c == 0 ? TA_LEFT : TA_RIGHT) | TA_TOP);
            pDC->TextOut(xColunas[c], y, Texto(i, c));
        }
        if (i == 5 || i == 9 || i == 14) {
            // The former brush goes back at once, because cinza is destroyed at the end of this
            // function and must not be selected then.
            CBrush* pPincel = pDC->SelectObject(&cinza);
            pDC->Rectangle(0, y, 130 * w, -(i + 11) * h);
            pDC->SelectObject(pPincel);
        }
    }
    pDC->MoveTo(0, -29 * h);
    pDC->LineTo(130 * w, -29 * h);

    pDC->SelectObject(&m_fonte14Negrito);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(0, -32 * h, "Valor adotado - R$ " + Texto(18, 3));

    // Restores alignment and font; OnEndPrinting deletes the view's fonts, and none may still be
    // selected at that point.
    pDC->SetTextAlign(nAlinhamento);
    pDC->SelectObject(pAntes);
}

void CEstudo1View::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    ApagarFontes();
    // Created in OnBeginPrinting apart from CriarFontes, so it is deleted apart from ApagarFontes
    // too.
    m_fonte14Negrito.DeleteObject();
    CView::OnEndPrinting(pDC, pInfo);
}
