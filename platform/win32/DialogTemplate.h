#pragma once

// A dialog template as the resource compiler stores it (DLGTEMPLATEEX, or the older DLGTEMPLATE): what the
// platform needs of it beyond what the dialog manager does with it — the menu it names, its font, and each
// control's rectangle in dialog units and picture, to lay the window out again at another density.

#include "SystemApi.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct DialogItemTemplate {
    DWORD style = 0;
    int x = 0;  // dialog units: a quarter of the font's average character width, an eighth of its height
    int y = 0;
    int width = 0;
    int height = 0;
    int classOrdinal = 0;    // a predefined class (0x0082 for a static text or picture), or 0 for a named one
    std::wstring className;  // the named one
    int pictureId = 0;       // the resource a picture control shows, named by its ordinal in place of a text
};

struct DialogTemplate {
    DWORD style = 0;
    int menuId = 0;     // 0 when it names none, or names one by a string
    int pointSize = 0;  // its font, with DS_SETFONT; 0 for the system's
    int weight = FW_NORMAL;
    bool italic = false;
    BYTE charset = DEFAULT_CHARSET;
    std::wstring face;
    std::vector<DialogItemTemplate> items;  // in the order the dialog manager creates them
};

// Reads a compiled template of this many 16-bit words; nothing when it is cut short or malformed.
std::optional<DialogTemplate> ReadDialogTemplate(const WORD* words, std::size_t count);
// The template of the executable's resources with this id, or nothing.
std::optional<DialogTemplate> LoadDialogTemplate(int templateId);
