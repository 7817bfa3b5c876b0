// Any whole value in the fixed-point range writes as at most 48 / 16 / 12 / 6 characters, which
// read back as the value's low 48 bits.
#include "fuzzinput.h"
#include "mdlcode.h"

#include <bit>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    constexpr std::int64_t Top = 922'337'203'685'477;
    const std::int64_t whole = input.int64() % (Top + 1);
    const Currency value = *Currency::fromWhole(whole);
    const std::int64_t low48 = whole & ((std::int64_t(1) << 48) - 1);

    for (const std::int16_t radix : { 2, 8, 16, 256 }) {
        const bool asciiMode = radix == 256;
        const QString text = mdlCode::ValueToText(value, radix, asciiMode);
        FUZZ_CHECK(text.size() <= 48 / std::countr_zero(unsigned(radix)));
        Currency read;
        FUZZ_CHECK(mdlCode::TextToValue(text, read, radix, asciiMode));
        FUZZ_CHECK(read.whole() == low48);
    }
    return 0;
}
