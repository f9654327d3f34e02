#pragma once
// Loading of an external converter library and its recognition answer.
//
// The converters are shared libraries in the program's folder; their interface is
// converters/InterfaceConversor.h. The two entry points used here (the "memory blocks"
// are plain byte buffers owned by the caller and valid for the duration of the call):
//
//   int InitConverter32(void* hJanelaPrincipal, const char* pszNomeAplicacao);
//       Called once after loading; hJanelaPrincipal may be null, pszNomeAplicacao is the
//       application's name in upper case. The result is ignored.
//
//   int IsFormatCorrect32(char* pBlocoArquivo, char* pBlocoClasse);
//       pBlocoArquivo: the file's path, whole, as UTF-8, NUL-terminated, in a zero-filled block of twice
//       the path's length plus one bytes. pBlocoClasse: a zero-filled 256-byte block the
//       converter may fill with its class name. 1 = the converter recognises the file;
//       anything else = it does not.
#include "converters/InterfaceConversor.h"

#include <string>

// Application name handed to InitConverter32.
inline constexpr const char* kNomeAplicacaoConversor = "QUORIMEX";

class CBibliotecaConversor {
public:
    using FnInitConverter32 = QrxInitConverter32;
    using FnIsFormatCorrect32 = QrxIsFormatCorrect32;

    // Loads the library at `caminho` only when a file exists there; then looks up the
    // entry points and calls InitConverter32 when present. A missing file or a failed load
    // leave no library.
    explicit CBibliotecaConversor(const std::string& caminho, void* hJanelaPrincipal = nullptr);
    ~CBibliotecaConversor();
    CBibliotecaConversor(const CBibliotecaConversor&) = delete;
    CBibliotecaConversor& operator=(const CBibliotecaConversor&) = delete;

    bool Carregada() const { return m_hBiblioteca != nullptr; }
    // The library's own look-up of an entry point (null without a library or symbol).
    void* Simbolo(const char* pszNome) const;

    // TRUE exactly when IsFormatCorrect32 exists and answers 1 for the file.
    bool FormatoCorreto(const std::string& caminhoArquivo) const;

private:
    void* m_hBiblioteca = nullptr;
    FnIsFormatCorrect32 m_pfnIsFormatCorrect32 = nullptr;
};

// Whether the converter library at `caminhoConversor` recognises the file: the library
// is loaded for the question and released afterwards. A missing library, one that does
// not load, or one without IsFormatCorrect32 never accepts.
bool ConversorAceitaArquivo(const std::string& caminhoConversor, const std::string& caminhoArquivo);
