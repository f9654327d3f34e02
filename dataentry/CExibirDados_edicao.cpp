// The data grid's editing: the cell editor, Enter, the state list, rows, clipboard, styles,
// saving and closing.
#include "dataentry/CExibirDados.h"

#include "dataentry/CBarraEdicao.h"
#include "dataentry/CDadosAdicionar.h"
#include "dataentry/TextoColagem.h"
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "model/TabelasTipoDado.h"
#include "platform/AreaTransferencia.h"
#include "platform/core/Cp1252.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kNome = CGradeDadosView::COLUNA_NOME;
constexpr int kUnidade = CGradeDadosView::COLUNA_UNIDADE;

// Typed text as a number: every "." (thousands) goes, "," is the decimal point, and the
// number is read from the start as far as it goes (no number: 0).
double LerDigitado(const std::string& texto) {
    // "1.234,5" becomes "1234.5" here, and a typed "1.5" becomes 15, since a point counts as a
    // thousands mark wherever it stands.
    std::string t;
    for (char c : texto) {
        if (c == '.') continue;
        t += c == ',' ? '.' : c;
    }
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool bNegativo = false;
    // The sign is taken off by hand because std::from_chars accepts no leading "+"; the minus is
    // put back on the result.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) bNegativo = t[i++] == '-';
    double d = 0;
    // Reading stops at the first character that does not fit, so "12abc" gives 12. Text without a
    // number, or a number outside the range of double, gives 0.
    if (std::from_chars(t.data() + i, t.data() + t.size(), d).ec != std::errc()) d = 0;
    return bNegativo ? -d : d;
}

// The index of a state of conservation pasted by its name; -1 when it names none.
int EstadoPorNome(const std::string& nome) {
    for (int i = 0; i < NUM_ESTADOS_CONSERVACAO; ++i)
        if (nome == g_szEstadosConservacao[i]) return i;
    return -1;
}

// Closes the gap left by a removed element. With {a, b, c, d}, nDe = 1 and nAte = 3 the array
// becomes {a, c, d, 0}. An nDe beyond the clamped nAte changes nothing, so a position the array
// does not hold can be passed.
template <class T, std::size_t N>
void Deslocar(T (&a)[N], int nDe, int nAte) {
    // a[nDe .. nAte - 1] = a[nDe + 1 .. nAte]; a[nAte] = 0 (within the array).
    nAte = std::min(nAte, int(N) - 1);
    for (int j = nDe; j < nAte; ++j) a[j] = a[j + 1];
    if (nAte >= nDe && nAte >= 0) a[nAte] = T{};
}

} // namespace

// Once both marks are cleared, OnDestroy leaves the study's modified mark alone. If the grid is
// edited again and closed without saving, the mark goes back to false, as no other change is then
// pending.
void CExibirDados::EdicaoGravada() {
    m_bModificado = 0;
    m_bOutrasAlteracoes = false;
}

// ---------------------------------------------------------------- entering a cell
void CExibirDados::OnEnterCellGrid() {
    int r = 0, c = 0;
    std::string texto;
    // False while rows are being filled in, when there is no bar, and for the header row or column
    // 0; the bar then keeps its last label.
    if (!EntrarCelula(r, c, texto)) return;
    const int i = c - COLUNAS_FIXAS_GRADE;
    // A derived cell is calculated and a state cell is chosen from the list, so neither is typed.
    // Disabling the editor also stops typing that starts in the grid, because eventFilter tests
    // isEnabled before passing a character on.
    const bool bSomenteLeitura =
        (i >= 0 && (ColunaDerivada(m_nTipoDado, i) || ColunaEstado(m_nTipoDado, i))) || Protegido() || m_bSemListas;
    if (QLineEdit* e = Editor()) e->setEnabled(!bSomenteLeitura);
    const std::string marca = m_wndGrade.GetCellText(r, 0);
    if (marca.empty()) return;
    // Column 0 carries the row's mark, and "*" stands for a row left out. ExcluirLinha reads the
    // same mark to decide whether m_nIncluidos goes down.
    if (auto* b = m_pBarra->Controle<CButton>(CBarraEdicao::IDC_INCLUIR)) b->SetCheck(marca != "*");
    const bool bTipo = m_nTipoDado >= 0 && m_nTipoDado <= NUM_TIPOS_DADO;
    MostrarCelulaNaBarra(r, c, texto, bTipo ? g_szTitulosTipoDado[m_nTipoDado] : "", TituloColunaTipoDado(m_nTipoDado, i));
    if (i >= 0) {
        if (ColunaEstado(m_nTipoDado, i))
            MostrarComboEstado();
        else if (m_wndEstado)
            m_wndEstado->hide();
    }
}

// ---------------------------------------------------------------- commit
void CExibirDados::GravarValor(int nLinha, int nColuna, double dValor) {
    // The index into the record is the grid column less the fixed ones. A row without a record, or
    // a column outside the kind's m_nColunas, is ignored without a message.
    RegistroItem* it = ItemDaLinha(nLinha);
    const int i = nColuna - COLUNAS_FIXAS_GRADE;
    if (!it || i < 0 || i >= m_nColunas) return;
    it->Secao(Secao())[i] = dValor;
    m_wndGrade.SetCellText(nLinha, nColuna, TextoValor(i, dValor));
}

// Commits the editor's text to the grid's current cell. GravarNomeUnidade takes the name and unit
// columns; for any other column it returns false and the text is read by LerDigitado and stored by
// GravarValor.
void CExibirDados::OnKillfocusEdicao() {
    QLineEdit* e = Editor();
    if (!e || !m_pLista || Protegido()) return;
    const int r = int(m_wndGrade.GetRow()), c = int(m_wndGrade.GetCol());
    RegistroItem* it = ItemDaLinha(r);
    if (!it || c < kNome) return;
    const int i = c - COLUNAS_FIXAS_GRADE;
    // The text of these cells is not input: derived values come from the calculation, states from
    // the list, and hidden columns are not used by the kind.
    if (i >= 0 && (ColunaDerivada(m_nTipoDado, i) || ColunaEstado(m_nTipoDado, i) || ColunaOculta(m_nTipoDado, i)))
        return;
    const std::string texto = e->text().toStdString();
    // A copy of the whole record, so that the comparison below notices a change in whichever field
    // the commit wrote.
    const RegistroItem antes = *it;
    bool bValor = false;
    if (!GravarNomeUnidade(*it, r, c, texto)) {
        GravarValor(r, c, LerDigitado(texto));
        bValor = true;
    }
    // The editor takes back what the cell now shows, which may differ from what was typed: a name
    // cut to its limit, or a number in the column's format.
    e->setText(QString::fromStdString(m_wndGrade.GetCellText(r, c)));
    // Leaving the editor without a change is no edit: the study stays as it was.
    if (std::memcmp(&antes, it, sizeof antes) == 0) return;
    // Derived columns wait until after the comparison, which therefore sees only what the user's
    // text changed. A new name or unit does not affect them.
    if (bValor) CalcularColunasDerivadas(r);
    Modificado(bValor);
}

// ---------------------------------------------------------------- keys
bool CExibirDados::eventFilter(QObject* o, QEvent* ev) {
    // Serves three widgets: the grid, the bar's editor and the state list. Returning true swallows
    // the key; returning false lets the widget handle it as usual.
    if (ev->type() != QEvent::KeyPress) return CFormView::eventFilter(o, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    QLineEdit* e = Editor();
    const bool bEnter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == m_wndEstado.data()) {
        // The list chooses with Enter while it is dropped down; otherwise Enter moves on.
        if (!bEnter || (m_wndEstado->view() && m_wndEstado->view()->isVisible())) return false;
    }
    if (bEnter) {
        if (o == e) return false; // the bar commits and hands the key to the grid
        const int r = int(m_wndGrade.GetRow()), c = int(m_wndGrade.GetCol());
        // Enter in the last column of the last row adds a row instead of moving. With 5 data
        // columns that is grid column 8. The flag m_bEnterFormatacao suppresses this for one
        // Enter.
        if (o == &m_wndGrade && r == m_nLinhas && c == m_nColunas + 3 && !m_bEnterFormatacao) {
            AdicionarLinha();
            return true;
        }
        // The flag is used up by this Enter, so the next one in the last cell adds a row again.
        m_bEnterFormatacao = 0;
        AvancarComEnter();
        return true;
    }
    // Arrows, Tab, Delete and shortcuts with Ctrl or Alt are left to the widget that has the
    // focus.
    if (!Caractere(*k)) return false;
    if (o == e) {
        // Typing marks only the grid as modified. The study's own mark and the value flag are set
        // by OnKillfocusEdicao, once the text is known to change the record.
        m_bModificado = 1;
        return false;
    }
    // A character typed on the grid starts an edit: DigitarNoEditor moves the focus and replays
    // the key there, so the grid must not receive it as well.
    if (o == &m_wndGrade && e && e->isEnabled() && m_pLista) {
        m_bModificado = 1;
        DigitarNoEditor(*k);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- state list
void CExibirDados::ColocarComboEstado() {
    if (m_wndEstado) ColocarSobreCelula(m_wndEstado);
}

// Opens the state list over the current cell, already showing the record's state. Nothing opens
// for a protected study, without the item lists, or on a row without a record.
void CExibirDados::MostrarComboEstado() {
    if (!m_wndEstado || Protegido() || m_bSemListas) return;
    RegistroItem* it = ItemDaLinha(int(m_wndGrade.GetRow()));
    if (!it) return;
    // The record keeps the state as a number in adBase[2], the same place OnSelchangeEstado writes
    // to, and it is turned into a list index here.
    m_wndEstado->setCurrentIndex(IndiceEstadoConservacao(it->adBase[2]));
    ColocarComboEstado();
    m_wndEstado->show();
    m_wndEstado->raise();
    m_wndEstado->setFocus(Qt::OtherFocusReason);
}

// Entering a state cell opens the list by itself; this covers a click on such a cell while the
// list is hidden. A visible list is left as it is, so its selection is not set again.
void CExibirDados::OnClickGrid() {
    if (!m_wndEstado || m_wndEstado->isVisible()) return;
    if (ColunaEstado(m_nTipoDado, int(m_wndGrade.GetCol()) - COLUNAS_FIXAS_GRADE)) MostrarComboEstado();
}

// The list is a separate widget laid over the cell and does not scroll with the grid, so it is
// placed again.
void CExibirDados::OnScrollGrid() {
    if (m_wndEstado && m_wndEstado->isVisible()) ColocarComboEstado();
}

void CExibirDados::OnSelchangeEstado() {
    if (!m_wndEstado || !m_pLista || Protegido()) return;
    // The target is the cell recorded by EntrarCelula when it was entered, not the grid's current
    // cell as in OnKillfocusEdicao.
    const int r = m_nLinhaAtual, c = m_nColunaAtual;
    RegistroItem* it = ItemDaLinha(r);
    // currentIndex is -1 when nothing is selected, and the range test below rejects it before it
    // can reach the record or the table of names.
    const int nEstado = m_wndEstado->currentIndex();
    if (!it || !ColunaEstado(m_nTipoDado, c - COLUNAS_FIXAS_GRADE) || nEstado < 0 ||
        nEstado >= NUM_ESTADOS_CONSERVACAO)
        return;
    it->adBase[2] = nEstado;
    m_wndGrade.SetCellText(r, c, g_szEstadosConservacao[nEstado]);
    Modificado(true);
    CalcularColunasDerivadas(r);
}

// ---------------------------------------------------------------- derived columns
void CExibirDados::MostrarDerivadas(int nLinha) {
    // The starting range is empty (0 to -1); FaixaDerivadas fills in the first and last derived
    // column, both included, or returns false when the kind has none.
    int a = 0, b = -1;
    RegistroItem* it = ItemDaLinha(nLinha);
    if (!it || !FaixaDerivadas(m_nTipoDado, a, b)) return;
    const double* secao = it->Secao(Secao());
    for (int i = a; i <= b; ++i)
        m_wndGrade.SetCellText(nLinha, i + COLUNAS_FIXAS_GRADE,
                               FormatarValorPercentual(secao[i], CASAS_DERIVADAS, ColunaPercentual(m_nTipoDado, i)));
}

void CExibirDados::CalcularColunasDerivadas(int nLinha) {
    if (m_nTipoDado < TIPO_DADO_BENFEITORIAS || m_nTipoDado > TIPO_DADO_CAIRES || !m_pLista) return;
    CalcularColunasDepreciacao(*m_pLista, m_nLinhas, nLinha, m_nTipoDado, Estudo().dCustoManutencaoRealizado,
                               AnoAtual());
    // The equipment calculation uses sums over the whole list, so an edit in one row can change
    // the derived values of the others. Each row is shown again, while the other kinds need only
    // the edited one.
    if (m_nTipoDado == TIPO_DADO_EQUIPAMENTOS)
        for (int l = 1; l <= m_nLinhas; ++l) MostrarDerivadas(l);
    else
        MostrarDerivadas(nLinha);
}

void CExibirDados::RecalcularTodasDerivadas() {
    if (m_nTipoDado < TIPO_DADO_BENFEITORIAS || m_nTipoDado > TIPO_DADO_CAIRES || !m_pLista) return;
    // The smaller of the two counts keeps the loops inside the list even if the grid's row count
    // is ahead of it.
    const int n = std::min(m_nLinhas, m_pLista->GetSize());
    if (m_nTipoDado == TIPO_DADO_EQUIPAMENTOS) {
        // Every row's CF, then the list's sums once: what recomputing each row in turn gives.
        for (int l = 0; l < n; ++l) CalcularCriticidade(*(*m_pLista)[l]);
        CalcularEquipamentos(*m_pLista, n, Estudo().dCustoManutencaoRealizado, AnoAtual());
    } else {
        for (int l = 1; l <= n; ++l)
            CalcularColunasDepreciacao(*m_pLista, n, l, m_nTipoDado, Estudo().dCustoManutencaoRealizado, AnoAtual());
    }
    // Cells are shown in a second pass because an equipment row's values are final only after the
    // sums of the whole list.
    for (int l = 1; l <= n; ++l) MostrarDerivadas(l);
}

// ---------------------------------------------------------------- rows
void CExibirDados::AdicionarLinha() {
    const int k = m_nTipoDado;
    if (!TipoAdicionaLinhas(k)) return;
    if (Protegido()) {
        AfxMessageBox(IDP_MODELO_PROTEGIDO, MB_OK);
        return;
    }
    if (!m_pLista) return;
    // Tested before any counter moves, so a refused call leaves m_nLinhas unchanged.
    // OnDadosAdicionar relies on that to stop its loop.
    if (m_nLinhas >= LimiteLinhasTipo(k)) {
        AfxMessageBox(IDP_MAXIMO_DADOS, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The row count, the included count, the item list and the grid must grow together: OnFileSave
    // writes the two counts as the description of the list. A new row has a blank mark, not "*",
    // so it counts as included.
    ++m_nLinhas;
    ++m_nIncluidos;
    m_pLista->Adicionar();
    // The mass balance holds one record per product at the same position, so a new product needs
    // its own record there.
    if (k == TIPO_DADO_PRODUTOS)
        if (CQuorimexDoc* d = Documento(); d && d->m_pBalancoMassa) d->m_pBalancoMassa->Adicionar();
    const bool bPreenchendo = m_bPreenchendo;
    // Adding the row and moving to it would otherwise run the cell entry handling on a half-built
    // row. The former value is put back afterwards, and OnEnterCellGrid is called once at the end.
    m_bPreenchendo = true;
    m_wndGrade.AddRow(" \t" + NumeroLinha(m_nLinhas));
    if (m_wndGrade.GetFixedRows() < 1) m_wndGrade.SetFixedRows(1);
    PintarDerivadas(m_nLinhas, m_nLinhas);
    m_wndGrade.SetRow(m_nLinhas);
    m_wndGrade.SetCol(kNome);
    m_wndGrade.SetTopRow(m_nLinhas);
    m_bPreenchendo = bPreenchendo;
    m_wndGrade.setFocus(Qt::OtherFocusReason);
    QKeyEvent inicio(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    // sendEvent delivers the key before it returns, which is what allows the event to live on the
    // stack.
    QCoreApplication::sendEvent(&m_wndGrade, &inicio);
    Modificado(true);
    OnEnterCellGrid();
}

void CExibirDados::OnDadosAdicionar() {
    if (!TipoAdicionaLinhas(m_nTipoDado)) return;
    CDadosAdicionar dlg;
    // The dialog starts with the room that is left: with 20 rows it offers 479 for kinds up to
    // TIPO_DADO_DEMAIS_INSUMOS and 979 for the later ones.
    dlg.m_nQuantidade = (m_nTipoDado <= TIPO_DADO_DEMAIS_INSUMOS ? 499 : 999) - m_nLinhas;
    if (dlg.DoModal() != IDOK) return;
    // Redrawing is off during the loop so that the grid is painted once and not after each added
    // row.
    m_wndGrade.SetRedraw(false);
    for (int n = 0; n < dlg.m_nQuantidade; ++n) {
        const int antes = m_nLinhas;
        AdicionarLinha();
        if (m_nLinhas == antes) break; // refused (limit, protection): the rest would be too
    }
    m_wndGrade.SetRedraw(true);
}

// Removes input d (0-based) from the mass balance of each product, m being the number of inputs
// before the removal. With m = 5 and d = 1, coefficients 2 to 4 move to 1 to 3 and position 4 is
// cleared, as far as the arrays reach.
void CExibirDados::RenumerarBalancoMassa(int d, int m) {
    CQuorimexDoc* doc = Documento();
    if (!doc || !doc->m_pBalancoMassa || d < 0 || d >= m) return;
    for (int p = 0; p < doc->m_pBalancoMassa->GetSize(); ++p) {
        RegistroBalancoMassa& b = *(*doc->m_pBalancoMassa)[p];
        Deslocar(b.adCoeficiente, d, std::min(m, MAX_INSUMOS_BALANCO) - 1);
        Deslocar(b.abCoproduto, d, std::min(m, MAX_INSUMOS_BALANCO) - 1);
        // Styles follow the grid's data columns: the inputs, then the five columns after them.
        const int nUltima = std::min(m + 4, NUM_COLUNAS_BALANCO - 1);
        Deslocar(b.abNegritoCoeficiente, d, nUltima);
        Deslocar(b.abItalicoCoeficiente, d, nUltima);
        Deslocar(b.abSublinhadoCoeficiente, d, nUltima);
        for (int j = d; j < nUltima; ++j) b.anCorCoeficiente[j] = b.anCorCoeficiente[j + 1];
        b.anCorCoeficiente[nUltima] = 0;
        // The critical input is kept as an index and has to follow the shift: after input 1 is
        // removed, 3 becomes 2, 0 stays 0 and 1 becomes -1.
        if (b.nInsumoCritico == d)
            b.nInsumoCritico = -1; // none: the product no longer names an input by mistake
        else if (b.nInsumoCritico > d)
            --b.nInsumoCritico;
    }
}

void CExibirDados::ExcluirLinha() {
    const int k = m_nTipoDado;
    if (!TipoExcluiLinhas(k)) return;
    if (Protegido()) {
        AfxMessageBox(IDP_MODELO_PROTEGIDO, MB_OK);
        return;
    }
    if (!m_pLista) return;
    // GetRows counts the header, so fewer than 3 means at most one data row, and the last one may
    // not be deleted.
    if (m_wndGrade.GetRows() < 3) {
        AfxMessageBox(IDP_DADO_NECESSARIO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int r = int(m_wndGrade.GetRow());
    if (r < 1 || r > m_nLinhas || r > m_pLista->GetSize()) return;
    char pergunta[64];
    // The precision pads with zeros: row 7 is asked about as "0007".
    std::snprintf(pergunta, sizeof pergunta, "Deseja excluir o dado %.4d ?", r);
    if (AfxMessageBox(pergunta, MB_YESNO) != IDYES) return;
    // RenumerarBalancoMassa needs the number of inputs before the removal, so it is kept before
    // m_nLinhas goes down.
    const int nAntes = m_nLinhas;
    --m_nLinhas;
    // The mark must be read before RemoveRow takes it away. A row marked "*" was not in the
    // included count, so deleting it changes neither that count nor the value flag.
    if (m_wndGrade.GetCellText(r, 0) != "*") {
        --m_nIncluidos;
        m_bValoresAlterados = 1;
    }
    m_bPreenchendo = true;
    m_wndGrade.RemoveRow(r);
    m_pLista->RemoverEm(r - 1);
    // A product is a record of the mass balance and a main input is a column inside each of those
    // records, hence a removal in one case and a shift in the other.
    if (CQuorimexDoc* d = Documento()) {
        if (k == TIPO_DADO_PRODUTOS && d->m_pBalancoMassa && r - 1 < d->m_pBalancoMassa->GetSize())
            d->m_pBalancoMassa->RemoverEm(r - 1);
        if (k == TIPO_DADO_INSUMOS_PRINCIPAIS) RenumerarBalancoMassa(r - 1, nAntes);
    }
    // The rows below have moved up one place, and GuardarEstilo and GuardarCor find the record by
    // the number in column 1, so the numbers must match the list again.
    NumerarLinhas(m_nLinhas);
    m_bPreenchendo = false;
    m_wndGrade.SetRow(r > 1 ? r - 1 : 1);
    m_wndGrade.SetCol(kNome);
    m_wndGrade.SetLeftCol(kNome);
    m_wndGrade.setFocus(Qt::OtherFocusReason);
    // The flags are set directly because Modificado(true) would also mark values as changed, which
    // was decided above from the row's mark.
    m_bModificado = 1;
    if (CQuorimexDoc* d = Documento()) d->SetModifiedFlag(true);
    OnEnterCellGrid();
}

// ---------------------------------------------------------------- clipboard
bool CExibirDados::ColagemPossivel() const { return m_pLista != nullptr; }

// Pastes one line of fields from column c0 rightwards. Both flags are only ever raised here, so
// they add up over all the lines that ColarTexto passes in.
void CExibirDados::ColarLinha(long r, long c0, const LinhaColagem& campos, bool& bAlterou, bool& bValores) {
    RegistroItem* it = ItemDaLinha(int(r));
    if (!it) return;
    const int s = Secao();
    const RegistroItem antes = *it;
    for (std::size_t nc = 0; nc < campos.size(); ++nc) {
        const long c = c0 + long(nc);
        // Fields beyond the grid's last column are dropped; a paste does not widen the grid.
        if (c >= m_wndGrade.GetCols()) break;
        const std::string campo = CortarCampoColagem(campos[nc], 49);
        if (GravarNomeUnidade(*it, r, c, campo)) continue;
        const int i = int(c) - COLUNAS_FIXAS_GRADE;
        // A hidden column is one the kind does not use: what lands there is dropped.
        if (ColunaOculta(m_nTipoDado, i)) continue;
        double d = 0;
        LerValorCString(campo, d);
        if (ColunaEstado(m_nTipoDado, i)) {
            // A state by its name or its number, held to the table's nine states.
            const int nNome = EstadoPorNome(campo);
            // The name has priority, and only a field that names no state is read as a number.
            const int nEstado = nNome >= 0 ? nNome : IndiceEstadoConservacao(d);
            it->adBase[i] = nEstado;
            m_wndGrade.SetCellText(r, c, g_szEstadosConservacao[nEstado]);
        } else {
            it->Secao(s)[i] = d;
            m_wndGrade.SetCellText(r, c, TextoValor(i, d));
        }
    }
    if (std::memcmp(&antes, it, sizeof antes) != 0) {
        bAlterou = true;
        // Only the bytes before szNome count as values; a difference found from there on, such as
        // a new name, sets bAlterou alone. The order of the fields in RegistroItem therefore
        // matters to this test.
        if (std::memcmp(&antes, it, offsetof(RegistroItem, szNome)) != 0) bValores = true;
    }
}

// The pasted rows' derived columns, and those that depend on the whole list.
void CExibirDados::ColagemTerminada() { RecalcularTodasDerivadas(); }

// ---------------------------------------------------------------- styles
void CExibirDados::GuardarEstilo(int nLinha, int nColuna, int nEstilo, bool b) {
    // The record comes from the number shown in column 1, not from the grid row. atoi skips the
    // leading spaces that NumeroLinha writes, so "  12" gives 12.
    RegistroItem* it = ItemDaLinha(std::atoi(m_wndGrade.GetCellText(nLinha, 1).c_str()));
    if (!it) return;
    const BYTE v = b ? 1 : 0;
    if (nColuna == kNome)
        it->abEstiloNome[nEstilo] = v;
    else if (nColuna == kUnidade)
        it->abEstiloUnidade[nEstilo] = v;
    else if (int i = nColuna - COLUNAS_FIXAS_GRADE; i >= 0 && i < NUM_COLUNAS_DADOS) {
        // Styles are stored per column and section, so the same column keeps a separate style in
        // another section.
        const int s = Secao();
        (nEstilo == 0 ? it->abNegrito : nEstilo == 1 ? it->abItalico : it->abSublinhado)[i][s] = v;
    }
}

void CExibirDados::GuardarCor(int nLinha, int nColuna, COLORREF cor) {
    RegistroItem* it = ItemDaLinha(std::atoi(m_wndGrade.GetCellText(nLinha, 1).c_str()));
    if (!it) return;
    if (nColuna == kNome)
        it->nCorNome = int(cor);
    else if (nColuna == kUnidade)
        it->nCorUnidade = int(cor);
    else if (int i = nColuna - COLUNAS_FIXAS_GRADE; i >= 0 && i < NUM_COLUNAS_DADOS)
        it->anCorCelula[i][Secao()] = int(cor);
}

void CExibirDados::EstiloCelula(int nEstilo) {
    if (Protegido() || !m_pLista) return;
    const long r = m_wndGrade.GetRow(), c = m_wndGrade.GetCol();
    if (r < 1 || c < kNome) return;
    auto tem = [&](long l, long col) {
        return nEstilo == 0 ? m_wndGrade.GetCellBold(l, col)
                            : nEstilo == 1 ? m_wndGrade.GetCellItalic(l, col) : m_wndGrade.GetCellUnderline(l, col);
    };
    // The current cell alone decides the direction: if it is bold, the whole selection loses bold,
    // even where cells were mixed.
    const bool b = !tem(r, c);
    // Bold covers the selection, italic and underline the current cell; each cell keeps
    // what it shows.
    long r0 = r, r1 = r, ca = c, cb = c;
    if (nEstilo == 0) {
        // The selection may run either way from the current cell. With the cell in row 5 and the
        // selection ending in row 2, rows 2 to 5 are covered; headers and the columns before the
        // name stay out.
        r0 = std::max(1L, std::min(r, m_wndGrade.GetRowSel()));
        r1 = std::max(r, m_wndGrade.GetRowSel());
        ca = std::max(long(kNome), std::min(c, m_wndGrade.GetColSel()));
        cb = std::max(c, m_wndGrade.GetColSel());
    }
    for (long l = r0; l <= r1; ++l)
        for (long col = ca; col <= cb; ++col) {
            if (nEstilo == 0)
                m_wndGrade.SetCellBold(l, col, b);
            else if (nEstilo == 1)
                m_wndGrade.SetCellItalic(l, col, b);
            else
                m_wndGrade.SetCellUnderline(l, col, b);
            GuardarEstilo(int(l), int(col), nEstilo, b);
        }
    // Formatting marks the study as modified but not its values, so a save does not discard the
    // calculated results.
    m_bModificado = 1;
    if (CQuorimexDoc* d = Documento()) d->SetModifiedFlag(true);
}

void CExibirDados::OnFormatarNegrito() { EstiloCelula(0); }
void CExibirDados::OnFormatarItalico() { EstiloCelula(1); }
void CExibirDados::OnFormatarSublinhado() { EstiloCelula(2); }

void CExibirDados::OnFormatarCor() {
    if (Protegido() || !m_pLista) return;
    const long r = m_wndGrade.GetRow(), c = m_wndGrade.GetCol();
    if (r < 1 || c < kNome) return;
    CColorDialog dlg(m_wndGrade.GetColor18());
    if (dlg.DoModal() != IDOK) return;
    const COLORREF cor = dlg.GetColor();
    // The colour covers the whole selection, with the same bounds as bold in EstiloCelula.
    const long r0 = std::max(1L, std::min(r, m_wndGrade.GetRowSel())), r1 = std::max(r, m_wndGrade.GetRowSel());
    const long c0 = std::max(long(kNome), std::min(c, m_wndGrade.GetColSel())), c1 = std::max(c, m_wndGrade.GetColSel());
    for (long l = r0; l <= r1; ++l)
        for (long col = c0; col <= c1; ++col) {
            m_wndGrade.SetCellForeColor(l, col, cor);
            GuardarCor(int(l), int(col), cor);
        }
    m_bModificado = 1;
    if (CQuorimexDoc* d = Documento()) d->SetModifiedFlag(true);
}

// Style commands are available only while the grid itself has the focus, so they are disabled
// while the user types in the editor.
void CExibirDados::HabilitarEstilo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_wndGrade.hasFocus() && !Protegido()); }

void CExibirDados::AtualizarFormato(CCmdUI* pCmdUI, int nEstilo) {
    HabilitarEstilo(pCmdUI);
    const bool b = nEstilo == 0 ? m_wndGrade.GetCellBold() : nEstilo == 1 ? m_wndGrade.GetCellItalic()
                                                                          : m_wndGrade.GetCellUnderline();
    pCmdUI->SetCheck(b ? 1 : 0);
}

// ---------------------------------------------------------------- context menu
void CExibirDados::OnMouseDownGrid(short nBotao, short, long x, long y) {
    if (nBotao != 2) return;
    m_wndGrade.setFocus(Qt::OtherFocusReason);
    // The mouse position is relative to the grid, while the popup menu needs screen coordinates.
    const QPoint p = m_wndGrade.mapToGlobal(QPoint(int(x), int(y)));
    const std::vector<ItemMenu> itens = {
        {ItemMenu::Item, ID_EDIT_COPY, "Copiar"},
        {ItemMenu::Item, ID_EDIT_PASTE, "Colar"},
        {ItemMenu::Separador, 0, ""},
        {ItemMenu::Item, CBarraEdicao::IDC_ADICIONAR, "Adicionar"},
        {ItemMenu::Item, CBarraEdicao::IDC_EXCLUIR, "Excluir ..."},
        {ItemMenu::Item, ID_FILE_SAVE, "Salvar"},
    };
    AbrirMenuPopup(itens, p.x(), p.y(), this);
}

// ---------------------------------------------------------------- saving and closing
bool CExibirDados::GravarEstudo() {
    CQuorimexDoc* d = Documento();
    if (!d) return false;
    const std::string caminho = d->GetPathName();
    // A study that has no path yet is treated as a failed save and gets the same message.
    if (!caminho.empty() && d->OnSaveDocument(caminho)) return true;
    AfxFormatMessageBox(IDP_FALHA_GRAVAR_ARQUIVO, std::filesystem::path(caminho).filename().string(),
                        MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CExibirDados::OnFileSave() {
    CQuorimexDoc* d = Documento();
    if (!d || !d->m_pEstudo || !m_pLista) return;
    RegistroEstudo& r = Estudo();
    const int k = m_nTipoDado;
    const int nLista = ListaDoTipoDado(k);
    // The old counts are kept so that they can be put back if writing the file fails.
    const int nQuantidade = r.anQuantidade[nLista], nIncluidos = r.anIncluidos[nLista];
    // The new counts have to be in the study record before GravarEstudo writes it. For kinds
    // outside this range the stored counts stay as they are.
    if (k >= TIPO_DADO_PRODUTOS && k <= TIPO_DADO_CUSTOS_VARIAVEIS) {
        r.anQuantidade[nLista] = m_nLinhas;
        r.anIncluidos[nLista] = m_nIncluidos;
    }
    if (m_bValoresAlterados) d->InvalidarResultados(true, true);
    for (int i = 0; i < m_nColunas; ++i) {
        // Hidden columns keep their stored width (the grid shows them with none).
        if (ColunaOculta(k, i)) {
            // The width is set to 0 again in case the column was dragged open.
            m_wndGrade.SetColWidth(i + COLUNAS_FIXAS_GRADE, 0);
            continue;
        }
        r.anLarguraColuna[i][k] = int(m_wndGrade.GetColWidth(i + COLUNAS_FIXAS_GRADE));
    }
    r.anLarguraNome[k] = int(m_wndGrade.GetColWidth(kNome));
    r.anLarguraUnidade[k] = int(m_wndGrade.GetColWidth(kUnidade));
    if (!GravarEstudo()) {
        // The file keeps its records, and so the record keeps the counts that describe them.
        r.anQuantidade[nLista] = nQuantidade;
        r.anIncluidos[nLista] = nIncluidos;
        return;
    }
    d->UpdateAllViews(this, HINT_DADOS_ALTERADOS);
    m_bModificado = 0;
}

void CExibirDados::OnDestroy() {
    CQuorimexDoc* d = Documento();
    if (!d) return;
    // The study may already point to another pending edit, which must not be cleared.
    if (d->m_pEdicaoPendente == this) d->m_pEdicaoPendente = nullptr;
    SoltarEstudo(*d);
    // SoltarEstudo frees the study's loaded lists, so the pointer would dangle; the handlers that
    // test m_pLista now do nothing.
    m_pLista = nullptr;
    // The grid's unsaved edits go with the lists; the study's other changes keep their mark.
    if (m_bModificado) d->SetModifiedFlag(m_bOutrasAlteracoes);
}
