#pragma once

// The Win32 API for the backend's sources. The system's headers name their functions through macros that
// pick the UTF-16 or the ANSI variant; those that share a name with a member of the platform's own classes
// would rename the member, so they go, and the backend calls the UTF-16 functions by their full names.

#include <windows.h>

#undef CreateDialog
#undef DialogBox
#undef DispatchMessage
#undef GetMessage
#undef LoadIcon
#undef LoadString
#undef MessageBox
