#include "access/putbacknotice.h"

#include "access/spokendigits.h"
#include "commit.h"

namespace {

// Digits a listener hears apart, in groups of this many, field by field; 0: as a number.
constexpr int SpokenGroups[commit::FieldCount] = { 4, 3, 0, 4, 0 };

} // namespace

QString PutBackNotice(int Index, const QString &caption, const QString &held)
{
    QString spoken = held;
    if (held.isEmpty())
        spoken = QStringLiteral("leeg");
    else if (SpokenGroups[Index] > 0)
        spoken = SpokenDigits(held, SpokenGroups[Index]);
    return QStringLiteral("Niet overgenomen. %1 is nu %2.").arg(caption, spoken);
}
