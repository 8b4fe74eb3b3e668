// Font files are added to the application's font database by path; the family names come from
// the files themselves. Installed by the scripts: fonts-dejavu-core and fonts-liberation.

#include "kestrin/core/bundled_fonts.h"

#include "kestrin/platform/logging.h"

#include <QFontDatabase>
#include <QStringList>

namespace kestrin {

namespace {

constexpr char kGeneralRegularFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kGeneralBoldFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr char kScriptFile[] = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";

struct LoadedFonts {
    QString generalFamily = QStringLiteral("DejaVu Sans");
    QString scriptFamily = QStringLiteral("Liberation Mono");
    bool complete = true;
};

// The family a font file declares; empty (logged) when the file can't be loaded.
QString addFontFile(const char* path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcKestrin) << "Bundled font not loaded:" << path;
        return {};
    }
    return families.front();
}

const LoadedFonts& loadedFonts() {
    static const LoadedFonts fonts = [] {
        LoadedFonts loaded;
        const QString regular = addFontFile(kGeneralRegularFile);
        const QString bold = addFontFile(kGeneralBoldFile);
        const QString script = addFontFile(kScriptFile);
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

bool BundledFonts::load() {
    return loadedFonts().complete;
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
