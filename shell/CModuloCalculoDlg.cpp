// The calculation dialog: the first press computes, the second marks the study calculated,
// saves it and closes.
#include "shell/CModuloCalculoDlg.h"

#include "platform/core/Prompt.h"
#include "resources/ids.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>

namespace {

// The engine writes the other platform's line breaks: "\r\n" is one break, a lone "\n"
// another (so "\r\n\n" leaves an empty line).
QString TextoDoLog(const std::string& texto) {
    QString s = QString::fromStdString(texto);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.remove(QChar('\r'));
    return s;
}

} // namespace

CModuloCalculoDlg::CModuloCalculoDlg(CWnd* pParent) : CDialog(IDD_MODULO_CALCULO, pParent) {}

bool CModuloCalculoDlg::PrepararOuAvisar() {
    if (PrepararCalculo()) return true;
    AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK | MB_ICONSTOP);
    return false;
}

int CModuloCalculoDlg::DoModal() {
    // Checked before the window shows, so a study whose lists cannot be read never
    // flashes an empty dialog.
    if (!PrepararOuAvisar()) {
        m_bSemListas = true;
        return IDCANCEL;
    }
    return CDialog::DoModal();
}

void CModuloCalculoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESSO_CALCULO, m_progresso);
    if (!pDX->m_bSaveAndValidate) {
        m_btnFechar.SubclassDlgItem(IDCANCEL, this);
        m_btnCalcular.SubclassDlgItem(IDOK, this);
    }
    DDX_Control(pDX, IDC_LOG_CALCULO, m_log);
}

bool CModuloCalculoDlg::OnInitDialog() {
    // Loads the lists (already loaded when DoModal checked them).
    if (!PrepararOuAvisar()) {
        // Opened without DoModal: no set-up, and nothing computes (m_bCalcular stays 0).
        m_bSemListas = true;
        EndDialog(IDCANCEL);
        return true;
    }
    m_bSemListas = false;
    CDialog::OnInitDialog();
    m_btnFechar.DefinirIcones(IDI_BOTAO_CANCELAR, 0);
    m_btnCalcular.DefinirIcones(IDI_BOTAO_OK, 0);
    LimparLog();
    EscreverAbertura();
    return true;
}

void CModuloCalculoDlg::OnCalcular() {
    if (m_bSemListas) return;
    if (m_bCalcular) PrimeiroPressionar();
    else SegundoPressionar();
}

void CModuloCalculoDlg::PrimeiroPressionar() {
    GetDlgItem(IDOK)->EnableWindow(false);
    SetDlgItemText(IDOK, "&Aplicar");
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    if (auto* p = qobject_cast<QProgressBar*>(m_progresso.GetWidget())) {
        p->setRange(0, 6);
        p->setValue(0);
    }
    m_progresso.ShowWindow(SW_SHOW);
    LimparLog();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExecutarCalculo();
    QApplication::restoreOverrideCursor();

    GetDlgItem(IDOK)->EnableWindow(true);
    SetWindowText(g_szTituloCalculosConcluidos);
    m_progresso.ShowWindow(SW_HIDE);
}

void CModuloCalculoDlg::SegundoPressionar() {
    if (!ConcluirCalculo()) {
        // The study stays modified with its lists loaded: the user can save it again from
        // its window, but must know this save did not happen.
        const std::string caminho = m_pDoc ? m_pDoc->GetPathName() : std::string();
        AfxFormatMessageBox(IDP_FALHA_GRAVAR_ARQUIVO, std::filesystem::path(caminho).filename().string(),
                            MB_OK | MB_ICONEXCLAMATION);
    }
    EndDialog(IDOK);
}

void CModuloCalculoDlg::EscreverLog(const std::string& texto) {
    m_strTexto += texto;
    if (auto* e = qobject_cast<QPlainTextEdit*>(m_log.GetWidget())) {
        e->moveCursor(QTextCursor::End);
        e->insertPlainText(TextoDoLog(texto));
        e->moveCursor(QTextCursor::End);
        e->ensureCursorVisible();
    }
}

void CModuloCalculoDlg::LimparLog() {
    m_strTexto.clear();
    if (auto* e = qobject_cast<QPlainTextEdit*>(m_log.GetWidget())) e->clear();
}

void CModuloCalculoDlg::DefinirProgresso(int nPosicao) {
    if (auto* p = qobject_cast<QProgressBar*>(m_progresso.GetWidget())) {
        p->setValue(nPosicao);
        p->repaint();
    }
}
