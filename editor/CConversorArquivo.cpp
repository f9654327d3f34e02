#include "editor/CConversorArquivo.h"

#include "editor/ConversorAceitacao.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A manual-reset event. Once released it stays signalled for good (resets are ignored),
// so that every wait of an abandoned conversion passes.
//
// The two threads hand the buffer back and forth thousands of times a conversion, each
// time within microseconds: a wait first watches the flag for a short while, and only then
// sleeps on the condition variable (a sleep and a wake cost far more than a 4 096-byte
// chunk). Set notifies only when somebody sleeps; flag and sleeper count are sequentially
// consistent, so a setter either sees the sleeper or the sleeper sees the flag.
class CEvento {
public:
    void Set() {
        m_bSinalizado.store(true);
        if (m_nDormindo.load() > 0) {
            std::lock_guard<std::mutex> l(m_mutex);
            m_cv.notify_all();
        }
    }
    void Reset() {
        if (!m_bLiberado.load()) m_bSinalizado.store(false);
    }
    void Liberar() {
        m_bLiberado.store(true);
        Set();
    }
    void Aguardar() {
        if (Vigiar()) return;
        Dormir([this](std::unique_lock<std::mutex>& l) {
            m_cv.wait(l, [this] { return m_bSinalizado.load(); });
            return true;
        });
    }
    bool AguardarPor(std::chrono::milliseconds tempo) {
        if (Vigiar()) return true;
        return Dormir([&](std::unique_lock<std::mutex>& l) {
            return m_cv.wait_for(l, tempo, [this] { return m_bSinalizado.load(); });
        });
    }

private:
    bool Vigiar() const {
        for (int i = 0; i < kVoltas; ++i) {
            if (m_bSinalizado.load(std::memory_order_acquire)) return true;
            if (i >= kVoltas - kVoltas / 8) std::this_thread::yield();
#if defined(__x86_64__) || defined(__i386__)
            else __builtin_ia32_pause();
#endif
        }
        return m_bSinalizado.load();
    }
    template <class F>
    bool Dormir(F esperar) {
        m_nDormindo.fetch_add(1);
        bool bSinal;
        {
            std::unique_lock<std::mutex> l(m_mutex);
            bSinal = esperar(l);
        }
        m_nDormindo.fetch_sub(1);
        return bSinal;
    }

    static constexpr int kVoltas = 16000;
    std::atomic<bool> m_bSinalizado{false};
    std::atomic<bool> m_bLiberado{false};
    std::atomic<int> m_nDormindo{0};
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

} // namespace

// What the two threads share. The worker holds it (and through it the module) until it
// returns, so neither outlives the other's use.
struct EstadoConversao {
    CEvento evArquivo;   // set by the worker
    CEvento evConversor; // set by the program
    CEvento evFim;       // the worker is done with the module
    std::atomic<bool> bConcluido{false};
    std::atomic<bool> bErro{false};
    std::atomic<bool> bAbandonado{false};
    std::atomic<int> nPercentual{0};
    std::atomic<int> nBytesDisponiveis{0};
    char buffer[QRX_CONVERSOR_TAMANHO_BUFFER] = {};
    std::shared_ptr<CBibliotecaConversor> pBiblioteca;
    QrxForeignToRtf32 pfnForeignToRtf32 = nullptr;
    QrxRtfToForeign32 pfnRtfToForeign32 = nullptr;
    bool bImportacao = true;
    std::string caminho;
};

namespace {
thread_local EstadoConversao* t_pConversaoAtual = nullptr;

[[noreturn]] void LancarErroGenerico(const std::string& caminho) {
    throw CFileException(CFileException::genericException, -1, caminho);
}
} // namespace

CConversorArquivo::CConversorArquivo(const std::string& caminhoConversor, CFrameWnd* pFrame)
    : CArquivoProgresso(pFrame), m_pBiblioteca(std::make_shared<CBibliotecaConversor>(caminhoConversor)) {
    m_pfnForeignToRtf32 = reinterpret_cast<QrxForeignToRtf32>(m_pBiblioteca->Simbolo(QRX_NOME_FOREIGN_TO_RTF));
    m_pfnRtfToForeign32 = reinterpret_cast<QrxRtfToForeign32>(m_pBiblioteca->Simbolo(QRX_NOME_RTF_TO_FOREIGN));
}

CConversorArquivo::~CConversorArquivo() {
    Abandonar();
    EncerrarProgresso();
}

bool CConversorArquivo::FormatoCorreto(const std::string& caminho) const {
    return m_pBiblioteca->FormatoCorreto(caminho);
}

int CConversorArquivo::Percentual() const { return m_pEstado ? m_pEstado->nPercentual.load() : 0; }
bool CConversorArquivo::Concluido() const { return !m_pEstado || m_pEstado->bConcluido; }
bool CConversorArquivo::ErroConversao() const { return m_pEstado && m_pEstado->bErro; }

bool CConversorArquivo::Open(const std::string& strFileName, unsigned nOpenFlags, CFileException* pError) {
    Abandonar();
    m_pEstado.reset();
    m_strFileName = strFileName;
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
    m_bImportacao = (nOpenFlags & (modeWrite | modeReadWrite)) == 0;
    auto falhar = [&](int causa, long nErro) {
        if (pError) *pError = CFileException(causa, nErro, strFileName);
        return false;
    };

    if (m_bImportacao) {
        CFile teste;
        if (!teste.Open(strFileName, modeRead | shareDenyWrite, pError)) return false;
        std::uint64_t nTamanho = 1;
        try {
            nTamanho = teste.GetLength();
        } catch (const CFileException&) {
        }
        teste.Abort();
        if (nTamanho == 0) return true; // nothing to convert: the first Read gives 0
        if (!m_pfnForeignToRtf32) return falhar(CFileException::genericException, -1);
    } else {
        // The target is only replaced once the conversion succeeded; here it must merely
        // be writable, and the temporary beside it creatable.
        struct stat st;
        if (::stat(strFileName.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) return falhar(CFileException::accessDenied, EISDIR);
            if (::access(strFileName.c_str(), W_OK) != 0) return falhar(CFileException::OsErrorToException(errno), errno);
        }
        if (!m_pfnRtfToForeign32) return falhar(CFileException::genericException, -1);
        const auto nBarra = strFileName.rfind('/');
        const std::string pasta = nBarra == std::string::npos ? std::string() : strFileName.substr(0, nBarra + 1);
        const std::string nome = nBarra == std::string::npos ? strFileName : strFileName.substr(nBarra + 1);
        // The module may look at the extension: the temporary keeps it at its end.
        const auto nPonto = nome.rfind('.');
        const std::string extensao = nPonto == std::string::npos || nPonto == 0 ? std::string() : nome.substr(nPonto);
        std::string modelo = pasta + "." + nome + ".convertendo-XXXXXX" + extensao;
        const int fd = ::mkstemps(modelo.data(), static_cast<int>(extensao.size()));
        if (fd < 0) return falhar(CFileException::OsErrorToException(errno), errno);
        ::close(fd);
        m_strTemporario = modelo;
        m_strDestino = strFileName;
    }

    auto pEstado = std::make_shared<EstadoConversao>();
    pEstado->pBiblioteca = m_pBiblioteca;
    pEstado->pfnForeignToRtf32 = m_pfnForeignToRtf32;
    pEstado->pfnRtfToForeign32 = m_pfnRtfToForeign32;
    pEstado->bImportacao = m_bImportacao;
    pEstado->caminho = m_bImportacao ? strFileName : m_strTemporario;
    m_nUltimoPercentual = -1;
    m_nPosicaoLeitura = m_nRestantes = 0;
    try {
        m_trabalhador = std::thread([pEstado] { Converter(pEstado); });
    } catch (const std::system_error&) {
        DescartarTemporario();
        return falhar(CFileException::genericException, -1);
    }
    m_pEstado = std::move(pEstado);
    return true;
}

void CConversorArquivo::Converter(const std::shared_ptr<EstadoConversao>& pEstado) {
    EstadoConversao& e = *pEstado;
    t_pConversaoAtual = &e;
    std::vector<char> blocoCaminho(e.caminho.begin(), e.caminho.end());
    blocoCaminho.push_back('\0');
    char blocoDescricao[1] = {'\0'};
    char blocoSubconjunto[1] = {'\0'};
    int nResultado = QRX_CONVERSOR_ERRO;
    try {
        if (e.bImportacao) {
            nResultado = e.pfnForeignToRtf32(blocoCaminho.data(), nullptr, e.buffer, blocoDescricao,
                                             blocoSubconjunto, &CConversorArquivo::EscreverSaida);
            // The program's request after the last chunk.
            e.evConversor.Aguardar();
            e.evConversor.Reset();
        } else {
            nResultado = e.pfnRtfToForeign32(blocoCaminho.data(), nullptr, e.buffer, blocoDescricao,
                                             &CConversorArquivo::LerEntrada);
        }
    } catch (...) {
        nResultado = QRX_CONVERSOR_ERRO;
    }
    t_pConversaoAtual = nullptr;
    if (nResultado != QRX_CONVERSOR_OK || e.bAbandonado) e.bErro = true;
    e.nPercentual = 100;
    e.bConcluido = true;
    e.evArquivo.Set();
    e.evFim.Set();
}

int CConversorArquivo::EscreverSaida(int nBytes, int nPercentual) {
    EstadoConversao* e = t_pConversaoAtual;
    if (!e) return QRX_CONVERSOR_SEM_BUFFER_SAIDA;
    e->nPercentual = std::clamp(nPercentual, 0, 100);
    if (e->bAbandonado) return QRX_CONVERSOR_ABANDONADO;
    if (nBytes == 0) return QRX_CONVERSOR_OK;
    if (nBytes < 0 || nBytes > QRX_CONVERSOR_TAMANHO_BUFFER) return QRX_CONVERSOR_ERRO;
    e->evConversor.Aguardar(); // the program is ready
    e->evConversor.Reset();
    if (e->bAbandonado) return QRX_CONVERSOR_ABANDONADO;
    e->nBytesDisponiveis = nBytes;
    e->evArquivo.Set(); // data ready
    // Until the program consumed the chunk; left set, so the next chunk's first wait passes.
    e->evConversor.Aguardar();
    return e->bAbandonado ? QRX_CONVERSOR_ABANDONADO : QRX_CONVERSOR_OK;
}

int CConversorArquivo::LerEntrada(int, int) {
    EstadoConversao* e = t_pConversaoAtual;
    if (!e) return QRX_CONVERSOR_SEM_BUFFER_ENTRADA;
    if (e->bAbandonado) return QRX_CONVERSOR_ABANDONADO;
    e->evArquivo.Set(); // ready for data
    e->evConversor.Aguardar();
    e->evConversor.Reset();
    if (e->bAbandonado) return QRX_CONVERSOR_ABANDONADO;
    return e->nBytesDisponiveis;
}

unsigned CConversorArquivo::Read(void* lpBuf, unsigned nCount) {
    EstadoConversao* e = m_pEstado.get();
    if (!e || e->bConcluido) return 0;
    auto* pDestino = static_cast<char*>(lpBuf);
    unsigned nFalta = nCount;
    while (nFalta > 0) {
        if (m_nRestantes == 0) {
            e->evConversor.Set(); // another chunk, please
            e->evArquivo.Aguardar();
            e->evArquivo.Reset();
            if (e->bErro || e->bConcluido) {
                Juntar();
                m_nUltimoPercentual = -1;
                if (e->bErro) LancarErroGenerico(m_strFileName);
                break;
            }
            m_nPosicaoLeitura = 0;
            m_nRestantes = static_cast<unsigned>(e->nBytesDisponiveis.load());
        }
        const unsigned k = std::min(nFalta, m_nRestantes);
        std::memcpy(pDestino, e->buffer + m_nPosicaoLeitura, k);
        pDestino += k;
        m_nPosicaoLeitura += k;
        m_nRestantes -= k;
        nFalta -= k;
        MostrarProgresso(e->nPercentual);
    }
    return nCount - nFalta;
}

void CConversorArquivo::Write(const void* lpBuf, unsigned nCount) {
    EstadoConversao* e = m_pEstado.get();
    if (!e) LancarErroGenerico(m_strFileName);
    const auto* pOrigem = static_cast<const char*>(lpBuf);
    unsigned nFalta = nCount;
    while (nFalta > 0) {
        e->evArquivo.Aguardar(); // the converter asks for data, or has ended
        e->evArquivo.Reset();
        if (e->bErro || e->bConcluido) {
            // Ended before taking all its input: a failure whatever it answered.
            Juntar();
            LancarErroGenerico(m_strFileName);
        }
        const unsigned k = std::min<unsigned>(nFalta, QRX_CONVERSOR_TAMANHO_BUFFER);
        std::memcpy(e->buffer, pOrigem, k);
        e->nBytesDisponiveis = static_cast<int>(k);
        pOrigem += k;
        nFalta -= k;
        e->evConversor.Set();
    }
    MostrarTexto(m_strSalvando);
}

void CConversorArquivo::Close() {
    if (!m_pEstado) return;
    if (m_bImportacao) Abandonar();
    else ConcluirGravacao();
}

void CConversorArquivo::Abort() { Abandonar(); }

void CConversorArquivo::ConcluirGravacao() {
    EstadoConversao* e = m_pEstado.get();
    if (!m_trabalhador.joinable() && m_strTemporario.empty()) return; // already ended
    // A zero-length chunk ends the input; answered for as long as the converter asks.
    while (!e->bConcluido) {
        e->evArquivo.Aguardar();
        e->evArquivo.Reset();
        if (e->bConcluido) break;
        e->nBytesDisponiveis = 0;
        e->evConversor.Set();
    }
    Juntar();
    if (e->bErro) {
        DescartarTemporario();
        LancarErroGenerico(m_strDestino);
    }
    // On disk before it replaces the previous file; the previous file's permissions kept.
    const int fd = ::open(m_strTemporario.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int nErro = errno;
        if (fd >= 0) ::close(fd);
        DescartarTemporario();
        CFileException::ThrowOsError(nErro, m_strDestino);
    }
    ::close(fd);
    struct stat st;
    if (::stat(m_strDestino.c_str(), &st) == 0) ::chmod(m_strTemporario.c_str(), st.st_mode & 07777);
    else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::chmod(m_strTemporario.c_str(), 0666 & ~mascara);
    }
    if (::rename(m_strTemporario.c_str(), m_strDestino.c_str()) != 0) {
        const int nErro = errno;
        DescartarTemporario();
        CFileException::ThrowOsError(nErro, m_strDestino);
    }
    m_strTemporario.clear();
}

void CConversorArquivo::Juntar() {
    if (m_trabalhador.joinable()) m_trabalhador.join();
}

void CConversorArquivo::Abandonar() {
    if (m_trabalhador.joinable()) {
        EstadoConversao& e = *m_pEstado;
        e.bAbandonado = true;
        e.evConversor.Liberar();
        // A module inside a callback returns at once; one busy elsewhere is let go after a
        // short wait, keeping the module loaded until it returns.
        if (e.evFim.AguardarPor(std::chrono::milliseconds(kEsperaAbandonoMs))) m_trabalhador.join();
        else m_trabalhador.detach();
    }
    DescartarTemporario();
}

void CConversorArquivo::DescartarTemporario() {
    if (m_strTemporario.empty()) return;
    ::unlink(m_strTemporario.c_str());
    m_strTemporario.clear();
}

std::uint64_t CConversorArquivo::Seek(std::int64_t lOff, unsigned nFrom) {
    if (lOff == 0 || nFrom == current) return 0;
    throw CNotSupportedException();
}

CFile* CConversorArquivo::Duplicate() const { throw CNotSupportedException(); }
void CConversorArquivo::SetLength(std::uint64_t) { throw CNotSupportedException(); }
void CConversorArquivo::LockRange(std::uint64_t, std::uint64_t) { throw CNotSupportedException(); }
void CConversorArquivo::UnlockRange(std::uint64_t, std::uint64_t) { throw CNotSupportedException(); }
