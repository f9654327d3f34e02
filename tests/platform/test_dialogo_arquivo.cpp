// Qt's own dialogs as the program shows them: Qt's widgets rather than the desktop's, in
// Brazilian Portuguese whatever the locale, and the file questions starting in the folder of
// the last file used, else in the documents folder, never in the working folder.
#include "platform/Aplicacao.h"
#include "platform/Prompts.h"

#include "support/PastaTemporaria.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Resolves links and dot parts yet accepts a path whose last parts do not exist, so a file name
// that was never created can be compared with what the dialog reports.
std::string Canonico(const std::filesystem::path& p) { return std::filesystem::weakly_canonical(p).string(); }

TEST(DialogosQt, SpeakPortugueseWhateverTheLocale) {
    ASSERT_TRUE(CarregarTraducoesQt()) << "qtbase_pt_BR.qm in Qt's translations folder";
    EXPECT_TRUE(CarregarTraducoesQt()) << "loading again changes nothing";
    // A text of each of Qt's dialogs the program opens: files, printing, preview, page setup,
    // colour and font.
    const struct {
        const char* contexto;
        const char* texto;
    } casos[] = {
        {"QFileDialog", "Look in:"},          {"QFileDialog", "File &name:"}, {"QPrintDialog", "Print"},
        {"QPrintPreviewDialog", "Print Preview"}, {"QPageSetupWidget", "Margins"},  {"QColorDialog", "Select Color"},
        {"QFontDialog", "Select Font"},       {"QPlatformTheme", "Cancel"},
    };
    // translate() gives the source text back when it finds no translation, so a text that differs
    // from its source proves that the loaded catalogue covers that context.
    for (const auto& c : casos) {
        QString t = QCoreApplication::translate(c.contexto, c.texto);
        EXPECT_NE(t, QString::fromLatin1(c.texto)) << c.contexto << ": " << c.texto;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");

    PedidoArquivo p;
    p.titulo = "Abrir";
    p.filtro = "Arquivos Quorimex (*.qrx);;Todos os Arquivos (*.*)";
    auto dlg = CriarDialogoArquivo(p);
    EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog)) << "Qt's widgets, which the translations reach";
    EXPECT_EQ(dlg->windowTitle(), "Abrir");
    EXPECT_EQ(dlg->nameFilters(), (QStringList{"Arquivos Quorimex (*.qrx)", "Todos os Arquivos (*.*)"}));
    EXPECT_EQ(dlg->fileMode(), QFileDialog::ExistingFile);
    // The dialog is never shown. Its labels and buttons are child widgets, so their texts can be
    // read straight from the object tree, and each failure prints the whole list.
    QStringList textos;
    for (QLabel* l : dlg->findChildren<QLabel*>()) textos << l->text();
    for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>()) textos << b->text();
    EXPECT_TRUE(textos.contains(QCoreApplication::translate("QFileDialog", "Look in:"))) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("Cancelar")) << textos.join(" | ").toStdString();
    EXPECT_FALSE(textos.contains("Cancel"));
}

TEST(DialogosQt, FileQuestionsStartInTheLastFilesFolderElseTheDocumentsFolder) {
    // The first folder holds the recent files. The second becomes the working folder and stays
    // apart, so a result that starts with its path can only come from the working folder.
    PastaTemporaria pasta, trabalho;
    for (const char* sub : {"a", "b"}) std::filesystem::create_directories(pasta.caminho() / sub);
    const std::string documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    ASSERT_FALSE(documentos.empty());
    // The account running the test may have no documents folder yet, and the expected starting
    // folder has to exist.
    std::filesystem::create_directories(documentos);
    // Started from another folder: that one is never offered.
    const auto anterior = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back after the loop. The loop
    // checks with EXPECT, which lets a failed case still reach that line.
    std::filesystem::current_path(trabalho.caminho());

    const std::string a = Canonico(pasta.caminho() / "a");
    // One question to save: the files used before, the name the caller proposes and the path
    // expected. A relative name keeps only its last part, so "sub/Estudo1-1.qrx" becomes
    // a/Estudo1-1.qrx. A recent file whose folder is gone is passed over: "sumiu" does not exist,
    // so the answer comes from a/x.qrx.
    const struct Caso {
        std::vector<std::string> recentes; // most recent first
        std::string nomeInicial;
        std::string esperado;
    } casos[] = {
        {{}, "Estudo1-1.qrx", Canonico(documentos) + "/Estudo1-1.qrx"},
        {{}, "", Canonico(documentos)},
        {{pasta / "a/x.qrx"}, "Estudo1-1.qrx", a + "/Estudo1-1.qrx"},
        {{pasta / "a/x.qrx"}, "sub/Estudo1-1.qrx", a + "/Estudo1-1.qrx"},
        {{pasta / "sumiu/y.qrx", pasta / "a/x.qrx"}, "", a},
        {{pasta / "a/x.qrx"}, pasta / "b/z.qrx", pasta / "b/z.qrx"}, // a path of its own stays
    };
    for (const Caso& c : casos) {
        CWinApp app("Teste");
        // Added from the oldest to the newest, so that the first entry of the case ends up as the
        // most recent file.
        for (auto it = c.recentes.rbegin(); it != c.recentes.rend(); ++it) app.AddToRecentFileList(*it);
        PedidoArquivo p;
        p.bAbrir = false;
        p.nomeInicial = c.nomeInicial;
        const std::string inicial = CaminhoInicialArquivo(p);
        EXPECT_EQ(Canonico(inicial), Canonico(c.esperado)) << c.nomeInicial << " after " << c.recentes.size();
        // rfind with position 0 looks only at the start of the string, so a result of 0 would mean
        // the path begins with the working folder.
        EXPECT_NE(inicial.rfind(trabalho.caminho().string(), 0), 0u) << inicial;

        auto dlg = CriarDialogoArquivo(p);
        const std::filesystem::path esperado(c.esperado);
        // With no name proposed the expected path is itself the folder. Otherwise it ends in a
        // file name, and the dialog must stand in its parent.
        const bool bPasta = c.nomeInicial.empty();
        EXPECT_EQ(Canonico(dlg->directory().absolutePath().toStdString()),
                  Canonico(bPasta ? esperado : esperado.parent_path()))
            << c.nomeInicial;
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
    }
    std::filesystem::current_path(anterior);
}

TEST(DialogosQt, TheSaveQuestionAddsTheDefaultExtensionAndShowsTheCallersFilter) {
    PedidoArquivo p;
    p.bAbrir = false;
    p.filtro = "Rich Text Format (*.rtf);;Texto (*.txt)";
    p.extensaoPadrao = ".txt";
    // The filter index counts from 0, so 1 picks the second filter, "Texto (*.txt)". The extension
    // is given with its dot, and the dialog holds it without one.
    p.nIndiceFiltro = 1;
    auto dlg = CriarDialogoArquivo(p);
    EXPECT_EQ(dlg->defaultSuffix(), "txt");
    EXPECT_EQ(dlg->selectedNameFilter(), "Texto (*.txt)");
}

} // namespace
