/*
 * Builds and fills year grids for the result views. MontarGrade sets up the rows and two fixed
 * columns once, DisporAnos then adds the year columns for a horizon, and PreencherLinha writes
 * into them. Year y, counted from 0, sits in grid column y + 2 throughout.
 */
#include "results/GradeAnos.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "model/TiposDado.h"
#include "results/CResultadosView.h"

#include <algorithm>

namespace grade_anos {

int CenarioInicial(const CQuorimexDoc& doc) {
    const int s = doc.m_pEstudo ? doc.m_pEstudo->nCenario : 0;
    // An index outside the scenario range becomes 0, so callers can use the result to index
    // scenario data.
    return s >= 0 && s < NUM_CENARIOS ? s : 0;
}

std::string TituloCenario(const char* szTitulo, int nCenario) {
    std::string t = szTitulo;
    // For an index out of range the title stays bare, and the name table is not read.
    if (nCenario >= 0 && nCenario < NUM_CENARIOS) t += g_szNomesCenarios[nCenario];
    return t;
}

std::string TituloAno(int nAno) { return "ano " + std::to_string(nAno + 1); }

void MontarGrade(CMSHFlexGrid& g, int nLinhas) {
    g.SetRows(nLinhas + 1);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(2);
    g.SetFixedBackColor(CResultadosView::kCorFixas);
    g.SetColWidth(0, kLarguraMargem);
    g.SetColWidth(1, kLarguraRotulos);
    g.SetColAlignment(1, CMSHFlexGrid::ALIGN_LEFT_CENTER);
    g.SetCellText(0, 1, "Descrição");
    g.SetCellBold(0, 1, true);
}

void DisporAnos(CMSHFlexGrid& g, int nAnos) {
    // A horizon of 10 makes 12 columns; one below 0 leaves just the two fixed ones.
    nAnos = std::clamp(nAnos, 0, MAX_ANOS);
    g.SetCols(nAnos + 2);
    for (int y = 0; y < nAnos; ++y) {
        g.SetCellText(0, y + 2, TituloAno(y));
        g.SetCellBold(0, y + 2, true);
        g.SetColWidth(y + 2, kLarguraAno);
    }
    if (nAnos > 0) {
        g.SetLeftCol(2);
        // Cell (1, 2) exists only with a line below the header and at least one year.
        if (g.GetRows() > 1) {
            g.SetRow(1);
            g.SetCol(2);
        }
    }
}

void Pintar(CMSHFlexGrid& g, long nLinha, long nDe, long nAte, std::uint32_t cor) {
    // Paints nothing when nAte is below nDe.
    for (long c = nDe; c <= nAte; ++c) g.SetCellBackColor(nLinha, c, cor);
}

void PreencherLinha(CMSHFlexGrid& g, long nLinha, const LinhaPeriodos& valores, int nAnos, int nDecimais,
                    bool bPercentual) {
    std::string texto;
    // Capped at MAX_ANOS like the columns, so a longer horizon neither reads nor writes past the
    // last year.
    for (int y = 0; y < std::min(nAnos, MAX_ANOS); ++y) {
        FormatarValorPercentual(texto, valores[y], nDecimais, bPercentual ? 1 : 0);
        g.SetCellText(nLinha, y + 2, texto);
    }
}

} // namespace grade_anos
