#pragma once
// The four page margins (template 187), in the current unit, kept in twips: what the page
// setup offers when the system's page-setup dialog cannot run.
#include "editor/CAjudaDlg.h"
#include "platform/core/Tipos.h"

#include <functional>

class CMargensDlg : public CAjudaDlg {
public:
    explicit CMargensDlg(CWnd* pParent = nullptr) : CAjudaDlg(187, pParent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nSuperior = 0;
    int m_nDireita = 0;
    int m_nEsquerda = 0;
    int m_nInferior = 0;
};

// The page setup of a printout's margins in twips (left, top, right, bottom): the system's
// page-setup dialog in hundredths of a millimetre when the unit is centimetres, else in
// thousandths of an inch, or dialog 187 when that dialog cannot run. When margins were
// accepted, true: they are in rMargens and in the application's page margins, guardar has
// stored them where the caller keeps them, the system dialog's printer is the application's
// printer, and the printer-change notice has gone out.
bool ConfigurarMargensPagina(Retangulo& rMargens, CWnd* pPai, const std::function<void(const Retangulo&)>& guardar);
