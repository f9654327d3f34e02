#pragma once
// The program's command line: the framework's parser plus the "/t" switch (report files
// opened as plain text) and the files the desktop hands over as shell open requests.
#include "platform/Aplicacao.h"

#include <string>
#include <vector>

class CLinhaComandoInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* pszParam, bool bFlag, bool bLast) override;

    int m_bForcarTexto = 0;
    // Files after "/dde" (what the desktop entry passes): shell open requests, opened by the
    // running copy or, when there is none, by this one once its window is up. They are not
    // the command line's file name, which opens nothing.
    std::vector<std::string> m_pedidosAbrir;
};
