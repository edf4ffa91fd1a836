#include "ChannelWidening.h"

double Widening(const ScreenDesign& design) {
    return static_cast<double>(design.m_screenWidth) - design.m_channelWidth;
}

bool ScreenWidens(const ScreenDesign& design) {
    return Widening(design) >= kLeastWidening;
}
