#include "HelpTopic.h"

#include <string_view>

#include "DesignMember.h"
#include "MarkupEscape.h"

namespace {

constexpr std::string_view kInputsMarker = "<!--inputs-->";

std::string Cell(std::string_view text) {
    return "<td>" + EscapedMarkup(text) + "</td>";
}

}  // namespace

std::string WithInputsTable(std::string html) {
    const std::size_t at = html.find(kInputsMarker);
    if (at == std::string::npos) return html;
    std::string rows;
    for (DesignMember input : kInputsInOrder) {
        const DesignMemberInfo& info = InfoOf(input);
        rows += "<tr>" + Cell(info.name) + Cell(info.symbol) + Cell(info.unit.empty() ? "—" : info.unit) +
                Cell(info.guidance) + "</tr>\n";
    }
    return html.replace(at, kInputsMarker.size(), rows);
}
