#pragma once
// Yearly results: a row of 120 years, and a growable table of such rows.
#include <cstddef>
#include <vector>

constexpr int MAX_ANOS = 120;

struct LinhaPeriodos {
    double adValor[MAX_ANOS] = {};
    double& operator[](int ano) { return adValor[ano]; }
    double operator[](int ano) const { return adValor[ano]; }
};

class CTabelaPeriodos {
public:
    // Rows added by growing are zero; existing rows keep their values.
    void SetSize(int nLinhas) { m_linhas.resize(nLinhas < 0 ? 0 : std::size_t(nLinhas)); }
    int GetSize() const { return int(m_linhas.size()); }
    LinhaPeriodos& operator[](int i) { return m_linhas[std::size_t(i)]; }
    const LinhaPeriodos& operator[](int i) const { return m_linhas[std::size_t(i)]; }
    LinhaPeriodos& ElementAt(int i) { return m_linhas[std::size_t(i)]; }
    void RemoveAll() { m_linhas.clear(); }

private:
    std::vector<LinhaPeriodos> m_linhas;
};
