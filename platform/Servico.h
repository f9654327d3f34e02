#pragma once
// A service the program installs once and a test replaces: the default object, or the one
// installed last. instalar(null) goes back to the default and returns what was installed.
template <class S>
class PontoServico {
public:
    S* instalar(S* s) {
        S* antes = m_pAtual == &m_padrao ? nullptr : m_pAtual;
        m_pAtual = s ? s : &m_padrao;
        return antes;
    }
    S& atual() { return *m_pAtual; }

private:
    S m_padrao;
    S* m_pAtual = &m_padrao;
};
