#pragma once

#include <QString>

// The help engine: shows a topic of a help file. Fails, and says so, when the file cannot be opened; a file that
// opens is handed to the desktop's viewer for it. The topic travels with the request for a viewer that knows
// topics; the desktop's viewers open the file at its start.
bool ShowHelpTopic(const QString& helpFile, unsigned topic);
