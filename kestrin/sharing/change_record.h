// The records a change file carries between the copies of a shared production: what one change
// does to one row, in the text forms in which its values travel. The same record stands for a row
// of an upload change file, which a client writes from its change log, and of a server change
// file, which the service assembles from the other participants' uploads.

#pragma once

#include "kestrin/core/record_text.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kestrin {

enum class ChangeKind {
    Insert,   // "I": a new row with its columns
    Update,   // "U" (or "B" as received): one column's new value
    Delete,   // "D": soft delete
    Restore,  // "R": the soft delete undone (server files only)
};

// Column numbers of the two blob pseudo-columns of an attachment: the value is then a blob name.
inline constexpr qint64 kFileBlobColumnNumber = -999;
inline constexpr qint64 kThumbnailBlobColumnNumber = -998;

struct ChangeRecord {
    ChangeKind kind = ChangeKind::Update;
    QString utcDateTime;  // "MM/dd/yyyy HH:mm:ss"; carried by upload files only
    qint64 tableNumber = 0;
    QString recordUUID;
    QString deleteGroupUUID;                      // Delete
    qint64 columnNumber = 0;                      // Update: the column, or a blob pseudo-column
    QString value;                                // Update: the value text, or the blob name
    std::vector<RecordTextColumn> insertColumns;  // Insert, from column 1 on

    bool isBlobUpdate() const {
        return kind == ChangeKind::Update && (columnNumber == kFileBlobColumnNumber ||
                                              columnNumber == kThumbnailBlobColumnNumber);
    }
    bool operator==(const ChangeRecord& other) const = default;
};

// A blob that travels beside a change file, under the name its update record carries.
struct ChangeFileBlob {
    QString name;
    QByteArray bytes;
};

}  // namespace kestrin
