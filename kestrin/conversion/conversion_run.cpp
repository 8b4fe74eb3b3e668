/*
 * Carries rows of the attached old project into the new production and keeps the outcome in one
 * ConversionRun. runPhase checks the old tables, steps through the SELECT and hands a ProjectRow
 * to the phase's callback, which reads typed values from it and stores records through insert. Bad
 * values and failed writes both end in fail(), and the loop stops at the next test of failed(). A
 * missing table or column is milder: the phase is recorded as skipped and the run goes on.
 */
#include "kestrin/conversion/conversion_run.h"

#include "kestrin/platform/logging.h"
#include "kestrin/records/note.h"

namespace kestrin {

// failed() is nothing but a test for a non-empty m_failure, so an empty message here would not end
// the run. Later messages are neither kept nor logged, which leaves the first cause standing.
void ConversionRun::fail(const QString& message) {
    if (m_failure.isEmpty()) {
        m_failure = message;
        qCWarning(lcKestrin).noquote() << QStringLiteral("Error: %1").arg(message);
    }
}

bool ConversionRun::insert(const RecordPtr& record, bool generateID, const QString& where) {
    return insertNamed(record, generateID, [&] { return where; });
}

// The row is described inside the lambda because where() asks SQLite and builds a string, a cost
// that would otherwise fall on each stored row.
bool ConversionRun::insert(const RecordPtr& record, bool generateID, const ProjectRow& row) {
    return insertNamed(record, generateID, [&] { return row.where(); });
}

bool ConversionRun::insertNamed(const RecordPtr& record, bool generateID,
                                const std::function<QString()>& where) {
    if (failed()) {
        return false;
    }
    // Not through the unit's own insert, which keeps every record to put its key back on
    // rollback: a conversion that fails drops its records and its file alike.
    if (!m_work.check(record->insertIntoDatabase(m_production, generateID))) {
        // The three texts go in with one arg call, so a "%1" inside SQLite's message is not taken
        // for a place to fill.
        fail(QStringLiteral("%1 can't be stored in %2: %3")
                 .arg(where(), QString::fromLatin1(record->table().name),
                      sqliteMessage(database())));
        return false;
    }
    return true;
}

bool ConversionRun::save(const RecordPtr& record, const QString& where) {
    if (failed()) {
        return false;
    }
    if (!m_work.save(record)) {
        fail(QStringLiteral("%1 can't be saved in %2: %3")
                 .arg(where, QString::fromLatin1(record->table().name), sqliteMessage(database())));
        return false;
    }
    return true;
}

QString ProjectRow::where() const {
    // A row is named by its key; the settings row, whose first column is a title, by its place.
    if (sqlite3_column_type(m_statement.handle(), 0) != SQLITE_INTEGER) {
        return QStringLiteral("%1, the row at %2").arg(QString::fromLatin1(m_table)).arg(m_ordinal);
    }
    return QStringLiteral("%1, row %2")
        .arg(QString::fromLatin1(m_table))
        .arg(m_statement.columnInteger(0));
}

QString ProjectRow::where(int column) const {
    return QStringLiteral("%1 of %2")
        .arg(QString::fromUtf8(sqlite3_column_name(m_statement.handle(), column)), where());
}

// After a fault this still returns, with an empty string, and the callback carries on with the
// row; it has to test failed() before it acts on the value.
QString ProjectRow::text(int column) const {
    if (m_statement.columnIsNull(column)) {
        m_run.fail(QStringLiteral("%1 holds no text").arg(where(column)));
        return QString();
    }
    const QByteArrayView bytes = m_statement.columnUtf8(column);
    // The cap counts UTF-8 bytes, not characters: 1048576 bytes pass and one more ends the run.
    if (bytes.size() > kMaxProjectTextBytes) {
        m_run.fail(QStringLiteral("%1 is longer than %2 bytes")
                       .arg(where(column))
                       .arg(kMaxProjectTextBytes));
        return QString();
    }
    return QString::fromUtf8(bytes);
}

qint64 ProjectRow::integer(int column) const {
    return m_statement.columnInteger(column);
}

double ProjectRow::real(int column) const {
    return m_statement.columnDouble(column);
}

// 17 gives "17", while 0 and NULL give an empty string; idText would give "0" for both.
QString ProjectRow::idTextOrEmpty(int column) const {
    const qint64 value = integer(column);
    return value == 0 ? QString() : QString::number(value);
}

QByteArray ProjectRow::blob(int column) const {
    // The size is tested before the blob is taken, so an oversized one is not copied first. The
    // cap is 67108864 bytes.
    if (sqlite3_column_bytes(m_statement.handle(), column) > kMaxProjectBlobBytes) {
        m_run.fail(QStringLiteral("%1 is larger than %2 bytes")
                       .arg(where(column))
                       .arg(kMaxProjectBlobBytes));
        return QByteArray();
    }
    return m_statement.columnBlob(column);
}

// The owner must have been set on the run, as it is dereferenced without a test. The note has no
// old key, so the insert is asked to generate one.
std::shared_ptr<Note> insertConversionNote(ConversionRun& run, const QString& entityUUID,
                                           const QString& text, qint64 sortOrder,
                                           const QString& where) {
    auto note = std::make_shared<Note>();
    note->setEntityUUID(entityUUID);
    note->setNoteOwnerUUID(run.owner()->participantUUID());
    note->setCreatedDate(run.noteDate());
    note->setNote(text);
    note->setSortOrder(sortOrder);
    return run.insert(note, true, where) ? note : nullptr;
}

bool projectHasTable(sqlite3* database, const char* table, bool* isView) {
    Statement statement(database, "SELECT type FROM OldDB.sqlite_master WHERE name=?");
    statement.bindText(1, QString::fromLatin1(table));
    bool found = false;
    bool view = false;
    // One name can stand in several rows, since a trigger may be called the same as a table; all
    // are read and the type decides.
    while (statement.step() == SQLITE_ROW) {
        const QString type = statement.columnText(0);
        found = found || type == QLatin1String("table");
        view = view || type == QLatin1String("view");
    }
    // A missing table gives false here as well as in the result, so runPhase can skip it, whereas
    // a view ends the run.
    if (isView) {
        *isView = view && !found;
    }
    return found;
}

namespace {

// The phases whose skip is logged, with the text that gives SQLite's message; the others skip
// without a log.
struct SkipLog {
    const char* phase;
    const char* format;
};
constexpr SkipLog kSkipLogs[] = {
    {"tblCameraModeType", "Error:'%1'"}, {"tblCameraType", "Error:'%1'"},
    {"tblFilmStockType", "Error:'%1'"},  {"tblSelectType", "Error:'%1'"},
    {"tblShotLookType", "Error:'%1'"},   {"tblShutterAngleType", "Error:'%1'"},
    {"tblProduction", "Error:'%1'"},     {"tblScriptRevision", "error: %1"},
    {"tblScene", "error: %1"},           {"tblShootDay", "error: %1"},
    {"tblCamera", "error: %1"},          {"tblCameraRoll", "error %1"},
};

// Records the skip and logs it where the phase does, with the message of the phase's SELECT.
void skipPhase(ConversionRun& run, const QString& phase, const char* sql) {
    run.skip(phase);
    for (const SkipLog& log : kSkipLogs) {
        if (phase == QLatin1String(log.phase)) {
            // Prepared again where the missing table was found first, for SQLite's own message.
            Statement statement;
            // The result is not tested: the prepare is run for the error it leaves on the
            // connection, which sqliteMessage reads next.
            statement.prepare(run.database(), sql);
            qCWarning(lcKestrin).noquote()
                << QString::fromLatin1(log.format).arg(sqliteMessage(run.database()));
            return;
        }
    }
}

}  // namespace

// `tables` must hold at least one name, as the first is used to name rows and read errors. A table
// with no rows still counts as a phase that ran.
bool runPhase(ConversionRun& run, const QString& phase, std::initializer_list<const char*> tables,
              const char* sql, const std::function<void(const ProjectRow&)>& convert) {
    if (run.failed()) {
        return false;
    }
    for (const char* table : tables) {
        bool isView = false;
        // This can't be left to the prepare below, because SQLite would read a view as readily as
        // a table.
        if (!projectHasTable(run.database(), table, &isView)) {
            if (isView) {
                run.fail(QStringLiteral("%1 of the project is a view, not a table")
                             .arg(QString::fromLatin1(table)));
                return false;
            }
            skipPhase(run, phase, sql);
            return false;
        }
    }
    Statement statement;
    if (!statement.prepare(run.database(), sql)) {
        skipPhase(run, phase, sql);
        return false;
    }
    const char* table = *tables.begin();
    ProjectRow row(run, statement, table);
    int result = SQLITE_ROW;
    // failed() is tested before the step, so a fault in row 5 means row 6 is never read. `result`
    // is then still SQLITE_ROW, which is why the test after the loop asks failed() first.
    while (!run.failed() && (result = statement.step()) == SQLITE_ROW) {
        row.nextRow();
        convert(row);
    }
    if (!run.failed() && result != SQLITE_DONE) {
        run.fail(QStringLiteral("%1 of the project can't be read: %2")
                     .arg(QString::fromLatin1(table), sqliteMessage(run.database())));
    }
    return !run.failed();
}

}  // namespace kestrin
