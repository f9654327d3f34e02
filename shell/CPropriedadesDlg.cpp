// The study's Properties: four fields of the record, written and saved only after a change
// and a Yes.
#include "shell/CPropriedadesDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/RegistroEstudo.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Prompt.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"

#include <QDate>
#include <QDateEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

const char* const kClasseData = "SysDateTimePick32";

// The date picker of the templates: a date edit with its calendar, in the long date format.
QWidget* CriarSeletorData(QWidget* pai, const ControleModelo&) {
    auto* d = new QDateEdit(pai);
    d->setCalendarPopup(true);
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    d->setLocale(local);
    d->setDisplayFormat(local.dateFormat(QLocale::LongFormat));
    d->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    QObject::connect(d, &QDateEdit::dateChanged, d, [d] {
        NMHDR nm;
        long nResultado = 0;
        CWnd::Notificar(d, DTN_DATETIMECHANGE, &nm, &nResultado);
    });
    return d;
}


// The record keeps the other platform's line breaks ("\r\n"); the edit shows "\n".
std::string ParaRegistro(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\r') continue;
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}
std::string DoRegistro(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != '\r') r += c;
    return r;
}

// What a text takes in its field: characters, a line break counting as its two bytes.
int TamanhoGravado(const QString& s) { return int(s.size() + s.count(QChar('\n'))); }

} // namespace

CPropriedadesDlg::CPropriedadesDlg(CWnd* pParent) : CDialog(IDD_PROPRIEDADES, pParent) {
    RegistrarFabricaControle(kClasseData, CriarSeletorData);
    MapaDe(this)
        .Notificacao(EN_CHANGE, IDC_NOME_REFERENCIA, &CPropriedadesDlg::OnAlteracao)
        .Notificacao(EN_CHANGE, IDC_AUTOR, &CPropriedadesDlg::OnAlteracao)
        .Notificacao(EN_CHANGE, IDC_INFORMACOES, &CPropriedadesDlg::OnAlteracao)
        .NotificacaoDados(DTN_DATETIMECHANGE, IDC_DATA_CRIACAO, &CPropriedadesDlg::OnDataAlterada);
}

bool CPropriedadesDlg::LerDataCriacao(const RegistroEstudo& r, int& nDia, int& nMes, int& nAno) {
    // The field up to its terminator (a field without one ends with the field).
    char sz[sizeof r.szDataCriacao + 1] = {};
    std::memcpy(sz, r.szDataCriacao, sizeof r.szDataCriacao);
    const std::size_t n = std::strlen(sz);
    nDia = n > 0 ? std::atoi(sz) : 0;
    nMes = n > 3 ? std::atoi(sz + 3) : 0;
    nAno = n > 6 ? std::atoi(sz + 6) : 0;
    return QDate::isValid(nAno, nMes, nDia);
}

std::time_t CPropriedadesDlg::MeiaNoite(int nDia, int nMes, int nAno) {
    std::tm tm{};
    tm.tm_mday = nDia;
    tm.tm_mon = nMes - 1;
    tm.tm_year = nAno - 1900;
    tm.tm_isdst = -1; // the library knows whether summer time applies
    return std::mktime(&tm);
}

std::string CPropriedadesDlg::TextoData(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char sz[32];
    std::snprintf(sz, sizeof sz, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return sz;
}

void CPropriedadesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INFORMACOES, m_edInformacoes);
    DDX_Control(pDX, IDC_AUTOR, m_edAutor);
    DDX_Control(pDX, IDC_NOME_REFERENCIA, m_edNome);
    DDX_Text(pDX, IDC_NOME_REFERENCIA, m_strNome);
    DDV_MaxChars(pDX, m_strNome, MAX_NOME_REFERENCIA);
    DDX_Text(pDX, IDC_AUTOR, m_strAutor);
    DDV_MaxChars(pDX, m_strAutor, MAX_AUTOR);
    DDX_Text(pDX, IDC_INFORMACOES, m_strInformacoes);
    if (pDX->m_bSaveAndValidate && TamanhoGravado(QString::fromStdString(m_strInformacoes)) > MAX_INFORMACOES) {
        DDV_MaxChars(pDX, std::string(MAX_INFORMACOES + 1, ' '), MAX_INFORMACOES);
    }
    if (!pDX->m_bFalhou)
        if (auto* d = qobject_cast<QDateEdit*>(ControleFilho(IDC_DATA_CRIACAO))) {
            if (pDX->m_bSaveAndValidate) {
                const QDate q = d->date();
                m_data = MeiaNoite(q.day(), q.month(), q.year());
            } else {
                std::tm tm{};
                localtime_r(&m_data, &tm);
                d->setDate(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday));
            }
        }
    if (!pDX->m_bSaveAndValidate) {
        m_btnCancelar.SubclassDlgItem(IDCANCEL, this);
        m_btnFechar.SubclassDlgItem(IDOK, this);
    }
}

bool CPropriedadesDlg::OnInitDialog() {
    m_bCarregando = true;
    CDialog::OnInitDialog();
    m_btnCancelar.DefinirIcones(IDI_BOTAO_CANCELAR);
    m_btnFechar.DefinirIcones(IDI_BOTAO_OK);
    if (auto* e = qobject_cast<QPlainTextEdit*>(m_edInformacoes.GetWidget())) {
        e->setTabChangesFocus(true);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] { LimitarInformacoes(); });
    }

    m_bAlterado = 0;
    if (m_pEstudo) {
        RegistroEstudo& r = *m_pEstudo;
        m_strNome = cp1252::paraUtf8(r.szNomeEmpreendimento);
        m_strAutor = cp1252::paraUtf8(r.szAutor);
        m_strInformacoes = DoRegistro(cp1252::paraUtf8(r.szInformacoes));
        if (r.szDataCriacao[0] == '\0') {
            // Filled in memory only: it reaches the file with the study's next save.
            std::tm hoje = relogio::agoraLocal();
            cp1252::deUtf8(TextoData(MeiaNoite(hoje.tm_mday, hoje.tm_mon + 1, hoje.tm_year + 1900)), r.szDataCriacao);
        }
        int nDia, nMes, nAno;
        if (LerDataCriacao(r, nDia, nMes, nAno)) {
            m_data = MeiaNoite(nDia, nMes, nAno);
        } else {
            // No calendar date in the field: the picker starts on today, and the field
            // stays as it is unless the user saves a change.
            std::tm hoje = relogio::agoraLocal();
            m_data = MeiaNoite(hoje.tm_mday, hoje.tm_mon + 1, hoje.tm_year + 1900);
        }
    }
    UpdateData(false);
    m_bCarregando = false;
    return true;
}

void CPropriedadesDlg::OnAlteracao() {
    if (!m_bCarregando) m_bAlterado = 1;
}

void CPropriedadesDlg::OnDataAlterada(NMHDR*, long* pResult) {
    OnAlteracao();
    if (pResult) *pResult = 0;
}

void CPropriedadesDlg::LimitarInformacoes() {
    // As the other fields' limit does: what goes past the limit is not typed (or pasted).
    auto* e = qobject_cast<QPlainTextEdit*>(m_edInformacoes.GetWidget());
    if (!e || m_bLimitando) return;
    const QString texto = e->toPlainText();
    int nExcesso = TamanhoGravado(texto) - MAX_INFORMACOES;
    if (nExcesso <= 0) return;
    m_bLimitando = true;
    // What was just typed or pasted sits before the caret: drop it from there, then from
    // the end should the caret's side not be enough.
    QTextCursor c = e->textCursor();
    const int nFim = c.position();
    int nInicio = nFim;
    while (nExcesso > 0 && nInicio > 0) {
        --nInicio;
        nExcesso -= texto.at(nInicio) == QChar('\n') ? 2 : 1;
    }
    c.setPosition(nInicio);
    c.setPosition(nFim, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    e->setTextCursor(c);
    if (nExcesso > 0) {
        QString resto = e->toPlainText();
        while (TamanhoGravado(resto) > MAX_INFORMACOES) resto.chop(1);
        e->setPlainText(resto);
    }
    m_bLimitando = false;
}

void CPropriedadesDlg::GravarNoRegistro() {
    RegistroEstudo& r = *m_pEstudo;
    cp1252::deUtf8(m_strAutor, r.szAutor);
    cp1252::deUtf8(m_strNome, r.szNomeEmpreendimento);
    cp1252::deUtf8(ParaRegistro(m_strInformacoes), r.szInformacoes);
    cp1252::deUtf8(TextoData(m_data), r.szDataCriacao);
}

void CPropriedadesDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_bAlterado && m_pEstudo) {
        const int nResposta = AfxMessageBox(IDP_SALVAR_ALTERACOES, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (nResposta == IDCANCEL) return;
        if (nResposta == IDYES) {
            if (m_pDoc) m_pDoc->SetModifiedFlag(true);
            GravarNoRegistro();
            if (m_pDoc) {
                const std::string caminho = m_pDoc->GetPathName();
                // A study never saved has no file yet: it stays modified and its first save
                // asks for the name.
                if (!caminho.empty() && !m_pDoc->OnSaveDocument(caminho))
                    AfxFormatMessageBox(IDP_FALHA_GRAVAR_ARQUIVO, std::filesystem::path(caminho).filename().string(),
                                        MB_OK | MB_ICONEXCLAMATION);
                m_pDoc->UpdateAllViews(nullptr);
            }
        }
    }
    EndDialog(IDOK);
}
