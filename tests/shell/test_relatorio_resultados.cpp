// The report in the running program: Resultados on a study (a whole study made through its
// windows, and calculated fixture studies), the report's words made bold and saved through
// the Word 6 module beside the program, as RTF, text and MS-DOS text, closed and reopened;
// the report template at start-up and File Open of reports.
#include "dataentry/EstudoCompleto.h"
#include "editor/CDocChildFrame.h"
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "model/NumeroTexto.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "shell/ResumoEstudo.h"
#include "support/LibreOffice.h"

#include <QPointer>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// LibreOffice headless with a private profile, as tools/libreoffice.sh runs it.
namespace libreoffice {
bool Disponivel() { return LibreOfficeDisponivel(); }
// The file's text as LibreOffice reads it (UTF-8); false when it made no text.
bool ConverterParaTexto(const std::string& arquivo, const std::string& pasta, std::string& texto) {
    std::filesystem::create_directories(pasta);
    ConverterComLibreOffice(arquivo, "txt:Text (encoded):UTF8", pasta);
    const std::string saida = pasta + "/" + std::filesystem::path(arquivo).stem().string() + ".txt";
    std::ifstream f(saida, std::ios::binary);
    if (!f) return false;
    texto.assign(std::istreambuf_iterator<char>(f), {});
    std::filesystem::remove(saida);
    return true;
}
// The lines that hold text, without the list marks, with every run of blanks and tabs as one
// blank (LibreOffice's text keeps a run of blanks as alternating narrow and plain ones).
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> v;
    std::string linha;
    auto fechar = [&] {
        QString l = QString::fromStdString(linha);
        l.replace(QChar(0x2006), u' ');
        l = l.simplified();
        while (!l.isEmpty() && (l[0] == QChar(0x2022) || l[0] == QChar(0x25CF) || l[0].isSpace())) l.remove(0, 1);
        if (!l.isEmpty()) v.push_back(l.toStdString());
        linha.clear();
    };
    for (char c : texto) {
        if (c == '\n' || c == '\r') fechar();
        else linha += c;
    }
    fechar();
    return v;
}
} // namespace libreoffice

class RelatorioResultados : public EstudoCompleto {
protected:
    void SetUp() override {
        EstudoCompleto::SetUp();
        // The module the tree builds beside the program, found afresh.
        g_strConversorWord6 = QRX_MODULO_WORD6;
        ReiniciarTiposDocumento();
        // The program runs with "/t" here; the files of these tests are read by their type.
        m_bForcarTextoInicial = m_pApp->m_infoLinhaComando.m_bForcarTexto;
        m_pApp->m_infoLinhaComando.m_bForcarTexto = 0;
    }
    void TearDown() override {
        if (m_pApp) m_pApp->m_bForcarOEM = 0;
        EstudoCompleto::TearDown();
    }

    std::vector<CRelatorioDoc*> Relatorios() const {
        std::vector<CRelatorioDoc*> v;
        for (CDocument* d : Documentos())
            if (auto* r = dynamic_cast<CRelatorioDoc*>(d)) v.push_back(r);
        return v;
    }
    static CRichEditCtrl& Controle(CRelatorioDoc& d) { return d.ObterView()->GetRichEditCtrl(); }
    static std::string Texto(CRelatorioDoc& d) { return Controle(d).toPlainText().toStdString(); }

    int m_bForcarTextoInicial = 0;

    // Resultados from the study window; the report it made (null when none).
    CRelatorioDoc* Resultados() {
        const std::size_t n = Relatorios().size();
        m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_RESULTADOS);
        QCoreApplication::processEvents();
        auto v = Relatorios();
        return v.size() == n + 1 ? v.back() : nullptr;
    }

    // A calculated study written by the engine's fixture and opened from its file.
    void AbrirEstudoCalculado(bool bCalculado) {
        const std::string caminho = m_pasta / "calculado.qrx";
        {
            EstudoTeste e;
            RegistroEstudo& r = e.Estudo();
            std::strcpy(r.szNomeEmpreendimento, "Latic\xEDnios S\xE3o Jo\xE3o");
            std::strcpy(r.szDataCriacao, "05/11/2013");
            for (int i = 0; i < 2; ++i) e.AdicionarProduto({100});
            e.AdicionarInsumoPrincipal({10});
            for (int i = 0; i < 12; ++i) e.AdicionarEquipamento({1});
            for (int i = 0; i < 3; ++i) e.AdicionarBenfeitoria({1});
            r.dTaxaRemuneracao = 12.3456;
            r.dTaxaRisco = 2;
            r.dVariacaoRisco = 0.5;
            r.nCenario = 1;
            r.bCalculado = bCalculado;
            const double valores[NUM_CENARIOS] = {1000000.5, 2000000, 3000000, 9e9, 4000000, 5000000, -9e9};
            std::memcpy(r.adValorEconomico, valores, sizeof valores);
            r.dValorReedicao = 2500000.25;
            r.dValorAdotado = 17;
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
        ASSERT_NE(doc, nullptr);
        QCoreApplication::processEvents();
        auto janelas = JanelasEstudo();
        ASSERT_FALSE(janelas.empty());
        m_pJanela = janelas.back();
    }

    // Save As from the report's window, the file question answered with the path and the
    // save filter of the type.
    void SalvarComo(CRelatorioDoc& d, const std::string& caminho, int nTipo) {
        m_prompts.EsperarArquivo(caminho, ObterIndicePorTipo(nTipo, false));
        FrameDe(d)->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
        QCoreApplication::processEvents();
    }
    static CFrameWnd* FrameDe(CRelatorioDoc& d) { return d.ObterView()->GetParentFrame(); }
    void Fechar(CRelatorioDoc& d) {
        FrameDe(d)->SendMessage(WM_CLOSE);
        QCoreApplication::processEvents();
    }
    CRelatorioDoc* Reabrir(const std::string& caminho) {
        auto* r = dynamic_cast<CRelatorioDoc*>(m_pApp->OpenDocumentFile(caminho));
        QCoreApplication::processEvents();
        return r;
    }
    // Whether every character of the first occurrence of a word is bold.
    static bool Negrito(CRelatorioDoc& d, const std::string& palavra) {
        CRichEditCtrl& c = Controle(d);
        const long nPos = long(c.toPlainText().indexOf(QString::fromStdString(palavra)));
        if (nPos < 0) return false;
        c.SetSel(nPos, nPos + long(QString::fromStdString(palavra).size()));
        CHARFORMAT cf;
        c.GetSelectionCharFormat(cf);
        return (cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD);
    }
    static void TornarNegrito(CRelatorioDoc& d, const std::string& palavra) {
        CRichEditCtrl& c = Controle(d);
        const long nPos = long(c.toPlainText().indexOf(QString::fromStdString(palavra)));
        ASSERT_GE(nPos, 0) << palavra;
        c.SetSel(nPos, nPos + long(QString::fromStdString(palavra).size()));
        d.ObterView()->SendMessage(WM_COMMAND, ID_CHAR_BOLD);
        ASSERT_TRUE(Negrito(d, palavra));
    }
};

// ---------------------------------------------------------------- start-up and File Open
TEST_F(RelatorioResultados, StartUpMakesTheReportTemplateAndFileOpenOffersStudiesThenTheReportTypes) {
    ASSERT_NE(m_pApp->m_pModeloRelatorio, nullptr);
    ASSERT_EQ(m_pApp->Templates().size(), 2u);
    EXPECT_EQ(m_pApp->Templates().back().get(), m_pApp->m_pModeloRelatorio);
    EXPECT_EQ(m_pApp->m_pModeloRelatorio->GetResourceId(), 259u);

    m_prompts.EsperarArquivo(std::nullopt);
    Principal()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    ASSERT_EQ(m_prompts.m_arquivos.size(), 1u);
    EXPECT_EQ(m_prompts.m_arquivos[0].filtro, "Arquivos Quorimex (*.qrx);;" + ObterFiltrosQt(true));
    EXPECT_EQ(m_prompts.m_arquivos[0].nIndiceFiltro, 0);
    // File New still makes a study.
    NovoEstudo();
    EXPECT_TRUE(Relatorios().empty());
    EXPECT_EQ(JanelasEstudo().size(), 1u);
}

TEST_F(RelatorioResultados, FilesThatAreNoStudyOpenAsReportsWhateverTheirNameAndStudiesAsStudies) {
    enum Via { ABRIR, SOLTAR, PEDIDO_SHELL, RECENTE };
    struct Caso {
        const char* szNome;
        std::string bytes;
        int nTipo;
        const char* szTexto;
        Via via;
    };
    const Caso casos[] = {
        {"a.rtf", "{\\rtf1\\ansi Relat\\'f3rio\\par}", TIPO_DOC_RTF, "Relatório", ABRIR},
        {"b.txt", "Relat\xF3rio\r\n", TIPO_DOC_TEXTO, "Relatório", SOLTAR},
        {"c.qrx.bak", "{\\rtf1\\ansi texto\\par}", TIPO_DOC_RTF, "texto", PEDIDO_SHELL},
        {"sem_extensao", "texto simples", TIPO_DOC_TEXTO, "texto simples", ABRIR},
        {"b.txt", "", TIPO_DOC_TEXTO, "Relatório", RECENTE}, // the dropped one, last but one
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNome);
        const std::string caminho = m_pasta / c.szNome;
        if (c.via != RECENTE) std::ofstream(caminho, std::ios::binary) << c.bytes;
        switch (c.via) {
        case ABRIR:
            m_prompts.EsperarArquivo(caminho);
            Principal()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
            break;
        case SOLTAR: Principal()->OnDropFiles({caminho}); break;
        case PEDIDO_SHELL: m_pApp->AbrirPedidoShell(caminho); break;
        case RECENTE:
            ASSERT_GE(m_pApp->ArquivosRecentes().size(), 3u);
            ASSERT_EQ(m_pApp->ArquivosRecentes()[2], caminho);
            Principal()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 2);
            break;
        }
        QCoreApplication::processEvents();
        auto v = Relatorios();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->m_nTipoDocumento, c.nTipo);
        EXPECT_NE(Texto(*v[0]).find(c.szTexto), std::string::npos) << Texto(*v[0]);
        Fechar(*v[0]);
        ASSERT_TRUE(Relatorios().empty());
    }
    // A study keeps opening as a study, whatever the filter; from the recent files too.
    m_pJanela = NovoEstudo("estudo.qrx");
    ASSERT_NE(m_pJanela, nullptr);
    m_pJanela->SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Documentos().empty());
    Principal()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    QCoreApplication::processEvents();
    EXPECT_EQ(JanelasEstudo().size(), 1u);
    EXPECT_TRUE(Relatorios().empty());
}

TEST_F(RelatorioResultados, TheTSwitchReachesTheDocumentAndResultadosClearsIt) {
    // The fixture starts the program with "/t".
    EXPECT_EQ(m_bForcarTextoInicial, 1);
    m_pApp->m_infoLinhaComando.m_bForcarTexto = 1;
    const std::string caminho = m_pasta / "forcado.rtf";
    std::ofstream(caminho, std::ios::binary) << "{\\rtf1\\ansi {\\b negrito}\\par}";
    CRelatorioDoc* d = Reabrir(caminho);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_nTipoDocumento, TIPO_DOC_TEXTO);
    EXPECT_NE(Texto(*d).find("{\\rtf1"), std::string::npos) << "read as the text it is";
    Fechar(*d);

    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    CRelatorioDoc* r = Resultados();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(m_pApp->m_infoLinhaComando.m_bForcarTexto, 0);
    EXPECT_EQ(r->m_nTipoDocumento, TIPO_DOC_WORD6);
}

// ---------------------------------------------------------------- Resultados
TEST_F(RelatorioResultados, ResultadosOnACalculatedStudyWritesTheBlocksInOrderLinkedToTheStudy) {
    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    CQuorimexDoc* pEstudo = Doc();
    RegistroEstudo& r = *pEstudo->m_pEstudo;
    r.nMargemEsquerda = 1000;
    r.nMargemSuperior = 1100;
    r.nMargemDireita = 1200;
    r.nMargemInferior = 1300;
    // A result window of the study: Resultados closes it first.
    m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_RECEITAS);
    QCoreApplication::processEvents();
    QPointer<QWidget> receitas = dynamic_cast<QWidget*>(pEstudo->m_pFrameReceitas);
    ASSERT_FALSE(receitas.isNull());

    CRelatorioDoc* d = Resultados();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(receitas.isNull() || !receitas->isVisible());
    EXPECT_EQ(pEstudo->m_pFrameReceitas, nullptr);
    EXPECT_EQ(d->m_nTipoDocumento, TIPO_DOC_WORD6);
    CRelatorioView* v = d->ObterView();
    EXPECT_EQ(v->m_pDocEstudo, pEstudo);
    EXPECT_EQ(v->m_pFrameEstudo, m_pJanela);
    EXPECT_EQ(v->GetMargins(), (Retangulo{1000, 1100, 1200, 1300}));

    // The mean leaves the two extremes out; the replacement cost is below it and is adopted,
    // in the record, without the study turning modified.
    const double dMedia = (1000000.5 + 2000000 + 3000000 + 4000000 + 5000000) / 5.0;
    EXPECT_DOUBLE_EQ(r.dValorAdotado, 2500000.25);
    EXPECT_FALSE(pEstudo->IsModified());
    const std::string texto = Texto(*d);
    const std::string ordem[] = {
        "Empreendimento:", "Laticínios São João", "Data de criação:", "Informações Complementares:",
        "Total de Produtos:  2", "Total de Equipamentos:   12", "Total de Benfeitorias:    3", "Taxas Adotadas:",
        "Taxa de Remuneração:  12,35 %", "Cenário em estudo: Cenário Otimista", "Avaliação do Empreendimento:",
        "Valor Econômico do Empreendimento: " + FormatarValor(2000000, 2),
        "Valor Econômico Médio: " + FormatarValor(dMedia, 2), "Valor de Reedição: 2.500.000,25",
        "Valor Adotado: 2.500.000,25"};
    std::size_t nPos = 0;
    for (const std::string& s : ordem) {
        const std::size_t p = texto.find(s, nPos);
        ASSERT_NE(p, std::string::npos) << s << " after " << nPos << " in\n" << texto;
        nPos = p + s.size();
    }
    // Headings bold and underlined, the body plain, in Arial 10.
    CRichEditCtrl& c = Controle(*d);
    EXPECT_TRUE(Negrito(*d, "Empreendimento:"));
    EXPECT_FALSE(Negrito(*d, "Laticínios"));
    CHARFORMAT cf;
    c.GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    EXPECT_EQ(cf.yHeight, 200);

    // Run again: a second report with the same text; the first stays.
    CRelatorioDoc* d2 = Resultados();
    ASSERT_NE(d2, nullptr);
    EXPECT_EQ(Texto(*d2), texto);
    EXPECT_EQ(Relatorios().size(), 2u);
}

TEST_F(RelatorioResultados, AnUncalculatedStudyReportsAZeroMeanAndKeepsItsAdoptedValue) {
    AbrirEstudoCalculado(false);
    if (HasFatalFailure()) return;
    CRelatorioDoc* d = Resultados();
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(Doc()->m_pEstudo->dValorAdotado, 17);
    const std::string texto = Texto(*d);
    EXPECT_NE(texto.find("Valor Econômico Médio: 0,00"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Valor Adotado: 17,00"), std::string::npos) << texto;
}

TEST_F(RelatorioResultados, AReportThatCannotBeMadeIsMessage270AndTheStudyWindowsAreClosedAnyway) {
    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_RECEITAS);
    QCoreApplication::processEvents();
    ASSERT_NE(Doc()->m_pFrameReceitas, nullptr);
    // No report template to make it with.
    CDocTemplate* pModelo = m_pApp->m_pModeloRelatorio;
    m_pApp->m_pModeloRelatorio = nullptr;
    m_prompts.EsperarMensagem(IDP_CRIAR_RELATORIO, IDOK);
    m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_RESULTADOS);
    QCoreApplication::processEvents();
    m_pApp->m_pModeloRelatorio = pModelo;
    ASSERT_FALSE(m_prompts.m_mensagens.empty());
    EXPECT_EQ(m_prompts.m_mensagens.back().texto, "Não foi possível criar o relatório !");
    EXPECT_EQ(Doc()->m_pFrameReceitas, nullptr);
    EXPECT_TRUE(Relatorios().empty());
    EXPECT_DOUBLE_EQ(Doc()->m_pEstudo->dValorAdotado, 17) << "nothing was written";
}

// ---------------------------------------------------------------- the whole path
TEST_F(RelatorioResultados, StudyPastedCalculatedThenItsReportWithABoldWordSavedAsWord6AndReopened) {
    Novo("relatorio.qrx");
    if (HasFatalFailure()) return;
    PreencherSegundoEstudo();
    if (HasFatalFailure()) return;
    Calcular();
    ASSERT_EQ(Doc()->m_pEstudo->bCalculado, 1);

    CRelatorioDoc* d = Resultados();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(Texto(*d).find("Laticínios São João"), std::string::npos);
    TornarNegrito(*d, "João");
    if (HasFatalFailure()) return;

    // The first Save asks for a name, with Word 6 offered first.
    const std::string caminho = m_pasta / "resumo.doc";
    m_prompts.EsperarArquivo(caminho);
    FrameDe(*d)->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_prompts.m_arquivos.size(), 2u) << "File New's and this one";
    EXPECT_EQ(ObterTipoPorIndice(m_prompts.m_arquivos.back().nIndiceFiltro, false), TIPO_DOC_WORD6);
    EXPECT_FALSE(d->IsModified());
    const std::vector<unsigned char> bytes = LerBytes(caminho);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), 0) << "a Word 6 compound file";
    const std::string texto = Texto(*d);
    Fechar(*d);
    ASSERT_TRUE(Relatorios().empty());

    CRelatorioDoc* r = Reabrir(caminho);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nTipoDocumento, TIPO_DOC_WORD6);
    EXPECT_EQ(Texto(*r), texto);
    EXPECT_TRUE(Negrito(*r, "João"));
    EXPECT_FALSE(Negrito(*r, "Laticínios"));
    EXPECT_TRUE(Negrito(*r, "Empreendimento:"));
}

// Saved as each writable type from the running program and reopened: the text comes back,
// and the bold word where the type keeps formatting.
TEST_F(RelatorioResultados, TheReportSavedAsRtfTextAndMsDosTextReopensWithItsText) {
    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    struct Caso {
        int nTipo;
        const char* szArquivo;
        bool bFormatado;
    };
    const Caso casos[] = {{TIPO_DOC_RTF, "resumo.rtf", true},
                          {TIPO_DOC_TEXTO, "resumo.txt", false},
                          {TIPO_DOC_TEXTO_DOS, "resumo_dos.txt", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szArquivo);
        CRelatorioDoc* d = Resultados();
        ASSERT_NE(d, nullptr);
        TornarNegrito(*d, "João");
        if (HasFatalFailure()) return;
        const std::string texto = Texto(*d);
        const std::string caminho = m_pasta / c.szArquivo;
        SalvarComo(*d, caminho, c.nTipo);
        EXPECT_EQ(d->m_nTipoDocumento, c.nTipo);
        EXPECT_FALSE(d->IsModified());
        Fechar(*d);
        const std::vector<unsigned char> bytes = LerBytes(caminho);
        const std::string arquivo(bytes.begin(), bytes.end());
        if (c.nTipo == TIPO_DOC_RTF) {
            EXPECT_EQ(arquivo.rfind("{\\rtf", 0), 0u);
        }
        // "çõ" of "Informações" in the MS-DOS code page.
        if (c.nTipo == TIPO_DOC_TEXTO_DOS) {
            EXPECT_NE(arquivo.find("Informa\x87\xE4" "es"), std::string::npos);
        }
        // An MS-DOS text file reads back as such when the program is told its files are.
        m_pApp->m_bForcarOEM = c.nTipo == TIPO_DOC_TEXTO_DOS;
        CRelatorioDoc* r = Reabrir(caminho);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nTipoDocumento, c.nTipo);
        EXPECT_EQ(Texto(*r), texto);
        EXPECT_EQ(Negrito(*r, "João"), c.bFormatado);
        Fechar(*r);
        m_pApp->m_bForcarOEM = 0;
    }
}

// A report written by Resultados opens in LibreOffice with the same text, as RTF and as Word 6.
TEST_F(RelatorioResultados, AReportWrittenByResultadosOpensInLibreOfficeWithTheSameText) {
    if (!libreoffice::Disponivel()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    CRelatorioDoc* d = Resultados();
    ASSERT_NE(d, nullptr);
    const std::string texto = Texto(*d);
    for (auto [nTipo, szArquivo] : {std::pair{TIPO_DOC_RTF, "lo.rtf"}, std::pair{TIPO_DOC_WORD6, "lo.doc"}}) {
        SCOPED_TRACE(szArquivo);
        const std::string caminho = m_pasta / szArquivo;
        SalvarComo(*d, caminho, nTipo);
        std::string lido;
        ASSERT_TRUE(libreoffice::ConverterParaTexto(caminho, m_pasta / "lo", lido));
        EXPECT_EQ(libreoffice::Linhas(lido), libreoffice::Linhas(texto));
    }
}

// With QRX_CAPTURAS set to a folder, the main window with the report Resultados wrote (ruler,
// format bar, the summary) is saved there as relatorio.png, to be looked at.
TEST_F(RelatorioResultados, CapturaDaJanelaDoRelatorio) {
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (pasta.isEmpty()) GTEST_SKIP() << "QRX_CAPTURAS not set";
    AbrirEstudoCalculado(true);
    if (HasFatalFailure()) return;
    // The size of the screen the pictures are taken on, with or without a window manager.
    Principal()->showMaximized();
    Principal()->setGeometry(0, 0, 1280, 900);
    CRelatorioDoc* d = Resultados();
    ASSERT_NE(d, nullptr);
    Controle(*d).SetSel(0, 0);
    for (int i = 0; i < 20; ++i) QTest::qWait(20);
    m_pApp->OnIdle(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Principal()->grab().save(QString::fromUtf8(pasta) + "/relatorio.png"));
}

} // namespace
