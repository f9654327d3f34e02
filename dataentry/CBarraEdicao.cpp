/*
 * Shows the current grid cell in a strip and hands keyboard control between its editor and the
 * grid. A view supplies label, length limit and text through MostrarCelula. When the editor loses
 * focus, the bar stores nothing itself but passes the notification to the frame. Criar must
 * succeed before that forwarding has a frame to reach, and Enter is redirected only once
 * DefinirGrade has given a grid.
 */
#include "dataentry/CBarraEdicao.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>

CBarraEdicao::CBarraEdicao() {
    MapaDe(this)
        .Notificacao(EN_SETFOCUS, IDC_EDICAO, &CBarraEdicao::OnSetfocusEdicao)
        .Notificacao(EN_KILLFOCUS, IDC_EDICAO, &CBarraEdicao::OnKillfocusEdicao);
}

bool CBarraEdicao::Criar(CFrameWnd* pFrame) {
    if (!pFrame || !Create(pFrame, IDD, CBRS_TOP, ID_BARRA)) return false;
    m_pFrame = pFrame;
    // The label reads on white, as the grid's cells do.
    if (QLabel* l = Rotulo()) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, p.color(QPalette::Text));
        l->setPalette(p);
        // Without auto-fill the label would not paint the Window colour set above.
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(false);
    }
    // Tooltips from the commands' prompts, where they have one.
    for (unsigned id : {IDC_DIRECAO_ENTER, IDC_ADICIONAR, IDC_EXCLUIR, IDC_FECHAR}) {
        std::string dica = SubString(CarregarString(id), 1);
        if (QWidget* w = ControleFilho(id); w && !dica.empty()) w->setToolTip(QString::fromStdString(dica));
    }
    VigiarTeclas(this);
    // Runs after Create, because only controls that already exist can be given the filter.
    for (QWidget* w : findChildren<QWidget*>()) VigiarTeclas(w);
    return true;
}

void CBarraEdicao::VigiarTeclas(QWidget* w) { w->installEventFilter(this); }

// Null when the control is absent or of another class, so callers test the result.
QLineEdit* CBarraEdicao::Editor() const { return qobject_cast<QLineEdit*>(ControleFilho(IDC_EDICAO)); }
QLabel* CBarraEdicao::Rotulo() const { return qobject_cast<QLabel*>(ControleFilho(IDC_ROTULO)); }

bool CBarraEdicao::CarregarBotoes() {
    // AutoLoad builds the picture names from the button's caption, so the captions must be set
    // first.
    GetDlgItem(IDC_DIRECAO_ENTER)->SetWindowText("IDB_ENTER1");
    GetDlgItem(IDC_ADICIONAR)->SetWindowText("IDB_ADICIONAR");
    GetDlgItem(IDC_EXCLUIR)->SetWindowText("IDB_EXCLUIR");
    bool ok = m_botaoEnter.AutoLoad(IDC_DIRECAO_ENTER, this);
    // The load stands left of && so that a failed button does not keep the later ones from
    // loading.
    ok = m_botaoAdicionar.AutoLoad(IDC_ADICIONAR, this) && ok;
    ok = m_botaoExcluir.AutoLoad(IDC_EXCLUIR, this) && ok;
    return ok;
}

bool CBarraEdicao::MostrarDirecaoEnter(bool bDireita) {
    // Attaches the button if CarregarBotoes has not done so yet; the pictures are then swapped on
    // the same object.
    if (!m_botaoEnter.GetWidget()) m_botaoEnter.Attach(ControleFilho(IDC_DIRECAO_ENTER));
    const std::string base = bDireita ? "IDB_ENTER1" : "IDB_ENTER2";
    return m_botaoEnter.LoadBitmaps(base + "U", base + "D", base + "F", base + "X");
}

void CBarraEdicao::MostrarCelula(const std::string& rotulo, int nLimite, const std::string& texto) {
    if (QLabel* l = Rotulo()) l->setText(QString::fromStdString(rotulo));
    if (QLineEdit* e = Editor()) {
        // The limit goes first: moving from a unit cell (3) to a name cell (50), setText under the
        // old limit would cut the name to 3 characters.
        e->setMaxLength(nLimite);
        e->setText(QString::fromStdString(texto));
    }
}

std::string CBarraEdicao::RotuloCelula(int nLinha, const std::string& titulo) {
    char buf[16];
    // Zero-padded to four digits: row 7 titled "Total" gives "0007/Total". Larger rows simply
    // widen, and 16 bytes hold any int.
    std::snprintf(buf, sizeof buf, "%.4d/", nLinha);
    return buf + titulo;
}

std::string CBarraEdicao::RotuloCelulaCortado(int nLinha, const std::string& titulo) {
    // 25 characters, not bytes: the titles are UTF-8 here.
    QString t = QString::fromStdString(titulo);
    return RotuloCelula(nLinha, t.left(25).toStdString());
}

void CBarraEdicao::OnSetfocusEdicao() {
    // A typed character replaces the whole text.
    if (QLineEdit* e = Editor()) e->selectAll();
}

void CBarraEdicao::OnKillfocusEdicao() {
    // The commit is the active view's: the frame routes the editor's notification to it.
    if (m_pFrame) m_pFrame->OnCmdMsg(IDC_EDICAO, EN_KILLFOCUS, nullptr, nullptr, nullptr);
}

bool CBarraEdicao::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_hGrade) {
            // Leaving the editor commits its text; the grid then moves on with the key.
            m_hGrade->setFocus(Qt::OtherFocusReason);
            // Posted, not sent, so the grid handles the key after the focus change has finished.
            // The event queue owns and deletes the new event.
            QCoreApplication::postEvent(m_hGrade.data(),
                                        new QKeyEvent(QEvent::KeyPress, k->key(), k->modifiers(), k->text()));
            return true;
        }
    }
    return CDialogBar::eventFilter(o, e);
}
