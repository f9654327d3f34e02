/*
 * Builds dialogs, forms and dialog bars from templates measured in dialog units, and carries
 * values between their controls and the program's variables. MontarModelo creates a Qt widget for
 * each template control and connects its signals so that they arrive as notification codes through
 * CWnd::Notificar. UpdateData then runs DoDataExchange in one of two directions, where the DDX
 * functions copy a value and the DDV functions check it; the first failure stops the rest. The
 * wrapper classes act on whatever widget they are attached to and do nothing, or return a neutral
 * value, when it is of another kind.
 */
#include "platform/Dialogo.h"

#include "platform/core/TextoDecimal.h"

#include "platform/Fontes.h"
#include "platform/core/Prompt.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace {
// A static inside the function exists from its first use, so factories can be registered while
// other files' globals are still being initialised.
std::map<std::string, FabricaControle>& Fabricas() {
    static std::map<std::string, FabricaControle> f;
    return f;
}

int MulDiv(int a, int b, int c) { return int(std::lround(double(a) * b / c)); }

// Focus in and out of a control become its kind's notifications.
class FiltroFoco : public QObject {
public:
    // The codes to send are stored as properties on the widget, so one filter object serves all
    // controls. It returns false to let the widget handle the focus change as well.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
        auto* w = static_cast<QWidget*>(o);
        QVariant codigo = w->property(e->type() == QEvent::FocusIn ? "qrxFocoEntra" : "qrxFocoSai");
        if (codigo.isValid()) CWnd::Notificar(w, codigo.toInt());
        return false;
    }
};
FiltroFoco* Filtro() {
    static FiltroFoco* f = new FiltroFoco;
    return f;
}
// When the widget that takes the focus is not the control itself but a part of it, that part also
// gets the codes and the control's number, so the notification still names the control.
void NotificarFoco(QWidget* w, QWidget* observado, int nEntra, int nSai) {
    w->setProperty("qrxFocoEntra", nEntra);
    w->setProperty("qrxFocoSai", nSai);
    if (observado != w) {
        observado->setProperty("qrxFocoEntra", nEntra);
        observado->setProperty("qrxFocoSai", nSai);
        DefinirIdControle(observado, IdControle(w));
    }
    observado->installEventFilter(Filtro());
}

// "&Salvar" shown by a label: the mnemonic sign is not drawn.
QString SemMnemonico(const std::string& s) {
    QString t = QString::fromStdString(s);
    // A doubled sign stands for a real "&" and is parked on a private-use character while the
    // single ones are removed: "A && &B" becomes "A & B".
    t.replace("&&", QChar(0xE000));
    t.remove('&');
    t.replace(QChar(0xE000), "&");
    return t;
}

void Mensagem(unsigned nId, const std::string& texto) {
    PedidoMensagem p;
    p.nIdTexto = nId;
    p.texto = texto;
    p.nTipo = MB_OK | MB_ICONEXCLAMATION;
    prompts::atual().mensagem(p);
}

// Only the first %2 is replaced; a text without one is returned as FormatarString left it.
std::string Formatar2(unsigned nId, const std::string& a, const std::string& b) {
    std::string s = FormatarString(nId, a);
    auto pos = s.find("%2");
    if (pos != std::string::npos) s.replace(pos, 2, b);
    return s;
}

std::string Aparado(const std::string& s) {
    auto ini = s.find_first_not_of(" \t");
    if (ini == std::string::npos) return {};
    auto fim = s.find_last_not_of(" \t");
    return s.substr(ini, fim - ini + 1);
}
} // namespace

// ====================================================================== layout
UnidadesBase BaseDeFonte(const QFont& f) {
    QFontMetricsF m(f);
    int cx = int(std::lround(m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // The cell height with ascent and descent each rounded up, as the dialog units were
    // measured on the program's platform (MS Sans Serif 8 at 96 dpi: 6 x 13).
    int cy = int(std::ceil(m.ascent())) + int(std::ceil(m.descent()));
    // cx covers 52 letters, so cx / 26 is twice the average width, and adding 1 before halving
    // rounds it: 312 gives 12, then 13 / 2 = 6; 290 gives 11, then 12 / 2 = 6.
    return {(cx / 26 + 1) / 2, cy};
}

// Horizontal units are quarters of the base width and vertical ones eighths of the base height.
// With a 6 x 13 base, 50 x 14 units become 75 x 23 pixels.
QRect RetanguloDialogo(const UnidadesBase& b, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, b.cx, 4), MulDiv(y, b.cy, 8), MulDiv(cx, b.cx, 4), MulDiv(cy, b.cy, 8));
}

QFont FonteModelo(const ModeloDialogo& m) { return FontePontos(m.fonte, m.nPontos); }

// Registering a class name again replaces its factory. It must happen before a template using that
// class is built, as MontarModelo looks the name up at that moment.
void RegistrarFabricaControle(const std::string& classe, FabricaControle f) { Fabricas()[classe] = std::move(f); }

// The order of the controls in the template carries meaning: it decides which radio buttons belong
// together, which control an up-down serves and how Tab moves. The units returned let the caller
// convert further positions for the same font.
UnidadesBase MontarModelo(QWidget* pai, const ModeloDialogo& m) {
    QFont fonte = FonteModelo(m);
    pai->setFont(fonte);
    UnidadesBase b = BaseDeFonte(fonte);
    QButtonGroup* grupo = nullptr;
    QWidget* anterior = nullptr;
    QWidget* anteriorTab = nullptr;
    for (const ControleModelo& c : m.controles) {
        QWidget* w = nullptr;
        QRect r = RetanguloDialogo(b, c.x, c.y, c.cx, c.cy);
        // A control with WS_GROUP ends the current radio group, so the next radio button opens a
        // new one.
        if (c.estilo & WS_GROUP) grupo = nullptr;
        switch (c.tipo) {
        case TipoControle::Botao:
        case TipoControle::BotaoPadrao:
        case TipoControle::BotaoDesenhado: {
            QPushButton* p = c.tipo == TipoControle::BotaoDesenhado ? new BotaoBitmap(pai) : new QPushButton(pai);
            p->setText(QString::fromStdString(c.texto));
            p->setProperty("qrxTextoModelo", QString::fromStdString(c.texto));
            // Otherwise Qt would make whichever button has the focus the default one, and Enter
            // would no longer go to the template's default button.
            p->setAutoDefault(false);
            if (c.tipo == TipoControle::BotaoPadrao) p->setDefault(true);
            QObject::connect(p, &QPushButton::clicked, p, [p] { CWnd::Notificar(p, BN_CLICKED); });
            NotificarFoco(p, p, BN_SETFOCUS, BN_KILLFOCUS);
            w = p;
            break;
        }
        case TipoControle::Caixa: {
            auto* p = new QCheckBox(QString::fromStdString(c.texto), pai);
            // clicked is sent for user action and not when the program sets the state, so filling
            // the dialog through DDX_Check raises no BN_CLICKED.
            QObject::connect(p, &QCheckBox::clicked, p, [p] { CWnd::Notificar(p, BN_CLICKED); });
            w = p;
            break;
        }
        case TipoControle::Radio: {
            auto* p = new QRadioButton(QString::fromStdString(c.texto), pai);
            // Created at the first radio button after a group start. The buttons enter it in
            // template order, which DDX_Radio relies on for its index.
            if (!grupo) {
                grupo = new QButtonGroup(pai);
                grupo->setExclusive(true);
            }
            grupo->addButton(p);
            QObject::connect(p, &QRadioButton::clicked, p, [p] { CWnd::Notificar(p, BN_CLICKED); });
            w = p;
            break;
        }
        case TipoControle::Grupo: w = new QGroupBox(SemMnemonico(c.texto), pai); break;
        case TipoControle::Texto:
        case TipoControle::TextoCentro:
        case TipoControle::TextoDireita: {
            auto* l = new QLabel(SemMnemonico(c.texto), pai);
            l->setAlignment((c.tipo == TipoControle::TextoCentro ? Qt::AlignHCenter
                             : c.tipo == TipoControle::TextoDireita ? Qt::AlignRight
                                                                   : Qt::AlignLeft) | Qt::AlignTop);
            l->setWordWrap(true);
            if (c.estilo & SS_SUNKEN) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = l;
            break;
        }
        case TipoControle::Icone: {
            auto* l = new QLabel(pai);
            l->setPixmap(QPixmap(QString(":/icones/%1.png").arg(QString::fromStdString(c.texto))));
            w = l;
            break;
        }
        case TipoControle::Moldura: {
            auto* f = new QFrame(pai);
            f->setFrameStyle(QFrame::Box | QFrame::Sunken);
            w = f;
            break;
        }
        case TipoControle::Edicao: {
            if (c.estilo & ES_MULTILINE) {
                auto* e = new QPlainTextEdit(pai);
                e->setReadOnly(c.estilo & ES_READONLY);
                QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] { CWnd::Notificar(e, EN_CHANGE); });
                w = e;
            } else {
                auto* e = new QLineEdit(QString::fromStdString(c.texto), pai);
                e->setReadOnly(c.estilo & ES_READONLY);
                // The validator limits typing to digits, which also rules out a minus sign; text
                // set by the program is not held back by it.
                if (c.estilo & ES_NUMBER) e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
                if (c.estilo & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
                e->setAlignment(c.estilo & ES_RIGHT ? Qt::AlignRight : c.estilo & ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
                e->setFrame(true);
                // textChanged also fires when the program sets the text, so EN_CHANGE handlers run
                // while the dialog is being filled.
                QObject::connect(e, &QLineEdit::textChanged, e, [e] { CWnd::Notificar(e, EN_CHANGE); });
                w = e;
            }
            NotificarFoco(w, w, EN_SETFOCUS, EN_KILLFOCUS);
            break;
        }
        case TipoControle::Lista: {
            auto* l = new QListWidget(pai);
            l->setSortingEnabled(c.estilo & LBS_SORT);
            // Unlike the combo box signal below, this one also fires when the program moves the
            // selection.
            QObject::connect(l, &QListWidget::currentRowChanged, l, [l] { CWnd::Notificar(l, LBN_SELCHANGE); });
            QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l] { CWnd::Notificar(l, LBN_DBLCLK); });
            NotificarFoco(l, l, LBN_SETFOCUS, LBN_KILLFOCUS);
            w = l;
            break;
        }
        case TipoControle::Combo:
        case TipoControle::ComboLista: {
            auto* cb = new QComboBox(pai);
            cb->setEditable(c.tipo == TipoControle::Combo);
            if (c.estilo & CBS_SORT) cb->setInsertPolicy(QComboBox::InsertAlphabetically);
            QObject::connect(cb, &QComboBox::activated, cb, [cb] { CWnd::Notificar(cb, CBN_SELCHANGE); });
            QObject::connect(cb, &QComboBox::editTextChanged, cb, [cb] {
                // The focus test keeps text set by the program from being reported as typing while
                // the user is elsewhere.
                if (cb->lineEdit() && cb->lineEdit()->hasFocus()) CWnd::Notificar(cb, CBN_EDITCHANGE);
            });
            NotificarFoco(cb, cb, CBN_SETFOCUS, CBN_KILLFOCUS);
            // The template's height includes the drop-down list: the box is one line high.
            r.setHeight(std::min(r.height(), cb->sizeHint().height()));
            w = cb;
            break;
        }
        case TipoControle::UpDown: {
            auto* u = new ControleUpDown(pai, c.estilo);
            // The partner is the control created just before this one, so the template must place
            // the up-down directly after its field.
            if ((c.estilo & UDS_AUTOBUDDY) && anterior) {
                u->DefinirParceiro(anterior);
                if (c.estilo & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
                    // Docked to the buddy, which gives up the room.
                    QRect rb = anterior->geometry();
                    // Gives the arrows at least 10 units of width, which is 15 pixels with a base
                    // width of 6.
                    int larg = std::max(r.width(), MulDiv(10, b.cx, 4));
                    if (c.estilo & UDS_ALIGNRIGHT) {
                        // The pair keeps the field's old outline. A field at x 10 that is 75 wide,
                        // with arrows 15 wide, shrinks to 60 and ends at pixel 69; the arrows
                        // start at 70.
                        rb.setWidth(rb.width() - larg);
                        r = QRect(rb.right() + 1, rb.top(), larg, rb.height());
                    } else {
                        r = QRect(rb.left(), rb.top(), larg, rb.height());
                        // setLeft moves the left edge alone, so the field narrows while its right
                        // edge stays.
                        rb.setLeft(rb.left() + larg);
                    }
                    anterior->setGeometry(rb);
                }
            }
            w = u;
            break;
        }
        case TipoControle::Arvore: w = new QTreeWidget(pai); static_cast<QTreeWidget*>(w)->setHeaderHidden(true); break;
        case TipoControle::ListaView: w = new QTreeWidget(pai); break;
        case TipoControle::Progresso: w = new QProgressBar(pai); static_cast<QProgressBar*>(w)->setTextVisible(false); break;
        case TipoControle::Personalizado: {
            auto it = Fabricas().find(c.classe);
            if (it != Fabricas().end()) w = it->second(pai, c);
            // With no factory, or one that returns null, a plain frame holds the place, size and
            // number, and a DDX_Control can later put the real widget there.
            if (!w) {
                auto* f = new QFrame(pai);
                f->setFrameStyle(QFrame::Box | QFrame::Plain);
                w = f;
            }
            break;
        }
        }
        if (c.estilo & WS_GROUP && c.tipo != TipoControle::Radio) grupo = nullptr;
        DefinirIdControle(w, c.nId);
        w->setGeometry(r);
        if (c.estilo & WS_DISABLED) w->setEnabled(false);
        if (c.estilo & CTL_OCULTO) w->hide();
        else w->show();
        // Group boxes go to the back so that they do not cover the controls drawn inside them.
        if (c.tipo == TipoControle::Grupo) w->lower();
        if (c.estilo & WS_TABSTOP) {
            // Chains the tab stops in template order; controls without WS_TABSTOP are left out of
            // the chain.
            if (anteriorTab) QWidget::setTabOrder(anteriorTab, w);
            anteriorTab = w;
        } else if (c.tipo != TipoControle::Edicao && c.tipo != TipoControle::Lista && c.tipo != TipoControle::Combo &&
                   c.tipo != TipoControle::ComboLista) {
            // Controls that are not tab stops cannot take the focus at all, except for edits,
            // lists and combo boxes, which still can be entered with the mouse.
            w->setFocusPolicy(Qt::NoFocus);
        }
        anterior = w;
    }
    QRect total = RetanguloDialogo(b, 0, 0, m.cx, m.cy);
    pai->resize(total.size());
    return b;
}

// ====================================================================== data exchange
QWidget* CDataExchange::PrepareCtrl(unsigned nId) {
    // The number is remembered even if no such control exists, because Fail and DDV_MaxChars find
    // their field through it.
    m_idUltimoControle = nId;
    return m_pDlgWnd ? m_pDlgWnd->ControleFilho(nId) : nullptr;
}

void CDataExchange::Fail() {
    // The flag stays set for this exchange, and the DDX and DDV functions that follow test it, so
    // the user sees one message at a time. The field gets the focus with its text selected, ready
    // to be typed over.
    m_bFalhou = true;
    if (QWidget* w = m_pDlgWnd ? m_pDlgWnd->ControleFilho(m_idUltimoControle) : nullptr) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

// True fills the variables from the controls, false shows the variables. The exchange is not
// undone on failure: variables handled before the bad field keep their new values.
bool CWnd::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFalhou;
}

// Fifteen significant digits hide the binary remainder of a double, so 0.1 appears as 0,1 and not
// as a long tail of digits.
std::string TextoDouble(double d) { return FormatarComVirgula("%.15g", d); }

bool LerDouble(const std::string& texto, double& d) {
    std::string s = Aparado(texto);
    // The decimal separator is ","; a "." is not a number here.
    if (s.empty() || s.find('.') != std::string::npos) return false;
    for (char& c : s)
        if (c == ',') c = '.';
    // std::from_chars does not accept a leading plus sign, so "+1,5" is cut to "1.5" first.
    if (s[0] == '+') s.erase(0, 1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up: "1,2,3" stops after 1.2 and is refused, and so are "inf" and
    // "nan". d may already hold the partial number when the result is false, so callers should
    // read into a temporary.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(d);
}

bool LerInteiro(const std::string& texto, int& n) {
    std::string s = Aparado(texto);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // A value outside the range of int is reported by from_chars as an error, so it is refused
    // instead of wrapping, as is trailing text such as "12a".
    return ec == std::errc() && p == s.data() + s.size();
}

void DDX_Text(CDataExchange* pDX, unsigned nId, std::string& valor) {
    // After an earlier failure the exchange does nothing more, so this variable keeps its value.
    if (pDX->m_bFalhou) return;
    pDX->PrepareCtrl(nId);
    CWnd* c = pDX->m_pDlgWnd->GetDlgItem(nId);
    if (!c) return;
    if (pDX->m_bSaveAndValidate) valor = c->GetWindowText();
    else c->SetWindowText(valor);
}

namespace {
// A number field: shown with its text, read back with its parser; text that is no number
// answers the message and stops the exchange.
template <class T, class Ler, class Escrever>
void TrocarNumero(CDataExchange* pDX, unsigned nId, T& valor, Ler ler, Escrever escrever, unsigned nIdMensagem) {
    if (pDX->m_bFalhou) return;
    pDX->PrepareCtrl(nId);
    CWnd* c = pDX->m_pDlgWnd->GetDlgItem(nId);
    if (!c) return;
    if (!pDX->m_bSaveAndValidate) {
        c->SetWindowText(escrever(valor));
        return;
    }
    // Reading goes to a local first, so the caller's variable is unchanged when the text is no
    // number.
    T lido{};
    if (!ler(c->GetWindowText(), lido)) {
        // The message comes before Fail, so that the focus is put in the field after the message
        // has closed.
        Mensagem(nIdMensagem, CarregarString(nIdMensagem));
        pDX->Fail();
        return;
    }
    valor = lido;
}
} // namespace

void DDX_Text(CDataExchange* pDX, unsigned nId, int& valor) {
    TrocarNumero(pDX, nId, valor, LerInteiro, [](int n) { return std::to_string(n); }, IDP_DDX_INTEIRO);
}

void DDX_Text(CDataExchange* pDX, unsigned nId, double& valor) {
    TrocarNumero(pDX, nId, valor, LerDouble, TextoDouble, IDP_DDX_NUMERO);
}

void DDX_Check(CDataExchange* pDX, unsigned nId, int& valor) {
    if (pDX->m_bFalhou) return;
    auto* b = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(nId));
    if (!b) return;
    // The variable has three states: 0 unchecked, 1 checked, 2 partly checked.
    if (pDX->m_bSaveAndValidate) valor = b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::PartiallyChecked ? 2 : 0;
    else b->setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DDX_Radio(CDataExchange* pDX, unsigned nId, int& valor) {
    if (pDX->m_bFalhou) return;
    auto* primeiro = qobject_cast<QRadioButton*>(pDX->PrepareCtrl(nId));
    if (!primeiro || !primeiro->group()) return;
    // The value is the position of the checked button within the group, counted from 0 in the
    // order MontarModelo added the buttons, or -1 if none is checked. Inserting a radio button in
    // the template therefore shifts the stored values of those after it.
    QList<QAbstractButton*> botoes = primeiro->group()->buttons();
    if (pDX->m_bSaveAndValidate) {
        valor = -1;
        for (qsizetype i = 0; i < botoes.size(); ++i)
            if (botoes[i]->isChecked()) valor = int(i);
    } else {
        for (qsizetype i = 0; i < botoes.size(); ++i) {
            // An exclusive group does not let its checked button be cleared, so exclusivity is
            // lifted for a moment. This is what allows -1 to leave all buttons unchecked.
            botoes[i]->group()->setExclusive(false);
            botoes[i]->setChecked(i == valor);
            botoes[i]->group()->setExclusive(true);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, unsigned nId, int& valor) {
    if (pDX->m_bFalhou) return;
    auto* c = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nId));
    if (!c) return;
    // An index of -1 means no selection in both directions.
    if (pDX->m_bSaveAndValidate) valor = c->currentIndex();
    else c->setCurrentIndex(valor);
}

void DDX_CBString(CDataExchange* pDX, unsigned nId, std::string& valor) {
    if (pDX->m_bFalhou) return;
    auto* c = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nId));
    if (!c) return;
    if (pDX->m_bSaveAndValidate) {
        valor = c->currentText().toStdString();
    } else {
        // A prefix is enough to match, and the first entry that begins with the value wins: "Sul"
        // selects "Sul 2" if that comes before "Sul". Without a match an editable box shows the
        // text itself, while a fixed list keeps its present selection.
        int i = c->findText(QString::fromStdString(valor), Qt::MatchStartsWith);
        if (i >= 0) c->setCurrentIndex(i);
        else if (c->isEditable()) c->setEditText(QString::fromStdString(valor));
    }
}

void DDX_LBIndex(CDataExchange* pDX, unsigned nId, int& valor) {
    if (pDX->m_bFalhou) return;
    auto* l = qobject_cast<QListWidget*>(pDX->PrepareCtrl(nId));
    if (!l) return;
    if (pDX->m_bSaveAndValidate) valor = l->currentRow();
    else l->setCurrentRow(valor);
}

// Takes effect in the first exchange, usually the one that fills the dialog; until then the
// wrapper has no widget and its calls have no result.
void DDX_Control(CDataExchange* pDX, unsigned nId, CWnd& controle) {
    if (controle.GetWidget()) return; // attached once
    if (QWidget* w = pDX->PrepareCtrl(nId)) {
        controle.Attach(w);
        controle.DefinirPai(pDX->m_pDlgWnd);
    }
}

void DDX_Control(CDataExchange* pDX, unsigned nId, QWidget& controle) {
    if (IdControle(&controle) == nId && controle.parentWidget()) return; // in its place already
    // The widget built from the template serves as a placeholder. The caller's own widget takes
    // over its parent, position, state, stacking and number, and the placeholder is deleted, so
    // pointers to it must not be kept.
    QWidget* lugar = pDX->PrepareCtrl(nId);
    if (!lugar || lugar == &controle) return;
    controle.setParent(lugar->parentWidget());
    controle.setGeometry(lugar->geometry());
    controle.setEnabled(lugar->isEnabled());
    // isHidden is asked rather than isVisible because the controls of a dialog that has not been
    // shown yet are not visible even though nobody hid them.
    controle.setVisible(!lugar->isHidden());
    // Qt stacks widgets only among siblings, so the parent has to be set before this.
    controle.stackUnder(lugar);
    DefinirIdControle(&controle, nId);
    delete lugar;
}

// Both limits are allowed values: with 0 to 100, 100 passes and 101 is refused. Fail goes to the
// control prepared last, so this check has to follow the DDX call of its own field directly. By
// then the variable already holds the refused value.
void DDV_MinMaxInt(CDataExchange* pDX, int valor, int nMin, int nMax) {
    if (pDX->m_bFalhou || !pDX->m_bSaveAndValidate) return;
    if (valor < nMin || valor > nMax) {
        Mensagem(IDP_DDX_INTEIRO_FAIXA, Formatar2(IDP_DDX_INTEIRO_FAIXA, std::to_string(nMin), std::to_string(nMax)));
        pDX->Fail();
    }
}

// Same placement rule as DDV_MinMaxInt. The limits are shown through TextoDouble, in the form the
// user types them.
void DDV_MinMaxDouble(CDataExchange* pDX, double valor, double dMin, double dMax) {
    if (pDX->m_bFalhou || !pDX->m_bSaveAndValidate) return;
    if (valor < dMin || valor > dMax) {
        Mensagem(IDP_DDX_NUMERO_FAIXA, Formatar2(IDP_DDX_NUMERO_FAIXA, TextoDouble(dMin), TextoDouble(dMax)));
        pDX->Fail();
    }
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& valor, int nChars) {
    if (pDX->m_bFalhou) return;
    if (!pDX->m_bSaveAndValidate) {
        // While the dialog is being filled, the limit is set on the single-line field itself, so
        // that longer text cannot be typed.
        if (auto* e = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->ControleFilho(pDX->m_idUltimoControle)))
            e->setMaxLength(nChars);
        return;
    }
    // Counts UTF-16 units and not the bytes of the UTF-8 text: "ção" has length 3 though it takes
    // 5 bytes.
    if (QString::fromStdString(valor).size() > nChars) {
        Mensagem(IDP_DDX_TAMANHO_TEXTO, FormatarString(IDP_DDX_TAMANHO_TEXTO, std::to_string(nChars)));
        pDX->Fail();
    }
}

// ====================================================================== control wrappers
void CEdit::SetSel(int nInicio, int nFim) {
    if (auto* e = qobject_cast<QLineEdit*>(GetWidget())) {
        if (nInicio == 0 && nFim == -1) e->selectAll();
        else e->setSelection(nInicio, nFim - nInicio);
    }
}
// Zero or a negative number restores 32767, the default limit of a QLineEdit.
void CEdit::LimitText(int n) { if (auto* e = qobject_cast<QLineEdit*>(GetWidget())) e->setMaxLength(n > 0 ? n : 32767); }
void CEdit::SetReadOnly(bool b) { if (auto* e = qobject_cast<QLineEdit*>(GetWidget())) e->setReadOnly(b); }

int CButton::GetCheck() const {
    auto* b = qobject_cast<QAbstractButton*>(GetWidget());
    if (auto* c = qobject_cast<QCheckBox*>(b)) return c->checkState() == Qt::PartiallyChecked ? 2 : c->isChecked();
    return b && b->isChecked() ? 1 : 0;
}
void CButton::SetCheck(int n) {
    // The check box is tried first because it is a QAbstractButton too, and setChecked could not
    // show the partly checked state.
    if (auto* c = qobject_cast<QCheckBox*>(GetWidget())) c->setCheckState(n == 2 ? Qt::PartiallyChecked : n ? Qt::Checked : Qt::Unchecked);
    else if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) b->setChecked(n != 0);
}

int CComboBox::AddString(const std::string& s) {
    auto* c = qobject_cast<QComboBox*>(GetWidget());
    if (!c) return -1;
    c->addItem(QString::fromStdString(s));
    // The index is found by searching for the text, so a repeated text gives the position of its
    // first occurrence.
    return c->findText(QString::fromStdString(s), Qt::MatchExactly);
}
int CComboBox::GetCount() const { auto* c = qobject_cast<QComboBox*>(GetWidget()); return c ? c->count() : 0; }
int CComboBox::GetCurSel() const { auto* c = qobject_cast<QComboBox*>(GetWidget()); return c ? c->currentIndex() : -1; }
int CComboBox::SetCurSel(int n) {
    auto* c = qobject_cast<QComboBox*>(GetWidget());
    // An index past the end leaves the selection as it was. A negative one passes this test and
    // clears the selection.
    if (!c || n >= c->count()) return -1;
    c->setCurrentIndex(n);
    return n;
}
std::string CComboBox::GetLBText(int n) const {
    auto* c = qobject_cast<QComboBox*>(GetWidget());
    return c ? c->itemText(n).toStdString() : std::string();
}
void CComboBox::ResetContent() { if (auto* c = qobject_cast<QComboBox*>(GetWidget())) c->clear(); }

int CListBox::AddString(const std::string& s) {
    auto* l = qobject_cast<QListWidget*>(GetWidget());
    if (!l) return -1;
    auto* item = new QListWidgetItem(QString::fromStdString(s));
    l->addItem(item);
    // The row is asked for after the insertion because a sorted list may have put the item
    // somewhere other than at the end.
    return l->row(item);
}
int CListBox::GetCount() const { auto* l = qobject_cast<QListWidget*>(GetWidget()); return l ? l->count() : 0; }
int CListBox::GetCurSel() const { auto* l = qobject_cast<QListWidget*>(GetWidget()); return l ? l->currentRow() : -1; }
int CListBox::SetCurSel(int n) { if (auto* l = qobject_cast<QListWidget*>(GetWidget())) l->setCurrentRow(n); return n; }
std::string CListBox::GetText(int n) const {
    auto* l = qobject_cast<QListWidget*>(GetWidget());
    return l && l->item(n) ? l->item(n)->text().toStdString() : std::string();
}
void CListBox::ResetContent() { if (auto* l = qobject_cast<QListWidget*>(GetWidget())) l->clear(); }

// ====================================================================== list view
namespace {
Qt::Alignment AlinhamentoLista(int nFormato) {
    const Qt::Alignment h = nFormato == LVCFMT_RIGHT ? Qt::AlignRight : nFormato == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}
// The list as the report view needs it: flat rows, one selected, a header that does not sort.
QTreeWidget* ListaRelatorio(QWidget* w) {
    auto* l = qobject_cast<QTreeWidget*>(w);
    // The property marks a list that is already set up. Without it the column count would go back
    // to 0 on each call and the columns inserted so far would be lost; the reset is needed once
    // since a new QTreeWidget starts with one column.
    if (l && !l->property("qrxRelatorio").toBool()) {
        l->setProperty("qrxRelatorio", true);
        l->setRootIsDecorated(false);
        l->setItemsExpandable(false);
        l->setSortingEnabled(false);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->header()->setSectionsClickable(false);
        l->header()->setStretchLastSection(false);
        l->setColumnCount(0);
    }
    return l;
}
} // namespace

int CListCtrl::InsertColumn(int nCol, const std::string& titulo, int nFormato, int nLargura) {
    QTreeWidget* l = ListaRelatorio(GetWidget());
    if (!l || nCol < 0) return -1;
    QTreeWidgetItem* h = l->headerItem();
    const int n = l->columnCount();
    // A position past the last column appends.
    nCol = std::min(nCol, n);
    // Titles, alignments and texts of the columns from nCol on move one to the right.
    l->setColumnCount(n + 1);
    // Goes from right to left so that no column is overwritten before it has been copied:
    // inserting at 1 among three columns moves 2 to 3, then 1 to 2, and leaves 1 free.
    for (int c = n; c > nCol; --c) {
        h->setText(c, h->text(c - 1));
        h->setTextAlignment(c, Qt::Alignment(h->textAlignment(c - 1)));
        l->setColumnWidth(c, l->columnWidth(c - 1));
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = l->topLevelItem(i);
            it->setText(c, it->text(c - 1));
            it->setTextAlignment(c, Qt::Alignment(it->textAlignment(c - 1)));
        }
    }
    h->setText(nCol, QString::fromStdString(titulo));
    h->setTextAlignment(nCol, AlinhamentoLista(nFormato));
    // Rows that exist already get an empty cell in the new column, replacing the copy left there
    // by the shift.
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        l->topLevelItem(i)->setText(nCol, QString());
        l->topLevelItem(i)->setTextAlignment(nCol, AlinhamentoLista(nFormato));
    }
    // A negative width leaves the present one.
    if (nLargura >= 0) l->setColumnWidth(nCol, nLargura);
    return nCol;
}

int CListCtrl::InsertItem(int nItem, const std::string& texto) {
    QTreeWidget* l = ListaRelatorio(GetWidget());
    if (!l || nItem < 0) return -1;
    // A position past the end appends, and the position actually used is returned for the
    // SetItemText calls that follow.
    nItem = std::min(nItem, l->topLevelItemCount());
    auto* it = new QTreeWidgetItem;
    it->setText(0, QString::fromStdString(texto));
    // The new row takes its alignments from the header, so columns are best inserted first.
    for (int c = 0; c < l->columnCount(); ++c) it->setTextAlignment(c, Qt::Alignment(l->headerItem()->textAlignment(c)));
    l->insertTopLevelItem(nItem, it);
    return nItem;
}

// Column 0 is the text given to InsertItem. A missing row or column gives false and creates
// nothing.
bool CListCtrl::SetItemText(int nItem, int nSubItem, const std::string& texto) {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    QTreeWidgetItem* it = l && nItem >= 0 ? l->topLevelItem(nItem) : nullptr;
    if (!it || nSubItem < 0 || nSubItem >= l->columnCount()) return false;
    it->setText(nSubItem, QString::fromStdString(texto));
    return true;
}

std::string CListCtrl::GetItemText(int nItem, int nSubItem) const {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    QTreeWidgetItem* it = l && nItem >= 0 ? l->topLevelItem(nItem) : nullptr;
    return it && nSubItem >= 0 ? it->text(nSubItem).toStdString() : std::string();
}

int CListCtrl::GetItemCount() const {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    return l ? l->topLevelItemCount() : 0;
}

int CListCtrl::GetColumnCount() const {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    return l ? l->columnCount() : 0;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    return l ? l->columnWidth(nCol) : 0;
}

int CListCtrl::GetColumnFormat(int nCol) const {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    if (!l || nCol < 0 || nCol >= l->columnCount()) return LVCFMT_LEFT;
    const int a = l->headerItem()->textAlignment(nCol);
    // Reverses AlinhamentoLista; the vertical part of the alignment is ignored.
    return (a & Qt::AlignRight) ? LVCFMT_RIGHT : (a & Qt::AlignHCenter) ? LVCFMT_CENTER : LVCFMT_LEFT;
}

bool CListCtrl::DeleteAllItems() {
    auto* l = qobject_cast<QTreeWidget*>(GetWidget());
    if (!l) return false;
    // Removes the rows; the columns and their titles stay.
    l->clear();
    return true;
}

void CSpinButtonCtrl::SetRange(int nMin, int nMax) { if (auto* u = dynamic_cast<ControleUpDown*>(GetWidget())) u->DefinirFaixa(nMin, nMax); }
// Both variables keep their values when no up-down is attached, so the caller should set them
// beforehand.
void CSpinButtonCtrl::GetRange(int& nMin, int& nMax) const {
    if (auto* u = dynamic_cast<ControleUpDown*>(GetWidget())) { nMin = u->Minimo(); nMax = u->Maximo(); }
}
int CSpinButtonCtrl::SetPos(int n) {
    auto* u = dynamic_cast<ControleUpDown*>(GetWidget());
    if (!u) return 0;
    // The position before the change is returned, not the new one, which may have been limited to
    // the range.
    int antes = u->Posicao();
    u->DefinirPosicao(n);
    return antes;
}
int CSpinButtonCtrl::GetPos() const { auto* u = dynamic_cast<ControleUpDown*>(GetWidget()); return u ? u->Posicao() : 0; }
void CSpinButtonCtrl::SetBuddy(CWnd* p) { if (auto* u = dynamic_cast<ControleUpDown*>(GetWidget())) u->DefinirParceiro(p ? p->GetWidget() : nullptr); }

// ====================================================================== bitmap buttons
void BotaoBitmap::DefinirImagens(const QPixmap& u, const QPixmap& d, const QPixmap& f, const QPixmap& x) {
    // The slots are normal, pressed, focused and disabled, as ImagemAtual reads them. A missing
    // picture is replaced by the normal one, so testing the current picture for null is enough
    // when painting.
    m_imagens[0] = u;
    m_imagens[1] = d.isNull() ? u : d;
    m_imagens[2] = f.isNull() ? u : f;
    m_imagens[3] = x.isNull() ? u : x;
    update();
}

const QPixmap& BotaoBitmap::ImagemAtual() const {
    // The order gives the priority: a disabled button shows that state whatever else applies, and
    // pressed comes before focused.
    if (!isEnabled()) return m_imagens[3];
    if (isDown()) return m_imagens[1];
    if (hasFocus()) return m_imagens[2];
    return m_imagens[0];
}

void BotaoBitmap::paintEvent(QPaintEvent* e) {
    const QPixmap& img = ImagemAtual();
    if (img.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    // The picture is scaled up or down to fit without distortion and then centred: 100 x 50 in a
    // 60 x 60 button is drawn as 60 x 30, 15 pixels from the top.
    QSize t = img.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint((width() - t.width()) / 2, (height() - t.height()) / 2), t), img);
}

bool CBitmapButton::LoadBitmaps(const std::string& u, const std::string& d, const std::string& f, const std::string& x) {
    auto carregar = [](const std::string& nome) {
        return nome.empty() ? QPixmap() : QPixmap(QString(":/bitmaps/%1.png").arg(QString::fromStdString(nome)));
    };
    QPixmap pu = carregar(u);
    auto* b = dynamic_cast<BotaoBitmap*>(GetWidget());
    // Only the normal picture is required. On false the button keeps its earlier pictures.
    if (pu.isNull() || !b) return false;
    b->DefinirImagens(pu, carregar(d), carregar(f), carregar(x));
    return true;
}

bool CBitmapButton::AutoLoad(unsigned nId, CWnd* pParent) {
    QWidget* w = pParent ? pParent->ControleFilho(nId) : nullptr;
    if (!w) return false;
    Attach(w);
    // The button's text is the base of the picture names: "ABC" loads ABCU, ABCD, ABCF and ABCX.
    // The text must therefore still be the one from the template when this is called.
    std::string base = GetWindowText();
    return LoadBitmaps(base + "U", base + "D", base + "F", base + "X");
}

// ====================================================================== up-down
ControleUpDown::ControleUpDown(QWidget* pai, unsigned nEstilo) : QWidget(pai), m_nEstilo(nEstilo) {
    // Clicking the arrows leaves the focus in the field they belong to.
    setFocusPolicy(Qt::NoFocus);
}

// nMin may be greater than nMax, which reverses the direction of the arrows in Passo. std::clamp
// needs its limits in order, hence the min and max around them.
void ControleUpDown::DefinirFaixa(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
    // The buddy keeps its text: only a position change writes it.
    m_nPos = std::clamp(m_nPos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
}

void ControleUpDown::DefinirPosicao(int n) {
    int lo = std::min(m_nMin, m_nMax), hi = std::max(m_nMin, m_nMax);
    m_nPos = std::clamp(n, lo, hi);
    // The number is written to the partner only with UDS_SETBUDDYINT; other styles leave the field
    // to the program.
    if ((m_nEstilo & UDS_SETBUDDYINT) && m_pParceiro) CWnd(m_pParceiro).SetWindowText(std::to_string(m_nPos));
}

void ControleUpDown::DefinirParceiro(QWidget* w) {
    // The filter is taken off the old partner first, otherwise its arrow keys would go on moving
    // this control. Null just detaches.
    if (m_pParceiro) m_pParceiro->removeEventFilter(this);
    m_pParceiro = w;
    if (w && (m_nEstilo & UDS_ARROWKEYS)) w->installEventFilter(this);
}

void ControleUpDown::Passo(int nDelta) {
    // The owner sees the change first and may refuse it.
    NMUPDOWN nm;
    nm.iPos = m_nPos;
    // With a reversed range the up arrow still moves towards nMax: for 100 to 0, a step up from 50
    // leads to 49.
    nm.iDelta = m_nMin > m_nMax ? -nDelta : nDelta;
    long resultado = 0;
    CWnd::Notificar(this, UDN_DELTAPOS, &nm.hdr, &resultado);
    if (resultado != 0) return;
    int lo = std::min(m_nMin, m_nMax), hi = std::max(m_nMin, m_nMax);
    // The step is read back from nm after the notification, so a handler can change its size as
    // well as refuse it.
    int novo = m_nPos + nm.iDelta;
    // With 0 to 10 and position 10, a step up gives 11, which becomes 0 with UDS_WRAP and 10
    // without. A larger overshoot lands on the same end; the excess is not carried over.
    if (novo > hi) novo = (m_nEstilo & UDS_WRAP) ? lo : hi;
    if (novo < lo) novo = (m_nEstilo & UDS_WRAP) ? hi : lo;
    DefinirPosicao(novo);
    update();
}

void ControleUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption o;
    o.initFrom(this);
    // The lower half takes the odd pixel: a height of 23 is split into 11 and 12.
    QRect cima(0, 0, width(), height() / 2), baixo(0, height() / 2, width(), height() - height() / 2);
    for (auto [r, seta] : {std::pair{cima, QStyle::PE_IndicatorArrowUp}, std::pair{baixo, QStyle::PE_IndicatorArrowDown}}) {
        QStyleOptionButton b;
        b.initFrom(this);
        b.rect = r;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &b, &p, this);
        o.rect = r.adjusted(2, 1, -2, -1);
        style()->drawPrimitive(seta, &o, &p, this);
    }
}

void ControleUpDown::mousePressEvent(QMouseEvent* e) {
    if (!isEnabled()) return;
    Passo(e->position().y() < height() / 2.0 ? +1 : -1);
}

bool ControleUpDown::eventFilter(QObject* o, QEvent* e) {
    if (o == m_pParceiro && e->type() == QEvent::KeyPress && isEnabled()) {
        int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            Passo(k == Qt::Key_Up ? +1 : -1);
            // The key is consumed, so the field does not also act on it. This filter is installed
            // only with UDS_ARROWKEYS.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ====================================================================== CDialog
namespace {
// When set, it stands in for the event loop of DoModal and supplies its result.
CDialog::ExecucaoModal g_execucaoModal;
} // namespace

// Returns the function that was installed before, so the caller can put it back afterwards.
CDialog::ExecucaoModal CDialog::InstalarExecucaoModal(ExecucaoModal f) {
    std::swap(f, g_execucaoModal);
    return f;
}

CDialog::CDialog(unsigned nIDTemplate, CWnd* pParent)
    : QDialog(pParent ? pParent->GetWidget() : static_cast<QWidget*>(JanelaPrincipal())), m_nIDTemplate(nIDTemplate),
      m_pPaiDialogo(pParent) {
    Attach(this);
    RegistrarJanela(this, this);
    // The standard buttons reach OnOK and OnCancel through the command map by their numbers, so a
    // template needs only IDOK and IDCANCEL on its buttons.
    MapaDe(this).Comando(IDOK, [this] { OnOK(); }).Comando(IDCANCEL, [this] { OnCancel(); });
}

CDialog::~CDialog() = default;

// The controls are created here, on the first DoModal or Create, and not by the constructor;
// before that, a lookup by number finds nothing. False means that there is no template with this
// number.
bool CDialog::Montar() {
    if (m_bMontado) return true;
    const ModeloDialogo* m = recursos::Dialogo(m_nIDTemplate);
    if (!m) return false;
    setWindowTitle(QString::fromStdString(m->titulo));
    m_base = MontarModelo(this, *m);
    // The size comes from the template through MontarModelo, so it can be fixed only after that
    // call.
    setFixedSize(size());
    m_bMontado = true;
    return true;
}

bool CDialog::OnInitDialog() {
    // Shows the variables in the controls. Values meant to appear must be set before this runs, or
    // be followed by another UpdateData(false).
    UpdateData(false);
    return true;
}

// Returns -1 if the dialog cannot be built, otherwise the number given to EndDialog. The controls
// survive the call, so a second DoModal reuses them and fills them again from the variables.
int CDialog::DoModal() {
    if (!Montar()) return -1;
    m_bModal = true;
    // The preset makes a dialog that ends without EndDialog count as cancelled. It comes before
    // OnInitDialog so that a result set there is not overwritten.
    m_nResultado = IDCANCEL;
    OnInitDialog();
    int r;
    if (g_execucaoModal) {
        r = g_execucaoModal(*this);
    } else if (SemTela("modal dialog")) {
        // Without a display nobody could answer, so the dialog counts as cancelled instead of
        // blocking.
        r = IDCANCEL;
    } else {
        setModal(true);
        QDialog::exec();
        r = m_nResultado;
    }
    m_bModal = false;
    return r;
}

// Builds and fills the dialog without showing it, which is left to the caller. A template number
// of 0 keeps the one from the constructor.
bool CDialog::Create(unsigned nIDTemplate, CWnd*) {
    if (nIDTemplate) m_nIDTemplate = nIDTemplate;
    if (!Montar()) return false;
    OnInitDialog();
    return true;
}

void CDialog::OnOK() {
    // When a field is refused the dialog stays open, with the focus where Fail has put it.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

// Closes without an exchange, so what was typed since the last UpdateData(true) does not reach the
// variables.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    // The result is stored before closing because DoModal reads it from here once the loop ends.
    m_nResultado = nResult;
    // A visible dialog is closed through Qt, which also ends a modal loop. A modal one run without
    // a window needs nothing but the stored result.
    if (isVisible()) QDialog::done(nResult);
    else if (!m_bModal) hide();
}

// ====================================================================== CFormView
CFormView::CFormView(unsigned nIDTemplate) : m_nIDTemplate(nIDTemplate) {
    // Unlike a dialog, a form has its controls from construction on. Without a template the view
    // stays empty.
    if (const ModeloDialogo* m = recursos::Dialogo(nIDTemplate)) m_base = MontarModelo(this, *m);
}

void CFormView::OnInitialUpdate() {
    // The controls are filled before the base class does its own initial update.
    UpdateData(false);
    CView::OnInitialUpdate();
}

// ====================================================================== CDialogBar
CDialogBar::CDialogBar() {
    Attach(this);
    RegistrarJanela(this, this);
}

bool CDialogBar::Create(CWnd* pParentWnd, unsigned nIDTemplate, unsigned nStyle, unsigned nID) {
    const ModeloDialogo* m = recursos::Dialogo(nIDTemplate);
    if (!m || !pParentWnd || !pParentWnd->GetWidget()) return false;
    // The owner is kept to receive the bar's commands and has to outlive the bar's use.
    m_pDono = pParentWnd;
    setParent(pParentWnd->GetWidget());
    m_base = MontarModelo(this, *m);
    // The height stays that of the template, while the width is free to follow the window.
    setFixedHeight(height());
    DefinirIdControle(this, nID);
    if (auto* l = qobject_cast<QBoxLayout*>(pParentWnd->GetWidget()->layout()))
        l->insertWidget((nStyle & CBRS_BOTTOM) ? l->count() : 0, this);
    // Qt hides a widget whose parent is changed, so the bar has to be shown again.
    show();
    return true;
}

bool CDialogBar::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    // The bar's own handlers come first, then the owner gets the command. Requests to update a
    // command's state are not passed on: those the bar does not handle return false.
    if (DespacharProprio(nID, nCode, pExtra, pResult, pCmdUI)) return true;
    return !pCmdUI && m_pDono && m_pDono->OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI);
}
