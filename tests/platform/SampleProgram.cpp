// The platform's sample dialog as a program of its own, to look at under a real window system.
#include "SampleDialog.h"

namespace {

class SampleApplication final : public CWinApp {
  protected:
    bool InitInstance() override {
        SampleDialog dialog;
        SetMainWindow(&dialog);
        dialog.DoModal();
        return false;
    }
};

SampleApplication g_application;

}  // namespace
