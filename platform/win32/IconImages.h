#pragma once

#include <map>
#include <utility>

#include "SystemApi.h"

#include "Icon.h"

// An icon of the resources as the system holds it: loaded at each size and density a window asks for, from the
// rendering at twice the size from 150 % up; every image is destroyed with the last copy of its Icon.
class IconImages {
  public:
    explicit IconImages(int resourceId) : m_resourceId(resourceId) {}
    ~IconImages();
    IconImages(const IconImages&) = delete;
    IconImages& operator=(const IconImages&) = delete;

    // The icon at a window's density: large (SM_CXICON) for Alt+Tab and the taskbar, else small (SM_CXSMICON)
    // for the caption. Null when the system cannot load it.
    HICON At(UINT dpi, bool large) const;

  private:
    int m_resourceId;
    mutable std::map<std::pair<int, int>, HICON> m_loaded;  // by resource id and size in pixels
};

// The system's icon behind an Icon at a window's density, or null.
HICON IconHandle(const Icon& icon, UINT dpi, bool large);
