// Dialog 161: the depreciation list before and after the study is calculated, the lives as
// they are typed or stepped, a life of 0, and what Fechar and Cancelar leave.
#include "dataentry/CDadosDepreciacaoDlg.h"

#include "ParametrosTeste.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

namespace {

using namespace teste_parametros;

using D = CDadosDepreciacaoDlg;

class DadosDepreciacaoDlg : public EstudoParametros {
protected:
    // Improvements of 1 000 with 90 % buildings (installations 100), equipment 500 and
    // furnishings 50: a replacement cost R of 2 000.
    void Calculado(double dValorEconomico) {
        // The machinery part is 100 of installations plus 500 and 50, which gives 650; the
        // buildings part is 900. The replacement cost is set directly and is not the sum of these
        // parts. The economic value goes into slot 2 because nCenario is 2, and the list takes the
        // value of the current scenario.
        Gravar([&](RegistroEstudo& r) {
            r.dValorBenfeitorias = 1000;
            r.dPercEdificacoes = 90;
            r.dValorEquipamentos = 500;
            r.dValorEnxoval = 50;
            r.dValorReedicao = 2000;
            r.nCenario = 2;
            r.adValorEconomico[2] = dValorEconomico;
            r.bCalculado = 1;
        });
    }
    int Executar(const std::function<void(CDadosDepreciacaoDlg&)>& f) {
        CDadosDepreciacaoDlg dlg;
        // The qualification is needed: this member hides the namespace's function of the same
        // name, and an unqualified call would not find it.
        return teste_parametros::Executar(dlg, doc, f);
    }
    static std::vector<std::string> Coluna(CDadosDepreciacaoDlg& d, int nColuna) {
        std::vector<std::string> v;
        // The four rows are, from the top, depreciable value, life, yearly rate and yearly
        // depreciation; column 0 holds their titles, column 1 the machinery and column 2 the
        // buildings.
        for (int l = 0; l < 4; ++l) v.push_back(d.TextoCelula(l, nColuna));
        return v;
    }
    static void Passo(CDadosDepreciacaoDlg& d, unsigned nSpin, int nDelta, int nVezes = 1) {
        auto* u = dynamic_cast<ControleUpDown*>(d.ControleFilho(nSpin));
        ASSERT_TRUE(u);
        // Steps are sent one by one, so a limit is met in the middle of a run, as with a user
        // holding the arrow.
        for (int i = 0; i < nVezes; ++i) u->Passo(nDelta);
    }
    using Textos = std::vector<std::string>;
};

TEST_F(DadosDepreciacaoDlg, AntesDoCalculoMostraZeroEAsTaxasDasVidas) {
    Executar([&](CDadosDepreciacaoDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Dados para depreciação"));
        EXPECT_EQ(Coluna(d, 0), (Textos{"Valor Depreciável", "Tempo Depreciação", "Taxa Depreciação", "Depreciação Anual"}));
        // The flag is changed behind the open dialog, so the list has to be refreshed by hand. It
        // is set back to 1 before Fechar, or NadaMudou would see a changed record.
        R().bCalculado = 0;
        d.AtualizarLista();
        // The rate depends on the life alone, 100 / 5 = 20,00% and 100 / 13 = 7,69%, so it shows
        // even before there is a value to depreciate.
        EXPECT_EQ(Coluna(d, 1), (Textos{"0", "5", "20,00%", "0"}));
        EXPECT_EQ(Coluna(d, 2), (Textos{"0", "13", "7,69%", "0"}));
        EXPECT_EQ(Texto(d, D::IDC_VIDA_MAQUINAS), "5");
        EXPECT_EQ(Texto(d, D::IDC_VIDA_EDIFICACOES), "13");
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("Fechar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        R().bCalculado = 1;
        Botao(d, IDOK)->click();
    });
    EXPECT_TRUE(NadaMudou());
}

TEST_F(DadosDepreciacaoDlg, ValorEconomicoAbaixoDaReedicaoEscalaAsPartes) {
    Calculado(1000); // V / R = 0,5
    Executar([&](CDadosDepreciacaoDlg& d) {
        // M = 650 x 0,5, E = 900 x 0,5; annual: M / 5 and E / 13 (cut, not rounded)
        EXPECT_EQ(Coluna(d, 1), (Textos{"325", "5", "20,00%", "65"}));
        EXPECT_EQ(Coluna(d, 2), (Textos{"450", "13", "7,69%", "34"}));
        Botao(d, IDCANCEL)->click();
    });
}

TEST_F(DadosDepreciacaoDlg, ValorEconomicoAcimaDaReedicaoDepreciaAsPartesSemEscala) {
    // Here the value is 1.5 times the replacement cost. The first row is still scaled, 650 x 1.5 =
    // 975 and 900 x 1.5 = 1.350, but the yearly amount comes from the unscaled parts: 650 / 5 =
    // 130 and 900 / 13 = 69.2, cut to 69.
    Calculado(3000);
    Executar([&](CDadosDepreciacaoDlg& d) {
        EXPECT_EQ(Coluna(d, 1), (Textos{"975", "5", "20,00%", "130"}));
        EXPECT_EQ(Coluna(d, 2), (Textos{"1.350", "13", "7,69%", "69"}));
        Botao(d, IDCANCEL)->click();
    });
}

TEST_F(DadosDepreciacaoDlg, UmaVidaDigitadaVaiAoRegistroNaHoraEZeroNaoDivide) {
    Calculado(3000);
    Executar([&](CDadosDepreciacaoDlg& d) {
        Digitar(d, D::IDC_VIDA_MAQUINAS, "10");
        EXPECT_EQ(R().nVidaMaquinas, 10);
        EXPECT_EQ(Coluna(d, 1), (Textos{"975", "10", "10,00%", "65"}));
        // An empty field counts as a life of 0, for which rate and yearly depreciation show as 0
        // instead of being divided.
        Digitar(d, D::IDC_VIDA_EDIFICACOES, "");
        EXPECT_EQ(R().nVidaEdificacoes, 0);
        EXPECT_EQ(Texto(d, D::IDC_VIDA_EDIFICACOES), "") << "the field stays as typed";
        EXPECT_EQ(Coluna(d, 2), (Textos{"1.350", "0", "0,00%", "0"}));
        // Digits only, three at most.
        Digitar(d, D::IDC_VIDA_EDIFICACOES, "a12345");
        EXPECT_EQ(Texto(d, D::IDC_VIDA_EDIFICACOES), "123");
        EXPECT_EQ(R().nVidaEdificacoes, 123);
        Botao(d, IDCANCEL)->click();
    });
}

TEST_F(DadosDepreciacaoDlg, OsPassosEscrevemNoCampoEParamEm0EEm100) {
    Executar([&](CDadosDepreciacaoDlg& d) {
        Passo(d, D::IDC_SPIN_MAQUINAS, +1);
        EXPECT_EQ(Texto(d, D::IDC_VIDA_MAQUINAS), "6");
        EXPECT_EQ(R().nVidaMaquinas, 6);
        EXPECT_EQ(d.TextoCelula(D::LINHA_TAXA, 1), "16,67%"); // 100 / 6 through "%2.2f%%" rounds
        // Ten steps down from 6 stop at 0 and do not go negative.
        Passo(d, D::IDC_SPIN_MAQUINAS, -1, 10);
        EXPECT_EQ(Texto(d, D::IDC_VIDA_MAQUINAS), "0");
        EXPECT_EQ(R().nVidaMaquinas, 0);
        Digitar(d, D::IDC_VIDA_EDIFICACOES, "99");
        // Three steps up from 99 stop at 100. This limit belongs to the steps, since typing
        // accepts a life of 123.
        Passo(d, D::IDC_SPIN_EDIFICACOES, +1, 3);
        EXPECT_EQ(Texto(d, D::IDC_VIDA_EDIFICACOES), "100");
        EXPECT_EQ(R().nVidaEdificacoes, 100);
        // The step starts from what the field holds.
        Digitar(d, D::IDC_VIDA_EDIFICACOES, "40");
        Passo(d, D::IDC_SPIN_EDIFICACOES, -1);
        EXPECT_EQ(R().nVidaEdificacoes, 39);
        Botao(d, IDCANCEL)->click();
    });
}

TEST_F(DadosDepreciacaoDlg, CancelarDevolveAsVidas) {
    // The 0 is a marker for the Esc branch, not a button id.
    for (int nSaida : {int(IDCANCEL), 0 /* Esc */}) {
        Executar([&](CDadosDepreciacaoDlg& d) {
            Digitar(d, D::IDC_VIDA_MAQUINAS, "8");
            Passo(d, D::IDC_SPIN_EDIFICACOES, +1);
            EXPECT_EQ(R().nVidaMaquinas, 8);
            if (nSaida) {
                Botao(d, IDCANCEL)->click();
            } else {
                // The dialog is shown first so that isVisible() turning false proves that Esc
                // closed it.
                d.show();
                QTest::keyClick(Linha(d, D::IDC_VIDA_MAQUINAS), Qt::Key_Escape);
                EXPECT_FALSE(d.isVisible());
            }
        });
        EXPECT_TRUE(NadaMudou()) << nSaida;
    }
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(DadosDepreciacaoDlg, FecharComVidasMudadasMarcaOEstudoELimpaOsResultados) {
    // The study is given results first; otherwise there would be nothing for Fechar to clear.
    Calculado(3000);
    Executar([&](CDadosDepreciacaoDlg& d) {
        Digitar(d, D::IDC_VIDA_MAQUINAS, "7");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(R().nVidaMaquinas, 7);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(R().bCalculado, 0);
    EXPECT_EQ(R().adValorEconomico[2], 0);
    EXPECT_EQ(R().dValorReedicao, 2000) << "the replacement cost does not depend on the lives";
    EXPECT_EQ(LerBytes(caminho), original) << "the file waits for the study's next save";
}

TEST_F(DadosDepreciacaoDlg, FecharComAsMesmasVidasNaoMudaNada) {
    Executar([&](CDadosDepreciacaoDlg& d) {
        // The life goes from 5 to 9 and back. Fechar judges by the final lives against those at
        // opening, so edits that cancel out leave the study unmarked and its results in place.
        Digitar(d, D::IDC_VIDA_MAQUINAS, "9");
        Digitar(d, D::IDC_VIDA_MAQUINAS, "5");
        Botao(d, IDOK)->click();
    });
    EXPECT_TRUE(NadaMudou());
}

} // namespace
