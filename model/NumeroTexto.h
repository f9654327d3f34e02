#pragma once
// Numbers as Brazilian-format text ("1.234,56") and back, the same on every machine:
// "," separates decimals, "." groups thousands, shown decimals are cut, not rounded.
#include "platform/core/MulDiv.h"
#include "platform/core/Tipos.h"

#include <cstddef>
#include <string>
#include <string_view>

// The value's text with 0-9 decimals.
void FormatarValor(std::string& texto, double dValor, int nDecimais);
std::string FormatarValor(double dValor, int nDecimais);
// As FormatarValor, followed by "%" when bPercentual is 1.
void FormatarValorPercentual(std::string& texto, double dValor, int nDecimais, int bPercentual);
std::string FormatarValorPercentual(double dValor, int nDecimais, int bPercentual);

// The picture-mask engine: places the source text into the mask ("#" digit or blank,
// "@" digit or "0", "." thousands, "," decimals). The result has the mask's length and
// is zero-terminated, so pResultado holds at least nMascara + 1 characters.
void AplicarMascara(const char* pOrigem, int nOrigem, const char* pMascara, int nMascara, char* pResultado);

// The mask of a number of decimals (0-9; others are taken as the nearest).
std::string MascaraValor(int nDecimais);

// Parses a typed number and rewrites the text as the value with four decimals
// ("%4.4f" with a decimal comma), cut to the caller's buffer of nTamanho bytes.
// False (with 1e13) when the value is above 999 999 999 999,9999.
bool LerValor(char* szTexto, std::size_t nTamanho, double& dValor);
template <std::size_t N>
inline bool LerValor(char (&szTexto)[N], double& dValor) { return LerValor(szTexto, N, dValor); }
// The same without changing the text.
bool LerValorCString(std::string_view texto, double& dValor);
// A number typed into a grid's cell editor, read as LerValor reads it from the editor's
// 64-byte buffer; 0 when it is none.
double LerValorDigitado(std::string_view texto);

// The nearest multiple of 10, halves away from zero.
int ArredondarDezena(int n);
void ArredondarRetangulo(Retangulo& r);
// Each coordinate of the source times nNumerador / nDenominador, rounded to nearest.
void EscalarRetangulo(Retangulo& destino, const Retangulo& origem, int nNumerador, int nDenominador);
