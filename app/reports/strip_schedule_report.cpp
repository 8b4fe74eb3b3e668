// Rows are laid out from the top of page 0 in one pass: each row kind needs a certain room left on
// the page (days 170, end-of-day rows and banners 20, strips 90, column rows 12, a note its
// height), else it starts the next page, whose header comes from the base view. Only the page
// header repeats: a strip block continued on the next page goes on with its next column row or
// note.

#include "app/reports/strip_schedule_report.h"

#include "app/reports/report_sorting.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tarvo {

namespace {

// Shared by the day rows, the end-of-day rows and the banner titles; the banners use its bold
// form.
constexpr qreal kRowFontSize = 14.0;
// The cursor goes down 20 points for a framed row whose box is 19 high, so the next row starts one
// point below the frame.
constexpr qreal kFramedRowHeight = 20.0;
constexpr qreal kFramedBoxHeight = 19.0;
// A banner also ends with a step of kFramedRowHeight, but its box is lower because it starts below
// the cursor by bannerAdvance().
constexpr qreal kBannerBoxHeight = 16.0;
// About the items a row adds besides its column and note lines.
constexpr std::size_t kItemsOfRow = 8;

}  // namespace

// Loads the board's phase, calendar phase and days but builds no rows: a derived class fills
// mutableRows() and calls setTotalDays() before the report is laid out. A report without rows
// still lays out as one page.
StripScheduleReport::StripScheduleReport(kestrin::Production& production,
                                         const kestrin::StripBoardPtr& stripBoard,
                                         const kestrin::MasterReportSettingPtr& settings,
                                         const QString& reportTitle)
    : BaseReport(production, settings, reportTitle, 0, false),
      m_stripBoard(stripBoard),
      m_days(production) {
    // Either lookup may leave its pointer null. phaseTitle() and dayDate() test for that and give
    // an empty text, so other uses of these members must test as well.
    m_phase = kestrin::getPhaseForUUID(production, stripBoard->phaseUUID());
    m_calendarPhase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, stripBoard->calendarUUID(), stripBoard->phaseUUID());
    // The days are held by m_days for as long as the report lives. They are sorted once here, and
    // boardDays() hands out this order, so the list must not be rearranged later.
    kestrin::retainStripBoardDaysForStripBoardUUID(production, m_days.list(),
                                                   stripBoard->stripBoardUUID());
    kestrin::sortStripBoardDaysByPhaseDayNumber(m_days.list());
}

// Only the exact text "Y" turns the rows on; a missing setting or a lower-case "y" leaves them
// off.
bool StripScheduleReport::endOfDayRowsOn() const {
    return kestrin::settingValueForKey(file(),
                                       QString::fromLatin1(kestrin::TRIncludeEndOfDayBanner)) ==
           QStringLiteral("Y");
}

// Both conditions are needed: outside a series the setting is not even read, so a "Y" stored there
// has no effect.
bool StripScheduleReport::showsEpisodeNumbers() const {
    return file().productionType() == kestrin::kSeriesProductionType &&
           kestrin::settingValueForKey(
               file(), QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries)) ==
               QStringLiteral("Y");
}

QString StripScheduleReport::dayDate(const kestrin::StripBoardDay& day) const {
    if (!m_calendarPhase) {
        return {};
    }
    // The date is worked out from the day's number within the phase and the start date of the
    // calendar phase, which is why a board without a calendar phase has no dates.
    return kestrin::longDateWihFullMonthAndWeekDayForDays(day.phaseDayNumber(),
                                                          m_calendarPhase->startDate());
}

QString StripScheduleReport::pagesOfDay(const kestrin::StripBoardDay& day) const {
    return kestrin::pagesForStripsInStripBoardDayUUID(file(), day.stripBoardDayUUID());
}

// The caller passes the repository function that finds the placements, so one method serves every
// way of choosing a day's strips. The finder fills the list in whatever order it likes; the sort
// afterwards sets the order of the day.
kestrin::RetainedRecords<kestrin::StripBoardDayStrip> StripScheduleReport::sortedPlacements(
    void (*finder)(kestrin::Production&, kestrin::RecordList<kestrin::StripBoardDayStrip>&,
                   const QString&),
    const QString& dayUUID) const {
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(file());
    finder(file(), placements.list(), dayUUID);
    kestrin::sortStripBoardDayStripListBySortOrder(placements.list());
    return placements;
}

// Keeps the order of the UUIDs given. A scene that isn't found adds an empty number instead of
// being left out, so the entries still match the UUIDs one to one.
QString StripScheduleReport::sceneNumbersOf(const QStringList& sceneUUIDs) const {
    const bool withEpisodes = showsEpisodeNumbers();
    QStringList numbers;
    for (const QString& sceneUUID : sceneUUIDs) {
        const kestrin::ScenePtr scene =
            kestrin::getRecordForUUID<kestrin::Scene>(file(), sceneUUID);
        const QString number = scene ? scene->sceneNumber() : QString();
        // Scene 12 of episode 101 becomes "12 (101)". Both values go into one arg() call, so a
        // percent sign inside a scene number is not taken for a placeholder.
        numbers.append(withEpisodes
                           ? QStringLiteral("%1 (%2)").arg(
                                 number, kestrin::episodeNumberForSceneUUID(file(), sceneUUID))
                           : number);
    }
    return numbers.join(QStringLiteral(", "));
}

qreal StripScheduleReport::measuredHeight(ReportLayout& layout, const QString& text, qreal width,
                                          const QFont& font, qreal least, Qt::Alignment alignment) {
    // With a `least` of 12, a measured 12.8 is cut to 12 and stays 12, 8.5 is raised to 12, and
    // 25.6 gives 25.
    const qreal height = std::trunc(layout.textHeight(text, width, font, alignment));
    return height < least + 1.0 ? least : height;
}

// All pages lie in one tall coordinate space, each starting a paper height below the one before.
// The position is worked out from the page index and not added to the old one, so space left
// unused at the foot of a page cannot shift later pages. With paper 800 high, a top margin of 40
// and a header of 60, page 1 starts its body at 40 + 800 + 60 = 900.
void StripScheduleReport::newPage(Cursor& cursor) const {
    ++cursor.page;
    cursor.y = topMargin() + paperHeight() * qreal(cursor.page) + qreal(totalHeaderHeight());
    cursor.remaining = usableHeight();
}

void StripScheduleReport::breakPageUnless(Cursor& cursor, float room) const {
    // A row that needs exactly what is left stays on the page: 20 remaining with a room of 20 does
    // not break.
    if (cursor.remaining < room) {
        newPage(cursor);
    }
}

// Makes no page check of its own, so the caller has to call breakPageUnless() first.
void StripScheduleReport::layOutFramedRow(ReportLayout& layout, const QString& text,
                                          Cursor& cursor) {
    const QFont rowFont = kestrin::BundledFonts::generalFont(kRowFontSize);
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    layout.addStrokeBox(QRectF(left, cursor.y, width, kFramedBoxHeight), 1.0);
    const qreal labelHeight = kestrin::oneLineSize(text, rowFont).height();
    layout.addText(QRectF(left, cursor.y + 11.0 - labelHeight / 2.0, width, labelHeight), text,
                   rowFont, Qt::AlignHCenter);
    // `y` and `remaining` must move by the same amount wherever a row takes space; if only one
    // moved, later page breaks would no longer fit the positions drawn.
    cursor.y += kFramedRowHeight;
    cursor.remaining -= float(kFramedRowHeight);
}

// The caller has already broken the page when needed and says so in `broke`. A banner in mid-page
// first steps down by the advance; one that opens a page skips that step. The box is then set one
// advance below the cursor in both cases. With an advance of 4 and the cursor at 100 in mid-page,
// the cursor goes to 104, the box covers 108 to 124, and the next row starts at 124.
void StripScheduleReport::layOutBanner(ReportLayout& layout, const kestrin::Strip& strip,
                                       Cursor& cursor, bool broke) {
    const qreal advance = bannerAdvance();
    if (!broke) {
        cursor.y += advance;
        cursor.remaining -= float(advance);
    }
    const QFont bannerFont = kestrin::BundledFonts::generalFont(kRowFontSize, true);
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    const QRectF box(left, cursor.y + advance, width, kBannerBoxHeight);
    layout.addStrokeBox(box, 4.0);
    layout.addFillBox(box, Qt::white);
    const qreal labelHeight = kestrin::oneLineSize(strip.title(), bannerFont).height();
    layout.addText(
        QRectF(left, cursor.y + bannerTitleCentre() - labelHeight / 2.0, width, labelHeight),
        strip.title(), bannerFont, Qt::AlignHCenter);
    cursor.y += kFramedRowHeight;
    cursor.remaining -= float(kFramedRowHeight);
}

void StripScheduleReport::layOutStripFooter(ReportLayout&, const ScheduleRow&, Cursor&) {}

// Two boxes 72 wide stand side by side against the right margin, the pages outermost and the
// continuity day to their left. If the margin lies at 576, they start at 504 and 432. The cursor
// isn't touched; the caller passes the line's `y` and moves on by itself.
void StripScheduleReport::layOutPagesAndContinuityDay(ReportLayout& layout,
                                                      const kestrin::Strip& strip, qreal y) {
    const qreal right = paperWidth() - rightMargin();
    layout.addText(QRectF(right - 72, y, 72, 12),
                   QStringLiteral("%1 Pgs").arg(kestrin::stringWithPages(strip.stripEighths())),
                   font(), Qt::AlignHCenter);
    layout.addText(QRectF(right - 144, y, 72, 12), strip.continuityDay(), font(), Qt::AlignHCenter);
}

void StripScheduleReport::layOutStrip(ReportLayout& layout, const ScheduleRow& row,
                                      Cursor& cursor) {
    // Comes first because it makes the page break for the start of the block; from here on each
    // line checks the page for itself.
    layOutStripHeading(layout, row, cursor);

    const qreal left = leftMargin();
    const qreal half = printableWidth() / 2.0;
    // The two columns run side by side, so the longer one sets the number of rows: 3 entries on
    // the left and 5 on the right take 5 rows, or 60 points. The shorter column stays blank below
    // its end.
    const std::size_t rows = std::max(row.leftColumn.size(), row.rightColumn.size());
    for (std::size_t index = 0; index < rows; ++index) {
        breakPageUnless(cursor, kColumnRowHeight);
        // Reads the cursor by reference, so both columns must be placed after the page check and
        // before the cursor moves, or they would land on different lines.
        const auto place = [&](const std::vector<ScheduleColumnEntry>& column, qreal x) {
            if (index >= column.size()) {
                return;
            }
            const ScheduleColumnEntry& entry = column[index];
            if (entry.heading) {
                layout.addText(QRectF(x, cursor.y, half, kColumnRowHeight), entry.text, boldFont());
            } else {
                // Plain lines are set in by 10 points under their bold heading.
                layout.addText(QRectF(x + 10, cursor.y, half, kColumnRowHeight), entry.text,
                               font());
            }
        };
        place(row.leftColumn, left);
        place(row.rightColumn, left + half);
        cursor.y += kColumnRowHeight;
        cursor.remaining -= kColumnRowHeight;
    }

    for (const QString& note : row.notes) {
        // A note taller than a page is cut at the page's end rather than run into the next.
        const qreal height = std::min<qreal>(
            measuredHeight(layout, note, printableWidth(), font(), 12.0, Qt::AlignHCenter),
            usableHeight());
        // The height is capped at a full page's room, so after a break the note is sure to fit and
        // one break is enough.
        breakPageUnless(cursor, float(height));
        layout.addText(QRectF(left, cursor.y, printableWidth(), height), note, font(),
                       Qt::AlignHCenter);
        cursor.y += height;
        cursor.remaining -= float(height);
    }

    // The footer may move the cursor, so it is laid out before the closing rule, which then falls
    // under it. The rule itself takes no height.
    layOutStripFooter(layout, row, cursor);
    layout.addLine(QPointF(left, cursor.y), QPointF(paperWidth() - rightMargin(), cursor.y), 1.0);
}

// Walks the rows once in their order with a single cursor and returns the number of pages, which
// is the last page index plus one.
qint64 StripScheduleReport::layOutBody(ReportLayout& layout) {
    Cursor cursor;
    cursor.y = topMargin() + qreal(totalHeaderHeight());
    cursor.remaining = usableHeight();
    // Room for the items of every row, so that laying out moves none.
    std::size_t items = layout.items().size();
    for (const ScheduleRow& row : m_rows) {
        // A row with 3 left entries, 5 right entries and one note counts as 8 + 3 + 5 + 1 = 17
        // items.
        items += kItemsOfRow + row.leftColumn.size() + row.rightColumn.size() +
                 std::size_t(row.notes.size());
    }
    layout.reserve(items);
    for (const ScheduleRow& row : m_rows) {
        switch (row.kind) {
            case ScheduleRow::Kind::Day:
                // The row itself takes 20 points but asks for 170, so at least 150 remain below
                // it. That is more than kStripRoom, and a day's row does not stand alone at the
                // foot of a page.
                breakPageUnless(cursor, kDayRoom);
                layOutFramedRow(layout, dayRowText(*row.day), cursor);
                break;
            case ScheduleRow::Kind::EndOfDay:
                // Asks for no more than its own height, so it may be the last thing on a page.
                breakPageUnless(cursor, kEndOfDayRoom);
                layOutFramedRow(layout,
                                QStringLiteral("%1 - %2 Pages")
                                    .arg(endOfDayRowText(*row.day), pagesOfDay(*row.day)),
                                cursor);
                break;
            case ScheduleRow::Kind::Strip: {
                // Rows of this kind must carry a strip, as the two others must carry a day;
                // neither pointer is tested. A strip whose type is none of the three below draws
                // nothing and takes no space.
                const qint64 type = row.strip->stripType();
                if (type == kestrin::kBannerStrip) {
                    // Has to be noted before newPage(), which resets `remaining`; the banner needs
                    // to know afterwards whether it opens the page.
                    const bool broke = cursor.remaining < kBannerRoom;
                    if (broke) {
                        newPage(cursor);
                    }
                    layOutBanner(layout, *row.strip, cursor, broke);
                } else if (type == kestrin::kSceneStrip || type == kestrin::kNonSceneStrip) {
                    // No page check here, unlike the other rows: layOutStripHeading() makes it.
                    layOutStrip(layout, row, cursor);
                }
                break;
            }
        }
    }
    return cursor.page + 1;
}

}  // namespace tarvo
