/*
 * Moves plain text to and from the system clipboard and converts between that text and rows of
 * cells. The two halves are independent: a copy joins the cells and then sets the text, a paste
 * reads the text and then splits it.
 */
#include "platform/AreaTransferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace area_transferencia {
bool DefinirTexto(const std::string& texto) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(QString::fromStdString(texto));
    return true;
}

std::optional<std::string> LerTexto() {
    QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* m = c ? c->mimeData() : nullptr;
    if (!m || !m->hasText()) return std::nullopt;
    return m->text().toStdString();
}

bool TemTexto() {
    QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* m = c ? c->mimeData() : nullptr;
    return m && m->hasText();
}

// {{"a","b"},{"c"}} gives "a\tb\r\nc", with no break after the last row. Cells are not quoted, so
// a tab or line break inside one would split it when read back.
std::string JuntarCelulas(const std::vector<std::vector<std::string>>& linhas) {
    std::string s;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i) s += "\r\n";
        for (std::size_t j = 0; j < linhas[i].size(); ++j) {
            if (j) s += '\t';
            s += linhas[i][j];
        }
    }
    return s;
}

// "a\t\r\n\r\nc" gives three rows: "a" with an empty cell, one empty cell, and "c".
std::vector<std::vector<std::string>> DividirCelulas(std::string_view texto) {
    std::vector<std::vector<std::string>> linhas;
    std::vector<std::string> linha;
    std::string celula;
    bool bAberta = false; // a row has begun
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break; without the skip it would add an empty row.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            linha.push_back(std::move(celula));
            linhas.push_back(std::move(linha));
            linha.clear();
            celula.clear();
            bAberta = false;
        } else if (c == '\t') {
            linha.push_back(std::move(celula));
            celula.clear();
            bAberta = true;
        } else {
            celula += c;
            bAberta = true;
        }
    }
    // Keeps a last row that has no break after it.
    if (bAberta) {
        linha.push_back(std::move(celula));
        linhas.push_back(std::move(linha));
    }
    return linhas;
}
} // namespace area_transferencia
