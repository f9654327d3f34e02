#pragma once
// A file that is not on disk: an external converter module runs on a worker thread and
// hands the RTF over, chunk by chunk, through one shared buffer. Reading gives the RTF of
// a foreign file; writing hands the control's RTF to the module, which writes the file.
//
// One side touches the buffer at a time: the worker signals m_evArquivo (data ready,
// ready for data, conversion ended), the program m_evConversor (chunk consumed and more
// wanted, data written, end of input). The program's waits are plain waits: our modules
// never send anything to the program's windows, and nothing else sends to the
// user-interface thread during a conversion.
//
// Writing goes to a temporary file beside the target; Close ends the conversion and, only
// when it succeeded, renames the temporary over the target (a failure throws and leaves
// the previous file as it was). A file destroyed or aborted before that abandons the
// conversion: the callbacks answer QRX_CONVERSOR_ABANDONADO, and the worker is joined
// before the module is unloaded.
#include "converters/InterfaceConversor.h"
#include "editor/CArquivoProgresso.h"

#include <memory>
#include <string>
#include <thread>

class CBibliotecaConversor;
struct EstadoConversao;

class CConversorArquivo : public CArquivoProgresso {
public:
    // Loads the converter at `caminhoConversor` (none when no file is there or it does not
    // load) and initialises it.
    CConversorArquivo(const std::string& caminhoConversor, CFrameWnd* pFrame);
    ~CConversorArquivo() override;

    // Whether the converter recognises the file (false without a library or without
    // IsFormatCorrect32).
    bool FormatoCorreto(const std::string& caminho) const;

    std::uint64_t GetPosition() const override { return 0; }
    // Reading: a test open of the file (an empty file starts no conversion). Writing: the
    // target must be writable and a temporary beside it is created. Then the worker starts.
    // False with *pError filled when the file, the converter or its entry point is missing.
    bool Open(const std::string& strFileName, unsigned nOpenFlags, CFileException* pError = nullptr) override;
    CFile* Duplicate() const override;
    // 0 for offset 0 or any offset from the current position; not supported otherwise.
    std::uint64_t Seek(std::int64_t lOff, unsigned nFrom) override;
    void SetLength(std::uint64_t dwNewLen) override;
    std::uint64_t GetLength() const override { return 1; }
    // Up to nCount bytes of RTF; 0 once the conversion ended. Throws the generic file
    // exception (OS error -1) when the converter failed.
    unsigned Read(void* lpBuf, unsigned nCount) override;
    // Hands the bytes to the converter in chunks of at most the buffer's size. Throws the
    // generic file exception when the converter failed or ended early.
    void Write(const void* lpBuf, unsigned nCount) override;
    void LockRange(std::uint64_t dwPos, std::uint64_t dwCount) override;
    void UnlockRange(std::uint64_t dwPos, std::uint64_t dwCount) override;
    // Abandons a running conversion (a save in progress leaves the target untouched).
    void Abort() override;
    void Flush() override {}
    // Reading: abandons what was not read. Writing: ends the input, waits for the
    // converter and puts the file in place; throws when the conversion failed.
    void Close() override;

    // The converter's own percentage, last reported.
    int Percentual() const;
    bool Concluido() const;
    bool ErroConversao() const;
    // Whether a worker thread was started and not yet joined (for tests).
    bool TemTrabalhador() const { return m_trabalhador.joinable(); }

    // Longest wait for an abandoned conversion's worker; past it the worker is let go and
    // the module stays loaded until it returns.
    static constexpr int kEsperaAbandonoMs = 500;

private:
    // The module's callbacks and the worker's body. The callbacks find their conversion
    // through the worker thread's own pointer, so an abandoned conversion can never reach
    // a file destroyed since or a later conversion.
    static int EscreverSaida(int nBytes, int nPercentual);
    static int LerEntrada(int, int);
    static void Converter(const std::shared_ptr<EstadoConversao>& pEstado);

    void Abandonar();
    void Juntar();
    void ConcluirGravacao();
    void DescartarTemporario();

    std::shared_ptr<CBibliotecaConversor> m_pBiblioteca;
    QrxForeignToRtf32 m_pfnForeignToRtf32 = nullptr;
    QrxRtfToForeign32 m_pfnRtfToForeign32 = nullptr;
    std::shared_ptr<EstadoConversao> m_pEstado; // none before Open and for an empty file
    std::thread m_trabalhador;
    bool m_bImportacao = false;
    std::string m_strDestino;    // writing: the target
    std::string m_strTemporario; // writing: where the module writes
    // Program side of a read: position in the buffer and bytes left there.
    unsigned m_nPosicaoLeitura = 0;
    unsigned m_nRestantes = 0;
};
