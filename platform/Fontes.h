#pragma once
// Fonts: the names the program's windows and records use ("MS Sans Serif", "Arial",
// "Symbol") mapped to metric-compatible fonts of this system, and the font record the
// windows keep (face, size in twips, bold, italic, underline, colour).
#include "platform/Janela.h"

#include <QFont>

#include <string>

struct RegistroFonte {
    std::string face = "Arial";
    int nTwips = 200; // 10 points
    bool bNegrito = false;
    bool bItalico = false;
    bool bSublinhado = false;
    COLORREF cor = 0;
    friend bool operator==(const RegistroFonte&, const RegistroFonte&) = default;
};

// Registers the substitutions once (the application and the GUI tests call it at start).
void InstalarSubstituicoesFontes();
// The family a name resolves to on this system.
std::string FamiliaReal(const std::string& face);
// A font of the record (point size from the twips) and back.
QFont FonteQt(const RegistroFonte& r);
RegistroFonte RegistroDeFonte(const QFont& f, COLORREF cor = 0);
// The font dialogs use: a face at a size in points, with weight (400 normal, 700 bold).
QFont FontePontos(const std::string& face, double dPontos, int nPeso = 400, bool bItalico = false);
