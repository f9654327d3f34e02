// The report window: its view (default formats, the plain-text test, the format bar's answers,
// the commands, the delayed item update, page setup, printing with the study's header) and its
// frame (ruler, icons, bars per type, the open-file question, the colour popup).
#include "AmbienteEditor.h"
#include "editor/CDataHoraDlg.h"
#include "editor/CDocChildFrame.h"
#include "editor/CParagrafoDlg.h"
#include "editor/CTabulacaoDlg.h"
#include "editor/CEmbeddedItem.h"
#include "editor/CMenuCores.h"
#include "editor/CRelatorioCntrItem.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "platform/ContextoTela.h"
#include "model/EstudoTeste.h"
#include "platform/core/Cp1252.h"
#include "platform/richtext/CRichEditDoc.h"
#include "resources/Recursos.h"
#include "resources/idsComandos.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/ImpressaoPdfTeste.h"
#include "support/PastaTemporaria.h"
#include "support/PaginaRoteirizada.h"
#include "support/PromptsRoteirizados.h"
#include "support/qt/JanelaRelatorio.h"
#include "support/qt/JanelasTeste.h"

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrinter>

#include <cstring>

namespace {
using namespace janelas_teste;

// The report view and its frame run here on a real rich edit control, while dialogs, prompts, page
// setup, popups and the printer are answered by scripted replacements. Relatorio opens the frame
// over m_doc and finds the view; Vincular opens a study window and links the report to it, and
// FecharEstudo closes that window while the report stays open. RelatorioImpresso adds printing to
// a PDF whose text is read back. Most tests put text in through Ctrl(), call the view or frame,
// then read the control's state.
class DocRelatorioTeste : public CRichEditDoc {};

// The documents are members and the frames plain pointers. TearDown destroys the frames
// explicitly, so m_doc and m_estudo are still alive while their windows close.
class Relatorio : public AmbienteEditor {
protected:
    void SetUp() override {
        AmbienteEditor::SetUp();
        // Unit 1 is centimetres; the page setup test counts on it for its metric numbers.
        m_app.DefinirUnidade(1);
        m_ambiente = std::make_unique<Ambiente>();
        m_pFrame = AbrirJanelaRelatorio(m_doc);
        // A failed assertion here ends SetUp and skips the test's body, but TearDown still runs,
        // which is why it checks the pointers.
        ASSERT_NE(m_pFrame, nullptr);
        m_pView = dynamic_cast<CRelatorioView*>(m_pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
        m_pView->resize(700, 500);
    }
    void TearDown() override {
        if (m_pFrameEstudo) m_pFrameEstudo->DestroyWindow();
        if (m_pFrame) m_pFrame->DestroyWindow();
        Ambiente::Esvaziar();
        m_ambiente.reset();
        AmbienteEditor::TearDown();
    }
    CRichEditCtrl& Ctrl() { return m_pView->GetRichEditCtrl(); }

    // Opens a study window for the fixture's study and links the report to it.
    void Vincular() {
        // The document belongs to m_estudo. With auto-delete on, closing its last window would
        // delete it, and tests go on using it after FecharEstudo.
        m_estudo.Doc().m_bAutoDelete = false;
        // The record holds its titles in Windows-1252, so the UTF-8 literals are converted; the
        // printing tests look for them in UTF-8 again.
        cp1252::deUtf8("Avaliação da Fábrica", m_estudo.Estudo().szTitulo1);
        cp1252::deUtf8("Laudo técnico", m_estudo.Estudo().szTitulo2);
        CCreateContext ctx;
        ctx.m_pNewViewClass = RUNTIME_CLASS(ViewTeste);
        ctx.m_pCurrentDoc = &m_estudo.Doc();
        m_pFrameEstudo = new FilhoTeste;
        ASSERT_TRUE(m_pFrameEstudo->LoadFrame(176, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx));
        m_pFrameEstudo->InitialUpdateFrame(&m_estudo.Doc(), true);
        m_pView->VincularEstudo(m_pFrameEstudo, &m_estudo.Doc());
    }
    void FecharEstudo() {
        m_pFrameEstudo->DestroyWindow();
        // Cleared so that TearDown does not destroy the window a second time.
        m_pFrameEstudo = nullptr;
        Ambiente::Esvaziar();
    }
    // Plays the format bar: sends the view a notification under the bar's id, 32839. nm is filled
    // in or read in place, and the result starts at 0, so a code nobody handles returns 0.
    long Notificar(int nCodigo, NMFORMATACAO& nm) {
        nm.hdr.idFrom = 32839;
        nm.hdr.code = nCodigo;
        long nResultado = 0;
        m_pView->OnCmdMsg(32839, nCodigo, &nm, &nResultado, nullptr);
        return nResultado;
    }

    std::unique_ptr<Ambiente> m_ambiente;
    DocRelatorioTeste m_doc;
    CDocChildFrame* m_pFrame = nullptr;
    CRelatorioView* m_pView = nullptr;
    EstudoTeste m_estudo;
    FilhoTeste* m_pFrameEstudo = nullptr;
};

// ------------------------------------------------------------------ formats

TEST_F(Relatorio, FormatacaoPadraoLimpaDesfazerEModificacao) {
    // The true asks for an undo record, which gives the call below both an undo step and a
    // modified mark to clear.
    Ctrl().ReplaceSel("texto", true);
    ASSERT_TRUE(Ctrl().GetModify());
    m_pView->AplicarFormatacaoPadrao(true);
    EXPECT_FALSE(Ctrl().GetModify());
    EXPECT_FALSE(Ctrl().CanUndo());
    EXPECT_EQ(Ctrl().GetSel().cpMax, 0);
    CHARFORMAT cf;
    Ctrl().SetSel(0, -1);
    Ctrl().GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Courier New");
    // Heights are in twips, twenty to a point: 200 is 10 points.
    EXPECT_EQ(cf.yHeight, 200);
    m_pView->AplicarFormatacaoPadrao(false);
    Ctrl().SetSel(0, -1);
    Ctrl().GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "MS Sans Serif");
}

TEST_F(Relatorio, TextoSimplesCasos) {
    struct Caso {
        const char* nome;
        std::function<void(CRichEditCtrl&)> mudar;
        bool bSimples;
    };
    // Alignment alone leaves the text plain. A colour, bold on a few characters, a tab stop or an
    // indent each make it formatted.
    const Caso casos[] = {
        {"defaults", [](CRichEditCtrl&) {}, true},
        {"centred paragraph", [](CRichEditCtrl& c) {
             PARAFORMAT pf;
             pf.dwMask = PFM_ALIGNMENT;
             pf.wAlignment = PFA_CENTER;
             c.SetParaFormat(pf);
         }, true},
        {"font colour", [](CRichEditCtrl& c) {
             CHARFORMAT cf;
             cf.dwMask = CFM_COLOR;
             cf.crTextColor = RGB(255, 0, 0);
             c.SetSelectionCharFormat(cf);
         }, false},
        {"bold word", [](CRichEditCtrl& c) {
             c.SetSel(0, 4);
             CHARFORMAT cf;
             cf.dwMask = CFM_BOLD;
             cf.dwEffects = CFE_BOLD;
             c.SetSelectionCharFormat(cf);
         }, false},
        {"tab stop", [](CRichEditCtrl& c) {
             PARAFORMAT pf;
             pf.dwMask = PFM_TABSTOPS;
             pf.cTabCount = 1;
             pf.rgxTabs[0] = 1440;
             c.SetParaFormat(pf);
         }, false},
        {"indent", [](CRichEditCtrl& c) {
             PARAFORMAT pf;
             pf.dwMask = PFM_STARTINDENT;
             pf.dxStartIndent = 720;
             c.SetParaFormat(pf);
         }, false},
    };
    for (const Caso& c : casos) {
        // Wipes what the previous case applied, so each change is judged alone.
        m_pView->AplicarFormatacaoPadrao(true);
        Ctrl().ReplaceSel("Uma linha\r\nOutra linha", false);
        Ctrl().SetSel(0, -1);
        c.mudar(Ctrl());
        // The test for plain text must leave the user's selection where it was, so one is set
        // first and compared afterwards.
        Ctrl().SetSel(3, 5);
        EXPECT_EQ(m_pView->EhTextoSimples(), c.bSimples) << c.nome;
        EXPECT_EQ(Ctrl().GetSel().cpMin, 3) << c.nome;
        EXPECT_EQ(Ctrl().GetSel().cpMax, 5) << c.nome;
    }
    // Rich defaults are not plain text.
    m_pView->AplicarFormatacaoPadrao(false);
    Ctrl().ReplaceSel("x", false);
    EXPECT_FALSE(m_pView->EhTextoSimples());
}

// ------------------------------------------------------------------ format bar

TEST_F(Relatorio, ProtocoloBarraFormatacao) {
    m_pView->AplicarFormatacaoPadrao(false);
    Ctrl().ReplaceSel("abc", false);
    Ctrl().SetSel(0, 3);
    NMFORMATACAO nm;
    EXPECT_EQ(Notificar(NF_OBTER_FORMATO, nm), 1);
    EXPECT_TRUE(nm.cf.dwMask & CFM_FACE);
    EXPECT_STREQ(nm.cf.szFaceName, "MS Sans Serif");
    EXPECT_EQ(nm.cf.yHeight, 200);

    // The mask names the fields to apply. Only the size is set, 480 twips or 24 points, and the
    // face name must survive.
    NMFORMATACAO aplicar;
    aplicar.cf.dwMask = CFM_SIZE;
    aplicar.cf.yHeight = 480;
    EXPECT_EQ(Notificar(NF_APLICAR_FORMATO, aplicar), 1);
    // A new structure, so the 480 read below must have come from the view.
    NMFORMATACAO depois;
    Notificar(NF_OBTER_FORMATO, depois);
    EXPECT_EQ(depois.cf.yHeight, 480);
    EXPECT_STREQ(depois.cf.szFaceName, "MS Sans Serif"); // only the masked field changed

    NMFORMATACAO foco;
    Notificar(NM_SETFOCUS, foco);
    EXPECT_TRUE(m_pView->m_bFocoBarraFormatacao);
    Notificar(NM_KILLFOCUS, foco);
    EXPECT_FALSE(m_pView->m_bFocoBarraFormatacao);
}

// ------------------------------------------------------------------ commands

TEST_F(Relatorio, CorDoMenuAplicadaASelecao) {
    Ctrl().ReplaceSel("abc", false);
    Ctrl().SetSel(0, 3);
    // Picks item 32788 without opening a menu.
    EscolhaPopup anterior = InstalarEscolhaPopup([](const std::vector<std::pair<unsigned, bool>>&) { return 32788u; });
    m_pFrame->OnFormatarCor(); // the frame's popup; the chosen colour goes to the active view
    InstalarEscolhaPopup(anterior);
    CHARFORMAT cf;
    Ctrl().GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.crTextColor, CMenuCores::GetColor(32788));
    // With CFE_AUTOCOLOR set the control ignores crTextColor, so applying a colour has to clear
    // that effect.
    EXPECT_FALSE(cf.dwEffects & CFE_AUTOCOLOR);
}

TEST_F(Relatorio, ComandosDeDataParagrafoETabulacao) {
    Ctrl().ReplaceSel("abc", false);
    Ctrl().SetSel(1, 1);
    // The view's wrap mode is handed to the paragraph dialog, where the script checks it.
    m_pView->m_nWordWrap = CRichEditView::WrapToTargetDevice;
    std::vector<unsigned> dialogos;
    // One script serves the three dialogs. It tells them apart by type, fills in what the user
    // would have chosen and answers OK, on which the view applies the values.
    ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
        dialogos.push_back(d.IdModelo());
        if (auto* p = dynamic_cast<CParagrafoDlg*>(&d)) {
            EXPECT_EQ(p->m_nQuebra, CRichEditView::WrapToTargetDevice);
            p->m_pf.dwMask = PFM_STARTINDENT;
            p->m_pf.dxStartIndent = 1440;
        } else if (auto* t = dynamic_cast<CTabulacaoDlg*>(&d)) {
            t->m_pf.dwMask = PFM_TABSTOPS;
            t->m_pf.cTabCount = 2;
            t->m_pf.rgxTabs[0] = 720;
            t->m_pf.rgxTabs[1] = 2160;
        } else if (auto* h = dynamic_cast<CDataHoraDlg*>(&d)) {
            h->m_strSelecao = "19/12/2026";
        }
        return IDOK;
    });
    m_pView->OnCommand(ID_FORMATAR_PARAGRAFO);
    m_pView->OnCommand(ID_FORMATAR_TABULACAO);
    m_pView->OnCommand(ID_INSERIR_DATA_HORA);
    // The dialogs' template ids, in the order the commands were sent.
    EXPECT_EQ(dialogos, (std::vector<unsigned>{183, 186, 190}));
    PARAFORMAT pf;
    Ctrl().GetParaFormat(pf);
    EXPECT_EQ(pf.dxStartIndent, 1440);
    ASSERT_EQ(pf.cTabCount, 2);
    EXPECT_EQ(pf.rgxTabs[1], 2160);
    Ctrl().SetSel(0, -1);
    // The caret stood after the first character, so the date lands between a and bc.
    EXPECT_EQ(Ctrl().GetSelText(), "a19/12/2026bc");
    EXPECT_FALSE(Ctrl().CanUndo()); // the date goes in without an undo record
}

TEST_F(Relatorio, TextoNaoEncontradoMostra199) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(199);
    Ctrl().ReplaceSel("abc", false);
    m_pView->OnTextNotFound("zzz");
    ASSERT_EQ(prompts.m_mensagens.size(), 1u);
    // The mask removes the button bits and leaves the icon.
    EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
}

TEST_F(Relatorio, MenuDeContextoSemEntradasDeCaneta) {
    const std::vector<ItemMenu> itens = m_pView->GetContextMenu(SEL_EMPTY);
    std::vector<std::string> textos;
    // Separators become "-", so the order and the grouping of the entries are compared in one go.
    for (const ItemMenu& it : itens) textos.push_back(it.tipo == ItemMenu::Separador ? "-" : it.texto);
    const std::vector<std::string> esperado = {"Cu&t", "&Copy", "&Paste", "-", "&Font...", "&Bullet Style",
                                               "P&aragraph...", "-", "Object P&roperties", "&Object"};
    EXPECT_EQ(textos, esperado);
}

// ------------------------------------------------------------------ delayed item update

TEST_F(Relatorio, AtualizacaoItensEsperaPausa) {
    const int nAntes = m_pView->m_nAtualizacoesItens;
    // Three quick changes only mark an update as pending and leave the timer set; they must not
    // cause three updates.
    for (const char* c : {"a", "b", "c"}) Ctrl().ReplaceSel(c, true);
    EXPECT_EQ(m_pView->m_nAtualizacoesItens, nAntes); // nothing while typing
    EXPECT_TRUE(m_pView->m_bAtualizarItens);
    EXPECT_EQ(m_pView->m_nTimerItens, unsigned(CRelatorioView::ID_TIMER_ITENS));
    // The timer handler is called directly, so the test does not wait for the real pause.
    m_pView->OnTimer(CRelatorioView::ID_TIMER_ITENS); // the pause is over
    EXPECT_EQ(m_pView->m_nAtualizacoesItens, nAntes + 1);
    EXPECT_FALSE(m_pView->m_bAtualizarItens);
    // An id of 0 means that no timer is running.
    EXPECT_EQ(m_pView->m_nTimerItens, 0u);
    m_pView->OnTimer(CRelatorioView::ID_TIMER_ITENS); // a late tick updates nothing more
    EXPECT_EQ(m_pView->m_nAtualizacoesItens, nAntes + 1);
}

// ------------------------------------------------------------------ page setup

TEST_F(Relatorio, ConfigurarPaginaSemVinculoEmCentimetros) {
    PaginaRoteirizada pagina;
    // Margins are in twips: 1440 is one inch, which the page dialog receives as 2540 hundredths of
    // a millimetre.
    m_pView->SetMargins({1440, 1440, 1440, 1440});
    // The expected 697 is what 1.23 cm gives (1230 * 1440 / 2540 = 697.3), whereas 1234 converted
    // whole would give 699.6. The other sides go back to exactly 1440.
    pagina.m_novas = Retangulo{1234, 2540, 2540, 2540};
    m_pView->OnArquivoConfigurarPagina();
    ASSERT_EQ(pagina.m_dadas.size(), 1u);
    EXPECT_EQ(pagina.m_dadas[0], (Retangulo{2540, 2540, 2540, 2540}));
    EXPECT_EQ(m_pView->GetMargins(), (Retangulo{697, 1440, 1440, 1440}));
    // The application keeps the same margins as the view.
    EXPECT_EQ(m_app.m_rectMargemPagina, (RECT{697, 1440, 1440, 1440}));
}

TEST_F(Relatorio, ConfigurarPaginaComVinculoTomaMargensDoEstudo) {
    Vincular();
    RegistroEstudo& e = m_estudo.Estudo();
    // Four different values, so that two swapped sides would show.
    e.nMargemEsquerda = 1000;
    e.nMargemSuperior = 1100;
    e.nMargemDireita = 1200;
    e.nMargemInferior = 1300;
    PaginaRoteirizada pagina; // not asked: the study's dialog runs instead
    m_pView->OnArquivoConfigurarPagina();
    EXPECT_TRUE(pagina.m_dadas.empty());
    EXPECT_EQ(m_pView->GetMargins(), (Retangulo{1000, 1100, 1200, 1300}));

    FecharEstudo(); // back to the application's margins' dialog
    // A cancelled dialog still counts as asked, but must leave the margins as they were.
    pagina.m_resposta = ServicoImpressao::RespostaPagina::Cancelada;
    m_pView->OnArquivoConfigurarPagina();
    EXPECT_EQ(pagina.m_dadas.size(), 1u);
    EXPECT_EQ(m_pView->GetMargins(), (Retangulo{1000, 1100, 1200, 1300})); // copied margins stay
}

TEST_F(Relatorio, MargensDoEstudoSoComVinculoVivo) {
    Vincular();
    m_estudo.Estudo().nMargemEsquerda = 2000;
    m_pView->AplicarMargensEstudo();
    EXPECT_EQ(m_pView->GetMargins().left, 2000);
    EXPECT_EQ(m_pView->EstudoVinculado(), &m_estudo.Doc());
    FecharEstudo();
    // Closing the study's window ends the link even though the document object still exists in
    // m_estudo.
    EXPECT_EQ(m_pView->EstudoVinculado(), nullptr);
    // With the link gone the new 3000 is not copied, and the left margin keeps the 2000 taken
    // earlier.
    m_estudo.Estudo().nMargemEsquerda = 3000;
    m_pView->AplicarMargensEstudo();
    EXPECT_EQ(m_pView->GetMargins().left, 2000);
}

// ------------------------------------------------------------------ printing

class RelatorioImpresso : public Relatorio {
protected:
    // Prints through the view's own command into a PDF and returns the text of its pages, counted
    // from 1, each followed by a form feed. The replacement printer is local to the call, so every
    // print starts a new one.
    std::string Imprimir(int* pPaginas = nullptr) {
        ImpressaoPdfTeste pdf(m_pasta / "relatorio.pdf");
        ImpressaoInstalada instalada(&pdf);
        m_pView->OnCommand(ID_FILE_PRINT);
        if (pPaginas) *pPaginas = pdf.Paginas();
        std::string texto;
        for (int i = 1, n = pdf.Paginas(); i <= n; ++i) texto += pdf.Pagina(i) + "\f";
        return texto;
    }
    void Texto(int nParagrafos) {
        std::string s;
        for (int i = 0; i < nParagrafos; ++i) s += "Linha do relatorio " + std::to_string(i) + "\r\n";
        Ctrl().ReplaceSel(s, false);
    }
    PastaTemporaria m_pasta;
};

TEST_F(RelatorioImpresso, CabecalhoENumeroDePaginaPelosInterruptores) {
    Vincular();
    Texto(120);
    // The first four fields are the study's switches and the last three what the printed pages
    // should show.
    struct Caso {
        unsigned char bCabecalho, bDataSistema, bNumerarPaginas, bRodape;
        bool bTitulos, bData, bNumero;
    };
    char szAno[8];
    // Looking for the year alone keeps the test free of the date's format. The body cannot supply
    // it, since its line numbers stop at 119.
    const std::time_t agora = std::time(nullptr);
    std::strftime(szAno, sizeof szAno, "%Y", std::localtime(&agora));
    // In the last case the header switch is off, and the date and page number disappear with it
    // although their own switches are on. bRodape varies too, but no expected result follows it.
    const Caso casos[] = {
        {1, 1, 1, 0, true, true, true},
        {1, 0, 1, 1, true, false, true},
        {1, 1, 0, 1, true, true, false},
        {0, 1, 1, 1, false, false, false},
    };
    for (const Caso& c : casos) {
        RegistroEstudo& e = m_estudo.Estudo();
        e.bCabecalho = c.bCabecalho;
        e.bDataSistema = c.bDataSistema;
        e.bNumerarPaginas = c.bNumerarPaginas;
        e.bRodape = c.bRodape;
        int nPaginas = 0;
        const std::string texto = Imprimir(&nPaginas);
        const std::string caso = "case " + std::to_string(&c - casos);
        // The page number is looked for from the second page on, so there has to be one.
        ASSERT_GE(nPaginas, 2) << caso;
        EXPECT_NE(texto.find("Linha do relatorio 119"), std::string::npos) << caso;
        EXPECT_EQ(texto.find("Avaliação da Fábrica") != std::string::npos, c.bTitulos) << caso;
        EXPECT_EQ(texto.find("Laudo técnico") != std::string::npos, c.bTitulos) << caso;
        EXPECT_EQ(texto.find(szAno) != std::string::npos, c.bData) << caso;
        // The page number stands alone on its line at the page's foot.
        const std::string pagina2 = texto.substr(texto.find('\f') + 1);
        const bool bNumero = pagina2.find("\n2\n") != std::string::npos ||
                             pagina2.find(" 2\n") != std::string::npos;
        EXPECT_EQ(bNumero, c.bNumero) << caso << "\n" << pagina2;
    }
}

TEST_F(RelatorioImpresso, EstudoFechadoAntesDoRelatorioImprimeSemCabecalho) {
    Vincular();
    m_estudo.Estudo().bCabecalho = 1;
    Texto(5);
    // This first print shows that the header was there, so its absence below comes from closing
    // the study.
    EXPECT_NE(Imprimir().find("Avaliação da Fábrica"), std::string::npos);
    FecharEstudo();
    const std::string texto = Imprimir();
    EXPECT_NE(texto.find("Linha do relatorio 4"), std::string::npos);
    EXPECT_EQ(texto.find("Avaliação da Fábrica"), std::string::npos);
}

TEST_F(RelatorioImpresso, VisualizacaoComCabecalhoEGuias) {
    Vincular();
    m_estudo.Estudo().bCabecalho = 1;
    Texto(3);
    ImpressaoPdfTeste pdf(m_pasta / "previa.pdf");
    ImpressaoInstalada instalada(&pdf);
    m_pView->OnCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(m_pView->m_bVisualizando); // the preview is over
    // The preview leaves its own PDF beside the print file's name. The -layout option keeps the
    // page's arrangement, so the order checked next is that of the page: titles above the text.
    const std::string texto = Executar("pdftotext -layout '" + pdf.m_pdf + ".previa.pdf' -");
    EXPECT_TRUE(EmOrdem(texto, {"Avaliação da Fábrica", "Laudo técnico", "Linha do relatorio 2"})) << texto;
    // Writes a picture of the first page only when the capture folder is set.
    if (const QByteArray pasta = qgetenv("QRX_CAPTURAS"); !pasta.isEmpty())
        Executar("pdftoppm -r 60 -png -f 1 -l 1 '" + pdf.m_pdf + ".previa.pdf' '" + pasta.toStdString() + "/relatorio_previa'");
}

// ------------------------------------------------------------------ frame

TEST_F(Relatorio, ReguaSegueAView) {
    // The ruler knows the view through its CVistaRegua base, so the cast makes both sides the same
    // kind of pointer.
    ASSERT_EQ(m_pFrame->m_wndRegua.VistaAtiva(), static_cast<CVistaRegua*>(m_pView));
    // A4 in twips.
    m_pView->SetPaperSize(QSize(11906, 16838));
    m_pView->SetMargins({1000, 1440, 1200, 1440});
    PARAFORMAT pf;
    pf.dwMask = PFM_STARTINDENT | PFM_TABSTOPS;
    pf.dxStartIndent = 720;
    pf.cTabCount = 1;
    pf.rgxTabs[0] = 2880;
    Ctrl().SetParaFormat(pf);
    // The ruler takes its values from the view during the frame's idle update, which is run by
    // hand here.
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(m_pFrame->m_wndRegua.m_tamPapel, QSize(11906, 16838));
    EXPECT_EQ(m_pFrame->m_wndRegua.m_rectMargens, (RECT{1000, 1440, 1200, 1440}));
    EXPECT_EQ(m_pFrame->m_wndRegua.m_aTabulacoes[0].Posicao(), 2880);
}

TEST_F(Relatorio, BarrasEIconesPorTipo) {
    struct Caso {
        int nTipo;
        unsigned nIcone;
        bool bRegua;
    };
    // The two text types share icon 201 and have no ruler; RTF and Word 6 share 193, and Write has
    // its own. The order moves between text and rich types, so the ruler has to go and come back.
    const Caso casos[] = {{TIPO_DOC_TEXTO, 201, false}, {TIPO_DOC_RTF, 193, true}, {TIPO_DOC_TEXTO_DOS, 201, false},
                          {TIPO_DOC_WRITE, 194, true}, {TIPO_DOC_WORD6, 193, true}};
    for (const Caso& c : casos) {
        EXPECT_EQ(m_pFrame->OnEstadoBarras(1, c.nTipo), 0);
        EXPECT_EQ(m_pFrame->IconeAtual(), c.nIcone) << c.nTipo;
        EXPECT_EQ(!m_pFrame->m_wndRegua.isHidden(), c.bRegua) << c.nTipo;
    }
    // A rich type whose saved layout hides the ruler gets it hidden back.
    m_pFrame->m_wndRegua.hide();
    // The 0 call leaves the type and records its bars, the 1 calls enter one. RTF is left with its
    // ruler hidden, so coming back through text must restore that and not show the ruler by
    // default.
    m_pFrame->OnEstadoBarras(0, TIPO_DOC_RTF);
    m_pFrame->OnEstadoBarras(1, TIPO_DOC_TEXTO);
    m_pFrame->OnEstadoBarras(1, TIPO_DOC_RTF);
    EXPECT_TRUE(m_pFrame->m_wndRegua.isHidden());
    EXPECT_EQ(m_pFrame->OnEstadoBarras(1, -1), 0);
}

TEST_F(Relatorio, PerguntaDeArquivoAbertoIgnoraCaixa) {
    // The false keeps the path out of the recent files list.
    m_doc.SetPathName("/tmp/Relatorios/Laudo.RTF", false);
    // 1 means that this window already holds the file. An empty path matches no window.
    EXPECT_EQ(m_pFrame->OnMensagemAbrirArquivo("/tmp/relatorios/laudo.rtf"), 1);
    EXPECT_EQ(m_pFrame->OnMensagemAbrirArquivo("/tmp/relatorios/outro.rtf"), 0);
    EXPECT_EQ(m_pFrame->OnMensagemAbrirArquivo(""), 0);
}

// ------------------------------------------------------------------ clipboard and items

TEST_F(Relatorio, CopiaLevaObjetoProprioComORtfExato) {
    m_pView->AplicarFormatacaoPadrao(false);
    Ctrl().ReplaceSel("Primeira parte e segunda", false);
    Ctrl().SetSel(0, 8);
    // The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> dados(m_pView->GetClipboardData(Ctrl().GetSel()));
    ASSERT_TRUE(dados);
    const QByteArray proprio = dados->data(CRelatorioView::kFormatoObjetoProprio);
    EXPECT_EQ(proprio, dados->data("text/rtf")); // the RTF's own length, nothing after it
    EXPECT_TRUE(proprio.endsWith('}'));

    // Pasted back as text from our own format alone.
    QMimeData so;
    so.setData(CRelatorioView::kFormatoObjetoProprio, proprio);
    const long nFim = Ctrl().GetTextLength();
    // The caret goes to the end, so the pasted word follows the last one and the text holds
    // "segundaPrimeira".
    Ctrl().SetSel(nFim, nFim);
    bool bFeito = false;
    // bFeito reports that the view did the paste itself, leaving nothing for the control to do.
    EXPECT_TRUE(m_pView->QueryAcceptData(&so, true, bFeito));
    EXPECT_TRUE(bFeito);
    Ctrl().SetSel(0, -1);
    EXPECT_NE(Ctrl().GetSelText().find("segundaPrimeira"), std::string::npos) << Ctrl().GetSelText();

    QMimeData lixo;
    // The format's name is not enough: the bytes must be RTF, or the paste is refused.
    lixo.setData(CRelatorioView::kFormatoObjetoProprio, "not rtf");
    EXPECT_FALSE(m_pView->ColarObjetoProprio(&lixo));
}

// Writes a plain blue picture and returns its path, so the call can stand where the path is
// needed.
std::string ArquivoPng(const std::string& caminho, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(QString::fromStdString(caminho), "PNG");
    return caminho;
}

TEST_F(Relatorio, ImagemInseridaListadaEGuardadaByteAByte) {
    PastaTemporaria pasta;
    const std::string png = ArquivoPng(pasta / "a.png", 40, 20);
    Ctrl().ReplaceSel("antes ", false);
    ASSERT_TRUE(CRelatorioCntrItem::InserirImagem(Ctrl(), png));
    auto itens = CRelatorioCntrItem::Listar(Ctrl());
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].Descricao(), "Imagem PNG");
    // "antes " fills positions 0 to 5, so the picture sits at 6 and takes one position.
    EXPECT_EQ(itens[0].m_nPosicao, 6);

    // One selected object is copied by the control itself.
    Ctrl().SetSel(6, 7);
    EXPECT_EQ(m_pView->GetClipboardData(Ctrl().GetSel()), nullptr);
    // With text selected beside the picture, the view supplies the data itself.
    Ctrl().SetSel(0, 7);
    std::unique_ptr<QMimeData> dados(m_pView->GetClipboardData(Ctrl().GetSel()));
    EXPECT_TRUE(dados && dados->hasFormat(CRelatorioView::kFormatoObjetoProprio));

    // Through RTF and back, the picture's bytes are the file's.
    const std::string rtf = Ctrl().StreamOut(SF_RTF);
    CRichEditCtrl outro;
    outro.StreamIn(SF_RTF, rtf);
    rtf::Documento d = outro.ObterDocumento();
    ASSERT_EQ(d.embutidos.size(), 1u);
    QFile f(QString::fromStdString(png));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Equal bytes show that the picture was carried through as it is, not decoded and compressed
    // again.
    EXPECT_EQ(std::string(d.embutidos[0].imagem.dados.begin(), d.embutidos[0].imagem.dados.end()),
              bytes.toStdString());

    // The command asks for the file, and a file that is no picture inserts nothing.
    PromptsRoteirizados prompts;
    // The name ends in .png but the content is text, so the file has to be judged by what it
    // holds.
    const std::string txt = pasta / "x.png";
    QFile t(QString::fromStdString(txt));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("just text");
    t.close();
    Ctrl().SetSel(Ctrl().GetTextLength(), Ctrl().GetTextLength());
    // The script gives the file first and then expects one message, the refusal; the count of
    // items stays at 1.
    prompts.EsperarArquivo(txt).EsperarMensagem(0);
    m_pView->OnCommand(ID_OLE_INSERT_NEW);
    EXPECT_EQ(CRelatorioCntrItem::Listar(Ctrl()).size(), 1u);
    prompts.EsperarArquivo(png);
    m_pView->OnCommand(ID_OLE_INSERT_NEW);
    EXPECT_EQ(CRelatorioCntrItem::Listar(Ctrl()).size(), 2u);
}

TEST_F(Relatorio, ItemEmbutidoVazioMedeQuatroPolegadas) {
    Tamanho t;
    CEmbeddedItem item(&m_doc, 0, 0);
    ASSERT_TRUE(item.OnGetExtent(t));
    CContextoTela tela;
    // Twips per pixel: 15 on a screen of 96 dots per inch.
    const int nPixel = 1440 / tela.GetDeviceCaps(LOGPIXELSX);
    // Extents are in hundredths of a millimetre, so four inches are 4 * 2540 = 10160.
    EXPECT_EQ(t.cx, 10160);
    // Twips become hundredths of a millimetre, with 720, half the divisor, added to round to the
    // nearest. At 15 twips per pixel: 241 + 45 = 286, then (726440 + 720) / 1440 gives 504.
    EXPECT_EQ(t.cy, int((std::int64_t(241 + 3 * nPixel) * 2540 + 720) / 1440));
    // A document without a view gives the item nothing to measure with, and the call returns
    // false.
    DocRelatorioTeste semView;
    EXPECT_FALSE(CEmbeddedItem(&semView, 0, -1).OnGetExtent(t));
}

} // namespace
