#pragma once
// Dialog 166, "Custo de Manutenção": the maintenance cost actually incurred against the ideal
// cost of the equipment (each one's new cost times its criticality factor), with both
// percentages. It loads the item lists for the ideal cost and frees them again.
#include "platform/Afx.h"

class CQuorimexDoc;

class CCustoManutencaoDlg : public CDialog {
public:
    enum : unsigned { IDD = 166, IDC_LISTA = 1000 };
    enum : int { COLUNA_DESCRICAO = 0, COLUNA_VALOR = 1, COLUNA_TAXAS = 2 };
    enum : int { ITEM_REALIZADO = 0, ITEM_IDEAL = 1, ITEM_PERC_REALIZADO = 2, ITEM_PERC_NAO_REALIZADO = 3 };

    explicit CCustoManutencaoDlg(CWnd* pParent = nullptr);
    bool OnInitDialog() override;

    CQuorimexDoc* m_pDoc = nullptr; // set by the caller before DoModal
    CListCtrl m_lista;              // 1000

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
