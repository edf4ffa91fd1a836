#pragma once

// Command ids that every dialog and application of this platform knows.

// The commands of a dialog's OK and Cancel: Enter gives the first, Escape and closing the window the second.
// The system's headers, where there are any, define the same two ids.
#ifndef IDOK
inline constexpr int IDOK = 1;
#endif
#ifndef IDCANCEL
inline constexpr int IDCANCEL = 2;
#endif

// The Help command that F1 issues, routed to the application's help handler.
inline constexpr unsigned kHelpCommand = 57670;

// The window menu's own close item. Window-menu commands carry their meaning in the bits above the low four.
inline constexpr unsigned kWindowMenuClose = 0xF060;
inline constexpr unsigned kWindowMenuCommandMask = 0xFFF0;

// The application's help topic, when it ships one: its HTML resource of this id, shown in the help window.
inline constexpr int kHelpTopicResource = 1;

// Help topics of a dialog are numbered from here, plus the dialog's template id.
inline constexpr unsigned kDialogHelpTopicBase = 0x20000;
