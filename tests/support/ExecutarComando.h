#pragma once
// A shell command's standard output, for tests that read printed PDFs back with poppler.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

inline std::string Executar(const std::string& comando) {
    std::string saida;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    if (!p) return saida;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p.get())) saida.append(buf.data(), n);
    return saida;
}

inline bool TemPoppler() { return !Executar("command -v pdftotext pdfinfo").empty(); }
