// The enterprise data dialog: the texts and the economic period in plain fields, the rates in
// a small grid edited through an in-cell editor, every check made before the record changes.
#include "shell/CDadosEmpreendimentoDlg.h"

#include "model/NumeroTexto.h"
#include "model/TabelaPeriodos.h"
#include "model/Taxas.h"
#include "model/TiposDado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Documento.h"
#include "platform/core/Prompt.h"
#include "platform/core/TextoDecimal.h"
#include "resources/ids.h"
#include "platform/controles/EditorCelulaGrade.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Six characters hold a rate up to 999,99, the same width as the format used by TextoTaxa.
constexpr int LIMITE_EDITOR = 6;

// A rate as its cell shows it and as it is stored: "%6.2f" with the decimal comma, rounded
// and without leading blanks.
std::string TextoTaxa(double d) { return FormatarComVirgulaSemBrancos("%6.2f", d); }

// The rate gives no horizon at all, or one longer than a period row holds.
bool HorizonteExcedido(double dTaxa) {
    // Written as a negation so that a rate that is not a number is refused together with zero and
    // negative ones; the logarithm below needs a rate above zero.
    if (!(dTaxa > 0.0)) return true;
    // Years, rounded up, for a sum growing at this rate to reach a hundred times its value. At 10
    // % this is 4.605 / 0.0953 = 48.3, so 49 years. The lower the rate, the longer the horizon, so
    // it is low rates that fail.
    const double dAnos = std::ceil(std::log(100.0) / std::log(1.0 + dTaxa / 100.0));
    return !(dAnos <= MAX_ANOS);
}

bool TeclaEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

} // namespace

CDadosEmpreendimentoDlg::CDadosEmpreendimentoDlg(CWnd* pParent)
    : CDialogoEditorCelula(IDD_DADOS_EMPREENDIMENTO, pParent) {
    MapaDe(this)
        .Notificacao(BN_CLICKED, IDC_VALORIZACAO_FINANCEIRA, &CDadosEmpreendimentoDlg::OnValorizacaoFinanceira)
        .Notificacao(BN_CLICKED, IDC_PERIODO_PELA_TMA, &CDadosEmpreendimentoDlg::OnPeriodoPelaTMA)
        .Notificacao(EN_KILLFOCUS, IDC_ANOS_PERIODO, &CDadosEmpreendimentoDlg::OnKillfocusAnos);
}

// Both pointers are borrowed and may be null: without a record the dialog opens blank and OnOK
// stores nothing.
CDadosEmpreendimentoDlg::CDadosEmpreendimentoDlg(RegistroEstudo* pEstudo, CDocument* pDocumento, CWnd* pParent)
    : CDadosEmpreendimentoDlg(pParent) {
    m_pEstudo = pEstudo;
    m_pDocumento = pDocumento;
}

// Runs in both directions: UpdateData(true) reads and checks the controls, UpdateData(false) fills
// them. Each DDV call must directly follow the DDX call of its field, so that a failed check
// returns the focus to the right control.
void CDadosEmpreendimentoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDITOR_CELULA, m_editCelula);
    DDX_Control(pDX, IDC_GRADE_TAXAS, m_gradeTaxas);
    // Each text field holds no more characters than its record field.
    const struct { unsigned nId; std::string& str; int nLimite; } textos[] = {
        {IDC_NOME_EMPREENDIMENTO, m_strNome, 50}, {IDC_LOGRADOURO, m_strLogradouro, 50},
        {IDC_NUMERO, m_strNumero, 50},            {IDC_BAIRRO, m_strBairro, 30},
        {IDC_CIDADE, m_strCidade, 50},            {IDC_UF, m_strUF, 2},
    };
    for (const auto& t : textos) {
        DDX_Text(pDX, t.nId, t.str);
        DDV_MaxChars(pDX, t.str, t.nLimite);
    }
    DDX_Control(pDX, IDC_ANOS_PERIODO, m_editAnos);
    DDX_Text(pDX, IDC_ANOS_PERIODO, m_nAnos);
    DDV_MinMaxInt(pDX, m_nAnos, 0, MAX_ANOS);
    DDX_Check(pDX, IDC_VALORIZACAO_FINANCEIRA, m_bValorizacaoFinanceira);
    DDX_Check(pDX, IDC_PERIODO_PELA_TMA, m_bPeriodoPelaTMA);
    // The buttons are attached on the filling pass, which comes first when the dialog opens, so
    // they are ready when OnInitDialog sets their icons.
    if (!pDX->m_bSaveAndValidate) {
        m_btnAplicar.SubclassDlgItem(IDOK, this);
        m_btnCancelar.SubclassDlgItem(IDCANCEL, this);
    }
}

// The three cells the user may type in. TMA and the coefficient are left out because CalcularTaxas
// overwrites them. OnInitDialog gives the same three cells the window colour, so a change here
// needs one there too.
bool CDadosEmpreendimentoDlg::CelulaEditavel(long nLinha, long nColuna) {
    return (nLinha == LINHA_REMUNERACAO && nColuna == COLUNA_TAXA) ||
           (nLinha == LINHA_RISCO && (nColuna == COLUNA_TAXA || nColuna == COLUNA_VARIACAO));
}

bool CDadosEmpreendimentoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnCancelar.DefinirIcones(IDI_BOTAO_CANCELAR, 0);
    m_btnAplicar.DefinirIcones(IDI_BOTAO_OK, 0);

    CMSHFlexGrid& g = m_gradeTaxas;
    g.SetCols(3);
    g.SetRows(5);
    g.SetOption52(0);
    static const char* const kCabecalhos[5][3] = {
        {"Taxas", "% a.a.", "% Variação"},
        {"Remuneração", "", ""},
        {"Risco", "", ""},
        {"TMA", "", ""},
        {"Coef. Valorização Financeira", "", ""},
    };
    for (long r = 0; r < 5; ++r)
        for (long c = 0; c < 3; ++c)
            if (*kCabecalhos[r][c]) g.SetCellText(r, c, kCabecalhos[r][c]);
    const COLORREF corJanela = GetSysColor(COLOR_WINDOW);
    g.SetCellBackColor(LINHA_REMUNERACAO, COLUNA_TAXA, corJanela);
    g.SetCellBackColor(LINHA_RISCO, COLUNA_TAXA, corJanela);
    g.SetCellBackColor(LINHA_RISCO, COLUNA_VARIACAO, corJanela);
    g.SetColWidth(0, 3000);
    g.SetColWidth(1, 1500);
    g.SetColWidth(2, 1500);
    // Editing starts at the first cell that accepts input; from there FecharEditor leads the user
    // on to the next ones.
    g.SetRow(LINHA_REMUNERACAO);
    g.SetCol(COLUNA_TAXA);
    PrepararEditorCelula(g, qobject_cast<QLineEdit*>(m_editCelula.GetWidget()), LIMITE_EDITOR, this);

    if (m_pEstudo) {
        const RegistroEstudo& est = *m_pEstudo;
        m_strNome = cp1252::paraUtf8(est.szNomeEmpreendimento);
        m_strLogradouro = cp1252::paraUtf8(est.szLogradouro);
        m_strNumero = cp1252::paraUtf8(est.szNumero);
        m_strBairro = cp1252::paraUtf8(est.szBairro);
        m_strCidade = cp1252::paraUtf8(est.szCidade);
        m_strUF = cp1252::paraUtf8(est.szUF);
        m_bValorizacaoFinanceira = est.bValorizacaoFinanceira ? 1 : 0;
        m_nAnos = est.nAnosPeriodo;
        m_bPeriodoPelaTMA = est.bPeriodoPelaTMA ? 1 : 0;
        // The base class made its exchange before the record was read, so the members must be sent
        // to the controls again.
        UpdateData(false);

        // A rate of zero or below opens as an empty cell.
        const struct { double d; long r, c; } taxas[] = {
            {est.dTMA, LINHA_TMA, COLUNA_TAXA},
            {est.dTaxaRemuneracao, LINHA_REMUNERACAO, COLUNA_TAXA},
            {est.dTaxaRisco, LINHA_RISCO, COLUNA_TAXA},
            {est.dCoefValorizacao, LINHA_COEFICIENTE, COLUNA_TAXA},
            {est.dVariacaoRisco, LINHA_RISCO, COLUNA_VARIACAO},
        };
        for (const auto& t : taxas)
            if (t.d > 0) g.SetCellText(t.r, t.c, TextoTaxa(t.d));

        if (!est.bPeriodoPelaTMA) {
            // Replaces the text just written by UpdateData with one of at least two digits: 5
            // years shows as "05".
            m_editAnos.SetWindowText(FormatarComVirgulaSemBrancos("%6.2i", est.nAnosPeriodo));
            m_editAnos.EnableWindow(true);
        } else {
            m_editAnos.EnableWindow(false);
        }
    }

    if (auto* nome = Controle<CEdit>(IDC_NOME_EMPREENDIMENTO)) {
        if (!m_strNome.empty()) nome->SetSel(0, -1);
        nome->SetFocus();
    }
    return true;
}

double CDadosEmpreendimentoDlg::ValorCelula(long nLinha, long nColuna) const {
    double d = 0;
    // An empty or unreadable cell counts as 0, which is how OnOK notices a missing remuneration
    // rate.
    if (!LerValorCString(m_gradeTaxas.GetCellText(nLinha, nColuna), d)) return 0;
    return d;
}

void CDadosEmpreendimentoDlg::CalcularTaxas() {
    const double a = ValorCelula(LINHA_REMUNERACAO, COLUNA_TAXA) / 100.0;
    const double b = ValorCelula(LINHA_RISCO, COLUNA_TAXA) / 100.0;
    // The two rates are compounded, not added: 10 % and 5 % give 1.10 * 1.05 - 1 = 0.155, shown as
    // 15,50.
    const double dTMA = ((1 + a) * (1 + b) - 1) * 100.0;
    // With the box ticked, a remuneration of 10 % gives the square root of 1.10 less 1, shown as
    // 4,88. Unticked, the coefficient is 0.
    const double dCoef = m_bValorizacaoFinanceira ? (std::sqrt(1 + a) - 1) * 100.0 : 0.0;
    m_gradeTaxas.SetCellText(LINHA_TMA, COLUNA_TAXA, TextoTaxa(dTMA));
    m_gradeTaxas.SetCellText(LINHA_COEFICIENTE, COLUNA_TAXA, TextoTaxa(dCoef));
}

void CDadosEmpreendimentoDlg::OnValorizacaoFinanceira() {
    // The tick must be read into its member first, because CalcularTaxas looks at the member and
    // not at the control.
    UpdateData(true);
    CalcularTaxas();
}

void CDadosEmpreendimentoDlg::OnPeriodoPelaTMA() {
    UpdateData(true);
    // The years can be typed only while they are not taken from the TMA.
    m_editAnos.EnableWindow(!m_bPeriodoPelaTMA);
}

void CDadosEmpreendimentoDlg::OnKillfocusAnos() {
    // Closing, or a check's message box took the focus: Aplicar checks the field again.
    if (IsDestroying() || m_bVerificando) return;
    // A failed check shows a message box, which takes the focus and would call this handler again;
    // the flag stops that second round.
    m_bVerificando = true;
    // A valid number is written back, so the field shows the value as it was understood. After a
    // failed check the user's text stays.
    if (UpdateData(true)) UpdateData(false);
    m_bVerificando = false;
}

void CDadosEmpreendimentoDlg::FecharEditor() {
    QLineEdit* e = EditorCelula();
    if (!e) return;
    CMSHFlexGrid& g = m_gradeTaxas;
    // The typed text is read as a number and written back in the grid's format before the rates
    // are recalculated, since CalcularTaxas reads the cells and not the editor.
    g.SetText(TextoTaxa(LerValorDigitado(FecharEditorCelula(e))));
    g.setFocus(Qt::OtherFocusReason);
    CalcularTaxas();
    // Moves on in the order of entry: remuneration, risk, then the variation of the risk, where
    // the selection stays.
    if (g.GetRow() == LINHA_REMUNERACAO && g.GetCol() == COLUNA_TAXA) {
        g.SetRow(LINHA_RISCO);
    } else if (g.GetRow() == LINHA_RISCO && g.GetCol() == COLUNA_TAXA) {
        g.SetCol(COLUNA_VARIACAO);
    }
}

void CDadosEmpreendimentoDlg::keyPressEvent(QKeyEvent* t) {
    // Enter from anywhere but a push button presses Aplicar, as the dialog's IDOK.
    if (TeclaEnter(t->key()) && !qobject_cast<QPushButton*>(focusWidget())) {
        t->accept();
        OnOK();
        return;
    }
    // Esc stays in the dialog.
    CDialogoEditorCelula::keyPressEvent(t);
}

void CDadosEmpreendimentoDlg::OnOK() {
    // Marks the check as running, so that the focus lost to its message box does not make
    // OnKillfocusAnos check the years a second time.
    m_bVerificando = true;
    const bool bTrocou = UpdateData(true);
    m_bVerificando = false;
    if (!bTrocou) return;
    if (m_strNome.empty()) {
        AfxMessageBox(IDP_NOME_EMPREENDIMENTO_INVALIDO, MB_OK);
        if (CWnd* w = GetDlgItem(IDC_NOME_EMPREENDIMENTO)) w->SetFocus();
        return;
    }
    const double dRemuneracao = ValorCelula(LINHA_REMUNERACAO, COLUNA_TAXA);
    const double dRisco = ValorCelula(LINHA_RISCO, COLUNA_TAXA);
    // TMA and the coefficient are taken from the grid, so the record gets them as shown, with two
    // decimals: 4.88 and not 4.8808.
    const double dTMA = ValorCelula(LINHA_TMA, COLUNA_TAXA);
    const double dCoef = ValorCelula(LINHA_COEFICIENTE, COLUNA_TAXA);
    const double dVariacao = ValorCelula(LINHA_RISCO, COLUNA_VARIACAO);
    if (dRemuneracao == 0) {
        AfxMessageBox(IDP_TAXA_REMUNERACAO_NECESSARIA, MB_OK);
        m_gradeTaxas.setFocus(Qt::OtherFocusReason);
        return;
    }
    // The variation can change the rate from one scenario to the next, so all of them are checked.
    // The first one that fails ends the method while the record is still untouched.
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        if (HorizonteExcedido(CalcularTaxaComposta(dRemuneracao, dRisco, dVariacao, s))) {
            AfxMessageBox(IDP_PERIODO_EXCEDIDO, MB_OK);
            m_gradeTaxas.setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The record is written only from here on, after the last check, so a refused entry never
    // leaves it half changed.
    if (m_pEstudo) {
        RegistroEstudo& est = *m_pEstudo;
        cp1252::deUtf8(m_strNome, est.szNomeEmpreendimento);
        cp1252::deUtf8(m_strLogradouro, est.szLogradouro);
        cp1252::deUtf8(m_strCidade, est.szCidade);
        cp1252::deUtf8(m_strBairro, est.szBairro);
        cp1252::deUtf8(m_strNumero, est.szNumero);
        cp1252::deUtf8(m_strUF, est.szUF);
        est.dTaxaRemuneracao = dRemuneracao;
        est.dTaxaRisco = dRisco;
        est.dTMA = dTMA;
        est.dCoefValorizacao = dCoef;
        est.dVariacaoRisco = dVariacao;
        est.bValorizacaoFinanceira = m_bValorizacaoFinanceira ? 1 : 0;
        est.bPeriodoPelaTMA = m_bPeriodoPelaTMA ? 1 : 0;
        est.nAnosPeriodo = m_nAnos;
        // Marks the document as changed so that closing it asks about saving. Invalidating the
        // results is left to the caller, which does it when DoModal does not return IDCANCEL.
        if (m_pDocumento) m_pDocumento->SetModifiedFlag(true);
    }
    EndDialog(IDOK);
}
