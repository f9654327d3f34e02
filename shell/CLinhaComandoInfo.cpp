#include "shell/CLinhaComandoInfo.h"

#include <cstring>
#include <string>

void CLinhaComandoInfo::ParseParam(const char* pszParam, bool bFlag, bool bLast) {
    // An absolute path begins with the '/' of a switch: one with a further '/' is a path.
    std::string sCaminho;
    if (bFlag && std::strchr(pszParam, '/')) {
        sCaminho = std::string("/") + pszParam;
        pszParam = sCaminho.c_str();
        bFlag = false;
    }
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
