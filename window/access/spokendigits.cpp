/*
 * Puts a separator before each digit but the first, chosen by how many digits are left.
 */
#include "access/spokendigits.h"

QString SpokenDigits(const QString &digits, int groupSize)
{
    QString spoken;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            // "1000010" by 4 has four digits left at i = 3, hence "1·0·0, 0·0·1·0". groupSize must
            // not be 0.
            const bool groupStarts = (digits.size() - i) % groupSize == 0;
            spoken += groupStarts ? QStringLiteral(", ") : QStringLiteral("\u00A0");
        }
        spoken += digits[i];
    }
    return spoken;
}
