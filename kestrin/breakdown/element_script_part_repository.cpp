#include "kestrin/breakdown/element_script_part_repository.h"

namespace kestrin {

namespace {

const FinderText kElementScriptPartsForScriptPart(
    "SELECT ElementScriptPartUUID FROM tblElementScriptPart WHERE ScriptPartUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainElementScriptPartsForScriptPartUUID(Production& production,
                                               RecordList<ElementScriptPart>& list,
                                               const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kElementScriptPartsForScriptPart, {scriptPartUUID}));
}

}  // namespace kestrin
