// The SQL writes of received change records, shared by the production's and the master
// database's apply: each record becomes one bound statement on its table (an insert of the
// columns it names, a soft delete or restore, an update of one column, or a blob written into the
// row's file or thumbnail). The records have been checked against the catalogue before; this
// writes them as they stand. Statements are prepared on first use and kept for the file's later
// records.

#pragma once

#include "kestrin/core/table_def.h"
#include "kestrin/sharing/change_file.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;

namespace kestrin {

class Statement;
class UnitOfWork;

using ChangeBlobsByName = QHash<QString, const QByteArray*>;

// The blobs by the names their update records carry.
ChangeBlobsByName changeBlobsByName(const std::vector<ChangeFileBlob>& blobs);

// Why the blobs cannot serve the file's blob updates (one missing or too large); empty when they
// can.
QString changeBlobsRefusal(const ParsedChangeFile& file, const ChangeBlobsByName& blobs);

class ChangeRecordWriter {
public:
    ChangeRecordWriter(sqlite3* database, const ChangeBlobsByName& blobs);
    ~ChangeRecordWriter();
    ChangeRecordWriter(const ChangeRecordWriter&) = delete;
    ChangeRecordWriter& operator=(const ChangeRecordWriter&) = delete;

    // Writes the record into the table; false when a statement failed. `changed` tells whether a
    // row changed (an insert of a row already there, or a change of a row not there, changes
    // none).
    bool apply(const TableDef& table, const ChangeRecord& record, bool* changed);
    // Whether the last apply failed because its statement did not prepare (rather than on its
    // step).
    bool failedToPrepare() const { return m_unprepared; }

    // What writing a file's records changed.
    struct Changes {
        qint64 records = 0;  // records that changed a row
        QStringList tables;  // the tables written, each once, in file order
    };
    // Writes the records in order, each into the table `tableFor` gives for its number, until a
    // statement fails (which dooms `work`); `changed` hears of each record that changed a row,
    // `reading` of the number (from 1) of each record before it is written.
    Changes applyAll(UnitOfWork& work, const std::vector<ChangeRecord>& records,
                     const std::function<const TableDef&(qint64 tableNumber)>& tableFor,
                     const std::function<void(const ChangeRecord&)>& changed = {},
                     const std::function<void(qint64 number)>& reading = {});

private:
    Statement* prepared(const std::string& sql);
    bool finish(Statement& statement, bool* changed);
    bool run(const std::string& sql, const ChangeRecord& record, bool* changed);
    bool insert(const TableDef& table, const ChangeRecord& record, bool* changed);
    bool updateBlob(const TableDef& table, const ChangeRecord& record, bool* changed);

    sqlite3* m_database;
    const ChangeBlobsByName& m_blobs;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_statements;
    bool m_unprepared = false;
};

}  // namespace kestrin
