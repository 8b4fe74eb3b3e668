// The selections of a strip's script parts in one query.

#include "kestrin/strips/strip_highlights.h"

namespace kestrin {

namespace {

const FinderText kSelectionsOfStrip(
    "SELECT x.StripScriptPartSelectionUUID FROM tblStripScriptPart h JOIN "
    "tblStripScriptPartSelection x ON x.StripScriptPartUUID = h.StripScriptPartUUID WHERE "
    "h.StripUUID = ? AND h.DeletedFlag = 0 AND x.DeletedFlag = 0 ORDER BY x.StripScriptPartUUID, "
    "x.rowid");

}  // namespace

void retainStripScriptPartSelectionsForStripUUID(Production& production,
                                                 RecordList<StripScriptPartSelection>& list,
                                                 const QString& stripUUID) {
    retainRecords(production, list, Query(kSelectionsOfStrip, {stripUUID}));
}

}  // namespace kestrin
