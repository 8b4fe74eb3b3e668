/*
 * Builds the texts of one crew row by following keys from record to record: the row leads to the
 * person, the person with the board's unit and the section's department to the membership, and the
 * membership to the title. A missing membership or title costs only the title part, while a
 * missing person empties the whole row.
 */
#include "app/crew_views/strip_participant_texts.h"

#include "app/crew_views/tr.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

namespace tarvo {

QString notifyMethodText(qint64 dataMethod) {
    switch (dataMethod) {
        case kestrin::kDataMethodPaper:
            return crew_views::Tr::tr("Paper");
        case kestrin::kDataMethodEmail:
            return crew_views::Tr::tr("Email");
        case kestrin::kDataMethodSchedulingApp:
            return crew_views::Tr::tr("Scheduling App");
        default:
            // An unknown code shows as a blank cell, not as an error.
            return QString();
    }
}

StripParticipantTexts stripParticipantTexts(
    kestrin::Production& production, const kestrin::StripBoardStripDepartmentParticipant& row,
    const kestrin::StripBoard& board, const kestrin::StripDepartment& section) {
    StripParticipantTexts texts;
    const auto person =
        kestrin::getRecordForUUID<kestrin::Participant>(production, row.participantUUID());
    // Must come before the lines below, which dereference the person.
    if (!person) {
        return texts;
    }
    texts.nameTitle = kestrin::fullName(*person);
    // All three keys are needed: someone in two departments of the same unit has a title in each,
    // and the row must show the one for this section.
    const auto membership =
        kestrin::getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
            production, row.participantUUID(), board.unitUUID(), section.departmentUUID());
    const auto title = membership ? kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                                        production, membership->departmentParticipantTitleUUID())
                                  : nullptr;
    if (title) {
        // Both values go into one arg call, so a "%2" inside a name is not taken for the title's
        // place. "Ann Lee" and "Gaffer" give "Ann Lee - Gaffer".
        texts.nameTitle = QStringLiteral("%1 - %2").arg(texts.nameTitle, title->title());
    }
    texts.email = person->emailAddress();
    texts.phone = person->phone();
    texts.method = notifyMethodText(person->dataMethod());
    return texts;
}

}  // namespace tarvo
