#pragma once

// An icon image loaded from the resources, at one size. A cheap value: copies share the image.

#include <memory>

class QImage;

class Icon {
  public:
    Icon() = default;
    bool IsNull() const { return m_image == nullptr; }
    int Width() const;
    int Height() const;

    // The images behind the icon, for the platform's own drawing: the picture at its size, and the one
    // rendered at twice the size for high-density screens (null when the resources have none).
    const QImage* Image() const { return m_image.get(); }
    const QImage* DoubleDensityImage() const { return m_doubleDensity.get(); }

  private:
    friend class ResourceModule;
    std::shared_ptr<const QImage> m_image;
    std::shared_ptr<const QImage> m_doubleDensity;
};

// The size of a standard icon on this platform, in pixels (32).
int StandardIconSize();
