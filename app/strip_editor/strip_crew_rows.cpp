// The crew pane's rows and its writes.

#include "app/strip_editor/strip_crew_rows.h"

#include "app/strip_editor/strip_rights.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace tarvo {

namespace {

// Key of one department section on one board. A section's UUID alone would mix its bookings on
// different boards, since each active board shows every section of the strip.
QString sectionOnBoard(const QString& stripDepartmentUUID, const QString& stripBoardUUID) {
    return stripDepartmentUUID + QLatin1Char('|') + stripBoardUUID;
}

}  // namespace

// Gives back the uses still held; m_production is a reference, so the production has to outlive
// this object.
StripCrewRows::~StripCrewRows() {
    clear();
}

// Each list is emptied after its release, so a second call, such as the destructor's after a
// refresh, gives nothing back twice. m_strip stays as it was; only refresh changes it.
void StripCrewRows::clear() {
    m_rows.clear();
    m_unitCrew.clear();
    kestrin::releaseRecords(m_production, m_people, false);
    kestrin::releaseRecords(m_production, m_named, false);
    kestrin::releaseRecords(m_production, m_bookings, false);
    kestrin::releaseRecords(m_production, m_departments, false);
    kestrin::releaseRecords(m_production, m_boards, false);
    m_people.clear();
    m_named.clear();
    m_bookings.clear();
    m_departments.clear();
    m_boards.clear();
}

// Rows come out flat, and their order carries the structure. With boards A and B, departments
// Camera and Sound and two Camera bookings on A, the rows are 0 A, 1 Camera, 2 and 3 the bookings,
// 4 Sound, 5 B, 6 Camera, 7 Sound. A department without bookings still gets its row on every
// board.
void StripCrewRows::refresh(const kestrin::StripPtr& strip) {
    clear();
    m_strip = strip;
    if (!strip) {
        return;
    }
    kestrin::retainActiveStripBoardsForStripUUID(m_production, m_boards, strip->stripUUID());
    // True only when the later board sorts strictly before the earlier one; equal boards answer
    // false.
    kestrin::mergeSort(m_boards, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByUnitThenPhase(m_production, *later, *earlier) < 0;
    });
    kestrin::retainStripDepartmentsForStripUUID(m_production, m_departments, strip->stripUUID());
    // The departments in one read, for the sort's comparisons and the rows' titles.
    kestrin::retainRecordsForKeys(
        m_production, m_named,
        kestrin::distinctKeysOf(m_departments, &kestrin::StripDepartment::departmentUUID));
    kestrin::mergeSort(m_departments, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByDepartmentSortOrder(m_production, *later, *earlier) < 0;
    });
    // Every booking of the strip's sections on every board in one read, then each section's on
    // each board in its place.
    kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant> allBooked;
    kestrin::retainStripBoardStripDepartmentParticipantsForStripUUIDBySectionAndBoard(
        m_production, allBooked, strip->stripUUID());
    QHash<QString, kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant>> bookedIn;
    for (const auto& booking : allBooked) {
        bookedIn[sectionOnBoard(booking->stripDepartmentUUID(), booking->stripBoardUUID())]
            .push_back(booking);
    }
    for (const auto& board : m_boards) {
        m_rows.push_back({Kind::Board, board, nullptr, nullptr});
        for (const auto& department : m_departments) {
            m_rows.push_back({Kind::Department, board, department, nullptr});
            // take removes the list from bookedIn, so after the loops only bookings without a row
            // are left there. A section without bookings on this board yields an empty list.
            kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant> booked =
                bookedIn.take(
                    sectionOnBoard(department->stripDepartmentUUID(), board->stripBoardUUID()));
            kestrin::sortStripBoardCrewByTitleParticipantName(m_production, booked);
            for (const auto& booking : booked) {
                m_rows.push_back({Kind::Booking, board, department, booking});
            }
            // From here m_bookings answers for the uses obtained by the read into allBooked, and
            // clear gives them back.
            m_bookings.insert(m_bookings.end(), booked.begin(), booked.end());
        }
    }
    // Runs after the loops because m_bookings is complete only then; people booked solely on
    // unshown boards are not held.
    kestrin::retainRecordsForKeys(
        m_production, m_people,
        kestrin::distinctKeysOf(m_bookings,
                                &kestrin::StripBoardStripDepartmentParticipant::participantUUID));
    // Bookings of boards the strip is not live on are not shown.
    for (const auto& unshown : std::as_const(bookedIn)) {
        kestrin::releaseRecords(m_production, unshown, false);
    }
    countUnitCrew();
}

void StripCrewRows::countUnitCrew() {
    m_unitCrew.clear();
    for (const auto& board : m_boards) {
        // Two boards can share a unit. Counting it again would double its numbers, 5 members
        // becoming 10, and a fully booked department would still seem to have crew left.
        if (m_unitCrew.contains(board->unitUUID())) {
            continue;
        }
        // The operator creates the unit's entry even when it has no members, so the test above
        // also skips an empty unit next time.
        QHash<QString, int>& ofDepartment = m_unitCrew[board->unitUUID()];
        kestrin::RetainedRecords<kestrin::UnitParticipant> members(m_production);
        kestrin::retainUnitParticipantsForUnitUUID(m_production, members.list(), board->unitUUID());
        for (const auto& member : members) {
            ++ofDepartment[member->departmentUUID()];
        }
    }
}

// A row out of range, or a record that is not found, gives an empty text.
QString StripCrewRows::rowText(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return QString();
    }
    const Row& r = m_rows[static_cast<size_t>(row)];
    switch (r.kind) {
        case Kind::Board:
            return r.board->title();
        case Kind::Department: {
            const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                m_production, r.department->departmentUUID());
            return department ? department->title() : QString();
        }
        case Kind::Booking: {
            const auto person = kestrin::getRecordForUUID<kestrin::Participant>(
                m_production, r.booking->participantUUID());
            return person ? kestrin::fullName(*person) : QString();
        }
    }
    return QString();
}

// Relies on refresh placing bookings directly under their department: the walk stops at the first
// row of another kind or at the end. In the example at refresh, row 1 gives 2 and 3, and row 4
// gives nothing because row 5 is a board.
std::vector<int> StripCrewRows::bookingRowsOf(int departmentRow) const {
    std::vector<int> rows;
    for (int row = departmentRow + 1; row < static_cast<int>(m_rows.size()) &&
                                      m_rows[static_cast<size_t>(row)].kind == Kind::Booking;
         ++row) {
        rows.push_back(row);
    }
    return rows;
}

bool StripCrewRows::offersBooking(int row, const kestrin::Participant* user) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !m_strip) {
        return false;
    }
    const Row& r = m_rows[static_cast<size_t>(row)];
    if (r.kind != Kind::Department) {
        return false;
    }
    // A unit or department missing from the counts reads as 0, which offers nothing.
    const int members = m_unitCrew.value(r.board->unitUUID()).value(r.department->departmentUUID());
    // With 3 members counted, 2 booking rows leave the offer open and 3 close it. The count dates
    // from the last refresh, so membership changes show only after another one.
    if (members == 0 || static_cast<int>(bookingRowsOf(row).size()) == members) {
        return false;
    }
    return mayBookStripCrew(m_production, user, *m_strip, r.board->unitUUID(),
                            r.department->departmentUUID());
}

bool StripCrewRows::mayDelete(const std::vector<int>& chosenRows,
                              const kestrin::Participant* user) const {
    // all_of is true for an empty range, so without this test an empty choice would count as
    // deletable.
    if (chosenRows.empty() || !m_strip) {
        return false;
    }
    // One row that is out of range, not a booking or not permitted refuses the whole choice.
    return std::all_of(chosenRows.begin(), chosenRows.end(), [&](int row) {
        if (row < 0 || row >= static_cast<int>(m_rows.size())) {
            return false;
        }
        const Row& r = m_rows[static_cast<size_t>(row)];
        return r.kind == Kind::Booking &&
               mayBookStripCrew(m_production, user, *m_strip, r.board->unitUUID(),
                                r.department->departmentUUID());
    });
}

bool StripCrewRows::book(int departmentRow,
                         const kestrin::RecordList<kestrin::UnitParticipant>& members) {
    if (departmentRow < 0 || departmentRow >= static_cast<int>(m_rows.size()) || !m_strip) {
        return false;
    }
    const Row& r = m_rows[static_cast<size_t>(departmentRow)];
    QStringList participantUUIDs;
    for (const auto& member : members) {
        participantUUIDs.append(member->participantUUID());
    }
    kestrin::UnitOfWork work(m_production);
    // commit runs only when the booking step succeeded; a failure of either returns false. The
    // rows are not touched here, so new bookings appear with the next refresh.
    return kestrin::bookStripCrew(m_production, m_strip, r.board->stripBoardUUID(),
                                  r.department->stripDepartmentUUID(), participantUUIDs, work) &&
           work.commit();
}

bool StripCrewRows::deleteBookings(const std::vector<int>& chosenRows) {
    kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant> chosen;
    for (int row : chosenRows) {
        // Rows out of range or of another kind are passed over here, while mayDelete refuses the
        // whole choice for one of them.
        if (row >= 0 && row < static_cast<int>(m_rows.size()) &&
            m_rows[static_cast<size_t>(row)].kind == Kind::Booking) {
            chosen.push_back(m_rows[static_cast<size_t>(row)].booking);
        }
    }
    kestrin::UnitOfWork work(m_production);
    // As in book, a failed step skips the commit, and deleted bookings keep their rows until
    // refresh.
    return kestrin::deleteStripCrewBookings(m_production, m_strip, chosen, work) && work.commit();
}

}  // namespace tarvo
