#pragma once
// Dialog 161, "Dados para depreciação": the accounting depreciation the study's improvements
// and equipment imply, and the two depreciation lives. A life is written into the record as
// it is typed, so the list follows it; Fechar keeps the lives (a change marks the study
// modified and clears its results, which the lives feed), Cancelar puts them back.
#include "platform/Dialogo.h"

#include <string>

class CQuorimexDoc;
struct RegistroEstudo;

class CDadosDepreciacaoDlg : public CDialog {
public:
    enum : unsigned {
        IDD = 161,
        IDC_LISTA = 1000,
        IDC_VIDA_MAQUINAS = 1001,
        IDC_VIDA_EDIFICACOES = 1002,
        IDC_SPIN_MAQUINAS = 1013,
        IDC_SPIN_EDIFICACOES = 1014,
    };
    // Rows and columns of the list.
    enum { LINHA_VALOR = 0, LINHA_TEMPO = 1, LINHA_TAXA = 2, LINHA_ANUAL = 3 };
    static constexpr int kVidaMaxima = 100; // the up-down controls' range is 0..kVidaMaxima

    explicit CDadosDepreciacaoDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The list rewritten from the record.
    void AtualizarLista();

    // Set by the caller before DoModal: the record, and the document that holds it (which a
    // change of the lives marks modified; without it only the record changes).
    RegistroEstudo* m_pEstudo = nullptr;
    CQuorimexDoc* m_pDocumento = nullptr;

    std::string m_strVidaMaquinas;
    std::string m_strVidaEdificacoes;

    // A cell of the list as shown.
    std::string TextoCelula(int nLinha, int nColuna) const;

private:
    void OnChangeVidaMaquinas();
    void OnChangeVidaEdificacoes();
    void OnDeltaposMaquinas(NMHDR* pNMHDR, long* pResult);
    void OnDeltaposEdificacoes(NMHDR* pNMHDR, long* pResult);
    void AlterarVida(unsigned nIdCampo, int& nVida);
    void Passo(unsigned nIdCampo, int nVida, NMHDR* pNMHDR, long* pResult);
    RegistroEstudo* Estudo() const;

    bool m_bIniciado = false;
    int m_nVidaMaquinasInicial = 0;
    int m_nVidaEdificacoesInicial = 0;
};
