#include "platform/core/GravacaoSegura.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::set<std::string> Nomes(const std::filesystem::path& pasta) {
    std::set<std::string> s;
    for (auto& e : std::filesystem::directory_iterator(pasta)) s.insert(e.path().filename().string());
    return s;
}

bool Gravar(const std::string& caminho, const std::string& texto) {
    GravacaoSegura g(caminho);
    return g.Aberta() && g.Escrever(texto.data(), texto.size()) && g.Concluir();
}

TEST(GravacaoSegura, TemporarioDeUmaGravacaoInterrompidaSaiNaProxima) {
    PastaTemporaria pasta;
    GravarBytes(pasta / "e.qrx", {'v'});
    // What a killed save leaves, and names that only look like it.
    const std::string abandonado = ".e.qrx.salvando-Ab12Z9";
    const std::set<std::string> outros = {
        "e.qrx",
        ".e.qrx.salvando-Ab12Z",      // one character short
        ".e.qrx.salvando-Ab12Z99",    // one too many
        ".e.qrx.salvando-Ab_2Z9",     // not what mkstemp makes
        ".outro.qrx.salvando-Ab12Z9", // another file's
        "e.qrx.salvando-Ab12Z9",      // no leading dot
        ".e.qrx.salvando-Pasta1",     // a folder
        ".e.qrx.salvando-Ligado",     // a link (to a file that stays too)
        "alvo",
        ".e.qrx.salvando-Viva00",     // a save still running holds it
    };
    GravarBytes(pasta / abandonado, {'x'});
    for (const std::string& n : outros)
        if (n != ".e.qrx.salvando-Pasta1" && n != ".e.qrx.salvando-Ligado" && n != "e.qrx") GravarBytes(pasta / n, {'o'});
    std::filesystem::create_directory(pasta / ".e.qrx.salvando-Pasta1");
    std::filesystem::create_symlink(pasta / "alvo", pasta / ".e.qrx.salvando-Ligado");
    int viva = ::open((pasta / ".e.qrx.salvando-Viva00").c_str(), O_RDWR);
    ASSERT_GE(viva, 0);
    ASSERT_EQ(::flock(viva, LOCK_EX), 0);

    ASSERT_TRUE(Gravar(pasta / "e.qrx", "novo"));
    EXPECT_EQ(Nomes(pasta.caminho()), outros);
    EXPECT_EQ(LerBytes(pasta / "e.qrx"), (std::vector<unsigned char>{'n', 'o', 'v', 'o'}));
    EXPECT_EQ(LerBytes(pasta / "alvo"), (std::vector<unsigned char>{'o'}));
    ::close(viva);
}

TEST(GravacaoSegura, DuasGravacoesDoMesmoArquivoNaoSeAtrapalham) {
    PastaTemporaria pasta;
    GravarBytes(pasta / "e.qrx", {'v'});
    GravacaoSegura a(pasta / "e.qrx");
    ASSERT_TRUE(a.Aberta());
    ASSERT_TRUE(a.Escrever("primeira", 8));
    {
        // The second one starts while the first is still writing: each has its own
        // temporary, and the first's is not taken for an abandoned one.
        GravacaoSegura b(pasta / "e.qrx");
        ASSERT_TRUE(b.Aberta());
        EXPECT_EQ(Nomes(pasta.caminho()).size(), 3u);
        ASSERT_TRUE(b.Escrever("segunda", 7));
        ASSERT_TRUE(b.Concluir());
    }
    ASSERT_TRUE(a.Concluir());
    EXPECT_EQ(Nomes(pasta.caminho()), std::set<std::string>{"e.qrx"});
    EXPECT_EQ(LerBytes(pasta / "e.qrx").size(), 8u) << "the last to finish wins";
}

} // namespace
