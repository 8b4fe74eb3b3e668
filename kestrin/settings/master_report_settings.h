// Page set-up of the printed reports (`MasterData(MasterReportSetting)`): one
// tblMasterReportSetting row per report name with four margins in inches, and the platform's print
// settings archived as an opaque blob (PrinterSettings) that lies outside the record pattern: no
// load, save, insert or change-log row carries it. Master database thread only.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_report_setting.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kestrin {

// A new record: the default margins are those of every new MasterReportSetting, top 0.5, bottom
// 0.25, left 0.5 and right 0.25 (inches), no print settings.
MasterReportSettingPtr newMasterReportSetting();

// The PrinterSettings of the record's row: its bytes (empty for an empty or null value); none
// when no row has the record's key or the record belongs to no master database.
std::optional<QByteArray> getPrinterSettings(const MasterReportSetting& setting);
// Writes PrinterSettings of the record's row (SQL null for none) and nothing else; the record's
// dirty flags are untouched and nothing is logged for sharing. Whether the row was written (a
// failure is logged "Error: <SQLite message>"; a read-only file is refused without a log).
bool savePrinterSettingsFromData(const MasterReportSetting& setting,
                                 const std::optional<QByteArray>& data);

// Retains every live row of the report name (bound)
// into the list. Always true.
bool retainMasterReportSetting(MasterData& masterData, RecordList<MasterReportSetting>& list,
                               const QString& reportName);

// The report's page set-up on first use: the first live row of the name, with one use held for
// the caller. Without a row, a new one (default margins, the name, a new key) is inserted and
// given `currentPrintSettings`. A row whose print settings the caller can't use
// (`printSettingsUsable` false) gets `currentPrintSettings` in place of them, rather than a
// second row that later look-ups would never reach.
MasterReportSettingPtr masterReportSettingForReportName(
    MasterData& masterData, const QString& reportName, const QByteArray& currentPrintSettings,
    const std::function<bool(const QByteArray&)>& printSettingsUsable = {});

}  // namespace kestrin
