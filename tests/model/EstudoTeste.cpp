#include "EstudoTeste.h"

EstudoTeste::EstudoTeste() {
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
    for (int& n : m_doc.m_pEstudo->anQuantidade) n = 0;
}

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
    m_doc.m_pEstudo->anQuantidade[nIndiceQuantidade] = pLista->GetSize();
    return *p;
}

RegistroItem& EstudoTeste::AdicionarProduto(std::initializer_list<double> base) {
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
