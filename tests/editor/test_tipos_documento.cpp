/*
 * Tests how a document's type is found from its first bytes, its extension and the answer of a
 * converter library, and how the table of types becomes the lists and filters of the open and save
 * dialogs. The state under test is global: the table, two converter paths and the double-byte
 * flag, which the fixture sets before a test and puts back after it. Typing a file reads the
 * converter path at that moment, while the lists depend on a converter check that runs once and
 * drops the rows of libraries it can't use. A test that wants converters therefore sets the paths
 * before it asks for the first list.
 */
#include "editor/TiposDocumento.h"
#include "editor/EscritorComposto.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the characters without a terminator, so DeTexto("MZ") is exactly two bytes, which the
// tests of cut signatures rely on.
Bytes DeTexto(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Every test starts from the table as built, the check not yet run, and converter paths
// in its own folder where no library exists.
class TiposDocumentoTeste : public ::testing::Test {
protected:
    // A new folder for each test, since gtest builds a new fixture object for each one.
    PastaTemporaria m_pasta;

    // The paths name files that don't exist instead of being empty, because the two cases differ:
    // a missing library removes its types from the lists, an empty path leaves them in.
    void SetUp() override {
        ReiniciarTiposDocumento();
        g_strConversorWord6 = m_pasta / kArquivoConversorWord6;
        g_strConversorWrite = m_pasta / kArquivoConversorWrite;
        g_bSuporteDBCS = false;
    }
    // The paths end up empty here, not pointing into the folder, which belongs to this fixture
    // object and goes away with it.
    void TearDown() override {
        ReiniciarTiposDocumento();
        g_strConversorWord6.clear();
        g_strConversorWrite.clear();
        g_bSuporteDBCS = false;
    }
    // Call it before the first list or ProcurarConversores in a test: the check runs once, and
    // paths set after it no longer bring rows back. Both paths get the same library, which answers
    // for Word and for Write files.
    void ComConversores() {
        g_strConversorWord6 = QRX_CONVERSOR_TESTE;
        g_strConversorWrite = QRX_CONVERSOR_TESTE;
    }
    // Several cases write the same name, such as r.doc, one after another, so each write has to
    // replace what the previous case left.
    std::string Arquivo(const std::string& nome, const Bytes& bytes) {
        const std::string caminho = m_pasta / nome;
        GravarBytes(caminho, bytes);
        return caminho;
    }
    // The exception is thrown away, so a file that fails to open shows up only as TIPO_DOC_NENHUM.
    // Tests that care about the cause call ObterTipoDocumento themselves.
    int Tipo(const std::string& nome, const Bytes& bytes) {
        CFileException e;
        return ObterTipoDocumento(Arquivo(nome, bytes), &e);
    }
};

TEST_F(TiposDocumentoTeste, ArquivoVazioPelaExtensao) {
    // Only the text after the last dot counts, in any case of letters: r.doc.bak is text, and .doc
    // alone is still Word. The match is on the whole extension, so neither docx nor rt is taken
    // for a near neighbour.
    const struct { const char* nome; int nTipo; } casos[] = {
        {"r.DOC", TIPO_DOC_WORD6}, {"r.doc", TIPO_DOC_WORD6}, {"r.dOc", TIPO_DOC_WORD6},
        {"r.Rtf", TIPO_DOC_RTF},   {"r.RTF", TIPO_DOC_RTF},
        {"r.txt", TIPO_DOC_TEXTO}, {"r.wri", TIPO_DOC_TEXTO}, {"r.exe", TIPO_DOC_TEXTO},
        {"relatorio", TIPO_DOC_TEXTO}, {"r.docx", TIPO_DOC_TEXTO}, {"r.rt", TIPO_DOC_TEXTO},
        {"r.doc.bak", TIPO_DOC_TEXTO}, {".doc", TIPO_DOC_WORD6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Tipo(c.nome, {}), c.nTipo);
    }
}

// Without converter libraries: the signatures that need none, and the fall-back to text.
TEST_F(TiposDocumentoTeste, AssinaturasSemConversores) {
    // The argument says whether the file holds a summary stream. It makes no difference here,
    // because without a converter a compound file is never asked about it and falls back to text.
    const Bytes composto = composto::DocumentoWord(true).bytes;
    // The bytes win over the name: RTF in r.txt is RTF, and MZ in r.rtf is an executable. A
    // signature must be whole, so {\rt without the f is text even in r.rtf. The short Word 2 row
    // has three bytes; the missing fourth is read as zero, which completes the same signature as
    // the row above it. The file with a single zero byte isn't empty, so its .rtf extension
    // doesn't decide.
    const struct { const char* descricao; const char* nome; Bytes bytes; int nTipo; } casos[] = {
        {"RTF com outra extensão", "r.txt", DeTexto("{\\rtf1\\ansi texto}"), TIPO_DOC_RTF},
        {"RTF em .doc", "r.doc", DeTexto("{\\rtf"), TIPO_DOC_RTF},
        {"RTF incompleto", "r.rtf", DeTexto("{\\rt"), TIPO_DOC_TEXTO},
        {"Word 2", "r.doc", {0xDB, 0xA5, 0x2D, 0x00, 0x41, 0x42}, TIPO_DOC_WORD2},
        {"Word 2 curto, lido com zeros", "r.doc", {0xDB, 0xA5, 0x2D}, TIPO_DOC_WORD2},
        {"executável", "r.rtf", DeTexto("MZ\x90"), TIPO_DOC_EXECUTAVEL},
        {"só MZ", "r.txt", DeTexto("MZ"), TIPO_DOC_EXECUTAVEL},
        {"um M", "r.txt", DeTexto("M"), TIPO_DOC_TEXTO},
        {"Write sem conversor", "r.wri", {0x31, 0xBE, 0x00, 0x00}, TIPO_DOC_TEXTO},
        {"Write 32 BE sem conversor", "r.wri", {0x32, 0xBE}, TIPO_DOC_TEXTO},
        {"composto sem conversor", "aceito.doc", composto, TIPO_DOC_TEXTO},
        {"assinatura composta cortada", "r.doc", {0xD0, 0xCF, 0x11, 0xE0}, TIPO_DOC_TEXTO},
        {"texto", "r.doc", DeTexto("Olá, relatório"), TIPO_DOC_TEXTO},
        {"um zero", "r.rtf", {0x00}, TIPO_DOC_TEXTO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(Tipo(c.nome, c.bytes), c.nTipo);
    }
}

// With the stand-in converter: it accepts files whose name holds "aceito".
TEST_F(TiposDocumentoTeste, ConversorDecideCompostoEWrite) {
    ComConversores();
    Bytes malFormado = composto::DocumentoWord(true).bytes;
    // 700 bytes keep the 512-byte header and 188 bytes after it. The signature is still there and
    // the converter accepts the name, but no summary stream can be found, so the result is plain
    // Word 6 and not the external type.
    malFormado.resize(700); // directory sector cut away
    // An accepted compound file is split by its summary stream: with one it is WORD6_EXTERNO,
    // without one WORD6. A refused one, such as planilha.xls, is text. The last two rows have
    // aceito in their names and still get RTF and text, because their bytes carry no signature
    // that belongs to a converter.
    const struct { const char* nome; Bytes bytes; int nTipo; } casos[] = {
        {"aceito.doc", composto::DocumentoWord(true).bytes, TIPO_DOC_WORD6_EXTERNO},
        {"aceito-sem-resumo.doc", composto::DocumentoWord(false).bytes, TIPO_DOC_WORD6},
        {"planilha.xls", composto::DocumentoWord(true).bytes, TIPO_DOC_TEXTO},
        {"aceito-mal-formado.doc", malFormado, TIPO_DOC_WORD6},
        {"aceito.wri", {0x31, 0xBE, 0x00}, TIPO_DOC_WRITE},
        {"aceito2.wri", {0x32, 0xBE}, TIPO_DOC_WRITE},
        {"recusado.wri", {0x31, 0xBE}, TIPO_DOC_TEXTO},
        {"aceito.rtf", DeTexto("{\\rtf1}"), TIPO_DOC_RTF},
        {"aceito.txt", DeTexto("texto"), TIPO_DOC_TEXTO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Tipo(c.nome, c.bytes), c.nTipo);
    }
}

// A library that is missing, does not load or has no recognition entry point never accepts.
TEST_F(TiposDocumentoTeste, ConversorQueNaoResponde) {
    // A real file with the right kind of name, so the load itself is what fails, unlike the row
    // whose path leads nowhere.
    const std::string naoBiblioteca = Arquivo("falso.WPC", DeTexto("isto não é uma biblioteca"));
    // Built without a summary stream, so that acceptance gives TIPO_DOC_WORD6 in the last row and
    // not the external type.
    const std::string doc = Arquivo("aceito.doc", composto::DocumentoWord(false).bytes);
    const std::string wri = Arquivo("aceito.wri", {0x31, 0xBE});
    // The last row is the control: the same two files are recognised once a library answers, so
    // the text results above it come from the library and not from the files.
    const struct { const char* descricao; std::string caminho; int nWord; int nWrite; } casos[] = {
        {"ausente", m_pasta / "MSWD6_32.WPC", TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
        {"caminho vazio", "", TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
        {"não carrega", naoBiblioteca, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
        {"sem IsFormatCorrect32", QRX_CONVERSOR_SEM_ENTRADA, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
        {"responde", QRX_CONVERSOR_TESTE, TIPO_DOC_WORD6, TIPO_DOC_WRITE},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The path is read at the moment of the test.
        g_strConversorWord6 = c.caminho;
        g_strConversorWrite = c.caminho;
        // A null exception pointer is allowed; the type is still returned.
        EXPECT_EQ(ObterTipoDocumento(doc, nullptr), c.nWord);
        EXPECT_EQ(ObterTipoDocumento(wri, nullptr), c.nWrite);
    }
}

TEST_F(TiposDocumentoTeste, ArquivoQueNaoAbre) {
    CFileException e;
    const std::string ausente = m_pasta / "ausente.doc";
    EXPECT_EQ(ObterTipoDocumento(ausente, &e), TIPO_DOC_NENHUM);
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_strFileName, ausente);

    // A fresh exception for each case, so a cause left over from the previous one can't satisfy
    // the next check.
    e = CFileException();
    // A folder exists, so the cause must be accessDenied and not fileNotFound.
    const std::string pasta = m_pasta.caminho().string();
    EXPECT_EQ(ObterTipoDocumento(pasta, &e), TIPO_DOC_NENHUM);
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(e.m_strFileName, pasta);

    e = CFileException();
    // The path goes through a regular file as if it were a folder, which is reported as badPath
    // and not as a missing file.
    const std::string atravessa = Arquivo("arquivo", DeTexto("x")) + "/dentro.doc";
    EXPECT_EQ(ObterTipoDocumento(atravessa, &e), TIPO_DOC_NENHUM);
    EXPECT_EQ(e.m_cause, CFileException::badPath);

    // The failure is reported by the return value alone when no exception object is given.
    EXPECT_EQ(ObterTipoDocumento(ausente, nullptr), TIPO_DOC_NENHUM);

    if (::geteuid() != 0) { // root reads everything
        e = CFileException();
        // The content is valid RTF, so TIPO_DOC_NENHUM can only come from the file being
        // unreadable.
        const std::string fechado = Arquivo("fechado.rtf", DeTexto("{\\rtf1}"));
        ::chmod(fechado.c_str(), 0);
        EXPECT_EQ(ObterTipoDocumento(fechado, &e), TIPO_DOC_NENHUM);
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
}

// A pipe with no writer is typed without waiting for one.
TEST_F(TiposDocumentoTeste, PipeNaoBloqueia) {
    // An ordinary blocking open of a pipe for reading waits until a writer appears, which would
    // hang the test. With no writer the read ends at once, and the pipe is treated like an empty
    // file.
    const std::string fifo = m_pasta / "fila.doc";
    // Without the pipe the next line would report a missing file, so the test stops here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ObterTipoDocumento(fifo, nullptr), TIPO_DOC_WORD6); // empty, typed by its name
}

TEST_F(TiposDocumentoTeste, ListasSemConversores) {
    // This first request for a list runs the converter check, which finds neither library and
    // takes out Word and Write. True asks for the open list and false for the save list, where
    // "all documents" has no place.
    EXPECT_EQ(ObterListaTipos(true), (std::vector<int>{TIPO_DOC_RTF, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO_DOS, TIPO_DOC_TODOS}));
    EXPECT_EQ(ObterListaTipos(false), (std::vector<int>{TIPO_DOC_RTF, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO_DOS}));
    for (int t : {TIPO_DOC_WORD6_EXTERNO, TIPO_DOC_WORD6, TIPO_DOC_WRITE}) {
        // The check clears the flags in the table itself, and not only in the returned lists. This
        // loop has to come after the list calls that trigger it.
        EXPECT_FALSE(g_tiposDocumento[t].bLeitura) << t;
        EXPECT_FALSE(g_tiposDocumento[t].bGravacao) << t;
    }
    using namespace std::string_literals;
    // Each entry is a name and a pattern, both ended by a zero byte. The s suffix keeps those
    // zeros in the expected string; a plain literal would be compared only up to the first one.
    EXPECT_EQ(ObterFiltrosArquivo(true),
              "Rich Text Format (*.rtf)\0*.rtf\0Text Documents (*.txt)\0*.txt\0"
              "Documento Texto no formato MS-DOS (*.txt)\0*.txt\0Todos os documentos (*.*)\0*.*\0"s);
    EXPECT_EQ(ObterFiltrosArquivo(false),
              "Rich Text Format (RTF)\0*.rtf\0Text Document\0*.txt\0Documento Texto no formato MS-DOS\0*.txt\0"s);
    // A type taken out by the check has no position, even though its row is still in the table.
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_WORD6, true), -1);
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_WRITE, true), -1);
    EXPECT_EQ(ObterTipoPorIndice(0, false), TIPO_DOC_RTF);
    // Four types are listed for opening, so position 3 is the last and position 4 is already
    // outside.
    EXPECT_EQ(ObterTipoPorIndice(3, true), TIPO_DOC_TODOS);
    EXPECT_EQ(ObterTipoPorIndice(4, true), TIPO_DOC_NENHUM);
}

TEST_F(TiposDocumentoTeste, ListasComConversores) {
    ComConversores();
    // The numbers are the table's rows: 2 is Word 6, 3 Write, 4 RTF, 5 text, 6 MS-DOS text and 7
    // all documents. Row 1 has the same name as row 2 and is left out, so Word 6 appears once.
    EXPECT_EQ(ObterListaTipos(true), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // Write is missing because it can be read but not written.
    EXPECT_EQ(ObterListaTipos(false), (std::vector<int>{2, 4, 5, 6}));
    using namespace std::string_literals;
    EXPECT_EQ(ObterFiltrosArquivo(true),
              "Word for Windows 6.0 (*.doc)\0*.doc\0Windows Write (*.wri)\0*.wri\0"
              "Rich Text Format (*.rtf)\0*.rtf\0Text Documents (*.txt)\0*.txt\0"
              "Documento Texto no formato MS-DOS (*.txt)\0*.txt\0Todos os documentos (*.*)\0*.*\0"s);
    EXPECT_EQ(ObterFiltrosArquivo(false),
              "Word for Windows 6.0\0*.doc\0Rich Text Format (RTF)\0*.rtf\0Text Document\0*.txt\0"
              "Documento Texto no formato MS-DOS\0*.txt\0"s);
    // Qt separates entries with two semicolons and takes the pattern from the brackets. "All
    // documents" becomes a lone star, which also matches names without a dot.
    EXPECT_EQ(ObterFiltrosQt(true),
              "Word for Windows 6.0 (*.doc);;Windows Write (*.wri);;Rich Text Format (*.rtf);;"
              "Text Documents (*.txt);;Documento Texto no formato MS-DOS (*.txt);;Todos os documentos (*)");
    // Names for saving carry no pattern of their own, so it is added here. RTF ends up with two
    // pairs of brackets, and the last one holds the pattern.
    EXPECT_EQ(ObterFiltrosQt(false),
              "Word for Windows 6.0 (*.doc);;Rich Text Format (RTF) (*.rtf);;Text Document (*.txt);;"
              "Documento Texto no formato MS-DOS (*.txt)");

    // Positions: each listed type maps back to itself; the duplicate row and a type that
    // cannot be written have none.
    for (bool bAbrir : {true, false}) {
        const std::vector<int> lista = ObterListaTipos(bAbrir);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(ObterTipoPorIndice(int(i), bAbrir), lista[i]);
            EXPECT_EQ(ObterIndicePorTipo(lista[i], bAbrir), int(i));
        }
        // One past the end and -1 are both answered with TIPO_DOC_NENHUM, so a dialog index needs
        // no check of its own before the call.
        EXPECT_EQ(ObterTipoPorIndice(int(lista.size()), bAbrir), TIPO_DOC_NENHUM);
        EXPECT_EQ(ObterTipoPorIndice(-1, bAbrir), TIPO_DOC_NENHUM);
        // The element type is spelled out so that the type constants and the plain numbers fit in
        // one list. The table has rows 0 to 9, so -1 and 10 lie just outside it.
        for (int t : std::initializer_list<int>{TIPO_DOC_WORD6_EXTERNO, TIPO_DOC_WORD2, TIPO_DOC_EXECUTAVEL, TIPO_DOC_EMBUTIDO, -1, 10})
            EXPECT_EQ(ObterIndicePorTipo(t, bAbrir), -1) << t;
    }
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_TODOS, false), -1);
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_TODOS, true), 5);
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_WORD6, true), 0);
}

// Start-up never set the paths: nothing to test, so the rows stay as built.
TEST_F(TiposDocumentoTeste, CaminhosVaziosNaoRetiramTipos) {
    // SetUp had pointed both paths at missing files, so they are emptied again to look like a
    // program that never set them.
    g_strConversorWord6.clear();
    g_strConversorWrite.clear();
    EXPECT_EQ(ObterListaTipos(true), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

// The check runs once per run: a converter that appears later changes nothing.
TEST_F(TiposDocumentoTeste, ConversoresProcuradosUmaVez) {
    // This first check finds no libraries and removes rows 2 and 3. The paths set after it are
    // valid, but the second call does nothing.
    ProcurarConversores();
    ComConversores();
    ProcurarConversores();
    EXPECT_EQ(ObterListaTipos(true), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(TiposDocumentoTeste, SistemaDeBytesDuplosSemTextoDos) {
    // With the converters present, row 6 is the only one that can go missing because of the flag.
    ComConversores();
    g_bSuporteDBCS = true;
    EXPECT_EQ(ObterListaTipos(true), (std::vector<int>{2, 3, 4, 5, 7}));
    EXPECT_EQ(ObterListaTipos(false), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_TEXTO_DOS, true), -1);
    EXPECT_EQ(ObterIndicePorTipo(TIPO_DOC_TEXTO_DOS, false), -1);
}

TEST_F(TiposDocumentoTeste, TabelaTextosExtensoesEIcones) {
    // Rows 1 and 2 differ in nothing compared here but their number. Types that are never saved
    // have an empty document name, and the last row has no texts at all.
    const struct { int nTipo; const char* nomeGravar; const char* nomeDocumento; const char* extensao; int nIcone; bool bTexto; } casos[] = {
        {0, "Word for Windows 2.0", "", ".doc", 193, false},
        {1, "Word for Windows 6.0", "Word Document", ".doc", 193, false},
        {2, "Word for Windows 6.0", "Word Document", ".doc", 193, false},
        {3, "Windows Write", "Write Document", ".wri", 194, false},
        {4, "Rich Text Format (RTF)", "Rich Text Document", ".rtf", 193, false},
        {5, "Text Document", "Text Document", ".txt", 201, true},
        {6, "Documento Texto no formato MS-DOS", "Texto MS-DOS", ".txt", 201, true},
        {7, "Todos", "", ".*", 193, false},
        {8, "Executável", "", ".exe", 193, false},
        {9, "", "", "", 193, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nTipo);
        // The type number is also the index into the table, so a row moved without its number
        // breaks the next check.
        const CTipoDocumento& t = g_tiposDocumento[c.nTipo];
        EXPECT_EQ(t.nTipo, c.nTipo);
        EXPECT_EQ(t.ObterTexto(TEXTO_TIPO_NOME_GRAVAR), c.nomeGravar);
        EXPECT_EQ(t.ObterTexto(TEXTO_TIPO_NOME_DOCUMENTO), c.nomeDocumento);
        // Text numbers outside the valid range, 4 and -1, give an empty string instead of reading
        // past the texts.
        EXPECT_EQ(t.ObterTexto(4), "");
        EXPECT_EQ(t.ObterTexto(-1), "");
        EXPECT_EQ(ObterExtensaoTipo(c.nTipo), c.extensao);
        EXPECT_EQ(t.nIdIcone, c.nIcone);
        EXPECT_EQ(EhTipoTexto(c.nTipo), c.bTexto);
    }
    // The rows point at the global strings themselves, so a path changed later is seen without
    // touching the table.
    EXPECT_EQ(g_tiposDocumento[TIPO_DOC_WORD6].pstrConversor, &g_strConversorWord6);
    EXPECT_EQ(g_tiposDocumento[TIPO_DOC_WRITE].pstrConversor, &g_strConversorWrite);
    // Both lookups by type number accept values outside 0 to 9 and answer with nothing or false.
    EXPECT_EQ(ObterExtensaoTipo(-1), "");
    EXPECT_EQ(ObterExtensaoTipo(10), "");
    EXPECT_FALSE(EhTipoTexto(-1));
    EXPECT_FALSE(EhTipoTexto(10));
}

} // namespace
