#pragma once

// An icon loaded from the resources, at one size. A cheap value: copies share the backend's images.

#include <memory>

struct IconImages;  // the backend's renderings of the icon

class Icon {
  public:
    Icon() = default;
    Icon(std::shared_ptr<const IconImages> images, int width, int height)
        : m_images(std::move(images)), m_width(width), m_height(height) {}

    bool IsNull() const { return m_images == nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // For the platform's own drawing; null for a null icon.
    const IconImages* Images() const { return m_images.get(); }

  private:
    std::shared_ptr<const IconImages> m_images;
    int m_width = 0;
    int m_height = 0;
};

// The size of a standard icon on this platform, in pixels.
int StandardIconSize();
