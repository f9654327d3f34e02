/*
 * Builds a yearly cost table for one scenario: inputs, taxes, variable and fixed costs, each with
 * a subtotal, and a grand total. MontarTabela lays out the rows and records their positions in
 * m_anLinhasSecao; CalcularCustos then fills the grid year by year using those positions. Except
 * for fixed costs, sums use the amounts as displayed, which EscreverValor returns, so the printed
 * figures add up. A scenario change keeps the rows, adjusts the year columns and calculates again.
 */
#include "results/CCustosTView.h"

#include "model/CQuorimexDoc.h"
#include "model/Impostos.h"
#include "model/NumeroTexto.h"
#include "model/TiposDado.h"
#include "platform/core/Cp1252.h"
#include "resources/ids.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string_view>

namespace {

constexpr long kLarguraMargem = 200, kLarguraRotulo = 2853, kLarguraAno = 1000;

// One row of the tax section: a sales tax, a purchase amount, or a tax's title (neither).
struct LinhaTributo {
    const char* szRotulo;
    double ImpostosVenda::*pVenda = nullptr;
    double ImpostosCompra::*pCompra = nullptr;
    bool bCredito = false; // counted negative in the section's subtotal
};

using V = ImpostosVenda;
using C = ImpostosCompra;
// The index is also the row offset within the tax section, so reordering entries moves rows. The
// member pointers select which field of the year's results a row shows. Import duty is a purchase
// amount but not a credit, so it adds to the subtotal.
const LinhaTributo kTributos[CCustosTView::NUM_LINHAS_TRIBUTOS] = {
    {"ICMS"},
    {"compras (crédito) na UF", nullptr, &C::dCreditoIcmsEstado, true},
    {"compras (crédito) fora da UF", nullptr, &C::dCreditoIcmsOutrosEstados, true},
    {"vendas na UF", &V::dIcmsEstado},
    {"vendas fora da UF", &V::dIcmsOutrosEstados},
    {"vendas no mercado externo", &V::dIcmsExportacao},
    {"PIS"},
    {"compras (crédito) mercado interno", nullptr, &C::dCreditoPisInterno, true},
    {"compras (crédito) mercado externo", nullptr, &C::dCreditoPisImportacao, true},
    {"vendas mercado interno", &V::dPisInterno},
    {"vendas no mercado externo", &V::dPisExportacao},
    {"COFINS"},
    {"compras (crédito) mercado interno", nullptr, &C::dCreditoCofinsInterno, true},
    {"compras (crédito) mercado externo", nullptr, &C::dCreditoCofinsImportacao, true},
    {"vendas mercado interno", &V::dCofinsInterno},
    {"vendas no mercado externo", &V::dCofinsExportacao},
    {"CPMF", &V::dCpmf},
    {"ISS", &V::dIss},
    {"IPI"},
    {"compras (crédito) na UF", nullptr, &C::dCreditoIpiEstado, true},
    {"compras (crédito) fora da UF", nullptr, &C::dCreditoIpiOutrosEstados, true},
    {"vendas na UF", &V::dIpiEstado},
    {"vendas fora da UF", &V::dIpiOutrosEstados},
    {"vendas no mercado externo", &V::dIpiExportacao},
    {"IMPORTAÇÃO", nullptr, &C::dImpostoImportacao},
};

// The value of a whole-reais text as LerValorCString reads it ("-" and digits, "." between
// thousands, at most twelve digits and fifty characters: an exact integer), without its
// general parse; any other text takes that parse. The view reads back every amount it writes.
double ValorMostrado(std::string_view texto) {
    // "-1.234" gives -1234 by the short path. A decimal comma or any other character resets the
    // digit count and sends the text to the general parse, as does an empty text.
    std::int64_t n = 0;
    int nDigitos = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            ++nDigitos;
        } else if (c != '.' && !(c == '-' && i == 0)) {
            nDigitos = 0;
            break;
        }
    }
    if (nDigitos > 0 && nDigitos <= 12 && texto.size() <= 50) return texto[0] == '-' ? -double(n) : double(n);
    double d = 0.0;
    LerValorCString(texto, d);
    return d;
}

// A missing list counts as empty, and no more items are shown than MAX_LINHAS_CENARIO.
int ItensLista(const CListaItens* pLista) { return pLista ? std::min(pLista->GetSize(), MAX_LINHAS_CENARIO) : 0; }

} // namespace

CCustosTView::CCustosTView() = default;

CCustosTView::~CCustosTView() = default;

void CCustosTView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CCustosTView::AtualizarTitulo() {
    DefinirTitulo(std::string("Custos Fixos e Variáveis - ") + g_szNomesCenarios[m_nCenario]);
}

void CCustosTView::OnInitialUpdate() {
    std::fill(std::begin(m_anLinhasSecao), std::end(m_anLinhasSecao), 0);
    // Fetched here directly because the scenario and horizon are settled before the base class's
    // update, and m_pDoc is used only after it.
    CQuorimexDoc* pDoc = dynamic_cast<CQuorimexDoc*>(GetDocument());
    const int nCenario = pDoc && pDoc->m_pEstudo ? pDoc->m_pEstudo->nCenario : 0;
    // The study's scenario comes from its file: one outside 0-6 shows the basic scenario.
    m_nCenario = nCenario >= 0 && nCenario < NUM_CENARIOS ? nCenario : CENARIO_BASICO;
    {
        CWaitCursor espera;
        m_nAnos = pDoc ? pDoc->GetNumAnos(m_nCenario) : 1;
    }
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;

    AtualizarTitulo();
    IniciarSpinCenario(m_nCenario);

    // The lists first, through the document's checked load, and the rows sized from what
    // was loaded: a count in the file's head never sizes the grid.
    m_bListas = m_pDoc->CarregarListas();
    m_nInsumos = m_bListas ? ItensLista(m_pDoc->m_pInsumosPrincipais) : 0;
    m_nDemais = m_bListas ? ItensLista(m_pDoc->m_pDemaisInsumos) : 0;
    m_nVariaveis = m_bListas && m_pDoc->m_pCustosVariaveis ? m_pDoc->m_pCustosVariaveis->GetSize() : 0;
    m_nFixos = m_bListas && m_pDoc->m_pCustosFixos ? m_pDoc->m_pCustosFixos->GetSize() : 0;
    // Without the lists there is no row but the header: nothing to print either.
    m_nLinhaTotal = m_bListas ? m_nInsumos + m_nDemais + m_nVariaveis + m_nFixos + 36 : 0;
    m_nColunasDados = m_nAnos + 1;
    m_nLinhasDados = m_nLinhaTotal;

    CWaitCursor espera;
    m_grade.SetRedraw(false);
    m_grade.SetFixedBackColor(kCorFixas);
    // m_nLinhaTotal is the index of the last row, so the grid needs one more. Its 36 is made up of
    // a title and a subtotal for each of five sections (10), the 25 tax lines and the grand total.
    m_grade.SetRows(m_nLinhaTotal + 1);
    m_grade.SetCols(m_nAnos + PRIMEIRA_COLUNA_ANO);
    m_grade.SetFixedCols(2);
    m_grade.SetFixedRows(1);
    m_grade.SetCellText(0, COLUNA_ROTULO, "Custos Variáves e Fixos");
    m_grade.SetCellText(0, COLUNA_UNIDADE, "Unid.");
    m_grade.SetCellBold(0, COLUNA_ROTULO, true);
    m_grade.SetCellBold(0, COLUNA_UNIDADE, true);
    m_grade.SetRowHeight(0, 2 * m_grade.GetRowHeight(0));
    m_grade.SetWordWrap(true);
    m_grade.SetColWidth(0, kLarguraMargem);
    m_grade.SetColWidth(COLUNA_ROTULO, kLarguraRotulo);
    // Zero width hides the unit column, though its texts are still written.
    m_grade.SetColWidth(COLUNA_UNIDADE, 0);
    m_grade.SetColAlignment(COLUNA_ROTULO, CMSHFlexGrid::ALIGN_LEFT_CENTER);
    MontarColunas(false);

    if (m_bListas) {
        MontarTabela();
    } else {
        // Drawing is back on before the message box, so the grid behind it can paint while the box
        // waits.
        m_grade.SetRedraw(true);
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    }
    m_grade.SetRedraw(true);
    if (m_grade.GetRows() > 1) {
        m_grade.SetRow(1);
        m_grade.SetCol(PRIMEIRA_COLUNA_ANO);
    }
}

// Relies on the row positions set by MontarTabela; before that they are all 0 and the header row
// would be painted instead.
void CCustosTView::PintarLinhasCinza(long nPrimeiraColuna) {
    for (int k : {SUBTOTAL_INSUMOS, SUBTOTAL_DEMAIS, SUBTOTAL_TRIBUTOS, SUBTOTAL_VARIAVEIS, SUBTOTAL_FIXOS,
                  LINHA_CUSTO_TOTAL})
        for (long c = nPrimeiraColuna; c < m_nAnos + PRIMEIRA_COLUNA_ANO; ++c)
            m_grade.SetCellBackColor(m_anLinhasSecao[k], c, kCorSecao);
}

// On opening, the columns already have their number, so only the headings are written. After a
// scenario change the number of years can differ: the grid is resized and the grey rows are
// painted again to cover added columns. The label column keeps its colour and is left out.
void CCustosTView::MontarColunas(bool bAposMudanca) {
    if (bAposMudanca) {
        m_grade.SetCols(m_nAnos + PRIMEIRA_COLUNA_ANO);
        if (m_bListas) PintarLinhasCinza(COLUNA_UNIDADE);
    }
    char szAno[16];
    for (int y = 0; y < m_nAnos; ++y) {
        std::snprintf(szAno, sizeof szAno, "ano %i", y + 1);
        m_grade.SetCellText(0, PRIMEIRA_COLUNA_ANO + y, szAno);
        m_grade.SetCellBold(0, PRIMEIRA_COLUNA_ANO + y, true);
        m_grade.SetColWidth(PRIMEIRA_COLUNA_ANO + y, kLarguraAno);
    }
    m_grade.SetLeftCol(COLUNA_UNIDADE);
    if (m_grade.GetRows() > 1) {
        m_grade.SetRow(1);
        m_grade.SetCol(COLUNA_UNIDADE);
    }
}

// Must run before CalcularCustos, which finds its rows through m_anLinhasSecao. Each section fills
// two consecutive entries, first item row and subtotal row, so every SUBTOTAL_ constant must
// directly follow its SECAO_ one. With 3 main inputs the title is on row 1, the items on 2 to 4,
// the subtotal on 5 and the next title on 6.
void CCustosTView::MontarTabela() {
    long nLinha = 1;
    // A section: its title, its rows (labels from rotulo, not bold) and its subtotal.
    auto secao = [&](const char* szTitulo, int nItens, int kPrimeira, auto rotulo) {
        m_grade.SetCellText(nLinha, COLUNA_ROTULO, szTitulo);
        m_anLinhasSecao[kPrimeira] = int(++nLinha);
        for (int i = 0; i < nItens; ++i, ++nLinha) {
            rotulo(i, nLinha);
            m_grade.SetCellBold(nLinha, COLUNA_ROTULO, false);
        }
        m_anLinhasSecao[kPrimeira + 1] = int(nLinha);
        m_grade.SetCellText(nLinha++, COLUNA_ROTULO, "Subtotal");
    };
    // Makes the label writer for one list. A missing list is harmless here: its count is 0, so the
    // writer is never called.
    auto itens = [&](const CListaItens* pLista) {
        return [this, pLista](int i, long r) {
            const RegistroItem& it = *(*pLista)[i];
            m_grade.SetCellText(r, COLUNA_ROTULO, cp1252::paraUtf8(it.szNome));
            m_grade.SetCellText(r, COLUNA_UNIDADE, cp1252::paraUtf8(it.szUnidade));
        };
    };
    secao("Insumos Principais", m_nInsumos, SECAO_INSUMOS, itens(m_pDoc->m_pInsumosPrincipais));
    secao("Demais Insumos", m_nDemais, SECAO_DEMAIS, itens(m_pDoc->m_pDemaisInsumos));
    secao("Tributos", NUM_LINHAS_TRIBUTOS, SECAO_TRIBUTOS,
          [this](int k, long r) { m_grade.SetCellText(r, COLUNA_ROTULO, kTributos[k].szRotulo); });
    secao("Demais Custos Variáveis", m_nVariaveis, SECAO_VARIAVEIS, itens(m_pDoc->m_pCustosVariaveis));
    secao("Custos Fixos", m_nFixos, SECAO_FIXOS, itens(m_pDoc->m_pCustosFixos));
    m_anLinhasSecao[LINHA_CUSTO_TOTAL] = int(nLinha);
    m_grade.SetCellText(nLinha, COLUNA_ROTULO, "Custo Total");
    PintarLinhasCinza(COLUNA_ROTULO);

    // If the scenario cannot be applied, the labels stand without amounts.
    if (m_pDoc->AplicarCenario(m_nCenario)) CalcularCustos();
}

// Returns the amount the cell's text stands for, not dValor, so two cells reading "1.235" add up
// to 2,470 whatever fractions lie behind them. The cache holds one entry per grid row, so each row
// must be written from the first year onwards.
double CCustosTView::EscreverValor(long nLinha, long nColuna, double dValor) {
    // Once growth and price changes stop, a row repeats its amount year after year: the
    // same value has the text of the year before, without formatting it again.
    Anterior& a = m_anteriores[std::size_t(nLinha)];
    // Comparing bits reuses a text only for exactly the same number and also works for NaN, which
    // never equals itself. The first year always formats, because a new entry has no text yet.
    std::uint64_t nBits;
    std::memcpy(&nBits, &dValor, sizeof nBits);
    if (nColuna == PRIMEIRA_COLUNA_ANO || nBits != a.nBits) {
        FormatarValor(a.texto, dValor, 0);
        a.nBits = nBits;
        a.dMostrado = ValorMostrado(a.texto);
    }
    m_grade.SetCellText(nLinha, nColuna, a.texto);
    return a.dMostrado;
}

// Needs an applied scenario, the rows from MontarTabela and enough year columns. The cache is
// emptied first and sized to be indexed directly by grid row. m_adCustos holds one year at a time,
// main inputs first and other inputs after them.
void CCustosTView::CalcularCustos() {
    CWaitCursor espera;
    CQuorimexDoc& d = *m_pDoc;
    m_adCustos.resize(std::size_t(m_nInsumos + m_nDemais));
    m_anteriores.assign(std::size_t(m_nLinhaTotal + 1), Anterior{});

    // This view's fixed cost is the share of the yearly cost that "% do Custo" gives, the
    // same in every year; the subtotal adds the amounts themselves, not their text.
    std::vector<double> adFixos(static_cast<std::size_t>(m_nFixos));
    double dFixos = 0.0;
    for (int f = 0; f < m_nFixos; ++f) {
        // A share of 30 on a yearly cost of 200,000 gives 60,000.
        const double* b = (*d.m_pCustosFixos)[f]->adBase;
        adFixos[std::size_t(f)] = b[0] / 100.0 * b[1];
        dFixos += adFixos[std::size_t(f)];
    }

    for (int y = 0; y < m_nAnos; ++y) {
        const long c = PRIMEIRA_COLUNA_ANO + y;

        // Both loops must finish before the purchase taxes are worked out, since these are taken
        // from the full m_adCustos. Each cost is stored as displayed and summed in the same step.
        double dInsumos = 0.0, dDemais = 0.0;
        for (int j = 0; j < m_nInsumos; ++j)
            dInsumos += m_adCustos[std::size_t(j)] =
                EscreverValor(m_anLinhasSecao[SECAO_INSUMOS] + j, c, d.GetCustoInsumoPrincipal(y, j));
        for (int o = 0; o < m_nDemais; ++o)
            dDemais += m_adCustos[std::size_t(m_nInsumos + o)] =
                EscreverValor(m_anLinhasSecao[SECAO_DEMAIS] + o, c, d.GetCustoDemaisInsumos(y, o));

        // Credits and import duty on the input costs as shown; sales taxes on the revenues.
        const ImpostosCompra compras = d.GetImpostosCompraAno(m_adCustos);
        const ImpostosVenda vendas = d.GetImpostosVendaAno(y);
        double dTributos = 0.0;
        for (int k = 0; k < NUM_LINHAS_TRIBUTOS; ++k) {
            const LinhaTributo& t = kTributos[k];
            // Title rows have no amount, and their year cells stay empty.
            if (!t.pVenda && !t.pCompra) continue;
            const double dMostrado =
                EscreverValor(m_anLinhasSecao[SECAO_TRIBUTOS] + k, c, t.pVenda ? vendas.*t.pVenda : compras.*t.pCompra);
            // Sales tax of 500 with a credit of 200 leaves 300; larger credits make the subtotal
            // negative.
            dTributos += t.bCredito ? -dMostrado : dMostrado;
        }

        // Variable costs are a percentage of the year's total revenue: 2 % of 1,000,000 is 20,000.
        const double dReceita = d.GetReceitaTotal(y);
        double dVariaveis = 0.0;
        for (int v = 0; v < m_nVariaveis; ++v)
            dVariaveis += EscreverValor(m_anLinhasSecao[SECAO_VARIAVEIS] + v, c,
                                        (*d.m_pCustosVariaveis)[v]->adBase[0] / 100.0 * dReceita);
        for (int f = 0; f < m_nFixos; ++f) EscreverValor(m_anLinhasSecao[SECAO_FIXOS] + f, c, adFixos[std::size_t(f)]);

        // The subtotals are read back as displayed too, and the grand total adds those figures.
        // Taxes come after variable costs here although their rows come before them; the order has
        // no effect, as each call names its row.
        const double adSubtotais[] = {EscreverValor(m_anLinhasSecao[SUBTOTAL_INSUMOS], c, dInsumos),
                                      EscreverValor(m_anLinhasSecao[SUBTOTAL_DEMAIS], c, dDemais),
                                      EscreverValor(m_anLinhasSecao[SUBTOTAL_VARIAVEIS], c, dVariaveis),
                                      EscreverValor(m_anLinhasSecao[SUBTOTAL_TRIBUTOS], c, dTributos)};
        // The returned figure is not used: the grand total takes the unrounded dFixos.
        EscreverValor(m_anLinhasSecao[SUBTOTAL_FIXOS], c, dFixos);
        EscreverValor(m_anLinhasSecao[LINHA_CUSTO_TOTAL], c,
                      adSubtotais[0] + adSubtotais[1] + adSubtotais[2] + adSubtotais[3] + dFixos);
    }
}

// The columns are adjusted before the calculation because a scenario with a longer horizon needs
// cells that do not exist yet. Drawing is off meanwhile, so the half-built table is not shown.
void CCustosTView::OnCenarioMudou(int) {
    if (!m_pDoc) return;
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    m_nColunasDados = m_nAnos + 1;
    AtualizarTitulo();
    m_grade.SetRedraw(false);
    // Without the lists there is nothing to compute: only the year headers follow.
    const bool bAplicado = m_bListas && m_pDoc->AplicarCenario(m_nCenario);
    MontarColunas(true);
    if (bAplicado) CalcularCustos();
    m_grade.SetRedraw(true);
}

void CCustosTView::OnDestroy() {
    CResultadosView::OnDestroy();
    if (m_pDoc) m_pDoc->m_pFrameCustoTotal = nullptr;
}
