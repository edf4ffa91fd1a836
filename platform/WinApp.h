#pragma once

// The application object: exactly one, a global of the program, found and driven by the platform's entry point.
// The entry point starts the window system, takes the application's title from the executable's file name,
// calls InitInstance and ends the process when that returns false.

#include <string>
#include <vector>

#include "CommandTarget.h"
#include "Icon.h"

class CDialog;

class CWinApp : public CommandTarget {
  public:
    CWinApp();
    ~CWinApp() override;

    // The one application object, or null before it is constructed.
    static CWinApp* Instance();

    // Runs the application: the program's main calls this. The window system takes its own options from the
    // command line; the rest is the application's, in Arguments().
    static int Run(int argc, char** argv);

    // Sets up what the application object needs once the window system runs: the title and the resources.
    // False, with the reason on the error stream, when the resources are unusable. Run calls it; so do tests.
    bool PreparePlatform();

    // The executable's file name without directory and extension; the caption of every message box.
    const std::string& Title() const { return m_title; }
    // The command line's arguments after the program's name and the window system's own options, UTF-8.
    const std::vector<std::string>& Arguments() const { return m_arguments; }

    // An icon of the resources at the standard icon size; null when there is none.
    Icon LoadIcon(int iconId) const;
    // A string of the resources' string table, UTF-8; empty when there is none.
    std::string LoadString(int stringId) const;

    void SetMainWindow(CDialog* dialog) { m_mainWindow = dialog; }
    CDialog* MainWindow() const { return m_mainWindow; }

    // The help handler: shows the application's help topic, its HTML resource kHelpTopicResource, in the help
    // window. Without one, asks the help engine for the active dialog's topic in the help file named like the
    // executable with the extension .HLP, and tells the user when it cannot be shown.
    void OnHelp();
    // The help topic as it is shown: the application may complete its resource's HTML, with tables made from
    // its own data; as it stands by default.
    virtual std::string CompleteHelpTopic(std::string html) const { return html; }

    // Routes a command that no dialog handled to the application's message map.
    bool RouteCommand(unsigned commandId) { return DispatchMessage(Message{MessageKind::Command, commandId}); }

  protected:
    // Called once the window system runs; returns true to run the application's own message loop, false to end.
    virtual bool InitInstance() { return true; }
    // Called as the application ends; returns the exit code.
    virtual int ExitInstance() { return 0; }

  private:
    std::string m_title;
    std::vector<std::string> m_arguments;
    CDialog* m_mainWindow = nullptr;
};
