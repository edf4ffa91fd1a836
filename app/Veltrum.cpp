#include "Veltrum.h"

#include <string>
#include <vector>

#include "HelpTopic.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "VeltrumDlg.h"
#include "resource.h"

// The one application object.
CCalcApp theApp;

const MessageMapBase* CCalcApp::GetMessageMap() const {
    static const auto map = MessageMap<CCalcApp>().OnCommand(kHelpCommand, &CWinApp::OnHelp);
    return &map;
}

bool CCalcApp::InitInstance() {
    CMainDlg dialog;
    SetMainWindow(&dialog);
    // One argument that is not an option is a design file to open; anything else is named, then ignored.
    const std::vector<std::string>& arguments = Arguments();
    if (arguments.size() == 1 && !arguments.front().starts_with('-')) {
        dialog.OpenOnStart(arguments.front());
    } else if (!arguments.empty()) {
        std::string named;
        for (const std::string& argument : arguments) named += (named.empty() ? "" : " ") + argument;
        ShowMessageBox(WithArguments(LoadString(IDS_BAD_ARGUMENT), {named}));
    }
    dialog.DoModal();
    return false;  // no message loop of our own: the program ends with its window
}

std::string CCalcApp::CompleteHelpTopic(std::string html) const {
    return WithInputsTable(std::move(html));
}
