#include "model/NumeroTexto.h"

#include "platform/core/TextoDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr char kMascaraInteira[] = "#.###.###.##@";

std::string Aparar(std::string s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The value with exactly nine decimals and a decimal comma, rounded to nine decimals.
std::string TextoNoveDecimais(double d) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 9);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// The kept characters of a typed number, converted like the C library's decimal
// conversion with a decimal comma: [sign] digits [, digits]; stops at the first misfit.
double Converter(std::string_view t) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    std::string num;
    std::size_t ini = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') num += t[i++];
    bool temDigitos = i > ini;
    if (i < t.size() && t[i] == ',') {
        std::size_t iniFrac = ++i;
        std::string frac;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') frac += t[i++];
        if (i > iniFrac) {
            temDigitos = true;
            num += '.';
            num += frac;
        }
    }
    if (!temDigitos) return 0.0;
    if (num.front() == '.') num.insert(num.begin(), '0');
    double v = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::infinity();
    return negativo ? -v : v;
}

bool LerSemReescrever(std::string_view t, std::size_t nMaximo, double& dValor) {
    t = t.substr(0, std::min(t.size(), nMaximo));
    std::string kept;
    for (char c : t)
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == ',') kept += c;
    dValor = Converter(kept);
    if (dValor > 999999999999.9999) {
        dValor = 1e13;
        return false;
    }
    return true;
}

} // namespace

std::string MascaraValor(int nDecimais) {
    nDecimais = std::clamp(nDecimais, 0, 9);
    std::string m = kMascaraInteira;
    if (nDecimais > 0) m += ',' + std::string(std::size_t(nDecimais), '@');
    return m;
}

void AplicarMascara(const char* pOrigem, int nOrigem, const char* pMascara, int nMascara, char* pResultado) {
    if (nMascara < 0) nMascara = 0;
    std::string s(pOrigem, pOrigem + std::max(nOrigem, 0));
    std::string_view m(pMascara, std::size_t(nMascara));

    // Leading zeros go (after a sign), trailing blanks too.
    std::size_t ini = (!s.empty() && s[0] == '-') ? 1 : 0;
    std::size_t z = ini;
    while (z < s.size() && s[z] == '0') ++z;
    s.erase(ini, z - ini);
    while (!s.empty() && s.back() == ' ') s.pop_back();

    std::size_t virgulaMascara = m.find(',');
    std::vector<std::size_t> posInteiras, posDecimais;
    for (std::size_t k = 0; k < m.size(); ++k)
        if (m[k] == '#' || m[k] == '@') (virgulaMascara == std::string_view::npos || k < virgulaMascara ? posInteiras : posDecimais).push_back(k);
    const std::size_t P = posInteiras.size();

    std::size_t virgula = s.find(',');
    std::string inteira = s.substr(0, virgula);
    std::string decimais = virgula == std::string::npos ? std::string() : s.substr(virgula + 1);
    const bool estouro = inteira.size() > P;
    if (estouro) {
        inteira = inteira.substr(inteira.size() - P);
        decimais.clear();
    }

    std::string r(m);
    std::vector<bool> preenchida(m.size(), false);
    for (std::size_t i = 0; i < inteira.size(); ++i) {
        std::size_t pos = posInteiras[P - inteira.size() + i];
        r[pos] = inteira[i];
        preenchida[pos] = true;
    }
    for (std::size_t i = 0; i < posDecimais.size() && i < decimais.size(); ++i) {
        r[posDecimais[i]] = decimais[i];
        preenchida[posDecimais[i]] = true;
    }

    // Finish from left to right.
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (preenchida[k]) continue;
        if (m[k] == '#') r[k] = ' ';
        else if (m[k] == '@') r[k] = '0';
        else if ((m[k] == '.' || m[k] == ',') && k > 0 && r[k - 1] == ' ') r[k] = ' ';
    }
    std::size_t sinal = r.find('-');
    if (!estouro && sinal != std::string::npos) {
        if (sinal + 1 < r.size() && r[sinal + 1] == '.') {
            // The sign never stands before a thousands separator.
            r[sinal + 1] = '-';
            r[sinal] = ' ';
        } else if (inteira == "-" && sinal > 0) {
            // A negative value with no integer digits shows "-0".
            r[sinal - 1] = '-';
            r[sinal] = '0';
        }
    }
    if (estouro && !r.empty()) {
        r.front() = '[';
        r.back() = ']';
    }
    std::memcpy(pResultado, r.data(), r.size());
    pResultado[r.size()] = '\0';
}

namespace {
// The integer digits of |dValor| (below 1e9) rounded to nine decimals, as the nine-decimal
// text has them, without writing the decimals: whole-number columns are most of what the
// result grids show. The fraction rounds the integer up from 0,9999999995 on; that bound is
// not a binary fraction, so no double lies between it and its nearest double, and only a
// fraction equal to that double is left to the text (false).
bool InteiraArredondada(double dValor, char (&buf)[64], std::string_view& inteira) {
    constexpr double kLimite = 0.9999999995;
    const double dAbs = std::fabs(dValor);
    const double dInteira = std::floor(dAbs);
    const double dFracao = dAbs - dInteira; // exact: both below 2^30
    if (dFracao == kLimite) return false;
    const auto n = static_cast<unsigned long long>(dInteira) + (dFracao > kLimite ? 1u : 0u);
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    inteira = std::string_view(buf, std::size_t(res.ptr - buf));
    return true;
}

// The thousands-grouped digits of an integer part, after the sign.
void GruparMilhares(std::string& texto, std::string_view inteira) {
    if (inteira.empty()) texto += '0';
    for (std::size_t i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0) texto += '.';
        texto += inteira[i];
    }
}

// What the mask gives for a value whose integer part fits it with room to spare, written
// straight out: grids fill hundreds of thousands of cells with it. False: take the mask.
bool FormatarDireto(std::string& texto, double dValor, int nDecimais) {
    if (!(std::fabs(dValor) < 1e9)) return false;
    char buf[64];
    std::string_view s, inteira;
    bool bNegativo;
    if (nDecimais <= 0 && InteiraArredondada(dValor, buf, inteira)) {
        bNegativo = std::signbit(dValor);
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, dValor, std::chars_format::fixed, 9);
        if (res.ec != std::errc()) return false;
        s = std::string_view(buf, std::size_t(res.ptr - buf));
        bNegativo = !s.empty() && s[0] == '-';
        if (bNegativo) s.remove_prefix(1);
        inteira = s.substr(0, s.find('.'));
    }
    while (!inteira.empty() && inteira[0] == '0') inteira.remove_prefix(1);
    nDecimais = std::clamp(nDecimais, 0, 9);
    texto.clear();
    if (bNegativo) texto += '-';
    GruparMilhares(texto, inteira);
    if (nDecimais > 0) {
        texto += ',';
        texto.append(s.substr(s.find('.') + 1, std::size_t(nDecimais)));
    }
    return true;
}
} // namespace

void FormatarValor(std::string& texto, double dValor, int nDecimais) {
    if (FormatarDireto(texto, dValor, nDecimais)) return;
    std::string mascara = MascaraValor(nDecimais);
    std::vector<char> resultado(mascara.size() + 1);
    if (std::isfinite(dValor)) {
        std::string origem = TextoNoveDecimais(dValor);
        AplicarMascara(origem.data(), int(origem.size()), mascara.data(), int(mascara.size()), resultado.data());
    } else {
        // Not a number, or infinite: no digit fits the mask, so it shows as an overflow
        // with no digit placed ("nan" or "inf" would read as letters in a number column).
        AplicarMascara("", 0, mascara.data(), int(mascara.size()), resultado.data());
        resultado.front() = '[';
        resultado[mascara.size() - 1] = ']';
    }
    texto = Aparar(resultado.data());
}

std::string FormatarValor(double dValor, int nDecimais) {
    std::string s;
    FormatarValor(s, dValor, nDecimais);
    return s;
}

void FormatarValorPercentual(std::string& texto, double dValor, int nDecimais, int bPercentual) {
    FormatarValor(texto, dValor, nDecimais);
    if (bPercentual == 1) texto += '%';
}

std::string FormatarValorPercentual(double dValor, int nDecimais, int bPercentual) {
    std::string s;
    FormatarValorPercentual(s, dValor, nDecimais, bPercentual);
    return s;
}

bool LerValor(char* szTexto, std::size_t nTamanho, double& dValor) {
    if (!szTexto || nTamanho == 0) {
        dValor = 0;
        return true;
    }
    std::size_t n = strnlen(szTexto, nTamanho);
    bool ok = LerSemReescrever(std::string_view(szTexto, n), 49, dValor);
    const std::string t = FormatarComVirgula("%4.4f", dValor);
    std::size_t copia = std::min(t.size(), nTamanho - 1);
    std::memcpy(szTexto, t.data(), copia);
    szTexto[copia] = '\0';
    return ok;
}

bool LerValorCString(std::string_view texto, double& dValor) { return LerSemReescrever(texto, 50, dValor); }

double LerValorDigitado(std::string_view texto) {
    char buf[64] = {};
    texto.copy(buf, sizeof buf - 1);
    double d = 0;
    if (!LerValor(buf, d)) d = 0;
    return d;
}

int ArredondarDezena(int n) {
    int resto = n % 10;
    if (resto >= 5) return n - resto + 10;
    if (resto <= -5) return n - resto - 10;
    return n - resto;
}

void ArredondarRetangulo(Retangulo& r) {
    r.left = ArredondarDezena(r.left);
    r.right = ArredondarDezena(r.right);
    r.top = ArredondarDezena(r.top);
    r.bottom = ArredondarDezena(r.bottom);
}

void EscalarRetangulo(Retangulo& d, const Retangulo& o, int nNumerador, int nDenominador) {
    d.left = MulDiv(o.left, nNumerador, nDenominador);
    d.top = MulDiv(o.top, nNumerador, nDenominador);
    d.right = MulDiv(o.right, nNumerador, nDenominador);
    d.bottom = MulDiv(o.bottom, nNumerador, nDenominador);
}
