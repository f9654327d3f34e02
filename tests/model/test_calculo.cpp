// The calculation without a window: replacement cost, capacity check, economic values and
// the second press's save, on small studies whose results are worked by hand.
#include "EstudoTeste.h"
#include "model/CModuloCalculo.h"
#include "model/Depreciacao.h"
#include "model/TitulosMotor.h"
#include "platform/core/Relogio.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the dialog would show.
class CalculoRegistrado : public CModuloCalculo {
public:
    std::string m_strLog;
    std::vector<int> m_anProgresso;
    int m_nLimpezas = 0;

protected:
    void EscreverLog(const std::string& texto) override { m_strLog += texto; }
    void LimparLog() override {
        m_strLog.clear();
        ++m_nLimpezas;
    }
    void DefinirProgresso(int nPosicao) override { m_anProgresso.push_back(nPosicao); }
};

class VisaoContada : public CViewBase {
public:
    int m_nAtualizacoes = 0;
    void OnUpdate(CViewBase*, long, void*) override { ++m_nAtualizacoes; }
};

// Sum of 1 / (1 + r)^k for k = 1..3: the present value of one per year over the horizon.
double Anuidade3(double dTaxaPercentual) {
    const double b = 1.0 + dTaxaPercentual / 100.0;
    return 1 / b + 1 / (b * b) + 1 / (b * b * b);
}

const char* const kInicio = "\r\nCalculando Custo de Reedição ...\r\n";
const char* const kVerificando = "Verificando a Necessidade de Insumos Principais ...";
const char* const kEconomico = "Calculando Valor Econômico ...\r\n";
const char* const kFim = "Cálculos Conluídos!";

// A three-year study at 10 % with nothing but one product selling 100 units at 10 (revenue
// 1 000 a year) and one main input consumed 2 per unit at 1 (cost 200 a year): no sales
// taxes, no working capital, no income tax, no maintenance.
class Calculo : public ::testing::Test {
protected:
    Calculo() {
        relogio::fixar(1781524800);  // 2026-06-15
        RegistroEstudo& r = e.Estudo();
        r.bPeriodoPelaTMA = 0;
        r.nAnosPeriodo = 3;
        r.dTaxaRemuneracao = 10;
        r.dAliquotaIR = r.dAliquotaIRAdicional = r.dAliquotaCS = 0;
        r.dCoefValorizacao = 0;
        r.bManutencaoCriticidade = 0;
        r.dCustoManutencaoPredeterminado = 0;
        r.nDiasCaixaMinimo = r.nDiasPagamentoImpostos = 0;
        insumo = &e.AdicionarInsumoPrincipal({1e6, 1, 0, 0, 0, 0, 100});
        produto = &e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 100, 0});
        e.Balanco(0).adCoeficiente[0] = 2;
        calculo.m_pDoc = &e.Doc();
    }
    ~Calculo() override { relogio::fixar(0); }

    void Calcular() {
        ASSERT_TRUE(calculo.PrepararCalculo());
        ASSERT_EQ(calculo.m_bCalcular, 1);
        ASSERT_TRUE(calculo.ExecutarCalculo());
    }
    std::string LogCompleto(const std::string& strReedicao) {
        return std::string(kInicio) + "Custo de Reedição calculado - R$ " + strReedicao + "\r\n\n" + kVerificando +
               "OK!\r\n\n" + kEconomico + kFim;
    }

    EstudoTeste e;
    RegistroEstudo& r = e.Estudo();
    RegistroItem* insumo = nullptr;
    RegistroItem* produto = nullptr;
    CalculoRegistrado calculo;
};

TEST_F(Calculo, ValoresEconomicosDosSeteCenarios) {
    // Scenario m: production 100 x (1 + 0,1 m), rate (1,1 x (1 + 0,05 m) - 1), so the
    // yearly result is 800 x (1 + 0,1 m).
    r.dVariacaoRisco = 5;
    produto->adVariacao[0] = 10;
    r.dAreaTerreno = 1000;
    r.dPrecoTerreno = 50;
    r.dValorEnxoval = 600;
    for (double& v : r.adValorEconomico) v = -1;  // left over from an earlier calculation
    Calcular();

    const int m[] = {0, 1, 2, 3, -1, -2, -3};
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        const double dTaxa = (1.1 * (1 + 0.05 * m[s]) - 1) * 100;
        EXPECT_NEAR(r.adValorEconomico[s], 800 * (1 + 0.1 * m[s]) * Anuidade3(dTaxa), 1e-9) << s;
    }
    EXPECT_NEAR(r.adValorEconomico[0], 1989.481592787, 1e-8);
    EXPECT_EQ(r.dValorPresenteCapitalGiro, 0);
    EXPECT_EQ(r.dValorReedicao, 50600);
    EXPECT_EQ(calculo.m_strLog, LogCompleto("50.600,00"));
    EXPECT_EQ(calculo.m_nLimpezas, 1);
    EXPECT_EQ(calculo.m_anProgresso, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(calculo.m_bCalcular, 0);
    EXPECT_EQ(calculo.m_tabela.GetSize(), 0);
    EXPECT_EQ(r.bCalculado, 1);
    EXPECT_TRUE(e.Doc().IsModified());
}

TEST_F(Calculo, CapitalDeGiroSaiAValorPresenteEVoltaNoFim) {
    // 36 days of receivables on the whole revenue: the engine's working capital, taken out
    // at its present value and returned undiscounted in amount, discounted N years.
    produto->adCapitalGiro[1] = 36;
    produto->adCapitalGiro[2] = 100;
    Calcular();
    CTabelaPeriodos t;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    const double dInvestido = t[FC_CAPITAL_GIRO][0] + t[FC_CAPITAL_GIRO][1] + t[FC_CAPITAL_GIRO][2];
    ASSERT_GT(dInvestido, 0);
    ASSERT_GT(r.dValorPresenteCapitalGiro, 0);
    EXPECT_NEAR(r.adValorEconomico[0],
                t[FC_VPL][2] - r.dValorPresenteCapitalGiro + dInvestido / std::pow(1.1, 3), 1e-9);
}

// ---- replacement cost ----

class CustoReedicao : public Calculo {
protected:
    CustoReedicao() {
        r.dAreaTerreno = 1000;
        r.dPrecoTerreno = 50;
        r.dValorEnxoval = 600;
        e.AdicionarBenfeitoria({10, 50, 2, 10, 100, 50});  // 87,20416 % of 5 000 remains
        // bought 2020, CF 10, 40 % obsolescence at most, half of it avoided: 20 %
        RegistroItem& eq = e.AdicionarEquipamento({2020, 2, 3, 1, 0, 0, 4, 1000});
        eq.adVariacao[0] = 40;
        eq.adVariacao[1] = 50;
        e.AdicionarItemCaires({10, 20, 0, 0, 10, 2000});  // keeps 0,566244118105
        e.AdicionarItemCaires({0, 12, 3, 4, 20, 500});    // new
    }
};

TEST_F(CustoReedicao, ComASemMetodoCaires) {
    const struct { BYTE bCaires; double dEquipamentos; const char* szTexto; } casos[] = {
        {0, 0.8 * 1000 * 0.531441, "55.385,36"},            // 0,9^6 less 20 %
        {1, 2000 * 0.566244118105 + 500, "56.592,69"},     // the equipment list is ignored
    };
    for (const auto& c : casos) {
        r.bMetodoCaires = c.bCaires;
        CalculoRegistrado calc;
        calc.m_pDoc = &e.Doc();
        ASSERT_TRUE(calc.ExecutarCalculo());
        EXPECT_NEAR(r.dValorBenfeitorias, 4360.208, 1e-9);
        EXPECT_NEAR(r.dValorEquipamentos, c.dEquipamentos, 1e-8);
        EXPECT_NEAR(r.dValorReedicao, 50000 + 600 + 4360.208 + c.dEquipamentos, 1e-8);
        EXPECT_EQ(calc.m_strLog, LogCompleto(c.szTexto));
    }
    // the derived columns are written into the records
    const RegistroItem& eq = *(*e.Doc().m_pEquipamentos)[0];
    EXPECT_DOUBLE_EQ(eq.adVariacao[11], 20);
    EXPECT_DOUBLE_EQ(eq.adBase[11], 20);
    EXPECT_DOUBLE_EQ(eq.adBase[8], 10);
    EXPECT_NEAR(eq.adBase[12], 425.1528, 1e-9);
    EXPECT_EQ((*e.Doc().m_pItensCaires)[1]->adBase[7], 0.0);
}

TEST_F(CustoReedicao, ContagensMaioresQueAsListasNaoLeemForaDelas) {
    r.anQuantidade[QTD_BENFEITORIAS] = 40;
    r.anQuantidade[QTD_EQUIPAMENTOS] = 1000;
    r.anQuantidade[QTD_ITENS_CAIRES] = -3;
    r.bMetodoCaires = 1;
    calculo.CalcularCustoReedicao();
    EXPECT_NEAR(r.dValorBenfeitorias, 4360.208, 1e-9);
    EXPECT_EQ(r.dValorEquipamentos, 0);
}

TEST_F(CustoReedicao, EquipamentosComoLinhaALinha) {
    e.AdicionarEquipamento({2011, 5, 1, 1, 1, 1, 1, 300});
    e.AdicionarEquipamento({2024, 0, 4, 0, 2, 0, 0, 7000});
    r.dCustoManutencaoRealizado = 90;
    // what the grid does: every row in turn through the one routine
    CListaItens copia;
    for (int i = 0; i < 3; ++i) *copia.Adicionar() = *(*e.Doc().m_pEquipamentos)[i];
    for (int i = 1; i <= 3; ++i) CalcularColunasDepreciacao(copia, 3, i, TIPO_DADO_OBSOLETISMO, 90, 2026);
    for (int i = 1; i <= 3; ++i) CalcularColunasDepreciacao(copia, 3, i, TIPO_DADO_EQUIPAMENTOS, 90, 2026);
    calculo.CalcularCustoReedicao();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(copia[i], (*e.Doc().m_pEquipamentos)[i], sizeof(RegistroItem)), 0) << i;
    EXPECT_GT((*e.Doc().m_pEquipamentos)[2]->adBase[10], 0);
}

// ---- capacity ----

// Main input 1 (capacity 250) limits the product; main input 2 is consumed 1 per unit. The
// third year's growth is 10 % and 20 points less per optimistic step, so scenario 4 sells
// 130 units in year 3 and needs 260 of input 1.
class Capacidade : public Calculo {
protected:
    Capacidade() {
        insumo->adBase[0] = 250;
        segundo = &e.AdicionarInsumoPrincipal({1e6, 1, 0, 0, 0, 0, 100});
        e.Balanco(0).adCoeficiente[1] = 1;
        produto->adBase[2] = 10;
        produto->adVariacao[2] = -20;
    }
    RegistroItem* segundo = nullptr;
};

TEST_F(Capacidade, NomeiaAnoInsumoECenarioDaPrimeiraFalta) {
    const struct { double dPrimeiro, dSegundo; const char* szFalta; } casos[] = {
        {250, 1e6, "\r\nExtrapolada a capacidade no ano 3 para o insumo 1.\r\nCenário em estudo: Cenário Pessimista.\r\n"},
        // equal is allowed: 260 passes scenario 4, scenario 5 sells 150
        {260, 1e6, "\r\nExtrapolada a capacidade no ano 3 para o insumo 1.\r\nCenário em estudo: Cenário Mais Pessimista.\r\n"},
        // input 2 holds the first two years (100) but not the third (110); input 1 passed first
        {250, 100, "\r\nExtrapolada a capacidade no ano 3 para o insumo 2.\r\nCenário em estudo: Cenário Básico.\r\n"},
        {250, 99, "\r\nExtrapolada a capacidade no ano 1 para o insumo 2.\r\nCenário em estudo: Cenário Básico.\r\n"},
        {1e6, 1e6, nullptr},
    };
    for (const auto& c : casos) {
        insumo->adBase[0] = c.dPrimeiro;
        segundo->adBase[0] = c.dSegundo;
        for (double& v : r.adValorEconomico) v = 7;
        r.bCalculado = 1;
        CalculoRegistrado calc;
        calc.m_pDoc = &e.Doc();
        ASSERT_TRUE(calc.ExecutarCalculo());
        if (!c.szFalta) {
            EXPECT_EQ(calc.m_strLog, LogCompleto("0,00"));
            EXPECT_GT(r.adValorEconomico[0], 0);
            continue;
        }
        // the replacement cost is computed, the economic values stay cleared
        EXPECT_EQ(calc.m_strLog, std::string(kInicio) + "Custo de Reedição calculado - R$ 0,00\r\n\n" + kVerificando + c.szFalta)
            << c.dPrimeiro << " " << c.dSegundo;
        for (int s = 0; s < NUM_CENARIOS; ++s) EXPECT_EQ(r.adValorEconomico[s], 0) << s;
        EXPECT_EQ(r.bCalculado, 0);
        EXPECT_TRUE(calc.m_anProgresso.empty());
        EXPECT_EQ(calc.m_bCalcular, 0);
    }
}

TEST_F(Capacidade, InsumoCriticoForaDosInsumosNaoLeFora) {
    // A product tied to a critical input the study lacks sells nothing, so needs nothing.
    insumo->adBase[0] = 0;
    segundo->adBase[0] = 0;
    e.Balanco(0).nInsumoCritico = 7;
    EXPECT_TRUE(calculo.PrepararCalculo());
    EXPECT_TRUE(calculo.ExecutarCalculo());
    EXPECT_EQ(calculo.m_strLog, LogCompleto("0,00"));
    e.Balanco(0).nInsumoCritico = -1;
    EXPECT_TRUE(calculo.VerificarCapacidade());
}

// ---- the repetition of the economic value ----

// Income tax 10 %; the furnishings (the whole replacement cost R) depreciate over 10 years,
// scaled by value / R while the value is below R; a predetermined maintenance of 100 enters
// once the study is calculated. With A the three-year annuity at 10 %:
//  scenario 0: first value without maintenance 900 A, then A (810 + V/100) with V = 900 A,
//  which is lower, and stays;
//  scenarios 1-6: maintenance from the start, 810 A, growing to the fixed point
//  810 A / (1 - A/100), or, once the value passes R, 820 A (full depreciation).
class Repeticao : public Calculo {
protected:
    Repeticao() {
        insumo->adBase[1] = 0;  // no input cost
        r.dAliquotaIR = 10;
        r.dLimiteIR = 1e12;
        r.nVidaMaquinas = 10;
        r.nVidaEdificacoes = 0;
        r.dCustoManutencaoPredeterminado = 100;
    }
};

TEST_F(Repeticao, ValorRepeteEnquantoCresce) {
    const double A = Anuidade3(10);
    const struct { double dReedicao, dCenario0, dOutros; } casos[] = {
        {10000, A * (810 + 9 * A), 810 * A / (1 - A / 100)},
        {1000, 820 * A, 820 * A},  // every value above R: full depreciation, no growth
    };
    for (const auto& c : casos) {
        r.dValorEnxoval = c.dReedicao;
        CalculoRegistrado calc;
        calc.m_pDoc = &e.Doc();
        ASSERT_TRUE(calc.ExecutarCalculo());
        EXPECT_EQ(r.dValorReedicao, c.dReedicao);
        EXPECT_NEAR(r.adValorEconomico[0], c.dCenario0, 1e-9) << c.dReedicao;
        for (int s = 1; s < NUM_CENARIOS; ++s) EXPECT_NEAR(r.adValorEconomico[s], c.dOutros, 1e-9) << s;
    }
}

TEST_F(Repeticao, ValorNaoPositivoCalculadoUmaVez) {
    // costs above revenue: the first value is negative and stays, without maintenance in
    // scenario 0 and with it in the others
    insumo->adBase[1] = 6;  // 1 200 a year
    r.dValorEnxoval = 10000;
    calculo.ExecutarCalculo();
    const double A = Anuidade3(10);
    EXPECT_NEAR(r.adValorEconomico[0], -200 * A, 1e-9);
    for (int s = 1; s < NUM_CENARIOS; ++s) EXPECT_NEAR(r.adValorEconomico[s], -300 * A, 1e-9) << s;
}

// A rate near 0 (annuity A near 3), the machines depreciating over the three years of the
// horizon and a replacement cost no value reaches: each value is a + k V with k = t A / 3
// for a marginal tax t, so the repetition climbs towards a / (1 - k), more slowly the
// nearer t is to 1.
class RepeticaoLenta : public Repeticao {
protected:
    RepeticaoLenta() {
        r.dTaxaRemuneracao = 1e-7;
        r.nVidaMaquinas = 3;
        r.dCustoManutencaoPredeterminado = 0;
        r.dValorEnxoval = 1e9;
    }
    const double A = Anuidade3(1e-7);
};

TEST_F(RepeticaoLenta, ImpostoMarginalDe99PorCentoAssentaPelaRegra) {
    // 90 % income tax above a limit of 0 and 9 % social contribution: 99 % on every unit,
    // about 3 000 rounds before a round no longer grows.
    r.dLimiteIR = 0;
    r.dAliquotaIRAdicional = 90;
    r.dAliquotaCS = 9;
    calculo.ExecutarCalculo();
    const double t = 0.99;
    const double a = 1000 * (1 - t) * A;
    const double k = t * A / 3;
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        EXPECT_NEAR(r.adValorEconomico[s] / (a / (1 - k)), 1, 1e-12) << s;
        EXPECT_GT(calculo.m_anRepeticoes[s], 2000) << s;
        EXPECT_LT(calculo.m_anRepeticoes[s], 10000) << s;
    }
    // The value kept is where it stops growing: one round more does not raise it.
    CTabelaPeriodos t0;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t0));
    EXPECT_LE(t0[FC_VPL][2], r.adValorEconomico[0]);
}

TEST_F(RepeticaoLenta, ValorQueNuncaAssentaParaNoLimite) {
    // At t = 99,9999 % the value would creep up for tens of millions of rounds. It stops
    // after the bound: a (1 - k^(n+1)) / (1 - k).
    r.dAliquotaIR = 99.9999;
    calculo.ExecutarCalculo();
    const double t = 0.999999;
    const double a = 1000 * (1 - t) * A;
    const double k = t * A / 3;
    const double V = a * (1 - std::pow(k, MAX_REPETICOES_VALOR_ECONOMICO + 1)) / (1 - k);
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        EXPECT_NEAR(r.adValorEconomico[s] / V, 1, 1e-6) << s;
        EXPECT_EQ(calculo.m_anRepeticoes[s], MAX_REPETICOES_VALOR_ECONOMICO) << s;
    }
    EXPECT_LT(r.adValorEconomico[0], 0.9 * a / (1 - k));  // short of where it would settle
}

TEST_F(Calculo, EstudoComValoresDanificadosCalculaSemCair) {
    // Every value of every item and mass balance holds the bytes FF (a NaN with all bits
    // set), as a damaged file can: the calculation runs through and the results are not numbers.
    e.AdicionarDemaisInsumo();
    e.AdicionarBenfeitoria();
    e.AdicionarEquipamento();
    e.AdicionarItemCaires();
    e.AdicionarCustoFixo();
    e.AdicionarCustoVariavel();
    CQuorimexDoc& doc = e.Doc();
    for (CListaItens* l : {doc.m_pProdutos, doc.m_pInsumosPrincipais, doc.m_pDemaisInsumos, doc.m_pBenfeitorias,
                           doc.m_pEquipamentos, doc.m_pItensCaires, doc.m_pCustosFixos, doc.m_pCustosVariaveis})
        for (int i = 0; i < l->GetSize(); ++i)
            for (int sec = 0; sec < 4; ++sec) std::memset((*l)[i]->Secao(sec), 0xFF, sizeof(double) * NUM_COLUNAS_DADOS);
    RegistroBalancoMassa& b = e.Balanco(0);
    std::memset(b.adCoeficiente, 0xFF, sizeof b.adCoeficiente);
    for (double* d : {&b.dPercMaximo, &b.dRendimento, &b.dCapacidade}) std::memset(d, 0xFF, sizeof *d);
    Calcular();
    EXPECT_TRUE(std::isnan(r.dValorReedicao));
    EXPECT_EQ(calculo.m_strLog, LogCompleto("[           0,0]"));
    for (int s = 0; s < NUM_CENARIOS; ++s) EXPECT_TRUE(std::isnan(r.adValorEconomico[s])) << s;

    // The study's own rates, values and lives damaged as well (lives of -1).
    auto Danificar = [](void* pDe, const void* pAte, std::size_t nUltimo) {
        std::memset(pDe, 0xFF, std::size_t(static_cast<const char*>(pAte) - static_cast<char*>(pDe)) + nUltimo);
    };
    Danificar(&r.dTaxaRemuneracao, &r.dAliquotaReservada, sizeof(double));
    Danificar(&r.dPrecoTerreno, &r.nVidaMaquinas, sizeof(int));
    Danificar(&r.dPercEdificacoes, &r.dCustoManutencaoPredeterminado, sizeof(double));
    CalculoRegistrado outro;
    outro.m_pDoc = &doc;
    ASSERT_TRUE(outro.ExecutarCalculo());
    EXPECT_TRUE(std::isnan(r.dValorReedicao));
}

// ---- opening and the second press ----

TEST_F(Calculo, SemListasNaoCalcula) {
    e.Doc().LiberarListas();  // a study never saved: the lists cannot be read back
    r.adValorEconomico[2] = 123;
    r.dValorReedicao = 45;
    r.bCalculado = 1;
    EXPECT_FALSE(calculo.PrepararCalculo());
    EXPECT_EQ(calculo.m_bCalcular, 0);
    EXPECT_FALSE(calculo.ExecutarCalculo());
    EXPECT_EQ(r.adValorEconomico[2], 123);
    EXPECT_EQ(r.dValorReedicao, 45);
    EXPECT_EQ(r.bCalculado, 1);
    EXPECT_EQ(calculo.m_nLimpezas, 0);
    EXPECT_TRUE(calculo.m_strLog.empty());
    EXPECT_FALSE(e.Doc().IsModified());
}

TEST_F(Calculo, AberturaEscreveOTextoInicial) {
    ASSERT_TRUE(calculo.PrepararCalculo());
    calculo.EscreverAbertura();
    EXPECT_EQ(calculo.m_strLog, "Para iniciar os cálculos, pressione o botão Calcular ...");
    EXPECT_STREQ(g_szTituloCalculosConcluidos, "Cálculos Concluídos!");
}

TEST_F(Calculo, SegundoPressionarGravaEstudoCalculado) {
    PastaTemporaria pasta;
    e.AdicionarBenfeitoria({10, 50, 2, 10, 100, 50});
    e.Doc().SetPathName(pasta / "c.qrx", false);
    VisaoContada visao;
    e.Doc().AddView(&visao);
    // a failed capacity check: the study is marked calculated all the same
    insumo->adBase[0] = 1;
    Calcular();
    ASSERT_EQ(r.bCalculado, 0);
    EXPECT_TRUE(calculo.ConcluirCalculo());
    EXPECT_EQ(r.bCalculado, 1);
    EXPECT_FALSE(e.Doc().m_bListasCarregadas);
    EXPECT_FALSE(e.Doc().IsModified());
    EXPECT_EQ(visao.m_nAtualizacoes, 1);
    e.Doc().RemoveView(&visao);

    CQuorimexDoc lido;
    ASSERT_TRUE(lido.OnOpenDocument(pasta / "c.qrx"));
    lido.SetPathName(pasta / "c.qrx", false);
    EXPECT_EQ(lido.m_pEstudo->bCalculado, 1);
    EXPECT_NEAR(lido.m_pEstudo->dValorReedicao, 4360.208, 1e-9);
    ASSERT_TRUE(lido.CarregarListas());
    EXPECT_NEAR((*lido.m_pBenfeitorias)[0]->adBase[8], 4360.208, 1e-9);  // the derived columns were saved
}

TEST_F(Calculo, GravacaoFalhaDevolveFalsoEMantemAsListas) {
    PastaTemporaria pasta;
    e.Doc().SetPathName(pasta / "nao-existe/c.qrx", false);
    Calcular();
    EXPECT_FALSE(calculo.ConcluirCalculo());
    EXPECT_EQ(r.bCalculado, 1);
    EXPECT_TRUE(e.Doc().m_bListasCarregadas);
    EXPECT_TRUE(e.Doc().IsModified());
    EXPECT_GT(r.adValorEconomico[0], 0);
}

} // namespace
