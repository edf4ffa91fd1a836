#pragma once

#include "SystemApi.h"

#include "Icon.h"

// An icon as the system holds it; destroyed with the last copy of its Icon.
struct IconImages {
    HICON handle;
    ~IconImages() { DestroyIcon(handle); }
};

// The system's icon behind an Icon, or null.
inline HICON IconHandle(const Icon& icon) {
    return icon.IsNull() ? nullptr : icon.Images()->handle;
}
