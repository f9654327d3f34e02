/*
 * Puts a rich-edit control inside a document view and connects it to commands, files, search, the
 * clipboard and printing. Commands registered in the constructor read the format at the selection
 * through a cached copy, change it and write it back to the control, while update handlers use the
 * same copy to set the check marks. The document calls Stream to move the whole text between an
 * archive and the control. Searches go through a replaceable dialog service that calls back into
 * the view, and the last request is kept for repeating. Printing builds a list of page starts as
 * it goes, so pages must be laid out in order from the first, and OnPrepareDC reads that list to
 * decide whether to go on.
 */
#include "platform/richtext/CRichEditView.h"

#include "platform/Impressao.h"
#include "platform/Prompts.h"
#include "platform/richtext/CRichEditDoc.h"
#include "resources/Recursos.h"
#include "resources/Strings.h"
#include "resources/idsComandos.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// ====================================================================== find service
namespace {

// Built on first use, and used whenever no other service is installed.
ServicoLocalizar& ServicoQtLocalizar() {
    static ServicoLocalizar s;
    return s;
}
// Not owned: whoever installs a service keeps it alive while it is installed.
ServicoLocalizar* g_pLocalizar = nullptr;

} // namespace

// Runs a modal dialog and calls agir on each action button click, so one opening can serve many
// searches. When SemTela answers true, it returns without calling agir.
void ServicoLocalizar::Executar(const PedidoLocalizar& pedido, QWidget* pPai,
                                const std::function<void(const AcaoLocalizar&)>& agir) {
    if (SemTela(pedido.bSubstituir ? "Substituir" : "Localizar")) return;
    QDialog dlg(pPai);
    dlg.setWindowTitle(QString::fromUtf8(pedido.bSubstituir ? "Substituir" : "Localizar"));
    auto* form = new QFormLayout;
    auto* texto = new QLineEdit(QString::fromStdString(pedido.texto));
    form->addRow(QString::fromUtf8("Locali&zar:"), texto);
    QLineEdit* substituto = nullptr;
    if (pedido.bSubstituir) {
        substituto = new QLineEdit(QString::fromStdString(pedido.substituto));
        form->addRow(QString::fromUtf8("Substituir &por:"), substituto);
    }
    auto* palavra = new QCheckBox(QString::fromUtf8("Somente palavras &inteiras"));
    palavra->setChecked(pedido.bPalavra);
    auto* maiusculas = new QCheckBox(QString::fromUtf8("&Maiúsculas/minúsculas"));
    maiusculas->setChecked(pedido.bMaiusculas);
    form->addRow(palavra);
    form->addRow(maiusculas);
    // Stays null in replace mode, which offers no direction; estado then keeps the direction of
    // the incoming request.
    QRadioButton* acima = nullptr;
    if (!pedido.bSubstituir) {
        acima = new QRadioButton(QString::fromUtf8("Para &cima"));
        auto* abaixo = new QRadioButton(QString::fromUtf8("Para &baixo"));
        (pedido.bAbaixo ? abaixo : acima)->setChecked(true);
        auto* linha = new QHBoxLayout;
        linha->addWidget(acima);
        linha->addWidget(abaixo);
        form->addRow(QString::fromUtf8("Direção:"), linha);
    }
    auto* botoes = new QDialogButtonBox(Qt::Vertical);
    auto* proxima = botoes->addButton(QString::fromUtf8("&Localizar próxima"), QDialogButtonBox::ActionRole);
    proxima->setDefault(true);
    QPushButton* subst = nullptr;
    QPushButton* tudo = nullptr;
    if (pedido.bSubstituir) {
        subst = botoes->addButton(QString::fromUtf8("&Substituir"), QDialogButtonBox::ActionRole);
        tudo = botoes->addButton(QString::fromUtf8("Substituir &tudo"), QDialogButtonBox::ActionRole);
    }
    botoes->addButton(QString::fromUtf8("Cancelar"), QDialogButtonBox::RejectRole);
    auto* layout = new QHBoxLayout(&dlg);
    layout->addLayout(form);
    layout->addWidget(botoes);
    // Starts from a copy of the request, so whatever has no widget in this mode keeps its value.
    auto estado = [&] {
        PedidoLocalizar p = pedido;
        p.texto = texto->text().toStdString();
        if (substituto) p.substituto = substituto->text().toStdString();
        p.bPalavra = palavra->isChecked();
        p.bMaiusculas = maiusculas->isChecked();
        if (acima) p.bAbaixo = !acima->isChecked();
        return p;
    };
    // Buttons absent from this mode arrive null and are skipped. The action type is captured by
    // value because the parameter is gone by the time of the click. A click with an empty search
    // text does nothing.
    auto ligar = [&](QPushButton* b, AcaoLocalizar::Tipo t) {
        if (!b) return;
        QObject::connect(b, &QPushButton::clicked, &dlg, [&, t] {
            if (texto->text().isEmpty()) return;
            agir(AcaoLocalizar{t, estado()});
        });
    };
    ligar(proxima, AcaoLocalizar::LocalizarProxima);
    ligar(subst, AcaoLocalizar::Substituir);
    ligar(tudo, AcaoLocalizar::SubstituirTudo);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // Blocks until the dialog closes, which keeps the locals captured by reference alive for every
    // click.
    dlg.exec();
}

namespace localizar {
// Answers the previous service so that the caller can put it back; installing null returns to the
// Qt dialog.
ServicoLocalizar* instalar(ServicoLocalizar* s) {
    ServicoLocalizar* anterior = g_pLocalizar;
    g_pLocalizar = s;
    return anterior;
}
ServicoLocalizar& atual() { return g_pLocalizar ? *g_pLocalizar : ServicoQtLocalizar(); }
} // namespace localizar

// ====================================================================== view
namespace {

// Twips to a device's pixels and back, in 64 bits.
long PixelsParaTwips(long nPixels, int nDpi) { return nDpi > 0 ? long((long long)nPixels * 1440 / nDpi) : 0; }


} // namespace

CRichEditView::CRichEditView() : m_pCtrl(new CRichEditCtrl(this)) {
    setFocusProxy(m_pCtrl);
    // Both objects are filtered: eventFilter takes keys from the control itself, and context-menu
    // events from either the control or its viewport.
    m_pCtrl->installEventFilter(this);
    m_pCtrl->viewport()->installEventFilter(this);
    // Keeps QTextEdit's standard menu away; the view opens its own from eventFilter.
    m_pCtrl->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(m_pCtrl, &CRichEditCtrl::Change, m_pCtrl, [this] { OnChange(); });
    QObject::connect(m_pCtrl, &CRichEditCtrl::SelChange, m_pCtrl, [this] { OnSelChange(); });
    // The copy hook passes on GetClipboardData's answer, where null leaves the data to the
    // control. The paste hook answers true when nothing is left for the control to do.
    m_pCtrl->DefinirGanchosAreaTransferencia([this](const CHARRANGE& faixa) { return GetClipboardData(faixa); },
                                             [this](const QMimeData* dados) {
                                                 bool bFeito = false;
                                                 // Refused data gives true, so nothing is pasted;
                                                 // accepted and already handled gives true as well;
                                                 // accepted but not handled gives false, and the
                                                 // control pastes it.
                                                 return !QueryAcceptData(dados, true, bFeito) || bFeito;
                                             });

    // One mask value serves as both mask and effect bit, which relies on bold, italic and
    // underline having the same value in the CFM_ and CFE_ sets.
    auto efeito = [this](unsigned id, std::uint32_t mask) {
        MapaDe(this)
            .Comando(id, [this, mask] { OnCharEffect(mask, mask); })
            .Atualizar(id, [this, mask](CCmdUI* ui) { OnUpdateCharEffect(ui, mask, mask); });
    };
    efeito(ID_CHAR_BOLD, CFM_BOLD);
    efeito(ID_CHAR_ITALIC, CFM_ITALIC);
    efeito(ID_CHAR_UNDERLINE, CFM_UNDERLINE);
    auto alinhamento = [this](unsigned id, std::uint16_t a) {
        MapaDe(this)
            .Comando(id, [this, a] { OnParaAlign(a); })
            .Atualizar(id, [this, a](CCmdUI* ui) { OnUpdateParaAlign(ui, a); });
    };
    alinhamento(ID_PARA_LEFT, PFA_LEFT);
    alinhamento(ID_PARA_CENTER, PFA_CENTER);
    alinhamento(ID_PARA_RIGHT, PFA_RIGHT);
    auto habilitado = [](bool b) { return [b](CCmdUI* ui) { ui->Enable(b); }; };
    // Commands that change the text by removing the selection need both a selection and a writable
    // control, while copying needs only the selection. Repeat is enabled only after a search has
    // been made with some text.
    MapaDe(this)
        .Comando(ID_BULLET, &CRichEditView::OnBullet)
        .Atualizar(ID_BULLET, &CRichEditView::OnUpdateBullet)
        .Comando(ID_FORMAT_FONT, &CRichEditView::OnFormatFont)
        .Atualizar(ID_FORMAT_FONT, habilitado(true))
        .Comando(ID_EDIT_FIND, &CRichEditView::OnEditFind)
        .Atualizar(ID_EDIT_FIND, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->GetTextLength() > 0); })
        .Comando(ID_EDIT_REPLACE, &CRichEditView::OnEditReplace)
        .Atualizar(ID_EDIT_REPLACE, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->GetTextLength() > 0); })
        .Comando(ID_EDIT_REPEAT, &CRichEditView::OnEditRepeat)
        .Atualizar(ID_EDIT_REPEAT, [this](CCmdUI* ui) { ui->Enable(m_bProcurou && !m_procura.texto.empty()); })
        .Comando(ID_EDIT_PASTE_SPECIAL, &CRichEditView::OnPasteSpecial)
        .Atualizar(ID_EDIT_PASTE_SPECIAL, &CRichEditView::OnUpdatePasteSpecial)
        .Comando(ID_OLE_EDIT_PROPERTIES, &CRichEditView::OnObjectProperties)
        .Atualizar(ID_OLE_EDIT_PROPERTIES, &CRichEditView::OnUpdateObjectProperties)
        .Comando(ID_EDIT_CUT, [this] { m_pCtrl->Cut(); })
        .Atualizar(ID_EDIT_CUT, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->textCursor().hasSelection() && !m_pCtrl->isReadOnly()); })
        .Comando(ID_EDIT_COPY, [this] { m_pCtrl->Copy(); })
        .Atualizar(ID_EDIT_COPY, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->textCursor().hasSelection()); })
        .Comando(ID_EDIT_PASTE, [this] { m_pCtrl->Paste(); })
        .Atualizar(ID_EDIT_PASTE, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->CanPaste()); })
        .Comando(ID_EDIT_CLEAR, [this] { m_pCtrl->Clear(); })
        .Atualizar(ID_EDIT_CLEAR, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->textCursor().hasSelection() && !m_pCtrl->isReadOnly()); })
        .Comando(ID_EDIT_SELECT_ALL, [this] { m_pCtrl->SetSel(0, -1); })
        .Atualizar(ID_EDIT_SELECT_ALL, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->GetTextLength() > 0); })
        .Comando(ID_EDIT_UNDO, [this] { m_pCtrl->Undo(); })
        .Atualizar(ID_EDIT_UNDO, [this](CCmdUI* ui) { ui->Enable(m_pCtrl->CanUndo()); })
        .Comando(ID_FILE_PRINT, &CRichEditView::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CRichEditView::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CRichEditView::OnFilePrintPreview);
    for (unsigned id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) MapaDe(this).Atualizar(id, habilitado(true));
}

CRichEditView::~CRichEditView() = default;

// Null when the view has no document or one of another kind; Stream then falls back to RTF.
CRichEditDoc* CRichEditView::GetDocument() const { return dynamic_cast<CRichEditDoc*>(CView::GetDocument()); }

bool CRichEditView::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    return CView::OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI);
}

void CRichEditView::resizeEvent(QResizeEvent* e) {
    CView::resizeEvent(e);
    // No layout manager is set here, so the control is made to fill the view by hand at each
    // resize.
    m_pCtrl->setGeometry(rect());
}

// ---------------------------------------------------------------------- wrap and page
long CRichEditView::GetPrintWidth() const {
    // Twips left between the side margins: paper 12240 wide with margins of 1440 gives 9360.
    // Margins that use up the paper answer 1, never zero or less.
    long n = long(m_sizePaper.width()) - m_rectMargin.left - m_rectMargin.right;
    return std::max(1L, n);
}

RetanguloTwips CRichEditView::GetPageRect() const { return {0, 0, m_sizePaper.width(), m_sizePaper.height()}; }

RetanguloTwips CRichEditView::GetPrintRect() const {
    // Margins become edges measured from the paper's corner: 12240 x 15840 with 1440 all round
    // gives left 1440, top 1440, right 10800, bottom 14400.
    RetanguloTwips r{m_rectMargin.left, m_rectMargin.top, long(m_sizePaper.width()) - m_rectMargin.right,
                     long(m_sizePaper.height()) - m_rectMargin.bottom};
    // Margins that leave no room still print one twip of line and page.
    if (r.right <= r.left) r.right = r.left + 1;
    if (r.bottom <= r.top) r.bottom = r.top + 1;
    return r;
}

// Hands the wrap mode to the control as a width: 1 for no wrap, 0 for the window, otherwise the
// printed line in twips. Call it again after changing the mode, or the paper or margins while
// wrapping to the printed line.
void CRichEditView::WrapChanged() {
    switch (m_nWordWrap) {
    case WrapNone: m_pCtrl->SetTargetDevice(nullptr, 1); break;
    case WrapToTargetDevice: m_pCtrl->SetTargetDevice(nullptr, GetPrintWidth()); break;
    default: m_pCtrl->SetTargetDevice(nullptr, 0); break;
    }
}

void CRichEditView::OnPrinterChanged(const QPrinter& impressora) {
    // The size is in points, whatever the variable's name suggests.
    const QSizeF mm = impressora.pageLayout().fullRectPoints().size();
    // Points to twips (20 to the point).
    if (mm.width() > 0 && mm.height() > 0) m_sizePaper = QSize(int(mm.width() * 20 + 0.5), int(mm.height() * 20 + 0.5));
    // The other wrap modes do not depend on the paper.
    if (m_nWordWrap == WrapToTargetDevice) WrapChanged();
}

// ---------------------------------------------------------------------- content
void CRichEditView::DeleteContents() {
    m_pCtrl->SetSel(0, -1);
    m_pCtrl->ReplaceSel("", false);
    m_pCtrl->EmptyUndoBuffer();
    // Comes after the removal, which is itself a change to the content.
    m_pCtrl->SetModify(false);
}

// Loading gathers the whole archive in memory before the control sees any of it; storing writes
// the control's output in one piece. With bSelecao only the selection is read into or written out.
void CRichEditView::Stream(CArchive& ar, bool bSelecao) {
    CRichEditDoc* pDoc = GetDocument();
    const bool bRtf = !pDoc || pDoc->m_bRTF;
    int nFormato = (bRtf ? SF_RTF : SF_TEXT) | (bSelecao ? SFF_SELECTION : 0);
    if (ar.IsLoading()) {
        std::string dados;
        char buf[64 * 1024];
        for (;;) {
            std::size_t n = ar.Read(buf, sizeof buf);
            dados.append(buf, n);
            // A short read marks the end. Data that fills the buffer exactly takes one more read,
            // which brings 0 bytes and ends the loop.
            if (n < sizeof buf) break;
        }
        // A forced encoding wins over detection. The result is kept in the member so that a later
        // plain-text save writes the encoding that was read.
        if (!bRtf) m_codTexto = m_codForcada.value_or(rtf::DetectarCodificacao(dados));
        std::string erro;
        // A refused read becomes a file exception, which the document's open turns into its
        // failure path.
        if (m_pCtrl->StreamIn(nFormato, dados, m_codTexto, &erro) == rtf::ResultadoLeitura::Recusado)
            CFileException::Throw(CFileException::invalidFile, -1);
        // Only a whole load starts a fresh, unmodified text; content put into the selection is an
        // edit like others and keeps the undo history.
        if (!bSelecao) {
            m_pCtrl->EmptyUndoBuffer();
            m_pCtrl->SetModify(false);
        }
    } else {
        // A forced encoding applies to saving too; otherwise the one last used for plain text
        // stays.
        if (!bRtf && m_codForcada) m_codTexto = *m_codForcada;
        std::string dados = m_pCtrl->StreamOut(nFormato, m_codTexto);
        ar.Write(dados.data(), dados.size());
    }
}

// ---------------------------------------------------------------------- formats
CHARFORMAT& CRichEditView::GetCharFormatSelection() {
    // Asks the control only while the flag is set; otherwise the last copy is answered. The
    // reference is to the member itself, so a caller that edits the format must copy it first, as
    // OnCharEffect does.
    if (m_bSyncCharFormat) m_pCtrl->GetSelectionCharFormat(m_cf);
    return m_cf;
}

void CRichEditView::SetCharFormat(const CHARFORMAT& cf) {
    m_pCtrl->SetSelectionCharFormat(cf);
    // The control may hold something other than cf, which can cover only some attributes, so the
    // next reader must ask it again.
    m_bSyncCharFormat = true;
}

PARAFORMAT& CRichEditView::GetParaFormatSelection() {
    if (m_bSyncParaFormat) m_pCtrl->GetParaFormat(m_pf);
    return m_pf;
}

void CRichEditView::SetParaFormat(const PARAFORMAT& pf) {
    m_pCtrl->SetParaFormat(pf);
    m_bSyncParaFormat = true;
}

// Toggles one effect. With a half-bold selection the mask lacks the bold bit, so the first call
// makes it all bold; the second finds both mask and effect set and clears it.
void CRichEditView::OnCharEffect(std::uint32_t dwMask, std::uint32_t dwEffect) {
    CHARFORMAT cf = GetCharFormatSelection();
    // A mixed selection or an effect that is off turns it on; an effect that is on everywhere goes.
    if ((cf.dwMask & dwMask) && (cf.dwEffects & dwEffect))
        cf.dwEffects &= ~dwEffect;
    else
        cf.dwEffects |= dwEffect;
    // Narrowed to the toggled effect; with the full mask of the copy, the other uniform attributes
    // would be applied again as well.
    cf.dwMask = dwMask;
    SetCharFormat(cf);
}

void CRichEditView::OnUpdateCharEffect(CCmdUI* pCmdUI, std::uint32_t dwMask, std::uint32_t dwEffect) {
    const CHARFORMAT& cf = GetCharFormatSelection();
    pCmdUI->Enable(true);
    // 2 is the indeterminate mark, for a selection where the effect is mixed: a clear mask bit
    // means the effect bit says nothing.
    pCmdUI->SetCheck((cf.dwMask & dwMask) ? ((cf.dwEffects & dwEffect) ? 1 : 0) : 2);
}

void CRichEditView::OnParaAlign(std::uint16_t wAlign) {
    PARAFORMAT pf;
    // Only the alignment is masked, so indents, tabs and numbering of the selected paragraphs are
    // left as they are.
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = wAlign;
    SetParaFormat(pf);
}

void CRichEditView::OnUpdateParaAlign(CCmdUI* pCmdUI, std::uint16_t wAlign) {
    const PARAFORMAT& pf = GetParaFormatSelection();
    pCmdUI->Enable(true);
    pCmdUI->SetCheck((pf.dwMask & PFM_ALIGNMENT) ? (pf.wAlignment == wAlign ? 1 : 0) : 2);
}

void CRichEditView::OnBullet() {
    PARAFORMAT pf = GetParaFormatSelection();
    // Paragraphs with mixed or other numbering get the bullet; only a selection bulleted
    // throughout loses it.
    const bool bLigar = !((pf.dwMask & PFM_NUMBERING) && pf.wNumbering == PFN_BULLET);
    PARAFORMAT novo;
    // Numbering and indents are set together so that the hanging offset comes and goes with the
    // bullet. Where the start indents differ, all selected paragraphs get 0.
    novo.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    novo.wNumbering = bLigar ? PFN_BULLET : 0;
    // A bullet hangs the text a quarter inch to its right; without it the indent goes back.
    novo.dxStartIndent = (pf.dwMask & PFM_STARTINDENT) ? pf.dxStartIndent : 0;
    novo.dxOffset = bLigar ? 360 : 0;
    SetParaFormat(novo);
}

void CRichEditView::OnUpdateBullet(CCmdUI* pCmdUI) {
    const PARAFORMAT& pf = GetParaFormatSelection();
    pCmdUI->Enable(true);
    pCmdUI->SetCheck((pf.dwMask & PFM_NUMBERING) ? (pf.wNumbering == PFN_BULLET ? 1 : 0) : 2);
}

void CRichEditView::OnColorPick(COLORREF cor) {
    CHARFORMAT cf;
    cf.dwMask = CFM_COLOR;
    // Leaves the automatic-colour effect clear, so that the colour given is the one used.
    cf.dwEffects = 0;
    cf.crTextColor = cor;
    SetCharFormat(cf);
}

void CRichEditView::OnColorDefault() {
    CHARFORMAT cf;
    cf.dwMask = CFM_COLOR;
    // With this effect set the colour value is not consulted, so it stays at its default.
    cf.dwEffects = CFE_AUTOCOLOR;
    SetCharFormat(cf);
}

// Fills the dialog from the selection and applies its answer. A face or size that varies over the
// selection is left at the dialog record's own default, and a mixed effect shows as off.
void CRichEditView::OnFormatFont() {
    const CHARFORMAT& atual = GetCharFormatSelection();
    RegistroFonte r;
    if (atual.dwMask & CFM_FACE) r.face = atual.szFaceName;
    if ((atual.dwMask & CFM_SIZE) && atual.yHeight > 0) r.nTwips = atual.yHeight;
    r.bNegrito = (atual.dwMask & CFM_BOLD) && (atual.dwEffects & CFE_BOLD);
    r.bItalico = (atual.dwMask & CFM_ITALIC) && (atual.dwEffects & CFE_ITALIC);
    r.bSublinhado = (atual.dwMask & CFM_UNDERLINE) && (atual.dwEffects & CFE_UNDERLINE);
    // The automatic colour has no value of its own and is shown as black, 0; the comparison
    // further down relies on this same value.
    r.cor = (atual.dwEffects & CFE_AUTOCOLOR) ? 0 : atual.crTextColor;
    CFontDialog dlg(r);
    if (dlg.DoModal() != IDOK) return;
    const RegistroFonte& f = dlg.GetFonte();
    CHARFORMAT cf;
    // All six attributes are written on OK, so a mixed selection comes out uniform in each of
    // them.
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;
    CopiarFaceFormato(cf.szFaceName, f.face);
    // The bounds are 1 point (20 twips) and 1638 points (32760 twips).
    cf.yHeight = std::clamp(f.nTwips, 20, 32760);
    cf.dwEffects = (f.bNegrito ? std::uint32_t(CFE_BOLD) : 0u) | (f.bItalico ? std::uint32_t(CFE_ITALIC) : 0u) |
                   (f.bSublinhado ? std::uint32_t(CFE_UNDERLINE) : 0u);
    cf.crTextColor = f.cor;
    // The automatic colour stays automatic unless the dialog picked another one.
    if ((atual.dwEffects & CFE_AUTOCOLOR) && f.cor == r.cor) cf.dwEffects |= CFE_AUTOCOLOR;
    SetCharFormat(cf);
}

// ---------------------------------------------------------------------- find and replace
bool CRichEditView::FindText(const PedidoLocalizar& p) {
    if (p.texto.empty()) return false;
    FINDTEXTEX ft;
    ft.lpstrText = p.texto;
    const CHARRANGE sel = m_pCtrl->GetSel();
    const unsigned nFlags = (p.bAbaixo ? unsigned(FR_DOWN) : 0u) | (p.bPalavra ? unsigned(FR_WHOLEWORD) : 0u) |
                           (p.bMaiusculas ? unsigned(FR_MATCHCASE) : 0u);
    // The search leaves from the edge of the selection that faces its direction, so a match just
    // selected is not found again. With 10 to 14 selected, downwards covers 14 to the end and
    // upwards goes from 10 back to 0. It does not wrap around.
    if (p.bAbaixo)
        ft.chrg = {sel.cpMax, -1};
    else
        ft.chrg = {sel.cpMin, 0};
    // A failed search leaves the selection where it was.
    if (m_pCtrl->FindText(nFlags, ft) < 0) return false;
    m_pCtrl->SetSel(ft.chrgText);
    return true;
}

bool CRichEditView::ProcurarERealcar(const PedidoLocalizar& p, bool) {
    // Stored before searching, so a text that was not found can still be repeated. The unnamed
    // flag is not used here.
    m_procura = p;
    m_bProcurou = true;
    if (FindText(p)) return true;
    OnTextNotFound(p.texto);
    return false;
}

void CRichEditView::DialogoLocalizar(bool bSubstituir) {
    // Begins with the last request, so the options and replacement text are offered again.
    PedidoLocalizar p = m_procura;
    p.bSubstituir = bSubstituir;
    // The dialog starts from the selection when it is a short piece of one line.
    const std::string sel = m_pCtrl->GetSelText();
    // The limit counts UTF-8 bytes, so accented letters use up more than one each.
    if (!sel.empty() && sel.size() < 128 && sel.find_first_of("\r\n") == std::string::npos) p.texto = sel;
    // The callback runs while the dialog is still open, once per click, on the request as the
    // fields stood at that click.
    localizar::atual().Executar(p, this, [this](const AcaoLocalizar& a) {
        PedidoLocalizar q = a.pedido;
        switch (a.tipo) {
        case AcaoLocalizar::LocalizarProxima:
            ProcurarERealcar(q, false);
            break;
        case AcaoLocalizar::Substituir: {
            // Replacing goes downwards whatever direction an earlier search had.
            q.bAbaixo = true;
            // The selection is a match already: replace it, then go to the next one.
            PedidoLocalizar aqui = q;
            const CHARRANGE sel = m_pCtrl->GetSel();
            // FindText starts at the selection's end, so the selection must be collapsed to its
            // start to test it. With 5 to 8 selected, the search leaves from 5 and must come back
            // with exactly 5 to 8; any other result restores the selection and replaces nothing.
            m_pCtrl->SetSel(sel.cpMin, sel.cpMin);
            if (FindText(aqui) && m_pCtrl->GetSel().cpMin == sel.cpMin && m_pCtrl->GetSel().cpMax == sel.cpMax)
                m_pCtrl->ReplaceSel(q.substituto, true);
            else
                m_pCtrl->SetSel(sel);
            ProcurarERealcar(q, false);
            break;
        }
        case AcaoLocalizar::SubstituirTudo: {
            q.bAbaixo = true;
            // Stored here because the loop calls FindText directly, not through ProcurarERealcar.
            m_procura = q;
            m_bProcurou = true;
            // Starts at the top, so text before the caret is covered too.
            m_pCtrl->SetSel(0, 0);
            bool bAchou = false;
            while (FindText(q)) {
                bAchou = true;
                m_pCtrl->ReplaceSel(q.substituto, true);
            }
            // The search that ends the loop always fails, so the message is shown only when not
            // even one match was found.
            if (!bAchou) OnTextNotFound(q.texto);
            break;
        }
        }
    });
}

void CRichEditView::OnEditFind() { DialogoLocalizar(false); }
void CRichEditView::OnEditReplace() { DialogoLocalizar(true); }

void CRichEditView::OnEditRepeat() {
    // With nothing to repeat, the find dialog opens instead.
    if (!m_bProcurou || m_procura.texto.empty()) {
        OnEditFind();
        return;
    }
    ProcurarERealcar(m_procura, false);
}

// ---------------------------------------------------------------------- clipboard
std::vector<CRichEditView::FormatoColagem> CRichEditView::FormatosOferecidos(const QMimeData* dados) {
    std::vector<FormatoColagem> r;
    if (!dados) return r;
    if (dados->hasFormat("text/rtf") || dados->hasFormat("application/rtf") ||
        dados->hasFormat("application/x-qt-windows-mime;value=\"Rich Text Format\""))
        r.push_back(ColarRtf);
    if (dados->hasText()) r.push_back(ColarTexto);
    if (dados->hasImage()) r.push_back(ColarImagem);
    return r;
}

void CRichEditView::OnUpdatePasteSpecial(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_pCtrl->isReadOnly() && !FormatosOferecidos(QApplication::clipboard()->mimeData()).empty());
}

void CRichEditView::ColarFormato(FormatoColagem f) {
    // The clipboard is read again here and may have changed since the formats were offered, hence
    // the checks for missing data and a null image.
    const QMimeData* dados = QApplication::clipboard()->mimeData();
    if (!dados) return;
    switch (f) {
    case ColarRtf: m_pCtrl->Paste(); break; // the control takes RTF first
    // Inserts the plain text directly, since the control's own Paste would prefer RTF when both
    // are present.
    case ColarTexto: m_pCtrl->ReplaceSel(dados->text().toStdString(), true); break;
    case ColarImagem: {
        // The picture goes in as the RTF of a PNG picture at the screen's size.
        const QImage img = qvariant_cast<QImage>(dados->imageData());
        if (img.isNull()) return;
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        if (!img.save(&b, "PNG")) return;
        // Keeps a zero resolution from making PixelsParaTwips answer 0 for both sizes.
        const int dpi = std::max(1, logicalDpiX());
        // The picture's own size goes in pixels and its goal size in twips: 192 x 96 pixels at 96
        // dpi gives goals of 2880 and 1440. The PNG bytes follow as hexadecimal digits.
        std::string rtf = "{\\rtf1\\ansi{\\pict\\pngblip\\picw" + std::to_string(img.width()) + "\\pich" +
                          std::to_string(img.height()) + "\\picwgoal" +
                          std::to_string(PixelsParaTwips(img.width(), dpi)) + "\\pichgoal" +
                          std::to_string(PixelsParaTwips(img.height(), dpi)) + "\n" + png.toHex().toStdString() +
                          "}}";
        // The selection flag makes the picture replace the selection; without it the whole content
        // would be replaced.
        m_pCtrl->StreamIn(SF_RTF | SFF_SELECTION, rtf);
        break;
    }
    }
}

void CRichEditView::OnPasteSpecial() {
    const auto formatos = FormatosOferecidos(QApplication::clipboard()->mimeData());
    if (formatos.empty()) return;
    PedidoMensagem p;
    p.texto = "Colar como:";
    p.titulo = "Colar especial";
    p.nTipo = MB_ICONQUESTION;
    for (FormatoColagem f : formatos)
        p.botoes.push_back(f == ColarRtf ? "Texto &formatado (RTF)" : f == ColarTexto ? "Texto &sem formatação" : "&Imagem");
    p.botoes.push_back("Cancelar");
    p.nPadrao = 0;
    // Cancel is the last button, so its index equals the number of formats: with RTF and text
    // offered, the buttons are 0 and 1 and Cancel is 2.
    p.nCancelar = int(formatos.size());
    const int i = prompts::atual().mensagem(p);
    // Cancel and any index outside the list paste nothing.
    if (i >= 0 && i < int(formatos.size())) ColarFormato(formatos[std::size_t(i)]);
}

// The answer points into *pGuarda, so the caller's document must outlive its use. Null unless
// exactly one character is selected and it is an object.
const rtf::Embutido* CRichEditView::ItemSelecionado(rtf::Documento* pGuarda) const {
    const CHARRANGE sel = m_pCtrl->GetSel();
    if (sel.cpMax - sel.cpMin != 1 || !(m_pCtrl->GetSelectionType() & SEL_OBJECT)) return nullptr;
    *pGuarda = m_pCtrl->ObterDocumento(true);
    return pGuarda->embutidos.size() == 1 ? &pGuarda->embutidos.front() : nullptr;
}

void CRichEditView::OnUpdateObjectProperties(CCmdUI* pCmdUI) {
    rtf::Documento d;
    pCmdUI->Enable(ItemSelecionado(&d) != nullptr);
}

void CRichEditView::OnObjectProperties() {
    rtf::Documento d;
    const rtf::Embutido* e = ItemSelecionado(&d);
    if (!e) return;
    std::string classe = e->tipo == rtf::Embutido::Tipo::Objeto ? (e->strClasse.empty() ? "Objeto" : e->strClasse) : "Imagem";
    // An object's own size is preferred; pictures, and objects without one, use the size of the
    // image.
    long w = e->tipo == rtf::Embutido::Tipo::Objeto && e->nLarguraObjeto > 0 ? e->nLarguraObjeto : e->imagem.nLarguraMeta;
    long h = e->tipo == rtf::Embutido::Tipo::Objeto && e->nAlturaObjeto > 0 ? e->nAlturaObjeto : e->imagem.nAlturaMeta;
    char tam[96];
    // An inch is 1440 twips and 2.54 cm, so 2880 x 1440 shows as 5.08 x 2.54 cm.
    std::snprintf(tam, sizeof tam, "%.2f x %.2f cm", w * 2.54 / 1440.0, h * 2.54 / 1440.0);
    PedidoMensagem p;
    p.texto = "Tipo: " + classe + "\nTamanho: " + tam;
    p.titulo = "Propriedades do objeto";
    p.nTipo = MB_OK | MB_ICONINFORMATION;
    prompts::atual().mensagem(p);
}

// The base hooks leave copying to the control and accept every paste without handling it, so the
// control does both.
QMimeData* CRichEditView::GetClipboardData(const CHARRANGE&) { return nullptr; }
bool CRichEditView::QueryAcceptData(const QMimeData*, bool, bool& bFeito) {
    bFeito = false;
    return true;
}

// ---------------------------------------------------------------------- context menu
std::vector<ItemMenu> CRichEditView::GetContextMenu(unsigned) { return {}; }

void CRichEditView::AbrirMenuContexto(QPoint global) {
    std::vector<ItemMenu> itens = GetContextMenu(m_pCtrl->GetSelectionType());
    // The base GetContextMenu gives no items, so no menu opens unless a derived view supplies
    // some.
    if (itens.empty()) return;
    AbrirMenuPopup(itens, global.x(), global.y(), this);
}

// Opens the menu for Shift+F10, the Menu key and context-menu events. True stops the event there,
// even when the menu turned out empty.
bool CRichEditView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o == m_pCtrl) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier)) {
            // At the end of the selection, in the control's coordinates.
            QPoint p = m_pCtrl->GetCharPos(m_pCtrl->GetSel().cpMax);
            // GetCharPos answers in viewport coordinates, so the viewport does the mapping, not
            // the control around it.
            AbrirMenuContexto(m_pCtrl->viewport()->mapToGlobal(p));
            return true;
        }
        if (k->key() == Qt::Key_Menu) {
            QPoint p = m_pCtrl->GetCharPos(m_pCtrl->GetSel().cpMax);
            AbrirMenuContexto(m_pCtrl->viewport()->mapToGlobal(p));
            return true;
        }
    }
    if (e->type() == QEvent::ContextMenu && (o == m_pCtrl || o == m_pCtrl->viewport())) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        AbrirMenuContexto(c->globalPos());
        return true;
    }
    return CView::eventFilter(o, e);
}

// ---------------------------------------------------------------------- printing
bool CRichEditView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CRichEditView::OnBeginPrinting(CDC*, CPrintInfo*) {
    // Entry i holds the first character of page i + 1, so the list begins with page 1 at character
    // 0.
    m_paginas.assign(1, 0);
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*) {
    // A null range is the rich-edit way to let go of the layout cached between pages.
    m_pCtrl->FormatRange(nullptr, false);
    m_paginas.clear();
}

// Lays out one page from nInicio and answers the first character that did not fit, which is where
// the next page starts. It draws only when there is both a painter and print information;
// otherwise it just measures.
long CRichEditView::ImprimirPagina(CDC* pDC, CPrintInfo* pInfo, long nInicio) {
    QPainter* p = pDC->Painter();
    FORMATRANGE fr;
    fr.hdc = p;
    fr.hdcTarget = p ? p->device() : nullptr;
    fr.rcPage = GetPageRect();
    fr.rc = GetPrintRect();
    // The painter starts at the printable area's corner, not at the paper's.
    if (auto* pr = dynamic_cast<QPrinter*>(fr.hdcTarget)) {
        const QRectF papel = pr->paperRect(QPrinter::DevicePixel);
        const QRectF pagina = pr->pageRect(QPrinter::DevicePixel);
        // An unprintable strip of 150 pixels at 600 dpi is 360 twips, so a left edge of 1440
        // becomes 1080 from the painter's origin.
        const long dx = PixelsParaTwips(long(pagina.left() - papel.left()), pr->logicalDpiX());
        const long dy = PixelsParaTwips(long(pagina.top() - papel.top()), pr->logicalDpiY());
        // Opposite edges move by the same amount, so the area keeps its size and the page breaks
        // do not change.
        fr.rc.left -= dx;
        fr.rc.right -= dx;
        fr.rc.top -= dy;
        fr.rc.bottom -= dy;
    }
    fr.chrg = {nInicio, -1};
    return m_pCtrl->FormatRange(&fr, pInfo != nullptr && p != nullptr);
}

void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // Lets a page be printed without OnBeginPrinting having run.
    if (m_paginas.empty()) m_paginas.assign(1, 0);
    const long nTamanho = m_pCtrl->GetTextLength();
    const unsigned nPagina = pInfo ? pInfo->m_nCurPage : 1;
    // Pages before the first one printed are laid out without drawing, to know where it starts.
    while (m_paginas.size() < nPagina && m_paginas.back() < nTamanho) {
        // Uses the same unshifted area as ImprimirPagina, so both break pages alike. Asked for
        // page 3 with only page 1 known, the loop might add 1800 and then 3500, and page 3 starts
        // at 3500.
        FORMATRANGE fr;
        fr.hdc = nullptr;
        fr.hdcTarget = pDC->Painter() ? pDC->Painter()->device() : nullptr;
        fr.rcPage = GetPageRect();
        fr.rc = GetPrintRect();
        fr.chrg = {m_paginas.back(), -1};
        long n = m_pCtrl->FormatRange(&fr, false);
        if (n <= m_paginas.back()) break; // no progress: nothing more to lay out
        m_paginas.push_back(n);
    }
    // The page asked for lies past the end of the text. Page 1 is exempt from the length test, so
    // an empty document still prints one page.
    if (m_paginas.size() < nPagina || (nPagina > 1 && m_paginas[nPagina - 1] >= nTamanho)) {
        if (pInfo) pInfo->m_bContinuePrinting = false;
        return;
    }
    const long nFim = ImprimirPagina(pDC, pInfo, m_paginas[nPagina - 1]);
    // The next start is added only when it is not known yet; printing an earlier page again must
    // not append a second entry.
    if (m_paginas.size() == nPagina) m_paginas.push_back(nFim);
    ImprimirCabecalhoRodape(pDC, pInfo);
    // The page count becomes known with the last page.
    if (pInfo && nFim >= nTamanho) pInfo->SetMaxPage(nPagina);
}

void CRichEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    // Without print information there is no page to decide on.
    if (!pInfo) return;
    const unsigned n = pInfo->m_nCurPage;
    // Page 1 and jobs with a known count compare with the maximum. Otherwise page n goes on only
    // if OnPrint has recorded its start and text remains there: after page 2 the list has three
    // entries, and page 3 is printed when the third lies before the end of the text.
    pInfo->m_bContinuePrinting =
        n == 1 || pInfo->GetMaxPage() != CPrintInfo::kPaginasDesconhecidas ? n <= pInfo->GetMaxPage()
                                                                              : (n - 1 < m_paginas.size() &&
                                                                                 m_paginas[n - 1] < m_pCtrl->GetTextLength());
}
