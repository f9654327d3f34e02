/*
 * Shows three item lists in one grid, each section with its own header row. Opening loads the
 * lists, sizes and labels the grid, writes names and styles, then the values of the chosen
 * scenario. A scenario change repeats only the title and the values, because the rest does not
 * depend on it. DadosSecao gives every step the same view of a section, so rows, lists and
 * scenario tables stay in line. The item lists belong to the document and are released when the
 * view closes.
 */
#include "results/CCenariosView.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "model/TabelasTipoDado.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <cstdio>

namespace {

// Products show 14 values, inputs 9; the styles of the last 4 product columns and of the
// last input column are not the grid's to show.
constexpr int kColunasSecao[3] = {14, 9, 9};
constexpr int kColunasEstilo[3] = {10, 8, 8};

// Pads to four characters, so 7 becomes three spaces and a 7 and the numbers line up.
std::string NumeroItem(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", n);
    return buf;
}

// Items of a loaded list the view can show: never more than the scenario table holds.
int ItensLista(const CListaItens* pLista) {
    return pLista ? std::clamp(pLista->GetSize(), 0, MAX_LINHAS_CENARIO) : 0;
}

} // namespace

CCenariosView::CCenariosView() = default;

CCenariosView::~CCenariosView() = default;

void CCenariosView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

// Row 0 is the fixed top row, and one spacer row follows the products and the main inputs. With 3
// products and 2 main inputs the headers fall on rows 1, 6 and 10: items on 2 to 4, spacer on 5,
// items on 7 and 8, spacer on 9.
int CCenariosView::LinhaCabecalho(int nSecao) const {
    switch (nSecao) {
    case 0: return 1;
    case 1: return m_nProdutos + 3;
    default: return m_nProdutos + m_nInsumosPrincipais + 5;
    }
}

// Bundles what the loops need for one section. Without loaded lists pLista is null, but nItens is
// then 0, so no loop over the items reaches it. The item counts must be set before the first call,
// as the header rows derive from them.
CCenariosView::Secao CCenariosView::DadosSecao(int nSecao) const {
    switch (nSecao) {
    case 0:
        return {TIPO_DADO_PRODUTOS, LinhaCabecalho(0), m_nProdutos, m_pListaProdutos, m_pDoc->m_aCenarioProdutos};
    case 1:
        return {TIPO_DADO_INSUMOS_PRINCIPAIS, LinhaCabecalho(1), m_nInsumosPrincipais, m_pListaInsumosPrincipais,
                m_pDoc->m_aCenarioInsumosPrincipais};
    default:
        return {TIPO_DADO_DEMAIS_INSUMOS, LinhaCabecalho(2), m_nDemaisInsumos, m_pListaDemaisInsumos,
                m_pDoc->m_aCenarioDemaisInsumos};
    }
}

void CCenariosView::OnInitialUpdate() {
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    m_spinCenario.SetRange(0, kUltimoCenario); // its position is not set

    {
        CWaitCursor espera;
        // The lists first, through the document's checked load, and the grid sized from what
        // it read: a count in the file's head that no list can have never sizes anything.
        // Without them the skeleton keeps its three headers and no item.
        m_bListas = m_pDoc->CarregarListas();
        if (m_bListas) {
            // Borrowed pointers: they hold only until the document releases its lists, which
            // OnDestroy asks for.
            m_pListaProdutos = m_pDoc->m_pProdutos;
            m_pListaInsumosPrincipais = m_pDoc->m_pInsumosPrincipais;
            m_pListaDemaisInsumos = m_pDoc->m_pDemaisInsumos;
        }
        m_nProdutos = ItensLista(m_pListaProdutos);
        m_nInsumosPrincipais = ItensLista(m_pListaInsumosPrincipais);
        m_nDemaisInsumos = ItensLista(m_pListaDemaisInsumos);
        m_nColunasDados = NUM_COLUNAS_GRADE - 2;
        // The 5 stands for three headers and two spacers; the fixed top row is not counted.
        m_nLinhasDados = m_nProdutos + m_nInsumosPrincipais + m_nDemaisInsumos + 5;
        m_grade.SetRedraw(false);
        MontarEsqueleto();
        m_grade.SetRedraw(true);
    }
    if (!m_bListas) {
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
        return;
    }

    m_grade.SetRedraw(false);
    // The items are written once here, before any value; PassoValores later changes only the text
    // of the value columns.
    PassoItens();
    // The opening command has just set the scenario to show.
    m_nCenario = std::clamp(m_pDoc->m_nCenarioTabelas, 0, int(kUltimoCenario));
    DefinirTitulo(g_szNomesCenarios[m_nCenario]);
    PassoValores();
    m_grade.SetRow(1);
    m_grade.SetCol(COLUNA_NOME);
    m_grade.SetRedraw(true);
}

void CCenariosView::MontarEsqueleto() {
    const RegistroEstudo& r = *m_pDoc->m_pEstudo;
    // Two rows more than m_nLinhasDados: the fixed top row and an empty one after the last item.
    m_grade.SetRows(m_nProdutos + m_nInsumosPrincipais + m_nDemaisInsumos + 7);
    m_grade.SetCols(NUM_COLUNAS_GRADE);
    m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(2);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetWordWrap(true);
    // Taken before row 0 is halved, so the spacers below get half the normal height, not a
    // quarter.
    const long nAltura = m_grade.GetRowHeight(0);
    m_grade.SetRowHeight(0, nAltura / 2);

    m_grade.SetColWidth(0, 200);
    m_grade.SetColWidth(1, 600);
    m_grade.SetColWidth(COLUNA_NOME, r.anLarguraNome[0]);
    m_grade.SetColWidth(COLUNA_UNIDADE, r.anLarguraUnidade[0]);
    for (int c = PRIMEIRA_COLUNA_VALOR; c < NUM_COLUNAS_GRADE; ++c) m_grade.SetColWidth(c, 1400);

    for (int s = 0; s < 3; ++s) {
        const Secao sec = DadosSecao(s);
        const long h = sec.nLinhaCabecalho;
        m_grade.SetCellText(h, 1, "Dado");
        m_grade.SetCellText(h, COLUNA_NOME, g_szTitulosTipoDado[sec.nTipoDado]);
        m_grade.SetCellText(h, COLUNA_UNIDADE, "Unid.");
        for (int c = 0; c < kColunasSecao[s]; ++c)
            m_grade.SetCellText(h, PRIMEIRA_COLUNA_VALOR + c, TituloColunaTipoDado(sec.nTipoDado, c));
        for (long c = 1; c < NUM_COLUNAS_GRADE; ++c) m_grade.SetCellBold(h, c, true);
        for (long c = COLUNA_NOME; c < NUM_COLUNAS_GRADE; ++c) m_grade.SetCellBackColor(h, c, kCorFixas);
        // Tall enough for its wrapped column titles, which a single line would cut.
        if (const long nTitulos = m_grade.AlturaTextoLinha(h); nTitulos > m_grade.GetRowHeight(h))
            m_grade.SetRowHeight(h, nTitulos);
        for (int j = 0; j < sec.nItens; ++j) m_grade.SetCellText(h + 1 + j, 1, NumeroItem(j + 1));
        // the spacer below the products and below the main inputs
        if (s < 2) m_grade.SetRowHeight(h + 1 + sec.nItens, nAltura / 2);
    }
}

void CCenariosView::PassoItens() {
    CWaitCursor espera;
    for (int s = 0; s < 3; ++s) {
        const Secao sec = DadosSecao(s);
        for (int j = 0; j < sec.nItens; ++j) {
            // Item j of the list belongs to row j of the scenario table that PassoValores reads,
            // so both passes must walk the list in the same order.
            const RegistroItem& it = *(*sec.pLista)[j];
            const long l = sec.nLinhaCabecalho + 1 + j;
            m_grade.SetCellText(l, 0, it.bExcluido ? "*" : " ");
            m_grade.SetCellText(l, COLUNA_NOME, cp1252::paraUtf8(it.szNome));
            m_grade.SetCellText(l, COLUNA_UNIDADE, cp1252::paraUtf8(it.szUnidade));
            // A stored colour of 0 keeps the grid's own text colour. Styles are only switched on,
            // never off, which is enough because this pass runs once on a newly built grid.
            auto estilo = [&](long c, int nCor, const BYTE* abEstilo) {
                if (nCor) m_grade.SetCellForeColor(l, c, std::uint32_t(nCor));
                if (abEstilo[0]) m_grade.SetCellBold(l, c, true);
                if (abEstilo[1]) m_grade.SetCellItalic(l, c, true);
                if (abEstilo[2]) m_grade.SetCellUnderline(l, c, true);
            };
            estilo(COLUNA_NOME, it.nCorNome, it.abEstiloNome);
            estilo(COLUNA_UNIDADE, it.nCorUnidade, it.abEstiloUnidade);
            for (int c = 0; c < kColunasEstilo[s]; ++c) {
                // The cell styles are kept in one array per style; they are gathered here in the
                // order bold, italic, underline that the lambda expects.
                const BYTE abEstilo[3] = {it.abNegrito[c][SECAO_BASE], it.abItalico[c][SECAO_BASE],
                                          it.abSublinhado[c][SECAO_BASE]};
                estilo(PRIMEIRA_COLUNA_VALOR + c, it.anCorCelula[c][SECAO_BASE], abEstilo);
            }
        }
    }
}

void CCenariosView::PassoValores() {
    // The scenario has to be applied before the document's scenario tables are read. If that
    // fails, the cells keep the text they had.
    if (!m_pDoc->AplicarCenario(m_nCenario)) return;
    const RegistroEstudo& r = *m_pDoc->m_pEstudo;
    std::string texto;
    for (int s = 0; s < 3; ++s) {
        const Secao sec = DadosSecao(s);
        for (int j = 0; j < sec.nItens; ++j) {
            const long l = sec.nLinhaCabecalho + 1 + j;
            for (int c = 0; c < kColunasSecao[s]; ++c) {
                // Decimal places depend on the study as well as on the column, and percentage
                // columns are flagged for the formatter. One string is reused for all cells.
                FormatarValorPercentual(texto, sec.aTabela[j].adValor[c], CasasDecimaisColuna(r, sec.nTipoDado, c),
                                        ColunaPercentual(sec.nTipoDado, c) ? 1 : 0);
                m_grade.SetCellText(l, PRIMEIRA_COLUNA_VALOR + c, texto);
            }
        }
    }
}

void CCenariosView::OnCenarioMudou(int) {
    // Names, numbers and styles stay; the title and the values follow the scenario.
    DefinirTitulo(g_szNomesCenarios[m_nCenario]);
    m_grade.SetRedraw(false);
    PassoValores();
    m_grade.SetRedraw(true);
}

void CCenariosView::OnDestroy() {
    CResultadosView::OnDestroy();
    if (!m_pDoc) return;
    // Releases the lists only if they are still loaded, and clears the frame pointer only if it
    // still names this view's frame.
    if (m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    if (m_pDoc->m_pFrameCenarios == GetParentFrame()) m_pDoc->m_pFrameCenarios = nullptr;
}
