/*
 * Lets the user edit a paragraph's tab stops through a combo, whose field takes a new position and
 * whose list shows the stored ones. The constructor copies the stops out of the PARAFORMAT into an
 * ascending array without repeats, and the handlers change that array, then rebuild the list from
 * it. List row i thus stands for array element i, which removal by selection depends on. Nothing
 * goes back into m_pf until OnOK, which first adds any text still waiting in the field.
 */
#include "editor/CTabulacaoDlg.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/DDXMedida.h"
#include "platform/core/Prompt.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QPushButton>

#include <algorithm>

namespace {
// In twips, 1440 to the inch: 22 * 1440 = 31680.
constexpr int kPosicaoMaxima = 31680; // 22 inches
constexpr unsigned kAjuda[] = {1003, 1004, 1005, 1005, 1007, 1006, 1016, 1007, 1019, 1026, 0, 0};
} // namespace

CTabulacaoDlg::CTabulacaoDlg(const PARAFORMAT& pf, CWnd* pParent)
    : CAjudaDlg(186, pParent), m_pf(pf), m_anTabulacoes(std::make_unique<int[]>(MAX_TAB_STOPS)) {
    // The template names the combo's class, so the factory has to be registered before the
    // controls are created.
    ComboSimples::Registrar();
    if (m_pf.dwMask & PFM_TABSTOPS) {
        // The count comes from a document: never more than the record holds.
        m_nTabulacoes = std::clamp<int>(m_pf.cTabCount, 0, MAX_TAB_STOPS);
        int* inicio = m_anTabulacoes.get();
        std::copy_n(m_pf.rgxTabs, m_nTabulacoes, inicio);
        // The list and the insertion rely on ascending positions without repeats.
        std::sort(inicio, inicio + m_nTabulacoes);
        // Stops of 1440, 720, 1440 are sorted to 720, 1440, 1440 and end as 720, 1440 with a count
        // of 2.
        m_nTabulacoes = int(std::unique(inicio, inicio + m_nTabulacoes) - inicio);
    }
    MapaDe(this)
        .Notificacao(BN_CLICKED, 1003, &CTabulacaoDlg::OnAdicionar)
        .Notificacao(BN_CLICKED, 1005, &CTabulacaoDlg::OnRemover)
        .Notificacao(BN_CLICKED, 1007, &CTabulacaoDlg::OnLimparTodas)
        .Notificacao(CBN_EDITCHANGE, 1016, &CTabulacaoDlg::OnMudouTexto)
        .Notificacao(CBN_SELCHANGE, 1016, &CTabulacaoDlg::OnMudouSelecao);
}

CTabulacaoDlg::~CTabulacaoDlg() = default;

const unsigned* CTabulacaoDlg::ObterIdsAjuda() const { return kAjuda; }

void CTabulacaoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1007, m_btnLimpar);
    DDX_Control(pDX, 1003, m_btnAdicionar);
    DDX_Control(pDX, 1005, m_btnRemover);
    DDX_Control(pDX, 1016, m_combo);
    // Filling needs m_combo attached, so it comes after the DDX_Control calls, and only when
    // loading: on saving it would wipe the field.
    if (!pDX->m_bSaveAndValidate) PreencherLista();
}

bool CTabulacaoDlg::OnInitDialog() {
    CAjudaDlg::OnInitDialog();
    // Reads the combo and the buttons, so it has to follow the base call.
    AtualizarBotoes();
    return true;
}

// Row i must stay the text of m_anTabulacoes[i]. ResetContent also empties the edit field, so
// callers refresh the buttons afterwards.
void CTabulacaoDlg::PreencherLista() {
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    m_combo.ResetContent();
    for (int i = 0; app && i < m_nTabulacoes; ++i) m_combo.AddString(app->FormatarMedida(m_anTabulacoes[i], 2));
}

void CTabulacaoDlg::Habilitar(CButton& b, bool bHabilitar) {
    if (b.IsWindowEnabled() != bHabilitar) b.EnableWindow(bHabilitar);
}

void CTabulacaoDlg::DefinirPadrao(unsigned nId) {
    auto* b = qobject_cast<QPushButton*>(ControleFilho(nId));
    if (b && !b->isDefault()) b->setDefault(true);
}

// Clearing depends on the stored positions, adding and removing on the field's text. While there
// is text, Enter presses 1003 and so adds the position; with an empty field it presses OK.
void CTabulacaoDlg::AtualizarBotoes() {
    const bool bTexto = !m_combo.GetWindowText().empty();
    Habilitar(m_btnLimpar, m_nTabulacoes > 0);
    Habilitar(m_btnAdicionar, bTexto);
    Habilitar(m_btnRemover, bTexto);
    DefinirPadrao(bTexto ? 1003 : IDOK);
}

void CTabulacaoDlg::OnMudouTexto() { AtualizarBotoes(); }

// The combo copies the chosen item's text into the field before it notifies, so both buttons can
// be enabled without reading the text.
void CTabulacaoDlg::OnMudouSelecao() {
    Habilitar(m_btnLimpar, m_nTabulacoes > 0);
    Habilitar(m_btnAdicionar, true);
    Habilitar(m_btnRemover, true);
    DefinirPadrao(1003);
}

void CTabulacaoDlg::FocarCaixa() {
    m_combo.SetFocus();
    m_combo.SetEditSel(0, -1);
}

// Uses an exchange of its own instead of UpdateData, so that only this field is read and checked.
// An empty field becomes kSemMedida, which lies above kPosicaoMaxima and therefore fails the range
// check.
bool CTabulacaoDlg::LerCaixa(int& nPosicao) {
    CDataExchange dx(this, true);
    DDX_Medida(&dx, 1016, nPosicao);
    DDV_MinMaxMedida(&dx, nPosicao, 0, kPosicaoMaxima);
    return !dx.m_bFalhou;
}

bool CTabulacaoDlg::InserirTabulacao(int nPosicao) {
    int* inicio = m_anTabulacoes.get();
    int* fim = inicio + m_nTabulacoes;
    int* p = std::lower_bound(inicio, fim, nPosicao);
    if (p != fim && *p == nPosicao) return false;
    if (m_nTabulacoes >= MAX_TAB_STOPS) return false;
    // Moves the tail up one place, last element first so that none is overwritten; the capacity
    // test above guarantees the extra place. Inserting 1440 into 720, 2160 moves 2160 and gives
    // 720, 1440, 2160.
    std::copy_backward(p, fim, fim + 1);
    *p = nPosicao;
    ++m_nTabulacoes;
    return true;
}

bool CTabulacaoDlg::AdicionarDaCaixa() {
    int nPosicao = kSemMedida;
    bool bResultado = false;
    if (!LerCaixa(nPosicao)) {
        bResultado = false;
    } else if (m_nTabulacoes >= MAX_TAB_STOPS) {
        PedidoMensagem p;
        p.nIdTexto = IDP_MUITAS_TABULACOES;
        p.texto = CarregarString(IDP_MUITAS_TABULACOES);
        p.nTipo = MB_OK; // a plain box, without an icon
        prompts::atual().mensagem(p);
        if (auto* e = qobject_cast<QLineEdit*>(m_combo.GetWidget())) e->del();
    } else {
        // A position already stored also counts as success: the list stays as it is and OnOK may
        // go on to close the dialog.
        if (InserirTabulacao(nPosicao)) PreencherLista();
        bResultado = true;
    }
    AtualizarBotoes();
    FocarCaixa();
    return bResultado;
}

// Closes the gap by shifting the later positions down one; an index outside the stored range is
// ignored.
void CTabulacaoDlg::RemoverIndice(int i) {
    if (i < 0 || i >= m_nTabulacoes) return;
    std::copy(m_anTabulacoes.get() + i + 1, m_anTabulacoes.get() + m_nTabulacoes, m_anTabulacoes.get() + i);
    --m_nTabulacoes;
    PreencherLista();
}

void CTabulacaoDlg::OnAdicionar() { AdicionarDaCaixa(); }

void CTabulacaoDlg::OnRemover() {
    int nSel = m_combo.GetCurSel();
    // Without a selected row the typed text decides, and only a position equal to it in twips is
    // removed.
    if (nSel < 0) {
        int nPosicao = kSemMedida;
        if (LerCaixa(nPosicao)) {
            int* fim = m_anTabulacoes.get() + m_nTabulacoes;
            int* p = std::find(m_anTabulacoes.get(), fim, nPosicao);
            if (p != fim) RemoverIndice(int(p - m_anTabulacoes.get()));
        }
    } else {
        RemoverIndice(nSel);
    }
    AtualizarBotoes();
    FocarCaixa();
}

void CTabulacaoDlg::OnLimparTodas() {
    m_nTabulacoes = 0;
    m_combo.ResetContent();
    AtualizarBotoes();
    FocarCaixa();
}

void CTabulacaoDlg::OnOK() {
    // An enabled add button means text is still waiting in the field. It is added as if the button
    // had been pressed, and a failure keeps the dialog open.
    if (m_btnAdicionar.IsWindowEnabled() && !AdicionarDaCaixa()) return;
    if (!UpdateData(true)) return;
    m_pf.cTabCount = static_cast<std::int16_t>(m_nTabulacoes);
    std::copy_n(m_anTabulacoes.get(), m_nTabulacoes, m_pf.rgxTabs);
    // Assigned, not combined: the mask tells which members are valid, so the result carries the
    // tab stops alone.
    m_pf.dwMask = PFM_TABSTOPS;
    EndDialog(IDOK);
}
