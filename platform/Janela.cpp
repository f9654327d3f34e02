/*
 * Carries the window operations of CWnd out on a Qt widget held by a guarded pointer, so most
 * calls quietly do nothing, or return an empty value, once the widget is gone. Two dynamic
 * properties tie both worlds together: one gives a widget its control id, the other leads back to
 * the CWnd that owns it. Child lookups go down the widget tree by id; notifications and the search
 * for a frame climb it through parents until an owning object is found. Messages, sent or posted,
 * end in the virtual handlers. System colours and metrics come from the application's palette,
 * style and screen.
 */
#include "platform/Janela.h"

#include "platform/Molduras.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>

namespace {
constexpr const char* kPropId = "qrxId";
constexpr const char* kPropJanela = "qrxJanela";
} // namespace

// A widget that was never given the property yields an invalid QVariant, which converts to 0, the
// value for "no id".
unsigned IdControle(const QWidget* w) { return w ? w->property(kPropId).toUInt() : 0; }
void DefinirIdControle(QWidget* w, unsigned nId) { w->setProperty(kPropId, nId); }

CWnd* JanelaDe(const QWidget* w) {
    if (!w) return nullptr;
    return static_cast<CWnd*>(w->property(kPropJanela).value<void*>());
}
// The pointer is stored as void* made from exactly CWnd*, the type JanelaDe casts back to. Storing
// a derived pointer without converting it first could give a wrong address there.
void RegistrarJanela(QWidget* w, CWnd* pJanela) {
    w->setProperty(kPropJanela, QVariant::fromValue(static_cast<void*>(pJanela)));
}

// The timers are created without a Qt parent, so this map is their only owner. The child wrappers
// go with their unique_ptr; the widgets themselves are not deleted here.
CWnd::~CWnd() {
    for (auto& [id, t] : m_timers) delete t;
}

unsigned CWnd::GetDlgCtrlID() const { return IdControle(GetWidget()); }

// The search is recursive, so controls nested in group boxes or pages are found too; the first one
// with the id wins.
QWidget* CWnd::ControleFilho(unsigned nId) const {
    QWidget* w = GetWidget();
    if (!w) return nullptr;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (IdControle(c) == nId) return c;
    return nullptr;
}

// A child that has its own registered object is returned as that object. Otherwise a plain wrapper
// is kept per id and attached again on each call, since the control behind the id may have been
// recreated. Controle<T> shares the same map and may replace the wrapper with one of another type,
// which ends the life of the earlier one.
CWnd* CWnd::GetDlgItem(unsigned nId) {
    QWidget* c = ControleFilho(nId);
    if (!c) return nullptr;
    if (CWnd* p = JanelaDe(c)) return p;
    auto& w = m_filhos[nId];
    if (!w) w = std::make_unique<CWnd>();
    w->Attach(c);
    w->DefinirPai(this);
    return w.get();
}

void CWnd::SetDlgItemText(unsigned nId, const std::string& texto) {
    if (CWnd* c = GetDlgItem(nId)) c->SetWindowText(texto);
}

std::string CWnd::GetDlgItemText(unsigned nId) {
    CWnd* c = GetDlgItem(nId);
    return c ? c->GetWindowText() : std::string();
}

void CWnd::SetDlgItemInt(unsigned nId, int n) { SetDlgItemText(nId, std::to_string(n)); }

// The whole trimmed text must be a number: " 42 " gives 42, while "42 mm" or an empty field gives
// 0 with *pbOk false. Only pbOk tells a typed 0 from a failure.
int CWnd::GetDlgItemInt(unsigned nId, bool* pbOk) {
    bool ok = false;
    int n = QString::fromStdString(GetDlgItemText(nId)).trimmed().toInt(&ok);
    if (pbOk) *pbOk = ok;
    return ok ? n : 0;
}

void CWnd::CheckDlgButton(unsigned nId, int nCheck) {
    if (auto* b = qobject_cast<QAbstractButton*>(ControleFilho(nId))) {
        // Qt ignores setChecked on a button that is not checkable, so this comes first.
        b->setCheckable(true);
        b->setChecked(nCheck != 0);
    }
}

int CWnd::IsDlgButtonChecked(unsigned nId) {
    auto* b = qobject_cast<QAbstractButton*>(ControleFilho(nId));
    return b && b->isChecked() ? 1 : 0;
}

void CWnd::SetWindowText(const std::string& texto) {
    QWidget* w = GetWidget();
    if (!w) return;
    QString s = QString::fromStdString(texto);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(s);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) c->setEditText(s);
    else w->setWindowTitle(s);
}

// The same order of casts as in SetWindowText picks the property that counts as the text; a combo
// box gives its current text whether or not it is editable.
std::string CWnd::GetWindowText() const {
    QWidget* w = GetWidget();
    if (!w) return {};
    QString s;
    if (auto* e = qobject_cast<QLineEdit*>(w)) s = e->text();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) s = t->toPlainText();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) s = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) s = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) s = g->title();
    else if (auto* c = qobject_cast<QComboBox*>(w)) s = c->currentText();
    else s = w->windowTitle();
    return s.toStdString();
}

void CWnd::EnableWindow(bool bEnable) { if (auto* w = GetWidget()) w->setEnabled(bEnable); }
bool CWnd::IsWindowEnabled() const { auto* w = GetWidget(); return w && w->isEnabled(); }

// SW_SHOW falls to the default, which keeps a maximized or minimized state; SW_RESTORE and
// SW_SHOWNORMAL clear it.
void CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = GetWidget();
    if (!w) return;
    switch (nCmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_RESTORE: case SW_SHOWNORMAL: w->showNormal(); break;
    default: w->show(); break;
    }
}

// isHidden looks at the widget's own state, so a child not hidden itself counts as visible even
// while its parent is not yet shown; isVisible would answer false there.
bool CWnd::IsWindowVisible() const {
    auto* w = GetWidget();
    return w && !w->isHidden();
}

void CWnd::SetFocus() { if (auto* w = GetWidget()) w->setFocus(Qt::OtherFocusReason); }

void CWnd::MoveWindow(int x, int y, int cx, int cy, bool) {
    if (auto* w = GetWidget()) w->setGeometry(x, y, cx, cy);
}

void CWnd::GetClientRect(Retangulo* r) const {
    QWidget* w = GetWidget();
    *r = {};
    if (w) { r->right = w->width(); r->bottom = w->height(); }
}

void CWnd::GetWindowRect(Retangulo* r) const {
    QWidget* w = GetWidget();
    *r = {};
    if (!w) return;
    // Right and bottom are corner plus size: a 200 by 80 widget whose corner maps to (100, 50)
    // gives {100, 50, 300, 130}.
    QPoint p = w->mapToGlobal(QPoint(0, 0));
    *r = {p.x(), p.y(), p.x() + w->width(), p.y() + w->height()};
}

// update only queues a paint, and Qt merges several into one; repaint in UpdateWindow paints
// before it returns.
void CWnd::Invalidate(bool) { if (auto* w = GetWidget()) w->update(); }
void CWnd::UpdateWindow() { if (auto* w = GetWidget()) w->repaint(); }

CFrameWnd* CWnd::GetParentFrame() const {
    QWidget* w = GetWidget();
    // Starts at the parent, so a frame never finds itself here.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* f = dynamic_cast<CFrameWnd*>(JanelaDe(p))) return f;
    return nullptr;
}

bool CWnd::OnCommand(unsigned nId, int nCode) { return OnCmdMsg(nId, nCode, nullptr, nullptr, nullptr); }

void CWnd::OnClose() { DestroyWindow(); }

// The flag is set before OnDestroy, so a handler that closes the window again gets false instead
// of recursing. OnDestroy runs while the widget and its children still exist, and deleteLater
// leaves the deletion to the event loop, so this may be called from one of the widget's own event
// handlers. The CWnd object itself is not deleted.
bool CWnd::DestroyWindow() {
    if (m_bDestruindo) return false;
    m_bDestruindo = true;
    OnDestroy();
    if (QWidget* w = GetWidget()) {
        w->hide();
        w->deleteLater();
    }
    return true;
}

bool CWnd::SendMessage(unsigned nMsg, std::uintptr_t wParam, std::intptr_t) {
    switch (nMsg) {
    // The low word is the id and the high word the notification code, sign-extended through short:
    // 0xFFFF0064 is id 100 with code -1.
    case WM_COMMAND: return OnCommand(unsigned(wParam & 0xFFFF), int(short(wParam >> 16)));
    case WM_CLOSE: OnClose(); return true;
    case WM_TIMER: OnTimer(unsigned(wParam)); return true;
    default: return false;
    }
}

// The zero timer delivers the message from the event loop, never inside this call. bTinha tells a
// window that had no widget when posting, whose message is still delivered, from one whose widget
// has died since.
void CWnd::PostMessage(unsigned nMsg, std::uintptr_t wParam, std::intptr_t lParam) {
    QWidget* w = GetWidget();
    QPointer<QWidget> guarda(w);
    QObject* contexto = w ? static_cast<QObject*>(w) : qApp;
    QTimer::singleShot(0, contexto, [this, guarda, nMsg, wParam, lParam, bTinha = w != nullptr] {
        if (bTinha && !guarda) return; // the window went before the message arrived
        SendMessage(nMsg, wParam, lParam);
    });
}

// Setting an id again reuses its timer and only restarts it with the new interval; connecting once
// more would call OnTimer twice per tick. The widget is the connection's context, so ticks stop
// reaching OnTimer when it is destroyed.
unsigned CWnd::SetTimer(unsigned nIdEvent, unsigned nElapse) {
    QWidget* w = GetWidget();
    if (!w) return 0;
    QTimer*& t = m_timers[nIdEvent];
    if (!t) {
        t = new QTimer();
        QObject::connect(t, &QTimer::timeout, w, [this, nIdEvent] { OnTimer(nIdEvent); });
    }
    t->start(int(nElapse));
    return nIdEvent;
}

bool CWnd::KillTimer(unsigned nIdEvent) {
    auto it = m_timers.find(nIdEvent);
    if (it == m_timers.end()) return false;
    delete it->second;
    m_timers.erase(it);
    return true;
}

// The climb starts above the control, so a control with its own CWnd does not receive its own
// notification. The nearest owner gets it and the climb ends there, whatever OnCmdMsg answers. The
// header fields of pDados are filled in first, so callers need only set their own data.
void CWnd::Notificar(QWidget* pControle, int nCodigo, NMHDR* pDados, long* pResultado) {
    unsigned nId = IdControle(pControle);
    for (QWidget* p = pControle->parentWidget(); p; p = p->parentWidget())
        if (CWnd* dono = JanelaDe(p)) {
            if (pDados) {
                pDados->idFrom = nId;
                pDados->code = nCodigo;
                pDados->hwndFrom = pControle;
            }
            dono->OnCmdMsg(nId, nCodigo, pDados, pResultado, nullptr);
            return;
        }
}

bool SemTela(const char* oQue) {
    if (QGuiApplication::platformName() != "offscreen") return false;
    std::fprintf(stderr, "[offscreen] %s answered with Cancel: no one can press it here\n", oQue);
    return true;
}

namespace {
// COLORREF has no alpha here, so the palette's transparency is dropped.
COLORREF DeCor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
} // namespace

COLORREF GetSysColor(int nIndex) {
    QPalette p = QApplication::palette();
    switch (nIndex) {
    case COLOR_WINDOW: return DeCor(p.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return DeCor(p.color(QPalette::Text));
    case COLOR_HIGHLIGHT: return DeCor(p.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT: return DeCor(p.color(QPalette::HighlightedText));
    case COLOR_BTNFACE: return DeCor(p.color(QPalette::Button));
    case COLOR_BTNTEXT: return DeCor(p.color(QPalette::ButtonText));
    case COLOR_BTNSHADOW: return DeCor(p.color(QPalette::Mid));
    case COLOR_3DDKSHADOW: return DeCor(p.color(QPalette::Shadow));
    case COLOR_BTNHIGHLIGHT: return DeCor(p.color(QPalette::Light));
    case COLOR_3DLIGHT: return DeCor(p.color(QPalette::Midlight));
    case COLOR_GRAYTEXT: return DeCor(p.color(QPalette::Disabled, QPalette::Text));
    case COLOR_INFOTEXT: return DeCor(p.color(QPalette::ToolTipText));
    case COLOR_INFOBK: return DeCor(p.color(QPalette::ToolTipBase));
    case COLOR_ACTIVECAPTION: return DeCor(p.color(QPalette::Highlight));
    case COLOR_WINDOWFRAME: return DeCor(p.color(QPalette::Shadow));
    // Inactive window borders are drawn in the light grey between the face and its shadow.
    case COLOR_INACTIVEBORDER: return DeCor(p.color(QPalette::Midlight));
    // Indexes without a case, among them COLOR_SCROLLBAR and COLOR_BACKGROUND, get the general
    // window colour.
    default: return DeCor(p.color(QPalette::Window));
    }
}

// Sizes are in pixels; an unknown index, or a screen size with no screen present, gives 0.
int GetSystemMetrics(int nIndex) {
    QScreen* s = QApplication::primaryScreen();
    QStyle* st = QApplication::style();
    switch (nIndex) {
    case SM_CXSCREEN: return s ? s->geometry().width() : 0;
    case SM_CYSCREEN: return s ? s->geometry().height() : 0;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return st->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION: return st->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CYMENU: return st->pixelMetric(QStyle::PM_MenuBarItemSpacing) + 20;
    case SM_CXICON: case SM_CYICON: return 32;
    default: return 0;
    }
}
