/*
 * Lets the user set the page margins, through the print service's page setup or, if that fails,
 * through the program's own dialog. Margins are in twips throughout, except in the page setup,
 * which takes them scaled to the user's unit. Both routes store an accepted result through the
 * same lambda and then notify the application.
 */
#include "editor/CMargensDlg.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/DDXMedida.h"
#include "model/NumeroTexto.h"
#include "platform/Impressao.h"

#include <QPrinter>

namespace {
constexpr int kMargemMaxima = 31680; // 22 inches

// The range check follows the transfer because it tests the value just placed in n; negative
// margins are allowed.
void Margem(CDataExchange* pDX, unsigned nId, int& n) {
    DDX_Medida(pDX, nId, n);
    DDV_MinMaxMedida(pDX, n, -kMargemMaxima, kMargemMaxima);
}
} // namespace

void CMargensDlg::DoDataExchange(CDataExchange* pDX) {
    Margem(pDX, 1012, m_nSuperior);
    Margem(pDX, 1007, m_nDireita);
    Margem(pDX, 1005, m_nEsquerda);
    Margem(pDX, 1003, m_nInferior);
}

bool ConfigurarMargensPagina(Retangulo& rMargens, CWnd* pPai, const std::function<void(const Retangulo&)>& guardar) {
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (!app) return false;
    // An accepted choice reaches the caller's rectangle, the optional callback and the
    // application's own margins together; on cancel none of them changes.
    auto aceitar = [&](const Retangulo& r) {
        rMargens = r;
        if (guardar) guardar(r);
        app->m_rectMargemPagina = {r.left, r.top, r.right, r.bottom};
    };

    const bool bMilimetros = app->ObterUnidade() == 1;
    // An inch is 1440 twips, 2540 hundredths of a millimetre or 1000 thousandths of an inch, so
    // 1800 twips become 3175 or 1250.
    const int nFator = bMilimetros ? 2540 : 1000;
    Retangulo rDialogo;
    EscalarRetangulo(rDialogo, rMargens, nFator, 1440);
    ArredondarRetangulo(rDialogo);

    // The dialog works on a copy of the application's printer, which takes the choice on OK.
    QPrinter& impressora = impressao::Impressora();
    QPrinter copia(QPrinter::HighResolution);
    copia.setPrinterName(impressora.printerName());
    copia.setPageLayout(impressora.pageLayout());
    // Only Falhou leaves the switch and goes on to the dialog below.
    switch (impressao::atual().ConfigurarPagina(copia, rDialogo, bMilimetros)) {
    case ServicoImpressao::RespostaPagina::Ok: {
        ArredondarRetangulo(rDialogo);
        Retangulo r;
        EscalarRetangulo(r, rDialogo, 1440, nFator);
        aceitar(r);
        impressora.setPrinterName(copia.printerName());
        impressora.setPageLayout(copia.pageLayout());
        app->NotificarMudancaImpressora(false);
        return true;
    }
    case ServicoImpressao::RespostaPagina::Cancelada:
        return false;
    case ServicoImpressao::RespostaPagina::Falhou:
        break;
    }

    CMargensDlg dlg(pPai);
    dlg.m_nSuperior = rMargens.top;
    dlg.m_nDireita = rMargens.right;
    dlg.m_nEsquerda = rMargens.left;
    dlg.m_nInferior = rMargens.bottom;
    if (dlg.DoModal() != IDOK) return false;
    // These values go by position, left, top, right, bottom, unlike the order in which the fields
    // were filled.
    aceitar({dlg.m_nEsquerda, dlg.m_nSuperior, dlg.m_nDireita, dlg.m_nInferior});
    app->NotificarMudancaImpressora(false);
    return true;
}
