#include "dataentry/TextoColagem.h"

#include <algorithm>


std::vector<LinhaColagem> LerTextoColagem(std::string_view texto)
{
    std::vector<LinhaColagem> linhas;
    if (texto.empty())
        return linhas;
    LinhaColagem linha;
    std::string campo;
    bool bLinhaAberta = false; // something of the current line has been read
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\t') {
            linha.push_back(std::move(campo));
            campo.clear();
            bLinhaAberta = true;
        } else if (c == '\r' || c == '\n') {
            linha.push_back(std::move(campo));
            campo.clear();
            linhas.push_back(std::move(linha));
            linha.clear();
            bLinhaAberta = false;
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
        } else {
            campo.push_back(c);
            bLinhaAberta = true;
        }
    }
    if (bLinhaAberta) {
        linha.push_back(std::move(campo));
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::string CortarCampoColagem(std::string_view campo, std::size_t nMaximo)
{
    std::size_t nCaracteres = 0;
    std::size_t i = 0;
    while (i < campo.size()) {
        if (nCaracteres == nMaximo)
            break;
        const unsigned char c = static_cast<unsigned char>(campo[i]);
        std::size_t n = 1;
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        i += n;
        ++nCaracteres;
    }
    return std::string(campo.substr(0, std::min(i, campo.size())));
}

