// The report document: saving and reopening in every type with the questions the types ask,
// the failure messages by cause, saves that fail without touching the previous file, the
// files of the converters, the command line's plain-text switch and the unreadable types.
#include "editor/CAplicacaoEditor.h"
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioView.h"
#include "editor/GeradorWord6.h"
#include "GeradorWrite.h"
#include "editor/TiposDocumento.h"
#include "platform/core/Cp1252.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"
#include "AplicacaoTeste.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Drives report documents through open, edit, save and reopen on files in a temporary folder,
// queuing the answers to dialogs before the call that raises them. Relatorio ties a document to a
// view for the length of a scope, and the fixture resets the process-wide type table and converter
// paths around each test, so one test's settings do not reach the next. One parameterised test
// walks a table of file types and questions, while the others set up a single situation by hand:
// failures, leftovers, refused types, names and mail. The application class here turns the
// plain-text switch into a field a test can set before opening.
class AplicacaoRelatorio : public AplicacaoTeste {
public:
    bool ForcarTexto() const override { return m_bTexto; }
    bool m_bTexto = false;
};

// A report as the template makes it: the document with its one view (no frame).
struct Relatorio {
    // Declared before the view, so the document exists when the view is attached and is still
    // alive when the destructor detaches it.
    std::unique_ptr<CRelatorioDoc> doc = std::make_unique<CRelatorioDoc>();
    std::unique_ptr<CRelatorioView> view = std::make_unique<CRelatorioView>();
    Relatorio() {
        // An MFC document deletes itself when its last view goes. With a unique_ptr owning it,
        // that would free it twice when RemoveView runs in the destructor.
        doc->m_bAutoDelete = false;
        doc->AddView(view.get());
        // In a running program the frame triggers the first update; with no frame it has to be
        // called by hand, after the view is attached.
        view->OnInitialUpdate();
    }
    // The view is detached before it is destroyed, so the document's view list never holds a
    // dangling pointer.
    ~Relatorio() {
        doc->RemoveView(view.get());
        view.reset();
    }
    CRichEditCtrl& ctrl() const { return view->GetRichEditCtrl(); }
    // The path is set only after a successful open, since a later DoFileSave relies on it to know
    // where to write. The false argument keeps the file out of the recent-files list.
    bool Abrir(const std::string& caminho) {
        if (!doc->OnOpenDocument(caminho)) return false;
        doc->SetPathName(caminho, false);
        return true;
    }
    // Selects everything (0 to -1) and reads the selection back. The whole text stays selected, so
    // a ReplaceSel straight after this would replace all of it.
    std::string Texto() const {
        ctrl().SetSel(0, -1);
        return ctrl().GetSelText();
    }
    // The first word bold: the content is no longer plain text.
    void Negrito() const {
        ctrl().SetSel(0, 3);
        CHARFORMAT cf;
        // The mask limits the change to bold; the other character attributes are left as they are.
        cf.dwMask = CFM_BOLD;
        cf.dwEffects = CFE_BOLD;
        ctrl().SetSelectionCharFormat(cf);
        // Collapses the selection to the start, so that later edits insert there instead of
        // replacing the bold word.
        ctrl().SetSel(0, 0);
    }
};

// Binary mode keeps line ends and code-page bytes exact for comparisons. A file that cannot be
// opened gives an empty string, not an error.
std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// The temporary stream truncates the file and closes at the end of the statement, so the bytes can
// be read back by the next one. A failed write is not reported.
void Gravar(const std::string& caminho, const std::string& bytes) { std::ofstream(caminho, std::ios::binary) << bytes; }

// What a folder holds besides the given names (temporaries left behind, say).
std::vector<std::string> Sobras(const fs::path& pasta, std::initializer_list<std::string> conhecidos) {
    std::vector<std::string> r;
    // The iterator also returns names starting with a dot, which is how hidden temporaries of a
    // save are caught. It does not go down into subfolders.
    for (const auto& e : fs::directory_iterator(pasta)) {
        std::string n = e.path().filename().string();
        // Names are compared whole. A known name that is absent is no error, so callers can list
        // every name that might occur.
        if (std::find(conhecidos.begin(), conhecidos.end(), n) == conhecidos.end()) r.push_back(n);
    }
    return r;
}

// Builds the bytes of a Word 6 file in memory. The flag decides how the document classifies it on
// opening: false gives TIPO_DOC_WORD6, true gives TIPO_DOC_WORD6_EXTERNO, the type that raises a
// question on saving.
std::string ArquivoWord6(const std::string& texto, bool bEscritoPeloWord) {
    gerador::Documento d;
    d.texto = texto + "\r";
    d.bResumo = bEscritoPeloWord;
    gerador::Bytes b = gerador::Gerar(d);
    return std::string(b.begin(), b.end());
}

class RelatorioDoc : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciarTiposDocumento();
        g_strConversorWord6 = QRX_MODULO_WORD6;
        g_strConversorWrite = QRX_CONVERSOR_WRITE;
        // New reports start as Word 6 unless a test changes this; several tests count on it
        // without setting it.
        m_app.m_nTipoNovoDocumento = TIPO_DOC_WORD6;
        // Clears the mail executor, so that none installed by another test is still in place.
        CRelatorioDoc::InstalarExecutorEmail(nullptr);
    }
    // Undoes the globals set in SetUp, and also any converter path a test replaced in its own
    // body.
    void TearDown() override {
        ReiniciarTiposDocumento();
        g_strConversorWord6.clear();
        g_strConversorWrite.clear();
    }
    AplicacaoRelatorio m_app;
    PastaTemporaria m_pasta;
};

// ----------------------------------------------------------------------------- one table
// A file of a type is opened (or a new report made), maybe made rich, saved with File Save;
// the questions come in order with their answers; then the type, the file on disk and the
// text read back are checked.
struct Caso {
    const char* nome;
    int nTipoArquivo;   // the file opened: TIPO_DOC_* (-1: a new report of m_nTipoNovoDocumento)
    bool bRico;         // the first word made bold before saving
    struct Pergunta {
        unsigned nId;   // 0: a box whose text is formatted (message 118)
        int nResposta;
    };
    std::vector<Pergunta> perguntas;
    const char* salvarComo; // the Save As answer: a file name, "" to cancel, null: no Save As asked
    const char* nomeProposto; // the name Save As proposes (its file name part)
    // Also fixes the modified flag expected afterwards: a saved report is unmodified, an unsaved
    // one stays modified.
    bool bSalvo;
    int nTipoFinal;     // the document's type afterwards
    // Can differ from nTipoFinal: in texto_dos the document stays TIPO_DOC_TEXTO_DOS, while
    // detection on the file reports TIPO_DOC_TEXTO.
    int nTipoNoDisco;   // the type the saved file is detected as (-1: the original file untouched)
};

// For the formatted-text box, answer 0 leads to Word 6, 1 to RTF, 2 keeps plain text and 3
// cancels. For IDP_DOCUMENTO_WORD6, 0 saves in place, 1 goes to Save As and 2 cancels. Example,
// texto_rico_vira_rtf: relatorio.txt gets a bold word, answer 1 brings up Save As proposing
// relatorio.rtf, the script answers novo.rtf, and the document ends as RTF.
const Caso kCasos[] = {
    {"rtf", TIPO_DOC_RTF, true, {}, nullptr, nullptr, true, TIPO_DOC_RTF, TIPO_DOC_RTF},
    {"texto", TIPO_DOC_TEXTO, false, {}, nullptr, nullptr, true, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
    {"texto_dos", TIPO_DOC_TEXTO_DOS, false, {}, nullptr, nullptr, true, TIPO_DOC_TEXTO_DOS, TIPO_DOC_TEXTO},
    {"texto_rico_fica_texto", TIPO_DOC_TEXTO, true, {{0, 2}}, nullptr, nullptr, true, TIPO_DOC_TEXTO, TIPO_DOC_TEXTO},
    {"texto_rico_vira_rtf", TIPO_DOC_TEXTO, true, {{0, 1}}, "novo.rtf", "relatorio.rtf", true, TIPO_DOC_RTF, TIPO_DOC_RTF},
    {"texto_rico_vira_word6", TIPO_DOC_TEXTO, true, {{0, 0}}, "novo.doc", "relatorio.doc", true, TIPO_DOC_WORD6, TIPO_DOC_WORD6},
    {"texto_rico_cancelado", TIPO_DOC_TEXTO, true, {{0, 3}}, nullptr, nullptr, false, TIPO_DOC_TEXTO, -1},
    {"texto_rico_rtf_sem_nome", TIPO_DOC_TEXTO, true, {{0, 1}}, "", "relatorio.rtf", false, TIPO_DOC_TEXTO, -1},
    {"word6", TIPO_DOC_WORD6, true, {}, nullptr, nullptr, true, TIPO_DOC_WORD6, TIPO_DOC_WORD6},
    {"word6_do_word_salvar", TIPO_DOC_WORD6_EXTERNO, false, {{IDP_DOCUMENTO_WORD6, 0}}, nullptr, nullptr, true,
     TIPO_DOC_WORD6, TIPO_DOC_WORD6},
    {"word6_do_word_salvar_como", TIPO_DOC_WORD6_EXTERNO, false, {{IDP_DOCUMENTO_WORD6, 1}}, "copia.doc",
     "relatorio.doc", true, TIPO_DOC_WORD6, TIPO_DOC_WORD6},
    {"word6_do_word_cancelar", TIPO_DOC_WORD6_EXTERNO, false, {{IDP_DOCUMENTO_WORD6, 2}}, nullptr, nullptr, false,
     TIPO_DOC_WORD6_EXTERNO, -1},
    {"write_outro_formato", TIPO_DOC_WRITE, false, {{IDP_SALVAR_OUTRO_FORMATO, IDYES}}, "de_write.doc",
     "relatorio.doc", true, TIPO_DOC_WORD6, TIPO_DOC_WORD6},
    {"write_nao", TIPO_DOC_WRITE, false, {{IDP_SALVAR_OUTRO_FORMATO, IDNO}}, nullptr, nullptr, false, TIPO_DOC_WRITE, -1},
    {"novo_word6", -1, true, {}, "novo.doc", "Meu.doc", true, TIPO_DOC_WORD6, TIPO_DOC_WORD6},
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SalvarReabrir : public RelatorioDoc, public ::testing::WithParamInterface<Caso> {};

TEST_P(SalvarReabrir, AsksWhatTheTypeNeedsAndReadsBackWhatItWrote) {
    const Caso& c = GetParam();
    // The accented letters matter: they are encoded differently in UTF-8, code page 1252 and code
    // page 850, so a missed conversion makes the searches for this text fail.
    const std::string kTexto = "Laudo de avaliação";
    std::string original;
    std::string caminho;
    switch (c.nTipoArquivo) {
    case TIPO_DOC_RTF: caminho = m_pasta / "relatorio.rtf"; original = "{\\rtf1\\ansi Laudo de avalia\\'e7\\'e3o\\par}"; break;
    case TIPO_DOC_TEXTO: caminho = m_pasta / "relatorio.txt"; original = cp1252::bytesDeUtf8(kTexto) + "\r\n"; break;
    case TIPO_DOC_TEXTO_DOS:
        caminho = m_pasta / "relatorio.txt";
        original = "Laudo de avalia\x87\xc6o\r\n"; // code page 850
        // Must be set before the file is opened, for the document to take the text as
        // TIPO_DOC_TEXTO_DOS.
        m_app.m_bForcarOEM = 1;
        break;
    case TIPO_DOC_WORD6: caminho = m_pasta / "relatorio.doc"; original = ArquivoWord6(cp1252::bytesDeUtf8(kTexto), false); break;
    case TIPO_DOC_WORD6_EXTERNO:
        caminho = m_pasta / "relatorio.doc";
        original = ArquivoWord6(cp1252::bytesDeUtf8(kTexto), true);
        break;
    case TIPO_DOC_WRITE: {
        caminho = m_pasta / "relatorio.wri";
        gerador_write::Arquivo a;
        a.fontes.push_back({"Arial", 0});
        gerador_write::Paragrafo p;
        p.trechos.push_back({cp1252::bytesDeUtf8(kTexto), {}});
        a.paragrafos.push_back(p);
        original = gerador_write::Gerar(a);
        break;
    }
    // A new report (-1) has no file, so path and original bytes stay empty.
    default: break;
    }

    Relatorio r;
    if (c.nTipoArquivo >= 0) {
        Gravar(caminho, original);
        ASSERT_TRUE(r.Abrir(caminho));
        // Stops here if the type was misread, because the questions scripted below would then
        // belong to another type.
        ASSERT_EQ(r.doc->m_nTipoDocumento, c.nTipoArquivo);
        EXPECT_NE(r.Texto().find(kTexto), std::string::npos) << r.Texto();
    } else {
        ASSERT_TRUE(r.doc->OnNewDocument());
        // The title feeds the name Save As proposes: "Meu relatório" is cut at the space and
        // becomes Meu.doc.
        r.doc->SetTitle("Meu relatório");
        EXPECT_EQ(r.doc->m_nTipoDocumento, TIPO_DOC_WORD6);
        r.ctrl().ReplaceSel(kTexto);
    }
    if (c.bRico) r.Negrito();
    // Set by hand because the cases without bold make no edit, and the check on IsModified after a
    // cancelled save needs a modified report.
    r.doc->SetModifiedFlag(true);

    bool bSalvo;
    // Taken before saving, because a Save As can give the document a new title and the message
    // shows the old one.
    const std::string titulo = r.doc->GetTitle();
    {
        PromptsRoteirizados p;
        for (const auto& q : c.perguntas) p.EsperarMensagem(q.nId, q.nResposta);
        // Null queues no file dialog at all, an empty name queues a cancelled one, and any other
        // name is answered with its path in the test folder.
        if (c.salvarComo)
            p.EsperarArquivo(*c.salvarComo ? std::optional<std::string>(m_pasta / c.salvarComo) : std::nullopt);
        bSalvo = r.doc->DoFileSave();
        if (c.salvarComo) {
            ASSERT_EQ(p.m_arquivos.size(), 1u);
            // Only the file name part is compared; the folder proposed is not checked.
            EXPECT_EQ(fs::path(p.m_arquivos[0].nomeInicial).filename().string(), c.nomeProposto);
        }
        if (!c.perguntas.empty() && c.perguntas[0].nId == 0) {
            // Message 118 names the document in its text and offers the three formats.
            ASSERT_FALSE(p.m_mensagens.empty());
            EXPECT_NE(p.m_mensagens[0].texto.find(titulo), std::string::npos);
            // The three formats plus cancel, which is answer 3 in the table.
            EXPECT_EQ(p.m_mensagens[0].botoes.size(), 4u);
        }
    }
    EXPECT_EQ(bSalvo, c.bSalvo);
    EXPECT_EQ(r.doc->m_nTipoDocumento, c.nTipoFinal);
    EXPECT_EQ(r.doc->IsModified(), !c.bSalvo);
    // Cases that end without saving stop here: the opened file must match byte for byte, and there
    // is nothing to read back.
    if (c.nTipoNoDisco < 0) {
        EXPECT_EQ(Ler(caminho), original) << "the file must be left as it was";
        return;
    }
    const std::string salvo = c.salvarComo ? m_pasta / c.salvarComo : caminho;
    EXPECT_EQ(r.doc->GetPathName(), salvo);
    EXPECT_EQ(ObterTipoDocumento(salvo, nullptr), c.nTipoNoDisco);
    if (c.nTipoArquivo == TIPO_DOC_TEXTO_DOS) {
        EXPECT_EQ(Ler(salvo), original); // back in code page 850
    }
    // One list serves all cases, as it holds every name the table can produce; anything else in
    // the folder is a temporary left behind.
    EXPECT_TRUE(Sobras(m_pasta.caminho(), {"relatorio.rtf", "relatorio.txt", "relatorio.doc", "relatorio.wri",
                                           "novo.rtf", "novo.doc", "copia.doc", "de_write.doc"})
                    .empty());

    // Read back: the text, and the bold where the type keeps formatting.
    m_app.m_bForcarOEM = 0;
    Relatorio volta;
    // Code page 850 is forced again only for the file written in it; another file would have its
    // accents misread.
    if (c.nTipoArquivo == TIPO_DOC_TEXTO_DOS) m_app.m_bForcarOEM = 1;
    ASSERT_TRUE(volta.Abrir(salvo));
    EXPECT_NE(volta.Texto().find(kTexto), std::string::npos) << volta.Texto();
    // A case such as texto_rico_fica_texto is made bold but ends as plain text, so there is no
    // bold to look for.
    if (c.bRico && !EhTipoTexto(c.nTipoFinal)) {
        volta.ctrl().SetSel(0, 3);
        CHARFORMAT cf;
        volta.ctrl().GetSelectionCharFormat(cf);
        // The mask bit says the whole selection agrees on bold, and the effect bit says that it is
        // on; both are needed.
        EXPECT_TRUE((cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD));
    }
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tipos, SalvarReabrir, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RelatorioDoc, WithoutTheWord6ConverterANewReportIsSavedInAnotherFormat) {
    // New reports are still set to Word 6 here; only the converter is out of reach, and that alone
    // must move the report to RTF.
    g_strConversorWord6 = m_pasta / "nao-existe.WPC";
    Relatorio r;
    ASSERT_TRUE(r.doc->OnNewDocument());
    r.doc->SetTitle("Relatorio1");
    r.ctrl().ReplaceSel("x");
    PromptsRoteirizados p;
    p.EsperarArquivo(m_pasta / "r.rtf");
    // Untitled: straight to Save As, where Word 6 is no longer offered and RTF comes first.
    EXPECT_TRUE(r.doc->DoFileSave());
    ASSERT_EQ(p.m_arquivos.size(), 1u);
    EXPECT_EQ(p.m_arquivos[0].extensaoPadrao, ".rtf");
    EXPECT_EQ(r.doc->m_nTipoDocumento, TIPO_DOC_RTF);
    EXPECT_EQ(ObterTipoDocumento(m_pasta / "r.rtf", nullptr), TIPO_DOC_RTF);
}

// ----------------------------------------------------------------------------- failures
TEST_F(RelatorioDoc, FailurePromptsFollowTheCause) {
    struct Linha {
        int nCausa;
        long nErro;
        bool bGravando;
        unsigned nEsperado;
    };
    // The cause alone does not settle the message. accessDenied gives the read or the write
    // message depending on bGravando, and with EROFS the write-protected one. Causes with no
    // message of their own, such as endOfFile, fall back to the caller's id.
    const Linha kLinhas[] = {
        {CFileException::fileNotFound, ENOENT, false, IDP_CAMINHO_INVALIDO},
        {CFileException::badPath, ENOTDIR, true, IDP_CAMINHO_INVALIDO},
        {CFileException::tooManyOpenFiles, EMFILE, false, IDP_MUITOS_ARQUIVOS_ABERTOS},
        {CFileException::accessDenied, EACCES, false, IDP_ACESSO_NEGADO_LER},
        {CFileException::accessDenied, EACCES, true, IDP_ACESSO_NEGADO_GRAVAR},
        {CFileException::accessDenied, EROFS, true, IDP_DISCO_PROTEGIDO},
        {CFileException::removeCurrentDir, -1, true, 4242},
        {CFileException::directoryFull, -1, true, IDP_PASTA_CHEIA},
        {CFileException::sharingViolation, EBUSY, false, IDP_DOCUMENTO_EM_USO},
        {CFileException::diskFull, ENOSPC, true, IDP_DISCO_CHEIO},
        {CFileException::genericException, -1, false, IDP_ERRO_LER_ARQUIVO},
        {CFileException::hardIO, EIO, true, IDP_ERRO_GRAVAR_ARQUIVO},
        {CFileException::lockViolation, EAGAIN, true, IDP_ERRO_GRAVAR_ARQUIVO},
        {CFileException::endOfFile, -1, false, 4242},
        {CFileException::none, 0, false, 4242},
    };
    Relatorio r;
    for (const Linha& l : kLinhas) {
        // A fresh script for each row, so that the count of one message below covers this row
        // alone.
        PromptsRoteirizados p;
        p.EsperarMensagem(l.nEsperado);
        CFileException e(l.nCausa, l.nErro);
        // 4242 is the fallback id passed in; seeing it come back proves that the caller's default
        // was used.
        r.doc->ReportSaveLoadException("/pasta/laudo.rtf", &e, l.bGravando, 4242);
        ASSERT_EQ(p.m_mensagens.size(), 1u);
        // The type value also carries button bits, so the icon is masked out before comparing.
        EXPECT_EQ(p.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    }
}

TEST_F(RelatorioDoc, AFailedSaveKeepsThePreviousFile) {
    const std::string antigo = "{\\rtf1\\ansi antigo\\par}";
    // A read-only report: refused, untouched, the document still modified.
    {
        const std::string caminho = m_pasta / "somente.rtf";
        Gravar(caminho, antigo);
        Relatorio r;
        ASSERT_TRUE(r.Abrir(caminho));
        ::chmod(caminho.c_str(), 0444);
        r.ctrl().ReplaceSel("novo ");
        r.doc->SetModifiedFlag(true);
        PromptsRoteirizados p;
        p.EsperarMensagem(IDP_ACESSO_NEGADO_GRAVAR);
        EXPECT_FALSE(r.doc->DoFileSave());
        EXPECT_EQ(Ler(caminho), antigo);
        EXPECT_TRUE(r.doc->IsModified());
        ::chmod(caminho.c_str(), 0644);
    }
    // Save As over an existing read-only file: it stays as it was (not deleted).
    {
        const std::string alvo = m_pasta / "alvo.rtf";
        Gravar(alvo, antigo);
        ::chmod(alvo.c_str(), 0444);
        Relatorio r;
        ASSERT_TRUE(r.doc->OnNewDocument());
        // Sets RTF on the new report, which would otherwise start as Word 6 and go through the
        // converter.
        r.doc->DefinirTipoDocumento(TIPO_DOC_RTF, true);
        r.ctrl().ReplaceSel("outro");
        PromptsRoteirizados p;
        p.EsperarArquivo(alvo).EsperarMensagem(IDP_ACESSO_NEGADO_GRAVAR);
        // The dialog's list: RTF chosen.
        EXPECT_FALSE(r.doc->DoSave(std::string()));
        EXPECT_EQ(Ler(alvo), antigo);
        ::chmod(alvo.c_str(), 0644);
    }
    // A full disk (the file-size limit stands in for it): the old bytes stay, no temporary.
    {
        const std::string caminho = m_pasta / "cheio.rtf";
        Gravar(caminho, antigo);
        Relatorio r;
        ASSERT_TRUE(r.Abrir(caminho));
        // 20000 characters cannot fit under the 4096-byte limit set below, so the write is bound
        // to fail partway.
        r.ctrl().ReplaceSel(std::string(20000, 'x'));
        r.doc->SetModifiedFlag(true);
        rlimit anterior{};
        ::getrlimit(RLIMIT_FSIZE, &anterior);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write return an error that the save can report.
        auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior;
        // Only the soft limit is lowered; the hard one stays, so the process may raise it again
        // afterwards.
        limite.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // Kept outside the block so that the limit and the signal handler are restored before any
        // check runs or writes output.
        bool ok;
        {
            PromptsRoteirizados p;
            p.EsperarMensagem(IDP_DISCO_CHEIO);
            ok = r.doc->DoFileSave();
        }
        ::setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, sinal);
        EXPECT_FALSE(ok);
        EXPECT_EQ(Ler(caminho), antigo);
    }
    // A converter that fails: the Word 6 file it was to replace stays.
    {
        g_strConversorWord6 = QRX_CONVERSOR_FALSO;
        ReiniciarTiposDocumento();
        const std::string alvo = m_pasta / "laudo-falha.doc";
        // The content need not be a real Word file: it is never opened, only compared after the
        // failed save.
        Gravar(alvo, "antigo");
        Relatorio r;
        ASSERT_TRUE(r.doc->OnNewDocument());
        r.ctrl().ReplaceSel("texto");
        PromptsRoteirizados p;
        p.EsperarArquivo(alvo).EsperarMensagem(IDP_ERRO_GRAVAR_ARQUIVO);
        EXPECT_FALSE(r.doc->DoSave(std::string()));
        EXPECT_EQ(Ler(alvo), "antigo");
        EXPECT_EQ(r.doc->m_nTipoDocumento, TIPO_DOC_WORD6);
    }
    // Covers all four blocks at once: none of the failed saves may leave a temporary next to its
    // target.
    EXPECT_TRUE(Sobras(m_pasta.caminho(), {"somente.rtf", "alvo.rtf", "cheio.rtf", "laudo-falha.doc"}).empty());
}

TEST_F(RelatorioDoc, ASaveRemovesTemporariesThatKilledSavesLeft) {
    const std::string caminho = m_pasta / "laudo.rtf";
    Gravar(caminho, "{\\rtf1 a\\par}");
    // The leftover's name is a dot, the report's file name, ".salvando-" and six characters. The
    // save of laudo.rtf has to recognise it as its own.
    Gravar(m_pasta / ".laudo.rtf.salvando-Ab12Cd", "resto");
    Relatorio r;
    ASSERT_TRUE(r.Abrir(caminho));
    r.doc->SetModifiedFlag(true);
    // Nothing is queued: a plain RTF save is expected to ask no question.
    PromptsRoteirizados p;
    EXPECT_TRUE(r.doc->DoFileSave());
    EXPECT_TRUE(Sobras(m_pasta.caminho(), {"laudo.rtf"}).empty());
}

// ----------------------------------------------------------------------------- opening
TEST_F(RelatorioDoc, UnreadableTypesAreRefusedWith216) {
    struct Linha {
        const char* nome;
        std::string bytes;
        const char* tipo;
    };
    // The first string is built with an explicit length of 4 because it contains a zero byte,
    // where a plain C string would end. Both files come to 64 bytes.
    const Linha kLinhas[] = {
        {"w2.doc", std::string("\xDB\xA5\x2D\x00", 4) + std::string(60, '\0'), "Word for Windows 2.0"},
        {"prog.exe", "MZ" + std::string(62, '\x90'), "Executável"},
    };
    for (const Linha& l : kLinhas) {
        Gravar(m_pasta / l.nome, l.bytes);
        Relatorio r;
        PromptsRoteirizados p;
        p.EsperarMensagem(IDP_TIPO_ILEGIVEL);
        EXPECT_FALSE(r.doc->OnOpenDocument(m_pasta / l.nome));
        ASSERT_EQ(p.m_mensagens.size(), 1u);
        // The message must name the type that was detected, not merely say that the file is
        // unreadable.
        EXPECT_NE(p.m_mensagens[0].texto.find(l.tipo), std::string::npos) << p.m_mensagens[0].texto;
        EXPECT_EQ(p.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
    }
}

TEST_F(RelatorioDoc, AMissingFileReportsItsCause) {
    Relatorio r;
    PromptsRoteirizados p;
    p.EsperarMensagem(IDP_CAMINHO_INVALIDO);
    EXPECT_FALSE(r.doc->OnOpenDocument(m_pasta / "nada.rtf"));
}

TEST_F(RelatorioDoc, TheTextSwitchOpensEveryReportAsPlainText) {
    const std::string rtf = "{\\rtf1\\ansi {\\b negrito}\\par}";
    Gravar(m_pasta / "r.rtf", rtf);
    m_app.m_bTexto = true;
    Relatorio r;
    ASSERT_TRUE(r.Abrir(m_pasta / "r.rtf"));
    EXPECT_EQ(r.doc->m_nTipoDocumento, TIPO_DOC_TEXTO);
    EXPECT_FALSE(r.doc->m_bRTF);
    // Finding the RTF markup in the text shows that the file was loaded as raw characters and not
    // interpreted.
    EXPECT_NE(r.Texto().find("{\\rtf1"), std::string::npos);
}

TEST_F(RelatorioDoc, AWord97FileOpensThroughTheConverter) {
    Relatorio r;
    ASSERT_TRUE(r.Abrir(std::string(QRX_FIXTURES_WORD) + "/lo-word97.doc"));
    // Either Word 6 type is accepted; what matters is that the file opens as a Word document and
    // yields text.
    EXPECT_TRUE(r.doc->m_nTipoDocumento == TIPO_DOC_WORD6 || r.doc->m_nTipoDocumento == TIPO_DOC_WORD6_EXTERNO);
    EXPECT_GT(r.ctrl().GetTextLength(), 0);
}

TEST_F(RelatorioDoc, SaveAsProposesTheTitleUpToItsFirstSeparator) {
    // The name is cut at the first space, # or /, and the extension follows the type: "Laudo da
    // fábrica" as RTF gives Laudo.rtf. A title without a separator is kept whole.
    EXPECT_EQ(CRelatorioDoc::NomeProposto("Laudo da fábrica", TIPO_DOC_RTF), "Laudo.rtf");
    EXPECT_EQ(CRelatorioDoc::NomeProposto("A#b", TIPO_DOC_WORD6), "A.doc");
    EXPECT_EQ(CRelatorioDoc::NomeProposto("x/y", TIPO_DOC_TEXTO), "x.txt");
    EXPECT_EQ(CRelatorioDoc::NomeProposto("Relatorio1", TIPO_DOC_TEXTO), "Relatorio1.txt");
}

TEST_F(RelatorioDoc, CancellingSaveAsRestoresTheType) {
    Relatorio r;
    ASSERT_TRUE(r.doc->OnNewDocument());
    PromptsRoteirizados p;
    // No file name stands for a cancelled dialog.
    p.EsperarArquivo(std::nullopt);
    EXPECT_FALSE(r.doc->DoSave(std::string()));
    EXPECT_EQ(r.doc->m_nTipoDocumento, TIPO_DOC_WORD6);
}

TEST_F(RelatorioDoc, SendingMailsTheFileWithTheDesktopMailProgram) {
    // The command is there exactly when the mail program is.
    const QByteArray path = qgetenv("PATH");
    Gravar(m_pasta / "xdg-email", "#!/bin/sh\n");
    ::chmod((m_pasta / "xdg-email").c_str(), 0755);
    CCmdUI ui;
    // The same document is asked twice with a different PATH, first where the program cannot be
    // found and then where it can, so availability is looked up at each update and not remembered.
    qputenv("PATH", QByteArray("/nonexistent"));
    Relatorio r;
    r.doc->OnCmdMsg(ID_FILE_SEND_MAIL, CN_UPDATE_COMMAND_UI, nullptr, nullptr, &ui);
    EXPECT_FALSE(ui.m_bEnabled);
    qputenv("PATH", QByteArray(m_pasta.caminho().c_str()));
    r.doc->OnCmdMsg(ID_FILE_SEND_MAIL, CN_UPDATE_COMMAND_UI, nullptr, nullptr, &ui);
    EXPECT_TRUE(ui.m_bEnabled);
    // Restored before the rest of the test, since PATH belongs to the whole process.
    qputenv("PATH", path);

    std::vector<std::string> enviados;
    // Records the arguments instead of starting a program, and returns true to report success. The
    // lambda holds a reference to enviados, so the earlier executor must be put back before this
    // function ends.
    auto anterior = CRelatorioDoc::InstalarExecutorEmail(
        [&](const std::string&, const std::vector<std::string>& args) {
            enviados = args;
            return true;
        });
    const std::string caminho = m_pasta / "laudo.rtf";
    Gravar(caminho, "{\\rtf1 a\\par}");
    ASSERT_TRUE(r.Abrir(caminho));
    r.doc->OnArquivoEnviar();
    // An unmodified report is attached straight from its own path, with no copy made.
    EXPECT_EQ(enviados, (std::vector<std::string>{"--attach", caminho}));
    // A changed report goes as a copy named after its title; the report stays modified.
    r.ctrl().ReplaceSel("novo");
    r.doc->SetModifiedFlag(true);
    r.doc->OnArquivoEnviar();
    ASSERT_EQ(enviados.size(), 2u);
    EXPECT_EQ(fs::path(enviados[1]).filename().string(), "laudo.rtf");
    // The inserted text is in the attachment, so what is sent is the current content and not the
    // older file on disk.
    EXPECT_NE(Ler(enviados[1]).find("novo"), std::string::npos);
    EXPECT_TRUE(r.doc->IsModified());
    CRelatorioDoc::InstalarExecutorEmail(anterior);
}

} // namespace
