#pragma once
// CWnd: what every window of the program is to the platform: a command target over a Qt
// widget (its own, for the program's windows, or a control it is attached to), with the
// window operations the windows call: text, enable, show, move, timers, posted commands.
#include "platform/core/Comandos.h"
#include "platform/core/Prompt.h"
#include "platform/core/Tipos.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QTimer;
class CFrameWnd;
class CDataExchange;

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

// Messages a window can be sent or posted.
enum : unsigned { WM_CLOSE = 0x0010, WM_COMMAND = 0x0111, WM_TIMER = 0x0113 };
// Show commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5, SW_RESTORE = 9 };

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    explicit CWnd(QWidget* pJanela) : m_pJanela(pJanela) {}
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The widget (null once it is gone).
    QWidget* GetWidget() const { return m_pJanela.data(); }
    QWidget* GetSafeHwnd() const { return GetWidget(); }
    // Attaches the wrapper to a control (DDX_Control, GetDlgItem).
    void Attach(QWidget* p) { m_pJanela = p; }
    QWidget* Detach() { QWidget* p = GetWidget(); m_pJanela = nullptr; return p; }

    unsigned GetDlgCtrlID() const;
    // The child with a control id (null when none); the wrapper lives as long as this window.
    CWnd* GetDlgItem(unsigned nId);
    // The child as a control wrapper of a kind (CEdit, CComboBox ...): what the framework's
    // cast of GetDlgItem gives, without the cast.
    template <class T>
    T* Controle(unsigned nId) {
        QWidget* c = ControleFilho(nId);
        if (!c) return nullptr;
        auto& w = m_filhos[nId];
        if (!dynamic_cast<T*>(w.get())) w = std::make_unique<T>();
        w->Attach(c);
        w->DefinirPai(this);
        return static_cast<T*>(w.get());
    }
    QWidget* ControleFilho(unsigned nId) const;

    // A child's text, number and check by its id.
    void SetDlgItemText(unsigned nId, const std::string& texto);
    std::string GetDlgItemText(unsigned nId);
    void SetDlgItemInt(unsigned nId, int n);
    int GetDlgItemInt(unsigned nId, bool* pbOk = nullptr);
    void CheckDlgButton(unsigned nId, int nCheck);
    int IsDlgButtonChecked(unsigned nId);

    void SetWindowText(const std::string& texto);
    std::string GetWindowText() const;
    void EnableWindow(bool bEnable = true);
    bool IsWindowEnabled() const;
    void ShowWindow(int nCmdShow);
    bool IsWindowVisible() const;
    void SetFocus();
    void MoveWindow(int x, int y, int cx, int cy, bool bRepaint = true);
    void GetClientRect(Retangulo* r) const;
    void GetWindowRect(Retangulo* r) const; // screen coordinates
    void Invalidate(bool bErase = true);
    void UpdateWindow();
    CWnd* GetParent() const { return m_pPai; }
    void DefinirPai(CWnd* p) { m_pPai = p; }
    // The frame the window sits in (null for a frame without one).
    virtual CFrameWnd* GetParentFrame() const;

    // Commands and close, now or from the event loop.
    bool SendMessage(unsigned nMsg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void PostMessage(unsigned nMsg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // What WM_COMMAND does: route the id as a command from this window.
    virtual bool OnCommand(unsigned nId, int nCode = CN_COMMAND);
    // What WM_CLOSE does; a plain window is destroyed.
    virtual void OnClose();
    virtual bool DestroyWindow();
    // Called once while the window is being destroyed, before its children go.
    virtual void OnDestroy() {}
    bool IsDestroying() const { return m_bDestruindo; }

    // Dialog data exchange: fields to controls (false) or controls to fields, checked (true).
    virtual void DoDataExchange(CDataExchange* pDX) {}
    bool UpdateData(bool bSaveAndValidate = true);

    // Timers: OnTimer(id) every nElapse ms until KillTimer.
    unsigned SetTimer(unsigned nIdEvent, unsigned nElapse);
    bool KillTimer(unsigned nIdEvent);
    virtual void OnTimer(unsigned nIdEvent) {}

    // A control's notification, routed to the window's owner (dialog, form, bar).
    static void Notificar(QWidget* pControle, int nCodigo, NMHDR* pDados = nullptr, long* pResultado = nullptr);

protected:
    bool m_bDestruindo = false;

private:
    QPointer<QWidget> m_pJanela;
    CWnd* m_pPai = nullptr;
    std::map<unsigned, std::unique_ptr<CWnd>> m_filhos;
    std::map<unsigned, QTimer*> m_timers;
};

// The id a control has in its template (Qt property "qrxId"); 0 for none.
unsigned IdControle(const QWidget* w);
void DefinirIdControle(QWidget* w, unsigned nId);
// The window object that owns a widget, when it is one of the program's (property "qrxJanela").
CWnd* JanelaDe(const QWidget* w);
void RegistrarJanela(QWidget* w, CWnd* pJanela);

// No screen to show a modal window on (the offscreen platform of the headless tests): a modal
// window would wait for ever, so it answers Cancel at once and says so on standard error.
bool SemTela(const char* oQue);

// System colours and metrics, from the platform's palette and screen.
enum : int {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6, COLOR_WINDOWTEXT = 8, COLOR_INACTIVEBORDER = 11, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
};
COLORREF GetSysColor(int nIndex);
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
             SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CYMENU = 15, SM_CXICON = 11, SM_CYICON = 12 };
int GetSystemMetrics(int nIndex);
