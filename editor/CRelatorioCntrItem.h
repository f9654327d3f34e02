#pragma once
// An object placed inside a report. There is no object server here: an object is the data it
// was read with and its result picture, both carried by the rich-text control, drawn at its
// size and written back exactly as read. This class is what the report's commands see of one.
#include "platform/richtext/CRichEditDoc.h"

#include <string>
#include <vector>

class CRichEditCtrl;
namespace rtf {
struct Embutido;
}

class CRelatorioCntrItem : public CRichEditCntrItem {
public:
    enum class Tipo { Imagem, Objeto };

    CRelatorioCntrItem() = default;
    // The item of an embedded picture or object as the text holds it (none: an empty item).
    explicit CRelatorioCntrItem(const rtf::Embutido* pItem);

    // The objects in the characters nInicio to nFim (-1: the end), in text order.
    static std::vector<CRelatorioCntrItem> Listar(const CRichEditCtrl& ctrl, long nInicio = 0, long nFim = -1);
    // Inserts a picture file (PNG, JPEG or BMP) at the selection; false, with nothing
    // inserted, for a file that cannot be read or is no such picture.
    static bool InserirImagem(CRichEditCtrl& ctrl, const std::string& caminho);

    // How the properties command names it: an object by its class, a picture by its format.
    std::string Descricao() const;

    long m_nPosicao = 0;      // its character
    Tipo m_tipo = Tipo::Imagem;
    std::string m_strClasse;  // an object's class ("" for a picture)
    std::string m_strFormato; // the picture's format ("PNG", "JPEG", "BMP", "DIB", "WMF", "EMF")
    int m_nLargura = 0;       // twips, as drawn
    int m_nAltura = 0;
    std::size_t m_nBytes = 0; // the object's data, or the picture's
};
