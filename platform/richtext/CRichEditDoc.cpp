/*
 * Loads and saves a document whose text is held by its rich-edit view, not by the document. Open
 * and save both get a file from GetFile, run Serialize over an archive on it, and hand the file
 * back through ReleaseFile, so a derived class can swap the storage by overriding that pair.
 * Serialize and DeleteContents forward to the view and do nothing without one. Failures end in
 * ReportSaveLoadException, which picks a prompt by cause.
 */
#include "platform/richtext/CRichEditDoc.h"

#include "platform/core/Prompt.h"
#include "platform/richtext/CRichEditView.h"
#include "resources/ids.h"

#include <filesystem>
#include <memory>
#include <utility>

CRichEditDoc::CRichEditDoc() = default;
CRichEditDoc::~CRichEditDoc() = default;

CRichEditView* CRichEditDoc::GetView() const {
    for (CViewBase* v : GetViews())
        if (auto* p = dynamic_cast<CRichEditView*>(v)) return p;
    return nullptr;
}

CFile* CRichEditDoc::GetFile(const std::string& caminho, unsigned nOpenFlags, CFileException* pError) {
    auto f = std::make_unique<CFile>();
    if (!f->Open(caminho, nOpenFlags, pError)) return nullptr;
    return f.release();
}

void CRichEditDoc::ReleaseFile(CFile* pFile, bool bAbortar) {
    // Ownership is taken before anything else, so the object is deleted even when Close throws. A
    // null file is accepted.
    std::unique_ptr<CFile> f(pFile);
    if (!f) return;
    if (bAbortar)
        f->Abort();
    else
        f->Close();
}

bool CRichEditDoc::OnOpenDocument(const std::string& caminho) {
    CFileException fe;
    CFile* pFile = GetFile(caminho, kAbrirLeitura, &fe);
    if (!pFile) {
        ReportSaveLoadException(caminho, &fe, false, IDP_FALHA_ABRIR_DOCUMENTO);
        return false;
    }
    // Clearing comes after GetFile has succeeded, so a path that does not open leaves the current
    // text in place.
    DeleteContents();
    SetModifiedFlag(true); // a half-read document must not look clean
    try {
        CArchive ar(pFile, CArchive::load);
        Serialize(ar);
        // Given back once: a Close that throws has released the file already.
        CFile* pFeito = std::exchange(pFile, nullptr);
        ReleaseFile(pFeito, false);
    } catch (const std::exception& e) {
        // pFile is still set only when the failure came before the hand-back above, so the file is
        // never released twice.
        if (pFile) ReleaseFile(pFile, true);
        DeleteContents();
        ReportSaveLoadException(caminho, &e, false, IDP_FALHA_LER_DOCUMENTO);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CRichEditDoc::OnSaveDocument(const std::string& caminho) {
    CFileException fe;
    CFile* pFile = GetFile(caminho, kAbrirGravacao, &fe);
    if (!pFile) {
        ReportSaveLoadException(caminho, &fe, true, IDP_FALHA_GRAVAR_DOCUMENTO);
        return false;
    }
    try {
        CArchive ar(pFile, CArchive::store);
        Serialize(ar);
        // Given back once: a Close that throws has released the file already.
        CFile* pFeito = std::exchange(pFile, nullptr);
        ReleaseFile(pFeito, false);
    } catch (const std::exception& e) {
        if (pFile) ReleaseFile(pFile, true);
        ReportSaveLoadException(caminho, &e, true, IDP_FALHA_GRAVAR_DOCUMENTO);
        return false;
    }
    // Reached only after ReleaseFile returned, since a failing Close is a failed save too.
    SetModifiedFlag(false);
    return true;
}

void CRichEditDoc::DeleteContents() {
    if (CRichEditView* v = GetView()) v->DeleteContents();
}

void CRichEditDoc::Serialize(CArchive& ar) {
    if (CRichEditView* v = GetView()) v->Stream(ar, false);
}

unsigned CRichEditDoc::PromptPadraoCausa(int nCausa, bool bGravando) {
    switch (nCausa) {
    case CFileException::fileNotFound:
    case CFileException::badPath: return IDP_CAMINHO_INVALIDO;
    case CFileException::accessDenied: return bGravando ? IDP_ACESSO_NEGADO_GRAVAR : IDP_ACESSO_NEGADO_LER;
    case CFileException::diskFull: return IDP_DISCO_CHEIO;
    case CFileException::genericException:
    case CFileException::invalidFile:
    case CFileException::badSeek:
    case CFileException::hardIO:
    case CFileException::sharingViolation:
    case CFileException::lockViolation: return bGravando ? IDP_ERRO_GRAVAR_ARQUIVO : IDP_ERRO_LER_ARQUIVO;
    // Zero tells ReportSaveLoadException to keep the caller's default prompt.
    default: return 0;
    }
}

void CRichEditDoc::ReportSaveLoadException(const std::string& caminho, const std::exception* e, bool bGravando,
                                           unsigned nIdPadrao) {
    if (m_bDeferErrors) return;
    unsigned nId = nIdPadrao;
    if (auto* fe = dynamic_cast<const CFileException*>(e))
        if (unsigned n = PromptPadraoCausa(fe->m_cause, bGravando)) nId = n;
    // A document without a path yet is named by its title in the message.
    std::string nome = caminho.empty() ? GetTitle() : caminho;
    AfxFormatMessageBox(nId, nome, MB_OK | MB_ICONEXCLAMATION);
}
