#pragma once
// The computing part of the calculation dialog: derived columns of the improvements and
// equipment, replacement cost, capacity check and economic value of every scenario. The
// dialog derives from it and only drives the presses and shows the log; a test derives
// from it to read the log without a window.
#include "model/CQuorimexDoc.h"

#include <string>

// Caption of the dialog once the first press has ended.
extern const char* const g_szTituloCalculosConcluidos;

// Rounds of the economic value's repetition after the first value of a scenario, at
// most. The repetition ends by itself at the first round that does not grow; a combined
// marginal tax of 99,9 % takes some tens of thousands of rounds to get there. The bound
// only ends values that would creep up for tens of millions of rounds (a marginal tax a
// hair's breadth below 100 %).
constexpr int MAX_REPETICOES_VALOR_ECONOMICO = 1000000;

class CModuloCalculo {
public:
    CModuloCalculo() = default;
    virtual ~CModuloCalculo() = default;
    CModuloCalculo(const CModuloCalculo&) = delete;
    CModuloCalculo& operator=(const CModuloCalculo&) = delete;

    CQuorimexDoc* m_pDoc = nullptr;  // set by the caller before the dialog runs
    BYTE m_bCalcular = 0;            // the coming press computes
    CTabelaPeriodos m_tabela;        // the cash flow of the scenario being valued
    CListaItens* m_pLista = nullptr; // what CalcularItem works on
    int m_nItens = 0;
    // The rounds of the repetition each scenario took in the last valuation.
    int m_anRepeticoes[NUM_CENARIOS] = {};

    // Opening: loads the lists; only then is the calculation ready (m_bCalcular set).
    bool PrepararCalculo();
    // Writes the opening text into the log.
    void EscreverAbertura();

    // First press: clears the log and the stored results, then the replacement cost, the
    // capacity check and, when it passes, the economic values; marks the study modified.
    // False, with nothing done, while the lists are not loaded.
    bool ExecutarCalculo();
    // Second press: marks the study calculated, saves it to its own file, updates its
    // views and frees the lists. Returns the save's result; after a failed save the lists
    // stay loaded, so nothing computed is lost and the save can be tried again.
    bool ConcluirCalculo();

    // Derived columns of row nLinha (1-based) of m_pLista (m_nItens rows), data kind nTipoDado.
    void CalcularItem(int nLinha, int nTipoDado);

    // The three steps of the first press.
    void CalcularCustoReedicao();
    bool VerificarCapacidade();
    void CalcularValorEconomico();

protected:
    // What the dialog shows: log text appended at the end, the log cleared, the progress
    // bar's position (0-6, the scenario being valued).
    virtual void EscreverLog(const std::string& texto) {}
    virtual void LimparLog() {}
    virtual void DefinirProgresso(int nPosicao) {}

private:
    // Every row of a list, one kind, in row order; returns the rows processed.
    int ProcessarLista(CListaItens* pLista, int nIndiceQuantidade, int nTipoDado);
    // The economic value of the cash flow in m_tabela.
    double ValorEconomicoTabela(double dTaxa, int nAnos) const;
    bool ListasProntas() const;
};
