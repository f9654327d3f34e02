#pragma once
// The clock the program reads: the system's, or a fixed instant a test sets.
#include <cstdint>
#include <ctime>

namespace relogio {
std::time_t agora();
// Local calendar time of agora().
std::tm agoraLocal();
// Fixes the clock at an instant (0 goes back to the system clock).
void fixar(std::time_t instante);
// A steady count of milliseconds for what lasts a set time (the splash window), or the count
// a test has set (0 goes back to the steady clock).
std::int64_t milissegundos();
void fixarMilissegundos(std::int64_t nMs);
} // namespace relogio
