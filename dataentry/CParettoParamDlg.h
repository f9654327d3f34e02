#pragma once
// Dialog 155, "Diagrama de Paretto": the share of costs and of revenues the Pareto diagrams
// chart, in a two-row grid edited through an in-cell editor. Aplicar stores both after
// checking each lies in 0..100; the study's next save takes them to the file.
#include "model/RegistroEstudo.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/controles/CBotaoImagem.h"
#include "platform/controles/CDialogoEditorCelula.h"

class CDocument;

class CParettoParamDlg : public CDialogoEditorCelula {
public:
    enum : unsigned { IDD = 155, IDC_EDITOR_CELULA = 1001, IDC_GRADE = 1006 };
    enum : long { LINHA_CUSTOS = 1, LINHA_RECEITAS = 2, COLUNA_VALOR = 1 };

    explicit CParettoParamDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override; // Aplicar
    static bool CelulaEditavel(long nLinha, long nColuna);

    RegistroEstudo* m_pEstudo = nullptr;
    // The study the record belongs to, when there is one: a change that Aplicar stores marks
    // it modified, so the save question at its close does not lose the change.
    CDocument* m_pDocumento = nullptr;
    CMSHFlexGrid m_grade;   // 1006
    CBotaoImagem m_btnCancelar;
    CBotaoImagem m_btnAplicar;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CMSHFlexGrid& GradeEditada() override { return m_grade; }
    bool CelulaEditavelEm(long nLinha, long nColuna) const override { return CelulaEditavel(nLinha, nColuna); }

private:
    void FecharEditor() override;
    double ValorCelula(long nLinha) const;
};
