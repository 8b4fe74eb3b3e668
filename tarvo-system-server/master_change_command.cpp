/*
 * Queues a change file and its blobs as one batch in the service's database. The entry point
 * parses the command line, reads every named file into memory, opens the database, prepares its
 * schema and hands the bytes to queueBatch. The steps share one problem text for their refusals,
 * and the database is opened only after the files were read, so an unreadable path leaves it
 * untouched.
 */
#include "tarvo-system-server/master_change_command.h"

#include <QFile>

#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/service_schema.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kCommand[] = "queue-master-changes";

struct QueueArguments {
    QString user;
    QString file;
    QString database;
    std::vector<std::pair<QString, QString>> blobs;  // name, path
};

// Takes option and value in pairs from index 2, since 0 is the program name and 1 the command. A
// repeated --user, --file or --database keeps its last value, while each --blob adds an entry.
std::optional<QueueArguments> readArguments(const QStringList& arguments, QString* problem) {
    QueueArguments read;
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            *problem = QStringLiteral("%1 needs a value.").arg(option);
            return std::nullopt;
        }
        const QString& value = arguments[i + 1];
        if (option == QLatin1String("--user")) {
            read.user = value;
        } else if (option == QLatin1String("--file")) {
            read.file = value;
        } else if (option == QLatin1String("--database")) {
            read.database = value;
        } else if (option == QLatin1String("--blob") && value.contains(u'=')) {
            // Splits at the first equals sign only: logo=a=b.png gives the name logo and the path
            // a=b.png. A --blob value without one falls through to the unknown-option refusal.
            read.blobs.emplace_back(value.section(u'=', 0, 0), value.section(u'=', 1));
        } else {
            *problem = QStringLiteral("Unknown option %1.").arg(option);
            return std::nullopt;
        }
    }
    if (read.user.isEmpty() || read.file.isEmpty()) {
        *problem = QStringLiteral("%1 needs --user and --file.").arg(QLatin1String(kCommand));
        return std::nullopt;
    }
    return read;
}

std::optional<QByteArray> fileBytes(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("%1 could not be read.").arg(path);
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

bool isQueueMasterChangesCommand(const QStringList& arguments) {
    return arguments.value(1) == QLatin1String(kCommand);
}

int runQueueMasterChanges(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QString problem;
    const std::optional<QueueArguments> read = readArguments(arguments, &problem);
    if (!read) {
        err << problem << Qt::endl;
        return 2;
    }
    const std::optional<QByteArray> changes = fileBytes(read->file, &problem);
    std::vector<kestrin::ChangeFileBlob> blobs;
    for (const auto& [name, path] : read->blobs) {
        if (const std::optional<QByteArray> bytes = fileBytes(path, &problem)) {
            blobs.push_back({name, *bytes});
        }
    }
    // A failed read leaves its reason in problem, and a later success does not clear it, so this
    // one check covers the change file and every blob. It must stay ahead of the dereference of
    // changes below.
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return 1;
    }
    // The service's own database: its file, or the PostgreSQL database its configuration names.
    const std::unique_ptr<ServiceDatabase> database = openServiceDatabase(
        read->database.isEmpty() ? SystemService::defaultDatabasePath() : read->database);
    // isOpen is asked first so that no schema is prepared on a database that failed to open.
    if (!database->isOpen() || !prepareServiceSchema(*database)) {
        err << "The service's database could not be opened." << Qt::endl;
        return 1;
    }
    const std::optional<qint64> batch =
        MasterDataAnswers(*database).queueBatch(read->user, *changes, blobs, &problem);
    if (!batch) {
        err << problem << Qt::endl;
        return 1;
    }
    out << "Queued master-data batch " << *batch << "." << Qt::endl;
    return 0;
}

}  // namespace tarvo::system
