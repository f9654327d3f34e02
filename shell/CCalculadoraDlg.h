#pragma once
// Dialog 234, the calculator: four operations with percent, sign change and backspace, kept
// by the main frame as a modeless window. Every key button's id is the character it enters;
// the keyboard types the same characters.
#include "platform/Dialogo.h"

#include <QBrush>
#include <QFont>

#include <string>

enum : unsigned {
    IDD_CALCULADORA = 234,
    IDC_VISOR_CALCULADORA = 400,
};

class CCalculadoraDlg : public CDialog {
public:
    explicit CCalculadoraDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    // Key buttons (ids 8 and up, clicked) enter their character; the rest goes to the base.
    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;

    // The calculator's one input.
    void ProcessarTecla(char c);
    void Limpar();
    void MostrarResultado(double r);
    void MostrarErro();
    void AtualizarVisor();
    // What the display shows ("-" and the number, or "Erro").
    std::string TextoVisor() const;

    // 0: a result or a cleared display (the following digit starts a new number);
    // 1: a number is being typed; 2: error.
    int m_nEstado = 0;
    char m_cOperador = '=';
    std::string m_szVisor = "0"; // the displayed number without its sign, at most 16 characters
    int m_bNegativo = 0;
    double m_dAcumulador = 0;
    QBrush m_pincelFundo;
    QFont m_fonteVisor;

protected:
    bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;
    void paintEvent(QPaintEvent* pEvento) override;

private:
    void IniciarNumero();
    double ValorVisor() const;
    // The key's button shown pressed for a moment, as a click would show it.
    void PiscarBotao(char c);
};
