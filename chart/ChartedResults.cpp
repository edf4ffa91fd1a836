#include "ChartedResults.h"

#include <algorithm>
#include <array>

#include "ChannelWidening.h"
#include "DesignChecks.h"
#include "ScreenAsBuilt.h"

namespace {

using M = DesignMember;

// The width B at a widening of the channel: B1 plus the widening.
double WidthAtWidening(const ScreenDesign& design, double widening) {
    return design.m_channelWidth + widening;
}

const std::array kCharted = {
    ChartedResult{M::GapCountTaken, nullptr, {}, {}, {}, true},
    ChartedResult{M::ScreenWidth, nullptr, {}, {}, {}, false, Widening, WidthAtWidening},
    ChartedResult{M::GapCountTaken, TakenGapVelocity, "V′", "按取n计的过栅流速", "m/s", false},
    ChartedResult{M::HeadLoss, nullptr, {}, {}, {}, false},
    ChartedResult{M::DepthAfter, nullptr, {}, {}, {}, false},
    ChartedResult{M::ChamberLength, nullptr, {}, {}, {}, false},
    ChartedResult{M::DailyScreenings, nullptr, {}, {}, {}, false},
};

}  // namespace

double ChartedResult::ValueIn(const ScreenDesign& design) const {
    return derived != nullptr ? derived(design) : ValueOf(design, member);
}

std::string_view ChartedResult::Symbol() const {
    return symbol.empty() ? InfoOf(member).symbol : symbol;
}

std::string_view ChartedResult::Name() const {
    return name.empty() ? InfoOf(member).name : name;
}

std::string_view ChartedResult::Unit() const {
    return symbol.empty() ? InfoOf(member).unit : unit;
}

std::span<const ChartedResult> ChartedResults() {
    return kCharted;
}

std::optional<AllowedBand> AllowedBandOf(const ChartedResult& result, const ScreenDesign& design) {
    const auto checked = result.checkedAs != nullptr ? result.checkedAs : result.derived;
    std::optional<AllowedBand> band;
    for (const CheckedRange& range : CheckedRanges(design)) {
        if (range.level != FindingLevel::Warning || range.subject != result.member || range.derived != checked)
            continue;
        double low = range.low;
        double high = range.high;
        if (result.fromChecked != nullptr) {
            low = result.fromChecked(design, low);
            high = result.fromChecked(design, high);
        }
        band = band ? AllowedBand{std::max(band->low, low), std::min(band->high, high)} : AllowedBand{low, high};
    }
    return band;
}
