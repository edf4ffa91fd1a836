#include "NumberText.h"

#include <cmath>

std::string MillimetreText(double metres) {
    return std::to_string(static_cast<long long>(std::llround(metres * 1000)));
}
