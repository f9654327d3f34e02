/*
 * Runs a popup of text colours whose rows are painted here instead of by the platform's style. A
 * proxy style set on the QMenu catches the sizing and drawing of menu items, finds a row's command
 * by its label, and calls back MeasureItem and DrawItem; anything else goes on to the base style.
 * GetColor maps a command to its colour through two tables, so the swatch on a row and the colour
 * a caller asks for come from the same place.
 */
#include "editor/CMenuCores.h"

#include "platform/Molduras.h"
#include "resources/Strings.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <array>

namespace {

// The default palette's 20 reserved colours.
constexpr std::array<COLORREF, 20> kPaleta = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};
// The palette entry of each command from 32779 (the last, "Automático", has none).
constexpr std::array<int, CMenuCores::kItens> kEntrada = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19, -1};

// COLORREF keeps red in its low byte, unlike Qt's packed colours, so the channels are passed one
// by one.
QColor CorQt(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Pixels kept free at the left of a row for the swatch; MeasureItem adds them to the width and
// DrawItem starts the label after them.
constexpr int kMargemTexto = 50;

// Draws and sizes the menu's items through the menu's owner.
class EstiloMenuCores : public QProxyStyle {
public:
    explicit EstiloMenuCores(const CMenuCores& dono) : m_dono(dono) {}

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e == CE_MenuItem && item) {
            if (unsigned nId = Comando(w, item)) {
                m_dono.DrawItem(*p, item->rect, nId, item->state & State_Selected, item->state & State_HasFocus);
                return;
            }
        }
        QProxyStyle::drawControl(e, o, p, w);
    }

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (t == CT_MenuItem && item)
            if (unsigned nId = Comando(w, item)) {
                int cx = 0, cy = 0;
                m_dono.MeasureItem(nId, cx, cy);
                // The size replaces the base style's, so a row gets no padding beyond what
                // MeasureItem adds.
                return {cx, cy};
            }
        return QProxyStyle::sizeFromContents(t, o, s, w);
    }

private:
    // The item's command: its label is the string of its command.
    static unsigned Comando(const QWidget* w, const QStyleOptionMenuItem* item) {
        // The style option carries no command number, so the row is matched to an action by its
        // text. Two equal labels would both give the first one's command; 0 means no match and
        // leaves the row to the base style.
        const auto* menu = qobject_cast<const QMenu*>(w);
        if (!menu) return 0;
        for (QAction* a : menu->actions())
            if (a->text() == item->text) return a->data().toUInt();
        return 0;
    }
    const CMenuCores& m_dono;
};

} // namespace

// The style is declared before the menu so that it is destroyed after it: QWidget::setStyle does
// not take ownership, and the menu must not outlive its style.
struct CMenuCores::Impl {
    explicit Impl(const CMenuCores& dono) : estilo(dono) { menu.setStyle(&estilo); }
    EstiloMenuCores estilo;
    QMenu menu;
};

// The style keeps just a reference to this object while Impl is being built; the rows are added
// once m_p is set, because DrawItem and MeasureItem reach the menu through it.
CMenuCores::CMenuCores() : m_p(std::make_unique<Impl>(*this)) {
    for (unsigned nId = kPrimeiro; nId <= kUltimo; ++nId) {
        QAction* a = m_p->menu.addAction(QString::fromStdString(CarregarString(nId)));
        a->setData(nId);
    }
}

CMenuCores::~CMenuCores() = default;

QMenu* CMenuCores::Menu() const { return &m_p->menu; }

COLORREF CMenuCores::GetColor(unsigned nId) {
    if (nId >= kPrimeiro && nId < kUltimo) {
        // For example, 32786 gives index 7, entry 12, RGB(128, 128, 128). The last command is kept
        // out by the test above and takes the window-text colour, read afresh on each call.
        const int n = kEntrada[nId - kPrimeiro];
        if (n >= 0 && std::size_t(n) < kPaleta.size()) return kPaleta[std::size_t(n)];
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

void CMenuCores::MeasureItem(unsigned nId, int& cx, int& cy) const {
    // The label in the menu's own font, where it is drawn.
    const QFontMetrics m(m_p->menu.font());
    const QSize s = m.size(Qt::TextSingleLine, QString::fromStdString(CarregarString(nId)));
    cx = s.width() + kMargemTexto;
    cy = s.height();
}

void CMenuCores::DrawItem(QPainter& p, const QRect& r, unsigned nId, bool bSelecionado, bool bFoco) const {
    const QPalette& pal = m_p->menu.palette();
    p.save();
    p.fillRect(r, bSelecionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
    if (bFoco) {
        p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(m_p->menu.font());
    p.setPen(bSelecionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText));
    p.drawText(QRect(r.left() + kMargemTexto, r.top(), r.width() - kMargemTexto, r.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(CarregarString(nId)));
    // The swatch, outlined with the item's pen.
    p.setPen(QPen(pal.color(QPalette::WindowText), 0));
    p.setBrush(CorQt(GetColor(nId)));
    // The swatch starts 5 pixels in and ends before the label's 50-pixel start.
    p.drawRect(QRect(QPoint(r.left() + 5, r.top() + 2), QPoint(r.left() + 45 - 1, r.bottom() - 2)));
    p.restore();
}

unsigned CMenuCores::TrackPopupMenu(int x, int y, CWnd* pDestino) {
    std::vector<std::pair<unsigned, bool>> estado;
    for (unsigned nId = kPrimeiro; nId <= kUltimo; ++nId) estado.emplace_back(nId, true);
    return ExecutarMenuPopup(m_p->menu, estado, x, y, pDestino);
}
