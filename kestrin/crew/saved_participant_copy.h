// A saved (master) participant brought into a production under its own key: the person restored
// when the production deleted it once, else inserted; with the participants list's adding also
// the sharing flags cleared and the photo copied from the master database.

#pragma once

#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

namespace kestrin {

class MasterData;
class Production;
class UnitOfWork;

enum class SavedParticipantCopy {
    // The crew selection's adding: the record as the saved participant has it.
    Plain,
    // The participants list's adding: creator, owner and script-manager flags and the sharing
    // status cleared, and the photo copied (or its reference cleared when the master attachment is
    // gone).
    WithPhotoAndClearedFlags,
};

// Writes the production's participant of the saved participant's key in the caller's unit of
// work. Null when a write failed (the unit is doomed then). The record is the cached one when
// the cache holds it, else not cached.
ParticipantPtr participantFromMasterParticipant(Production& production, MasterData* masterData,
                                                const MasterParticipant& master,
                                                SavedParticipantCopy copy, UnitOfWork& work);

}  // namespace kestrin
