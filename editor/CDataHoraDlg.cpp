/*
 * Shows the current moment written in every pattern Formatos gives and keeps the text the user
 * picks. OnInitDialog reads the clock once, so the rows agree on the instant, and fills the list
 * in pattern order with the first row selected. DoDataExchange copies the selected row into
 * m_strSelecao on saving, and a double click ends the dialog through OnOK.
 */
#include "editor/CDataHoraDlg.h"

#include "platform/core/Relogio.h"

#include <QDateTime>
#include <QListWidget>
#include <QLocale>

namespace {
constexpr unsigned kAjuda[] = {1015, 1001, 1009, 1001, 1, 1001, 2, 1001, 0, 0};
constexpr int kMaximoTexto = 255;

QLocale Local() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }
} // namespace

CDataHoraDlg::CDataHoraDlg(CWnd* pParent) : CAjudaDlg(190, pParent) {
    MapaDe(this).Notificacao(LBN_DBLCLK, 1015, &CDataHoraDlg::OnDuploClique);
}

const unsigned* CDataHoraDlg::ObterIdsAjuda() const { return kAjuda; }

std::vector<std::string> CDataHoraDlg::Formatos() {
    const QLocale l = Local();
    return {
        // Short dates.
        l.dateFormat(QLocale::ShortFormat).toStdString(), "dd/MM/yyyy", "dd/MM/yy", "d/M/yy", "dd.MM.yy",
        "yyyy-MM-dd",
        // Long dates.
        l.dateFormat(QLocale::LongFormat).toStdString(), "dddd, d 'de' MMMM 'de' yyyy", "d 'de' MMMM 'de' yyyy",
        "dddd, dd 'de' MMMM 'de' yyyy", "dd 'de' MMMM 'de' yyyy", "MMMM 'de' yyyy",
        // Times.
        l.timeFormat(QLocale::ShortFormat).toStdString(), l.timeFormat(QLocale::LongFormat).toStdString(), "HH:mm",
        "HH:mm:ss", "H:mm", "H:mm:ss", "HH'h'mm",
    };
}

bool CDataHoraDlg::OnInitDialog() {
    CAjudaDlg::OnInitDialog();
    const std::tm t = relogio::agoraLocal();
    // std::tm counts years from 1900 and months from 0, while QDate takes the full year and months
    // 1 to 12.
    const QDateTime agora(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec));
    const QLocale l = Local();
    auto* lista = qobject_cast<QListWidget*>(ControleFilho(1015));
    if (!lista) return true;
    for (const std::string& f : Formatos()) {
        QString texto = l.toString(agora, QString::fromStdString(f)).left(kMaximoTexto);
        // Different patterns can give one text: on 25 December "dd/MM/yy" and "d/M/yy" agree, so
        // the later one is skipped.
        if (texto.isEmpty() || !lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) continue;
        lista->addItem(texto);
    }
    if (lista->count() > 0) lista->setCurrentRow(0);
    return true;
}

void CDataHoraDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1015, m_lista);
    if (pDX->m_bSaveAndValidate) {
        // No selection is a negative index and leaves m_strSelecao empty.
        const int n = m_lista.GetCurSel();
        m_strSelecao = n >= 0 ? m_lista.GetText(n) : std::string();
    }
}

void CDataHoraDlg::OnDuploClique() { OnOK(); }
