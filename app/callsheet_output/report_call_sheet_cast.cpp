// The cast table and the background section beside it.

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
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/read_snapshot.h"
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
#include <QHash>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

using namespace call_sheet_layout;

// Draws the cast notes if there are any, then the grey heading band, one row per cast entry
// through addCastRow, and last the background section. pass.y is the next free height and
// pass.space the room left on the page, so whatever is drawn here has to move both by the same
// amount. The column offsets of the heads are worked out here and those of the cells in
// addCastRow, so a column changed in one must be changed in the other.
void ReportCallSheet::addCast(Pass& pass) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    kestrin::Production& owner = *production();
    const auto& notes = m_content->castNotes();
    if (!notes.empty()) {
        // Taken before addNoteBoxes moves pass.y, so that pass.y - blockTop afterwards is the
        // height of the whole note block and the two side rules span it.
        const qreal blockTop = trunc(pass.y);
        pass.layout->addLine(QPointF(leftMargin() * s, pass.y),
                             QPointF(pass.x + pass.width, pass.y), 1.0);
        addNoteBoxes(pass, notes, 1, false, false);
        const qreal xi = trunc(pass.x);
        addVerticalLine(pass, xi + 1, blockTop, pass.y - blockTop);
        addVerticalLine(pass, xi + 1 + w, blockTop, pass.y - blockTop);
        pass.y += 1;
        pass.space -= 1;
    }
    // Keeps the band from ending a page without a row under it. At scale 1 this asks for 20
    // points: the band uses 9 and leaves at least 11, and the first row needs 8.
    if (pass.space < 18 * s + 2) {
        beginPage(pass);
    }
    // Both flags choose optional columns. They are read once and handed to each addCastRow call,
    // so the heads and the cells agree on which columns exist. A value other than "Y", an empty
    // one included, leaves the column out.
    const bool costume =
        kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseCostumeTimeForActors) ==
        QLatin1String("Y");
    const bool travel = kestrin::settingValueForKey(owner, kestrin::TRCallSheetUseTravelToSet) ==
                        QLatin1String("Y");
    const QRectF band(pass.x, pass.y - 1, w, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    // Not raised for sides (see addStrips).
    const qreal top = pass.y;
    // Takes its offset from the left edge of the table and not from the page. boldLabel gets the
    // localized text, not the key, because the translation is what has to fit the width.
    const auto head = [&](const char* text, qreal left, qreal width) {
        const QString shown = kestrin::localizedString(text);
        pass.layout->addText(QRectF(pass.x + left, top, width, 9 * s), shown,
                             boldLabel(shown, 6 * s, width), Qt::AlignHCenter);
    };
    head("CAST", 0, 112 * s);
    head("STAT", 114 * s, 20 * s);
    head("PART OF", 134 * s, 86 * s);
    // Each head stands over its cell, a point left of the rule before the cell.
    head("R/P/L", 217 * s, 24 * s);
    qreal left = 239 * s;
    for (const char* text : {"AT", "AR", "REH", "HMU"}) {
        head(text, left, 24 * s);
        left += 24 * s;
    }
    // The next loop steps forward before it draws, so left must first go back onto the HMU column.
    // A column that is switched off then takes no width. At scale 1 HMU stands at 311; without COS
    // and TO SET, READY lands at 335, and with both it lands at 383.
    left -= 24 * s;
    for (const auto& [shown, text] :
         {std::pair{costume, "COS"}, std::pair{travel, "TO SET"}, std::pair{true, "READY"}}) {
        if (shown) {
            left += 24 * s;
            head(text, left, 24 * s);
        }
    }
    // left still holds the start of READY, the last column drawn, so the notes begin one column
    // width further on. At scale 1 with no optional columns that is 335 + 24 + 2 = 361.
    head("NOTES", left + 24 * s + 2, 60 * s);
    pass.y += 9 * s;
    pass.space -= 9 * s;

    const auto& cast = m_content->cast();
    for (std::size_t index = 0; index < cast.size(); ++index) {
        // Tests the row's 8 points times the scale without the extra point of the dividing line. A
        // row that fits exactly leaves pass.space at -1, and the next test then opens a new page.
        if (8 * s > pass.space) {
            beginPage(pass);
        }
        addCastRow(pass, cast[index], index + 1 == cast.size(), costume, travel);
        pass.y += 8 * s + 1;
        pass.space -= 8 * s + 1;
    }
    // Must be read before the page break below. addBackground starts its side rules at this
    // height, even when its heading band has moved to the next page.
    const qreal castEnd = trunc(pass.y);
    if (16 * s > pass.space) {
        beginPage(pass);
    }
    addBackground(pass, castEnd);
}

// The stand-ins, photo doubles and background fill the left half and the special requirements
// the right half, each breaking onto the next page on its own. Every entry checks its room, and
// the first entry of a fresh page is always drawn, so nothing can loop.
void ReportCallSheet::addBackground(Pass& pass, qreal sectionTop) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal half = w / 2.0;
    const qreal x = pass.x;
    kestrin::Production& owner = *production();
    const QString& dayUUID = m_content->day().stripBoardDayUUID();
    const QRectF band(x, pass.y - 1, w, 9 * s);
    pass.layout->addFillBox(band, QColor(Qt::lightGray));
    pass.layout->addStrokeBox(band, 1.0);
    // Not raised for sides (see addStrips).
    const qreal top = pass.y;
    const QFont heading = font(6 * s, true);
    // The half's title ends short of the LV head: a title too long for the room before it, on one
    // line, is set smaller, a point times the scale at a time, down to 2 points times the scale,
    // and what still does not fit is cut there. Across the half's width it ran into "LV" on a
    // content narrower than about 530 points.
    const QString halfTitle = kestrin::localizedString("STAND INS / PHOTO DOUBLES / BACKGROUND");
    // The title starts 4 points in and the LV head 120 points times the scale before the middle.
    // With a width of 540 at scale 1 the half is 270, the room 146, and the title ends at 150,
    // exactly where LV begins. The lower bound of 0 keeps a very narrow page from giving a
    // negative width.
    const qreal titleRoom = std::max(0.0, half - 120 * s - 4);
    QFont titleFont = heading;
    // The full size is tested by the first pass of the condition, so the sizes set here begin one
    // step lower: 5, 4, 3 and 2 at scale 1. The tiny tolerance keeps the last step from being lost
    // to rounding after repeated subtraction.
    for (qreal size = 6 * s - s; size >= kestrin::kSmallestFittedFontSize * s - 1e-9 &&
                                 pass.layout->lineCount(halfTitle, titleRoom, titleFont) > 1;
         size -= s) {
        titleFont.setPointSizeF(size);
    }
    pass.layout->addText(QRectF(x + 4, top, titleRoom, 9 * s), halfTitle, titleFont);
    pass.layout->addText(QRectF(x + half - 40 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("RDY"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half - 80 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("RPT"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half - 120 * s, top, 40 * s, 9 * s),
                         kestrin::localizedString("LV"), heading, Qt::AlignHCenter);
    pass.layout->addText(QRectF(x + half, top, printableWidth() * s * 0.5, 9 * s),
                         kestrin::localizedString("SPECIAL REQUIREMENTS"), heading,
                         Qt::AlignHCenter);
    pass.y += 9 * s;
    pass.space -= 9 * s;

    const auto& left = m_content->background();
    const auto& right = m_content->requirements();
    std::size_t leftIndex = 0;
    std::size_t rightIndex = 0;
    qreal l = trunc(pass.y);
    qreal leftSpace = trunc(pass.space);
    qreal r = l;
    qreal rightSpace = leftSpace;
    // Holds the scene list of the last extra row, also across a page break, so that neighbouring
    // rows for the same scenes print the list once.
    QString previousScenes;
    qint64 extrasCast = 0;
    qint64 sagCast = 0;
    const QFont text = font(6 * s);
    // Counts back from a ready time and wraps past midnight. The remainder of a negative number is
    // negative in C++, hence the added day and the second remainder: 00:10 less 30 minutes is 600
    // - 1800 = -1200 seconds, which becomes 85200, or 23:40. A ready time that can't be read gives
    // an empty text.
    const auto readyLess = [](const QString& ready, qint64 minutes) {
        const std::optional<int> seconds = CompressedTime::secondsOfDay(ready);
        if (!seconds) {
            return QString();
        }
        const qint64 wrapped = ((*seconds - minutes * 60) % CompressedTime::kSecondsPerDay +
                                CompressedTime::kSecondsPerDay) %
                               CompressedTime::kSecondsPerDay;
        return kestrin::localizedTimeFromDate(QTime::fromMSecsSinceStartOfDay(int(wrapped * 1000))
                                                  .toString(QStringLiteral("HH:mm:ss")));
    };
    // What the day's strips need of each extra type: per strip, the quantity of its first need.
    kestrin::RetainedRecords<kestrin::StripExtra> dayNeeds(owner);
    kestrin::retainStripExtrasForStripBoardDayUUIDInTableOrder(owner, dayNeeds.list(), dayUUID);
    // The needs are filtered against the strips the content holds, the same list that later
    // supplies the scene titles, so a quantity can't come from a strip that isn't shown.
    QSet<QString> dayStrips;
    for (const auto& strip : m_content->strips()) {
        dayStrips.insert(strip->stripUUID());
    }
    QHash<QString, QHash<QString, qint64>> needsOfType;
    for (const auto& need : dayNeeds) {
        QHash<QString, qint64>& byStrip = needsOfType[need->extraTypeUUID()];
        // The second test lets the first need in table order win. If a strip lists the same extra
        // type with 5 and then with 8, it counts as 5.
        if (dayStrips.contains(need->stripUUID()) && !byStrip.contains(need->stripUUID())) {
            byStrip.insert(need->stripUUID(), need->quantityRequired());
        }
    }
    while (leftIndex < left.size() || rightIndex < right.size()) {
        // Reset for each page, so a round takes at least one entry from a half that still has
        // some, even an entry taller than the page. Without it such an entry would be put off for
        // ever.
        bool leftFresh = true;
        while (leftIndex < left.size()) {
            const auto& entry = left[leftIndex];
            qreal height = 8 * s;
            const kestrin::Note* note = nullptr;
            // Keeps the note alive while the plain pointer is used for measuring and drawing
            // further down, so it has to be declared outside the branches that fill it.
            kestrin::NotePtr held;
            if (const auto* callSheetNote = std::get_if<kestrin::CallSheetNotePtr>(&entry)) {
                held =
                    kestrin::getRecordForUUID<kestrin::Note>(owner, (*callSheetNote)->noteUUID());
            } else if (const auto* rowNote = std::get_if<kestrin::NotePtr>(&entry)) {
                held = *rowNote;
            }
            note = held.get();
            if (std::holds_alternative<kestrin::CallSheetNotePtr>(entry) ||
                std::holds_alternative<kestrin::NotePtr>(entry)) {
                // The added point is the gap between entries, and the boxes below are drawn one
                // point less than this height. Pages for sides take 2 points off.
                height = noteHeight(note, trunc(w / 3)) - (m_options.forSides ? 2 : 0) + 1;
            }
            // Stops before anything of this entry is drawn and before leftIndex moves, so the next
            // page begins with the same entry.
            if (height > leftSpace && !leftFresh) {
                break;
            }
            leftFresh = false;
            if (std::holds_alternative<kestrin::CallSheetNotePtr>(entry)) {
                addNoteBox(pass, QRectF(x + 1, l, half - 3, height - 1), note, Qt::AlignLeft,
                           QPointF(1, 1));
            } else if (std::holds_alternative<kestrin::NotePtr>(entry)) {
                // Here the spare point lies above the box, while the call sheet note's box starts
                // right at l and leaves it below. Both advance l by the same height.
                addNoteBox(pass, QRectF(x + 1, l + 1, half - 3, height - 1), note, Qt::AlignLeft,
                           QPointF(2, 0));
            } else if (const auto* title = std::get_if<QString>(&entry)) {
                // The title is itself a lookup key and passes through Latin-1 on its way to
                // localizedString, so a section title with characters outside that set would not
                // reach the lookup intact.
                pass.layout->addText(QRectF(x + 2, l + 1, half - 2, 8 * s),
                                     kestrin::localizedString(title->toLatin1().constData()),
                                     font(6 * s, true));
            } else {
                // The three time columns are measured back from the middle in steps of 40 points
                // times the scale, as the RDY, RPT and LV heads are, with 2 points of indent.
                const qreal ready = x + 2 + half - 40 * s;
                const auto times = [&](const QString& rowText, const QString& readyText,
                                       const QString& reportText, const QString& leaveText) {
                    pass.layout->addText(QRectF(x + 2, l, 200 * s, 8 * s), rowText, text);
                    pass.layout->addText(QRectF(ready, l, 40 * s, 8 * s), readyText, text,
                                         Qt::AlignHCenter);
                    pass.layout->addText(QRectF(ready - 40 * s, l, 40 * s, 8 * s), reportText, text,
                                         Qt::AlignHCenter);
                    pass.layout->addText(QRectF(ready - 80 * s, l, 40 * s, 8 * s), leaveText, text,
                                         Qt::AlignHCenter);
                };
                if (const auto* group = std::get_if<CallSheetContent::GroupedTimes>(&entry)) {
                    // The ready time is turned into display form before the comparison because the
                    // group's report time is already in that form. The report time is printed in
                    // any case; a ready or leave time equal to it is left blank to avoid a repeat.
                    const QString readyText = kestrin::localizedTimeFromDate(group->readyTime);
                    times(group->numbers, readyText != group->reportTime ? readyText : QString(),
                          group->reportTime,
                          group->leaveTime != group->reportTime ? group->leaveTime : QString());
                } else if (const auto* time = std::get_if<kestrin::ScheduledExtraTimePtr>(&entry)) {
                    const kestrin::ScheduledExtraTime& row = **time;
                    // Report and leave times are not stored here but counted back from the ready
                    // time, and the leave time includes the pickup minutes. Ready at 07:00 with 30
                    // pickup and 45 leave minutes gives a report time of 06:30 and a leave time of
                    // 05:45. Zero minutes leaves that column blank.
                    times(QStringLiteral("%1 - %2").arg(row.quantity()).arg(row.notes()),
                          kestrin::localizedTimeFromDate(row.readyTime()),
                          row.reportPickupMinutes() > 0
                              ? readyLess(row.readyTime(), row.reportPickupMinutes())
                              : QString(),
                          row.leaveMinutes() > 0
                              ? readyLess(row.readyTime(),
                                          row.reportPickupMinutes() + row.leaveMinutes())
                              : QString());
                } else if (const auto* extra = std::get_if<kestrin::ScheduledExtraPtr>(&entry)) {
                    const auto type = kestrin::getRecordForUUID<kestrin::ExtraType>(
                        owner, (*extra)->extraTypeUUID());
                    const QHash<QString, qint64> needs =
                        needsOfType.value((*extra)->extraTypeUUID());
                    QString scenesText;
                    // Walks the day's strips and not the hash, whose order is arbitrary. The scene
                    // list thus follows the strip order, and equal sets of strips give equal texts
                    // for the comparison with previousScenes.
                    for (const auto& dayStrip : m_content->strips()) {
                        if (needs.contains(dayStrip->stripUUID())) {
                            if (!scenesText.isEmpty()) {
                                scenesText += QLatin1Char(',');
                            }
                            scenesText += dayStrip->title();
                        }
                    }
                    // The largest single need, not the sum: strips needing 10 and 25 of a type
                    // show 25. An extra without a need on the day's strips shows 0.
                    qint64 required = 0;
                    for (const qint64 quantity : needs) {
                        required = std::max(required, quantity);
                    }
                    const qint64 cast = kestrin::totalActorsCastForScheduledExtraUUID(
                        owner, (*extra)->scheduledExtraUUID());
                    const qint64 sag = kestrin::totalSAGActorsCastForScheduledExtraUUID(
                        owner, (*extra)->scheduledExtraUUID());
                    extrasCast += cast;
                    sagCast += sag;
                    if (scenesText != previousScenes) {
                        pass.layout->addText(QRectF(x + 2, l, 50 * s, 8 * s), scenesText, text);
                    }
                    // Reads as required-cast, with the SAG count in brackets when there is one: 25
                    // required, 20 cast and 3 of them SAG gives 25-20(3).
                    pass.layout->addText(
                        QRectF(x + 2 + 50 * s, l, 50 * s, 8 * s),
                        sag >= 1 ? QStringLiteral("%1-%2(%3)").arg(required).arg(cast).arg(sag)
                                 : QStringLiteral("%1-%2").arg(required).arg(cast),
                        text, Qt::AlignHCenter);
                    QString typeTitle = type ? type->title() : QString();
                    const QString sharing =
                        kestrin::sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(
                            owner, (*extra)->extraTypeUUID(), dayUUID);
                    if (!sharing.isEmpty()) {
                        typeTitle = QStringLiteral("%1 %2").arg(typeTitle, sharing);
                    }
                    pass.layout->addText(QRectF(x + 2 + 100 * s, l, 0.187 * w, 8 * s), typeTitle,
                                         text);
                    previousScenes = scenesText;
                }
            }
            l += height;
            leftSpace -= height;
            ++leftIndex;
        }
        // Remembers where this page's part of the right half begins, so that a department heading
        // at the very top gets no dividing line above it.
        const std::size_t rightPageStart = rightIndex;
        bool rightFresh = true;
        while (rightIndex < right.size()) {
            const auto& entry = right[rightIndex];
            if (const auto* department = std::get_if<kestrin::ScheduledDepartmentPtr>(&entry)) {
                // Asks for twice the height the heading uses, so that a department title isn't
                // left at the foot of a page with no room for a line beneath it.
                if (16 * s > rightSpace && !rightFresh) {
                    break;
                }
                if (rightIndex > rightPageStart) {
                    pass.layout->addLine(QPointF(x + half, r), QPointF(x + w, r), 1.0);
                }
                const auto record = kestrin::getRecordForUUID<kestrin::Department>(
                    owner, (*department)->departmentUUID());
                pass.layout->addText(QRectF(x + half + 2, r, 100 * s, 8 * s),
                                     record ? record->title() : QString(), font(6 * s, true));
                r += 8 * s;
                rightSpace -= 8 * s;
            } else {
                const auto& line = std::get<CallSheetContent::StripElements>(entry);
                // Measured with the same width and font as the drawing below, so the next entry
                // starts under the last wrapped line.
                const qreal height =
                    trunc(pass.layout->textHeight(line.elements, half - 50 * s, text));
                const QString& stripTitle = line.strip->title();
                pass.layout->addText(QRectF(x + half + 2, r, 50 * s, 8 * s), stripTitle,
                                     fitted(stripTitle, 6 * s, trunc(50 * s), false));
                pass.layout->addText(QRectF(x + half + 2 + 50 * s, r, half - 50 * s, height),
                                     line.elements, text);
                r += height;
                rightSpace -= height;
            }
            rightFresh = false;
            ++rightIndex;
        }
        // Leaves before the page break, so no empty page is opened, and l, r and the two spaces
        // still describe the last page when the totals are placed.
        if (leftIndex >= left.size() && rightIndex >= right.size()) {
            break;
        }
        const qreal lower = std::max(l, r);
        // Between the halves, where the totals' rule stands too. Half the paper width is that
        // place only with equal margins: with the left one wider, a rule there ran through the
        // ready times of the left half.
        addVerticalLine(pass, x + half, pass.y, lower - pass.y);
        beginPage(pass);
        // Both halves restart level on the new page. One that has run out stays at the top, which
        // makes the other the longer and decides where the totals go.
        l = r = trunc(pass.y);
        leftSpace = rightSpace = trunc(pass.space);
    }
    // NS is what remains after the SAG count: 40 extras with 12 SAG gives 28. All three numbers
    // cover the whole section, not just its last page.
    const QString totals = QStringLiteral("Extras: %1   SAG: (%2)   NS: %3")
                               .arg(extrasCast)
                               .arg(sagCast)
                               .arg(extrasCast - sagCast);
    // With the left half at least as long, the totals go under it after a blank line. At scale 1
    // with l at 300 they are drawn at 309, and the section ends at 318.
    if (l >= r) {
        const qreal line = trunc(l);
        const qreal lineTop = line + 9 * s;
        pass.layout->addText(QRectF(x + 2, lineTop, half, 9 * s),
                             kestrin::localizedString("TOTALS:"), heading);
        pass.layout->addText(QRectF(x + 2 + 86 * s, lineTop, half, 9 * s), totals, heading);
        addVerticalLine(pass, x + half, pass.y, line + 18 * s + 1 - pass.y);
        pass.y = trunc(line + 18 * s);
        pass.space = trunc(leftSpace - 18 * s);
    } else {
        // At the foot of the longer right half, though never up over the left half's last row.
        const qreal lineTop = std::max(r - 9 * s, trunc(l));
        const qreal bottom = std::max(r, lineTop + 9 * s);
        pass.layout->addText(QRectF(x, lineTop, half, 9 * s), kestrin::localizedString("TOTALS:"),
                             heading);
        pass.layout->addText(QRectF(x + 86 * s, lineTop, half, 9 * s), totals, heading);
        addVerticalLine(pass, x + half, pass.y, bottom + 1 - pass.y);
        pass.y = bottom;
        // rightSpace already accounts for everything down to r, so just the part of the totals
        // that reaches below r is taken off.
        pass.space = rightSpace - (bottom - r);
    }
    // The section's side rules run from where the cast table ended, across the pages the band
    // broke onto.
    addVerticalLine(pass, x + 1, sectionTop, pass.y - sectionTop);
    addVerticalLine(pass, x + 1 + w, sectionTop, pass.y - sectionTop);
}

// Draws one row at pass.y without moving it; the caller advances pass.y and pass.space. A
// character without an actor gets a number and a name, and a scheduled actor gets the full set of
// cells, laid from left to right by the running position c. costume and travel must be the values
// the heads were drawn with, or the times stand under the wrong heads.
void ReportCallSheet::addCastRow(Pass& pass, const CallSheetContent::CastEntry& entry, bool last,
                                 bool costume, bool travel) const {
    const qreal s = m_scale;
    const qreal w = pass.width;
    const qreal x = pass.x;
    const qreal y = pass.y;
    const qreal top = y;  // not raised for sides (see addStrips)
    kestrin::Production& owner = *production();
    const QFont text = font(6 * s);
    addVerticalLine(pass, x + 1, y, 8 * s);
    addVerticalLine(pass, x + 1 + w, y, 8 * s);
    addVerticalLine(pass, x + 20, y, 8 * s);
    if (const auto* character = std::get_if<kestrin::CharacterPtr>(&entry)) {
        pass.layout->addText(QRectF(x + 2, top, 92 * s, 8 * s), (*character)->characterNumber(),
                             text);
        pass.layout->addText(QRectF(x + 22, top, w / 2, 8 * s),
                             QStringLiteral("%1 (not cast)").arg((*character)->characterName()),
                             text);
    } else {
        // Relies on CastEntry holding either a character or a scheduled actor. Another kind of
        // entry would make std::get throw here.
        const kestrin::ScheduledActor& call = *std::get<kestrin::ScheduledActorPtr>(entry);
        const auto actor = call.actorUUID().isEmpty()
                               ? nullptr
                               : kestrin::getRecordForUUID<kestrin::Actor>(owner, call.actorUUID());
        const QString numbers = m_castTexts->numbers(call.actorUUID());
        qreal c = x + 2;
        if (numbers.isEmpty()) {
            pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), QStringLiteral("?"), text);
        } else {
            // Fitted at 6 points into 20 and scaled afterwards, so how far a long list of numbers
            // shrinks does not depend on the scale.
            QFont numberFont = fitted(numbers, 6, 20, false);
            numberFont.setPointSizeF(numberFont.pointSizeF() * s);
            pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), numbers, numberFont);
        }
        c += 20;
        QString name;
        // A missing actor is treated as type 0 and ends in the default branch with an empty name.
        // That is why the cases may use actor without a check of their own.
        switch (actor ? actor->callSheetNameType() : 0) {
            case 1:
                name = kestrin::fullName(*actor);
                break;
            case 2: {
                kestrin::RetainedRecords<kestrin::Character> characters(owner);
                kestrin::retainCharactersForActorUUID(owner, characters.list(), call.actorUUID());
                // An actor with several characters appears under the first one in the order the
                // query returns. The name is copied out before the retained records leave scope.
                name = characters.empty() ? QStringLiteral("Not Cast")
                                          : characters.front()->characterName();
                break;
            }
            case 3:
                name = actor->callSheetAlias();
                break;
            default:
                break;
        }
        pass.layout->addText(QRectF(c, top, 92 * s, 8 * s), name, text);
        c += 92 * s;
        addVerticalLine(pass, c, y, 8 * s);
        pass.layout->addText(QRectF(c, top, 20 * s, 8 * s),
                             m_castTexts->dayOutOfDaysStatus(call.actorUUID()), text,
                             Qt::AlignHCenter);
        c += 20 * s;
        addVerticalLine(pass, c, y, 8 * s);
        const QString parts = m_castTexts->names(call.actorUUID());
        pass.layout->addText(QRectF(c, top, 86 * s, 8 * s), parts,
                             fitted(parts, 6 * s, trunc(86 * s), false));
        c += 86 * s;
        const auto pickup = call.reportPickupLeaveUUID().isEmpty()
                                ? nullptr
                                : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                      owner, call.reportPickupLeaveUUID());
        addVerticalLine(pass, c, y, 8 * s);
        pass.layout->addText(QRectF(c - 1, top, 19 * s, 8 * s),
                             pickup ? pickup->title() : QString(), text, Qt::AlignHCenter);
        c += 20 * s;
        // Read ahead of the cells because the time lambda below compares against it, including for
        // columns drawn after the rehearsal time itself.
        const std::optional<int> rehearsal = CompressedTime::secondsOfDay(call.rehearsalTime());
        // Draws the rule to the left of a cell, then the time, then moves c on by one column. Red
        // needs both times to be readable and the value strictly earlier: with rehearsal at 08:00,
        // make-up at 07:30 is red and at 08:00 black.
        const auto time = [&](const QString& value, bool redWhenEarly) {
            addVerticalLine(pass, c, y, 8 * s);
            const std::optional<int> seconds = CompressedTime::secondsOfDay(value);
            const bool red = redWhenEarly && rehearsal && seconds && *seconds < *rehearsal;
            pass.layout->addText(QRectF(c - 1, top, 23 * s, 8 * s),
                                 CompressedTime::fromTimeText(value), text, Qt::AlignHCenter,
                                 red ? QColor(Qt::red) : QColor(Qt::black));
            c += 24 * s;
        };
        // The order of these calls is the column order and has to follow the heads in addCast: AT,
        // AR, REH, HMU, COS, TO SET, READY.
        time(call.reportPickupLeaveTime(), false);
        time(call.arrivalTime(), false);
        time(call.rehearsalTime(), false);
        time(call.hairMakeupTime(), true);
        if (costume) {
            time(call.costumeTime(), true);
        }
        if (travel) {
            time(call.travelToSetTime(), false);
        }
        time(call.readyTime(), false);
        addVerticalLine(pass, c, y, 8 * s);
        // The notes take whatever the other columns leave. For a width of 540 at scale 1 that is
        // 180 points without the optional columns and 132 with both, and the text is fitted to it.
        const qreal notesWidth = x + w - c;
        pass.layout->addText(QRectF(c, top, notesWidth, 8 * s), call.notes(),
                             fitted(call.notes(), 6 * s, trunc(notesWidth), false));
    }
    // The last row needs no line of its own: the caller moves on by the row height plus 1, and the
    // background band starts 1 point above that, just where this line would be.
    if (!last) {
        pass.layout->addLine(QPointF(x, y + 8 * s), QPointF(x + w, y + 8 * s), 1.0);
    }
}

}  // namespace tarvo
