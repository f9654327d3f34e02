#pragma once
// Dialog 154, "Dados do Empreendimento": the enterprise's name and address, its three rates
// with the two derived from them, and the economic period. Nothing reaches the record until
// Aplicar has checked every value; then every field is written at once.
#include "model/RegistroEstudo.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/controles/CBotaoImagem.h"
#include "platform/controles/CDialogoEditorCelula.h"

#include <string>

class CDocument;
class QKeyEvent;

enum : unsigned {
    IDD_DADOS_EMPREENDIMENTO = 154,
    IDC_NOME_EMPREENDIMENTO = 1001,
    IDC_ANOS_PERIODO = 1002,
    IDC_GRADE_TAXAS = 1004,
    IDC_LOGRADOURO = 1005,
    IDC_NUMERO = 1006,
    IDC_BAIRRO = 1007,
    IDC_CIDADE = 1008,
    IDC_EDITOR_CELULA = 1009,
    IDC_UF = 1010,
    IDC_PERIODO_PELA_TMA = 1058,
    IDC_VALORIZACAO_FINANCEIRA = 1106,
};

class CDadosEmpreendimentoDlg : public CDialogoEditorCelula {
public:
    explicit CDadosEmpreendimentoDlg(CWnd* pParent = nullptr);
    // From an open study: the document's record, and an Aplicar marks the study modified so
    // the change is not lost when it closes (the save itself waits for the study's next save).
    explicit CDadosEmpreendimentoDlg(RegistroEstudo* pEstudo, CDocument* pDocumento, CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    void CalcularTaxas();
    void OnValorizacaoFinanceira();
    void OnPeriodoPelaTMA();
    void OnKillfocusAnos();

    // The rates grid's cells.
    enum : long { LINHA_REMUNERACAO = 1, LINHA_RISCO = 2, LINHA_TMA = 3, LINHA_COEFICIENTE = 4 };
    enum : long { COLUNA_TAXA = 1, COLUNA_VARIACAO = 2 };
    static bool CelulaEditavel(long nLinha, long nColuna);

    RegistroEstudo* m_pEstudo = nullptr;
    CEdit m_editAnos;            // 1002
    int m_nAnos = 0;
    CMSHFlexGrid m_gradeTaxas;   // 1004
    std::string m_strNome, m_strLogradouro, m_strNumero, m_strBairro, m_strCidade, m_strUF;
    int m_bValorizacaoFinanceira = 0;
    int m_bPeriodoPelaTMA = 0;
    CBotaoImagem m_btnCancelar;
    CBotaoImagem m_btnAplicar;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void keyPressEvent(QKeyEvent* pTecla) override;
    CMSHFlexGrid& GradeEditada() override { return m_gradeTaxas; }
    bool CelulaEditavelEm(long nLinha, long nColuna) const override { return CelulaEditavel(nLinha, nColuna); }

private:
    void FecharEditor() override;
    double ValorCelula(long nLinha, long nColuna) const;
    CDocument* m_pDocumento = nullptr;
    // A check's message box takes the focus from the years field: no second check then.
    bool m_bVerificando = false;
};
