// File New from start to end: the study-type dialog, the enterprise data, the save question and
// the file name; what each way out leaves behind; closing the last study.
#include "ProgramaEstudo.h"

#include "model/RegistroEstudo.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"
#include "shell/CEstudo1View.h"

#include <QMdiSubWindow>

#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

// Runs the whole File New flow at a fixed moment, 7 March 2026 at 10:00 local time, so the
// creation date written to the file can be compared with a literal.
class NovoEstudoFluxo : public ProgramaEstudo {
protected:
    void SetUp() override {
        ProgramaEstudo::SetUp();
        std::tm t{};
        // The tm structure counts years from 1900 and months from 0, so 2026 is stored as 126 and
        // March as 2.
        t.tm_year = 2026 - 1900;
        t.tm_mon = 2; // March
        t.tm_mday = 7;
        t.tm_hour = 10;
        // A negative value lets mktime work out whether summer time applies, instead of trusting
        // the zero left by the initialisation.
        t.tm_isdst = -1;
        relogio::fixar(std::mktime(&t));
    }
    void TearDown() override {
        // The clock is shared by the whole process, so the March date is withdrawn before later
        // tests run.
        relogio::fixar(0);
        ProgramaEstudo::TearDown();
    }
    // True only when the temporary folder holds no entry at all, so a stray subfolder or partial
    // file counts as well.
    bool PastaVazia() const { return std::filesystem::is_empty(m_pasta.caminho()); }
};

TEST_F(NovoEstudoFluxo, SavedAtOnceWithTheDefaultsTodaysDateAndTheEnterpriseData) {
    CChildFrame* janela = NovoEstudo("novo.qrx");
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(m_dialogos, (std::vector<unsigned>{IDD_NOVO_ESTUDO, IDD_DADOS_EMPREENDIMENTO}));
    ASSERT_EQ(Documentos().size(), 1u);
    auto* doc = dynamic_cast<CQuorimexDoc*>(Documentos().front());
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->m_bListasCarregadas);
    EXPECT_EQ(doc->GetTitle(), "novo.qrx");

    std::vector<unsigned char> bytes = LerBytes(m_pasta / "novo.qrx");
    // The size is settled before the copy below, which reads a whole record from the start of the
    // buffer.
    ASSERT_EQ(bytes.size(), 13520u);
    RegistroEstudo lido;
    std::memcpy(&lido, bytes.data(), sizeof lido);
    EXPECT_EQ(std::string(lido.szDataCriacao), "07/03/2026");
    // The record keeps its text in Windows-1252, so it is converted before being compared with
    // UTF-8 literals.
    EXPECT_EQ(cp1252::paraUtf8(lido.szNomeEmpreendimento), "Laticínios São João");
    EXPECT_EQ(cp1252::paraUtf8(lido.szCidade), "Maringá");
    EXPECT_EQ(cp1252::paraUtf8(lido.szUF), "PR");
    EXPECT_DOUBLE_EQ(lido.dTaxaRemuneracao, 10);
    EXPECT_DOUBLE_EQ(lido.dTaxaRisco, 5);
    EXPECT_DOUBLE_EQ(lido.dVariacaoRisco, 1);

    // Every other byte is the new study's default: the dialog's fields are taken from the
    // file, the rest must match a freshly initialised record with the program's margins.
    RegistroEstudo esperado;
    const RECT& m = m_pApp->m_rectMargemPagina;
    InicializarRegistroEstudo(esperado, MargensPagina{m.left, m.top, m.right, m.bottom});
    // The whole buffers are copied, not just the strings, so bytes after the terminator agree too
    // and the byte comparison below can hold.
    std::memcpy(esperado.szNomeEmpreendimento, lido.szNomeEmpreendimento, sizeof lido.szNomeEmpreendimento);
    std::memcpy(esperado.szCidade, lido.szCidade, sizeof lido.szCidade);
    std::memcpy(esperado.szUF, lido.szUF, sizeof lido.szUF);
    esperado.dTaxaRemuneracao = lido.dTaxaRemuneracao;
    esperado.dTaxaRisco = lido.dTaxaRisco;
    esperado.dVariacaoRisco = lido.dVariacaoRisco;
    esperado.dTMA = lido.dTMA;
    esperado.dCoefValorizacao = lido.dCoefValorizacao;
    esperado.nAnosPeriodo = lido.nAnosPeriodo;
    esperado.bValorizacaoFinanceira = lido.bValorizacaoFinanceira;
    esperado.bPeriodoPelaTMA = lido.bPeriodoPelaTMA;
    // A byte-for-byte comparison: a field added to the dialog must also be copied above, or its
    // value will differ from the default here.
    EXPECT_EQ(std::memcmp(&esperado, &lido, sizeof lido), 0);
    // Seventeen characters of signature and its terminating zero make the 18 bytes compared.
    EXPECT_EQ(std::memcmp(bytes.data(), "Quorimex 1.561352\0", 18), 0);
    EXPECT_DOUBLE_EQ(lido.dParetoCustos, 95.0);
    EXPECT_EQ(lido.anCasasDecimais[0][15], 4);
    EXPECT_EQ(cp1252::paraUtf8(lido.szTitulo1), "Quorimex - Sistema de Avaliações Econômicas");

    // The study window: maximised, its summary active, menu 176 in the menu bar.
    ASSERT_NE(janela->SubJanela(), nullptr);
    EXPECT_TRUE(janela->SubJanela()->isMaximized());
    EXPECT_NE(dynamic_cast<CEstudo1View*>(janela->GetActiveView()), nullptr);
    EXPECT_EQ(janela->Documento(), doc);
    EXPECT_EQ(Principal()->MenuAtual(), 176u);
}

TEST_F(NovoEstudoFluxo, EveryWayOutBeforeTheSaveLeavesNoWindowAndNoFile) {
    // One way of leaving the flow: the answers given on the way and the dialogs that should have
    // opened by then.
    struct Caso {
        const char* nome;
        int nRespostaTipo;
        bool bDados;                // the enterprise data accepted
        int nRespostaSalvar;        // 0: the question is not reached
        bool bNomeArquivo;          // a file name is given
        std::vector<unsigned> dialogos;
    };
    // Most rows go one question further than the row before; the two middle ones stop at the same
    // question with different answers.
    const Caso casos[] = {
        {"study type cancelled", IDCANCEL, false, 0, false, {IDD_NOVO_ESTUDO}},
        {"enterprise data cancelled", IDOK, false, 0, false, {IDD_NOVO_ESTUDO, IDD_DADOS_EMPREENDIMENTO}},
        {"save question: no", IDOK, true, IDNO, false, {IDD_NOVO_ESTUDO, IDD_DADOS_EMPREENDIMENTO}},
        {"save question: cancel", IDOK, true, IDCANCEL, false, {IDD_NOVO_ESTUDO, IDD_DADOS_EMPREENDIMENTO}},
        {"file name cancelled", IDOK, true, IDYES, false, {IDD_NOVO_ESTUDO, IDD_DADOS_EMPREENDIMENTO}},
    };
    for (const Caso& c : casos) {
        // All cases share one fixture, so the dialogs noted for the previous case are dropped
        // first.
        m_dialogos.clear();
        // The answers are queued before the command runs, because the questions come up while
        // ArquivoNovo is executing. A file name is asked for only after Yes, and nullopt stands
        // for leaving that dialog without one.
        if (c.nRespostaSalvar) m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, c.nRespostaSalvar);
        if (c.nRespostaSalvar == IDYES) m_prompts.EsperarArquivo(std::nullopt);
        // A null pointer makes the enterprise data dialog end without data; in the first case the
        // flow stops before reaching it.
        ArquivoNovo(c.nRespostaTipo, c.bDados ? &DadosValidos : nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_dialogos, c.dialogos) << c.nome;
        EXPECT_TRUE(Documentos().empty()) << c.nome;
        EXPECT_TRUE(JanelasEstudo().empty()) << c.nome;
        EXPECT_TRUE(PastaVazia()) << c.nome;
        // Menu 131 is the one shown with no study open, against 176 once a study window exists.
        EXPECT_EQ(Principal()->MenuAtual(), 131u) << c.nome;
    }
}

TEST_F(NovoEstudoFluxo, AFailedSaveIsReportedAndLeavesNoStudy) {
    // The target's folder does not exist, so the write fails after all the questions were
    // answered. The chain lists the prompts in the order they appear: question, file name, failure
    // message.
    m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES)
        .EsperarArquivo(m_pasta / "nao-existe/estudo.qrx")
        .EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    ArquivoNovo(IDOK, &DadosValidos);
    EXPECT_TRUE(Documentos().empty());
    EXPECT_TRUE(JanelasEstudo().empty());
    EXPECT_TRUE(PastaVazia());
}

// At namespace scope because the hook installed below is a lambda without captures, which cannot
// reach a local counter.
int g_nSemEstudos = 0;

TEST_F(NovoEstudoFluxo, ClosingTheLastStudyEmptiesTheTreeAndNotBefore) {
    // The hook is a static shared by all documents, so the previous one is kept and put back at
    // the end.
    auto antes = CQuorimexDoc::s_pfnSemEstudosAbertos;
    CQuorimexDoc::s_pfnSemEstudosAbertos = [] { ++g_nSemEstudos; };
    g_nSemEstudos = 0;
    CChildFrame* a = NovoEstudo("a.qrx");
    CChildFrame* b = NovoEstudo("b.qrx");
    ASSERT_TRUE(a && b && a != b);
    ASSERT_EQ(Documentos().size(), 2u);
    // Closes through the window, as the user would; the document must be gone by the time
    // SendMessage returns.
    a->SendMessage(WM_CLOSE);
    EXPECT_EQ(Documentos().size(), 1u);
    EXPECT_EQ(g_nSemEstudos, 0) << "another study is still open";
    b->SendMessage(WM_CLOSE);
    EXPECT_TRUE(Documentos().empty());
    EXPECT_EQ(g_nSemEstudos, 1);
    CQuorimexDoc::s_pfnSemEstudosAbertos = antes;
}

} // namespace
