#pragma once
// The one view of a report: the rich-edit view with the report editor's additions. Default
// formats per kind of document and the test whether the text is still plain; the delayed
// update of embedded items; page setup and printing with the header and page number of the
// study the report was written from, while that study is open; the date, paragraph, tab and
// colour commands; the context menu; the format bar's questions; the paste of the report's own
// objects; printer changes. It is the view the ruler follows.
#include "editor/CReguaBar.h"
#include "platform/richtext/CRichEditView.h"
#include "platform/FormatoCaracteres.h"

#include <QPointer>

#include <string>
#include <vector>

class CQuorimexDoc;
class QMimeData;
struct ItemMenu;

class CRelatorioView : public CRichEditView, public CVistaRegua {
public:
    enum : unsigned {
        ID_TIMER_ITENS = 1,
        kIntervaloItens = 1000, // ms: embedded items follow the typing at most once a second
        ID_MENU_CONTEXTO = 191,
        ID_TEXTO_NAO_ENCONTRADO = 199,
    };
    // The report's own object on the clipboard: the RTF of the copied range, exactly its bytes.
    static const char* const kFormatoObjetoProprio;
    // Text and objects of another rich-text control: pasted by the control, never as ours.
    static const char* const kFormatoTextoObjetos;

    CRelatorioView();
    ~CRelatorioView() override;

    // Both synchronisation flags on; the whole text takes the plain-text (bTexto) or rich
    // defaults and m_pfPadrao; the selection goes to the start; no undo, not modified.
    void AplicarFormatacaoPadrao(bool bTexto);
    // Nothing in the content beyond the plain-text defaults (alignment and character set aside).
    bool EhTextoSimples();
    // With a live study link the margins become the study's; the view then re-wraps.
    void AplicarMargensEstudo();
    // Every change restarts the 1 000 ms wait for the embedded items' update.
    void AgendarAtualizacaoItens();
    // Pastes the report's own object (its RTF) into the selection; false when it is not one.
    bool ColarObjetoProprio(const QMimeData* pDados);

    // The study link. It stays set until the view goes, but is live only while the study's
    // window is open: closing the study never leaves the report pointing at it.
    void VincularEstudo(CMDIChildWnd* pFrameEstudo, CQuorimexDoc* pDocEstudo);
    // The linked study while its window is open, else null.
    CQuorimexDoc* EstudoVinculado() const;

    // Framework steps.
    void OnInitialUpdate() override;
    void DeleteContents() override;
    void WrapChanged() override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnSize(unsigned nType, int cx, int cy) override;
    void OnTimer(unsigned nIdEvent) override;
    void OnDestroy() override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void ImprimirCabecalhoRodape(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    void OnTextNotFound(const std::string& texto) override;

    // Commands.
    void OnArquivoConfigurarPagina();
    void OnArquivoImprimir();
    void OnArquivoImprimirDireto();
    void OnArquivoVisualizar();
    void OnInserirDataHora();
    void OnFormatarParagrafo();
    void OnFormatarTabulacao();
    // Inserir › Objeto: a picture file (PNG, JPEG or BMP) at the selection.
    void OnInserirObjeto();
    void OnCor(unsigned nId);
    void OnPrinterChanged();

    // The format bar.
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);
    void OnFocoBarra(NMHDR* pNotificacao, long* pResultado);
    void OnPerdaFocoBarra(NMHDR* pNotificacao, long* pResultado);
    void OnRetornoBarra(NMHDR* pNotificacao, long* pResultado);

    // The context menu's items: menu 191's popup without the pen entries.
    std::vector<ItemMenu> GetContextMenu(unsigned nTipoSelecao) override;
    // Clipboard: a copy carries the range as the report's own object too; a paste of one
    // streams its RTF into the selection.
    QMimeData* GetClipboardData(const CHARRANGE& faixa) override;
    bool QueryAcceptData(const QMimeData* dados, bool bColar, bool& bFeito) override;

    // The header and page number of a page (for a live link only); origem: where the device's
    // printable area starts on the paper, in its logical units.
    void DesenharCabecalho(CDC* pDC, CPrintInfo* pInfo, Ponto origem);
    // The margin guides of the preview.
    void DesenharGuiasMargens(CDC* pDC, Ponto origem);

    // What the ruler asks.
    void ObterFormatoParagrafo(PARAFORMAT& pf) override;
    void DefinirFormatoParagrafo(const PARAFORMAT& pf) override;
    QSize ObterTamanhoPapel() const override;
    RECT ObterMargensPagina() const override;
    QWidget* JanelaTexto() const override;
    QRect ObterRetanguloFormatacao() const override;
    int ObterRolagemHorizontal() const override;

    // Character formats equal for the plain-text test: all but the character set.
    static bool FormatosIguais(const CHARFORMAT& a, const CHARFORMAT& b);
    // Paragraph formats equal for the plain-text test: all but the alignment.
    static bool FormatosIguais(const PARAFORMAT& a, const PARAFORMAT& b);

    unsigned m_nTimerItens = 0;
    int m_bAtualizarItens = 0;
    int m_bImprimindo = 0;
    PARAFORMAT m_pfPadrao;
    CHARFORMAT m_cfPadraoRich;
    CHARFORMAT m_cfPadraoTexto;
    CFont m_fonteNormal;
    CFont m_fonteNegrito;
    LOGFONT m_lfNormal;
    LOGFONT m_lfNegrito;
    int m_nAlturaLinha = 0;
    unsigned char m_bVisualizando = 0;
    QPointer<CMDIChildWnd> m_pFrameEstudo;
    CQuorimexDoc* m_pDocEstudo = nullptr;
    int m_bFocoBarraFormatacao = 0;

    // The number of item updates run (what the delayed update saves).
    int m_nAtualizacoesItens = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void OnChange() override;

private:
    void AtualizarItens();
    void AdaptarImpressora();
    void HabilitarCombosFormatacao(bool bHabilitar);
    // Margins in the view's printout: from the study, else as they are.
    void DefinirMargens(const RECT& r);
};
