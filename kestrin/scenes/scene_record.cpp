/*
 * Creates and inserts scene records and composes the texts of their headings. Both insert forms
 * clear the remembered write failure, attempt the write and, when it is refused, hand the cause to
 * one process-wide alert function. The heading functions share one gate: a heading flag of 1 leads
 * to composed text, and an included flag of 0 then replaces that text with the omitted word.
 * Without a heading flag two of them give an empty string, while the full heading falls back to
 * script text.
 */
#include "kestrin/scenes/scene_record.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/write_failure.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/logging.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

namespace kestrin {

namespace {

// The static lives inside the function, so it is built on first use and doesn't depend on the
// initialisation order of other files. Returning a reference lets the setter assign to the same
// object that the failure path calls.
InsertFailureAlert& insertFailureAlert() {
    static InsertFailureAlert alert;
    return alert;
}

QString omittedWord() {
    return localizedString(QStringLiteral("OMITTED")).toUpper();
}

// The heading's interior/exterior, separator and set, and with the time of day its " - DAY". A
// scene of no production names no titles.
QString headingBody(const Scene& scene, QString text, bool withTimeOfDay) {
    Production* production = scene.production();
    if (production && !scene.intExtUUID().isEmpty()) {
        text += titleForIntExtTypeUUID(*production, scene.intExtUUID());
    }
    // "INT" and "INT." both read "INT. "; a text that ends otherwise gets its full stop.
    text += text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
    if (production && !scene.sceneLocationUUID().isEmpty()) {
        QString set = titleForSceneLocationUUID(*production, scene.sceneLocationUUID());
        // Curly single quotes become straight ones, so a set reads the same in a heading whichever
        // way its apostrophe was typed.
        set.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
        text += set;
    }
    if (withTimeOfDay && !scene.dayNightUUID().isEmpty()) {
        const QString timeOfDay =
            production ? titleForDayNightUUID(*production, scene.dayNightUUID()) : QString();
        text += QStringLiteral(" - %1").arg(timeOfDay);
    }
    return text;
}

bool hasHeading(const Scene& scene) {
    return scene.hasHeadingFlag() == 1;
}

}  // namespace

ScenePtr newScene() {
    return std::make_shared<Scene>();  // the catalogue's initial CurrentVersionFlag is 1
}

void setSceneInsertFailureAlert(InsertFailureAlert alert) {
    insertFailureAlert() = std::move(alert);
}

namespace {

// A write refused by a read-only file is not a failure to show.
void tellInsertFailure(sqlite3* database) {
    // The null test comes first because the handle is then passed to SQLite. The alert is tested
    // too: calling an empty std::function would throw.
    if (!database || sqlite3_db_readonly(database, "main") == 1 || !insertFailureAlert()) {
        return;
    }
    // The cause remembered from the write is preferred; the connection's own message is used only
    // when that cause is empty.
    const QString failure = writeFailureCause();
    insertFailureAlert()(
        QStringLiteral("Error Inserting Scene"),
        QStringLiteral("Error: %1").arg(failure.isEmpty() ? sqliteMessage(database) : failure));
}

}  // namespace

bool insertScene(Production& production, Scene& scene, bool generateID) {
    // Cleared before the attempt, so that a cause left by an earlier write can't be reported for
    // this one.
    forgetWriteFailure();
    if (scene.insertIntoDatabase(production, generateID)) {
        return true;
    }
    tellInsertFailure(production.database());
    return false;
}

bool insertScene(UnitOfWork& work, const ScenePtr& scene) {
    if (!work.ok()) {
        return false;
    }
    forgetWriteFailure();
    if (work.insert(scene)) {
        return true;
    }
    tellInsertFailure(work.owner().database());
    return false;
}

QString sceneNumberWithHeading(const Scene& scene) {
    if (!hasHeading(scene)) {
        return QString();
    }
    const QString start = QStringLiteral("%1 - ").arg(scene.sceneNumber());
    if (scene.includedFlag() == 0) {
        return start + omittedWord();
    }
    return headingBody(scene, start, true);
}

QString sceneHeadingShort(const Scene& scene) {
    if (!hasHeading(scene)) {
        return QString();
    }
    return scene.includedFlag() == 0 ? omittedWord() : headingBody(scene, QString(), false);
}

QString sceneHeading(const Scene& scene) {
    if (!hasHeading(scene)) {
        Production* production = scene.production();
        if (!production) {
            return QString();
        }
        RetainedRecords<ScriptPart> parts(*production);
        retainScriptPartsForSceneUUID(*production, parts.list(), scene.sceneUUID());
        // Without the sort, front() would be whichever part was retained first rather than the
        // first on the page.
        sortScriptPartsByPageOrder(parts.list());
        return parts.empty() ? QString() : parts.front()->scriptText();
    }
    return scene.includedFlag() == 0 ? omittedWord() : headingBody(scene, QString(), true);
}

}  // namespace kestrin
