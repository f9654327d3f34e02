/*
 * Answers time queries from two independent overrides, one for calendar time and one for the
 * millisecond count, where zero means the real clock.
 */
#include "platform/core/Relogio.h"

#include <chrono>

namespace {
std::time_t g_fixo = 0;
std::int64_t g_nMsFixo = 0;
}

namespace relogio {
std::time_t agora() { return g_fixo ? g_fixo : std::time(nullptr); }
// localtime_r fills this function's own tm instead of the shared static one.
std::tm agoraLocal() {
    std::time_t t = agora();
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
void fixar(std::time_t instante) { g_fixo = instante; }
std::int64_t milissegundos() {
    if (g_nMsFixo) return g_nMsFixo;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
void fixarMilissegundos(std::int64_t nMs) { g_nMsFixo = nMs; }
} // namespace relogio
