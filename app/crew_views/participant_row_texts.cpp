// Texts of a participant's row.

#include "app/crew_views/participant_row_texts.h"

#include "app/crew_views/tr.h"
#include "app/shell/dialogs/named_colors.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_attachment.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

// An empty stored date gives an empty text without going through the formatter, so a person
// without a hire or termination date has a blank there.
QString shortDate(const QString& stored) {
    return stored.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, stored);
}

}  // namespace

// The creator flag is tested before the status, so flag 1 with status 4 gives "Personal Sharing"
// in green and not "Revoked" in red. Black is set first, so status 0 and unknown numbers, which
// pick no colour of their own, still leave a valid one.
void ParticipantRowTexts::statusOf(qint64 fileCreatorFlag, qint64 status, QString& text,
                                   QColor& color) {
    color = Qt::black;
    if (fileCreatorFlag == 1) {
        text = Tr::tr("Personal Sharing");
        color = NamedColors::greenColor();
        return;
    }
    switch (status) {
        case 0:
            text = Tr::tr("No Data Sharing");
            break;
        case 1:
            text = Tr::tr("Pending Invite");
            color = NamedColors::redColor();
            break;
        case 2:
            text = Tr::tr("Invited");
            color = NamedColors::yellowColor();
            break;
        case 3:
            text = Tr::tr("Sharing Data");
            color = NamedColors::greenColor();
            break;
        case 4:
            text = Tr::tr("Revoked");
            color = NamedColors::redColor();
            break;
        case 5:
            text = Tr::tr("Pending Re-Invite");
            color = NamedColors::cyanColor();
            break;
        case 99:
            text = Tr::tr("Accepted");
            color = QColor(Qt::darkGreen);
            break;
        // The text is not assigned here: the caller's string keeps what it held, which is empty in
        // forRow because its texts have just been created.
        default:
            break;
    }
}

// A production participant that names a head shot decides the result: if its attachment is missing
// the answer is none, and the saved participant's photo is not tried in its place.
std::optional<QByteArray> ParticipantRowTexts::photoThumbnail(
    kestrin::Production* production, const kestrin::Participant* participant,
    kestrin::MasterData* masterData, const kestrin::MasterParticipant* master) {
    if (participant && production && !participant->headShotAttachmentUUID().isEmpty()) {
        const auto attachment = kestrin::getRecordForUUID<kestrin::Attachment>(
            *production, participant->headShotAttachmentUUID());
        return attachment ? kestrin::getThumbnail(*attachment) : std::nullopt;
    }
    // Reached without a participant or production, and also for a participant that has no head
    // shot reference.
    if (master && masterData && !master->headShotAttachmentUUID().isEmpty()) {
        const auto attachment = kestrin::getRecordForUUID<kestrin::MasterAttachment>(
            *masterData, master->headShotAttachmentUUID());
        return attachment ? kestrin::getThumbnail(*attachment) : std::nullopt;
    }
    return std::nullopt;
}

ParticipantRowTexts ParticipantRowTexts::forRow(const ParticipantRow& row,
                                                kestrin::Production* production,
                                                kestrin::MasterData* masterData) {
    ParticipantRowTexts texts;
    // Without bytes the photo stays a null image. Bytes that cannot be decoded give a null image
    // too, so both cases end in the generic picture.
    if (const auto bytes = photoThumbnail(production, row.participant.get(), masterData,
                                          row.masterParticipant.get())) {
        texts.photo = QImage::fromData(*bytes);
    }
    // The production participant wins when a row carries both records; a row with neither keeps
    // the empty defaults.
    if (row.participant) {
        const kestrin::Participant& person = *row.participant;
        texts.name = kestrin::lastNameFirstName(person);
        if (production && !person.departmentParticipantTitleUUID().isEmpty()) {
            const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                *production, person.departmentParticipantTitleUUID());
            // The title is an addition: when its record is not found the name stays "Last, First"
            // without the dash.
            if (title) {
                texts.name += QStringLiteral(" - ") + title->title();
            }
        }
        texts.email = person.emailAddress();
        texts.phone = person.phone();
        texts.hireDate = shortDate(person.hireDate());
        texts.terminationDate = shortDate(person.terminationDate());
        // The saved participant's branch leaves this false, since it fills neither dates nor
        // status.
        texts.showsDatesAndStatus = true;
        statusOf(person.fileCreatorFlag(), person.dataSharingStatus(), texts.status,
                 texts.statusColor);
    } else if (row.masterParticipant) {
        texts.name = kestrin::lastNameFirstName(*row.masterParticipant);
        texts.email = row.masterParticipant->emailAddress();
        texts.phone = row.masterParticipant->phone();
    }
    return texts;
}

}  // namespace tarvo
