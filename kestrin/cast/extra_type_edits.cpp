#include "kestrin/cast/extra_type_edits.h"

#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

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
        if (other->extraTypeUUID() != extraType->extraTypeUUID()) {
            return ExtraTypeTitleChange::TakenByAnother;
        }
    }
    return changeExtraType(
               production, extraType, [&upper](ExtraType& record) { record.setTitle(upper); }, true)
               ? ExtraTypeTitleChange::Saved
               : ExtraTypeTitleChange::Failed;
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
    addInsertedRecord(production, extraType);
    return extraType;
}

bool changeExtraType(Production& production, const ExtraTypePtr& extraType,
                     const std::function<void(ExtraType&)>& change, bool announce) {
    if (!extraType) {
        return false;
    }
    UnitOfWork work(production);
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
