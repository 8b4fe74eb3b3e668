// The crew editors' writes of one person: a production participant's or a saved (master)
// participant's fields, a unit membership's department and title, a unit's title, a dropped photo
// stored as the person's attachment, a new participant with its saved copy, and a person taken off
// the list. Each runs in the caller's unit of work on the record's own file; a record is touched
// before it changes, so a rollback puts it back as the file holds it. The editors announce what
// they show (names, photos) themselves: a new person is shown before it is stored.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace kestrin {

// A changed data-sharing status is announced after commit (dataSharingStatusChanged).
bool changeParticipant(UnitOfWork& work, const ParticipantPtr& participant,
                       const std::function<void(Participant&)>& change);
bool changeMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant,
                             const std::function<void(MasterParticipant&)>& change);
bool changeUnitParticipant(UnitOfWork& work, const UnitParticipantPtr& member,
                           const std::function<void(UnitParticipant&)>& change);

// Gives the unit the title and announces unitTitleChanged with its key after commit.
bool renameUnit(UnitOfWork& work, const UnitPtr& unit, const QString& title);

// The dropped image as the person's photo: a new attachment of the person described "Participant
// Photo" (see createAttachmentForEntityUUID; not cached), and the person's reference to it, written
// in the same unit when the person is stored, else taken in memory for the person's insert. Null
// when the data holds no image or the attachment could not be written (nothing is kept of it then,
// and the unit is still whole), and when the reference could not be written (the unit is doomed).
AttachmentPtr dropParticipantPhoto(Production& production, UnitOfWork& work,
                                   const ParticipantPtr& participant, bool stored,
                                   const QByteArray& imageData);
// The same in the master database, the photo's longer side `maxDimension` pixels.
MasterAttachmentPtr dropMasterParticipantPhoto(MasterData& masterData, UnitOfWork& work,
                                               const MasterParticipantPtr& participant, bool stored,
                                               const QByteArray& imageData, int maxDimension);
// A photo dropped before its person was stored becomes the stored person's.
bool attachPhotoToPerson(UnitOfWork& work, const AttachmentPtr& photo, const QString& entityUUID);
bool attachMasterPhotoToPerson(UnitOfWork& work, const MasterAttachmentPtr& photo,
                               const QString& entityUUID);

// The participant a temporary account was given takes the permanent account `user`, and the
// names, address and contact of the user's saved participant when there is one (its own key
// kept).
bool bindParticipantToUser(UnitOfWork& work, const ParticipantPtr& participant, const QString& user,
                           const MasterParticipant* master);

// Inserts the new participant (a new key) or saved participant (a new key when generateID).
bool insertParticipant(UnitOfWork& work, const ParticipantPtr& participant);
bool insertMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant,
                             bool generateID);
// The saved copy of a new production participant under its key (copyFromParticipant), in a unit
// of work of its own on the master database. False, nothing written, when the insert failed.
bool addSavedCopyOfParticipant(MasterData& masterData, const Participant& participant);

// Soft-deletes the person alone; the caller lets the record leave its cache.
bool removeParticipant(UnitOfWork& work, const ParticipantPtr& participant);
bool removeMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant);

}  // namespace kestrin
