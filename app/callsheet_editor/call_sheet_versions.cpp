// Version rows of a day: each change is written at once; a delete goes through the call-sheet
// data's own cascade so approvals and the PDF go under the same group.

#include "app/callsheet_editor/call_sheet_versions.h"

#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/callsheet/call_sheet_version_edits.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/user_defaults.h"

#include <QDateTime>

namespace tarvo {

// The number is part of the key, so each place in the list remembers its own colour: number 3
// reads and writes TRCallSheetVersionColor3.
QString CallSheetVersions::colorKeyForNumber(qint64 number) {
    return QStringLiteral("TRCallSheetVersionColor%1").arg(number);
}

QString CallSheetVersions::startingColorForNumber(qint64 number) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QString key = colorKeyForNumber(number);
    // Tests for presence, not for text: a value already stored under the key is left alone even
    // when it is empty, and the fallback at the end then answers the default.
    if (!defaults.hasStoredValueForKey(key)) {
        defaults.setString(key, kDefaultColor);
    }
    const QString stored = defaults.stringForKey(key);
    return stored.isEmpty() ? kDefaultColor : stored;
}

kestrin::CallSheetPtr CallSheetVersions::addVersion(kestrin::Production& production,
                                                    kestrin::RecordList<kestrin::CallSheet>& list,
                                                    const QString& stripBoardDayUUID) {
    // The number is the new version's place, not a running count: with three versions listed it is
    // 4, and after one of four is deleted the next one is number 4 again and starts with that
    // place's colour.
    auto callSheet = kestrin::addCallSheetVersion(
        production, stripBoardDayUUID,
        kestrin::dateTimeStringForTransportingFromDate(QDateTime::currentDateTime()),
        startingColorForNumber(qint64(list.size()) + 1));
    if (!callSheet) {
        return nullptr;
    }
    list.push_back(callSheet);
    return callSheet;
}

int CallSheetVersions::rowOf(const kestrin::RecordList<kestrin::CallSheet>& list,
                             const QString& callSheetUUID) {
    for (size_t row = 0; row < list.size(); ++row) {
        if (list[row]->callSheetUUID() == callSheetUUID) {
            return int(row);
        }
    }
    return -1;
}

int CallSheetVersions::cancelNewVersion(kestrin::Production& production,
                                        kestrin::RecordList<kestrin::CallSheet>& list,
                                        const kestrin::CallSheetPtr& callSheet) {
    const int row = callSheet ? rowOf(list, callSheet->callSheetUUID()) : -1;
    // The row is looked up first, so a null or unlisted version is never taken back from the
    // production, and a failed take-back leaves the list as it was.
    if (row < 0 || !kestrin::takeBackNewCallSheetVersion(production, callSheet)) {
        return -1;
    }
    list.erase(list.begin() + row);
    kestrin::releaseRecords(production, kestrin::RecordList<kestrin::CallSheet>{callSheet}, true);
    return row;
}

int CallSheetVersions::deleteVersion(kestrin::Production& production,
                                     kestrin::RecordList<kestrin::CallSheet>& list,
                                     const QString& callSheetUUID) {
    const int row = rowOf(list, callSheetUUID);
    if (row < 0 || !kestrin::deleteCallSheetForCallSheetUUID(production, callSheetUUID)) {
        return -1;
    }
    // Copied out before the erase, which drops the list's own pointer; the release below still
    // needs the record. A model over this list must then be told the answered row.
    const kestrin::CallSheetPtr callSheet = list[size_t(row)];
    list.erase(list.begin() + row);
    kestrin::releaseRecords(production, kestrin::RecordList<kestrin::CallSheet>{callSheet}, true);
    return row;
}

}  // namespace tarvo
