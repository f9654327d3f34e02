#pragma once
// A folder of its own for a test, removed with everything in it at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "qrx-teste-XXXXXX").string();
        std::vector<char> nome(modelo.begin(), modelo.end());
        nome.push_back('\0');
        m_caminho = ::mkdtemp(nome.data());
    }
    ~PastaTemporaria() {
        std::error_code ec;
        std::filesystem::remove_all(m_caminho, ec);
    }
    std::string operator/(const std::string& nome) const { return (m_caminho / nome).string(); }
    const std::filesystem::path& caminho() const { return m_caminho; }

private:
    std::filesystem::path m_caminho;
};

inline std::vector<unsigned char> LerBytes(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void GravarBytes(const std::string& caminho, const std::vector<unsigned char>& bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
