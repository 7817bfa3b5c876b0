#pragma once

/// Makes the two faces the window is written in known to Qt where the system does not have
/// them: from the fonts folder beside the program. Loads them once, however often called.
void LoadBundledFaces();
