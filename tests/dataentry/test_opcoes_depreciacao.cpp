// Dialog 339: the radios as the record sets them and the fields they enable, what Sim
// stores, the costs' range and Enter in a field.
#include "dataentry/COpcoesDepreciacaoDlg.h"

#include "ParametrosTeste.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

namespace {

using namespace teste_parametros;

using D = COpcoesDepreciacaoDlg;

class OpcoesDepreciacaoDlg : public EstudoParametros {
protected:
    void SetUp() override {
        Gravar([](RegistroEstudo& r) {
            r.dCustoManutencaoRealizado = 1234.5;
            r.dCustoManutencaoPredeterminado = 99;
        });
    }
    int Executar(const std::function<void(COpcoesDepreciacaoDlg&)>& f) {
        COpcoesDepreciacaoDlg dlg;
        return teste_parametros::Executar(dlg, doc, f);
    }
};

struct CasoAbertura {
    int bCaires;
    int bCriticidade;
};

class OpcoesAbertura : public OpcoesDepreciacaoDlg, public ::testing::WithParamInterface<CasoAbertura> {};

TEST_P(OpcoesAbertura, RadiosECamposHabilitadosDoRegistro) {
    const CasoAbertura& c = GetParam();
    Gravar([&](RegistroEstudo& r) {
        r.dCustoManutencaoRealizado = 1234.5;
        r.dCustoManutencaoPredeterminado = 99;
        r.bMetodoCaires = BYTE(c.bCaires);
        r.bManutencaoCriticidade = BYTE(c.bCriticidade);
    });
    PromptsRoteirizados prompts;
    Executar([&](COpcoesDepreciacaoDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Opções - Depreciação Física / Manutenção"));
        EXPECT_EQ(Radio(d, D::IDC_METODO_CAIRES)->isChecked(), bool(c.bCaires));
        EXPECT_EQ(Radio(d, D::IDC_METODO_CRITICIDADE)->isChecked(), !c.bCaires);
        EXPECT_EQ(Radio(d, D::IDC_MANUTENCAO_CRITICIDADE)->isChecked(), bool(c.bCriticidade));
        EXPECT_EQ(Radio(d, D::IDC_MANUTENCAO_PREDETERMINADA)->isChecked(), !c.bCriticidade);
        EXPECT_EQ(Linha(d, D::IDC_CUSTO_REALIZADO)->isEnabled(), !c.bCaires);
        EXPECT_EQ(Linha(d, D::IDC_CUSTO_PREDETERMINADO)->isEnabled(), !c.bCriticidade);
        EXPECT_EQ(Texto(d, D::IDC_CUSTO_REALIZADO), "1.234,50");
        EXPECT_EQ(Texto(d, D::IDC_CUSTO_PREDETERMINADO), "99,00");
        EXPECT_TRUE(Linha(d, D::IDC_CUSTO_REALIZADO)->alignment() & Qt::AlignRight);
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("Aplicar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        Botao(d, IDOK)->click(); // nothing changed: no question
    });
    EXPECT_TRUE(NadaMudou());
}

INSTANTIATE_TEST_SUITE_P(Casos, OpcoesAbertura,
                         ::testing::Values(CasoAbertura{0, 0}, CasoAbertura{0, 1}, CasoAbertura{1, 0},
                                           CasoAbertura{1, 1}));

TEST_F(OpcoesDepreciacaoDlg, HelioDeCairesDesabilitaOCustoRealizadoQueAindaEGuardado) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](COpcoesDepreciacaoDlg& d) {
        DigitarESair(d, D::IDC_CUSTO_REALIZADO, "500");
        Radio(d, D::IDC_METODO_CAIRES)->click();
        EXPECT_FALSE(Linha(d, D::IDC_CUSTO_REALIZADO)->isEnabled());
        Radio(d, D::IDC_MANUTENCAO_PREDETERMINADA)->click();
        EXPECT_TRUE(Linha(d, D::IDC_CUSTO_PREDETERMINADO)->isEnabled());
        DigitarESair(d, D::IDC_CUSTO_PREDETERMINADO, "1.000,5");
        EXPECT_EQ(Texto(d, D::IDC_CUSTO_PREDETERMINADO), "1.000,50");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(R().bMetodoCaires, 1);
    EXPECT_EQ(R().bManutencaoCriticidade, 0);
    EXPECT_EQ(R().dCustoManutencaoRealizado, 500);
    EXPECT_EQ(R().dCustoManutencaoPredeterminado, 1000.5);
    const std::vector<unsigned char> b = LerBytes(caminho);
    EXPECT_EQ(b.at(offsetof(RegistroEstudo, bMetodoCaires)), 1);
    EXPECT_EQ(b.at(offsetof(RegistroEstudo, bManutencaoCriticidade)), 0);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dCustoManutencaoPredeterminado)), 1000.5);
    EsperarResultadosLimpos();
}

TEST_F(OpcoesDepreciacaoDlg, UmCliqueNumRadioContaComoMudanca) {
    for (unsigned nRadio : {unsigned(D::IDC_METODO_CAIRES), unsigned(D::IDC_METODO_CRITICIDADE),
                            unsigned(D::IDC_MANUTENCAO_CRITICIDADE), unsigned(D::IDC_MANUTENCAO_PREDETERMINADA)}) {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDNO);
        Executar([&](COpcoesDepreciacaoDlg& d) {
            Radio(d, nRadio)->click();
            EXPECT_EQ(d.m_bAlterado, 1) << nRadio;
            Botao(d, IDOK)->click();
        });
        EXPECT_TRUE(NadaMudou()) << nRadio;
        EXPECT_EQ(LerBytes(caminho), original) << nRadio;
    }
}

TEST_F(OpcoesDepreciacaoDlg, CancelarDaPerguntaMantemODialogoAberto) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDCANCEL);
    Executar([&](COpcoesDepreciacaoDlg& d) {
        d.show();
        Radio(d, D::IDC_METODO_CAIRES)->click();
        Botao(d, IDOK)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(Radio(d, D::IDC_METODO_CAIRES)->isChecked());
        Botao(d, IDCANCEL)->click();
    });
    EXPECT_TRUE(NadaMudou());
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(OpcoesDepreciacaoDlg, EnterNumCampoTomaOValorEUmCustoNegativoERecusado) {
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(0, IDOK);
        Executar([&](COpcoesDepreciacaoDlg& d) {
            DigitarESair(d, D::IDC_CUSTO_REALIZADO, "-10");
            EXPECT_EQ(Texto(d, D::IDC_CUSTO_REALIZADO), "1.234,50");
            EXPECT_EQ(d.m_bAlterado, 0);
            Botao(d, IDCANCEL)->click();
        });
        EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Valor Inconsistente !");
    }
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](COpcoesDepreciacaoDlg& d) {
        Digitar(d, D::IDC_CUSTO_REALIZADO, "77");
        Enter(d, D::IDC_CUSTO_REALIZADO);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(R().dCustoManutencaoRealizado, 77);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dCustoManutencaoRealizado)), 77);
}

} // namespace
