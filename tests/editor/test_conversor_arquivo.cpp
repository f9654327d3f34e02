// The report's file classes: the converter handshake against a fake module, saving through
// a temporary file, progress texts, the MS-DOS text file and the modules' glue.
#include "converters/comum/ModuloConversor.h"
#include "editor/CArquivoOEM.h"
#include "editor/CConversorArquivo.h"
#include "support/PastaTemporaria.h"
#include "support/qt/JanelasTeste.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The fake module takes its orders from the file it is given to read: "dados 10000" yields
// Padrao(10000), "erro" a failure, "cedo" an end without data, "sem-fim" data without end,
// "caminho" the path it received. When saving, the target's name chooses the failure.
const std::string kFalso = QRX_CONVERSOR_FALSO;

void Gravar(const std::string& caminho, const std::string& conteudo) {
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Letters repeat every 26, and 4096 is no multiple of 26 (the second chunk begins with 'o', the
// third with 'c'), so a lost, repeated or swapped chunk changes the text.
std::string Padrao(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// Every status text, in order, with a frame that is only a pointer the file never uses
// itself (the text goes through ExibirStatus).
template <class Base, class... Args>
class Registrado : public Base {
public:
    Registrado(std::vector<std::string>& textos, Args... args) : Base(args...), m_textos(textos) {}
    // Destruction's texts are this class's too.
    ~Registrado() override { this->EncerrarProgresso(); }
    // Held by reference: the vector must outlive the object, and tests that want the texts of
    // destruction close the object's scope before they look.
    std::vector<std::string>& m_textos;

protected:
    // A call made from the base class's destructor would reach the base version, because by then
    // this part of the object is gone. That is why this class's destructor ends the progress
    // itself.
    void ExibirStatus(const std::string& texto) override { m_textos.push_back(texto); }
};
using ConversorRegistrado = Registrado<CConversorArquivo, std::string, CFrameWnd*>;
using ProgressoRegistrado = Registrado<CArquivoProgresso, CFrameWnd*>;

// Made on the first call and never deleted, so the frame stays valid to the end of the process,
// also for objects destroyed late.
CFrameWnd* QualquerFrame() {
    static janelas_teste::Ambiente* amb = new janelas_teste::Ambiente;
    return amb->m_pPrincipal;
}

// Ends at the first read of 0 bytes. Only the n bytes delivered are appended, because a read may
// give fewer than asked for; nPedaco must be above 0 or nothing is read.
std::string LerTudo(CFile& f, unsigned nPedaco) {
    std::string s;
    std::vector<char> buf(nPedaco);
    for (unsigned n; (n = f.Read(buf.data(), nPedaco)) > 0;) s.append(buf.data(), n);
    return s;
}

} // namespace

TEST(ConversorArquivo, ReadingDeliversEveryChunkWholeWhateverTheCallersCount) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "a.falso";
    Gravar(arquivo, "dados 10000");
    // The module's buffer holds 4096 bytes, so these counts take it in small bites, exactly,
    // across its edge and with more room than the whole text needs.
    for (unsigned nPedaco : {1u, 1000u, 4096u, 7000u, 20000u}) {
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
        EXPECT_TRUE(f.TemTrabalhador());
        EXPECT_EQ(LerTudo(f, nPedaco), Padrao(10000)) << nPedaco;
        EXPECT_TRUE(f.Concluido());
        EXPECT_FALSE(f.ErroConversao());
        // At the end nothing is copied, so even a null buffer is accepted.
        EXPECT_EQ(f.Read(nullptr, 10), 0u); // stays at the end
    }
}

TEST(ConversorArquivo, ConverterErrorOrEarlyEndOnTheFirstChunk) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "a.falso";
    {
        Gravar(arquivo, "erro");
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
        char buf[100];
        try {
            // The module's error comes out of the first Read as an exception, not as a short
            // count. It is thrown once: the later Read returns 0, so a caller that goes on sees a
            // plain end.
            f.Read(buf, sizeof buf);
            FAIL() << "no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::genericException);
            EXPECT_EQ(e.m_lOsError, -1);
        }
        EXPECT_TRUE(f.Concluido());
        EXPECT_FALSE(f.TemTrabalhador()); // already ended: destruction has nothing to wait for
        EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    }
    {
        Gravar(arquivo, "cedo");
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
        char buf[100];
        // An early end without an error is no failure: the caller simply gets an empty text.
        EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
        EXPECT_FALSE(f.ErroConversao());
    }
}

TEST(ConversorArquivo, EmptyFileStartsNoWorker) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "vazio.falso";
    Gravar(arquivo, "");
    std::vector<std::string> textos;
    ConversorRegistrado f(textos, kFalso, QualquerFrame());
    ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
    EXPECT_FALSE(f.TemTrabalhador());
    char buf[10];
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    // Checked while f still exists, so texts of its destruction are not in question here.
    EXPECT_TRUE(textos.empty());
}

TEST(ConversorArquivo, OpenFailures) {
    PastaTemporaria pasta;
    CFileException e;
    {
        CConversorArquivo f(kFalso, nullptr);
        EXPECT_FALSE(f.Open(pasta / "nada.falso", CFile::modeRead, &e));
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strFileName, pasta / "nada.falso");
    }
    {
        // A library without the entry point for the direction asked.
        Gravar(pasta / "a.falso", "dados 10");
        CConversorArquivo f(QRX_CONVERSOR_TESTE, nullptr);
        e = CFileException();
        EXPECT_FALSE(f.Open(pasta / "a.falso", CFile::modeRead, &e));
        EXPECT_EQ(e.m_cause, CFileException::genericException);
        EXPECT_FALSE(f.Open(pasta / "b.falso", CFile::modeWrite | CFile::modeCreate, &e));
        // A refused open must not leave an empty target behind.
        EXPECT_FALSE(std::filesystem::exists(pasta / "b.falso"));
    }
    {
        CConversorArquivo f(pasta / "SEM.WPC", nullptr);
        EXPECT_FALSE(f.FormatoCorreto(pasta / "a.falso"));
        EXPECT_FALSE(f.Open(pasta / "a.falso", CFile::modeRead, &e));
    }
}

TEST(ConversorArquivo, PathReachesTheModuleWhole) {
    PastaTemporaria pasta;
    // Longer than the old 260-character limit, and with letters outside any one code page.
    std::string subpasta = "pasta com espaço ";
    while (subpasta.size() < 240) subpasta += "ã";
    // The folder name reaches exactly 240 bytes, 18 for the start and 2 for each ã, under the 255
    // bytes that common Linux file systems allow for one name; the file name takes the whole path
    // past 260.
    std::filesystem::create_directory(pasta.caminho() / subpasta);
    const std::string arquivo = (pasta.caminho() / subpasta / "relatório-Ωмир.falso").string();
    ASSERT_GT(arquivo.size(), 260u);
    Gravar(arquivo, "caminho");
    CConversorArquivo f(kFalso, nullptr);
    ASSERT_TRUE(f.FormatoCorreto(arquivo));
    ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
    EXPECT_EQ(LerTudo(f, 100), arquivo);
}

TEST(ConversorArquivo, AbandonedReadReturnsWithinASecond) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "a.falso";
    Gravar(arquivo, "sem-fim");
    // Once by destruction alone and once by Abort(). The clock is read after the inner scope, so
    // whatever the destructor waits for the worker is part of the measured time.
    for (bool bAbort : {false, true}) {
        const auto inicio = std::chrono::steady_clock::now();
        {
            CConversorArquivo f(kFalso, nullptr);
            ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
            char buf[10];
            ASSERT_EQ(f.Read(buf, sizeof buf), 10u);
            if (bAbort) {
                f.Abort();
                EXPECT_FALSE(f.TemTrabalhador());
                EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
            }
        }
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    }
}

TEST(ConversorArquivo, ModuleBusyOutsideACallbackIsLetGoAndStaysLoaded) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "a.falso";
    Gravar(arquivo, "ocupado 1500");
    void* h = ::dlopen(kFalso.c_str(), RTLD_NOW);
    ASSERT_NE(h, nullptr);
    // Opening a library already in the process gives the same copy, so this is the very counter
    // the converter's worker raises, and the handle held here keeps its address valid.
    auto* pConcluidos = static_cast<std::atomic<int>*>(::dlsym(h, "g_nOcupadosConcluidos"));
    ASSERT_NE(pConcluidos, nullptr);
    const int nAntes = pConcluidos->load();
    const auto inicio = std::chrono::steady_clock::now();
    {
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    // The module ends its work and hears that the conversion was abandoned.
    for (int i = 0; i < 500 && pConcluidos->load() == nAntes; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(pConcluidos->load(), nAntes + 1);
    ::dlclose(h);
}

TEST(ConversorArquivo, WriteReachesTheModuleInBufferSizedChunks) {
    PastaTemporaria pasta;
    const std::string destino = pasta / "saida.falso";
    const std::string rtf = Padrao(10000);
    {
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(destino, CFile::modeReadWrite | CFile::modeCreate));
        f.Write(rtf.data(), 10000);
        f.Close();
    }
    // The fake module puts the sizes of the parts it received on the first line and the data after
    // them: 10000 is 4096 + 4096 + 1808.
    EXPECT_EQ(Ler(destino), "4096 4096 1808\n" + rtf);
    // Successive writes are successive parts; an empty write adds nothing.
    {
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(destino, CFile::modeReadWrite | CFile::modeCreate));
        f.Write(rtf.data(), 100);
        f.Write(rtf.data(), 0);
        f.Write(rtf.data() + 100, 5000);
        f.Close();
    }
    // The second write does not top up the 100 bytes of the first: it starts a new part, and its
    // 5000 bytes go as 4096 + 904.
    EXPECT_EQ(Ler(destino), "100 4096 904\n" + rtf.substr(0, 5100));
    // Only the target is in the folder: no temporary file remains beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1);
}

TEST(ConversorArquivo, FailedSaveKeepsThePreviousFile) {
    PastaTemporaria pasta;
    const std::string rtf = Padrao(10000);
    for (const char* nome : {"falha.falso", "cedo.falso"}) {
        const std::string destino = pasta / nome;
        Gravar(destino, "anterior");
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(destino, CFile::modeReadWrite | CFile::modeCreate));
        EXPECT_EQ(Ler(destino), "anterior") << "opening truncated it";
        bool bLancou = false;
        try {
            // The failure may surface in Write or only in Close, so both stand inside the try, and
            // a caller has to be ready for the exception from either.
            f.Write(rtf.data(), 10000);
            f.Close();
        } catch (const CFileException& e) {
            bLancou = true;
            EXPECT_EQ(e.m_cause, CFileException::genericException);
        }
        EXPECT_TRUE(bLancou) << nome;
        EXPECT_EQ(Ler(destino), "anterior") << nome;
    }
    // A save abandoned half-way (the document failed while writing) keeps it too.
    {
        const std::string destino = pasta / "meio.falso";
        Gravar(destino, "anterior");
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(destino, CFile::modeReadWrite | CFile::modeCreate));
        // No Close: destruction alone must drop the temporary file and leave the target as it was.
        f.Write(rtf.data(), 5000);
    }
    EXPECT_EQ(Ler(pasta / "meio.falso"), "anterior");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 3) << "temporary left behind";
}

TEST(ConversorArquivo, SaveKeepsTheTargetsPermissionsAndRefusesAReadOnlyOne) {
    PastaTemporaria pasta;
    const std::string destino = pasta / "s.falso";
    Gravar(destino, "x");
    // Group and others get nothing here, while a newly made file is usually readable by them; the
    // saved file has to carry the old mode over.
    std::filesystem::permissions(destino, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        CConversorArquivo f(kFalso, nullptr);
        ASSERT_TRUE(f.Open(destino, CFile::modeReadWrite));
        f.Write("{\\rtf1}", 7);
        f.Close();
    }
    EXPECT_EQ(std::filesystem::status(destino).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Root passes permission checks whatever the mode says, so this half runs only for ordinary
    // users. Replacing a file by renaming needs write access to its folder alone, hence Open has
    // to look at the target itself to refuse it.
    if (::geteuid() != 0) {
        std::filesystem::permissions(destino, std::filesystem::perms::owner_read);
        CConversorArquivo f(kFalso, nullptr);
        CFileException e;
        EXPECT_FALSE(f.Open(destino, CFile::modeReadWrite, &e));
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
}

TEST(ConversorArquivo, SeekAndTheOperationsAFileOfItsKindLacks) {
    CConversorArquivo f(kFalso, nullptr);
    struct Caso {
        std::int64_t nDesloc;
        unsigned nOrigem;
        bool bAceito;
    } casos[] = {{0, CFile::begin, true},  {0, CFile::end, true},      {5, CFile::current, true},
                 {-5, CFile::current, true}, {10, CFile::begin, false}, {-1, CFile::end, false}};
    for (const Caso& c : casos) {
        // From the beginning or the end only offset 0 is accepted, from the current position both
        // offsets of the table; an accepted seek moves nothing and returns 0.
        if (c.bAceito) EXPECT_EQ(f.Seek(c.nDesloc, c.nOrigem), 0u);
        else EXPECT_THROW(f.Seek(c.nDesloc, c.nOrigem), CNotSupportedException);
    }
    EXPECT_EQ(f.GetPosition(), 0u);
    EXPECT_EQ(f.GetLength(), 1u);
    EXPECT_THROW(f.Duplicate(), CNotSupportedException);
    EXPECT_THROW(f.SetLength(3), CNotSupportedException);
    EXPECT_THROW(f.LockRange(0, 1), CNotSupportedException);
    EXPECT_THROW(f.UnlockRange(0, 1), CNotSupportedException);
    EXPECT_NO_THROW(f.Flush());
    EXPECT_NO_THROW(f.Close());
}

TEST(ConversorArquivo, ProgressTexts) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "a.falso";
    Gravar(arquivo, "dados 10000");
    std::vector<std::string> textos;
    {
        ConversorRegistrado f(textos, kFalso, QualquerFrame());
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
        EXPECT_EQ(LerTudo(f, 1000).size(), 10000u);
    }
    // Chunk k carries the share delivered with it: 40, 81, 100 %. Each percentage shows once,
    // however many reads it takes; the end of the conversion restarts the percentage, so
    // destruction shows 100 % again before the idle text.
    const std::string k100 = "100% completo  Formatando ... Aguarde";
    // The shares are cut, not rounded: 4096 of 10000 is 40.96 and 8192 is 81.92.
    const std::vector<std::string> esperado = {"40% completo", "81% completo", k100, k100,
                                               "Para obter ajuda, pressione F1"};
    EXPECT_EQ(textos, esperado);

    // Saving: the saving text after each write.
    {
        textos.clear();
        ConversorRegistrado f(textos, kFalso, QualquerFrame());
        ASSERT_TRUE(f.Open(pasta / "s.falso", CFile::modeReadWrite | CFile::modeCreate));
        f.Write("abc", 3);
        f.Write("def", 3);
        f.Close();
        EXPECT_EQ(textos, std::vector<std::string>(2, "Salvando Arquivo.  Por favor, aguarde."));
    }
}

TEST(ConversorArquivo, NoFrameNoText) {
    PastaTemporaria pasta;
    Gravar(pasta / "a.falso", "dados 10000");
    std::vector<std::string> textos;
    {
        ConversorRegistrado f(textos, kFalso, nullptr);
        ASSERT_TRUE(f.Open(pasta / "a.falso", CFile::modeRead));
        LerTudo(f, 1000);
        f.MostrarTexto("x");
        f.MostrarProgresso(5);
    }
    EXPECT_TRUE(textos.empty());
}

TEST(ArquivoProgresso, ReadShowsThePositionsShareAndTheFrameShowsIt) {
    PastaTemporaria pasta;
    Gravar(pasta / "t.txt", std::string(1000, 'x'));
    std::vector<std::string> textos;
    {
        ProgressoRegistrado f(textos, QualquerFrame());
        ASSERT_TRUE(f.Open(pasta / "t.txt", CFile::modeRead));
        // The percentage is taken against m_nTamanho, which the caller fills in. Reads of 300 from
        // 1000 bytes stand at 300, 600, 900 and 1000; the final read of 0 bytes repeats no text.
        f.m_nTamanho = f.GetLength();
        char buf[300];
        while (f.Read(buf, sizeof buf) > 0) {}
    }
    const std::vector<std::string> esperado = {"30% completo", "60% completo", "90% completo",
                                               "100% completo  Formatando ... Aguarde",
                                               "Para obter ajuda, pressione F1"};
    EXPECT_EQ(textos, esperado);

    // Through a real frame the text lands in the main window's status bar.
    janelas_teste::Ambiente amb;
    amb.m_pPrincipal->CriarBarraStatus({});
    {
        CArquivoProgresso f(amb.m_pPrincipal);
        f.MostrarProgresso(42);
        auto* pRotulo = amb.m_pPrincipal->statusBar()->findChild<QLabel*>();
        ASSERT_NE(pRotulo, nullptr);
        EXPECT_EQ(pRotulo->text().toStdString(), "42% completo");
        // With QRX_CAPTURAS set to a folder, the window is written there to be looked at.
        const QByteArray capturas = qgetenv("QRX_CAPTURAS");
        if (!capturas.isEmpty()) amb.m_pPrincipal->grab().save(QString::fromLocal8Bit(capturas) + "/progresso.png");
    }
    EXPECT_EQ(amb.m_pPrincipal->statusBar()->findChild<QLabel*>()->text().toStdString(),
              "Para obter ajuda, pressione F1");
}

TEST(ArquivoOEM, ConvertsBetweenTheDosAndWindowsPagesWithoutTouchingTheCallersBytes) {
    PastaTemporaria pasta;
    const std::string ansi = "A\xE7\xE3o \xC9 \xAA\xBA"; // "Ação É ªº" in code page 1252
    const std::string oem = "A\x87\xC6o \x90 \xA6\xA7";
    {
        CArquivoOEM f(nullptr);
        ASSERT_TRUE(f.Open(pasta / "d.txt", CFile::modeWrite | CFile::modeCreate));
        std::string copia = ansi;
        f.Write(copia.data(), static_cast<unsigned>(copia.size()));
        EXPECT_EQ(copia, ansi);
    }
    EXPECT_EQ(Ler(pasta / "d.txt"), oem);
    CArquivoOEM f(nullptr);
    ASSERT_TRUE(f.Open(pasta / "d.txt", CFile::modeRead));
    char buf[64];
    const unsigned n = f.Read(buf, sizeof buf);
    // One byte becomes one byte in both directions, so n equals the length written: ã is E3 on one
    // side and C6 on the other.
    EXPECT_EQ(std::string(buf, n), ansi);
}

namespace {
// Saida and Entrada are passed to the module's glue as plain functions without a context pointer,
// so what they record and deliver lives in globals that the tests have to reset themselves.
std::vector<int> g_tamanhos;
std::vector<int> g_percentuais;
// Number of the call to refuse, counted from 1; -1 refuses none.
int g_nPararEm = -1;
char g_buffer[QRX_CONVERSOR_TAMANHO_BUFFER];
// The refused call is recorded as well, since the size is compared after the push.
int Saida(int n, int p) {
    g_tamanhos.push_back(n);
    g_percentuais.push_back(p);
    return static_cast<int>(g_tamanhos.size()) == g_nPararEm ? QRX_CONVERSOR_ABANDONADO : 0;
}
std::vector<std::string> g_entradas;
// Hands out g_entradas one by one through g_buffer: 0 says the end, and "!" stands for a buffer
// that could not be had. An entry must fit in g_buffer.
int Entrada(int, int) {
    if (g_entradas.empty()) return 0;
    const std::string s = g_entradas.front();
    g_entradas.erase(g_entradas.begin());
    if (s == "!") return QRX_CONVERSOR_SEM_BUFFER_ENTRADA;
    s.copy(g_buffer, s.size());
    return static_cast<int>(s.size());
}
} // namespace

TEST(ModuloConversor, DeliversInBufferSizedChunksAndStopsOnTheFirstRefusal) {
    g_tamanhos.clear();
    g_percentuais.clear();
    g_nPararEm = -1;
    EXPECT_EQ(conversor::EntregarRtf(Padrao(10000), g_buffer, Saida), 0);
    EXPECT_EQ(g_tamanhos, (std::vector<int>{4096, 4096, 1808}));
    EXPECT_EQ(g_percentuais, (std::vector<int>{40, 81, 100}));
    // The buffer is reused for each chunk, so it ends up with the last one: 1808 bytes from offset
    // 8192.
    EXPECT_EQ(std::string(g_buffer, 1808), Padrao(10000).substr(8192));
    g_tamanhos.clear();
    g_nPararEm = 2;
    // Refusing call 2 stops the delivery: the remaining 1808 bytes are never offered, and the
    // refusal's code is returned as it came.
    EXPECT_EQ(conversor::EntregarRtf(Padrao(10000), g_buffer, Saida), QRX_CONVERSOR_ABANDONADO);
    EXPECT_EQ(g_tamanhos.size(), 2u);
    g_tamanhos.clear();
    EXPECT_EQ(conversor::EntregarRtf("", g_buffer, Saida), 0);
    EXPECT_TRUE(g_tamanhos.empty());
    EXPECT_EQ(conversor::Percentual(std::size_t(1) << 40, std::size_t(1) << 41), 50); // no overflow
}

TEST(ModuloConversor, CollectsUntilTheEndOrAFailure) {
    std::string rtf;
    g_entradas = {"{\\rtf1 ", "abc", "}"};
    EXPECT_EQ(conversor::ColetarRtf(rtf, g_buffer, Entrada), 0);
    EXPECT_EQ(rtf, "{\\rtf1 abc}");
    rtf.clear();
    g_entradas = {"ab", "!", "cd"};
    EXPECT_EQ(conversor::ColetarRtf(rtf, g_buffer, Entrada), QRX_CONVERSOR_SEM_BUFFER_ENTRADA);
    // What came before the failure stays in rtf, and "cd" is never asked for; it remains queued,
    // so g_entradas is set anew below.
    EXPECT_EQ(rtf, "ab");
    g_entradas = {"abcdef"};
    rtf.clear();
    // The last argument limits the text: 6 bytes against 4 is an error.
    EXPECT_EQ(conversor::ColetarRtf(rtf, g_buffer, Entrada, 4), QRX_CONVERSOR_ERRO);
}
