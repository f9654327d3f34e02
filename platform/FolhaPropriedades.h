#pragma once
// Property sheets: a modal dialog of tabbed pages, each page laid out from a child template,
// with OK and Cancelar under them. Every page's controls are loaded when the sheet opens; OK
// checks and stores every page (the first page that refuses is shown and the sheet stays
// open), Cancelar stores none. The sheet runs through the modal hook of CDialog, so a test
// answers it as it answers any dialog.
#include "platform/Dialogo.h"

#include <QPointer>

#include <string>
#include <vector>

class QTabWidget;
class QPushButton;

class CPropertyPage : public QWidget, public CWnd {
public:
    // nIdTitulo: string id of the tab's caption (0: the template's caption).
    explicit CPropertyPage(unsigned nIDTemplate, unsigned nIdTitulo = 0);
    ~CPropertyPage() override;

    // Lays out the template once; false when there is none.
    bool Montar();
    // Loads the controls from the members (once, when the sheet opens).
    virtual bool OnInitDialog();
    // The page is shown / left; leaving checks and stores its controls (false keeps it shown).
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return UpdateData(true); }
    // The sheet closes with OK (after every page stored its controls) or Cancelar.
    virtual void OnOK() {}
    virtual void OnCancel() {}

    std::string Titulo() const;
    unsigned IdModelo() const { return m_nIDTemplate; }
    const UnidadesBase& Base() const { return m_base; }

private:
    unsigned m_nIDTemplate;
    unsigned m_nIdTitulo;
    bool m_bMontado = false;
    UnidadesBase m_base;
};

class CPropertySheet : public CDialog {
public:
    // The caption as a string id or as a text; iSelectPage: the page shown first.
    explicit CPropertySheet(unsigned nIdTitulo, CWnd* pParent = nullptr, unsigned iSelectPage = 0);
    CPropertySheet(const std::string& titulo, CWnd* pParent = nullptr, unsigned iSelectPage = 0);
    ~CPropertySheet() override;

    // Pages are the caller's (members of a derived sheet); they join in the order added.
    void AddPage(CPropertyPage* pPagina);
    int GetPageCount() const { return int(m_paginas.size()); }
    CPropertyPage* GetPage(int i) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Leaves the active page (which may refuse) and shows page i.
    bool SetActivePage(int i);
    const std::string& Titulo() const { return m_strTitulo; }
    QPushButton* BotaoOk() const { return m_pOk; }
    QPushButton* BotaoCancelar() const { return m_pCancelar; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    bool Montar() override;

private:
    std::string m_strTitulo;
    unsigned m_nPaginaInicial;
    std::vector<QPointer<CPropertyPage>> m_paginas; // a page may go before the sheet
    QTabWidget* m_pAbas = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancelar = nullptr;
    int m_nAtiva = -1;
};
