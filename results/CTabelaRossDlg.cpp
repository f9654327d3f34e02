/*
 * Fills a small grid from a constant text table when the dialog opens; nothing is computed or read
 * from a study. The same two constants size the table and the grid, so their rows and columns
 * match one to one.
 */
#include "results/CTabelaRossDlg.h"

namespace {
// Condition, classification, state and coefficient of each row; a condition spans the row
// below it, which leaves its own empty.
constexpr const char* kTabela[CTabelaRossDlg::NUM_LINHAS][CTabelaRossDlg::NUM_COLUNAS] = {
    {"Condições Físicas", "Classificação", "Est.", "Coef."},
    {"Não sofreu nem requer reparos", "ÓTIMO", "1,0", "0,00%"},
    {"", "MUITO BOM", "1,5", "0,32%"},
    {"Requer/recebeu pequenos reparos", "BOM", "2,0", "2,52%"},
    {"", "INTERMÉDIO", "2,5", "8,09%"},
    {"Requer reparos simples", "REGULAR", "3,0", "18,10%"},
    {"", "DEFICIENTE", "3,5", "33,20%"},
    {"Requer reparos importantes", "MAU", "4,0", "52,60%"},
    {"", "MUITO MAU", "4,5", "75,20%"},
    {"Valor de demolição (residual)", "DEMOLIÇÃO", "5,0", "100,00%"},
};
} // namespace

CTabelaRossDlg::CTabelaRossDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CTabelaRossDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRADE, m_grade);
}

bool CTabelaRossDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which ties m_grade to its control; the grid calls below
    // depend on that.
    CDialog::OnInitDialog();
    m_grade.SetRows(NUM_LINHAS);
    m_grade.SetCols(NUM_COLUNAS);
    m_grade.SetFixedRows(1);
    // No fixed columns: only the heading row stays put.
    m_grade.SetFixedCols(0);
    m_grade.SetColWidth(0, 2752);
    m_grade.SetColWidth(1, 1200);
    m_grade.SetGridColor(GetSysColor(COLOR_INACTIVEBORDER));
    // Row 0 of kTabela is the heading itself, so no offset is needed between table and grid rows.
    for (long r = 0; r < NUM_LINHAS; ++r)
        for (long c = 0; c < NUM_COLUNAS; ++c) m_grade.SetCellText(r, c, kTabela[r][c]);
    for (long c = 0; c < NUM_COLUNAS; ++c) m_grade.SetCellBold(0, c, true);
    return true;
}
