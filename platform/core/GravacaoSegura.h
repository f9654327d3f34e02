#pragma once
// Writing a file so that a failure never destroys the previous one: the bytes go to a
// temporary file in the same folder, which replaces the target only when every byte
// was written and flushed to disk.
#include <cstddef>
#include <string>

class GravacaoSegura {
public:
    explicit GravacaoSegura(const std::string& caminho);
    ~GravacaoSegura(); // removes the temporary file unless Concluir succeeded
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    bool Aberta() const { return m_fd >= 0; }
    // False once any write came up short; later writes are ignored.
    bool Escrever(const void* p, std::size_t n);
    // Flushes, closes and renames over the target; false when anything failed.
    bool Concluir();

private:
    std::string m_destino;
    std::string m_temporario;
    int m_fd = -1;
    bool m_bFalha = false;
};
