// The crew list of one unit: the unit's memberships grouped by department, a bold department
// heading with its rules, then one line per member with the full name and the title.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant.h"

namespace tarvo {

// Main thread only.
class ReportCrewList : public BaseReport {
public:
    static constexpr qreal kRowHeight = 15.0;
    // A heading needs room for itself and one line under it.
    static constexpr qreal kHeadingRoom = 30.0;

    ReportCrewList(kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
                   const kestrin::Unit& unit);

    const kestrin::RecordList<kestrin::UnitParticipant>& unitParticipants() const {
        return m_unitParticipants.list();
    }

protected:
    qint64 layOutBody(ReportLayout& layout) override;

private:
    kestrin::RetainedRecords<kestrin::UnitParticipant> m_unitParticipants;
};

}  // namespace tarvo
