#pragma once
// The scenario-adjusted data the engine works from: the products, main inputs and other
// inputs of one scenario with every adjusted value, in three sections of one grid, with the
// items' own text colours and styles (commands 32870 to 32876).
#include "model/ListaItens.h"
#include "resources/idsComandos.h"
#include "results/CResultadosView.h"

class CCenariosView : public CResultadosView {
public:
    // Context help on the view opens the scenario topic: the help context of command 32870
    // (commands' contexts are their id past 0x10000).
    enum : unsigned { CONTEXTO_AJUDA = 0x10000u + ID_CENARIO_BASICO };
    // Grid columns: 0 marker, 1 number, 2 name, 3 unit, data column c at c + 4.
    enum : int { COLUNA_NOME = 2, COLUNA_UNIDADE = 3, PRIMEIRA_COLUNA_VALOR = 4, NUM_COLUNAS_GRADE = 18 };

    CCenariosView();
    ~CCenariosView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    // Grid row of a section's header (0 products, 1 main inputs, 2 other inputs); its items
    // follow it.
    int LinhaCabecalho(int nSecao) const;

    int m_nCenario = 0;
    int m_nProdutos = 0;
    int m_nInsumosPrincipais = 0;
    int m_nDemaisInsumos = 0;
    CListaItens* m_pListaProdutos = nullptr;
    CListaItens* m_pListaInsumosPrincipais = nullptr;
    CListaItens* m_pListaDemaisInsumos = nullptr;

protected:
    // The spin moves the scenario only once the lists were loaded: without them there is
    // nothing to rebuild.
    int* CenarioSpin() override { return m_bListas ? &m_nCenario : nullptr; }
    void OnCenarioMudou(int nCenario) override;

private:
    struct Secao {
        int nTipoDado;       // 1, 2 or 3
        int nLinhaCabecalho; // grid row of the header
        int nItens;
        const CListaItens* pLista;
        const LinhaCenario* aTabela;
    };
    Secao DadosSecao(int nSecao) const;

    void MontarEsqueleto();
    void PassoItens();
    void PassoValores();

    bool m_bListas = false; // the lists were loaded when the view opened
};
