#pragma once

// Reads a resource script (UTF-8) into its resources. The subset of the syntax understood:
//   #include "ids.h"      an id header of #define NAME value lines (and #pragma once)
//   #define NAME value
//   id DIALOGEX x, y, width, height   then STYLE, EXSTYLE, CAPTION and FONT, then the controls between
//       BEGIN and END: LTEXT, EDITTEXT, GROUPBOX, PUSHBUTTON, DEFPUSHBUTTON, ICON and CONTROL
//       A dialog's options may name its menu bar: MENU id.
//   id MENU                   BEGIN, then POPUP "text" BEGIN ... END blocks of MENUITEM "text", id [, GRAYED]
//                             and MENUITEM SEPARATOR (popups may nest), then END
//   id ACCELERATORS           BEGIN, then lines of key, id, VIRTKEY [, CONTROL] [, SHIFT] [, ALT], where the key
//                             is a one-letter string ("S") or a virtual-key name (VK_F1), then END
//   STRINGTABLE BEGIN id, "text" ... END
//   id ICON "file.ico"        id BITMAP "file.bmp"        id HTML "file.html"
//   id VERSIONINFO            FILEVERSION, PRODUCTVERSION and the flags, then the StringFileInfo and
//                             VarFileInfo blocks
// Style expressions join names and numbers with '|'; NOT takes a default style bit away. Comments are // and
// /* */. A script with any error gives that error, with its file and line, and no resources.

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "ResourceError.h"
#include "ResourceScript.h"

// The text of a file that the script names (an #include), or nothing when there is none.
using ScriptFileReader = std::function<std::optional<std::string>(const std::string& fileName)>;

std::variant<ResourceScript, ResourceError> ParseResourceScript(const std::string& fileName,
                                                                const std::string& text,
                                                                const ScriptFileReader& readFile);
