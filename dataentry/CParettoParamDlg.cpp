// The Pareto thresholds dialog: a grid of two editable cells and the range check of Aplicar.
#include "dataentry/CParettoParamDlg.h"

#include "dataentry/CDialogoParametros.h"
#include "model/NumeroTexto.h"
#include "platform/core/Documento.h"
#include "platform/core/Prompt.h"
#include "platform/core/TextoDecimal.h"
#include "platform/controles/EditorCelulaGrade.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int LIMITE_EDITOR = 6;
const char* const kValorInconsistente = "Valor Inconsistente !";

// A threshold as its cell shows it: "%6.2f" with the decimal comma, without leading blanks.
std::string TextoLimite(double d) { return FormatarComVirgulaSemBrancos("%6.2f", d); }

} // namespace

CParettoParamDlg::CParettoParamDlg(CWnd* pParent) : CDialogoEditorCelula(IDD, pParent) {}

void CParettoParamDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogoEditorCelula::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDITOR_CELULA, m_editCelula);
    DDX_Control(pDX, IDC_GRADE, m_grade);
    if (!pDX->m_bSaveAndValidate) {
        m_btnAplicar.SubclassDlgItem(IDOK, this);
        m_btnCancelar.SubclassDlgItem(IDCANCEL, this);
    }
}

bool CParettoParamDlg::CelulaEditavel(long nLinha, long nColuna) {
    return (nLinha == LINHA_CUSTOS || nLinha == LINHA_RECEITAS) && nColuna == COLUNA_VALOR;
}

bool CParettoParamDlg::OnInitDialog() {
    CDialogoEditorCelula::OnInitDialog();
    m_btnCancelar.DefinirIcones(IDI_BOTAO_CANCELAR, 0);
    m_btnAplicar.DefinirIcones(IDI_BOTAO_OK, 0);

    CMSHFlexGrid& g = m_grade;
    g.SetRows(3);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetOption52(0);
    g.SetCellText(0, 0, "Diagrama de Paretto");
    g.SetCellText(0, 1, "% a ser analisado");
    g.SetCellText(LINHA_CUSTOS, 0, "Custos");
    g.SetCellText(LINHA_RECEITAS, 0, "Receitas");
    g.SetColWidth(0, 3000);
    g.SetColWidth(1, 1600);
    if (m_pEstudo) {
        // A threshold of zero or below opens as an empty cell.
        if (m_pEstudo->dParetoCustos > 0) g.SetCellText(LINHA_CUSTOS, COLUNA_VALOR, TextoLimite(m_pEstudo->dParetoCustos));
        if (m_pEstudo->dParetoReceitas > 0)
            g.SetCellText(LINHA_RECEITAS, COLUNA_VALOR, TextoLimite(m_pEstudo->dParetoReceitas));
    }
    g.SetRow(LINHA_CUSTOS);
    g.SetCol(COLUNA_VALOR);
    PrepararEditorCelula(g, EditorCelula(), LIMITE_EDITOR, this);
    g.setFocus(Qt::OtherFocusReason);
    // The grid has the focus.
    return false;
}

void CParettoParamDlg::FecharEditor() {
    QLineEdit* e = EditorCelula();
    if (!e) return;
    CMSHFlexGrid& g = m_grade;
    g.SetText(TextoLimite(LerValorDigitado(FecharEditorCelula(e))));
    g.setFocus(Qt::OtherFocusReason);
    if (g.GetRow() == LINHA_CUSTOS) g.SetRow(LINHA_RECEITAS);
}

// The cells hold only numbers the editor wrote (no thousands dots): read with the decimal
// comma, an empty cell 0.
double CParettoParamDlg::ValorCelula(long nLinha) const {
    return LerNumeroDigitado(m_grade.GetCellText(nLinha, COLUNA_VALOR));
}

void CParettoParamDlg::OnOK() {
    if (!UpdateData(true)) return;
    // A threshold is a share of the whole: outside 0..100 it means nothing.
    const double c = ValorCelula(LINHA_CUSTOS);
    const double r = ValorCelula(LINHA_RECEITAS);
    for (const auto& [d, nLinha] : {std::pair{c, LINHA_CUSTOS}, std::pair{r, LINHA_RECEITAS}}) {
        if (!(d >= 0 && d <= 100)) {
            AfxMessageBox(kValorInconsistente, MB_OK | MB_ICONEXCLAMATION);
            m_grade.SetRow(nLinha);
            m_grade.SetCol(COLUNA_VALOR);
            m_grade.setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (m_pEstudo) {
        const bool bMudou = m_pEstudo->dParetoCustos != c || m_pEstudo->dParetoReceitas != r;
        m_pEstudo->dParetoCustos = c;
        m_pEstudo->dParetoReceitas = r;
        if (bMudou && m_pDocumento) m_pDocumento->SetModifiedFlag(true);
    }
    EndDialog(IDOK);
}
