#include "editor/ArquivoComposto.h"
#include "editor/TiposDocumento.h"
#include "editor/EscritorComposto.h"
#include "support/PastaTemporaria.h"

#include <fstream>
#include <functional>
#include <random>
#include <gtest/gtest.h>

using namespace composto;

namespace {

class ArquivoCompostoTeste : public ::testing::Test {
protected:
    PastaTemporaria m_pasta;
    std::string Gravar(const Arquivo& a, const std::string& nome = "c.doc") {
        const std::string caminho = m_pasta / nome;
        GravarBytes(caminho, a.bytes);
        return caminho;
    }
};

TEST_F(ArquivoCompostoTeste, LeDiretorioENomesDaRaiz) {
    const std::string caminho = Gravar(DocumentoWord(true));
    CArquivoComposto arq;
    ASSERT_TRUE(arq.Abrir(caminho));
    ASSERT_EQ(arq.Entradas().size(), 4u);
    EXPECT_EQ(arq.Entradas()[1].strNome, u"WordDocument");
    EXPECT_TRUE(arq.TemFluxoNaRaiz(u"WordDocument"));
    EXPECT_TRUE(arq.TemFluxoNaRaiz(u"WORDDOCUMENT")); // names compare without regard to case
    EXPECT_TRUE(arq.TemFluxoNaRaiz(kResumo));
    EXPECT_FALSE(arq.TemFluxoNaRaiz(u"WordDocumen"));
    EXPECT_FALSE(arq.TemFluxoNaRaiz(u"Root Entry")); // the root itself is no child
    EXPECT_TRUE(TemResumoOLE(caminho));

    EXPECT_FALSE(TemResumoOLE(Gravar(DocumentoWord(false), "sem.doc")));
    EXPECT_FALSE(TemResumoOLE(m_pasta / "inexistente.doc"));
}

TEST_F(ArquivoCompostoTeste, SetoresDe4096Bytes) {
    std::vector<Entrada> e = {{u"Root Entry", 5}, {kResumo, 2}};
    e[0].filho = 1;
    EXPECT_TRUE(TemResumoOLE(Gravar(Montar(e, 12))));
}

// Only a stream directly in the root counts: not one inside a storage, nor a storage
// that carries the name.
TEST_F(ArquivoCompostoTeste, ResumoSoComoFluxoNaRaiz) {
    std::vector<Entrada> sub = {{u"Root Entry", 5}, {u"ObjectPool", 1}, {kResumo, 2}};
    sub[0].filho = 1;
    sub[1].filho = 2;
    EXPECT_FALSE(TemResumoOLE(Gravar(Montar(sub), "sub.doc")));

    std::vector<Entrada> armazenamento = {{u"Root Entry", 5}, {kResumo, 1}};
    armazenamento[0].filho = 1;
    EXPECT_FALSE(TemResumoOLE(Gravar(Montar(armazenamento), "arm.doc")));
}

// Entries not reachable from the root's tree do not count either.
TEST_F(ArquivoCompostoTeste, EntradaSoltaNaoConta) {
    std::vector<Entrada> e = {{u"Root Entry", 5}, {u"WordDocument", 2}, {kResumo, 2}};
    e[0].filho = 1;
    EXPECT_FALSE(TemResumoOLE(Gravar(Montar(e))));
}

struct Defeito {
    const char* nome;
    std::function<void(Arquivo&)> estragar;
};

// Every break of the structure makes the file no compound file: no read past the end,
// no endless walk.
TEST_F(ArquivoCompostoTeste, ArquivoMalFormadoERecusado) {
    const Defeito defeitos[] = {
        {"ordem de bytes", [](Arquivo& a) { Poe16(a.bytes, kPosOrdem, 0xFEFF); }},
        {"versão", [](Arquivo& a) { Poe16(a.bytes, kPosVersao, 5); }},
        {"setor de 2^20", [](Arquivo& a) { Poe16(a.bytes, kPosDeslocSetor, 20); }},
        {"v3 com setor de 4096", [](Arquivo& a) { Poe16(a.bytes, kPosDeslocSetor, 12); }},
        {"só o cabeçalho", [](Arquivo& a) { a.bytes.resize(512); }},
        {"cabeçalho cortado", [](Arquivo& a) { a.bytes.resize(300); }},
        {"sem setores de FAT", [](Arquivo& a) { Poe32(a.bytes, kPosSetoresFat, 0); }},
        {"FAT enorme", [](Arquivo& a) { Poe32(a.bytes, kPosSetoresFat, 0x7FFFFFFF); }},
        {"setor de FAT fora do arquivo", [](Arquivo& a) { Poe32(a.bytes, kPosDifat, 9999); }},
        {"setor de FAT especial", [](Arquivo& a) { Poe32(a.bytes, kPosDifat, kFimCadeia); }},
        {"diretório fora do arquivo", [](Arquivo& a) { Poe32(a.bytes, kPosInicioDiretorio, 100); }},
        {"diretório fora da FAT", [](Arquivo& a) { Poe32(a.bytes, kPosInicioDiretorio, 5000); }},
        {"diretório vazio", [](Arquivo& a) { Poe32(a.bytes, kPosInicioDiretorio, kFimCadeia); }},
        {"diretório em ciclo", [](Arquivo& a) { Poe32(a.bytes, a.PosFat(1), 1); }},
        {"cadeia do diretório para um setor livre", [](Arquivo& a) { Poe32(a.bytes, a.PosFat(1), kLivre); }},
        {"cadeia do diretório além do arquivo", [](Arquivo& a) { Poe32(a.bytes, a.PosFat(1), 50); }},
        {"raiz de outro tipo", [](Arquivo& a) { a.bytes[a.PosEntrada(0) + 66] = 1; }},
        {"nome de tamanho ímpar", [](Arquivo& a) { Poe16(a.bytes, a.PosEntrada(1) + 64, 7); }},
        {"nome maior que o campo", [](Arquivo& a) { Poe16(a.bytes, a.PosEntrada(1) + 64, 66); }},
        {"filho fora do diretório", [](Arquivo& a) { Poe32(a.bytes, a.PosEntrada(0) + 76, 40); }},
        {"filho é a raiz", [](Arquivo& a) { Poe32(a.bytes, a.PosEntrada(0) + 76, 0); }},
        {"irmão a si mesmo", [](Arquivo& a) { Poe32(a.bytes, a.PosEntrada(1) + 72, 1); }},
        {"irmãos em ciclo", [](Arquivo& a) { Poe32(a.bytes, a.PosEntrada(2) + 68, 1); }},
        {"irmão numa entrada vazia", [](Arquivo& a) { a.bytes[a.PosEntrada(3) + 66] = 0; }},
        {"segundo setor de FAT livre", [](Arquivo& a) { Poe32(a.bytes, kPosSetoresFat, 2); }},
    };
    for (const Defeito& d : defeitos) {
        SCOPED_TRACE(d.nome);
        Arquivo a = DocumentoWord(true);
        a.bytes.resize(a.PosSetor(4), 0); // room for an extra sector or two
        ASSERT_TRUE(TemResumoOLE(Gravar(a)));
        d.estragar(a);
        const std::string caminho = Gravar(a);
        CArquivoComposto arq;
        EXPECT_FALSE(arq.Abrir(caminho));
        EXPECT_FALSE(TemResumoOLE(caminho));
    }
}

// Random damage to the header, FAT and directory (fixed seed): every answer comes back,
// and whatever is accepted has a root and only reachable children.
TEST_F(ArquivoCompostoTeste, DanoAleatorioSempreTermina) {
    std::mt19937 gerador(20261218);
    const Arquivo original = DocumentoWord(true);
    const std::uint32_t kValores[] = {0, 1, 2, 3, 4, 5, 127, 128, kFimCadeia, kLivre, kSetorFat, 0x7FFFFFFF};
    const std::string caminho = m_pasta / "dano.doc";
    int nAceitos = 0;
    for (int i = 0; i < 1000; ++i) {
        Arquivo a = original;
        const int nDanos = 1 + int(gerador() % 4);
        for (int d = 0; d < nDanos; ++d) {
            const std::size_t pos = (gerador() % (a.bytes.size() / 4)) * 4;
            if (gerador() % 2) Poe32(a.bytes, pos, kValores[gerador() % std::size(kValores)]);
            else a.bytes[pos + gerador() % 4] = std::uint8_t(gerador());
        }
        if (gerador() % 8 == 0) a.bytes.resize(gerador() % a.bytes.size());
        GravarBytes(caminho, a.bytes);
        CArquivoComposto arq;
        if (arq.Abrir(caminho)) {
            ++nAceitos;
            ASSERT_FALSE(arq.Entradas().empty());
            EXPECT_EQ(arq.Entradas()[0].nTipo, CArquivoComposto::ENTRADA_RAIZ);
            arq.TemFluxoNaRaiz(kResumo);
        }
    }
    EXPECT_GT(nAceitos, 0); // harmless damage (unused bytes) still reads
}

// Beyond 109 FAT sectors the header's list continues in the DIFAT chain. The file is
// sparse: only the header, the FAT, the DIFAT and the directory sector are written.
class ArquivoComDifat : public ArquivoCompostoTeste {
protected:
    static constexpr std::uint32_t kFat = 110, kDifat = 110, kDiretorio = 109 * 128;

    std::vector<unsigned char> m_inicio = std::vector<unsigned char>((kDifat + 2) * 512, 0);
    std::vector<unsigned char> m_diretorio = std::vector<unsigned char>(512, 0);

    void SetUp() override {
        Cabecalho(m_inicio, 3, 9);
        Poe32(m_inicio, kPosSetoresFat, kFat);
        Poe32(m_inicio, kPosInicioDiretorio, kDiretorio);
        Poe32(m_inicio, kPosInicioDifat, kDifat);
        Poe32(m_inicio, kPosSetoresDifat, 1);
        for (std::uint32_t i = 0; i < 109; ++i) Poe32(m_inicio, kPosDifat + 4 * i, i);
        std::memset(m_inicio.data() + 512, 0xFF, (kDifat + 1) * 512); // every FAT entry free
        for (std::uint32_t i = 0; i < kFat; ++i) Poe32(m_inicio, 512 + 4 * i, kSetorFat);
        Poe32(m_inicio, 512 + 4 * kDifat, kSetorDifat);
        Poe32(m_inicio, 512 * (109 + 1), kFimCadeia); // FAT sector 109, entry 0: the directory
        const std::size_t posDifat = 512 * (kDifat + 1);
        Poe32(m_inicio, posDifat, 109);
        Poe32(m_inicio, posDifat + 508, kFimCadeia);
        Entrada raiz{u"Root Entry", 5};
        raiz.filho = 1;
        EscreverEntrada(m_diretorio, 0, raiz);
        EscreverEntrada(m_diretorio, 128, {kResumo, 2});
    }

    std::string Gravar() {
        const std::string caminho = m_pasta / "grande.doc";
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(m_inicio.data()), std::streamsize(m_inicio.size()));
        f.seekp(std::streamoff(512) * (kDiretorio + 1));
        f.write(reinterpret_cast<const char*>(m_diretorio.data()), 512);
        return caminho;
    }
};

TEST_F(ArquivoComDifat, FatContinuaNaDifat) {
    EXPECT_TRUE(TemResumoOLE(Gravar()));
}

TEST_F(ArquivoComDifat, DifatMalFormada) {
    const std::size_t posProxima = 512 * (kDifat + 1) + 508;
    const std::pair<const char*, std::function<void()>> defeitos[] = {
        {"DIFAT em ciclo", [&] { Poe32(m_inicio, kPosSetoresFat, kFat + 200);
                                  Poe32(m_inicio, kPosSetoresDifat, 1000);
                                  Poe32(m_inicio, posProxima, kDifat); }},
        {"contagem da DIFAT curta", [&] { Poe32(m_inicio, kPosSetoresDifat, 0); }},
        {"DIFAT fora do arquivo", [&] { Poe32(m_inicio, kPosInicioDifat, 0x00FFFFFF); }},
        {"DIFAT acaba cedo", [&] { Poe32(m_inicio, kPosSetoresFat, kFat + 200);
                                   Poe32(m_inicio, kPosSetoresDifat, 2); }},
    };
    for (const auto& [nome, estragar] : defeitos) {
        SCOPED_TRACE(nome);
        SetUp();
        estragar();
        EXPECT_FALSE(TemResumoOLE(Gravar()));
    }
}

} // namespace
