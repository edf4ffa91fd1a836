#include "AccessibleDescription.h"

#include <initguid.h>

#include <oleacc.h>

#include "SystemLibrary.h"

namespace {

// The annotation service, made once for the window's thread; null where the system has none.
IAccPropServices* Services() {
    static IAccPropServices* const services = []() -> IAccPropServices* {
        auto* const initialize = LibraryFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        auto* const create = LibraryFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        if (initialize == nullptr || create == nullptr) return nullptr;
        // The window's thread is a single-threaded apartment for as long as the program runs; one that already
        // is one, of whatever kind, serves as it is.
        const HRESULT joined = initialize(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(joined) && joined != RPC_E_CHANGED_MODE) return nullptr;
        void* made = nullptr;
        if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &made)))
            return nullptr;
        return static_cast<IAccPropServices*>(made);
    }();
    return services;
}

}  // namespace

void SetAccessibleDescription(HWND control, const std::wstring& text) {
    IAccPropServices* const services = Services();
    if (services == nullptr) return;
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    if (text.empty()) {
        MSAAPROPID description = PROPID_ACC_DESCRIPTION;
        services->ClearHwndProps(control, client, CHILDID_SELF, &description, 1);
    } else {
        services->SetHwndPropStr(control, client, CHILDID_SELF, PROPID_ACC_DESCRIPTION, text.c_str());
    }
}
