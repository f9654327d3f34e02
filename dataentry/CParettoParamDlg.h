#pragma once
// Dialog 155, "Diagrama de Paretto": the share of costs and of revenues the Pareto diagrams
// chart, in a two-row grid edited through an in-cell editor. Aplicar stores both after
// checking each lies in 0..100; the study's next save takes them to the file.
#include "model/RegistroEstudo.h"
#include "platform/Dialogo.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "shell/CBotaoImagem.h"

class CDocument;
class QKeyEvent;

class CParettoParamDlg : public CDialog {
public:
    enum : unsigned { IDD = 155, IDC_EDITOR_CELULA = 1001, IDC_GRADE = 1006 };
    enum : long { LINHA_CUSTOS = 1, LINHA_RECEITAS = 2, COLUNA_VALOR = 1 };

    explicit CParettoParamDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override; // Aplicar
    // Every key of the grid and of its in-cell editor passes here first; true when taken.
    bool PreTranslateMessage(QObject* pAlvo, QKeyEvent* pTecla);
    static bool CelulaEditavel(long nLinha, long nColuna);
    bool EditorAberto() const;

    RegistroEstudo* m_pEstudo = nullptr;
    // The study the record belongs to, when there is one: a change that Aplicar stores marks
    // it modified, so the save question at its close does not lose the change.
    CDocument* m_pDocumento = nullptr;
    CEdit m_editCelula;     // 1001
    CMSHFlexGrid m_grade;   // 1006
    CBotaoImagem m_btnCancelar;
    CBotaoImagem m_btnAplicar;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool eventFilter(QObject* pAlvo, QEvent* pEvento) override;
    void keyPressEvent(QKeyEvent* pTecla) override;

private:
    void FecharEditor();
    double ValorCelula(long nLinha) const;
};
