#include "platform/core/TextoDecimal.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

locale_t LocaleNumericoC() {
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return c;
}

std::string FormatarComVirgula(const char* formato, ...) {
    locale_t anterior = uselocale(LocaleNumericoC());
    va_list args, copia;
    va_start(args, formato);
    va_copy(copia, args);
    int n = std::vsnprintf(nullptr, 0, formato, args);
    std::string s(n > 0 ? std::size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, formato, copia);
    va_end(copia);
    va_end(args);
    uselocale(anterior);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}
