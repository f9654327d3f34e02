/*
 * Gathers the options of the units page and of four report-type pages in one sheet. The
 * constructor copies the application's settings into the pages before adding them; DoModal copies
 * them back after OK, so the pages work on their own values while the sheet is open. The table
 * m_tipos ties each type page to its report type and drives both directions, as kBarras does for
 * the bars within a page.
 */
#include "editor/COpcoesSheet.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/TiposDocumento.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

namespace {

// Help pairs (control, context), ended by (0, 0).
constexpr unsigned kAjudaUnidades[] = {1019, 1026, 1021, 1027, 1022, 1028, 1024, 1029, 1026, 1030, 1030, 1019, 0, 0};
// Read in twos: control 1027 goes with context 1023, control 1025 with 1024.
constexpr unsigned kAjudaTipoDoc[] = {1019, 1026, 1027, 1023, 1025, 1024, 1023, 1025, 1033, 1026,
                                      1028, 1031, 1029, 1032, 1032, 1033, 0, 0};

// The three bars a type page governs, with the member of the page that shows each.
struct BarraPagina {
    unsigned nId;
    // A pointer to member lets LerBarras and GravarBarras handle the three checks in one loop; a
    // further bar would need a row in kBarras and its check in DoDataExchange.
    int COpcoesTipoDocPage::*pCheck;
};
constexpr BarraPagina kBarras[] = {
    {ID_BARRA_PADRAO, &COpcoesTipoDocPage::m_bBarraFerramentas},
    {ID_BARRA_FORMATACAO, &COpcoesTipoDocPage::m_bBarraFormatacao},
    {ID_VIEW_STATUS_BAR, &COpcoesTipoDocPage::m_bBarraStatus},
};

} // namespace

// ---------------------------------------------------------------------- units page
COpcoesUnidadesPage::COpcoesUnidadesPage() : CAjudaPropPage(IDD_OPCOES_UNIDADES) {}

void COpcoesUnidadesPage::DoDataExchange(CDataExchange* pDX) {
    // 1021 is the first button of its group; the value is the chosen button's position from 0, or
    // -1 when none is chosen.
    DDX_Radio(pDX, 1021, m_nUnidade);
    DDX_Check(pDX, 1030, m_bSelecaoAutomatica);
}

const unsigned* COpcoesUnidadesPage::ObterIdsAjuda() const { return kAjudaUnidades; }

// ---------------------------------------------------------------------- type page
COpcoesTipoDocPage::COpcoesTipoDocPage(unsigned nIdTitulo) : CAjudaPropPage(IDD_OPCOES_TIPO_DOC, nIdTitulo) {}

void COpcoesTipoDocPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1027, m_nQuebra);
    DDX_Check(pDX, 1029, m_bBarraFormatacao);
    DDX_Check(pDX, 1032, m_bBarraStatus);
    DDX_Check(pDX, 1028, m_bBarraFerramentas);
}

const unsigned* COpcoesTipoDocPage::ObterIdsAjuda() const { return kAjudaTipoDoc; }

void COpcoesTipoDocPage::LerBarras(const CDockState& estado) {
    const bool bVazio = estado.m_barras.empty();
    // The checks are reset first because the loop below can only set them: a hidden entry does not
    // undo a visible one of the same bar, and a page filled twice keeps nothing from the first
    // layout.
    for (const BarraPagina& b : kBarras) this->*b.pCheck = bVazio ? 1 : 0;
    for (const CDockState::Barra& e : estado.m_barras)
        for (const BarraPagina& b : kBarras)
            if (e.nId == b.nId && e.bVisivel) this->*b.pCheck = 1;
}

void COpcoesTipoDocPage::GravarBarras(CDockState& estado) const {
    for (CDockState::Barra& e : estado.m_barras)
        for (const BarraPagina& b : kBarras)
            if (e.nId == b.nId) e.bVisivel = this->*b.pCheck != 0;
}

// ---------------------------------------------------------------------- sheet
COpcoesSheet::COpcoesSheet(unsigned nIdTitulo, CWnd* pParent, unsigned iSelectPage)
    : CAjudaPropSheet(nIdTitulo, pParent, iSelectPage), m_paginaTexto(IDS_PAGINA_TEXTO), m_paginaRTF(IDS_PAGINA_RTF),
      m_paginaWord(IDS_PAGINA_WORD6), m_paginaWrite(IDS_PAGINA_WRITE),
      m_tipos{{&m_paginaTexto, TIPO_DOC_TEXTO},
              {&m_paginaRTF, TIPO_DOC_RTF},
              {&m_paginaWord, TIPO_DOC_WORD6_EXTERNO},
              {&m_paginaWrite, TIPO_DOC_WRITE}} {
    // Without an application object the pages keep their defaults: no radio button chosen and the
    // boxes clear.
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual()) {
        m_paginaUnidades.m_nUnidade = app->ObterUnidade();
        m_paginaUnidades.m_bSelecaoAutomatica = app->m_bSelecaoPalavra;
        for (const PaginaTipo& t : m_tipos) {
            t.pPagina->m_nQuebra = app->ObterOpcoesDocumento(t.nTipo).m_nQuebra;
            t.pPagina->LerBarras(app->ObterEstadoBarras(t.nTipo, true));
        }
    }
    // The order of the pages is what PaginaInicial counts on: units at 0, then the types in the
    // order of m_tipos, 1 to 4.
    AddPage(&m_paginaUnidades);
    for (const PaginaTipo& t : m_tipos) AddPage(t.pPagina);
}

int COpcoesSheet::DoModal() {
    const int r = CAjudaPropSheet::DoModal();
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (r != IDOK || !app) return r;
    // The layout is changed in place through the reference, so entries of other bars keep their
    // state.
    for (const PaginaTipo& t : m_tipos) t.pPagina->GravarBarras(app->ObterEstadoBarras(t.nTipo, true));
    app->DefinirUnidade(m_paginaUnidades.m_nUnidade);
    app->m_bSelecaoPalavra = m_paginaUnidades.m_bSelecaoAutomatica;
    for (const PaginaTipo& t : m_tipos) app->ObterOpcoesDocumento(t.nTipo).m_nQuebra = t.pPagina->m_nQuebra;
    return r;
}

// The numbers are positions in the sheet, so they must change together with the order of m_tipos.
unsigned COpcoesSheet::PaginaInicial(int nTipoDocumento) {
    switch (nTipoDocumento) {
    case TIPO_DOC_TEXTO:
    case TIPO_DOC_TEXTO_DOS: return 1;
    case TIPO_DOC_RTF: return 2;
    case TIPO_DOC_WRITE: return 4;
    default: return 3;
    }
}
