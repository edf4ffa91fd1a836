#pragma once

// The two fonts a document is set in, found on this system: a Song-style face (宋体) for the body and a
// Hei-style face (黑体) for headings. The system's lookup names candidate files in order of preference; each is
// read in turn, a font that cannot be used (CFF outlines, a broken file) is passed over with its reason, and the
// first usable one is taken. With none usable, the caller gets a text for the user and writes nothing.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "TrueTypeFont.h"

enum class FontStyle { Song, Hei };

struct FontCandidate {
    std::string path;  // UTF-8
    unsigned faceIndex = 0;
    std::string family;
};

// The system's candidates for a style, best first (FontconfigLookup.cpp, Win32FontLookup.cpp).
std::vector<FontCandidate> SystemFontCandidates(FontStyle style);
// What the user can do when no candidate is usable: which fonts to install.
std::string MissingFontAdvice();

struct LoadedFont {
    FontCandidate source;
    TrueTypeFont font;
};

// One candidate's file read and its face checked; why not, in Chinese, naming the file.
std::variant<LoadedFont, std::string> LoadFont(const FontCandidate& candidate);

struct DocumentFonts {
    LoadedFont body;
    LoadedFont heading;
    std::vector<std::string> passedOver;  // the candidates not taken, each with its reason
};

// The first usable candidate of each style, read from its file on every call (some tens of megabytes: a caller
// that writes many documents keeps the result); with none for a style, the message for the user: which style is
// missing, the candidates passed over and their reasons, and what to install.
std::variant<DocumentFonts, std::string> LoadDocumentFonts();

// The first usable font of each list (the system's lists, or files that a test or a tool names so that every
// system reads the same ones).
std::variant<DocumentFonts, std::string> LoadDocumentFonts(const std::vector<FontCandidate>& body,
                                                           const std::vector<FontCandidate>& heading);
