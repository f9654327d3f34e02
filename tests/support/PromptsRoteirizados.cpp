/*
 * Answers prompts from a queue that the test fills in advance. Message boxes and file questions
 * share that one queue, so their relative order is checked too. Constructing the object installs
 * it as the prompt service, and destroying it restores the previous one and reports leftover
 * entries.
 */
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

PromptsRoteirizados::PromptsRoteirizados() : m_pAnterior(prompts::instalar(this)) {}

PromptsRoteirizados::~PromptsRoteirizados() {
    prompts::instalar(m_pAnterior);
    EXPECT_TRUE(m_roteiro.empty()) << m_roteiro.size() << " expected prompt(s) never came";
}

PromptsRoteirizados& PromptsRoteirizados::EsperarMensagem(unsigned nIdTexto, int nResposta) {
    m_roteiro.push_back({false, nIdTexto, nResposta, std::nullopt});
    return *this;
}

PromptsRoteirizados& PromptsRoteirizados::EsperarArquivo(std::optional<std::string> resposta) {
    return EsperarArquivo(std::move(resposta), -1);
}

PromptsRoteirizados& PromptsRoteirizados::EsperarArquivo(std::optional<std::string> resposta, int nFiltro) {
    m_roteiro.push_back({true, 0, nFiltro, std::move(resposta)});
    return *this;
}

int PromptsRoteirizados::mensagem(const PedidoMensagem& p) {
    m_mensagens.push_back(p);
    // An entry of the wrong kind stays in the queue, so it can still match later or be reported at
    // the end.
    if (m_roteiro.empty() || m_roteiro.front().bArquivo) {
        ADD_FAILURE() << "unexpected message box: " << p.texto;
        return IDCANCEL;
    }
    Esperado e = m_roteiro.front();
    m_roteiro.pop_front();
    if (e.nId != 0) {
        EXPECT_EQ(e.nId, p.nIdTexto) << "message box: " << p.texto;
    }
    return e.nResposta;
}

std::optional<std::string> PromptsRoteirizados::nomeArquivo(const PedidoArquivo& p) {
    m_arquivos.push_back(p);
    if (m_roteiro.empty() || !m_roteiro.front().bArquivo) {
        ADD_FAILURE() << "unexpected file question: " << p.titulo;
        return std::nullopt;
    }
    Esperado e = m_roteiro.front();
    m_roteiro.pop_front();
    // The filter is handed back through the request itself, and only when a file was chosen; -1
    // keeps the proposed one.
    if (e.arquivo && e.nResposta >= 0) p.nIndiceFiltro = e.nResposta;
    return e.arquivo;
}
