// The name of the pre-import backup copy; the copy itself is the data layer's
// (kestrin::writeDatabaseCopy).

#include "app/import/production_backup.h"

#include "kestrin/core/string_utilities.h"

#include <QFileInfo>

namespace tarvo {

namespace {

// Builds the backup's path from the production's path and the revision title, which is cleaned
// before it goes into the name.
constexpr qsizetype kLongestTitlePart = 100;

}  // namespace

QString ProductionBackup::safeFileNamePart(const QString& title) {
    QString part = kestrin::stringByStrippingIllegalFileNameCharacters(title);
    part.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    // Cut before trimming, so a blank that the cut leaves at the end goes too.
    part = part.left(kLongestTitlePart).trimmed();
    return part;
}

QString ProductionBackup::backupPathFor(const QString& productionPath,
                                        const QString& revisionTitle) {
    const QFileInfo file(productionPath);
    // For "/a/Film.db" and "Blue" this gives "/a/Film BEFORE Blue.db". One call fills all four
    // places, so a "%1" in a title stays as typed.
    return QStringLiteral("%1/%2 BEFORE %3.%4")
        .arg(file.absolutePath(), file.completeBaseName(), safeFileNamePart(revisionTitle),
             file.suffix());
}

}  // namespace tarvo
