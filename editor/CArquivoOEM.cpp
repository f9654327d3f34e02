#include "editor/CArquivoOEM.h"

#include "editor/PaginaCodigoOem.h"

#include <algorithm>
#include <cstring>

unsigned CArquivoOEM::Read(void* lpBuf, unsigned nCount) {
    const unsigned n = CArquivoProgresso::Read(lpBuf, nCount);
    OemParaAnsi(static_cast<char*>(lpBuf), n);
    return n;
}

void CArquivoOEM::Write(const void* lpBuf, unsigned nCount) {
    // The caller's text may be its only copy (the control's own buffer): convert a copy,
    // a bounded piece at a time.
    constexpr unsigned kPedaco = 16384;
    char copia[kPedaco];
    const auto* p = static_cast<const char*>(lpBuf);
    unsigned nFeitos = 0;
    while (nFeitos < nCount) {
        const unsigned k = std::min(nCount - nFeitos, kPedaco);
        std::memcpy(copia, p + nFeitos, k);
        AnsiParaOem(copia, k);
        CFile::Write(copia, k);
        nFeitos += k;
    }
    MostrarTexto(m_strSalvando);
}
