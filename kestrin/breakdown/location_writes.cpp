/*
 * Writes production and saved locations, using a unit of work on the database concerned for each
 * insert or change and rolling it back when an insert or save fails. New records join the cache
 * only after their commit, so the cache gets no row that the file lacks. A changed column queues
 * its announcement on the same unit of work, so listeners hear of it once it is stored. The delete
 * first asks whether the location is in use and then leaves the work to the location repository.
 */
#include "kestrin/breakdown/location_writes.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/location_repository.h"
#include "kestrin/breakdown/master_location_record.h"
#include "kestrin/breakdown/master_location_repository.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/core/table_def.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/strips/location_record.h"

#include <algorithm>
#include <array>

namespace kestrin {

namespace {

constexpr std::array<std::string_view, 7> kWeekdayColumns{
    "SundayFlag",   "MondayFlag", "TuesdayFlag", "WednesdayFlag",
    "ThursdayFlag", "FridayFlag", "SaturdayFlag"};

bool isWeekdayColumn(std::string_view column) {
    return std::find(kWeekdayColumns.begin(), kWeekdayColumns.end(), column) !=
           kWeekdayColumns.end();
}

// What a stored column announces after commit.
void postChange(const RecordPtr& record, std::string_view column, UnitOfWork& work) {
    // The cast alone tells the two kinds apart: whatever is not a MasterLocation is treated as a
    // production location. changeLocationColumn lets no other kind of record get this far.
    const bool saved = std::dynamic_pointer_cast<MasterLocation>(record) != nullptr;
    if (column == "PermitRequiredFlag") {
        return;
    }
    if (isWeekdayColumn(column)) {
        // Weekday flags of a saved location are stored without an announcement.
        if (!saved) {
            work.emitAfterCommit(&CalendarChanges::availabilityChanged);
        }
        return;
    }
    if (saved) {
        work.emitAfterCommit(&BreakdownChanges::masterLocationChanged, record->key());
    } else {
        work.emitAfterCommit(&BreakdownChanges::locationChanged, record->key());
    }
}

}  // namespace

LocationPtr addLocationForParticipant(Production& production, const Participant& user) {
    auto location = std::make_shared<Location>();
    location->setProductionUUID(production.productionUUID());
    location->setLocationOwnerUUID(user.participantUUID());
    // A location left without a department is one that retainLocationsSeenByDepartment gives to
    // every department.
    if (user.fileOwnerFlag() != 1) {
        location->setDepartmentUUID(user.permissionsDepartmentUUID());
    }
    UnitOfWork work(production);
    // The commit runs only when the insert succeeded; a failure of either ends in the same
    // rollback.
    if (!work.insert(location) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    addInsertedRecord(production, location);
    return location;
}

MasterLocationPtr addMasterLocationForUser(MasterData& masterData,
                                           const QString& tarvoSystemUserUUID) {
    auto location = std::make_shared<MasterLocation>();
    location->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    UnitOfWork work(masterData);
    if (!work.insert(location) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    addInsertedRecord(masterData, location);
    return location;
}

bool changeLocationColumn(const RecordPtr& location, std::string_view column,
                          const QVariant& value) {
    const bool ofLocation = std::dynamic_pointer_cast<Location>(location) ||
                            std::dynamic_pointer_cast<MasterLocation>(location);
    // The owner is the database that the unit of work below writes to, so a record without one
    // can't be saved.
    if (!ofLocation || !location->owner()) {
        return false;
    }
    const qint64 number = location->table().columnNumberForColumnName(column);
    if (number <= 1) {  // not a column, the key or DeletedFlag
        return false;
    }
    const int at = static_cast<int>(number);
    UnitOfWork work(*location->owner());
    // The record is touched before its setter runs, so that a rollback can bring back the value it
    // had before.
    work.touch(location);
    // The column's declared type picks the setter, not the type of the value. For an Integer
    // column the text "1" becomes 1, and text that is not a number becomes 0.
    const bool integer = location->table().dataTypeForColumnNumber(number) == ColumnType::Integer;
    const bool taken = integer ? location->setIntegerAt(at, value.toLongLong())
                               : location->setTextAt(at, value.toString());
    if (!taken || !work.save(location)) {
        work.rollback();
        return false;
    }
    // This only queues the signal on the unit of work, so it has to come before the commit.
    postChange(location, column, work);
    return work.commit();
}

LocationDeletion deleteUnusedLocation(Production& production, const QString& locationUUID) {
    // An empty key and the production company's location are settled without a query. An empty key
    // also answers InUse, so the delete never runs with it.
    if (locationUUID.isEmpty() || locationUUID == production.productionCompanyLocationUUID() ||
        locationInUseInStripForLocationUUID(production, locationUUID)) {
        return LocationDeletion::InUse;
    }
    return deleteLocationWithUUID(production, locationUUID) ? LocationDeletion::Deleted
                                                            : LocationDeletion::Failed;
}

SavedCopy copyLocationToSavedLocations(MasterData& masterData, const Location& location,
                                       const RecordList<Attachment>& attachments,
                                       const QString& tarvoSystemUserUUID) {
    if (masterLocationExistsWithLocationName(masterData, location.locationName())) {
        return SavedCopy::NameTaken;
    }
    auto saved = std::make_shared<MasterLocation>();
    copyLocation(*saved, location);
    saved->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    UnitOfWork work(masterData);
    // Passing false keeps the key that copyLocation brought over, where the plain insert used for
    // new locations gives a new one.
    if (!work.insert(saved, false)) {
        work.rollback();
        return SavedCopy::Failed;
    }
    for (const auto& attachment : attachments) {
        // The row goes in before its file is stored, and check makes the result of storing the
        // file count for the whole unit of work. If the third of three attachments fails, the
        // rollback also takes back the first two and the saved location.
        auto copy = std::make_shared<MasterAttachment>();
        copy->setMasterAttachmentUUID(attachment->attachmentUUID());
        copy->setEntityUUID(saved->masterLocationUUID());
        copy->setDescription(attachment->description());
        copy->setFileName(attachment->fileName());
        // The file goes only onto the row just inserted: a key held already fails the insert.
        if (!work.insert(copy, false) ||
            !work.check(saveObjectFromData(*copy, getObject(*attachment)))) {
            work.rollback();
            return SavedCopy::Failed;
        }
    }
    return work.commit() ? SavedCopy::Copied : SavedCopy::Failed;
}

}  // namespace kestrin
