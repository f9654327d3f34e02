#pragma once
// A plain-text file in the MS-DOS (OEM) code page, read and written as ANSI text.
#include "editor/CArquivoProgresso.h"

class CArquivoOEM : public CArquivoProgresso {
public:
    explicit CArquivoOEM(CFrameWnd* pFrame) : CArquivoProgresso(pFrame) {}
    ~CArquivoOEM() override = default;

    // Converts the bytes read from OEM to ANSI in place.
    unsigned Read(void* lpBuf, unsigned nCount) override;
    // Writes the caller's ANSI bytes as OEM; the caller's buffer is left as it was.
    void Write(const void* lpBuf, unsigned nCount) override;
};
