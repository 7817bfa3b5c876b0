#pragma once

#include <QLocale>
#include <QString>

/// quotient written as "#,0.0": the integer digits grouped by threes with the locale's grouping
/// symbol, the locale's decimal symbol and one decimal. A halfway quotient rounds away from zero;
/// one that rounds to zero has no sign. Exact for every byte count over a power of 1024.
QString SizeText(double quotient, const QLocale &locale);
