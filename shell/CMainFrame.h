#pragma once
// The main window: window class and restored rectangle, the five toolbars and the status
// bar, the help menu's tip item, the calculator, the bar layout kept across minimising,
// the format bar's default answer and dropped files.
#include "platform/Afx.h"

#include <QMenu>
#include <QPointer>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// Character format of the format bar's questions (the rich-edit record, 60 bytes).
struct CHARFORMAT {
    std::uint32_t cbSize = sizeof(CHARFORMAT);
    std::uint32_t dwMask = 0;
    std::uint32_t dwEffects = 0;
    std::int32_t yHeight = 0;
    std::int32_t yOffset = 0;
    COLORREF crTextColor = 0;
    std::uint8_t bCharSet = 0;
    std::uint8_t bPitchAndFamily = 0;
    char szFaceName[32] = {};
};
static_assert(sizeof(CHARFORMAT) == 60);
enum : std::uint32_t {
    CFM_BOLD = 0x1, CFM_ITALIC = 0x2, CFM_UNDERLINE = 0x4, CFM_STRIKEOUT = 0x8, CFM_PROTECTED = 0x10,
    CFM_CHARSET = 0x08000000, CFM_OFFSET = 0x10000000, CFM_FACE = 0x20000000, CFM_COLOR = 0x40000000,
    CFM_SIZE = 0x80000000,
    CFE_AUTOCOLOR = 0x40000000,
};
// The format bar's answer of a view that keeps no format of its own: 10 points, automatic
// colour, the default character set, in the given face.
inline CHARFORMAT FormatoCaracteresPadrao(const std::string& face) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR |
                CFM_OFFSET | CFM_CHARSET | CFM_FACE;
    cf.dwEffects = CFE_AUTOCOLOR;
    cf.yHeight = 200;
    cf.yOffset = 0;
    cf.crTextColor = 0;
    cf.bCharSet = 1;
    cf.bPitchAndFamily = 0;
    std::snprintf(cf.szFaceName, sizeof cf.szFaceName, "%s", face.c_str());
    return cf;
}
// The format bar's notifications: the active view's format asked, a chosen font applied.
enum : int { NF_APLICAR_FORMATO = 0x1000, NF_OBTER_FORMATO = 0x1001 };
struct NMFORMATACAO {
    NMHDR hdr;
    CHARFORMAT cf;
};

// Ids of the bars and of the frame's own commands.
enum : unsigned {
    ID_BARRA_PADRAO = 59392,
    ID_BARRA_EDICAO = 32853,
    ID_BARRA_CALCULO = 32903,
    ID_BARRA_FORMATACAO = 32839,
    ID_BARRA_OPCOES = 32843,
    ID_BARRA_NAVEGACAO = 32901,
    ID_BARRA_ESTATISTICAS = 32854,
    ID_CALCULADORA = 32867,
    ID_TABELA_ROSS = 32878,
};

class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool PreCreateWindow(unsigned& dwStyle) override;
    int OnCreate() override;
    bool CriarBarraFormatacao();
    bool CriarBarraStatus();
    void ActivateFrame(int nCmdShow = -1) override;
    // Without a window manager nobody acts on "maximised": the window then covers the
    // screen's free area itself, a moment after it is shown.
    void GarantirMaximizada();

    void OnInitMenu() override;
    void OnDropFiles(const std::vector<std::string>& arquivos) override;
    // Size and position follow the window (the restored rectangle only when it is normal).
    void OnSize(bool bMaximizada, bool bMinimizada);
    void OnMove();
    void OnActivate(bool bMinimizada);
    void OnFontChange();
    void OnDevModeChange();
    void OnCalculadora();
    void OnUpdateCalculadora(CCmdUI* pCmdUI);
    void OnAjuda();
    void OnModoAjudaContexto();
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);

    // The calculator (modeless dialog 234) comes with its own window; until then its
    // command stays disabled.
    using FabricaCalculadora = std::function<std::unique_ptr<CDialog>(CMainFrame*)>;
    static FabricaCalculadora& fabricaCalculadora();

    CDialog* Calculadora() const { return m_pCalculadora.get(); }
    QToolBar* m_wndBarraEdicao = nullptr;
    QToolBar* m_wndFormatacao = nullptr;
    CDockState m_estadoBarras;
    CHARFORMAT m_formatoCaracteres;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    std::unique_ptr<CDialog> m_pCalculadora;
    QPointer<QMenu> m_pAjudaPropria; // the help popup a menu bar without one receives
};
