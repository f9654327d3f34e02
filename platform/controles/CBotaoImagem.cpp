/*
 * Takes over the painting of an existing push button and draws it with an icon, a caption and
 * state-dependent colours, while the button keeps its own click handling. SubclassWindow attaches
 * the object to one button and installs it as the event filter; from then on each paint event goes
 * to DrawItem, which reads the button's state into members and hands the rectangle on to the
 * background, border, icon and text steps. Mouse, focus, enable and palette events change the
 * highlight flag or the colours and ask for a repaint. Icons are drawn in code and held in two
 * slots, which DefinirIcones fills.
 */
#include "platform/controles/CBotaoImagem.h"

#include "platform/Janela.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The face and text colours accept a null widget and fall back to the application palette, because
// the constructor fills the colour table before a button is attached. The shadow and highlight
// colours below need a real widget and are used only while drawing one.
QColor CorFace(const QWidget* w) { return w ? w->palette().color(QPalette::Button) : QApplication::palette().color(QPalette::Button); }
QColor CorTexto(const QWidget* w) { return w ? w->palette().color(QPalette::ButtonText) : QApplication::palette().color(QPalette::ButtonText); }
QColor CorSombra(const QWidget* w) { return w->palette().color(QPalette::Dark); }
QColor CorRealce(const QWidget* w) { return w->palette().color(QPalette::Light); }

// An icon on a coloured disc with a white mark, 32 x 32 on a transparent ground.
QPixmap Disco(const QColor& cor, void (*marca)(QPainter&)) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on the ellipse's edge, so it reaches from 1.75 to 30.25 and stays
    // inside the 32 pixel picture.
    p.setPen(QPen(cor.darker(140), 1.5));
    p.setBrush(cor);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    // Pen and brush are set before the callback runs, so a mark supplies only its geometry, in the
    // picture's 32 x 32 coordinates.
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    marca(p);
    return pm;
}

QPixmap Pasta() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor borda(150, 110, 20);
    QPainterPath fundo;
    fundo.moveTo(3, 8);
    fundo.lineTo(12, 8);
    fundo.lineTo(15, 11);
    fundo.lineTo(27, 11);
    fundo.lineTo(27, 26);
    fundo.lineTo(3, 26);
    fundo.closeSubpath();
    p.setPen(QPen(borda, 1.2));
    p.setBrush(QColor(214, 170, 50));
    p.drawPath(fundo);
    // The front flap is painted after the back so that it covers the back's lower part; the
    // outline pen carries over and only the brush changes.
    QPainterPath aba;
    aba.moveTo(3, 26);
    aba.lineTo(8, 15);
    aba.lineTo(30, 15);
    aba.lineTo(26, 26);
    aba.closeSubpath();
    p.setBrush(QColor(246, 206, 90));
    p.drawPath(aba);
    return pm;
}

} // namespace

CBotaoImagem::CBotaoImagem(QObject* pai) : QObject(pai) { RedefinirCores(); }

CBotaoImagem::~CBotaoImagem() {
    LiberarIcones();
    if (m_pBotao) m_pBotao->removeEventFilter(this);
}

// The table holds three background/text pairs: 0 and 1 for hovered or pressed, 2 and 3 at rest, 4
// and 5 with focus. All three are reset to the same palette colours, so any different colour held
// there is lost, also when the palette or style changes.
void CBotaoImagem::RedefinirCores() {
    const QWidget* w = m_pBotao;
    for (int i = 0; i < 6; i += 2) {
        m_acrCores[i] = CorFace(w);
        m_acrCores[i + 1] = CorTexto(w);
    }
}

// One object serves one button: a null button or a second attachment is refused with false and
// changes nothing.
bool CBotaoImagem::SubclassWindow(QPushButton* pBotao) {
    if (!pBotao || m_pBotao) return false;
    m_pBotao = pBotao;
    PreSubclassWindow();
    return true;
}

bool CBotaoImagem::SubclassDlgItem(unsigned nId, CWnd* pPai) {
    if (m_pBotao || !pPai) return false;
    // A control that is missing or is not a push button becomes null in the cast, and
    // SubclassWindow then returns false.
    return SubclassWindow(qobject_cast<QPushButton*>(pPai->ControleFilho(nId)));
}

void CBotaoImagem::PreSubclassWindow() {
    // The template's default button stays the default; from now on this object draws it.
    m_bPadrao = m_pBotao->isDefault();
    m_pBotao->setFlat(true);
    // Without tracking, moves arrive only while a mouse button is held, and AoMoverMouse could not
    // light the button up on a plain hover.
    m_pBotao->setMouseTracking(true);
    m_pBotao->setAttribute(Qt::WA_Hover, true);
    m_pBotao->installEventFilter(this);
    // However the click comes (mouse, space bar, mnemonic, the dialog's Enter), the button
    // takes the focus first, so an edit being typed in commits before the click handler.
    connect(m_pBotao, &QAbstractButton::pressed, this, &CBotaoImagem::DarFoco);
    connect(m_pBotao, &QAbstractButton::released, this, &CBotaoImagem::DarFoco);
    // The colours taken in the constructor came from the application palette; now the button's own
    // palette replaces them.
    RedefinirCores();
    m_pBotao->update();
}

void CBotaoImagem::DarFoco() {
    if (m_pBotao && !m_pBotao->hasFocus() && m_pBotao->focusPolicy() != Qt::NoFocus)
        m_pBotao->setFocus(Qt::OtherFocusReason);
}

// ---- icons ---------------------------------------------------------------------------------

QPixmap CBotaoImagem::CarregarIcone(int nId) {
    switch (nId) {
    case IDI_BOTAO_OK:
        return Disco(QColor(30, 150, 50), [](QPainter& p) { p.drawPolyline(QPolygonF({{9, 16.5}, {14, 21.5}, {23, 11}})); });
    case IDI_BOTAO_CANCELAR:
        return Disco(QColor(205, 40, 40), [](QPainter& p) {
            p.drawLine(QPointF(11, 11), QPointF(21, 21));
            p.drawLine(QPointF(21, 11), QPointF(11, 21));
        });
    case IDI_BOTAO_PROXIMA:
        return Disco(QColor(40, 100, 210), [](QPainter& p) {
            p.drawLine(QPointF(9, 16), QPointF(22, 16));
            p.drawPolyline(QPolygonF({{17, 10.5}, {22.5, 16}, {17, 21.5}}));
        });
    case IDI_BOTAO_ABRIR:
        return Pasta();
    default:
        // An unknown id gives a null pixmap, which DefinirIcones treats as a failure.
        return QPixmap();
    }
}

QPixmap CBotaoImagem::CopiaCinza(const QPixmap& icone) {
    // This format keeps colour unmultiplied by alpha, so the weights below work on the true colour
    // and soft edges keep their transparency.
    QImage img = icone.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = linha[x];
            if ((px & 0xFFFFFF) == 0) continue; // pure black stays black
            // Weighted brightness, truncated: the red (205, 40, 40) gives 61.295 + 23.48 + 4.56 =
            // 89.335, so 89 in all three channels.
            const int g = int(0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px));
            linha[x] = qRgba(g, g, g, qAlpha(px));
        }
    }
    return QPixmap::fromImage(img);
}

void CBotaoImagem::LiberarIcones() {
    for (Icone& i : m_aIcones) i = Icone{};
}

// Returns 0 on success and 1 on failure. The old icons are dropped first, so a failure leaves both
// slots empty rather than the previous pair. A second id of 0 means no second icon; ICONE_CINZA
// derives it from the first as a grey copy.
int CBotaoImagem::DefinirIcones(int nIcone0, int nIcone1) {
    LiberarIcones();
    QPixmap icone0 = CarregarIcone(nIcone0);
    QPixmap icone1;
    if (nIcone1 == ICONE_CINZA) icone1 = icone0.isNull() ? QPixmap() : CopiaCinza(icone0);
    else if (nIcone1 != 0) icone1 = CarregarIcone(nIcone1);
    if (icone0.isNull() || (nIcone1 != 0 && icone1.isNull())) return 1;
    m_aIcones[0] = {icone0, icone0.width(), icone0.height()};
    if (!icone1.isNull()) m_aIcones[1] = {icone1, icone1.width(), icone1.height()};
    if (m_pBotao) m_pBotao->update();
    return 0;
}

// ---- drawing -------------------------------------------------------------------------------

void CBotaoImagem::DrawItem(QPainter& dc, const QRect& rcItem) {
    // The state is read once per paint, so that background, border, icon and text all agree on it.
    m_bPressionado = m_pBotao->isDown();
    m_bComFoco = m_pBotao->hasFocus();
    m_bDesabilitado = !m_pBotao->isEnabled();
    m_bPadrao = m_pBotao->isDefault(); // the dialog moves the default between its buttons

    DesenharFundo(dc, rcItem);
    DesenharBorda(dc, rcItem);

    const QString texto = m_pBotao->text();
    QRect rcTexto = rcItem;
    if (!m_aIcones[0].imagem.isNull()) DesenharIcone(dc, rcItem, !texto.isEmpty(), rcTexto);
    // The caption shows with or without an icon, so a button whose icon failed still reads.
    if (!texto.isEmpty()) DesenharTexto(dc, texto, rcTexto);

    // A flat button shows the focus rectangle only if m_bFocoPlano is set; a raised one shows it
    // whenever it has focus.
    if (m_bComFoco && (m_bFocoPlano || !m_bPlano)) {
        QPen caneta(CorTexto(m_pBotao));
        caneta.setStyle(Qt::DotLine);
        dc.setPen(caneta);
        dc.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than the rectangle's width and height, hence 4 on the
        // right and bottom against 3 on the left and top: at 100 pixels wide it runs from column 3
        // to 96, leaving three free on each side.
        dc.drawRect(rcItem.adjusted(3, 3, -4, -4));
    }
}

void CBotaoImagem::DesenharFundo(QPainter& dc, const QRect& rcItem) {
    // Hovered or pressed wins over focus, and focus over rest; DesenharTexto chooses its colour in
    // the same order so that the pairs stay matched.
    QColor cor = (m_bMouseSobre || m_bPressionado) ? m_acrCores[0] : (m_bComFoco ? m_acrCores[4] : m_acrCores[2]);
    dc.fillRect(rcItem, cor);
}

void CBotaoImagem::DesenharBorda(QPainter& dc, const QRect& rcItem) {
    // The lower colour is drawn last and so takes the bottom-left and top-right corners, which
    // both line pairs share. Swapping the two colours turns a raised frame into a sunken one.
    auto moldura = [&](const QColor& superior, const QColor& inferior) {
        dc.setPen(superior);
        dc.drawLine(rcItem.topLeft(), rcItem.topRight());
        dc.drawLine(rcItem.topLeft(), rcItem.bottomLeft());
        dc.setPen(inferior);
        dc.drawLine(rcItem.bottomLeft(), rcItem.bottomRight());
        dc.drawLine(rcItem.topRight(), rcItem.bottomRight());
    };
    const QColor sombra = CorSombra(m_pBotao), realce = CorRealce(m_pBotao);
    if (!m_bPlano) {
        if (m_bPressionado) moldura(sombra, realce);
        else moldura(realce, sombra);
        return;
    }
    // A flat button has a frame only while pressed or hovered, and then only if m_bDesenharBorda
    // allows it.
    if (!m_bDesenharBorda) return;
    if (m_bPressionado) moldura(sombra, realce);
    else if (m_bMouseSobre) moldura(realce, sombra);
}

void CBotaoImagem::DesenharIcone(QPainter& dc, const QRect& rcItem, bool bTemTexto, QRect& rcTexto) {
    // The second icon is the resting picture: with a grey copy in that slot, the icon is grey at
    // rest and coloured under the mouse or when pressed.
    const Icone& icone = (m_bPressionado || m_bMouseSobre || m_aIcones[1].imagem.isNull()) ? m_aIcones[0] : m_aIcones[1];
    int x;
    if (bTemTexto) {
        x = rcItem.left() + m_ptMargemImagem.x();
        // The caption's area starts where the icon ends: with a margin of 4 and a 32 pixel icon,
        // it loses 36 pixels on the left.
        rcTexto.setLeft(rcTexto.left() + icone.nLargura + m_ptMargemImagem.x());
    } else {
        x = rcItem.left() + (rcItem.width() - icone.nLargura) / 2;
    }
    // Centred vertically: a 32 pixel icon in a 40 pixel high button starts 4 pixels down.
    int y = rcItem.top() + (rcItem.height() - icone.nAltura) / 2;
    if (m_bPressionado) {
        x += m_ptDeslocamento.x();
        y += m_ptDeslocamento.y();
    }
    if (!m_bDesabilitado) {
        dc.drawPixmap(x, y, icone.imagem);
        return;
    }
    // Embossed: the icon's shape in the highlight colour one pixel down and right, then in
    // the shadow colour in place.
    auto silhueta = [&](const QColor& cor) {
        QPixmap pm(icone.imagem.size());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.drawPixmap(0, 0, icone.imagem);
        // This mode keeps the alpha already in the pixmap and replaces only the colour, so the
        // fill takes the icon's shape.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), cor);
        return pm;
    };
    dc.drawPixmap(x + 1, y + 1, silhueta(CorRealce(m_pBotao)));
    dc.drawPixmap(x, y, silhueta(CorSombra(m_pBotao)));
}

void CBotaoImagem::DesenharTexto(QPainter& dc, const QString& texto, const QRect& rcTexto) {
    QRect rc = rcTexto;
    if (m_bPressionado) rc.translate(m_ptDeslocamento);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    dc.setFont(m_pBotao->font());
    if (m_bDesabilitado) {
        dc.setPen(CorRealce(m_pBotao));
        // The highlight copy goes first, so the shadow copy on top stays readable and the caption
        // looks engraved like the disabled icon.
        dc.drawText(rc.translated(1, 1), flags, texto);
        dc.setPen(CorSombra(m_pBotao));
        dc.drawText(rc, flags, texto);
        return;
    }
    dc.setPen((m_bMouseSobre || m_bPressionado) ? m_acrCores[1] : (m_bComFoco ? m_acrCores[5] : m_acrCores[3]));
    dc.drawText(rc, flags, texto);
}

// ---- mouse, focus and state ----------------------------------------------------------------

void CBotaoImagem::CancelarRealce() {
    if (m_bPlano && m_bMouseSobre) {
        m_bMouseSobre = false;
        if (m_pBotao) m_pBotao->update();
    }
}

void CBotaoImagem::AoMoverMouse(const QPoint& ptLocal, const QPoint& ptTela, Qt::MouseButtons botoes) {
    if (!m_bPlano || !m_pBotao->isEnabled()) return;
    // A drag that began elsewhere does not light the button. For the same reason, a highlight lost
    // by dragging off the button does not return until the left button is released.
    if ((botoes & Qt::LeftButton) && !m_bMouseSobre) return;
    QWidget* sob = QApplication::widgetAt(ptTela);
    // Without a window system answer, the button's own rectangle decides.
    const bool bSobre = sob ? sob == m_pBotao : m_pBotao->rect().contains(ptLocal);
    // Normally the highlight needs an active window in this application; m_bSempreRealcar lifts
    // that condition.
    if (bSobre && (m_bSempreRealcar || QApplication::activeWindow())) {
        if (!m_bMouseSobre) {
            m_bMouseSobre = true;
            m_pBotao->update();
        }
    } else {
        CancelarRealce();
    }
}

void CBotaoImagem::AoDesabilitar() {
    QWidget* janela = m_pBotao->window();
    // The window's remembered focus widget is checked too, because the button can be next in line
    // for focus while its window is inactive.
    if (m_pBotao->hasFocus() || (janela && janela->focusWidget() == m_pBotao)) {
        QWidget* proximo = m_pBotao->nextInFocusChain();
        // The focus chain is a ring, so the search ends on a visible, enabled widget of the same
        // window that accepts Tab, or back at this button, in which case the parent takes the
        // focus.
        while (proximo && proximo != m_pBotao &&
               !(proximo->window() == janela && proximo->isEnabled() && proximo->isVisible() &&
                 (proximo->focusPolicy() & Qt::TabFocus)))
            proximo = proximo->nextInFocusChain();
        if (proximo && proximo != m_pBotao) proximo->setFocus(Qt::TabFocusReason);
        else if (QWidget* pai = m_pBotao->parentWidget()) pai->setFocus(Qt::OtherFocusReason);
    }
    CancelarRealce();
}

bool CBotaoImagem::eventFilter(QObject* objeto, QEvent* evento) {
    // While the button is being destroyed it is no longer a push button: leave it alone.
    auto* botao = qobject_cast<QPushButton*>(objeto);
    if (!botao || botao != m_pBotao.data()) return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::Paint: {
        QPainter dc(m_pBotao);
        DrawItem(dc, m_pBotao->rect());
        // Returning true keeps the button's own painting from running over what was just drawn.
        return true;
    }
    case QEvent::MouseMove: {
        auto* ev = static_cast<QMouseEvent*>(evento);
        AoMoverMouse(ev->position().toPoint(), ev->globalPosition().toPoint(), ev->buttons());
        break;
    }
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // With m_bSempreRealcar set, the highlight survives the window losing activation; the
        // other three events clear it regardless.
        if (evento->type() != QEvent::WindowDeactivate || !m_bSempreRealcar) CancelarRealce();
        break;
    case QEvent::EnabledChange:
        if (!m_pBotao->isEnabled()) AoDesabilitar();
        break;
    case QEvent::MouseButtonDblClick: {
        // Two fast clicks are two clicks: the second press is a press.
        auto* ev = static_cast<QMouseEvent*>(evento);
        if (ev->button() != Qt::LeftButton) break;
        QMouseEvent press(QEvent::MouseButtonPress, ev->position(), ev->scenePosition(), ev->globalPosition(),
                          ev->button(), ev->buttons(), ev->modifiers());
        // The new press passes through this filter again, matches no case and reaches the button;
        // returning true then drops the original double click.
        QApplication::sendEvent(m_pBotao, &press);
        return true;
    }
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        RedefinirCores();
        m_pBotao->update();
        break;
    default:
        break;
    }
    // False lets the button handle the event itself, so the cases above that end in break only add
    // to its normal behaviour.
    return false;
}
