#pragma once
// The report editor's tab-stop dialog (template 186): up to 32 positions, ascending, typed in
// the current unit.
#include "editor/CAjudaDlg.h"
#include "editor/ComboSimples.h"
#include "platform/FormatoCaracteres.h"

#include <memory>

class CTabulacaoDlg : public CAjudaDlg {
public:
    explicit CTabulacaoDlg(const PARAFORMAT& pf, CWnd* pParent = nullptr);
    ~CTabulacaoDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    const unsigned* ObterIdsAjuda() const override;

    void PreencherLista();
    void AtualizarBotoes();
    // The position typed in the field, added; false when none was (no value, or no room).
    bool AdicionarDaCaixa();
    // Keeps the positions ascending; false for a position already there.
    bool InserirTabulacao(int nPosicao);

    PARAFORMAT m_pf;
    CButton m_btnLimpar;
    CButton m_btnAdicionar;
    CButton m_btnRemover;
    CComboSimples m_combo;
    std::unique_ptr<int[]> m_anTabulacoes;
    int m_nTabulacoes = 0;

private:
    void OnMudouTexto();
    void OnMudouSelecao();
    void OnAdicionar();
    void OnRemover();
    void OnLimparTodas();
    void FocarCaixa();
    void Habilitar(CButton& b, bool bHabilitar);
    void DefinirPadrao(unsigned nId);
    // The field read as a tab position (0 .. 22 inches); false with the message shown.
    bool LerCaixa(int& nPosicao);
    void RemoverIndice(int i);
};
