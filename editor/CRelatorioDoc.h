#pragma once
// The report document: a rich-edit document with a document type (which decides the file
// format, the settings, the window's icon and bars), the file object that reads or writes
// each type, the save rules for types that cannot be written or would lose formatting, and
// the messages of failed opens and saves.
//
// A save never destroys the previous file: plain files are written to a temporary file
// beside the target and renamed over it only once every byte is on disk; the converter
// files do the same on their own. A read-only target is refused and left as it is.
#include "platform/richtext/CRichEditDoc.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CRelatorioView;
class GravacaoSegura;

class CRelatorioDoc : public CRichEditDoc {
public:
    CRelatorioDoc();
    ~CRelatorioDoc() override;

    // The current type (TIPO_DOC_*) and the one of the file being opened; -1 before.
    int m_nTipoDocumento = -1;
    int m_nTipoPendente = -1;

    // Makes a type current: the rich-text flag follows it; with bSomenteTipo clear the old
    // type's settings are saved and the new one's restored.
    void DefinirTipoDocumento(int nTipo, bool bSomenteTipo = false);
    CRelatorioView* ObterView() const;
    // The type whose settings apply to a type (MS-DOS text uses plain text's, embedded RTF's).
    int ObterTipoOpcoes(int nTipo) const;
    void GravarOpcoesTipo(int nTipo);
    void RestaurarOpcoesTipo(int nTipo);

    // Commands: the options sheet (32774) and sending the file by mail (57612).
    void OnExibirOpcoes();
    void OnArquivoEnviar();
    void OnUpdateArquivoEnviar(CCmdUI* pCmdUI);
    // Sends a file as an attachment with the desktop's mail program; false when there is
    // none or it did not start. A test replaces the runner.
    using ExecutorEmail = std::function<bool(const std::string& programa, const std::vector<std::string>& args)>;
    static ExecutorEmail InstalarExecutorEmail(ExecutorEmail f);
    static bool EnviarArquivoPorEmail(const std::string& caminho);
    static std::string ProgramaEmail(); // the mail program's path; empty when not installed

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& caminho) override;
    void OnCloseDocument() override;
    void PreCloseFrame(CFrameWnd* pFrame) override;
    bool DoSave(const std::string& caminho, bool bReplace = true) override;
    void Serialize(CArchive& ar) override;
    CFile* GetFile(const std::string& caminho, unsigned nOpenFlags, CFileException* pError) override;
    void ReleaseFile(CFile* pFile, bool bAbortar) override;
    void ReportSaveLoadException(const std::string& caminho, const std::exception* e, bool bGravando,
                                 unsigned nIdPadrao) override;
    void OnDeactivateUI(bool bUndoable) override;

    // The name Save As proposes for an untitled report: the title up to its first character
    // among " #%;/\", then the type's extension.
    static std::string NomeProposto(const std::string& titulo, int nTipo);

private:
    bool PodeGravar(int nTipo) const;
    // The prompt the cause of a file exception calls for (0: the caller's own).
    static unsigned PromptCausa(const CFileException& e, bool bGravando);

    std::unique_ptr<GravacaoSegura> m_pGravacao; // the temporary of a plain file being saved
};
