#include "TypedInputTexts.h"

void TypedInputTexts::Reset(const Texts& texts) {
    m_typed = texts;
    m_shown = texts;
}

void TypedInputTexts::Calculated(const Texts& before, const Texts& after) {
    for (std::size_t i = 0; i < kDesignMemberCount; ++i) {
        // A field left as it was keeps its typed text; an edited one was typed anew.
        if (before[i] != m_shown[i]) m_typed[i] = before[i];
        m_shown[i] = after[i];
    }
}

const std::string& TypedInputTexts::Typed(DesignMember member, const std::string& shown) const {
    const std::size_t i = static_cast<std::size_t>(member);
    return shown == m_shown[i] ? m_typed[i] : shown;
}
