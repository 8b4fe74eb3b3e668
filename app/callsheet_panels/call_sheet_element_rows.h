// The rows of the call sheet's elements pane for one shoot day: each department with elements
// booked for the call sheet on the day's strips (by title), its elements so booked (by title,
// named with the elements they link to), and under each element every strip of the day that uses
// it in that department, in the day's running order. Holds one use of each record until it reads
// again or goes.

#pragma once

#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_department_element.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {

struct CallSheetElementRow {
    enum class Kind { Department, Element, Strip };
    Kind kind = Kind::Department;
    QString title;        // the department's, the element's with its links, or the strip's
    QString description;  // an element's, with its linked elements' descriptions
    kestrin::ElementPtr element;
    kestrin::StripDepartmentElementPtr use;  // a strip row's booking
    kestrin::StripPtr strip;                 // the strip that owns the booking
    qint64 dayOrder = 0;                     // the strip's place on the day
    QString notes;                           // the booking's notes
    QString character;                       // the booking's character, "<number> - <name>"
};

// What opening a strip row shows: the strip, the strips of the same kind listed under the same
// element to step through, and the list's title.
struct CallSheetElementStripList {
    QString stripUUID;
    bool sceneStrip = false;
    QStringList stripUUIDs;
    QString title;
};

// Main thread only.
class CallSheetElementRows {
public:
    explicit CallSheetElementRows(kestrin::Production& production);

    // Reads the day's rows again; an empty key leaves none.
    void load(const QString& stripBoardDayUUID);
    // Gives every record back.
    void clear();

    int count() const { return static_cast<int>(m_rows.size()); }
    const CallSheetElementRow* at(int row) const;
    // For a strip row: its strip and the strips of that kind under the same element, in row order.
    bool stripList(int row, CallSheetElementStripList* list) const;

private:
    kestrin::Production* m_production;
    std::vector<CallSheetElementRow> m_rows;
    kestrin::RetainedRecords<kestrin::Department> m_departments;
    kestrin::RetainedRecords<kestrin::Element> m_elements;
    kestrin::RetainedRecords<kestrin::StripDepartmentElement> m_uses;
};

}  // namespace tarvo
