/*
 * Fills a small list once, when the dialog opens: the realised cost comes straight from the study
 * record, the ideal cost is summed over the equipment list, and both percentages follow from the
 * two. Without a study only the row labels appear.
 */
#include "results/CCustoManutencaoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

namespace {
// The equipment's data columns the ideal cost reads.
constexpr int kCustoNovo = 7;
constexpr int kFatorCriticidade = 8;
} // namespace

CCustoManutencaoDlg::CCustoManutencaoDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CCustoManutencaoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTA, m_lista);
}

bool CCustoManutencaoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lista.InsertColumn(COLUNA_DESCRICAO, "Descrição", LVCFMT_LEFT, 180);
    m_lista.InsertColumn(COLUNA_VALOR, "Valor", LVCFMT_RIGHT, 110);
    m_lista.InsertColumn(COLUNA_TAXAS, "Taxas", LVCFMT_RIGHT, 80);
    const char* const itens[] = {"Custo realizado c/Manutenção", "Custo ideal c/Manutenção", "% Realizado / Ideal",
                                 "% Não realizado c/ Manutenção"};
    for (int i = 0; i < 4; ++i) m_lista.InsertItem(i, itens[i]);

    const RegistroEstudo* pEstudo = m_pDoc ? m_pDoc->m_pEstudo : nullptr;
    if (!pEstudo) return true;
    const double C = pEstudo->dCustoManutencaoRealizado;
    m_lista.SetItemText(ITEM_REALIZADO, COLUNA_VALOR, FormatarValor(C, 2));

    double I = 0, K = 0;
    if (pEstudo->bCalculado && pEstudo->anQuantidade[QTD_EQUIPAMENTOS] > 0) {
        // Remembers whether the lists were absent before, so that only lists loaded here are
        // released and those already in use stay.
        const bool bCarregou = !m_pDoc->m_bListasCarregadas;
        // Lists that cannot be read back leave the realised cost alone on show.
        if (!m_pDoc->CarregarListas() || !m_pDoc->m_pEquipamentos) return true;
        const CListaItens& equipamentos = *m_pDoc->m_pEquipamentos;
        for (int e = 0; e < equipamentos.GetSize(); ++e) {
            const RegistroItem& it = *equipamentos[e];
            // The factor is a percentage: equipment costing 50,000 with factor 4 adds 2,000.
            I += it.adBase[kCustoNovo] * it.adBase[kFatorCriticidade] / 100.0;
            K += it.adBase[kCustoNovo];
        }
        if (bCarregou) m_pDoc->LiberarListas();
    }
    m_lista.SetItemText(ITEM_IDEAL, COLUNA_VALOR, FormatarValor(K != 0 ? I : 0.0, 2));
    // Realised 1,500 against ideal 2,000 gives 75 % and 25 %; realised 2,500 gives 125 % and -25
    // %. An ideal of 0 shows 0 for both instead of dividing.
    m_lista.SetItemText(ITEM_PERC_REALIZADO, COLUNA_TAXAS, FormatarValor(I != 0 ? C / I * 100.0 : 0.0, 2) + " %");
    m_lista.SetItemText(ITEM_PERC_NAO_REALIZADO, COLUNA_TAXAS,
                        FormatarValor(I != 0 ? (1.0 - C / I) * 100.0 : 0.0, 2) + " %");
    return true;
}
