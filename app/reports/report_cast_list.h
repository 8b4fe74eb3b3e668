// The cast list: every character of the production as "number - name", in character-number
// order, three columns to a page, filled top to bottom and then left to right.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

namespace tarvo {

// Main thread only.
class ReportCastList : public BaseReport {
public:
    static constexpr qreal kRowHeight = 15.0;
    static constexpr int kColumns = 3;

    ReportCastList(kestrin::Production& production,
                   const kestrin::MasterReportSettingPtr& settings);

    // The characters listed, in report order.
    const kestrin::RecordList<kestrin::Character>& characters() const {
        return m_characters.list();
    }

protected:
    qint64 layOutBody(ReportLayout& layout) override;

private:
    kestrin::RetainedRecords<kestrin::Character> m_characters;
};

}  // namespace tarvo
