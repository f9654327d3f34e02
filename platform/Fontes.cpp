/*
 * Builds Qt fonts from face names, point sizes and font records, and turns a font back into a
 * record. The functions that resolve or build a font install the substitutions first, so they work
 * in any call order.
 */
#include "platform/Fontes.h"

#include <QFontInfo>

void InstalarSubstituicoesFontes() {
    static bool feito = false;
    if (feito) return;
    feito = true;
    // Liberation Sans has the metrics of Arial; MS Sans Serif measures close to it at 8 points.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Shell Dlg", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    // The Greek letters and signs the program draws with "Symbol" are in DejaVu Sans.
    QFont::insertSubstitution("Symbol", "DejaVu Sans");
}

std::string FamiliaReal(const std::string& face) {
    InstalarSubstituicoesFontes();
    QFont f(QString::fromStdString(face));
    return QFontInfo(f).family().toStdString();
}

QFont FontePontos(const std::string& face, double dPontos, int nPeso, bool bItalico) {
    InstalarSubstituicoesFontes();
    QFont f(QString::fromStdString(face));
    f.setPointSizeF(dPontos);
    // Weight 650 gives DemiBold, while 500 falls to Normal.
    f.setWeight(nPeso >= 700 ? QFont::Bold : nPeso >= 600 ? QFont::DemiBold : QFont::Normal);
    f.setItalic(bItalico);
    return f;
}

QFont FonteQt(const RegistroFonte& r) {
    // A twip is a twentieth of a point; dividing by 20.0 keeps fractions, so 210 gives 10.5
    // points.
    QFont f = FontePontos(r.face, r.nTwips / 20.0, r.bNegrito ? 700 : 400, r.bItalico);
    f.setUnderline(r.bSublinhado);
    return f;
}

RegistroFonte RegistroDeFonte(const QFont& f, COLORREF cor) {
    RegistroFonte r;
    r.face = f.family().toStdString();
    // Adding 0.5 rounds to the nearest twip before the cast truncates. The colour comes separately
    // because a QFont has none.
    r.nTwips = int(f.pointSizeF() * 20.0 + 0.5);
    r.bNegrito = f.bold();
    r.bItalico = f.italic();
    r.bSublinhado = f.underline();
    r.cor = cor;
    return r;
}
