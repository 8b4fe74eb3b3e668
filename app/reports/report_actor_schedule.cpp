// Every stripboard starts a page; a day bar (21 points) or a strip row that doesn't fit in what is
// left moves whole to the next page, and nothing keeps a day with its strips. The line under a day
// bar or strip row takes the colour the page last drew with: black after the header and a shooting
// day's bar, white after any other day's bar, so those lines don't show.

#include "app/reports/report_actor_schedule.h"

#include "app/reports/report_sorting.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Includes the 4 points that layOutDay leaves free under the bar: 21 for the row, 17 for the bar.
constexpr qreal kDayHeight = 21.0;
constexpr qreal kBoardBandHeight = 24.0;
constexpr qreal kScheduleTitleFontSize = 12.0;
// The measuring function takes a float width, while the layout reckons in qreal; the conversions
// are kept in this one place.
qreal heightOf(const QString& text, qreal width, const QFont& font) {
    return qreal(kestrin::heightInWidth(text, float(width), font));
}

}  // namespace

ReportActorSchedule::ReportActorSchedule(kestrin::Production& production,
                                         const kestrin::Actor& actor,
                                         const kestrin::MasterReportSettingPtr& settings)
    : BaseReport(production, settings, QStringLiteral("%1 Schedule").arg(kestrin::fullName(actor)),
                 2, true) {
    // Lives to the end of the constructor, so it spans both gathering the rows and laying them
    // out, which reads further records such as scenes and locations. gather must come first,
    // because layOutBody walks the rows it fills.
    const kestrin::ReadSnapshot reading(production.database());
    gather(actor.actorUUID());
    layOutReport();
}

// Flattens boards, days and strips into one list in print order. A board with two days of one
// strip each gives StripBoard, Day, Strip, Day, Strip. layOutBody relies on this order: a board
// row comes before its days and strips.
void ReportActorSchedule::gather(const QString& actorUUID) {
    kestrin::Production& file = *production();
    kestrin::RetainedRecords<kestrin::StripBoard> boards(file);
    kestrin::retainStripBoardsForActorUUID(file, boards.list(), actorUUID);
    sortWithProductionComparison(file, boards.list(), &kestrin::sortByUnitThenPhase);
    for (const kestrin::StripBoardPtr& board : boards) {
        // Day and strip are null in a board row, and the strip is null in a day row, so the row's
        // kind must be checked before they are used. The rectangle stays empty until layOutBody
        // places the row.
        m_rows.push_back({Row::Kind::StripBoard, board, nullptr, nullptr, {}});
        kestrin::RetainedRecords<kestrin::StripBoardDay> days(file);
        kestrin::retainStripBoardDaysForActorUUIDForStripBoardUUID(file, days.list(), actorUUID,
                                                                   board->stripBoardUUID());
        kestrin::sortStripBoardDaysByPhaseDayNumber(days.list());
        for (const kestrin::StripBoardDayPtr& day : days) {
            m_rows.push_back({Row::Kind::Day, board, day, nullptr, {}});
            kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(file);
            kestrin::retainStripBoardDayStripsForStripBoardDayUUIDForActorUUID(
                file, placements.list(), day->stripBoardDayUUID(), actorUUID);
            kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
            for (const kestrin::StripBoardDayStripPtr& placement : placements) {
                // A placement whose strip can't be found adds no row. So a Strip row's pointer is
                // never null, and the layout dereferences it without a test. A day without any
                // strips still keeps its bar.
                if (const kestrin::StripPtr strip =
                        kestrin::getRecordForUUID<kestrin::Strip>(file, placement->stripUUID())) {
                    m_rows.push_back({Row::Kind::Strip, board, day, strip, {}});
                }
            }
        }
    }
}

// What is left of the row after the fixed columns. With a printable width of 544 points, the inner
// 540 less 151.2 (28%) and 147 leaves 241.8. It reaches zero at a printable width of about 208
// points.
float ReportActorSchedule::widthForSceneHeading() const {
    const float width = printableWidth() - 4.0f;
    return width - 0.28f * width - 44.0f - 72.0f - 27.0f - 4.0f;
}

QString ReportActorSchedule::locationText(const kestrin::Strip& strip) const {
    // Both a strip without a location and a location that can't be found end as empty text; the
    // callers then fall back on a height of at least 12 points.
    if (strip.locationUUID().isEmpty()) {
        return {};
    }
    const kestrin::LocationPtr location =
        kestrin::getRecordForUUID<kestrin::Location>(*production(), strip.locationUUID());
    return location ? kestrin::locationWithAddress(*location) : QString();
}

// Decides the page breaks in layOutBody, while layOutStrip draws the texts; a change to the
// columns or texts of one has to be matched in the other.
qreal ReportActorSchedule::determineRowHeightForStrip(const kestrin::Strip& strip) const {
    kestrin::Production& file = *production();
    const qreal width = widthForSceneHeading();
    qreal headingHeight = 0.0;
    qreal descriptionHeight = 0.0;
    kestrin::RetainedRecords<kestrin::StripScene> stripScenes(file);
    kestrin::retainStripScenesForStripUUID(file, stripScenes.list(), strip.stripUUID());
    if (!stripScenes.empty()) {
        // Only the first scene of a strip counts, as in layOutStrip. A scene that can't be found
        // is measured as empty text and doesn't fall back on the strip's title.
        const kestrin::ScenePtr scene =
            kestrin::getRecordForUUID<kestrin::Scene>(file, stripScenes.front()->sceneUUID());
        headingHeight =
            heightOf(scene ? kestrin::sceneHeadingShort(*scene) : QString(), width, font());
    } else {
        headingHeight = heightOf(strip.title(), width, font());
    }
    descriptionHeight = std::max(12.0, heightOf(strip.description(), width, font()));
    const qreal locationHeight = heightOf(locationText(strip), 0.45 * innerWidth(), font());
    // The taller side wins, with 6 points of spacing and a floor of 30. Heading 12, description 24
    // and location 12 give max(18, 42) = 42; with a location of 48 the row becomes 54.
    return std::max(std::max(12.0, locationHeight) + 6.0,
                    std::max(30.0, headingHeight + descriptionHeight + 6.0));
}

QString ReportActorSchedule::dayLabel(const kestrin::StripBoard& board, const BoardDates& dates,
                                      const kestrin::StripBoardDay& day) const {
    // A stripboard without a calendar has no dates, so the label carries the day's number in the
    // phase, "Day 3 - Unscheduled", or its title in place of "Day 3".
    if (board.calendarUUID().isEmpty()) {
        return day.title().isEmpty()
                   ? QStringLiteral("Day %1 - Unscheduled").arg(day.phaseDayNumber())
                   : QStringLiteral("%1 - Unscheduled").arg(day.title());
    }
    const QString phase = dates.phase ? dates.phase->title() : QString();
    // The date is counted from the start of the calendar phase by phaseDayNumber, not by the
    // accounting number shown in the label: phase day 8 can be accounting day 6. Without a
    // calendar phase the date is empty and the label ends after the dash.
    const QString date = dates.calendarPhase
                             ? kestrin::localizedShortDateStringWithWeekdayForDays(
                                   day.phaseDayNumber(), dates.calendarPhase->startDate())
                             : QString();
    // An accounting number of 0 marks a day that isn't a shooting day. For a phase titled "Shoot",
    // number 6 gives "Shoot Day 6 - <date>", and 0 gives "Non-Shoot Day - <date>". A title on the
    // day takes the number's place.
    if (day.accountingDayNumber() != 0) {
        return day.title().isEmpty()
                   ? QStringLiteral("%1 Day %2 - %3")
                         .arg(phase, QString::number(day.accountingDayNumber()), date)
                   : QStringLiteral("%1 Day %2 - %3").arg(phase, day.title(), date);
    }
    return day.title().isEmpty()
               ? QStringLiteral("Non-%1 Day - %2").arg(phase, date)
               : QStringLiteral("Non-%1 Day %2 - %3").arg(phase, day.title(), date);
}

void ReportActorSchedule::layOutDay(ReportLayout& layout, const Row& row, const BoardDates& dates,
                                    QColor& separatorColor) const {
    // Without a calendar no day counts as shooting, whatever its accounting number; this agrees
    // with the "Unscheduled" labels of dayLabel.
    const bool shooting =
        !row.stripBoard->calendarUUID().isEmpty() && row.day->accountingDayNumber() != 0;
    const QRectF bar(row.rect.x(), row.rect.y(), row.rect.width(), row.rect.height() - 4.0);
    layout.addStrokeBox(bar, 4.0, shooting ? Qt::black : Qt::white);
    layout.addFillBox(bar, Qt::black);
    const QFont labelFont = kestrin::BundledFonts::generalFont(kScheduleTitleFontSize, true);
    const QString label = dayLabel(*row.stripBoard, dates, *row.day);
    const qreal labelHeight = kestrin::oneLineSize(label, labelFont).height();
    layout.addText(QRectF(bar.x(), bar.y(), bar.width(), labelHeight), label, labelFont,
                   Qt::AlignHCenter, shooting ? QColor(Qt::white) : QColor(Qt::lightGray));
    // Handed back to layOutBody, which draws the line under this bar with it and keeps it for the
    // strips that follow, until another day bar or a new page changes it.
    separatorColor = shooting ? Qt::black : Qt::white;
}

void ReportActorSchedule::layOutStrip(ReportLayout& layout, const Row& row) const {
    kestrin::Production& file = *production();
    const kestrin::Strip& strip = *row.strip;
    const qreal left = leftMargin();
    const qreal y = row.rect.top();
    const qreal inner = innerWidth();
    const qreal headingWidth = widthForSceneHeading();

    QString title = strip.title();
    // The production type is tested first, so the setting is read only for a series. Title "12"
    // with episode number 3 becomes "12 (3)".
    if (file.productionType() == kestrin::kSeriesProductionType &&
        kestrin::settingValueForKey(file,
                                    QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries)) ==
            QStringLiteral("Y")) {
        title = QStringLiteral("%1 (%2)").arg(strip.title(), kestrin::episodeNumber(file, strip));
    }

    kestrin::RetainedRecords<kestrin::StripScene> stripScenes(file);
    kestrin::retainStripScenesForStripUUID(file, stripScenes.list(), strip.stripUUID());
    if (!stripScenes.empty()) {
        const kestrin::ScenePtr scene =
            kestrin::getRecordForUUID<kestrin::Scene>(file, stripScenes.front()->sceneUUID());
        const QString heading = scene ? kestrin::sceneHeadingShort(*scene) : QString();
        // Cut to whole points, 25.6 to 25, and used both as the heading's height and as the offset
        // of the description beneath it.
        const qreal headingHeight = std::trunc(heightOf(heading, headingWidth, font()));
        layout.addText(QRectF(left + 4, y, 54, 12), title, font());
        // The title's column starts at 4 and is 54 wide, so the heading begins exactly where it
        // ends, at 58.
        layout.addText(QRectF(left + 58, y, headingWidth, headingHeight), heading, font());
        layout.addText(QRectF(left + 58, y + headingHeight, headingWidth,
                              heightOf(strip.description(), 0.39 * inner, font())),
                       strip.description(), font());
    } else {
        // A strip without scenes has no heading: its title takes the heading's width, the
        // description starts 12 points lower, and the scheduled time, not drawn for strips with
        // scenes, gets a column of its own.
        const qreal descriptionHeight = heightOf(strip.description(), 0.51 * inner, font());
        layout.addText(QRectF(left + 4, y, headingWidth, descriptionHeight), title, font());
        // Counted back from the right margin: paper 612, margin 36 and inner width 500 give 612 -
        // 36 - 2 - 140 - 142 = 292.
        const qreal timeX = paperWidth() - rightMargin() - 2.0 - 0.28 * inner - 142.0;
        layout.addText(QRectF(timeX, y, 44, 12),
                       kestrin::localizedTimeFromDate(strip.scheduledTime()), font(),
                       Qt::AlignHCenter);
        layout.addText(QRectF(left + 4, y + 12, headingWidth, descriptionHeight),
                       strip.description(), font());
    }
    const QString location = locationText(strip);
    // Fills the right 45% of the inner width and stops 4 points short of the margin. With the
    // numbers above it runs from 351 to 572, the margin being at 576.
    layout.addText(QRectF(paperWidth() - rightMargin() - 0.45 * inner, y, 0.45 * inner - 4.0,
                          std::max(12.0, heightOf(location, 0.28 * inner, font()))),
                   location, font());
}

qint64 ReportActorSchedule::layOutBody(ReportLayout& layout) {
    kestrin::Production& file = *production();
    // Height for day and strip rows on one page. Paper 792, margins of 36 and a header of 60 leave
    // 792 - 72 - 60 - 16 = 644.
    const qreal usable =
        paperHeight() - topMargin() - bottomMargin() - qreal(totalHeaderHeight()) - 12.0 - 4.0;
    const qreal header = qreal(totalHeaderHeight());
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    // Starts at 0 because the first row, a board, opens page one. With no rows the result stays 0;
    // printActorSchedule returns before making the report when the actor has no boards.
    qint64 pages = 0;
    qreal y = topMargin() + header;
    qreal remaining = usable;
    QColor separatorColor = Qt::black;
    const auto newPage = [&] {
        ++pages;
        // Pages lie below one another in a single coordinate space, so y includes the pages
        // before. With the figures above, page 1 starts its rows at 96 and page 2 at 888.
        y = topMargin() + paperHeight() * qreal(pages - 1) + header;
        remaining = usable;
        // Each page's header leaves the colour black.
        separatorColor = Qt::black;
    };
    // Outside the loop so that the day rows can use what their board's row looked up; each board
    // replaces both values.
    BoardDates dates;
    const auto separate = [&](const QRectF& rect) {
        layout.addLine(QPointF(left, rect.bottom()),
                       QPointF(paperWidth() - rightMargin(), rect.bottom()), 1.0, separatorColor);
    };

    // By reference, because the rectangles are written back into m_rows.
    for (Row& row : m_rows) {
        switch (row.kind) {
            case Row::Kind::StripBoard:
                newPage();
                // The band sits in the 24 points above y, at the foot of the header's space, so it
                // takes nothing from the height left for rows.
                row.rect = QRectF(left, y - kBoardBandHeight, width, kBoardBandHeight);
                dates.phase = kestrin::getPhaseForUUID(file, row.stripBoard->phaseUUID());
                dates.calendarPhase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
                    file, row.stripBoard->calendarUUID(), row.stripBoard->phaseUUID());
                layout.addText(row.rect, row.stripBoard->title(),
                               kestrin::BundledFonts::generalFont(kScheduleTitleFontSize, true),
                               Qt::AlignHCenter);
                break;
            case Row::Kind::Day:
                // A row that fits exactly stays: with 21 points left the bar is still placed here.
                if (remaining < kDayHeight) {
                    newPage();
                }
                row.rect = QRectF(left + 2, y, width - 4, kDayHeight);
                y += kDayHeight;
                remaining -= kDayHeight;
                layOutDay(layout, row, dates, separatorColor);
                separate(row.rect);
                break;
            case Row::Kind::Strip: {
                const qreal height = determineRowHeightForStrip(*row.strip);
                // Tested once only. A strip taller than a whole page is placed on the new page all
                // the same and leaves remaining negative: 644 - 700 = -56, so the next day or
                // strip opens another page.
                if (remaining < height) {
                    newPage();
                }
                row.rect = QRectF(left + 2, y, width - 4, height);
                y += height;
                remaining -= height;
                // The rectangle must be set by now, since layOutStrip takes its top from it.
                layOutStrip(layout, row);
                separate(row.rect);
                break;
            }
        }
    }
    return pages;
}

}  // namespace tarvo
