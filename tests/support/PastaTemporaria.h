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

// Golden files in tests/fixtures: the bytes must equal the stored ones. With
// QRX_REGRAVAR_FIXTURES set, the stored file is rewritten first (after a deliberate
// format change, to be reviewed in the diff).
inline std::vector<unsigned char> BytesDeReferencia(const std::string& nome, const std::vector<unsigned char>& bytes) {
    const char* pasta = std::getenv("QRX_FIXTURES");
    std::string caminho = std::string(pasta ? pasta : "tests/fixtures") + "/" + nome;
    if (std::getenv("QRX_REGRAVAR_FIXTURES")) GravarBytes(caminho, bytes);
    return LerBytes(caminho);
}
