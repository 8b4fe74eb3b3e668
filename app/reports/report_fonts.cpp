// Font files are added to the application's font database by path; the family names come from
// the files themselves. Installed by the scripts: fonts-dejavu-core and fonts-liberation.

#include "app/reports/report_fonts.h"

#include "app/shell/application_defaults.h"

#include <QFontDatabase>
#include <QStringList>

namespace tarvo {

namespace {

constexpr char kSystemRegularFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kSystemBoldFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr char kScriptFile[] = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";

struct LoadedFonts {
    QString systemFamily = QStringLiteral("DejaVu Sans");
    QString scriptFamily = QStringLiteral("Liberation Mono");
    bool complete = true;
};

// The family a font file declares; empty (logged) when the file can't be loaded.
QString addFontFile(const char* path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcTarvo) << "Report font not loaded:" << path;
        return {};
    }
    return families.front();
}

const LoadedFonts& loadedFonts() {
    static const LoadedFonts fonts = [] {
        LoadedFonts loaded;
        const QString regular = addFontFile(kSystemRegularFile);
        const QString bold = addFontFile(kSystemBoldFile);
        const QString script = addFontFile(kScriptFile);
        loaded.complete = !regular.isEmpty() && !bold.isEmpty() && !script.isEmpty();
        if (!regular.isEmpty()) {
            loaded.systemFamily = regular;
        }
        if (!script.isEmpty()) {
            loaded.scriptFamily = script;
        }
        return loaded;
    }();
    return fonts;
}

QFont reportFont(const QString& family, qreal pointSize, bool bold) {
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

bool ReportFonts::load() {
    return loadedFonts().complete;
}

QFont ReportFonts::systemFont(qreal pointSize, bool bold) {
    return reportFont(loadedFonts().systemFamily, pointSize, bold);
}

QFont ReportFonts::scriptFont(qreal pointSize) {
    return reportFont(loadedFonts().scriptFamily, pointSize, false);
}

QString ReportFonts::systemFamily() {
    return loadedFonts().systemFamily;
}

QString ReportFonts::scriptFamily() {
    return loadedFonts().scriptFamily;
}

}  // namespace tarvo
