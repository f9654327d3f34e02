/*
 * Turns prompt requests into modal Qt dialogs and translates the outcome back into the framework's
 * ids, paths, colours and fonts. Message and file requests go through a builder that returns an
 * unshown dialog; the service method then runs it over the main window and reads the answer.
 * Colour and font questions pass from the DoModal wrappers to the service currently installed in
 * dialogos_comuns. Before opening a window of their own the service methods ask SemTela; when it
 * returns true the answer is a cancel, or OK for a plain OK box.
 */
#include "platform/Prompts.h"

#include "platform/Aplicacao.h"
#include "platform/Molduras.h"
#include "platform/Servico.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <filesystem>

namespace {
QString Texto(unsigned id) { return QString::fromStdString(CarregarString(id)); }

QString FiltroQt(const std::string& filtro) { return QString::fromStdString(filtro); }
} // namespace

std::unique_ptr<QMessageBox> CriarCaixaMensagem(const PedidoMensagem& pedido, QWidget* pai) {
    auto caixa = std::make_unique<QMessageBox>(pai);
    caixa->setWindowTitle(pedido.titulo.empty() ? Texto(IDS_TITULO_APLICACAO) : QString::fromStdString(pedido.titulo));
    caixa->setText(QString::fromStdString(pedido.texto));
    switch (pedido.nTipo & MB_ICONMASK) {
    case MB_ICONSTOP: caixa->setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: caixa->setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: caixa->setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: caixa->setIcon(QMessageBox::Information); break;
    default: caixa->setIcon(QMessageBox::NoIcon); break;
    }
    // The order of the entries is what nPadrao counts by. Qt places the buttons by role, so the
    // order on the screen may differ.
    struct Botao { unsigned nTexto; int nResposta; QMessageBox::ButtonRole papel; };
    std::vector<Botao> botoes;
    switch (pedido.nTipo & MB_TYPEMASK) {
    case MB_OKCANCEL: botoes = {{IDS_BOTAO_OK, IDOK, QMessageBox::AcceptRole}, {IDS_BOTAO_CANCELAR, IDCANCEL, QMessageBox::RejectRole}}; break;
    case MB_ABORTRETRYIGNORE:
        botoes = {{IDS_BOTAO_ANULAR, IDABORT, QMessageBox::RejectRole}, {IDS_BOTAO_REPETIR, IDRETRY, QMessageBox::AcceptRole},
                  {IDS_BOTAO_IGNORAR, IDIGNORE, QMessageBox::AcceptRole}};
        break;
    case MB_YESNOCANCEL:
        botoes = {{IDS_BOTAO_SIM, IDYES, QMessageBox::YesRole}, {IDS_BOTAO_NAO, IDNO, QMessageBox::NoRole},
                  {IDS_BOTAO_CANCELAR, IDCANCEL, QMessageBox::RejectRole}};
        break;
    // There is no IDCANCEL entry, so no escape button is set below; QMessageBox then takes the one
    // button with the No role for Esc.
    case MB_YESNO: botoes = {{IDS_BOTAO_SIM, IDYES, QMessageBox::YesRole}, {IDS_BOTAO_NAO, IDNO, QMessageBox::NoRole}}; break;
    case MB_RETRYCANCEL: botoes = {{IDS_BOTAO_REPETIR, IDRETRY, QMessageBox::AcceptRole}, {IDS_BOTAO_CANCELAR, IDCANCEL, QMessageBox::RejectRole}}; break;
    default: botoes = {{IDS_BOTAO_OK, IDOK, QMessageBox::AcceptRole}}; break;
    }
    // MB_YESNO with MB_DEFBUTTON2 gives 1, so No becomes the default. An index past the list, such
    // as 2 with two buttons, sets no default here and leaves the choice to Qt.
    std::size_t nPadrao = (pedido.nTipo & MB_DEFBUTTON3) ? 2 : (pedido.nTipo & MB_DEFBUTTON2) ? 1 : 0;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        QPushButton* b = caixa->addButton(Texto(botoes[i].nTexto), botoes[i].papel);
        // RespostaDe reads this back; a button added without it would answer 0.
        b->setProperty("qrxResposta", botoes[i].nResposta);
        if (i == nPadrao) caixa->setDefaultButton(b);
        // Esc answers Cancel where there is one, else the only button.
        if (botoes[i].nResposta == IDCANCEL || botoes.size() == 1) caixa->setEscapeButton(b);
    }
    return caixa;
}

int RespostaDe(QMessageBox& caixa) {
    QAbstractButton* b = caixa.clickedButton();
    // clickedButton is null when the box ended without a button, and that counts as Cancel.
    return b ? b->property("qrxResposta").toInt() : IDCANCEL;
}

int ServicoPromptsQt::mensagem(const PedidoMensagem& pedido) {
    // A box of the caller's own buttons shows itself.
    if (pedido.mostrar) return pedido.mostrar();
    // A yes/no question also gets IDCANCEL here, so callers must not assume that the answer is
    // IDYES or IDNO.
    if (SemTela(pedido.texto.c_str())) return (pedido.nTipo & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    auto caixa = CriarCaixaMensagem(pedido, JanelaPrincipal());
    caixa->exec();
    return RespostaDe(*caixa);
}

// Recent files are tried in list order and judged by folder alone: the file itself may be gone as
// long as its folder exists. The error_code form of is_directory keeps an unreadable path from
// throwing.
std::string PastaInicialArquivos() {
    std::error_code ec;
    if (CWinApp* app = AfxGetApp())
        for (const std::string& arquivo : app->ArquivosRecentes()) {
            std::filesystem::path pasta = std::filesystem::path(arquivo).parent_path();
            if (pasta.is_absolute() && std::filesystem::is_directory(pasta, ec)) return pasta.string();
        }
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documentos.isEmpty() || !QDir(documentos).exists()) documentos = QDir::homePath();
    return documentos.toStdString();
}

// An absolute proposal is returned whole, even when its folder does not exist. A relative one
// keeps its last part: sub/dados.txt becomes dados.txt in the start folder, and an empty one gives
// the folder itself.
std::string CaminhoInicialArquivo(const PedidoArquivo& pedido) {
    std::filesystem::path proposto(pedido.nomeInicial);
    if (proposto.is_absolute()) return proposto.string();
    std::filesystem::path pasta(PastaInicialArquivos());
    // A relative name is never taken from the working folder.
    return (proposto.empty() ? pasta : pasta / proposto.filename()).string();
}

std::unique_ptr<QFileDialog> CriarDialogoArquivo(const PedidoArquivo& pedido, QWidget* pai) {
    auto dlg = std::make_unique<QFileDialog>(pai, QString::fromStdString(pedido.titulo));
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filtros = FiltroQt(pedido.filtro).split(";;", Qt::SkipEmptyParts);
    if (!filtros.isEmpty()) dlg->setNameFilters(filtros);
    const std::filesystem::path inicial(CaminhoInicialArquivo(pedido));
    std::error_code ec;
    // A folder opens with no name filled in; a file path is split so that its folder opens with
    // the name already entered.
    if (std::filesystem::is_directory(inicial, ec)) {
        dlg->setDirectory(QString::fromStdString(inicial.string()));
    } else {
        dlg->setDirectory(QString::fromStdString(inicial.parent_path().string()));
        dlg->selectFile(QString::fromStdString(inicial.filename().string()));
    }
    if (pedido.bAbrir) {
        dlg->setAcceptMode(QFileDialog::AcceptOpen);
        dlg->setFileMode(QFileDialog::ExistingFile);
    } else {
        // The dialog asks before overwriting.
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
        // The extension added when the user types none.
        QString sufixo = QString::fromStdString(pedido.extensaoPadrao);
        if (sufixo.startsWith('.')) sufixo.remove(0, 1);
        dlg->setDefaultSuffix(sufixo);
        // An index outside the list leaves the dialog's own choice of filter.
        if (pedido.nIndiceFiltro >= 0 && pedido.nIndiceFiltro < filtros.size())
            dlg->selectNameFilter(filtros[pedido.nIndiceFiltro]);
    }
    return dlg;
}

std::optional<std::string> ServicoPromptsQt::nomeArquivo(const PedidoArquivo& pedido) {
    if (SemTela("file dialog")) return std::nullopt;
    auto dlg = CriarDialogoArquivo(pedido, JanelaPrincipal());
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    // The index of the chosen filter goes back into the request, although it is passed as const,
    // so that the caller can tell which one was picked. It counts in the order of the filter
    // string; a cancelled dialog leaves it as it was.
    if (!pedido.bAbrir) {
        const QStringList filtros = dlg->nameFilters();
        if (filtros.contains(dlg->selectedNameFilter())) pedido.nIndiceFiltro = int(filtros.indexOf(dlg->selectedNameFilter()));
    }
    QString nome = dlg->selectedFiles().front();
    if (nome.isEmpty()) return std::nullopt;
    return nome.toStdString();
}

std::optional<COLORREF> ServicoDialogosComuns::cor(COLORREF inicial) {
    if (SemTela("colour dialog")) return std::nullopt;
    // Qt's own dialogs, as for files: they speak the program's language.
    QColor c = QColorDialog::getColor(QColor(GetRValue(inicial), GetGValue(inicial), GetBValue(inicial)), JanelaPrincipal(),
                                      QString(), QColorDialog::DontUseNativeDialog);
    // getColor returns an invalid colour when the user cancels.
    if (!c.isValid()) return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

std::optional<RegistroFonte> ServicoDialogosComuns::fonte(const RegistroFonte& inicial) {
    if (SemTela("font dialog")) return std::nullopt;
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, FonteQt(inicial), JanelaPrincipal(), QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    // QFontDialog offers no colour, so the one of the initial font is carried over.
    return RegistroDeFonte(f, inicial.cor);
}

namespace dialogos_comuns {
namespace {
// The function-local static is built at first use, so it is ready even for a caller that runs
// during static initialisation.
PontoServico<ServicoDialogosComuns>& Ponto() {
    static PontoServico<ServicoDialogosComuns> p;
    return p;
}
} // namespace
ServicoDialogosComuns* instalar(ServicoDialogosComuns* s) { return Ponto().instalar(s); }
ServicoDialogosComuns& atual() { return Ponto().atual(); }
} // namespace dialogos_comuns

int CColorDialog::DoModal() {
    auto c = dialogos_comuns::atual().cor(m_cor);
    if (!c) return IDCANCEL;
    // The member changes only on OK, so GetColor after a cancel still gives the earlier colour.
    m_cor = *c;
    return IDOK;
}

int CFontDialog::DoModal() {
    auto f = dialogos_comuns::atual().fonte(m_fonte);
    if (!f) return IDCANCEL;
    m_fonte = *f;
    return IDOK;
}
