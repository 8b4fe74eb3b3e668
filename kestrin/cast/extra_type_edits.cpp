/*
 * Runs the edits of extra types through units of work, so that a failed write is rolled back and
 * not announced. A title change first looks for another holder of the title, then goes through
 * changeExtraType, which opens and ends its own unit. deleteExtraType works in the caller's unit
 * instead: its signals wait for the caller's commit, and a false result leaves the rollback to the
 * caller.
 */
#include "kestrin/cast/extra_type_edits.h"

#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_extra_repository.h"

namespace kestrin {

ExtraTypeTitleChange changeExtraTypeTitle(Production& production, const ExtraTypePtr& extraType,
                                          const QString& title) {
    if (!extraType) {
        return ExtraTypeTitleChange::Failed;
    }
    const QString upper = title.toUpper();
    RetainedRecords<ExtraType> sameTitle(production);
    retainExtraTypeForTitle(production, sameTitle.list(), upper);
    for (const auto& other : sameTitle) {
        // The type's own row is skipped, so saving its present title again counts as Saved, not as
        // taken.
        if (other->extraTypeUUID() != extraType->extraTypeUUID()) {
            return ExtraTypeTitleChange::TakenByAnother;
        }
    }
    return changeExtraType(
               production, extraType, [&upper](ExtraType& record) { record.setTitle(upper); }, true)
               ? ExtraTypeTitleChange::Saved
               : ExtraTypeTitleChange::Failed;
}

bool deleteExtraType(Production& production, const QString& extraTypeUUID, UnitOfWork& work) {
    // The strips that lose the type, read before their extras go.
    QStringList stripUUIDs;
    // An empty key must not gather the strips of extras that name no type; deleteExtraTypeUUID
    // refuses such a key further down.
    if (!extraTypeUUID.isEmpty()) {
        RetainedRecords<StripExtra> extras(production);
        retainStripExtrasForExtraTypeUUID(production, extras.list(), extraTypeUUID);
        for (const auto& extra : extras) {
            // A strip with two extras of the type is listed once and so announced once.
            if (!stripUUIDs.contains(extra->stripUUID())) {
                stripUUIDs.append(extra->stripUUID());
            }
        }
    }
    std::vector<RecordPtr> touched;
    if (const auto extraType = getRecordForUUID<ExtraType>(production, extraTypeUUID)) {
        touched.push_back(extraType);
    }
    if (!work.check(deleteExtraTypeUUID(production, extraTypeUUID), touched)) {
        return false;
    }
    for (const QString& stripUUID : stripUUIDs) {
        work.emitAfterCommit(&StripChanges::stripChanged, stripUUID);
    }
    work.emitAfterCommit(&StripChanges::extrasRolesChanged);
    return true;
}

ExtraTypePtr addExtraType(Production& production, const QString& title) {
    auto extraType = std::make_shared<ExtraType>();
    extraType->setProductionUUID(production.productionUUID());
    extraType->setTitle(title);
    UnitOfWork work(production);
    if (!work.insert(extraType) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // Cached only after the commit, so a failed insert leaves no record in the cache that the file
    // lacks.
    addInsertedRecord(production, extraType);
    return extraType;
}

bool changeExtraType(Production& production, const ExtraTypePtr& extraType,
                     const std::function<void(ExtraType&)>& change, bool announce) {
    if (!extraType) {
        return false;
    }
    UnitOfWork work(production);
    // Touched before the change runs, so that the rollback below can bring the record back to what
    // the file holds.
    work.touch(extraType);
    change(*extraType);
    if (announce) {
        work.emitAfterCommit(&ExtraTypeChanges::extraTypeChanged, extraType->key());
    }
    if (!work.save(extraType) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace kestrin
