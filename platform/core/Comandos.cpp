/*
 * Answers command ids from a handler table held by each object, and keeps one wait-cursor count
 * for the whole program. DoUpdate puts its question through the virtual OnCmdMsg, whose base
 * version looks in the object's own table alone, so a class that routes further overrides it.
 * Tables are searched from the newest entry back.
 */
#include "platform/core/Comandos.h"

namespace {
std::function<void(bool)> g_cursorEspera;
int g_nEspera = 0;
} // namespace

bool CCmdUI::DoUpdate(CCmdTarget* pTarget, bool bDisableIfNoHandler) {
    m_bEnableChanged = false;
    bool bTratado = pTarget && pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, nullptr, nullptr, this);
    if (!bTratado && bDisableIfNoHandler) Enable(false);
    return bTratado;
}

CCmdTarget::~CCmdTarget() = default;

bool CCmdTarget::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    return DespacharProprio(nID, nCode, pExtra, pResult, pCmdUI);
}

bool CCmdTarget::DespacharProprio(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    auto cobre = [nID](const Entrada& e) { return nID >= e.nPrimeiro && nID <= e.nUltimo; };
    if (pCmdUI || nCode == CN_UPDATE_COMMAND_UI) {
        // An update handler decides; a command handler alone means "enabled".
        for (auto it = m_mapa.rbegin(); it != m_mapa.rend(); ++it)
            if (it->atualizar && cobre(*it)) {
                if (pCmdUI) it->atualizar(pCmdUI);
                return true;
            }
        // A second pass, so that an update handler anywhere in the table wins over a command entry
        // added after it.
        for (auto it = m_mapa.rbegin(); it != m_mapa.rend(); ++it)
            if (it->comando && it->nCodigo == CN_COMMAND && cobre(*it)) {
                if (pCmdUI) pCmdUI->Enable(true);
                return true;
            }
        return false;
    }
    for (auto it = m_mapa.rbegin(); it != m_mapa.rend(); ++it) {
        if (it->nCodigo != nCode || !cobre(*it)) continue;
        if (it->comando) {
            // Copy: the handler may destroy this object and its table.
            auto f = it->comando;
            // Nothing after this call may touch a member.
            f(nID);
            return true;
        }
        if (it->notificar) {
            auto f = it->notificar;
            // Gives the handler a place to write its answer even when the caller wants none.
            long nDummy = 0;
            f(pExtra, pResult ? pResult : &nDummy);
            return true;
        }
    }
    return false;
}

void CCmdTarget::InstalarCursorEspera(std::function<void(bool)> f) { g_cursorEspera = std::move(f); }

void CCmdTarget::BeginWaitCursor() {
    // Nested waits are counted, so two begins and two ends call the hook once with true and once
    // with false.
    if (g_nEspera++ == 0 && g_cursorEspera) g_cursorEspera(true);
}

void CCmdTarget::EndWaitCursor() {
    if (g_nEspera > 0 && --g_nEspera == 0 && g_cursorEspera) g_cursorEspera(false);
}
