#pragma once
// The costs and taxes of one scenario, year by year over its horizon: every main and other
// input, the purchase credits and sales taxes, the other variable costs and the fixed costs,
// each section with its subtotal, and the total cost. The amounts are the engine's; the
// subtotals and the total add up the whole reais the grid shows.
#include "results/CResultadosView.h"

#include <cstdint>
#include <string>
#include <vector>

class CCustosTView : public CResultadosView {
public:
    // Rows of m_anLinhasSecao.
    enum : int {
        SECAO_INSUMOS = 0,         // first main input
        SUBTOTAL_INSUMOS,
        SECAO_DEMAIS,              // first other input
        SUBTOTAL_DEMAIS,
        SECAO_TRIBUTOS,            // first tax row
        SUBTOTAL_TRIBUTOS,
        SECAO_VARIAVEIS,           // first variable cost
        SUBTOTAL_VARIAVEIS,
        SECAO_FIXOS,               // first fixed cost
        SUBTOTAL_FIXOS,
        LINHA_CUSTO_TOTAL,
        NUM_LINHAS_SECAO
    };
    enum : int { NUM_LINHAS_TRIBUTOS = 25 };
    // Grid columns: a margin, the labels, the units (hidden), then one per year.
    enum : int { COLUNA_ROTULO = 1, COLUNA_UNIDADE = 2, PRIMEIRA_COLUNA_ANO = 3 };

    CCustosTView();
    ~CCustosTView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    // Year headers and widths; after a scenario change also the column count and the grey
    // bands of the new columns.
    void MontarColunas(bool bAposMudanca);
    // Labels, section rows and grey bands, then the scenario applied and every amount.
    void MontarTabela();
    // Every amount, subtotal and total of the applied scenario, for all m_nAnos years.
    void CalcularCustos();

    int m_nAnos = 0;
    int m_nLinhaTotal = 0;
    int m_nCenario = 0;
    int m_anLinhasSecao[NUM_LINHAS_SECAO] = {};

protected:
    int* CenarioSpin() override { return &m_nCenario; }
    // A spin step: the new scenario's years and amounts; the rows and labels stay.
    void OnCenarioMudou(int nCenario) override;

private:
    void AtualizarTitulo();
    void PintarLinhasCinza(long nPrimeiraColuna);
    // Writes an amount as the grid shows it (whole reais, cut) and returns the value shown.
    double EscreverValor(long nLinha, long nColuna, double dValor);

    // The lists were loaded at set-up: without them the grid keeps its header row alone.
    bool m_bListas = false;
    // Item counts of the loaded lists: main inputs, other inputs, variable and fixed costs.
    int m_nInsumos = 0, m_nDemais = 0, m_nVariaveis = 0, m_nFixos = 0;
    // Per grid row, the amount written last (its bits), its text and the value it shows.
    struct Anterior {
        std::uint64_t nBits = 0;
        double dMostrado = 0.0;
        std::string texto;
    };
    std::vector<Anterior> m_anteriores;
    std::vector<double> m_adCustos; // the shown input costs of one year, main then other
};
