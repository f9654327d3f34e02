// Dialog 164: the land, furnishings and installations' share as shown and stored, the total,
// the up-down steps and their limits, the shares' range and Enter in a field.
#include "dataentry/CParametrosBenfeitoriasDlg.h"

#include "ParametrosTeste.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

namespace {

using namespace teste_parametros;

using D = CParametrosBenfeitoriasDlg;

class ParametrosBenfeitoriasDlg : public EstudoParametros {
protected:
    void SetUp() override {
        Gravar([](RegistroEstudo& r) {
            r.dAreaTerreno = 1234.5;
            r.dPrecoTerreno = 10;
            r.dValorEnxoval = 1500;
            r.dValorBenfeitorias = 800;
        });
    }
    int Executar(const std::function<void(CParametrosBenfeitoriasDlg&)>& f) {
        CParametrosBenfeitoriasDlg dlg;
        return teste_parametros::Executar(dlg, doc, f);
    }
    static void Passos(CParametrosBenfeitoriasDlg& d, int nDelta, int nVezes) {
        auto* u = dynamic_cast<ControleUpDown*>(d.ControleFilho(D::IDC_SPIN_PERC_INSTALACOES));
        ASSERT_TRUE(u);
        for (int i = 0; i < nVezes; ++i) u->Passo(nDelta);
    }
};

TEST_F(ParametrosBenfeitoriasDlg, MostraOsValoresEOTotal) {
    PromptsRoteirizados prompts;
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Parâmetros - Benfeitorias"));
        EXPECT_EQ(Texto(d, D::IDC_AREA_TERRENO), "1.234,5000");
        EXPECT_EQ(Texto(d, D::IDC_PRECO_TERRENO), "10,00");
        EXPECT_EQ(Texto(d, D::IDC_VALOR_TERRENO), "12.345,00");
        EXPECT_FALSE(Linha(d, D::IDC_VALOR_TERRENO)->isEnabled());
        EXPECT_TRUE(Linha(d, D::IDC_VALOR_TERRENO)->alignment() & Qt::AlignRight);
        EXPECT_EQ(Texto(d, D::IDC_ENXOVAL), "1.500,00");
        EXPECT_EQ(Texto(d, D::IDC_PERC_INSTALACOES), "10,0");
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("&Aplicar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        Botao(d, IDOK)->click();
    });
    EXPECT_TRUE(NadaMudou());
}

TEST_F(ParametrosBenfeitoriasDlg, AreaEPrecoReescrevemOTotalEOEnxovalGanhaQuatroDecimais) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        DigitarESair(d, D::IDC_AREA_TERRENO, "2000");
        EXPECT_EQ(Texto(d, D::IDC_AREA_TERRENO), "2.000,0000");
        EXPECT_EQ(Texto(d, D::IDC_VALOR_TERRENO), "20.000,00");
        DigitarESair(d, D::IDC_PRECO_TERRENO, "2,5");
        EXPECT_EQ(Texto(d, D::IDC_VALOR_TERRENO), "5.000,00");
        DigitarESair(d, D::IDC_ENXOVAL, "1500");
        EXPECT_EQ(Texto(d, D::IDC_ENXOVAL), "1.500,0000");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(R().dAreaTerreno, 2000);
    EXPECT_EQ(R().dPrecoTerreno, 2.5);
    EXPECT_EQ(R().dValorEnxoval, 1500);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAreaTerreno)), 2000);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dPrecoTerreno)), 2.5);
    EsperarResultadosLimpos();
    EXPECT_EQ(R().dValorBenfeitorias, 0) << "the replacement results are cleared";
}

TEST_F(ParametrosBenfeitoriasDlg, TresPassosAcimaESimGuardam87) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        Passos(d, +1, 3);
        EXPECT_EQ(Texto(d, D::IDC_PERC_INSTALACOES), "13,0");
        EXPECT_EQ(d.m_bAlterado, 1);
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(R().dPercEdificacoes, 87);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dPercEdificacoes)), 87);
    EsperarResultadosLimpos();
}

struct CasoPasso {
    double dEdificacoes; // in the record
    int nDelta;
    const char* mostrado;
    bool bAlterado;
};

class ParametrosPassos : public ParametrosBenfeitoriasDlg, public ::testing::WithParamInterface<CasoPasso> {};

TEST_P(ParametrosPassos, OsPassosParamEm100EEm1) {
    const CasoPasso& c = GetParam();
    Gravar([&](RegistroEstudo& r) { r.dPercEdificacoes = c.dEdificacoes; });
    PromptsRoteirizados prompts;
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        Passos(d, c.nDelta, 1);
        EXPECT_EQ(Texto(d, D::IDC_PERC_INSTALACOES), c.mostrado);
        EXPECT_EQ(d.m_bAlterado, c.bAlterado ? 1 : 0);
        Botao(d, IDCANCEL)->click();
    });
    EXPECT_TRUE(NadaMudou());
}

INSTANTIATE_TEST_SUITE_P(Casos, ParametrosPassos,
                         ::testing::Values(CasoPasso{0, +1, "100,0", false}, CasoPasso{99, -1, "1,0", false},
                                           CasoPasso{99, +1, "2,0", true}, CasoPasso{0, -1, "99,0", true},
                                           CasoPasso{99.5, -1, "0,5", false} /* not above 1 */,
                                           CasoPasso{98.5, -1, "0,5", true},
                                           CasoPasso{0.5, +1, "100,0", true} /* never past 100 */,
                                           CasoPasso{-50, -1, "149,0", true} /* a share read from a file */));

TEST_F(ParametrosBenfeitoriasDlg, OPassoPartedoQueFoiDigitado) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        Digitar(d, D::IDC_PERC_INSTALACOES, "40");
        Passos(d, -1, 1);
        EXPECT_EQ(Texto(d, D::IDC_PERC_INSTALACOES), "39,0");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(R().dPercEdificacoes, 61);
}

struct CasoFaixa {
    unsigned nId;
    const char* digitado;
    const char* mostrado;
    bool bAceito;
};

class ParametrosFaixa : public ParametrosBenfeitoriasDlg, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(ParametrosFaixa, ParticipacaoDe0A100EValoresNaoNegativos) {
    const CasoFaixa& c = GetParam();
    PromptsRoteirizados prompts;
    if (!c.bAceito) prompts.EsperarMensagem(0, IDOK);
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        DigitarESair(d, c.nId, c.digitado);
        EXPECT_EQ(Texto(d, c.nId), c.mostrado);
        EXPECT_EQ(d.m_bAlterado, c.bAceito ? 1 : 0);
        Botao(d, IDCANCEL)->click();
    });
    if (!c.bAceito) { EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Valor Inconsistente !"); }
    EXPECT_TRUE(NadaMudou());
}

INSTANTIATE_TEST_SUITE_P(Casos, ParametrosFaixa,
                         ::testing::Values(CasoFaixa{D::IDC_PERC_INSTALACOES, "150", "10,0", false},
                                           CasoFaixa{D::IDC_PERC_INSTALACOES, "-1", "10,0", false},
                                           CasoFaixa{D::IDC_PERC_INSTALACOES, "100", "100,0", true},
                                           CasoFaixa{D::IDC_PERC_INSTALACOES, "0", "0,0", true},
                                           CasoFaixa{D::IDC_AREA_TERRENO, "-3", "1.234,5000", false},
                                           CasoFaixa{D::IDC_PRECO_TERRENO, "-0,01", "10,00", false},
                                           CasoFaixa{D::IDC_ENXOVAL, "-1", "1.500,0000", false}));

TEST_F(ParametrosBenfeitoriasDlg, EnterNumCampoTomaOValorAntesDePerguntar) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CParametrosBenfeitoriasDlg& d) {
        Digitar(d, D::IDC_AREA_TERRENO, "50");
        Enter(d, D::IDC_AREA_TERRENO);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(R().dAreaTerreno, 50);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAreaTerreno)), 50);
}

TEST_F(ParametrosBenfeitoriasDlg, NaoECancelarNaoMudamNada) {
    for (int nResposta : {int(IDNO), int(IDCANCEL)}) {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, nResposta);
        Executar([&](CParametrosBenfeitoriasDlg& d) {
            Passos(d, +1, 1);
            DigitarESair(d, D::IDC_ENXOVAL, "3");
            Botao(d, IDOK)->click();
            if (nResposta == IDCANCEL) {
                EXPECT_EQ(Texto(d, D::IDC_PERC_INSTALACOES), "11,0");
                Botao(d, IDCANCEL)->click();
            }
        });
        EXPECT_TRUE(NadaMudou()) << nResposta;
        EXPECT_EQ(LerBytes(caminho), original) << nResposta;
    }
}

} // namespace
