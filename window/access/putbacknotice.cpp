/*
 * Words the put-back notice: the table row at the field's index decides whether the held text is
 * spelled out in groups or goes in as it stands.
 */
#include "access/putbacknotice.h"

#include "access/spokendigits.h"
#include "commit.h"

namespace {

using commit::Field;

struct SpokenRow
{
    Field field;
    int group; // digits a listener hears apart, in groups of this many; 0: as a number
};

constexpr SpokenRow SpokenGroups[] = {
    { Field::Binary, 4 },
    { Field::Octal, 3 },
    { Field::Decimal, 0 },
    { Field::Hexadecimal, 4 },
    { Field::Ascii, 0 },
};
static_assert(commit::OneRowPerField(SpokenGroups), "how each field is heard, in field order");

} // namespace

QString PutBackNotice(int Index, const QString &caption, const QString &held)
{
    QString spoken = held;
    if (held.isEmpty())
        spoken = QStringLiteral("leeg");
    else if (const int group = SpokenGroups[Index].group; group > 0)
        spoken = SpokenDigits(held, group);
    // Both texts go in through one arg call, so a "%2" inside the caption or held text stays
    // literal.
    return QStringLiteral("Niet overgenomen. %1 is nu %2.").arg(caption, spoken);
}
