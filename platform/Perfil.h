#pragma once
// Profile settings: the per-user store under the application's key, with the sections and
// value names of the program (integers, strings, binary values). Over QSettings; a test points
// it at a file in a temporary folder.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace perfil {
// The store of a company key and application name (the program's registry key).
void Abrir(const std::string& empresa, const std::string& aplicacao);
// A store in a file of its own (tests).
void UsarArquivo(const std::string& caminho);
void Fechar();
QSettings& Configuracao();

int LerInteiro(const std::string& secao, const std::string& valor, int nPadrao);
bool GravarInteiro(const std::string& secao, const std::string& valor, int n);
std::string LerTexto(const std::string& secao, const std::string& valor, const std::string& padrao = {});
bool GravarTexto(const std::string& secao, const std::string& valor, const std::string& texto);
// The stored bytes, or nothing when the value is absent.
std::optional<std::vector<unsigned char>> LerBinario(const std::string& secao, const std::string& valor);
bool GravarBinario(const std::string& secao, const std::string& valor, const void* p, std::size_t n);
// Fills n bytes from a binary value; a value absent or shorter than n leaves them alone and
// returns false (the caller's default stands). A longer value gives its first n bytes.
bool LerBinarioFixo(const std::string& secao, const std::string& valor, void* p, std::size_t n);
void Remover(const std::string& secao, const std::string& valor);
void Gravar(); // flushes to the store
} // namespace perfil
