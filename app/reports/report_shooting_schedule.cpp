// The rows are read once when the report is made. The chosen days are found by key in the board's
// days by day number; the strips placed ahead of the board's first day open the list when the
// range starts there. Strips placed after a day's end-of-day banner follow its end-of-day row,
// without breakdown or notes.

#include "app/reports/report_shooting_schedule.h"

#include "app/reports/held_lookup_lists.h"

#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/location.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

// Builds the rows of a shooting schedule for a range of strip board days, then words and lays out
// those rows. The constructor reads breakdown data for the whole board into maps keyed by strip,
// and buildRows walks the chosen days and turns their placements into day, strip and end-of-day
// rows. appendStrip fills a strip's two columns and notes from those maps, so the maps must be
// loaded before buildRows and may be emptied only after it. The heading and day texts are worked
// out later, from the records and from m_sceneUUIDs, which therefore outlives the other maps.
ScheduleColumnEntry heading(const QString& text) {
    return {true, text};
}

// The flag is false for a plain entry under a heading, true for the heading itself.
ScheduleColumnEntry line(const QString& text) {
    return {false, text};
}

}  // namespace

// The strip board must not be null: its title is read for the base class before the body runs. The
// body then goes in a fixed order of user, board-wide reads, rows, clearing and layout, where each
// step uses what the one before it left.
ReportShootingSchedule::ReportShootingSchedule(kestrin::Production& production,
                                               const kestrin::StripBoardPtr& stripBoard,
                                               const kestrin::MasterReportSettingPtr& settings,
                                               const kestrin::StripBoardDay& firstDay,
                                               const kestrin::StripBoardDay& lastDay)
    : StripScheduleReport(production, stripBoard, settings,
                          QStringLiteral("Shooting Schedule (%1)").arg(stripBoard->title())) {
    m_user = production.currentUser();
    // Without a current user m_userUUID is left as it was, and visibleElementRows later gets a
    // null user pointer.
    if (m_user) {
        m_userUUID = m_user->participantUUID();
    }
    // This and the held lists are named locals so that they last until the constructor returns,
    // across the reads, buildRows and the layout. As unnamed temporaries they would end with their
    // own statement.
    const kestrin::ReadSnapshot reading(production.database());
    const HeldLookupLists held(production, stripBoard->stripBoardUUID());
    // Each of these reads covers the whole board in one call. The fill methods then look strips up
    // by UUID instead of querying for every strip.
    m_elementRows =
        kestrin::elementRowsOfStripsOnStripBoardUUID(production, stripBoard->stripBoardUUID());
    m_sceneUUIDs =
        kestrin::sceneUUIDsOfStripsOnStripBoardUUID(production, stripBoard->stripBoardUUID());
    m_castTexts =
        kestrin::castTextsOfStripsOnStripBoardUUID(production, stripBoard->stripBoardUUID());
    m_extras = kestrin::extrasOfStripsOnStripBoardUUID(production, stripBoard->stripBoardUUID());
    m_noteTexts = kestrin::noteTextsOfStripsOnStripBoardUUID(
        production, stripBoard->stripBoardUUID(), m_userUUID);
    m_bookings = kestrin::specialEquipmentBookingsOfStripsOnStripBoardUUID(
        production, stripBoard->stripBoardUUID());
    buildRows(firstDay, lastDay);
    // Only the fill methods and appendStrip read these maps, and they are done once the rows
    // stand. m_sceneUUIDs is not cleared because headingForStrip and layOutStripHeading still look
    // scenes up in it.
    m_elementRows.clear();
    m_castTexts.clear();
    m_extras.clear();
    m_noteTexts.clear();
    m_bookings.clear();
    layOutReport();
}

// Works in two passes: first it picks the days from first to last, both included, then it writes
// their rows in board order. With days A, B, C, D and the range B to C, it selects B and C and
// sets a total of 2.
void ReportShootingSchedule::buildRows(const kestrin::StripBoardDay& firstDay,
                                       const kestrin::StripBoardDay& lastDay) {
    const bool endOfDayRows = endOfDayRowsOn();
    std::vector<kestrin::StripBoardDayPtr> selected;
    bool open = false;
    bool leadingStrips = false;
    const kestrin::RecordList<kestrin::StripBoardDay>& days = boardDays();
    for (std::size_t index = 0; index < days.size(); ++index) {
        const kestrin::StripBoardDayPtr& day = days[index];
        // The opening test stands before the push and the closing test after it, so both end days
        // are taken and a range of a single day gives one day. If the last day comes before the
        // first, the loop stops with nothing selected.
        if (day->stripBoardDayUUID() == firstDay.stripBoardDayUUID()) {
            open = true;
            // True only when the range starts at the board's very first day; a range starting
            // later leaves those strips out.
            leadingStrips = index == 0;
        }
        if (open) {
            selected.push_back(day);
        }
        if (day->stripBoardDayUUID() == lastDay.stripBoardDayUUID()) {
            break;
        }
    }

    if (leadingStrips) {
        // Placements ahead of the first day carry the board's own key as their day.
        const auto placements = sortedPlacements(
            &kestrin::retainStripBoardDayStripsForStripBoardDayUUID, stripBoard().stripBoardUUID());
        for (const kestrin::StripBoardDayStripPtr& placement : placements) {
            appendStrip(placement->stripUUID(), false);
        }
    }
    // Counts the selected days, including those that get no row below because they have no day
    // number and no strips.
    setTotalDays(qint64(selected.size()));

    for (const kestrin::StripBoardDayPtr& day : selected) {
        // With end-of-day rows on, only the strips ahead of the banner are taken here, since the
        // rest are added after the end-of-day row. Taking the full list in that case would print
        // the later strips twice.
        const auto placements =
            sortedPlacements(endOfDayRows ? &kestrin::retainStripBoardDayStripsBeforeEndOfDayBanner
                                          : &kestrin::retainStripBoardDayStripsForStripBoardDayUUID,
                             day->stripBoardDayUUID());
        // A day without a positive accounting number, such as a day off, is still listed when
        // strips are placed on it.
        const bool listed = day->accountingDayNumber() > 0 || !placements.empty();
        if (listed) {
            mutableRows().push_back({ScheduleRow::Kind::Day, day, nullptr, {}, {}, {}, 0});
        }
        for (const kestrin::StripBoardDayStripPtr& placement : placements) {
            appendStrip(placement->stripUUID(), true);
        }
        // For strips S1 and S2 before the banner and S3 after it, the rows run Day, S1, S2,
        // EndOfDay, S3, and S3 has empty columns.
        if (endOfDayRows && listed) {
            mutableRows().push_back({ScheduleRow::Kind::EndOfDay, day, nullptr, {}, {}, {}, 0});
            const auto after = sortedPlacements(
                &kestrin::retainStripBoardDayStripsAfterEndOfDayBanner, day->stripBoardDayUUID());
            for (const kestrin::StripBoardDayStripPtr& placement : after) {
                appendStrip(placement->stripUUID(), false);
            }
        }
    }
}

// Adds one row for a strip at the end of the list, so the order of calls is the printed order. The
// breakdown is looked up here, while the board-wide maps are still filled.
void ReportShootingSchedule::appendStrip(const QString& stripUUID, bool withBreakdown) {
    const kestrin::StripPtr strip = kestrin::getRecordForUUID<kestrin::Strip>(file(), stripUUID);
    // A placement whose strip record can't be found adds no row, and the strips after it go on as
    // usual.
    if (!strip) {
        return;
    }
    ScheduleRow row;
    row.kind = ScheduleRow::Kind::Strip;
    row.strip = strip;
    if (withBreakdown) {
        fillLeftColumn(row);
        fillRightColumn(row);
        // A strip without notes isn't in the map, and value() then gives an empty default.
        row.notes = m_noteTexts.value(strip->stripUUID());
    }
    mutableRows().push_back(std::move(row));
}

// Appends cast, extras and location in that order, each under its own heading, and skips a group
// that has no data. The row must already hold its strip, which is dereferenced at once.
void ReportShootingSchedule::fillLeftColumn(ScheduleRow& row) const {
    kestrin::Production& production = file();
    const kestrin::Strip& strip = *row.strip;

    // The cast and extras from the rows read for the whole board.
    const QStringList cast = m_castTexts.value(strip.stripUUID());
    if (!cast.empty()) {
        row.leftColumn.push_back(heading(QStringLiteral("Cast")));
        for (const QString& character : cast) {
            row.leftColumn.push_back(line(character));
        }
    }

    const auto extras = m_extras.constFind(strip.stripUUID());
    if (extras != m_extras.constEnd()) {
        row.leftColumn.push_back(heading(QStringLiteral("Extras")));
        for (const kestrin::StripExtraValues& extra : *extras) {
            // The quantity shows only from 2 up: 3 of "Nurse" gives "(3) Nurse", while 1 gives
            // plain "Nurse". Both values go into one arg() call, so a "%1" inside the title is not
            // taken for a placeholder.
            QString text = extra.quantityRequired >= 2
                               ? QStringLiteral("(%1) %2").arg(
                                     QString::number(extra.quantityRequired), extra.extraTypeTitle)
                               : extra.extraTypeTitle;
            if (!extra.notes.isEmpty()) {
                text += QStringLiteral(" %1").arg(extra.notes);
            }
            row.leftColumn.push_back(line(text));
        }
    }

    if (!strip.locationUUID().isEmpty()) {
        const kestrin::LocationPtr location =
            kestrin::getRecordForUUID<kestrin::Location>(production, strip.locationUUID());
        // The heading depends on the strip naming a location, not on the record being found; if it
        // is missing, an empty line follows the heading.
        row.leftColumn.push_back(heading(QStringLiteral("Location")));
        row.leftColumn.push_back(line(location ? location->locationName() : QString()));
        if (location && !location->notes().isEmpty()) {
            row.leftColumn.push_back(line(location->notes()));
        }
    }
}

// Appends the element sections first and the special equipment last. Like the left column it needs
// row.strip set and the board-wide maps still filled.
void ReportShootingSchedule::fillRightColumn(ScheduleRow& row) const {
    kestrin::Production& production = file();
    const kestrin::Strip& strip = *row.strip;

    // The element rows the user sees of each section, from the rows read for the whole board.
    const auto sectionsWithRows = m_elementRows.constFind(strip.stripUUID());
    if (sectionsWithRows != m_elementRows.constEnd()) {
        for (const kestrin::SectionElementRows& section : *sectionsWithRows) {
            std::vector<const kestrin::ElementRowValues*> elements =
                kestrin::visibleElementRows(strip, section, m_user.get());
            if (elements.empty()) {
                continue;
            }
            // Sorts the pointers, not the cached rows. The sort ignores case and is stable, so
            // "Lamp" and "lamp" keep the order in which they came.
            std::stable_sort(elements.begin(), elements.end(),
                             [](const auto* first, const auto* second) {
                                 return QString::compare(first->elementTitle, second->elementTitle,
                                                         Qt::CaseInsensitive) < 0;
                             });
            const kestrin::DepartmentPtr department =
                kestrin::getRecordForUUID<kestrin::Department>(production, section.departmentUUID);
            row.rightColumn.push_back(heading(department ? department->title() : QString()));
            for (const kestrin::ElementRowValues* link : elements) {
                // An element prints only when its flag is exactly 1.
                if (link->includeOnCallSheetFlag != 1) {
                    continue;
                }
                const QString title = link->elementFound ? link->elementTitle : QString();
                const kestrin::CharacterPtr character =
                    link->characterUUID.isEmpty() ? nullptr
                                                  : kestrin::getRecordForUUID<kestrin::Character>(
                                                        production, link->characterUUID);
                // An element tied to a character prints as "Sword (Anna)". If the character record
                // can't be found, the brackets stay but are empty.
                row.rightColumn.push_back(
                    line(link->characterUUID.isEmpty()
                             ? title
                             : QStringLiteral("%1 (%2)").arg(
                                   title, character ? character->characterName() : QString())));
            }
        }
    }

    // Each item once, with the quantity of its first booking on the strip.
    struct Booked {
        kestrin::SpecialEquipmentPtr equipment;
        qint64 quantity = 0;
    };
    std::vector<Booked> booked;
    // The bookings from the rows read for the whole board.
    const auto bookings = m_bookings.constFind(strip.stripUUID());
    if (bookings != m_bookings.constEnd()) {
        for (const kestrin::StripBookingValues& booking : *bookings) {
            const kestrin::SpecialEquipmentPtr equipment =
                kestrin::getRecordForUUID<kestrin::SpecialEquipment>(production,
                                                                     booking.specialEquipmentUUID);
            const bool listed = std::any_of(booked.begin(), booked.end(), [&](const Booked& entry) {
                return entry.equipment->specialEquipmentUUID() == booking.specialEquipmentUUID;
            });
            // Null equipment never enters the list, and the duplicate test, the sort and the
            // printing all rely on that when they dereference it. For bookings of the same item
            // with quantities 2 and then 5, the entry keeps 2.
            if (equipment && !listed) {
                booked.push_back({equipment, booking.quantity});
            }
        }
    }
    // The test is true only when its first argument's title sorts strictly before the second's, so
    // equal titles answer false.
    kestrin::mergeSort(booked, [](const Booked& later, const Booked& earlier) {
        return kestrin::sortSpecialEquipmentByTitle(*later.equipment, *earlier.equipment) < 0;
    });
    if (!booked.empty()) {
        row.rightColumn.push_back(heading(QStringLiteral("Special Equipment")));
        for (const Booked& entry : booked) {
            // Unlike extras, a quantity of 1 is shown: "(1) Crane". At 0 or below the title stands
            // alone.
            row.rightColumn.push_back(line(
                entry.quantity >= 1 ? QStringLiteral("(%1) %2").arg(QString::number(entry.quantity),
                                                                    entry.equipment->title())
                                    : entry.equipment->title()));
        }
    }
}

// Chooses by short heading and scene count. For a strip titled "12" with the short heading "INT.
// HOUSE", two or more scenes give "12 - INT. HOUSE *", one scene gives the same without the star,
// and none gives just "12".
QString ReportShootingSchedule::headingForStrip(const kestrin::Strip& strip) const {
    kestrin::Production& production = file();
    const QString shortHeading = kestrin::stripSceneHeadingShort(production, strip);
    const QStringList stripScenes = m_sceneUUIDs.value(strip.stripUUID());
    if (!shortHeading.isEmpty()) {
        if (stripScenes.size() >= 2) {
            return QStringLiteral("%1 - %2 *").arg(strip.title(), shortHeading);
        }
        if (stripScenes.size() == 1) {
            return QStringLiteral("%1 - %2").arg(strip.title(), shortHeading);
        }
        return strip.title();
    }
    // Without a short heading the first scene's stands alone; a strip without scenes keeps its
    // title.
    if (stripScenes.empty()) {
        return strip.title();
    }
    const kestrin::ScenePtr scene =
        kestrin::getRecordForUUID<kestrin::Scene>(production, stripScenes.front());
    // If the first scene's record can't be found, the strip's title is used.
    return scene ? kestrin::sceneHeadingShort(*scene) : strip.title();
}

// Lays out two lines: the heading with pages and continuity day, then the scene numbers on the
// left and the description in the right half. It measures first, breaks the page if needed, and
// only then draws and moves the cursor.
void ReportShootingSchedule::layOutStripHeading(ReportLayout& layout, const ScheduleRow& row,
                                                Cursor& cursor) {
    const kestrin::Strip& strip = *row.strip;
    const QString headingText = headingForStrip(strip);
    const qreal headingWidth = widthForSceneHeading();
    const qreal half = printableWidth() / 2.0;
    const qreal h1 = measuredHeight(layout, headingText, headingWidth, font(), 15.0);
    qreal h2 = measuredHeight(layout, strip.description(), half, font(), 15.0);

    // The first two lines stay together: a block whose lines need more than the usual room starts
    // a page when they don't fit, and lines taller than a page are cut at its end.
    breakPageUnless(cursor,
                    std::max<float>(kStripRoom, std::min<float>(float(h1 + h2), usableHeight())));
    // Must follow the page break, since it uses the room left on the page actually drawn on. In
    // the example above, with 600 remaining, h2 is cut from 700 to 585. The inner max keeps it
    // from going negative when the heading alone fills the room.
    h2 = std::min<qreal>(h2, std::max<qreal>(0.0, qreal(cursor.remaining) - h1));

    const qreal left = leftMargin();
    layout.addText(QRectF(left, cursor.y, headingWidth, h1), headingText, boldFont());
    // Called before the cursor moves, so it gets the same y as the heading.
    layOutPagesAndContinuityDay(layout, strip, cursor.y);
    cursor.y += h1;

    layout.addText(
        QRectF(left, cursor.y, 200, 12),
        QStringLiteral("Scene #: %1").arg(sceneNumbersOf(m_sceneUUIDs.value(strip.stripUUID()))),
        font());
    layout.addText(QRectF(left + half, cursor.y, half, h2), strip.description(), font());
    cursor.y += h2;
    // Takes off exactly what the two steps added to cursor.y. The position and the remaining room
    // have to change by the same amount, or later page breaks would come at the wrong place.
    cursor.remaining -= float(h1 + h2);
}

// The first case that fits wins: no calendar, then the day's own title, then its accounting
// number, then a day without a number. With the phase title "Shoot", number 3 gives "Shoot Day 3 -
// " and the date, and number 0 gives "Non-Shoot Day - " and the date.
QString ReportShootingSchedule::dayRowText(const kestrin::StripBoardDay& day) const {
    if (!hasCalendar()) {
        // Without a calendar there is no date to show, and an untitled day is named by its phase
        // day number instead of its accounting number.
        return day.title().isEmpty()
                   ? QStringLiteral("Day %1 - Unscheduled").arg(day.phaseDayNumber())
                   : QStringLiteral("%1 - Unscheduled").arg(day.title());
    }
    const QString date = dayDate(day);
    if (!day.title().isEmpty()) {
        return QStringLiteral("%1 - %2").arg(day.title(), date);
    }
    if (day.accountingDayNumber() != 0) {
        return QStringLiteral("%1 Day %2 - %3")
            .arg(phaseTitle(), QString::number(day.accountingDayNumber()), date);
    }
    return QStringLiteral("Non-%1 Day - %2").arg(phaseTitle(), date);
}

// Tests the same cases in the same order as dayRowText, so a day's opening and closing rows name
// it alike. A change to the cases in one belongs in the other too.
QString ReportShootingSchedule::endOfDayRowText(const kestrin::StripBoardDay& day) const {
    if (!hasCalendar()) {
        return day.title().isEmpty() ? QStringLiteral("End of Day %1").arg(day.phaseDayNumber())
                                     : QStringLiteral("End of %1").arg(day.title());
    }
    const QString date = dayDate(day);
    if (!day.title().isEmpty()) {
        return QStringLiteral("End of %1 - %2").arg(day.title(), date);
    }
    if (day.accountingDayNumber() != 0) {
        return QStringLiteral("End of %1 Day %2 - %3")
            .arg(phaseTitle(), QString::number(day.accountingDayNumber()), date);
    }
    return QStringLiteral("End of Non-%1 Day - %2").arg(phaseTitle(), date);
}

}  // namespace tarvo
