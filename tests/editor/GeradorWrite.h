#pragma once
// Builds Windows Write files for the tests (no program here writes them): header, text
// pages, character and paragraph property pages and the font face table, with pictures and
// OLE objects as paragraphs of their own.
#include <cstdint>
#include <string>
#include <vector>

namespace gerador_write {

struct Caracteres {
    bool bNegrito = false, bItalico = false, bSublinhado = false;
    int nFonte = 0;
    int nMeiosPontos = 24;
    int nPosicao = 0; // half points, up positive
};

struct Tabulacao {
    int nPosicao;
    bool bDecimal = false;
};

struct FormatoParagrafo {
    int nJustificacao = 0; // 0 left, 1 centre, 2 right, 3 both
    int nEsquerdo = 0, nPrimeira = 0, nDireito = 0;
    std::vector<Tabulacao> tabulacoes;
};

struct Trecho {
    std::string texto; // Windows-1252 bytes
    Caracteres c;
};

struct Paragrafo {
    std::vector<Trecho> trechos;
    FormatoParagrafo p;
    std::string strImagem; // a picture or object (header and data): the paragraph is that
};

struct Fonte {
    std::string strNome;
    int nFamilia = 0;
};

struct Arquivo {
    std::vector<Paragrafo> paragrafos;
    std::vector<Fonte> fontes;
    bool bOle = false; // the signature that allows OLE objects
};

std::string Gerar(const Arquivo& a);

// A metafile picture: `bits` are the metafile's records; sizes in twips, extents himetric.
std::string ImagemMetafile(const std::string& bits, int nLargura, int nAltura, int xExt, int yExt, int nDesloc = 0,
                           int mx = 1000, int my = 1000);
// A monochrome bitmap with rows of `nBytesLinha` bytes, top row first.
std::string ImagemBitmap(int nLarguraPx, int nAlturaPx, int nBytesLinha, const std::string& bits, int nLargura,
                         int nAltura);
// An embedded OLE object whose presentation is a metafile.
std::string ObjetoOle(const std::string& strClasse, const std::string& nativo, const std::string& metafile,
                      int nLargura, int nAltura);
// The OLE 1 stream such an object carries.
std::string FluxoOle(const std::string& strClasse, const std::string& nativo, const std::string& metafile);

} // namespace gerador_write
