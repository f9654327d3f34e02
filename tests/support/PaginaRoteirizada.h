/*
 * Installs itself as the print service for its lifetime and answers page setup from its public
 * fields, which a test sets beforehand and inspects afterwards.
 */
#pragma once
// Answers the page-setup dialog: records the margins it was given and answers as told.
#include "platform/Impressao.h"

#include <optional>
#include <vector>

class PaginaRoteirizada : public ServicoImpressao {
public:
    PaginaRoteirizada() : m_pAnterior(impressao::instalar(this)) {}
    ~PaginaRoteirizada() override { impressao::instalar(m_pAnterior); }
    RespostaPagina ConfigurarPagina(QPrinter&, Retangulo& margens, bool bMilimetros) override {
        m_dadas.push_back(margens);
        m_bMilimetros = bMilimetros;
        // Margins change only on an Ok answer with new ones given; otherwise the caller's values
        // stay.
        if (m_resposta == RespostaPagina::Ok && m_novas) margens = *m_novas;
        return m_resposta;
    }
    RespostaPagina m_resposta = RespostaPagina::Ok;
    std::optional<Retangulo> m_novas;
    std::vector<Retangulo> m_dadas;
    bool m_bMilimetros = false;

private:
    ServicoImpressao* m_pAnterior;
};
