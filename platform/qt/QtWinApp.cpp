#include "WinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>

#include "Dialog.h"
#include "HelpEngine.h"
#include "HelpWindow.h"
#include "MessageBox.h"
#include "ResourceModule.h"
#include "StandardIds.h"
#include "res/PlatformStrings.h"

bool CWinApp::PreparePlatform() {
    m_title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    m_arguments.clear();
    const QStringList arguments = QCoreApplication::arguments();  // without the window system's own options
    for (qsizetype i = 1; i < arguments.size(); ++i) m_arguments.push_back(arguments[i].toStdString());
    // Qt's own dialogs (the file dialog) speak the platform's language when their translation is installed.
    static QTranslator qtTexts;
    if (qtTexts.isEmpty() &&
        qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts);
    }
    if (const std::optional<ResourceError> error = ResourceModule::LoadProcessModules()) {
        std::fprintf(stderr, "%s: the resources are unusable: %s\n", m_title.c_str(), error->ToString().c_str());
        return false;
    }
    return true;
}

int CWinApp::Run(int argc, char** argv) {
    CWinApp* app = Instance();
    if (app == nullptr) {
        std::fputs("the program defines no application object\n", stderr);
        return 1;
    }
    QApplication qtApplication(argc, argv);  // takes the window system's own options; the rest has no effect
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!app->PreparePlatform()) return 1;
    if (!app->InitInstance()) return app->ExitInstance();
    QApplication::exec();
    return app->ExitInstance();
}

Icon CWinApp::LoadIcon(int iconId) const {
    return ResourceModule::Application().LoadIcon(iconId, StandardIconSize());
}

std::string CWinApp::LoadString(int stringId) const {
    return ResourceModule::Application().String(stringId);
}

void CWinApp::OnHelp() {
    // A help topic that the application ships in its resources, in the help window.
    if (const std::optional<std::string> topic = ResourceModule::Application().Html(kHelpTopicResource)) {
        QWidget* owner = QApplication::activeModalWidget();
        HelpWindow::Show(CompleteHelpTopic(*topic), owner != nullptr ? owner : QApplication::activeWindow());
        return;
    }
    const CDialog* active = CDialog::Active();
    const unsigned topic =
        kDialogHelpTopicBase + static_cast<unsigned>(active != nullptr ? active->TemplateId() : 0);
    // Beside the executable, named like it: taken from the executable's own path, never from outside input.
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString helpFile =
        executable.path() + QLatin1Char('/') + executable.completeBaseName() + QStringLiteral(".HLP");
    if (!ShowHelpTopic(helpFile, topic)) ShowMessageBox(PlatformText(IDS_HELP_FAILED).toStdString());
}
