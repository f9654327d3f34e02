#pragma once
// Every message box and file-name question of the program goes through one service.
// The program installs the Qt service at start-up; a test installs a scripted one that
// gives the answers in order and records what was asked.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Buttons (low four bits) and icon (next four bits) of a message box.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_ABORTRETRYIGNORE = 0x02,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_RETRYCANCEL = 0x05,
    MB_TYPEMASK = 0x0F,

    MB_ICONSTOP = 0x10,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,

    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};

// Answers.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct PedidoMensagem {
    unsigned nIdTexto = 0;  // string-table id when the text came from there, else 0
    std::string texto;      // the text shown (UTF-8), already resolved
    unsigned nTipo = MB_OK; // buttons | icon | default button
    std::string titulo;     // empty: the program's name

    // A box whose buttons the caller names: their labels, the default one and the one Escape
    // gives (-1: none); the answer is the index of the button pressed. `mostrar` runs the box
    // on the screen and gives that answer; a service without a screen answers the default.
    std::vector<std::string> botoes;
    int nPadrao = 0;
    int nCancelar = -1;
    std::function<int()> mostrar;
};

struct PedidoArquivo {
    bool bAbrir = true;        // open or save
    std::string titulo;        // dialog caption
    std::string nomeInicial;   // proposed path or name
    std::string filtro;        // "Estudos Quorimex (*.qrx)" style, several joined by ";;"
    std::string extensaoPadrao; // added when the user types none, e.g. ".qrx"
    mutable int nIndiceFiltro = 0; // 0-based filter shown first; on an answer, the one chosen
};

class ServicoPrompts {
public:
    virtual ~ServicoPrompts() = default;
    virtual int mensagem(const PedidoMensagem& pedido) = 0;
    // The chosen path (UTF-8), or nothing when the user cancelled.
    virtual std::optional<std::string> nomeArquivo(const PedidoArquivo& pedido) = 0;
};

namespace prompts {
// Installs the service used from now on (null: the headless default, which answers
// every box with its default button and every file question with "cancelled",
// and writes what was asked to standard error). Returns the previous one.
ServicoPrompts* instalar(ServicoPrompts* servico);
ServicoPrompts& atual();
} // namespace prompts

// A message box with a string-table text or with a text of its own. A box with only an OK
// button that names no icon shows the warning icon; every other box shows the icon it names.
int AfxMessageBox(unsigned nIdTexto, unsigned nTipo = MB_OK);
int AfxMessageBox(const std::string& texto, unsigned nTipo = MB_OK);
// A message box with a string-table text whose "%1" is replaced by the argument.
int AfxFormatMessageBox(unsigned nIdTexto, const std::string& arg1, unsigned nTipo = MB_OK);
// The same with "%2" replaced by the second argument.
int AfxFormatMessageBox(unsigned nIdTexto, const std::string& arg1, const std::string& arg2, unsigned nTipo);
