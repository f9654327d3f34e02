// The study's page setup (dialog 249) and its margins: switches written at once, lines only on
// "&Fechar" with the save question, protection, the margin conversions around the system's
// page-setup dialog (answered here by the print service) and dialog 187 without a printer.
#include "AplicacaoTeste.h"
#include "editor/CConfigurarPaginaDlg.h"
#include "editor/CMargensDlg.h"
#include "model/EstudoTeste.h"
#include "platform/Impressao.h"
#include "platform/core/Cp1252.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PaginaRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

struct ConfigurarPagina : ::testing::Test {
    AplicacaoTeste app{1};
    EstudoTeste estudo;
    PromptsRoteirizados prompts;
    // A reference into estudo, so it has to be declared after it. Through e the tests see what the
    // dialog writes as soon as it is written, without closing anything.
    RegistroEstudo& e = estudo.Estudo();

    void SetUp() override {
        cp1252::deUtf8("Primeira", e.szTitulo1);
        cp1252::deUtf8("Segunda", e.szTitulo2);
        e.bCabecalho = 1;
        e.bRodape = 1;
        e.bDataSistema = 0;
        e.bNumerarPaginas = 0;
        e.nMargemEsquerda = e.nMargemDireita = 1700;
        e.nMargemSuperior = e.nMargemInferior = 1440;
        // Cleared last, so a later IsModified() can only come from what the dialog did.
        estudo.Doc().SetModifiedFlag(false);
    }
    // Runs dialog 249 with f acting on it; f returns how it closes.
    int Executar(const std::function<int(CDialog&)>& f) {
        // The script is in place before DoModal and goes away after the dialog, as locals are
        // destroyed in reverse order.
        ExecucaoRoteirizada exec(f);
        CConfigurarPaginaDlg dlg;
        dlg.m_pDoc = &estudo.Doc();
        return dlg.DoModal();
    }
    static QCheckBox* Caixa(CDialog& d, unsigned nId) { return qobject_cast<QCheckBox*>(d.ControleFilho(nId)); }
    static QLineEdit* Linha(CDialog& d, unsigned nId) { return qobject_cast<QLineEdit*>(d.ControleFilho(nId)); }
    // OnOK may refuse to close; handing back Resultado() makes the script return what the dialog
    // itself decided and not a fixed IDOK.
    static int Fechar(CDialog& d) {
        d.OnOK();
        return d.Resultado();
    }
    static int Escapar(CDialog& d) {
        d.reject();
        return d.Resultado();
    }
};

TEST_F(ConfigurarPagina, ShowsTheRecordAndWritesEachSwitchAtOnce) {
    // Boxes 1106 and 1030 are the reverse of their fields: with bCabecalho = 1 box 1106 is
    // unchecked, a click makes the field 0 and a second one 1 again. Boxes 1058 and 1059 follow
    // bNumerarPaginas and bDataSistema directly, so with bDataSistema = 1 box 1059 starts checked.
    e.bDataSistema = 1;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
    Executar([&](CDialog& d) {
        EXPECT_EQ(Linha(d, 1001)->text().toStdString(), "Primeira");
        EXPECT_EQ(Linha(d, 1005)->text().toStdString(), "Segunda");
        EXPECT_EQ(Linha(d, 1001)->maxLength(), 50);
        EXPECT_TRUE(Caixa(d, 1059)->isChecked());
        EXPECT_FALSE(Caixa(d, 1058)->isChecked());
        EXPECT_FALSE(Caixa(d, 1106)->isChecked());
        EXPECT_FALSE(Caixa(d, 1030)->isChecked());
        Caixa(d, 1106)->click();
        EXPECT_EQ(e.bCabecalho, 0);
        Caixa(d, 1030)->click();
        EXPECT_EQ(e.bRodape, 0);
        Caixa(d, 1058)->click();
        EXPECT_EQ(e.bNumerarPaginas, 1);
        Caixa(d, 1059)->click();
        EXPECT_EQ(e.bDataSistema, 0);
        Caixa(d, 1106)->click();
        EXPECT_EQ(e.bCabecalho, 1);
        return Fechar(d);
    });
    EXPECT_TRUE(estudo.Doc().IsModified());
    EXPECT_STREQ(e.szTitulo1, "Primeira");
}

TEST_F(ConfigurarPagina, TheLinesReachTheRecordOnlyWithFecharWhichAsksToSave) {
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
    Executar([&](CDialog& d) {
        Linha(d, 1005)->setText("Avaliação de Máquinas");
        EXPECT_STREQ(e.szTitulo2, "Segunda");
        return Fechar(d);
    });
    // The record holds code page 1252 bytes, one for each letter, so the text is turned back into
    // UTF-8 before it is compared with the literal.
    EXPECT_EQ(cp1252::paraUtf8(e.szTitulo2), "Avaliação de Máquinas");
    EXPECT_STREQ(e.szTitulo1, "Primeira");
    EXPECT_TRUE(estudo.Doc().IsModified());
}

TEST_F(ConfigurarPagina, NothingChangedClosesWithoutAQuestion) {
    // No answer is queued in prompts: a question here would have none to take.
    Executar(Fechar);
    EXPECT_FALSE(estudo.Doc().IsModified());
}

TEST_F(ConfigurarPagina, EscapeDropsTheLinesButKeepsASwitchChangeAsAChangeOfTheStudy) {
    Executar([&](CDialog& d) {
        Linha(d, 1001)->setText("Outra");
        return Escapar(d);
    });
    EXPECT_STREQ(e.szTitulo1, "Primeira");
    EXPECT_FALSE(estudo.Doc().IsModified()) << "only a line was edited";
    Executar([&](CDialog& d) {
        Caixa(d, 1106)->click();
        return Escapar(d);
    });
    EXPECT_EQ(e.bCabecalho, 0);
    EXPECT_TRUE(estudo.Doc().IsModified()) << "the switch is in the record: closing the study must ask";
}

TEST_F(ConfigurarPagina, AProtectedStudyGreysTheLinesAndSwitchesButNotTheMargins) {
    // Protection counts only while bAcessoTotal is 0; the second run sets it to 1 with bProtegido
    // still 1, and switch 1106 is enabled again.
    e.bProtegido = 1;
    e.bAcessoTotal = 0;
    Executar([&](CDialog& d) {
        for (unsigned nId : {1106u, 1058u, 1059u, 1030u, 1001u, 1005u}) EXPECT_FALSE(d.ControleFilho(nId)->isEnabled()) << nId;
        EXPECT_TRUE(d.ControleFilho(1144)->isEnabled());
        EXPECT_TRUE(d.ControleFilho(IDOK)->isEnabled());
        return Escapar(d);
    });
    e.bAcessoTotal = 1;
    Executar([&](CDialog& d) {
        EXPECT_TRUE(d.ControleFilho(1106)->isEnabled());
        return Escapar(d);
    });
}

TEST_F(ConfigurarPagina, MarginsGoThroughThePageSetupInTheUnitsMeasureAndBack) {
    struct Caso {
        int nUnidade;
        int nTwips;
        int nMostrado;
        int nGuardado;
    };
    // Twips are taken to hundredths of a millimetre (unit 1) or thousandths of an inch, then to
    // the nearest ten, which is what two decimals of a centimetre or an inch can show. The way
    // back starts from that rounded value: 1180 * 1440 / 1000 = 1699.2, stored as 1699, so 1700
    // does not survive the trip.
    const Caso casos[] = {
        {1, 1700, 3000, 1701}, // 2998.6 -> 2999 -> 3000 hundredths of mm -> 1700.8
        {0, 1700, 1180, 1699}, // 1180.6 -> 1181 -> 1180 thousandths of inch
        {0, 1440, 1000, 1440},
        {2, 1440, 1000, 1440}, // points: inches too
    };
    for (const Caso& c : casos) {
        // The trace number joins unit and twips: 101700 is unit 1 with 1700.
        SCOPED_TRACE(c.nUnidade * 100000 + c.nTwips);
        app.DefinirUnidade(c.nUnidade);
        app.m_avisos.clear();
        e.nMargemEsquerda = e.nMargemDireita = e.nMargemSuperior = e.nMargemInferior = c.nTwips;
        estudo.Doc().SetModifiedFlag(false);
        PaginaRoteirizada pagina;
        Executar([&](CDialog& d) {
            qobject_cast<QPushButton*>(d.ControleFilho(1144))->click();
            // Leaving with Escape still keeps the margins: the click on the button has written
            // them by then.
            return Escapar(d);
        });
        ASSERT_EQ(pagina.m_dadas.size(), 1u);
        EXPECT_EQ(pagina.m_dadas[0], (Retangulo{c.nMostrado, c.nMostrado, c.nMostrado, c.nMostrado}));
        EXPECT_EQ(pagina.m_bMilimetros, c.nUnidade == 1);
        EXPECT_EQ(e.nMargemEsquerda, c.nGuardado);
        EXPECT_EQ(e.nMargemInferior, c.nGuardado);
        EXPECT_EQ(app.m_rectMargemPagina, (RECT{c.nGuardado, c.nGuardado, c.nGuardado, c.nGuardado}));
        EXPECT_EQ(app.m_avisos, std::vector<bool>{false});
        EXPECT_TRUE(estudo.Doc().IsModified());
    }
}

TEST_F(ConfigurarPagina, EachMarginGoesToItsOwnSideAndACancelChangesNothing) {
    PaginaRoteirizada pagina;
    pagina.m_novas = Retangulo{1000, 2000, 3000, 4000}; // hundredths of mm: left, top, right, bottom
    Executar([&](CDialog& d) {
        qobject_cast<QPushButton*>(d.ControleFilho(1144))->click();
        return Escapar(d);
    });
    // Hundredths of a millimetre times 1440 / 2540: 1000 gives 566.9, stored as 567, and 4000
    // gives 2267.7, stored as 2268. With four different values, two swapped sides would show at
    // once.
    EXPECT_EQ(e.nMargemEsquerda, 567);
    EXPECT_EQ(e.nMargemSuperior, 1134);
    EXPECT_EQ(e.nMargemDireita, 1701);
    EXPECT_EQ(e.nMargemInferior, 2268);

    pagina.m_resposta = ServicoImpressao::RespostaPagina::Cancelada;
    // The first run left the flag set and a notice recorded; both are cleared so that the
    // cancelled run is judged alone.
    estudo.Doc().SetModifiedFlag(false);
    app.m_avisos.clear();
    Executar([&](CDialog& d) {
        qobject_cast<QPushButton*>(d.ControleFilho(1144))->click();
        return Escapar(d);
    });
    EXPECT_EQ(e.nMargemEsquerda, 567);
    EXPECT_TRUE(app.m_avisos.empty());
    EXPECT_FALSE(estudo.Doc().IsModified());
}

TEST_F(ConfigurarPagina, WithoutAPrinterTheMarginsDialogServes) {
    PaginaRoteirizada pagina;
    pagina.m_resposta = ServicoImpressao::RespostaPagina::Falhou;
    prompts.EsperarMensagem(IDP_MEDIDA_FAIXA);
    bool bViu187 = false;
    // One script serves both dialogs, since 187 opens inside the click on 1144 while 249 is still
    // running; IdModelo() tells which one is calling.
    ExecucaoRoteirizada exec([&](CDialog& d) {
        if (d.IdModelo() == 249) {
            qobject_cast<QPushButton*>(d.ControleFilho(1144))->click();
            return Escapar(d);
        }
        bViu187 = true;
        EXPECT_EQ(d.IdModelo(), 187u);
        // Dialog 187 counts 568 twips to the centimetre: 1700 / 568 = 2.993 is shown as 2,99, and
        // 1440 / 568 = 2.535 as 2,54.
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.ControleFilho(1005))->text().toStdString(), "2,99 cm"); // left 1700
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.ControleFilho(1012))->text().toStdString(), "2,54 cm"); // top 1440
        qobject_cast<QLineEdit*>(d.ControleFilho(1007))->setText("60");
        d.OnOK();
        EXPECT_EQ(d.Resultado(), IDCANCEL) << "60 cm is refused";
        qobject_cast<QLineEdit*>(d.ControleFilho(1007))->setText("1");
        qobject_cast<QLineEdit*>(d.ControleFilho(1003))->setText("2");
        d.OnOK();
        return d.Resultado();
    });
    CConfigurarPaginaDlg dlg;
    dlg.m_pDoc = &estudo.Doc();
    dlg.DoModal();
    EXPECT_TRUE(bViu187);
    EXPECT_EQ(e.nMargemDireita, 568);
    EXPECT_EQ(e.nMargemInferior, 1136);
    // Fields nobody edited are read back from their text too: 2.99 * 568 = 1698.3 gives 1698 and
    // 2.54 * 568 = 1442.7 gives 1443. The typed 1 and 2 cm give 568 and 1136.
    EXPECT_EQ(e.nMargemEsquerda, 1698) << "as the field showed it";
    EXPECT_EQ(e.nMargemSuperior, 1443);
    EXPECT_EQ(app.m_rectMargemPagina, (RECT{1698, 1443, 568, 1136}));
    EXPECT_EQ(app.m_avisos, std::vector<bool>{false});
    EXPECT_TRUE(estudo.Doc().IsModified());
}

} // namespace
