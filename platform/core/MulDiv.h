#pragma once
// Integer scaling shared by the page geometry of the model and the printouts.

// a × b / c with a 64-bit intermediate, rounded to nearest (halves away from zero);
// -1 when c is 0 or the result does not fit an int.
int MulDiv(int a, int b, int c);
