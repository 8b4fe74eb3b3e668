// The advance schedule, the cover sets and the heading bars.

#include "app/callsheet_output/report_call_sheet.h"

#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "app/callsheet_output/report_call_sheet_pass.h"
#include "brannock/views/color_text.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/transportation_type.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QFontMetricsF>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

using namespace call_sheet_layout;

// Draws the strips that stand outside the day's own table: the coming shoot days under "ADVANCE
// SCHEDULE" and the cover sets, both handed to addStrips as a list. The bar that heads sections of
// the back page is drawn here too. The methods share the Pass, where y is the place of the next
// element and space is what remains of the page, so the two move by equal and opposite amounts.
// Room is tested before a heading is drawn; on a shortage a page begins, and continuedPageBreak
// also repeats the later-page heading and steps 26 points past it.
void ReportCallSheet::continuedPageBreak(Pass& pass) const {
    beginPage(pass);
    addOtherPagesHeader(pass);
    pass.y += 26;
    pass.space -= 26;
}

// The projected crew call of the first advance day is the one this day's call sheet announces;
// later days show their own crew call.
void ReportCallSheet::addAdvanceSchedule(Pass& pass) const {
    // Keeps the band from standing alone at the foot of a page: it takes 9 of the 40 points, and
    // the rest is for what follows it.
    if (pass.space < 40) {
        continuedPageBreak(pass);
    }
    const qreal w = pass.width;
    const QRectF band(pass.x, pass.y, w, 8);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    pass.layout->addText(QRectF(pass.x, pass.y, w, 9), kestrin::localizedString("ADVANCE SCHEDULE"),
                         font(6, true), Qt::AlignHCenter);
    pass.y += 9;
    pass.space -= 9;

    kestrin::Production& owner = *production();
    const QString setting = kestrin::settingValueForKey(owner, kestrin::TRNumberOfAdvanceDays);
    qint64 count = 0;
    // Reads the leading digits of the setting and stops at the first other character, so "3 days"
    // gives 3 and an empty or wordy setting gives 0, which leaves the band with no days under it.
    // The test against 1000 ends the reading of a long run of digits before the number can
    // overflow: "99999999" stops at 9999.
    for (const QChar character : setting.trimmed()) {
        if (!character.isDigit() || count > 1000) {
            break;
        }
        count = count * 10 + character.digitValue();
    }
    const kestrin::StripBoard* board = m_content->board();
    const auto phase = board ? kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                   owner, board->calendarUUID(), board->phaseUUID())
                             : nullptr;
    // Day headings need a start date to count phaseDayNumber from. Without a board, a phase or a
    // start date the days are still listed, but with no date, projected call or side lines.
    const bool dated = phase && !phase->startDate().isEmpty();
    kestrin::StripBoardDayPtr previous = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
        owner, m_content->day().stripBoardDayUUID());
    // Walks a chain: the search for a day starts from the one just drawn, so `previous` must move
    // on at the end of the round. The loop ends at the wanted count, at the last day found, or at
    // once when the sheet's own day has no record.
    for (qint64 index = 0; index < count && previous; ++index) {
        const auto next = kestrin::nextStripBoardDayWithStripsAfterStripBoardDay(owner, *previous);
        if (!next) {
            break;
        }
        if (dated) {
            if (pass.space < 40) {
                continuedPageBreak(pass);
            }
            pass.layout->addText(QRectF(pass.x + 2, pass.y, 200, 12),
                                 kestrin::localizedShortDateStringWithWeekdayForDays(
                                     next->phaseDayNumber(), phase->startDate()),
                                 font(8, true));
            const QString projected =
                index == 0 ? m_content->day().nextDayCrewCallTime() : next->crewCallTime();
            if (!projected.isEmpty()) {
                pass.layout->addText(QRectF(paperWidth() - rightMargin() - 200, pass.y, 190, 12),
                                     QStringLiteral("Projected Crew Call %1")
                                         .arg(kestrin::localizedTimeFromDate(projected)),
                                     font(8, true), Qt::AlignRight);
            }
            addVerticalLine(pass, pass.x + 1, pass.y, 14);
            addVerticalLine(pass, pass.x + 1 + w, pass.y, 14);
        }
        // The heading's 14 points are taken for an undated day as well, which leaves a gap between
        // one day's strips and the next.
        pass.y += 14;
        pass.space -= 14;
        kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(owner);
        kestrin::retainStripBoardDayStripsForStripBoardDayUUID(owner, placements.list(),
                                                               next->stripBoardDayUUID());
        // The sort order of the placements gives the order of the strips, so it has to be settled
        // before the strips are gathered below.
        kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
        // Held while the placements look them up.
        kestrin::RetainedRecords<kestrin::Strip> placed(owner);
        kestrin::retainRecordsForKeys(
            owner, placed.list(),
            kestrin::distinctKeysOf(placements.list(), &kestrin::StripBoardDayStrip::stripUUID));
        kestrin::RecordList<kestrin::Strip> strips;
        for (const auto& placement : placements) {
            // A placement whose strip has no record is passed over, and the strips after it close
            // up.
            if (const auto strip =
                    kestrin::getRecordForUUID<kestrin::Strip>(owner, placement->stripUUID())) {
                strips.push_back(strip);
            }
        }
        addStrips(pass, strips);
        addRule(pass, trunc(pass.y - 2));
        previous = next;
    }
}

// Prints nothing, not even the band, for a sheet without cover strips. Unlike the advance
// schedule, its sizes follow the sides scale.
void ReportCallSheet::addCoverSets(Pass& pass) const {
    if (m_content->coverStrips().empty()) {
        return;
    }
    const qreal s = m_scale;
    // Asks for the band and some room below it: 44 points at full size, 31.4 at the sides scale of
    // 0.65. The 8 points are not scaled.
    if (36 * s + 8 > pass.space) {
        beginPage(pass);
    }
    const QRectF band(pass.x, pass.y, pass.width, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    pass.layout->addText(band, kestrin::localizedString("COVER SETS"), font(6 * s, true),
                         Qt::AlignHCenter);
    pass.y += 9 * s;
    pass.space -= 9 * s;
    addStrips(pass, m_content->coverStrips());
    addRule(pass, trunc(pass.y));
}

// Spans the printable width and leaves y just under the bar. It does not look at the space left,
// so the caller makes sure of the room first: addEquipmentNotes asks for 36 points and
// addTransportation for 18.
void ReportCallSheet::addHeadingBar(Pass& pass, const QString& text) const {
    const QRectF bar(leftMargin(), pass.y, printableWidth(), 9);
    pass.layout->addFillBox(bar, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(bar, 1.0);
    pass.layout->addText(bar, text, font(6, true), Qt::AlignHCenter);
    pass.y += 9;
    pass.space -= 9;
}

}  // namespace tarvo
