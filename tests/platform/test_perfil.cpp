// Profile settings in a temporary store: integers, strings and binary values round trip; a
// binary value of the wrong size falls back to the caller's default; the recent files persist.
#include "platform/Aplicacao.h"
#include "platform/Perfil.h"

#include "support/PastaTemporaria.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Each test gets its own folder and so its own store. TearDown runs before the fixture's members
// are destroyed, so the store is closed while the folder still exists.
class Perfil : public ::testing::Test {
protected:
    void SetUp() override { perfil::UsarArquivo(pasta / "perfil.ini"); }
    void TearDown() override { perfil::Fechar(); }
    // Reopens the store from its file, as the next run of the program does.
    void Reabrir() {
        // Saving has to come before the store is pointed at the file again, since the tests then
        // expect to read their values from it.
        perfil::Gravar();
        perfil::UsarArquivo(pasta / "perfil.ini");
    }
    PastaTemporaria pasta;
};

// Four 32-bit integers make 16 bytes with no padding, which is what lets the tests compare values
// with memcmp and count on the size.
struct Margens {
    std::int32_t esquerda, topo, direita, base;
};

TEST_F(Perfil, ValuesRoundTripThroughTheFile) {
    EXPECT_EQ(perfil::LerInteiro("Options", "WordSel", 1), 1) << "absent: the default";
    EXPECT_EQ(perfil::LerTexto("Options", "Nada", "padrão"), "padrão");
    perfil::GravarInteiro("Options", "Units", 1);
    perfil::GravarInteiro("Options", "Maximized", 0);
    perfil::GravarTexto("Tip", "Nome", "Dica nº 1 — ação");
    Margens m{1700, 1440, 1700, 1440};
    perfil::GravarBinario("Options", "PageMargin", &m, sizeof m);
    Reabrir();
    EXPECT_EQ(perfil::LerInteiro("Options", "Units", 0), 1);
    // The defaults passed here differ from the stored values, so a lost 0 would show up as 7 and
    // not pass unnoticed.
    EXPECT_EQ(perfil::LerInteiro("Options", "Maximized", 7), 0);
    EXPECT_EQ(perfil::LerTexto("Tip", "Nome"), "Dica nº 1 — ação");
    Margens lido{};
    ASSERT_TRUE(perfil::LerBinarioFixo("Options", "PageMargin", &lido, sizeof lido));
    EXPECT_EQ(std::memcmp(&lido, &m, sizeof m), 0);
    // The section and value names are the program's own.
    QSettings s(QString::fromStdString(pasta / "perfil.ini"), QSettings::IniFormat);
    EXPECT_TRUE(s.contains("Options/PageMargin"));
    EXPECT_TRUE(s.contains("Tip/Nome"));
}

// The sizes lie around the 16 bytes of Margens: 12 and 0 are refused, 16 fits, and 20 is accepted
// with its tail left out.
TEST_F(Perfil, BinaryOfTheWrongSizeFallsBack) {
    struct Caso {
        const char* nome;
        std::size_t nBytes;
        bool bAceito;
    } casos[] = {{"curto", 12, false}, {"exato", 16, true}, {"longo", 20, true}, {"vazio", 0, false}};
    for (const Caso& c : casos) {
        std::vector<unsigned char> bytes(c.nBytes);
        // The bytes count up from 1, so the first four, 01 02 03 04, read as the little-endian
        // integer 0x04030201.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i + 1);
        perfil::GravarBinario("Options", c.nome, bytes.data(), bytes.size());
    }
    perfil::GravarTexto("Options", "texto", "não binário");
    Reabrir();
    for (const Caso& c : casos) {
        Margens m{1700, 1440, 1700, 1440};
        EXPECT_EQ(perfil::LerBinarioFixo("Options", c.nome, &m, sizeof m), c.bAceito) << c.nome;
        if (c.bAceito) { EXPECT_EQ(m.esquerda, 0x04030201) << c.nome << ": the first 16 bytes"; }
        else EXPECT_EQ(m.esquerda, 1700) << c.nome << ": the default stands";
    }
    Margens m{1, 2, 3, 4};
    EXPECT_FALSE(perfil::LerBinarioFixo("Options", "texto", &m, sizeof m));
    EXPECT_FALSE(perfil::LerBinarioFixo("Options", "ausente", &m, sizeof m));
    // Neither the text value nor the absent one may touch the caller's buffer.
    EXPECT_EQ(m.esquerda, 1);
}

TEST_F(Perfil, RecentFilesPersistUnderTheFrameworkSection) {
    {
        CWinApp app("Teste");
        app.LoadStdProfileSettings(5);
        // Adding a0 to a6 with room for five leaves a6, a5, a4, a3, a2; adding a3 again moves it
        // up without a duplicate, giving a3, a6, a5, a4, a2.
        for (int i = 0; i < 7; ++i) app.AddToRecentFileList(pasta / ("a" + std::to_string(i) + ".qrx"));
        app.AddToRecentFileList(pasta / "a3.qrx"); // again: moves to the top
        app.ExitInstance();
    }
    Reabrir();
    CWinApp app("Teste");
    app.LoadStdProfileSettings(5);
    std::vector<std::string> esperado;
    for (const char* n : {"a3", "a6", "a5", "a4", "a2"}) esperado.push_back(pasta / (std::string(n) + ".qrx"));
    EXPECT_EQ(app.ArquivosRecentes(), esperado);
    // File1 is the newest entry.
    EXPECT_EQ(perfil::LerTexto("Recent File List", "File1"), esperado[0]);
}

} // namespace
