#pragma once
// Dialogs from templates: the template's controls laid out in dialog units whose base units
// follow the template's font, data exchange with its range checks, control notifications,
// the up-down control, form views and dialog bars. A modal dialog runs through a hook a test
// sets, so no test waits on it.
#include "platform/Janela.h"
#include "platform/Molduras.h"
#include "resources/Recursos.h"

#include <QDialog>
#include <QPushButton>
#include <QRect>

#include <functional>
#include <string>

class QFont;

// Base units of a font: average width of the letters (cx) and the font's height (cy), pixels.
struct UnidadesBase {
    int cx = 0;
    int cy = 0;
};
UnidadesBase BaseDeFonte(const QFont& f);
// A rectangle in dialog units turned into pixels with the base units.
QRect RetanguloDialogo(const UnidadesBase& b, int x, int y, int cx, int cy);
// The font of a template (its face and points, mapped to this system's fonts).
QFont FonteModelo(const ModeloDialogo& m);
// Creates the template's controls on a widget and sizes it; returns the base units used.
UnidadesBase MontarModelo(QWidget* pai, const ModeloDialogo& m);

// A control kind the platform does not make itself (the grid ...): the factory makes it.
using FabricaControle = std::function<QWidget*(QWidget* pai, const ControleModelo& c)>;
void RegistrarFabricaControle(const std::string& classe, FabricaControle f);

// ------------------------------------------------------------------ data exchange
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, bool bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;
    bool m_bFalhou = false;
    unsigned m_idUltimoControle = 0;
    QWidget* PrepareCtrl(unsigned nId);
    QWidget* PrepareEditCtrl(unsigned nId) { return PrepareCtrl(nId); }
    // The check failed: the control gets the focus and the exchange stops.
    void Fail();
};

void DDX_Text(CDataExchange* pDX, unsigned nId, std::string& valor);
void DDX_Text(CDataExchange* pDX, unsigned nId, int& valor);
void DDX_Text(CDataExchange* pDX, unsigned nId, double& valor);
void DDX_Check(CDataExchange* pDX, unsigned nId, int& valor);
void DDX_Radio(CDataExchange* pDX, unsigned nId, int& valor); // nId: first radio of the group
void DDX_CBIndex(CDataExchange* pDX, unsigned nId, int& valor);
void DDX_CBString(CDataExchange* pDX, unsigned nId, std::string& valor);
void DDX_LBIndex(CDataExchange* pDX, unsigned nId, int& valor);
void DDX_Control(CDataExchange* pDX, unsigned nId, CWnd& controle);
// A control that is a widget of its own (the grid ...), kept as a member of the window: it
// takes the place, id, visibility and state of the template's control, which it replaces.
void DDX_Control(CDataExchange* pDX, unsigned nId, QWidget& controle);
void DDV_MinMaxInt(CDataExchange* pDX, int valor, int nMin, int nMax);
void DDV_MinMaxDouble(CDataExchange* pDX, double valor, double dMin, double dMax);
void DDV_MaxChars(CDataExchange* pDX, const std::string& valor, int nChars);
// Number text of the data exchange: "," as decimal separator.
std::string TextoDouble(double d);
bool LerDouble(const std::string& texto, double& d);
bool LerInteiro(const std::string& texto, int& n);

// ------------------------------------------------------------------ controls
class CEdit : public CWnd {
public:
    void SetSel(int nInicio, int nFim);
    void LimitText(int n);
    void SetReadOnly(bool b = true);
};
class CStatic : public CWnd {};
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int n);
};
class CComboBox : public CWnd {
public:
    int AddString(const std::string& s);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int n);
    std::string GetLBText(int n) const;
    void ResetContent();
};
class CListBox : public CWnd {
public:
    int AddString(const std::string& s);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int n);
    std::string GetText(int n) const;
    void ResetContent();
};
// A list view in report form (columns under a header), one row selected at a time, the header
// not sorting: what the result dialogs show their figures in.
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
class CListCtrl : public CWnd {
public:
    // Column nCol with its title, alignment and width in pixels; returns its index (-1: none).
    int InsertColumn(int nCol, const std::string& titulo, int nFormato = LVCFMT_LEFT, int nLargura = -1);
    // Row nItem with its first column's text; returns its index (-1: none).
    int InsertItem(int nItem, const std::string& texto);
    bool SetItemText(int nItem, int nSubItem, const std::string& texto);
    std::string GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    int GetColumnCount() const;
    int GetColumnWidth(int nCol) const;
    // The column's alignment (LVCFMT_...).
    int GetColumnFormat(int nCol) const;
    bool DeleteAllItems();
};

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int nMin, int nMax);
    void GetRange(int& nMin, int& nMax) const;
    int SetPos(int n);
    int GetPos() const;
    void SetBuddy(CWnd* pBuddy);
};

// An owner-drawn button that shows one of four pictures: up, down (pressed), focused and
// disabled; without pictures it shows its text.
class BotaoBitmap : public QPushButton {
public:
    explicit BotaoBitmap(QWidget* pai) : QPushButton(pai) {}
    void DefinirImagens(const QPixmap& u, const QPixmap& d, const QPixmap& f, const QPixmap& x);
    // The picture the button shows now.
    const QPixmap& ImagemAtual() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_imagens[4];
};

// The framework's bitmap button over it: pictures from the bitmap resources by name.
class CBitmapButton : public CButton {
public:
    // Resource names ("IDB_ENTER1U" ...); false when the first cannot be loaded.
    bool LoadBitmaps(const std::string& u, const std::string& d = {}, const std::string& f = {},
                     const std::string& x = {});
    // Attaches to the button nId of the parent and loads the pictures named by the button's
    // text followed by U, D, F and X.
    bool AutoLoad(unsigned nId, CWnd* pParent);
};

// The up-down control: two arrows beside a buddy edit; a position change is first offered
// to the owner as UDN_DELTAPOS (a non-zero answer refuses it).
class ControleUpDown : public QWidget {
public:
    ControleUpDown(QWidget* pai, unsigned nEstilo);
    void DefinirFaixa(int nMin, int nMax);
    int Minimo() const { return m_nMin; }
    int Maximo() const { return m_nMax; }
    void DefinirPosicao(int n);
    int Posicao() const { return m_nPos; }
    void DefinirParceiro(QWidget* w);
    QWidget* Parceiro() const { return m_pParceiro; }
    // One step up (+1) or down (-1), as an arrow press or an arrow key does.
    void Passo(int nDelta);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    unsigned m_nEstilo;
    int m_nMin = 0, m_nMax = 100, m_nPos = 0;
    QWidget* m_pParceiro = nullptr;
};

// ------------------------------------------------------------------ dialogs
class CDialog : public QDialog, public CWnd {
public:
    explicit CDialog(unsigned nIDTemplate = 0, CWnd* pParent = nullptr);
    ~CDialog() override;

    virtual int DoModal();
    // Modeless: made and laid out, not shown.
    bool Create(unsigned nIDTemplate = 0, CWnd* pParent = nullptr);
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    // What EndDialog was given (IDCANCEL until then): what a hook returns for the user's press.
    int Resultado() const { return m_nResultado; }
    unsigned IdModelo() const { return m_nIDTemplate; }
    const UnidadesBase& Base() const { return m_base; }

    // How modal dialogs run: Qt's modal loop, or what a test does with the dialog instead
    // (it is laid out and initialised; the hook returns the result).
    using ExecucaoModal = std::function<int(CDialog&)>;
    static ExecucaoModal InstalarExecucaoModal(ExecucaoModal f);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    // Makes the window and its controls (from the template here); false when it cannot.
    virtual bool Montar();
    unsigned m_nIDTemplate;
    CWnd* m_pPaiDialogo;
    int m_nResultado = IDCANCEL;
    bool m_bMontado = false;
    bool m_bModal = false;
    UnidadesBase m_base;
};

// A view laid out from a form template.
class CFormView : public CView {
public:
    explicit CFormView(unsigned nIDTemplate);
    void OnInitialUpdate() override;
    unsigned IdModelo() const { return m_nIDTemplate; }
    const UnidadesBase& Base() const { return m_base; }

private:
    unsigned m_nIDTemplate;
    UnidadesBase m_base;
};

// A bar of a frame laid out from a template; its controls' notifications go to the frame's
// routing (the active view) when the bar itself does not handle them.
class CDialogBar : public QWidget, public CWnd {
public:
    CDialogBar();
    bool Create(CWnd* pParentWnd, unsigned nIDTemplate, unsigned nStyle, unsigned nID);
    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;
    const UnidadesBase& Base() const { return m_base; }

private:
    CWnd* m_pDono = nullptr;
    UnidadesBase m_base;
};
enum : unsigned { CBRS_TOP = 0x1000, CBRS_BOTTOM = 0x2000, CBRS_LEFT = 0x4000, CBRS_RIGHT = 0x8000 };
