#include "platform/Prompts.h"

#include "platform/Molduras.h"
#include "platform/Servico.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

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
    case MB_YESNO: botoes = {{IDS_BOTAO_SIM, IDYES, QMessageBox::YesRole}, {IDS_BOTAO_NAO, IDNO, QMessageBox::NoRole}}; break;
    case MB_RETRYCANCEL: botoes = {{IDS_BOTAO_REPETIR, IDRETRY, QMessageBox::AcceptRole}, {IDS_BOTAO_CANCELAR, IDCANCEL, QMessageBox::RejectRole}}; break;
    default: botoes = {{IDS_BOTAO_OK, IDOK, QMessageBox::AcceptRole}}; break;
    }
    std::size_t nPadrao = (pedido.nTipo & MB_DEFBUTTON3) ? 2 : (pedido.nTipo & MB_DEFBUTTON2) ? 1 : 0;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        QPushButton* b = caixa->addButton(Texto(botoes[i].nTexto), botoes[i].papel);
        b->setProperty("qrxResposta", botoes[i].nResposta);
        if (i == nPadrao) caixa->setDefaultButton(b);
        // Esc answers Cancel where there is one, else the only button.
        if (botoes[i].nResposta == IDCANCEL || botoes.size() == 1) caixa->setEscapeButton(b);
    }
    return caixa;
}

int RespostaDe(QMessageBox& caixa) {
    QAbstractButton* b = caixa.clickedButton();
    return b ? b->property("qrxResposta").toInt() : IDCANCEL;
}

int ServicoPromptsQt::mensagem(const PedidoMensagem& pedido) {
    if (SemTela(pedido.texto.c_str())) return (pedido.nTipo & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    auto caixa = CriarCaixaMensagem(pedido, JanelaPrincipal());
    caixa->exec();
    return RespostaDe(*caixa);
}

std::optional<std::string> ServicoPromptsQt::nomeArquivo(const PedidoArquivo& pedido) {
    if (SemTela("file dialog")) return std::nullopt;
    QString titulo = QString::fromStdString(pedido.titulo);
    QString inicial = QString::fromStdString(pedido.nomeInicial);
    QString nome;
    if (pedido.bAbrir) {
        nome = QFileDialog::getOpenFileName(JanelaPrincipal(), titulo, inicial, FiltroQt(pedido.filtro));
    } else {
        // The dialog asks before overwriting.
        QStringList filtros = FiltroQt(pedido.filtro).split(";;");
        QString escolhido = filtros.value(pedido.nIndiceFiltro);
        nome = QFileDialog::getSaveFileName(JanelaPrincipal(), titulo, inicial, filtros.join(";;"), &escolhido);
        if (filtros.contains(escolhido)) pedido.nIndiceFiltro = int(filtros.indexOf(escolhido));
        if (!nome.isEmpty() && !pedido.extensaoPadrao.empty() &&
            std::filesystem::path(nome.toStdString()).extension().empty())
            nome += QString::fromStdString(pedido.extensaoPadrao);
    }
    if (nome.isEmpty()) return std::nullopt;
    return nome.toStdString();
}

std::optional<COLORREF> ServicoDialogosComuns::cor(COLORREF inicial) {
    if (SemTela("colour dialog")) return std::nullopt;
    QColor c = QColorDialog::getColor(QColor(GetRValue(inicial), GetGValue(inicial), GetBValue(inicial)), JanelaPrincipal());
    if (!c.isValid()) return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

std::optional<RegistroFonte> ServicoDialogosComuns::fonte(const RegistroFonte& inicial) {
    if (SemTela("font dialog")) return std::nullopt;
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, FonteQt(inicial), JanelaPrincipal());
    if (!ok) return std::nullopt;
    return RegistroDeFonte(f, inicial.cor);
}

namespace dialogos_comuns {
namespace {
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
    m_cor = *c;
    return IDOK;
}

int CFontDialog::DoModal() {
    auto f = dialogos_comuns::atual().fonte(m_fonte);
    if (!f) return IDCANCEL;
    m_fonte = *f;
    return IDOK;
}
