// The working-capital days dialog (what it shows, Aplicar storing, clearing the results and
// saving the file's head, a failed save) and the adopted-value dialog (its radios and the
// factor field, the save question's answers, the factor's reading).
#include "dataentry/CCapGiroParamDlg.h"
#include "dataentry/CValorAdotadoDlg.h"

#include "EstudoEmArquivo.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// Gives null when the id does not name a line edit, and callers use the result unchecked, so nId
// must be a text field of the dialog on screen.
QLineEdit* Campo(CDialog& d, unsigned nId) { return qobject_cast<QLineEdit*>(d.ControleFilho(nId)); }

// The labels of a dialog, in template order.
std::vector<QString> Rotulos(CDialog& d) {
    // Labels nested inside another widget are not found. Comparing the whole vector therefore
    // checks the number, the texts and the order of the dialog's own labels at once.
    std::vector<QString> r;
    for (QLabel* l : d.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) r.push_back(l->text());
    return r;
}

// Runs a dialog of type T modally on doc, with acao standing in for the user. The action gets the
// dialog once it is running, clicks or types, and the dialog's result at that moment goes back to
// the hook. An action that returns without closing the dialog leaves that result at IDCANCEL.
template <class T>
int ExecutarDlg(CQuorimexDoc& doc, const std::function<void(T&)>& acao) {
    // The hook has to exist before DoModal is called and stay alive until it returns. The
    // static_cast holds because the dialog run under this hook is the T created below.
    ExecucaoRoteirizada hook([&](CDialog& d) {
        acao(static_cast<T&>(d));
        return d.Resultado();
    });
    // A fresh dialog for each call, so whatever a test wrote into the record beforehand is what
    // the fields are loaded from.
    T dlg;
    dlg.m_pDocumento = &doc;
    return dlg.DoModal();
}

// ------------------------------------------------------------------ working capital
class CapGiroParam : public EstudoEmArquivo {
protected:
    int Executar(const std::function<void(CCapGiroParamDlg&)>& acao) { return ExecutarDlg(doc, acao); }
    // Clears the field and types with key events, so the field's own input limits apply to each
    // character. An empty texto leaves the field empty.
    static void Digitar(CDialog& d, unsigned nId, const char* texto) {
        Campo(d, nId)->selectAll();
        Campo(d, nId)->del();
        QTest::keyClicks(Campo(d, nId), texto);
    }
};

// Opens the dialog twice: first on an untouched study, whose counts are 0, then after the record
// is set to 15 and 120, to show that the fields follow the record at each opening.
TEST_F(CapGiroParam, MostraOsDiasDoRegistro) {
    PromptsRoteirizados prompts;
    Executar([](CCapGiroParamDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Capital de Giro - Parâmetros Adicionais"));
        EXPECT_EQ(Rotulos(d), (std::vector<QString>{"Eventuais - caixa mínimo necessário (dias)",
                                                    "Impostos - prazo médio de pagamento (dias)"}));
        EXPECT_EQ(Campo(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO)->text(), QString("0"));
        EXPECT_EQ(Campo(d, CCapGiroParamDlg::IDC_PAGAMENTO_IMPOSTOS)->text(), QString("0"));
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("Aplicar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("&Fechar"));
        Botao(d, IDCANCEL)->click();
    });
    Estudo().nDiasCaixaMinimo = 15;
    Estudo().nDiasPagamentoImpostos = 120;
    Executar([](CCapGiroParamDlg& d) {
        EXPECT_EQ(Campo(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO)->text(), QString("15"));
        EXPECT_EQ(Campo(d, CCapGiroParamDlg::IDC_PAGAMENTO_IMPOSTOS)->text(), QString("120"));
    });
}

TEST_F(CapGiroParam, OsCamposAceitamTresDigitosSomente) {
    Executar([](CCapGiroParamDlg& d) {
        for (unsigned nId : {CCapGiroParamDlg::IDC_CAIXA_MINIMO, CCapGiroParamDlg::IDC_PAGAMENTO_IMPOSTOS}) {
            // Of "1a-2,34" the letter, the sign and the comma are dropped, leaving 1, 2, 3 and 4.
            // The 4 is a fourth digit and is refused, so the field ends as "123" and a count lies
            // between 0 and 999.
            Digitar(d, nId, "1a-2,34");
            EXPECT_EQ(Campo(d, nId)->text(), QString("123")) << nId;
        }
    });
}

// Aplicar stores both counts, clears every result, saves the file's head at once and closes,
// with nothing asked.
TEST_F(CapGiroParam, AplicarGuardaLimpaOsResultadosEGravaACabeca) {
    PromptsRoteirizados prompts;
    EXPECT_EQ(Executar([](CCapGiroParamDlg& d) {
                  Digitar(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO, "30");
                  Digitar(d, CCapGiroParamDlg::IDC_PAGAMENTO_IMPOSTOS, "45");
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_EQ(Estudo().nDiasCaixaMinimo, 30);
    EXPECT_EQ(Estudo().nDiasPagamentoImpostos, 45);
    EXPECT_TRUE(ResultadosLimpos(Estudo()));
    // The save has already happened when the dialog closes, so the document no longer counts as
    // modified.
    EXPECT_FALSE(doc.IsModified());
    const RegistroEstudo g = Gravado();
    EXPECT_EQ(g.nDiasCaixaMinimo, 30);
    EXPECT_EQ(g.nDiasPagamentoImpostos, 45);
    EXPECT_TRUE(ResultadosLimpos(g));
    // Saving the head must leave the study's lists as they were.
    EXPECT_TRUE(ListasComoAntes());
    // Pins the place of both counts in the file, four bytes apart. A field moved within the record
    // could still survive writing and reading back, but would fail here. Each check looks at a
    // single byte, so the values typed must stay below 256.
    const std::vector<unsigned char> b = LerBytes(caminho);
    EXPECT_EQ(b[13368], 30);
    EXPECT_EQ(b[13372], 45);
}

// An emptied field is read as 0 days, so 10 becomes 0 and is saved as a change. The field not
// touched was loaded with 20 and hands the same 20 back.
TEST_F(CapGiroParam, TextoVazioEZeroDias) {
    Estudo().nDiasCaixaMinimo = 10;
    Estudo().nDiasPagamentoImpostos = 20;
    Executar([](CCapGiroParamDlg& d) {
        Digitar(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO, "");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(Estudo().nDiasCaixaMinimo, 0);
    EXPECT_EQ(Estudo().nDiasPagamentoImpostos, 20);
    EXPECT_EQ(Gravado().nDiasCaixaMinimo, 0);
}

TEST_F(CapGiroParam, AplicarSemMudancaNaoLimpaOsResultadosNemGrava) {
    PromptsRoteirizados prompts;
    EXPECT_EQ(Executar([](CCapGiroParamDlg& d) {
                  // "000" differs from the "0" shown but reads as the same number. The comparison
                  // is by value, so Aplicar closes with IDOK while the results and the file's
                  // bytes stay as they were.
                  Digitar(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO, "000");
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(CapGiroParam, FecharOuEscNaoMudamNada) {
    // Both ways out run on the same study one after the other, and the state is checked after
    // each, so a change leaked by the first is not blamed on the second.
    const std::vector<std::function<void(CCapGiroParamDlg&)>> saidas = {
        [](CCapGiroParamDlg& d) { Botao(d, IDCANCEL)->click(); },
        [](CCapGiroParamDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (const auto& sair : saidas) {
        EXPECT_EQ(Executar([&](CCapGiroParamDlg& d) {
                      Digitar(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO, "99");
                      sair(d);
                  }),
                  IDCANCEL);
        EXPECT_TRUE(RegistroComoAntes());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(LerBytes(caminho), original);
    }
}

// A save that fails is reported and the dialog stays open with the study modified; Aplicar
// tries again.
TEST_F(CapGiroParam, GravacaoQueFalhaEAvisadaEODialogoFicaAberto) {
    // From here on saving fails, while the original file can still be read for the comparison at
    // the end.
    SemPastaDoArquivo();
    PromptsRoteirizados prompts;
    // One failure message for each of the two clicks on Aplicar below.
    prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    EXPECT_EQ(Executar([this](CCapGiroParamDlg& d) {
                  Digitar(d, CCapGiroParamDlg::IDC_CAIXA_MINIMO, "30");
                  Botao(d, IDOK)->click();
                  EXPECT_EQ(d.Resultado(), IDCANCEL) << "still open";
                  EXPECT_TRUE(doc.IsModified());
                  // The record already holds 30 from the first click, so a test for changed values
                  // alone would find nothing to do. The second failure message expected above
                  // shows that a study still unsaved is saved again all the same.
                  Botao(d, IDOK)->click(); // the same values: tried again
                  Botao(d, IDCANCEL)->click();
              }),
              IDCANCEL);
    EXPECT_NE(prompts.m_mensagens.at(0).texto.find("estudo.qrx"), std::string::npos);
    // Leaving with Fechar after a failed save does not take the new count back: 30 stays in memory
    // and the document stays modified, so a later save can still write it.
    EXPECT_EQ(Estudo().nDiasCaixaMinimo, 30);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(CapGiroParam, UmEstudoNuncaGravadoFicaAlterado) {
    // Without a path there is no file to write the head to. Aplicar then keeps the value in
    // memory, closes with IDOK and leaves the document modified, with no message scripted.
    doc.SetPathName("", false);
    PromptsRoteirizados prompts;
    EXPECT_EQ(Executar([](CCapGiroParamDlg& d) {
                  Digitar(d, CCapGiroParamDlg::IDC_PAGAMENTO_IMPOSTOS, "7");
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_EQ(Estudo().nDiasPagamentoImpostos, 7);
    EXPECT_TRUE(doc.IsModified());
}

// ------------------------------------------------------------------ adopted value
class ValorAdotado : public EstudoEmArquivo {
protected:
    int Executar(const std::function<void(CValorAdotadoDlg&)>& acao) { return ExecutarDlg(doc, acao); }
    static QLineEdit* Fator(CDialog& d) { return Campo(d, CValorAdotadoDlg::IDC_FATOR); }
    // Types into the factor field as the user does (the modify flag set).
    static void DigitarFator(CDialog& d, const char* texto) {
        // Typing matters here: QLineEdit::setText clears the modify flag, and the factor is read
        // on leaving the field only when that flag is set.
        Fator(d)->selectAll();
        Fator(d)->del();
        QTest::keyClicks(Fator(d), texto);
    }
};

TEST_F(ValorAdotado, UmNovoEstudoAbreNoCenarioEmEstudoComOFatorDesabilitado) {
    PromptsRoteirizados prompts;
    Executar([](CValorAdotadoDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Valor a ser adotado"));
        EXPECT_EQ(Radio(d, CValorAdotadoDlg::IDC_VALOR_CENARIO)->text(), QString("Valor econômico - Cenário em estudo"));
        EXPECT_EQ(Radio(d, CValorAdotadoDlg::IDC_VALOR_MEDIO)->text(), QString("Valor econômico médio"));
        EXPECT_EQ(Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->text(), QString("Custo de reedição"));
        EXPECT_EQ(Rotulos(d), (std::vector<QString>{"Fator Comercialização "}));
        EXPECT_TRUE(Radio(d, CValorAdotadoDlg::IDC_VALOR_CENARIO)->isChecked());
        EXPECT_EQ(Fator(d)->text(), QString("1,0000"));
        EXPECT_FALSE(Fator(d)->isEnabled());
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("Aplicar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("Cancelar"));
        // With nothing altered, the click on Aplicar below closes the dialog without the save
        // question.
        EXPECT_EQ(d.m_bAlterado, 0);
        Botao(d, IDOK)->click();
    });
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ValorAdotado, AbreNoModoDoRegistro) {
    // An nRadio of -1 means no radio is checked. Modes 3 and -1 match none of the three, yet the
    // factor is enabled for them: modes 0 and 1 are the ones that disable it.
    const struct { int nModo; int nRadio; bool bFator; } casos[] = {
        {0, 0, false}, {1, 1, false}, {2, 2, true}, {3, -1, true}, {-1, -1, true},
    };
    const unsigned radios[] = {CValorAdotadoDlg::IDC_VALOR_CENARIO, CValorAdotadoDlg::IDC_VALOR_MEDIO,
                               CValorAdotadoDlg::IDC_CUSTO_REEDICAO};
    // Chosen to tell cutting from rounding: 1234.56789 is shown as 1.234,5678, where rounding
    // would give 1.234,5679.
    Estudo().dFatorValorAdotado = 1234.56789;
    for (const auto& c : casos) {
        Estudo().nModoValorAdotado = c.nModo;
        Executar([&](CValorAdotadoDlg& d) {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Radio(d, radios[i])->isChecked(), i == c.nRadio) << c.nModo << " " << i;
            EXPECT_EQ(Fator(d)->isEnabled(), c.bFator) << c.nModo;
            EXPECT_EQ(Fator(d)->text(), QString("1.234,5678")) << "four decimals, cut";
        });
    }
}

// Each radio writes its mode at once; only the replacement cost enables the factor, with
// its text selected.
TEST_F(ValorAdotado, OsRadiosGravamOModoEHabilitamOFator) {
    Executar([this](CValorAdotadoDlg& d) {
        Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
        // The mode is read from the study itself while the dialog is still open. The radios work
        // on the live record, so leaving without saving has to put the old mode back.
        EXPECT_EQ(Estudo().nModoValorAdotado, 2);
        EXPECT_TRUE(Fator(d)->isEnabled());
        EXPECT_EQ(Fator(d)->selectedText(), QString("1,0000"));
        EXPECT_EQ(d.m_bAlterado, 1);
        Radio(d, CValorAdotadoDlg::IDC_VALOR_MEDIO)->click();
        EXPECT_EQ(Estudo().nModoValorAdotado, 1);
        EXPECT_FALSE(Fator(d)->isEnabled());
        Radio(d, CValorAdotadoDlg::IDC_VALOR_CENARIO)->click();
        EXPECT_EQ(Estudo().nModoValorAdotado, 0);
        EXPECT_FALSE(Fator(d)->isEnabled());
        d.reject();
    });
}

// The factor leaving its field: the dots dropped, read with the decimal comma, rewritten
// with four decimals; a field not typed into changes nothing.
TEST_F(ValorAdotado, OFatorELidoAoSairDoCampo) {
    // In "1.234,5" the dot goes and the comma becomes the decimal point, giving 1234.5. Reading
    // stops at the first character that does not fit, so "2,5x" gives 2.5 and "abc" or an empty
    // field gives 0. For "0,12345" the value keeps all five decimals and just the text is cut to
    // 0,1234.
    const struct { const char* digitado; double dFator; const char* mostrado; } casos[] = {
        {"1,5", 1.5, "1,5000"}, {"1.234,5", 1234.5, "1.234,5000"}, {"abc", 0, "0,0000"},
        {"2,5x", 2.5, "2,5000"}, {"", 0, "0,0000"}, {"0,12345", 0.12345, "0,1234"},
        {"9999999999", 9999999999.0, "9.999.999.999,0000"},
    };
    for (const auto& c : casos) {
        Executar([&](CValorAdotadoDlg& d) {
            Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
            // The click on the radio has already marked the dialog as altered. Resetting the mark
            // lets the checks below see what leaving the field does by itself.
            d.m_bAlterado = 0;
            d.OnKillfocusFator();
            EXPECT_EQ(d.m_bAlterado, 0) << "nothing typed";
            DigitarFator(d, c.digitado);
            d.OnKillfocusFator();
            EXPECT_DOUBLE_EQ(d.m_dFator, c.dFator) << c.digitado;
            EXPECT_EQ(Fator(d)->text(), QString(c.mostrado)) << c.digitado;
            // Rewriting the text clears the modify flag, so leaving the field again does not read
            // the cut text back and turn 0.12345 into 0.1234.
            EXPECT_FALSE(Fator(d)->isModified());
            EXPECT_EQ(d.m_bAlterado, 1);
            d.reject();
        });
    }
}

// A factor below zero, or one number text cannot show, answers "Valor Inconsistente !"; the
// factor stays as it was.
TEST_F(ValorAdotado, UmFatorForaDoSentidoERecusadoAoSairDoCampo) {
    // "1e999" is too large for a double. "10000000000" is an ordinary number but has eleven
    // digits, one more than the 9999999999 accepted in the test above.
    for (const char* digitado : {"-2", "inf", "nan", "1e999", "10000000000"}) {
        // Made anew for each input, so that the first recorded message belongs to the input being
        // tried.
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(0, IDOK);
        Executar([&](CValorAdotadoDlg& d) {
            Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
            DigitarFator(d, digitado);
            d.OnKillfocusFator();
            // 1.0 is the factor a new study opens with. Both the value and the text return to it,
            // so the refused input does not linger in the field.
            EXPECT_DOUBLE_EQ(d.m_dFator, 1.0) << digitado;
            EXPECT_EQ(Fator(d)->text(), QString("1,0000")) << digitado;
            d.reject();
        });
        EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Valor Inconsistente !") << digitado;
    }
}

// Sim stores the factor, keeps the mode, saves the file's head at once and leaves the results.
TEST_F(ValorAdotado, SimGuardaOFatorEGravaSemLimparOsResultados) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    EXPECT_EQ(Executar([](CValorAdotadoDlg& d) {
                  Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
                  DigitarFator(d, "1,25");
                  // Enter in the field: Aplicar before the field loses the focus
                  d.show();
                  QTest::keyClick(Fator(d), Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Deseja salvar as alterações?");
    // The mask keeps the button part of the message type, so the check does not depend on its
    // icon.
    EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_EQ(Estudo().nModoValorAdotado, 2);
    // The field never reported losing the focus, so 1.25 can be here only because Aplicar reads
    // the typed text itself.
    EXPECT_DOUBLE_EQ(Estudo().dFatorValorAdotado, 1.25);
    // Unlike the working-capital days, an adopted value does not clear the results already
    // calculated.
    EXPECT_TRUE(ResultadosIntactos(Estudo()));
    EXPECT_FALSE(doc.IsModified());
    const RegistroEstudo g = Gravado();
    EXPECT_EQ(g.nModoValorAdotado, 2);
    EXPECT_DOUBLE_EQ(g.dFatorValorAdotado, 1.25);
    EXPECT_TRUE(ResultadosIntactos(g));
    EXPECT_TRUE(ListasComoAntes());
    // Pins the place of the mode in the file, as a single byte holding 2.
    EXPECT_EQ(LerBytes(caminho)[13380], 2);
}

// One way of leaving the dialog without saving, run after the mode and the factor have been
// changed.
struct SaidaSemGravar {
    const char* nome;
    std::function<void(CValorAdotadoDlg&)> sair;
    int nResposta; // the save question's answer; 0: not asked
    // What DoModal returns. Answering Não still closes through Aplicar, so that case expects IDOK
    // although nothing is kept.
    int nResultado;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface rather
// than TestWithParam.
class ValorAdotadoSemGravar : public ValorAdotado, public ::testing::WithParamInterface<SaidaSemGravar> {};

// Não, Cancelar and Esc leave the mode and the factor as they were, in memory and on disk.
TEST_P(ValorAdotadoSemGravar, NadaMuda) {
    const SaidaSemGravar& s = GetParam();
    PromptsRoteirizados prompts;
    // The question is scripted just for the cases that expect it; 0 is free to mean "not asked"
    // because IDNO and IDCANCEL are not zero.
    if (s.nResposta) prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, s.nResposta);
    EXPECT_EQ(Executar([&](CValorAdotadoDlg& d) {
                  Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
                  DigitarFator(d, "3");
                  // Reads the factor before the exit, so at this point the record holds mode 2 and
                  // the dialog holds 3. The exit has real changes to undo.
                  d.OnKillfocusFator();
                  s.sair(d);
              }),
              s.nResultado);
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

// In the last case the question is answered with Cancelar, which returns to the dialog with mode 2
// still in the record; the Cancelar button then restores the old mode. The nome of each case
// becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Saidas, ValorAdotadoSemGravar,
    ::testing::Values(SaidaSemGravar{"Nao", [](CValorAdotadoDlg& d) { Botao(d, IDOK)->click(); }, IDNO, IDOK},
                      SaidaSemGravar{"Cancelar", [](CValorAdotadoDlg& d) { Botao(d, IDCANCEL)->click(); }, 0, IDCANCEL},
                      SaidaSemGravar{"Esc", [](CValorAdotadoDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, IDCANCEL},
                      SaidaSemGravar{"CancelarNaPerguntaEDepoisCancelar",
                                     [](CValorAdotadoDlg& d) {
                                         Botao(d, IDOK)->click();
                                         EXPECT_EQ(d.Resultado(), IDCANCEL) << "still open";
                                         EXPECT_EQ(d.m_pDocumento->m_pEstudo->nModoValorAdotado, 2);
                                         Botao(d, IDCANCEL)->click();
                                     },
                                     IDCANCEL, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ValorAdotado, UmFatorNegativoERecusado) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(0, IDOK);
    EXPECT_EQ(Executar([](CValorAdotadoDlg& d) {
                  Radio(d, CValorAdotadoDlg::IDC_CUSTO_REEDICAO)->click();
                  DigitarFator(d, "-2");
                  // Here the factor is refused by Aplicar itself, without the field having been
                  // left first. The refusal comes before the save question, which is not scripted,
                  // and the dialog stays open.
                  Botao(d, IDOK)->click();
                  EXPECT_EQ(d.Resultado(), IDCANCEL) << "still open";
                  d.reject();
              }),
              IDCANCEL);
    EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Valor Inconsistente !");
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ValorAdotado, GravacaoQueFalhaEAvisadaEOEstudoFicaAlterado) {
    SemPastaDoArquivo();
    PromptsRoteirizados prompts;
    // The order matters: the question is answered with Sim first, and the save it starts then
    // reports the failure.
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    Executar([](CValorAdotadoDlg& d) {
        // Changing the mode alone is enough for Aplicar to ask, with the factor field disabled and
        // untouched.
        Radio(d, CValorAdotadoDlg::IDC_VALOR_MEDIO)->click();
        Botao(d, IDOK)->click();
    });
    // A failed save does not undo the choice: mode 1 stays in memory and the document stays
    // modified, while the file keeps its original bytes.
    EXPECT_EQ(Estudo().nModoValorAdotado, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

} // namespace
