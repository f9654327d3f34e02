/*
 * Keeps one tick per item in the combo's item data and shows the ticked names as the placeholder
 * of a combo whose current index is held at -1. Mouse and key events on the open list reach
 * ListBoxProc through Filtro; a toggle goes on through Alternar and MarcarItem, which marks the
 * cached text stale and has it rebuilt, and then the owner is notified. Desenho paints the rows
 * from the same item data. Create or Subclassificar has to succeed before items are added, since
 * without a combo AddString only returns -1.
 */
#include "platform/controles/CCheckComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>

CCheckComboBox* CCheckComboBox::s_pComboAtivo = nullptr;
std::optional<std::string> CCheckComboBox::s_separadorUsuario;

namespace {
constexpr int kCbErr = -1;
// One above Qt::UserRole, the role that itemData and setItemData use by default, so data stored
// there does not overwrite the tick.
constexpr int kPapelMarca = Qt::UserRole + 1;
} // namespace

// Watches the combo and its list for the events the list box procedure answers.
class CCheckComboBox::Filtro : public QObject {
public:
    explicit Filtro(CCheckComboBox* p) : m_p(p) {}
    bool eventFilter(QObject* o, QEvent* e) override { return m_p->ListBoxProc(o, e); }

private:
    CCheckComboBox* m_p;
};

// The items: a check box on the left, then the text after one blank, on one line.
class CCheckComboBox::Desenho : public QStyledItemDelegate {
public:
    explicit Desenho(CCheckComboBox* p, QObject* pai) : QStyledItemDelegate(pai), m_p(p) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(m_p->MeasureItem());
        return s;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QFontMetrics fm(o.font);
        const QRect r = o.rect;
        const bool bSelecionado = o.state & QStyle::State_Selected;
        const QPalette& pal = o.palette;
        // With a font 16 high and no leading, the row is 18 high and this column 22 wide. The box
        // is then min(22, 16) = 16 wide and 16 high, and the text area starts 22 pixels in.
        const int nCaixa = fm.height() + fm.leading() + 6;
        // The check box in the window colours, one pixel inside the item.
        QStyleOptionButton caixa;
        caixa.rect = QRect(r.left(), r.top() + 1, std::min(nCaixa, r.height() - 2), r.height() - 2);
        caixa.state = QStyle::State_Enabled | (i.data(kPapelMarca).toInt() ? QStyle::State_On : QStyle::State_Off);
        caixa.palette = pal;
        p->save();
        // The box column keeps the base colour on a selected row too; the highlight covers only
        // the text area.
        p->fillRect(QRect(r.left(), r.top(), nCaixa, r.height()), pal.color(QPalette::Base));
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p);
        QRect rTexto(r.left() + nCaixa, r.top(), r.width() - nCaixa, r.height());
        p->fillRect(rTexto, pal.color(bSelecionado ? QPalette::Highlight : QPalette::Base));
        p->setPen(pal.color(bSelecionado ? QPalette::HighlightedText : QPalette::Text));
        QString t = fm.elidedText(" " + i.data(Qt::DisplayRole).toString(), Qt::ElideRight, rTexto.width());
        p->drawText(rTexto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t);
        if (bSelecionado && (o.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect f;
            f.rect = rTexto;
            f.palette = pal;
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p);
        }
        p->restore();
    }

private:
    CCheckComboBox* m_p;
};

CCheckComboBox::CCheckComboBox() : m_pFiltro(new Filtro(this)) {}

// The shared pointer is cleared so that another combo's list cannot act through a destroyed
// object. The filter has no Qt parent, so it is deleted here, after being taken off the widgets.
CCheckComboBox::~CCheckComboBox() {
    if (s_pComboAtivo == this) s_pComboAtivo = nullptr;
    if (QComboBox* c = Combo()) {
        c->removeEventFilter(m_pFiltro);
        if (m_hListBox) {
            m_hListBox->removeEventFilter(m_pFiltro);
            m_hListBox->viewport()->removeEventFilter(m_pFiltro);
        }
    }
    delete m_pFiltro;
}

QComboBox* CCheckComboBox::Combo() const { return qobject_cast<QComboBox*>(GetWidget()); }

bool CCheckComboBox::Create(unsigned, const Retangulo& r, CWnd* pParent, unsigned nId) {
    if (!pParent || !pParent->GetWidget()) return false;
    auto* c = new QComboBox(pParent->GetWidget());
    c->setEditable(false);
    DefinirIdControle(c, nId);
    c->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    QObject::connect(c, &QComboBox::activated, c, [c] { CWnd::Notificar(c, CBN_SELCHANGE); });
    DefinirPai(pParent);
    return Subclassificar(c);
}

bool CCheckComboBox::Subclassificar(QWidget* pCombo) {
    auto* c = qobject_cast<QComboBox*>(pCombo);
    // Null, a widget of another kind and an editable combo are refused before anything on the
    // widget is changed.
    if (!c || c->isEditable()) return false;
    Attach(c);
    c->setItemDelegate(new Desenho(this, c));
    // The closed field's text is the placeholder's: in the text colour, not greyed.
    QPalette pal = c->palette();
    pal.setColor(QPalette::PlaceholderText, pal.color(QPalette::ButtonText));
    c->setPalette(pal);
    // The combo never shows a selected item of its own: the closed field is the ticks' text.
    c->setCurrentIndex(-1);
    // Whatever makes an item current is undone here. Setting -1 emits the signal again, and the
    // test on i stops the recursion.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [c](int i) {
        if (i >= 0) c->setCurrentIndex(-1);
    });
    c->installEventFilter(m_pFiltro);
    m_hListBox = c->view();
    // Keys arrive at the view and mouse events at its viewport, so both are filtered.
    m_hListBox->installEventFilter(m_pFiltro);
    m_hListBox->viewport()->installEventFilter(m_pFiltro);
    m_bTextoAtualizado = 0;
    MostrarTexto();
    return true;
}

int CCheckComboBox::AddString(const std::string& s) {
    QComboBox* c = Combo();
    if (!c) return kCbErr;
    c->addItem(QString::fromStdString(s));
    const int i = c->count() - 1;
    c->setItemData(i, 0, kPapelMarca);
    // Qt makes the first item added to an empty combo current, which would replace the placeholder
    // in the closed field.
    c->setCurrentIndex(-1);
    m_bTextoAtualizado = 0;
    MostrarTexto();
    return i;
}

// The flag is cleared before MostrarTexto, because AtualizarTexto returns early while it is set
// and the old text would stay. No notification is sent from here: a tick set by the program is
// silent, and the list's handlers notify for themselves.
int CCheckComboBox::MarcarItem(int nIndice, bool bMarcado) {
    QComboBox* c = Combo();
    if (!c || nIndice < 0 || nIndice >= c->count()) return kCbErr;
    c->setItemData(nIndice, bMarcado ? 1 : 0, kPapelMarca);
    m_bTextoAtualizado = 0;
    MostrarTexto();
    if (m_hListBox) m_hListBox->viewport()->update();
    return 0;
}

// The -1 for a bad index counts as true in a condition, so check the index before using the result
// as a flag.
int CCheckComboBox::ItemMarcado(int nIndice) const {
    QComboBox* c = Combo();
    if (!c || nIndice < 0 || nIndice >= c->count()) return kCbErr;
    return c->itemData(nIndice, kPapelMarca).toInt();
}

void CCheckComboBox::MarcarTodos(bool bMarcado) {
    for (int i = 0; i < GetCount(); ++i) MarcarItem(i, bMarcado);
}

std::string CCheckComboBox::SeparadorLista() {
    // A set separator wins over the locale and is cut to its first 10 bytes.
    if (s_separadorUsuario) return s_separadorUsuario->substr(0, 10);
    // Where the decimal separator is the comma, lists are separated by the semicolon.
    return QLocale().decimalPoint() == "," ? ";" : ",";
}

// Trailing blanks of the separator are trimmed and one is added, so both ";" and "; " join ticked
// A and C as "A; C". bPrimeiro, not an empty t, decides about the separator, so a ticked item with
// an empty name still gets its place.
void CCheckComboBox::AtualizarTexto() {
    if (m_bTextoAtualizado) return;
    std::string sep = SeparadorLista();
    if (sep.empty()) sep.push_back(';');
    while (!sep.empty() && sep.back() == ' ') sep.pop_back();
    sep += ' ';
    std::string t;
    bool bPrimeiro = true;
    for (int i = 0; i < GetCount(); ++i) {
        if (!ItemMarcado(i)) continue;
        if (!bPrimeiro) t += sep;
        t += GetLBText(i);
        bPrimeiro = false;
    }
    m_strTexto = t;
    m_bTextoAtualizado = 1;
}

void CCheckComboBox::MostrarTexto() {
    // The closed field of a list without a current item shows the placeholder.
    if (QComboBox* c = Combo()) {
        AtualizarTexto();
        c->setPlaceholderText(QString::fromStdString(m_strTexto));
        c->update();
    }
}

std::string CCheckComboBox::Texto() {
    AtualizarTexto();
    return m_strTexto;
}

int CCheckComboBox::OnGetText(char* pBuffer, int nTamanho) {
    AtualizarTexto();
    if (!pBuffer || nTamanho <= 0) return 0;
    // nTamanho includes the terminating zero: "A; C" in a buffer of 3 gives min(4, 2) = 2, so "A;"
    // is copied and 2 returned.
    int n = std::min<int>(int(m_strTexto.size()), nTamanho - 1);
    std::memcpy(pBuffer, m_strTexto.data(), std::size_t(n));
    pBuffer[n] = '\0';
    return n;
}

int CCheckComboBox::OnGetTextLength() {
    AtualizarTexto();
    return int(m_strTexto.size());
}

int CCheckComboBox::MeasureItem() {
    QComboBox* c = Combo();
    if (!c) return 0;
    QFontMetrics fm(c->font());
    const int h = fm.height() + fm.leading() + 2;
    m_bAlturaDefinida = 1;
    return h;
}

void CCheckComboBox::OnDropDown() { s_pComboAtivo = this; }

void CCheckComboBox::Notificar() {
    if (QComboBox* c = Combo()) CWnd::Notificar(c, CBN_SELCHANGE);
}

// The tick and the text are up to date before the owner hears of it, so a handler that calls Texto
// gets the new state.
void CCheckComboBox::Alternar(int nIndice) {
    MarcarItem(nIndice, !ItemMarcado(nIndice));
    m_nUltimoItem = nIndice;
    Notificar();
}

bool CCheckComboBox::ListBoxProc(QObject* o, QEvent* e) {
    QAbstractItemView* v = m_hListBox.data();
    if (!v) return false;
    // The list being shown makes this the active combo; the event itself goes on, or the list
    // would not open.
    if (o == v && e->type() == QEvent::Show) {
        OnDropDown();
        return false;
    }
    CCheckComboBox* ativo = s_pComboAtivo ? s_pComboAtivo : this;
    const bool bLista = o == v || o == v->viewport();
    if (!bLista) return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            // Space is swallowed even when no row is current; with a modifier it is left to the
            // list.
            int i = v->currentIndex().row();
            if (i >= 0) ativo->Alternar(i);
            return true;
        }
        return false;
    }
    // Qt's combo popup takes a left release over an item as the final choice and closes, so the
    // release must not reach it.
    case QEvent::MouseButtonRelease:
        // The list stays open.
        return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so two quick clicks toggle twice.
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The position is relative to the widget that got the event, while indexAt and visualRect
        // work in viewport coordinates.
        QPoint pt = o == v->viewport() ? m->position().toPoint() : v->viewport()->mapFrom(v, m->position().toPoint());
        if (m->button() == Qt::RightButton) {
            int nMarcados = 0;
            for (int i = 0; i < ativo->GetCount(); ++i) nMarcados += ativo->ItemMarcado(i) ? 1 : 0;
            // With 2 of 3 items ticked, 2 != 3 ticks them all; with 3 of 3 they are all unticked.
            // The owner is notified once for the whole change, not per item.
            ativo->MarcarTodos(nMarcados != ativo->GetCount());
            v->viewport()->update();
            ativo->Notificar();
            return true;
        }
        if (m->button() != Qt::LeftButton) return false;
        v->viewport()->update();
        QModelIndex idx = v->indexAt(pt);
        // A click beside the items toggles nothing but is still swallowed.
        if (idx.isValid() && v->visualRect(idx).contains(pt)) {
            v->setCurrentIndex(idx);
            ativo->Alternar(idx.row());
        }
        return true;
    }
    default:
        return false;
    }
}
