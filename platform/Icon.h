#pragma once

// An icon image loaded from the resources, at one size. A cheap value: copies share the image, as QImage
// itself does.

#include <QImage>

class Icon {
  public:
    Icon() = default;
    bool IsNull() const { return m_image.isNull(); }
    int Width() const;
    int Height() const;

    // The images behind the icon, for the platform's own drawing: the picture at its size, and the one
    // rendered at twice the size for high-density screens (null when the resources have none).
    const QImage* Image() const { return m_image.isNull() ? nullptr : &m_image; }
    const QImage* DoubleDensityImage() const { return m_doubleDensity.isNull() ? nullptr : &m_doubleDensity; }

  private:
    friend class ResourceModule;
    QImage m_image;
    QImage m_doubleDensity;
};

// The size of a standard icon on this platform, in pixels (32).
int StandardIconSize();
