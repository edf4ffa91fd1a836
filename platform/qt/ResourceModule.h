#pragma once

// The resources embedded in the executable, read from a resource script in Qt's resource system: the
// application's own under :/application/ (its script is resources.rc), the platform's under :/platform/
// (platform.rc). Files that a script names are found beside it; a bitmap or icon "name.ext" may have a
// rendering at twice the size beside it, "name@2x.ext", for high-density screens.

#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "Icon.h"
#include "ResourceError.h"
#include "ResourceScript.h"

class ResourceModule {
  public:
    // Reads the script at `scriptPath` and every image it names; the first error, if any, instead. Of a
    // bitmap's rendering at twice the size, and of an HTML document, only whether it can be read: each is read
    // when it is first asked for.
    static std::variant<ResourceModule, ResourceError> Load(const QString& scriptPath);

    // The two modules of the process, loaded on first use. Loading them once, early, through
    // CWinApp::PreparePlatform reports a broken script before any window exists; here a broken one is empty.
    static const ResourceModule& Application();
    static const ResourceModule& Platform();
    static std::optional<ResourceError> LoadProcessModules();

    const ResourceScript& Script() const { return m_script; }
    const DialogTemplate* Dialog(int id) const { return m_script.Dialog(id); }
    std::string String(int id) const;
    QImage Bitmap(int id) const;
    QImage DoubleDensityBitmap(int id) const;  // null when there is none; read on the first call
    Icon LoadIcon(int id, int size) const;
    // An HTML document of the resources, UTF-8; nothing when there is none.
    std::optional<std::string> Html(int id) const;

  private:
    struct Images {
        QImage normal;
        QImage doubleDensity;
    };

    struct BitmapImages {
        QImage normal;
        QString doubleDensityPath;                    // empty when there is none
        mutable std::optional<QImage> doubleDensity;  // once it has been asked for
    };

    ResourceScript m_script;
    std::map<int, BitmapImages> m_bitmaps;
    std::map<int, std::map<int, Images>> m_icons;  // by id, then by size in pixels
    std::map<int, QString> m_html;                 // the documents' paths
};

// A platform text by its id in the platform's string table.
QString PlatformText(int stringId);
