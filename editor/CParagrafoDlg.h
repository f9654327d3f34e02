#pragma once
// The report editor's paragraph dialog (template 183): left, right and first-line indents of
// the selection in the current unit, and its alignment.
#include "editor/CAjudaDlg.h"
#include "platform/FormatoCaracteres.h"

class CParagrafoDlg : public CAjudaDlg {
public:
    explicit CParagrafoDlg(const PARAFORMAT& pf, CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    const unsigned* ObterIdsAjuda() const override;

    // The alignment index of a format: 0 left, 1 right, 2 centre; -1 without an alignment in
    // the mask, or with one the combo does not offer (justified), which OK then leaves alone.
    static int IndiceAlinhamento(const PARAFORMAT& pf);

    PARAFORMAT m_pf;
    int m_nQuebra = 0;      // the view's word wrap: 0 none, 1 window, 2 ruler
    int m_nAlinhamento;     // index in combo 116, -1: none chosen
    int m_nPrimeira = 0;    // twips, relative to the left indent
    int m_nEsquerda = 0;
    int m_nDireita = 0;
};
