// The texts of the strip editor's crew row: one person placed on a department of a strip for one
// stripboard, with "Name - Title", e-mail, phone and notify method. The strip editor's crew pane
// draws its rows from them.

#pragma once

#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

// The texts of a crew row.
struct StripParticipantTexts {
    QString nameTitle;
    QString email;
    QString phone;
    QString method;
};

// "Paper", "Email" or "Scheduling App" for notify methods 1 to 3; "" for another value.
QString notifyMethodText(qint64 dataMethod);
// The row's texts: the person's full name and the title of its membership of the board's unit in
// the section's department ("Name - Title"; the name alone without such a membership or title).
StripParticipantTexts stripParticipantTexts(
    kestrin::Production& production, const kestrin::StripBoardStripDepartmentParticipant& row,
    const kestrin::StripBoard& board, const kestrin::StripDepartment& section);

}  // namespace tarvo
