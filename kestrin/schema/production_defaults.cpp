// The records a new production starts with: its creator as the owning participant, the phases, a
// main unit with the creator in it, the first episode, and the user's master lists copied with
// their master keys (or, without a master database, the built-in lists with the same keys).

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/master_attachment_copy.h"
#include "kestrin/notes/master_note_repository.h"
#include "kestrin/notes/note_color_code_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/master_note_color_code.h"
#include "kestrin/records/note.h"
#include "kestrin/records/note_color_code.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/setting.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/production_defaults_data.h"
#include "kestrin/schema/schema_records.h"

namespace kestrin {

namespace {

constexpr const char* kContactInfoSettingKey = "tarvoLastParticipantContactInfoUTCUpdate";
constexpr const char* kContactInfoStartTime = "1959-01-09 03:40:00";

// The production's copy of a master row, made by its record's own copy operation.
using RowCopy = void (*)(Production& production, const Record& master);
// The records hung on a copied master row (by its key), brought in after it.
using ChildrenCopy = void (*)(Production& production, MasterData& master, const QString& key);

// Declared ahead of their bodies because the list tables below take their addresses.
void copyNoteColorCode(Production& production, const Record& master);
void copyDefaultNoteNotes(Production& production, MasterData& master, const QString& key);
void copyDefaultAttachmentFiles(Production& production, MasterData& master, const QString& key);

// A master list and the production table its rows are copied into, with the child table copied
// right after each parent row (found by the parent's key in `childOwnerColumn`). A list whose
// records have copy operations of their own names them instead.
struct MasterListCopy {
    const char* table;
    const char* masterTable;
    // Child rows are copied by the general path only if both child tables are named; leaving them
    // null means the list has none, or that `copyChildren` sees to them.
    const char* childTable = nullptr;
    const char* childMasterTable = nullptr;
    // A column of the child's master table, not of the production one, because the search for
    // children runs in the master database.
    const char* childOwnerColumn = nullptr;
    // Takes the place of the general row copy when set, and then has to set the ProductionUUID and
    // insert the row itself.
    RowCopy copyRow = nullptr;
    // Runs in addition to the row copy, directly after it, and gets the master key, which the
    // production row shares.
    ChildrenCopy copyChildren = nullptr;
};

// The lists are copied in the order written. They stand in two tables because the contact info
// setting is inserted between them, right after the master settings.
constexpr MasterListCopy kListsBeforeContactSetting[] = {
    {"tblDepartment", "tblMasterDepartment"},
    {"tblDepartmentParticipantTitle", "tblMasterDepartmentParticipantTitle"},
    {"tblDepartmentGroup", "tblMasterDepartmentGroup"},
    {"tblDepartmentGroupDepartment", "tblMasterDepartmentGroupDepartment"},
    {"tblDepartmentGroupRole", "tblMasterDepartmentGroupRole"},
    {"tblSetting", "tblMasterSetting"},
};

constexpr MasterListCopy kListsAfterContactSetting[] = {
    {"tblIntExt", "tblMasterIntExt"},
    {"tblDayNight", "tblMasterDayNight"},
    {"tblCharacterType", "tblMasterCharacterType"},
    {"tblDefaultAttachment", "tblMasterDefaultAttachment", nullptr, nullptr, nullptr, nullptr,
     &copyDefaultAttachmentFiles},
    {"tblDefaultNote", "tblMasterDefaultNote", nullptr, nullptr, nullptr, nullptr,
     &copyDefaultNoteNotes},
    {"tblShotLook", "tblMasterShotLook"},
    {"tblStripStripColor", "tblMasterStripStripColor"},
    {"tblStripBorderColor", "tblMasterStripBorderColor"},
    {"tblStripTextColor", "tblMasterStripTextColor"},
    {"tblCostType", "tblMasterCostType"},
    {"tblDispositionType", "tblMasterDispositionType"},
    {"tblReportPickup", "tblMasterReportPickup"},
    {"tblOnSiteItem", "tblMasterOnSiteItem"},
    {"tblBump", "tblMasterBump"},
    {"tblStripType", "tblMasterStripType"},
    {"tblNoteColorCode", "tblMasterNoteColorCode", nullptr, nullptr, nullptr, &copyNoteColorCode},
    {"tblBanner", "tblMasterBanner"},
    {"tblStripStyle", "tblMasterStripStyle", "tblStripStyleField", "tblMasterStripStyleField",
     "MasterStripStyleUUID"},
};

void setProductionUUIDIfAny(Record& record, const QString& productionUUID) {
    // Lets the same call serve tables that have no such column; their records are left unchanged.
    if (schema::hasColumn(record.table(), "ProductionUUID")) {
        schema::setColumnValue(record, "ProductionUUID", productionUUID);
    }
}

// One master row into the production under its master key.
RecordPtr copyMasterRow(Production& production, const TableDef& target, const Record& master,
                        bool setProductionUUID) {
    RecordPtr copy = target.create();
    schema::copyFromMasterRecord(*copy, master);
    // Set after the master's values are in, so nothing copied from the master can replace it.
    // copyMasterList asks for it on the rows of a list but not on their child rows.
    if (setProductionUUID) {
        setProductionUUIDIfAny(*copy, production.productionUUID());
    }
    schema::insertKeepingKey(production, *copy);
    return copy;
}

// Copies one list row by row, each parent followed by its children. For tblStripStyle, a master
// style with key S is inserted under S, then every tblMasterStripStyleField row whose
// MasterStripStyleUUID is S goes into tblStripStyleField, and only then comes the next style.
void copyMasterList(Production& production, MasterData& master, const MasterListCopy& list) {
    const TableDef* target = catalogue::tableNamed(DatabaseKind::Production, list.table);
    const TableDef* source = catalogue::tableNamed(DatabaseKind::Master, list.masterTable);
    // A list whose tables the catalogue doesn't know is left out without an error, and the lists
    // after it are still copied.
    if (!target || !source) {
        return;
    }
    const TableDef* childTarget =
        list.childTable ? catalogue::tableNamed(DatabaseKind::Production, list.childTable)
                        : nullptr;
    const TableDef* childSource =
        list.childMasterTable ? catalogue::tableNamed(DatabaseKind::Master, list.childMasterTable)
                              : nullptr;
    const auto rows = schema::retainAllGeneric(master, *source);
    for (const RecordPtr& row : rows) {
        if (list.copyRow) {
            list.copyRow(production, *row);
        } else {
            copyMasterRow(production, *target, *row, true);
        }
        if (list.copyChildren) {
            list.copyChildren(production, master, row->key());
        }
        // Lists without a child table end here for this row, and so do those with a `copyChildren`
        // of their own, which has already run.
        if (!childTarget || !childSource) {
            continue;
        }
        const auto children =
            schema::retainWhere(master, *childSource, list.childOwnerColumn, row->key());
        for (const RecordPtr& child : children) {
            copyMasterRow(production, *childTarget, *child, false);
        }
    }
}

void copyNoteColorCode(Production& production, const Record& master) {
    NoteColorCode code;
    // The cast is unchecked, so this function may be named only for a list whose master table
    // holds MasterNoteColorCode records, as tblMasterNoteColorCode does.
    copyFromMasterNoteColorCode(code, static_cast<const MasterNoteColorCode&>(master));
    // The general path that would set this is bypassed for lists with a row copy of their own, so
    // it is done here.
    code.setProductionUUID(production.productionUUID());
    schema::insertKeepingKey(production, code);
}

// The master notes of a master default note become production notes under their keys, in the
// order the user gave them.
void copyDefaultNoteNotes(Production& production, MasterData& master, const QString& key) {
    RetainedRecords<MasterNote> notes(master);
    // The production's default note was inserted just before under the same key, so `key`
    // identifies the owner in both databases.
    retainMasterNotesForMasterEntityUUID(master, notes.list(), key);
    for (const auto& masterNote : notes) {
        Note note;
        copyFromMasterNote(note, *masterNote);
        // Taken over explicitly from the master note, so the order doesn't depend on what the copy
        // operation carries across.
        note.setSortOrder(masterNote->sortOrder());
        schema::insertKeepingKey(production, note);
    }
}

// The files of a master default attachment, each with its bytes and thumbnail.
void copyDefaultAttachmentFiles(Production& production, MasterData& master, const QString& key) {
    UnitOfWork work(production);
    // The key is passed twice, as the owner in the master and as the owner in the production,
    // because the default attachment kept its key. The work is committed only when the copy
    // reports success.
    if (copyMasterAttachmentsForEntityUUID(production, master, key, key, work)) {
        work.commit();
    }
}

// Used only when there is no master database. The rows have fixed keys, so they are inserted with
// those keys instead of new ones.
void insertBuiltInLists(Production& production) {
    for (const defaults::BuiltInRow& row : defaults::builtInListRows()) {
        const TableDef* target = catalogue::tableNamed(DatabaseKind::Production, row.table);
        // A row for a table the catalogue doesn't know is passed over and the remaining rows are
        // still written.
        if (!target) {
            continue;
        }
        RecordPtr record = target->create();
        record->setKey(QString::fromLatin1(row.key));
        setProductionUUIDIfAny(*record, production.productionUUID());
        // Walks the pairs two entries at a time until a null column name. With two pairs it reads
        // at 0 and 2 and stops at 4. The bound on `at + 1` covers a row that fills all 14 entries
        // and so has no null at the end: the seventh pair is read at 12 and the loop ends at 14.
        for (int at = 0; at + 1 < static_cast<int>(std::size(row.values)) && row.values[at];
             at += 2) {
            QString value = QString::fromUtf8(row.values[at + 1]);
            // Only the Title is translated, and only in rows marked for it; values of other
            // columns are stored exactly as the data gives them.
            if (row.localized && std::string_view(row.values[at]) == "Title") {
                value = localizedString(value);
            }
            schema::setColumnValue(*record, row.values[at], value);
        }
        schema::insertKeepingKey(production, *record);
    }
}

// Builds the creator's row from the matching master participant if there is one, otherwise from
// the identity passed in. The row is inserted before its head shot is dealt with. Null means that
// the insert, or the later save that clears the head shot, failed.
std::shared_ptr<Participant> insertCreator(Production& production, const CreatorIdentity& creator,
                                           MasterData* master) {
    auto participant = std::make_shared<Participant>();
    // An account UUID is what makes a creator online. Without one, the master database isn't
    // searched and the temporary UUID is used below.
    const bool online = !creator.tarvoSystemUserUUID.isEmpty();
    RecordPtr masterParticipant;
    if (online && master) {
        const TableDef* masterTable =
            catalogue::tableNamed(DatabaseKind::Master, "tblMasterParticipant");
        auto found = schema::retainWhere(*master, *masterTable, "TarvoSystemUserUUID",
                                         creator.tarvoSystemUserUUID);
        // The first match is taken if several master participants carry the same user UUID.
        if (!found.empty()) {
            masterParticipant = found.front();
            schema::copyFromMasterRecord(*participant, *masterParticipant);
        }
    }
    // The names and address of the identity are used only when no master participant was found;
    // after a match the master's values stand, even where the two differ.
    if (!masterParticipant) {
        participant->setFirstName(creator.firstName);
        participant->setLastName(creator.lastName);
        participant->setEmailAddress(creator.emailAddress);
    }
    // The creator is bound to this row by their user UUID, so it is set in every branch.
    if (online) {
        participant->setTarvoSystemUserUUID(creator.tarvoSystemUserUUID);
    } else {
        participant->setTarvoSystemUserUUID(creator.temporaryUserUUID);
        participant->setDataMethod(3);
    }
    // These fields are set after the master copy so that they hold for this production, whatever
    // the master row contains.
    participant->setProductionUUID(production.productionUUID());
    participant->setFileOwnerFlag(1);
    participant->setFileCreatorFlag(1);
    participant->setScriptManagerFlag(1);
    // One reading of the clock serves all three dates, so they can't fall on different sides of
    // midnight through a slow run. The hire date is stored as a local day, the two invitation
    // times in UTC form.
    const QDateTime now = QDateTime::currentDateTime();
    participant->setHireDate(now.toString(QStringLiteral("MM/dd/yyyy")));
    participant->setInvitationSentDate(stringWithUTCDateFromDate(now));
    participant->setInvitationAcceptedDate(stringWithUTCDateFromDate(now));
    participant->setDataSharingStatus(3);
    if (!participant->insertIntoDatabase(production, true)) {
        return nullptr;
    }

    // A head shot can only have come with a master participant, so a creator built from the
    // identity alone is finished here.
    if (!online || participant->headShotAttachmentUUID().isEmpty()) {
        return participant;
    }
    bool copied = false;
    if (master) {
        const TableDef* masterAttachments =
            catalogue::tableNamed(DatabaseKind::Master, "tblMasterAttachment");
        auto found = schema::retainGeneric(
            *master, *masterAttachments,
            queryForKey(*masterAttachments, participant->headShotAttachmentUUID()));
        if (!found.empty()) {
            // The copy keeps the master's EntityUUID: the participant finds it by its key.
            const auto& headShot = static_cast<const MasterAttachment&>(*found.front());
            UnitOfWork work(production);
            if (copyMasterAttachmentIntoProduction(production, headShot, headShot.entityUUID(),
                                                   work)) {
                work.commit();
            }
            copied = true;
        }
    }
    if (!copied) {
        // With no master attachment found for the UUID, it is emptied and the row saved again, so
        // the participant doesn't name a picture the production doesn't hold.
        participant->setHeadShotAttachmentUUID(QString());
        if (!participant->save()) {
            return nullptr;
        }
    }
    return participant;
}

}  // namespace

// Returns false at once if the creator can't be written, since the membership and the episode need
// that participant's key. After that, a failed insert makes the result false but doesn't stop the
// rest. The result covers the records inserted directly here; the list copies report nothing back.
bool SchedulingDatabaseTables::addDefaultRecordsForNewProduction(Production& production,
                                                                 const CreatorIdentity& creator,
                                                                 MasterData* masterData) {
    const QString productionUUID = production.productionUUID();
    const auto participant = insertCreator(production, creator, masterData);
    if (!participant) {
        return false;
    }
    bool written = true;

    for (const defaults::PhaseRow& row : defaults::defaultPhases()) {
        Phase phase;
        phase.setTitle(localizedString(QString::fromLatin1(row.title)));
        phase.setSortOrder(row.sortOrder);
        phase.setProductionPhaseFlag(row.productionPhaseFlag);
        // The insert stands on the left of && on purpose: it runs even after an earlier failure,
        // and the failure is still remembered. With the operands swapped, one failed phase would
        // keep all later records from being written.
        written = phase.insertIntoDatabase(production, true) && written;
    }

    Unit unit;
    unit.setTitle(localizedString(QStringLiteral("Main Unit")));
    unit.setProductionUUID(productionUUID);
    unit.setMainUnitFlag(1);
    unit.setSortOrder(1);
    unit.setRecurringFlag(0);
    // The unit is inserted before the membership and the episode because both store its key.
    written = unit.insertIntoDatabase(production, true) && written;

    // A new membership joins the crew of every strip of its department, the creator's too, so
    // the strips laid out later book the creator and the call sheets list them.
    UnitParticipant membership;
    membership.setUnitUUID(unit.key());
    membership.setParticipantUUID(participant->key());
    // The unit isn't recurring but this membership is. When a later episode file is set up from
    // this one, the unit is passed over as a unit and then brought in through this membership by
    // copyRecurringMemberships.
    membership.setRecurringFlag(1);
    membership.setAddToAllStripsFlag(1);
    written = membership.insertIntoDatabase(production, true) && written;

    Episode episode;
    episode.setProductionUUID(productionUUID);
    episode.setEpisodeNumber(QStringLiteral("101"));
    // The first episode is tied to the main unit, and its script manager is the creator, who also
    // has the matching flag on the participant row.
    episode.setUnitUUID(unit.key());
    episode.setSortOrder(1);
    episode.setScriptManagerParticipantUUID(participant->key());
    written = episode.insertIntoDatabase(production, true) && written;

    if (masterData) {
        for (const MasterListCopy& list : kListsBeforeContactSetting) {
            copyMasterList(production, *masterData, list);
        }
    }
    // Inserted with or without a master database, as neither its key nor its starting value comes
    // from the master lists.
    Setting contactInfo;
    contactInfo.setProductionUUID(productionUUID);
    contactInfo.setSettingKey(QString::fromLatin1(kContactInfoSettingKey));
    contactInfo.setSettingValue(QString::fromLatin1(kContactInfoStartTime));
    written = contactInfo.insertIntoDatabase(production, true) && written;
    if (masterData) {
        for (const MasterListCopy& list : kListsAfterContactSetting) {
            copyMasterList(production, *masterData, list);
        }
    } else {
        // The built-in rows stand in for both groups of master lists, so with no master database
        // this one call supplies all the lists, after the contact info setting.
        insertBuiltInLists(production);
    }
    return written;
}

}  // namespace kestrin
