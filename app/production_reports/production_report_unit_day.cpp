// The unit day's report: what it gathers, its footer, the page flow and its two top blocks.

#include "app/production_reports/production_report_unit_day.h"

#include "app/production_reports/production_report_unit_day_page.h"
#include "app/production_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/entity_bump_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/bump.h"
#include "kestrin/records/department.h"
#include "kestrin/records/entity_bump.h"
#include "kestrin/records/location.h"
#include "kestrin/strips/location_record.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace tarvo {

namespace {

using production_reports::Tr;

// The flags are integers and gatherCast compares them with these values, so anything other than 1
// counts as not set.
constexpr qint64 kStandIn = 1;
constexpr qint64 kUnionMember = 1;

// The row of an actor cast as an extra, with the abbreviations of its pay bumps in bump order (a
// bump that is gone adds nothing).
ProductionReportExtrasSummary extrasRow(kestrin::Production& production,
                                        const kestrin::ScheduledActor& actor) {
    // The count is left at 0 here, because it belongs to the merged row that summarize makes out
    // of equal rows.
    ProductionReportExtrasSummary row;
    row.setPayRate(actor.payRate());
    row.setPayRatePerHours(actor.payRatePerHours());
    row.setReportPickUpTime(actor.reportPickupLeaveTime());
    row.setLunchOutTime(actor.lunchOutTime());
    row.setLunchInTime(actor.lunchInTime());
    row.setLunchPenalties(actor.lunchMealPenalties());
    row.setDinnerOutTime(actor.dinnerOutTime());
    row.setDinnerInTime(actor.dinnerInTime());
    row.setDinnerPenalties(actor.dinnerMealPenalties());
    row.setDismissedFromSetTime(actor.dismissSetTime());
    kestrin::RetainedRecords<kestrin::EntityBump> bumps(production);
    kestrin::retainEntityBumpsForEntityUUID(production, bumps.list(), actor.scheduledActorUUID());
    kestrin::sortEntityBumpsByBumpSortOrder(production, bumps.list());
    QStringList abbreviations;
    for (const auto& entityBump : bumps) {
        if (const auto bump =
                kestrin::getRecordForUUID<kestrin::Bump>(production, entityBump->bumpUUID())) {
            abbreviations << bump->abbreviation();
        }
    }
    // Abbreviations "A" and "B" give "A,B". With no bumps the text is empty but still set, which
    // matters for merging: two extras without bumps can share a row, while an absent text would
    // equal nothing and keep them apart.
    row.setAdjustments(abbreviations.join(QLatin1Char(',')));
    return row;
}

}  // namespace

ReportProductionReport::ReportProductionReport(kestrin::Production& production,
                                               const kestrin::MasterReportSettingPtr& settings,
                                               const QString& productionReportUUID,
                                               const QString& productionReportDayUUID,
                                               const QString& productionReportVersionUUID,
                                               const QString& unitHeading, bool showSummaryInfo)
    : BaseReport(production, settings, Tr::tr("PRODUCTION REPORT"), 0, unitHeading),
      m_showSummaryInfo(showSummaryInfo) {
    // Named so that it lives to the end of the constructor and spans both the gathering and the
    // layout, which reads records too. An unnamed temporary would end with this statement.
    const kestrin::ReadSnapshot reading(production.database());
    // What the fixed widths leave over, 448 in all, cut to a whole number: a printable width of
    // 540.5 leaves 92.
    m_characterWidth = qint64(printableWidth() - 30 - 20 - 20 - 378);
    m_versionColor = ProductionReportPage::versionColor(production, productionReportVersionUUID);
    const auto reportDay = kestrin::getRecordForUUID<kestrin::ProductionReportDay>(
        production, productionReportDayUUID);
    if (reportDay) {
        m_day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production,
                                                                  reportDay->stripBoardDayUUID());
    }
    // An empty day stands in when the report day or its strip board day is gone, so the gathering
    // and the header and times blocks can dereference m_day without a check. m_board and m_phase
    // have no such substitute: they may stay null and are tested wherever they are used.
    if (!m_day) {
        m_day = std::make_shared<kestrin::StripBoardDay>();
    }
    m_board = kestrin::getRecordForUUID<kestrin::StripBoard>(production, m_day->stripBoardUUID());
    if (m_board) {
        m_phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
            production, m_board->calendarUUID(), m_board->phaseUUID());
    }
    gatherCast();
    gatherCrew();
    // A day whose board is gone has no unit: none of the report's days is of it.
    m_totals = kestrin::productionReportTotalsForProductionReportUUID(
        production, productionReportUUID,
        m_board ? std::optional<QString>(m_board->unitUUID()) : std::optional<QString>(QString()));
    m_days = std::make_unique<ProductionReportDaysContent>(production, m_totals.days);
    // Comes last because layOutBody and addFooterForPage read what the steps above gathered, and
    // both dereference m_days.
    layOutReport();
}

ReportProductionReport::~ReportProductionReport() = default;

void ReportProductionReport::paintPage(QPainter& painter, qint64 page) const {
    // The color goes down first and the page's content is painted over it; in the other order it
    // would be painted on top of the text.
    ProductionReportPage::paintVersionColor(painter, paperSize(), m_versionColor);
    BaseReport::paintPage(painter, page);
}

// Fills m_cast with the day's cast as sorted records, but keeps the extras merely as merged rows
// in m_extras and as totals in m_extrasTotals. The retained lists end with the method; m_cast
// keeps its own list of the records.
void ReportProductionReport::gatherCast() {
    kestrin::Production& data = *production();
    const QString& dayUUID = m_day->stripBoardDayUUID();
    kestrin::RetainedRecords<kestrin::ScheduledActor> cast(data);
    kestrin::retainScheduledActorsForStripBoardDayUUIDOfType(data, cast.list(), dayUUID,
                                                             kestrin::kScheduledCast);
    // The sort below is given the list alone, with no production to look numbers up in, so the
    // character numbers have to be set on the records before it runs.
    kestrin::setLowestCharacterNumbersForStripBoardDayUUID(data, cast.list(), dayUUID);
    kestrin::sortScheduledActorsByCharacterNumber(cast.list());
    m_cast = cast.list();
    kestrin::RetainedRecords<kestrin::ScheduledActor> extras(data);
    kestrin::retainScheduledActorsForStripBoardDayUUIDOfType(data, extras.list(), dayUUID,
                                                             kestrin::kScheduledActorCastAsExtra);
    // Held while the rows look them up.
    kestrin::RetainedRecords<kestrin::Actor> actors(data);
    kestrin::retainRecordsForKeys(
        data, actors.list(),
        kestrin::distinctKeysOf(extras.list(), &kestrin::ScheduledActor::actorUUID));
    std::vector<ProductionReportExtrasSummary> rows;
    for (const auto& extra : extras) {
        rows.push_back(extrasRow(data, *extra));
        const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(data, extra->actorUUID());
        m_extrasTotals.add(extra->isStandInFlag() == kStandIn,
                           actor && actor->sAGFlag() == kUnionMember);
    }
    m_extras = ProductionReportExtrasSummary::summarize(std::move(rows));
}

// Flattens the day's crew into m_crew, one list that mixes three kinds of entry in printing order:
// a department heading, its notes if it has any, then its people. A department with notes and two
// members adds four entries, and one without notes adds three.
void ReportProductionReport::gatherCrew() {
    kestrin::Production& data = *production();
    // The day's calls and the people, titles and departments they name, held while the rows
    // are sorted and look them up.
    kestrin::RetainedRecords<kestrin::ScheduledParticipant> calls(data);
    kestrin::retainScheduledParticipantsForStripBoardDayUUID(data, calls.list(),
                                                             m_day->stripBoardDayUUID());
    kestrin::RetainedRecords<kestrin::Participant> people(data);
    kestrin::retainRecordsForKeys(
        data, people.list(),
        kestrin::distinctKeysOf(calls.list(), &kestrin::ScheduledParticipant::participantUUID));
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(data);
    titles.retainAll();
    kestrin::RetainedRecords<kestrin::Department> departmentRecords(data);
    departmentRecords.retainAll();
    kestrin::RetainedRecords<kestrin::ScheduledDepartment> departments(data);
    kestrin::retainScheduledDepartmentsForStripBoardDayUUID(data, departments.list(),
                                                            m_day->stripBoardDayUUID());
    kestrin::sortScheduledDepartmentsByDepartmentCallSheetOrder(data, departments.list());
    // Each department's members, in the order they were read, then sorted.
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> assignments(data);
    kestrin::retainScheduledDepartmentParticipantsForStripBoardDayUUID(data, assignments.list(),
                                                                       m_day->stripBoardDayUUID());
    // Maps a department to its position in the sorted list. It has to be filled after the sort
    // above, or the positions would point at other departments.
    QHash<QString, std::size_t> departmentIndex;
    for (std::size_t position = 0; position < departments.size(); ++position) {
        departmentIndex.insert(departments[position]->scheduledDepartmentUUID(), position);
    }
    // Runs parallel to departments: membersOf[2] holds the people of departments[2]. Anything that
    // reorders one of the two must reorder the other.
    std::vector<kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>> membersOf(
        departments.size());
    for (const auto& assignment : assignments) {
        const auto index = departmentIndex.constFind(assignment->scheduledDepartmentUUID());
        // An assignment to a department that is not among the day's scheduled ones is left out of
        // the report.
        if (index != departmentIndex.cend()) {
            membersOf[*index].push_back(assignment);
        }
    }
    // Works within each inner list; the loop below relies on the outer positions still matching
    // departments.
    kestrin::sortEachScheduledDepartmentParticipantsListByDepartmentTitleSortOrder(data, membersOf);
    for (std::size_t position = 0; position < departments.size(); ++position) {
        const auto& department = departments[position];
        const auto& members = membersOf[position];
        // A department with nobody assigned prints nothing at all, not even its notes.
        if (members.empty()) {
            continue;
        }
        // When the department record is gone its people are still listed, under a heading with an
        // empty title.
        const auto found =
            kestrin::getRecordForUUID<kestrin::Department>(data, department->departmentUUID());
        m_crew.emplace_back(CrewDepartment{found ? found->title() : QString()});
        if (!department->notes().isEmpty()) {
            m_crew.emplace_back(department->notes());
        }
        for (const auto& person : members) {
            // The participant is reached through the call, so it starts as null and is filled in
            // below once the call is known. A person whose call is gone still gets a row, so
            // whoever prints it must allow for a null call, participant or title.
            CrewPerson row{person,
                           kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
                               data, person->scheduledParticipantUUID()),
                           nullptr,
                           kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                               data, person->departmentParticipantTitleUUID())};
            if (row.call) {
                row.participant = kestrin::getRecordForUUID<kestrin::Participant>(
                    data, row.call->participantUUID());
            }
            m_crew.emplace_back(std::move(row));
        }
    }
}

// Turns the day's signed count into words: -3 gives "3 days behind schedule." and 4 gives "4 days
// ahead of schedule." The values -31 and 31 mean more than 30 days and are tested before the sign,
// or they would be printed as plain counts of 31.
QString ReportProductionReport::scheduleStatus(qint64 onScheduleDays) {
    if (onScheduleDays == 0) {
        return Tr::tr("On Schedule");
    }
    if (onScheduleDays == -31) {
        return Tr::tr(" More than 30 days behind schedule.");
    }
    if (onScheduleDays == 31) {
        return Tr::tr(" More than 30 days ahead of schedule.");
    }
    if (onScheduleDays < 0) {
        return Tr::tr("%1 days behind schedule.").arg(-onScheduleDays);
    }
    return Tr::tr("%1 days ahead of schedule.").arg(onScheduleDays);
}

void ReportProductionReport::addFooterForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addFooterForPage(layout, page);
    const QString unitUUID = m_board ? m_board->unitUUID() : QString();
    // The callback holds unitUUID by reference, so it must not be kept beyond this call. Without a
    // board the unit is empty.
    ProductionReportPage::addFooterCrewLine(
        *this, layout, page, m_days->footerTitles, [&](const QString& titleUUID) {
            return kestrin::
                unitParticipantNamesWithPhoneNumbersForUnitUUIDForDepartmentParticipantTitleUUID(
                    *production(), unitUUID, titleUUID);
        });
}

// Lays the blocks out from top to bottom through one shared cursor: page.startPos is where the
// next block begins and page.spaceLeft is the height left on the page. A block that moves one must
// move the other by the same amount, or the later page breaks come at the wrong place. Returns the
// number of pages used.
qint64 ReportProductionReport::layOutBody(ReportLayout& layout) {
    ProductionReportPage page(*this, layout, ProductionReportPage::Kind::UnitDay);
    addHeaderBlock(page);
    addTimesBlock(page);
    page.addFiguresTable(*production(), m_totals, m_showSummaryInfo);
    page.addSceneLists(m_totals.lists);
    page.addNotesBox("Script Notes:", m_days->scriptNotes);
    page.addNotesBox("Production Notes:", m_days->productionNotes);
    page.addStripTable(*production(), *m_days);
    // Keeps the 60 high cast heading from standing alone at the foot of a page: with exactly 90
    // left it stays and leaves 30 for rows, with 89 it moves to the next page.
    if (page.spaceLeft < 90) {
        page.pageBreak(true);
    }
    addCastHeading(page, std::trunc(page.startPos));
    page.startPos += 60;
    page.spaceLeft -= 60;
    addCast(page);
    page.fullWidthLine(std::trunc(page.startPos));
    // The same for the extras heading, which takes 30: at the limit of 45 there are still 15 left
    // below it.
    if (page.spaceLeft < 45) {
        page.pageBreak(true);
    }
    addExtrasHeading(page, std::trunc(page.startPos));
    page.startPos += 30;
    page.spaceLeft -= 30;
    addExtras(page);
    addExtrasTotals(page);
    // Unconditional, so the crew begins after a page break however much room the extras leave.
    page.pageBreak(false);
    addCrew(page);
    return page.pageCount();
}

// Draws two columns side by side from the same top, the left about 70% of the width and the right
// about 30%, in rows 12 high. Rows with nothing to show are left out on either side, so the taller
// column decides where the frame ends.
void ReportProductionReport::addHeaderBlock(ProductionReportPage& page) const {
    kestrin::Production& data = *production();
    const qreal L = page.left();
    const qreal W = page.width();
    // Both widths are cut to whole numbers. A page width of 555 gives C = 388 and R = 161, and the
    // right column starts 393 from the left edge.
    const qreal C = std::trunc(W * 0.7);
    const qreal R = std::trunc(W * 0.3 - 5);
    const qreal xR = L + C + 5;
    const qreal y0 = std::trunc(page.startPos);
    const QString unitUUID = m_board ? m_board->unitUUID() : QString();
    qreal y = y0;
    if (!data.subtitle().isEmpty()) {
        page.text(QRectF(L, y, C + 54, 12), Tr::tr("EP Title: %1").arg(data.subtitle()),
                  page.font(8, true));
        y += 12;
    }
    for (const auto& title : m_days->headerTitles) {
        page.text(QRectF(L + 2, y, 100, 12), QStringLiteral("%1:").arg(title->title()),
                  page.fitted(title->title(), 8, 100, true, true));
        const QString names =
            kestrin::unitParticipantNamesForUnitUUIDForDepartmentParticipantTitleUUID(
                data, unitUUID, title->departmentParticipantTitleUUID());
        page.text(QRectF(L + 104, y, C, 12), names, page.fitted(names, 8, C));
        page.fullWidthLine(y + 12);
        y += 12;
    }
    // Without an office location both rows are dropped. If one is named but its record is gone,
    // the rows stay, with an empty address and "/" for the numbers.
    if (!data.productionCompanyLocationUUID().isEmpty()) {
        const auto office = kestrin::getRecordForUUID<kestrin::Location>(
            data, data.productionCompanyLocationUUID());
        const QString address = office ? kestrin::oneLineAddressOnly(*office) : QString();
        const QString phone = office ? QStringLiteral("%1/%2").arg(office->phone(), office->fax())
                                     : QStringLiteral("/");
        const std::pair<const char*, QString> rows[] = {{"Prod Office:", address},
                                                        {"Phone/Fax:", phone}};
        for (const auto& [label, value] : rows) {
            page.label(QRectF(L, y, 100, 12), label, 8);
            page.text(QRectF(L + 102, y, C, 12), value, page.fitted(value, 8, C));
            page.line(L, L + 100 + C, y + 12);
            y += 12;
        }
    }
    // Keeps the end of the left column and takes y back to the top for the right one. rightRow
    // captures y by reference, so each call moves the same y that the status row below also uses.
    const qreal yL = y;
    y = y0;
    const auto rightRow = [&](const char* label, const QString& value, qreal valueWidth) {
        if (label != nullptr) {
            // Clear of its value at xR + 80, whatever the font's widths.
            const QString text = Tr::tr(label);
            page.text(QRectF(xR, y, R, 12), text, page.fitted(text, 8, 78, true, true));
        }
        page.text(QRectF(xR + 80, y, valueWidth, 12), value, page.font(8));
        page.line(xR, L + W, y + 12);
        y += 12;
    };
    // Without a phase the start is empty, and the dates counted from it print as empty texts.
    const QString phaseStart = m_phase ? m_phase->startDate() : QString();
    rightRow("Date:",
             phaseStart.isEmpty() ? QString()
                                  : kestrin::localizedShortDateStringWithWeekdayForDays(
                                        m_day->phaseDayNumber(), phaseStart),
             C);
    rightRow("Day Number:",
             kestrin::dayWithStripsOfDaysWithStripsForStripBoardDayUUID(data,
                                                                        m_day->stripBoardDayUUID()),
             C - 6);
    page.text(QRectF(xR, y, R, 12), scheduleStatus(m_day->onScheduleDays()), page.font(8, true));
    page.line(xR, L + W, y + 12);
    y += 12;
    // Days count from 1, so date(1, start) stands for the start itself. The 0 passed below when
    // there is no phase is never turned into a date, because the start is then empty as well.
    const auto date = [](qint64 day, const QString& start) {
        return start.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(day, start);
    };
    rightRow("Date Started:", date(1, phaseStart), C - 6);
    // The finish is the day of the phase's last working day, not its count of days after the start.
    rightRow("Scheduled Finish:",
             date(m_phase ? kestrin::totalShootDays(data, *m_phase) : 0, phaseStart), C - 6);
    if (!m_day->projectedFinishDate().isEmpty()) {
        rightRow("Revised Finish:", date(1, m_day->projectedFinishDate()), C - 6);
    }
    // With y0 at 100, five rows on the left end at 160 and six on the right, the revised finish
    // included, at 172; the frame closes at 172 and the next block starts at 174.
    const qreal bottom = std::trunc(std::max(yL, y));
    page.verticalLine(L, y0 - 1, bottom - y0 + 1);
    page.verticalLine(L + C + 3, y0, bottom - y0);
    page.verticalLine(L + W, y0 - 1, bottom - y0 + 1);
    page.fullWidthLine(bottom);
    page.startPos = bottom + 2;
    // Worked out afresh from the position rather than reduced row by row, since the two columns
    // overlap in height. With the page top at 20, a header of 60, a body of 640 and startPos at
    // 174, 94 is used and 546 is left.
    page.spaceLeft = page.bodyHeight() - (page.startPos - page.pageTop() - page.headerHeight());
}

// Draws a grid of four rows, each 15 high, by four columns, each split into a label half and a
// value half. At a width of 540, Q is 135 and h is 67, so the third column's label starts 272 from
// the left edge and its value 337.
void ReportProductionReport::addTimesBlock(ProductionReportPage& page) const {
    const qreal L = page.left();
    const qreal W = page.width();
    const qreal Q = std::trunc(W * 0.25);
    const qreal h = std::trunc(Q * 0.5);
    const kestrin::StripBoardDay& day = *m_day;
    // The side lines start 2 higher to close the gap addHeaderBlock leaves under its frame, and
    // the remaining 60 covers the four rows. Adding a row means lengthening both.
    page.verticalLine(L, page.startPos - 2, 62);
    page.verticalLine(L + W, page.startPos - 2, 62);
    const auto time = [](const QString& value) { return kestrin::localizedTimeFromDate(value); };
    const auto number = [](qint64 value) { return QString::number(value); };
    struct Cell {
        const char* label;
        QString value;
    };
    // Read it by column: the start of the day, lunch, dinner, then the wraps. The repeated "Meal
    // Penalties:" and "First Shot:" labels are told apart by their column alone, so a cell can't
    // be moved sideways without changing its meaning. A null label leaves the cell blank but keeps
    // its place.
    const Cell rows[4][4] = {{{"Crew Call:", time(day.crewCallTime())},
                              {"Lunch Out:", time(day.timeOutLunch())},
                              {"Dinner Out:", time(day.timeOutDinner())},
                              {"Camera Wrap:", time(day.cameraWrapTime())}},
                             {{"Shooting Call:", time(day.shootCallTime())},
                              {"Lunch In:", time(day.timeInLunch())},
                              {"Dinner In:", time(day.timeInDinner())},
                              {"Sound Wrap:", time(day.soundWrapTime())}},
                             {{nullptr, QString()},
                              {"Meal Penalties:", number(day.mealPenalties())},
                              {"Meal Penalties:", number(day.dinnerMealPenalties())},
                              {"Script Wrap:", time(day.scriptWrapTime())}},
                             {{"First Shot:", time(day.firstShotTime())},
                              {"First Shot:", time(day.firstShotAfterLunchTime())},
                              {"First Shot:", time(day.firstShotAfterDinnerTime())},
                              {"Last Man Out:", time(day.lastManOutTime())}}};
    for (const auto& row : rows) {
        const qreal y = page.startPos;
        for (int c = 0; c < 4; ++c) {
            if (row[c].label == nullptr) {
                continue;
            }
            // Fitted: at bold 8 in the report's font "Meal Penalties:" is wider than its box.
            page.fittedLabel(QRectF(L + 2 + c * Q, y, h, 15), row[c].label, 8);
            page.text(QRectF(L + c * Q + h, y, h, 15), row[c].value, page.font(8));
        }
        page.startPos += 15;
        page.spaceLeft -= 15;
    }
    page.fullWidthLine(std::trunc(page.startPos));
}

}  // namespace tarvo
