// What two copies of a shared production must hold alike: every row of every table but the change
// log, without the columns each copy keeps for itself (the batch it downloaded last), blobs
// included, in sorted order; and why two such sets differ.

#pragma once

#include <sqlite3.h>

#include <QMap>
#include <QString>
#include <QStringList>

namespace tarvo::test {

QMap<QString, QStringList> sharedRows(sqlite3* database);
// The first differing row of each table of the two.
QString sharedRowDifferences(const QMap<QString, QStringList>& a,
                             const QMap<QString, QStringList>& b);

}  // namespace tarvo::test
