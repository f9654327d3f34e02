#pragma once
// The edit bar of the data-entry and mass-balance windows: a one-line strip at the frame's
// top with the current cell's label, the Enter-direction button, the cell editor, the add and
// delete buttons and Fechar, in the manner of a spreadsheet's formula bar. Enter anywhere in
// the bar goes back to the grid, which then moves on.
#include "platform/Afx.h"

#include <QPointer>

#include <string>

class QLabel;
class QLineEdit;

class CBarraEdicao : public CDialogBar {
public:
    enum : unsigned {
        IDD = 257,
        ID_BARRA = AFX_IDW_DIALOGBAR,
        // The bar's window style as the program gives it: child, visible, top, bottom border.
        ESTILO_BARRA = 0x50002800,
    };
    enum : unsigned {
        IDC_EDICAO = 1001,
        IDC_FECHAR = 1101,
        IDC_ROTULO = 1104,
        IDC_DIRECAO_ENTER = 1111,
        IDC_ADICIONAR = 1112,
        IDC_EXCLUIR = 1113,
        IDC_INCLUIR = 1138,
    };
    // Editor limits of the name, unit and value columns.
    enum : int { LIMITE_NOME = 50, LIMITE_UNIDADE = 3, LIMITE_VALOR = 18 };

    CBarraEdicao();

    // Creates the bar from its template at the frame's top; false when it cannot be made.
    bool Criar(CFrameWnd* pFrame);

    // The grid that Enter is sent to (set by the view once its form exists).
    void DefinirGrade(QWidget* pGrade) { m_hGrade = pGrade; }
    QWidget* Grade() const { return m_hGrade.data(); }

    QLineEdit* Editor() const;
    QLabel* Rotulo() const;

    // Gives the three bitmap buttons their resource names and loads their four pictures.
    bool CarregarBotoes();
    // The Enter-direction button's pictures: IDB_ENTER1 while Enter moves right, IDB_ENTER2
    // while it moves down.
    bool MostrarDirecaoEnter(bool bDireita);

    // The label, the editor's limit and text for the current cell.
    void MostrarCelula(const std::string& rotulo, int nLimite, const std::string& texto);

    // "%.4d/%s" and "%.4d/%.25s" with the 1-based row: the label of the name and unit
    // columns, and of the value columns (title cut to 25 characters).
    static std::string RotuloCelula(int nLinha, const std::string& titulo);
    static std::string RotuloCelulaCortado(int nLinha, const std::string& titulo);

    void OnSetfocusEdicao();
    void OnKillfocusEdicao();

protected:
    // Enter key-down anywhere in the bar: the focus goes to the grid and the key follows it.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VigiarTeclas(QWidget* w);

    CFrameWnd* m_pFrame = nullptr;
    QPointer<QWidget> m_hGrade;
    CBitmapButton m_botaoEnter, m_botaoAdicionar, m_botaoExcluir;
};
