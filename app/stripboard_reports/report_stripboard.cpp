// Rows are placed where the running total puts them: a row that fits the room left stays, a taller
// one starts a new page; pages after the first have no header.

#include "app/stripboard_reports/report_stripboard.h"
#include "app/common/record_lookup.h"

#include "app/common/schedule_colors.h"
#include "app/reports/held_lookup_lists.h"
#include "app/reports/report_layout.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "app/stripboard/end_of_strip_board_day.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/shot_look.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_shot_repository.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

using namespace kestrin;

namespace {

// The items a row adds at most: its box (a frame and a fill), and in the standard layout its
// column lines and texts besides.
constexpr std::size_t kItemsOfRowBox = 2;
// A scene strip in the standard layout draws five column lines and up to eleven texts, so 2 + 5 +
// 13 = 20 covers it. Marker rows and shot rows add fewer items and are counted at the same figure.
// It only sizes a reservation; keep it an upper bound when adding cells to drawStrip.
constexpr std::size_t kItemsOfStandardRow = kItemsOfRowBox + 5 + 13;

// Empty text measures 0, not one line. Callers that need a line kept free for it clamp the result
// to 12 themselves.
qreal heightOf(const QString& text, qreal width, const QFont& font) {
    return text.isEmpty() ? 0.0 : heightForWidth(text, static_cast<float>(width), font);
}

// A strip without a location key and one whose location record is not found both give an empty
// text, which measures 0 and is left out by drawStrip.
QString locationText(Production& production, const Strip& strip) {
    const auto location = strip.locationUUID().isEmpty()
                              ? nullptr
                              : getRecordForUUID<Location>(production, strip.locationUUID());
    return location ? locationWithAddress(*location) : QString();
}

}  // namespace

// The finished report is built inside the constructor. setUp has to come first, because layout
// reads the styles, faces and phase texts it fills, and the rows must be gathered before
// layOutReport places them.
ReportStripboard::ReportStripboard(Production& production, const StripBoardPtr& stripBoard,
                                   const MasterReportSettingPtr& settings, bool useColor,
                                   const StripBoardDay& firstDay, const StripBoardDay& lastDay,
                                   bool includeShots)
    : BaseReport(production, settings, stripBoard->title(), 0, false),
      m_production(production),
      m_stripBoard(stripBoard),
      m_useColor(useColor),
      m_includeShots(includeShots) {
    // The snapshot and the held lists are locals of the constructor, so they stay alive through
    // set-up, gathering and layout, and are released when it ends.
    const kestrin::ReadSnapshot reading(production.database());
    const HeldLookupLists held(production, stripBoard->stripBoardUUID());
    setUp();
    gatherRows(firstDay, lastDay);
    layOutReport();
}

// Prints just the selected rows, in the order given, with no day range. No shot rows are made
// here, so strips appear without their shots.
ReportStripboard::ReportStripboard(Production& production, const StripBoardPtr& stripBoard,
                                   const MasterReportSettingPtr& settings, bool useColor,
                                   const std::vector<ScheduledEntity>& selectedRows)
    : BaseReport(production, settings, stripBoard->title(), 0, false),
      m_production(production),
      m_stripBoard(stripBoard),
      m_useColor(useColor) {
    const kestrin::ReadSnapshot reading(production.database());
    const HeldLookupLists held(production);
    setUp();
    for (const ScheduledEntity& entity : selectedRows) {
        // An entity that names a kind but carries no record of it is skipped, since the later
        // steps dereference the row's day or strip without checking.
        if (entity.isDay() && entity.day()) {
            m_rows.push_back(
                Row{Row::Kind::Day, entity.day(), nullptr, nullptr, QRectF(), std::nullopt});
        } else if (entity.isEndOfDay() && entity.endOfDay() && entity.endOfDay()->stripBoardDay()) {
            // The row keeps the day itself and not the end-of-day entity, so layOutBody can treat
            // both kinds of marker row alike.
            m_rows.push_back(Row{Row::Kind::EndOfDay, entity.endOfDay()->stripBoardDay(), nullptr,
                                 nullptr, QRectF(), std::nullopt});
        } else if (entity.isStrip() && entity.strip()) {
            m_rows.push_back(
                Row{Row::Kind::Strip, nullptr, entity.strip(), nullptr, QRectF(), std::nullopt});
        }
    }
    layOutReport();
}

// Reads what is the same for every row, once. Both constructors call it before layout.
void ReportStripboard::setUp() {
    m_phaseTitle = titleForPhaseUUID(m_production, m_stripBoard->phaseUUID());
    if (!m_stripBoard->calendarUUID().isEmpty()) {
        // With no calendar, or no such phase in it, the start date keeps its initial value.
        // dayDate counts from this date.
        if (const auto phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
                m_production, m_stripBoard->calendarUUID(), m_stripBoard->phaseUUID())) {
            m_startDate = phase->startDate();
        }
    }
    // Every strip printed is one of the board's: their scenes, cast and elements are read for the
    // board.
    m_textSources = StripTextSources::forStripBoard(*m_stripBoard);
    retainStyle(m_stripBoard->sceneBasedStripStyleUUID(), m_sceneStyleFields, &m_sceneStyled);
    retainStyle(m_stripBoard->nonSceneBasedStripStyleUUID(), m_nonSceneStyleFields,
                &m_nonSceneStyled);
    // Each style's face at the page's width, built once; every strip of the style fills a copy.
    const int width = static_cast<int>(printableWidth() - 4);
    // The faces are built here without any strip's texts. The width is cut to whole points, and is
    // the printable width less 4, the same width the rows get in layOutBody.
    if (m_sceneStyled) {
        m_sceneFace = buildStripFace(m_sceneStyleFields.list(), width);
    }
    if (m_nonSceneStyled) {
        m_nonSceneFace = buildStripFace(m_nonSceneStyleFields.list(), width);
    }
}

// Loads a style's fields and reports through `styled` whether the style exists. The flag is what
// styleFieldsForStrip goes by, so a style that exists but has no fields still counts as styled.
void ReportStripboard::retainStyle(const QString& styleUUID,
                                   RetainedRecords<StripStyleField>& fields, bool* styled) {
    // A key naming no style prints the standard layout.
    *styled = !styleUUID.isEmpty() && getRecordForUUID<StripStyle>(m_production, styleUUID);
    if (*styled) {
        retainStripStyleFieldsForStripStyleUUID(m_production, fields.list(), styleUUID);
        sortWithComparison(fields.list(), &sortByTopLeft);
    }
}

// Returns the member list itself, not a copy: filledStripFace compares its address to find the
// face already built for it. Null means the strip has no style to print with, which holds for
// banners too.
const RecordList<StripStyleField>* ReportStripboard::styleFieldsForStrip(const Strip& strip) const {
    if (strip.stripType() == kestrin::kSceneStrip && m_sceneStyled) {
        return &m_sceneStyleFields.list();
    }
    if (strip.stripType() == kestrin::kNonSceneStrip && m_nonSceneStyled) {
        return &m_nonSceneStyleFields.list();
    }
    return nullptr;
}

// Stretches a style's face to the given width by sharing the difference among the fields of each
// line in proportion to their widths. On a page narrower than the face the difference is negative
// and the fields shrink.
StripFace ReportStripboard::buildStripFace(const RecordList<StripStyleField>& fields, int width) {
    StripFace face = StripFace::build(fields);
    const qreal extra = width - face.frame.width();
    if (extra == 0) {
        return face;
    }
    // Lines of fields are looked up by their exact top: 4, 25, 46 and so on. The first top with no
    // field ends the loop, which has no other bound.
    for (int top = 4;; top += 21) {
        qreal total = 0;
        std::vector<const StripStyleField*> line;
        for (const auto& field : fields) {
            if (field->positionTop() == top) {
                line.push_back(field.get());
                total += qreal(field->width());
            }
        }
        if (line.empty()) {
            break;
        }
        // A line whose fields have no width cannot share anything out, and dividing by its total
        // would fail. The next line is still tried.
        if (total <= 0) {
            continue;
        }
        for (const StripStyleField* styleField : line) {
            // Shares are cut to whole points. With fields 100 and 300 wide and 50 points to add,
            // the first gets 12 (from 12.5) and the second 37 (from 37.5), leaving one point
            // unused at the right.
            const qreal add = std::trunc(qreal(styleField->width()) / total * extra);
            for (StripFaceField& grown : face.fields) {
                if (grown.fieldType != styleField->fieldType()) {
                    continue;
                }
                // The field's frame and its value's frame grow by the same amount. The value's
                // frame is relative to the field's, so it needs no move when the field is shifted.
                grown.frame.setWidth(grown.frame.width() + add);
                grown.valueFrame.setWidth(grown.valueFrame.width() + add);
                // Fields further right on the same line make room for the growth, so neighbours
                // keep their distance. In the example above the second field moves right by 12
                // before it grows itself.
                for (StripFaceField& moved : face.fields) {
                    if (moved.frame.y() == grown.frame.y() && moved.frame.x() > grown.frame.x()) {
                        moved.frame.translate(add, 0);
                    }
                }
            }
        }
    }
    return face;
}

// Takes a copy of the prebuilt face for the strip's style and writes the strip's texts into it.
// The copy matters: filling the shared face would leave one strip's texts in the next. A list that
// is neither of the two styles' gets a face built on the spot.
StripFace ReportStripboard::filledStripFace(const Strip& strip,
                                            const RecordList<StripStyleField>& fields) const {
    StripFace face = &fields == &m_sceneStyleFields.list() && m_sceneStyled ? m_sceneFace
                     : &fields == &m_nonSceneStyleFields.list() && m_nonSceneStyled
                         ? m_nonSceneFace
                         : buildStripFace(fields, static_cast<int>(printableWidth() - 4));
    CustomStripUtilities::fillInStripFace(face, strip, fields, *m_stripBoard, &m_textSources);
    return face;
}

// Adds a strip's row and, directly after it, its shots in their sort order. Shots need both the
// caller's consent and the report's own option. A key that finds no strip adds nothing.
void ReportStripboard::appendStrip(const QString& stripUUID, bool withShots) {
    const StripPtr strip = getRecordForUUID<Strip>(m_production, stripUUID);
    if (!strip) {
        return;
    }
    m_rows.push_back(Row{Row::Kind::Strip, nullptr, strip, nullptr, QRectF(), std::nullopt});
    if (!withShots || !m_includeShots) {
        return;
    }
    RetainedRecords<StripShot> shots(m_production);
    retainStripShotsForStripUUID(m_production, shots.list(), stripUUID);
    sortWithComparison(shots.list(), &kestrin::sortBySortOrder);
    for (const auto& shot : shots.list()) {
        m_rows.push_back(Row{Row::Kind::Shot, nullptr, nullptr, shot, QRectF(), std::nullopt});
    }
}

// Walks the board's days in phase order, from firstDay up to and including lastDay. If lastDay
// comes before firstDay in that order, the walk ends before the range opens and no rows result.
void ReportStripboard::gatherRows(const StripBoardDay& firstDay, const StripBoardDay& lastDay) {
    const bool endOfDay =
        settingValueForKey(m_production, QString::fromLatin1(TRIncludeEndOfDayBanner)) ==
        QStringLiteral("Y");
    RetainedRecords<StripBoardDay> days(m_production);
    retainStripBoardDaysForStripBoardUUID(m_production, days.list(),
                                          m_stripBoard->stripBoardUUID());
    sortWithComparison(days.list(), &sortByPhaseDayNumber);
    bool inRange = false;
    for (size_t index = 0; index < days.list().size(); ++index) {
        const StripBoardDayPtr day = days.list()[index];
        if (!inRange && day->stripBoardDayUUID() == firstDay.stripBoardDayUUID()) {
            inRange = true;
            if (index == 0) {
                // The strips at the head of the board stand above its first day.
                RetainedRecords<StripBoardDayStrip> head(m_production);
                // Strips at the head are stored as placements whose day key is the board's own
                // UUID, hence the board key passed where a day's is expected.
                retainStripBoardDayStripsForStripBoardDayUUID(m_production, head.list(),
                                                              m_stripBoard->stripBoardUUID());
                sortStripBoardDayStripListBySortOrder(head.list());
                for (const auto& placement : head.list()) {
                    appendStrip(placement->stripUUID(), false);
                }
            }
        }
        if (inRange) {
            RetainedRecords<StripBoardDayStrip> placements(m_production);
            // With the banner setting on, a day's strips are read in two groups, before and after
            // its banner. With it off, one list holds them all and `after` stays empty.
            if (endOfDay) {
                retainStripBoardDayStripsBeforeEndOfDayBanner(m_production, placements.list(),
                                                              day->stripBoardDayUUID());
            } else {
                retainStripBoardDayStripsForStripBoardDayUUID(m_production, placements.list(),
                                                              day->stripBoardDayUUID());
            }
            sortStripBoardDayStripListBySortOrder(placements.list());
            RetainedRecords<StripBoardDayStrip> after(m_production);
            if (endOfDay) {
                retainStripBoardDayStripsAfterEndOfDayBanner(m_production, after.list(),
                                                             day->stripBoardDayUUID());
                sortStripBoardDayStripListBySortOrder(after.list());
            }
            // A day off whose strips all stand after its banner still prints, with them under
            // its banner: the board's window shows those strips, and leaving the day out would
            // drop them from the paper.
            const bool qualifies = day->accountingDayNumber() > 0 ||
                                   (day->accountingDayNumber() == 0 &&
                                    (!placements.list().empty() || !after.list().empty()));
            // A day with accounting number 3 gets its row even when it has no strips. A day
            // numbered 0 gets one only if at least one strip stands in it.
            if (qualifies) {
                m_rows.push_back(
                    Row{Row::Kind::Day, day, nullptr, nullptr, QRectF(), std::nullopt});
            }
            for (const auto& placement : placements.list()) {
                appendStrip(placement->stripUUID(), true);
            }
            // The banner depends on the same test as the day row, so it cannot appear without its
            // day above it. Strips under it are printed without their shots.
            if (endOfDay && qualifies) {
                m_rows.push_back(
                    Row{Row::Kind::EndOfDay, day, nullptr, nullptr, QRectF(), std::nullopt});
                for (const auto& placement : after.list()) {
                    appendStrip(placement->stripUUID(), false);
                }
            }
        }
        // Tested after the day's rows are added, so the last day is included and a range of one
        // day works.
        if (day->stripBoardDayUUID() == lastDay.stripBoardDayUUID()) {
            return;
        }
    }
}

// The 265 is the 58 points at which drawStrip starts the heading plus the 207 from the location
// column back to the first separator. At a printable width of 540 this gives 0.72 * 536 - 265,
// about 120.9. Change it together with those offsets.
float ReportStripboard::widthForSceneHeading() const {
    return 0.72f * (printableWidth() - 4) - 265;
}

// Here 147 is the title's start at 4 plus the 143 back to the first separator. The title is thus
// 118 wider than a scene heading: 54 from starting further left and 64 from the day/night column
// that these strips lack.
float ReportStripboard::widthForNonSceneTitle() const {
    return 0.72f * (printableWidth() - 4) - 147;
}

// The tallest column decides the height of a strip in the standard layout. The widths measured
// here (54 for markers, 70 for characters, 0.28 of the row for the location) are those of the
// cells in drawStrip, and must change with them.
float ReportStripboard::determineRowHeightForStrip(const Strip& strip) const {
    RetainedRecords<StripScene> scenes(m_production);
    retainStripScenesForStripUUID(m_production, scenes.list(), strip.stripUUID());
    const bool hasScenes = !scenes.list().empty();
    const qreal width = hasScenes ? widthForSceneHeading() : widthForNonSceneTitle();
    const qreal title = heightOf(
        hasScenes ? stripSceneHeadingShort(m_production, strip) : strip.title(), width, font());
    const qreal description = std::max<qreal>(12, heightOf(strip.description(), width, font()));
    const qreal markers =
        heightOf(markersForStripUUID(m_production, strip.stripUUID()), 54, font());
    const qreal locationWidth = 0.28 * (printableWidth() - 4);
    const qreal location = heightOf(locationText(m_production, strip), locationWidth, font());
    const qreal cast =
        heightOf(characterNumbersInStripUUID(m_production, strip.stripUUID()), 70, font());
    // For a heading of 10, a description of 24, a location of 12, characters of 20 and no markers,
    // the candidates are 20, 12 + 6 = 18 and 10 + 24 + 6 = 40, so the row is 40 high. The 30 is
    // the least any strip gets here. The 6 includes the 4 points drawRowBox leaves blank.
    return static_cast<float>(
        std::max({cast, std::max<qreal>(12, location) + 6,
                  std::max<qreal>(30, title + std::max({12.0, markers, description}) + 6)}));
}

// Picks the day's name and sets `working`, which the callers use to choose colours. The flag is
// set before the first return, so a day with its own title still gets the right one. On a board
// without a calendar it is false for every day.
QString ReportStripboard::dayName(const StripBoardDay& day, bool* working) const {
    const bool calendar = !m_stripBoard->calendarUUID().isEmpty();
    *working = calendar && day.accountingDayNumber() != 0;
    if (!day.title().isEmpty()) {
        return day.title();
    }
    // Without a calendar the day is named by its position in the phase. With one, the accounting
    // number counts: with the phase title "Shoot", number 3 gives "Shoot Day 3" and number 0 gives
    // "Non-Shoot Day".
    if (!calendar) {
        return Tr::tr("Day %1").arg(day.phaseDayNumber());
    }
    if (*working) {
        return Tr::tr("%1 Day %2").arg(m_phaseTitle, QString::number(day.accountingDayNumber()));
    }
    return Tr::tr("Non-%1 Day").arg(m_phaseTitle);
}

// Both callers ask for a date only when the board has a calendar; otherwise there is no start date
// to count from.
QString ReportStripboard::dayDate(const StripBoardDay& day) const {
    return localizedShortDateStringWithWeekdayForDays(day.phaseDayNumber(), m_startDate);
}

QString ReportStripboard::dayText(const StripBoardDay& day, bool* working) const {
    const QString name = dayName(day, working);
    QString text = m_stripBoard->calendarUUID().isEmpty()
                       ? Tr::tr("%1 - Unscheduled").arg(name)
                       : Tr::tr("%1 - %2").arg(name, dayDate(day));
    // The call time is shown only when the day also has at least one call sheet. The time is
    // tested first, which spares the query for days without one.
    if (!day.crewCallTime().isEmpty()) {
        RetainedRecords<CallSheet> sheets(m_production);
        retainCallSheetsForStripBoardDayUUID(m_production, sheets.list(), day.stripBoardDayUUID());
        if (!sheets.list().empty()) {
            text += Tr::tr(" - Call: %1").arg(localizedTimeFromDate(day.crewCallTime()));
        }
    }
    return text;
}

// Unlike the day row, this text leaves out the date part altogether on a board without a calendar.
// The page count is added in both cases.
QString ReportStripboard::endOfDayText(const StripBoardDay& day, bool* working) const {
    const QString name = dayName(day, working);
    const QString text = m_stripBoard->calendarUUID().isEmpty()
                             ? Tr::tr("End of %1").arg(name)
                             : Tr::tr("End of %1 - %2").arg(name, dayDate(day));
    return text +
           Tr::tr(" - %1 Pages")
               .arg(pagesForStripsInStripBoardDayUUID(m_production, day.stripBoardDayUUID()));
}

// Works in two passes. The first gives each row its height, page and rectangle, and each styled
// strip its filled face; the second draws from these. Splitting them lets the item count be known
// before anything is drawn. Returns the number of pages, at least 1 even without rows.
qint64 ReportStripboard::layOutBody(ReportLayout& layout) {
    const qreal height = paperHeight();
    qint64 pages = 1;
    qreal y = topMargin() + qreal(totalHeaderHeight());
    // On paper 792 high with margins of 36 and a header of 60, the first page has 792 - 72 - 60 -
    // 16 = 644 points for rows. Later pages have 704, as newPage leaves the header out.
    qreal room = height - topMargin() - bottomMargin() - qreal(totalHeaderHeight()) - 12 - 4;
    // Pages lie one below another in a single coordinate space. With 792 high paper and a top
    // margin of 36, the third page's rows start at 792 * 2 + 36 = 1620.
    const auto newPage = [&] {
        ++pages;
        room = height - topMargin() - bottomMargin() - 12 - 4;
        y = height * qreal(pages - 1) + topMargin();
    };
    const qreal x = leftMargin() + 2;
    const qreal width = printableWidth() - 4;
    // The faces' texts are measured on the lines their items then draw, each text laid out once.
    m_textSources.measure = [&layout](const QString& text, float within, const QFont& font) {
        return text.isEmpty() ? 0.0f : float(layout.textHeight(text, within, font));
    };
    for (Row& row : m_rows) {
        qreal rowHeight = kMarkerRowHeight;
        if (row.kind == Row::Kind::Day || row.kind == Row::Kind::EndOfDay) {
            // Marker rows have a fixed height, so they need no measuring and are never cut.
            if (room < kMarkerRowHeight) {
                newPage();
            }
        } else {
            if (row.kind == Row::Kind::Shot) {
                // Shots are measured at nine tenths of the width because drawShot keeps the first
                // tenth for the shot look. The two must agree or long descriptions would not fit
                // their row.
                rowHeight = heightOf(row.shot->description(), 0.9 * width, font()) + 6;
            } else {
                rowHeight = layOutStripRow(row);
            }
            // After a page break only a row taller than the full page still exceeds the room. It
            // is then cut to the room, which drops to 0, so the next row opens another page.
            if (rowHeight > room) {
                newPage();
            }
            // A row taller than a whole page is cut at the page's foot, inside its frame.
            rowHeight = std::min(rowHeight, room);
        }
        // The rectangle includes the blank space under the row's box, and the room and y advance
        // by the same height, so rows neither overlap nor leave gaps in the count.
        row.rect = QRectF(x, y, width, rowHeight);
        room -= rowHeight;
        y += rowHeight;
    }
    // The function holds a reference to this call's layout, while m_textSources belongs to the
    // report and lives on. Clearing it keeps a later use from reaching a layout that is gone.
    m_textSources.measure = nullptr;
    // Room for the items of every row, so that laying out moves none.
    std::size_t items = layout.items().size();
    for (const Row& row : m_rows) {
        // A styled field adds up to two texts, its label and its value, besides the row's box.
        items += row.face ? kItemsOfRowBox + 2 * row.face->fields.size() : kItemsOfStandardRow;
    }
    layout.reserve(items);
    // The four day-row colour sets, each read once.
    std::map<ScheduleColors::Set, ColorScheme> dayColors;
    for (const Row& row : m_rows) {
        bool working = false;
        switch (row.kind) {
            case Row::Kind::Day:
            case Row::Kind::EndOfDay: {
                const QString text = row.kind == Row::Kind::Day ? dayText(*row.day, &working)
                                                                : endOfDayText(*row.day, &working);
                ColorScheme colors;
                if (m_useColor) {
                    using Set = ScheduleColors::Set;
                    const Set set = row.kind == Row::Kind::Day
                                        ? (working ? Set::DayBreak : Set::Blocked)
                                        : (working ? Set::EndOfDay : Set::EndOfBlocked);
                    // A set is read from the settings when the first row needs it, so sets no row
                    // uses are not read at all.
                    auto known = dayColors.find(set);
                    if (known == dayColors.end()) {
                        known =
                            dayColors.emplace(set, ScheduleColors::settingScheme(m_production, set))
                                .first;
                    }
                    colors = known->second;
                } else {
                    colors = working ? ColorScheme{Qt::black, Qt::black, Qt::white}
                                     : ColorScheme{Qt::black, Qt::white, Qt::lightGray};
                }
                drawMarkerRow(layout, row.rect, text, colors);
                break;
            }
            case Row::Kind::Strip:
                drawStripRow(layout, row);
                break;
            case Row::Kind::Shot:
                drawShot(layout, row);
                break;
        }
    }
    return pages;
}

// Returns the height the strip asks for, before any cut at the page's foot, and fills the row's
// face if its type has a style. drawStripRow later goes by whether that face is set. Types without
// a standard layout, such as banners, take a marker row's height.
qreal ReportStripboard::layOutStripRow(Row& row) const {
    const Strip& strip = *row.strip;
    // Drops a face from an earlier layout, so that the row cannot be drawn styled when its strip
    // now has no style.
    row.face.reset();
    if (const auto* fields = styleFieldsForStrip(strip)) {
        row.face = filledStripFace(strip, *fields);
        return row.face->frame.height();
    }
    if (strip.stripType() == kestrin::kSceneStrip || strip.stripType() == kestrin::kNonSceneStrip) {
        return determineRowHeightForStrip(strip);
    }
    return kMarkerRowHeight;
}

// Mirrors the choices made in layOutStripRow, so each strip is drawn in the layout its height was
// measured for.
void ReportStripboard::drawStripRow(ReportLayout& layout, const Row& row) const {
    const Strip& strip = *row.strip;
    if (strip.stripType() == kestrin::kBannerStrip) {
        const ColorScheme colors = m_useColor ? ScheduleColors::stripScheme(strip)
                                              : ColorScheme{Qt::black, Qt::black, Qt::white};
        drawMarkerRow(layout, row.rect, strip.title(), colors);
    } else if (row.face) {
        drawCustomStrip(layout, *row.face, row);
    } else if (strip.stripType() == kestrin::kSceneStrip ||
               strip.stripType() == kestrin::kNonSceneStrip) {
        drawStrip(layout, row);
    }
}

// Scene strips get their colours through m_sceneSchemes and the others from their own scheme.
// drawStrip asks only when printing in colour, drawCustomStrip in both modes.
ColorScheme ReportStripboard::stripColors(const Strip& strip) const {
    return strip.stripType() == kestrin::kSceneStrip
               ? m_sceneSchemes.sceneScheme(m_production, strip)
               : ScheduleColors::stripScheme(strip);
}

// The box is 4 points shorter than the row, which leaves the gap between rows: a row of 30 at y
// 100 is boxed from 100 to 126. The box is returned so that callers can end separators and texts
// at its real foot.
QRectF ReportStripboard::drawRowBox(ReportLayout& layout, const QRectF& rect,
                                    const ColorScheme& colors) {
    const QRectF box(rect.x(), rect.y(), rect.width(), rect.height() - 4);
    layout.addStrokeBox(box, 4, colors.border);
    layout.addFillBox(box, colors.fill);
    return box;
}

void ReportStripboard::addHeaderForPage(ReportLayout& layout, qint64 page) {
    // Only the first page carries the header.
    if (page == 0) {
        BaseReport::addHeaderForPage(layout, page);
    }
}

void ReportStripboard::addFooterForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addFooterForPage(layout, page);
    // Pages count from 0. Those without a header carry the board's title at the foot instead: on
    // paper 792 high with a bottom margin of 36, page 1 has it at 1584 - 36 - 15 = 1533.
    if (page > 0) {
        layout.addText(QRectF(leftMargin(), paperHeight() * qreal(page + 1) - bottomMargin() - 15,
                              printableWidth(), 15),
                       m_stripBoard->title(), font());
    }
}

// Draws day rows, end-of-day rows and banner strips: one centred line in 14 point bold. In a row
// of 30 with a line height of 18, the text starts 2 + (30 - 4 - 18) / 2 = 6 points below the row's
// top.
void ReportStripboard::drawMarkerRow(ReportLayout& layout, const QRectF& rect, const QString& text,
                                     const ColorScheme& colors) const {
    drawRowBox(layout, rect, colors);
    QFont bold = boldFont();
    bold.setPointSizeF(14);
    const qreal line = QFontMetricsF(bold).height();
    layout.addText(
        QRectF(rect.x(), rect.y() + 2 + (rect.height() - 4 - line) / 2, rect.width(), line), text,
        bold, Qt::AlignHCenter, colors.text);
}

QString ReportStripboard::sceneHeading(const Strip& strip) const {
    RetainedRecords<StripScene> scenes(m_production);
    retainStripScenesForStripUUID(m_production, scenes.list(), strip.stripUUID());
    const QString heading = stripSceneHeadingShort(m_production, strip);
    if (!heading.isEmpty()) {
        // A heading "INT. KITCHEN" on a strip with two or more scenes prints as "INT. KITCHEN *".
        return scenes.list().size() >= 2 ? QStringLiteral("%1 *").arg(heading) : heading;
    }
    if (scenes.list().empty()) {
        return QString();
    }
    // When the strip has no short heading of its own, the first scene in the list supplies one,
    // without the star. If that record is not found the heading is empty.
    const auto scene = getRecordForUUID<Scene>(m_production, scenes.list().front()->sceneUUID());
    return scene ? sceneHeadingShort(*scene) : QString();
}

// Draws a strip in the standard layout. `column` is the left edge of the location column, and the
// narrow columns are placed by fixed distances back from it, so the heading or title takes up
// whatever width the page has to spare.
void ReportStripboard::drawStrip(ReportLayout& layout, const Row& row) const {
    const Strip& strip = *row.strip;
    const bool scene = strip.stripType() == kestrin::kSceneStrip;
    const ColorScheme colors =
        m_useColor ? stripColors(strip) : ColorScheme{Qt::white, Qt::black, Qt::black};
    const qreal y = row.rect.y();
    const qreal drawn = drawRowBox(layout, row.rect, colors).height();
    const qreal left = leftMargin();
    const qreal right = paperWidth() - rightMargin() - 2;
    const qreal location = 0.28 * (printableWidth() - 4);
    const qreal column = right - location;
    const std::vector<qreal> separators =
        scene ? std::vector<qreal>{column - 207, column - 143, column - 99, column - 27, column}
              : std::vector<qreal>{column - 143, column - 99, column - 27, column};
    // Separators run to the foot of the box, not of the row, so they stay out of the gap below it.
    for (const qreal at : separators) {
        layout.addLine(QPointF(at, y), QPointF(at, y + drawn), 1, colors.border);
    }
    const QFont& text = font();
    const auto cell = [&](const QRectF& rect, const QString& value,
                          Qt::Alignment alignment = Qt::AlignLeft) {
        if (!value.isEmpty()) {
            layout.addText(rect, value, text, alignment, colors.text);
        }
    };
    const QString markers = markersForStripUUID(m_production, strip.stripUUID());
    const qreal markersHeight = std::max<qreal>(12, heightOf(markers, 54, text));
    const QString locationValue = locationText(m_production, strip);
    if (scene) {
        QString title = strip.title();
        if (m_production.productionType() == 2 &&
            settingValueForKey(m_production, QString::fromLatin1(TRIncludeEpisodeNumberInSeries)) ==
                QStringLiteral("Y")) {
            title = QStringLiteral("%1 (%2)").arg(title, episodeNumber(m_production, strip));
        }
        const qreal headingWidth = widthForSceneHeading();
        const QString heading = sceneHeading(strip);
        // The description starts right under the heading, so this height is also its offset. With
        // an empty heading it is 0 and the description moves up to the first line.
        const qreal headingHeight = std::floor(heightOf(heading, headingWidth, text));
        // The continuity day and the extras total stand under the day/night and "BG" of the first
        // line, which an empty heading does not move up into.
        const qreal secondLine =
            std::max(headingHeight, std::floor(heightOf(QStringLiteral("BG"), 25, text)));
        cell(QRectF(left + 4, y, 54, 12), title);
        cell(QRectF(left + 4, y + 12, 54, markersHeight), markers);
        cell(QRectF(left + 58, y, headingWidth, headingHeight), heading);
        cell(QRectF(left + 58, y + headingHeight, headingWidth,
                    heightOf(strip.description(), headingWidth, text)),
             strip.description());
        cell(QRectF(column - 206, y, 64, 12),
             titleForKey<DayNight>(m_production, strip.dayNightUUID()), Qt::AlignHCenter);
        cell(QRectF(column - 206, y + secondLine, 64, 12), strip.continuityDay(), Qt::AlignHCenter);
        cell(QRectF(column - 142, y, 44, 12), stringWithPages(strip.stripEighths()),
             Qt::AlignHCenter);
        const QString cast = characterNumbersInStripUUID(m_production, strip.stripUUID());
        cell(QRectF(column - 97, y, 70, std::floor(heightOf(cast, 70, text))), cast);
        // The count is a number turned to text and so is never empty: a strip without extras shows
        // 0 here, where other cells would be left out.
        cell(QRectF(column - 26, y + secondLine, 25, 12),
             QString::number(totalExtrasForStripUUID(m_production, strip.stripUUID())),
             Qt::AlignHCenter);
    } else {
        const qreal titleWidth = widthForNonSceneTitle();
        cell(QRectF(left + 4, y, titleWidth, heightOf(strip.title(), titleWidth, text)),
             strip.title());
        cell(QRectF(left + 4, y + 12, 54, markersHeight), markers);
        cell(QRectF(left + 4, y + 12, titleWidth, heightOf(strip.description(), titleWidth, text)),
             strip.description());
        // Without a scheduled time the first line of this column stays blank. The duration keeps
        // its place on the second line either way.
        if (!strip.scheduledTime().isEmpty()) {
            cell(QRectF(column - 142, y, 44, 12), localizedTimeFromDate(strip.scheduledTime()),
                 Qt::AlignHCenter);
        }
        cell(QRectF(column - 142, y + 12, 44, 12), stringWithHoursMinutes(strip.durationMinutes()),
             Qt::AlignHCenter);
        cell(QRectF(column - 97, y, 70, 24),
             characterNumbersInStripUUID(m_production, strip.stripUUID()));
        cell(QRectF(column - 26, y + 12, 25, 12),
             QString::number(totalExtrasForStripUUID(m_production, strip.stripUUID())),
             Qt::AlignHCenter);
    }
    // Both kinds of strip share this label and the location. The extras total drawn above belongs
    // under the label, which is why it starts a line lower.
    cell(QRectF(column - 26, y, 25, 12), QStringLiteral("BG"), Qt::AlignHCenter);
    cell(QRectF(column + 2, y, location - 4,
                std::max<qreal>(12, heightOf(locationValue, location, text))),
         locationValue);
}

// Draws the face that layOutStripRow filled. Field frames are relative to the face, and label and
// value frames are relative to their field, so each text is shifted by the row's origin and then
// by its field.
void ReportStripboard::drawCustomStrip(ReportLayout& layout, const StripFace& face,
                                       const Row& row) const {
    // A styled strip keeps its own colours in black and white too.
    const ColorScheme colors = stripColors(*row.strip);
    const QRectF& rect = row.rect;
    const QRectF box = drawRowBox(layout, rect, colors);
    // A face cut at the page's foot keeps its texts inside the box: a field that starts too low
    // for a line is left out, a taller one is cut at the box's foot.
    const bool cut = rect.height() < face.frame.height();
    // For a face of 800 cut to a row of 704, the box ends 700 below the row's top, and a text
    // frame reaching further is shortened to end there. Uncut faces keep their frames as they are.
    const auto within = [&](const QRectF& frame) {
        return cut ? QRectF(frame.topLeft(),
                            QPointF(frame.right(), std::min(frame.bottom(), box.bottom())))
                   : frame;
    };
    // Texts sit 2 points higher than the fields' frames.
    const QPointF origin(rect.x(), rect.y() - 2);
    for (const StripFaceField& field : face.fields) {
        const QPointF at = origin + field.frame.topLeft();
        if (cut && at.y() + StripFace::kFieldHeight > box.bottom()) {
            continue;
        }
        if (!field.label.isEmpty()) {
            layout.addText(within(field.labelFrame.translated(at)), field.label,
                           StripFace::labelFont(), Qt::AlignLeft, colors.text);
        }
        // The value is added even when it is empty, unlike the label, so a field adds one or two
        // items and stays within what layOutBody reserved.
        layout.addText(within(field.valueFrame.translated(at)), field.value, field.valueFont,
                       Qt::AlignLeft, colors.text);
    }
}

// The frame is 1.5 points wider than the row on each side and sits 2 points higher: a row at x 38
// and 536 wide is framed from 36.5 to 575.5. The texts keep to the row's own edges.
void ReportStripboard::drawShot(ReportLayout& layout, const Row& row) const {
    const QRectF& rect = row.rect;
    layout.addStrokeBox(QRectF(rect.x() - 1.5, rect.y() - 2, rect.width() + 3, rect.height()), 1,
                        Qt::lightGray);
    const qreal width = printableWidth() - 4;
    layout.addText(QRectF(leftMargin() + 2, rect.y(), 0.1 * width, rect.height() - 4),
                   titleForKey<ShotLook>(m_production, row.shot->shotLookUUID()), font());
    // Starts where the look's tenth ends and has the width the description was measured at. Of the
    // 6 points added to the row's height, 4 are taken off again here, leaving 2 to spare.
    layout.addText(QRectF(leftMargin() + 2 + 0.1 * width, rect.y(), 0.9 * width, rect.height() - 4),
                   row.shot->description(), font());
}

}  // namespace tarvo
