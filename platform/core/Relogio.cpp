#include "platform/core/Relogio.h"

namespace {
std::time_t g_fixo = 0;
}

namespace relogio {
std::time_t agora() { return g_fixo ? g_fixo : std::time(nullptr); }
std::tm agoraLocal() {
    std::time_t t = agora();
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
void fixar(std::time_t instante) { g_fixo = instante; }
} // namespace relogio
