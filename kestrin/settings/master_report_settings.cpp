// Report page set-up rows of the master database: default margins, the print-settings blob read
// and written with statements of their own, and the look-up by report name.

#include "kestrin/settings/master_report_settings.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

constexpr char kSelectPrinterSettings[] =
    "SELECT PrinterSettings FROM tblMasterReportSetting WHERE MasterReportSettingUUID=?";
constexpr char kUpdatePrinterSettings[] =
    "UPDATE tblMasterReportSetting SET PrinterSettings=? WHERE MasterReportSettingUUID=?";
const FinderText kSelectForReportName(
    "SELECT MasterReportSettingUUID FROM tblMasterReportSetting WHERE ReportName=? AND "
    "DeletedFlag=0",
    DatabaseKind::Master);

}  // namespace

MasterReportSettingPtr newMasterReportSetting() {
    return std::make_shared<MasterReportSetting>();
}

std::optional<QByteArray> getPrinterSettings(const MasterReportSetting& setting) {
    if (!setting.owner()) {
        return std::nullopt;
    }
    sqlite3* database = setting.owner()->database();
    Statement statement;
    if (!statement.prepare(database, kSelectPrinterSettings)) {
        logSqliteError(database);
        return std::nullopt;
    }
    statement.bindText(1, setting.key());
    if (statement.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    // A null or empty blob is stored "no settings": empty data, not none.
    QByteArray bytes = statement.columnBlob(0);
    return bytes.isNull() ? QByteArray("") : bytes;
}

bool savePrinterSettingsFromData(const MasterReportSetting& setting,
                                 const std::optional<QByteArray>& data) {
    if (!setting.owner()) {
        return false;
    }
    sqlite3* database = setting.owner()->database();
    Statement statement;
    if (!statement.prepare(database, kUpdatePrinterSettings)) {
        return unpreparedWriteOutcome(database) == WriteOutcome::Written;
    }
    if (!data) {
        statement.bindNull(1);
    } else if (data->isEmpty()) {
        // A null pointer would bind NULL; empty data stays an empty blob.
        sqlite3_bind_zeroblob(statement.handle(), 1, 0);
    } else {
        sqlite3_bind_blob(statement.handle(), 1, data->constData(), static_cast<int>(data->size()),
                          SQLITE_TRANSIENT);
    }
    statement.bindText(2, setting.key());
    // A failed update leaves the stored settings as they were.
    return writeOutcome(database, statement.step()) == WriteOutcome::Written;
}

bool retainMasterReportSetting(MasterData& masterData, RecordList<MasterReportSetting>& list,
                               const QString& reportName) {
    retainRecords(masterData, list, Query(kSelectForReportName, {reportName}));
    return true;
}

MasterReportSettingPtr masterReportSettingForReportName(
    MasterData& masterData, const QString& reportName, const QByteArray& currentPrintSettings,
    const std::function<bool(const QByteArray&)>& printSettingsUsable) {
    RecordList<MasterReportSetting> list;
    retainMasterReportSetting(masterData, list, reportName);
    if (list.empty()) {
        MasterReportSettingPtr setting = newMasterReportSetting();
        setting->setReportName(reportName);
        if (setting->insertIntoDatabase(masterData, true)) {
            addInsertedRecord(masterData, setting);
        }
        savePrinterSettingsFromData(*setting, currentPrintSettings);
        return setting;
    }
    // Keep the caller's use of the first row; give back the others.
    MasterReportSettingPtr setting = list.front();
    releaseRecords(masterData, RecordList<MasterReportSetting>(list.begin() + 1, list.end()),
                   false);
    const std::optional<QByteArray> stored = getPrinterSettings(*setting);
    const bool usable =
        stored && !stored->isEmpty() && (!printSettingsUsable || printSettingsUsable(*stored));
    if (!usable) {
        savePrinterSettingsFromData(*setting, currentPrintSettings);
    }
    return setting;
}

}  // namespace kestrin
