/*
 * Moves text between the grids and the clipboard, reporting clipboard failures to the user, and
 * splits or shortens pasted text.
 */
#include "dataentry/TextoColagem.h"

#include "platform/AreaTransferencia.h"
#include "platform/core/Comandos.h"
#include "platform/core/Prompt.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "resources/ids.h"

#include <algorithm>


std::vector<LinhaColagem> LerTextoColagem(std::string_view texto)
{
    return area_transferencia::DividirCelulas(texto);
}

std::string CortarCampoColagem(std::string_view campo, std::size_t nMaximo)
{
    std::size_t nCaracteres = 0;
    std::size_t i = 0;
    while (i < campo.size()) {
        if (nCaracteres == nMaximo)
            break;
        const unsigned char c = static_cast<unsigned char>(campo[i]);
        // The lead byte gives the character's length: cutting "ação" to 2 characters takes 1 byte
        // for "a" and 2 for "ç", so 3 bytes.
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
    // A lead byte at the field's end can promise more bytes than remain and push i past the end,
    // hence the min.
    return std::string(campo.substr(0, std::min(i, campo.size())));
}


void CopiarSelecaoGrade(const CMSHFlexGrid& grade)
{
    CWaitCursor espera;
    if (!area_transferencia::DefinirTexto(grade.GetClip()))
        AfxMessageBox(IDP_ABRIR_AREA_TRANSFERENCIA, MB_OK);
}

std::optional<std::string> TextoParaColar(bool bProtegido, CMSHFlexGrid& grade)
{
    if (bProtegido) {
        // A protected study stops before the focus moves or the clipboard is read.
        AfxMessageBox(IDP_MODELO_PROTEGIDO, MB_OK);
        return std::nullopt;
    }
    grade.setFocus(Qt::OtherFocusReason);
    std::optional<std::string> texto = area_transferencia::LerTexto();
    if (!texto)
        AfxMessageBox(IDP_LER_AREA_TRANSFERENCIA, MB_OK);
    return texto;
}
