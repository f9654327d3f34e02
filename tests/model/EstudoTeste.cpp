/*
 * Builds a study in memory so that engine tests have a document to work on. The constructor
 * attaches a record and empty lists to the document, and the row-adding methods then pass through
 * one shared helper that appends, fills the base section and updates the count. Other sections of
 * a row are filled afterwards through the returned reference. A ready-made study with taxes is
 * assembled from these same steps.
 */
#include "EstudoTeste.h"

EstudoTeste::EstudoTeste() {
    // The record has to exist before the initialiser and the loop below, which both dereference
    // it.
    m_doc.m_pEstudo = new RegistroEstudo{};
    InicializarRegistroEstudo(*m_doc.m_pEstudo, MargensPagina{});
    m_doc.m_pProdutos = new CListaItens;
    m_doc.m_pInsumosPrincipais = new CListaItens;
    m_doc.m_pDemaisInsumos = new CListaItens;
    m_doc.m_pBenfeitorias = new CListaItens;
    m_doc.m_pEquipamentos = new CListaItens;
    m_doc.m_pCustosFixos = new CListaItens;
    m_doc.m_pCustosVariaveis = new CListaItens;
    m_doc.m_pItensCaires = new CListaItens;
    m_doc.m_pBalancoMassa = new CListaBalancoMassa;
    m_doc.m_bListasCarregadas = 1;
    // Zero counts match the empty lists; Adicionar later overwrites the entry of the list it
    // grows.
    for (int& n : m_doc.m_pEstudo->anQuantidade) n = 0;
}

// Writes from column nPrimeira up and leaves other columns as they were. Values that would land at
// or past NUM_COLUNAS_DADOS are dropped silently.
void EstudoTeste::Preencher(double* adSecao, std::initializer_list<double> valores, int nPrimeira) {
    int k = nPrimeira;
    for (double v : valores) {
        if (k >= NUM_COLUNAS_DADOS) break;
        adSecao[k++] = v;
    }
}

RegistroItem& EstudoTeste::Adicionar(CListaItens* pLista, int nIndiceQuantidade, std::initializer_list<double> base) {
    RegistroItem* p = pLista->Adicionar();
    Preencher(p->adBase, base);
    // Read from the list after the append rather than incremented, so the count equals the real
    // size even if it had drifted.
    m_doc.m_pEstudo->anQuantidade[nIndiceQuantidade] = pLista->GetSize();
    return *p;
}

RegistroItem& EstudoTeste::AdicionarProduto(std::initializer_list<double> base) {
    // One balance record is appended per product, so Balanco(i) belongs to Produto(i) as long as
    // products are added only here.
    RegistroBalancoMassa* mb = m_doc.m_pBalancoMassa->Adicionar();
    mb->nInsumoCritico = 0;
    mb->dPercMaximo = 100;
    mb->dRendimento = 100;
    return Adicionar(m_doc.m_pProdutos, QTD_PRODUTOS, base);
}
RegistroItem& EstudoTeste::AdicionarInsumoPrincipal(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS, base);
}
RegistroItem& EstudoTeste::AdicionarDemaisInsumo(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pDemaisInsumos, QTD_DEMAIS_INSUMOS, base);
}
RegistroItem& EstudoTeste::AdicionarBenfeitoria(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pBenfeitorias, QTD_BENFEITORIAS, base);
}
RegistroItem& EstudoTeste::AdicionarEquipamento(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pEquipamentos, QTD_EQUIPAMENTOS, base);
}
RegistroItem& EstudoTeste::AdicionarCustoFixo(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pCustosFixos, QTD_CUSTOS_FIXOS, base);
}
RegistroItem& EstudoTeste::AdicionarCustoVariavel(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pCustosVariaveis, QTD_CUSTOS_VARIAVEIS, base);
}
RegistroItem& EstudoTeste::AdicionarItemCaires(std::initializer_list<double> base) {
    return Adicionar(m_doc.m_pItensCaires, QTD_ITENS_CAIRES, base);
}

// Expects a fresh study: rows are appended, so a second call would add a second product while
// Balanco(0) still changed the first.
void EstudoTeste::MontarEstudoComImpostos() {
    RegistroEstudo& r = Estudo();
    r.bPeriodoPelaTMA = 1;
    r.dTaxaRemuneracao = 400;
    r.dTaxaRisco = 0;
    r.dVariacaoRisco = 0;
    r.nDiasCaixaMinimo = 18;
    r.nDiasPagamentoImpostos = 36;
    r.bCalculado = 1;
    r.bManutencaoCriticidade = 1;
    r.adValorEconomico[0] = 5000;
    r.dValorReedicao = 10000;
    r.dValorBenfeitorias = 4000;
    r.dPercEdificacoes = 90;
    r.dValorEquipamentos = 2000;
    r.dValorEnxoval = 600;
    r.nVidaEdificacoes = 13;
    r.nVidaMaquinas = 5;
    r.dCoefValorizacao = 2;
    r.dLimiteIR = 240000;
    r.dAliquotaIR = 15;
    r.dAliquotaIRAdicional = 25;
    r.dAliquotaCS = 9;

    RegistroItem& p = AdicionarProduto({100, 10, 20, 0, 0, 0, 0, 30, 25, 5, 0, 20, 50, 30});
    // AdicionarProduto fills only adBase, so taxes and working capital are written through the
    // reference it returned.
    Preencher(p.adImpostos, {18, 12, 1, 1.65, 1, 7.6, 2, 0.38, 2, 10, 10, 5});
    Preencher(p.adCapitalGiro, {36, 30, 80});
    Balanco(0).adCoeficiente[0] = 2;

    RegistroItem& i = AdicionarInsumoPrincipal({1000, 5, 4, 6, 10, 0, 10, 60, 30});
    Preencher(i.adImpostos, {18, 12, 5, 5, 14, 1.65, 2.1, 7.6, 9.65});
    Preencher(i.adCapitalGiro, {36, 10, 300, 50, 30});

    RegistroItem& o = AdicionarDemaisInsumo({10, 2, 3, 4, 0, 0, 0, 100, 0});
    Preencher(o.adImpostos, {12, 0, 0, 0, 0, 1.65, 0, 7.6, 0});
    Preencher(o.adCapitalGiro, {18, 0, 0, 100, 36});

    Preencher(AdicionarCustoFixo({50, 120}).adCapitalGiro, {100, 30});
    Preencher(AdicionarCustoVariavel({5}).adCapitalGiro, {50, 72});

    RegistroItem& b = AdicionarBenfeitoria();
    b.adBase[1] = 20;     // life
    b.adBase[6] = 10000;  // new value
    // Starting at column 7, this puts 2000 in adBase[7] and 5 in adBase[8].
    Preencher(AdicionarEquipamento().adBase, {2000, 5}, 7);
}
