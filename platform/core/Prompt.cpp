#include "platform/core/Prompt.h"

#include "resources/Strings.h"

#include <cstdio>
#include <utility>

namespace {

// Without a window system nothing can be asked: take the default button.
class PromptsSemTela final : public ServicoPrompts {
public:
    int mensagem(const PedidoMensagem& p) override {
        std::fprintf(stderr, "quorimex: %s\n", p.texto.c_str());
        if (!p.botoes.empty()) return p.nPadrao;
        unsigned botoes = p.nTipo & MB_TYPEMASK;
        int padrao = 0;
        if (p.nTipo & MB_DEFBUTTON3) padrao = 2;
        else if (p.nTipo & MB_DEFBUTTON2) padrao = 1;
        static const int kRespostas[][3] = {
            {IDOK, IDOK, IDOK}, {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
            {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO}, {IDRETRY, IDCANCEL, IDCANCEL},
        };
        return botoes < 6 ? kRespostas[botoes][padrao] : IDOK;
    }
    std::optional<std::string> nomeArquivo(const PedidoArquivo&) override { return std::nullopt; }
};

PromptsSemTela g_semTela;
ServicoPrompts* g_servico = &g_semTela;

// The box as the framework shows it: one that has only an OK button and asks for no icon
// gets the warning icon; any other keeps what it asks for (a question without one has none).
int Mostrar(PedidoMensagem p) {
    if ((p.nTipo & MB_TYPEMASK) == MB_OK && (p.nTipo & MB_ICONMASK) == 0) p.nTipo |= MB_ICONEXCLAMATION;
    return g_servico->mensagem(p);
}

} // namespace

namespace prompts {
ServicoPrompts* instalar(ServicoPrompts* servico) {
    ServicoPrompts* anterior = g_servico;
    g_servico = servico ? servico : &g_semTela;
    return anterior;
}
ServicoPrompts& atual() { return *g_servico; }
} // namespace prompts

int AfxMessageBox(unsigned nIdTexto, unsigned nTipo) {
    PedidoMensagem p;
    p.nIdTexto = nIdTexto;
    p.texto = CarregarString(nIdTexto);
    p.nTipo = nTipo;
    return Mostrar(std::move(p));
}

int AfxMessageBox(const std::string& texto, unsigned nTipo) {
    PedidoMensagem p;
    p.texto = texto;
    p.nTipo = nTipo;
    return Mostrar(std::move(p));
}

namespace {
int MensagemFormatada(unsigned nIdTexto, std::string texto, unsigned nTipo) {
    PedidoMensagem p;
    p.nIdTexto = nIdTexto;
    p.texto = std::move(texto);
    p.nTipo = nTipo;
    return Mostrar(std::move(p));
}
} // namespace

int AfxFormatMessageBox(unsigned nIdTexto, const std::string& arg1, unsigned nTipo) {
    return MensagemFormatada(nIdTexto, FormatarString(nIdTexto, arg1), nTipo);
}

int AfxFormatMessageBox(unsigned nIdTexto, const std::string& arg1, const std::string& arg2, unsigned nTipo) {
    return MensagemFormatada(nIdTexto, FormatarString(nIdTexto, arg1, arg2), nTipo);
}
