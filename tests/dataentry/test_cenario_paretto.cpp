// The scenario dialog (its radios, Fechar and Esc) and the Pareto thresholds dialog (what it
// shows, its in-cell editor, the range check of Aplicar and what reaches the record).
#include "dataentry/CCenarioEstudoDlg.h"
#include "dataentry/CParettoParamDlg.h"

#include "EstudoEmArquivo.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// A view that counts the document's refreshes.
class VisaoContadora : public CViewBase {
public:
    // The arguments are ignored, because the tests compare just the number of calls, resetting it
    // between passes where needed.
    void OnUpdate(CViewBase*, long, void*) override { ++m_nAtualizacoes; }
    int m_nAtualizacoes = 0;
};

// ------------------------------------------------------------------ scenario
class CenarioEstudo : public EstudoEmArquivo {
protected:
    // The base set-up runs first, and the counter then joins the document, so refreshes made while
    // the study is being prepared are not counted.
    void SetUp() override {
        EstudoEmArquivo::SetUp();
        doc.AddView(&visao);
    }
    // The view belongs to this derived fixture and is destroyed before the base's document, so it
    // has to be detached here or the document would keep a pointer to a dead view.
    void TearDown() override { doc.RemoveView(&visao); }
    // Runs the dialog modally with the given action in place of a user and returns what DoModal
    // gives back. The hook must exist before DoModal is called, and its static_cast is valid
    // because the dialog opened here is a CCenarioEstudoDlg.
    int Executar(const std::function<void(CCenarioEstudoDlg&)>& acao) {
        ExecucaoRoteirizada hook([&](CDialog& d) {
            acao(static_cast<CCenarioEstudoDlg&>(d));
            return d.Resultado();
        });
        CCenarioEstudoDlg dlg;
        dlg.m_pDocumento = &doc;
        return dlg.DoModal();
    }
    VisaoContadora visao;
};

TEST_F(CenarioEstudo, UmNovoEstudoAbreNoBasicoComOsNomesDosCenarios) {
    PromptsRoteirizados prompts;
    // The position in this table is the scenario number: the same index picks the radio in
    // s_anRadios and is compared with nCenario in the tests below.
    const char* const nomes[7] = {"Básico",     "Otimista",        "Mais Otimista",    "Otimista Máximo",
                                  "Pessimista", "Mais Pessimista", "Pessimista Máximo"};
    Executar([&](CCenarioEstudoDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Cenário em Estudo"));
        for (int s = 0; s < 7; ++s) {
            QRadioButton* r = Radio(d, CCenarioEstudoDlg::s_anRadios[s]);
            // A failed ASSERT leaves just this callback, not the whole test, and it keeps the next
            // lines from using a null radio.
            ASSERT_NE(r, nullptr) << s;
            EXPECT_EQ(r->text(), QString::fromUtf8(nomes[s])) << s;
            EXPECT_EQ(r->isChecked(), s == 0) << s;
        }
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("Fechar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(d.ControleFilho(IDCANCEL), nullptr) << "Fechar is the only button";
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(d.m_bAlterado, 0);
    });
}

TEST_F(CenarioEstudo, AbreNoCenarioDoRegistroENenhumForaDaFaixa) {
    // The values -1 and 7 lie just outside 0 to 6, so s == nCenario is false for the seven radios
    // and the dialog must open with none checked.
    for (int nCenario : {0, 1, 2, 3, 4, 5, 6, -1, 7}) {
        Estudo().nCenario = nCenario;
        Executar([nCenario](CCenarioEstudoDlg& d) {
            for (int s = 0; s < 7; ++s)
                EXPECT_EQ(Radio(d, CCenarioEstudoDlg::s_anRadios[s])->isChecked(), s == nCenario) << nCenario << " " << s;
        });
    }
}

// Each radio writes its scenario at once; Fechar keeps it, marks the study modified and
// refreshes its views, and neither saves it nor touches the results.
TEST_F(CenarioEstudo, CadaRadioGravaSeuCenarioEFecharMarcaOEstudo) {
    for (int s = 0; s < 7; ++s) {
        // The record starts on a scenario other than the one about to be clicked (6 for the first
        // radio, 0 for the others), so finding s afterwards proves that the click wrote it.
        Estudo().nCenario = s == 0 ? 6 : 0;
        // The document and the view outlive a pass of the loop, so the flag and the count are
        // cleared before the next one.
        doc.SetModifiedFlag(false);
        visao.m_nAtualizacoes = 0;
        const int nResultado = Executar([s](CCenarioEstudoDlg& d) {
            Radio(d, CCenarioEstudoDlg::s_anRadios[s])->click();
            EXPECT_EQ(d.m_pDocumento->m_pEstudo->nCenario, s) << "at the click";
            EXPECT_EQ(d.m_bAlterado, 1);
            // The record already holds the new scenario here, but the document is marked only when
            // Fechar is clicked.
            EXPECT_FALSE(d.m_pDocumento->IsModified());
            Botao(d, IDOK)->click();
        });
        EXPECT_EQ(nResultado, IDOK);
        EXPECT_EQ(Estudo().nCenario, s);
        EXPECT_TRUE(doc.IsModified()) << s;
        EXPECT_EQ(visao.m_nAtualizacoes, 1) << s;
        EXPECT_TRUE(ResultadosIntactos(Estudo()));
        EXPECT_EQ(LerBytes(caminho), original) << "the study's next save takes the scenario";
    }
}

// What counts is the click, not a different value: the scenario goes from 0 to 0 and the document
// still ends up modified.
TEST_F(CenarioEstudo, ORadioJaMarcadoTambemContaComoMudanca) {
    Executar([](CCenarioEstudoDlg& d) {
        Radio(d, CCenarioEstudoDlg::IDC_BASICO)->click();
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(Estudo().nCenario, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CenarioEstudo, FecharSemCliqueNaoMarcaNada) {
    EXPECT_EQ(Executar([](CCenarioEstudoDlg& d) { Botao(d, IDOK)->click(); }), IDOK);
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(visao.m_nAtualizacoes, 0);
}

// Esc, or the window closed, puts back the scenario the dialog opened with.
TEST_F(CenarioEstudo, EscOuFecharAJanelaDeixaOCenarioComoEstava) {
    const std::vector<std::function<void(CCenarioEstudoDlg&)>> saidas = {
        [](CCenarioEstudoDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CCenarioEstudoDlg& d) { d.reject(); },
    };
    for (std::size_t i = 0; i < saidas.size(); ++i) {
        const int nResultado = Executar([&](CCenarioEstudoDlg& d) {
            // Two clicks in a row show that leaving restores the scenario held at opening, not
            // merely the one before the last click.
            Radio(d, CCenarioEstudoDlg::IDC_PESSIMISTA)->click();
            Radio(d, CCenarioEstudoDlg::IDC_MAIS_OTIMISTA)->click();
            saidas[i](d);
        });
        EXPECT_EQ(nResultado, IDCANCEL) << i;
        EXPECT_TRUE(RegistroComoAntes()) << i;
        EXPECT_FALSE(doc.IsModified()) << i;
        EXPECT_EQ(visao.m_nAtualizacoes, 0) << i;
        EXPECT_EQ(LerBytes(caminho), original) << i;
    }
}

// ------------------------------------------------------------------ Pareto
class ParettoParam : public EstudoEmArquivo {
protected:
    // Same scheme as the scenario fixture's helper, but this dialog is given the record as well as
    // the document, both before DoModal.
    int Executar(const std::function<void(CParettoParamDlg&)>& acao) {
        ExecucaoRoteirizada hook([&](CDialog& d) {
            acao(static_cast<CParettoParamDlg&>(d));
            return d.Resultado();
        });
        CParettoParamDlg dlg;
        dlg.m_pEstudo = doc.m_pEstudo;
        dlg.m_pDocumento = &doc;
        return dlg.DoModal();
    }
    // Gives null when the editor's widget is missing or is not a QLineEdit, which is why the first
    // Pareto test asserts it before use.
    static QLineEdit* Editor(CParettoParamDlg& d) { return qobject_cast<QLineEdit*>(d.m_editCelula.GetWidget()); }
    static std::string Celula(CParettoParamDlg& d, long r) { return d.m_grade.GetCellText(r, CParettoParamDlg::COLUNA_VALOR); }
    // Types a text into a threshold's cell through the in-cell editor and Enter.
    static void Digitar(CParettoParamDlg& d, long nLinha, const char* texto) {
        // F2 acts on the current cell, so row and column are set first. The old text is then
        // selected so that typing replaces it, and Return writes the cell and closes the editor.
        // Return on the costs row also moves the grid to row 2, so a caller must not rely on the
        // row staying where it was.
        d.m_grade.SetRow(nLinha);
        d.m_grade.SetCol(CParettoParamDlg::COLUNA_VALOR);
        QTest::keyClick(&d.m_grade, Qt::Key_F2);
        Editor(d)->selectAll();
        QTest::keyClicks(Editor(d), texto);
        QTest::keyClick(Editor(d), Qt::Key_Return);
    }
};

TEST_F(ParettoParam, UmNovoEstudoMostra95E90) {
    Executar([](CParettoParamDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Diagrama de Paretto"));
        const CMSHFlexGrid& g = d.m_grade;
        EXPECT_EQ(g.GetRows(), 3);
        EXPECT_EQ(g.GetCols(), 2);
        EXPECT_EQ(g.GetFixedRows(), 1);
        EXPECT_EQ(g.GetFixedCols(), 1);
        EXPECT_EQ(g.GetColWidth(0), 3000);
        EXPECT_EQ(g.GetColWidth(1), 1600);
        EXPECT_EQ(g.GetOption52(), 0);
        EXPECT_EQ(g.GetCellText(0, 0), "Diagrama de Paretto");
        EXPECT_EQ(g.GetCellText(0, 1), "% a ser analisado");
        EXPECT_EQ(g.GetCellText(1, 0), "Custos");
        EXPECT_EQ(g.GetCellText(2, 0), "Receitas");
        // Cells hold text with a decimal comma and two places, so a stored 95 reads "95,00".
        EXPECT_EQ(Celula(d, 1), "95,00");
        EXPECT_EQ(Celula(d, 2), "90,00");
        EXPECT_EQ(g.GetRow(), 1);
        EXPECT_EQ(g.GetCol(), 1);
        ASSERT_NE(Editor(d), nullptr);
        EXPECT_TRUE(Editor(d)->isHidden());
        // Six characters are just enough for the largest accepted value written in full, "100,00".
        EXPECT_EQ(Editor(d)->maxLength(), 6);
        EXPECT_EQ(Editor(d)->parentWidget(), &d.m_grade);
        EXPECT_EQ(Botao(d, IDOK)->text(), QString("&Aplicar"));
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_EQ(Botao(d, IDCANCEL)->text(), QString("Cancelar"));
        EXPECT_FALSE(d.m_btnAplicar.m_aIcones[0].imagem.isNull());
        EXPECT_FALSE(d.m_btnCancelar.m_aIcones[0].imagem.isNull());
        EXPECT_TRUE(d.m_btnAplicar.m_aIcones[1].imagem.isNull()) << "no second icon";
    });
}

TEST_F(ParettoParam, UmLimiteDeZeroOuMenosAbreVazio) {
    // A threshold of 0 shows as an empty cell, not as "0,00", while 12.5 in the other row shows
    // that the cells are filled independently.
    Estudo().dParetoCustos = 0;
    Estudo().dParetoReceitas = 12.5;
    Executar([](CParettoParamDlg& d) {
        EXPECT_EQ(Celula(d, 1), "");
        EXPECT_EQ(Celula(d, 2), "12,50");
    });
}

// One pair of typed thresholds and its outcome. The two numbers are read just when bAceito is
// true, so the refused cases carry zeros as filler. The name becomes the suffix of the test's
// name, where GoogleTest needs unique names made of letters and digits.
struct CasoLimite {
    const char* nome;
    const char* custos;   // typed into the costs cell
    const char* receitas; // typed into the revenues cell
    bool bAceito;
    double dCustos, dReceitas; // stored when accepted
};

class ParettoLimites : public ParettoParam, public ::testing::WithParamInterface<CasoLimite> {};

// Both bounds are inclusive; a value outside 0..100 answers "Valor Inconsistente !" with the
// dialog open, the cells and the record unchanged.
TEST_P(ParettoLimites, AplicarConfereCadaLimite) {
    const CasoLimite& c = GetParam();
    PromptsRoteirizados prompts;
    // The answer to the message box is queued before the dialog runs, because the box appears
    // inside the click on Aplicar. Accepted cases queue none.
    if (!c.bAceito) prompts.EsperarMensagem(0, IDOK);
    const int nResultado = Executar([&](CParettoParamDlg& d) {
        Digitar(d, 1, c.custos);
        Digitar(d, 2, c.receitas);
        // The texts are taken from the grid after editing, since the editor reformats what was
        // typed; comparing with the typed strings would fail for a value such as "80,5".
        const std::string sCustos = Celula(d, 1), sReceitas = Celula(d, 2);
        Botao(d, IDOK)->click();
        if (!c.bAceito) {
            // Resultado() reads IDCANCEL as long as no Aplicar has been accepted, so this value
            // shows that the refused click did not end the dialog with IDOK.
            EXPECT_EQ(d.Resultado(), IDCANCEL) << "the dialog stays open";
            EXPECT_EQ(Celula(d, 1), sCustos);
            EXPECT_EQ(Celula(d, 2), sReceitas);
            // A refused Aplicar leaves the dialog open, so the script has to close it through
            // Cancelar.
            Botao(d, IDCANCEL)->click();
        }
    });
    if (c.bAceito) {
        EXPECT_EQ(nResultado, IDOK);
        EXPECT_DOUBLE_EQ(Estudo().dParetoCustos, c.dCustos);
        EXPECT_DOUBLE_EQ(Estudo().dParetoReceitas, c.dReceitas);
        EXPECT_TRUE(doc.IsModified());
    } else {
        EXPECT_EQ(nResultado, IDCANCEL);
        // The count is asserted before element 0 is read; a missing message then fails the test
        // instead of indexing an empty list.
        ASSERT_EQ(prompts.m_mensagens.size(), 1u);
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Valor Inconsistente !");
        // The masks separate the button bits from the icon bits of the same value, so the two are
        // checked one at a time.
        EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_TYPEMASK, unsigned(MB_OK));
        EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
        EXPECT_TRUE(RegistroComoAntes());
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_TRUE(ResultadosIntactos(Estudo()));
    EXPECT_EQ(LerBytes(caminho), original) << "the study's next save takes the thresholds";
}

// The values 0 and 100 sit on the bounds, and 100,01 is the first two-decimal value above them.
// The refused cases pair one bad cell with a valid 50, so the refusal can come from that cell
// alone, and both rows are covered for too high and negative. "10.5" is refused although 10,5
// would be in range: a dot does not work as the decimal sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParettoLimites,
    ::testing::Values(CasoLimite{"Cem", "100", "100", true, 100, 100},
                      CasoLimite{"Zero", "0", "0", true, 0, 0},
                      CasoLimite{"Decimais", "80,5", "99,99", true, 80.5, 99.99},
                      CasoLimite{"CustosAcimaDeCem", "100,01", "50", false, 0, 0},
                      CasoLimite{"ReceitasAcimaDeCem", "50", "100,01", false, 0, 0},
                      CasoLimite{"CustosNegativos", "-1", "50", false, 0, 0},
                      CasoLimite{"ReceitasNegativas", "50", "-1", false, 0, 0},
                      CasoLimite{"PontoNaoEDecimal", "10.5", "50", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// A threshold out of range in the file shows as it is and is refused until it is mended.
TEST_F(ParettoParam, UmLimiteForaDaFaixaNoArquivoPrecisaSerCorrigido) {
    // The text "1234,50" has seven characters, one more than the editor lets a user type, yet the
    // cell shows it whole because it is filled from the record.
    Estudo().dParetoCustos = 1234.5;
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(0, IDOK);
    EXPECT_EQ(Executar([](CParettoParamDlg& d) {
                  EXPECT_EQ(Celula(d, 1), "1234,50");
                  Botao(d, IDOK)->click();
                  EXPECT_EQ(d.Resultado(), IDCANCEL) << "still open";
                  EXPECT_EQ(d.m_grade.GetRow(), 1) << "back on the refused cell";
                  // The dialog survived the refusal, so the same session can mend the cell and
                  // apply again; the one queued message covers the first click alone.
                  Digitar(d, 1, "60");
                  Botao(d, IDOK)->click();
              }),
              IDOK);
    EXPECT_EQ(Estudo().dParetoCustos, 60);
}

TEST_F(ParettoParam, CelulaVaziaEZero) {
    Executar([](CParettoParamDlg& d) {
        // The text is put straight into the grid, without the editor and its formatting. Aplicar
        // takes the empty cell as 0, which is within range, and leaves the revenues at their 90.
        d.m_grade.SetCellText(1, 1, "");
        Botao(d, IDOK)->click();
    });
    EXPECT_EQ(Estudo().dParetoCustos, 0);
    EXPECT_EQ(Estudo().dParetoReceitas, 90);
}

TEST_F(ParettoParam, AplicarSemMudancaNaoMarcaOEstudo) {
    // The thresholds go through text and back, 95 to "95,00" to 95, and an equal result must not
    // mark the study.
    EXPECT_EQ(Executar([](CParettoParamDlg& d) { Botao(d, IDOK)->click(); }), IDOK);
    EXPECT_TRUE(RegistroComoAntes());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ParettoParam, CancelarNaoMudaNada) {
    const std::vector<std::function<void(CParettoParamDlg&)>> saidas = {
        [](CParettoParamDlg& d) { Botao(d, IDCANCEL)->click(); },
        [](CParettoParamDlg& d) { d.reject(); },
    };
    for (const auto& sair : saidas) {
        EXPECT_EQ(Executar([&](CParettoParamDlg& d) {
                      // Typing changes the grid's cell and not the record, so leaving without
                      // Aplicar has nothing to undo.
                      Digitar(d, 1, "50");
                      sair(d);
                  }),
                  IDCANCEL);
        EXPECT_TRUE(RegistroComoAntes());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(LerBytes(caminho), original);
    }
}

// The in-cell editor: F2 or a typed character on an editable cell opens it over the cell;
// Enter writes the number and moves from costs to revenues; Esc closes nothing.
TEST_F(ParettoParam, OEditorDaCelula) {
    Executar([](CParettoParamDlg& d) {
        CMSHFlexGrid& g = d.m_grade;
        // The same line edit serves both cells, hidden between uses, so this pointer stays good
        // for the whole script.
        QLineEdit* e = Editor(d);
        QTest::keyClick(&g, Qt::Key_F2);
        ASSERT_TRUE(d.EditorAberto());
        EXPECT_EQ(e->text(), QString("95,00"));
        EXPECT_EQ(e->selectedText(), QString("95,00"));
        // Qt's default for Esc in a dialog is to reject it. Were the key passed on from the
        // editor, the whole dialog would close and the typing would be lost.
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_TRUE(d.EditorAberto()) << "Esc is swallowed";
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Up);
        EXPECT_EQ(g.GetRow(), 1) << "arrows stay in the editor";
        e->selectAll();
        QTest::keyClicks(e, "12,345");
        EXPECT_EQ(e->text(), QString("12,345"));
        QTest::keyClicks(e, "9");
        EXPECT_EQ(e->text(), QString("12,345")) << "six characters at most";
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_FALSE(d.EditorAberto());
        // The cell keeps two places, so 12,345 becomes "12,35".
        EXPECT_EQ(g.GetCellText(1, 1), "12,35");
        EXPECT_EQ(g.GetRow(), 2);

        // A typed character opens the editor with it in place of the cell's text.
        QTest::keyClick(&g, Qt::Key_7);
        ASSERT_TRUE(d.EditorAberto());
        EXPECT_EQ(e->text(), QString("7"));
        // This is the keypad key, where the step above used Return; both write the cell and close
        // the editor.
        QTest::keyClick(e, Qt::Key_Enter);
        EXPECT_EQ(g.GetCellText(2, 1), "7,00");
        EXPECT_EQ(g.GetRow(), 2) << "the revenues row stays";

        // The fixed cells swallow F2 and characters.
        g.SetCol(0);
        QTest::keyClick(&g, Qt::Key_F2);
        QTest::keyClick(&g, Qt::Key_5);
        EXPECT_FALSE(d.EditorAberto());
        EXPECT_EQ(g.GetCellText(2, 0), "Receitas");
        Botao(d, IDOK)->click();
    });
    // Aplicar stores what the cell shows, 12.35, and not the 12.345 that was typed.
    EXPECT_DOUBLE_EQ(Estudo().dParetoCustos, 12.35);
    EXPECT_DOUBLE_EQ(Estudo().dParetoReceitas, 7);
}

} // namespace
