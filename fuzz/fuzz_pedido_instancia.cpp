// Any bytes as what a second copy sends to the running one, in pieces as the socket
// delivers them: the request read from the pieces is the one read from the whole, never
// longer than the limit, and its path holds no line feed.
#include "shell/CQuorimexApp.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    if (n < 1) return 0;
    // The first byte sets the size of the pieces; the rest is the stream.
    const std::size_t nPedaco = 1 + dados[0] % 64;
    const std::string_view fluxo(reinterpret_cast<const char*>(dados) + 1, n - 1);
    const PedidoInstancia inteiro = LerPedidoInstancia(fluxo);

    std::string recebido;
    PedidoInstancia p;
    for (std::size_t i = 0; i < fluxo.size() && p.estado == PedidoInstancia::Incompleto; i += nPedaco) {
        recebido += fluxo.substr(i, nPedaco);
        p = LerPedidoInstancia(recebido);
    }
    if (p.estado == PedidoInstancia::Completo) {
        if (inteiro.estado != PedidoInstancia::Completo && inteiro.estado != PedidoInstancia::Excessivo) std::abort();
        if (inteiro.estado == PedidoInstancia::Completo &&
            (inteiro.cPedido != p.cPedido || inteiro.caminho != p.caminho || inteiro.bAbrir != p.bAbrir))
            std::abort();
        if (p.caminho.find('\n') != std::string::npos || p.caminho.size() >= MAX_PEDIDO_INSTANCIA) std::abort();
        if (p.bAbrir != (p.cPedido == 'O' && !p.caminho.empty())) std::abort();
        if (fluxo.substr(1, p.caminho.size()) != p.caminho) std::abort();
    } else if (inteiro.estado == PedidoInstancia::Completo) {
        std::abort(); // the pieces never made the request the whole stream holds
    }
    return 0;
}
