/*
 * Keeps one process-wide QSettings store in INI format and reads and writes typed values in it
 * under a section and a value name. Abrir and UsarArquivo replace the store, and the readers and
 * writers reach it through Configuracao, which opens a default one when none is set. Writes go to
 * the QSettings cache first; Gravar pushes them to the file.
 */
#include "platform/Perfil.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace {
// Replacing or resetting this ends any reference Configuracao has handed out.
std::unique_ptr<QSettings> g_pConfig;

// Section Janela with value Largura gives Janela/Largura, which QSettings writes as Largura under
// [Janela].
QString Chave(const std::string& secao, const std::string& valor) {
    return QString::fromStdString(secao) + "/" + QString::fromStdString(valor);
}
} // namespace

namespace perfil {
void Abrir(const std::string& empresa, const std::string& aplicacao) {
    g_pConfig = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromStdString(empresa), QString::fromStdString(aplicacao));
}

void UsarArquivo(const std::string& caminho) {
    g_pConfig = std::make_unique<QSettings>(QString::fromStdString(caminho), QSettings::IniFormat);
}

void Fechar() { g_pConfig.reset(); }

QSettings& Configuracao() {
    if (!g_pConfig) Abrir("Quorimex", "Quorimex");
    return *g_pConfig;
}

// INI values come back as text, so "12" parses to 12, while an absent or non-numeric value gives
// nPadrao.
int LerInteiro(const std::string& secao, const std::string& valor, int nPadrao) {
    QVariant v = Configuracao().value(Chave(secao, valor));
    bool ok = false;
    int n = v.toInt(&ok);
    return ok ? n : nPadrao;
}

bool GravarInteiro(const std::string& secao, const std::string& valor, int n) {
    Configuracao().setValue(Chave(secao, valor), n);
    return Configuracao().status() == QSettings::NoError;
}

std::string LerTexto(const std::string& secao, const std::string& valor, const std::string& padrao) {
    QVariant v = Configuracao().value(Chave(secao, valor));
    // A stored empty string is valid and wins over the default.
    return v.isValid() ? v.toString().toStdString() : padrao;
}

bool GravarTexto(const std::string& secao, const std::string& valor, const std::string& texto) {
    Configuracao().setValue(Chave(secao, valor), QString::fromStdString(texto));
    return Configuracao().status() == QSettings::NoError;
}

std::optional<std::vector<unsigned char>> LerBinario(const std::string& secao, const std::string& valor) {
    QVariant v = Configuracao().value(Chave(secao, valor));
    // Text stored under the same key is refused here instead of being handed over as bytes.
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray) return std::nullopt;
    QByteArray b = v.toByteArray();
    return std::vector<unsigned char>(b.begin(), b.end());
}

bool GravarBinario(const std::string& secao, const std::string& valor, const void* p, std::size_t n) {
    Configuracao().setValue(Chave(secao, valor), QByteArray(static_cast<const char*>(p), qsizetype(n)));
    return Configuracao().status() == QSettings::NoError;
}

bool LerBinarioFixo(const std::string& secao, const std::string& valor, void* p, std::size_t n) {
    auto b = LerBinario(secao, valor);
    if (!b || b->size() < n) return false;
    std::memcpy(p, b->data(), n);
    return true;
}

void Remover(const std::string& secao, const std::string& valor) { Configuracao().remove(Chave(secao, valor)); }

void Gravar() { Configuracao().sync(); }
} // namespace perfil
