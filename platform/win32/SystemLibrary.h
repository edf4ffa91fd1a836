#pragma once

// Functions of the system libraries that the program needs only now and then (the shell's, the common dialogs',
// the common controls'), loaded on first use so that the program starts without those libraries. Only from the
// system's own folder, never from the program's or the current one.

#include <string>

#include "SystemApi.h"

// The function, or null when the system lacks it.
template <typename Function>
Function* LibraryFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        // By its full path in the system folder: no other folder is searched.
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return nullptr;
        module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
    }
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
