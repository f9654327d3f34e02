#pragma once
// The rich-edit view: a view that is a rich-text control (the control fills it), with
// word wrap, page margins and paper size in twips, printing of the text page by page,
// print preview, the character and paragraph commands, find and replace, the font
// dialog, Paste Special, object properties and the context menu.
//
// Commands it answers: bold 32823, italic 32824, underline 32825, bullet 32775, left /
// centre / right 32827-32829 (with their check marks), font 57696, find 57636, repeat
// 57640, replace 57641, paste special 57639, object properties 57860, and the edit
// commands cut / copy / paste / clear / select all / undo.
#include "platform/Molduras.h"
#include "platform/core/Tipos.h"
#include "platform/richtext/CRichEditCtrl.h"

#include <QSize>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CRichEditDoc;
class CDC;
class CPrintInfo;
class QMimeData;
struct ItemMenu;

// The find and replace dialogs, through a service a test replaces.
struct PedidoLocalizar {
    bool bSubstituir = false; // the replace dialog
    std::string texto;        // what to find (UTF-8)
    std::string substituto;   // replace with
    bool bMaiusculas = false; // match case
    bool bPalavra = false;    // whole word
    bool bAbaixo = true;      // direction (find only)
};
struct AcaoLocalizar {
    enum Tipo { LocalizarProxima, Substituir, SubstituirTudo };
    Tipo tipo = LocalizarProxima;
    PedidoLocalizar pedido; // the fields as they stand when the button is pressed
};
class ServicoLocalizar {
public:
    virtual ~ServicoLocalizar() = default;
    // Runs the dialog on `pedido`; every button press calls agir, until the dialog closes.
    // The Qt service shows a dialog; a test gives its own actions.
    virtual void Executar(const PedidoLocalizar& pedido, QWidget* pPai, const std::function<void(const AcaoLocalizar&)>& agir);
};
namespace localizar {
ServicoLocalizar* instalar(ServicoLocalizar* s); // null: the Qt dialog
ServicoLocalizar& atual();
} // namespace localizar

class CRichEditView : public CView {
public:
    CRichEditView();
    ~CRichEditView() override;

    CRichEditCtrl& GetRichEditCtrl() const { return *m_pCtrl; }
    CRichEditDoc* GetDocument() const;

    // Word wrap: none, to the window, to the printed line (paper width less the margins).
    enum { WrapNone = 0, WrapToWindow = 1, WrapToTargetDevice = 2 };
    int m_nWordWrap = WrapToWindow;
    // Applies m_nWordWrap to the control (lays the text out again).
    virtual void WrapChanged();

    // Page margins (left, top, right, bottom) and paper size, twips.
    void SetMargins(const Retangulo& r) { m_rectMargin = r; }
    Retangulo GetMargins() const { return m_rectMargin; }
    void SetPaperSize(QSize s) { m_sizePaper = s; }
    QSize GetPaperSize() const { return m_sizePaper; }
    // The printed line: paper width less the side margins (twips, never below 1).
    long GetPrintWidth() const;
    // The text's area on the page and the whole page, twips.
    RetanguloTwips GetPrintRect() const;
    RetanguloTwips GetPageRect() const;
    // Paper size from a printer (twips) and the wrap to its line, when that wrap is on.
    void OnPrinterChanged(const class QPrinter& impressora);

    // The text streamed in or out of an archive (the document's Serialize): whole, or into
    // and out of the selection.
    void Stream(CArchive& ar, bool bSelecao);
    // Empties the text, its undo buffer and its modified flag.
    virtual void DeleteContents();
    // Plain text: the encoding of the file read last, written back the same; a forced one
    // (MS-DOS text handed over as Windows-1252 by its file) is used both ways.
    rtf::Codificacao CodificacaoTexto() const { return m_codTexto; }
    void DefinirCodificacaoTexto(std::optional<rtf::Codificacao> cod) { m_codForcada = cod; if (cod) m_codTexto = *cod; }

    // Character and paragraph format of the selection, read again on every call while the
    // synchronisation flags are set (otherwise the last one read).
    bool m_bSyncCharFormat = true;
    bool m_bSyncParaFormat = true;
    CHARFORMAT& GetCharFormatSelection();
    void SetCharFormat(const CHARFORMAT& cf);
    PARAFORMAT& GetParaFormatSelection();
    void SetParaFormat(const PARAFORMAT& pf);

    // Toggles an effect on the selection / sets an alignment, and their check updates.
    void OnCharEffect(std::uint32_t dwMask, std::uint32_t dwEffect);
    void OnUpdateCharEffect(CCmdUI* pCmdUI, std::uint32_t dwMask, std::uint32_t dwEffect);
    void OnParaAlign(std::uint16_t wAlign);
    void OnUpdateParaAlign(CCmdUI* pCmdUI, std::uint16_t wAlign);
    void OnBullet();
    void OnUpdateBullet(CCmdUI* pCmdUI);
    // The colour of the selection (CFE_AUTOCOLOR for the automatic colour).
    void OnColorPick(COLORREF cor);
    void OnColorDefault();
    void OnFormatFont();

    // Find and replace.
    void OnEditFind();
    void OnEditReplace();
    void OnEditRepeat();
    // Finds the next match from the selection and selects it; false when there is none.
    bool FindText(const PedidoLocalizar& p);
    // Nothing (more) found; default: nothing to add.
    virtual void OnTextNotFound(const std::string& texto) {}
    const PedidoLocalizar& UltimaProcura() const { return m_procura; }

    // Paste Special: the formats the clipboard offers (RTF, text, picture), one chosen.
    enum FormatoColagem { ColarRtf, ColarTexto, ColarImagem };
    static std::vector<FormatoColagem> FormatosOferecidos(const QMimeData* dados);
    void OnPasteSpecial();
    void OnUpdatePasteSpecial(CCmdUI* pCmdUI);
    // The class and size of the selected embedded item.
    void OnObjectProperties();
    void OnUpdateObjectProperties(CCmdUI* pCmdUI);
    // The embedded item of the selection when it is exactly one, else null.
    const rtf::Embutido* ItemSelecionado(rtf::Documento* pGuarda) const;

    // Context menu: the items for a selection type (empty: none opens). Shift+F10 and the
    // right button open it; the menu's command goes to the view.
    virtual std::vector<ItemMenu> GetContextMenu(unsigned nTipoSelecao);
    void AbrirMenuContexto(QPoint global);

    // Clipboard hooks: the data of a copy of a range (null: the control's own), and whether
    // a paste is taken (false: refused; bFeito set by a hook that pasted itself).
    virtual QMimeData* GetClipboardData(const CHARRANGE& faixa);
    virtual bool QueryAcceptData(const QMimeData* dados, bool bColar, bool& bFeito);

    // Printing: every page's text inside the margins; after each page PrintPageFooter
    // (the derived view's header and footer).
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void ImprimirCabecalhoRodape(CDC* pDC, CPrintInfo* pInfo) {}
    // Start of each page laid out so far (index 0: page 1).
    const std::vector<long>& InicioPaginas() const { return m_paginas; }

    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The control's text changed (EN_CHANGE) and its selection moved.
    virtual void OnChange() {}
    virtual void OnSelChange() {}

    Retangulo m_rectMargin{1800, 1440, 1800, 1440};
    QSize m_sizePaper{12240, 15840}; // Letter

private:
    long ImprimirPagina(CDC* pDC, CPrintInfo* pInfo, long nInicio);
    bool ProcurarERealcar(const PedidoLocalizar& p, bool bDoInicioSemAchar);
    void DialogoLocalizar(bool bSubstituir);
    void ColarFormato(FormatoColagem f);

    CRichEditCtrl* m_pCtrl;
    CHARFORMAT m_cf;
    PARAFORMAT m_pf;
    PedidoLocalizar m_procura;
    bool m_bProcurou = false;
    std::vector<long> m_paginas;
    rtf::Codificacao m_codTexto = rtf::Codificacao::Utf8;
    std::optional<rtf::Codificacao> m_codForcada;
};
