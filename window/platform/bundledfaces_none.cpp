#include "platform/bundledfaces.h"

// Built where the system's packages bring both faces.
void LoadBundledFaces() { }
