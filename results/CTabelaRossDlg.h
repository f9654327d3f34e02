#pragma once
// Dialog 162, "Tabela de Ross & Reideck": the physical conditions of an improvement, their
// classification, state and depreciation coefficient, as the improvements use them. It shows
// fixed texts only and works with or without an open study.
#include "platform/Afx.h"
#include "platform/grid/CMSHFlexGrid.h"

class CTabelaRossDlg : public CDialog {
public:
    enum : unsigned { IDD = 162, IDC_GRADE = 1004 };
    enum : long { NUM_LINHAS = 10, NUM_COLUNAS = 4 };

    explicit CTabelaRossDlg(CWnd* pParent = nullptr);
    bool OnInitDialog() override;

    CMSHFlexGrid m_grade; // 1004

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
