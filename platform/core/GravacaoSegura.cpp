#include "platform/core/GravacaoSegura.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

GravacaoSegura::GravacaoSegura(const std::string& caminho) {
    std::error_code ec;
    fs::path destino = caminho;
    // Saving through a link writes the file it points to, as an in-place write would.
    if (fs::is_symlink(destino, ec)) {
        fs::path alvo = fs::weakly_canonical(destino, ec);
        if (!ec) destino = alvo;
    }
    m_destino = destino.string();
    fs::path pasta = destino.parent_path();
    std::string modelo = ((pasta.empty() ? fs::path(".") : pasta) / ("." + destino.filename().string() + ".XXXXXX")).string();
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    m_fd = ::mkstemp(nome.data());
    if (m_fd < 0) return;
    m_temporario = nome.data();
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

bool GravacaoSegura::Escrever(const void* p, std::size_t n) {
    if (m_fd < 0 || m_bFalha) return false;
    auto* b = static_cast<const char*>(p);
    while (n > 0) {
        ssize_t k = ::write(m_fd, b, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) { m_bFalha = true; return false; }
        b += k;
        n -= std::size_t(k);
    }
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
