#pragma once
// A rich-text document in memory, independent of any window: paragraphs of runs of text
// with one character format each, the paragraph formats, and the embedded pictures and
// objects. The RTF reader and writer, the Word and Write converters and the rich-text
// control all meet here. Lengths are in twips (1/1440 inch), kept exactly.
#include <cstdint>
#include <string>
#include <vector>

namespace rtf {

// Colour as the files carry it: 0x00BBGGRR.
using Cor = std::uint32_t;

struct FormatoCaracteres {
    bool bNegrito = false;
    bool bItalico = false;
    bool bSublinhado = false;
    bool bTachado = false;
    bool bProtegido = false;
    std::int32_t nAltura = 240;       // character height, twips (\fs is half-points: 24 = 240 twips)
    std::int32_t nDeslocamento = 0;   // baseline offset, twips, up positive (\up, \dn)
    bool bCorAutomatica = true;       // the window-text colour of the moment
    Cor cor = 0;                      // meaningful when !bCorAutomatica
    std::uint8_t nCharSet = 0;        // \fcharsetN of the font
    std::uint8_t nPitchFamilia = 0;   // low bits pitch (\fprq), high nibble family (\froman=0x10 ...)
    std::string strFace;              // UTF-8; empty = the document's default font

    bool operator==(const FormatoCaracteres&) const = default;
};

enum class Alinhamento : std::uint8_t { Esquerda = 1, Direita = 2, Centro = 3, Justificado = 4 };

inline constexpr int kMaxTabulacoes = 32;

struct FormatoParagrafo {
    bool bMarcador = false;            // bulleted paragraph
    std::int32_t nRecuoInicial = 0;    // start indent of every line but the first is nRecuoInicial
    std::int32_t nRecuoDireito = 0;    // right indent
    std::int32_t nDeslocamento = 0;    // lines after the first start at nRecuoInicial + nDeslocamento
    Alinhamento alinhamento = Alinhamento::Esquerda;
    std::vector<std::int32_t> tabulacoes; // ascending, at most kMaxTabulacoes

    bool operator==(const FormatoParagrafo&) const = default;
};
// Note on indents, as the rich-edit records have them: the first line starts at
// nRecuoInicial, the others at nRecuoInicial + nDeslocamento. In RTF terms
// \li = nRecuoInicial + nDeslocamento and \fi = -nDeslocamento.

// A picture or an OLE object read from a file. It is written back exactly as read
// (strRtfOriginal holds the whole group, braces included); what is decoded is there to draw
// and measure it.
struct Imagem {
    enum class Formato : std::uint8_t { Nenhum, Png, Jpeg, Dib, Bmp, Wmf, Emf, Outro };
    Formato formato = Formato::Nenhum;
    std::vector<std::uint8_t> dados;      // the picture's bytes (hex or \bin decoded)
    std::int32_t nLargura = 0, nAltura = 0;           // \picw, \pich (format units)
    std::int32_t nLarguraMeta = 0, nAlturaMeta = 0;   // \picwgoal, \pichgoal (twips)
    std::int32_t nEscalaX = 100, nEscalaY = 100;      // \picscalex, \picscaley (percent)
};

struct Embutido {
    enum class Tipo : std::uint8_t { Imagem, Objeto };
    Tipo tipo = Tipo::Imagem;
    std::string strRtfOriginal;           // the group as read ({\pict ...} or {\object ...}); empty when built in memory
    Imagem imagem;                        // the picture, or the object's result picture
    std::string strClasse;                // \objclass of an object
    std::vector<std::uint8_t> dadosObjeto; // \objdata decoded
    std::int32_t nLarguraObjeto = 0, nAlturaObjeto = 0; // \objw, \objh (twips)
};

// One run of text in one format. Inside the text: '\t' a tab, u'\u2028' a line break within the
// paragraph, u'\uFFFC' the place of an embedded item (nEmbutido is then its index and the text
// is that one character).
struct Trecho {
    FormatoCaracteres fc;
    std::u16string texto;
    int nEmbutido = -1;
};

struct Paragrafo {
    FormatoParagrafo fp;
    std::vector<Trecho> trechos;
};

struct Fonte {
    std::string strNome;        // UTF-8
    std::uint8_t nCharSet = 0;
    std::uint8_t nPitchFamilia = 0;
};

// The paragraphs follow one another; N paragraphs are N-1 paragraph marks (\par), so a file
// whose text ends in \par reads with an empty last paragraph, as a word processor shows it.
struct Documento {
    std::vector<Paragrafo> paragrafos;
    std::vector<Embutido> embutidos;
    std::vector<Fonte> fontes;          // the font table as read (the writer builds its own from the runs)
    int nCodePage = 1252;               // \ansicpgN
    std::int32_t nLarguraPapel = 12240, nAlturaPapel = 15840; // \paperw, \paperh
    std::int32_t nMargemEsquerda = 1800, nMargemDireita = 1800, nMargemSuperior = 1440, nMargemInferior = 1440;
};

} // namespace rtf
