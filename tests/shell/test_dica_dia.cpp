// The tip of the day: the tips file's reading rules (skipped lines, CR LF, wrap-around, long
// lines in pieces, the two encodings), the stored position checked before use, and the
// dialog's settings: "StartUp" on Fechar only, "FilePos" on every close, nothing without a file.
#include "shell/CDicaDiaDlg.h"
#include "shell/CQuorimexApp.h"

#include "platform/Perfil.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The tips a file gives, one reading after another.
std::vector<std::string> Ler(const std::string& bytes, int n) {
    ArquivoDicas a(bytes);
    std::vector<std::string> dicas;
    for (int k = 0; k < n; ++k) {
        std::string d;
        if (!a.LerProximaDica(d)) break;
        dicas.push_back(d);
    }
    return dicas;
}

TEST(ArquivoDicas, SkippedLinesLineEndsAndWrapAround) {
    struct Caso {
        const char* nome;
        std::string bytes;
        int nLeituras;
        std::vector<std::string> dicas;
    };
    const Caso casos[] = {
        {"skipped lines", "; nota\n\n  recuada\n\ttabulada\nPrimeira\nSegunda\n", 3, {"Primeira\n", "Segunda\n", "Primeira\n"}},
        {"CR LF gives no empty tips", "Um\r\n\r\n;x\r\nDois\r\n", 3, {"Um\n", "Dois\n", "Um\n"}},
        {"a last line without its end, then the first again", "A\nB", 3, {"A\n", "B", "A\n"}},
        {"a lone CR is no tip", "\rX\nY\n", 2, {"Y\n", "Y\n"}},
        {"a byte-order mark is not part of the first tip", "\xEF\xBB\xBFOl\xC3\xA1\n", 1, {"Olá\n"}},
        {"not UTF-8: Windows-1252", "Cota\xE7\xE3o m\xE9\x64ia\n", 1, {"Cotação média\n"}},
        {"no tip at all: the reading ends", ";a\n\n \n", 3, {}},
        {"empty file", "", 2, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Ler(c.bytes, c.nLeituras), c.dicas) << c.nome;
}

TEST(ArquivoDicas, ALongLineComesInPiecesThatNeverSplitACharacter) {
    // 1 500 characters of two bytes each: 999, then the remaining 501 with the line end.
    auto repetir = [](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += "\xC3\xA1"; // á
        return s;
    };
    const std::string linha = repetir(1500), mil = repetir(999), resto = repetir(501);
    EXPECT_EQ(Ler(linha + "\nFim\n", 3), (std::vector<std::string>{mil, resto + "\n", "Fim\n"}));
    // The same in Windows-1252 (one byte a character).
    EXPECT_EQ(Ler(std::string(1500, '\xE1') + "\n", 2), (std::vector<std::string>{mil, resto + "\n"}));
    // A remainder that begins with a blank is skipped like any such line.
    EXPECT_EQ(Ler(std::string(999, 'a') + " resto\nFim\n", 2), (std::vector<std::string>{std::string(999, 'a'), "Fim\n"}));
}

TEST(ArquivoDicas, OnlyTheStartOfALineOrOfAPieceIsAPosition) {
    const std::string longa(1200, 'x');
    const std::string bytes = "Um\nDois\n" + longa + "\nFim";
    ArquivoDicas a(bytes);
    const std::size_t nLonga = 8, nFim = nLonga + 1201;
    struct Caso {
        std::size_t p;
        bool bAceita;
    };
    const Caso casos[] = {{0, true},         {3, true},          {1, false},  {2, false},
                          {nLonga, true},    {nLonga + 999, true}, {nLonga + 500, false},
                          {nFim, true},      {nFim + 1, false},  {bytes.size(), true}, {bytes.size() + 1, false}};
    for (const Caso& c : casos) EXPECT_EQ(a.Posicionar(c.p), c.bAceita) << c.p;
    // A position between CR and LF is inside a line.
    ArquivoDicas crlf("Um\r\nDois\r\n");
    EXPECT_FALSE(crlf.Posicionar(3));
    EXPECT_TRUE(crlf.Posicionar(4));
    // Inside a two-byte character.
    ArquivoDicas utf8("\xC3\xA1\xC3\xA1\n");
    EXPECT_FALSE(utf8.Posicionar(1));
}

class DicaDia : public ::testing::Test {
protected:
    void SetUp() override {
        perfil::Abrir("Quorimex Software", "Quorimex");
        perfil::Configuracao().clear();
        std::memcpy(m_szPastaAnterior, g_szPastaPrograma, sizeof m_szPastaAnterior);
        std::snprintf(g_szPastaPrograma, sizeof g_szPastaPrograma, "%s", m_pasta.caminho().c_str());
    }
    void TearDown() override { std::memcpy(g_szPastaPrograma, m_szPastaAnterior, sizeof m_szPastaAnterior); }

    void Escrever(const std::string& bytes) {
        std::ofstream f(m_pasta / "tips.txt", std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    static bool TemValor(const char* valor) { return perfil::Configuracao().contains(QString("Tip/") + valor); }
    static int FilePos() { return perfil::LerInteiro("Tip", "FilePos", -1); }
    // The tip one opening shows, the dialog closed with Esc.
    static std::string Abrir() {
        CDicaDiaDlg dlg;
        return dlg.m_strDica;
    }

    PromptsRoteirizados m_prompts;
    PastaTemporaria m_pasta;
    char m_szPastaAnterior[260] = {};
    const std::string m_dicas = "; Dicas\nPrimeira\nSegunda\nTerceira\n";
};

TEST_F(DicaDia, EachOpeningContinuesWithTheFollowingTip) {
    Escrever(m_dicas);
    EXPECT_EQ(Abrir(), "Primeira\n");
    EXPECT_EQ(FilePos(), 17);
    EXPECT_EQ(Abrir(), "Segunda\n");
    EXPECT_EQ(Abrir(), "Terceira\n");
    EXPECT_EQ(Abrir(), "Primeira\n") << "after the last tip, the first again";
    EXPECT_FALSE(perfil::LerTexto("Tip", "TimeStamp").empty());
}

TEST_F(DicaDia, AStoredPositionThatIsNoLineStartStartsAgainAtTheTop) {
    Escrever(m_dicas);
    Abrir(); // stores the file's time
    for (int p : {1, 12, 20, 35, 10000, -5}) {
        perfil::GravarInteiro("Tip", "FilePos", p);
        EXPECT_EQ(Abrir(), "Primeira\n") << p;
    }
    perfil::GravarInteiro("Tip", "FilePos", 17);
    EXPECT_EQ(Abrir(), "Segunda\n") << "a line's start is taken";
    // A new modification time starts again from the first tip, however far the position went.
    perfil::GravarTexto("Tip", "TimeStamp", "Mon Jan  1 00:00:00 2001");
    perfil::GravarInteiro("Tip", "FilePos", 17);
    EXPECT_EQ(Abrir(), "Primeira\n");
}

TEST_F(DicaDia, NextTipAndTheSettingsWrittenOnClosing) {
    Escrever(m_dicas);
    // Fechar with the box unticked: "StartUp" = 1; the position follows the tips shown.
    {
        ExecucaoRoteirizada fechar([](CDialog& d) {
            auto& dlg = static_cast<CDicaDiaDlg&>(d);
            EXPECT_EQ(d.GetDlgItemText(IDC_TEXTO_DICA), "Primeira\n");
            EXPECT_TRUE(d.GetDlgItem(IDC_PROXIMA_DICA)->IsWindowEnabled());
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_MOSTRAR_DICA), 1);
            d.SendMessage(WM_COMMAND, IDC_PROXIMA_DICA);
            EXPECT_EQ(d.GetDlgItemText(IDC_TEXTO_DICA), "Segunda\n");
            EXPECT_EQ(dlg.m_strDica, "Segunda\n");
            d.CheckDlgButton(IDC_MOSTRAR_DICA, 0);
            d.SendMessage(WM_COMMAND, IDOK);
            return d.Resultado();
        });
        CDicaDiaDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_EQ(perfil::LerInteiro("Tip", "StartUp", -1), 1);
    EXPECT_EQ(FilePos(), 25);
    // Esc with the box ticked again: "StartUp" stays; the position moves on all the same.
    {
        ExecucaoRoteirizada esc([](CDialog& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_MOSTRAR_DICA), 0) << "switched off";
            d.CheckDlgButton(IDC_MOSTRAR_DICA, 1);
            d.SendMessage(WM_COMMAND, IDCANCEL);
            return d.Resultado();
        });
        CDicaDiaDlg dlg;
        EXPECT_EQ(dlg.m_strDica, "Terceira\n");
        EXPECT_FALSE(dlg.m_bMostrar);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(perfil::LerInteiro("Tip", "StartUp", -1), 1);
    EXPECT_EQ(FilePos(), 34);
}

TEST_F(DicaDia, NoFileSaysSoDisablesNextAndWritesNothing) {
    ExecucaoRoteirizada abrir([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_TEXTO_DICA), "Arquivo de dicas inexistente");
        EXPECT_FALSE(d.GetDlgItem(IDC_PROXIMA_DICA)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, IDCANCEL);
        return d.Resultado();
    });
    {
        CDicaDiaDlg dlg;
        dlg.DoModal();
    }
    EXPECT_FALSE(TemValor("FilePos"));
    EXPECT_FALSE(TemValor("TimeStamp"));
    EXPECT_FALSE(TemValor("StartUp"));
}

TEST_F(DicaDia, AFileThatCannotBeReadIsReportedAndKeepsThePosition) {
    std::filesystem::create_directory(m_pasta / "tips.txt");
    perfil::GravarInteiro("Tip", "FilePos", 17);
    m_prompts.EsperarMensagem(IDS_DICAS_ILEGIVEIS);
    EXPECT_EQ(Abrir(), "");
    EXPECT_EQ(FilePos(), 17);
}

TEST_F(DicaDia, StartUpBuildsOneDialogAndReadsOneTipShownOrNot) {
    Escrever(m_dicas);
    CQuorimexApp app;
    app.DefinirLinhaComando({});
    int nMostradas = 0;
    ExecucaoRoteirizada contar([&nMostradas](CDialog& d) {
        ++nMostradas;
        EXPECT_EQ(d.IdModelo(), 237u);
        return IDCANCEL;
    });
    app.MostrarDicaInicio();
    EXPECT_EQ(nMostradas, 1);
    EXPECT_EQ(FilePos(), 17);
    // Switched off: not shown, and its tip is passed over.
    perfil::GravarInteiro("Tip", "StartUp", 1);
    app.MostrarDicaInicio();
    EXPECT_EQ(nMostradas, 1);
    EXPECT_EQ(FilePos(), 25);
    // Embedded: no tip at all.
    app.DefinirLinhaComando({"-embedding"});
    app.MostrarDicaInicio();
    EXPECT_EQ(FilePos(), 25);
}

} // namespace
