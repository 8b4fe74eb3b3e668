/*
 * Inserts, takes back and edits the version rows of a shoot day, each as a unit of work of its
 * own. Text edits map the column enumerator to the record type's own column constant and write
 * through the generic text setter. The call-sheet edit opens its unit explicitly because it also
 * queues a notification for after the commit; the production report edit is a single write.
 */
#include "kestrin/callsheet/call_sheet_version_edits.h"

#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/core/record_change.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

// The two version tables name these columns alike.
template <class R>
int versionColumnOf(VersionTextColumn column) {
    switch (column) {
        case VersionTextColumn::Version:
            return R::kVersion;
        case VersionTextColumn::VersionNotes:
            return R::kVersionNotes;
        case VersionTextColumn::VersionColor:
            return R::kVersionColor;
    }
    // Reached only by a value outside the enumerators, for which the version column stands in.
    return R::kVersion;
}

template <class R>
bool setVersionTextOf(Production& production, const std::shared_ptr<R>& version,
                      VersionTextColumn column, const QString& value) {
    return writeRecordChangeAlone(production, version, [&](R& record) {
        return record.setTextAt(versionColumnOf<R>(column), value);
    });
}

}  // namespace

CallSheetPtr addCallSheetVersion(Production& production, const QString& stripBoardDayUUID,
                                 const QString& versionDateTime, const QString& versionColor) {
    auto callSheet = std::make_shared<CallSheet>();
    callSheet->setStripBoardDayUUID(stripBoardDayUUID);
    callSheet->setVersionDateTime(versionDateTime);
    callSheet->setVersionColor(versionColor);
    return insertAndCacheAlone(production, callSheet) ? callSheet : nullptr;
}

bool takeBackNewCallSheetVersion(Production& production, const CallSheetPtr& callSheet) {
    return inUnitOfItsOwn(production,
                          [&](UnitOfWork& work) { return work.softDelete(callSheet, QString()); });
}

bool setVersionText(Production& production, const CallSheetPtr& version, VersionTextColumn column,
                    const QString& value) {
    return inUnitOfItsOwn(production, [&](UnitOfWork& work) {
        if (!writeRecordChange(work, version, [&](CallSheet& record) {
                return record.setTextAt(versionColumnOf<CallSheet>(column), value);
            })) {
            // Leaves before the notification is queued, so a failed edit announces nothing.
            return false;
        }
        // The day's version list names and colours its rows from these texts.
        work.emitAfterCommit(&CallSheetChanges::callSheetVersionTextChanged,
                             version->stripBoardDayUUID());
        return true;
    });
}

// Unlike the call-sheet overload, this one queues no notification, so a view of report versions
// can't rely on one from here.
bool setVersionText(Production& production, const ProductionReportVersionPtr& version,
                    VersionTextColumn column, const QString& value) {
    return setVersionTextOf(production, version, column, value);
}

}  // namespace kestrin
