#include "editor/CCaixaMensagemDlg.h"

#include "platform/ContextoTela.h"
#include "platform/core/Prompt.h"
#include "resources/Strings.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <new>

TextoOuRecurso::TextoOuRecurso(unsigned nId) : m_nId(nId), m_texto(CarregarString(nId)) {}

namespace {

// The labels: every newline-separated piece, an empty one between two newlines included; a
// newline that ends the text starts no further button.
std::vector<std::string> Rotulos(const TextoOuRecurso& botoes) {
    std::vector<std::string> r;
    const std::string& s = botoes.Texto();
    if (botoes.Nulo() || s.empty()) return r;
    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t fim = s.find('\n', i);
        if (fim == std::string::npos) fim = s.size();
        if (fim == s.size() && i == s.size() && !r.empty()) break;
        r.push_back(s.substr(i, fim - i));
        i = fim + 1;
    }
    return r;
}

QStyle::StandardPixmap IconeDoEstilo(unsigned nEstilo, bool& bTem) {
    bTem = true;
    switch (nEstilo & MB_ICONMASK) {
    case MB_ICONSTOP: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    case MB_ICONINFORMATION: return QStyle::SP_MessageBoxInformation;
    default: bTem = false; return QStyle::SP_MessageBoxInformation;
    }
}

constexpr unsigned kIdEstatico = 0xFFFF;

} // namespace

CCaixaMensagemDlg::CCaixaMensagemDlg(const TextoOuRecurso& texto, const TextoOuRecurso& titulo,
                                     const TextoOuRecurso& botoes, unsigned nEstilo, const unsigned* pIdsAjuda,
                                     CWnd* pPai)
    : CAjudaDlg(0u, pPai), m_nEstilo(nEstilo), m_strTitulo(titulo.Texto()), m_strTexto(texto.Texto()),
      m_nIdTexto(texto.Id()), m_astrBotoes(Rotulos(botoes)) {
    // The application's GUI face at 10-pixel characters, normal weight.
    m_lfFonte.lfFaceName = QApplication::font().family().toStdString();
    m_lfFonte.lfHeight = -10;
    m_lfFonte.lfWidth = 0;
    m_lfFonte.lfWeight = 400;
    CContextoTela dc;
    CFont f;
    f.CreateFontIndirect(&m_lfFonte);
    m_fonte = f.Realizar(dc);
    // The caller's table is read only as far as one pair per button and never past its end;
    // the box gives its own copy the buttons' ids.
    if (pIdsAjuda) {
        for (std::size_t i = 0; i < m_astrBotoes.size() && (pIdsAjuda[2 * i] != 0 || pIdsAjuda[2 * i + 1] != 0); ++i) {
            m_ajuda.push_back(pIdsAjuda[2 * i]);
            m_ajuda.push_back(pIdsAjuda[2 * i + 1]);
        }
        m_ajuda.push_back(0);
        m_ajuda.push_back(0);
        m_pIdsAjuda = m_ajuda.data();
    }
}

CCaixaMensagemDlg::~CCaixaMensagemDlg() = default;

int CCaixaMensagemDlg::ExibirMensagem(const TextoOuRecurso& texto, const TextoOuRecurso& titulo,
                                      const TextoOuRecurso& botoes, unsigned nEstilo, int nPadrao, int nCancelar,
                                      const unsigned* pIdsAjuda, CWnd* pPai) {
    std::unique_ptr<CCaixaMensagemDlg> dlg;
    try {
        dlg = std::make_unique<CCaixaMensagemDlg>(texto, titulo, botoes, nEstilo, pIdsAjuda, pPai);
    } catch (const std::bad_alloc&) {
        return nCancelar;
    }
    dlg->m_nPadrao = nPadrao;
    dlg->m_nCancelar = nCancelar;
    if (dlg->m_astrBotoes.empty()) return nCancelar != -1 ? nCancelar : 0;
    PedidoMensagem p;
    p.nIdTexto = texto.Id();
    p.texto = dlg->m_strTexto;
    p.titulo = dlg->m_strTitulo;
    p.nTipo = nEstilo;
    p.botoes = dlg->m_astrBotoes;
    p.nPadrao = nPadrao;
    p.nCancelar = nCancelar;
    p.mostrar = [&dlg] { return dlg->DoModal(); };
    return prompts::atual().mensagem(p);
}

int CCaixaMensagemDlg::DoModal() {
    if (m_astrBotoes.empty()) return m_nCancelar != -1 ? m_nCancelar : 0;
    m_bRespondida = false;
    const int r = CAjudaDlg::DoModal();
    // Only a pressed button or Escape with a cancel index answers; a box that could not be
    // made, or that went away unanswered, gives the cancel index and never a button's.
    return m_bRespondida ? r : m_nCancelar;
}

bool CCaixaMensagemDlg::Montar() {
    if (m_bMontado) return true;
    try {
        // The template: a popup with caption and system menu, 100 x 100 units at the origin,
        // the GUI face at 10 points, no items of its own.
        ModeloDialogo m;
        m.titulo = m_strTitulo;
        m.cx = 100;
        m.cy = 100;
        m.fonte = m_lfFonte.lfFaceName;
        m.nPontos = 10;
        m_base = MontarModelo(this, m);
        for (std::size_t i = 0; i + 2 < m_ajuda.size(); i += 2) m_ajuda[i] = unsigned(m_nIdBase) + unsigned(i / 2);
        setWindowTitle(QString::fromStdString(m_strTitulo));

        m_icone = new QLabel(this);
        DefinirIdControle(m_icone, kIdEstatico);
        m_icone->setGeometry(0, 0, 10, 10);
        bool bIcone = false;
        const QStyle::StandardPixmap icone = IconeDoEstilo(m_nEstilo, bIcone);
        const int cxIcone = GetSystemMetrics(SM_CXICON), cyIcone = GetSystemMetrics(SM_CYICON);
        if (bIcone) m_icone->setPixmap(style()->standardIcon(icone, nullptr, this).pixmap(cxIcone, cyIcone));

        m_texto = new QLabel(QString::fromStdString(m_strTexto), this);
        DefinirIdControle(m_texto, kIdEstatico);
        m_texto->setTextFormat(Qt::PlainText);
        m_texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_texto->setFont(m_fonte);

        for (std::size_t i = 0; i < m_astrBotoes.size(); ++i) {
            auto* b = new QPushButton(QString::fromStdString(m_astrBotoes[i]), this);
            const unsigned nId = unsigned(m_nIdBase) + unsigned(i);
            DefinirIdControle(b, nId);
            b->setFont(m_fonte);
            b->setAutoDefault(false);
            b->setDefault(int(i) == m_nPadrao);
            QObject::connect(b, &QPushButton::clicked, this, [this, nId] { OnCommand(nId); });
            m_pBotoes.push_back(b);
        }
        PosicionarControles();
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_bMontado = true;
    return true;
}

QPushButton* CCaixaMensagemDlg::Botao(int i) const {
    return i >= 0 && std::size_t(i) < m_pBotoes.size() ? m_pBotoes[std::size_t(i)] : nullptr;
}

void CCaixaMensagemDlg::PosicionarControles() {
    // 1. The font's character height on the display, and the button height from it.
    CContextoTela dc;
    CFont f;
    f.CreateFontIndirect(&m_lfFonte);
    dc.SelectObject(&f);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int b = tm.tmHeight * 14 / 8;

    // 2. Every margin and gap is half an icon.
    const int cxIcone = GetSystemMetrics(SM_CXICON), cyIcone = GetSystemMetrics(SM_CYICON);
    const int g = cxIcone / 2;

    // 3. Measures on the dialog itself. Lines the message breaks itself count each as one line.
    const QFontMetrics m(m_fonte, this);
    const int pad = m.horizontalAdvance(QStringLiteral("XXX"));
    const int nMaisLargo = GetSystemMetrics(SM_CXSCREEN) * 5 / 8;
    const int cxTitulo = m.horizontalAdvance(QString::fromStdString(m_strTitulo));
    const QString texto = QString::fromStdString(m_strTexto);
    const QRect umaLinha = m.boundingRect(QRect(0, 0, 0, 0), Qt::TextExpandTabs, texto);
    int cxTexto = umaLinha.width(), cyTexto = umaLinha.height();

    // 4 and 5. The client width: icon and text up to the widest, or the caption, or the buttons.
    const int cxIconeTexto = g + cxIcone + g + cxTexto + g;
    int cxBotoes = g + g + (int(m_pBotoes.size()) - 1) * g;
    for (const std::string& r : m_astrBotoes) cxBotoes += m.horizontalAdvance(QString::fromStdString(r)) + 2 * pad;
    const int W = std::max({std::min(cxIconeTexto, nMaisLargo), cxTitulo, cxBotoes});

    // 6 to 8. The icon, then the text beside it, wrapped when it does not fit.
    m_icone->setGeometry(g, g, cxIcone, cyIcone);
    const int cxEspaco = W - g - g - cxIcone - g;
    if (cxTexto > cxEspaco) {
        cxTexto = cxEspaco;
        cyTexto = m.boundingRect(QRect(0, 0, cxTexto, 0), Qt::TextWordWrap | Qt::TextExpandTabs, texto).height();
        m_texto->setWordWrap(true);
    }
    m_texto->setGeometry(cxIcone + 2 * g, g, cxTexto, cyTexto);
    const int h = std::max(cyIcone, cyTexto);

    // 9 and 10. The client height and the row of buttons, centred.
    const int H = g + h + g + b + g;
    int x = (W - (cxBotoes - 2 * g)) / 2;
    const int y = g + h + g;
    for (std::size_t i = 0; i < m_pBotoes.size(); ++i) {
        const int cx = m.horizontalAdvance(QString::fromStdString(m_astrBotoes[i])) + 2 * pad;
        m_pBotoes[i]->setGeometry(x, y, cx, b);
        x += cx + g;
    }

    // 11. The window on the centre of the screen.
    setFixedSize(W, H);
    move((GetSystemMetrics(SM_CXSCREEN) - W) / 2, (GetSystemMetrics(SM_CYSCREEN) - H) / 2);
}

bool CCaixaMensagemDlg::OnInitDialog() {
    CAjudaDlg::OnInitDialog();
    if (!m_pIdsAjuda) setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (QPushButton* p = Botao(m_nPadrao)) p->setFocus();
    return false;
}

bool CCaixaMensagemDlg::OnCommand(unsigned nId, int nCode) {
    if (nId == IDCANCEL && m_nCancelar != -1) {
        m_bRespondida = true;
        EndDialog(m_nCancelar);
        return true;
    }
    if (nId >= unsigned(m_nIdBase) && nId < unsigned(m_nIdBase) + m_pBotoes.size()) {
        m_bRespondida = true;
        EndDialog(int(nId) - m_nIdBase);
        return true;
    }
    // Without a cancel index Escape and the close box do nothing.
    if (nId == IDCANCEL) return true;
    return CAjudaDlg::OnCommand(nId, nCode);
}

void CCaixaMensagemDlg::OnCancel() { OnCommand(IDCANCEL); }
