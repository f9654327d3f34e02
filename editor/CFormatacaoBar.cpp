/*
 * Runs the font name and font size boxes of the format bar and carries character formats between
 * them and the owner window. On idle the bar asks the owner for the current format and shows it in
 * the boxes and effect buttons, unless a box has the focus. When the focus leaves a box, its text
 * becomes a CHARFORMAT sent through the owner's OnCmdMsg. Font lists come from the function held
 * by FonteDeFontes. The name box owns one description per row, and the size box refills its list
 * at each opening. OnCreate supplies the owner and bar that the other steps depend on.
 */
#include "editor/CFormatacaoBar.h"

#include "resources/Strings.h"
#include "resources/ids.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Character sets of the writing systems that have one, and the script names the font list
// shows beside a face that comes in more than one.
struct Escrita {
    QFontDatabase::WritingSystem ws;
    BYTE nCharSet;
    const char* script;
};
const Escrita kEscritas[] = {
    {QFontDatabase::Latin, 0, "Ocidental"},
    {QFontDatabase::Greek, 161, "Grego"},
    {QFontDatabase::Cyrillic, 204, "Cirílico"},
    {QFontDatabase::Hebrew, 177, "Hebraico"},
    {QFontDatabase::Arabic, 178, "Árabe"},
    {QFontDatabase::Vietnamese, 163, "Vietnamita"},
    {QFontDatabase::Thai, 222, "Tailandês"},
    {QFontDatabase::Japanese, 128, "Japonês"},
    {QFontDatabase::Korean, 129, "Coreano"},
    {QFontDatabase::SimplifiedChinese, 134, "Chinês Simplificado"},
    {QFontDatabase::TraditionalChinese, 136, "Chinês Tradicional"},
    {QFontDatabase::Symbol, SYMBOL_CHARSET, "Símbolo"},
};

bool ComecaCom(const std::string& texto, const std::string& prefixo) {
    return QString::fromStdString(texto).startsWith(QString::fromStdString(prefixo), Qt::CaseInsensitive);
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The length is bounded by the array, so a face name that fills it without a terminator is still
// read correctly.
std::string FaceDe(const CHARFORMAT& cf) { return std::string(cf.szFaceName, strnlen(cf.szFaceName, sizeof cf.szFaceName)); }

int LogVertDe(QPaintDevice* pDC) {
    // Vertical dots per inch of the device, or of the primary screen when there is none; 96 stands
    // in when no screen exists.
    if (pDC) return pDC->logicalDpiY();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? int(std::lround(s->logicalDotsPerInchY())) : 96;
}

// The font-name list's items drawn by the combo itself.
class DelegadoFonte : public QStyledItemDelegate {
public:
    // The combo is also the delegate's parent, so the delegate goes away with it and m_pCombo
    // stays valid meanwhile.
    explicit DelegadoFonte(CComboNomeFonte* pCombo) : QStyledItemDelegate(pCombo), m_pCombo(pCombo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        m_pCombo->DrawItem(p, o.rect, i.row(), (o.state & QStyle::State_Selected) != 0,
                           (o.state & QStyle::State_HasFocus) != 0);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_pCombo->MeasureItem(); }

private:
    CComboNomeFonte* m_pCombo;
};

} // namespace

// ---------------------------------------------------------------- font sources
std::vector<FonteEnumerada> FontesDoSistema(bool /*bImpressora*/) {
    // A family gives one entry for each character set of kEscritas it supports, so a face with
    // Latin and Greek appears twice, told apart by nCharSet and script.
    std::vector<FonteEnumerada> r;
    for (const QString& familia : QFontDatabase::families()) {
        FonteEnumerada base;
        base.face = familia.toStdString();
        base.bTrueType = QFontDatabase::isSmoothlyScalable(familia);
        base.bRaster = !base.bTrueType && !QFontDatabase::isScalable(familia);
        base.nPitchFamily = QFontDatabase::isFixedPitch(familia) ? 1 : 2;
        const QList<QFontDatabase::WritingSystem> sistemas = QFontDatabase::writingSystems(familia);
        bool bAlguma = false;
        for (const Escrita& e : kEscritas)
            if (sistemas.contains(e.ws)) {
                FonteEnumerada f = base;
                f.nCharSet = e.nCharSet;
                f.script = e.script;
                r.push_back(f);
                bAlguma = true;
            }
        // A family with none of the tabled writing systems still gets one entry, with the default
        // character set and no script.
        if (!bAlguma) r.push_back(base);
        // The bitmap sizes go to the family's last entry alone. EnumerarTamanhos walks through the
        // entries of the same face, so it finds them there.
        if (base.bRaster)
            for (int p : QFontDatabase::pointSizes(familia)) r.back().tamanhosPontos.push_back(p);
    }
    return r;
}

EnumeracaoFontes& FonteDeFontes() {
    // Returned by reference, so a caller can put another function in its place or empty it; the
    // users here take an empty one as no fonts.
    static EnumeracaoFontes f = FontesDoSistema;
    return f;
}

// ---------------------------------------------------------------- CComboFormatacao
int CComboFormatacao::m_nAlturaFonte = 0;

CComboFormatacao::CComboFormatacao() {
    Attach(this);
    RegistrarJanela(this, this);
}

bool CComboFormatacao::Criar(CFormatacaoBar* pBarra, QToolBar* pPai, unsigned nId, int cx, int cyLista) {
    if (!pPai) return false;
    m_pBarra = pBarra;
    setParent(pPai);
    DefinirIdControle(this, nId);
    setObjectName(QString("combo%1").arg(nId));
    setEditable(true);
    // Typed text is neither added to the list nor completed while typing. Matching happens in
    // DefinirTexto instead.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(cx);
    setFont(QApplication::font());
    const int nItem = std::max(1, QFontMetrics(font()).height() + 2);
    // The list height in pixels becomes a number of rows: with a font 18 pixels high a row takes
    // 20, so 200 pixels show 10 rows.
    setMaxVisibleItems(std::max(1, cyLista / nItem));
    // Keys and focus changes can arrive at the combo or at its edit field, so both are watched.
    installEventFilter(this);
    if (lineEdit()) lineEdit()->installEventFilter(this);
    return lineEdit() != nullptr;
}

void CComboFormatacao::LimitarTexto(int n) {
    m_nLimiteTexto = n;
    if (lineEdit()) lineEdit()->setMaxLength(n);
}

std::string CComboFormatacao::LerTexto() const {
    // An editable box shows the selected item's text in its edit field.
    return currentText().toStdString();
}

int CComboFormatacao::Procurar(const std::string& texto, bool bExato) const {
    // Returns the first match, ignoring letter case. Without bExato the item merely has to begin
    // with the text.
    for (int i = 0; i < count(); ++i) {
        const std::string item = itemText(i).toStdString();
        if (bExato ? IguaisSemCaixa(item, texto) : ComecaCom(item, texto)) return i;
    }
    return -1;
}

void CComboFormatacao::DefinirTexto(const std::string& texto, bool bExato) {
    // Every item begins with the empty text, so an empty prefix search would pick the first row;
    // it is taken as no match.
    int i = texto.empty() && !bExato ? -1 : Procurar(texto, bExato);
    if (i >= 0) {
        // If the row is already current just the edit text is put back: "ari" typed over the
        // current row "Arial" becomes "Arial" again.
        if (currentIndex() != i) setCurrentIndex(i);
        else setEditText(itemText(i));
        return;
    }
    // Dropping the selection empties the edit field, so the text has to be set afterwards.
    setCurrentIndex(-1);
    setEditText(QString::fromStdString(texto));
}

bool CComboFormatacao::PreTranslateMessage(QKeyEvent* e) {
    if (!m_pBarra) return false;
    const auto mods = e->modifiers();
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Tab and Backtab both go to the other box, so the keyboard moves between the two. The box
        // left behind then applies its text through the focus-out step.
        CComboFormatacao* outro = this == &m_pBarra->m_comboNome ? static_cast<CComboFormatacao*>(&m_pBarra->m_comboTamanho)
                                                                 : &m_pBarra->m_comboNome;
        outro->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Escape:
        // The view's format is shown again before the owner hears of the key. If the owner then
        // moves the focus away, the focus-out step reads the restored text and not the abandoned
        // typing.
        m_pBarra->SincronizarComVista();
        m_pBarra->NotificarDono(NM_RETURN);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter just tells the owner. The format itself is sent by the OnKillFocus methods once
        // the focus leaves the box.
        m_pBarra->NotificarDono(NM_RETURN);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A plain arrow opens a closed list. With Alt or Ctrl, or with the list already open, the
        // key keeps its usual effect.
        if (!(mods & (Qt::AltModifier | Qt::ControlModifier)) && !(view() && view()->isVisible())) {
            showPopup();
            return true;
        }
        return false;
    default: return false;
    }
}

bool CComboFormatacao::eventFilter(QObject* o, QEvent* e) {
    if (o == lineEdit() || o == this) {
        if (e->type() == QEvent::KeyPress && PreTranslateMessage(static_cast<QKeyEvent*>(e))) return true;
        // Tab is taken before the widgets' focus chain sees it.
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Accepting the override makes Qt deliver these keys as ordinary key presses, handled
            // above, before a shortcut of the window can take them.
            if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                e->accept();
                return true;
            }
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // The list opening or closing moves the focus without leaving the box.
            if (r == Qt::PopupFocusReason || !m_pBarra) return false;
            // An edit field that forwards its focus to the combo is skipped, because the combo's
            // own event is counted; handling both would send the format twice.
            if (o == lineEdit() && lineEdit()->focusProxy() == this) return false;
            if (e->type() == QEvent::FocusIn) m_pBarra->OnSetFocusCombo();
            else if (IdControle(this) == CFormatacaoBar::IDC_NOME_FONTE) m_pBarra->OnKillFocusNome();
            else m_pBarra->OnKillFocusTamanho();
        }
    }
    return QComboBox::eventFilter(o, e);
}

void CComboFormatacao::showPopup() {
    // The sizes depend on the face in the name box, so the list is rebuilt just before it opens.
    if (m_pBarra && IdControle(this) == CFormatacaoBar::IDC_TAMANHO_FONTE) m_pBarra->OnDropdownTamanho();
    QComboBox::showPopup();
}

void CComboFormatacao::hidePopup() {
    // Read before the base call, after which the list is no longer visible. A call made while the
    // list was closed thus sends no close notice.
    const bool bAberta = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (bAberta && m_pBarra) m_pBarra->OnCloseUpCombo();
}

// ---------------------------------------------------------------- CComboNomeFonte
CComboNomeFonte::CComboNomeFonte() : m_bmpTipos(32, 15) {
    // One strip holds two pictures 16 pixels wide, the printer at x 0 and the TrueType mark at x
    // 16. DrawItem picks between those offsets.
    m_bmpTipos.fill(Qt::transparent);
    QPainter p(&m_bmpTipos);
    // Device font: a small printer.
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 7, 4);
    p.drawRect(4, 12, 7, 2);
    // TrueType: two overlapping T.
    QFont f("Serif");
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QRect(16, 0, 10, 13), Qt::AlignCenter, "T");
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRect(21, 2, 10, 13), Qt::AlignCenter, "T");
    p.end();
    setItemDelegate(new DelegadoFonte(this));
}

CComboNomeFonte::~CComboNomeFonte() { LiberarDescricoes(); }

void CComboNomeFonte::LiberarDescricoes() {
    // The rows go first, because each holds the bare address of a description that m_itens owns.
    clear();
    m_itens.clear();
}

const CDescricaoFonte* CComboNomeFonte::Descricao(int nItem) const {
    // Out-of-range rows give null, so the -1 of a failed Procurar can be passed straight in.
    if (nItem < 0 || nItem >= count()) return nullptr;
    return reinterpret_cast<const CDescricaoFonte*>(itemData(nItem).value<quintptr>());
}

int CComboNomeFonte::CompareItem(int nId1, const std::string& a, int nId2, const std::string& b) {
    // An id of -1 puts that side first whatever its text. Other pairs are ordered by Brazilian
    // Portuguese rules, with one collator built at the first use.
    if (nId1 == -1) return -1;
    if (nId2 == -1) return 1;
    static const QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
}

void CComboNomeFonte::EnumerarFontes(QPaintDevice* pDC, BYTE nCharSet) {
    // Emptying the list also loses the text shown, so it is kept here and put back by DefinirTexto
    // once the new rows are in.
    const std::string texto = LerTexto();
    LiberarDescricoes();
    const bool bImpressora = pDC != nullptr;
    std::vector<FonteEnumerada> entradas = FonteDeFontes() ? FonteDeFontes()(bImpressora) : std::vector<FonteEnumerada>{};
    std::map<std::string, bool> vistas;
    for (FonteEnumerada f : entradas) {
        if (!s_bEnumeracaoEstendida) {
            if (vistas[f.face]) continue; // the classic enumeration names each family once
            vistas[f.face] = true;
            f.script.clear();
        }
        if (f.nCharSet == MAC_CHARSET) continue;
        if (!f.face.empty() && f.face.front() == '@') continue; // a vertical face
        if (nCharSet != DEFAULT_CHARSET && f.nCharSet != nCharSet) continue;
        int nTipo = 0;
        // Without a device, bitmap faces are left out. With one, they stay and every entry carries
        // the printer flag, which OnDropdownTamanho later uses to choose the device for the sizes.
        if (!bImpressora) {
            if (f.bRaster) continue;
            nTipo = f.bTrueType ? FONTE_TRUETYPE : 0;
        } else {
            nTipo = f.bTrueType ? FONTE_IMPRESSORA | FONTE_TRUETYPE : FONTE_IMPRESSORA;
        }
        auto d = std::make_unique<CDescricaoFonte>();
        d->m_strNome = f.face;
        d->m_strScript = f.script;
        d->m_nCharSet = f.nCharSet;
        d->m_nPitchFamily = f.nPitchFamily;
        d->m_nTipo = nTipo;
        m_aDescricoes.push_back(d.get());
        m_itens.push_back(std::move(d));
    }
    std::map<std::string, int> vezes;
    // Names are counted before any row is made, because the script is shown just for repeated
    // ones: two Arial entries become "Arial (Ocidental)" and "Arial (Grego)", while a name that
    // occurs once stays bare.
    for (const CDescricaoFonte* d : m_aDescricoes) ++vezes[d->m_strNome];
    // Filling the list can change the current row, and listeners should not take that for a choice
    // by the user.
    const bool bBloqueado = blockSignals(true);
    for (CDescricaoFonte* d : m_aDescricoes) {
        std::string mostrado = d->m_strNome;
        if (vezes[d->m_strNome] > 1 && !d->m_strScript.empty()) mostrado += " (" + d->m_strScript + ")";
        // Sorted insertion: after every item that does not sort after this one.
        int lo = 0, hi = count();
        // Halves the range until lo is the place. For "Georgia" among Arial, Courier and Times:
        // row 1 sorts before it, so lo is 2; row 2 sorts after it, so hi is 2, and it goes in at
        // 2.
        while (lo < hi) {
            int meio = (lo + hi) / 2;
            if (CompareItem(meio, itemText(meio).toStdString(), 0, mostrado) <= 0) lo = meio + 1;
            else hi = meio;
        }
        insertItem(lo, QString::fromStdString(mostrado), QVariant::fromValue(reinterpret_cast<quintptr>(d)));
    }
    blockSignals(bBloqueado);
    DefinirTexto(texto, false);
    // These pointers served to build the rows. The descriptions live on in m_itens, whose
    // addresses the rows now hold.
    m_aDescricoes.clear();
}

void CComboNomeFonte::SelecionarFonte(const std::string& face, BYTE nCharSet) {
    const int nPrimeiro = Procurar(face, false);
    if (nPrimeiro >= 0) {
        const int n = count();
        for (int k = 0; k < n; ++k) {
            // Starts at the first row with the prefix and wraps round the list. For Arial with
            // character set 0 it passes "Arial (Grego)", whose set is 161, and stops at "Arial
            // (Ocidental)". The description's plain name must equal the face exactly.
            const int i = (nPrimeiro + k) % n;
            if (!ComecaCom(itemText(i).toStdString(), face)) continue;
            const CDescricaoFonte* d = Descricao(i);
            if (d && d->m_strNome == face && (nCharSet == DEFAULT_CHARSET || d->m_nCharSet == nCharSet)) {
                if (currentIndex() != i) setCurrentIndex(i);
                return;
            }
        }
    }
    // A face without a suitable row is shown through an exact search, so a short name is not
    // completed to a longer one.
    DefinirTexto(face, true);
}

void CComboNomeFonte::DrawItem(QPainter* p, const QRect& r, int nItem, bool bSelecionado, bool bFoco) const {
    const QPalette& pal = palette();
    p->save();
    p->fillRect(r, bSelecionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    // The TrueType mark wins over the printer picture when both flags are set; a row with neither
    // flag has no picture.
    if (const CDescricaoFonte* d = Descricao(nItem); d && (d->m_nTipo & (FONTE_TRUETYPE | FONTE_DISPOSITIVO)))
        p->drawPixmap(r.left(), r.top(), m_bmpTipos, (d->m_nTipo & FONTE_TRUETYPE) ? 16 : 0, 0, 16, 15);
    p->setPen(bSelecionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    p->setFont(font());
    // The text starts 22 pixels in whether or not there is a picture, so the names line up.
    p->drawText(r.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, itemText(nItem));
    if (bFoco) {
        p->setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

// At least 15 pixels high, so that the type picture fits.
QSize CComboNomeFonte::MeasureItem() const { return {width(), std::max(15, m_nAlturaFonte)}; }

// ---------------------------------------------------------------- CComboTamanhoFonte
CComboTamanhoFonte::CComboTamanhoFonte() = default;

std::string CComboTamanhoFonte::TwipsParaTexto(int nTwips) {
    // A negative size means none and gives an empty text; DefinirTamanho uses this to blank the
    // box.
    if (nTwips < 0) return {};
    char buf[32];
    // Rounds to the nearest half point, 10 twips: 240 twips are 24 halves and give "12", while 210
    // are 21 and give "10,5".
    const long h = (long(nTwips) + 5) / 10; // half points
    if (h % 2 == 0) std::snprintf(buf, sizeof buf, "%ld", (long(nTwips) + 5) / 20);
    else {
        // "%.1f" with the decimal comma of the program's numbers.
        std::snprintf(buf, sizeof buf, "%ld,%ld", h / 2, (h % 2) * 5);
    }
    return buf;
}

int CComboTamanhoFonte::LerTamanho() const {
    // Answers in twips: "10,5" gives 210. A blank box gives -1, text that is no number gives -2
    // and a negative number gives 0.
    const std::string s = LerTexto();
    std::size_t i = 0;
    auto branco = [&s](std::size_t k) { return k < s.size() && (s[k] == ' ' || s[k] == '\t'); };
    while (branco(i)) ++i;
    if (i == s.size()) return -1;
    // A number as the C library reads it with a decimal comma: sign, digits, comma and
    // digits, exponent.
    std::string numero;
    std::size_t k = i;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) numero += s[k++];
    bool bDigitos = false;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) { numero += s[k++]; bDigitos = true; }
    if (k < s.size() && s[k] == ',') {
        numero += '.';
        ++k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) { numero += s[k++]; bDigitos = true; }
    }
    if (!bDigitos) return -2;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        std::size_t j = k + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool bExp = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { exp += s[j++]; bExp = true; }
        // The exponent counts only when it has digits. In "12e" the letter is left over, and the
        // check for trailing text turns the whole into -2.
        if (bExp) { numero += exp; k = j; }
    }
    while (branco(k)) ++k;
    if (k != s.size()) return -2;
    const double d = std::strtod(numero.c_str(), nullptr);
    if (d < 0) return 0;
    const double t = d * 20.0;
    // The fraction of a twip is cut off, and a value too large for int becomes INT_MAX, which
    // TamanhoAceito refuses.
    return t >= double(INT_MAX) || std::isnan(t) ? INT_MAX : int(t);
}

void CComboTamanhoFonte::DefinirTamanho(int nTwips) {
    // Text that already stands for this size is left as typed, so "12,0" is not rewritten as "12"
    // for 240 twips.
    if (nTwips != LerTamanho()) DefinirTexto(TwipsParaTexto(nTwips), true);
    m_nTwipsUltimo = nTwips;
}

void CComboTamanhoFonte::InserirTamanho(int nTwips) {
    const QString texto = QString::fromStdString(TwipsParaTexto(nTwips));
    // Sizes that round to the same text share one row, the first one added.
    if (findText(texto, Qt::MatchFixedString) >= 0) return;
    // Goes in before the first row with a larger size in its data, which keeps the rows ascending.
    int i = 0;
    while (i < count() && !(itemData(i).isValid() && itemData(i).toInt() > nTwips)) ++i;
    insertItem(i, texto, nTwips);
}

void CComboTamanhoFonte::EnumerarTamanhos(QPaintDevice* pDC, const std::string& face) {
    const QString texto = currentText();
    const bool bBloqueado = blockSignals(true);
    clear();
    if (!face.empty()) {
        m_nLogVert = LogVertDe(pDC);
        std::vector<FonteEnumerada> entradas = FonteDeFontes() ? FonteDeFontes()(pDC != nullptr) : std::vector<FonteEnumerada>{};
        for (const FonteEnumerada& f : entradas) {
            if (f.face != face) continue;
            if (!f.bRaster) {
                // A scalable entry replaces whatever was gathered so far with the fixed list of
                // point sizes and ends the search. Bitmap entries add their own sizes one by one.
                clear();
                for (int p : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) addItem(QString::number(p));
                break;
            }
            for (int p : f.tamanhosPontos) {
                // The face's pixel height on this device, back in twips (rounded).
                const long px = std::lround(p * double(m_nLogVert) / 72.0);
                // 10 points at 96 dpi are 13 pixels, and (13 * 1440 + 48) / 96 gives 195 twips,
                // which TwipsParaTexto shows as "10".
                InserirTamanho(int((px * 1440 + m_nLogVert / 2) / m_nLogVert));
            }
        }
    }
    // The box keeps the text it had before the refill, with no row selected.
    setCurrentIndex(-1);
    setEditText(texto);
    blockSignals(bBloqueado);
}

// ---------------------------------------------------------------- CFormatacaoBar
CFormatacaoBar::CFormatacaoBar() {
    // The default GUI font, measured on the screen.
    QFontMetrics fm(QApplication::font());
    m_tamBase = QSize(fm.averageCharWidth(), fm.height());
    // Shared by the boxes; MeasureItem reads it for the row height.
    CComboFormatacao::m_nAlturaFonte = fm.height();
}

CFormatacaoBar::~CFormatacaoBar() {
    // Unregisters the bar only while it is still registered to this object, so a later
    // registration by another window stays.
    if (m_pBarra && JanelaDe(m_pBarra) == this) RegistrarJanela(m_pBarra, nullptr);
}

int CFormatacaoBar::OnCreate(CCmdTarget* pDono, QToolBar* pBarra) {
    if (!pDono || !pBarra) return -1;
    m_pDono = pDono;
    m_pBarra = pBarra;
    Attach(pBarra);
    RegistrarJanela(pBarra, this);
    // Widths follow the font: with characters 6 pixels wide on average the name box takes 288
    // pixels and the size box 60.
    if (!m_comboNome.Criar(this, pBarra, IDC_NOME_FONTE, 48 * m_tamBase.width(), 200)) return -1;
    m_comboNome.LimitarTexto(32);
    if (!m_comboTamanho.Criar(this, pBarra, IDC_TAMANHO_FONTE, 10 * m_tamBase.width(), 200)) return -1;
    m_comboTamanho.LimitarTexto(4);
    for (CComboFormatacao* c : {static_cast<CComboFormatacao*>(&m_comboNome), static_cast<CComboFormatacao*>(&m_comboTamanho)}) {
        const std::string s = CarregarString(IdControle(c));
        c->setStatusTip(QString::fromStdString(SubString(s, 0)));
        c->setToolTip(QString::fromStdString(SubString(s, 1)));
    }
    // A null printer lists the screen's fonts. OnImpressoraMudou creates a printer and lists
    // again.
    m_comboNome.EnumerarFontes(m_dcImpressora.get(), DEFAULT_CHARSET);
    // The boxes' places in the bar answer the idle update themselves: they keep the state
    // their views give them, and the bar asks the active view for its format.
    MapaDe(pDono)
        .Atualizar(IDC_NOME_FONTE, [this](CCmdUI*) { OnUpdateCmdUI(); })
        .Atualizar(IDC_TAMANHO_FONTE, [](CCmdUI*) {});
    return 0;
}

void CFormatacaoBar::PosicionarCombos() {
    if (!m_pBarra) return;
    // Both boxes take the size box's natural height, so they line up in the bar.
    m_comboNome.setFixedHeight(m_comboTamanho.sizeHint().height());
    m_comboTamanho.setFixedHeight(m_comboTamanho.sizeHint().height());
    const QList<QAction*> acoes = m_pBarra->actions();
    // Each piece goes in before the action that was first, which leaves the order name, separator,
    // size, separator, then the old buttons. The ids set as action data let MostrarBotoes tell the
    // boxes from the buttons.
    QAction* pPrimeiro = acoes.isEmpty() ? nullptr : acoes.front();
    QAction* a = m_pBarra->insertWidget(pPrimeiro, &m_comboNome);
    a->setData(unsigned(IDC_NOME_FONTE));
    m_pBarra->insertSeparator(pPrimeiro);
    a = m_pBarra->insertWidget(pPrimeiro, &m_comboTamanho);
    a->setData(unsigned(IDC_TAMANHO_FONTE));
    m_pBarra->insertSeparator(pPrimeiro);
    m_comboNome.show();
    m_comboTamanho.show();
}

void CFormatacaoBar::OnUpdateCmdUI() {
    // Reached from the name box's update entry; the size box's entry does nothing, so one idle
    // pass asks the owner once. With the focus in either box nothing is refreshed, or the typing
    // would be overwritten.
    QWidget* f = QApplication::focusWidget();
    for (QWidget* c : {static_cast<QWidget*>(&m_comboNome), static_cast<QWidget*>(&m_comboTamanho)})
        if (f && (f == c || c->isAncestorOf(f))) return;
    SincronizarComVista();
}

void CFormatacaoBar::SincronizarComVista() {
    if (!m_pDono) return;
    NMFORMATACAO nm;
    nm.hdr.hwndFrom = m_pBarra;
    nm.hdr.idFrom = ID_BARRA;
    nm.hdr.code = NF_OBTER_FORMATO;
    nm.cf.cbSize = sizeof(CHARFORMAT);
    long nResultado = 0;
    m_pDono->OnCmdMsg(ID_BARRA, NF_OBTER_FORMATO, &nm, &nResultado, nullptr);
    // A zero result means that nobody supplied a format: the effect buttons are cleared and the
    // boxes keep their text.
    MostrarBotoes(nResultado ? &nm.cf : nullptr);
    if (nResultado == 0) return;
    // Face and character set are needed together to find the row. If either mask bit is missing,
    // the name box goes blank, as the size box does through -1.
    if ((nm.cf.dwMask & CFM_FACE) && (nm.cf.dwMask & CFM_CHARSET))
        m_comboNome.SelecionarFonte(FaceDe(nm.cf), nm.cf.bCharSet);
    else
        m_comboNome.DefinirTexto({}, false);
    m_comboTamanho.DefinirTamanho((nm.cf.dwMask & CFM_SIZE) ? nm.cf.yHeight : -1);
}

void CFormatacaoBar::MostrarBotoes(const CHARFORMAT* pcf) {
    if (!m_pBarra) return;
    // Asks whether a window sets a button's check, without touching the button.
    struct Pergunta : CCmdUI {
        void SetCheck(int n) override {
            // Notes that a handler has set the check itself; MostrarBotoes then leaves that button
            // alone.
            CCmdUI::SetCheck(n);
            bMarcou = true;
        }
        bool bMarcou = false;
    };
    // An effect has its mask's bit.
    auto efeito = [pcf](unsigned nBit) { return pcf && (pcf->dwMask & nBit) && (pcf->dwEffects & nBit); };
    for (QAction* a : m_pBarra->actions()) {
        const unsigned nId = a->data().toUInt();
        if (a->isSeparator() || nId == 0 || nId == IDC_NOME_FONTE || nId == IDC_TAMANHO_FONTE) continue;
        Pergunta ui;
        ui.m_nID = nId;
        ui.DoUpdate(m_pDono, false);
        if (ui.bMarcou) continue; // that window's own check stands (it is set right after)
        // An effect shows only when its bit is in both the mask and the effects. With no format,
        // or for a button other than these three, the result is false.
        const bool b = nId == ID_NEGRITO ? efeito(CFM_BOLD)
                       : nId == ID_ITALICO ? efeito(CFM_ITALIC)
                       : nId == ID_SUBLINHADO && efeito(CFM_UNDERLINE);
        // Leaving a matching button untouched also keeps plain commands from becoming checkable,
        // since their answer is false and they are not checked.
        if (a->isChecked() == b) continue;
        a->setCheckable(true);
        a->setChecked(b);
    }
}

long CFormatacaoBar::NotificarDono(int nCodigo) {
    if (!m_pDono) return 0;
    NMHDR hdr;
    hdr.hwndFrom = m_pBarra;
    hdr.idFrom = ID_BARRA;
    hdr.code = nCodigo;
    long nResultado = 0;
    m_pDono->OnCmdMsg(ID_BARRA, nCodigo, &hdr, &nResultado, nullptr);
    return nResultado;
}

long CFormatacaoBar::AplicarFormato(const CHARFORMAT& cf) {
    if (!m_pDono) return 0;
    NMFORMATACAO nm;
    nm.hdr.hwndFrom = m_pBarra;
    nm.hdr.idFrom = ID_BARRA;
    nm.hdr.code = NF_APLICAR_FORMATO;
    nm.cf = cf;
    // Set after the copy above, which overwrites the whole structure.
    nm.cf.cbSize = sizeof(CHARFORMAT);
    long nResultado = 0;
    m_pDono->OnCmdMsg(ID_BARRA, NF_APLICAR_FORMATO, &nm, &nResultado, nullptr);
    return nResultado;
}

long CFormatacaoBar::OnImpressoraMudou() {
    // The new printer has to be in place before the fonts are listed, because the list is built
    // for that device.
    m_dcImpressora = std::make_unique<QPrinter>();
    m_comboNome.EnumerarFontes(m_dcImpressora.get(), DEFAULT_CHARSET);
    return 0;
}

void CFormatacaoBar::OnKillFocusNome() {
    NotificarDono(NM_KILLFOCUS);
    // Completes the text from the list: "cour" becomes the first row that begins with it. The text
    // is read again below for that reason.
    m_comboNome.DefinirTexto(m_comboNome.LerTexto(), false);
    const std::string texto = m_comboNome.LerTexto();
    if (texto.empty()) return;
    CHARFORMAT cf;
    cf.dwMask = CFM_FACE | CFM_CHARSET;
    // Looks up the shown text, which may carry a script. The row's description then supplies the
    // bare face, so "Arial (Grego)" sends Arial with character set 161.
    const int i = m_comboNome.Procurar(texto, true);
    if (const CDescricaoFonte* d = m_comboNome.Descricao(i)) {
        CopiarFaceFormato(cf.szFaceName, d->m_strNome);
        cf.bCharSet = d->m_nCharSet;
        cf.bPitchAndFamily = d->m_nPitchFamily;
    } else {
        // A name that is not in the list is sent as typed, with the default character set.
        CopiarFaceFormato(cf.szFaceName, texto);
        cf.bCharSet = DEFAULT_CHARSET;
        cf.bPitchAndFamily = 0;
    }
    AplicarFormato(cf);
}

namespace {
// The box's size, checked: false (with the message) for a text that is no size.
bool TamanhoAceito(int n) {
    if (n == -2) {
        AfxMessageBox(IDP_TAMANHO_INVALIDO, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // In twips, the accepted sizes run from 20, one point, to 32760, which is 1638 points. A blank
    // box, -1, passes without a message, so the callers must deal with it.
    if ((n >= 0 && n < 20) || n > 32760) {
        AfxMessageBox(IDP_TAMANHO_FORA_FAIXA, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}
} // namespace

void CFormatacaoBar::OnKillFocusTamanho() {
    NotificarDono(NM_KILLFOCUS);
    const int n = m_comboTamanho.LerTamanho();
    // After acceptance the one value left at or below zero is the -1 of a blank box, which applies
    // nothing.
    if (!TamanhoAceito(n) || n <= 0) return;
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE;
    cf.yHeight = n;
    AplicarFormato(cf);
}

void CFormatacaoBar::OnDropdownTamanho() {
    std::string face;
    bool bImpressora = false;
    // Needs an exact match with a row. For any other name the face stays empty, and so does the
    // size list.
    if (const CDescricaoFonte* d = m_comboNome.Descricao(m_comboNome.Procurar(m_comboNome.LerTexto(), true))) {
        face = d->m_strNome;
        bImpressora = (d->m_nTipo & FONTE_IMPRESSORA) != 0;
    }
    int n = m_comboTamanho.LerTamanho();
    // Text that cannot be used gives way, after its message, to the last size passed to
    // DefinirTamanho.
    if (!TamanhoAceito(n)) n = m_comboTamanho.m_nTwipsUltimo;
    m_comboTamanho.EnumerarTamanhos(bImpressora ? m_dcImpressora.get() : nullptr, face);
    // The refill put the old text back, so this rewrites the box just when the size in hand
    // differs from it, and records that size for the next fallback.
    m_comboTamanho.DefinirTamanho(n);
}
