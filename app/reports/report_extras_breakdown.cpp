// Every day of the board is taken with all its strips (those after an end-of-day banner among
// them); each strip lists its extras at the left and their notes on the same rows at the right,
// then its total 24 points lower.

#include "app/reports/report_extras_breakdown.h"

#include "app/reports/report_sorting.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

// The room the total line needs with its gap above it.
constexpr float kTotalRoom = 36.0f;

}  // namespace

// The constructor does all the work, so a finished object already holds its laid-out report. The
// row texts, strip headings and footers are virtual; started from this body, when the base is
// complete, the layout reaches this class's overrides.
ReportExtrasBreakdown::ReportExtrasBreakdown(kestrin::Production& production,
                                             const kestrin::StripBoardPtr& stripBoard,
                                             const kestrin::MasterReportSettingPtr& settings)
    // Headed by its own name: under the shooting schedule's title, the extras breakdown printed
    // beside it would read as a second copy of the schedule.
    : StripScheduleReport(production, stripBoard, settings,
                          QStringLiteral("Extras Breakdown (%1)").arg(stripBoard->title())) {
    // Held to the end of the constructor because layout reads the database too: layOutStripHeading
    // looks up each strip's scenes long after buildRows has finished.
    const kestrin::ReadSnapshot reading(production.database());
    buildRows();
    layOutReport();
}

void ReportExtrasBreakdown::buildRows() {
    const bool endOfDayRows = endOfDayRowsOn();
    // Counts every day of the board, including days that get no row below.
    setTotalDays(qint64(boardDays().size()));
    for (const kestrin::StripBoardDayPtr& day : boardDays()) {
        const auto placements = sortedPlacements(
            &kestrin::retainStripBoardDayStripsForStripBoardDayUUID, day->stripBoardDayUUID());
        // A day without an accounting number is left out only when nothing is placed on it: number
        // 0 with one placement is listed, number 3 with none is listed, number 0 with none is not.
        const bool listed = day->accountingDayNumber() > 0 || !placements.empty();
        if (listed) {
            mutableRows().push_back({ScheduleRow::Kind::Day, day, nullptr, {}, {}, {}, 0});
        }
        for (const kestrin::StripBoardDayStripPtr& placement : placements) {
            const kestrin::StripPtr strip =
                kestrin::getRecordForUUID<kestrin::Strip>(file(), placement->stripUUID());
            // A placement whose strip can't be found is passed over. The day was judged by its
            // placements, so it keeps its rows even if no strip is left under it.
            if (!strip) {
                continue;
            }
            ScheduleRow row;
            row.strip = strip;
            fillExtras(row);
            mutableRows().push_back(std::move(row));
        }
        // The same test as for the Day row, so an end-of-day row never appears without its opening
        // one.
        if (endOfDayRows && listed) {
            mutableRows().push_back({ScheduleRow::Kind::EndOfDay, day, nullptr, {}, {}, {}, 0});
        }
    }
}

// Needs row.strip set. Fills the two columns in step, one entry per extra in each, and sums the
// quantities; a strip without extras keeps both columns empty.
void ReportExtrasBreakdown::fillExtras(ScheduleRow& row) const {
    kestrin::Production& production = file();
    kestrin::RetainedRecords<kestrin::StripExtra> extras(production);
    kestrin::retainStripExtrasForStripUUID(production, extras.list(), row.strip->stripUUID());
    sortWithProductionComparison(production, extras.list(), &kestrin::sortByExtraTypeTitle);
    if (!extras.empty()) {
        row.leftColumn.push_back({true, QStringLiteral("Extras")});
    }
    bool anyNotes = false;
    for (const kestrin::StripExtraPtr& extra : extras) {
        const kestrin::ExtraTypePtr type =
            kestrin::getRecordForUUID<kestrin::ExtraType>(production, extra->extraTypeUUID());
        const QString title = type ? type->title() : QString();
        // The quantity shows from 2 upwards: 3 gives "(3) Title", 1 gives the bare title. An extra
        // whose type isn't found still takes its line, with an empty title, and still counts in
        // the total.
        row.leftColumn.push_back(
            {false,
             extra->quantityRequired() >= 2
                 ? QStringLiteral("(%1) %2").arg(QString::number(extra->quantityRequired()), title)
                 : title});
        // Added even when empty, so that each note stays at the index of its extra.
        row.rightColumn.push_back({false, extra->notes()});
        row.totalExtras += extra->quantityRequired();
        anyNotes = anyNotes || !extra->notes().isEmpty();
    }
    // Known only after the loop, hence the insertion at the front. It matches the left heading and
    // keeps the notes level: three extras with one note make four entries on both sides. Without
    // notes the right column holds only empty texts, so its missing heading shifts nothing
    // visible.
    if (anyNotes) {
        row.rightColumn.insert(row.rightColumn.begin(), {true, QStringLiteral("Extras Notes")});
    }
}

void ReportExtrasBreakdown::layOutStripHeading(ReportLayout& layout, const ScheduleRow& row,
                                               Cursor& cursor) {
    kestrin::Production& production = file();
    const kestrin::Strip& strip = *row.strip;
    kestrin::ScenePtr firstScene;
    {
        kestrin::RetainedRecords<kestrin::StripScene> stripScenes(production);
        kestrin::retainStripScenesForStripUUID(production, stripScenes.list(), strip.stripUUID());
        if (!stripScenes.empty()) {
            firstScene = kestrin::getRecordForUUID<kestrin::Scene>(
                production, stripScenes.front()->sceneUUID());
        }
    }
    // Both texts start 100 from the left margin. With a printable width of 540 the heading is 292
    // wide and ends at 392, leaving 148 free beside it; the description below is 436 wide and ends
    // at 536.
    const qreal headingWidth = widthForSceneHeading();
    const qreal descriptionWidth = headingWidth + 144.0;
    const qreal h1 =
        measuredHeight(layout, firstScene ? kestrin::sceneHeadingShort(*firstScene) : QString(),
                       headingWidth, font(), 12.0);
    qreal h2 = measuredHeight(layout, strip.description(), descriptionWidth, font(), 12.0);
    // As in the shooting schedule: the first two lines stay together and never pass a page's end.
    breakPageUnless(cursor,
                    std::max<float>(kStripRoom, std::min<float>(float(h1 + h2), usableHeight())));
    // Must follow the page break, which can change the remaining room. A description too long for
    // a whole page is cut to what is left: with 700 remaining and a heading of 12, one of 900
    // becomes 688. The inner maximum keeps the height from going negative.
    h2 = std::min<qreal>(h2, std::max<qreal>(0.0, qreal(cursor.remaining) - h1));

    const qreal left = leftMargin();
    const QString number = showsEpisodeNumbers()
                               ? QStringLiteral("%1 (%2)").arg(
                                     strip.title(), kestrin::episodeNumber(production, strip))
                               : strip.title();
    layout.addText(QRectF(left, cursor.y, 100, 12), QStringLiteral("Scene #: %1").arg(number),
                   font());
    if (firstScene) {
        layout.addText(QRectF(left + 100, cursor.y, headingWidth, h1),
                       kestrin::sceneHeading(*firstScene), boldFont());
    }
    // Takes cursor.y before it advances, so this sits on the heading's line.
    layOutPagesAndContinuityDay(layout, strip, cursor.y);
    cursor.y += h1;
    layout.addText(QRectF(left + 100, cursor.y, descriptionWidth, h2), strip.description(), font());
    cursor.y += h2;
    cursor.remaining -= float(h1 + h2);
}

void ReportExtrasBreakdown::layOutStripFooter(ReportLayout& layout, const ScheduleRow& row,
                                              Cursor& cursor) {
    // The total goes with its gap to the next page rather than over the page's footer.
    breakPageUnless(cursor, kTotalRoom);
    // The gap of 24 and the line of 12 add up to kTotalRoom; change them together. y and remaining
    // always move by the same amount, or later page breaks would be misjudged.
    cursor.y += 24.0;
    cursor.remaining -= 24.0f;
    layout.addText(QRectF(leftMargin(), cursor.y, 250, 12),
                   QStringLiteral("Total: %1").arg(row.totalExtras), font());
    cursor.y += 12.0;
    cursor.remaining -= 12.0f;
}

// Without a calendar there is no date to show, and the phase day number stands in for a missing
// title: "Day 4 - Unscheduled".
QString ReportExtrasBreakdown::dayRowText(const kestrin::StripBoardDay& day) const {
    if (!hasCalendar()) {
        return day.title().isEmpty()
                   ? QStringLiteral("Day %1 - Unscheduled").arg(day.phaseDayNumber())
                   : QStringLiteral("%1 - Unscheduled").arg(day.title());
    }
    const QString date = dayDate(day);
    if (day.accountingDayNumber() != 0) {
        // All values go into one arg call, which fills the places in a single pass, so a "%1"
        // typed in a title is printed as it stands. That overload takes only strings, hence
        // QString::number.
        return day.title().isEmpty()
                   ? QStringLiteral("%1 Day %2 - %3")
                         .arg(phaseTitle(), QString::number(day.accountingDayNumber()), date)
                   : QStringLiteral("%1 Day %2 - %3").arg(phaseTitle(), day.title(), date);
    }
    return day.title().isEmpty()
               ? QStringLiteral("Non-%1 Day - %2").arg(phaseTitle(), date)
               : QStringLiteral("Non-%1 Day %2 - %3").arg(phaseTitle(), day.title(), date);
}

QString ReportExtrasBreakdown::endOfDayRowText(const kestrin::StripBoardDay& day) const {
    if (!hasCalendar()) {
        return day.title().isEmpty() ? QStringLiteral("End of Day %1").arg(day.phaseDayNumber())
                                     : QStringLiteral("End of %1").arg(day.title());
    }
    const QString date = dayDate(day);
    if (day.accountingDayNumber() != 0) {
        return day.title().isEmpty()
                   ? QStringLiteral("End of %1 Day %2 - %3")
                         .arg(phaseTitle(), QString::number(day.accountingDayNumber()), date)
                   : QStringLiteral("End of %1 Day %2 - %3").arg(phaseTitle(), day.title(), date);
    }
    // A day without an accounting number closes with phase and date alone, titled or not.
    return QStringLiteral("End of Non-%1 Day - %2").arg(phaseTitle(), date);
}

}  // namespace tarvo
