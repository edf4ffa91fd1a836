#include "Icon.h"

int Icon::Width() const {
    return m_image.width();
}
int Icon::Height() const {
    return m_image.height();
}
int StandardIconSize() {
    return 32;
}
