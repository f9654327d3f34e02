#pragma once
// printf-style text of numbers in the "C" form with the decimal comma the program always
// shows, whatever locale the process runs under.
#include <locale.h>
#include <string>

// The "C" numeric locale, for the _l conversions.
locale_t LocaleNumericoC();

// Rounds as printf does ("%6.2f" of 2.4695 is "  2,47"); only number text cuts decimals.
std::string FormatarComVirgula(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// The same without the leading blanks of a field width, as the rate cells hold it ("5,00").
std::string FormatarComVirgulaSemBrancos(const char* formato, ...) __attribute__((format(printf, 1, 2)));
