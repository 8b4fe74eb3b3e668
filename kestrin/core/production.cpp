/*
 * Loads, edits and writes the tblProduction row behind a Production. Two of the factories attach a
 * caller's connection, read the row through the setters and then clear the dirty flags, so that
 * the flags stand for later edits. A save compares the logged columns with the snapshot taken at
 * the last load or kept write, and runs the row write and its log rows through one LoggedWrite;
 * insert and delete do the same with a single log row. Snapshot and flags are renewed only once a
 * write was kept, so a failed save can be tried again.
 */
#include "kestrin/core/production.h"

#include "kestrin/core/change_log.h"
#include "kestrin/core/logged_write.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// loadRow reads the columns by position, from 0 for ProductionUUID to 9 for ProductionType, so
// this list and the one in kSelectByKey must keep the same order.
constexpr char kSelectColumns[] =
    "SELECT ProductionUUID,Title,Subtitle,PublishedDate,ProductionCompanyLocationUUID,"
    "FileCreatorRegisteredFlag,LastDataSharingBatchIDDownloaded,ScriptedSceneCount,"
    "ScriptedEighths,ProductionType FROM tblProduction";
constexpr char kSelectByKey[] =
    "SELECT ProductionUUID,Title,Subtitle,PublishedDate,ProductionCompanyLocationUUID,"
    "FileCreatorRegisteredFlag,LastDataSharingBatchIDDownloaded,ScriptedSceneCount,"
    "ScriptedEighths,ProductionType FROM tblProduction WHERE ProductionUUID=?";
constexpr char kInsert[] =
    "INSERT INTO tblProduction (ProductionUUID,Title,Subtitle,PublishedDate,"
    "ProductionCompanyLocationUUID,FileCreatorRegisteredFlag,LastDataSharingBatchIDDownloaded,"
    "ScriptedSceneCount,ScriptedEighths,ProductionType) VALUES (?,?,?,?,?,?,?,?,?,?)";
// The key comes last here, as parameter 10, while kInsert has it first: Title is parameter 1 in an
// update but 2 in an insert.
constexpr char kSave[] =
    "UPDATE tblProduction SET Title=?,Subtitle=?,PublishedDate=?,ProductionCompanyLocationUUID=?,"
    "FileCreatorRegisteredFlag=?,LastDataSharingBatchIDDownloaded=?,ScriptedSceneCount=?,"
    "ScriptedEighths=?,ProductionType=? WHERE ProductionUUID=?";
constexpr char kDelete[] = "DELETE FROM tblProduction WHERE ProductionUUID=?";

// A date that can't be converted is stored as kNullDate, so the column gets a value either way.
QString savedPublishedDate(const QString& publishedDate) {
    return dateStringForSavingFromFormat(publishedDate, QLatin1String(kDatePattern))
        .value_or(kNullDate);
}

// Tells whether the value differed, so that a setter given what the field already holds leaves the
// flags alone.
template <class T>
bool assign(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

Production::Production() : DatabaseObject(DatabaseKind::Production) {}

// The statement slots declared in this class are gone by the time the base destructor runs, so
// they are finalized here.
Production::~Production() {
    finalizeAllStatements();
}

// Reads without a key and so takes the first row SQLite gives. The object is returned even when no
// row was found; its fields then keep their initial values.
std::unique_ptr<Production> Production::openWithDatabase(sqlite3* database) {
    auto production = std::make_unique<Production>();
    production->setDatabase(database);
    production->loadRow(nullptr);
    production->clearRowDirtyFlags();
    return production;
}

std::unique_ptr<Production> Production::openWithProductionUUID(const QString& productionUUID,
                                                               sqlite3* database) {
    auto production = std::make_unique<Production>();
    production->setDatabase(database);
    production->loadRow(&productionUUID);
    production->clearRowDirtyFlags();
    return production;
}

// Reads nothing and takes no snapshot: the fields keep their initial values until a caller sets
// them.
std::unique_ptr<Production> Production::placeholderWithDatabase(sqlite3* database) {
    auto production = std::make_unique<Production>();
    production->setDatabase(database);
    return production;
}

bool Production::loadRow(const QString* productionUUID) {
    // The slot keeps the text it was first prepared with, so while it stays prepared an object
    // must load either by key or without one, not both. Each factory that loads does so once, on a
    // new object.
    if (!m_initStatement.isPrepared() &&
        !m_initStatement.prepare(database(), productionUUID ? kSelectByKey : kSelectColumns)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(database()));
        return false;
    }
    if (productionUUID) {
        m_initStatement.bindText(1, *productionUUID);
    }
    bool found = false;
    if (m_initStatement.step() == SQLITE_ROW) {
        const Statement& row = m_initStatement;
        // The setters mark the object dirty even though the values come from the file; the
        // factories clear the flags after this returns.
        setProductionUUID(row.columnText(0));
        setTitle(row.columnText(1));
        setSubtitle(row.columnText(2));
        setPublishedDate(
            dateStringForDisplayWithFormat(row.columnText(3), QLatin1String(kDatePattern))
                .value_or(QString()));
        setProductionCompanyLocationUUID(row.columnText(4));
        setFileCreatorRegisteredFlag(row.columnInteger(5));
        setLastDataSharingBatchIDDownloaded(row.columnInteger(6));
        setScriptedSceneCount(row.columnInteger(7));
        setScriptedEighths(row.columnInteger(8));
        setProductionType(row.columnInteger(9));
        rememberStoredValues();
        found = true;
    }
    // Only one row is stepped, so the statement has not run to its end; left so, it would keep its
    // read of the file open.
    m_initStatement.reset();
    return found;
}

// The key has no flag of its own: save uses it only to find the row, so a changed key is looked
// for, not written.
void Production::setProductionUUID(const QString& value) {
    if (assign(m_productionUUID, value)) {
        setIsDirty(true);
    }
}

void Production::setTitle(const QString& value) {
    if (assign(m_title, value)) {
        setIsDirty(true);
        m_dirty.title = true;
    }
}

void Production::setSubtitle(const QString& value) {
    if (assign(m_subtitle, value)) {
        setIsDirty(true);
        m_dirty.subtitle = true;
    }
}

bool Production::setPublishedDate(const QString& value) {
    // An empty date and the date already held pass without conversion. Any other must convert to
    // the stored form, or savedPublishedDate would later write kNullDate in its place.
    if (!value.isEmpty() && value != m_publishedDate &&
        !dateStringForSavingFromFormat(value, QLatin1String(kDatePattern))) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral(
                   "Error: \"%1\" is not a value of tblProduction.PublishedDate; the "
                   "old value is kept")
                   .arg(value);
        return false;
    }
    if (assign(m_publishedDate, value)) {
        setIsDirty(true);
        m_dirty.publishedDate = true;
    }
    return true;
}

void Production::setProductionCompanyLocationUUID(const QString& value) {
    if (assign(m_productionCompanyLocationUUID, value)) {
        setIsDirty(true);
        m_dirty.companyLocation = true;
    }
}

void Production::setFileCreatorRegisteredFlag(qint64 value) {
    if (assign(m_fileCreatorRegisteredFlag, value)) {
        setIsDirty(true);
        m_dirty.fileCreatorRegistered = true;
    }
}

// Marks the object dirty even for an equal value, and sets no column flag: the number is saved
// with the row but gets no change-log row.
void Production::setLastDataSharingBatchIDDownloaded(qint64 value) {
    m_lastDataSharingBatchIDDownloaded = value;
    setIsDirty(true);
}

void Production::setScriptedSceneCount(qint64 value) {
    if (assign(m_scriptedSceneCount, value)) {
        setIsDirty(true);
        m_dirty.scriptedSceneCount = true;
    }
}

void Production::setScriptedEighths(qint64 value) {
    if (assign(m_scriptedEighths, value)) {
        setIsDirty(true);
        m_dirty.scriptedEighths = true;
    }
}

void Production::setProductionType(qint64 value) {
    if (assign(m_productionType, value)) {
        setIsDirty(true);
        m_dirty.productionType = true;
    }
}

void Production::rememberStoredValues() {
    // The values are matched by position with the members of m_loaded. Two neighbours of the same
    // type, such as title and subtitle, could be swapped without an error from the compiler, and
    // save would then log the wrong columns.
    m_loaded = {m_title,
                m_subtitle,
                m_publishedDate,
                m_productionCompanyLocationUUID,
                m_fileCreatorRegisteredFlag,
                m_scriptedSceneCount,
                m_scriptedEighths,
                m_productionType};
}

void Production::clearRowDirtyFlags() {
    m_dirty = DirtyFlags();
    setIsDirty(false);
}

bool Production::save() {
    if (!isDirty()) {
        return true;
    }
    // Prepared before the LoggedWrite exists, so a failure here has no transaction to take back.
    if (!m_saveStatement.isPrepared() && !m_saveStatement.prepare(database(), kSave)) {
        unpreparedWriteOutcome(database());
        return false;
    }
    LoggedWrite write(*this);
    if (!write.canStart()) {
        return false;
    }
    Statement& statement = m_saveStatement;
    statement.bindText(1, m_title);
    statement.bindText(2, m_subtitle);
    statement.bindText(3, savedPublishedDate(m_publishedDate));
    statement.bindText(4, m_productionCompanyLocationUUID);
    statement.bindInteger(5, m_fileCreatorRegisteredFlag);
    statement.bindInteger(6, m_lastDataSharingBatchIDDownloaded);
    statement.bindInteger(7, m_scriptedSceneCount);
    statement.bindInteger(8, m_scriptedEighths);
    statement.bindInteger(9, m_productionType);
    statement.bindText(10, m_productionUUID);
    const int result = statement.step();
    // SQLite refuses new bindings on a statement that was stepped and not reset, so the next save
    // depends on this.
    statement.reset();
    const bool written = rowWriteOutcome(database(), result, "tblProduction", m_productionUUID) ==
                         WriteOutcome::Written;
    if (written && write.isPublished()) {
        const QString update = QStringLiteral("U");
        const QString table = QStringLiteral("tblProduction");
        // A column is logged when it was set and also differs from the snapshot. A title changed
        // from "A" to "B" and back to "A" has its flag set but equals the snapshot, so it gives no
        // log row.
        auto logIf = [&](bool changed, bool dirty, const char* column) {
            if (changed && dirty) {
                write.log(update, table, m_productionUUID, QString::fromLatin1(column), QString());
            }
        };
        logIf(m_title != m_loaded.title, m_dirty.title, "Title");
        logIf(m_subtitle != m_loaded.subtitle, m_dirty.subtitle, "Subtitle");
        logIf(m_productionCompanyLocationUUID != m_loaded.productionCompanyLocationUUID,
              m_dirty.companyLocation, "ProductionCompanyLocationUUID");
        logIf(m_fileCreatorRegisteredFlag != m_loaded.fileCreatorRegisteredFlag,
              m_dirty.fileCreatorRegistered, "FileCreatorRegisteredFlag");
        logIf(m_scriptedSceneCount != m_loaded.scriptedSceneCount, m_dirty.scriptedSceneCount,
              "ScriptedSceneCount");
        logIf(m_scriptedEighths != m_loaded.scriptedEighths, m_dirty.scriptedEighths,
              "ScriptedEighths");
        logIf(m_productionType != m_loaded.productionType, m_dirty.productionType,
              "ProductionType");
    }
    // The answers of log are not looked at above because LoggedWrite remembers a failed one;
    // finish then rolls the row back too.
    if (!write.finish(written)) {
        return false;  // no change kept; the flags stay
    }
    rememberStoredValues();
    clearRowDirtyFlags();
    return true;
}

bool Production::insertIntoDatabase(sqlite3* database, bool generateID) {
    // A prepared statement belongs to the connection that made it. Kept across the change, the
    // slots would still count as prepared and the insert would run on the former connection.
    if (database != this->database()) {
        finalizeAllStatements();
        setDatabase(database);
    }
    if (!m_insertStatement.isPrepared() && !m_insertStatement.prepare(database, kInsert)) {
        unpreparedWriteOutcome(database);
        return false;
    }
    // Kept so that a failed insert doesn't leave the object with a generated key that no row has.
    const QString previousKey = m_productionUUID;
    if (generateID) {
        setProductionUUID(stringWithUUID());
    }
    Statement& statement = m_insertStatement;
    statement.bindText(1, m_productionUUID);
    statement.bindText(2, m_title);
    statement.bindText(3, m_subtitle);
    statement.bindText(4, savedPublishedDate(m_publishedDate));
    statement.bindText(5, m_productionCompanyLocationUUID);
    statement.bindInteger(6, m_fileCreatorRegisteredFlag);
    statement.bindInteger(7, m_lastDataSharingBatchIDDownloaded);
    statement.bindInteger(8, m_scriptedSceneCount);
    statement.bindInteger(9, m_scriptedEighths);
    statement.bindInteger(10, m_productionType);
    LoggedWrite write(*this);
    bool written = false;
    // No early return when the write can't start: written stays false, and the failure branch
    // below puts the key back.
    if (write.canStart()) {
        const int result = statement.step();
        statement.reset();
        written = writeOutcome(database, result) == WriteOutcome::Written;
    }
    if (written) {
        write.log(QStringLiteral("I"), QStringLiteral("tblProduction"), m_productionUUID, QString(),
                  QString());
    }
    if (!write.finish(written)) {
        if (generateID) {
            // Only the key goes back; the dirty flags stay set, since nothing was stored.
            m_productionUUID = previousKey;
        }
        return false;
    }
    rememberStoredValues();
    clearRowDirtyFlags();
    return true;
}

bool Production::deleteFromDatabase() {
    if (!m_deleteStatement.isPrepared() && !m_deleteStatement.prepare(database(), kDelete)) {
        unpreparedWriteOutcome(database());
        return false;
    }
    LoggedWrite write(*this);
    if (!write.canStart()) {
        return false;
    }
    m_deleteStatement.bindText(1, m_productionUUID);
    const int result = m_deleteStatement.step();
    m_deleteStatement.reset();
    const bool written = rowWriteOutcome(database(), result, "tblProduction", m_productionUUID) ==
                         WriteOutcome::Written;
    if (written) {
        write.log(QStringLiteral("D"), QStringLiteral("tblProduction"), m_productionUUID, QString(),
                  QString());
    }
    // The object's fields and flags are left as they were, whether or not the row is gone.
    return write.finish(written);
}

bool Production::logTableChange(const QString& changeType, const QString& tableName,
                                const QString& recordID, const QString& columnName,
                                const QString& deleteGroupUUID) {
    const ChangeLogResult result = writeChange(database(), ChangeLogKind::Production, changeType,
                                               tableName, recordID, columnName, deleteGroupUUID);
    // Only a row really added marks changes for upload; other results short of Failed still count
    // as success but leave the mark alone.
    if (result == ChangeLogResult::RowAdded) {
        m_changesForUpload = true;
    }
    return result != ChangeLogResult::Failed;
}

void Production::removeAllObjects() {
    DatabaseObject::removeAllObjects();
    // The current user and roles are members of this class, so they are dropped here beside what
    // the base clears.
    m_currentUser.reset();
    m_currentUserRoles.clear();
}

void Production::finalizeAllStatements() {
    DatabaseObject::finalizeAllStatements();
    // A finalized slot is no longer prepared, so the isPrepared checks prepare it anew at its next
    // use, on whatever connection is then set.
    m_initStatement.finalize();
    m_insertStatement.finalize();
    m_saveStatement.finalize();
    m_deleteStatement.finalize();
}

}  // namespace kestrin
