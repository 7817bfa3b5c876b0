// The character-set test agrees with a plain search of every character.
#include "fuzzinput.h"
#include "mdlcode.h"

#include <algorithm>

// Spends one byte on the length of the allowed set, two on each of its characters, and the
// remaining input on the text to test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // 0 to 19 characters; with 0, only an empty text passes.
    const std::size_t allowedLength = input.byte() % 20;
    QString allowed;
    for (std::size_t i = 0; i < allowedLength; ++i)
        allowed += QChar(char16_t(input.byte() | input.byte() << 8));
    const QString text = input.rest();

    const bool expected = std::all_of(text.begin(), text.end(),
        [&](QChar ch) { return std::find(allowed.begin(), allowed.end(), ch) != allowed.end(); });
    FUZZ_CHECK(mdlCode::HasOnlyChars(text, allowed) == expected);
    return 0;
}
