#pragma once
// Compares the first years of an engine table with numbers worked by hand.
#include "model/TabelaPeriodos.h"

#include <gtest/gtest.h>

#include <cmath>

template <int ANOS>
void EsperarTabela(const CTabelaPeriodos& t, const double (*esperado)[ANOS], int nLinhas) {
    for (int l = 0; l < nLinhas; ++l)
        for (int y = 0; y < ANOS; ++y)
            EXPECT_NEAR(t[l][y], esperado[l][y], 1e-9 * (1 + std::fabs(esperado[l][y]))) << "row " << l << " year " << y;
}
