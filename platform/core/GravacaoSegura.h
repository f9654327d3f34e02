#pragma once
// Writing a file so that a failure never destroys the previous one: the bytes go to a
// temporary file in the same folder, which replaces the target only when every byte
// was written and flushed to disk.
//
// The temporary is named ".<target's name>.salvando-XXXXXX" and is locked while it is
// written. A save that was killed leaves one behind unlocked; the next save of the same
// file removes it (and only files of exactly that form, that nobody holds).
#include <cstddef>
#include <cstdint>
#include <string>

class GravacaoSegura {
public:
    // A target the user made read-only is refused, as a read-only folder is: nothing is
    // created and Aberta() is false.
    explicit GravacaoSegura(const std::string& caminho);
    ~GravacaoSegura(); // removes the temporary file unless Concluir succeeded
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    bool Aberta() const { return m_fd >= 0; }
    // The temporary file, for a writer that opens it itself (the save still ends with Concluir,
    // which flushes the file whoever wrote it).
    const std::string& Temporario() const { return m_temporario; }
    // False once any write came up short; later writes are ignored.
    bool Escrever(const void* p, std::size_t n);
    // Appends every byte of the open file fdOrigem from nInicio to its end, in bounded
    // memory; holes stay holes. False (and the save fails) when any byte is missing.
    bool CopiarDe(int fdOrigem, std::uint64_t nInicio);
    // Flushes, closes and renames over the target; false when anything failed.
    bool Concluir();

private:
    bool Falhar();
    bool CopiarTrecho(int fdOrigem, std::uint64_t nOrigem, std::uint64_t nTamanho);

    std::string m_destino;
    std::string m_temporario;
    int m_fd = -1;
    std::uint64_t m_nPosicao = 0; // bytes written so far
    bool m_bFalha = false;
};
