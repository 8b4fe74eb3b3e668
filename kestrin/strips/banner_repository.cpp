/*
 * Makes, copies, orders and deletes banner records. The copy into a production banner bypasses the
 * setters, while the copy into a master banner names its columns one by one, so a new column has
 * to be added to that list to travel. Deleting first unlinks the strips and then removes the
 * banner, so that no live strip is left naming it.
 */
#include "kestrin/strips/banner_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/strips/strip_repository.h"

namespace kestrin {

namespace {

const FinderText kMaxMasterBannerSortOrder("SELECT MAX(SortOrder) FROM tblMasterBanner",
                                           DatabaseKind::Master);

}  // namespace

BannerPtr newBanner() {
    auto banner = std::make_shared<Banner>();
    banner->setStripColorRed(255);
    banner->setStripColorGreen(255);
    banner->setStripColorBlue(255);
    banner->setStripColorAlpha(255);
    banner->setBorderColorAlpha(255);
    banner->setTextColorAlpha(255);
    // Must come last: the setters above mark their columns dirty, and the defaults are not to
    // count as changes.
    banner->clearDirtyFlags();
    return banner;
}

void copyFromMasterBanner(Banner& banner, const MasterBanner& master) {
    banner.copyFromTwinIntoFields(master);
}

void copyFromBanner(MasterBanner& master, const Banner& banner) {
    master.copyFromTwin(
        banner, {"Title", "StripColorRed", "StripColorGreen", "StripColorBlue", "StripColorAlpha",
                 "BorderColorRed", "BorderColorGreen", "BorderColorBlue", "BorderColorAlpha",
                 "TextColorRed", "TextColorGreen", "TextColorBlue", "TextColorAlpha"});
}

int sortBySortOrder(const Banner& receiver, const Banner& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

int sortBySortOrder(const MasterBanner& receiver, const MasterBanner& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

bool deleteBannerWithUUID(Production& production, const QString& bannerUUID) {
    Transaction transaction(production.database());
    // Starts false when the transaction did not open. Each later write stands to the left of its
    // &&, so it still runs after a failure, and one failure anywhere ends in the rollback below.
    bool written = transaction.isOpen();
    {
        RetainedRecords<Strip> strips(production);
        retainStripsWithBannerUUID(production, strips.list(), bannerUUID);
        for (const auto& strip : strips) {
            strip->setBannerUUID(QString());
            written = strip->save() && written;
        }
    }
    if (auto banner = retainRecordForUUID<Banner>(production, bannerUUID)) {
        RetainedRecords<Banner> held(production, RecordList<Banner>{banner});
        written = deleteRecordsWithGroupUUID(held, QString()) && written;
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

qint64 maxMasterBannerSortOrder(MasterData& masterData) {
    // Without a value the answer is 0, so the first saved copy, placed at this plus one, gets
    // SortOrder 1.
    return integerForQuery(masterData, kMaxMasterBannerSortOrder, {}).value_or(0);
}

}  // namespace kestrin
