#include "kestrin/settings/report_page_setup.h"

#include "kestrin/core/record_change.h"
#include "kestrin/settings/master_report_settings.h"

namespace kestrin {

bool setReportPageSetup(UnitOfWork& work, const MasterReportSettingPtr& setting,
                        const QByteArray& printSettings, const ReportMargins& margins) {
    if (!setting) {
        return work.check(false);
    }
    // The archive lies outside the record's columns; it is kept or rolled back with them.
    if (!work.check(work.ok() && savePrinterSettingsFromData(*setting, printSettings))) {
        return false;
    }
    return writeRecordChange(work, setting, [&](MasterReportSetting& record) {
        record.setTopMargin(margins.top);
        record.setBottomMargin(margins.bottom);
        record.setLeftMargin(margins.left);
        record.setRightMargin(margins.right);
    });
}

}  // namespace kestrin
