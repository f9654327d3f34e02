#pragma once
// What the fuzz targets share: a prompt service that answers at once, and a folder in memory
// (removed at exit) where the mutated bytes become a study file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {
// Installs, once, a prompt service that answers OK / Yes to every message and cancels every
// file dialog, so nothing the program asks ever blocks a run.
void SemPerguntas();
// A private folder under /dev/shm (the temporary folder when there is none), removed when
// the process ends; one left by a process killed before its end goes with the next run.
const std::string& Pasta();
// Writes the bytes to the file, truncating it; false when it cannot be written.
bool Gravar(const std::string& caminho, const uint8_t* p, std::size_t n);
} // namespace fuzz
