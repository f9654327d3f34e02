/*
 * Splits the replacement cost into five parts read or derived from the study record and fills the
 * list once on opening. The amounts appear for any study, the shares and total only for a
 * calculated one.
 */
#include "results/CCustoReedicaoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

CCustoReedicaoDlg::CCustoReedicaoDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CCustoReedicaoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOTAL, m_wndTotal);
    DDX_Control(pDX, IDC_LISTA, m_lista);
    DDX_Text(pDX, IDC_TOTAL, m_strTotal);
}

bool CCustoReedicaoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lista.InsertColumn(COLUNA_ITEM, "Item", LVCFMT_LEFT, 140);
    m_lista.InsertColumn(COLUNA_VALOR, "Valor", LVCFMT_RIGHT, 120);
    m_lista.InsertColumn(COLUNA_PERCENTUAL, "% Perc.", LVCFMT_RIGHT, 80);
    const char* const itens[] = {"Terreno", "Equipamentos", "Edificações", "Instalações", "Enxoval"};
    for (int i = 0; i < 5; ++i) m_lista.InsertItem(i, itens[i]);

    const RegistroEstudo* pEstudo = m_pDoc ? m_pDoc->m_pEstudo : nullptr;
    if (!pEstudo) return true;
    const RegistroEstudo& r = *pEstudo;
    // Installations are what the buildings' percentage leaves: 80 % of 1,000,000 gives 200,000
    // here and 800,000 for buildings, so the two always add back to the improvements' value.
    const double I = (100.0 - r.dPercEdificacoes) * r.dValorBenfeitorias / 100.0;
    const double valores[5] = {r.dAreaTerreno * r.dPrecoTerreno, r.dValorEquipamentos, r.dValorBenfeitorias - I, I,
                               r.dValorEnxoval};
    const double R = r.dValorReedicao;
    // Requiring R above 0 also protects the division below.
    const bool bCalculado = r.bCalculado && R > 0;
    for (int i = 0; i < 5; ++i) {
        m_lista.SetItemText(i, COLUNA_VALOR, FormatarValor(valores[i], 2));
        if (bCalculado) m_lista.SetItemText(i, COLUNA_PERCENTUAL, FormatarValor(valores[i] / R * 100.0, 2));
    }
    m_strTotal = bCalculado ? FormatarValor(R, 2) : std::string("Valores não Calculados");
    // Copies m_strTotal into its control; assigning the string alone shows nothing.
    UpdateData(false);
    return true;
}
