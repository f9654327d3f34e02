#include "editor/CArquivoOEM.h"

#include "platform/core/rtf/TextoSimples.h"

#include <algorithm>
#include <cstring>
#include <string_view>

unsigned CArquivoOEM::Read(void* lpBuf, unsigned nCount) {
    const unsigned n = CArquivoProgresso::Read(lpBuf, nCount);
    auto* p = static_cast<char*>(lpBuf);
    const std::string ansi = rtf::Oem850ParaAnsi(std::string_view(p, n));
    std::memcpy(p, ansi.data(), n); // one byte for one byte
    return n;
}

void CArquivoOEM::Write(const void* lpBuf, unsigned nCount) {
    // The caller's text may be its only copy (the control's own buffer): convert a copy,
    // a bounded piece at a time.
    constexpr unsigned kPedaco = 16384;
    const auto* p = static_cast<const char*>(lpBuf);
    unsigned nFeitos = 0;
    while (nFeitos < nCount) {
        const unsigned k = std::min(nCount - nFeitos, kPedaco);
        const std::string oem = rtf::AnsiParaOem850(std::string_view(p + nFeitos, k));
        CFile::Write(oem.data(), static_cast<unsigned>(oem.size()));
        nFeitos += k;
    }
    MostrarTexto(m_strSalvando);
}
