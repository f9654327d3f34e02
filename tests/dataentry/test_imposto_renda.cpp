// Dialog 160: what it shows of a new study, the save question's answers and what they store,
// the rates' range, Enter in a field and a save that fails.
#include "dataentry/CImpostoRendaDlg.h"

#include "ParametrosTeste.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

namespace {

using namespace teste_parametros;

using D = CImpostoRendaDlg;

class ImpostoRendaDlg : public EstudoParametros {
protected:
    void SetUp() override {
        EstudoParametros::SetUp();
        dlg.m_pDocumento = &doc;
    }
    int Executar(const std::function<void(CImpostoRendaDlg&)>& f) { return teste_parametros::Executar(dlg, doc, f); }
    CImpostoRendaDlg dlg;
};

TEST_F(ImpostoRendaDlg, MostraOsValoresDeUmEstudoNovoEFecharSemMudarNaoPergunta) {
    PromptsRoteirizados prompts;
    EXPECT_EQ(Executar([&](CDialog& d) {
                  EXPECT_EQ(d.windowTitle(), QString("Imposto de Renda / Contribuição Social"));
                  EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_IR), "15,00");
                  EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR), "240.000,00");
                  EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_IR_ADICIONAL), "25,00");
                  EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR_ACIMA), "240.000,00");
                  EXPECT_FALSE(Linha(d, D::IDC_LIMITE_IR_ACIMA)->isEnabled());
                  EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_CS), "9,00");
                  EXPECT_EQ(Botao(d, IDOK)->text(), QString("&Fechar"));
                  EXPECT_TRUE(Botao(d, IDOK)->isDefault());
                  EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("Cancelar"));
                  EXPECT_FALSE(dlg.m_btnAplicar.m_aIcones[0].imagem.isNull());
                  EXPECT_FALSE(dlg.m_btnCancelar.m_aIcones[0].imagem.isNull());
                  // Leaving a field that was not typed in changes nothing.
                  Sair(d, D::IDC_ALIQUOTA_IR);
                  EXPECT_EQ(dlg.m_bAlterado, 0);
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_TRUE(NadaMudou());
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(ImpostoRendaDlg, OLimiteReescreveOsDoisCamposESimGuardaLimpaEGrava) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CDialog& d) {
        DigitarESair(d, D::IDC_LIMITE_IR, "300000");
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR), "300.000,00");
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR_ACIMA), "300.000,00");
        EXPECT_FALSE(Linha(d, D::IDC_LIMITE_IR)->isModified());
        DigitarESair(d, D::IDC_ALIQUOTA_IR, "17,5");
        DigitarESair(d, D::IDC_ALIQUOTA_IR_ADICIONAL, "1.0,25"); // the dot is dropped
        DigitarESair(d, D::IDC_ALIQUOTA_CS, "12");
        EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_IR_ADICIONAL), "10,25");
        EXPECT_EQ(R().dLimiteIR, 240000) << "nothing reaches the record before Sim";
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_EQ(R().dLimiteIR, 300000);
    EXPECT_EQ(R().dAliquotaIR, 17.5);
    EXPECT_EQ(R().dAliquotaIRAdicional, 10.25);
    EXPECT_EQ(R().dAliquotaCS, 12);
    EsperarResultadosLimpos();
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dLimiteIR)), 300000);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaIR)), 17.5);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaIRAdicional)), 10.25);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaCS)), 12);
}

TEST_F(ImpostoRendaDlg, NaoECancelarNaoMudamNadaNaMemoriaNemNoDisco) {
    for (int nResposta : {int(IDNO), int(IDCANCEL), 0}) {
        PromptsRoteirizados prompts;
        if (nResposta) prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, nResposta);
        CImpostoRendaDlg d2;
        d2.m_pDocumento = &doc;
        ExecucaoRoteirizada execucao([&](CDialog& d) {
            DigitarESair(d, D::IDC_ALIQUOTA_CS, "20");
            if (!nResposta) {
                Botao(d, IDCANCEL)->click();
                return d.Resultado();
            }
            Botao(d, IDOK)->click();
            if (nResposta == IDCANCEL) {
                EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_CS), "20,00") << "the dialog stays open, the value kept";
                EXPECT_EQ(d2.m_bAlterado, 1);
                Botao(d, IDCANCEL)->click();
            }
            return d.Resultado();
        });
        d2.DoModal();
        EXPECT_TRUE(NadaMudou()) << nResposta;
        EXPECT_EQ(LerBytes(caminho), original) << nResposta;
    }
}

struct CasoFaixa {
    unsigned nId;
    const char* digitado;
    const char* mostrado; // what the field shows afterwards
    bool bAceito;
};

class ImpostoRendaFaixa : public ImpostoRendaDlg, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(ImpostoRendaFaixa, TaxasDe0A100ELimiteNaoNegativo) {
    const CasoFaixa& c = GetParam();
    PromptsRoteirizados prompts;
    if (!c.bAceito) prompts.EsperarMensagem(0, IDOK);
    Executar([&](CDialog& d) {
        DigitarESair(d, c.nId, c.digitado);
        EXPECT_EQ(Texto(d, c.nId), c.mostrado);
        EXPECT_EQ(dlg.m_bAlterado, c.bAceito ? 1 : 0);
        Botao(d, IDCANCEL)->click();
    });
    if (!c.bAceito) {
        EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Valor Inconsistente !");
        EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & MB_TYPEMASK, unsigned(MB_OK));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ImpostoRendaFaixa,
                         ::testing::Values(CasoFaixa{D::IDC_ALIQUOTA_IR, "100", "100,00", true},
                                           CasoFaixa{D::IDC_ALIQUOTA_IR, "0", "0,00", true},
                                           CasoFaixa{D::IDC_ALIQUOTA_IR, "100,01", "15,00", false},
                                           CasoFaixa{D::IDC_ALIQUOTA_IR, "-1", "15,00", false},
                                           CasoFaixa{D::IDC_ALIQUOTA_IR_ADICIONAL, "250", "25,00", false},
                                           CasoFaixa{D::IDC_ALIQUOTA_CS, "101", "9,00", false},
                                           CasoFaixa{D::IDC_ALIQUOTA_CS, "nan", "9,00", false},
                                           CasoFaixa{D::IDC_ALIQUOTA_CS, "abc", "0,00", true},
                                           CasoFaixa{D::IDC_LIMITE_IR, "-5", "240.000,00", false},
                                           CasoFaixa{D::IDC_LIMITE_IR, "inf", "240.000,00", false},
                                           CasoFaixa{D::IDC_LIMITE_IR, "0", "0,00", true},
                                           // past what number text can show
                                           CasoFaixa{D::IDC_LIMITE_IR, "10000000000", "240.000,00", false}));

TEST_F(ImpostoRendaDlg, UmaTaxaRecusadaNaoFechaODialogo) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(0, IDOK);
    Executar([&](CDialog& d) {
        Digitar(d, D::IDC_ALIQUOTA_CS, "120");
        Enter(d, D::IDC_ALIQUOTA_CS);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_CS), "9,00");
        Botao(d, IDOK)->click(); // nothing changed: closes without asking
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(NadaMudou());
}

TEST_F(ImpostoRendaDlg, EnterNumCampoTomaOValorAntesDePerguntar) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    Executar([&](CDialog& d) {
        Digitar(d, D::IDC_ALIQUOTA_IR, "20");
        Enter(d, D::IDC_ALIQUOTA_IR);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(R().dAliquotaIR, 20);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaIR)), 20);
}

TEST_F(ImpostoRendaDlg, OsCamposLimitamADigitacao) {
    PromptsRoteirizados prompts;
    Executar([&](CDialog& d) {
        Digitar(d, D::IDC_ALIQUOTA_IR, "1234567");
        EXPECT_EQ(Texto(d, D::IDC_ALIQUOTA_IR), "123456");
        Digitar(d, D::IDC_LIMITE_IR, "1234567890,9950");
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR), "1234567890,995");
        // What the dialog writes is shown whole, past the typing limit.
        Sair(d, D::IDC_LIMITE_IR);
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR), "1.234.567.890,99");
        Botao(d, IDCANCEL)->click();
    });
    EXPECT_TRUE(NadaMudou());
}

TEST_F(ImpostoRendaDlg, GravacaoQueFalhaEAvisadaEOEstudoFicaAlterado) {
    doc.SetPathName(pasta / "sumiu/estudo.qrx", false);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    EXPECT_EQ(Executar([&](CDialog& d) {
                  DigitarESair(d, D::IDC_ALIQUOTA_CS, "11");
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(R().dAliquotaCS, 11);
    EXPECT_EQ(LerBytes(caminho), original);
}

} // namespace

namespace {
using namespace teste_parametros;

// The focus leaving a field with Tab, in a shown and active dialog, takes its value.
TEST_F(ImpostoRendaDlg, TabParaOProximoCampoTomaOValor) {
    PromptsRoteirizados prompts;
    Executar([&](CDialog& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* e = Linha(d, D::IDC_LIMITE_IR);
        e->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(e->hasFocus());
        e->selectAll();
        QTest::keyClicks(e, "300000");
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_FALSE(e->hasFocus());
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR), "300.000,00");
        EXPECT_EQ(Texto(d, D::IDC_LIMITE_IR_ACIMA), "300.000,00");
        EXPECT_EQ(dlg.m_bAlterado, 1);
        Botao(d, IDCANCEL)->click();
    });
    EXPECT_TRUE(NadaMudou());
}
// A refused value brings the focus back to its field, its text selected; Esc with a value
// still typed closes without a word.
TEST_F(ImpostoRendaDlg, ValorRecusadoVoltaAoCampoEEscNaoReclama) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(0, IDOK);
    Executar([&](CDialog& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* e = Linha(d, D::IDC_ALIQUOTA_CS);
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTest::keyClicks(e, "120");
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(e->hasFocus());
        EXPECT_EQ(e->selectedText(), QString("9,00"));
        QTest::keyClicks(e, "130");
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(prompts.m_mensagens.size(), 1u);
    EXPECT_TRUE(NadaMudou());
}
} // namespace
