/*
 * Carries a document between disk, views and user: opening, saving, the question before closing,
 * and the list of views told of changes. Content passes through a CArchive given to the virtual
 * Serialize, and success is judged from the archive's flag and the stream's error state. Saving
 * runs from DoFileSave through DoSave to OnSaveDocument, and the path name changes only after the
 * write succeeds. Closing asks first, then has the installed host close the windows, and may end
 * by deleting the document. Views and documents hold plain pointers to each other, which either
 * side clears when it goes.
 */
#include "platform/core/Documento.h"
#include "platform/core/Arquivo.h"

#include "platform/core/Prompt.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
HospedeiroDocumentos g_hospedeiroNulo;
// Never null: with no host installed, calls reach a default one whose operations do nothing.
HospedeiroDocumentos* g_pHospedeiro = &g_hospedeiroNulo;

std::string NomeArquivo(const std::string& caminho) {
    return std::filesystem::path(caminho).filename().string();
}
} // namespace

std::string CausaFalhaArquivo(int nErro) {
    switch (nErro) {
    case ENOENT: return CarregarString(IDS_CAUSA_INEXISTENTE);
    case EACCES:
    case EPERM:
    case EROFS: return CarregarString(IDS_CAUSA_ACESSO_NEGADO);
    case EISDIR: return CarregarString(IDS_CAUSA_PASTA);
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return CarregarString(IDS_CAUSA_CAMINHO_INVALIDO);
    case EIO: return CarregarString(IDS_CAUSA_DISPOSITIVO);
    default: return FormatarString(IDS_CAUSA_SISTEMA, std::strerror(nErro));
    }
}

std::FILE* AbrirArquivoLeitura(const std::string& caminho, std::string* pCausa) {
    auto falha = [pCausa](std::string causa) -> std::FILE* {
        if (pCausa) *pCausa = std::move(causa);
        return nullptr;
    };
    // O_NONBLOCK lets the open of a FIFO with no writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the program's controlling one.
    int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return falha(CausaFalhaArquivo(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int nErro = errno;
        ::close(fd);
        return falha(CausaFalhaArquivo(nErro));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return falha(CarregarString(S_ISDIR(st.st_mode) ? IDS_CAUSA_PASTA : IDS_CAUSA_NAO_REGULAR));
    }
    // A regular file never blocks; reads go on as usual from here.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose releases both; on failure the
    // descriptor must still be closed here.
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        int nErro = errno;
        ::close(fd);
        return falha(CausaFalhaArquivo(nErro));
    }
    return f;
}

CViewBase::~CViewBase() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

std::size_t CArchive::Read(void* p, std::size_t n) {
    if (!m_pObjeto) return std::fread(p, 1, n, m_pArquivo);
    // The file object reads at most an unsigned's worth at a time.
    auto* b = static_cast<char*>(p);
    std::size_t lidos = 0;
    while (lidos < n) {
        // Pieces of at most 1 GiB, so the count fits an unsigned: 2.5 GiB is asked for as 1, 1 and
        // 0.5.
        unsigned k = unsigned(std::min<std::size_t>(n - lidos, 1u << 30));
        unsigned r = m_pObjeto->Read(b + lidos, k);
        lidos += r;
        // A short piece is taken as the end of the file, so the total can be less than n.
        if (r < k) break;
    }
    return lidos;
}

std::size_t CArchive::Write(const void* p, std::size_t n) {
    if (!m_pObjeto) return std::fwrite(p, 1, n, m_pArquivo);
    auto* b = static_cast<const char*>(p);
    for (std::size_t feito = 0; feito < n;) {
        unsigned k = unsigned(std::min<std::size_t>(n - feito, 1u << 30));
        m_pObjeto->Write(b + feito, k);
        feito += k;
    }
    // Reached only when no Write threw, so the object branch reports the full n.
    return n;
}

CDocument::CDocument() {
    // These entries go in before those of a derived constructor, which therefore win for the same
    // ids.
    MapaDe(this)
        .Comando(ID_FILE_CLOSE, &CDocument::OnFileClose)
        .Comando(ID_FILE_SAVE, &CDocument::OnFileSave)
        .Comando(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

void CDocument::OnFileClose() {
    // False means Cancel or a save that failed; either way the document stays open with its
    // changes.
    if (!SaveModified()) return;
    OnCloseDocument();
}

CDocument::~CDocument() {
    // The views are not owned and may outlive the document; a cleared pointer keeps their
    // destructor from calling into it.
    for (CViewBase* v : m_views) v->m_pDocument = nullptr;
}

void CDocument::InstalarHospedeiro(HospedeiroDocumentos* p) { g_pHospedeiro = p ? p : &g_hospedeiroNulo; }
HospedeiroDocumentos& CDocument::Hospedeiro() { return *g_pHospedeiro; }

void CDocument::SetPathName(const std::string& caminho, bool bAddToMRU) {
    std::error_code ec;
    auto absoluto = std::filesystem::absolute(caminho, ec);
    // Normalising works on the text alone: /a/b/../c becomes /a/c. If no absolute path can be
    // formed, the name is kept as given.
    m_strPathName = ec ? caminho : absoluto.lexically_normal().string();
    SetTitle(NomeArquivo(m_strPathName));
    if (bAddToMRU) Hospedeiro().AdicionarArquivoRecente(m_strPathName);
}

std::string CDocument::GetDocString(DocStringIndex i) const { return ::SubString(m_strDocString, int(i)); }

void CDocument::AddView(CViewBase* pView) {
    // Adding a view twice changes nothing. A view belongs to one document at a time, so a move
    // detaches it from the old one first.
    if (pView->m_pDocument == this) return;
    if (pView->m_pDocument) pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CViewBase* pView) {
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end()) return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CViewBase* pSender, long lHint, void* pHint) {
    // A view may close itself on an update: walk a copy.
    std::vector<CViewBase*> views = m_views;
    // Each view is looked up in the live list just before its call, since an earlier OnUpdate may
    // have removed or destroyed it.
    for (CViewBase* v : views)
        if (v != pSender && std::find(m_views.begin(), m_views.end(), v) != m_views.end())
            v->OnUpdate(pSender, lHint, pHint);
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

// Does not set the path name, even on success.
bool CDocument::OnOpenDocument(const std::string& caminho) {
    std::string causa;
    std::FILE* f = AbrirArquivoLeitura(caminho, &causa);
    if (!f) {
        ReportarFalhaAbertura(caminho, causa);
        return false;
    }
    // The old content goes only once the file has opened, so a failed open leaves the current
    // document as it was.
    DeleteContents();
    SetModifiedFlag(true); // a half-read document must not look clean
    CArchive ar(f, CArchive::load);
    Serialize(ar);
    bool ok = !ar.Falhou() && !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        AfxFormatMessageBox(IDP_FALHA_LER_ARQUIVO, NomeArquivo(caminho), MB_OK | MB_ICONEXCLAMATION);
        DeleteContents();
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& caminho) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    CArchive ar(f, CArchive::store);
    Serialize(ar);
    bool ok = !ar.Falhou() && !std::ferror(f);
    // fclose writes out the last buffered bytes, so a full disk may show only here. It stands
    // first in the expression so that it runs even when ok is already false.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) SetModifiedFlag(false);
    return ok;
}

void CDocument::OnCloseDocument() {
    bool bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = false; // the windows closing below must not delete us first
    Hospedeiro().FecharJanelasDocumento(this);
    DeleteContents();
    m_bAutoDelete = bAutoDelete;
    // No member may be used after this, nor by a caller once OnCloseDocument returns.
    if (m_bAutoDelete) delete this;
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string nome = m_strTitle.empty() ? GetDocString(docName) : m_strTitle;
    if (nome.empty()) nome = CarregarString(IDS_SEM_TITULO);
    switch (AfxFormatMessageBox(IDP_PERGUNTA_SALVAR, nome, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    // Any other answer, such as No, lets the caller go on without saving.
    default:
        return true;
    }
}

bool CDocument::DoFileSave() {
    std::error_code ec;
    // A document never saved, or whose file is no longer there, asks for a name.
    if (m_strPathName.empty() || !std::filesystem::exists(m_strPathName, ec))
        return DoSave(std::string());
    return DoSave(m_strPathName);
}

bool CDocument::DoSave(const std::string& caminhoPedido, bool bReplace) {
    std::string caminho = caminhoPedido;
    if (caminho.empty()) {
        PedidoArquivo p;
        p.bAbrir = false;
        p.titulo = CarregarString(IDS_SALVAR_COMO);
        std::string nome = m_strPathName.empty() ? m_strTitle : m_strPathName;
        if (nome.empty()) nome = GetDocString(docName);
        std::string ext = GetDocString(filterExt);
        // The extension is appended as it stands, so the document string must include its dot:
        // "Plan" with ".abc" is offered as "Plan.abc".
        if (!ext.empty() && !nome.empty() && std::filesystem::path(nome).extension().empty()) nome += ext;
        p.nomeInicial = nome;
        p.extensaoPadrao = ext;
        std::string filtroNome = GetDocString(filterName);
        if (!filtroNome.empty()) p.filtro = filtroNome;
        auto escolhido = prompts::atual().nomeArquivo(p);
        // Cancelling returns false without a message, unlike a failed write below.
        if (!escolhido) return false;
        caminho = *escolhido;
        if (!ext.empty() && std::filesystem::path(caminho).extension().empty()) caminho += ext;
    }
    if (!OnSaveDocument(caminho)) {
        ReportarFalhaGravacao(caminho);
        return false;
    }
    // Without bReplace the document keeps its old name and title, though the default
    // OnSaveDocument has already cleared the modified flag.
    if (bReplace) SetPathName(caminho);
    return true;
}

void CDocument::ReportarFalhaAbertura(const std::string& caminho, const std::string& causa) {
    AfxFormatMessageBox(IDP_FALHA_ABRIR_ARQUIVO, NomeArquivo(caminho), causa, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::ReportarFalhaGravacao(const std::string& caminho) {
    AfxFormatMessageBox(IDP_FALHA_GRAVAR_ARQUIVO, NomeArquivo(caminho), MB_OK | MB_ICONEXCLAMATION);
}
