#pragma once
// The document base of the document/view framework, in its part that needs no window system:
// path name and title, modified flag, the views to update with a hint, the save question,
// and opening and saving through the document's own operations.
#include "platform/core/Comandos.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class CDocument;
class CFile;
class CFrameWnd;

// Opens a file for reading without ever waiting on it: a FIFO or a device under a
// document's name would otherwise block the program (and a running copy handed the name)
// for good. Only a regular file is accepted, as the opened descriptor itself shows it, so
// nothing can be swapped in between a check and the open. Null on failure, with the cause
// in *pCausa as the file message shows it.
std::FILE* AbrirArquivoLeitura(const std::string& caminho, std::string* pCausa = nullptr);
// The cause of a failed file operation (an errno value), as the file messages show it.
std::string CausaFalhaArquivo(int nErro);

// What a view is to its document. Window classes derive from it beside their widget.
class CViewBase {
public:
    virtual ~CViewBase();
    CDocument* GetDocument() const { return m_pDocument; }
    // Called by CDocument::UpdateAllViews for every view but the sender.
    virtual void OnUpdate(CViewBase* pSender, long lHint, void* pHint) {}

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

// A file read or written whole by a document's Serialize.
class CArchive {
public:
    enum Modo { load, store };
    CArchive(std::FILE* arquivo, Modo modo) : m_pArquivo(arquivo), m_modo(modo) {}
    // Over a file object of the program's (converter, progress, code-page files): its Read
    // and Write throw CFileException on failure, and so do the archive's.
    CArchive(CFile* pArquivo, Modo modo) : m_pArquivo(nullptr), m_pObjeto(pArquivo), m_modo(modo) {}
    bool IsLoading() const { return m_modo == load; }
    bool IsStoring() const { return m_modo == store; }
    std::FILE* GetFile() const { return m_pArquivo; }
    CFile* GetFileObject() const { return m_pObjeto; }
    // Bytes actually read or written.
    std::size_t Read(void* p, std::size_t n);
    std::size_t Write(const void* p, std::size_t n);
    // A read that came up short; the framework reports it after Serialize.
    void SetFalha() { m_bFalha = true; }
    bool Falhou() const { return m_bFalha; }

private:
    std::FILE* m_pArquivo;
    CFile* m_pObjeto = nullptr;
    Modo m_modo;
    bool m_bFalha = false;
};

// What the application gives every document: the recent-file list and the windows.
class HospedeiroDocumentos {
public:
    virtual ~HospedeiroDocumentos() = default;
    virtual void AdicionarArquivoRecente(const std::string& caminho) {}
    // Closes (destroys) every frame showing the document; the frames delete their views.
    virtual void FecharJanelasDocumento(CDocument* pDoc) {}
    // Whether any document at all is still open.
    virtual bool HaDocumentosAbertos() const { return false; }
};

// A command target: Close, Save and Save As are its own commands.
class CDocument : public CCmdTarget {
public:
    CDocument();
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Close (save question first), Save, Save As.
    void OnFileClose();
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(std::string()); }

    static void InstalarHospedeiro(HospedeiroDocumentos* p);
    static HospedeiroDocumentos& Hospedeiro();

    const std::string& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const std::string& caminho, bool bAddToMRU = true);
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& titulo) { m_strTitle = titulo; }

    // The template's document string: seven sub-strings separated by '\n'
    // (window title, document name, file-new name, filter name, filter extension,
    // file type id, file type name).
    void SetDocString(const std::string& s) { m_strDocString = s; }
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    std::string GetDocString(DocStringIndex i) const;

    virtual bool IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    // Views in the order they were added.
    void AddView(CViewBase* pView);
    void RemoveView(CViewBase* pView);
    const std::vector<CViewBase*>& GetViews() const { return m_views; }
    void UpdateAllViews(CViewBase* pSender, long lHint = 0, void* pHint = nullptr);

    virtual bool OnNewDocument();
    // Default: reads the file through Serialize; a failure is reported to the user.
    virtual bool OnOpenDocument(const std::string& caminho);
    // Default: writes the file through Serialize; a failure returns false.
    virtual bool OnSaveDocument(const std::string& caminho);
    // Closes the document's windows and then the document itself.
    virtual void OnCloseDocument();
    // A frame of the document is about to close (the last one: before OnCloseDocument).
    virtual void PreCloseFrame(CFrameWnd* pFrame) {}
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar) {}

    // The save question for a modified document (Sim / Não / Cancelar); false means cancel.
    virtual bool SaveModified();
    // Save under the current name, or ask for one; a failure is reported and keeps the flag.
    bool DoFileSave();
    // Save under a name (empty: ask for it, as Save As does).
    virtual bool DoSave(const std::string& caminho, bool bReplace = true);

    // Whether OnCloseDocument deletes the document (a template's documents are).
    bool m_bAutoDelete = true;

protected:
    void ReportarFalhaGravacao(const std::string& caminho);
    // The file message of a file that could not be opened, with its cause.
    static void ReportarFalhaAbertura(const std::string& caminho, const std::string& causa);

private:
    std::string m_strPathName;
    std::string m_strTitle;
    std::string m_strDocString;
    bool m_bModified = false;
    std::vector<CViewBase*> m_views;
};
