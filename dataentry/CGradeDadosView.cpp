/*
 * Provides what a grid view needs whatever its records are: following the current cell, mirroring
 * it in the edit bar, moving on with Enter, pasting, marking the study modified and printing. Grid
 * signals and keys reach virtual handlers, where a derived view decides what a cell means. Pasted
 * text goes through ColarTexto, which hands its lines to ColarLinha, then calls ColagemTerminada
 * and, if something changed, Modificado. LigarBarra has to run after m_pBarra is set, because only
 * then do the editor's keys reach the event filter.
 */
#include "dataentry/CGradeDadosView.h"

#include "dataentry/CBarraEdicao.h"
#include "dataentry/TextoColagem.h"
#include "platform/core/Cp1252.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>

CGradeDadosView::CGradeDadosView(unsigned nIDD) : CFormView(nIDD) {
    // The lambdas call virtual methods when the signal arrives, so a derived view's override runs.
    // Passing this as context ends the connections when the view is destroyed.
    QObject::connect(&m_wndGrade, &CMSHFlexGrid::CellEntered, this, [this] { OnEnterCellGrid(); });
    QObject::connect(&m_wndGrade, &CMSHFlexGrid::Click, this, [this] { OnClickGrid(); });
    QObject::connect(&m_wndGrade, &CMSHFlexGrid::Scrolled, this, [this] { OnScrollGrid(); });
    m_wndGrade.installEventFilter(this);

    MapaDe(this)
        .Comando(ID_FILE_PRINT, &CGradeDadosView::OnFilePrint)
        .Comando(ID_FILE_PRINT_DIRECT, &CGradeDadosView::OnFilePrintDirect)
        .Comando(ID_FILE_PRINT_PREVIEW, &CGradeDadosView::OnVisualizarImpressao)
        .Comando(CBarraEdicao::IDC_DIRECAO_ENTER, &CGradeDadosView::OnDirecaoEnter)
        .Comando(CBarraEdicao::IDC_FECHAR, &CGradeDadosView::OnFechar)
        .Comando(ID_EDIT_COPY, &CGradeDadosView::OnEditCopy)
        .Comando(ID_EDIT_PASTE, &CGradeDadosView::OnEditPaste)
        .NotificacaoDados(NF_OBTER_FORMATO, ID_FORMATACAO, &CGradeDadosView::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, ID_FORMATACAO, &CGradeDadosView::OnAplicarFormato);
}

CGradeDadosView::~CGradeDadosView() = default;

// Null when there is no document or it is of another class, so callers test the result.
CQuorimexDoc* CGradeDadosView::Documento() const { return dynamic_cast<CQuorimexDoc*>(GetDocument()); }

// Full access lifts the protection. Without a document or a loaded study the answer is false, so
// this does not tell whether there is anything to edit.
bool CGradeDadosView::Protegido() const {
    CQuorimexDoc* d = Documento();
    return d && d->m_pEstudo && d->m_pEstudo->bProtegido && !d->m_pEstudo->bAcessoTotal;
}

QLineEdit* CGradeDadosView::Editor() const { return m_pBarra ? m_pBarra->Editor() : nullptr; }

std::string CGradeDadosView::NumeroLinha(int n) {
    // Pads to four places: 7 becomes "   7". A longer number is not cut, and 16 bytes hold any
    // 32-bit int.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", n);
    return buf;
}

void CGradeDadosView::NumerarLinhas(int nLinhas) {
    for (int l = 1; l <= nLinhas; ++l) m_wndGrade.SetCellText(l, 1, NumeroLinha(l));
}

void CGradeDadosView::CabecalhoColunasFixas(const std::string& tituloNome, const RegistroEstudo& r, int nTipo) {
    m_wndGrade.SetCellText(0, 1, "Dado");
    m_wndGrade.SetCellText(0, COLUNA_NOME, tituloNome);
    m_wndGrade.SetCellText(0, COLUNA_UNIDADE, "Unid.");
    for (int c = 1; c <= COLUNA_UNIDADE; ++c) m_wndGrade.SetCellBold(0, c, true);
    m_wndGrade.SetColWidth(0, 200);
    m_wndGrade.SetColWidth(1, 566);
    // A negative kind has no stored widths, and using it as an index would read outside the
    // arrays.
    if (nTipo < 0) return;
    m_wndGrade.SetColWidth(COLUNA_NOME, r.anLarguraNome[nTipo]);
    m_wndGrade.SetColWidth(COLUNA_UNIDADE, r.anLarguraUnidade[nTipo]);
}

void CGradeDadosView::EstiloGrade() {
    m_wndGrade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);
    m_wndGrade.SetGridColor(GetSysColor(COLOR_BTNSHADOW));
    m_wndGrade.SetColor18(GetSysColor(COLOR_WINDOW));
}

void CGradeDadosView::CabecalhoDuasLinhas() {
    // Doubles the present height, so a second call would double it again.
    m_wndGrade.SetRowHeight(0, 2 * m_wndGrade.GetRowHeight(0));
    m_wndGrade.SetWordWrap(true);
}

void CGradeDadosView::AcomodarTitulos() {
    const long nTitulos = m_wndGrade.AlturaTextoLinha(0);
    // The header row only grows; titles that already fit leave its height alone.
    if (nTitulos > m_wndGrade.GetRowHeight(0)) m_wndGrade.SetRowHeight(0, nTitulos);
}

void CGradeDadosView::OnSize(unsigned, int cx, int cy) { m_wndGrade.setGeometry(0, 0, cx, cy); }

void CGradeDadosView::EsconderBotoesBarra(std::initializer_list<unsigned> ids) {
    if (!m_pBarra) return;
    for (unsigned id : ids)
        if (CWnd* b = m_pBarra->GetDlgItem(id)) b->ShowWindow(SW_HIDE);
}

void CGradeDadosView::LigarBarra() {
    if (!m_pBarra) return;
    m_pBarra->DefinirGrade(&m_wndGrade);
    if (QLineEdit* e = Editor()) e->installEventFilter(this);
}

// Without bValores an earlier value change stays marked, so a later change of name cannot hide it.
void CGradeDadosView::Modificado(bool bValores) {
    m_bModificado = 1;
    if (bValores) m_bValoresAlterados = 1;
    if (CQuorimexDoc* d = Documento()) d->SetModifiedFlag(true);
}

bool CGradeDadosView::EntrarCelula(int& r, int& c, std::string& texto) {
    // Filling the grid moves its current cell too, and those moves must not reach the editor.
    if (m_bPreenchendo || !m_pBarra) return false;
    r = int(m_wndGrade.GetRow());
    c = int(m_wndGrade.GetCol());
    texto = m_wndGrade.GetCellText(r, c);
    if (QLineEdit* e = Editor()) e->setText(QString::fromStdString(texto));
    // The position is recorded even when the cell is a header and the result is false;
    // OnSelchangeEstado later writes to this cell.
    m_nLinhaAtual = r;
    m_nColunaAtual = c;
    return r != 0 && c != 0;
}

void CGradeDadosView::MostrarCelulaNaBarra(int r, int c, const std::string& texto, const std::string& tituloNome,
                                           const std::string& tituloValor) {
    if (!m_pBarra) return;
    if (c == COLUNA_NOME)
        m_pBarra->MostrarCelula(CBarraEdicao::RotuloCelula(r, tituloNome), CBarraEdicao::LIMITE_NOME, texto);
    else if (c == COLUNA_UNIDADE)
        m_pBarra->MostrarCelula(CBarraEdicao::RotuloCelula(r, "Unidade"), CBarraEdicao::LIMITE_UNIDADE, texto);
    else
        m_pBarra->MostrarCelula(CBarraEdicao::RotuloCelulaCortado(r, tituloValor), CBarraEdicao::LIMITE_VALOR, texto);
}

bool CGradeDadosView::GravarNomeUnidade(RegistroItem& it, long r, long c, std::string_view texto) {
    if (c == COLUNA_NOME) {
        // The grid works in UTF-8 and the record in code page 1252. The cell is filled again from
        // the stored text, so it shows what was really kept after cutting and conversion.
        cp1252::deUtf8(CortarCampoColagem(texto, CBarraEdicao::LIMITE_NOME), it.szNome);
        m_wndGrade.SetCellText(r, c, cp1252::paraUtf8(it.szNome));
    } else if (c == COLUNA_UNIDADE) {
        // One byte of szUnidade is reserved for the terminating zero.
        cp1252::deUtf8(CortarCampoColagem(texto, sizeof it.szUnidade - 1), it.szUnidade);
        m_wndGrade.SetCellText(r, c, cp1252::paraUtf8(it.szUnidade));
    } else {
        // Nothing was written: the column belongs to the caller, which treats it as a value.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- updates and activation
void CGradeDadosView::OnUpdate(CViewBase*, long, void*) {
    if (!m_pBarra) return;
    // Without its lists the grid has no record to edit.
    const bool bEditavel = !Protegido() && !m_bSemListas;
    for (unsigned id : {CBarraEdicao::IDC_EDICAO, CBarraEdicao::IDC_INCLUIR})
        if (CWnd* w = m_pBarra->GetDlgItem(id)) w->EnableWindow(bEditavel);
}

void CGradeDadosView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) {
    // The navigation bar is hidden while this view is active or in print preview, and shown
    // otherwise.
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->MostrarBarraNavegacao(!(bActivate || m_bVisualizando));
    QWidget* foco = QApplication::focusWidget();
    if (bActivate && foco && isAncestorOf(foco)) return; // the focus stays where it was
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this) m_wndGrade.setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- keys
void CGradeDadosView::AvancarComEnter() {
    m_wndGrade.setFocus(Qt::OtherFocusReason);
    // A made-up arrow key lets the grid move by its own rules, edges included. The focus is set
    // first because Enter may have come from the editor or the state list.
    QKeyEvent seta(QEvent::KeyPress, m_bEnterDireita ? Qt::Key_Right : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_wndGrade, &seta);
    // On the last row or column the arrow may not move the cell, so no cell entry would refresh
    // the editor.
    if (QLineEdit* e = Editor()) e->setText(QString::fromStdString(m_wndGrade.GetText()));
}

bool CGradeDadosView::Caractere(const QKeyEvent& k) {
    const QString t = k.text();
    // Shift is allowed, since it only changes the character; with Ctrl, Alt or Meta the key is a
    // command and not text.
    return !t.isEmpty() && t.at(0).isPrint() &&
           !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void CGradeDadosView::DigitarNoEditor(const QKeyEvent& k) {
    QLineEdit* e = Editor();
    if (!e) return;
    e->setFocus(Qt::OtherFocusReason);
    // With everything selected, the first character replaces the old content, as expected when
    // typing over a cell.
    e->selectAll();
    QKeyEvent copia(QEvent::KeyPress, k.key(), k.modifiers(), k.text());
    QCoreApplication::sendEvent(e, &copia);
}

void CGradeDadosView::OnDirecaoEnter() {
    m_bEnterDireita = m_bEnterDireita ? 0 : 1;
    if (m_pBarra) m_pBarra->MostrarDirecaoEnter(m_bEnterDireita != 0);
    m_wndGrade.setFocus(Qt::OtherFocusReason);
}

void CGradeDadosView::OnFechar() {
    CQuorimexDoc* d = Documento();
    if (!d) return;
    // The close request is posted, so this handler finishes before the frame and the view in it
    // are destroyed.
    if (CFrameWnd* f = MolduraNoEstudo(*d)) f->PostMessage(WM_CLOSE);
}

void CGradeDadosView::SoltarEstudo(CQuorimexDoc& d) {
    // A reference to the document's own pointer, so setting it to null clears it there. That
    // happens only if it still names this view's frame.
    CFrameWnd*& f = MolduraNoEstudo(d);
    if (f && f == GetParentFrame()) f = nullptr;
    if (d.m_bListasCarregadas) d.LiberarListas();
}

void CGradeDadosView::ColocarSobreCelula(QWidget* w) {
    // The grid gives the cell's place in twips; it is converted to pixels and then to viewport
    // coordinates, so the widget is expected to be a child of the viewport.
    const QPoint p = m_wndGrade.viewport()->mapFrom(
        &m_wndGrade, QPoint(m_wndGrade.TwipsParaPixelsX(m_wndGrade.GetCellLeft()),
                            m_wndGrade.TwipsParaPixelsY(m_wndGrade.GetCellTop())));
    w->setGeometry(p.x(), p.y(), m_wndGrade.TwipsParaPixelsX(m_wndGrade.GetCellWidth()),
                   m_wndGrade.TwipsParaPixelsY(m_wndGrade.GetCellHeight()));
}

// ---------------------------------------------------------------- clipboard
void CGradeDadosView::OnEditCopy() { CopiarSelecaoGrade(m_wndGrade); }

void CGradeDadosView::OnEditPaste() {
    // No text means there is nothing to paste, and the grid is left untouched.
    if (std::optional<std::string> texto = TextoParaColar(Protegido(), m_wndGrade)) ColarTexto(*texto);
}

void CGradeDadosView::ColarTexto(const std::string& texto) {
    if (Protegido()) {
        AfxMessageBox(IDP_MODELO_PROTEGIDO, MB_OK);
        return;
    }
    if (!ColagemPossivel()) return;
    CWaitCursor espera;
    const long r0 = m_wndGrade.GetRow(), c0 = m_wndGrade.GetCol();
    if (r0 < 1 || c0 < COLUNA_NOME) return;
    bool bAlterou = false, bValores = false;
    // The former redraw state is put back at the end, so a caller that had already switched
    // drawing off keeps it off.
    const bool bRedesenhar = m_wndGrade.GetRedraw();
    m_wndGrade.SetRedraw(false);
    const std::vector<LinhaColagem> linhas = LerTextoColagem(texto);
    for (std::size_t nl = 0; nl < linhas.size(); ++nl) {
        const long r = r0 + long(nl);
        // A paste adds no rows. In a grid of 11 rows with the header, five lines pasted at row 9
        // fill rows 9 and 10 and the other three are dropped.
        if (r >= m_wndGrade.GetRows()) break;
        ColarLinha(r, c0, linhas[nl], bAlterou, bValores);
    }
    // Runs while drawing is still off, so the recalculated cells appear together with the pasted
    // ones.
    ColagemTerminada();
    m_wndGrade.SetRedraw(bRedesenhar);
    if (QLineEdit* e = Editor()) e->setText(QString::fromStdString(m_wndGrade.GetText()));
    if (bAlterou) Modificado(bValores);
}

// ---------------------------------------------------------------- format bar
void CGradeDadosView::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    if (pNotificacao) reinterpret_cast<NMFORMATACAO*>(pNotificacao)->cf = m_formatoCaracteres;
    if (pResultado) *pResultado = 1;
}

void CGradeDadosView::OnAplicarFormato(NMHDR*, long* pResultado) {
    if (pResultado) *pResultado = 1;
}

// ---------------------------------------------------------------- printing
void CGradeDadosView::OnVisualizarImpressao() {
    // Set before the preview opens, so that an activation change during it keeps the navigation
    // bar hidden.
    m_bVisualizando = 1;
    OnFilePrintPreview();
}

void CGradeDadosView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) {
    // Cleared before the base class call, so an activation raised while the preview closes already
    // sees the normal state.
    m_bVisualizando = 0;
    CFormView::OnEndPrintPreview(pDC, pInfo, pView);
}

bool CGradeDadosView::OnPreparePrinting(CPrintInfo* pInfo) {
    // A grid whose lists could not be loaded has nothing to print.
    if (m_bSemListas) return false;
    return DoPreparePrinting(pInfo);
}

void CGradeDadosView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CFormView::OnPrepareDC(pDC, pInfo);
    // Printing works in tenths of a millimetre with y growing upwards, so positions down the page
    // are negative. It is set after the base class call so that it is the mode in force.
    pDC->SetMapMode(MM_LOMETRIC);
}

void CGradeDadosView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    m_impressao.Imprimir(Documento(), pDC, pInfo, m_wndGrade, SubtituloImpressao());
}

void CGradeDadosView::OnDraw(CDC* pDC) {
    // On screen the grid widget paints itself; only a printer or preview context is drawn here.
    if (pDC->IsPrinting()) m_impressao.Desenhar(Documento(), pDC, m_wndGrade, SubtituloImpressao());
}

void CGradeDadosView::OnEndPrinting(CDC*, CPrintInfo*) { m_impressao.Terminar(); }
