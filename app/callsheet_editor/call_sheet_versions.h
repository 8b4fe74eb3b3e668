// The versions of a shoot day's call sheet as the call-sheet window lists them: the colour a new
// version starts with (remembered per place in the list), adding a version for the version
// editor, taking back a new version the editor cancelled, and deleting one.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetVersions {
public:
    static inline const QString kDefaultColor = QStringLiteral("255|255|255|255");

    // The user-defaults key of the colour of the version numbered `number` (from 1).
    static QString colorKeyForNumber(qint64 number);
    // The colour a version numbered `number` starts with; stores the default under its key when
    // the key has no value yet.
    static QString startingColorForNumber(qint64 number);

    // A new version of the day, stamped now, coloured for its place at the end of `list`,
    // inserted, cached (one use for the list) and appended to `list`. Null when the insert
    // failed (nothing is added).
    static kestrin::CallSheetPtr addVersion(kestrin::Production& production,
                                            kestrin::RecordList<kestrin::CallSheet>& list,
                                            const QString& stripBoardDayUUID);
    // Takes back a new version whose editor was cancelled: deleted, given back and removed from
    // `list`. Answers its former row, or -1 when it was not in the list or was not deleted.
    static int cancelNewVersion(kestrin::Production& production,
                                kestrin::RecordList<kestrin::CallSheet>& list,
                                const kestrin::CallSheetPtr& callSheet);
    // Deletes the version `callSheetUUID` with its approvals and PDF under one delete group,
    // gives it back and removes it from `list`. Answers its former row, or -1 when the delete
    // failed or the version is not in the list (then nothing changes).
    static int deleteVersion(kestrin::Production& production,
                             kestrin::RecordList<kestrin::CallSheet>& list,
                             const QString& callSheetUUID);

    static int rowOf(const kestrin::RecordList<kestrin::CallSheet>& list,
                     const QString& callSheetUUID);
};

}  // namespace tarvo
