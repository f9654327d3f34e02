#pragma once
// A small in-memory study for engine tests: a document with its record and loaded lists,
// filled row by row without any file.
#include "model/CQuorimexDoc.h"

#include <initializer_list>

class EstudoTeste {
public:
    // A new study's record (InicializarRegistroEstudo) and empty loaded lists.
    EstudoTeste();

    CQuorimexDoc& Doc() { return m_doc; }
    RegistroEstudo& Estudo() { return *m_doc.m_pEstudo; }

    // Append a row to a list, with its section 0 (adBase) taken from the values given (the
    // rest 0), and keep the record's count in step. A product also gets its mass-balance
    // record, by default limited by main input 0 at 100 % yield and 100 % share.
    RegistroItem& AdicionarProduto(std::initializer_list<double> base = {});
    RegistroItem& AdicionarInsumoPrincipal(std::initializer_list<double> base = {});
    RegistroItem& AdicionarDemaisInsumo(std::initializer_list<double> base = {});
    RegistroItem& AdicionarBenfeitoria(std::initializer_list<double> base = {});
    RegistroItem& AdicionarEquipamento(std::initializer_list<double> base = {});
    RegistroItem& AdicionarCustoFixo(std::initializer_list<double> base = {});
    RegistroItem& AdicionarCustoVariavel(std::initializer_list<double> base = {});
    RegistroItem& AdicionarItemCaires(std::initializer_list<double> base = {});

    RegistroItem& Produto(int i) { return *(*m_doc.m_pProdutos)[i]; }
    RegistroItem& InsumoPrincipal(int i) { return *(*m_doc.m_pInsumosPrincipais)[i]; }
    RegistroItem& DemaisInsumo(int i) { return *(*m_doc.m_pDemaisInsumos)[i]; }
    RegistroBalancoMassa& Balanco(int i) { return *(*m_doc.m_pBalancoMassa)[i]; }

    // Copies values into a section of a row, from column nPrimeira on.
    static void Preencher(double* adSecao, std::initializer_list<double> valores, int nPrimeira = 0);

    // A three-year study (horizon from a 400 % rate) with one product, one main input, one
    // other input, one fixed and one variable cost, every sales tax and purchase credit
    // non-zero, maintenance and depreciation: the study the hand-worked tables describe.
    void MontarEstudoComImpostos();

private:
    RegistroItem& Adicionar(CListaItens* pLista, int nIndiceQuantidade, std::initializer_list<double> base);

    CQuorimexDoc m_doc;
};
