// The rows of the strip views' pick list by mode: participants of a strip department (1),
// characters for a strip (2), stripboard approvers (4), scenes to add (5) or remove (6),
// departments to add (7), the strip to copy elements from (8), the department of a
// Day-Out-of-Days report (9) and its characters (10); with the heading, whether one or several
// rows may be chosen, and the check of Save. Holds one use of each fetched record until it goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_department.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {

class StripPickList {
public:
    enum Mode {
        Participants = 1,
        Characters = 2,
        Actors = 3,
        Approvers = 4,
        ScenesToAdd = 5,
        ScenesToRemove = 6,
        Departments = 7,
        StripToCopy = 8,
        DoodDepartment = 9,
        DoodCharacters = 10
    };

    // What a mode lists: the records it works on and the rows already there (keys that carry a
    // participant or character) that are left out.
    struct Inputs {
        kestrin::StripPtr strip;
        kestrin::StripBoardPtr stripBoard;
        kestrin::StripDepartmentPtr stripDepartment;
        QStringList alreadyThere;
    };

    StripPickList(kestrin::Production& production, int mode, Inputs inputs);
    ~StripPickList();
    StripPickList(const StripPickList&) = delete;
    StripPickList& operator=(const StripPickList&) = delete;

    // Builds the rows again (mode 2 after a character was added).
    void refresh();

    int mode() const { return m_mode; }
    QString heading() const;
    bool singleChoice() const { return m_mode == StripToCopy || m_mode == DoodDepartment; }
    const kestrin::RecordList<kestrin::Record>& items() const { return m_items; }

    // Save is offered while a row is chosen.
    static bool saveEnabled(const std::vector<int>& chosenRows) { return !chosenRows.empty(); }
    // Mode 6 keeps at least one scene on the strip.
    bool removesEveryScene(const std::vector<int>& chosenRows) const;
    // The records of the rows, in list order.
    kestrin::RecordList<kestrin::Record> chosen(std::vector<int> chosenRows) const;

private:
    void release();

    kestrin::Production& m_production;
    int m_mode;
    Inputs m_inputs;
    kestrin::RecordList<kestrin::Record> m_items;
    bool m_retained = true;  // mode 6 looks its scenes up without keeping them
};

}  // namespace tarvo
