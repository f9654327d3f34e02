#pragma once
// The clock the program reads: the system's, or a fixed instant a test sets.
#include <ctime>

namespace relogio {
std::time_t agora();
// Local calendar time of agora().
std::tm agoraLocal();
// Fixes the clock at an instant (0 goes back to the system clock).
void fixar(std::time_t instante);
} // namespace relogio
