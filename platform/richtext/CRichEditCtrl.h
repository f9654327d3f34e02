#pragma once
// The rich-text control: a QTextEdit speaking the rich-edit records.
//
// What it offers, by the rich-edit names the report editor calls:
// - selection: GetSel / SetSel (character positions, a paragraph mark counts one; -1 = end),
//   GetSelText, ReplaceSel ("\r\n", "\r" or "\n" make a paragraph, "\v" a line break; without
//   bCanUndo it empties the undo buffer),
//   GetTextLength, GetLineCount, HideSelection, GetSelectionType, GetCharPos, signals
//   SelChange and Change.
// - formats: GetSelectionCharFormat / SetSelectionCharFormat (CHARFORMAT: the mask says what
//   is uniform over the selection; an empty selection answers and sets the insertion format),
//   GetDefaultCharFormat / SetDefaultCharFormat, GetParaFormat / SetParaFormat (PARAFORMAT,
//   over the selected paragraphs). Heights, offsets and indents are kept exactly in twips.
// - the content as a model: ObterDocumento / DefinirDocumento (rtf::Documento). A whole new
//   content (DefinirDocumento, StreamIn without SFF_SELECTION) comes in a new QTextDocument:
//   follow the control's signals, not the document's.
// - streaming: StreamIn / StreamOut with SF_RTF or SF_TEXT, optionally SFF_SELECTION; plain
//   text in the encoding the caller names (rtf::Codificacao).
// - clipboard: Copy, Cut, Paste (RTF first, then text), CanPaste, Clear.
// - Undo, Redo, CanUndo, CanRedo, EmptyUndoBuffer, GetModify / SetModify, LimitText,
//   SetReadOnly, SetOptions / GetOptions (automatic word selection, read-only, selection bar),
//   FindText (case, whole word, direction).
// - layout: SetTargetDevice (no wrap, wrap to the window, wrap to a line width in twips),
//   GetRect / SetRect (the formatting rectangle, EM_GETRECT / EM_SETRECT), FormatRange
//   (lays a range out on a device at its resolution, page by page, drawing or measuring).
#include "platform/FormatoCaracteres.h"
#include "platform/core/rtf/DocumentoRico.h"
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"

#include <QPalette>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QPaintDevice;
class QPainter;

// Stream formats and flags.
enum : int { SF_TEXT = 0x1, SF_RTF = 0x2, SFF_SELECTION = 0x8000 };
// What a selection holds.
enum : unsigned { SEL_EMPTY = 0x0, SEL_TEXT = 0x1, SEL_OBJECT = 0x2, SEL_MULTICHAR = 0x4, SEL_MULTIOBJECT = 0x8 };
// Find flags.
enum : unsigned { FR_DOWN = 0x1, FR_WHOLEWORD = 0x2, FR_MATCHCASE = 0x4 };
// Options and how SetOptions combines them.
enum : unsigned { ECO_AUTOWORDSELECTION = 0x1, ECO_READONLY = 0x800, ECO_SELECTIONBAR = 0x01000000 };
enum : int { ECOOP_SET = 1, ECOOP_OR = 2, ECOOP_AND = 3, ECOOP_XOR = 4 };
// Character-format mask of everything the control keeps.
inline constexpr std::uint32_t CFM_ALL_QRX = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED |
                                             CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
inline constexpr std::uint32_t PFM_ALL_QRX =
    PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;

struct CHARRANGE {
    long cpMin = 0;
    long cpMax = 0;
};
struct FINDTEXTEX {
    CHARRANGE chrg;          // where to look; backwards from cpMin down to cpMax without FR_DOWN
    std::string lpstrText;   // UTF-8
    CHARRANGE chrgText;      // the match found
};
// A rectangle in twips (right and bottom exclusive).
struct RetanguloTwips {
    long left = 0, top = 0, right = 0, bottom = 0;
};
struct FORMATRANGE {
    QPainter* hdc = nullptr;          // where to draw; may be null when only measuring
    QPaintDevice* hdcTarget = nullptr; // whose resolution lays the text out (hdc's device when null)
    RetanguloTwips rc;                // the text's area on the page; measuring lowers bottom to the text
    RetanguloTwips rcPage;            // the whole page
    CHARRANGE chrg;                   // the characters to lay out (cpMax -1: to the end)
};

class CRichEditCtrl : public QTextEdit {
    Q_OBJECT
public:
    explicit CRichEditCtrl(QWidget* pai = nullptr);
    ~CRichEditCtrl() override;

    // Selection and text.
    void GetSel(long& nInicio, long& nFim) const;
    CHARRANGE GetSel() const;
    void SetSel(long nInicio, long nFim);
    void SetSel(const CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
    std::string GetSelText() const; // UTF-8, paragraphs as "\r\n"
    void ReplaceSel(std::string_view utf8, bool bCanUndo = false);
    long GetTextLength() const;
    int GetLineCount() const;
    void HideSelection(bool bOcultar);
    unsigned GetSelectionType() const;
    // Top-left of a character, in client (viewport) coordinates.
    QPoint GetCharPos(long nCaractere) const;

    // Formats.
    std::uint32_t GetSelectionCharFormat(CHARFORMAT& cf) const;
    bool SetSelectionCharFormat(const CHARFORMAT& cf);
    std::uint32_t GetDefaultCharFormat(CHARFORMAT& cf) const;
    bool SetDefaultCharFormat(const CHARFORMAT& cf);
    std::uint32_t GetParaFormat(PARAFORMAT& pf) const;
    bool SetParaFormat(const PARAFORMAT& pf);

    // The content as a model (the selection's only with bSelecao).
    rtf::Documento ObterDocumento(bool bSelecao = false) const;
    void DefinirDocumento(rtf::Documento doc);

    // Streaming. StreamIn answers how the read went (text always reads whole); pErro gets the
    // reader's message.
    rtf::ResultadoLeitura StreamIn(int nFormato, std::string_view dados,
                                   rtf::Codificacao cod = rtf::Codificacao::Utf8, std::string* pErro = nullptr);
    std::string StreamOut(int nFormato, rtf::Codificacao cod = rtf::Codificacao::Utf8) const;

    // Clipboard.
    void Copy();
    void Cut();
    void Paste();
    bool CanPaste() const;
    void Clear();

    // Editing state.
    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();
    void EmptyUndoBuffer();
    bool GetModify() const;
    void SetModify(bool bModificado = true);
    void LimitText(long nMaximo = 0); // 0: the default limit of 64 000 characters
    long GetLimitText() const { return m_nLimite; }
    bool SetReadOnly(bool bSomenteLeitura = true);
    unsigned GetOptions() const;
    void SetOptions(int nOperacao, unsigned nOpcoes);
    long FindText(unsigned nFlags, FINDTEXTEX& ft) const;

    // Layout.
    // Wrap: null device with width 1 = no wrap; width 0 = wrap to the window; otherwise wrap
    // at that line width in twips (the printer's line).
    bool SetTargetDevice(QPaintDevice* pDispositivo, long nLarguraLinha);
    // The formatting rectangle, in client (viewport) coordinates.
    void GetRect(QRect& r) const;
    void SetRect(const QRect& r);
    // Lays chrg out inside rc at the resolution of hdcTarget (or hdc's device); draws it when
    // bExibir and hdc is set. Lines are never cut: answers the first character that did not
    // fit (the text length when all did). Measuring lowers rc.bottom to the last line laid out.
    long FormatRange(FORMATRANGE* pfr, bool bExibir = true);

    // Clipboard hooks of the view around the control: the data of a copy of a range (null:
    // the control's own), and a paste the view takes itself (true: done, nothing more).
    using GanchoCopia = std::function<QMimeData*(const CHARRANGE&)>;
    using GanchoColagem = std::function<bool(const QMimeData*)>;
    void DefinirGanchosAreaTransferencia(GanchoCopia copiar, GanchoColagem colar) {
        m_ganchoCopia = std::move(copiar);
        m_ganchoColagem = std::move(colar);
    }

signals:
    void SelChange();
    void Change();

protected:
    bool canInsertFromMimeData(const QMimeData* dados) const override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* dados) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Impressao;
    long Espaco(long nInserir) const; // how many of nInserir characters the limit lets in
    void AplicarQuebra();
    void AplicarRetangulo();
    void AplicarRetangulo(QTextDocument& doc) const;
    QTextDocument* NovoDocumento() const;
    void TrocarDocumento(QTextDocument* novo);
    void InserirNaSelecao(rtf::Documento d);
    void AoMudarCursor();

    rtf::FormatoCaracteres m_fcPadrao;
    long m_nLimite = 0x7FFFFFFF;
    unsigned m_nOpcoes = 0;
    long m_nLarguraLinha = 0;  // twips; 0 wrap to window, 1 no wrap
    int m_nDpi = 96;
    QRect m_rectFormatacao;    // empty: the whole viewport
    CHARRANGE m_selAnterior{-1, -1};
    bool m_bSelecaoOculta = false;
    QPalette m_paletaSelecao;
    quint64 m_nRevisao = 0;    // counts content changes, for the cached printing layout
    rtf::Documento m_pagina;   // code page, paper and margins as read, written back with the text
    std::unique_ptr<Impressao> m_pImpressao;
    GanchoCopia m_ganchoCopia;
    GanchoColagem m_ganchoColagem;
};
