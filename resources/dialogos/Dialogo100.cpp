// Template 100: the About box.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
using T = TipoControle;
// Fills a fixed model and returns it by value to the registration below. The icon and texts share
// IDC_STATIC, so they can't be told apart by id; only the button, with id 1, can be addressed.
ModeloDialogo Modelo100() {
    ModeloDialogo m;
    m.nId = 100;
    m.titulo = "Sobre Quorimex";
    m.cx = 235;
    m.cy = 78;
    m.controles = {
        {IDC_STATIC, T::Icone, "131", 11, 17, 20, 20},
        {IDC_STATIC, T::Texto, "Quorimex Versão 1.5", 40, 10, 150, 8},
        {IDC_STATIC, T::Texto, "Quorimex - Sistema de Avaliações Econômicas", 40, 22, 180, 8},
        {IDC_STATIC, T::Texto, "Avaliações de Equipamentos Industriais", 40, 34, 180, 8},
        {1, T::BotaoPadrao, "OK", 178, 54, 50, 18, WS_GROUP | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo100());
} // namespace
