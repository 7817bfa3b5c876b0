#pragma once

#include "codepagetable.h"

#include <optional>

/// Windows' single-byte code page codePage, a byte it leaves unassigned given the control
/// character of the same number as in Windows1252(); nothing for a page of more than one byte
/// a character (East Asian pages, UTF-8) or one Windows does not have.
std::optional<CodePageTable> SingleByteCodePage(unsigned codePage);
