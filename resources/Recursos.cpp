/*
 * Keeps one id-to-resource map per resource type: Registrar stores a copy, and the lookups return
 * a pointer into the map, or null for an unknown id.
 */
#include "resources/Recursos.h"

#include <map>

namespace {
// Function-local tables: registration runs during static initialisation of other files.
template <class R>
std::map<unsigned, R>& Tabela() {
    static std::map<unsigned, R> t;
    return t;
}
// Map nodes do not move, so a returned pointer survives later registrations; registering the same
// id again overwrites the object it points to.
template <class R>
const R* Achar(unsigned nId) {
    auto& t = Tabela<R>();
    auto it = t.find(nId);
    return it == t.end() ? nullptr : &it->second;
}
} // namespace

namespace recursos {
void Registrar(const ModeloDialogo& m) { Tabela<ModeloDialogo>()[m.nId] = m; }
void Registrar(const Menu& m) { Tabela<Menu>()[m.nId] = m; }
void Registrar(const TabelaAceleradores& t) { Tabela<TabelaAceleradores>()[t.nId] = t; }
void Registrar(const BarraFerramentas& b) { Tabela<BarraFerramentas>()[b.nId] = b; }

const ModeloDialogo* Dialogo(unsigned nId) { return Achar<ModeloDialogo>(nId); }
const Menu* MenuDe(unsigned nId) { return Achar<Menu>(nId); }
const TabelaAceleradores* Aceleradores(unsigned nId) { return Achar<TabelaAceleradores>(nId); }
const BarraFerramentas* Barra(unsigned nId) { return Achar<BarraFerramentas>(nId); }
} // namespace recursos
