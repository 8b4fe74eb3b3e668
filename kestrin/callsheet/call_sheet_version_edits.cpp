#include "kestrin/callsheet/call_sheet_version_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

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

}  // namespace kestrin
