/*
 * Checks how a document notifies its views, reads its type string and decides whether it may
 * close. DocTexto counts save attempts and can be told to fail, Visao logs the updates it receives
 * and Recentes collects recent files. Questions to the user are answered from PromptsRoteirizados,
 * queued before the call that asks them. The host that receives recent files is installed
 * globally, so the tests that install one remove it before they end.
 */
#include "platform/core/Documento.h"
#include "resources/ids.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

namespace {

// A document that saves one line of text.
class DocTexto : public CDocument {
public:
    // Counts the attempt before it can fail, and clears the modified flag only after writing, so a
    // failed save leaves the document modified.
    bool OnSaveDocument(const std::string& caminho) override {
        ++nGravacoes;
        if (bFalhar) return false;
        GravarBytes(caminho, {'o', 'k'});
        SetModifiedFlag(false);
        return true;
    }
    int nGravacoes = 0;
    bool bFalhar = false;
};

class Visao : public CViewBase {
public:
    // Views share one log by reference, which records the order of updates across them; the log
    // must outlive the views.
    explicit Visao(std::vector<std::pair<Visao*, long>>& log) : m_log(log) {}
    void OnUpdate(CViewBase*, long lHint, void*) override { m_log.emplace_back(this, lHint); }
    std::vector<std::pair<Visao*, long>>& m_log;
};

class Recentes : public HospedeiroDocumentos {
public:
    void AdicionarArquivoRecente(const std::string& c) override { lista.push_back(c); }
    std::vector<std::string> lista;
};

TEST(Documento, AtualizaAsVisoesNaOrdemMenosORemetente) {
    // Declared before the views so that it is destroyed after them: a view removes itself from its
    // document when it goes away.
    DocTexto doc;
    std::vector<std::pair<Visao*, long>> log;
    Visao a(log), b(log), c(log);
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    // The view passed first is the sender and is skipped; the others get the hint 3 in the order
    // they were added.
    doc.UpdateAllViews(&b, 3);
    EXPECT_EQ(log, (std::vector<std::pair<Visao*, long>>{{&a, 3}, {&c, 3}}));
    {
        Visao d(log);
        doc.AddView(&d);
        EXPECT_EQ(doc.GetViews().size(), 4u);
    } // a view that goes away leaves its document
    EXPECT_EQ(doc.GetViews().size(), 3u);
    EXPECT_EQ(a.GetDocument(), &doc);
}

TEST(Documento, SubStringsDoTipo) {
    DocTexto doc;
    // Fields are separated by newlines, and the leading one makes the first field, the window
    // title, empty without shifting the rest.
    doc.SetDocString("\nEstudo\nEstudo\nEstudos Quorimex (*.qrx)\n.qrx\nQuorimex.Estudo\nEstudo Quorimex");
    EXPECT_EQ(doc.GetDocString(CDocument::windowTitle), "");
    EXPECT_EQ(doc.GetDocString(CDocument::filterName), "Estudos Quorimex (*.qrx)");
    EXPECT_EQ(doc.GetDocString(CDocument::filterExt), ".qrx");
    EXPECT_EQ(doc.GetDocString(CDocument::regFileTypeName), "Estudo Quorimex");
}

TEST(Documento, PerguntaDeSalvarComAsTresRespostas) {
    PastaTemporaria pasta;
    Recentes recentes;
    CDocument::InstalarHospedeiro(&recentes);
    struct Caso {
        int resposta;
        bool continua;
        int gravacoes;
    } casos[] = {{IDYES, true, 1}, {IDNO, true, 0}, {IDCANCEL, false, 0}};
    for (auto c : casos) {
        DocTexto doc;
        doc.SetPathName(pasta / "t.txt", false);
        GravarBytes(pasta / "t.txt", {});
        doc.SetModifiedFlag();
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, c.resposta);
        EXPECT_EQ(doc.SaveModified(), c.continua) << c.resposta;
        EXPECT_EQ(doc.nGravacoes, c.gravacoes);
        ASSERT_EQ(prompts.m_mensagens.size(), 1u);
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Deseja salvar as alterações em t.txt?");
        EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    }
    DocTexto limpo;
    EXPECT_TRUE(limpo.SaveModified()); // nothing to ask
    // The host is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    CDocument::InstalarHospedeiro(nullptr);
}

TEST(Documento, SemNomePerguntaOArquivoEAcrescentaAExtensao) {
    PastaTemporaria pasta;
    Recentes recentes;
    CDocument::InstalarHospedeiro(&recentes);
    DocTexto doc;
    doc.SetDocString("\nEstudo\nEstudo\nEstudos Quorimex (*.qrx)\n.qrx\n\n");
    doc.SetModifiedFlag();
    {
        PromptsRoteirizados prompts;
        // An empty optional answers the file question as if the user had cancelled it.
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarArquivo(std::nullopt);
        EXPECT_FALSE(doc.SaveModified()) << "cancelling the file name cancels the close";
        EXPECT_TRUE(doc.IsModified());
    }
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarArquivo(pasta / "usina");
        EXPECT_TRUE(doc.SaveModified());
        ASSERT_EQ(prompts.m_arquivos.size(), 1u);
        EXPECT_FALSE(prompts.m_arquivos[0].bAbrir);
        EXPECT_EQ(prompts.m_arquivos[0].extensaoPadrao, ".qrx");
        // The document has no name yet, so the suggestion is built from the type string: its name
        // plus its extension.
        EXPECT_EQ(prompts.m_arquivos[0].nomeInicial, "Estudo.qrx");
    }
    EXPECT_EQ(doc.GetPathName(), pasta / "usina.qrx");
    EXPECT_EQ(doc.GetTitle(), "usina.qrx");
    // The recent list gets the path once, after the extension has been added, and gets nothing
    // from the cancelled attempt.
    EXPECT_EQ(recentes.lista, std::vector<std::string>{pasta / "usina.qrx"});
    EXPECT_FALSE(doc.IsModified());
    CDocument::InstalarHospedeiro(nullptr);
}

TEST(Documento, FalhaAoSalvarEAvisadaEODocumentoContinuaModificado) {
    PastaTemporaria pasta;
    DocTexto doc;
    doc.SetPathName(pasta / "t.txt", false);
    GravarBytes(pasta / "t.txt", {});
    doc.SetModifiedFlag();
    doc.bFalhar = true;
    PromptsRoteirizados prompts;
    // The failure must raise exactly this warning; the at(0) further down throws if no message was
    // shown.
    prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO, IDOK);
    EXPECT_FALSE(doc.DoFileSave());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
}

} // namespace
