// The printed distribution list of a shoot day's call sheet: under "Paper - n", "Email - n" and
// "Tarvo App - n", one line per recipient, the name on the left and the department and title
// (crew) or the characters played (cast) on the right, so that the user knows who gets a paper
// copy.

#pragma once

#include "app/callsheet_output/call_sheet_recipients.h"
#include "app/reports/base_report.h"

#include <QString>
#include <vector>

namespace tarvo {

// Main thread only.
class ReportCallSheetDistribution : public BaseReport {
public:
    static constexpr qreal kLineHeight = 15.0;

    ReportCallSheetDistribution(kestrin::Production& production, const QString& stripBoardDayUUID,
                                const QString& callSheetTitle,
                                const kestrin::MasterReportSettingPtr& settings);

    const std::vector<CallSheetRecipients::Recipient>& recipients() const { return m_recipients; }

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;

private:
    QString detail(const CallSheetRecipients::Recipient& recipient) const;

    QString m_stripBoardDayUUID;
    std::vector<CallSheetRecipients::Recipient> m_recipients;
};

}  // namespace tarvo
