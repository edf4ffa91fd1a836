#include "Veltrum.h"

#include "VeltrumDlg.h"

// The one application object.
CCalcApp theApp;

const MessageMapBase* CCalcApp::GetMessageMap() const {
    static const auto map = MessageMap<CCalcApp>().OnCommand(kHelpCommand, &CWinApp::OnHelp);
    return &map;
}

bool CCalcApp::InitInstance() {
    CMainDlg dialog;
    SetMainWindow(&dialog);
    dialog.DoModal();
    return false;  // no message loop of our own: the program ends with its window
}
