#pragma once
// The document's lists: growable arrays of records, each record allocated on its own.
// A list owns its records.
#include "model/RegistroItem.h"

#include <memory>
#include <vector>

template <class T>
class CListaRegistros {
public:
    int GetSize() const { return int(m_itens.size()); }
    T* operator[](int i) const { return m_itens[std::size_t(i)].get(); }
    T* GetAt(int i) const { return (*this)[i]; }
    // Grows with zeroed records or shrinks, deleting the records cut off.
    void SetSize(int n) {
        std::size_t alvo = n < 0 ? 0 : std::size_t(n);
        std::size_t antes = m_itens.size();
        m_itens.resize(alvo);
        for (std::size_t i = antes; i < alvo; ++i) m_itens[i] = std::make_unique<T>();
    }
    // Appends a zeroed record and returns it.
    T* Adicionar() { m_itens.push_back(std::make_unique<T>()); return m_itens.back().get(); }
    void InserirEm(int i, std::unique_ptr<T> p) { m_itens.insert(m_itens.begin() + i, std::move(p)); }
    void RemoverEm(int i) { m_itens.erase(m_itens.begin() + i); }
    std::unique_ptr<T> Retirar(int i) {
        auto p = std::move(m_itens[std::size_t(i)]);
        m_itens.erase(m_itens.begin() + i);
        return p;
    }
    void RemoveAll() { m_itens.clear(); }

private:
    std::vector<std::unique_ptr<T>> m_itens;
};

using CListaItens = CListaRegistros<RegistroItem>;
using CListaBalancoMassa = CListaRegistros<RegistroBalancoMassa>;
