// File New's dialog: the list of study kinds, the selected kind's description on pale yellow,
// and the three ways out.
#include "shell/CNovoEstudoDlg.h"

#include "platform/Aplicacao.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

// Runs the File New choice: the exchange binds the controls, OnInitDialog fills the list, and each
// selection change refreshes the description through OnSelecaoLista. OnOK stores the chosen index
// through the caller's pointer, while OnAbrir closes as a cancel and leaves that value untouched.
CNovoEstudoDlg::CNovoEstudoDlg(int* pnTipo, CWnd* pParent) : CDialog(IDD_NOVO_ESTUDO, pParent), m_pnTipo(pnTipo) {
    MapaDe(this)
        .Comando(IDC_ABRIR_ESTUDO, &CNovoEstudoDlg::OnAbrir)
        .Notificacao(LBN_SELCHANGE, IDC_LISTA_TIPOS_ESTUDO, &CNovoEstudoDlg::OnSelecaoLista);
}

// Only index 0 has a text; any other, such as the -1 of an empty selection, gives an empty
// description.
std::string CNovoEstudoDlg::DescricaoTipo(int nTipo) {
    return nTipo == 0 ? CarregarString(IDS_DESCRICAO_ESTUDO_INDUSTRIAL) : std::string();
}

void CNovoEstudoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The buttons are attached only while the controls are being filled, not again when the dialog
    // is read back on OK.
    if (!pDX->m_bSaveAndValidate) {
        m_btnFechar.SubclassDlgItem(IDCANCEL, this);
        m_btnCriar.SubclassDlgItem(IDOK, this);
        m_btnAbrir.SubclassDlgItem(IDC_ABRIR_ESTUDO, this);
    }
    DDX_Control(pDX, IDC_DESCRICAO_TIPO_ESTUDO, m_descricao);
    DDX_Control(pDX, IDC_LISTA_TIPOS_ESTUDO, m_lista);
}

bool CNovoEstudoDlg::OnInitDialog() {
    m_pincelDescricao = QBrush(QColor(250, 250, 219));
    m_fonteDescricao = QFont(QStringLiteral("Arial"));
    // 8.5 points; the floating divisor matters, since 85 / 10 would give 8.
    m_fonteDescricao.setPointSizeF(85 / 10.0);
    m_fonteDescricao.setWeight(QFont::Bold);
    CDialog::OnInitDialog();
    m_btnFechar.DefinirIcones(IDI_BOTAO_CANCELAR);
    m_btnCriar.DefinirIcones(IDI_BOTAO_OK);
    m_btnAbrir.DefinirIcones(IDI_BOTAO_ABRIR);

    m_lista.ResetContent();
    m_lista.AddString(CarregarString(IDS_ESTUDO_INDUSTRIAL));
    m_lista.SetCurSel(0);
    // Called directly, so the first description does not depend on SetCurSel sending a selection
    // notice.
    OnSelecaoLista();
    m_lista.SetFocus();

    if (QWidget* e = m_descricao.GetWidget()) {
        e->setFont(m_fonteDescricao);
        // The description reads as part of the dialog: no white box, the pale yellow brush.
        QPalette p = e->palette();
        p.setBrush(QPalette::Base, m_pincelDescricao);
        p.setBrush(QPalette::Window, m_pincelDescricao);
        e->setPalette(p);
        e->setAutoFillBackground(true);
    }
    // False keeps the focus just set on the list; true would let the dialog choose its default
    // control.
    return false;
}

void CNovoEstudoDlg::OnSelecaoLista() {
    m_strDescricao = DescricaoTipo(m_lista.GetCurSel());
    m_descricao.SetWindowText(m_strDescricao);
}

void CNovoEstudoDlg::OnOK() {
    if (m_pnTipo) *m_pnTipo = m_lista.GetCurSel();
    CDialog::OnOK();
}

void CNovoEstudoDlg::OnAbrir() {
    // Posted: File Open runs once this dialog has gone.
    if (CWinApp* app = AfxGetApp()) app->PostCommand(ID_FILE_OPEN);
    EndDialog(IDCANCEL);
}
