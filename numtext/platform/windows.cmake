# The field's bytes are the system's ANSI code page where that is single-byte.
target_sources(numtext PRIVATE platform/codepage_ansi.cpp platform/codepage_ansi.h)
