#pragma once
// The study window's summary: a read-only four-column list of the study's name and address,
// row counts, rates and horizon and economic values, rewritten on every document update,
// and its one-page printout with the study's page header.
#include "platform/Afx.h"
#include "results/FontesImpressao.h"
#include "shell/CMainFrame.h"

#include <string>

class CQuorimexDoc;
struct RegistroEstudo;
class QTreeWidget;

class CEstudo1View : public CView, public FontesImpressao {
public:
    enum : int { NUM_LINHAS = 20, NUM_COLUNAS = 4 };
    enum : unsigned { CONTEXTO_AJUDA = 0x200B0 };

    CEstudo1View();
    ~CEstudo1View() override;

    void OnInitialUpdate() override;
    void OnUpdate(CViewBase* pSender, long lHint, void* pHint) override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);

    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    void OnVisualizarImpressao();

    // A cell's text as the list shows it.
    std::string Texto(int nLinha, int nColuna) const;
    QTreeWidget* Lista() const { return m_pLista; }

    // The values of the summary's economic rows (shown, never stored).
    static double ValorEconomicoMedio(const RegistroEstudo& e);
    static double ValorAdotado(const RegistroEstudo& e);

    CFont m_fonteNegrito;
    CFont m_fonteNormal;
    BYTE m_bAtualizacaoInicial = 0;
    BYTE m_bPreenchida = 0;
    BYTE m_bVisualizando = 0;
    CHARFORMAT m_formatoCaracteres;
    CQuorimexDoc* m_pDocumento = nullptr;

    CFont m_fonte14Negrito; // the title's; the others are the printout's common fonts
    int m_nLarguraPagina = 0;
    int m_nLarguraCaractere = 0;
    int m_nAlturaLinha = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The navigation bar shows while the summary is active, unless its preview is open.
    void MostrarBarraNavegacao();
    void Escrever(int nLinha, int nColuna, const std::string& texto);
    void AplicarCores();

    QTreeWidget* m_pLista = nullptr;
};
