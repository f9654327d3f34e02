#pragma once
// The engine's formulas written out literally, with no cache and no shortcut, to check
// the program's engine against. Tests only.
#include "model/CQuorimexDoc.h"

class ReferenciaMotor {
public:
    // Reads the document's record and loaded lists; applies scenario s itself.
    ReferenciaMotor(const CQuorimexDoc& doc, int nCenario);

    int Anos() const { return m_nAnos; }
    double Fator(int n, int p) const;
    double Quantidade(int n, int p) const;
    double Receita(int n, int p) const;
    double CustoPrincipal(int n, int j) const;
    double CustoDemais(int n, int o) const;
    double Impostos(int n, bool bFluxoCaixa) const;
    void CapitalGiro(CTabelaPeriodos& t) const;  // 17 rows
    void FluxoCaixa(CTabelaPeriodos& t) const;   // 23 rows

    const double* Produto(int p) const { return m_aProdutos[p].adValor; }
    const double* Insumo(int j) const { return m_aInsumos[j].adValor; }
    const double* Demais(int o) const { return m_aDemais[o].adValor; }

private:
    void Mercados(int n, int p, double& U, double& V, double& W) const;
    double Manutencao(bool bFluxo) const;

    const CQuorimexDoc& m_doc;
    const RegistroEstudo& m_r;
    int m_nCenario;
    int m_nAnos;
    int m_nP, m_nI, m_nO;
    LinhaCenario m_aProdutos[MAX_LINHAS_CENARIO] = {};
    LinhaCenario m_aInsumos[MAX_LINHAS_CENARIO] = {};
    LinhaCenario m_aDemais[MAX_LINHAS_CENARIO] = {};
};
