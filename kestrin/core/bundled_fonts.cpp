// Font files are added to the application's font database by path; the family names come from
// the files themselves. The installed application reads those of its own folder (setFolder: links
// to the font packages its package depends on); a build reads those of the system's font packages,
// installed by the scripts: fonts-dejavu-core and fonts-liberation.

#include "kestrin/core/bundled_fonts.h"

#include "kestrin/platform/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace kestrin {

namespace {

constexpr char kDejaVuFolder[] = "/usr/share/fonts/truetype/dejavu";
constexpr char kLiberationFolder[] = "/usr/share/fonts/truetype/liberation";

struct FontFile {
    const char* systemFolder;
    const char* name;
};
constexpr FontFile kGeneralRegularFile{kDejaVuFolder, "DejaVuSans.ttf"};
constexpr FontFile kGeneralBoldFile{kDejaVuFolder, "DejaVuSans-Bold.ttf"};
constexpr FontFile kScriptFile{kLiberationFolder, "LiberationMono-Regular.ttf"};

// Set before the first load; read once by it.
QString& ownFolder() {
    static QString folder;
    return folder;
}

struct LoadedFonts {
    QString generalFamily = QStringLiteral("DejaVu Sans");
    QString scriptFamily = QStringLiteral("Liberation Mono");
    bool complete = true;
    QStringList files;
};

// The file of a face: the copy in the folder set, when it has one, else the system's.
QString fontPath(const FontFile& file) {
    const QString own = ownFolder().isEmpty()
                            ? QString()
                            : QDir(ownFolder()).filePath(QString::fromLatin1(file.name));
    if (!own.isEmpty() && QFileInfo(own).isFile()) {
        return own;
    }
    return QDir(QString::fromLatin1(file.systemFolder)).filePath(QString::fromLatin1(file.name));
}

// The family a font file declares; empty (logged) when the file can't be loaded.
QString addFontFile(const FontFile& file, QStringList& loadedFiles) {
    const QString path = fontPath(file);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcKestrin) << "Bundled font not loaded:" << path;
        return {};
    }
    loadedFiles.append(path);
    return families.front();
}

const LoadedFonts& loadedFonts() {
    static const LoadedFonts fonts = [] {
        LoadedFonts loaded;
        const QString regular = addFontFile(kGeneralRegularFile, loaded.files);
        const QString bold = addFontFile(kGeneralBoldFile, loaded.files);
        const QString script = addFontFile(kScriptFile, loaded.files);
        loaded.complete = !regular.isEmpty() && !bold.isEmpty() && !script.isEmpty();
        if (!regular.isEmpty()) {
            loaded.generalFamily = regular;
        }
        if (!script.isEmpty()) {
            loaded.scriptFamily = script;
        }
        return loaded;
    }();
    return fonts;
}

QFont bundledFont(const QString& family, qreal pointSize, bool bold) {
    QFont font(family);
    font.setPointSizeF(pointSize > 0.0 ? pointSize : 1.0);
    font.setBold(bold);
    // Unhinted advances are the same at every size and resolution, so a measured line is the
    // line drawn; without merging, a missing glyph stays missing instead of pulling in a font
    // fontconfig picks.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

}  // namespace

void BundledFonts::setFolder(const QString& folder) {
    ownFolder() = folder;
}

bool BundledFonts::load() {
    return loadedFonts().complete;
}

QStringList BundledFonts::loadedFiles() {
    return loadedFonts().files;
}

QFont BundledFonts::generalFont(qreal pointSize, bool bold) {
    return bundledFont(loadedFonts().generalFamily, pointSize, bold);
}

QFont BundledFonts::scriptFont(qreal pointSize) {
    return bundledFont(loadedFonts().scriptFamily, pointSize, false);
}

QString BundledFonts::generalFamily() {
    return loadedFonts().generalFamily;
}

QString BundledFonts::scriptFamily() {
    return loadedFonts().scriptFamily;
}

}  // namespace kestrin
