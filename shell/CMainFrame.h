#pragma once
// The main window: window class and restored rectangle, the five toolbars and the status
// bar, the help menu's tip item, the calculator, the bar layout kept across minimising,
// the format bar's default answer and dropped files.
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "shell/CCalculadoraDlg.h"
#include "shell/CNavegacaoBar.h"
#include "editor/CFormatacaoBar.h"

#include <QMenu>
#include <QPointer>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// The frame's own commands (the bars' ids are with the command ids).
enum : unsigned {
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
    // 32878: the Ross–Heidecke table (dialog 162), with or without an open study.
    void OnTabelaRossHeidecke();
    void OnUpdateCalculadora(CCmdUI* pCmdUI);
    void OnAjuda();
    void OnModoAjudaContexto();
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);

    // The calculator: modeless dialog 234, made hidden with the frame.
    CCalculadoraDlg* Calculadora() const { return m_pCalculadora.get(); }
    CNavegacaoBar* BarraNavegacao() { return &m_wndNavegacao; }
    void MostrarBarraNavegacao(bool bMostrar) override;
    CNavegacaoBar m_wndNavegacao;
    QToolBar* m_wndBarraEdicao = nullptr;
    CFormatacaoBar m_wndFormatacao;
    CDockState m_estadoBarras;
    CHARFORMAT m_formatoCaracteres;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    std::unique_ptr<CCalculadoraDlg> m_pCalculadora;
    QPointer<QMenu> m_pAjudaPropria; // the help popup a menu bar without one receives
};
