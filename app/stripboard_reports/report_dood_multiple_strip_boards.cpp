// The codes and totals come from the character's days on every board; the boards' days hold a use
// only until the codes are computed.

#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"

#include "app/reports/day_out_of_days_report.h"
#include "app/reports/report_layout.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/cast/character_day_out_of_days.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/scenes/episode_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>
#include <cmath>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

using namespace kestrin;

namespace {

constexpr qreal kNameWidth = 200.0;
constexpr qreal kColumnWidth = 45.0;
constexpr qreal kRowHeight = 12.0;
constexpr qint64 kTotalColumns = 7;

qint64 roundedUp(qint64 count, qint64 per) {
    return per > 0 ? (count + per - 1) / per : 1;
}

}  // namespace

ReportDOODMultipleStripBoards::ReportDOODMultipleStripBoards(const RecordList<StripBoard>& boards,
                                                             Production& production,
                                                             const MasterReportSettingPtr& settings)
    : BaseReport(production, settings, Tr::tr("Day Out of Days"), 0, false),
      m_production(production),
      m_boards(boards) {
    m_percentage = DayOutOfDaysReport::zoomFactor(
        settingValueForKey(production, QString::fromLatin1(OSKELARDOODZoomPercentage)));
    m_singleEpisode = totalEpisodes(production) == 1;
    dateDays();
    gatherRows();
    gatherColumns();
    for (auto& row : m_rows) {
        row.doodCodes = QStringList(qsizetype(m_days.size()));
        calculateDOODForEpisode(production, row, m_days, m_boards);
    }
    for (const auto& board : m_boards) {
        releaseRecords(production, board->stripBoardDays(), false);
        board->setStripBoardDays({});
    }
    layOutReport();
}

ReportDOODMultipleStripBoards::~ReportDOODMultipleStripBoards() {
    for (const auto& board : m_boards) {
        if (!board->stripBoardDays().empty()) {
            releaseRecords(m_production, board->stripBoardDays(), false);
            board->setStripBoardDays({});
        }
    }
}

void ReportDOODMultipleStripBoards::dateDays() {
    for (const auto& board : m_boards) {
        const auto phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
            m_production, board->calendarUUID(), board->phaseUUID());
        RecordList<StripBoardDay> days;
        retainStripBoardDaysForStripBoardUUID(m_production, days, board->stripBoardUUID());
        sortWithComparison(days, &sortByPhaseDayNumber);
        for (const auto& day : days) {
            const std::optional<QDateTime> date =
                phase ? dateFromString(dateStringForDays(day->phaseDayNumber(), phase->startDate()))
                      : std::nullopt;
            day->setThisDate(date ? date->date() : QDate());
        }
        board->setStripBoardDays(days);
    }
}

void ReportDOODMultipleStripBoards::gatherRows() {
    RetainedRecords<Character> characters(m_production);
    characters.retainAll();
    sortWithComparison(characters.list(), &sortByEpisodeCharacterNumber);
    for (const auto& character : characters.list()) {
        std::vector<DOODCharacterEpisode> rows;
        for (const auto& board : m_boards) {
            RetainedRecords<Episode> episodes(m_production);
            retainEpisodesForCharacterUUIDForStripBoardUUID(
                m_production, episodes.list(), character->characterUUID(), board->stripBoardUUID());
            for (const auto& episode : episodes.list()) {
                const bool paired =
                    std::any_of(rows.begin(), rows.end(), [&episode](const auto& row) {
                        return row.episode && row.episode->episodeUUID() == episode->episodeUUID();
                    });
                if (!paired) {
                    DOODCharacterEpisode row;
                    row.character = character;
                    row.episode = episode;
                    rows.push_back(std::move(row));
                }
            }
        }
        mergeSort(rows, [](const DOODCharacterEpisode& later, const DOODCharacterEpisode& earlier) {
            return sortByEpisodeSortOrder(later, earlier) < 0;
        });
        for (auto& row : rows) {
            m_rows.push_back(std::move(row));
        }
    }
}

void ReportDOODMultipleStripBoards::gatherColumns() {
    for (const auto& board : m_boards) {
        auto& days = board->stripBoardDays();
        qint64 last = -1;
        for (size_t index = 0; index < days.size(); ++index) {
            days[index]->setAnyDataForReport(anyNonBannerStripsForStripBoardDayUUID(
                m_production, days[index]->stripBoardDayUUID()));
            if (days[index]->anyDataForReport()) {
                last = static_cast<qint64>(index);
            }
        }
        // Days after the last one with a scene or non-scene strip make no columns.
        for (qint64 index = 0; index <= last; ++index) {
            const auto& day = days[static_cast<size_t>(index)];
            const bool dated = std::any_of(m_days.begin(), m_days.end(), [&day](const auto& kept) {
                return kept->thisDate() == day->thisDate();
            });
            if (!dated) {
                m_days.push_back(day);
            }
        }
    }
    mergeSort(m_days, [](const StripBoardDayPtr& later, const StripBoardDayPtr& earlier) {
        return later->thisDate() < earlier->thisDate();
    });
}

qint64 ReportDOODMultipleStripBoards::layOutBody(ReportLayout& layout) {
    const qreal z = m_percentage;
    const qreal available =
        paperHeight() - topMargin() - bottomMargin() - qreal(totalHeaderHeight()) - 15 - 5;
    m_charactersPerPage = std::max<qint64>(1, qint64((available - 36 * z) / (kRowHeight * z)));
    m_characterPages = std::max<qint64>(1, roundedUp(qint64(m_rows.size()), m_charactersPerPage));
    m_daysPerPage = std::max<qint64>(
        1, qint64(std::floor((printableWidth() - kNameWidth * z) / (kColumnWidth * z))));
    m_daysPages = roundedUp(qint64(m_days.size()) + kTotalColumns, m_daysPerPage);
    const qint64 pages = m_daysPages * m_characterPages;
    for (qint64 page = 0; page < pages; ++page) {
        layOutPage(layout, page);
    }
    return pages;
}

void ReportDOODMultipleStripBoards::layOutPage(ReportLayout& layout, qint64 page) {
    const qreal z = m_percentage;
    const qreal left = leftMargin();
    const qreal rowHeight = kRowHeight * z;
    const qreal columnWidth = kColumnWidth * z;
    const QFont gridFont = kestrin::BundledFonts::generalFont(8.0 * z);
    const qint64 dates = qint64(m_days.size());
    const qint64 columnPage = page % m_daysPages;
    const qint64 rowPage = page / m_daysPages;
    const qint64 firstColumn = columnPage * m_daysPerPage;
    const qint64 lastColumn = std::min(firstColumn + m_daysPerPage - 1, dates + kTotalColumns - 1);
    const qint64 firstRow = rowPage * m_charactersPerPage;
    const qint64 lastRow = std::min(firstRow + m_charactersPerPage - 1, qint64(m_rows.size()) - 1);
    const auto cell = [&](qreal x, qreal y) {
        layout.addStrokeBox(QRectF(x, y, columnWidth, rowHeight), z);
    };
    const qreal y0 =
        std::trunc(topMargin() + paperHeight() * qreal(page) + qreal(totalHeaderHeight()) + 5);
    const QStringList labels{Tr::tr("Date"), Tr::tr("Day of Week"), Tr::tr("Production Day")};
    for (int index = 0; index < labels.size(); ++index) {
        layout.addText(QRectF(left + 2, y0 + rowHeight * index, 196 * z, rowHeight), labels[index],
                       gridFont, Qt::AlignRight);
    }
    const QStringList totals{Tr::tr("Travel"), Tr::tr("Work"),   Tr::tr("Hold"), Tr::tr("Holiday"),
                             Tr::tr("Start"),  Tr::tr("Finish"), Tr::tr("Total")};
    qreal x = std::trunc(left + kNameWidth * z);
    for (qint64 column = firstColumn; column <= lastColumn; ++column) {
        const QRectF box(x, y0, columnWidth, rowHeight);
        if (column < dates) {
            const StripBoardDay& day = *m_days[size_t(column)];
            layout.addText(box, day.thisDate().toString(QStringLiteral("MM/dd")), gridFont,
                           Qt::AlignHCenter);
            cell(x, y0);
            layout.addText(box.translated(0, rowHeight),
                           localizedShortWeekdayFromDate(QDateTime(day.thisDate(), QTime(12, 0))),
                           gridFont, Qt::AlignHCenter);
            cell(x, y0 + rowHeight);
            if (day.accountingDayNumber() > 0) {
                layout.addText(box.translated(0, 2 * rowHeight),
                               QString::number(day.accountingDayNumber()), gridFont,
                               Qt::AlignHCenter);
            }
        } else {
            layout.addText(box.translated(0, 2 * rowHeight), totals[qsizetype(column - dates)],
                           gridFont, Qt::AlignHCenter);
        }
        cell(x, y0 + 2 * rowHeight);
        x = std::trunc(x + columnWidth);
    }
    qreal y = std::trunc(y0 + 36 * z);
    for (qint64 index = firstRow; index <= lastRow; ++index) {
        const DOODCharacterEpisode& row = m_rows[size_t(index)];
        if (row.character && !row.character->characterUUID().isEmpty()) {
            const QString name =
                m_singleEpisode || !row.episode
                    ? characterNumberName(*row.character)
                    : Tr::tr("%1 Ep: %2")
                          .arg(characterNumberName(*row.character), row.episode->episodeNumber());
            layout.addText(QRectF(left + 2, y, 198 * z, rowHeight), name, gridFont);
            layout.addStrokeBox(QRectF(left, y, kNameWidth * z, rowHeight), z);
            const QStringList values{QString::number(row.travelDays),
                                     QString::number(row.workDays),
                                     QString::number(row.holdDays),
                                     QString::number(row.blockedDays),
                                     row.startDate,
                                     row.finishDate,
                                     QString::number(row.totalDays)};
            qreal columnX = std::trunc(left + kNameWidth * z);
            for (qint64 column = firstColumn; column <= lastColumn; ++column) {
                const QString value = column < dates ? row.doodCodes.value(qsizetype(column))
                                                     : values[qsizetype(column - dates)];
                layout.addText(QRectF(columnX, y, columnWidth, rowHeight), value, gridFont,
                               Qt::AlignHCenter);
                cell(columnX, y);
                columnX = std::trunc(columnX + columnWidth);
            }
        }
        y = std::trunc(y + rowHeight);
    }
}

}  // namespace tarvo
