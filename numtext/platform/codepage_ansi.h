#pragma once

#include "codepagetable.h"

#include <optional>

/// Windows' single-byte code page codePage, each byte it leaves unassigned given the character
/// Windows itself gives it: the control character of the same number, or one of the private use
/// area. Nothing for a page of more than one byte a character (East Asian pages, UTF-8) or one
/// Windows does not have.
std::optional<CodePageTable> SingleByteCodePage(unsigned codePage);
