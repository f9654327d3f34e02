#pragma once
// A message box whose buttons the caller names: an icon by the style's icon bits, the message
// and a row of buttons laid out from the measured text; it answers the index of the button
// pressed. It is asked through the program's prompt service, so a test answers it as it
// answers any message box.
#include "editor/CAjudaDlg.h"
#include "platform/Impressao.h"

#include <QFont>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

// A text given as a string-table id or as the text itself; a null pointer is no text.
class TextoOuRecurso {
public:
    TextoOuRecurso(unsigned nId);
    TextoOuRecurso(int nId) : TextoOuRecurso(unsigned(nId)) {}
    TextoOuRecurso(const char* psz) : m_bNulo(psz == nullptr), m_texto(psz ? psz : "") {}
    TextoOuRecurso(const std::string& s) : m_texto(s) {}
    bool Nulo() const { return m_bNulo; }
    const std::string& Texto() const { return m_texto; }
    unsigned Id() const { return m_nId; }

private:
    bool m_bNulo = false;
    unsigned m_nId = 0;
    std::string m_texto;
};

class CCaixaMensagemDlg : public CAjudaDlg {
public:
    // botoes: the labels separated by newlines. pIdsAjuda: one pair per button, in button
    // order, ended by (0, 0); the box works on a copy whose control ids become the buttons'.
    CCaixaMensagemDlg(const TextoOuRecurso& texto, const TextoOuRecurso& titulo, const TextoOuRecurso& botoes,
                      unsigned nEstilo, const unsigned* pIdsAjuda = nullptr, CWnd* pPai = nullptr);
    ~CCaixaMensagemDlg() override;

    // Shows the box and answers the index of the button pressed, or nCancelar for Escape and
    // the close box (-1: they do nothing). Without labels it shows nothing and answers
    // nCancelar, or 0 when there is none. A box that cannot be made answers nCancelar.
    static int ExibirMensagem(const TextoOuRecurso& texto, const TextoOuRecurso& titulo, const TextoOuRecurso& botoes,
                              unsigned nEstilo, int nPadrao = 0, int nCancelar = -1,
                              const unsigned* pIdsAjuda = nullptr, CWnd* pPai = nullptr);

    int DoModal() override;
    bool OnInitDialog() override;
    bool OnCommand(unsigned nId, int nCode = CN_COMMAND) override;
    void OnCancel() override;
    void OnOK() override {} // only the named buttons answer
    const unsigned* ObterIdsAjuda() const override { return m_pIdsAjuda; }

    // Places the icon, the message and the buttons and sizes the window (pixels).
    void PosicionarControles();

    const std::vector<std::string>& Botoes() const { return m_astrBotoes; }
    QPushButton* Botao(int i) const;
    QLabel* Icone() const { return m_icone; }
    QLabel* Mensagem() const { return m_texto; }

    int m_nPadrao = 0;
    int m_nCancelar = -1;

protected:
    bool Montar() override;

private:
    LOGFONT m_lfFonte;
    QFont m_fonte;
    std::vector<unsigned> m_ajuda; // the copy of the caller's help table
    const unsigned* m_pIdsAjuda = nullptr;
    const int m_nIdBase = 10;
    unsigned m_nEstilo;
    std::vector<QPushButton*> m_pBotoes;
    QLabel* m_icone = nullptr;
    QLabel* m_texto = nullptr;
    std::string m_strTitulo;
    std::string m_strTexto;
    unsigned m_nIdTexto = 0;
    std::vector<std::string> m_astrBotoes;
    bool m_bRespondida = false;
};
