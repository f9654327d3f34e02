/*
 * Checks the study file byte by byte: how a save lays out the header and the list blocks, what
 * opening accepts, upgrades or refuses, and what a failed save leaves on disk. Studies are either
 * built in memory with marked records or opened from files of seeded noise, so a misplaced or
 * altered byte shows as a difference. Opening succeeds on the header alone, and CarregarListas
 * then brings in the blocks, with the tests setting the path in between. Whether the lists are
 * loaded decides if a save to the same path rewrites the whole file or only the header.
 */
#include "model/ArquivoEstudo.h"
#include "model/CQuorimexDoc.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "support/FifoSemTravar.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Record sizes in bytes; the tests add them up to find offsets, so two products and one input take
// R + 3 * I + 2 * B.
constexpr std::size_t R = sizeof(RegistroEstudo), I = sizeof(RegistroItem), B = sizeof(RegistroBalancoMassa);

// A document whose lists are loaded in memory with the given counts (in IndiceQuantidade
// order); every record is marked with its list and position in its first value.
std::unique_ptr<CQuorimexDoc> DocumentoComListas(const std::array<int, NUM_LISTAS_ITENS>& n) {
    auto doc = std::make_unique<CQuorimexDoc>();
    doc->m_pEstudo = new RegistroEstudo;
    InicializarRegistroEstudo(*doc->m_pEstudo, MargensPagina{});
    // Must stay in IndiceQuantidade order, because the position here also indexes the counts and
    // sets the mark. The order of the blocks in the file is a different one.
    CListaItens** listas[] = {&doc->m_pProdutos,    &doc->m_pInsumosPrincipais, &doc->m_pDemaisInsumos,
                              &doc->m_pEquipamentos, &doc->m_pBenfeitorias,      &doc->m_pCustosFixos,
                              &doc->m_pCustosVariaveis, &doc->m_pItensCaires};
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i) {
        *listas[i] = new CListaItens;
        (*listas[i])->SetSize(n[i]);
        // The second product gets 101 and the first main input 200. Marks stay distinct while a
        // list has at most 100 records.
        for (int k = 0; k < n[i]; ++k) (*listas[i])->GetAt(k)->adBase[0] = 100 * (i + 1) + k;
        doc->m_pEstudo->anQuantidade[i] = doc->m_pEstudo->anIncluidos[i] = n[i];
    }
    doc->m_pBalancoMassa = new CListaBalancoMassa;
    // There is one mass balance for each product, marked from 900 so as not to meet the marks of
    // the eight lists, which start at 100 to 800.
    doc->m_pBalancoMassa->SetSize(n[QTD_PRODUTOS]);
    for (int k = 0; k < n[QTD_PRODUTOS]; ++k) doc->m_pBalancoMassa->GetAt(k)->adCoeficiente[0] = 900 + k;
    doc->m_bListasCarregadas = 1;
    return doc;
}

// Copies the bytes because the offset need not be aligned for a double. It finds a mark only while
// the marked array is the first field of its record.
double PrimeiroValor(const std::vector<unsigned char>& bytes, std::size_t offset) {
    double d;
    std::memcpy(&d, bytes.data() + offset, sizeof d);
    return d;
}

// Random bytes that still pass as a study: everything else, reserved areas included, is noise.
std::vector<unsigned char> ArquivoAleatorio(const std::array<int, NUM_LISTAS_ITENS>& n, unsigned semente) {
    RegistroEstudo r;
    std::mt19937 g(semente);
    auto* p = reinterpret_cast<unsigned char*>(&r);
    // Noise covers padding and reserved fields as well, so a save that cleared or dropped them
    // would be noticed. The same seed gives the same bytes again.
    for (std::size_t i = 0; i < R; ++i) p[i] = static_cast<unsigned char>(g());
    // Seventeen characters and the closing zero, which opening needs to recognise a study.
    std::memcpy(&r, "Quorimex 1.561352\0", 18);
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i) r.anQuantidade[i] = n[i];
    // With this flag at 0 and a period below two years, opening would rewrite the file and spoil
    // the byte comparisons.
    r.bPeriodoPelaTMA = 1;
    // The size is worked out from the counts, so they must already be in the record.
    std::vector<unsigned char> bytes(TamanhoArquivoEstudo(r));
    std::memcpy(bytes.data(), &r, R);
    for (std::size_t i = R; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(g());
    return bytes;
}

TEST(ArquivoEstudo, DoisProdutosEUmInsumo) {
    PastaTemporaria pasta;
    // The clock is held while the record is initialised, so that a time taken from it cannot make
    // the bytes differ from the reference file.
    relogio::fixar(1772712000);
    auto doc = DocumentoComListas({2, 1, 0, 0, 0, 0, 0, 0});
    relogio::fixar(0);
    ASSERT_EQ(GravarArquivoEstudo(pasta / "e.qrx", doc.get()), 1);
    auto bytes = LerBytes(pasta / "e.qrx");
    ASSERT_EQ(bytes.size(), R + 3 * I + 2 * B);
    EXPECT_EQ(PrimeiroValor(bytes, R), 100);
    EXPECT_EQ(PrimeiroValor(bytes, R + I), 101);
    EXPECT_EQ(PrimeiroValor(bytes, R + 2 * I), 200);
    EXPECT_EQ(PrimeiroValor(bytes, R + 3 * I), 900); // the mass balance comes last
    EXPECT_EQ(PrimeiroValor(bytes, R + 3 * I + B), 901);

    EXPECT_EQ(BytesDeReferencia("estudo_2p_1i.qrx", bytes), bytes) << "the study file layout changed";
}

TEST(ArquivoEstudo, OrdemDosBlocos) {
    PastaTemporaria pasta;
    auto doc = DocumentoComListas({1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(GravarArquivoEstudo(pasta / "e.qrx", doc.get()), 1);
    auto bytes = LerBytes(pasta / "e.qrx");
    ASSERT_EQ(bytes.size(), R + 8 * I + B);
    // products, main inputs, other inputs, improvements, equipment, Caires, fixed, variable
    const int ordem[] = {QTD_PRODUTOS,     QTD_INSUMOS_PRINCIPAIS, QTD_DEMAIS_INSUMOS, QTD_BENFEITORIAS,
                         QTD_EQUIPAMENTOS, QTD_ITENS_CAIRES,       QTD_CUSTOS_FIXOS,   QTD_CUSTOS_VARIAVEIS};
    // The mark tells which list fills each place: the fourth holds 500, the improvements, and the
    // fifth 400, the equipment. The header counts as block 1, hence b + 2.
    for (int b = 0; b < 8; ++b) EXPECT_EQ(PrimeiroValor(bytes, R + b * I), 100 * (ordem[b] + 1)) << "block " << b + 2;
    EXPECT_EQ(PrimeiroValor(bytes, R + 8 * I), 900);
}

TEST(ArquivoEstudo, SemListasSoOCabecalho) {
    PastaTemporaria pasta;
    auto doc = DocumentoComListas({2, 1, 0, 0, 0, 0, 0, 0});
    // With the lists released there are no blocks in memory to write, and the document has no
    // earlier file to take them from.
    doc->LiberarListas();
    ASSERT_EQ(GravarArquivoEstudo(pasta / "e.qrx", doc.get()), 1);
    EXPECT_EQ(LerBytes(pasta / "e.qrx").size(), R);
}

TEST(ArquivoEstudo, ListaQueNaoBateComAContagemNaoGrava) {
    PastaTemporaria pasta;
    GravarBytes(pasta / "e.qrx", {1, 2, 3});
    auto doc = DocumentoComListas({2, 0, 0, 0, 0, 0, 0, 0});
    // The record now claims three products while the list holds two. The save has to notice before
    // it touches the file, which the three bytes written above reveal.
    doc->m_pEstudo->anQuantidade[QTD_PRODUTOS] = 3;
    EXPECT_EQ(GravarArquivoEstudo(pasta / "e.qrx", doc.get()), 0);
    EXPECT_EQ(LerBytes(pasta / "e.qrx"), (std::vector<unsigned char>{1, 2, 3})); // untouched
}

class AbrirEstudo : public ::testing::Test {
protected:
    // Declared before the document so that it is destroyed after it, and the folder still exists
    // while the document goes away.
    PastaTemporaria pasta;
    CQuorimexDoc doc;
};

TEST_F(AbrirEstudo, LidoEGravadoDeVoltaFicaIgualByteAByte) {
    auto original = ArquivoAleatorio({3, 2, 4, 1, 2, 5, 1, 2}, 7);
    GravarBytes(pasta / "a.qrx", original);
    ASSERT_TRUE(doc.OnOpenDocument(pasta / "a.qrx"));
    doc.SetPathName(pasta / "a.qrx", false);

    // The lists are not loaded, so the blocks of the copy must come from the opened file. Saving
    // must not load them as a side effect, as the check on m_bListasCarregadas shows.
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "copia.qrx")); // (c): a complete copy
    EXPECT_EQ(LerBytes(pasta / "copia.qrx"), original);
    EXPECT_FALSE(doc.m_bListasCarregadas);

    // Now the blocks come from memory, so equality also proves that loading kept the noise in
    // reserved fields.
    ASSERT_TRUE(doc.CarregarListas());
    EXPECT_EQ(doc.m_pItensCaires->GetSize(), 2);
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "a.qrx")); // (a): the whole file again
    EXPECT_EQ(LerBytes(pasta / "a.qrx"), original);
}

TEST_F(AbrirEstudo, BytesAlemDoUltimoBlocoSaoIgnorados) {
    auto bytes = ArquivoAleatorio({1, 1, 0, 0, 0, 0, 0, 0}, 3);
    // Extra bytes after the counted blocks must not count as a size error; only a file that is too
    // short is refused.
    bytes.insert(bytes.end(), 100, 0xAB);
    GravarBytes(pasta / "a.qrx", bytes);
    ASSERT_TRUE(doc.OnOpenDocument(pasta / "a.qrx"));
    doc.SetPathName(pasta / "a.qrx", false);
    EXPECT_TRUE(doc.CarregarListas());
}

TEST_F(AbrirEstudo, ContagensQueOArquivoNaoSustentaSaoRecusadas) {
    struct Caso {
        const char* nome;
        int lista;
        int valor;
        std::size_t cortar; // bytes taken off the end of a consistent file
    } casos[] = {
        {"falta o último registro", QTD_PRODUTOS, 2, 1},
        {"falta um byte do balanço de massa", QTD_PRODUTOS, 2, 1},
        {"contagem negativa", QTD_CUSTOS_FIXOS, -1, 0},
        {"mais produtos que a tabela de cenários", QTD_PRODUTOS, 501, 0},
        {"mais itens que uma lista comporta", QTD_BENFEITORIAS, 1001, 0},
        {"contagem absurda", QTD_EQUIPAMENTOS, 0x7FFFFFFF, 0},
        {"mais registros que o arquivo", QTD_CUSTOS_VARIAVEIS, 1000, 0},
    };
    for (const auto& c : casos) {
        std::array<int, NUM_LISTAS_ITENS> n{2, 1, 0, 0, 0, 0, 0, 0};
        auto bytes = ArquivoAleatorio(n, 11);
        bytes.resize(bytes.size() - c.cortar);
        RegistroEstudo r;
        std::memcpy(&r, bytes.data(), R);
        // Only the count changes; the file keeps the size made for two products and one input,
        // less any bytes cut off.
        r.anQuantidade[c.lista] = c.valor;
        std::memcpy(bytes.data(), &r, R);
        GravarBytes(pasta / "a.qrx", bytes);

        CQuorimexDoc d;
        // Opening does not check the counts, so it succeeds here. The refusal comes from
        // CarregarListas, which must leave no list behind, not even those whose counts were right.
        ASSERT_TRUE(d.OnOpenDocument(pasta / "a.qrx")) << c.nome;
        d.SetPathName(pasta / "a.qrx", false);
        EXPECT_FALSE(d.CarregarListas()) << c.nome;
        EXPECT_FALSE(d.m_bListasCarregadas);
        EXPECT_EQ(d.m_pProdutos, nullptr) << c.nome;
        EXPECT_EQ(d.m_pBalancoMassa, nullptr) << c.nome;
        // A study that cannot load its lists cannot be copied either.
        EXPECT_FALSE(d.OnSaveDocument(pasta / "copia.qrx")) << c.nome;
    }
}

TEST_F(AbrirEstudo, ArquivosQueNaoSaoEstudos) {
    // Every file that opens but holds no study says so, the short and the empty ones too.
    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    } casos[] = {
        {"vazio", {}},
        {"17 bytes", std::vector<unsigned char>(17, '1')},
        {"identificação errada", std::vector<unsigned char>(R, 'x')},
        {"reconhecido mas curto", {}},
    };
    casos[3].bytes.assign(reinterpret_cast<const unsigned char*>("Quorimex 1.561352"),
                          reinterpret_cast<const unsigned char*>("Quorimex 1.561352") + 18);
    // The right identification followed by zeros, one byte short of a full header: recognising the
    // text is not enough.
    casos[3].bytes.resize(R - 1, 0);
    for (const auto& c : casos) {
        GravarBytes(pasta / "x.qrx", c.bytes);
        // Made anew for every file, so the message count starts at zero. The expected answer is
        // queued before the open that asks for it.
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(292, IDOK);
        CQuorimexDoc d;
        EXPECT_FALSE(d.OnOpenDocument(pasta / "x.qrx")) << c.nome;
        ASSERT_EQ(prompts.m_mensagens.size(), 1u) << c.nome;
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Formato de Arquivo Inválido!");
        // A plain OK box: the framework gives it the warning icon.
        EXPECT_EQ(prompts.m_mensagens[0].nTipo, unsigned(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(LerBytes(pasta / "x.qrx"), c.bytes) << "nothing is written";
    }
}

TEST_F(AbrirEstudo, ArquivosQueNaoPodemSerAbertosDizemPorque) {
    // What is not a regular file is refused without waiting on it: a FIFO would block the
    // open for good.
    GravarBytes(pasta / "a.qrx", {1});
    std::filesystem::create_directory(pasta / "pasta.qrx");
    ASSERT_TRUE(CriarFifo(pasta / "fifo.qrx"));
    struct Caso {
        std::string caminho, nome, causa;
    };
    std::vector<Caso> casos = {
        {pasta / "nao%2existe.qrx", "nao%2existe.qrx", "o arquivo não existe"},
        {pasta / "pasta.qrx", "pasta.qrx", "é uma pasta, não um arquivo"},
        {pasta / "fifo.qrx", "fifo.qrx", "não é um arquivo comum"},
        {pasta / "a.qrx/b.qrx", "b.qrx", "o caminho não é válido"},
    };
    if (::geteuid() != 0) { // the superuser reads anything
        GravarBytes(pasta / "fechado.qrx", ArquivoAleatorio({0, 0, 0, 0, 0, 0, 0, 0}, 1));
        ::chmod((pasta / "fechado.qrx").c_str(), 0);
        casos.push_back({pasta / "fechado.qrx", "fechado.qrx", "acesso negado"});
    }
    for (const auto& c : casos) {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_FALHA_ABRIR_ARQUIVO, IDOK);
        CQuorimexDoc d;
        // Starts as true so that a call that never returned a result fails the check below as
        // well.
        bool ok = true;
        EXPECT_TRUE(SemTravar(pasta / "fifo.qrx", [&] { ok = d.OnOpenDocument(c.caminho); })) << c.nome;
        EXPECT_FALSE(ok) << c.nome;
        ASSERT_EQ(prompts.m_mensagens.size(), 1u) << c.nome;
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Não foi possível abrir o arquivo " + c.nome + ": " + c.causa + ".");
        EXPECT_EQ(prompts.m_mensagens[0].nTipo, unsigned(MB_OK | MB_ICONEXCLAMATION));
    }
}

TEST_F(AbrirEstudo, EstudoAntigoGanhaOPeriodoPelaTaxa) {
    // Periods of 0 and 1 are below the two-year minimum and switch to the period by rate; 2 and 30
    // are valid and leave the file as it was.
    for (int anos : {0, 1, 2, 30}) {
        auto bytes = ArquivoAleatorio({1, 0, 0, 0, 0, 0, 0, 0}, 5);
        RegistroEstudo r;
        std::memcpy(&r, bytes.data(), R);
        r.bPeriodoPelaTMA = 0;
        r.nAnosPeriodo = anos;
        std::memcpy(bytes.data(), &r, R);
        GravarBytes(pasta / "v.qrx", bytes);

        CQuorimexDoc d;
        ASSERT_TRUE(d.OnOpenDocument(pasta / "v.qrx"));
        bool atualiza = anos < 2;
        EXPECT_EQ(d.m_pEstudo->bPeriodoPelaTMA, atualiza ? 1 : 0) << anos;
        auto depois = LerBytes(pasta / "v.qrx");
        ASSERT_EQ(depois.size(), bytes.size());
        EXPECT_EQ(depois[offsetof(RegistroEstudo, bPeriodoPelaTMA)], atualiza ? 1 : 0) << "head rewritten on disk";
        // Puts the one expected change back, so that the comparison of the whole file covers every
        // other byte.
        depois[offsetof(RegistroEstudo, bPeriodoPelaTMA)] = 0;
        EXPECT_EQ(depois, bytes) << "nothing else changes";
        EXPECT_FALSE(d.IsModified());
        if (atualiza) {
            // No SetPathName was called here, so the path must have been set by the upgrade during
            // opening.
            EXPECT_EQ(d.GetPathName(), (pasta.caminho() / "v.qrx").string());
        }
    }
}

// The folder's entries other than the given ones: what a save left behind.
std::vector<std::string> OutrosArquivos(const std::filesystem::path& pasta, std::initializer_list<std::string> esperados) {
    std::vector<std::string> v;
    for (auto& e : std::filesystem::directory_iterator(pasta)) {
        std::string nome = e.path().filename().string();
        if (std::find(esperados.begin(), esperados.end(), nome) == esperados.end()) v.push_back(nome);
    }
    return v;
}

// Runs in the folder given, and goes back where it was.
class NaPasta {
public:
    explicit NaPasta(const std::filesystem::path& p) : m_anterior(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~NaPasta() { std::filesystem::current_path(m_anterior); }

private:
    std::filesystem::path m_anterior;
};

TEST_F(AbrirEstudo, AtualizacaoReescreveSoOCabecalhoDoArquivoAberto) {
    // Whatever lies after the counted blocks survives the upgrade, however the file was
    // named; a file whose counts it cannot hold is never written.
    struct Caso {
        const char* nome;
        bool bRelativo;
        int lista, valor; // a count changed after the file was made (lista < 0: none)
        bool bGrava;
    } casos[] = {
        {"caminho relativo", true, -1, 0, true},
        {"contagens zeradas, listas depois delas", true, QTD_PRODUTOS, 0, true},
        {"caminho completo", false, -1, 0, true},
        {"contagem negativa", true, QTD_CUSTOS_FIXOS, -3, false},
        {"mais registros que o arquivo", false, QTD_CUSTOS_VARIAVEIS, 40, false},
    };
    for (const auto& c : casos) {
        auto bytes = ArquivoAleatorio({2, 1, 1, 0, 1, 0, 1, 0}, 17);
        bytes.insert(bytes.end(), 3000, 0xCD); // what a mended head would recover
        RegistroEstudo r;
        std::memcpy(&r, bytes.data(), R);
        r.bPeriodoPelaTMA = 0;
        r.nAnosPeriodo = 0;
        if (c.lista >= 0) r.anQuantidade[c.lista] = c.valor;
        std::memcpy(bytes.data(), &r, R);
        GravarBytes(pasta / "v.qrx", bytes);

        CQuorimexDoc d;
        {
            // For a full path this changes to the folder it is already in. The block closes before
            // the path is checked, so a relative name must have been made absolute during opening.
            NaPasta aqui(c.bRelativo ? pasta.caminho() : std::filesystem::current_path());
            ASSERT_TRUE(d.OnOpenDocument(c.bRelativo ? "v.qrx" : pasta / "v.qrx")) << c.nome;
        }
        EXPECT_EQ(d.m_pEstudo->bPeriodoPelaTMA, 1) << c.nome;
        EXPECT_EQ(d.GetPathName(), (pasta.caminho() / "v.qrx").string()) << c.nome;
        auto depois = LerBytes(pasta / "v.qrx");
        // When the counts fit, one byte of the file changes. Otherwise the file stays as it was,
        // although the record in memory has the new flag in both cases.
        if (c.bGrava) bytes[offsetof(RegistroEstudo, bPeriodoPelaTMA)] = 1;
        EXPECT_EQ(depois, bytes) << c.nome;
        // Rewriting the header must not leave a working file in the folder.
        EXPECT_EQ(OutrosArquivos(pasta.caminho(), {"v.qrx"}), std::vector<std::string>{}) << c.nome;
    }
}

class GravarEstudo : public ::testing::Test {
protected:
    // Leaves the study open with its lists not loaded; tests that need them call CarregarListas. A
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        original = ArquivoAleatorio({2, 1, 1, 1, 1, 1, 1, 1}, 21);
        GravarBytes(pasta / "s.qrx", original);
        ASSERT_TRUE(doc.OnOpenDocument(pasta / "s.qrx"));
        doc.SetPathName(pasta / "s.qrx", false);
    }
    PastaTemporaria pasta;
    CQuorimexDoc doc;
    std::vector<unsigned char> original;
};

TEST_F(GravarEstudo, SemJanelaReescreveSoOCabecalho) {
    std::strcpy(doc.m_pEstudo->szCidade, "Uberaba");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "s.qrx"));
    EXPECT_FALSE(doc.IsModified());
    auto depois = LerBytes(pasta / "s.qrx");
    ASSERT_EQ(depois.size(), original.size());
    // The header must equal the record in memory and everything after it the original file, since
    // no list was loaded to write from.
    EXPECT_EQ(std::memcmp(depois.data(), doc.m_pEstudo, R), 0);
    EXPECT_TRUE(std::equal(depois.begin() + R, depois.end(), original.begin() + R));
}

TEST_F(GravarEstudo, EstudoNovoSemCaminhoGravaORegistro) {
    // This study was never opened from a file, so there are no blocks to carry over and the record
    // alone is a complete file.
    CQuorimexDoc novo;
    novo.m_pEstudo = new RegistroEstudo;
    InicializarRegistroEstudo(*novo.m_pEstudo, MargensPagina{});
    novo.SetModifiedFlag();
    ASSERT_TRUE(novo.OnSaveDocument(pasta / "novo.qrx"));
    EXPECT_EQ(LerBytes(pasta / "novo.qrx").size(), R);
    EXPECT_FALSE(novo.IsModified());
}

// The data-entry view as the save sees it.
class EdicaoFalsa : public CEdicaoPendente, public CViewBase {
public:
    bool EdicaoModificada() const override { return bModificada; }
    int LinhasEdicao() const override { return nLinhas; }
    int IncluidosEdicao() const override { return nIncluidos; }
    bool ValoresAlteradosEdicao() const override { return bValores; }
    // Clearing the flag here is how a test sees that the save reported back to the edit.
    void EdicaoGravada() override { bModificada = false; }
    CViewBase* VisaoEdicao() override { return this; }
    void OnUpdate(CViewBase*, long lHint, void*) override { dicas.push_back(lHint); }
    bool bModificada = true, bValores = true;
    int nLinhas = 0, nIncluidos = 0;
    std::vector<long> dicas;
};

// Keeps the hints it receives and the last sender, so that a test can check who was notified, how
// often and with what.
class VisaoResumo : public CViewBase {
public:
    void OnUpdate(CViewBase* pSender, long lHint, void*) override {
        dicas.push_back(lHint);
        remetente = pSender;
    }
    std::vector<long> dicas;
    CViewBase* remetente = nullptr;
};

TEST_F(GravarEstudo, JanelaDeDadosComEquipamentosNovosGravaAContagem) {
    ASSERT_TRUE(doc.CarregarListas());
    EdicaoFalsa edicao;
    VisaoResumo resumo;
    doc.AddView(&resumo);
    doc.AddView(&edicao);
    doc.m_pEdicaoPendente = &edicao;
    // The type of data being edited selects the count that the save takes from the window, here
    // the equipment.
    doc.m_pEstudo->nTipoDado = TIPO_DADO_OBSOLETISMO;
    doc.m_pEstudo->bCalculado = 1;
    // The file brought one item, so two more make the three lines reported below. The two must
    // agree, because a list that differs from its count is not saved.
    doc.m_pEquipamentos->Adicionar()->adBase[0] = 4242;
    doc.m_pEquipamentos->Adicionar();
    edicao.nLinhas = 3;
    // Differs from the number of lines, so a save that mixed up the two counts would be caught.
    edicao.nIncluidos = 2;
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "s.qrx"));
    EXPECT_EQ(doc.m_pEstudo->anQuantidade[QTD_EQUIPAMENTOS], 3);
    EXPECT_EQ(doc.m_pEstudo->anIncluidos[QTD_EQUIPAMENTOS], 2);
    EXPECT_EQ(doc.m_pEstudo->bCalculado, 0);
    EXPECT_FALSE(edicao.bModificada);
    EXPECT_EQ(resumo.dicas, std::vector<long>{HINT_DADOS_ALTERADOS});
    EXPECT_EQ(resumo.remetente, &edicao);
    EXPECT_TRUE(edicao.dicas.empty()) << "the sender is not updated";
    // The edit is local to this test while the document belongs to the fixture and lives longer,
    // so the pointer must not outlast it.
    doc.m_pEdicaoPendente = nullptr;

    CQuorimexDoc relido;
    // Reading back with a new document checks the file itself, not what stayed in memory.
    ASSERT_TRUE(relido.OnOpenDocument(pasta / "s.qrx"));
    relido.SetPathName(pasta / "s.qrx", false);
    ASSERT_TRUE(relido.CarregarListas());
    ASSERT_EQ(relido.m_pEquipamentos->GetSize(), 3);
    EXPECT_EQ(relido.m_pEquipamentos->GetAt(1)->adBase[0], 4242);
    EXPECT_EQ(LerBytes(pasta / "s.qrx").size(), original.size() + 2 * I);
}

TEST_F(GravarEstudo, CapitalDeGiroNaoMudaContagemMasLimpaOCalculo) {
    ASSERT_TRUE(doc.CarregarListas());
    EdicaoFalsa edicao;
    doc.m_pEdicaoPendente = &edicao;
    doc.m_pEstudo->nTipoDado = TIPO_DADO_CG_PRODUTOS;
    doc.m_pEstudo->bCalculado = 1;
    int antes[NUM_LISTAS_ITENS];
    std::memcpy(antes, doc.m_pEstudo->anQuantidade, sizeof antes);
    // Matches no list. If the save took it as a count for this type of data, the comparison of the
    // counts below would fail.
    edicao.nLinhas = 99;
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "s.qrx"));
    EXPECT_EQ(std::memcmp(antes, doc.m_pEstudo->anQuantidade, sizeof antes), 0);
    EXPECT_EQ(doc.m_pEstudo->bCalculado, 0);

    // Without changed values the results stay valid.
    edicao.bModificada = true;
    edicao.bValores = false;
    // Set again because the first save cleared it; this time it must survive.
    doc.m_pEstudo->bCalculado = 1;
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "s.qrx"));
    EXPECT_EQ(doc.m_pEstudo->bCalculado, 1);
    doc.m_pEdicaoPendente = nullptr;
}

TEST_F(GravarEstudo, FalhaDeGravacaoNaoDestroiOArquivoAnterior) {
    ASSERT_TRUE(doc.CarregarListas());
    doc.SetModifiedFlag();
    // The file system refuses files past 20 000 bytes.
    auto anterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    // Only the soft limit is lowered, so the process may raise it again without privileges. The
    // study has to be larger than this for the save to fail.
    limite.rlim_cur = 20000;
    setrlimit(RLIMIT_FSIZE, &limite);
    bool ok = doc.OnSaveDocument(pasta / "s.qrx");
    // Lifted before the checks, so that no other write of the test run meets the limit.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, anterior);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(LerBytes(pasta / "s.qrx"), original);
    std::size_t arquivos = 0;
    // Counts one for each regular file, so the study itself is the only one allowed.
    for (auto& e : std::filesystem::directory_iterator(pasta.caminho())) arquivos += e.is_regular_file();
    EXPECT_EQ(arquivos, 1u) << "no temporary file is left behind";
}

// The file system refuses files past a size, for as long as it lives; the signal that
// would end the program is ignored, as the program does.
class LimiteTamanho {
public:
    // The signal is ignored before the limit is set, so a write past it returns an error instead
    // of ending the process.
    explicit LimiteTamanho(rlim_t n) : m_sinal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit limite = m_antes;
        limite.rlim_cur = n;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Undoes the steps in reverse order: were the signal restored first, a write past the limit
    // could still end the process.
    ~LimiteTamanho() {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }

private:
    rlimit m_antes{};
    void (*m_sinal)(int);
};

TEST_F(GravarEstudo, FalhasDeGravacaoSaoInformadasENaoTocamOArquivo) {
    // A file the user made read-only, and one past the size limit, both with the lists
    // loaded (the whole file) and without (the head and a copy of the rest).
    struct Caso {
        const char* nome;
        bool bListas, bSomenteLeitura;
    } casos[] = {
        {"somente leitura, só o cabeçalho", false, true},
        {"somente leitura, arquivo inteiro", true, true},
        {"limite de tamanho, só o cabeçalho", false, false},
        {"limite de tamanho, arquivo inteiro", true, false},
    };
    for (const auto& c : casos) {
        CQuorimexDoc d;
        ASSERT_TRUE(d.OnOpenDocument(pasta / "s.qrx"));
        d.SetPathName(pasta / "s.qrx", false);
        if (c.bListas) {
            ASSERT_TRUE(d.CarregarListas());
        }
        std::strcpy(d.m_pEstudo->szCidade, "Uberaba");
        d.SetModifiedFlag();
        struct stat st {};
        ::stat((pasta / "s.qrx").c_str(), &st);
        // The mode expected after the failed save: read-only where the test sets it, otherwise the
        // one the file already had. A save that replaced the file could lose it.
        const unsigned nModo = c.bSomenteLeitura ? 0444u : unsigned(st.st_mode & 07777);
        ::chmod((pasta / "s.qrx").c_str(), nModo);
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO, IDOK);
        bool ok;
        if (c.bSomenteLeitura) {
            ok = d.DoFileSave();
        } else {
            // The limit lasts only for this block, so the checks and the next case run without it.
            LimiteTamanho limite(20000);
            ok = d.DoFileSave();
        }
        EXPECT_FALSE(ok) << c.nome;
        EXPECT_TRUE(d.IsModified()) << c.nome;
        EXPECT_EQ(prompts.m_mensagens.size(), 1u) << c.nome;
        EXPECT_EQ(LerBytes(pasta / "s.qrx"), original) << c.nome;
        ::stat((pasta / "s.qrx").c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, nModo) << c.nome;
        EXPECT_EQ(OutrosArquivos(pasta.caminho(), {"s.qrx"}), std::vector<std::string>{}) << c.nome;
        ::chmod((pasta / "s.qrx").c_str(), 0644);
    }
}

TEST_F(GravarEstudo, SoOCabecalhoMantemUmRestoGrandeByteAByte) {
    // 64 MB after the head, mostly holes, data here and there and a hole at the very end.
    constexpr std::uint64_t kResto = 64u << 20;
    // Offsets after the header. The last stretch starts 100 bytes before the 48 MB mark and so
    // runs across it, and the third starts at an uneven position.
    const std::uint64_t kTrechos[] = {0, 5u << 20, (32u << 20) + 12345, (48u << 20) - 100};
    // Works out the content from the position, so no second copy of 64 MB is needed. Data bytes
    // run from 1 to 251, so a stretch lost as zeros differs in every byte.
    auto byteEsperado = [&](std::uint64_t pos) -> unsigned char {
        for (std::uint64_t t : kTrechos)
            if (pos >= t && pos < t + 70000) return static_cast<unsigned char>((pos * 131 + t) % 251 + 1);
        return 0;
    };
    {
        int fd = ::open((pasta / "s.qrx").c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        // Cutting down to the header first discards the old blocks; growing the file again then
        // leaves zeros after the header, without writing them.
        ASSERT_EQ(::ftruncate(fd, off_t(R)), 0);
        ASSERT_EQ(::ftruncate(fd, off_t(R + kResto)), 0);
        std::vector<unsigned char> trecho(70000);
        for (std::uint64_t t : kTrechos) {
            for (std::size_t i = 0; i < trecho.size(); ++i) trecho[i] = byteEsperado(t + i);
            ASSERT_EQ(::pwrite(fd, trecho.data(), trecho.size(), off_t(R + t)), ssize_t(trecho.size()));
        }
        ::close(fd);
    }
    std::strcpy(doc.m_pEstudo->szCidade, "Uberaba");
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "s.qrx"));

    std::ifstream f(pasta / "s.qrx", std::ios::binary);
    std::vector<unsigned char> cabecalho(R);
    f.read(reinterpret_cast<char*>(cabecalho.data()), std::streamsize(R));
    EXPECT_EQ(std::memcmp(cabecalho.data(), doc.m_pEstudo, R), 0);
    std::vector<unsigned char> buf(1u << 20);
    std::uint64_t pos = 0, diferentes = 0;
    // The last read may come up short and fail while still delivering bytes, so gcount is checked
    // too.
    while (f.read(reinterpret_cast<char*>(buf.data()), std::streamsize(buf.size())) || f.gcount() > 0) {
        // Differences are counted and checked once at the end, instead of one expectation for each
        // of the 67 million bytes.
        for (std::streamsize i = 0; i < f.gcount(); ++i, ++pos) diferentes += buf[std::size_t(i)] != byteEsperado(pos);
    }
    // Catches a file that lost its final hole, which the byte comparison alone would miss because
    // it sees only the bytes read.
    EXPECT_EQ(pos, kResto);
    EXPECT_EQ(diferentes, 0u);
    EXPECT_EQ(OutrosArquivos(pasta.caminho(), {"s.qrx"}), std::vector<std::string>{});
}

TEST_F(GravarEstudo, PastaInexistenteFalha) {
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(pasta / "nao/existe.qrx"));
    // The changes are still unsaved, so the document has to go on saying so.
    EXPECT_TRUE(doc.IsModified());
}

TEST(InvalidarResultados, LimpaOQueCadaSinalPede) {
    struct Caso {
        bool economico, reedicao;
    } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (auto c : casos) {
        CQuorimexDoc doc;
        doc.m_pEstudo = new RegistroEstudo{};
        RegistroEstudo& r = *doc.m_pEstudo;
        r.bCalculado = 1;
        // Every scenario gets its own value, so index 6 holds 7 and index 0 holds 1; a value that
        // must survive can be told from a cleared one.
        for (int s = 0; s < 7; ++s) r.adValorEconomico[s] = r.adReservado[s] = s + 1;
        r.dValorAdotado = r.dValorBenfeitorias = r.dValorReedicao = r.dValorEquipamentos = 5;
        doc.InvalidarResultados(c.economico, c.reedicao);
        EXPECT_EQ(r.bCalculado, 0);
        EXPECT_EQ(r.adValorEconomico[6], c.economico ? 0 : 7);
        EXPECT_EQ(r.adReservado[0], c.economico ? 0 : 1);
        // The adopted value goes with either signal, while the fields around it answer to just
        // one.
        EXPECT_EQ(r.dValorAdotado, c.economico || c.reedicao ? 0 : 5);
        EXPECT_EQ(r.dValorBenfeitorias, c.reedicao ? 0 : 5);
        EXPECT_EQ(r.dValorReedicao, c.reedicao ? 0 : 5);
        // Not touched by either signal, even though it was set together with the values that are
        // cleared.
        EXPECT_EQ(r.dValorEquipamentos, 5);
    }
}

} // namespace
