#include "ResourceModule.h"

#include "IconImages.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "ResourceParser.h"
#include "res/PlatformStrings.h"

namespace {

const QString kApplicationScript = QStringLiteral(":/application/resources.rc");
const QString kPlatformScript = QStringLiteral(":/platform/platform.rc");

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// "dir/name.ext" -> "dir/name@2x.ext"
QString DoubleDensityName(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

std::variant<QImage, QString> ReadImage(const QString& path, int wantedSize = 0) {
    QImageReader reader(path);
    if (!reader.canRead()) return QStringLiteral("cannot read the image");
    QImage best;
    // An icon file holds several images; take the one of the wanted size.
    for (int i = 0, count = std::max(reader.imageCount(), 1); i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) return reader.errorString();
        if (best.isNull() || image.width() == wantedSize) best = std::move(image);
        if (best.width() == wantedSize) break;
    }
    if (wantedSize > 0 && best.width() != wantedSize) {
        best = best.scaled(wantedSize, wantedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return best;
}

}  // namespace

std::variant<ResourceModule, ResourceError> ResourceModule::Load(const QString& scriptPath) {
    const QFileInfo scriptInfo(scriptPath);
    const std::string scriptName = scriptInfo.fileName().toStdString();
    const QString directory = scriptInfo.path() + QLatin1Char('/');
    const std::optional<QByteArray> text = ReadFile(scriptPath);
    if (!text) return ResourceError{scriptName, 0, "the resource script is missing from the executable"};
    const auto readBeside = [&directory](const std::string& name) -> std::optional<std::string> {
        if (const auto bytes = ReadFile(directory + QString::fromStdString(name))) return bytes->toStdString();
        return std::nullopt;
    };
    auto parsed = ParseResourceScript(scriptName, text->toStdString(), readBeside);
    if (auto* error = std::get_if<ResourceError>(&parsed)) return *error;

    ResourceModule module;
    module.m_script = std::move(std::get<ResourceScript>(parsed));
    const auto fail = [&](const FileReference& file, const std::string& variant, const QString& why) {
        return ResourceError{scriptName, file.line, "\"" + file.file + "\"" + variant + ": " + why.toStdString()};
    };
    // An image and, where there is one beside it, its rendering at twice the size.
    const auto loadImages = [&](const FileReference& file, int size) -> std::variant<Images, ResourceError> {
        const QString path = directory + QString::fromStdString(file.file);
        auto image = ReadImage(path, size);
        if (auto* why = std::get_if<QString>(&image)) return fail(file, "", *why);
        Images images;
        images.normal = std::get<QImage>(image);
        if (QFile::exists(DoubleDensityName(path))) {
            auto doubled = ReadImage(DoubleDensityName(path), 2 * size);
            if (auto* why = std::get_if<QString>(&doubled)) return fail(file, " at twice the size", *why);
            images.doubleDensity = std::get<QImage>(doubled);
            images.doubleDensity.setDevicePixelRatio(2);
        }
        return images;
    };
    for (const auto& [id, file] : module.m_script.bitmapFiles) {
        const QString path = directory + QString::fromStdString(file.file);
        auto image = ReadImage(path);  // at its own size
        if (auto* why = std::get_if<QString>(&image)) return fail(file, "", *why);
        BitmapImages& bitmap = module.m_bitmaps[id];
        bitmap.normal = std::get<QImage>(image);
        // The rendering at twice the size is read when a screen of that density first shows it; here only
        // whether it is an image.
        if (QFile::exists(DoubleDensityName(path))) {
            if (!QImageReader(DoubleDensityName(path)).canRead())
                return fail(file, " at twice the size", QStringLiteral("cannot read the image"));
            bitmap.doubleDensityPath = DoubleDensityName(path);
        }
    }
    for (const auto& [id, file] : module.m_script.iconFiles) {
        for (int size : {16, StandardIconSize()}) {
            auto images = loadImages(file, size);
            if (auto* error = std::get_if<ResourceError>(&images)) return *error;
            module.m_icons[id][size] = std::get<Images>(images);
        }
    }
    // The documents are read when they are asked for (the help, on F1); here only whether they are there.
    for (const auto& [id, file] : module.m_script.htmlFiles) {
        const QString path = directory + QString::fromStdString(file.file);
        if (!QFileInfo(path).isFile()) return fail(file, "", QStringLiteral("cannot read the HTML document"));
        module.m_html[id] = path;
    }
    return module;
}

namespace {

// The process's modules: loaded once, kept for the life of the process.
struct ProcessModules {
    ResourceModule application;
    ResourceModule platform;
    std::optional<ResourceError> error;
};

const ProcessModules& Modules() {
    static const ProcessModules modules = [] {
        ProcessModules loaded;
        auto platform = ResourceModule::Load(kPlatformScript);
        if (auto* error = std::get_if<ResourceError>(&platform)) {
            loaded.error = *error;
            return loaded;
        }
        loaded.platform = std::move(std::get<ResourceModule>(platform));
        auto application = ResourceModule::Load(kApplicationScript);
        if (auto* error = std::get_if<ResourceError>(&application)) {
            loaded.error = *error;
            return loaded;
        }
        loaded.application = std::move(std::get<ResourceModule>(application));
        return loaded;
    }();
    return modules;
}

}  // namespace

const ResourceModule& ResourceModule::Application() {
    return Modules().application;
}
const ResourceModule& ResourceModule::Platform() {
    return Modules().platform;
}
std::optional<ResourceError> ResourceModule::LoadProcessModules() {
    return Modules().error;
}

std::string ResourceModule::String(int id) const {
    const std::string* text = m_script.String(id);
    return text == nullptr ? std::string() : *text;
}

QImage ResourceModule::Bitmap(int id) const {
    const auto found = m_bitmaps.find(id);
    return found == m_bitmaps.end() ? QImage() : found->second.normal;
}

QImage ResourceModule::DoubleDensityBitmap(int id) const {
    const auto found = m_bitmaps.find(id);
    if (found == m_bitmaps.end()) return QImage();
    const BitmapImages& bitmap = found->second;
    if (!bitmap.doubleDensity) {
        QImage image;
        if (!bitmap.doubleDensityPath.isEmpty()) {
            auto read = ReadImage(bitmap.doubleDensityPath);
            if (auto* readImage = std::get_if<QImage>(&read)) {
                image = std::move(*readImage);
                image.setDevicePixelRatio(2);
            }
        }
        bitmap.doubleDensity = std::move(image);
    }
    return *bitmap.doubleDensity;
}

Icon ResourceModule::LoadIcon(int id, int size) const {
    const auto found = m_icons.find(id);
    if (found == m_icons.end()) return {};
    const auto sized = found->second.find(size);
    if (sized == found->second.end()) return {};
    const QImage& image = sized->second.normal;
    return Icon(std::make_shared<IconImages>(IconImages{image, sized->second.doubleDensity}), image.width(),
                image.height());
}

std::optional<std::string> ResourceModule::Html(int id) const {
    const auto found = m_html.find(id);
    if (found == m_html.end()) return std::nullopt;
    const std::optional<QByteArray> html = ReadFile(found->second);
    if (!html) return std::nullopt;
    return html->toStdString();
}

QString PlatformText(int stringId) {
    return QString::fromStdString(ResourceModule::Platform().String(stringId));
}
