/*
 * Formats under a C numeric locale set for the calling thread alone, then turns points into
 * commas. Both public functions pass their arguments to one helper.
 */
#include "platform/core/TextoDecimal.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

locale_t LocaleNumericoC() {
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return c;
}

namespace {

std::string FormatarV(const char* formato, va_list args) {
    locale_t anterior = uselocale(LocaleNumericoC());
    // The measuring vsnprintf uses up args, so the writing one needs a copy.
    va_list copia;
    va_copy(copia, args);
    int n = std::vsnprintf(nullptr, 0, formato, args);
    std::string s(n > 0 ? std::size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, formato, copia);
    va_end(copia);
    uselocale(anterior);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

} // namespace

std::string FormatarComVirgula(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    std::string s = FormatarV(formato, args);
    va_end(args);
    return s;
}

std::string FormatarComVirgulaSemBrancos(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    std::string s = FormatarV(formato, args);
    va_end(args);
    // For a text of blanks alone the search gives npos, and erase empties the string.
    s.erase(0, s.find_first_not_of(' '));
    return s;
}
