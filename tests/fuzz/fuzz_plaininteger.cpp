// The plain-integer test agrees with a regular expression, and what passes is a number that
// writes itself back as the same text.
#include "fuzzinput.h"
#include "mdlcode.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QRegularExpression plain(QStringLiteral("\\A-?(0|[1-9][0-9]{0,14})\\z"));
    FuzzInput input(data, size);
    const QString text = input.rest();

    const bool passes = mdlCode::IsPlainInteger(text);
    FUZZ_CHECK(passes == plain.match(text).hasMatch());
    if (passes && text != QStringLiteral("-0")) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        FUZZ_CHECK(isNumber && QString::number(number) == text);
        FUZZ_CHECK(text.toDouble() == double(number));
    }
    return 0;
}
