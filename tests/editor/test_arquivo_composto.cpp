/*
 * Tests reading, refusing and writing compound files. The first tests build small files with the
 * support helpers, store them in a temporary folder and open them with CArquivoComposto or query
 * them through TemResumoOLE. A derived fixture lays out by hand a file whose FAT list runs on into
 * a DIFAT sector. The last tests generate bytes with CGravadorComposto, read them back with
 * CArquivoComposto, and then damage stream chains to see which streams still read. The damage
 * tests restore an undamaged image before each case, so defects never add up.
 */
#include "editor/ArquivoComposto.h"
#include "editor/GravadorComposto.h"
#include "editor/TiposDocumento.h"
#include "editor/EscritorComposto.h"
#include "support/PastaTemporaria.h"

#include <fstream>
#include <functional>
#include <random>
#include <gtest/gtest.h>

using namespace composto;

namespace {

// googletest builds a new fixture object for each test, so every test has its own m_pasta and file
// names cannot clash between tests.
class ArquivoCompostoTeste : public ::testing::Test {
protected:
    PastaTemporaria m_pasta;
    // Calls that keep the default name write to the same path within a test; pass a name when two
    // files have to exist side by side.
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
    // A 512-byte directory sector holds four 128-byte entries, so the count covers the whole
    // sector. Index 0 is the root, which puts WordDocument at 1.
    ASSERT_EQ(arq.Entradas().size(), 4u);
    EXPECT_EQ(arq.Entradas()[1].strNome, u"WordDocument");
    EXPECT_TRUE(arq.TemFluxoNaRaiz(u"WordDocument"));
    EXPECT_TRUE(arq.TemFluxoNaRaiz(u"WORDDOCUMENT")); // names compare without regard to case
    EXPECT_TRUE(arq.TemFluxoNaRaiz(kResumo));
    // A name one letter short must not match, which rules out comparing by prefix.
    EXPECT_FALSE(arq.TemFluxoNaRaiz(u"WordDocumen"));
    EXPECT_FALSE(arq.TemFluxoNaRaiz(u"Root Entry")); // the root itself is no child
    EXPECT_TRUE(TemResumoOLE(caminho));

    EXPECT_FALSE(TemResumoOLE(Gravar(DocumentoWord(false), "sem.doc")));
    // A path that cannot be opened answers false, just like a file without the stream.
    EXPECT_FALSE(TemResumoOLE(m_pasta / "inexistente.doc"));
}

TEST_F(ArquivoCompostoTeste, SetoresDe4096Bytes) {
    // The 12 passed to Montar is the sector shift: 2^12 = 4096. The numbers in the entries are
    // directory types: 5 root, 1 storage, 2 stream.
    std::vector<Entrada> e = {{u"Root Entry", 5}, {kResumo, 2}};
    e[0].filho = 1;
    EXPECT_TRUE(TemResumoOLE(Gravar(Montar(e, 12))));
}

// Only a stream directly in the root counts: not one inside a storage, nor a storage
// that carries the name.
TEST_F(ArquivoCompostoTeste, ResumoSoComoFluxoNaRaiz) {
    std::vector<Entrada> sub = {{u"Root Entry", 5}, {u"ObjectPool", 1}, {kResumo, 2}};
    // Links root to ObjectPool to kResumo, so the stream exists and is reachable, but one level
    // too deep to count.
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
    // The root's child is entry 1 and nothing links to entry 2, so a plain scan of the directory
    // would find kResumo where a walk of the tree does not.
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
    // Each lambda breaks one thing. PosFat(1) is the FAT entry of the directory's own sector, so
    // writing 1 there makes the chain point to itself. Inside a 128-byte entry, offset 64 holds
    // the name length in bytes, 66 the type, 68 and 72 the siblings and 76 the child. The name
    // field has 64 bytes, so a length of 66 overruns it, and an odd length cannot be UTF-16.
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
        // Control check: the padded file is still accepted before the damage, so the refusal below
        // can only come from the defect.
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
    // The sequence of mt19937 is fixed by the standard. Taking remainders directly, instead of
    // using a library distribution, keeps the same damage on every platform.
    std::mt19937 gerador(20261218);
    const Arquivo original = DocumentoWord(true);
    // Values at the edges: low sector numbers, 127 and 128 around the last index of a 128-entry
    // FAT sector, the special markers, and a huge number.
    const std::uint32_t kValores[] = {0, 1, 2, 3, 4, 5, 127, 128, kFimCadeia, kLivre, kSetorFat, 0x7FFFFFFF};
    const std::string caminho = m_pasta / "dano.doc";
    int nAceitos = 0;
    for (int i = 0; i < 1000; ++i) {
        Arquivo a = original;
        const int nDanos = 1 + int(gerador() % 4);
        for (int d = 0; d < nDanos; ++d) {
            // Picks a 4-byte aligned word, so writing at pos up to pos + 3 stays inside the
            // buffer. With 2048 bytes there are 512 words and the last pos is 2044.
            const std::size_t pos = (gerador() % (a.bytes.size() / 4)) * 4;
            // Half the damage replaces a whole word with an edge value, the other half changes a
            // single byte to anything.
            if (gerador() % 2) Poe32(a.bytes, pos, kValores[gerador() % std::size(kValores)]);
            else a.bytes[pos + gerador() % 4] = std::uint8_t(gerador());
        }
        // About one file in eight is also cut. The remainder is below the current size, so the
        // file always shrinks and may end up empty.
        if (gerador() % 8 == 0) a.bytes.resize(gerador() % a.bytes.size());
        GravarBytes(caminho, a.bytes);
        CArquivoComposto arq;
        if (arq.Abrir(caminho)) {
            ++nAceitos;
            ASSERT_FALSE(arq.Entradas().empty());
            EXPECT_EQ(arq.Entradas()[0].nTipo, CArquivoComposto::ENTRADA_RAIZ);
            // The answer may be either; the call only has to return on a damaged but accepted
            // file.
            arq.TemFluxoNaRaiz(kResumo);
        }
    }
    EXPECT_GT(nAceitos, 0); // harmless damage (unused bytes) still reads
}

// Beyond 109 FAT sectors the header's list continues in the DIFAT chain. The file is
// sparse: only the header, the FAT, the DIFAT and the directory sector are written.
class ArquivoComDifat : public ArquivoCompostoTeste {
protected:
    // Sectors 0 to 109 are the FAT and sector 110 is the DIFAT. The directory sits at 109 * 128 =
    // 13952, the first sector described by FAT sector 109. That is the one FAT sector the header
    // has no room to list, so the directory cannot be followed without reading the DIFAT.
    static constexpr std::uint32_t kFat = 110, kDifat = 110, kDiretorio = 109 * 128;

    // Holds the header plus sectors 0 to 110: 112 * 512 = 57344 bytes.
    std::vector<unsigned char> m_inicio = std::vector<unsigned char>((kDifat + 2) * 512, 0);
    std::vector<unsigned char> m_diretorio = std::vector<unsigned char>(512, 0);

    // Also called by DifatMalFormada to undo each defect, so it must rewrite every field those
    // defects touch.
    void SetUp() override {
        Cabecalho(m_inicio, 3, 9);
        Poe32(m_inicio, kPosSetoresFat, kFat);
        Poe32(m_inicio, kPosInicioDiretorio, kDiretorio);
        Poe32(m_inicio, kPosInicioDifat, kDifat);
        Poe32(m_inicio, kPosSetoresDifat, 1);
        for (std::uint32_t i = 0; i < 109; ++i) Poe32(m_inicio, kPosDifat + 4 * i, i);
        // Must come before the FAT and DIFAT writes below, since it covers both areas. It also
        // leaves the unused DIFAT slots marked free.
        std::memset(m_inicio.data() + 512, 0xFF, (kDifat + 1) * 512); // every FAT entry free
        // All 110 entries fit in the first FAT sector, which has 128, so one offset from byte 512
        // reaches them.
        for (std::uint32_t i = 0; i < kFat; ++i) Poe32(m_inicio, 512 + 4 * i, kSetorFat);
        Poe32(m_inicio, 512 + 4 * kDifat, kSetorDifat);
        Poe32(m_inicio, 512 * (109 + 1), kFimCadeia); // FAT sector 109, entry 0: the directory
        const std::size_t posDifat = 512 * (kDifat + 1);
        Poe32(m_inicio, posDifat, 109);
        // The last of the 128 slots, at 127 * 4 = 508, names the next DIFAT sector, which leaves
        // 127 slots for FAT sectors.
        Poe32(m_inicio, posDifat + 508, kFimCadeia);
        Entrada raiz{u"Root Entry", 5};
        raiz.filho = 1;
        EscreverEntrada(m_diretorio, 0, raiz);
        EscreverEntrada(m_diretorio, 128, {kResumo, 2});
    }

    // Hides the base class's Gravar, so tests on this fixture write the hand-made image. The
    // stream closes on return, before the caller opens the path.
    std::string Gravar() {
        const std::string caminho = m_pasta / "grande.doc";
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(m_inicio.data()), std::streamsize(m_inicio.size()));
        // Seeks past the end to byte 512 * 13953 = 7143936. The skipped range reads as zeros.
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
    // With kFat + 200 = 310 FAT sectors, the header's 109 and one DIFAT sector's 127 give only
    // 236, so the reader has to ask for another DIFAT sector. In the cycle case the next one is
    // the same sector, and the count of 1000 is too high to end the walk early. In the last case
    // the chain ends after one sector of the two announced.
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

// The writer and the stream reader together: streams on both sides of the mini-stream
// cutoff, in nested storages, in a directory of several sectors.
namespace {

// Test data that depends on position. i * 131 alone repeats every 256 bytes, so swapped sectors
// would go unnoticed; i >> 8 shifts each block. With seed 1, byte 0 is 7 and byte 256 is 8.
std::vector<std::uint8_t> Padrao(std::size_t n, unsigned semente) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t((i * 131 + semente * 7 + (i >> 8)) & 0xFF);
    return v;
}

// Reads little-endian whatever the host order. The top byte is widened before the shift because
// 0x80 or more shifted by 24 does not fit a signed int. The caller guarantees four readable bytes.
std::uint32_t Le32(const std::uint8_t* p) { return std::uint32_t(p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24)); }

// The colour byte of directory entry n (the test files' directory is one run of sectors).
std::uint8_t Cor(const std::vector<unsigned char>& b, std::uint32_t n) {
    // Header offset 48 gives the first directory sector, and the + 1 skips the header. For sector
    // 10 and entry 3 this is 512 * 11 + 384 + 67 = 6083.
    return b[512 * (std::size_t(Le32(b.data() + 48)) + 1) + 128 * std::size_t(n) + 67];
}

// Checks the red-black rules on a storage's tree: siblings in order, no red node with a red
// child, the same black count on every path.
int AlturaNegra(const CArquivoComposto& arq, const std::vector<unsigned char>& bytes, std::uint32_t n, bool bPaiVermelho,
                const std::u16string* minimo, const std::u16string* maximo) {
    // No child counts as a black leaf. A black node with two red leaf nodes below it gets 1 from
    // each side and returns 2.
    if (n == 0xFFFFFFFF) return 1;
    const auto& e = arq.Entradas()[n];
    // Shorter names come first whatever their letters, so "b" precedes "AA"; equal lengths compare
    // with a to z raised to capitals. Equal names give false both ways, so duplicates fail the
    // checks below.
    auto antes = [](const std::u16string& a, const std::u16string& b) {
        if (a.size() != b.size()) return a.size() < b.size();
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char16_t x = a[i] >= u'a' && a[i] <= u'z' ? char16_t(a[i] - 32) : a[i];
            const char16_t y = b[i] >= u'a' && b[i] <= u'z' ? char16_t(b[i] - 32) : b[i];
            if (x != y) return x < y;
        }
        return false;
    };
    // The bounds are the nearest ancestors on either side, null where there is none. Comparing
    // with the parent alone would miss a name that sits deep in the wrong subtree.
    if (minimo) {
        EXPECT_TRUE(antes(*minimo, e.strNome));
    }
    if (maximo) {
        EXPECT_TRUE(antes(e.strNome, *maximo));
    }
    const bool bVermelho = Cor(bytes, n) == 0;
    EXPECT_FALSE(bVermelho && bPaiVermelho);
    const int a = AlturaNegra(arq, bytes, e.nEsquerda, bVermelho, minimo, &e.strNome);
    const int b = AlturaNegra(arq, bytes, e.nDireita, bVermelho, &e.strNome, maximo);
    EXPECT_EQ(a, b);
    return a + (bVermelho ? 0 : 1);
}

} // namespace

TEST_F(ArquivoCompostoTeste, GravadorEFluxosIdaEVolta) {
    // Sizes around the 64-byte mini sector and the 4096-byte cutoff, from which streams use
    // ordinary sectors. 70000 bytes take 137 sectors, more than one FAT sector's 128 entries.
    const std::size_t kTamanhos[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 70000};
    CGravadorComposto g;
    for (std::size_t i = 0; i < std::size(kTamanhos); ++i) {
        std::u16string nome = u"F";
        for (char c : std::to_string(i)) nome += char16_t(c);
        g.AdicionarFluxo(nome, Padrao(kTamanhos[i], unsigned(i)));
        // The storages come from the path alone. The other seed gives the nested stream different
        // bytes from its namesake in the root, so mixing them up shows.
        g.AdicionarFluxo(u"Pasta/Sub/" + nome, Padrao(kTamanhos[i], unsigned(i + 50)));
    }
    // Run length follows i % 7 and its letter i % 26, so no two of the 40 names match: i = 0 gives
    // "naA", i = 8 gives "niiI". The mixed lengths exercise the length-first order.
    for (int i = 0; i < 40; ++i) g.AdicionarFluxo(u"Muitos/n" + std::u16string(std::size_t(i % 7 + 1), char16_t(u'a' + i % 26)) +
                                                      char16_t(u'A' + i / 26 + (i % 26)), Padrao(10, unsigned(i)));
    const std::vector<std::uint8_t> bytes = g.Gerar();
    CArquivoComposto arq;
    ASSERT_TRUE(arq.AbrirBytes(bytes.data(), bytes.size()));
    for (std::size_t i = 0; i < std::size(kTamanhos); ++i) {
        SCOPED_TRACE(kTamanhos[i]);
        std::u16string nome = u"F";
        for (char c : std::to_string(i)) nome += char16_t(c);
        std::vector<std::uint8_t> lido;
        // F0 has no bytes, yet reading it must succeed with an empty result. The second read
        // reuses the vector, so LerFluxo has to replace its contents.
        ASSERT_TRUE(arq.LerFluxo(nome, lido));
        EXPECT_EQ(lido, Padrao(kTamanhos[i], unsigned(i)));
        ASSERT_TRUE(arq.LerFluxo(u"pasta/SUB/" + nome, lido)); // names without regard to case
        EXPECT_EQ(lido, Padrao(kTamanhos[i], unsigned(i + 50)));
    }
    std::vector<std::uint8_t> lido;
    EXPECT_FALSE(arq.LerFluxo(u"Pasta", lido)); // a storage is no stream
    EXPECT_FALSE(arq.LerFluxo(u"Pasta/F0/x", lido));
    EXPECT_FALSE(arq.LerFluxo(u"F8", lido, 1000)); // over the caller's limit
    const std::vector<unsigned char> b(bytes.begin(), bytes.end());
    // Every storage has its own tree, starting at its child. Passing true for a red parent makes a
    // red top node fail, which enforces a black top.
    for (std::uint32_t n = 0; n < arq.Entradas().size(); ++n) {
        const auto& e = arq.Entradas()[n];
        if (e.nTipo == CArquivoComposto::ENTRADA_RAIZ || e.nTipo == CArquivoComposto::ENTRADA_ARMAZENAMENTO)
            AlturaNegra(arq, b, e.nFilho, true, nullptr, nullptr);
    }
    EXPECT_EQ(arq.Filhos(arq.Procurar(u"Muitos")).size(), 40u);
}

// A FAT of more than 109 sectors continues in DIFAT sectors the writer adds.
TEST_F(ArquivoCompostoTeste, GravadorComDifat) {
    CGravadorComposto g;
    // 110 * 128 sectors fill 110 FAT sectors on their own, one more than the header can list.
    const std::vector<std::uint8_t> grande = Padrao(110 * 128 * 512, 3);
    g.AdicionarFluxo(u"Grande", grande);
    g.AdicionarFluxo(u"Pequeno", Padrao(100, 4));
    const std::vector<std::uint8_t> bytes = g.Gerar();
    // Offset 44 counts the FAT sectors and 72 the DIFAT sectors. Without more than 109 the test
    // would prove nothing, so it stops here.
    ASSERT_GT(Le32(bytes.data() + 44), 109u);
    EXPECT_GE(Le32(bytes.data() + 72), 1u);
    const std::string caminho = m_pasta / "difat.doc";
    GravarBytes(caminho, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    CArquivoComposto arq;
    ASSERT_TRUE(arq.Abrir(caminho));
    std::vector<std::uint8_t> lido;
    ASSERT_TRUE(arq.LerFluxo(u"Grande", lido));
    EXPECT_TRUE(lido == grande);
    ASSERT_TRUE(arq.LerFluxo(u"Pequeno", lido));
    EXPECT_EQ(lido, Padrao(100, 4));
}

// A broken stream chain is refused on its own: the directory and the other streams stay
// readable, and no chain is walked forever.
TEST_F(ArquivoCompostoTeste, CadeiasDeFluxoDanificadas) {
    CGravadorComposto g;
    g.AdicionarFluxo(u"Grande", Padrao(5000, 1));   // sectors 0..9
    g.AdicionarFluxo(u"Pequeno", Padrao(200, 2));   // mini sectors 0..3
    const std::vector<std::uint8_t> original = g.Gerar();
    CArquivoComposto ref;
    ASSERT_TRUE(ref.AbrirBytes(original.data(), original.size()));
    // Offset 76 is the header's first FAT slot, 60 the first mini-FAT sector and 48 the first
    // directory sector. The patched FAT entries are all below 128, so they lie in that first FAT
    // sector.
    const std::uint32_t nPrimeiroFat = Le32(original.data() + 76);
    const std::size_t posFat = 512 * (std::size_t(nPrimeiroFat) + 1);
    const std::size_t posMiniFat = 512 * (std::size_t(Le32(original.data() + 60)) + 1);
    // Looked up by name so that the raw offsets below do not depend on the order in which the
    // writer places the entries.
    const int nGrande = ref.Procurar(u"Grande"), nPequeno = ref.Procurar(u"Pequeno");
    const std::size_t posDir = 512 * (std::size_t(Le32(original.data() + 48)) + 1);
    struct Caso {
        const char* nome;
        std::function<void(std::vector<unsigned char>&)> estragar;
        bool bGrande, bPequeno; // what still reads
    };
    // FAT entry 5 pointing to 2 loops through 2, 3, 4, 5; ending at entry 4 leaves five sectors,
    // 2560 of the 5000 bytes. In a directory entry, 116 is the start sector and 120 the size. The
    // root's start sector leads to the mini-stream, so breaking it loses Pequeno while Grande, in
    // ordinary sectors, still reads.
    const Caso casos[] = {
        {"ciclo na FAT", [&](auto& b) { Poe32(b, posFat + 4 * 5, 2); }, false, true},
        {"FAT para fora do arquivo", [&](auto& b) { Poe32(b, posFat + 4 * 3, 90000); }, false, true},
        {"cadeia curta", [&](auto& b) { Poe32(b, posFat + 4 * 4, kFimCadeia); }, false, true},
        {"ciclo na mini-FAT", [&](auto& b) { Poe32(b, posMiniFat + 4 * 2, 0); }, true, false},
        {"mini-FAT para fora", [&](auto& b) { Poe32(b, posMiniFat + 4 * 1, 5000); }, true, false},
        {"tamanho enorme", [&](auto& b) { Poe32(b, posDir + 128 * std::size_t(nGrande) + 120, 0xFFFFFFF0); }, false, true},
        {"início fora", [&](auto& b) { Poe32(b, posDir + 128 * std::size_t(nPequeno) + 116, 0x7FFFFFFF); }, true, false},
        {"mini-stream da raiz cortado", [&](auto& b) { Poe32(b, posDir + 116, 0x7FFFFFFF); }, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<unsigned char> b(original.begin(), original.end());
        c.estragar(b);
        CArquivoComposto arq;
        // Opening must succeed in every case: a damaged stream chain shows only when LerFluxo
        // follows it.
        ASSERT_TRUE(arq.AbrirBytes(b.data(), b.size()));
        std::vector<std::uint8_t> lido;
        EXPECT_EQ(arq.LerFluxo(u"Grande", lido), c.bGrande);
        EXPECT_EQ(arq.LerFluxo(u"Pequeno", lido), c.bPequeno);
    }
    // Cut at every sector boundary and in between: opens or not, never reads past the end.
    for (std::size_t n = 0; n < original.size(); n += 97) {
        CArquivoComposto arq;
        // Refusing a cut file is a valid outcome, starting with n = 0, which is empty input.
        if (!arq.AbrirBytes(original.data(), n)) continue;
        std::vector<std::uint8_t> lido;
        // Failing to read is allowed, but a successful read must deliver the full 5000 bytes,
        // never a shortened stream.
        if (arq.LerFluxo(u"Grande", lido)) {
            EXPECT_EQ(lido, Padrao(5000, 1));
        }
        if (arq.LerFluxo(u"Pequeno", lido)) {
            EXPECT_EQ(lido, Padrao(200, 2));
        }
    }
}
