/*
 * Shows and edits one kind of the study's data items in a grid. OnInitialUpdate loads the lists
 * through the document, sizes the grid from the list it received, writes titles, widths and cells,
 * and only then enters the first cell. Grid row n shows list entry n - 1, because row 0 is the
 * header, and data columns start after COLUNAS_FIXAS_GRADE. The view registers itself as the
 * document's pending edit, which the frame consults on closing, and withdraws in its destructor.
 * Calculation and results are passed on to the frame of the document's first view.
 */
#include "dataentry/CExibirDados.h"

#include "dataentry/CBarraEdicao.h"
#include "dataentry/CDadosAdicionar.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/TabelasTipoDado.h"
#include "dataentry/TextoColagem.h"
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "platform/AreaTransferencia.h"
#include "platform/core/Cp1252.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kGradeColunaNome = CGradeDadosView::COLUNA_NOME;
constexpr int kGradeColunaUnidade = CGradeDadosView::COLUNA_UNIDADE;

} // namespace

CExibirDados::CExibirDados() : CGradeDadosView(IDD) {
    // As a child of the view the grid is found by the frame's findChild when the window closes and
    // the column widths are kept.
    m_wndGrade.setParent(this);
    QObject::connect(&m_wndGrade, &CMSHFlexGrid::MouseDown, this,
                     [this](short b, short s, long x, long y) { OnMouseDownGrid(b, s, x, y); });

    MapaDe(this)
        .Comando(ID_CALCULAR, &CExibirDados::OnCalcular)
        .Comando(ID_RESULTADOS, &CExibirDados::OnResultados)
        .Atualizar(ID_RESULTADOS,
                   [this](CCmdUI* ui) { ui->Enable(Documento() && Documento()->m_pEstudo && Estudo().bCalculado); })
        .Comando(CBarraEdicao::IDC_ADICIONAR, &CExibirDados::AdicionarLinha)
        .Comando(CBarraEdicao::IDC_EXCLUIR, &CExibirDados::ExcluirLinha)
        .Notificacao(EN_KILLFOCUS, CBarraEdicao::IDC_EDICAO, &CExibirDados::OnKillfocusEdicao)
        .Comando(ID_DADOS_ADICIONAR, &CExibirDados::OnDadosAdicionar)
        .Atualizar(ID_DADOS_ADICIONAR, [this](CCmdUI* ui) { ui->Enable(TipoAdicionaLinhas(m_nTipoDado)); })
        .Atualizar(ID_EDIT_PASTE, [](CCmdUI* ui) { ui->Enable(area_transferencia::TemTexto()); })
        .Comando(ID_FORMATAR_NEGRITO, &CExibirDados::OnFormatarNegrito)
        .Comando(ID_FORMATAR_ITALICO, &CExibirDados::OnFormatarItalico)
        .Comando(ID_FORMATAR_SUBLINHADO, &CExibirDados::OnFormatarSublinhado)
        .Comando(ID_FORMATAR_COR, &CExibirDados::OnFormatarCor)
        .Atualizar(ID_FORMATAR_NEGRITO, [this](CCmdUI* ui) { AtualizarFormato(ui, 0); })
        .Atualizar(ID_FORMATAR_ITALICO, [this](CCmdUI* ui) { AtualizarFormato(ui, 1); })
        .Atualizar(ID_FORMATAR_SUBLINHADO, [this](CCmdUI* ui) { AtualizarFormato(ui, 2); })
        .Atualizar(ID_FORMATAR_COR, [this](CCmdUI* ui) { HabilitarEstilo(ui); })
        .Comando(ID_FILE_SAVE, &CExibirDados::OnFileSave)
        .NotificacaoDados(NM_RETURN, ID_FORMATACAO, &CExibirDados::OnRetornoFormatacaoBarra);
}

CExibirDados::~CExibirDados() {
    // Only this view's own registration is withdrawn; if another window has registered since, its
    // entry stays.
    if (CQuorimexDoc* d = Documento(); d && d->m_pEdicaoPendente == this) d->m_pEdicaoPendente = nullptr;
}

// Needs a document with a study, as both pointers are dereferenced; the ID_RESULTADOS update
// handler tests them first for that reason.
RegistroEstudo& CExibirDados::Estudo() const { return *Documento()->m_pEstudo; }
int CExibirDados::Secao() const { return SecaoDoTipoDado(m_nTipoDado); }

// Turns a grid row into its record. The header row gives null, and so does a row past the shorter
// of grid count and list: with m_nLinhas 5 and 3 records, row 3 is the last that has one.
RegistroItem* CExibirDados::ItemDaLinha(int nLinha) const {
    if (!m_pLista || nLinha < 1 || nLinha > std::min(m_nLinhas, m_pLista->GetSize())) return nullptr;
    return (*m_pLista)[nLinha - 1];
}

unsigned CExibirDados::OnHelpHitTest() const { return ContextoAjudaTipoDado(m_nTipoDado); }

void CExibirDados::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRADE, m_wndGrade);
    // Looked up once only. OnInitialUpdate later moves the state list into the grid's viewport,
    // and further exchanges keep the pointer found here.
    if (!m_wndEstado) m_wndEstado = qobject_cast<QComboBox*>(ControleFilho(IDC_ESTADO));
}

// ---------------------------------------------------------------- initial update
void CExibirDados::OnInitialUpdate() {
    m_bVisualizando = 0;
    CQuorimexDoc* pDoc = Documento();
    // m_pBarra is set only when the parent is a data frame, so its uses are guarded.
    if (auto* f = dynamic_cast<CDadosFrame*>(GetParentFrame())) m_pBarra = &f->m_barraEdicaoDados;
    if (m_pBarra) m_pBarra->CarregarBotoes();
    if (!pDoc || !pDoc->m_pEstudo) {
        m_bSemListas = 1;
        CFormView::OnInitialUpdate();
        return;
    }
    RegistroEstudo& r = Estudo();
    m_nTipoDado = r.nTipoDado;
    const int k = m_nTipoDado;
    const int nLista = ListaDoTipoDado(k);
    if (!TipoMostraBotoesLinhas(k)) EsconderBotoesBarra({CBarraEdicao::IDC_ADICIONAR, CBarraEdicao::IDC_EXCLUIR});

    m_bModificado = m_bValoresAlterados = m_bEnterFormatacao = 0;
    // Read before the lists are loaded and before the first row can be added, so it tells changes
    // made elsewhere from those of this window.
    m_bOutrasAlteracoes = pDoc->IsModified();
    CWaitCursor espera;
    // The records first, through the document's checked load, and the grid sized from the
    // list it read: a count in the file's head that no list can have, or that the file
    // cannot hold, never sizes anything.
    const bool bListas = pDoc->CarregarListas();
    m_pLista = bListas ? pDoc->GetLista(nLista) : nullptr;
    m_nLinhas = m_pLista ? m_pLista->GetSize() : 0;
    m_nIncluidos = m_pLista ? r.anIncluidos[nLista] : 0;
    m_nColunas = ColunasTipoDado(k);

    // Has to come before the grid is touched: the base class's initial update runs the data
    // exchange, which attaches m_wndGrade and finds m_wndEstado.
    CFormView::OnInitialUpdate();
    if (m_wndEstado) m_wndEstado->installEventFilter(this);
    LigarBarra();

    m_bPreenchendo = true;
    m_wndGrade.SetRedraw(false);
    if (k == TIPO_DADO_BENFEITORIAS && m_wndEstado) {
        // Rows tall enough for the state list to fit a cell.
        m_wndGrade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);
        m_wndGrade.SetRowHeightMin(20L * (m_wndEstado->fontMetrics().height() + 2));
    }
    m_wndGrade.SetCols(m_nColunas + COLUNAS_FIXAS_GRADE);
    // One row more than there are records, for the header: 12 records make 13 rows.
    m_wndGrade.SetRows(m_nLinhas + 1);
    m_wndGrade.SetFixedCols(2);
    CabecalhoDuasLinhas();

    // Guards the index into the width tables. A kind outside them passes -1 to the fixed columns
    // and gets width 0 in its data columns.
    const bool bTabela = k >= 0 && k < NUM_TIPOS_TABELA;
    CabecalhoColunasFixas(k >= 1 && k <= NUM_TIPOS_DADO ? g_szTitulosTipoDado[k] : "", r, bTabela ? k : -1);
    EstiloGrade();
    for (int i = 0; i < m_nColunas; ++i) {
        m_wndGrade.SetCellText(0, i + COLUNAS_FIXAS_GRADE, TituloColunaTipoDado(k, i));
        m_wndGrade.SetCellBold(0, i + COLUNAS_FIXAS_GRADE, true);
        // A hidden column is simply one of width 0. The frame skips such widths on closing, so the
        // stored width survives the hiding.
        m_wndGrade.SetColWidth(i + COLUNAS_FIXAS_GRADE,
                               ColunaOculta(k, i) || !bTabela ? 0 : r.anLarguraColuna[i][k]);
    }
    AcomodarTitulos();
    PintarDerivadas(1, m_nLinhas);
    NumerarLinhas(m_nLinhas);

    if (!bListas) {
        // Nothing to show and nothing to touch: the grid keeps its header row alone and
        // every edit does nothing (the lists were never loaded).
        m_bSemListas = 1;
        OnUpdate(nullptr, 0, nullptr); // the bar's editor goes off
        m_wndGrade.SetRedraw(true);
        m_bPreenchendo = false;
        // The box runs its own event loop, so redraw and the filling flag are restored before it
        // opens.
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
        return;
    }
    if (!m_pLista) m_bSemListas = 1;
    // From here the frame's close can ask this view whether anything was edited. The step is not
    // reached when the lists could not be loaded.
    pDoc->m_pEdicaoPendente = this;
    m_bPreenchendo = false;
    // The count as read, kept because AdicionarLinha may raise m_nLinhas; the equipment step
    // further down needs to know whether there were records at all.
    const int nLinhasLidas = m_nLinhas;
    if (m_nLinhas > 0)
        PreencherGrade();
    else
        AdicionarLinha();
    m_bPreenchendo = true;
    // The header becomes fixed only once a data row stands below it, since the grid needs at least
    // one row that is not fixed.
    if (m_wndGrade.GetRows() > 1) m_wndGrade.SetFixedRows(1);
    if (m_wndGrade.GetRows() > 1) {
        m_wndGrade.SetRow(1);
        m_wndGrade.SetCol(kGradeColunaNome);
    }
    m_bEnterDireita = 1;
    if (m_pBarra) m_pBarra->MostrarDirecaoEnter(true);

    m_strFonte = m_wndGrade.GetFont().GetName();
    // A Windows face name holds 31 characters and its terminator, so a longer font name is cut.
    m_formatoCaracteres = FormatoCaracteresPadrao(m_strFonte.substr(0, 31));
    if (m_wndEstado) {
        // Inside the viewport the list shares the cells' coordinates and is clipped with them. It
        // stays hidden until a state cell needs it.
        m_wndEstado->setParent(m_wndGrade.viewport());
        m_wndEstado->hide();
        m_wndEstado->clear();
        // Filled in the order of the table PreencherGrade takes its cell texts from, so an item's
        // index and a cell's state index agree.
        for (const char* s : g_szEstadosConservacao) m_wndEstado->addItem(QString::fromUtf8(s));
        // activated is emitted for a choice by the user, not when code sets the current index, so
        // preparing the list for a cell does not count as an edit.
        QObject::connect(m_wndEstado.data(), QOverload<int>::of(&QComboBox::activated), this,
                         [this](int) { OnSelchangeEstado(); });
    }
    m_bPreenchendo = false;
    m_wndGrade.SetRedraw(true);

    if (k == TIPO_DADO_EQUIPAMENTOS && nLinhasLidas > 0 && m_pLista) {
        // The accounting values follow the current year: recomputed and saved at once. (A
        // list that was empty got its blank row above: that is an edit, left to the user.)
        RecalcularTodasDerivadas();
        GravarEstudo();
    }

    // The starting cell was selected above while m_bPreenchendo was still true, so its entry is
    // handled here, with grid and bar complete.
    OnEnterCellGrid();
    m_wndGrade.show();
    m_wndGrade.setFocus(Qt::OtherFocusReason);
}

// Colours the kind's derived columns, a to b inclusive. Rows are clipped to those below the header
// that exist, so an empty list (1 to 0) paints nothing.
void CExibirDados::PintarDerivadas(int nLinhaInicial, int nLinhaFinal) {
    int a = 0, b = -1;
    if (!FaixaDerivadas(m_nTipoDado, a, b)) return;
    for (int l = std::max(nLinhaInicial, 1); l <= nLinhaFinal && l < m_wndGrade.GetRows(); ++l)
        for (int i = a; i <= b; ++i) m_wndGrade.SetCellBackColor(l, i + COLUNAS_FIXAS_GRADE, COR_DERIVADA);
}

// Decimals and percent form depend on the study, the kind and the column, so cell texts built here
// stay consistent for the same column.
std::string CExibirDados::TextoValor(int i, double dValor) const {
    return FormatarValorPercentual(dValor, CasasDecimaisColuna(Estudo(), m_nTipoDado, i),
                                   ColunaPercentual(m_nTipoDado, i) ? 1 : 0);
}

void CExibirDados::PreencherGrade() {
    if (!m_pLista) return;
    CWaitCursor espera;
    // OnInitialUpdate calls this with redraw already off and goes on writing afterwards, so the
    // former state is put back rather than redraw being turned on.
    const bool bRedesenhar = m_wndGrade.GetRedraw();
    m_wndGrade.SetRedraw(false);
    const int s = Secao();
    for (int l = 1; l <= m_nLinhas; ++l) {
        // The entry is taken without a test: m_nLinhas must not exceed the list's size here.
        const RegistroItem& it = *(*m_pLista)[l - 1];
        m_wndGrade.SetCellText(l, 0, it.bExcluido ? "*" : " ");
        // Records hold their text in code page 1252, while the grid takes UTF-8.
        m_wndGrade.SetCellText(l, kGradeColunaNome, cp1252::paraUtf8(it.szNome));
        m_wndGrade.SetCellText(l, kGradeColunaUnidade, cp1252::paraUtf8(it.szUnidade));
        // A colour of 0 means none was chosen, and the cell keeps the grid's own.
        if (it.nCorNome) m_wndGrade.SetCellForeColor(l, kGradeColunaNome, COLORREF(it.nCorNome));
        // Index 0 is bold, 1 italic and 2 underline, the same numbers the constructor hands to
        // AtualizarFormato.
        m_wndGrade.SetCellBold(l, kGradeColunaNome, it.abEstiloNome[0]);
        m_wndGrade.SetCellItalic(l, kGradeColunaNome, it.abEstiloNome[1]);
        m_wndGrade.SetCellUnderline(l, kGradeColunaNome, it.abEstiloNome[2]);
        if (it.nCorUnidade) m_wndGrade.SetCellForeColor(l, kGradeColunaUnidade, COLORREF(it.nCorUnidade));
        m_wndGrade.SetCellBold(l, kGradeColunaUnidade, it.abEstiloUnidade[0]);
        m_wndGrade.SetCellItalic(l, kGradeColunaUnidade, it.abEstiloUnidade[1]);
        m_wndGrade.SetCellUnderline(l, kGradeColunaUnidade, it.abEstiloUnidade[2]);
        // One record carries values for several sections. s picks this kind's, and the format
        // arrays are indexed by column first and then by the same s.
        const double* secao = it.Secao(s);
        for (int i = 0; i < m_nColunas; ++i) {
            const int c = i + COLUNAS_FIXAS_GRADE;
            // A state is stored as a number like any other value; it is turned into an index of
            // the state names instead of being formatted.
            if (ColunaEstado(m_nTipoDado, i))
                m_wndGrade.SetCellText(l, c, g_szEstadosConservacao[IndiceEstadoConservacao(secao[i])]);
            else
                m_wndGrade.SetCellText(l, c, TextoValor(i, secao[i]));
            m_wndGrade.SetCellBold(l, c, it.abNegrito[i][s]);
            m_wndGrade.SetCellItalic(l, c, it.abItalico[i][s]);
            m_wndGrade.SetCellUnderline(l, c, it.abSublinhado[i][s]);
            if (it.anCorCelula[i][s]) m_wndGrade.SetCellForeColor(l, c, COLORREF(it.anCorCelula[i][s]));
        }
    }
    m_wndGrade.SetRedraw(bRedesenhar);
}

// ---------------------------------------------------------------- format bar
void CExibirDados::OnRetornoFormatacaoBarra(NMHDR*, long*) { OnRetornoFormatacao(); }

void CExibirDados::OnRetornoFormatacao() {
    // Set before the focus moves, so that whatever the focus change sets off already sees it.
    m_bEnterFormatacao = 1;
    m_wndGrade.setFocus(Qt::OtherFocusReason);
}

// The command goes to the frame of the document's first view. It is posted, not sent, so it runs
// after this handler has returned to the message loop.
void CExibirDados::OnCalcular() {
    CQuorimexDoc* d = Documento();
    if (!d || d->GetViews().empty()) return;
    if (auto* v = dynamic_cast<CView*>(d->GetViews().front()))
        if (CFrameWnd* f = v->GetParentFrame()) f->PostMessage(WM_COMMAND, ID_CALCULAR);
}

void CExibirDados::OnResultados() {
    CQuorimexDoc* d = Documento();
    // The results are tested again here, because the command may arrive without the menu state
    // that ID_RESULTADOS's update handler gives.
    if (!d || d->GetViews().empty() || !d->m_pEstudo || !d->m_pEstudo->bCalculado) return;
    if (auto* v = dynamic_cast<CView*>(d->GetViews().front()))
        if (CFrameWnd* f = v->GetParentFrame()) f->PostMessage(WM_COMMAND, ID_RESULTADOS);
}

// ---------------------------------------------------------------- printing
void CExibirDados::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // One logical unit is a tenth of a millimetre and y grows upwards. The mode is set first
    // because Iniciar receives this same device context.
    pDC->SetMapMode(MM_LOMETRIC);
    m_impressao.Iniciar(Documento(), pDC, pInfo, m_wndGrade, m_nLinhas, m_nColunas + 3);
}
