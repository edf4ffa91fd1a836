#pragma once

// Where a line of the given width starts in a box from `left`, `width` wide.

#include "FlowDocument.h"

inline double AlignedStart(FlowAlign align, double left, double width, double lineWidth) {
    switch (align) {
        case FlowAlign::Centre:
            return left + (width - lineWidth) / 2;
        case FlowAlign::Right:
            return left + width - lineWidth;
        case FlowAlign::Left:
            break;
    }
    return left;
}
