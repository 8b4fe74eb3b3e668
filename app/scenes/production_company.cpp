// The production company of a production.

#include "app/scenes/production_company.h"

#include "kestrin/breakdown/location_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

namespace tarvo {

QString productionCompanyName(kestrin::Production& production) {
    const QString key = production.productionCompanyLocationUUID();
    if (key.isEmpty()) {
        return QString();
    }
    const auto location = kestrin::getRecordForUUID<kestrin::Location>(production, key);
    return location ? location->locationName() : QString();
}

bool setProductionCompany(kestrin::Production& production, const kestrin::Location& location) {
    production.setProductionCompanyLocationUUID(location.locationUUID());
    return production.save();
}

kestrin::LocationPtr locationForMasterLocation(kestrin::Production& production,
                                               kestrin::MasterData& masterData,
                                               const kestrin::MasterLocation& masterLocation,
                                               const kestrin::Participant& user) {
    const QString key = masterLocation.masterLocationUUID();
    if (auto held = kestrin::getRecordForUUID<kestrin::Location>(production, key)) {
        return held;
    }
    // A copy made before and deleted since comes back as it was; its files are not written again.
    auto earlier = kestrin::loadRecord<kestrin::Location>(production, key);
    if (earlier->deletedFlag() == 1) {
        earlier->setDeletedFlag(0);
        return earlier->save() ? earlier : nullptr;
    }
    kestrin::Transaction transaction(production.database());
    auto location = kestrin::newLocation();
    kestrin::copyMasterLocation(*location, masterLocation);
    location->setProductionUUID(production.productionUUID());
    location->setLocationOwnerUUID(user.participantUUID());
    if (user.fileOwnerFlag() == 0) {
        location->setDepartmentUUID(user.permissionsDepartmentUUID());
    }
    bool written = location->insertIntoDatabase(production, false);
    kestrin::RetainedRecords<kestrin::MasterAttachment> files(masterData);
    kestrin::retainMasterAttachmentsForEntityUUID(masterData, files.list(), key);
    for (const auto& file : files) {
        if (!written) {
            break;
        }
        kestrin::Attachment attachment;
        attachment.setAttachmentUUID(file->masterAttachmentUUID());
        attachment.setEntityUUID(location->locationUUID());
        attachment.setDescription(file->description());
        attachment.setFileName(file->fileName());
        written = attachment.insertIntoDatabase(production, false) &&
                  kestrin::saveObjectFromData(attachment, kestrin::getObject(*file));
    }
    if (!written || (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        return nullptr;
    }
    return location;
}

bool removeProductionCompany(kestrin::Production& production) {
    production.setProductionCompanyLocationUUID(QString());
    return production.save();
}

}  // namespace tarvo
