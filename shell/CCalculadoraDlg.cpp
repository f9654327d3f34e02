// The calculator: its state machine over the display text, the keyboard's characters, and
// its colours (blue face, a cyan ellipse in the corner, yellow figures on black).
#include "shell/CCalculadoraDlg.h"

#include "platform/core/TextoDecimal.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
const QColor kAzul(0, 0, 255);
const QColor kCiano(0, 255, 255);
const QColor kAmarelo(255, 255, 0);
// How long a key's button stays shown pressed.
constexpr int kPiscarMs = 40;
// A typed number holds at most 15 characters; a shown one at most 16.
constexpr std::size_t kMaxDigitado = 15;
constexpr std::size_t kMaxVisor = 16;
} // namespace

CCalculadoraDlg::CCalculadoraDlg(CWnd* pParent) : CDialog(IDD_CALCULADORA, pParent), m_pincelFundo(kAzul) {
    Limpar();
}

bool CCalculadoraDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_fonteVisor = QFont(QStringLiteral("Arial"));
    m_fonteVisor.setPointSize(12);

    QPalette p = palette();
    p.setBrush(QPalette::Window, m_pincelFundo);
    setPalette(p);
    setAutoFillBackground(false); // paintEvent lays the blue face and the ellipse
    for (QPushButton* b : findChildren<QPushButton*>()) {
        QPalette pb = b->palette();
        pb.setColor(QPalette::ButtonText, kAzul);
        b->setPalette(pb);
        // Buttons never take the keys from the keyboard's own handling below.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    if (auto* v = qobject_cast<QLabel*>(ControleFilho(IDC_VISOR_CALCULADORA))) {
        QPalette pv = v->palette();
        pv.setColor(QPalette::Window, Qt::black);
        pv.setColor(QPalette::WindowText, kAmarelo);
        v->setPalette(pv);
        v->setAutoFillBackground(true);
        v->setFont(m_fonteVisor);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setWordWrap(false);
        v->setContentsMargins(0, 0, 4, 0);
    }
    // The keyboard reaches the calculator through whichever of its controls has the focus.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    AtualizarVisor();
    return true;
}

bool CCalculadoraDlg::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    if (!pCmdUI && nCode == BN_CLICKED && nID >= 8 && nID <= 0xFF) {
        ProcessarTecla(char(nID));
        return true;
    }
    return CDialog::OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI);
}

void CCalculadoraDlg::IniciarNumero() {
    if (m_nEstado != 0) return;
    m_nEstado = 1;
    m_szVisor.assign(1, '0');
    m_bNegativo = 0;
}

double CCalculadoraDlg::ValorVisor() const {
    std::string s = m_szVisor;
    for (char& c : s)
        if (c == ',') c = '.';
    double d = strtod_l(s.c_str(), nullptr, LocaleNumericoC());
    return m_bNegativo ? -d : d;
}

void CCalculadoraDlg::ProcessarTecla(char c) {
    const char k = char(std::toupper(static_cast<unsigned char>(c)));
    if (m_nEstado == 2 && k != 'C') {
        AtualizarVisor();
        return;
    }
    switch (k) {
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        IniciarNumero();
        if (m_szVisor == "0") m_szVisor.clear();
        if (m_szVisor.size() < kMaxDigitado) m_szVisor += k;
        break;
    case 8:
        IniciarNumero();
        if (m_szVisor.size() <= 1) m_szVisor.assign(1, '0');
        else m_szVisor.pop_back();
        break;
    case ',':
        IniciarNumero();
        if (m_szVisor.find(',') == std::string::npos && m_szVisor.size() < kMaxDigitado) m_szVisor += ',';
        break;
    case '\r': case '%': case '*': case '+': case '-': case '/': case '=':
        if (m_nEstado == 1) {
            m_nEstado = 0;
            double x = ValorVisor();
            if (k == '%') {
                if (m_cOperador == '*' || m_cOperador == '/') x = x / 100;
                else if (m_cOperador == '+' || m_cOperador == '-') x = x * m_dAcumulador / 100;
            }
            switch (m_cOperador) {
            case '*': MostrarResultado(m_dAcumulador * x); break;
            case '+': MostrarResultado(m_dAcumulador + x); break;
            case '-': MostrarResultado(m_dAcumulador - x); break;
            case '/':
                if (x == 0) MostrarErro();
                else MostrarResultado(m_dAcumulador / x);
                break;
            default: break; // '=', '%' and '\r' leave the typed number shown
            }
        }
        m_cOperador = k;
        m_dAcumulador = ValorVisor();
        break;
    case 'C': Limpar(); break;
    case '_': m_bNegativo = !m_bNegativo; break;
    default: break;
    }
    AtualizarVisor();
}

void CCalculadoraDlg::Limpar() {
    // The accumulator keeps its value: every operator replaces it before it is read.
    m_nEstado = 0;
    m_szVisor.assign(1, '0');
    m_bNegativo = 0;
    m_cOperador = '=';
}

void CCalculadoraDlg::MostrarResultado(double r) {
    r = std::floor(r * 10000000.0 + 0.5) / 10000000.0;
    std::string s = FormatarComVirgula("%0.10f", r);
    m_bNegativo = !s.empty() && s.front() == '-';
    if (m_bNegativo) s.erase(0, 1);
    // Beyond 26 characters (a size of 10^15 or more) the figures no longer fit.
    if (s.size() > 26 || !std::isfinite(r)) {
        MostrarErro();
        return;
    }
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
    m_szVisor = s.substr(0, kMaxVisor);
}

void CCalculadoraDlg::MostrarErro() {
    m_nEstado = 2;
    m_szVisor = "Erro";
    m_bNegativo = 0;
}

std::string CCalculadoraDlg::TextoVisor() const { return (m_bNegativo ? "-" : "") + m_szVisor; }

void CCalculadoraDlg::AtualizarVisor() { SetDlgItemText(IDC_VISOR_CALCULADORA, TextoVisor()); }

void CCalculadoraDlg::PiscarBotao(char c) {
    const unsigned nId = c == '\r' ? unsigned('=') : unsigned(std::toupper(static_cast<unsigned char>(c)));
    auto* b = qobject_cast<QPushButton*>(ControleFilho(nId));
    if (!b || !b->isVisible()) return;
    b->setDown(true);
    b->repaint();
    QThread::msleep(kPiscarMs);
    b->setDown(false);
    b->repaint();
}

bool CCalculadoraDlg::eventFilter(QObject* pObjeto, QEvent* pEvento) {
    if (pEvento->type() != QEvent::KeyPress && pEvento->type() != QEvent::ShortcutOverride)
        return CDialog::eventFilter(pObjeto, pEvento);
    auto* t = static_cast<QKeyEvent*>(pEvento);
    const bool bEnter = t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter;
    const bool bEsc = t->key() == Qt::Key_Escape;
    const QString texto = t->text();
    // Tab and the arrows move between the buttons as in any dialog; modifiers alone are no keys.
    const bool bCaractere = !texto.isEmpty() && texto.front() != QLatin1Char('\t') && !texto.front().isNull();
    if (!bEnter && !bEsc && !bCaractere) return CDialog::eventFilter(pObjeto, pEvento);
    if (pEvento->type() == QEvent::ShortcutOverride) {
        pEvento->accept(); // the calculator keeps the key; no shortcut takes it
        return true;
    }
    if (bEnter || bEsc) {
        // Posted as the characters they stand for, flashed and entered in turn.
        const char c = bEnter ? '=' : 'C';
        QTimer::singleShot(0, this, [this, c] {
            PiscarBotao(c);
            ProcessarTecla(c);
        });
        return true;
    }
    const char16_t u = texto.front().unicode();
    if (u < 0x80) {
        PiscarBotao(char(u));
        ProcessarTecla(char(u));
    }
    return true;
}

void CCalculadoraDlg::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.fillRect(rect(), m_pincelFundo);
    const int w = width(), h = height();
    // A slice of an ellipse behind the controls, in the top-left corner.
    dc.setPen(Qt::NoPen);
    dc.setBrush(kCiano);
    dc.setRenderHint(QPainter::Antialiasing);
    dc.drawEllipse(QRect(QPoint(-w, -5 * h / 6), QPoint(w / 3, 5 * h / 6)));
}
