#pragma once

// What the engineer typed into each input field, kept across the Calculate command's rewrite of the field in
// canonical form (".5" shows as 0.5, a 40-digit number with 15 digits). As long as a field shows what the last
// calculation wrote into it, its text for a design file is the one that was typed; a field edited since has
// the text it shows. So a save, and a reopen, never round a number or lose what was typed.

#include <array>
#include <string>

#include "DesignMember.h"

class TypedInputTexts {
  public:
    using Texts = std::array<std::string, kDesignMemberCount>;  // by member; the results' are unused

    // Starts over from texts that are both typed and shown: a design file's, or the defaults'.
    void Reset(const Texts& texts);
    // A calculation read `before` from the fields and wrote `after` into them.
    void Calculated(const Texts& before, const Texts& after);
    // The text of an input for a design file, given what its field shows now.
    const std::string& Typed(DesignMember member, const std::string& shown) const;

  private:
    Texts m_typed;
    Texts m_shown;  // what the fields showed after the last Reset or calculation
};
