#pragma once
// What the year-table result views share: the scenario they open on, the "ano %i" headers,
// the year-table grid of the working-capital and cash-flow views, grey section cells and
// rows of engine values written as number text.
#include "model/TabelaPeriodos.h"
#include "platform/grid/CMSHFlexGrid.h"

#include <cstdint>
#include <string>

class CQuorimexDoc;

namespace grade_anos {

// Twips of the margin column, the label column of the year tables and each year column.
constexpr long kLarguraMargem = 200;
constexpr long kLarguraRotulos = 3200;
constexpr long kLarguraAno = 1000;

// The study's scenario under study, or 0 when the record holds none of the seven.
int CenarioInicial(const CQuorimexDoc& doc);
// The scenario's name followed after a title ("Fluxo de Caixa - Básico").
std::string TituloCenario(const char* szTitulo, int nCenario);
// "ano 1" for year 0.
std::string TituloAno(int nAno);

// A year table of nLinhas labelled lines: one header row, the margin and label columns
// fixed (label column aligned left-centre, "Descrição" in bold), on the derived views'
// fixed colour.
void MontarGrade(CMSHFlexGrid& g, int nLinhas);
// The year columns of a horizon: nAnos + 2 columns, each year headed "ano %i" in bold and
// 1000 twips wide; column 2 first on screen, current cell (1, 2).
void DisporAnos(CMSHFlexGrid& g, int nAnos);
// Background of the cells of row nLinha from column nDe to nAte, both included.
void Pintar(CMSHFlexGrid& g, long nLinha, long nDe, long nAte, std::uint32_t cor);
// Row nLinha, columns 2 .. nAnos + 1: the first nAnos values of a table row as number text
// with nDecimais decimals, followed by "%" when bPercentual.
void PreencherLinha(CMSHFlexGrid& g, long nLinha, const LinhaPeriodos& valores, int nAnos, int nDecimais,
                    bool bPercentual = false);

} // namespace grade_anos
