// The production's copy of a saved location, in the caller's unit of work.

#include "kestrin/breakdown/location_from_master.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/master_attachment_copy.h"
#include "kestrin/strips/location_record.h"

namespace kestrin {

namespace {

void postLocationChanged(const LocationPtr& location, UnitOfWork& work) {
    work.emitAfterCommit(&BreakdownChanges::locationChanged, location->locationUUID());
}

}  // namespace

LocationPtr locationForMasterLocation(Production& production, MasterData& masterData,
                                      const MasterLocation& masterLocation, const Participant& user,
                                      UnitOfWork& work) {
    const QString key = masterLocation.masterLocationUUID();
    // A saved location taken before links the strip to that copy; its files are written again
    // from the saved location's.
    const auto refreshed = [&](const LocationPtr& location) -> LocationPtr {
        return refreshMasterAttachmentsForEntityUUID(production, masterData, key,
                                                     location->locationUUID(), work)
                   ? location
                   : nullptr;
    };
    if (auto held = getRecordForUUID<Location>(production, key)) {
        return refreshed(held);
    }
    auto earlier = loadRecord<Location>(production, key);
    if (earlier->deletedFlag() == 1) {
        // A deleted copy comes back: linking the strip to it would name a deleted location.
        work.touch(earlier);
        earlier->setDeletedFlag(0);
        if (!work.save(earlier)) {
            return nullptr;
        }
        postLocationChanged(earlier, work);
        return refreshed(earlier);
    }
    auto location = std::make_shared<Location>();
    copyMasterLocation(*location, masterLocation);
    location->setProductionUUID(production.productionUUID());
    location->setLocationOwnerUUID(user.participantUUID());
    if (user.fileOwnerFlag() == 0) {
        location->setDepartmentUUID(user.permissionsDepartmentUUID());
    }
    if (!work.insert(location, false)) {
        return nullptr;
    }
    if (!copyMasterAttachmentsForEntityUUID(production, masterData, key, location->locationUUID(),
                                            work)) {
        return nullptr;
    }
    postLocationChanged(location, work);
    return location;
}

}  // namespace kestrin
