// Any double, at any precision: the text reads back as the reference says it must.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "NumericText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int precision = data[sizeof value] % 101;  // every precision from 0 to 100

    const std::string text = FormatNumber(value, precision);
    if (text.empty() || text.size() > 24) std::abort();
    // Beyond 17 digits a double has nothing more to show.
    if (precision > 17 && text != FormatNumber(value, 17)) std::abort();
    const std::optional<double> back = ParseNumber(text);
    if (!std::isnormal(value)) {
        // Infinities and NaNs show as 1.#INF and its kind, which are no numbers; zero shows as 0.
        if (!std::isfinite(value) && back) std::abort();
        if (value == 0 && (!back || *back != 0)) std::abort();
        return 0;
    }
    // 17 digits give the double back; up to 15 digits (what every double can carry) the text is stable when
    // read and shown again. Rounded to few digits, a value just above the smallest normal double can show
    // below it, and then reads as a rejected 0.
    if (!back) {
        if (std::fabs(value) >= 1e-307) std::abort();
        return 0;
    }
    if (precision >= 17 && *back != value) std::abort();
    if (precision <= 15 && std::isnormal(*back) && FormatNumber(*back, precision) != text) std::abort();
    return 0;
}
