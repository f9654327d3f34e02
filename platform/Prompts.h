#pragma once
// The Qt side of the prompt service: message boxes with the Portuguese buttons and the icon
// variants, the open/save file questions, and the colour and font dialogs, each through a
// service a test replaces so that no test waits on a modal window.
#include "platform/Fontes.h"
#include "platform/core/Prompt.h"

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

class ServicoPromptsQt : public ServicoPrompts {
public:
    int mensagem(const PedidoMensagem& pedido) override;
    std::optional<std::string> nomeArquivo(const PedidoArquivo& pedido) override;
};

// The box a request shows (buttons, icon, default button), not yet shown. Each button's
// result is its id (IDOK, IDYES ...) in the property "qrxResposta".
std::unique_ptr<QMessageBox> CriarCaixaMensagem(const PedidoMensagem& pedido, QWidget* pai = nullptr);
// The answer of a pressed button of such a box.
int RespostaDe(QMessageBox& caixa);

// Where the open and save questions start: the folder of the most recent file of the
// recent-file list that still exists, else the user's documents folder (never the folder
// the program was started from).
std::string PastaInicialArquivos();
// The path a request's dialog starts at: its proposed name in the start folder (a proposed
// path with a folder of its own keeps it when that folder is absolute).
std::string CaminhoInicialArquivo(const PedidoArquivo& pedido);
// The dialog a file request shows, not yet shown: Qt's own (not the desktop's), so that it
// speaks the program's language.
std::unique_ptr<QFileDialog> CriarDialogoArquivo(const PedidoArquivo& pedido, QWidget* pai = nullptr);

// Colour and font dialogs.
class ServicoDialogosComuns {
public:
    virtual ~ServicoDialogosComuns() = default;
    virtual std::optional<COLORREF> cor(COLORREF inicial);
    virtual std::optional<RegistroFonte> fonte(const RegistroFonte& inicial);
};
namespace dialogos_comuns {
ServicoDialogosComuns* instalar(ServicoDialogosComuns* s); // null: Qt's dialogs
ServicoDialogosComuns& atual();
} // namespace dialogos_comuns

// The framework's names for them.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF inicial = 0) : m_cor(inicial) {}
    int DoModal();
    COLORREF GetColor() const { return m_cor; }

private:
    COLORREF m_cor;
};

class CFontDialog {
public:
    explicit CFontDialog(const RegistroFonte& inicial = {}) : m_fonte(inicial) {}
    int DoModal();
    const RegistroFonte& GetFonte() const { return m_fonte; }
    std::string GetFaceName() const { return m_fonte.face; }
    int GetSize() const { return m_fonte.nTwips / 2; } // tenths of a point
    COLORREF GetColor() const { return m_fonte.cor; }

private:
    RegistroFonte m_fonte;
};
