#include "IconImages.h"

#include "ScreenDensity.h"

IconImages::~IconImages() {
    for (const auto& [key, handle] : m_loaded) DestroyIcon(handle);
}

HICON IconImages::At(UINT dpi, bool large) const {
    const int size = SystemMetricAt(large ? SM_CXICON : SM_CXSMICON, dpi);
    const int id = PictureResourceAt(m_resourceId, MAKEINTRESOURCEW(14), dpi);  // RT_GROUP_ICON
    const auto key = std::make_pair(id, size);
    if (const auto found = m_loaded.find(key); found != m_loaded.end()) return found->second;
    // The image of the group nearest the size, scaled to it where the group has none of that size.
    auto* handle = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (handle != nullptr) m_loaded.emplace(key, handle);
    return handle;
}

HICON IconHandle(const Icon& icon, UINT dpi, bool large) {
    return icon.IsNull() ? nullptr : icon.Images()->At(dpi, large);
}
