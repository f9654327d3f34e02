#pragma once
// Dialog 153, File New: the kinds of study the program creates (one) with the description of
// the selected one; "&Criar" hands the chosen index to the caller, "&Abrir" turns to File Open.
#include "platform/Dialogo.h"
#include "platform/controles/CBotaoImagem.h"

#include <QBrush>
#include <QFont>

#include <string>

enum : unsigned {
    IDD_NOVO_ESTUDO = 153,
    IDC_LISTA_TIPOS_ESTUDO = 1000,
    IDC_DESCRICAO_TIPO_ESTUDO = 1001,
    IDC_ABRIR_ESTUDO = 1111,
};

class CNovoEstudoDlg : public CDialog {
public:
    // pnTipo: where "&Criar" leaves the chosen kind (-1 without a selection).
    explicit CNovoEstudoDlg(int* pnTipo, CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnAbrir();
    void OnSelecaoLista();

    // The description of a kind of study (empty for an index the list does not offer).
    static std::string DescricaoTipo(int nTipo);

    int* m_pnTipo;
    QBrush m_pincelDescricao;
    QFont m_fonteDescricao;
    std::string m_strDescricao;
    CEdit m_descricao;   // 1001
    CListBox m_lista;    // 1000
    CBotaoImagem m_btnFechar; // 2
    CBotaoImagem m_btnCriar;  // 1
    CBotaoImagem m_btnAbrir;  // 1111

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
