#include "sizetext.h"

#include <cmath>
#include <cstdint>

QString SizeText(double quotient, const NumberSymbols &symbols)
{
    // Splitting off the whole part keeps the tenths exact: a byte count over a power of 1024
    // has a fraction of at most 40 bits, which times ten still fits a double.
    const double whole = std::trunc(quotient);
    const auto tenths = static_cast<std::int64_t>(whole) * 10
        + static_cast<std::int64_t>(std::round((quotient - whole) * 10));
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;

    const QString digits = QString::number(magnitude / 10);
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += symbols.group;
        text += digits[i];
    }
    return text + symbols.decimal + QString::number(magnitude % 10);
}
