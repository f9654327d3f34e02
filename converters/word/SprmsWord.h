#pragma once
// The character and paragraph properties a Word file carries, as far as the rich-text
// control holds them, and their change by property modifiers (sprms) of Word 6/95
// (one-byte codes) and Word 97-2003 (two-byte codes).
#include "converters/word/TextoWord.h"

#include <cstdint>
#include <vector>

namespace word {

enum class Versao { Word6, Word97 };

struct Chp {
    bool bNegrito = false, bItalico = false, bTachado = false, bOculto = false;
    std::uint8_t nSublinhado = 0;   // kul: 0 none
    std::int32_t nHps = 20;         // size in half points
    std::int32_t nHpsPos = 0;       // baseline offset in half points, up positive
    std::uint8_t nIss = 0;          // 1 superscript, 2 subscript
    std::uint16_t nFtc = 0;         // font index
    std::uint8_t nIco = 0;          // 0 automatic
    bool bCv = false;               // a 24-bit colour overrides nIco
    std::uint32_t cv = 0;           // 0x00BBGGRR
    bool bEspecial = false;         // fSpec: the character is a picture, a field mark ...
    bool bOle2 = false, bDados = false, bObjeto = false;
    std::uint32_t nFcPic = 0;       // picture or object location
    bool bTemFcPic = false;
};

struct Pap {
    std::uint16_t nIstd = 0;
    std::uint8_t nJc = 0;                  // 0 left, 1 centre, 2 right, 3 justified
    std::int32_t nDxaEsquerda = 0, nDxaDireita = 0, nDxaPrimeira = 0;
    std::vector<std::int32_t> tabulacoes; // ascending
    bool bLista = false;                   // bullets or numbering: shown as a bullet
    bool bNaTabela = false, bFimLinha = false;
};

// Length in bytes of the sprm at `pos` of `grpprl` (code and operand), or 0 when it is
// unknown or does not fit: the caller stops there.
std::size_t TamanhoSprm(Versao v, Bytes grpprl, std::size_t pos);

// Applies every sprm of a grpprl. `base` is the style's value, for the toggles (0x80 and
// 0x81 mean "as the style" and "the opposite of the style").
void AplicarChp(Versao v, Bytes grpprl, Chp& chp, const Chp& base);
void AplicarPap(Versao v, Bytes grpprl, Pap& pap);

// The paragraph style of a run: the istd a character grpprl names (sprmCIstd), or -1.
int IstdCaracteres(Versao v, Bytes grpprl);

// The sixteen colours of ico, 1-16, as 0x00BBGGRR; ico 0 is automatic.
std::uint32_t CorIco(int nIco);
// The nearest of the sixteen for a colour (1-16).
int IcoMaisProximo(std::uint32_t cor);

} // namespace word
