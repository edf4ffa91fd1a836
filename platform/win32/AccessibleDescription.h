#pragma once

// A control's accessible description, which a screen reader reads after the control's name: given to the
// system's annotation service (IAccPropServices), which answers get_accDescription for the control's own
// accessible object with it. The service and COM load on the first description, not at start-up.

#include "SystemApi.h"

#include <string>

// Sets the description, or clears it when `text` is empty.
void SetAccessibleDescription(HWND control, const std::wstring& text);
