/*
 * Scales unsigned magnitudes and puts the sign back last: -7 × 1 / 2 becomes (7 + 1) / 2 = 4, then
 * -4.
 */
#include "platform/core/MulDiv.h"

#include <limits>

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    long long num = (long long)a * b;
    bool negativo = (num < 0) != (c < 0);
    unsigned long long un = num < 0 ? 0ULL - (unsigned long long)num : (unsigned long long)num;
    unsigned long long uc = c < 0 ? 0ULL - (unsigned long long)(long long)c : (unsigned long long)c;
    unsigned long long q = (un + uc / 2) / uc;
    // A negative result may reach 2147483648, the magnitude of the lowest int.
    if (q > (unsigned long long)std::numeric_limits<int>::max() + (negativo ? 1ULL : 0ULL)) return -1;
    return negativo ? int(0LL - (long long)q) : int(q);
}
