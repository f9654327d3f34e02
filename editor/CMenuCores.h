#pragma once
// The owner-drawn popup of text colours under the format bar's colour button: 17 items,
// commands 32779 to 32795, each a swatch and its name; "Automático" is the window-text
// colour of the moment.
#include "platform/Janela.h"

#include <memory>

class QMenu;
class QPainter;
class QRect;

class CMenuCores {
public:
    static constexpr unsigned kPrimeiro = 32779;
    static constexpr unsigned kUltimo = 32795;
    static constexpr int kItens = int(kUltimo - kPrimeiro + 1);

    CMenuCores();
    ~CMenuCores();
    CMenuCores(const CMenuCores&) = delete;
    CMenuCores& operator=(const CMenuCores&) = delete;

    // The colour of a command of the menu; the window-text colour for 32795 and for any
    // command outside the palette's table.
    static COLORREF GetColor(unsigned nId);

    // An item's size, and its drawing in its rectangle.
    void MeasureItem(unsigned nId, int& cx, int& cy) const;
    void DrawItem(QPainter& p, const QRect& r, unsigned nId, bool bSelecionado, bool bFoco) const;

    // Opens the popup at a screen point; the chosen command goes to pDestino. Returns it (0:
    // none). A test answers through the popup hook of the frames.
    unsigned TrackPopupMenu(int x, int y, CWnd* pDestino);

    QMenu* Menu() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_p;
};
