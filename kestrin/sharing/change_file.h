// Change files: the text in which a shared production's changes travel through cloud storage.
// Both forms begin with a two-character marker token; each record is followed by the end marker
// scrambled. An upload file (a client's unsent changes) scrambles each record whole and carries
// the change's time; a server file (what the service sends back) scrambles only the insert text
// and the value; a master-data file (the service's changes to the master preferences) is laid out
// as a server file with each record scrambled whole once more. Writing and reading are pure: bytes
// in or out, no database.
//
//   upload record:  type<e>time<e>table<e>key<e>  then  group | column<e>value | insert text
//   server record:  type<e>table<e>key  then  <e>insert text | <e>column<e>value
//   insert text:    1<v>value<c>2<v>value ... (its own token in a server file)

#pragma once

#include "kestrin/sharing/change_record.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace kestrin {

enum class ChangeFileForm { Upload, Server, MasterData };

// Limits on what a received file may hold; anything larger refuses the file.
inline constexpr qsizetype kMaxChangeFileBytes = qsizetype(256) << 20;
inline constexpr qsizetype kMaxChangeValueLength = qsizetype(1) << 20;  // characters of one value
inline constexpr qsizetype kMaxChangeKeyLength = 100;
inline constexpr qsizetype kMaxChangeBlobBytes = qsizetype(256) << 20;

// The characters a marker token is drawn from; every token is two of them.
inline constexpr char kChangeFileTokenCharacters[] = "~!@#$%^&*()_+";

// A two-character token, drawn at random among those whose markers, plain or scrambled, occur in
// none of the texts; nothing when every token's markers occur in some text.
std::optional<QString> chooseChangeFileToken(const QStringList& texts);

struct WrittenChangeFile {
    QByteArray bytes;
    QString token;
    QString error;  // not empty: no file could be written (bytes empty)

    bool ok() const { return error.isEmpty(); }
};

// The file holding the records in order, with a token chosen for them. The records are written
// as given: whether the receiver may apply them is the reader's and the applier's to check.
WrittenChangeFile writeChangeFile(ChangeFileForm form, const std::vector<ChangeRecord>& records);

struct ParsedChangeFile {
    std::vector<ChangeRecord> records;
    QString error;  // not empty: the file is refused as a whole (records empty)

    bool ok() const { return error.isEmpty(); }
    // The names of the blobs its blob updates need, each once, in file order.
    QStringList blobNames() const;
};

// The records of a received file. A file that is not UTF-8, too large, cut after its last end
// marker, or holds a record that does not read (fields, numbers, markers, sizes) is refused
// whole, with the reason as a message for the user.
ParsedChangeFile readChangeFile(ChangeFileForm form, const QByteArray& bytes);

}  // namespace kestrin
