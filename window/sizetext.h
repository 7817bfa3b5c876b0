#pragma once

#include "platform/numbersymbols.h"

#include <QString>

/// quotient written as "#,0.0": the integer digits grouped by threes with the grouping symbol,
/// the decimal symbol and one decimal. A halfway quotient rounds away from zero; one that rounds
/// to zero has no sign. Exact for every byte count over a power of 1024.
QString SizeText(double quotient, const NumberSymbols &symbols);
