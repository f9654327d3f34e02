#pragma once
// What the study's parameter dialogs 160, 164 and 339 share: working copies of record values
// edited in number fields, each taken when its field loses the focus with its text changed,
// and the confirm button that asks the save question when something changed.
#include "dataentry/PerguntaGravar.h"
#include "platform/Dialogo.h"

#include <functional>
#include <string>
#include <vector>

class CQuorimexDoc;

// A typed number: the thousands dots dropped, then read as far as it is a number with the
// decimal comma; 0 when it is none.
double LerNumeroDigitado(const std::string& texto);

class CDialogoParametros : public CDialog {
public:
    // Set by the caller before DoModal; not owned.
    CQuorimexDoc* m_pDocumento = nullptr;
    unsigned char m_bAlterado = 0;

protected:
    CDialogoParametros(unsigned nIDTemplate, CWnd* pParent);

    // The largest value number text shows (ten whole digits).
    static constexpr double kMaximoValor = 9999999999.9999;

    // A number field: its kill-focus handler, which also runs for a field still being typed
    // in when the confirm button acts (Enter keeps the focus in the field), and the number of
    // characters that may be typed into it (0: no limit).
    template <class T>
    void CampoNumerico(T* p, unsigned nId, void (T::*fPerdaFoco)(), int nCaracteres) {
        MapaDe(p).Notificacao(EN_KILLFOCUS, nId, fPerdaFoco);
        m_campos.push_back({nId, nCaracteres, [p, fPerdaFoco] { (p->*fPerdaFoco)(); }});
    }
    // Typing limits of the fields; call from OnInitDialog.
    void LimitarCampos();

    bool Modificado(unsigned nId) const;
    void LimparModificado(unsigned nId);

    // The first steps of a field losing the focus: nothing unless its text was changed;
    // otherwise the members take the controls' values and the number read from texto becomes
    // the copy, m_bAlterado is set and texto shows the copy with nDecimais; true then. A
    // number outside dMinimo..dMaximo (or none a number can be) is refused with "Valor
    // Inconsistente !": the copy stays, the field shows it again and false is returned.
    bool TomarValor(unsigned nId, std::string& texto, double& dCopia, int nDecimais, double dMinimo,
                    double dMaximo = kMaximoValor);
    // The last step: the controls refilled from the members, the modify flags cleared.
    void Reexibir();

    // The confirm button: the values still being typed are taken first; unchanged, the dialog
    // closes; changed, the save question decides (armazenar writes the copies into the
    // record). A refused value or Cancelar keeps the dialog open.
    void Confirmar(const std::function<void()>& armazenar, InvalidacaoResultados invalidacao);

    bool OnInitDialog() override;
    // Cancelar, Esc or closing: whatever is still being typed is dropped.
    void OnCancel() override;

private:
    struct Campo {
        unsigned nId;
        int nCaracteres;
        std::function<void()> perdaFoco;
    };
    std::vector<Campo> m_campos;
    bool m_bRecusado = false;
    // Closing: the focus leaving a field as the dialog goes takes nothing.
    bool m_bFechando = false;
};
