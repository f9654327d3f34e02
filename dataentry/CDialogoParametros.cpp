/*
 * Edits record values as working copies behind number fields. A field that loses the focus with
 * changed text goes through TomarValor, which either takes the number into the copy or shows the
 * old one again. Reexibir refills the controls and clears their modified marks, so a field left
 * untouched afterwards is not read again. Confirmar runs the handlers of fields still marked
 * before it puts the save question and closes.
 */
#include "dataentry/CDialogoParametros.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/core/Prompt.h"
#include "platform/core/TextoDecimal.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {
const char* const kValorInconsistente = "Valor Inconsistente !";
} // namespace

// "1.234,5" becomes "1234.5" and reads as 1234.5; the C numeric locale keeps the point as decimal
// sign whatever the system's settings.
double LerNumeroDigitado(const std::string& texto) {
    std::string s;
    for (char c : texto) {
        if (c == '.') continue;
        s += c == ',' ? '.' : c;
    }
    return strtod_l(s.c_str(), nullptr, LocaleNumericoC());
}

CDialogoParametros::CDialogoParametros(unsigned nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void CDialogoParametros::LimitarCampos() {
    // The limit holds for typing only: a value the dialog writes is shown whole, however long
    // its thousands separators make it.
    for (const Campo& c : m_campos)
        if (auto* e = qobject_cast<QLineEdit*>(ControleFilho(c.nId)); e && c.nCaracteres > 0)
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QString("(?s).{0,%1}").arg(c.nCaracteres)), e));
}

bool CDialogoParametros::Modificado(unsigned nId) const {
    auto* e = qobject_cast<QLineEdit*>(ControleFilho(nId));
    return e && e->isModified();
}

void CDialogoParametros::LimparModificado(unsigned nId) {
    if (auto* e = qobject_cast<QLineEdit*>(ControleFilho(nId))) e->setModified(false);
}

bool CDialogoParametros::TomarValor(unsigned nId, std::string& texto, double& dCopia, int nDecimais, double dMinimo,
                                    double dMaximo) {
    if (m_bFechando || !Modificado(nId)) return false;
    UpdateData(true);
    const double d = LerNumeroDigitado(texto);
    // strtod also accepts "inf" and "nan", and a NaN would pass both range comparisons, so
    // finiteness is tested first.
    if (!std::isfinite(d) || d < dMinimo || d > dMaximo) {
        m_bRecusado = true;
        texto = FormatarValor(dCopia, nDecimais);
        // Comes before the message box: the box takes the focus, and with the marks cleared that
        // loss is not judged as a second entry.
        Reexibir();
        AfxMessageBox(kValorInconsistente, MB_OK | MB_ICONEXCLAMATION);
        // Back to the field, its value selected, once the focus change under way is over.
        if (QPointer<QLineEdit> e = qobject_cast<QLineEdit*>(ControleFilho(nId)))
            QTimer::singleShot(0, e, [e] {
                if (!e) return;
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
            });
        return false;
    }
    dCopia = d;
    m_bAlterado = 1;
    texto = FormatarValor(dCopia, nDecimais);
    return true;
}

void CDialogoParametros::Reexibir() {
    UpdateData(false);
    for (const Campo& c : m_campos) LimparModificado(c.nId);
}

bool CDialogoParametros::OnInitDialog() {
    m_bFechando = false;
    return CDialog::OnInitDialog();
}

void CDialogoParametros::OnCancel() {
    // Set before the base class closes the dialog, since closing moves the focus out of the field.
    m_bFechando = true;
    CDialog::OnCancel();
}

void CDialogoParametros::Confirmar(const std::function<void()>& armazenar, InvalidacaoResultados invalidacao) {
    m_bRecusado = false;
    // The handlers return nothing, so a refusal comes back through m_bRecusado, cleared just
    // above.
    for (const Campo& c : m_campos)
        if (Modificado(c.nId)) c.perdaFoco();
    if (m_bRecusado) return;
    // Without a document or study no question is put and armazenar is not passed on; the dialog
    // simply closes.
    if (m_bAlterado && m_pDocumento && m_pDocumento->m_pEstudo &&
        PerguntarGravar(*m_pDocumento, armazenar, invalidacao) == RespostaGravar::Cancelado)
        return;
    m_bFechando = true;
    EndDialog(IDOK);
}
