// The splash window: shown once per run as the command line allows, centred over the main
// window (or the screen while the main window is not up yet), taken away by its timer or by
// the first key or mouse button anywhere in the program.
#include "shell/CJanelaAbertura.h"

#include "platform/core/Relogio.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

int CJanelaAbertura::s_bHabilitada = 0;
CJanelaAbertura* CJanelaAbertura::s_pJanela = nullptr;

namespace {
constexpr unsigned kTimerAbertura = 1;
}

void CJanelaAbertura::HabilitarAbertura(bool bHabilitar) { s_bHabilitada = bHabilitar ? 1 : 0; }

CJanelaAbertura* CJanelaAbertura::Atual() { return s_pJanela; }

void CJanelaAbertura::MostrarAbertura(CWnd* pPai) {
    if (!s_bHabilitada || s_pJanela) return;
    // Owned by the main window: it goes with it at the latest.
    auto* p = new CJanelaAbertura(pPai ? pPai->GetWidget() : nullptr);
    s_pJanela = p;
    if (!p->Criar()) {
        delete p; // clears s_pJanela; start-up goes on without a splash
        return;
    }
    p->repaint();
}

CJanelaAbertura::CJanelaAbertura(QWidget* pDono)
    : QWidget(pDono, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), CWnd(this),
      m_pDono(pDono) {
    RegistrarJanela(this, this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setWindowTitle(QStringLiteral("Quorimex"));
}

CJanelaAbertura::~CJanelaAbertura() {
    if (s_pJanela == this) s_pJanela = nullptr;
}

bool CJanelaAbertura::Criar() {
    m_bitmap = QPixmap(QStringLiteral(":/bitmaps/236.png"));
    if (m_bitmap.isNull()) return false;
    setFixedSize(m_bitmap.size());
    // Centred over the owner once it is on the screen; the screen's free area before that.
    QRect area;
    if (m_pDono && m_pDono->isVisible() && !m_pDono->isMinimized()) area = m_pDono->frameGeometry();
    else if (QScreen* s = m_pDono && m_pDono->screen() ? m_pDono->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    QRect r(QPoint(0, 0), m_bitmap.size());
    if (area.isValid()) r.moveCenter(area.center());
    move(r.topLeft());
    show();
    m_nInicio = relogio::milissegundos();
    SetTimer(kTimerAbertura, kTempoMs);
    return true;
}

void CJanelaAbertura::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.drawPixmap(0, 0, m_bitmap);
}

void CJanelaAbertura::OnTimer(unsigned nIdEvent) {
    if (nIdEvent != kTimerAbertura) return;
    // A coarse timer may come a little early: the splash stays its full time.
    const std::int64_t nPassado = relogio::milissegundos() - m_nInicio;
    if (nPassado >= 0 && nPassado < std::int64_t(kTempoMs)) {
        SetTimer(kTimerAbertura, unsigned(std::int64_t(kTempoMs) - nPassado));
        return;
    }
    Esconder();
}

void CJanelaAbertura::Esconder() {
    if (IsDestroying()) return;
    // Gone for the program at once; the object itself goes with the event loop.
    if (s_pJanela == this) s_pJanela = nullptr;
    QWidget* pDono = m_pDono;
    DestroyWindow();
    if (pDono && pDono->isVisible()) pDono->repaint();
}

void CJanelaAbertura::OnDestroy() { KillTimer(kTimerAbertura); }

bool CJanelaAbertura::PreTranslateAppMessage(QEvent* pEvento) {
    CJanelaAbertura* p = Atual();
    if (!p) return false;
    switch (pEvento->type()) {
    case QEvent::ShortcutOverride:
        // The key is the splash's: no shortcut takes it before it arrives.
        pEvento->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
            p->Esconder();
        return true;
    default: return false;
    }
}
