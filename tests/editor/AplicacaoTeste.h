#pragma once
// The editor's settings for dialog tests: units loaded, a unit chosen, help calls and
// printer-change notices recorded.
#include "editor/CAplicacaoEditor.h"

#include <vector>

class AplicacaoTeste : public CAplicacaoEditor {
public:
    struct ChamadaAjuda {
        unsigned nComando;
        std::vector<unsigned> pares; // the table given, up to its (0, 0)
    };
    explicit AplicacaoTeste(int nUnidade = 1) {
        CarregarUnidades();
        DefinirUnidade(nUnidade);
    }
    bool TemAjuda() const override { return m_bAjuda; }
    void WinHelp(std::uintptr_t dwData, unsigned nCmd) override {
        ChamadaAjuda c{nCmd, {}};
        for (auto* p = reinterpret_cast<const unsigned*>(dwData); p[0] || p[1]; p += 2) c.pares.insert(c.pares.end(), {p[0], p[1]});
        m_ajuda.push_back(c);
    }
    void NotificarMudancaImpressora(bool bAtualizar) override { m_avisos.push_back(bAtualizar); }

    bool m_bAjuda = true;
    std::vector<ChamadaAjuda> m_ajuda;
    std::vector<bool> m_avisos;
};
