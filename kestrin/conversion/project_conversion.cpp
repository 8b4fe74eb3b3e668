#include "kestrin/conversion/project_conversion.h"

#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/conversion_run.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/logging.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace kestrin {

namespace {

// A failure carries the alert a host shows for it: "Error Converting", and the description.
ConversionOutcome failed(ConversionOutcome outcome, const QString& description) {
    outcome.result = ConversionResult::Failed;
    outcome.title = QStringLiteral("Error Converting");
    outcome.message = QStringLiteral("Error: %1").arg(description);
    qCWarning(lcKestrin).noquote() << outcome.message;
    return outcome;
}

// The project's name as SQLite reads a URI: percent escapes for everything but the folder
// separators, so "?", "#" and "%" in the path name the same file, and read-only.
QString readOnlyUri(const QString& path) {
    return QStringLiteral("file:%1?mode=ro")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

bool execute(sqlite3* database, const char* sql, const QVariantList& values = {}) {
    Statement statement(database, sql);
    int parameter = 1;
    for (const QVariant& value : values) {
        statement.bindText(parameter++, value.toString());
    }
    return statement.step() == SQLITE_DONE;
}

// The phases in their order; each does nothing once the run has failed.
void runPhases(ConversionRun& run, const CreatorIdentity& creator) {
    seedContinuityHost(run);
    bindConvertingUser(run, creator);
    convertListsSettingsAndRevisions(run);
    convertScenes(run);
    convertScriptPartsAndCharacters(run);
    convertSceneCreditsAndLocations(run);
    convertScriptElements(run);
    convertSceneCharacterNotes(run);
    convertUnitsAndShootDays(run);
    convertShotsAndTakes(run);
    convertCamerasAndClips(run);
    convertDialogueChangesAndActionNotes(run);
    convertCameraRolls(run);
    convertEighthsChangesAndDrawings(run);
    convertTakePhotosAndScratchPad(run);
    convertParticipants(run);
}

// Converts the project into the new file at `built`, which holds the production already. Gives
// the failure, or "" when the file is complete and closed.
QString convertInto(const QString& built, const QString& projectPath, MasterData* masterData,
                    const CreatorIdentity& creator, QStringList* skippedPhases) {
    Connection connection;
    QString error;
    if (!connection.open(built, Connection::Mode::ReadWriteUriNames, &error)) {
        return QStringLiteral("The new production file can't be opened: %1").arg(error);
    }
    // The connection's defensive mode and untrusted schema cover the attached project too: its
    // views and triggers may call no function with side effects.
    sqlite3* database = connection.release();
    const std::unique_ptr<Production> production = Production::openWithDatabase(database);
    {
        // One commit for all the tables, not one each.
        Transaction tables(database);
        SchedulingDatabaseTables::createInitialOskelarTables(database);
        tables.commit();
    }
    keepProductionLists(*production);

    QString failure;
    if (!execute(database, "ATTACH DATABASE ? AS OldDB", {readOnlyUri(projectPath)})) {
        qCWarning(lcKestrin) << "problem";
        failure = QStringLiteral("The project can't be read: %1").arg(sqliteMessage(database));
    } else {
        {
            UnitOfWork work(*production);
            ConversionRun run(*production, work, masterData);
            runPhases(run, creator);
            if (run.failed()) {
                failure = run.failure();
                work.rollback();
            } else if (!work.commit()) {
                failure = QStringLiteral("The new production file can't be written: %1")
                              .arg(sqliteMessage(database));
            }
            *skippedPhases = run.skippedPhases();
        }
        production->removeAllObjects();
        production->finalizeAllStatements();
        // The new file is committed whole by now: a project that can't be let go ends nothing,
        // and the connection's close lets it go all the same.
        if (!execute(database, "DETACH DATABASE OldDB")) {
            qCWarning(lcKestrin) << "problem";
        }
    }
    if (production->closeDatabase() != SQLITE_OK && failure.isEmpty()) {
        failure = QStringLiteral("The new production file can't be closed");
    }
    return failure;
}

}  // namespace

QString conversionOutputPath(const QString& projectPath) {
    const QFileInfo info(projectPath);
    const QString name = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(name + QStringLiteral(".oskelartr"));
}

ConversionOutcome convertProjectFile(const QString& projectPath, qint64 productionType,
                                     MasterData* masterData) {
    ConversionOutcome outcome;
    const QString project = QFileInfo(projectPath).absoluteFilePath();
    outcome.outputPath = conversionOutputPath(project);
    // Before anything is opened or checked. This also leaves alone a project that is its own
    // target, by its name or another (a link): that target exists.
    if (QFileInfo::exists(outcome.outputPath) || QFileInfo(outcome.outputPath).isSymLink()) {
        outcome.result = ConversionResult::Declined;
        return outcome;
    }
    // SQLite would play a journal left beside the project back into it: a write the project must
    // not see.
    if (QFileInfo::exists(rollbackJournalPath(project))) {
        return failed(outcome, QStringLiteral("The project \"%1\" was not closed after its last "
                                              "change; open it in its own application first")
                                   .arg(project));
    }
    QString detail;
    if (checkDatabaseFile(project, &detail) != DatabaseFileState::Sound) {
        return failed(outcome,
                      QStringLiteral("The project \"%1\" can't be converted: %2")
                          .arg(project, detail.isEmpty() ? QStringLiteral("no database") : detail));
    }

    // Built beside the target under a name no other run takes, and only renamed onto it whole.
    const QFileInfo target(outcome.outputPath);
    const QString built =
        QDir(target.path())
            .filePath(QStringLiteral(".%1-%2.converting")
                          .arg(target.completeBaseName(),
                               QUuid::createUuid().toString(QUuid::WithoutBraces)));
    CreatorIdentity creator;
    const UserDefaults& defaults = UserDefaults::standard();
    creator.tarvoSystemUserUUID =
        defaults.stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID)).toLower();
    creator.temporaryUserUUID =
        defaults.stringForKey(QString::fromLatin1(TRTempTarvoSystemUserUUID)).toLower();
    NewProductionOptions options;
    options.title = target.completeBaseName();
    options.productionType = productionType;
    options.creator = creator;
    options.masterData = masterData;
    QString error;
    std::unique_ptr<Production> created = createNewProductionFile(built, options, &error);
    if (!created) {
        removeDatabaseFile(built);
        return failed(outcome, error);
    }
    created->closeDatabase();
    created.reset();

    const QString failure =
        convertInto(built, project, masterData, creator, &outcome.skippedPhases);
    if (!failure.isEmpty()) {
        removeDatabaseFile(built);
        return failed(outcome, failure);
    }
    if (!replaceDatabaseFile(built, outcome.outputPath, &error)) {
        removeDatabaseFile(built);
        return failed(outcome,
                      QStringLiteral("The converted file can't be put in place: %1").arg(error));
    }
    outcome.result = ConversionResult::Converted;
    return outcome;
}

}  // namespace kestrin
