// Lengths scale with the zoom factor p: name column 200p, columns 45p, rows 12p, the heading rows
// 36p, text 8p points, borders p wide; column edges and row tops are cut to whole points as they
// advance. A zoom so large that no row or column would fit still gets one of each on a page.

#include "app/reports/day_out_of_days_report.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/settings/production_settings.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

qint64 roundedUpQuotient(qint64 count, qint64 per) {
    // Rounds up in whole numbers: 25 columns at 7 a page give (25 + 6) / 7 = 4 pages. A count of 0
    // gives 0, and the test on the divisor avoids a division by zero.
    return per > 0 ? (count + per - 1) / per : 0;
}

}  // namespace

float DayOutOfDaysReport::zoomFactor(const QString& percentageText) {
    bool ok = false;
    const double percentage = percentageText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(percentage) || percentage <= 0.0) {
        return 1.0f;
    }
    return float(percentage / 100.0);
}

DayOutOfDaysReport::DayOutOfDaysReport(kestrin::Production& production,
                                       const kestrin::StripBoardPtr& stripBoard,
                                       const kestrin::MasterReportSettingPtr& settings,
                                       const QString& reportTitle, const char* zoomSettingKey,
                                       QStringList totalHeadings, bool stacksBands)
    : BaseReport(production, settings, reportTitle, 0, false),
      m_stripBoard(stripBoard),
      m_totalHeadings(std::move(totalHeadings)),
      m_stacksBands(stacksBands) {
    // The board must not be null, as its keys are read below without a test. The base gets 0
    // column header rows because the grid draws its three heading rows as part of the body.
    m_percentage =
        zoomFactor(kestrin::settingValueForKey(production, QString::fromLatin1(zoomSettingKey)));
    m_calendarPhase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, stripBoard->calendarUUID(), stripBoard->phaseUUID());

    kestrin::RetainedRecords<kestrin::StripBoardDay> days(production);
    kestrin::retainStripBoardDaysForStripBoardUUID(production, days.list(),
                                                   stripBoard->stripBoardUUID());
    // The sort must precede the trimming, which walks back from the last day.
    kestrin::sortStripBoardDaysByPhaseDayNumber(days.list());
    // Trailing days without a scene or non-scene strip never become columns.
    std::size_t kept = days.size();
    // Stops at the first day from the end that has such a strip, so empty days in between stay:
    // with strips on days 2 and 7 of 10, days 1 to 7 are kept. A board without any keeps no day.
    while (kept > 0 && !kestrin::anyNonBannerStripsForStripBoardDayUUID(
                           production, days[kept - 1]->stripBoardDayUUID())) {
        --kept;
    }
    m_days.assign(days.list().begin(), days.list().begin() + qsizetype(kept));
}

DayOutOfDaysReport::DayOutOfDaysReport(kestrin::Production& production,
                                       const kestrin::MasterReportSettingPtr& settings,
                                       const QString& reportTitle, const char* zoomSettingKey,
                                       QStringList totalHeadings)
    : BaseReport(production, settings, reportTitle, 0, false),
      m_totalHeadings(std::move(totalHeadings)) {
    // m_stripBoard stays null on this path, so hasCalendar answers false and stripBoard() must not
    // be called. Bands are never stacked.
    m_percentage =
        zoomFactor(kestrin::settingValueForKey(production, QString::fromLatin1(zoomSettingKey)));
}

DayOutOfDaysHeading DayOutOfDaysReport::headingOfDay(const kestrin::StripBoardDay& day) const {
    // A missing calendar or phase shows as "?", whereas a day whose date can't be worked out gets
    // empty texts further down.
    if (!hasCalendar() || !m_calendarPhase) {
        return {QStringLiteral("?"), QStringLiteral("?")};
    }
    // The start text is read once for every column it stays the same for.
    const QString& start = m_calendarPhase->startDate();
    // The flag is needed besides the text: an empty start text equals the initial m_phaseStartText
    // and would otherwise pass as already read.
    if (!m_phaseStartRead || start != m_phaseStartText) {
        m_phaseStartRead = true;
        m_phaseStartText = start;
        m_phaseStartDay = kestrin::calendarDayFromString(start);
    }
    const QDate date = kestrin::calendarDayForDays(day.phaseDayNumber(), m_phaseStartDay);
    if (!date.isValid()) {
        return {};
    }
    return {kestrin::localizedDateStringForDays(1, date, QStringLiteral("MM/dd")),
            kestrin::localizedShortWeekdayFromDate(date)};
}

QString DayOutOfDaysReport::dateOrUnknown(const QString& date) const {
    // Looks only at the calendar: a missing phase, which turns the headings into "?", leaves this
    // date as it is.
    return hasCalendar() ? date : QStringLiteral("?");
}

// Call it once the rows have their codes, since days and codes are cut together by position. The
// totals are left as they were computed.
void DayOutOfDaysReport::keepRange(const QString& firstDayUUID, const QString& lastDayUUID) {
    const auto position = [this](const QString& key) -> qint64 {
        for (std::size_t index = 0; index < m_days.size(); ++index) {
            if (m_days[index]->stripBoardDayUUID() == key) {
                return qint64(index);
            }
        }
        return -1;
    };
    const auto keep = [this](qint64 from, qint64 to) {
        m_days =
            kestrin::RecordList<kestrin::StripBoardDay>(m_days.begin() + from, m_days.begin() + to);
        for (DayOutOfDaysRow& row : m_rows) {
            row.codes = row.codes.mid(qsizetype(from), qsizetype(to - from));
        }
    };
    const qint64 start = position(firstDayUUID);
    // Position 0 needs no cut, and -1 means the day wasn't found.
    if (start > 0) {
        keep(start, qint64(m_days.size()));
    }
    // Looked up after the first cut, because positions have shifted. Keeping C to E of A to F
    // first leaves C, D, E, F, where E is now at 2, and then keep(0, 3) drops F. A last day that
    // lies before the first one is gone by now, so the range runs to the end.
    const qint64 end = position(lastDayUUID);
    if (end >= 0 && end + 1 < qint64(m_days.size())) {
        keep(0, end + 1);
    }
}

void DayOutOfDaysReport::countPages() {
    const float p = m_percentage;
    const float available = bodyHeight();
    const qint64 rowCount = qint64(m_rows.size());
    const qint64 columnCount = qint64(m_days.size()) + qint64(m_totalHeadings.size());
    // A body of 652 at 100 % gives (652 - 36) / 12 = 51 rows. The minimum of 1 also covers a body
    // height too small or negative.
    m_rowsPerPage = std::max<qint64>(
        1, qint64(std::trunc((available - kHeadingRowsHeight * p) / (kRowHeight * p))));
    m_rowPages = roundedUpQuotient(rowCount, m_rowsPerPage);
    // A printable width of 540 gives (540 - 200) / 45 = 7 columns a page; the name column is taken
    // off first because every band repeats it.
    m_columnsPerPage = std::max<qint64>(
        1, qint64(std::floor((printableWidth() - kNameColumnWidth * p) / (kColumnWidth * p))));
    m_columnPages = std::max<qint64>(1, roundedUpQuotient(columnCount, m_columnsPerPage));
    m_sectionsPerPage = 1;
    if (m_stacksBands && rowCount > 0) {
        // A band is all the rows, the three heading rows and one blank row as spacing. Ten rows
        // take 120 + 36 + 12 = 168, so (652 - 36) / 168 allows 3 bands. Since all rows are
        // counted, more than one band results only when they fit on a single page, so stacking
        // never mixes with row pages.
        const float band =
            kRowHeight * p * float(rowCount) + kHeadingRowsHeight * p + kRowHeight * p;
        m_sectionsPerPage =
            std::max<qint64>(1, qint64(std::trunc((available - kHeadingRowsHeight * p) / band)));
        // Never more bands on a page than there are column pages to fill them.
        m_sectionsPerPage = std::min(m_sectionsPerPage, m_columnPages);
    }
}

qint64 DayOutOfDaysReport::layOutBody(ReportLayout& layout) {
    countPages();
    if (m_rows.empty()) {
        // layOutReport turns this into one page with only a header and footer.
        return 0;
    }
    const qint64 bands = m_columnPages * m_rowPages;
    // With 4 column pages, 3 bands a page and 1 row page there are 4 bands on 2 pages: the first
    // holds bands 0 to 2 and the second band 3, where the test on bands ends the loop.
    const qint64 pages = roundedUpQuotient(m_columnPages, m_sectionsPerPage) * m_rowPages;
    for (qint64 page = 0; page < pages; ++page) {
        qreal y0 = std::trunc(qreal(totalHeaderHeight()) + topMargin() +
                              paperHeight() * qreal(page) + 5.0);
        qreal next = y0;
        bool pageHoldsSet = false;
        for (qint64 section = 0; section < m_sectionsPerPage; ++section) {
            const qint64 band = m_sectionsPerPage * page + section;
            if (band >= bands) {
                break;
            }
            bool heldLastColumn = false;
            next = layOutBand(layout, y0, band, heldLastColumn, pageHoldsSet);
            // Set only by a totals column, so a report without totals ends through the test on
            // bands instead.
            if (heldLastColumn) {
                break;
            }
            // Leaves the blank row that countPages includes in the height of a band.
            y0 = std::trunc(next + kRowHeight * m_percentage);
        }
        // Gets the y below the page's last band, and whether a set was drawn in any band of this
        // page.
        layOutAfterRows(layout, next, pageHoldsSet);
    }
    return pages;
}

qreal DayOutOfDaysReport::layOutBand(ReportLayout& layout, qreal y0, qint64 band,
                                     bool& heldLastColumn, bool& heldSet) {
    const qreal p = m_percentage;
    const qreal left = leftMargin();
    const qreal rowHeight = kRowHeight * p;
    const qreal columnWidth = kColumnWidth * p;
    const QFont gridFont = kestrin::BundledFonts::generalFont(8.0 * p);
    const qint64 dayCount = qint64(m_days.size());
    const qint64 lastColumn = dayCount + qint64(m_totalHeadings.size()) - 1;
    // Bands run through all column pages before moving on to further rows. With 4 column pages of
    // 7 columns and 51 rows a page, band 5 is 5 % 4 = 1 and 5 / 4 = 1: columns from 7 and rows
    // from 51. Without any columns lastColumn is -1, and only the names are drawn.
    const qint64 firstShown = (band % m_columnPages) * m_columnsPerPage;
    const qint64 lastShown = std::min(firstShown + m_columnsPerPage - 1, lastColumn);
    const qint64 firstRow = (band / m_columnPages) * m_rowsPerPage;
    const qint64 lastRow = std::min(firstRow + m_rowsPerPage - 1, qint64(m_rows.size()) - 1);
    const auto cell = [&](qreal x, qreal y) {
        layout.addStrokeBox(QRectF(x, y, columnWidth, rowHeight), p);
    };

    const QStringList labels{QStringLiteral("Date"), QStringLiteral("Day of Week"),
                             QStringLiteral("Production Day")};
    for (int index = 0; index < labels.size(); ++index) {
        layout.addText(QRectF(left + 2, y0 + rowHeight * index, 196 * p, rowHeight), labels[index],
                       gridFont, Qt::AlignRight);
    }

    qreal x = std::trunc(left + kNameColumnWidth * p);
    for (qint64 column = firstShown; column <= lastShown; ++column) {
        const QRectF box(x, y0, columnWidth, rowHeight);
        if (column < dayCount) {
            const kestrin::StripBoardDay& day = *m_days[std::size_t(column)];
            const DayOutOfDaysHeading heading = headingOfDay(day);
            layout.addText(box, heading.date, gridFont, Qt::AlignHCenter);
            cell(x, y0);
            layout.addText(box.translated(0, rowHeight), heading.weekday, gridFont,
                           Qt::AlignHCenter);
            cell(x, y0 + rowHeight);
            // The cell is drawn either way; a day without a positive number just leaves it empty.
            if (day.accountingDayNumber() > 0) {
                layout.addText(box.translated(0, 2 * rowHeight),
                               QString::number(day.accountingDayNumber()), gridFont,
                               Qt::AlignHCenter);
            }
            cell(x, y0 + 2 * rowHeight);
        } else {
            // Totals columns follow the days, with a heading only in the third row: after 20 days,
            // column 22 takes heading 2.
            layout.addText(box.translated(0, 2 * rowHeight),
                           m_totalHeadings[qsizetype(column - dayCount)], gridFont,
                           Qt::AlignHCenter);
            cell(x, y0 + 2 * rowHeight);
            heldLastColumn = heldLastColumn || column == lastColumn;
        }
        // At a factor of 0.75 a column is 33.75 wide, so from 186 the edges go to 219 and 252. The
        // rows below must advance in the same way, or their cells drift away from the headings.
        x = std::trunc(x + columnWidth);
    }

    qreal y = std::trunc(y0 + kHeadingRowsHeight * p);
    for (qint64 index = firstRow; index <= lastRow; ++index) {
        const DayOutOfDaysRow& row = m_rows[std::size_t(index)];
        // A row that isn't drawn still takes up its height, and doesn't count towards the sets on
        // the page.
        if (row.drawn) {
            heldSet = heldSet || row.isSet;
            layout.addText(QRectF(left + 2, y, 198 * p, rowHeight), row.name, gridFont);
            layout.addStrokeBox(QRectF(left, y, kNameColumnWidth * p, rowHeight), p);
            qreal columnX = std::trunc(left + kNameColumnWidth * p);
            for (qint64 column = firstShown; column <= lastShown; ++column) {
                // value() gives an empty text past the end of a list, so a row with fewer codes or
                // totals than columns gets blank cells.
                const QString value = column < dayCount
                                          ? row.codes.value(qsizetype(column))
                                          : row.totals.value(qsizetype(column - dayCount));
                layout.addText(QRectF(columnX, y, columnWidth, rowHeight), value, gridFont,
                               Qt::AlignHCenter);
                cell(columnX, y);
                columnX = std::trunc(columnX + columnWidth);
            }
        }
        y = std::trunc(y + rowHeight);
    }
    return y;
}

void DayOutOfDaysReport::layOutAfterRows(ReportLayout&, qreal, bool) {}

}  // namespace tarvo
