#pragma once
// Dialog 168, "Custo de Reedição": land, equipment, buildings, installations and furnishings
// with their share of the replacement cost, and the total; a study without a valid valuation
// shows "Valores não Calculados" and no shares.
#include "platform/Afx.h"

#include <string>

class CQuorimexDoc;

class CCustoReedicaoDlg : public CDialog {
public:
    enum : unsigned { IDD = 168, IDC_LISTA = 1000, IDC_TOTAL = 1017 };
    enum : int { COLUNA_ITEM = 0, COLUNA_VALOR = 1, COLUNA_PERCENTUAL = 2 };

    explicit CCustoReedicaoDlg(CWnd* pParent = nullptr);
    bool OnInitDialog() override;

    CQuorimexDoc* m_pDoc = nullptr; // set by the caller before DoModal
    CStatic m_wndTotal;             // 1017
    CListCtrl m_lista;              // 1000
    std::string m_strTotal;         // exchanged with 1017

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
