#include "EstudoTeste.h"
#include "model/TitulosMotor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool TabelasIguais(const CTabelaPeriodos& a, const CTabelaPeriodos& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (int l = 0; l < a.GetSize(); ++l)
        if (std::memcmp(a[l].adValor, b[l].adValor, sizeof a[l].adValor) != 0) return false;
    return true;
}

// While the calculation holds the lists fixed, the cash flow of each step of the economic
// value's repetition (results cleared, then maintenance, then a new stored value) is the
// same, bit for bit, as computed from the lists.
TEST(ListasFixas, FluxoDeCaixaIgualAoCalculadoDasListas) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    RegistroEstudo& r = e.Estudo();
    r.dValorReedicao = 50000;
    struct Passo {
        int nCenario, bCalculado;
        double dValor;
    } passos[] = {{0, 0, 0}, {0, 1, 1200}, {0, 1, 4800}, {4, 0, 0}, {4, 1, 900}, {4, 1, 60000}, {0, 1, 3000}};

    std::vector<CTabelaPeriodos> esperadas;
    std::vector<double> vpCapitalGiro;
    for (auto p : passos) {
        r.bCalculado = p.bCalculado;
        r.adValorEconomico[p.nCenario] = p.dValor;
        CTabelaPeriodos t;
        ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(p.nCenario, t));
        esperadas.push_back(t);
        vpCapitalGiro.push_back(r.dValorPresenteCapitalGiro);
    }
    {
        CQuorimexDoc::CListasFixas fixas(e.Doc());
        for (std::size_t i = 0; i < std::size(passos); ++i) {
            r.bCalculado = passos[i].bCalculado;
            r.adValorEconomico[passos[i].nCenario] = passos[i].dValor;
            r.dValorPresenteCapitalGiro = -1;
            CTabelaPeriodos t;
            ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(passos[i].nCenario, t));
            EXPECT_TRUE(TabelasIguais(t, esperadas[i])) << "step " << i;
            EXPECT_EQ(r.dValorPresenteCapitalGiro, vpCapitalGiro[i]) << "step " << i;
        }
    }
    // Once released, edits count again.
    e.Produto(0).adBase[7] *= 2;
    CTabelaPeriodos t;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_FALSE(TabelasIguais(t, esperadas.back()));
}

} // namespace
