// Strip rows never cross a page end unless taller than a page; day rows need their 18 points left.
// Every row holds what it draws: the next row starts below it.

#include "app/stripboard_reports/report_schedule.h"

#include "app/reports/report_layout.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_crew_names.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTime>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

using namespace kestrin;

// Prints the board's strips day by day for a chosen range. The constructor does all the reading:
// gatherRows makes a flat list in which a row is either a day or a strip, then the character
// numbers, crew names and scene counts are fetched for all strips together and stored as text on
// the rows. Layout comes last, because layOutBody measures those texts to set each row's height
// and page, and passes the row to drawDay or drawStrip.
ReportSchedule::ReportSchedule(Production& production, const StripBoardPtr& stripBoard,
                               const MasterReportSettingPtr& settings,
                               const StripBoardDay& firstDay, const StripBoardDay& lastDay)
    : BaseReport(production, settings, stripBoard->title(), 1, false),
      m_production(production),
      m_stripBoard(stripBoard) {
    // One read transaction from the first read to the last, and each strip's texts read once.
    const ReadSnapshot reading(production.database());
    m_phaseTitle = titleForPhaseUUID(production, stripBoard->phaseUUID());
    // Without a calendar, or when the calendar lacks this phase, m_startDate stays empty and
    // drawDay prints "Unscheduled" in place of a date.
    if (!stripBoard->calendarUUID().isEmpty()) {
        if (const auto phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
                production, stripBoard->calendarUUID(), stripBoard->phaseUUID())) {
            m_startDate = phase->startDate();
        }
    }
    gatherRows(firstDay, lastDay);
    StripCrewNames crewNames(production, stripBoard->stripBoardUUID());
    QStringList stripUUIDs;
    for (const Row& row : m_rows) {
        if (row.strip) {
            stripUUIDs.append(row.strip->stripUUID());
        }
    }
    const QHash<QString, QString> characterNumbers =
        characterNumbersOfStripUUIDs(production, stripUUIDs);
    crewNames.readStripUUIDs(stripUUIDs);
    // The counts come in one read when available; otherwise the loop below counts each strip's
    // scene links separately. A strip absent from the hash counts as 0 scenes.
    const std::optional<QHash<QString, qint64>> sceneCounts =
        stripSceneCountsForStripUUIDs(production, stripUUIDs);
    QHash<QString, QString> headings;  // by the strip's INT/EXT and set keys
    for (Row& row : m_rows) {
        if (row.strip) {
            const Strip& strip = *row.strip;
            row.characters = characterNumbers.value(strip.stripUUID());
            row.participants = crewNames.forStripUUID(strip.stripUUID());
            qint64 scenes = 0;
            if (sceneCounts) {
                scenes = sceneCounts->value(strip.stripUUID());
            } else {
                RetainedRecords<StripScene> links(production);
                retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
                scenes = qint64(links.size());
            }
            row.title = titleOf(strip, scenes, headings);
        }
    }
    layOutReport();
}

// A placement whose strip cannot be fetched adds no row. The row's day is null, which is how
// layOutBody tells a strip row from a day row.
void ReportSchedule::appendStrip(const QString& stripUUID) {
    if (const StripPtr strip = getRecordForUUID<Strip>(m_production, stripUUID)) {
        m_rows.push_back(Row{nullptr, strip, QRectF(), QString(), QString(), QString()});
    }
}

namespace {

// Holds the placements' strips in one read: looking each up (to sort the placements and to list
// them) then finds it cached.
void holdStripsOf(Production& production, RecordList<Strip>& held,
                  const RecordList<StripBoardDayStrip>& placements) {
    QStringList stripUUIDs;
    stripUUIDs.reserve(qsizetype(placements.size()));
    for (const auto& placement : placements) {
        stripUUIDs.append(placement->stripUUID());
    }
    retainRecordsForKeys(production, held, stripUUIDs);
}

}  // namespace

// Walks the days in phase order and takes rows from firstDay through lastDay, both included. For
// each day taken it adds the day row, if the day gets one, and then its strips.
void ReportSchedule::gatherRows(const StripBoardDay& firstDay, const StripBoardDay& lastDay) {
    RetainedRecords<StripBoardDay> days(m_production);
    retainStripBoardDaysForStripBoardUUID(m_production, days.list(),
                                          m_stripBoard->stripBoardUUID());
    sortWithComparison(days.list(), &sortByPhaseDayNumber);
    bool taking = false;
    for (size_t index = 0; index < days.list().size(); ++index) {
        const StripBoardDayPtr& day = days.list()[index];
        if (!taking && day->stripBoardDayUUID() != firstDay.stripBoardDayUUID()) {
            // The last day turning up before the first means the range is reversed, and the report
            // gets no rows.
            if (day->stripBoardDayUUID() == lastDay.stripBoardDayUUID()) {
                return;
            }
            continue;
        }
        // Reached only when the range starts on the board's first day; a range that starts later
        // leaves the head strips out.
        if (!taking && index == 0) {
            // The strips at the head of the board stand above its first day.
            RetainedRecords<StripBoardDayStrip> head(m_production);
            // The head strips are placed under the board's own UUID, used here where a day's UUID
            // normally goes.
            retainStripBoardDayStripsForStripBoardDayUUID(m_production, head.list(),
                                                          m_stripBoard->stripBoardUUID());
            RetainedRecords<Strip> strips(m_production);
            holdStripsOf(m_production, strips.list(), head.list());
            sortStripBoardDayStripListBySortOrder(head.list());
            for (const auto& placement : head.list()) {
                appendStrip(placement->stripUUID());
            }
        }
        taking = true;
        RetainedRecords<StripBoardDayStrip> placements(m_production);
        retainStripBoardDayStripsForStripBoardDayUUID(m_production, placements.list(),
                                                      day->stripBoardDayUUID());
        RetainedRecords<Strip> strips(m_production);
        // Has to precede the sort, which looks the strips up; the held list lives until the end of
        // this pass, so appendStrip finds them as well.
        holdStripsOf(m_production, strips.list(), placements.list());
        sortStripBoardDayStripsByScheduledTimeSortOrder(m_production, placements.list());
        // A numbered day gets a row even when empty, a day numbered 0 only when it has placements,
        // and a negative number gives none. The strips are added in all three cases, so those of a
        // day without a row follow directly on the rows before them.
        if (day->accountingDayNumber() > 0 ||
            (day->accountingDayNumber() == 0 && !placements.list().empty())) {
            m_rows.push_back(Row{day, nullptr, QRectF(), QString(), QString(), QString()});
        }
        for (const auto& placement : placements.list()) {
            appendStrip(placement->stripUUID());
        }
        if (day->stripBoardDayUUID() == lastDay.stripBoardDayUUID()) {
            return;
        }
    }
}

// Places the rows from top to bottom in one coordinate space that runs through all pages, and
// returns the page count, which is 1 even without rows. y is the position in that space and space
// is what remains on the current page; both move together after each row.
qint64 ReportSchedule::layOutBody(ReportLayout& layout) {
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    const qreal pageSpace = paperHeight() - topMargin() - bottomMargin() - totalHeaderHeight() - 16;
    qint64 pages = 1;
    qreal y = topMargin() + totalHeaderHeight();
    qreal space = pageSpace;
    const auto newPage = [&] {
        ++pages;
        // Page n starts n - 1 paper heights down, so on paper 792 points high the third page's
        // content begins at 1584 plus the top margin and header.
        y = paperHeight() * static_cast<qreal>(pages - 1) + topMargin() + totalHeaderHeight();
        space = pageSpace;
    };
    // A strip row adds at most 7 items, a day row 3: the items are made in place, none moved.
    layout.reserve(layout.items().size() + 7 * m_rows.size());
    const auto textHeight = [this](const QString& text, qreal textWidth, const QFont& textFont) {
        return qreal(m_heights.heightForWidth(text, static_cast<float>(textWidth), textFont));
    };
    for (Row& row : m_rows) {
        qreal height = kDayRowHeight;
        qreal description = 0;
        if (row.day) {
            if (space < kDayRowHeight) {
                newPage();
            }
            row.rect = QRectF(left, y, width, kDayRowHeight);
        } else {
            const Strip& strip = *row.strip;
            // The widths measured here must match the boxes in drawStrip, or the text would wrap
            // differently from the height reserved for it. The 2 points added leave a gap below
            // the text.
            const qreal characters = textHeight(row.characters, width / 2 - 50, font()) + 2;
            description = strip.description().isEmpty()
                              ? 0.0
                              : textHeight(strip.description(), width - 52, font()) + 2;
            const qreal crew = textHeight(row.participants, width - 52, font());
            // The title line takes the row's first 14 points, even beside an empty character list,
            // and the description and the crew follow it; a timed strip's end time stands under
            // its start. The character list runs beside them from 2 points below the top, and
            // makes the row taller when it is the longer.
            const bool timed = (strip.stripType() == kestrin::kSceneStrip ||
                                strip.stripType() == kestrin::kNonSceneStrip) &&
                               !strip.scheduledTime().isEmpty();
            const qreal times = timed ? kTitleLineHeight + 10 : 0.0;
            // With a title line of 14, a description of 20, a crew text of 10 and a character list
            // of 50, the candidates are 44, 24 for a timed strip, and 52, so the row is 52 high.
            height = std::max({kTitleLineHeight + description + crew, times, characters + 2});
            // The second test keeps a strip taller than a page from leaving a blank one: at the
            // top of a page space equals pageSpace, so the strip starts there. With 150 points
            // left of 600, a strip of 200 moves to the next page.
            if (height > space && space < pageSpace) {
                newPage();
            }
            row.rect = QRectF(left + 52, y, width - 52, height);
        }
        y += height;
        space -= height;
        if (row.day) {
            drawDay(layout, row);
        } else {
            drawStrip(layout, row, description);
        }
    }
    return pages;
}

// Here page counts from 0, unlike the count in layOutBody. The title's box is 20 points high and
// starts 22 above the body, which leaves 2 points before the first row.
void ReportSchedule::addHeaderForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addHeaderForPage(layout, page);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    layout.addText(
        QRectF(leftMargin(),
               paperHeight() * static_cast<qreal>(page) + topMargin() + totalHeaderHeight() - 22,
               printableWidth(), 20),
        Tr::tr("%1 Schedule").arg(m_phaseTitle), bold, Qt::AlignHCenter);
}

// Builds the strip's title line, for example "12 (3) - heading *" for a strip titled "12" in
// episode 3 with several scenes. One scene drops the asterisk and none drops the heading.
QString ReportSchedule::titleOf(const Strip& strip, qint64 sceneCount,
                                QHash<QString, QString>& headings) const {
    QString title = strip.title();
    if (m_production.productionType() == 2 &&
        settingValueForKey(m_production, QString::fromLatin1(TRIncludeEpisodeNumberInSeries)) ==
            QStringLiteral("Y")) {
        title += QStringLiteral(" (%1)").arg(episodeNumber(m_production, strip));
    }
    if (sceneCount > 0) {
        // Strips with the same INT/EXT and set keys share one heading, so the text is built once
        // for each pair during the constructor's loop.
        const QString key = strip.intExtUUID() + QLatin1Char('/') + strip.sceneLocationUUID();
        auto heading = headings.constFind(key);
        if (heading == headings.cend()) {
            heading = headings.insert(key, stripSceneHeadingShort(m_production, strip));
        }
        // The arg call fills only the literal suffix, so a percent sign in the strip's own title
        // is left as it is.
        title +=
            (sceneCount == 1 ? QStringLiteral(" - %1") : QStringLiteral(" - %1 *")).arg(*heading);
    }
    return title;
}

void ReportSchedule::drawDay(ReportLayout& layout, const Row& row) const {
    const QRectF& rect = row.rect;
    layout.addStrokeBox(QRectF(rect.x(), rect.y() + 2, rect.width(), kDayBoxHeight), 1);
    const qreal lineHeight = QFontMetricsF(font()).height();
    // Centres a line of text on the box, whose top is 2 points below the row's top, and sets it 1
    // point lower.
    const qreal ty = rect.y() + 3 + kDayBoxHeight / 2 - lineHeight / 2;
    const StripBoardDay& day = *row.day;
    // The date counts from the phase start by phase day number; the accounting number is used only
    // for the label at the right. A row numbered 0 gets the "Non-" label.
    const QString date = m_startDate.isEmpty() ? Tr::tr("Unscheduled")
                                               : localizedShortDateStringWithWeekdayForDays(
                                                     day.phaseDayNumber(), m_startDate);
    layout.addText(QRectF(leftMargin() + 2, ty, 200, 12), date, font());
    const QString number = day.accountingDayNumber() > 0
                               ? Tr::tr("Day %1").arg(day.accountingDayNumber())
                               : Tr::tr("Non-%1 Day").arg(m_phaseTitle);
    layout.addText(QRectF(paperWidth() - rightMargin() - 20 - 98, ty, 98, 12), number, font(),
                   Qt::AlignRight);
}

// Draws into the height layOutBody settled. The description argument is the height measured there,
// gap included, and moves the crew text below the description; at 0 the crew text takes the
// description's place.
void ReportSchedule::drawStrip(ReportLayout& layout, const Row& row, qreal description) const {
    const Strip& strip = *row.strip;
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    const qreal y = row.rect.y();
    const qreal h = row.rect.height();
    // A banner prints its plain title centred, without the episode and heading that titleOf adds,
    // and nothing else.
    if (strip.stripType() == kestrin::kBannerStrip) {
        layout.addText(QRectF(left + 2, y + 2, width - 2, 12), strip.title(), boldFont(),
                       Qt::AlignHCenter);
        return;
    }
    if (strip.stripType() != kestrin::kSceneStrip && strip.stripType() != kestrin::kNonSceneStrip) {
        return;
    }
    if (!strip.scheduledTime().isEmpty()) {
        layout.addText(QRectF(left + 2, y + 2, 70, 12),
                       Tr::tr("%1 to").arg(localizedTimeFromDate(strip.scheduledTime())), font());
        const QTime start = QTime::fromString(strip.scheduledTime(), QStringLiteral("HH:mm:ss"));
        // A stored time that does not parse leaves out the end line. Otherwise 09:15:00 with 90
        // minutes ends at 10:45:00, and an end past midnight wraps, so 23:30:00 with 60 minutes
        // gives 00:30:00.
        if (start.isValid()) {
            layout.addText(QRectF(left + 2, y + 14, 50, 10),
                           localizedTimeFromDate(start.addSecs(strip.durationMinutes() * 60)
                                                     .toString(QStringLiteral("HH:mm:ss"))),
                           font());
        }
    }
    // The title line ends 2 points short of the "Chars:" caption: a title too long for that,
    // bold 8-point on one line, is set smaller until it fits, so that it never runs into the
    // caption and the character numbers (the line the whole printable width wide overprinted
    // them).
    const qreal titleWidth = width / 2 + 20 - 52 - 2;
    QFont titleFont = boldFont();
    // Each pass measures the title at the current size and, if it needs more than one line, sets
    // it one point smaller; the size never goes below kSmallestFittedFontSize.
    for (qreal size = titleFont.pointSizeF() - 1;
         size >= kestrin::kSmallestFittedFontSize &&
         layout.lineCount(row.title, titleWidth, titleFont) > 1;
         size -= 1) {
        titleFont.setPointSizeF(size);
    }
    layout.addText(QRectF(left + 52, y + 2, titleWidth, kTitleBoxHeight), row.title, titleFont);
    layout.addText(QRectF(left + width / 2 + 20, y + 2, width / 2, h), Tr::tr("Chars:"),
                   boldFont());
    layout.addText(QRectF(left + width / 2 + 50, y + 2, width / 2 - 50, h), row.characters, font());
    if (!strip.description().isEmpty()) {
        layout.addText(QRectF(left + 52, y + 14, width - 52, h - 12), strip.description(), font());
    }
    layout.addText(QRectF(left + 52, y + 14 + description, width - 52, h - 12), row.participants,
                   font());
}

}  // namespace tarvo
