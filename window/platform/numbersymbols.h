#pragma once

#include "commit.h"

/// The user's number-format settings, read as they stand now. On Linux they are the C library's
/// LC_NUMERIC, which printf and the user's other programs use; on Windows the regional settings.
[[nodiscard]] commit::NumberSymbols UserNumberSymbols();
