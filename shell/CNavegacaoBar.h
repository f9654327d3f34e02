#pragma once
// The navigation bar on the left of the main window: a tree whose leaves are the study
// window's commands. Choosing a leaf posts its command to the main window, which hands it to
// the active study window. The tree is built by the first study summary shown and emptied
// when the last study closes; the summary view shows the bar while it is active and every
// other view hides it.
#include "platform/Afx.h"

#include <string>
#include <vector>

class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CNavegacaoBar : public CDialogBar {
public:
    enum : unsigned { IDD = 156, IDC_ARVORE = 1093, ID_BARRA = 32901, CONTEXTO_AJUDA = 0x2009C };

    // One node of the tree, in insertion order: its depth (0 at the root), its text and the
    // command it posts (0: a node that only groups).
    struct No {
        int nNivel;
        const char* texto;
        unsigned nComando;
    };
    static const std::vector<No>& Nos();

    CNavegacaoBar();
    ~CNavegacaoBar() override;

    // Made from template 156 inside the main window, on its left (not dockable elsewhere).
    bool Create(CMDIFrameWnd* pPrincipal);

    void ConstruirArvore(int nEstado);
    // The last study closed: no items, the tree and the bar hidden.
    void Esvaziar();
    void OnSelchangedArvore();
    // A click at a screen point: on the row already selected, its command is posted again.
    void OnClickArvore(int xTela, int yTela);
    void OnSize();
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    // The bar's own visibility (the summary view shows it, the other views hide it).
    void Mostrar(bool bMostrar = true);
    void Ocultar() { Mostrar(false); }
    bool Visivel() const;

    QTreeWidget* Arvore() const { return m_arvore; }
    // The item of node i of Nos() (null while the tree is empty).
    QTreeWidgetItem* Item(std::size_t i) const { return i < m_itens.size() ? m_itens[i] : nullptr; }

    int m_estadoNavegacao = -1;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void AjustarLargura();

    QTreeWidget* m_arvore = nullptr;
    QDockWidget* m_pDoca = nullptr;
    std::vector<QTreeWidgetItem*> m_itens;
    bool m_bConstruindo = false;
};

// The main window's navigation bar (null without a main window): what views call on their
// activation.
CNavegacaoBar* BarraNavegacao();
