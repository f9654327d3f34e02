#pragma once
// A prompt service for tests: each expected question is given with its answer, in order.
// A question that was not expected, or one left unasked, fails the test.
#include "platform/core/Prompt.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class PromptsRoteirizados final : public ServicoPrompts {
public:
    PromptsRoteirizados();
    ~PromptsRoteirizados() override; // reinstalls the previous service; checks nothing is left

    // Expect a message box (by string id, or 0 to accept any id) and answer it.
    PromptsRoteirizados& EsperarMensagem(unsigned nIdTexto, int nResposta = IDOK);
    // Expect a file-name question and answer it (nothing = cancel).
    PromptsRoteirizados& EsperarArquivo(std::optional<std::string> resposta);
    // The same, the user choosing the dialog's filter nFiltro (0-based) as well.
    PromptsRoteirizados& EsperarArquivo(std::optional<std::string> resposta, int nFiltro);

    int mensagem(const PedidoMensagem& pedido) override;
    std::optional<std::string> nomeArquivo(const PedidoArquivo& pedido) override;

    std::vector<PedidoMensagem> m_mensagens;  // every message box shown
    std::vector<PedidoArquivo> m_arquivos;    // every file question asked

private:
    struct Esperado {
        bool bArquivo;
        unsigned nId;
        int nResposta; // a file question's chosen filter (-1: the one proposed)
        std::optional<std::string> arquivo;
    };
    std::deque<Esperado> m_roteiro;
    ServicoPrompts* m_pAnterior;
};
