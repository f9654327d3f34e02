/*
 * Shows and edits the mass balance as a grid with one row per product and one column per main
 * input, followed by five columns for share, co-product, critical input, yield and capacity. The
 * initial update loads the document's lists, sizes and fills the grid, and lays two drop-down
 * lists over it. Typed, picked and pasted values go straight into the document's records, after
 * which the row's yield and capacity are computed again. Rows count from 1 and records from 0, and
 * m_bSemListas shuts off editing when the lists could not be loaded.
 */
#include "dataentry/CBMassaView.h"

#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBarraEdicao.h"
#include "dataentry/TextoColagem.h"
#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The order is that of the columns from ColunaPercMaximo() on, since the initial update writes
// title t at that column plus t.
const char* const g_szColunasBalancoMassa[5] = {"% máx. insumo princ.crítico", "coproduto",
                                                "Insumo Principal Crítico", "Rendimento", "Capac. Produção"};

namespace {
constexpr int kNome = CGradeDadosView::COLUNA_NOME;
constexpr int kUnidade = CGradeDadosView::COLUNA_UNIDADE;
// Columns 0 to 3 hold the exclusion mark, the row number, the name and the unit, so main input j
// stands in column 4 + j.
constexpr int kPrimeiroInsumo = 4;
// Background of the yield and capacity columns, which are computed and cannot be typed into.
constexpr COLORREF kCorDerivada = RGB(100, 179, 255);
constexpr int kLarguraColuna = 1000;

// Coefficients and the maximum share show six decimals once typed, none for zero.
std::string TextoCoeficiente(double d) { return FormatarValor(d, d == 0 ? 0 : 6); }
} // namespace

CBMassaView::CBMassaView() : CGradeDadosView(IDD) {
    MapaDe(this)
        .Notificacao(EN_KILLFOCUS, CBarraEdicao::IDC_EDICAO, &CBMassaView::OnKillfocusEdicao)
        .Notificacao(CBN_SELCHANGE, IDC_INSUMO_CRITICO, &CBMassaView::OnSelchangeInsumoCritico)
        .Notificacao(CBN_SELCHANGE, IDC_COPRODUTO, &CBMassaView::OnSelchangeCoproduto)
        .Notificacao(CBN_KILLFOCUS, IDC_COPRODUTO, &CBMassaView::OnKillfocusCoproduto);
    // Passing the view as the context object ends the connection when the view is destroyed, so
    // the lambda cannot run on a dead view.
    QObject::connect(&m_wndGrade, &CMSHFlexGrid::CellLeft, this, [this] { OnLeaveCellGrid(); });
}

CBMassaView::~CBMassaView() = default;

// A data exchange can run more than once, so the two lists are looked up only while they are still
// unbound.
void CBMassaView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    if (!m_wndInsumoCritico) m_wndInsumoCritico = qobject_cast<QComboBox*>(ControleFilho(IDC_INSUMO_CRITICO));
    if (!m_wndCoproduto.GetWidget()) m_wndCoproduto.Subclassificar(ControleFilho(IDC_COPRODUTO));
    DDX_Control(pDX, IDC_GRADE, m_wndGrade);
}

// Turns a grid row into its product: row 1 is record 0, and the heading row 0 gives null. The
// list's present size is checked as well as m_nLinhas, so a list shorter than the grid is not read
// past its end.
RegistroItem* CBMassaView::Produto(int nLinha) const {
    if (!m_pProdutosBalanco || nLinha < 1 || nLinha > m_nLinhas || nLinha > m_pProdutosBalanco->GetSize()) return nullptr;
    return (*m_pProdutosBalanco)[nLinha - 1];
}

// Same row rule as Produto, over the balance list. The two lists run in parallel: the same index
// in both is the same product, and callers need both records before they touch a row.
RegistroBalancoMassa* CBMassaView::Balanco(int nLinha) const {
    CQuorimexDoc* d = Documento();
    if (!d || !d->m_pBalancoMassa || nLinha < 1 || nLinha > m_nLinhas || nLinha > d->m_pBalancoMassa->GetSize())
        return nullptr;
    return (*d->m_pBalancoMassa)[nLinha - 1];
}

// A critical input at or beyond the main inputs (or below 0) is none: no name, no
// coefficient, no capacity, as the engine counts it.
RegistroItem* CBMassaView::InsumoCritico(const RegistroBalancoMassa& b) const {
    CQuorimexDoc* d = Documento();
    if (!d || !d->m_pInsumosPrincipais || b.nInsumoCritico < 0 || b.nInsumoCritico >= m_nInsumos ||
        b.nInsumoCritico >= d->m_pInsumosPrincipais->GetSize())
        return nullptr;
    return (*d->m_pInsumosPrincipais)[b.nInsumoCritico];
}

std::string CBMassaView::NomeInsumoCritico(const RegistroBalancoMassa& b) const {
    RegistroItem* i = InsumoCritico(b);
    return i ? cp1252::paraUtf8(i->szNome) : std::string();
}

// ---------------------------------------------------------------- initial update
void CBMassaView::OnInitialUpdate() {
    m_bVisualizando = 0;
    CQuorimexDoc* pDoc = Documento();
    if (auto* f = dynamic_cast<CBMassaFrame*>(GetParentFrame())) m_pBarra = &f->m_barraEdicaoDados;
    if (m_pBarra) m_pBarra->CarregarBotoes();
    EsconderBotoesBarra({CBarraEdicao::IDC_INCLUIR, CBarraEdicao::IDC_ADICIONAR, CBarraEdicao::IDC_EXCLUIR});
    CFormView::OnInitialUpdate();
    LigarBarra();
    // The filters go in after the base class update, once the data exchange has bound the lists.
    // They bring the lists' keys to eventFilter.
    if (m_wndInsumoCritico) m_wndInsumoCritico->installEventFilter(this);
    if (QComboBox* c = m_wndCoproduto.Combo()) c->installEventFilter(this);
    if (!pDoc || !pDoc->m_pEstudo) {
        m_bSemListas = 1;
        return;
    }
    RegistroEstudo& r = *pDoc->m_pEstudo;
    m_bModificado = m_bValoresAlterados = 0;
    // Taken before the grid is filled, because filling may itself mark the study as changed.
    // OnDestroy puts this value back when the balance's edits are dropped.
    m_bOutrasAlteracoes = pDoc->IsModified();
    // The records first, through the document's checked load, and the grid sized from the
    // lists it read: a count in the file's head that no list can have, or that the file
    // cannot hold, never sizes anything.
    const bool bListas = pDoc->CarregarListas();
    if (bListas) {
        m_pProdutosBalanco = pDoc->m_pProdutos;
        // A row needs a record in both lists, so the shorter one decides: 12 products with 10
        // balance records give 10 rows.
        m_nLinhas = std::min(m_pProdutosBalanco->GetSize(), pDoc->m_pBalancoMassa->GetSize());
        m_nIncluidos = r.anIncluidos[QTD_PRODUTOS];
        // The cap keeps every index into the per-input arrays of a balance record below
        // MAX_INSUMOS_BALANCO, however many main inputs the study has.
        m_nInsumos = std::min(pDoc->m_pInsumosPrincipais->GetSize(), int(MAX_INSUMOS_BALANCO));
    } else {
        m_nLinhas = m_nIncluidos = m_nInsumos = 0;
    }

    // Stays raised during the whole fill and is lowered on both ways out, before the first cell is
    // entered.
    m_bPreenchendo = true;
    {
        CWaitCursor espera;
        m_wndGrade.SetRedraw(false);
        // Four leading columns, the main inputs and five trailing ones: 3 inputs make 12 columns,
        // with the maximum share in column 7 and the capacity in column 11.
        m_wndGrade.SetCols(m_nInsumos + 9);
        m_wndGrade.SetRows(m_nLinhas + 1);
        m_wndGrade.SetFixedCols(2);
        CabecalhoColunasFixas("Produto", r, TIPO_DADO_PRODUTOS);
        CabecalhoDuasLinhas();
        EstiloGrade();
        NumerarLinhas(m_nLinhas);
    }

    if (!bListas) {
        // From here the flag makes the entry, list, commit and paste methods refuse to work.
        // Drawing is turned on again before the message, so the grid is not left frozen behind it.
        m_bSemListas = 1;
        OnUpdate(nullptr, 0, nullptr); // the bar's editor goes off
        m_bPreenchendo = false;
        m_wndGrade.SetRedraw(true);
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
        return;
    }

    if (m_nLinhas > 0) PreencherGrade();

    for (int j = 0; j < m_nInsumos; ++j) {
        const long c = kPrimeiroInsumo + j;
        m_wndGrade.SetCellText(0, c, cp1252::paraUtf8((*pDoc->m_pInsumosPrincipais)[j]->szNome));
        m_wndGrade.SetCellBold(0, c, true);
    }
    for (int t = 0; t < 5; ++t) {
        const long c = ColunaPercMaximo() + t;
        m_wndGrade.SetCellText(0, c, g_szColunasBalancoMassa[t]);
        m_wndGrade.SetCellBold(0, c, true);
        m_wndGrade.SetColWidth(c, kLarguraColuna);
    }
    AcomodarTitulos();
    for (int l = 1; l <= m_nLinhas; ++l)
        for (long c : {long(ColunaRendimento()), long(ColunaCapacidade())}) m_wndGrade.SetCellBackColor(l, c, kCorDerivada);

    m_wndGrade.SetFixedRows(1);
    m_wndGrade.SetRedraw(true);
    m_bEnterDireita = 1;
    const std::string face = m_wndGrade.GetFont().GetName();
    m_formatoCaracteres = FormatoCaracteresPadrao(face.substr(0, 31));

    // Both lists ride over the grid's cells and name the main inputs in order.
    for (QWidget* w : {static_cast<QWidget*>(m_wndInsumoCritico.data()), static_cast<QWidget*>(m_wndCoproduto.Combo())}) {
        if (!w) continue;
        // As children of the viewport the lists use the coordinates of the cell area and are
        // clipped to it. Each stays hidden until a cell of its column is entered or clicked.
        w->setParent(m_wndGrade.viewport());
        w->hide();
    }
    if (m_wndInsumoCritico) {
        m_wndInsumoCritico->clear();
        for (int j = 0; j < m_nInsumos; ++j)
            m_wndInsumoCritico->addItem(QString::fromStdString(cp1252::paraUtf8((*pDoc->m_pInsumosPrincipais)[j]->szNome)));
        m_wndInsumoCritico->setCurrentIndex(m_nInsumos > 0 ? 0 : -1);
    }
    m_wndCoproduto.ResetContent();
    // Items are added in main-input order, so item j of either list is main input j. The selection
    // handlers store list positions as input indexes and depend on this.
    for (int j = 0; j < m_nInsumos; ++j) m_wndCoproduto.AddString(cp1252::paraUtf8((*pDoc->m_pInsumosPrincipais)[j]->szNome));
    m_wndGrade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);
    m_wndGrade.SetRowHeightMin(20L * m_wndCoproduto.MeasureItem());

    m_bPreenchendo = false;
    if (m_nLinhas > 0 && m_wndGrade.GetCols() > kNome) {
        m_wndGrade.SetRow(1);
        m_wndGrade.SetCol(kNome);
    }
    // Called directly, after the fill flag is down, so that the starting cell gets the same
    // treatment as one the user moves to.
    OnEnterCellGrid();
    m_wndGrade.show();
    m_wndGrade.setFocus(Qt::OtherFocusReason);
}

// The cells are filled fresh: only the styles a record sets are put (a large balance has
// a quarter of a million cells).
void CBMassaView::EstiloCelula(long r, long c, int nCor, BYTE bNegrito, BYTE bItalico, BYTE bSublinhado) {
    // Colour 0 counts as not set, so a text recorded as black keeps the grid's own text colour.
    if (nCor != 0) m_wndGrade.SetCellForeColor(r, c, COLORREF(nCor));
    if (bNegrito) m_wndGrade.SetCellBold(r, c, true);
    if (bItalico) m_wndGrade.SetCellItalic(r, c, true);
    if (bSublinhado) m_wndGrade.SetCellUnderline(r, c, true);
}

// Writes the stored values and styles of each row first and recomputes afterwards, so that stale
// yields and capacities are found by comparison. A row lacking either record is left blank.
void CBMassaView::PreencherGrade() {
    CWaitCursor espera;
    bool bAlterou = false;
    for (int l = 1; l <= m_nLinhas; ++l) {
        RegistroItem* p = Produto(l);
        RegistroBalancoMassa* b = Balanco(l);
        if (!p || !b) continue;
        m_wndGrade.SetCellText(l, 0, p->bExcluido ? "*" : " ");
        m_wndGrade.SetCellText(l, kNome, cp1252::paraUtf8(p->szNome));
        m_wndGrade.SetCellText(l, kUnidade, cp1252::paraUtf8(p->szUnidade));
        EstiloCelula(l, kNome, p->nCorNome, p->abEstiloNome[0], p->abEstiloNome[1], p->abEstiloNome[2]);
        EstiloCelula(l, kUnidade, p->nCorUnidade, p->abEstiloUnidade[0], p->abEstiloUnidade[1], p->abEstiloUnidade[2]);
        bool bCoproduto = false;
        // The cell sums up all the flags: one marked main input is enough for "sim".
        for (int j = 0; j < m_nInsumos; ++j) bCoproduto = bCoproduto || b->abCoproduto[j];
        m_wndGrade.SetCellText(l, ColunaCoproduto(), bCoproduto ? "sim" : "não");
        m_wndGrade.SetCellText(l, ColunaInsumoCritico(), NomeInsumoCritico(*b));
        m_wndGrade.SetCellText(l, ColunaPercMaximo(), FormatarValor(b->dPercMaximo, 2));
        m_wndGrade.SetCellText(l, ColunaRendimento(), FormatarValor(b->dRendimento / 100, 4));
        m_wndGrade.SetCellText(l, ColunaCapacidade(), FormatarValor(b->dCapacidade, 0));
        for (int j = 0; j < m_nInsumos; ++j) {
            const long c = kPrimeiroInsumo + j;
            m_wndGrade.SetCellText(l, c, TextoCoeficiente(b->adCoeficiente[j]));
            // A width belongs to the whole column, so it is set once, with the first row.
            if (l == 1) m_wndGrade.SetColWidth(c, kLarguraColuna);
        }
        // Styles of every data column (the main inputs' and the five that follow).
        for (int j = 0; j < m_nInsumos + 5 && j < NUM_COLUNAS_BALANCO; ++j)
            EstiloCelula(l, kPrimeiroInsumo + j, b->anCorCoeficiente[j], b->abNegritoCoeficiente[j],
                         b->abItalicoCoeficiente[j], b->abSublinhadoCoeficiente[j]);
    }
    // The call stands to the left of the "or" on purpose: the other way round, the first changed
    // row would stop the remaining rows from being computed.
    for (int l = 1; l <= m_nLinhas; ++l) bAlterou = CalcularRendimento(l) || bAlterou;
    // Opening counts as a change only when a stored yield or capacity was out of date.
    if (bAlterou) Modificado(true);
}

// Computes yield and capacity from the critical input's coefficient, the maximum share and that
// input's adBase[0], stores and shows both, and tells whether either differs from before. A
// coefficient of 2.5 gives a yield of 40, shown as 0.4; with a share of 80 and a base of 1000 the
// capacity is 0.4 * 0.8 * 1000 = 320.
bool CBMassaView::CalcularRendimento(int nLinha) {
    RegistroBalancoMassa* b = Balanco(nLinha);
    if (!b) return false;
    const double dRendimentoAntes = b->dRendimento, dCapacidadeAntes = b->dCapacidade;
    RegistroItem* pInsumo = InsumoCritico(*b);
    const double c = pInsumo ? b->adCoeficiente[b->nInsumoCritico] : 0.0;
    // A zero or negative coefficient, or no critical input, gives a yield of 0 instead of a
    // division by zero, and the capacity is then 0 too.
    b->dRendimento = c > 0 ? 100 / c : 0;
    m_wndGrade.SetCellText(nLinha, ColunaRendimento(), FormatarValor(b->dRendimento / 100, 4));
    b->dCapacidade = pInsumo ? b->dRendimento / 100 * b->dPercMaximo / 100 * pInsumo->adBase[0] : 0.0;
    m_wndGrade.SetCellText(nLinha, ColunaCapacidade(), FormatarValor(b->dCapacidade, 0));
    return b->dRendimento != dRendimentoAntes || b->dCapacidade != dCapacidadeAntes;
}

void CBMassaView::OnDestroy() {
    CQuorimexDoc* d = Documento();
    EsconderListas();
    if (!d) return;
    SoltarEstudo(*d);
    // The pointer is borrowed from the document, so it is cleared once the study is released;
    // Produto then returns null.
    m_pProdutosBalanco = nullptr;
    // The balance's unsaved edits go with the lists; the study's other changes keep their mark.
    if (m_bModificado && d->IsModified()) d->SetModifiedFlag(m_bOutrasAlteracoes);
}

// ---------------------------------------------------------------- entering a cell
void CBMassaView::OnEnterCellGrid() {
    int r = 0, c = 0;
    std::string texto;
    if (!EntrarCelula(r, c, texto)) return;
    const bool bProtegido = Protegido() || m_bSemListas;
    // Typing ends at the maximum share. With 3 main inputs, columns up to 7 are typed, 8 and 9 are
    // chosen from lists, and 10 and 11 are computed.
    if (QLineEdit* e = Editor()) e->setEnabled(!bProtegido && c <= ColunaPercMaximo());
    MostrarCelulaNaBarra(r, c, texto, "Produtos", m_wndGrade.GetCellText(0, c));
    if (bProtegido) {
        EsconderListas();
        return;
    }
    if (c == ColunaCoproduto()) {
        // Only one list may be over the grid at a time, so the other is hidden before this one is
        // shown.
        if (m_wndInsumoCritico) m_wndInsumoCritico->hide();
        MostrarCombo(true);
    } else if (c == ColunaInsumoCritico()) {
        if (QComboBox* cb = m_wndCoproduto.Combo()) cb->hide();
        MostrarCombo(false);
    } else {
        EsconderListas();
    }
}

void CBMassaView::OnLeaveCellGrid() { EsconderListas(); }

void CBMassaView::EsconderListas() {
    if (m_wndInsumoCritico) m_wndInsumoCritico->hide();
    if (QComboBox* c = m_wndCoproduto.Combo()) c->hide();
}

// One list serves every row, so its ticks or selection are loaded from the current row's record
// before it is shown. Otherwise it would show the choices of the row visited before.
void CBMassaView::MostrarCombo(bool bCoproduto) {
    if (Protegido() || m_bSemListas) return;
    RegistroBalancoMassa* b = Balanco(int(m_wndGrade.GetRow()));
    if (!b) return;
    QWidget* w = nullptr;
    if (bCoproduto) {
        for (int j = 0; j < m_nInsumos; ++j) m_wndCoproduto.MarcarItem(j, b->abCoproduto[j] != 0);
        m_wndCoproduto.m_nUltimoItem = -1;
        w = m_wndCoproduto.Combo();
    } else if (m_wndInsumoCritico) {
        // An index that InsumoCritico refuses shows as no selection, not as some input the record
        // does not name.
        m_wndInsumoCritico->setCurrentIndex(InsumoCritico(*b) ? b->nInsumoCritico : -1);
        w = m_wndInsumoCritico;
    }
    if (!w) return;
    ColocarSobreCelula(w);
    w->show();
    w->raise();
    w->setFocus(Qt::OtherFocusReason);
}

void CBMassaView::OnClickGrid() {
    const int c = int(m_wndGrade.GetCol());
    // A list can be hidden while its cell stays current, and clicking that cell brings it back. A
    // visible list is left alone, so its state is not loaded again.
    if (c == ColunaCoproduto() && m_wndCoproduto.Combo() && !m_wndCoproduto.Combo()->isVisible()) MostrarCombo(true);
    if (c == ColunaInsumoCritico() && m_wndInsumoCritico && !m_wndInsumoCritico->isVisible()) MostrarCombo(false);
}

// The lists are separate widgets and do not move with the cells, so a visible one is placed again
// over its cell after scrolling.
void CBMassaView::OnScrollGrid() {
    for (QWidget* w : {static_cast<QWidget*>(m_wndInsumoCritico.data()), static_cast<QWidget*>(m_wndCoproduto.Combo())})
        if (w && w->isVisible()) ColocarSobreCelula(w);
}

// ---------------------------------------------------------------- commit
void CBMassaView::GravarNumero(int nLinha, int nColuna, double d) {
    // Maps the column to its field: column 5 is adCoeficiente[1]. Any other column returns before
    // the cell is written, so grid and record stay in step.
    RegistroBalancoMassa* b = Balanco(nLinha);
    if (!b) return;
    if (nColuna == ColunaPercMaximo())
        b->dPercMaximo = d;
    else if (nColuna >= kPrimeiroInsumo && nColuna < ColunaPercMaximo())
        b->adCoeficiente[nColuna - kPrimeiroInsumo] = d;
    else
        return;
    m_wndGrade.SetCellText(nLinha, nColuna, TextoCoeficiente(d));
}

void CBMassaView::OnKillfocusEdicao() {
    QLineEdit* e = Editor();
    if (!e || m_bSemListas || Protegido()) return;
    const int r = int(m_wndGrade.GetRow()), c = int(m_wndGrade.GetCol());
    RegistroItem* p = Produto(r);
    RegistroBalancoMassa* b = Balanco(r);
    if (!p || !b || c < kNome || c > ColunaPercMaximo()) return;
    const std::string texto = e->text().toStdString();
    // A copy from before the edit; comparing it afterwards reveals a changed name or unit, which
    // bValor does not cover.
    const RegistroItem produtoAntes = *p;
    const double dAntes = c == ColunaPercMaximo() ? b->dPercMaximo : c >= kPrimeiroInsumo ? b->adCoeficiente[c - kPrimeiroInsumo] : 0;
    bool bValor = false;
    if (!GravarNomeUnidade(*p, r, c, texto)) {
        // Typed numbers: "." groups thousands and goes, "," is the decimal point.
        std::string t;
        for (char ch : texto)
            if (ch != '.') t += ch;
        // The number read is stored; the cell shows it with six decimals.
        double d = 0;
        // Typed "1.234,5" arrives here as "1234,5" and is stored as 1234.5.
        LerValorCString(t, d);
        GravarNumero(r, c, d);
        bValor = d != dAntes;
        // Coefficients and the maximum share both feed the yield or capacity, so a changed number
        // brings the row's computed cells up to date.
        if (bValor) CalcularRendimento(r);
    }
    // The editor takes back the cell's text, so it shows the value as kept and not as typed.
    e->setText(QString::fromStdString(m_wndGrade.GetCellText(r, c)));
    // Leaving the editor without a change is no edit.
    if (!bValor && std::memcmp(&produtoAntes, p, sizeof produtoAntes) == 0) return;
    // A name or unit change marks the balance as modified but passes false, since no value was
    // altered.
    Modificado(bValor);
}

void CBMassaView::OnSelchangeInsumoCritico() {
    if (!m_wndInsumoCritico || m_bSemListas || Protegido()) return;
    const int r = m_nLinhaAtual;
    RegistroBalancoMassa* b = Balanco(r);
    const int n = m_wndInsumoCritico->currentIndex();
    if (!b || n < 0 || n >= m_nInsumos) return;
    // Picking the same input again is no edit: the row is refreshed, but nothing is marked as
    // modified.
    const bool bMudou = b->nInsumoCritico != n;
    b->nInsumoCritico = n;
    m_wndGrade.SetCellText(r, ColunaInsumoCritico(), NomeInsumoCritico(*b));
    CalcularRendimento(r);
    if (bMudou) Modificado(true);
}

void CBMassaView::OnSelchangeCoproduto() {
    if (m_bSemListas || Protegido()) return;
    const int r = m_nLinhaAtual;
    RegistroBalancoMassa* b = Balanco(r);
    if (!b) return;
    // Every tick the list shows is stored, the right-click's all-at-once included, so the
    // flags kept are the ones the user saw.
    bool bMudou = false, bAlgum = false;
    for (int j = 0; j < m_nInsumos && j < m_wndCoproduto.GetCount(); ++j) {
        // Reduced to 0 or 1 before the comparison with the stored flag, which is what decides
        // whether the study counts as changed.
        const BYTE bMarcado = m_wndCoproduto.ItemMarcado(j) > 0 ? 1 : 0;
        bMudou = bMudou || b->abCoproduto[j] != bMarcado;
        b->abCoproduto[j] = bMarcado;
        bAlgum = bAlgum || bMarcado;
    }
    m_wndGrade.SetCellText(r, ColunaCoproduto(), bAlgum ? "sim" : "não");
    CalcularRendimento(r);
    if (bMudou) Modificado(true);
}

void CBMassaView::OnKillfocusCoproduto() {
    QComboBox* c = m_wndCoproduto.Combo();
    // The list's own popup takes the focus while it is open: only a real leave hides it.
    if (c && !(c->view() && c->view()->isVisible())) c->hide();
}

// ---------------------------------------------------------------- keys
bool CBMassaView::eventFilter(QObject* o, QEvent* ev) {
    // Returning true consumes a key and false lets it go on to its widget. A list that is dropped
    // down keeps Enter and the arrows; Enter on a closed one moves on through the grid.
    if (ev->type() != QEvent::KeyPress) return CFormView::eventFilter(o, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    QLineEdit* e = Editor();
    const bool bEnter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool bSeta = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down;
    // Enter and the up and down arrows belong to a list while it is dropped down.
    for (QComboBox* cb : {m_wndInsumoCritico.data(), m_wndCoproduto.Combo()})
        if (cb && o == cb && (bEnter || bSeta)) {
            if (cb->view() && cb->view()->isVisible()) return false;
            // The arrows choose in the list shown over the cell, as a list with the focus does.
            if (bSeta) return false;
        }
    if (bEnter) {
        if (o == e) return false; // the bar commits and hands the key to the grid
        AvancarComEnter();
        return true;
    }
    // A character typed on the grid starts an edit in the bar. OnEnterCellGrid disables the editor
    // on protected studies and on listed or computed columns, so the isEnabled test covers those
    // cases here.
    if (o == &m_wndGrade && Caractere(*k) && e && e->isEnabled() && !m_bSemListas) {
        DigitarNoEditor(*k);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- clipboard
bool CBMassaView::ColagemPossivel() const { return !m_bSemListas && m_pProdutosBalanco; }

// Puts the fields of one pasted line into successive columns from c0. With 3 main inputs, three
// fields pasted at column 3 fill the unit and the first two coefficients.
void CBMassaView::ColarLinha(long r, long c0, const LinhaColagem& campos, bool& bAlterou, bool& bValores) {
    // The record comes from the number shown in column 1. Text that is no number gives 0, which
    // Produto and Balanco refuse, so such a row is skipped.
    const int nRegistro = std::atoi(m_wndGrade.GetCellText(r, 1).c_str());
    RegistroItem* p = Produto(nRegistro);
    RegistroBalancoMassa* b = Balanco(nRegistro);
    if (!p || !b) return;
    const RegistroItem produtoAntes = *p;
    const RegistroBalancoMassa balancoAntes = *b;
    for (std::size_t nc = 0; nc < campos.size(); ++nc) {
        const long c = c0 + long(nc);
        // Only the name, unit, coefficients and maximum share take pasted text.
        if (c >= ColunaCoproduto()) break;
        const std::string campo = CortarCampoColagem(campos[nc], 49);
        if (!GravarNomeUnidade(*p, r, c, campo)) {
            double d = 0;
            LerValorCString(campo, d);
            GravarNumero(int(r), int(c), d);
        }
        CalcularRendimento(int(r));
    }
    // The flags are only ever raised here, so one changed line is enough for a paste of several. A
    // product change sets bAlterou alone; a balance change, recomputed yield or capacity included,
    // sets both.
    if (std::memcmp(&produtoAntes, p, sizeof produtoAntes) != 0) bAlterou = true;
    if (std::memcmp(&balancoAntes, b, sizeof balancoAntes) != 0) bAlterou = bValores = true;
}

// ---------------------------------------------------------------- printing
void CBMassaView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Printing works from the grid itself, handed over with its row count and its rightmost
    // column, the capacity.
    m_impressao.Iniciar(Documento(), pDC, pInfo, m_wndGrade, m_nLinhas, ColunaCapacidade());
}
