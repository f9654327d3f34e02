#pragma once
// The rich-edit document: its text lives in the control of its single view (a
// CRichEditView), and a file is read or written whole through a file object the derived
// class gives (GetFile), as RTF or as plain text after the rich-text flag.
//
// Opening: GetFile (read flags) -> DeleteContents (the view clears itself) -> Serialize ->
// ReleaseFile. Saving: GetFile (read-write flags) -> Serialize -> ReleaseFile. Every file
// exception on the way ends in ReportSaveLoadException; a save that fails leaves the
// document modified.
#include "platform/core/Arquivo.h"
#include "platform/core/Documento.h"

#include <string>

class CRichEditView;
class CFrameWnd;
namespace rtf {
struct Embutido;
}

// An item the text holds (a picture or an object) and the item that serves the whole text
// when the document is embedded: the derived document makes its own kinds.
class CRichEditCntrItem {
public:
    virtual ~CRichEditCntrItem() = default;
};
class CDocItem {
public:
    virtual ~CDocItem() = default;
};

class CRichEditDoc : public CDocument {
public:
    CRichEditDoc();
    ~CRichEditDoc() override;

    // The document's view (the first one that is a rich-edit view), or null.
    CRichEditView* GetView() const;

    // Set: the file streams as RTF; clear: as plain text.
    bool m_bRTF = true;

    // Flags of the two file opens.
    static constexpr unsigned kAbrirLeitura = CFile::modeRead | CFile::shareDenyWrite;
    static constexpr unsigned kAbrirGravacao = CFile::modeReadWrite | CFile::modeCreate | CFile::shareExclusive;

    // The file object for a path: reading (kAbrirLeitura) or writing (modeReadWrite in the
    // flags). Null with *pError filled when it does not open. Default: a plain disk file.
    virtual CFile* GetFile(const std::string& caminho, unsigned nOpenFlags, CFileException* pError);
    // Gives back what GetFile made: bAbortar clear closes it (Close may throw: a file whose
    // last bytes could not be put in place), set discards it without a word; then deletes it.
    virtual void ReleaseFile(CFile* pFile, bool bAbortar);

    bool OnOpenDocument(const std::string& caminho) override;
    bool OnSaveDocument(const std::string& caminho) override;
    // Clears the view's text (CRichEditView::DeleteContents).
    void DeleteContents() override;
    // Reads or writes the view's whole text (RTF under m_bRTF, else plain text).
    void Serialize(CArchive& ar) override;

    // A failed open or save. Default: the framework's prompt for the exception's cause,
    // else nIdPadrao (the path as %1).
    virtual void ReportSaveLoadException(const std::string& caminho, const std::exception* e, bool bGravando,
                                         unsigned nIdPadrao);

    // Embedded items (none in this framework: the hooks are the derived document's).
    virtual CRichEditCntrItem* CreateClientItem(const rtf::Embutido* pItem) { return nullptr; }
    virtual CDocItem* OnGetEmbeddedItem() { return nullptr; }
    virtual void OnDeactivateUI(bool bUndoable) {}
    // Whether the document runs as an embedded object / holds an OLE storage: never here.
    virtual bool IsEmbedded() const { return false; }
    virtual bool TemArmazenamentoRaiz() const { return false; }
    // The framework's prompt for a file exception's cause (0: none of its causes).
    static unsigned PromptPadraoCausa(int nCausa, bool bGravando);

protected:
    // Whether ReportSaveLoadException is being deferred (an embedded load or save).
    bool m_bDeferErrors = false;
};
