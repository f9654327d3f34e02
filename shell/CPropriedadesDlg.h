#pragma once
// Dialog 235, the study's Properties: the reference name, author, creation date and other
// information of the study record. Closing after a change asks whether to save; Yes stores
// the four fields and saves the study at once.
#include "platform/Dialogo.h"
#include "platform/controles/CBotaoImagem.h"

#include <ctime>
#include <string>

class CQuorimexDoc;
struct RegistroEstudo;

enum : unsigned {
    IDD_PROPRIEDADES = 235,
    IDC_NOME_REFERENCIA = 1001,
    IDC_AUTOR = 1005,
    IDC_INFORMACOES = 1006,
    IDC_DATA_CRIACAO = 1032,
};
// The date picker's change notification.
enum : int { DTN_DATETIMECHANGE = -759 };

// The longest texts the record's fields take.
constexpr int MAX_NOME_REFERENCIA = 50;
constexpr int MAX_AUTOR = 30;
constexpr int MAX_INFORMACOES = 200;

class CPropriedadesDlg : public CDialog {
public:
    explicit CPropriedadesDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // Set by the caller before DoModal.
    CQuorimexDoc* m_pDoc = nullptr;
    RegistroEstudo* m_pEstudo = nullptr;

    int m_bAlterado = 0;
    CEdit m_edInformacoes; // 1006
    CEdit m_edAutor;       // 1005
    CEdit m_edNome;        // 1001
    std::string m_strNome;
    std::string m_strAutor;
    std::string m_strInformacoes; // line breaks as the edit shows them ("\n")
    std::time_t m_data = 0;       // local midnight of the creation date
    CBotaoImagem m_btnCancelar;   // 2
    CBotaoImagem m_btnFechar;     // 1

    // The creation date of the record as day, month and year read at characters 0, 3 and 6
    // ("dd/mm/yyyy"); false when they make no calendar date.
    static bool LerDataCriacao(const RegistroEstudo& r, int& nDia, int& nMes, int& nAno);
    // Local midnight of a date; "%d/%m/%Y" of an instant.
    static std::time_t MeiaNoite(int nDia, int nMes, int nAno);
    static std::string TextoData(std::time_t t);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnAlteracao();
    void OnDataAlterada(NMHDR* pNMHDR, long* pResult);
    void LimitarInformacoes();
    void GravarNoRegistro();
    bool m_bCarregando = false; // filling the controls is no change of the user's
    bool m_bLimitando = false;
};
