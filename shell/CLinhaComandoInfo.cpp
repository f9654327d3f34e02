#include "shell/CLinhaComandoInfo.h"

#include <cstring>

void CLinhaComandoInfo::ParseParam(const char* pszParam, bool bFlag, bool bLast) {
    // Only the lower-case switch is ours; "/T" goes to the framework like any other.
    if (bFlag && std::strcmp(pszParam, "t") == 0) {
        m_bForcarTexto = 1;
        return;
    }
    if (!bFlag && m_nShellCommand == FileDDE) {
        m_pedidosAbrir.emplace_back(pszParam);
        return;
    }
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}
