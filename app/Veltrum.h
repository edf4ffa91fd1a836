#pragma once

#include "WinApp.h"

// The application: runs the main window modally and ends when it closes.
class CCalcApp final : public CWinApp {
  protected:
    const MessageMapBase* GetMessageMap() const override;
    bool InitInstance() override;
    std::string CompleteHelpTopic(std::string html) const override;
};
