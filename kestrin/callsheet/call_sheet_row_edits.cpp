/*
 * Each edit passes the row and a lambda that sets one field to writeRecordChangeAlone and returns
 * its answer unchanged.
 */
#include "kestrin/callsheet/call_sheet_row_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool setCallSheetNoteIncluded(Production& production, const CallSheetNotePtr& note, bool included) {
    return writeRecordChangeAlone(production, note, [&](CallSheetNote& record) {
        record.setIncludeOnCallSheetFlag(included ? 1 : 0);
    });
}

bool setCallSheetNoteEntity(Production& production, const CallSheetNotePtr& note,
                            const QString& entityUUID) {
    // The key goes to the setter as given, an empty one included. The lambda holds it by
    // reference, so it must run before this call returns.
    return writeRecordChangeAlone(production, note,
                                  [&](CallSheetNote& record) { record.setEntityUUID(entityUUID); });
}

bool setSidesLogReturned(Production& production, const SidesLogPtr& sidesLog, bool returned) {
    return writeRecordChangeAlone(
        production, sidesLog, [&](SidesLog& record) { record.setReturnedFlag(returned ? 1 : 0); });
}

}  // namespace kestrin
