// The pre-import backup copy, written by the data layer's careful copy: a failed copy leaves no
// partial file and an earlier copy of the same name in place.

#include "app/import/production_backup.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/database_copy.h"
#include "kestrin/core/string_utilities.h"

#include <QFileInfo>

namespace tarvo {

namespace {

constexpr qsizetype kLongestTitlePart = 100;

}  // namespace

QString ProductionBackup::safeFileNamePart(const QString& title) {
    QString part = kestrin::stringByStrippingIllegalFileNameCharacters(title);
    part.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    part = part.left(kLongestTitlePart).trimmed();
    return part;
}

QString ProductionBackup::backupPathFor(const QString& productionPath,
                                        const QString& revisionTitle) {
    const QFileInfo file(productionPath);
    return QStringLiteral("%1/%2 BEFORE %3.%4")
        .arg(file.absolutePath(), file.completeBaseName(), safeFileNamePart(revisionTitle),
             file.suffix());
}

QString ProductionBackup::databasePath(sqlite3* database) {
    return kestrin::databaseFilePath(database);
}

bool ProductionBackup::writeBackup(sqlite3* source, const QString& target, QString* error) {
    return kestrin::writeDatabaseCopy(source, target, error);
}

}  // namespace tarvo
