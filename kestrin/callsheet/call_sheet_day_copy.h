// The copy of one kind of call-sheet row from another shoot day: every live source row that no
// live row of the target day names as its origin becomes a new row of the target day. A row whose
// copy was deleted since is copied again, because deleted rows are never found.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"

#include <QSet>
#include <QString>

namespace kestrin {

// `retain(list, day)` finds a day's rows; `copiedFrom(row)` reads a row's origin key; `fill(copy,
// source)` makes the new record a copy of the source on the target day with the source's key as
// its origin. Each copy is inserted with a new key; the copies go into no list. A day copies
// nothing from itself. One transaction: gives false, with nothing copied, when a write failed.
template <class R, class Retain, class CopiedFrom, class Fill>
bool copyRowsFromDay(Production& production, const QString& fromStripBoardDayUUID,
                     const QString& toStripBoardDayUUID, Retain retain, CopiedFrom copiedFrom,
                     Fill fill) {
    if (fromStripBoardDayUUID == toStripBoardDayUUID) {
        return true;
    }
    RetainedRecords<R> source(production);
    RetainedRecords<R> target(production);
    retain(source.list(), fromStripBoardDayUUID);
    retain(target.list(), toStripBoardDayUUID);
    QSet<QString> copied;
    for (const auto& row : target) {
        copied.insert(copiedFrom(*row));
    }
    Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        return false;
    }
    for (const auto& row : source) {
        if (copied.contains(row->key())) {
            continue;
        }
        R copy;
        fill(copy, *row);
        if (!copy.insertIntoDatabase(production, true)) {
            return false;
        }
    }
    return transaction.commit();
}

}  // namespace kestrin
