#pragma once
// Context help of the report editor's property pages and sheets, by the rule of CAjudaDlg:
// the caption's "?" button, F1 / Shift+F1 and a right click on a control hand its help pair
// to the application's help. A sheet asks its active page for the table.
#include "platform/FolhaPropriedades.h"

#include <string>

class CAjudaPropPage : public CPropertyPage {
public:
    explicit CAjudaPropPage(unsigned nIDTemplate, unsigned nIdTitulo = 0) : CPropertyPage(nIDTemplate, nIdTitulo) {}
    // A template named by its id's digits ("197").
    CAjudaPropPage(const std::string& nomeModelo, unsigned nIdTitulo = 0);

    bool OnInitDialog() override;
    // The page's help-id table (null: none).
    virtual const unsigned* ObterIdsAjuda() const { return nullptr; }
};

class CAjudaPropSheet : public CPropertySheet {
public:
    explicit CAjudaPropSheet(unsigned nIdTitulo, CWnd* pParent = nullptr, unsigned iSelectPage = 0)
        : CPropertySheet(nIdTitulo, pParent, iSelectPage) {}
    CAjudaPropSheet(const std::string& titulo, CWnd* pParent = nullptr, unsigned iSelectPage = 0)
        : CPropertySheet(titulo, pParent, iSelectPage) {}

    bool OnInitDialog() override;
    // The active page's table, when it is a help page.
    const unsigned* ObterIdsAjuda() const;
};
