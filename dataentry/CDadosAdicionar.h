#pragma once
// Dialog 381, "Incluir Dados": how many rows the data grid adds at once, up to the most the
// kind still takes.
#include "platform/Dialogo.h"
#include "platform/controles/CBotaoImagem.h"

class CDadosAdicionar : public CDialog {
public:
    enum : unsigned { IDD = 381, IDC_QUANTIDADE = 1001, IDC_GIRO = 1013 };

    explicit CDadosAdicionar(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    // Accepts a count of at most m_nQuantidade, else message 298 and the focus back on the edit.
    void OnOK() override;

    // In: the most rows that may be added; out: the number accepted.
    int m_nQuantidade = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CBotaoImagem m_btnAdicionar;
    CBotaoImagem m_btnCancelar;
};
