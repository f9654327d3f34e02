#pragma once
// The summary of a study that "Resultados" writes into a new report: the enterprise's name,
// the creation date, the row counts, the rates in force and the four values, in blocks of
// heading and body text. Writing it computes the adopted value and stores it in the study.
//
// The target is any rich-text control with an insertion point: the report view hands its
// control over through CDestinoControle, in one line.
#include "platform/FormatoCaracteres.h"

#include <string>
#include <string_view>
#include <vector>

class CQuorimexDoc;
struct RegistroEstudo;

// Where the summary goes: formats for the insertion point, and text replacing the (empty)
// selection.
class CDestinoResumo {
public:
    virtual ~CDestinoResumo() = default;
    virtual void DefinirFormatoCaracteres(const CHARFORMAT& cf) = 0;
    virtual void DefinirFormatoParagrafo(const PARAFORMAT& pf) = 0;
    virtual void SubstituirSelecao(std::string_view utf8) = 0;
};

// A rich-edit control as the target (SetSelectionCharFormat, SetParaFormat, ReplaceSel).
template <class Controle>
class CDestinoControle : public CDestinoResumo {
public:
    explicit CDestinoControle(Controle& c) : m_c(c) {}
    void DefinirFormatoCaracteres(const CHARFORMAT& cf) override { m_c.SetSelectionCharFormat(cf); }
    void DefinirFormatoParagrafo(const PARAFORMAT& pf) override { m_c.SetParaFormat(pf); }
    void SubstituirSelecao(std::string_view utf8) override { m_c.ReplaceSel(utf8); }

private:
    Controle& m_c;
};

// One block of the summary: its format, how its paragraphs are laid out, its text.
struct BlocoResumo {
    enum class Paragrafos { Simples, Marcadores, MarcadoresTabulacoes };
    bool bCabecalho = false;
    Paragrafos paragrafos = Paragrafos::Simples;
    std::string texto; // UTF-8, "\r\n" between paragraphs
};

// The mean economic value: 0 for an uncalculated study, else the mean over the five scenarios
// that leave out the two extremes (3 and 6).
double CalcularValorEconomicoMedio(const RegistroEstudo& r);
// For a calculated study, the adopted value = the smaller of the replacement cost and the
// mean (the mean when they are equal), stored in the record without marking it modified.
void AdotarValor(RegistroEstudo& r);
// The creation date in the user's long date format; a field that holds no date is shown as
// it stands.
std::string TextoDataCriacao(const RegistroEstudo& r);
// The ten blocks, from the record as it stands and the study's horizon in years.
std::vector<BlocoResumo> MontarBlocosResumo(const RegistroEstudo& r, int nAnos);

// The formats the summary uses.
CHARFORMAT FormatoInicialResumo();
CHARFORMAT FormatoCabecalhoResumo();
CHARFORMAT FormatoCorpoResumo();

// Adopts the value, then writes the blocks into the target, under the wait cursor.
void EscreverResumoEstudo(CQuorimexDoc& doc, CDestinoResumo& destino);
