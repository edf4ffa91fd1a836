#pragma once

// The language the program's messages speak — its errors, its reasons and its questions — set once as it starts
// (the user's language in the window, --language on the command line) and read wherever a message is made.
// Chinese until set. A document's language (the calculation sheet's, the drawing's) is the document's own and
// is passed to its writer, never taken from here.

#include <string>

#include "Language.h"

void SetMessageLanguage(Language language);
Language MessageLanguage();

// A phrase in the messages' language.
std::string Say(const Phrase& phrase);
