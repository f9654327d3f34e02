/*
 * Edits a copy of a paragraph format and leaves the result in m_pf. OnInitDialog turns the
 * format's indents into the three fields, DoDataExchange moves and range-checks them, and OnOK
 * turns them back. The format counts from the first line while the dialog counts from the left
 * indent, so the two conversions must stay inverses of each other.
 */
#include "editor/CParagrafoDlg.h"

#include "editor/DDXMedida.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <climits>

namespace {
constexpr int kRecuoMaximo = 31680; // 22 inches
constexpr unsigned kAjuda[] = {1000, 1020, 1001, 1021, 1002, 1022, 1019, 1026, 116, 1003, 1013, 1003, 0, 0};

// An indent of the format as a field's value: a sum that leaves int range is shown as none.
int Medida(long long n) { return n > INT_MIN && n < INT_MAX ? int(n) : kSemMedida; }
} // namespace

// The index must agree with the order of the strings added in OnInitDialog and with kAlinhamentos
// in OnOK.
int CParagrafoDlg::IndiceAlinhamento(const PARAFORMAT& pf) {
    if (!(pf.dwMask & PFM_ALIGNMENT)) return -1;
    switch (pf.wAlignment) {
    case PFA_LEFT: return 0;
    case PFA_RIGHT: return 1;
    case PFA_CENTER: return 2;
    default: return -1; // justified (or unknown): keep it
    }
}

CParagrafoDlg::CParagrafoDlg(const PARAFORMAT& pf, CWnd* pParent)
    : CAjudaDlg(183, pParent), m_pf(pf), m_nAlinhamento(IndiceAlinhamento(pf)) {}

const unsigned* CParagrafoDlg::ObterIdsAjuda() const { return kAjuda; }

bool CParagrafoDlg::OnInitDialog() {
    if (Montar()) {
        auto* combo = Controle<CComboBox>(116);
        combo->AddString(CarregarString(IDS_ALINHAMENTO_ESQUERDA));
        combo->AddString(CarregarString(IDS_ALINHAMENTO_DIREITA));
        combo->AddString(CarregarString(IDS_ALINHAMENTO_CENTRO));
        // The caller has to set m_nQuebra before the dialog opens, since it is read just here.
        if (m_nQuebra == 0) {
            combo->EnableWindow(false);
            if (CWnd* rotulo = GetDlgItem(1013)) rotulo->EnableWindow(false);
        }
    }
    m_nDireita = (m_pf.dwMask & PFM_RIGHTINDENT) ? m_pf.dxRightIndent : kSemMedida;
    if (m_pf.dwMask & PFM_OFFSET) {
        // With dxStartIndent 1440 and dxOffset -720, the first line is 720 and the left indent
        // 720. The 64-bit arithmetic keeps an extreme value from overflowing before Medida checks
        // it.
        m_nPrimeira = Medida(-static_cast<long long>(m_pf.dxOffset));
        m_nEsquerda = (m_pf.dwMask & PFM_STARTINDENT)
                          ? Medida(static_cast<long long>(m_pf.dxStartIndent) + m_pf.dxOffset)
                          : kSemMedida;
    } else {
        m_nPrimeira = m_nEsquerda = kSemMedida;
    }
    CAjudaDlg::OnInitDialog();
    return true;
}

void CParagrafoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, 116, m_nAlinhamento);
    DDX_Medida(pDX, 1002, m_nPrimeira);
    DDV_MinMaxMedida(pDX, m_nPrimeira, -kRecuoMaximo, kRecuoMaximo);
    DDX_Medida(pDX, 1000, m_nEsquerda);
    DDV_MinMaxMedida(pDX, m_nEsquerda, -kRecuoMaximo, kRecuoMaximo);
    DDX_Medida(pDX, 1001, m_nDireita);
    DDV_MinMaxMedida(pDX, m_nDireita, -kRecuoMaximo, kRecuoMaximo);
}

void CParagrafoDlg::OnOK() {
    // When the exchange fails the dialog stays open and m_pf is untouched.
    if (!UpdateData(true)) return;
    static constexpr std::uint16_t kAlinhamentos[] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER};
    // The mask is replaced, not extended, so other attributes of the incoming format are not
    // marked for change.
    m_pf.dwMask = PFM_RIGHTINDENT | PFM_STARTINDENT | PFM_OFFSET;
    if (m_nAlinhamento >= 0 && m_nAlinhamento < 3) {
        m_pf.dwMask |= PFM_ALIGNMENT;
        m_pf.wAlignment = kAlinhamentos[m_nAlinhamento];
    }
    m_pf.dxRightIndent = m_nDireita;
    m_pf.dxOffset = -m_nPrimeira;
    m_pf.dxStartIndent = m_nEsquerda + m_nPrimeira;
    EndDialog(IDOK);
}
