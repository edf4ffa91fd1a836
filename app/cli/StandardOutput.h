#pragma once

// Standard output, flushed and closed by the system's entry point: a full disk or a closed pipe behind it shows
// only there. False when any of what was written did not arrive.
bool CloseStandardOutput();
