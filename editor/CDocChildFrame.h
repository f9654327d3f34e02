#pragma once
// The window around every report: the ruler across its top, the window icon of the document's
// type, the main window's bars kept per type, the colour popup under the format bar's button,
// and the answer to a second copy of the program asking whether a file is open here.
#include "editor/CReguaBar.h"
#include "platform/Afx.h"

#include <QIcon>

#include <array>
#include <string>

class CDocChildFrame : public CMDIChildWnd {
public:
    enum : unsigned { ID_COR = 32826 };
    enum : unsigned { ID_ICONE_RICO = 193, ID_ICONE_WRITE = 194, ID_ICONE_TEXTO = 201 };

    CDocChildFrame();
    ~CDocChildFrame() override;

    bool PreCreateWindow(unsigned& dwStyle) override;
    // The ruler goes in first, above the view.
    int OnCreate() override;
    // Always maximised; then the command states and the window follow at once.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnIdleUpdateCmdUI() override;

    // The main window's bars for a document type: w 0 saves them into the type's layout,
    // otherwise they, the ruler and the icon are set for the type. t -1: nothing. Answers 0.
    long OnEstadoBarras(std::uintptr_t w, std::intptr_t t);
    // 1 when this window's document has the path open (letter case aside), else 0.
    long OnMensagemAbrirArquivo(const std::string& caminho);
    // The colour popup under the format bar's colour button.
    void OnFormatarCor();

    // The icon of a document type's window: 194 for Write, 201 for the text types, else 193.
    static unsigned IconeTipo(int nTipo);
    unsigned IconeAtual() const { return m_nIconeAtual; }

    CReguaBar m_wndRegua{true};


private:
    std::array<QIcon, 3> m_icones; // 193, 201, 194
    unsigned m_nIconeAtual = ID_ICONE_RICO;
};
