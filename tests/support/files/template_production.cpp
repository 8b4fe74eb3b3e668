// Templates of new production files, one per set of creation options and test executable.

#include "support/files/template_production.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

namespace tarvo::test {

namespace {

// The options a new file depends on, as one text.
QString keyOf(const kestrin::NewProductionOptions& options) {
    const kestrin::CreatorIdentity& creator = options.creator;
    return QStringList{options.title,
                       QString::number(options.productionType),
                       creator.tarvoSystemUserUUID,
                       creator.firstName,
                       creator.lastName,
                       creator.emailAddress,
                       creator.temporaryUserUUID}
        .join(QChar(u'\x1f'));
}

struct Templates {
    QTemporaryDir folder;
    QHash<QString, QString> pathOfKey;  // "" when the template could not be made
    QHash<QString, int> copiesInUse;
};

Templates& templates() {
    static Templates made;
    return made;
}

// The template of the options, made on first use; "" when it can't be.
QString templatePath(const kestrin::NewProductionOptions& options) {
    Templates& all = templates();
    const QString key = keyOf(options);
    const auto found = all.pathOfKey.constFind(key);
    if (found != all.pathOfKey.cend()) {
        return *found;
    }
    QString path;
    if (all.folder.isValid()) {
        path =
            QDir(all.folder.path()).filePath(QStringLiteral("%1.tarvo").arg(all.pathOfKey.size()));
        std::unique_ptr<kestrin::Production> made = kestrin::createNewProductionFile(path, options);
        if (!made || made->closeDatabase() != SQLITE_OK) {
            QFile::remove(path);
            path.clear();
        }
    }
    all.pathOfKey.insert(key, path);
    return path;
}

}  // namespace

std::unique_ptr<kestrin::Production> newProductionFile(const QString& path,
                                                       const kestrin::NewProductionOptions& options,
                                                       QString* error) {
    const bool copyable = !options.masterData && !options.replaceExistingFile &&
                          !QFile::exists(path) &&
                          templates().copiesInUse.value(keyOf(options)) == 0;
    const QString source = copyable ? templatePath(options) : QString();
    if (source.isEmpty() || !QFile::copy(source, path)) {
        return kestrin::createNewProductionFile(path, options, error);
    }
    // The copy keeps the template's read-only mode bits, if any: a new file is writable.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    return kestrin::openProductionFile(path, false, nullptr, error);
}

TemplateCopyInUse::TemplateCopyInUse(const kestrin::NewProductionOptions& options)
    : m_key(keyOf(options)) {
    ++templates().copiesInUse[m_key];
}

TemplateCopyInUse::~TemplateCopyInUse() {
    --templates().copiesInUse[m_key];
}

}  // namespace tarvo::test
