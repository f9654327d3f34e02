// The editor's settings: the options of each report type in the settings store, the current
// unit, and the options sheet that edits them.
#include "editor/CAjudaDlg.h"
#include "editor/COpcoesSheet.h"
#include "editor/TiposDocumento.h"
#include "editor/janelas/AmbienteEditor.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <cstdint>

namespace {

using Settings = AmbienteEditor;

// The editor's settings are followed from the store into the application's COpcoesDocumento
// objects, then into the options sheet and back. CarregarOpcoes and GravarOpcoes move one report
// type's wrap and bar layouts between its object and a section of the store. The sheet tests set
// the objects first, then build the sheet and work its controls inside the scripted run: OnOK
// copies the choices to the application and OnCancel leaves it alone. Layout builds the bar lists
// that are stored and compared.
CDockState Layout(std::vector<CDockState::Barra> barras) {
    CDockState e;
    e.m_barras = std::move(barras);
    return e;
}

TEST_F(Settings, TypeOptionsRoundTripAndDefaultOnAFirstRun) {
    // Nothing stored: each type's default wrap and empty layouts.
    COpcoesDocumento* tipos[] = {&m_app.m_opcoesTexto, &m_app.m_opcoesRTF, &m_app.m_opcoesWord, &m_app.m_opcoesWrite};
    const char* secoes[] = {"Text", "RTF", "Word6", "Write"};
    const int padrao[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        // 7 is none of the defaults, so the value read below must have been written by the load.
        tipos[i]->m_nQuebra = 7;
        tipos[i]->CarregarOpcoes(secoes[i]);
        EXPECT_EQ(tipos[i]->m_nQuebra, padrao[i]) << secoes[i];
        EXPECT_TRUE(tipos[i]->m_estadoBarras.IsEmpty()) << secoes[i];
    }

    m_app.m_opcoesTexto.m_nQuebra = 2;
    m_app.m_opcoesTexto.m_estadoBarras = Layout({{59392, true, 4}, {32839, false, 4}, {59393, true, 0}});
    m_app.m_opcoesTexto.m_estadoBarrasAux = Layout({{59393, false, 0}});
    m_app.m_opcoesTexto.GravarOpcoes("Text");
    // A fresh object, so the wrap and the layouts compared below can come from the store alone.
    COpcoesDocumento lido(0);
    lido.CarregarOpcoes("Text");
    EXPECT_EQ(lido.m_nQuebra, 2);
    EXPECT_EQ(lido.m_estadoBarras, m_app.m_opcoesTexto.m_estadoBarras);
    EXPECT_EQ(lido.m_estadoBarrasAux, m_app.m_opcoesTexto.m_estadoBarrasAux);
}

TEST_F(Settings, DamagedLayoutsReadAsNone) {
    std::vector<unsigned char> b = Layout({{59392, false, 4}}).Serializar();
    // Bytes 8 to 11 hold the count; all ones reads as 4294967295 unsigned, far beyond the one bar
    // stored.
    b[8] = b[9] = b[10] = b[11] = 0xFF; // a bar count no record holds
    perfil::GravarBinario("RTF", "Layout2", b.data(), b.size());
    // Three bytes end before the count field even starts.
    perfil::GravarBinario("RTF", "LayoutAux2", "\1\2\3", 3);
    m_app.m_opcoesRTF.m_estadoBarras = Layout({{59393, true, 0}}); // what was there before goes
    m_app.m_opcoesRTF.CarregarOpcoes("RTF");
    EXPECT_TRUE(m_app.m_opcoesRTF.m_estadoBarras.IsEmpty());
    EXPECT_TRUE(m_app.m_opcoesRTF.m_estadoBarrasAux.IsEmpty());
}

TEST_F(Settings, AUnitOutsideTheFourGivesTheLocalesUnit) {
    struct Caso {
        QLocale locale;
        int nGuardado, nEsperado;
    };
    // Units 0 to 3 are accepted. 99, -1 and 4 fall outside and give the locale's unit, 1 for
    // Brazil and 0 for the United States; the last case keeps its 2 although Brazil's own unit is
    // 1.
    const Caso casos[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 99, 1},
        {QLocale(QLocale::English, QLocale::UnitedStates), 99, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates), -1, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates), 4, 0}, // a row that only names inches
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 2, 2},
    };
    for (const Caso& c : casos) {
        // The default locale is process-wide; the fixture's TearDown sets it back to C.
        QLocale::setDefault(c.locale);
        // No case expects 3, so a second call that did nothing would be noticed.
        m_app.DefinirUnidade(3);
        m_app.DefinirUnidade(c.nGuardado);
        EXPECT_EQ(m_app.ObterUnidade(), c.nEsperado) << c.locale.name().toStdString() << " " << c.nGuardado;
    }
}

// ---------------------------------------------------------------- the sheet
QRadioButton* Radio(CWnd& w, unsigned nId) { return qobject_cast<QRadioButton*>(w.ControleFilho(nId)); }
// The cast gives null for a control of another kind, so the id has to be a check box's; the
// callers use the result at once.
QCheckBox* Caixa(CWnd& w, unsigned nId) { return qobject_cast<QCheckBox*>(w.ControleFilho(nId)); }

using Sheet = AmbienteEditor;

TEST_F(Sheet, FirstRunShowsTheDefaultsAndEveryBarTicked) {
    COpcoesSheet s(IDS_OPCOES, nullptr, 0);
    ExecucaoRoteirizada exec([&](CDialog&) {
        EXPECT_EQ(s.windowTitle().toStdString(), "Opções");
        auto* abas = s.findChild<QTabWidget*>();
        EXPECT_EQ(abas->count(), 5);
        const char* titulos[] = {"Opções", "Texto", "Texto Rich ", "Word 6", "Write"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(abas->tabText(i).toStdString(), titulos[i]);
        EXPECT_TRUE(Radio(s.m_paginaUnidades, 1022)->isChecked()); // centimetres
        EXPECT_TRUE(Caixa(s.m_paginaUnidades, 1030)->isChecked());
        // The wrap buttons run against the ids: wrap 0 is 1027, 1 is 1025 and 2 is 1023. These
        // four are therefore the defaults 0, 1, 2, 2.
        const unsigned quebra[] = {1027, 1025, 1023, 1023};
        COpcoesTipoDocPage* paginas[] = {&s.m_paginaTexto, &s.m_paginaRTF, &s.m_paginaWord, &s.m_paginaWrite};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Radio(*paginas[i], quebra[i])->isChecked()) << i;
            // The layouts are empty on a first run, and an empty layout shows its bars as ticked.
            for (unsigned nCaixa : {1028u, 1029u, 1032u}) EXPECT_TRUE(Caixa(*paginas[i], nCaixa)->isChecked()) << i;
        }
        return IDCANCEL;
    });
    EXPECT_EQ(s.DoModal(), IDCANCEL);
}

TEST_F(Sheet, OkStoresTheChoicesAndChangesOnlyRecordedBars) {
    // On each type's page, box 1028 stands for bar 59392, 1029 for 32839 and 1032 for 59393. Bar
    // 32853 has no box among these and must come through OK unchanged.
    m_app.m_opcoesTexto.m_estadoBarras = Layout({{59392, true, 4}, {32839, true, 4}, {32853, true, 4}, {59393, true, 0}});
    m_app.m_opcoesWrite.m_estadoBarras = Layout({{59392, false, 4}, {32839, true, 4}});
    COpcoesSheet s(IDS_OPCOES, nullptr, 1);
    ExecucaoRoteirizada exec([&](CDialog&) {
        EXPECT_EQ(s.GetActiveIndex(), 1);
        // The Write page shows its layout: the toolbar hidden, the format bar shown, and the
        // status bar, which the layout does not record, clear.
        EXPECT_FALSE(Caixa(s.m_paginaWrite, 1028)->isChecked());
        EXPECT_TRUE(Caixa(s.m_paginaWrite, 1029)->isChecked());
        EXPECT_FALSE(Caixa(s.m_paginaWrite, 1032)->isChecked());
        Radio(s.m_paginaUnidades, 1024)->setChecked(true); // points
        Caixa(s.m_paginaUnidades, 1030)->setChecked(false);
        Caixa(s.m_paginaTexto, 1029)->setChecked(false);   // no format bar for text
        Radio(s.m_paginaTexto, 1025)->setChecked(true);
        Caixa(s.m_paginaWrite, 1032)->setChecked(true);    // not recorded: nothing to change
        for (unsigned nCaixa : {1028u, 1029u, 1032u}) Caixa(s.m_paginaRTF, nCaixa)->setChecked(false);
        Radio(s.m_paginaWord, 1027)->setChecked(true);
        // Called directly in place of a button click; Resultado() then holds the value DoModal
        // returns.
        s.OnOK();
        return s.Resultado();
    });
    EXPECT_EQ(s.DoModal(), IDOK);
    EXPECT_EQ(m_app.ObterUnidade(), 2);
    // 1440 twips are one inch, which is 72 points.
    EXPECT_EQ(m_app.FormatarMedida(1440, 2), "72 pt");
    EXPECT_EQ(m_app.m_bSelecaoPalavra, 0);
    EXPECT_EQ(m_app.m_opcoesTexto.m_estadoBarras,
              Layout({{59392, true, 4}, {32839, false, 4}, {32853, true, 4}, {59393, true, 0}}));
    EXPECT_EQ(m_app.m_opcoesWrite.m_estadoBarras, Layout({{59392, false, 4}, {32839, true, 4}}));
    EXPECT_TRUE(m_app.m_opcoesRTF.m_estadoBarras.IsEmpty()); // empty stays empty
    EXPECT_EQ(m_app.m_opcoesTexto.m_nQuebra, 1);
    EXPECT_EQ(m_app.m_opcoesRTF.m_nQuebra, 1);
    EXPECT_EQ(m_app.m_opcoesWord.m_nQuebra, 0);
    EXPECT_EQ(m_app.ObterOpcoesDocumento(TIPO_DOC_WORD6).m_nQuebra, 0);
    EXPECT_EQ(m_app.m_opcoesWrite.m_nQuebra, 2);

    // And what OK stored survives a restart.
    m_app.m_opcoesTexto.GravarOpcoes("Text");
    COpcoesDocumento lido(0);
    lido.CarregarOpcoes("Text");
    // Encontrar gives a pointer to the bar's record, so the bar has to be in the layout that was
    // read back.
    EXPECT_FALSE(lido.m_estadoBarras.Encontrar(32839)->bVisivel);
}

TEST_F(Sheet, CancelChangesNothing) {
    m_app.m_opcoesTexto.m_estadoBarras = Layout({{32839, true, 4}});
    COpcoesSheet s(IDS_OPCOES, nullptr, 0);
    ExecucaoRoteirizada exec([&](CDialog&) {
        Radio(s.m_paginaUnidades, 1021)->setChecked(true);
        Caixa(s.m_paginaTexto, 1029)->setChecked(false);
        Radio(s.m_paginaTexto, 1023)->setChecked(true);
        s.OnCancel();
        return s.Resultado();
    });
    EXPECT_EQ(s.DoModal(), IDCANCEL);
    // Unit 1, centimetres, is still current although another unit's button was checked before the
    // cancel.
    EXPECT_EQ(m_app.ObterUnidade(), 1);
    EXPECT_EQ(m_app.m_opcoesTexto.m_estadoBarras, Layout({{32839, true, 4}}));
    EXPECT_EQ(m_app.m_opcoesTexto.m_nQuebra, 0);
}

TEST_F(Sheet, StartsOnThePageOfTheReportsType) {
    // Page 0 holds the general options, so the types start at page 1. DOS text shares the text
    // page, and external Word 6 and embedded reports share the Word 6 page.
    const std::pair<int, unsigned> casos[] = {
        {TIPO_DOC_TEXTO, 1}, {TIPO_DOC_TEXTO_DOS, 1}, {TIPO_DOC_RTF, 2}, {TIPO_DOC_WRITE, 4},
        {TIPO_DOC_WORD6, 3}, {TIPO_DOC_WORD6_EXTERNO, 3}, {TIPO_DOC_EMBUTIDO, 3},
    };
    for (auto [nTipo, nPagina] : casos) EXPECT_EQ(COpcoesSheet::PaginaInicial(nTipo), nPagina) << nTipo;
    COpcoesSheet s(IDS_OPCOES, nullptr, COpcoesSheet::PaginaInicial(TIPO_DOC_WRITE));
    ExecucaoRoteirizada exec([&](CDialog&) {
        EXPECT_EQ(s.findChild<QTabWidget*>()->currentIndex(), 4);
        EXPECT_EQ(s.GetActivePage(), &s.m_paginaWrite);
        return IDCANCEL;
    });
    s.DoModal();
}

} // namespace

namespace {

// An application with a help file: it records what the help was asked.
class AplicacaoComAjuda : public CAplicacaoEditor {
public:
    bool TemAjuda() const override { return true; }
    // dwData carries the address of an id and help value pair. Both numbers are copied at once, so
    // the record does not depend on how long the caller's table lives.
    void WinHelp(std::uintptr_t dwData, unsigned nCmd) override {
        const auto* p = reinterpret_cast<const unsigned*>(dwData);
        m_pedidos.push_back({p[0], p[1], nCmd});
    }
    std::vector<std::array<unsigned, 3>> m_pedidos;
};

TEST_F(Sheet, HelpOnAControlGoesWithThePairOfTheActivePage) {
    // Exists beside the fixture's m_app and is built before the sheet; the help requests are
    // expected to reach this newer object.
    AplicacaoComAjuda app;
    COpcoesSheet s(IDS_OPCOES, nullptr, 1);
    ExecucaoRoteirizada exec([&](CDialog&) {
        EXPECT_TRUE(s.windowFlags() & Qt::WindowContextHelpButtonHint);
        // Shift+F1 is sent straight to the control, so the test does not depend on which window
        // has the focus.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
        QApplication::sendEvent(s.m_paginaTexto.ControleFilho(1029), &f1);
        s.SetActivePage(0);
        QApplication::sendEvent(s.m_paginaUnidades.ControleFilho(1024), &f1);
        return IDCANCEL;
    });
    s.DoModal();
    using P = std::array<unsigned, 3>;
    // In each record the first number is the control and the second the help value its page pairs
    // with it. 1029 therefore appears once as a control and once as a help value.
    EXPECT_EQ(app.m_pedidos, (std::vector<P>{P{1029, 1032, HELP_WM_HELP}, P{1024, 1029, HELP_WM_HELP}}));
}

} // namespace
