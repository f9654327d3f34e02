#include "platform/core/GravacaoSegura.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kMarca[] = ".salvando-";
constexpr std::size_t kSufixo = 6; // the XXXXXX that mkstemp fills

std::string Prefixo(const std::string& nomeDestino) { return "." + nomeDestino + kMarca; }

// Whether nome (a file name) has exactly the form of a temporary of a save of nomeDestino.
bool NomeTemporario(const std::string& nomeDestino, const std::string& nome) {
    std::string prefixo = Prefixo(nomeDestino);
    if (nome.size() != prefixo.size() + kSufixo || nome.compare(0, prefixo.size(), prefixo) != 0) return false;
    // mkstemp's letters and digits, whatever the locale says a letter is.
    return std::all_of(nome.end() - kSufixo, nome.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The target exists and the user took its write permission away (checked on the mode as
// well, since the superuser may write anything).
bool SomenteLeitura(const std::string& caminho) {
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(caminho.c_str(), W_OK) != 0;
}

// Removes what killed saves of the target left in its folder: regular files of exactly the
// temporary form that no live save holds locked (a save locks its temporary from the start).
void RemoverTemporariosAbandonados(const fs::path& pasta, const std::string& nomeDestino) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(pasta.c_str()), ::closedir);
    if (!dir) return;
    while (dirent* e = ::readdir(dir.get())) {
        std::string nome = e->d_name;
        if (!NomeTemporario(nomeDestino, nome)) continue;
        std::string caminho = (pasta / nome).string();
        struct stat lst {};
        if (::lstat(caminho.c_str(), &lst) != 0 || !S_ISREG(lst.st_mode) || lst.st_uid != ::geteuid()) continue;
        int fd = ::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // The name still is the file that was looked at, and nobody is writing it.
        if (::fstat(fd, &st) == 0 && st.st_ino == lst.st_ino && st.st_dev == lst.st_dev &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(caminho.c_str());
        ::close(fd);
    }
}

} // namespace

GravacaoSegura::GravacaoSegura(const std::string& caminho) {
    std::error_code ec;
    fs::path destino = caminho;
    // Saving through a link writes the file it points to, as an in-place write would.
    if (fs::is_symlink(destino, ec)) {
        fs::path alvo = fs::weakly_canonical(destino, ec);
        if (!ec) destino = alvo;
    }
    m_destino = destino.string();
    if (SomenteLeitura(m_destino)) return;
    fs::path pasta = destino.parent_path();
    if (pasta.empty()) pasta = ".";
    std::string nomeDestino = destino.filename().string();
    RemoverTemporariosAbandonados(pasta, nomeDestino);

    std::string modelo = (pasta / (Prefixo(nomeDestino) + std::string(kSufixo, 'X'))).string();
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    m_fd = ::mkostemp(nome.data(), O_CLOEXEC); // created exclusively: two saves never share one
    if (m_fd < 0) return;
    m_temporario = nome.data();
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    struct stat st {};
    mode_t modo;
    if (::stat(m_destino.c_str(), &st) == 0) {
        modo = st.st_mode & 07777;
    } else {
        mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    ::fchmod(m_fd, modo);
}

GravacaoSegura::~GravacaoSegura() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_temporario.empty()) ::unlink(m_temporario.c_str());
}

bool GravacaoSegura::Falhar() {
    m_bFalha = true;
    return false;
}

bool GravacaoSegura::Escrever(const void* p, std::size_t n) {
    if (m_fd < 0 || m_bFalha) return false;
    auto* b = static_cast<const char*>(p);
    while (n > 0) {
        ssize_t k = ::write(m_fd, b, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return Falhar();
        b += k;
        n -= std::size_t(k);
        m_nPosicao += std::uint64_t(k);
    }
    return true;
}

bool GravacaoSegura::CopiarTrecho(int fdOrigem, std::uint64_t nOrigem, std::uint64_t nTamanho) {
    // The destination lies where the source does, shifted by what was written before the copy.
    off_t in = off_t(nOrigem), out = off_t(m_nPosicao);
    bool bNucleo = true; // the kernel copies (or shares) the blocks itself where it can
    std::vector<char> buf;
    while (nTamanho > 0) {
        std::size_t n = std::size_t(std::min<std::uint64_t>(nTamanho, 1u << 20));
        ssize_t k;
        if (bNucleo) {
            k = ::copy_file_range(fdOrigem, &in, m_fd, &out, n, 0);
            if (k < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                bNucleo = false;
                continue;
            }
        } else {
            if (buf.empty()) buf.resize(1u << 20);
            k = ::pread(fdOrigem, buf.data(), n, in);
            if (k > 0) {
                ssize_t w = 0;
                while (w < k) {
                    ssize_t e = ::pwrite(m_fd, buf.data() + w, std::size_t(k - w), out + w);
                    if (e < 0 && errno == EINTR) continue;
                    if (e <= 0) return Falhar();
                    w += e;
                }
                in += k;
                out += k;
            }
        }
        if (k < 0 && errno == EINTR) continue;
        // A source that ends early changed under the save: nothing is replaced.
        if (k <= 0) return Falhar();
        nTamanho -= std::uint64_t(k);
    }
    return true;
}

bool GravacaoSegura::CopiarDe(int fdOrigem, std::uint64_t nInicio) {
    if (m_fd < 0 || m_bFalha) return false;
    struct stat st {};
    if (::fstat(fdOrigem, &st) != 0) return Falhar();
    const std::uint64_t nFim = std::uint64_t(st.st_size);
    const std::uint64_t nBase = m_nPosicao; // where byte nInicio of the source goes
    std::uint64_t pos = nInicio;
    while (pos < nFim) {
        // Only the parts that hold data are copied; a file system that cannot tell says
        // the whole rest is data.
        off_t dados = ::lseek(fdOrigem, off_t(pos), SEEK_DATA);
        if (dados < 0 && errno == ENXIO) break; // a hole up to the end
        if (dados < 0) dados = off_t(pos);
        off_t buraco = ::lseek(fdOrigem, dados, SEEK_HOLE);
        std::uint64_t fim = buraco < 0 ? nFim : std::min<std::uint64_t>(std::uint64_t(buraco), nFim);
        if (std::uint64_t(dados) >= fim) break;
        m_nPosicao = nBase + (std::uint64_t(dados) - nInicio);
        if (!CopiarTrecho(fdOrigem, std::uint64_t(dados), fim - std::uint64_t(dados))) return false;
        pos = fim;
    }
    // The size covers a hole at the end too.
    m_nPosicao = nBase + (nFim > nInicio ? nFim - nInicio : 0);
    if (::ftruncate(m_fd, off_t(m_nPosicao)) != 0 || ::lseek(m_fd, off_t(m_nPosicao), SEEK_SET) < 0) return Falhar();
    return true;
}

bool GravacaoSegura::Concluir() {
    if (m_fd < 0 || m_bFalha) return false;
#ifdef QRX_GRAVACAO_SEM_FSYNC
    bool ok = true; // fuzz build: the files live in memory and the flush is all the cost
#else
    bool ok = ::fsync(m_fd) == 0;
#endif
    ok = (::close(m_fd) == 0) && ok;
    m_fd = -1;
    if (!ok || ::rename(m_temporario.c_str(), m_destino.c_str()) != 0) return false;
    m_temporario.clear();
    return true;
}
