/*
 * Decides what kind of document a file is and which kinds the file dialogs offer, both built
 * around one table with a row per type. Detection reads the opening bytes, falls back to the
 * extension for an empty file, and asks a converter before it accepts a Word 6 or Write file. The
 * list functions first run a one-time check that clears the read and write flags of rows whose
 * converter is missing, then filter the table by those flags. Dialog positions and filter texts
 * come from that same list, so they agree as long as the open/save choice is the same. Converter
 * paths must be set before the first list is requested.
 */
#include "editor/TiposDocumento.h"

#include "editor/ArquivoComposto.h"
#include "editor/ConversorAceitacao.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string g_strConversorWord6;
std::string g_strConversorWrite;
bool g_bSuporteDBCS = false;

namespace {

// type, string, read, write, duplicate, converter, icon
constexpr CTipoDocumento kTiposIniciais[NUM_TIPOS_DOCUMENTO] = {
    {TIPO_DOC_WORD2, IDS_TIPO_WORD2, false, false, false, nullptr, 193},
    {TIPO_DOC_WORD6_EXTERNO, IDS_TIPO_WORD6, true, false, true, &g_strConversorWord6, 193},
    {TIPO_DOC_WORD6, IDS_TIPO_WORD6, true, true, false, &g_strConversorWord6, 193},
    {TIPO_DOC_WRITE, IDS_TIPO_WRITE, true, false, false, &g_strConversorWrite, 194},
    {TIPO_DOC_RTF, IDS_TIPO_RTF, true, true, false, nullptr, 193},
    {TIPO_DOC_TEXTO, IDS_TIPO_TEXTO, true, true, false, nullptr, 201},
    {TIPO_DOC_TEXTO_DOS, IDS_TIPO_TEXTO_DOS, true, true, false, nullptr, 201},
    {TIPO_DOC_TODOS, IDS_TIPO_TODOS, true, false, false, nullptr, 193},
    {TIPO_DOC_EXECUTAVEL, IDS_TIPO_EXECUTAVEL, false, false, false, nullptr, 193},
    {TIPO_DOC_EMBUTIDO, 0, false, false, false, nullptr, 193},
};

bool g_bConversoresProcurados = false;

// Guards table indexing; it also rejects TIPO_DOC_NENHUM, which is -1.
bool TipoValido(int nTipo) { return nTipo >= 0 && nTipo < NUM_TIPOS_DOCUMENTO; }

// Folds ASCII letters only, so the result does not depend on the locale and other bytes pass
// unchanged.
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool IgualSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

// The first bytes of the file, zero-padded when it is shorter; a failed read leaves
// the buffer zero, so that signature simply does not match.
bool ComecaCom(int fd, const unsigned char* assinatura, std::size_t n) {
    // Callers may ask for at most these 8 bytes.
    unsigned char buf[8] = {};
    std::size_t lidos = 0;
    // pread may deliver less than requested, hence the loop. Its explicit offset leaves the file
    // position alone, so each signature test starts again at byte 0.
    while (lidos < n) {
        ssize_t r = ::pread(fd, buf + lidos, n - lidos, off_t(lidos));
        if (r < 0) {
            std::memset(buf, 0, sizeof buf);
            break;
        }
        if (r == 0) break;
        lidos += std::size_t(r);
    }
    return std::memcmp(buf, assinatura, n) == 0;
}

int TipoPorExtensao(const std::string& caminho) {
    // Takes the last four characters, or the whole path when it is shorter: "a.rtf" gives ".rtf",
    // while "a.docx" gives "docx", which has no leading dot and counts as text.
    const std::string_view fim = std::string_view(caminho).substr(caminho.size() < 4 ? 0 : caminho.size() - 4);
    if (fim.empty() || fim[0] != '.') return TIPO_DOC_TEXTO;
    if (IgualSemCaixa(fim, ".doc")) return TIPO_DOC_WORD6;
    if (IgualSemCaixa(fim, ".rtf")) return TIPO_DOC_RTF;
    return TIPO_DOC_TEXTO;
}

} // namespace

// Working copy whose flags the converter check may clear; the constant rows stay intact for a
// reset. Row i must describe type i, because other functions index the table by type number.
CTipoDocumento g_tiposDocumento[NUM_TIPOS_DOCUMENTO] = {
    kTiposIniciais[0], kTiposIniciais[1], kTiposIniciais[2], kTiposIniciais[3], kTiposIniciais[4],
    kTiposIniciais[5], kTiposIniciais[6], kTiposIniciais[7], kTiposIniciais[8], kTiposIniciais[9],
};

std::string CTipoDocumento::ObterTexto(int n) const {
    if (nIdTexto == 0 || n < 0) return {};
    return SubString(CarregarString(unsigned(nIdTexto)), n);
}

bool EhTipoTexto(int nTipo) { return nTipo == TIPO_DOC_TEXTO || nTipo == TIPO_DOC_TEXTO_DOS; }

int ObterTipoDocumento(const std::string& caminho, CFileException* pExcecao) {
    // Not blocking on open, so a pipe or device named by the user cannot hang the program.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    // Keeps the error code before close() can overwrite errno.
    int nErro = 0;
    if (fd < 0) {
        nErro = errno;
    } else if (::fstat(fd, &st) != 0) {
        nErro = errno;
    } else if (S_ISDIR(st.st_mode)) {
        // Opening a directory read-only succeeds, so it has to be turned into an error here.
        nErro = EISDIR;
    }
    if (nErro != 0) {
        if (fd >= 0) ::close(fd);
        if (pExcecao) *pExcecao = CFileException(CFileException::OsErrorToException(nErro), nErro, caminho);
        return TIPO_DOC_NENHUM;
    }

    if (st.st_size == 0) {
        ::close(fd);
        return TipoPorExtensao(caminho);
    }

    static constexpr unsigned char kRtf[] = {0x7B, 0x5C, 0x72, 0x74, 0x66};
    static constexpr unsigned char kWord2[] = {0xDB, 0xA5, 0x2D, 0x00};
    static constexpr unsigned char kExecutavel[] = {0x4D, 0x5A};
    static constexpr unsigned char kWrite1[] = {0x31, 0xBE};
    static constexpr unsigned char kWrite2[] = {0x32, 0xBE};
    int nTipo = TIPO_DOC_NENHUM;
    if (ComecaCom(fd, kRtf, sizeof kRtf)) nTipo = TIPO_DOC_RTF;
    else if (ComecaCom(fd, kWord2, sizeof kWord2)) nTipo = TIPO_DOC_WORD2;
    else if (ComecaCom(fd, kExecutavel, sizeof kExecutavel)) nTipo = TIPO_DOC_EXECUTAVEL;
    else if (ComecaCom(fd, kWrite1, sizeof kWrite1) || ComecaCom(fd, kWrite2, sizeof kWrite2)) {
        ::close(fd);
        // A matching signature is not enough: if the converter refuses the file, it is opened as
        // plain text.
        return ConversorAceitaArquivo(g_strConversorWrite, caminho) ? TIPO_DOC_WRITE : TIPO_DOC_TEXTO;
    } else if (!ComecaCom(fd, kAssinaturaArquivoComposto, sizeof kAssinaturaArquivoComposto)) {
        nTipo = TIPO_DOC_TEXTO;
    } else {
        ::close(fd);
        if (!ConversorAceitaArquivo(g_strConversorWord6, caminho)) return TIPO_DOC_TEXTO;
        // Both results are Word 6 files; one with the summary stream gets the row that can be read
        // but not written.
        return TemResumoOLE(caminho) ? TIPO_DOC_WORD6_EXTERNO : TIPO_DOC_WORD6;
    }
    ::close(fd);
    return nTipo;
}

bool TemResumoOLE(const std::string& caminho) {
    CArquivoComposto arquivo;
    // The hexadecimal escape stops at "S" because that is not a hex digit; a name starting with A
    // to F would be swallowed into it.
    return arquivo.Abrir(caminho) && arquivo.TemFluxoNaRaiz(u"\x0005SummaryInformation");
}

void ProcurarConversores() {
    if (g_bConversoresProcurados) return;
    for (CTipoDocumento& t : g_tiposDocumento) {
        // A row with no converter, or whose path is still empty, keeps its flags.
        if (!t.pstrConversor || t.pstrConversor->empty()) continue;
        struct stat st;
        // The two Word 6 rows share one path, so a missing library disables both.
        if (::stat(t.pstrConversor->c_str(), &st) != 0) t.bLeitura = t.bGravacao = false;
    }
    if (g_bSuporteDBCS) g_tiposDocumento[TIPO_DOC_TEXTO_DOS].bLeitura = g_tiposDocumento[TIPO_DOC_TEXTO_DOS].bGravacao = false;
    g_bConversoresProcurados = true;
}

std::string ObterExtensaoTipo(int nTipo) {
    if (!TipoValido(nTipo)) return {};
    const std::string padrao = g_tiposDocumento[nTipo].ObterTexto(TEXTO_TIPO_PADRAO);
    // The empty test is required: substr(1) on an empty string throws, and the embedded type has
    // no string.
    return padrao.empty() ? std::string() : padrao.substr(1);
}

std::vector<int> ObterListaTipos(bool bAbrir) {
    ProcurarConversores();
    std::vector<int> lista;
    // With both converters present, opening lists types 2, 3, 4, 5, 6, 7 and saving lists 2, 4, 5,
    // 6. Position 1 is therefore Write when opening but RTF when saving.
    for (const CTipoDocumento& t : g_tiposDocumento)
        if (!t.bDuplicado && (bAbrir ? t.bLeitura : t.bGravacao)) lista.push_back(t.nTipo);
    return lista;
}

int ObterTipoPorIndice(int nIndice, bool bAbrir) {
    const std::vector<int> lista = ObterListaTipos(bAbrir);
    return (nIndice >= 0 && std::size_t(nIndice) < lista.size()) ? lista[std::size_t(nIndice)] : TIPO_DOC_NENHUM;
}

int ObterIndicePorTipo(int nTipo, bool bAbrir) {
    const std::vector<int> lista = ObterListaTipos(bAbrir);
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == nTipo) return int(i);
    // Also the answer for a valid type that is not listed, such as the duplicate Word 6 row.
    return -1;
}

std::string ObterFiltrosArquivo(bool bAbrir) {
    std::string filtro;
    for (int nTipo : ObterListaTipos(bAbrir)) {
        const CTipoDocumento& t = g_tiposDocumento[nTipo];
        filtro += t.ObterTexto(bAbrir ? TEXTO_TIPO_NOME_ABRIR : TEXTO_TIPO_NOME_GRAVAR);
        // The text holds embedded NULs, so its length must come from size(), not from strlen.
        filtro += '\0';
        filtro += t.ObterTexto(TEXTO_TIPO_PADRAO);
        filtro += '\0';
    }
    return filtro;
}

std::string ObterFiltrosQt(bool bAbrir) {
    std::string filtro;
    for (int nTipo : ObterListaTipos(bAbrir)) {
        const CTipoDocumento& t = g_tiposDocumento[nTipo];
        // The dialog reads the patterns from the parentheses, so the name loses its own
        // "(pattern)"; "*.*" would ask for a dot in every name here, "*" means every file.
        std::string nome = t.ObterTexto(bAbrir ? TEXTO_TIPO_NOME_ABRIR : TEXTO_TIPO_NOME_GRAVAR);
        const std::string padrao = t.ObterTexto(TEXTO_TIPO_PADRAO);
        const std::string sufixo = " (" + padrao + ")";
        // For "Texto (*.txt)" and "*.txt" the suffix has 8 of the 13 characters, leaving "Texto".
        // The size test keeps the unsigned subtraction from wrapping.
        if (nome.size() >= sufixo.size() && nome.compare(nome.size() - sufixo.size(), sufixo.size(), sufixo) == 0)
            nome.erase(nome.size() - sufixo.size());
        if (!filtro.empty()) filtro += ";;";
        filtro += nome + " (" + (padrao == "*.*" ? std::string("*") : padrao) + ")";
    }
    return filtro;
}

void ReiniciarTiposDocumento() {
    // Restores the flags only; converter paths and the double-byte setting keep their values and
    // count again in the next check.
    for (int i = 0; i < NUM_TIPOS_DOCUMENTO; ++i) g_tiposDocumento[i] = kTiposIniciais[i];
    g_bConversoresProcurados = false;
}
