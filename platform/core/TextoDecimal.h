#pragma once
// printf-style text of numbers in the "C" form with the decimal comma the program always
// shows, whatever locale the process runs under.
#include <locale.h>
#include <string>

// The "C" numeric locale, for the _l conversions.
locale_t LocaleNumericoC();

std::string FormatarComVirgula(const char* formato, ...) __attribute__((format(printf, 1, 2)));
