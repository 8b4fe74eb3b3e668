// The crew pane's rows apart from its widgets: for each active stripboard holding the strip, the
// board, then each department of the strip's breakdown with the crew booked for it on that board;
// which departments offer booking more crew, whether a chosen set of bookings may be deleted, and
// the bookings written or soft-deleted. Holds one use of each listed record until it goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_participant.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tarvo {

class StripCrewRows {
public:
    enum class Kind { Board, Department, Booking };
    struct Row {
        Kind kind = Kind::Board;
        kestrin::StripBoardPtr board;            // the board of the row (every kind)
        kestrin::StripDepartmentPtr department;  // department and booking rows
        kestrin::StripBoardStripDepartmentParticipantPtr booking;
    };

    explicit StripCrewRows(kestrin::Production& production) : m_production(production) {}
    ~StripCrewRows();
    StripCrewRows(const StripCrewRows&) = delete;
    StripCrewRows& operator=(const StripCrewRows&) = delete;

    // Builds the rows of the strip (none for none); gives back what was listed before.
    void refresh(const kestrin::StripPtr& strip);
    void clear();
    const std::vector<Row>& rows() const { return m_rows; }

    // The row's text: the board's title, the department's title, the booked person's name.
    QString rowText(int row) const;
    // A department row offers booking while its unit has crew of the department not booked yet
    // and the user may book them.
    bool offersBooking(int row, const kestrin::Participant* user) const;
    // The bookings of the department row (the rows right under it).
    std::vector<int> bookingRowsOf(int departmentRow) const;
    // Bookings may be deleted only where the user may book: each chosen row is a booking of a
    // department the user may book crew for. Without that test anyone who opens the strip could
    // take its booked crew off it, a right no one checked.
    bool mayDelete(const std::vector<int>& chosenRows, const kestrin::Participant* user) const;

    // Books the members for the department row's department on its board; one unit of work.
    bool book(int departmentRow, const kestrin::RecordList<kestrin::UnitParticipant>& members);
    // Soft-deletes the chosen bookings (empty delete group); one unit of work.
    bool deleteBookings(const std::vector<int>& chosenRows);

private:
    // The members of each board's unit, counted by department.
    void countUnitCrew();

    kestrin::Production& m_production;
    kestrin::StripPtr m_strip;
    std::vector<Row> m_rows;
    kestrin::RecordList<kestrin::StripBoard> m_boards;
    kestrin::RecordList<kestrin::StripDepartment> m_departments;
    kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant> m_bookings;
    // What the rows' texts name, held while the rows are: each paint finds them by key in the
    // cache instead of reading them again.
    kestrin::RecordList<kestrin::Department> m_named;
    kestrin::RecordList<kestrin::Participant> m_people;
    // Unit, then department: the unit's members of the department when the rows were built.
    QHash<QString, QHash<QString, int>> m_unitCrew;
};

}  // namespace tarvo
