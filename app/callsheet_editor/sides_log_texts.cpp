/*
 * Turns a sides log record into the display strings of one log row: maker, time, recipient and
 * delivery method. forSidesLog starts from empty texts and fills in those the record's codes and
 * UUIDs lead to, so an unknown code leaves its text empty. Participants go through personLine,
 * which looks up the person, then their membership in the strip board's unit, then the title held
 * there. The strip board may be null, which leaves out the titles.
 */
#include "app/callsheet_editor/sides_log_texts.h"

#include "app/callsheet_editor/tr.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

namespace tarvo {

namespace {

using callsheet_editor::Tr;

// Gives "name, title" for a member of the strip board's unit and the bare name for others. The
// title comes from the unit membership, so one person can show different titles in different
// units.
QString personLine(kestrin::Production& production, const kestrin::StripBoard* stripBoard,
                   const QString& participantUUID) {
    const auto person = participantUUID.isEmpty() ? nullptr
                                                  : kestrin::getRecordForUUID<kestrin::Participant>(
                                                        production, participantUUID);
    const QString name = person ? kestrin::fullName(*person) : QString();
    const auto membership = stripBoard ? kestrin::getUnitParticipantForParticipantUUIDForUnitUUID(
                                             production, participantUUID, stripBoard->unitUUID())
                                       : nullptr;
    if (!membership) {
        return name;
    }
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        production, membership->departmentParticipantTitleUUID());
    // The two-argument arg() fills both places in one pass, so a "%2" inside a name is not taken
    // for a placeholder.
    return Tr::tr("%1, %2").arg(name, title ? title->title() : QString());
}

}  // namespace

SidesLogTexts SidesLogTexts::forSidesLog(kestrin::Production& production,
                                         const kestrin::StripBoard* stripBoard,
                                         const kestrin::SidesLog& sidesLog) {
    SidesLogTexts texts;
    texts.generatedBy = personLine(production, stripBoard, sidesLog.generatedByParticipantUUID());
    texts.generatedDateTime =
        sidesLog.generatedDateTime().isEmpty()
            ? QString()
            : kestrin::localizedShortDateTimeStringForDateTime(sidesLog.generatedDateTime());
    switch (sidesLog.recipientType()) {
        case 3:
            texts.recipient = Tr::tr("Stand-In - Character #%1").arg(sidesLog.characterNumber());
            break;
        case 2: {
            const auto actor =
                kestrin::getRecordForUUID<kestrin::Actor>(production, sidesLog.receipientUUID());
            texts.recipient = actor ? kestrin::fullName(*actor) : QString();
            break;
        }
        case 1:
            texts.recipient = sidesLog.receipientUUID().isEmpty()
                                  ? Tr::tr("One Off")
                                  : personLine(production, stripBoard, sidesLog.receipientUUID());
            break;
        default:
            break;
    }
    // Other delivery methods leave via empty, which SideCellView tests before it sets its label.
    if (sidesLog.deliveryMethod() == 1) {
        texts.via = Tr::tr("Printed");
    } else if (sidesLog.deliveryMethod() == 2) {
        texts.via = Tr::tr("Email");
    }
    return texts;
}

}  // namespace tarvo
