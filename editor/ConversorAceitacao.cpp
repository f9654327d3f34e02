#include "editor/ConversorAceitacao.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <vector>

CBibliotecaConversor::CBibliotecaConversor(const std::string& caminho, void* hJanelaPrincipal) {
    struct stat st;
    if (caminho.empty() || ::stat(caminho.c_str(), &st) != 0) return;
    // A name without a folder would send the loader searching its own paths.
    const std::string alvo = caminho.find('/') == std::string::npos ? "./" + caminho : caminho;
    m_hBiblioteca = ::dlopen(alvo.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_hBiblioteca) {
        ::dlerror();
        return;
    }
    m_pfnIsFormatCorrect32 = reinterpret_cast<FnIsFormatCorrect32>(Simbolo("IsFormatCorrect32"));
    if (auto pfnInit = reinterpret_cast<FnInitConverter32>(Simbolo("InitConverter32")))
        pfnInit(hJanelaPrincipal, kNomeAplicacaoConversor);
}

CBibliotecaConversor::~CBibliotecaConversor() {
    if (m_hBiblioteca) ::dlclose(m_hBiblioteca);
}

void* CBibliotecaConversor::Simbolo(const char* pszNome) const {
    return m_hBiblioteca ? ::dlsym(m_hBiblioteca, pszNome) : nullptr;
}

bool CBibliotecaConversor::FormatoCorreto(const std::string& caminhoArquivo) const {
    if (!m_pfnIsFormatCorrect32) return false;
    // Paths on this platform are the file system's own bytes; the converter receives
    // them unchanged, so it can open any file the program can.
    std::vector<char> blocoArquivo(caminhoArquivo.size() * 2 + 1, '\0');
    caminhoArquivo.copy(blocoArquivo.data(), caminhoArquivo.size());
    std::vector<char> blocoClasse(256, '\0');
    return m_pfnIsFormatCorrect32(blocoArquivo.data(), blocoClasse.data()) == 1;
}

bool ConversorAceitaArquivo(const std::string& caminhoConversor, const std::string& caminhoArquivo) {
    CBibliotecaConversor conversor(caminhoConversor);
    return conversor.FormatoCorreto(caminhoArquivo);
}
