// Damage made in a real file's bytes. That SQLite's quick check doesn't see: a flipped bit in a
// table's stored CREATE TABLE text, a key changed inside a primary-key index (whose table keeps
// the right one), and SQL of the file's own put into its schema; and a page of a table
// overwritten, which it does. Each gives whether the damage was made; no connection may hold the
// file.

#pragma once

#include <QString>

namespace tarvo::test {

// Flips the lowest bit of the last letter of `column` in the stored text of `table`
// ("FirstName" becomes "FirstNamd").
bool flipBitInStoredColumnName(const QString& path, const char* table, const char* column);

// Flips the lowest bit of the last character of `key` in the leaf page of the table's primary-key
// index, so that the index holds a key the table doesn't.
bool flipBitInPrimaryKeyIndex(const QString& path, const char* table, const QString& key);

// Overwrites the last page of the file that `table` uses (a leaf or an overflow page) with bytes
// that no page holds.
bool overwriteLastPageOf(const QString& path, const char* table);

// A trigger that the open's first write (a shot look copied in) fires, deleting the whole script.
inline constexpr char kScriptWipingTrigger[] =
    "CREATE TRIGGER wipe AFTER INSERT ON tblShotLook BEGIN DELETE FROM tblScene; END";

// Runs `sql` (a CREATE TRIGGER, a CREATE VIEW) on the file through a plain SQLite connection, as
// another program would, past the program's own defensive connections.
bool addSchemaSql(const QString& path, const char* sql);

}  // namespace tarvo::test
