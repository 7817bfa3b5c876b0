// A text that reads gives a value below 2^48, written back it reads to the same value, and in a
// digit radix it held only that radix's digits.
#include "fuzzinput.h"
#include "mdlcode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::int16_t radix = radixOf(input.byte());
    const bool asciiMode = radix == 256;
    const QString text = input.rest();

    Currency value;
    if (!mdlCode::TextToValue(text, value, radix, asciiMode))
        return 0;
    FUZZ_CHECK(value >= Currency() && value < mdlCode::ValueLimit);
    FUZZ_CHECK(value.count() % Currency::Scale == 0);
    for (const QChar ch : text) {
        const auto digit = mdlCode::DigitValue(ch, asciiMode);
        FUZZ_CHECK(digit && *digit >= 0 && *digit < radix);
    }
    Currency again;
    FUZZ_CHECK(mdlCode::TextToValue(
        mdlCode::ValueToText(value, radix, asciiMode), again, radix, asciiMode));
    FUZZ_CHECK(again == value);
    return 0;
}
