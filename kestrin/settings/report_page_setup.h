// A report's page set-up as the user confirmed it in the page-layout panel: the printer's archived
// settings and the four margins (inches) of its tblMasterReportSetting row, written in the
// caller's unit of work on the master database. The setting is touched before it changes, so a
// rollback puts it back as the file holds it.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/master_report_setting.h"

#include <QByteArray>

namespace kestrin {

struct ReportMargins {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

bool setReportPageSetup(UnitOfWork& work, const MasterReportSettingPtr& setting,
                        const QByteArray& printSettings, const ReportMargins& margins);

}  // namespace kestrin
