// The scenes schedule: every current scene of the production, one line each, with the shoot days
// of the active stripboards that schedule it; each episode starts a new page.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_repository.h"

#include <memory>
#include <vector>

namespace tarvo {

// Main thread only.
class ReportScenesSchedule : public BaseReport {
public:
    static constexpr qreal kRowHeight = 15.0;

    ReportScenesSchedule(kestrin::Production& production,
                         const kestrin::MasterReportSettingPtr& settings);
    ~ReportScenesSchedule() override;

    // The scenes listed, in the report's order (their records read at the first call).
    const kestrin::RecordList<kestrin::Scene>& scenes() const;
    // The schedule text of a scene's line: its days, each a label and a date; "" for none.
    QString scheduleTextForScene(const kestrin::Scene& scene);

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;

private:
    struct ScheduleReads;
    struct DayTexts;
    ScheduleReads& reads();
    // With the day texts of the layout so far, each day's text is made once.
    QString scheduleTextForScene(const QString& sceneUUID, DayTexts* dayTexts);

    // Each line's scene, read as columns.
    std::vector<kestrin::CurrentSceneColumns> m_lines;
    mutable std::unique_ptr<kestrin::RetainedRecords<kestrin::Scene>> m_scenes;
    // What the schedule texts read once for every scene, at the first text.
    std::unique_ptr<ScheduleReads> m_reads;
    bool m_userSeesDepartmentStrips = false;
    QString m_userDepartmentUUID;
};

}  // namespace tarvo
