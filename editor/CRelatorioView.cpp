/*
 * Runs a report's text: formats it, keeps its margins and prints it with a study's header. The
 * constructor routes menu commands and format-bar notices to handlers that mostly read or write
 * the rich-edit control's selection. Margins and paper size are held in twips; printing turns them
 * into device units, and the same figures go to the ruler. The study link feeds margins and header
 * and is asked for again through EstudoVinculado at each use, because the study can close at any
 * time. Printing needs OnBeginPrinting first, for the fonts and the line height, and OnEndPrinting
 * last.
 */
#include "editor/CRelatorioView.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/CDataHoraDlg.h"
#include "editor/CFormatacaoBar.h"
#include "editor/CMargensDlg.h"
#include "editor/CConfigurarPaginaDlg.h"
#include "editor/CMenuCores.h"
#include "editor/CParagrafoDlg.h"
#include "editor/CEmbeddedItem.h"
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioCntrItem.h"
#include "editor/CTabulacaoDlg.h"
#include "editor/TiposDocumento.h"
#include "model/CQuorimexDoc.h"
#include "model/RegistroEstudo.h"
#include "platform/core/Cp1252.h"
#include "platform/Impressao.h"
#include "platform/richtext/CRichEditDoc.h"
#include "resources/Recursos.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>

const char* const CRelatorioView::kFormatoObjetoProprio = "application/x-quorimex-relatorio";
// Qt's spelling on Windows for a native clipboard format it has no MIME type for; the part in
// quotes is the registered name and must match exactly.
const char* const CRelatorioView::kFormatoTextoObjetos = "application/x-qt-windows-mime;value=\"RichEdit Text and Objects\"";

namespace {
// Serves both as the sender id of the bar's notices in the command map and as the id by which the
// main window's toolbar is looked up.
constexpr unsigned kBarraFormatacao = 32839;

// n × num / den in 64 bits, rounded to nearest; the page's figures come from files.
int MulDiv(std::int64_t n, std::int64_t num, std::int64_t den) {
    // A zero denominator gives 0 instead of a division trap.
    if (den == 0) return 0;
    std::int64_t p = n * num;
    // Half the denominator is added away from zero before the truncating division, so negative
    // values round like positive ones. Example: 10 × 600 / 72 is 6000 + 36 = 6036, divided by 72
    // gives 83.
    std::int64_t q = (p >= 0 ? p + den / 2 : p - den / 2) / den;
    // Figures beyond 32 bits stop at the limit instead of wrapping to the opposite sign.
    return int(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

// Builds one of the two default formats; they differ only in the face name read from the
// resources. Each field that FormatosIguais compares gets a value here, since a stray one would
// make plain text look formatted.
CHARFORMAT FormatoPadrao(unsigned nIdFace) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR |
                CFM_FACE | CFM_OFFSET;
    cf.dwEffects = CFE_AUTOCOLOR;
    // In twips, twenty to the point: 200 is 10 points.
    cf.yHeight = 200;
    cf.yOffset = 0;
    cf.crTextColor = 0;
    cf.bCharSet = 0;
    cf.bPitchAndFamily = 0;
    CopiarFaceFormato(cf.szFaceName, CarregarString(nIdFace));
    return cf;
}
} // namespace

CRelatorioView::CRelatorioView() {
    m_bSyncCharFormat = true;
    m_bSyncParaFormat = true;
    // The application's margins are only the starting point: a linked study or the page setup
    // replaces them later.
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) DefinirMargens(app->m_rectMargemPagina);

    MapaDe(this)
        .Comando(ID_RELATORIO_CONFIGURAR_PAGINA, &CRelatorioView::OnArquivoConfigurarPagina)
        .Comando(ID_INSERIR_DATA_HORA, &CRelatorioView::OnInserirDataHora)
        .Comando(ID_FORMATAR_PARAGRAFO, &CRelatorioView::OnFormatarParagrafo)
        .Comando(ID_FORMATAR_TABULACAO, &CRelatorioView::OnFormatarTabulacao)
        .Comando(ID_OLE_INSERT_NEW, &CRelatorioView::OnInserirObjeto)
        .ComandoFaixa(CMenuCores::kPrimeiro, CMenuCores::kUltimo, &CRelatorioView::OnCor)
        .Comando(ID_FILE_PRINT, &CRelatorioView::OnArquivoImprimir)
        .Comando(ID_FILE_PRINT_DIRECT, &CRelatorioView::OnArquivoImprimirDireto)
        .Comando(ID_FILE_PRINT_PREVIEW, &CRelatorioView::OnArquivoVisualizar)
        .NotificacaoDados(NF_OBTER_FORMATO, kBarraFormatacao, &CRelatorioView::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, kBarraFormatacao, &CRelatorioView::OnAplicarFormato)
        .NotificacaoDados(NM_SETFOCUS, kBarraFormatacao, &CRelatorioView::OnFocoBarra)
        .NotificacaoDados(NM_KILLFOCUS, kBarraFormatacao, &CRelatorioView::OnPerdaFocoBarra)
        .NotificacaoDados(NM_RETURN, kBarraFormatacao, &CRelatorioView::OnRetornoBarra);
    // These handlers keep the commands enabled without a condition. The lambdas capture nothing,
    // so they hold no reference to the view.
    for (unsigned nId : {ID_RELATORIO_CONFIGURAR_PAGINA, ID_INSERIR_DATA_HORA, ID_FORMATAR_PARAGRAFO,
                         ID_FORMATAR_TABULACAO, ID_OLE_INSERT_NEW})
        MapaDe(this).Atualizar(nId, [](CCmdUI* ui) { ui->Enable(true); });
    for (unsigned nId = CMenuCores::kPrimeiro; nId <= CMenuCores::kUltimo; ++nId)
        MapaDe(this).Atualizar(nId, [](CCmdUI* ui) { ui->Enable(true); });

    // Creation: the printer-change notice, word selection, the default formats.
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) {
        // The callback holds this, so it has to be removed before the view goes; OnDestroy and the
        // destructor both see to that.
        app->AdicionarJanelaImpressora(this, [this] { OnPrinterChanged(); });
        // OR with the flag switches word selection on; AND with its complement switches it off.
        // Either way the control's other options keep their state.
        GetRichEditCtrl().SetOptions(app->m_bSelecaoPalavra ? ECOOP_OR : ECOOP_AND,
                                     app->m_bSelecaoPalavra ? ECO_AUTOWORDSELECTION : ~unsigned(ECO_AUTOWORDSELECTION));
    }
    m_cfPadraoTexto = FormatoPadrao(IDS_FONTE_TEXTO);
    m_cfPadraoRich = FormatoPadrao(IDS_FONTE_RICO);
    // The paragraph default is whatever the new control reports, not a fixed table. The tab count
    // is zeroed, so a paragraph with tab stops of its own never equals the default.
    GetRichEditCtrl().GetParaFormat(m_pfPadrao);
    m_pfPadrao.cTabCount = 0;
}

CRelatorioView::~CRelatorioView() {
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) app->RemoverJanelaImpressora(this);
}


// ------------------------------------------------------------------ formats

void CRelatorioView::AplicarFormatacaoPadrao(bool bTexto) {
    m_bSyncCharFormat = true;
    m_bSyncParaFormat = true;
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    const CHARFORMAT& cf = bTexto ? m_cfPadraoTexto : m_cfPadraoRich;
    // The steps depend on this order: the character and paragraph formats act on the selection, so
    // the whole text is selected first and the caret goes to the start only afterwards.
    ctrl.SetSel(0, -1);
    // The default format is for text still to come, the selection format for text already there;
    // both are needed for a document that is empty or already filled.
    ctrl.SetDefaultCharFormat(cf);
    ctrl.SetSelectionCharFormat(cf);
    // A copy is changed, because EhTextoSimples compares against m_pfPadrao as it stands. With an
    // empty mask no paragraph field would be marked as valid, so all but the alignment are
    // switched on.
    PARAFORMAT pf = m_pfPadrao;
    if (!pf.dwMask) pf.dwMask = PFM_ALL_QRX & ~PFM_ALIGNMENT;
    ctrl.SetParaFormat(pf);
    ctrl.SetSel(0, 0);
    // Last on purpose: the formatting above is itself an edit, and the user should neither be able
    // to undo it nor be asked to save it.
    ctrl.EmptyUndoBuffer();
    ctrl.SetModify(false);
}

// The face name is compared up to its terminator, so leftover bytes behind a short name make no
// difference.
bool CRelatorioView::FormatosIguais(const CHARFORMAT& a, const CHARFORMAT& b) {
    // The character set is not compared, and neither is its bit of the mask: the control
    // always reports it, the defaults never set it.
    return (a.dwMask & ~CFM_CHARSET) == (b.dwMask & ~CFM_CHARSET) && a.dwEffects == b.dwEffects &&
           a.yHeight == b.yHeight && a.yOffset == b.yOffset && a.crTextColor == b.crTextColor &&
           a.bPitchAndFamily == b.bPitchAndFamily &&
           std::strncmp(a.szFaceName, b.szFaceName, sizeof a.szFaceName) == 0;
}

// The alignment value is left out, but the masks must match in full. Tab positions are compared
// only once the counts are known to be equal.
bool CRelatorioView::FormatosIguais(const PARAFORMAT& a, const PARAFORMAT& b) {
    if (a.dwMask != b.dwMask || a.wNumbering != b.wNumbering || a.wReserved != b.wReserved ||
        a.dxStartIndent != b.dxStartIndent || a.dxRightIndent != b.dxRightIndent || a.dxOffset != b.dxOffset ||
        a.cTabCount != b.cTabCount)
        return false;
    // The count comes from the format itself, so it is held to the array's size before it is used
    // as a length. With a count of 2 only the first two positions are compared; what lies beyond
    // is ignored.
    const int n = std::clamp<int>(a.cTabCount, 0, MAX_TAB_STOPS);
    return std::equal(a.rgxTabs, a.rgxTabs + n, b.rgxTabs);
}

// The control answers format questions for its selection only, so the whole text is selected for a
// moment, hidden to avoid a visible flash. An object anywhere settles the answer before any format
// is read.
bool CRelatorioView::EhTextoSimples() {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    const CHARRANGE sel = ctrl.GetSel();
    ctrl.HideSelection(true);
    ctrl.SetSel(0, -1);
    bool bSimples = false;
    if (!(ctrl.GetSelectionType() & (SEL_OBJECT | SEL_MULTIOBJECT))) {
        CHARFORMAT cf;
        ctrl.GetSelectionCharFormat(cf);
        if (FormatosIguais(cf, m_cfPadraoTexto)) {
            PARAFORMAT pf;
            ctrl.GetParaFormat(pf);
            bSimples = FormatosIguais(pf, m_pfPadrao);
        }
    }
    // Reached on every path, because the tests are nested instead of returning early: the user's
    // selection and its display come back whatever the result.
    ctrl.SetSel(sel);
    ctrl.HideSelection(false);
    return bSimples;
}

// ------------------------------------------------------------------ study link

void CRelatorioView::VincularEstudo(CMDIChildWnd* pFrameEstudo, CQuorimexDoc* pDocEstudo) {
    // Has to follow OnInitialUpdate, which clears both pointers. The window is held through a
    // QPointer, which turns null when the window is deleted; the document is a bare pointer and
    // relies on the window for its validity.
    m_pFrameEstudo = pFrameEstudo;
    m_pDocEstudo = pDocEstudo;
}

CQuorimexDoc* CRelatorioView::EstudoVinculado() const {
    // The window guards the pointer: once it is gone (or going) the document may be too.
    CMDIChildWnd* f = m_pFrameEstudo.data();
    if (!f || f->IsDestroying() || !m_pDocEstudo) return nullptr;
    // Only addresses are compared here. The document is dereferenced on the next line, after its
    // open window has confirmed that it still shows it.
    if (f->DocumentoProprio() != static_cast<CDocument*>(m_pDocEstudo)) return nullptr;
    return m_pDocEstudo->m_pEstudo ? m_pDocEstudo : nullptr;
}

void CRelatorioView::AplicarMargensEstudo() {
    if (CQuorimexDoc* d = EstudoVinculado()) {
        const RegistroEstudo& e = *d->m_pEstudo;
        DefinirMargens({e.nMargemEsquerda, e.nMargemSuperior, e.nMargemDireita, e.nMargemInferior});
    }
    // Runs with or without a link: lacking a study, the present margins are kept and the text is
    // still wrapped to them.
    WrapChanged();
}

// ------------------------------------------------------------------ embedded items

void CRelatorioView::AgendarAtualizacaoItens() {
    // A running wait is dropped and begun again, so the update comes one second after the last
    // change: changes at 0, 400 and 900 ms give a single update at about 1900 ms.
    if (m_nTimerItens) KillTimer(m_nTimerItens);
    m_nTimerItens = SetTimer(ID_TIMER_ITENS, kIntervaloItens);
    // The flag tells OnTimer that work is due. When no timer could be started the update runs at
    // once, so that it isn't lost.
    if (m_nTimerItens) m_bAtualizarItens = 1;
    else AtualizarItens();
}

void CRelatorioView::OnTimer(unsigned nIdEvent) {
    if (nIdEvent != ID_TIMER_ITENS) {
        CRichEditView::OnTimer(nIdEvent);
        return;
    }
    // Makes the repeating timer fire once. The id is zeroed too, so that OnDestroy does not take a
    // finished wait for a pending one.
    KillTimer(ID_TIMER_ITENS);
    m_nTimerItens = 0;
    if (m_bAtualizarItens) AtualizarItens();
    m_bAtualizarItens = 0;
}

void CRelatorioView::AtualizarItens() {
    // The items are drawn by the control from the data they carry: what follows the text is
    // their place and size, which the next repaint takes.
    ++m_nAtualizacoesItens;
    GetRichEditCtrl().viewport()->update();
}

void CRelatorioView::OnDestroy() {
    CRichEditView::OnDestroy();
    // A wait still running is finished by hand: OnTimer kills the timer and does the update that
    // was due, so no tick arrives for a destroyed window.
    if (m_nTimerItens) OnTimer(ID_TIMER_ITENS);
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) app->RemoverJanelaImpressora(this);
}

// ------------------------------------------------------------------ framework steps

void CRelatorioView::OnInitialUpdate() {
    m_bVisualizando = 0;
    CRichEditView::OnInitialUpdate();
    // The view starts without a study, so a link made before this step is lost.
    m_pFrameEstudo = nullptr;
    m_pDocEstudo = nullptr;
    // The view takes up the current printer itself before the application is told to pass the
    // notice on.
    AdaptarImpressora();
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) app->NotificarMudancaImpressora(false);
}

// Chooses the defaults before any text arrives. For a report document the pending type decides, as
// the file has yet to be read; for another kind its m_bRTF flag does, and with no document at all
// the rich defaults are used.
void CRelatorioView::DeleteContents() {
    CRichEditView::DeleteContents();
    // A file about to be read starts from its own type's defaults.
    if (const auto* doc = dynamic_cast<const CRelatorioDoc*>(CView::GetDocument()))
        AplicarFormatacaoPadrao(EhTipoTexto(doc->m_nTipoPendente));
    else
        AplicarFormatacaoPadrao(GetDocument() && !GetDocument()->m_bRTF);
}

// Wrapping a long report can take a while, so the wait cursor and a status message frame the
// base's work. Without a main window only the message is skipped.
void CRelatorioView::WrapChanged() {
    CCmdTarget::BeginWaitCursor();
    CMDIFrameWnd* principal = JanelaPrincipal();
    if (principal) principal->SetMessageText(CarregarString(IDS_FORMATANDO_AGUARDE));
    CRichEditView::WrapChanged();
    if (principal) principal->SetMessageText(CarregarString(IDS_MENSAGEM_OCIOSA));
    CCmdTarget::EndWaitCursor();
}

void CRelatorioView::OnSize(unsigned nType, int cx, int cy) {
    CRichEditView::OnSize(nType, cx, cy);
    // Set after the base has handled the size, so that this rectangle is the one that stays: the
    // text keeps 15 pixels free at the left and 5 at the top.
    GetRichEditCtrl().SetRect(QRect(QPoint(15, 5), QPoint(cx, cy)));
}

// Only stores the margins, in twips (1440 to the inch). Nothing is wrapped again here, which is
// why AplicarMargensEstudo calls WrapChanged itself.
void CRelatorioView::DefinirMargens(const RECT& r) {
    m_rectMargin = {r.left, r.top, r.right, r.bottom};
}

// ------------------------------------------------------------------ page setup

void CRelatorioView::OnArquivoConfigurarPagina() {
    // With a live link the dialog works on the study, and the view copies the margins back from
    // its record. The result of DoModal is not looked at, so the copy happens however the dialog
    // was closed.
    if (CQuorimexDoc* d = EstudoVinculado()) {
        CConfigurarPaginaDlg dlg(nullptr);
        dlg.m_pDoc = d;
        dlg.DoModal();
        // The dialog may have closed the study's window (it cannot today): ask again.
        if (CQuorimexDoc* e = EstudoVinculado()) {
            const RegistroEstudo& r = *e->m_pEstudo;
            DefinirMargens({r.nMargemEsquerda, r.nMargemSuperior, r.nMargemDireita, r.nMargemInferior});
        }
        return;
    }
    // Without a study the view's own margins are edited; the new ones arrive through the callback
    // and go into this view alone.
    Retangulo r{m_rectMargin.left, m_rectMargin.top, m_rectMargin.right, m_rectMargin.bottom};
    ConfigurarMargensPagina(r, this, [this](const Retangulo& m) { DefinirMargens({m.left, m.top, m.right, m.bottom}); });
}

// ------------------------------------------------------------------ printing

void CRelatorioView::OnArquivoImprimir() {
    // The flag stays up until the printer notice has gone out, so whatever that notice sets off
    // still sees a print in progress.
    m_bImprimindo = 1;
    OnFilePrint();
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) app->NotificarMudancaImpressora(false);
    m_bImprimindo = 0;
}

void CRelatorioView::OnArquivoImprimirDireto() {
    m_bImprimindo = 1;
    OnFilePrintDirect();
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) app->NotificarMudancaImpressora(false);
    m_bImprimindo = 0;
}

void CRelatorioView::OnArquivoVisualizar() {
    // Stays set after this method returns, until OnEndPrintPreview clears it. Meanwhile the margin
    // guides are drawn, and deactivating the view does not bring the navigation bar back.
    m_bVisualizando = 1;
    OnFilePrintPreview();
}

void CRelatorioView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    // Cleared before the base closes the preview, so that an activation change during the closing
    // is treated as an ordinary one.
    m_bVisualizando = 0;
    CRichEditView::OnEndPrintPreview(pDC, pInfo, pView);
}

bool CRelatorioView::OnPreparePrinting(CPrintInfo* pInfo) { return CRichEditView::OnPreparePrinting(pInfo); }

void CRelatorioView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // A negative lfHeight asks for a character height instead of a cell height. Ten points at 600
    // dpi give -83.
    const int nAltura = -MulDiv(10, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    m_lfNegrito = LOGFONT{};
    m_lfNegrito.lfHeight = nAltura;
    m_lfNegrito.lfWeight = FW_BOLD;
    m_lfNegrito.lfFaceName = "Arial";
    m_lfNormal = m_lfNegrito;
    m_lfNormal.lfWeight = FW_NORMAL;
    // Both fonts last for the whole job and are used on each page's header; OnEndPrinting deletes
    // them.
    m_fonteNegrito.CreateFontIndirect(&m_lfNegrito);
    m_fonteNormal.CreateFontIndirect(&m_lfNormal);
    // The normal font is selected only to be measured, and the previous one is put back before the
    // base starts. The step found here also spaces the bold title line.
    CFont* pAnterior = pDC->SelectObject(&m_fonteNormal);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    m_nAlturaLinha = tm.tmHeight + tm.tmExternalLeading + tm.tmInternalLeading;
    pDC->SelectObject(pAnterior);
    CRichEditView::OnBeginPrinting(pDC, pInfo);
}

void CRelatorioView::ImprimirCabecalhoRodape(CDC* pDC, CPrintInfo* pInfo) {
    // Preview and print both draw on a printer whose painter starts at the printable area's
    // corner: page positions (from the paper's corner, like the text's) are moved by it.
    Ponto origem{pDC->GetDeviceCaps(PHYSICALOFFSETX), pDC->GetDeviceCaps(PHYSICALOFFSETY)};
    // The offsets come in device pixels, while the drawing below works in logical units.
    pDC->DPtoLP(&origem);
    // The guides depend on the preview alone and the header on the study alone, so a preview
    // without a study still shows its margins.
    if (m_bVisualizando || (pInfo && pInfo->m_bPreview)) DesenharGuiasMargens(pDC, origem);
    if (!EstudoVinculado()) return;
    DesenharCabecalho(pDC, pInfo, origem);
}

void CRelatorioView::DesenharCabecalho(CDC* pDC, CPrintInfo* pInfo, Ponto origem) {
    CQuorimexDoc* d = EstudoVinculado();
    // Asks for the link again instead of relying on the caller, since this method is public; the
    // study's own switch can also turn the header off.
    if (!d || !d->m_pEstudo->bCabecalho) return;
    const RegistroEstudo& e = *d->m_pEstudo;

    int left = 0, right = 0, top = 0, bottom = 0;
    // Without device attributes there is no resolution to scale by, and the four edges stay 0.
    if (pDC->TemAtributos()) {
        const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX), dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
        // The box's top is the printable area's.
        left = MulDiv(m_rectMargin.left, dpiX, 1440) - origem.x;
        // The 64-bit cast keeps the subtraction from overflowing on extreme margins. Example at
        // 600 dpi: paper of 11906 twips, right margin 1440 and offset 100 give 10466 × 600 / 1440
        // = 4361, less 100 = 4261.
        right = MulDiv(std::int64_t(m_sizePaper.width()) - m_rectMargin.right, dpiX, 1440) - origem.x;
        top = 0;
        bottom = MulDiv(std::int64_t(m_sizePaper.height()) - m_rectMargin.bottom, dpiY, 1440) - origem.y;
    }
    const int h = m_nAlturaLinha;
    CFont* pAnterior = pDC->SelectObject(&m_fonteNegrito);
    pDC->SetTextAlign(TA_LEFT);
    pDC->TextOut(left, top + h, cp1252::paraUtf8(e.szTitulo1));
    pDC->SelectObject(&m_fonteNormal);
    pDC->TextOut(left, top + 2 * h, cp1252::paraUtf8(e.szTitulo2));

    // Two-digit day, three-letter month, four-digit year and two spaces are eleven characters,
    // which with the terminator fill the buffer exactly.
    char szData[12] = {};
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    std::strftime(szData, sizeof szData, "%d %b %Y", &local);
    pDC->SetTextAlign(TA_RIGHT);
    if (e.bDataSistema) pDC->TextOut(right, top + h, szData);

    const int r = pDC->GetDeviceCaps(LOGPIXELSY); // the output's resolution, preview or print
    // The unit is 5 twips and sets the gaps around the rules; the floor of 1 keeps them from
    // collapsing at low resolution. At 600 dpi it is 2 pixels and the thick pen 16; at 96 dpi they
    // are 1 and 2.
    const int u = std::max(1, int(std::int64_t(5) * r / 1440));
    const int nGrossa = int(std::int64_t(39) * r / 1440);
    CPen grossa(PS_SOLID, nGrossa, RGB(0, 0, 0));
    CPen fina(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pCanetaAnterior = pDC->SelectObject(&grossa);
    // The double rule lies under the two title lines, thick above thin. With a unit of 2 pixels
    // they are drawn at 3h + 2 and 3h + 18.
    pDC->MoveTo(left, top + 3 * h + u);
    pDC->LineTo(right, top + 3 * h + u);
    pDC->SelectObject(&fina);
    pDC->MoveTo(left, top + 3 * h + 9 * u);
    pDC->LineTo(right, top + 3 * h + 9 * u);

    // The thin pen is still selected and draws the rule above the number. The number is centred
    // between the margins, not on the paper, and is 1 when no print information is given.
    if (e.bNumerarPaginas) {
        pDC->SetTextAlign(TA_CENTER);
        pDC->MoveTo(left, bottom + 2 * u);
        pDC->LineTo(right, bottom + 2 * u);
        const std::string pagina = std::to_string(pInfo ? pInfo->m_nCurPage : 1);
        pDC->TextOut(left + std::abs(right - left) / 2, bottom + 6 * u, pagina);
    }
    pDC->SetTextAlign(TA_LEFT);
    // The pens are local objects, so the old pen has to be back in the device context before they
    // are destroyed at the end of the method.
    pDC->SelectObject(pCanetaAnterior);
    pDC->SelectObject(pAnterior);
}

void CRelatorioView::DesenharGuiasMargens(CDC* pDC, Ponto origem) {
    if (!pDC->TemAtributos()) return;
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX), dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    CPen pontilhada(PS_DOT, 1, pDC->GetTextColor());
    CPen* pAnterior = pDC->SelectObject(&pontilhada);
    const int yTopo = MulDiv(m_rectMargin.top, dpiY, 1440) - origem.y;
    const int yBase = MulDiv(std::int64_t(m_sizePaper.height()) - m_rectMargin.bottom, dpiY, 1440) - origem.y;
    const int xEsq = MulDiv(m_rectMargin.left, dpiX, 1440) - origem.x;
    const int xDir = MulDiv(std::int64_t(m_sizePaper.width()) - m_rectMargin.right, dpiX, 1440) - origem.x;
    // Across the whole paper, whatever the device's resolution.
    const int cx = MulDiv(m_sizePaper.width(), dpiX, 1440), cy = MulDiv(m_sizePaper.height(), dpiY, 1440);
    // The paper's corner lies at minus the offset, as zero is the printable area's corner. Paper
    // 4961 units wide with an offset of 100 is crossed from -100 to 4861.
    for (int y : {yTopo, yBase}) {
        pDC->MoveTo(-origem.x, y);
        pDC->LineTo(cx - origem.x, y);
    }
    for (int x : {xEsq, xDir}) {
        pDC->MoveTo(x, -origem.y);
        pDC->LineTo(x, cy - origem.y);
    }
    pDC->SelectObject(pAnterior);
}

void CRelatorioView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // The next job creates its own fonts, as its printer may have another resolution.
    m_fonteNormal.DeleteObject();
    m_fonteNegrito.DeleteObject();
    CRichEditView::OnEndPrinting(pDC, pInfo);
}

// The base's method is named in full because this class's OnPrinterChanged, which takes no
// argument, hides it.
void CRelatorioView::AdaptarImpressora() { CRichEditView::OnPrinterChanged(impressao::Impressora()); }

void CRelatorioView::OnPrinterChanged() { AdaptarImpressora(); }

// ------------------------------------------------------------------ activation

void CRelatorioView::HabilitarCombosFormatacao(bool bHabilitar) {
    CMDIFrameWnd* principal = JanelaPrincipal();
    QToolBar* barra = principal ? principal->Barra(kBarraFormatacao) : nullptr;
    // Each link may be absent: the main window, the toolbar, or a bar of the expected type. Then
    // the boxes are simply left as they are.
    if (auto* fb = barra ? dynamic_cast<CFormatacaoBar*>(JanelaDe(barra)) : nullptr) {
        fb->m_comboNome.EnableWindow(bHabilitar);
        fb->m_comboTamanho.EnableWindow(bHabilitar);
    }
}

void CRelatorioView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (CMDIFrameWnd* principal = JanelaPrincipal()) {
        // The navigation bar gives way while a report is active and returns when it is left.
        // Opening the preview also deactivates the view, and then the bar has to stay hidden.
        if (bActivate) principal->MostrarBarraNavegacao(false);
        else if (!m_bVisualizando) principal->MostrarBarraNavegacao(true);
        principal->RecalcLayout();
    }
    HabilitarCombosFormatacao(bActivate);
    CRichEditView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// ------------------------------------------------------------------ format bar

void CRelatorioView::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    // The notice begins with the common header and goes on with the format. The cast holds because
    // the command map ties this handler to the bar's own notification code.
    auto* nm = reinterpret_cast<NMFORMATACAO*>(pNotificacao);
    GetRichEditCtrl().GetSelectionCharFormat(nm->cf);
    // Written after the call, so it holds whatever the control has put into the structure.
    nm->cf.cbSize = sizeof(CHARFORMAT);
    if (pResultado) *pResultado = 1;
}

void CRelatorioView::OnAplicarFormato(NMHDR* pNotificacao, long* pResultado) {
    auto* nm = reinterpret_cast<NMFORMATACAO*>(pNotificacao);
    GetRichEditCtrl().SetSelectionCharFormat(nm->cf);
    if (pResultado) *pResultado = 1;
}

// The flag only records that one of the bar's boxes has the focus; eventFilter uses it to decide
// what a click in the text means.
void CRelatorioView::OnFocoBarra(NMHDR*, long*) { m_bFocoBarraFormatacao = 1; }
void CRelatorioView::OnPerdaFocoBarra(NMHDR*, long*) { m_bFocoBarraFormatacao = 0; }
void CRelatorioView::OnRetornoBarra(NMHDR*, long*) { GetRichEditCtrl().setFocus(); }

// ------------------------------------------------------------------ commands

void CRelatorioView::OnInserirDataHora() {
    CDataHoraDlg dlg(this);
    if (dlg.DoModal() == IDOK) GetRichEditCtrl().ReplaceSel(dlg.m_strSelecao, false);
}

void CRelatorioView::OnFormatarParagrafo() {
    // The dialog starts from the selection's present format and works in its own m_pf, so
    // cancelling leaves the text untouched.
    PARAFORMAT pf;
    GetRichEditCtrl().GetParaFormat(pf);
    CParagrafoDlg dlg(pf, this);
    dlg.m_nQuebra = m_nWordWrap;
    if (dlg.DoModal() == IDOK) GetRichEditCtrl().SetParaFormat(dlg.m_pf);
}

void CRelatorioView::OnFormatarTabulacao() {
    PARAFORMAT pf;
    GetRichEditCtrl().GetParaFormat(pf);
    CTabulacaoDlg dlg(pf, this);
    if (dlg.DoModal() == IDOK) GetRichEditCtrl().SetParaFormat(dlg.m_pf);
}

void CRelatorioView::OnInserirObjeto() {
    // No object server here: an inserted object is a picture file, kept as its bytes.
    PedidoArquivo pedido;
    pedido.bAbrir = true;
    pedido.titulo = "Inserir Objeto";
    pedido.filtro = "Imagens (*.png *.jpg *.jpeg *.bmp)";
    const std::optional<std::string> caminho = prompts::atual().nomeArquivo(pedido);
    // No file chosen is an ordinary way out and stays silent; only a picture that could not be
    // inserted brings up a message.
    if (!caminho) return;
    if (!CRelatorioCntrItem::InserirImagem(GetRichEditCtrl(), *caminho))
        AfxMessageBox("Não foi possível inserir a imagem " + *caminho + ".", MB_OK | MB_ICONEXCLAMATION);
}

void CRelatorioView::OnCor(unsigned nId) { OnColorPick(CMenuCores::GetColor(nId)); }

void CRelatorioView::OnTextNotFound(const std::string& texto) {
    QApplication::beep();
    AfxMessageBox(IDP_PROCURA_FINALIZADA, MB_OK | MB_ICONINFORMATION);
    CRichEditView::OnTextNotFound(texto);
}

// ------------------------------------------------------------------ context menu

std::vector<ItemMenu> CRelatorioView::GetContextMenu(unsigned) {
    // No object is ever active in place here, so the menu always opens.
    std::vector<ItemMenu> itens;
    const Menu* m = recursos::MenuDe(ID_MENU_CONTEXTO);
    if (!m || m->itens.empty()) return itens;
    // The first popup's items, its nested popup kept whole.
    int nProfundidade = 0;
    // Item 0 opens the first popup and is left out. An end marker at depth 0 closes that popup and
    // stops the copy; a deeper one is copied and lowers the depth. Popup, A, Popup, B, End, End
    // yields A, Popup, B, End.
    for (std::size_t i = 1; i < m->itens.size(); ++i) {
        const ItemMenu& it = m->itens[i];
        if (it.tipo == ItemMenu::FimPopup && nProfundidade-- == 0) break;
        if (it.tipo == ItemMenu::Popup) ++nProfundidade;
        itens.push_back(it);
    }
    // No pen input here: "E&dit Text..." goes, then the keystrokes popup and its separator.
    itens.erase(std::remove_if(itens.begin(), itens.end(),
                               [](const ItemMenu& it) { return it.nId == ID_EDITAR_TEXTO_CANETA; }),
                itens.end());
    auto inicioPopup = std::find_if(itens.begin(), itens.end(),
                                    [](const ItemMenu& it) { return it.tipo == ItemMenu::Popup; });
    if (inicioPopup != itens.end()) {
        auto fim = inicioPopup;
        int n = 0;
        // Walks to the end marker that matches the popup, counting nested ones. The iterator then
        // moves one past it, because erase leaves its end bound in place.
        for (; fim != itens.end(); ++fim) {
            if (fim->tipo == ItemMenu::Popup) ++n;
            else if (fim->tipo == ItemMenu::FimPopup && --n == 0) break;
        }
        if (fim != itens.end()) ++fim;
        // The separator goes along with the popup, or it would be left dividing nothing: A,
        // Separator, Popup, X, End, B becomes A, B.
        if (inicioPopup != itens.begin() && std::prev(inicioPopup)->tipo == ItemMenu::Separador) --inicioPopup;
        itens.erase(inicioPopup, fim);
    }
    return itens;
}

bool CRelatorioView::eventFilter(QObject* o, QEvent* e) {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    // A click while a format-bar box has the focus only brings the focus back.
    if (e->type() == QEvent::MouseButtonPress && o == ctrl.viewport() && m_bFocoBarraFormatacao) {
        ctrl.setFocus();
        // Cleared here too, so the next click places the caret as usual without waiting for the
        // bar's own notice.
        m_bFocoBarraFormatacao = 0;
        // The event ends here: the control never sees the click, so the selection the bar was
        // working on survives.
        return true;
    }
    return CRichEditView::eventFilter(o, e);
}

// ------------------------------------------------------------------ ruler

void CRelatorioView::ObterFormatoParagrafo(PARAFORMAT& pf) { GetRichEditCtrl().GetParaFormat(pf); }
void CRelatorioView::DefinirFormatoParagrafo(const PARAFORMAT& pf) { GetRichEditCtrl().SetParaFormat(pf); }
QSize CRelatorioView::ObterTamanhoPapel() const { return m_sizePaper; }
RECT CRelatorioView::ObterMargensPagina() const {
    return {m_rectMargin.left, m_rectMargin.top, m_rectMargin.right, m_rectMargin.bottom};
}
QWidget* CRelatorioView::JanelaTexto() const { return GetRichEditCtrl().viewport(); }
QRect CRelatorioView::ObterRetanguloFormatacao() const {
    QRect r;
    GetRichEditCtrl().GetRect(r);
    return r;
}
int CRelatorioView::ObterRolagemHorizontal() const { return GetRichEditCtrl().horizontalScrollBar()->value(); }

// ------------------------------------------------------------------ clipboard

bool CRelatorioView::ColarObjetoProprio(const QMimeData* pDados) {
    if (!pDados || !pDados->hasFormat(kFormatoObjetoProprio)) return false;
    const QByteArray rtf = pDados->data(kFormatoObjetoProprio);
    if (rtf.isEmpty()) return false;
    // Only the selection is replaced. The view passed in borrows the bytes of rtf, which lives
    // until the method returns.
    const rtf::ResultadoLeitura r =
        GetRichEditCtrl().StreamIn(SF_RTF | SFF_SELECTION, std::string_view(rtf.constData(), std::size_t(rtf.size())));
    // Only an outright refusal counts as failure; QueryAcceptData then lets the base try the data.
    return r != rtf::ResultadoLeitura::Recusado;
}

QMimeData* CRelatorioView::GetClipboardData(const CHARRANGE& faixa) {
    // Null leaves the copy to the control. The selection type must be exactly one object, so a
    // single ordinary character goes on below.
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    // One selected object is copied by the control itself.
    if (faixa.cpMax - faixa.cpMin == 1 && ctrl.GetSelectionType() == SEL_OBJECT) return nullptr;
    CCmdTarget::BeginWaitCursor();
    // What the control offers, and the range as the report's own object beside it.
    auto* dados = new QMimeData;
    const std::string rtf = ctrl.StreamOut(SF_RTF | SFF_SELECTION);
    // The same bytes go out under both common RTF types, since programs differ in which one they
    // ask for.
    dados->setData("text/rtf", QByteArray(rtf.data(), qsizetype(rtf.size())));
    dados->setData("application/rtf", QByteArray(rtf.data(), qsizetype(rtf.size())));
    dados->setText(QString::fromStdString(ctrl.GetSelText()));
    CEmbeddedItem item(GetDocument(), int(faixa.cpMin), int(faixa.cpMax));
    // Set before Serialize, when the data already carries the RTF and the plain text.
    item.m_pDadosRich = dados;
    const std::string proprio = item.Serialize();
    dados->setData(kFormatoObjetoProprio, QByteArray(proprio.data(), qsizetype(proprio.size())));
    CCmdTarget::EndWaitCursor();
    // Nothing here keeps the new object; it passes to the caller.
    return dados;
}

bool CRelatorioView::QueryAcceptData(const QMimeData* dados, bool bColar, bool& bFeito) {
    // True in bFeito tells the caller that the paste has already been done here. A mere query with
    // bColar false changes nothing in the text and goes straight to the base, as does an own
    // object that could not be read.
    bFeito = false;
    // The report's own object, when nothing richer comes with it, is pasted as its text.
    if (bColar && dados && !dados->hasFormat(kFormatoTextoObjetos) && ColarObjetoProprio(dados)) {
        bFeito = true;
        return true;
    }
    return CRichEditView::QueryAcceptData(dados, bColar, bFeito);
}

// Each change to the text only restarts the wait, so fast typing does not repaint the items at
// every key.
void CRelatorioView::OnChange() { AgendarAtualizacaoItens(); }
