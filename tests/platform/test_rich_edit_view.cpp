// The rich-edit document and view bases: the character and paragraph commands with their
// check marks, find / replace / repeat, printing in pages with the per-page hook, and a
// document read and written whole through its file object.
#include "platform/richtext/CRichEditDoc.h"
#include "platform/richtext/CRichEditView.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"
#include "support/ImpressaoPdfTeste.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

namespace {

// Binary mode keeps line ends and bytes as they are on disk, so contents can be compared exactly.
// A file that cannot be opened reads as an empty string.
std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Both hooks only record their calls and do not call the base class, so a test can check which
// texts were not found and which pages were printed.
class Vista : public CRichEditView {
public:
    void OnTextNotFound(const std::string& texto) override { m_naoEncontrados.push_back(texto); }
    void ImprimirCabecalhoRodape(CDC*, CPrintInfo* pInfo) override { m_paginasImpressas.push_back(pInfo->m_nCurPage); }
    std::vector<std::string> m_naoEncontrados;
    std::vector<unsigned> m_paginasImpressas;
};

// The dialog's buttons, pressed in order.
class LocalizarRoteirizado : public ServicoLocalizar {
public:
    // The object is the installed find service for as long as it lives. Its destructor installs
    // null, not the service that was there before, so two of these must not be nested.
    explicit LocalizarRoteirizado(std::vector<AcaoLocalizar> acoes) : m_acoes(std::move(acoes)) { localizar::instalar(this); }
    ~LocalizarRoteirizado() override { localizar::instalar(nullptr); }
    // Keeps the request the view built, then runs the whole script before returning, so its
    // effects can be checked right after the command that opened the dialog.
    void Executar(const PedidoLocalizar& p, QWidget*, const std::function<void(const AcaoLocalizar&)>& agir) override {
        m_pedidos.push_back(p);
        for (const AcaoLocalizar& a : m_acoes) agir(a);
    }
    std::vector<AcaoLocalizar> m_acoes;
    std::vector<PedidoLocalizar> m_pedidos;
};

// Asks the view for a command's state through the update route. The tests read 0 as unchecked, 1
// as checked and 2 as mixed.
int Marca(CRichEditView& v, unsigned nId) {
    CCmdUI ui;
    v.OnCmdMsg(nId, CN_UPDATE_COMMAND_UI, nullptr, nullptr, &ui);
    return ui.m_nCheck;
}

TEST(RichEditView, EffectsToggleAndTheirChecksFollowTheSelection) {
    Vista v;
    CRichEditCtrl& c = v.GetRichEditCtrl();
    c.ReplaceSel("um dois");
    c.SetSel(0, 2);
    EXPECT_EQ(Marca(v, ID_CHAR_BOLD), 0);
    v.OnCommand(ID_CHAR_BOLD);
    EXPECT_EQ(Marca(v, ID_CHAR_BOLD), 1);
    c.SetSel(0, 7); // half bold
    EXPECT_EQ(Marca(v, ID_CHAR_BOLD), 2);
    v.OnCommand(ID_CHAR_BOLD); // a mixed selection becomes bold throughout
    EXPECT_EQ(Marca(v, ID_CHAR_BOLD), 1);
    v.OnCommand(ID_CHAR_BOLD);
    EXPECT_EQ(Marca(v, ID_CHAR_BOLD), 0);

    // The selection still spans the single paragraph. Alignments exclude one another, so centring
    // must also clear the left check.
    v.OnCommand(ID_PARA_CENTER);
    EXPECT_EQ(Marca(v, ID_PARA_CENTER), 1);
    EXPECT_EQ(Marca(v, ID_PARA_LEFT), 0);
    v.OnCommand(ID_BULLET);
    EXPECT_EQ(Marca(v, ID_BULLET), 1);
    v.OnCommand(ID_BULLET);
    EXPECT_EQ(Marca(v, ID_BULLET), 0);
}

TEST(RichEditView, FindReplaceAndRepeat) {
    Vista v;
    CRichEditCtrl& c = v.GetRichEditCtrl();
    c.ReplaceSel("casa Casa casa");
    c.SetSel(0, 0);
    PedidoLocalizar p;
    p.texto = "casa";
    p.bMaiusculas = true;
    {
        LocalizarRoteirizado s({{AcaoLocalizar::LocalizarProxima, p}});
        v.OnCommand(ID_EDIT_FIND);
    }
    EXPECT_EQ(c.GetSel().cpMin, 0);
    // The scripted dialog is already gone here, so the repeat works from the search the view
    // remembered. The words start at 0, 5 and 10, and matching case skips "Casa" at 5.
    v.OnCommand(ID_EDIT_REPEAT); // the next one matching case: the third word
    EXPECT_EQ(c.GetSel().cpMin, 10);
    // Nothing matches after 10, and the match at 0 is not offered again. The list holding one
    // entry also shows that the earlier searches reported no failure.
    v.OnCommand(ID_EDIT_REPEAT);
    EXPECT_EQ(v.m_naoEncontrados, std::vector<std::string>{"casa"});

    p.substituto = "lar";
    p.bMaiusculas = false;
    c.SetSel(0, 0);
    {
        LocalizarRoteirizado s({{AcaoLocalizar::SubstituirTudo, p}});
        v.OnCommand(ID_EDIT_REPLACE);
        ASSERT_EQ(s.m_pedidos.size(), 1u);
        // The script never sets this flag on p, so it comes from the view, which marks the request
        // as a replace.
        EXPECT_TRUE(s.m_pedidos[0].bSubstituir);
    }
    c.SetSel(0, -1);
    EXPECT_EQ(c.GetSelText(), "lar lar lar");
}

TEST(RichEditView, PrintsEveryPageWithItsHook) {
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico(pasta / "texto.pdf");
    ServicoImpressao* anterior = impressao::instalar(&servico);
    Vista v;
    std::string texto;
    for (int i = 1; i <= 150; ++i) texto += "Linha " + std::to_string(i) + "\r\n";
    v.GetRichEditCtrl().ReplaceSel(texto);
    v.OnCommand(ID_FILE_PRINT);
    // Put back before the ASSERT below, which leaves the test on failure and would otherwise keep
    // a pointer to the destroyed local service.
    impressao::instalar(anterior);
    const int n = servico.Paginas();
    ASSERT_GE(n, 3);
    EXPECT_EQ(v.m_paginasImpressas.size(), std::size_t(n));
    // The line end in the searched text keeps "Linha 10" or "Linha 100" from passing as "Linha 1".
    EXPECT_NE(servico.Pagina(1).find("Linha 1\n"), std::string::npos);
    EXPECT_NE(servico.Pagina(n).find("Linha 150"), std::string::npos);
    // No line is lost or printed twice between pages.
    std::string tudo;
    for (int i = 1; i <= n; ++i) tudo += servico.Pagina(i);
    for (int i : {40, 41, 80, 81, 120})
        EXPECT_EQ(tudo.find("Linha " + std::to_string(i) + "\n"), tudo.rfind("Linha " + std::to_string(i) + "\n")) << i;
}

TEST(RichEditDoc, ReadsAndWritesWholeThroughItsFile) {
    PastaTemporaria pasta;
    CRichEditDoc doc;
    // The document lives on the stack, so it must not delete itself when its last view is removed.
    doc.m_bAutoDelete = false;
    auto v = std::make_unique<Vista>();
    doc.AddView(v.get());
    v->GetRichEditCtrl().ReplaceSel("olá");
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "a.rtf"));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(Ler(pasta / "a.rtf").rfind("{\\rtf1", 0), 0u);
    doc.m_bRTF = false;
    ASSERT_TRUE(doc.OnSaveDocument(pasta / "a.txt"));
    EXPECT_EQ(Ler(pasta / "a.txt"), "olá");
    // The flag selects the format, so it must be set again before the RTF file is read back.
    doc.m_bRTF = true;
    ASSERT_TRUE(doc.OnOpenDocument(pasta / "a.rtf"));
    v->GetRichEditCtrl().SetSel(0, -1);
    // The view still held "olá" before the open, so reading must replace the text; appending would
    // give it twice.
    EXPECT_EQ(v->GetRichEditCtrl().GetSelText(), "olá");
    EXPECT_FALSE(doc.IsModified());
    {
        PromptsRoteirizados p;
        p.EsperarMensagem(IDP_CAMINHO_INVALIDO);
        EXPECT_FALSE(doc.OnOpenDocument(pasta / "nada.rtf"));
    }
    doc.RemoveView(v.get());
}

} // namespace
