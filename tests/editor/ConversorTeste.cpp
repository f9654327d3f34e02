// A converter library for the tests: recognises a file when its name contains "aceito".
#include <cstring>

static int g_nInicializacoes = 0;

extern "C" int InitConverter32(void*, const char* pszAplicacao) {
    if (pszAplicacao && std::strcmp(pszAplicacao, "QUORIMEX") == 0) ++g_nInicializacoes;
    return 0;
}

extern "C" int IsFormatCorrect32(char* pszArquivo, char* pszClasse) {
    if (!pszArquivo || !pszClasse) return 0;
    // Initialised first, as the program promises; the class block is ours to fill.
    if (g_nInicializacoes == 0) return 0;
    std::strcpy(pszClasse, "Teste");
    const char* nome = std::strrchr(pszArquivo, '/');
    return std::strstr(nome ? nome + 1 : pszArquivo, "aceito") ? 1 : 2;
}
