#pragma once
// Dialog 163, "Módulo de Cálculo": runs the valuation of a study. The computing lives in
// CModuloCalculo; this window drives its two presses and shows its log and progress.
#include "model/CModuloCalculo.h"
#include "platform/Dialogo.h"
#include "platform/controles/CBotaoImagem.h"

#include <string>

enum : unsigned {
    IDD_MODULO_CALCULO = 163,
    IDC_LOG_CALCULO = 1026,
    IDC_PROGRESSO_CALCULO = 1031,
};

class CModuloCalculoDlg : public CDialog, public CModuloCalculo {
public:
    explicit CModuloCalculoDlg(CWnd* pParent = nullptr);

    // Refuses to open, with "Acesso ao arquivo negado !", when the study's lists cannot be
    // loaded: the calculation never runs without them.
    int DoModal() override;
    bool OnInitDialog() override;
    // Button 1 (the default button, IDOK): the first press computes, the second stores.
    void OnOK() override { OnCalcular(); }
    void OnCalcular();

    std::string m_strTexto;     // the log as written, line breaks as the engine gives them
    CWnd m_progresso;           // 1031
    CBotaoImagem m_btnFechar;   // 2
    CBotaoImagem m_btnCalcular; // 1
    CEdit m_log;                // 1026

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void EscreverLog(const std::string& texto) override;
    void LimparLog() override;
    void DefinirProgresso(int nPosicao) override;

private:
    void PrimeiroPressionar();
    void SegundoPressionar();
    // False (after the message) when the lists cannot be loaded.
    bool PrepararOuAvisar();
    bool m_bSemListas = false;
};
