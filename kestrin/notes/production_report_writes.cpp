/*
 * Turns edits of production reports into database writes that each run in one unit of work or
 * cascade, so an edit lands whole or not at all. The functions first turn down a missing key or
 * record, then write, and let the commit's answer decide the result. New reports and versions join
 * the production's cache only after their commit, so one that was rolled back cannot be found
 * there.
 */
#include "kestrin/notes/production_report_writes.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version_approval.h"

namespace kestrin {

bool addProductionReportDaysForStripBoardDayUUIDs(Production& production,
                                                  const QString& productionReportUUID,
                                                  const QStringList& stripBoardDayUUIDs) {
    if (productionReportUUID.isEmpty()) {
        return false;
    }
    UnitOfWork work(production);
    for (const QString& stripBoardDayUUID : stripBoardDayUUIDs) {
        auto day = std::make_shared<ProductionReportDay>();
        day->setProductionReportUUID(productionReportUUID);
        day->setStripBoardDayUUID(stripBoardDayUUID);
        // The loop ends without a return of its own: the commit below gives the answer for a
        // failed insert as well as for a full list.
        if (!work.insert(day)) {
            break;
        }
    }
    return work.commit();
}

bool deleteProductionReportDay(Production& production, const QString& productionReportDayUUID) {
    const auto day = retainRecordForUUID<ProductionReportDay>(production, productionReportDayUUID);
    if (!day) {
        return false;
    }
    RetainedRecords<ProductionReportDay> held(production, RecordList<ProductionReportDay>{day});
    UnitOfWork work(production);
    // The commit is skipped when the soft delete already failed.
    const bool done = work.softDelete(day) && work.commit();
    // The release is told the outcome because the link may leave the cache only when its delete
    // was committed; otherwise its row still stands in the file.
    held.release(done);
    return done;
}

bool saveProductionReport(Production& production, const ProductionReportPtr& report,
                          const ProductionReportEdit& edit) {
    if (!report) {
        return false;
    }
    // Both totals are read before the first setter, and the rollback handler holds them by value.
    // If totals of 120 and 960 are edited to 125 and 1000 and the report's write then fails,
    // memory goes back to 120 and 960.
    const qint64 scenesBefore = production.scriptedSceneCount();
    const qint64 eighthsBefore = production.scriptedEighths();
    UnitOfWork work(production);
    work.onRollback([&production, scenesBefore, eighthsBefore] {
        production.setScriptedSceneCount(scenesBefore);
        production.setScriptedEighths(eighthsBefore);
    });
    production.setScriptedSceneCount(edit.scriptedSceneCount);
    production.setScriptedEighths(edit.scriptedEighths);
    // The outcome goes into the unit instead of being returned here, so a production row that was
    // not written also fails the report's save.
    work.check(production.save());
    // Decided before the insert, which gives the report its key. Asked afterwards, a new report
    // would look like a stored one and would not be added to the cache below.
    const bool inserting = report->productionReportUUID().isEmpty();
    // The unit has to know the report before its fields change, so that a rollback covers the
    // values set below.
    work.touch(report);
    report->setProductionUUID(production.productionUUID());
    report->setProductionReportDate(edit.productionReportDate);
    report->setAddedScenes(edit.addedScenes);
    report->setAddedEighths(edit.addedEighths);
    report->setCutScenes(edit.cutScenes);
    report->setCutEighths(edit.cutEighths);
    if (!(inserting ? work.insert(report) : work.save(report)) || !work.commit()) {
        return false;
    }
    if (inserting) {
        addInsertedRecord(production, report);
    }
    return true;
}

ProductionReportVersionPtr addProductionReportVersion(Production& production,
                                                      const QString& productionReportUUID,
                                                      const QString& versionDateTime,
                                                      const QString& versionColor) {
    if (productionReportUUID.isEmpty()) {
        return nullptr;
    }
    auto version = std::make_shared<ProductionReportVersion>();
    version->setProductionReportUUID(productionReportUUID);
    version->setVersionDateTime(versionDateTime);
    version->setVersionColor(versionColor);
    UnitOfWork work(production);
    if (!work.insert(version) || !work.commit()) {
        return nullptr;
    }
    addInsertedRecord(production, version);
    return version;
}

bool deleteProductionReportVersion(Production& production,
                                   const QString& productionReportVersionUUID) {
    const auto version =
        getRecordForUUID<ProductionReportVersion>(production, productionReportVersionUUID);
    if (!version) {
        return false;
    }
    // Taken before anything is deleted, because this field of the version is what leads to its
    // attachment.
    const QString attachmentUUID = version->attachmentUUID();
    CascadeTransaction cascade(production, stringWithUUID(),
                               "the production report version's delete");
    // The approvals are found by the version's UUID and go before the version they belong to.
    cascade.deleteRetained<ProductionReportVersionApproval>(
        [&](RecordList<ProductionReportVersionApproval>& approvals) {
            retainProductionReportVersionApprovalsForProductionReportVersionUUID(
                production, approvals, productionReportVersionUUID);
        });
    if (!attachmentUUID.isEmpty()) {
        cascade.deleteRecordForUUID<Attachment>(attachmentUUID);
    }
    cascade.deleteRecordForUUID<ProductionReportVersion>(productionReportVersionUUID);
    // The steps above are not tested one by one; the commit answers for all of them.
    return cascade.commit();
}

}  // namespace kestrin
