# Linux has no system code page a user would call "ANSI": the field keeps Windows-1252.
target_sources(numtext PRIVATE platform/codepage_1252.cpp)
