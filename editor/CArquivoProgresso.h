#pragma once
// A disk file that shows, in the status bar of the report's frame, how far a read has
// got and that a save is running.
#include "platform/core/Arquivo.h"

#include <atomic>
#include <cstdint>
#include <string>

class CFrameWnd;

class CArquivoProgresso : public CFile {
public:
    // pFrame may be null (then nothing is ever shown); it is not owned.
    explicit CArquivoProgresso(CFrameWnd* pFrame);
    // Shows 100 % and then the idle text.
    ~CArquivoProgresso() override;

    unsigned Read(void* lpBuf, unsigned nCount) override;
    void Write(const void* lpBuf, unsigned nCount) override;

    void MostrarProgresso(int nPercentual);
    void MostrarTexto(const std::string& texto);

    // The percentage shown last, -1 when none since the (re)start of a conversion.
    std::atomic<int> m_nUltimoPercentual{-1};
    // Length of the file being read (0 when writing: no percentage then).
    std::uint64_t m_nTamanho = 0;
    CFrameWnd* m_pFrame;
    std::string m_strProgresso;
    std::string m_strFormatando;
    std::string m_strSalvando;

protected:
    // Puts the text into the frame's status bar and repaints the bar at once (the
    // user-interface thread is busy with the file and would not repaint it otherwise).
    // Only called with a frame.
    virtual void ExibirStatus(const std::string& texto);
    // Ends as a progress file: 100 %, then the idle text. Derived destructors that show
    // more first call it themselves; it runs once.
    void EncerrarProgresso();

private:
    bool m_bProgressoEncerrado = false;
};
