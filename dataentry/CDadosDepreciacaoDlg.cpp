// The accounting depreciation of the study and its two lives.
#include "dataentry/CDadosDepreciacaoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "model/RegistroEstudo.h"
#include "platform/core/TextoDecimal.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

namespace {
// Digits a life field takes from the keyboard; three are needed to type the spin range's upper
// end, 100.
constexpr int kCaracteresVida = 3;

struct Coluna {
    const char* titulo;
    int nLargura;
    Qt::Alignment alinhamento;
};
const Coluna kColunas[] = {
    {"Item", 120, Qt::AlignLeft},
    {"Máquinas / Equip.", 100, Qt::AlignRight},
    {"Edificações", 100, Qt::AlignRight},
};
// The order is shared with the LINHA_* constants and with the rows of celulas in AtualizarLista,
// so a row moved here has to move in both.
const char* const kLinhas[] = {"Valor Depreciável", "Tempo Depreciação", "Taxa Depreciação", "Depreciação Anual"};

// A life of 0 (an empty field) depreciates nothing, as the cash flow takes it.
double Taxa(int nVida) { return nVida != 0 ? 100.0 / nVida : 0.0; }
double Anual(double dBase, int nVida) { return nVida != 0 ? dBase / nVida : 0.0; }
} // namespace

CDadosDepreciacaoDlg::CDadosDepreciacaoDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    MapaDe(this)
        .Notificacao(EN_CHANGE, IDC_VIDA_MAQUINAS, &CDadosDepreciacaoDlg::OnChangeVidaMaquinas)
        .Notificacao(EN_CHANGE, IDC_VIDA_EDIFICACOES, &CDadosDepreciacaoDlg::OnChangeVidaEdificacoes)
        .NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_MAQUINAS, &CDadosDepreciacaoDlg::OnDeltaposMaquinas)
        .NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_EDIFICACOES, &CDadosDepreciacaoDlg::OnDeltaposEdificacoes);
}

// A record set directly by the caller wins over the document's. The result is null when neither is
// set, and each caller tests for that.
RegistroEstudo* CDadosDepreciacaoDlg::Estudo() const {
    if (m_pEstudo) return m_pEstudo;
    return m_pDocumento ? m_pDocumento->m_pEstudo : nullptr;
}

bool CDadosDepreciacaoDlg::OnInitDialog() {
    // Building the controls and filling the fields can raise change notifications. While this is
    // false AlterarVida ignores them, so set-up never writes into the record.
    m_bIniciado = false;
    CDialog::OnInitDialog();
    if (auto* lista = qobject_cast<QTreeWidget*>(ControleFilho(IDC_LISTA))) {
        lista->setRootIsDecorated(false);
        lista->setItemsExpandable(false);
        lista->setSortingEnabled(false);
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        lista->setColumnCount(3);
        QStringList titulos;
        for (const Coluna& c : kColunas) titulos << QString::fromUtf8(c.titulo);
        lista->setHeaderLabels(titulos);
        lista->header()->setSectionsClickable(false);
        lista->header()->setStretchLastSection(false);
        for (int i = 0; i < 3; ++i) {
            lista->setColumnWidth(i, kColunas[i].nLargura);
            lista->headerItem()->setTextAlignment(i, kColunas[i].alinhamento | Qt::AlignVCenter);
        }
        lista->clear();
        for (const char* titulo : kLinhas) {
            // Giving the list as parent appends the row and hands its ownership to the list, which
            // is why clear() is enough to drop old rows.
            auto* item = new QTreeWidgetItem(lista);
            item->setText(0, QString::fromUtf8(titulo));
            for (int i = 0; i < 3; ++i) item->setTextAlignment(i, kColunas[i].alinhamento | Qt::AlignVCenter);
        }
    }
    for (auto [nCampo, nSpin] : {std::pair{IDC_VIDA_MAQUINAS, IDC_SPIN_MAQUINAS},
                                 std::pair{IDC_VIDA_EDIFICACOES, IDC_SPIN_EDIFICACOES}}) {
        // The validator is a child of its edit and goes with it. The pattern accepts an empty
        // text, which stands for a life of 0.
        if (auto* e = qobject_cast<QLineEdit*>(ControleFilho(nCampo)))
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QString("[0-9]{0,%1}").arg(kCaracteresVida)), e));
        if (CSpinButtonCtrl* s = Controle<CSpinButtonCtrl>(nSpin)) {
            s->SetBuddy(GetDlgItem(nCampo));
            s->SetRange(0, kVidaMaxima);
        }
    }
    // The lives as they were before any typing: OnOK compares with them and OnCancel writes them
    // back. They have to be copied before m_bIniciado lets edits through.
    if (const RegistroEstudo* r = Estudo()) {
        m_nVidaMaquinasInicial = r->nVidaMaquinas;
        m_nVidaEdificacoesInicial = r->nVidaEdificacoes;
    }
    AtualizarLista();
    m_bIniciado = true;
    return true;
}

// Works everything out again from the record and writes it to the two fields and the list.
// AlterarVida calls it after each change of a life, so it must cope with a field that is being
// typed in.
void CDadosDepreciacaoDlg::AtualizarLista() {
    const RegistroEstudo* pEstudo = Estudo();
    auto* lista = qobject_cast<QTreeWidget*>(ControleFilho(IDC_LISTA));
    if (!pEstudo) return;
    const RegistroEstudo& r = *pEstudo;

    const double I = (100.0 - r.dPercEdificacoes) * r.dValorBenfeitorias / 100.0;
    const double R = r.dValorReedicao;
    const bool bCalculado = r.bCalculado != 0;
    // The value of the study's scenario; the range test protects the array index. It stays 0 until
    // the study is calculated, and then the annual row shows 0 too.
    const double V = bCalculado && r.nCenario >= 0 && r.nCenario < NUM_CENARIOS ? r.adValorEconomico[r.nCenario] : 0.0;
    double M = 0, E = 0;
    if (bCalculado && R > 0) {
        // Each base is scaled by V / R. With equipment 500, I 300, dValorEnxoval 200, V 850 and R
        // 1700, M is 1000 * 850 / 1700 = 500, and buildings of 700 give E = 350.
        M = (r.dValorEquipamentos + I + r.dValorEnxoval) * V / R;
        E = (r.dValorBenfeitorias - I) * V / R;
    }
    double AM = 0, AE = 0;
    if (V > 0) {
        double BM = M, BE = E;
        // When V exceeds R the annual amounts use the unscaled bases, so they never rest on more
        // than the items' own values. With bases of 1000 and 700, R 1700 and V 3400, M shows 2000,
        // but a life of 10 depreciates BM / 10 = 100 a year.
        if (V > R) {
            BM = I + r.dValorEquipamentos + r.dValorEnxoval;
            BE = r.dValorBenfeitorias - I;
        }
        AM = Anual(BM, r.nVidaMaquinas);
        AE = Anual(BE, r.nVidaEdificacoes);
    }

    m_strVidaMaquinas = std::to_string(r.nVidaMaquinas);
    m_strVidaEdificacoes = std::to_string(r.nVidaEdificacoes);
    // Refilling a field with the text it holds changes nothing (and keeps the caret).
    for (auto [nCampo, texto] : {std::pair{IDC_VIDA_MAQUINAS, &m_strVidaMaquinas},
                                 std::pair{IDC_VIDA_EDIFICACOES, &m_strVidaEdificacoes}})
        if (auto* e = qobject_cast<QLineEdit*>(ControleFilho(nCampo))) {
            const QString s = QString::fromStdString(*texto);
            // An empty field is a life of 0 and stays empty while it is being typed in.
            if (e->text() != s && !(e->text().isEmpty() && *texto == "0")) e->setText(s);
        }

    if (!lista) return;
    // Rows follow kLinhas; the first column is machinery, the second buildings. The label occupies
    // list column 0, hence the c + 1 when the cells are written.
    const std::string celulas[4][2] = {
        {FormatarValor(M, 0), FormatarValor(E, 0)},
        {FormatarComVirgula("%i", r.nVidaMaquinas), FormatarComVirgula("%i", r.nVidaEdificacoes)},
        // "%2.2f%%" rounds as printf does (100/6 reads 16,67%).
        {FormatarComVirgula("%2.2f%%", Taxa(r.nVidaMaquinas)), FormatarComVirgula("%2.2f%%", Taxa(r.nVidaEdificacoes))},
        {FormatarValor(AM, 0), FormatarValor(AE, 0)},
    };
    // Stops at the rows that exist, so a call made before OnInitDialog has built them writes no
    // cell.
    for (int l = 0; l < 4 && l < lista->topLevelItemCount(); ++l)
        for (int c = 0; c < 2; ++c) lista->topLevelItem(l)->setText(c + 1, QString::fromStdString(celulas[l][c]));
}

// Column 0 is the row's label, 1 machinery and 2 buildings. A missing list or a row out of range
// gives an empty string.
std::string CDadosDepreciacaoDlg::TextoCelula(int nLinha, int nColuna) const {
    auto* lista = qobject_cast<QTreeWidget*>(ControleFilho(IDC_LISTA));
    if (!lista || nLinha < 0 || nLinha >= lista->topLevelItemCount()) return {};
    return lista->topLevelItem(nLinha)->text(nColuna).toStdString();
}

// nVida refers to the field inside the record, so the assignment changes the study at once. An
// empty text reads as 0. Typing "05" stores 5, the refresh rewrites the field as "5", and the
// notification this raises finds the same number and stops here.
void CDadosDepreciacaoDlg::AlterarVida(unsigned nIdCampo, int& nVida) {
    if (!m_bIniciado) return;
    const std::string texto = GetDlgItemText(nIdCampo);
    const int n = std::atoi(texto.c_str());
    if (n == nVida) return;
    // Stored before the refresh, which reads the record and whose own change of the field must
    // find the two already equal.
    nVida = n;
    AtualizarLista();
}

void CDadosDepreciacaoDlg::OnChangeVidaMaquinas() {
    if (RegistroEstudo* r = Estudo()) AlterarVida(IDC_VIDA_MAQUINAS, r->nVidaMaquinas);
}

void CDadosDepreciacaoDlg::OnChangeVidaEdificacoes() {
    if (RegistroEstudo* r = Estudo()) AlterarVida(IDC_VIDA_EDIFICACOES, r->nVidaEdificacoes);
}

// The record is not touched here: the new text raises the field's change notification, which takes
// it to AlterarVida. A result of 1 tells the up-down control not to move by itself. From 99 a step
// of 5 is clamped to 100; from 0 a step of -1 stays at 0 and nothing is written.
void CDadosDepreciacaoDlg::Passo(unsigned nIdCampo, int nVida, NMHDR* pNMHDR, long* pResult) {
    // The step starts from the life the field holds and writes the new one into it.
    if (pResult) *pResult = 1;
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    if (!pUpDown || pUpDown->iDelta == 0) return;
    const int nNova = std::clamp(nVida + pUpDown->iDelta, 0, kVidaMaxima);
    if (nNova == nVida) return;
    SetDlgItemText(nIdCampo, std::to_string(nNova));
}

void CDadosDepreciacaoDlg::OnDeltaposMaquinas(NMHDR* pNMHDR, long* pResult) {
    if (const RegistroEstudo* r = Estudo()) Passo(IDC_VIDA_MAQUINAS, r->nVidaMaquinas, pNMHDR, pResult);
}

void CDadosDepreciacaoDlg::OnDeltaposEdificacoes(NMHDR* pNMHDR, long* pResult) {
    if (const RegistroEstudo* r = Estudo()) Passo(IDC_VIDA_EDIFICACOES, r->nVidaEdificacoes, pNMHDR, pResult);
}

// The record already holds the new lives, so all that is left is to decide whether the results
// fall. A life changed and then typed back to its first value counts as no change.
void CDadosDepreciacaoDlg::OnOK() {
    const RegistroEstudo* r = Estudo();
    if (r && m_pDocumento &&
        (r->nVidaMaquinas != m_nVidaMaquinasInicial || r->nVidaEdificacoes != m_nVidaEdificacoesInicial)) {
        // The lives feed the cash flow: the economic results no longer hold.
        m_pDocumento->SetModifiedFlag(true);
        // Only the economic results are dropped; the second argument leaves the re-edition ones,
        // which AtualizarLista goes on using as R.
        m_pDocumento->InvalidarResultados(true, false);
        m_pDocumento->UpdateAllViews(nullptr);
    }
    EndDialog(IDOK);
}

// Typing wrote straight into the record, so cancelling has to put both first values back. The
// document was never marked modified on the way, and needs no undoing.
void CDadosDepreciacaoDlg::OnCancel() {
    if (RegistroEstudo* r = Estudo()) {
        r->nVidaMaquinas = m_nVidaMaquinasInicial;
        r->nVidaEdificacoes = m_nVidaEdificacoesInicial;
    }
    EndDialog(IDCANCEL);
}
