#pragma once
// Length fields of the report editor's dialogs: shown and typed in the current measurement
// unit with at most two decimals, kept in twips. INT_MAX is "no value" (an empty field).
#include "platform/Dialogo.h"

#include <climits>

inline constexpr int kSemMedida = INT_MAX;

// Saving: empty text gives kSemMedida; text that is no length answers 103 and fails the
// exchange; otherwise the twips of the text as the field would show it (two decimals).
// Loading: the value with two decimals; kSemMedida leaves the field's text as it is.
void DDX_Medida(CDataExchange* pDX, unsigned nId, int& nTwips);
// Saving only: a value outside nMin..nMax (kSemMedida included) answers 125 with both bounds
// in the current unit and fails the exchange.
void DDV_MinMaxMedida(CDataExchange* pDX, int nTwips, int nMin, int nMax);
