#pragma once
// The report editor's date-and-time dialog (template 190): the current date and time in the
// short and long date formats and the time formats of Brazilian Portuguese, each text once.
#include "editor/CAjudaDlg.h"

#include <string>
#include <vector>

class CDataHoraDlg : public CAjudaDlg {
public:
    explicit CDataHoraDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const unsigned* ObterIdsAjuda() const override;

    // The formats listed, in order: short dates, long dates, times (Qt's patterns).
    static std::vector<std::string> Formatos();

    CListBox m_lista;
    std::string m_strSelecao;

private:
    void OnDuploClique();
};
