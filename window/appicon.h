#pragma once

#include <QIcon>

/// The utility's icon, painted at the sizes a title bar, a task switcher and a high-density
/// screen ask for. It is the picture of icons/zandrik.svg: two rows of bits, a filled cell a one.
QIcon AppIcon();
