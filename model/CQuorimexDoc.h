#pragma once
// The study document: owns the study record, loads the item lists from the study file
// while a window needs them, keeps the scenario tables of the engine and the study's
// window slots, and opens and saves the study file.
#include "model/Impostos.h"
#include "model/ListaItens.h"
#include "model/RegistroEstudo.h"
#include "model/RegistroItem.h"
#include "model/TabelaPeriodos.h"
#include "model/TiposDado.h"
#include "platform/core/Documento.h"

#include <memory>
#include <string>
#include <vector>

class CFrameWnd;

// What the open data-entry view holds that the study record does not have yet: its row
// counts and change flags. The view registers itself in the document while it is the
// active view of the data-entry window, and the study's save takes them from here.
class CEdicaoPendente {
public:
    virtual ~CEdicaoPendente() = default;
    virtual bool EdicaoModificada() const = 0;   // rows or values edited since the last save
    virtual int LinhasEdicao() const = 0;        // rows of the kind's list
    virtual int IncluidosEdicao() const = 0;     // rows not excluded
    virtual bool ValoresAlteradosEdicao() const = 0; // values that feed the results changed
    virtual void EdicaoGravada() = 0;            // the save took the counts
    virtual CViewBase* VisaoEdicao() = 0;        // the view itself, sender of hint 3
};

// Hint of UpdateAllViews: the study's data changed.
constexpr long HINT_DADOS_ALTERADOS = 3;

class CQuorimexDoc : public CDocument {
public:
    CQuorimexDoc();
    ~CQuorimexDoc() override;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& caminho) override;
    bool OnSaveDocument(const std::string& caminho) override;
    void OnCloseDocument() override;

    bool CarregarListas();
    void LiberarListas();
    void InvalidarResultados(bool bEconomico, bool bReedicao);

    // Where a new study takes its page margins from: the application's last ones (its
    // "PageMargin" option). Without a provider, the default margins.
    static MargensPagina (*s_pfnMargensPagina)();

    // The enterprise data a new study asks for (dialog 154 on the record, no parent): false
    // when the user cancels. Without a provider the record keeps its defaults.
    static inline bool (*s_pfnDadosEmpreendimento)(RegistroEstudo& estudo) = nullptr;
    // Called once no document at all is open any more (the navigation tree empties).
    static inline void (*s_pfnSemEstudosAbertos)() = nullptr;

    // The list of an IndiceQuantidade (null while the lists are not loaded).
    CListaItens* GetLista(int nIndiceQuantidade) const;

    // ---- the study ----
    RegistroEstudo* m_pEstudo = nullptr;

    CListaItens* m_pProdutos = nullptr;
    CListaItens* m_pInsumosPrincipais = nullptr;
    CListaItens* m_pDemaisInsumos = nullptr;
    CListaItens* m_pBenfeitorias = nullptr;
    CListaItens* m_pEquipamentos = nullptr;
    CListaItens* m_pCustosFixos = nullptr;
    CListaItens* m_pCustosVariaveis = nullptr;
    CListaItens* m_pItensCaires = nullptr;
    CListaBalancoMassa* m_pBalancoMassa = nullptr;

    LinhaCenario m_aCenarioDemaisInsumos[MAX_LINHAS_CENARIO] = {};
    LinhaCenario m_aCenarioInsumosPrincipais[MAX_LINHAS_CENARIO] = {};
    LinhaCenario m_aCenarioProdutos[MAX_LINHAS_CENARIO] = {};
    int m_nCenarioTabelas = 0;
    int m_nAnosTabelas = 0;

    BYTE m_bListasCarregadas = 0;

    // ---- window slots: the open frame of each kind, or null ----
    CFrameWnd* m_pFrameDados = nullptr;
    CFrameWnd* m_pFrameBalancoMassa = nullptr;
    CFrameWnd* m_pFrameCenarios = nullptr;
    CFrameWnd* m_pFrameFluxoCaixa = nullptr;
    CFrameWnd* m_pFrameNecessidade = nullptr;
    CFrameWnd* m_pFrameCapitalGiro = nullptr;
    CFrameWnd* m_pFrameParettoReceitas = nullptr;
    CFrameWnd* m_pFrameParettoCustos = nullptr;
    CFrameWnd* m_pFrameReceitas = nullptr;
    CFrameWnd* m_pFrameCustoTotal = nullptr;
    CFrameWnd* m_pFrameAvaliacao = nullptr;
    CFrameWnd* m_pFrameDepreciacao = nullptr;
    CFrameWnd* m_pFrameGaleria = nullptr;

    // The data-entry view's pending counts, while it is open (see CEdicaoPendente).
    CEdicaoPendente* m_pEdicaoPendente = nullptr;

    // ---- valuation engine (CQuorimexDoc_*.cpp) ----
    // The year-based operations work on the scenario last applied; callers load the lists
    // and apply the scenario first. Years are 0-based; products and inputs are list rows.

    // Fills the three scenario tables with scenario nCenario (0-6); false, with nothing
    // changed, while the lists are not loaded.
    bool AplicarCenario(int nCenario);
    // The horizon of a scenario in years, always 1..MAX_ANOS: a rate that would give a
    // longer horizon, or none (zero or below), gets MAX_ANOS years.
    int GetNumAnos(int nCenario) const;
    int GetNumAnosAtual() const;

    double GetFatorCrescimento(int nAno, int nProduto);
    // The quantity product nProduto sells: its demand limited by its share of the critical
    // main input's capacity (also what the capacity check and the taxes use). A product
    // whose critical input is not one of the main inputs, or that has no mass balance,
    // has no capacity and sells nothing.
    double GetQuantidadeVendida(int nAno, int nProduto);
    // How much of main input nInsumo all products consume in a year.
    double GetConsumoInsumoPrincipal(int nAno, int nInsumo);
    // The revenue of a product split by market: inside the state, other states, export.
    void GetReceitaMercados(int nAno, int nProduto, double& dEstado, double& dOutrosEstados, double& dExportacao);
    // The quantity it sells in each market, by the same shares (the shares need not add
    // up to 100).
    void GetQuantidadeMercados(int nAno, int nProduto, double& dEstado, double& dOutrosEstados, double& dExportacao);
    double GetReceitaProduto(int nAno, int nProduto);
    double GetReceitaTotal(int nAno);
    double GetCustoInsumoPrincipal(int nAno, int nInsumo);
    double GetCustoDemaisInsumos(int nAno, int nInsumo);
    // The year's net sales taxes and purchase credits of every product and input, in the
    // form the cash flow uses (bFluxoCaixa) or the working capital uses.
    double GetImpostosLiquidos(int nAno, bool bFluxoCaixa);
    // Tax by tax, for the views that show each one: the sales taxes of every product in year
    // nAno, and the purchase credits and import duty of every main and other input from the
    // year's input costs adCustos (the caller's amounts: main inputs, then other inputs; an
    // input without an amount counts none).
    ImpostosVenda GetImpostosVendaAno(int nAno);
    ImpostosCompra GetImpostosCompraAno(const std::vector<double>& adCustos);

    // The 17-row working capital and the 23-row cash flow of scenario nCenario (rows of
    // TitulosMotor.h); false while the lists are not loaded. Both apply the scenario.
    bool CalcularCapitalGiro(int nCenario, CTabelaPeriodos& tabela);
    bool CalcularFluxoCaixa(int nCenario, CTabelaPeriodos& tabela);
    // The rows of a cash flow that follow the scenario's stored economic value (depreciation,
    // taxable result and everything below it), over nAnos years, from its other rows: what
    // CalcularFluxoCaixa gives after only that value changed, without recomputing the rest.
    void CompletarFluxoCaixa(int nCenario, CTabelaPeriodos& tabela, int nAnos) const;

    // Drops what the engine remembered of the applied scenario. AplicarCenario keeps it only
    // when nothing it was built from changed; a caller that edits the loaded lists and reads
    // the year operations again without applying the scenario calls this.
    void InvalidarCacheMotor();

    // While a calculation runs nothing edits the products and inputs, so a scenario applied
    // again right after itself keeps its tables and caches without comparing them with the
    // lists. The calculation holds one of these for as long as it computes.
    class CListasFixas {
    public:
        explicit CListasFixas(CQuorimexDoc& doc) : m_doc(doc), m_bAntes(doc.m_bListasFixas) {
            if (!m_bAntes) m_doc.m_nCenarioFixo = m_doc.m_nCenarioCapitalGiroFixo = -1;
            m_doc.m_bListasFixas = true;
        }
        ~CListasFixas() { m_doc.m_bListasFixas = m_bAntes; }
        CListasFixas(const CListasFixas&) = delete;
        CListasFixas& operator=(const CListasFixas&) = delete;

    private:
        CQuorimexDoc& m_doc;
        bool m_bAntes;
    };

private:
    void LimparPonteiros();

    bool m_bListasFixas = false;
    int m_nCenarioFixo = -1; // the scenario applied last while the lists are fixed
    // The working capital computed last while the lists are fixed: it changes only with the
    // scenario and with bCalculado (maintenance), not with the economic values.
    int m_nCenarioCapitalGiroFixo = -1;
    int m_bCalculadoCapitalGiroFixo = 0;
    CTabelaPeriodos m_capitalGiroFixo;

    // Quantities of a scenario that the literal formulas recompute many times over,
    // computed once per scenario and year and kept for each of the seven scenarios (the
    // calculation checks the capacity of all seven, then values each).
    struct CacheMotor;
    struct EstadoMotor;
    struct ApagarEstadoMotor { void operator()(EstadoMotor* p) const; };
    CacheMotor& PrepararCache(bool bInsumos);
    // After AplicarCenario: keeps the scenario's cache only when the tables came out as it
    // was built from and the mass balances and tax rates are unchanged.
    void RevalidarCacheMotor(int nCenario);
    void SomarImpostos(int nDe, int nAte, double* adFluxo, double* adCapitalGiro);
    std::unique_ptr<EstadoMotor, ApagarEstadoMotor> m_pEstadoMotor;
};
