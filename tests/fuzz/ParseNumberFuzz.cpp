// Any bytes as a field's text: the parser never crashes, and what it accepts reads back from its own text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "NumericText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = ParseNumber(text);
    if (!value) return 0;
    // An accepted value is 0, a normal double or an infinity: tiny values become 0.
    if (*value != 0 && !std::isinf(*value) && !std::isnormal(*value)) std::abort();
    if (std::isfinite(*value)) {
        const std::optional<double> again = ParseNumber(FormatNumber(*value, 17));
        if (!again || *again != *value) std::abort();
    }
    return 0;
}
