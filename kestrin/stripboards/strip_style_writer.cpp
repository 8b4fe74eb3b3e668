// The strip-style editor's writes, one unit of work for each file.

#include "kestrin/stripboards/strip_style_writer.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace kestrin {

namespace {

// Cuts toward zero and does not round: 12.9 becomes 12 and -0.5 becomes 0. The value must be
// finite and within the range of qint64, since the cast is undefined otherwise.
qint64 whole(double value) {
    return static_cast<qint64>(std::trunc(value));
}

// The style's part of a save: title, kind and the template's width.
template <class Style>
void takeEdit(Style& style, const StripStyleEdit& edit) {
    style.setTitle(edit.title);
    style.setStripStyleType(edit.stripStyleType);
    style.setWidth(whole(edit.templateWidth));
}

// The fields' part of a save: each placed field's record (new ones inserted, appended and listed
// in `added`) takes its place and width; the records of fields no longer placed are soft-deleted
// under the empty group and moved to `gone`. Should the unit roll back, `fields` is put back.
template <class Field, class MakeField>
bool writeFields(UnitOfWork& work, RecordList<Field>& fields, const StripStyleEdit& edit,
                 MakeField makeField, RecordList<Field>& added, RecordList<Field>& gone) {
    // The copy of the list restores which records are listed and in which order, not the values
    // inside them, because it holds shared pointers. The list is captured by reference, so it must
    // outlive the unit of work.
    work.onRollback([&fields, before = fields] { fields = before; });
    QSet<qint64> placed;
    for (const StripStyleEdit::Field& field : edit.fields) {
        placed.insert(field.type);
        std::shared_ptr<Field> record;
        for (const auto& candidate : fields) {
            // Within a style the field type tells the fields apart, not the key. With types 3 and
            // 7 stored and 3 and 5 placed, 3 is updated, 5 is inserted and 7 is soft-deleted
            // below.
            if (candidate->fieldType() == field.type) {
                record = candidate;
                break;
            }
        }
        if (!record) {
            record = makeField(field.type);
            // Inserted before its place is known; the save below then writes place and width for
            // new and old records alike.
            if (!work.insert(record)) {
                return false;
            }
            added.push_back(record);
            // Listed at once, so a second placed field of the same type finds this record and does
            // not insert another.
            fields.push_back(record);
        }
        record->setPositionLeft(whole(field.left));
        record->setPositionTop(whole(field.top));
        record->setWidth(whole(field.width));
        if (!work.save(record)) {
            return false;
        }
    }
    for (auto it = fields.begin(); it != fields.end();) {
        if (placed.contains((*it)->fieldType())) {
            ++it;
            continue;
        }
        if (!work.softDelete(*it)) {
            return false;
        }
        // Kept in `gone` before the erase, which makes the iterator invalid. The cache is left
        // alone here, because the unit may still roll back.
        gone.push_back(*it);
        it = fields.erase(it);
    }
    return true;
}

// What a kept unit changes in the cache: inserted records join it with one use for the caller,
// deleted ones leave it.
template <class Style, class Field>
void cacheKept(DatabaseObject& owner, const std::shared_ptr<Style>& inserted,
               const RecordList<Field>& added, const RecordList<Field>& gone) {
    // `inserted` is null when the style was only updated. Must run after the commit, or the cache
    // would hold records that the file does not.
    if (inserted) {
        addInsertedRecord(owner, inserted);
    }
    for (const auto& field : added) {
        addInsertedRecord(owner, field);
    }
    releaseRecords(owner, gone, true);
}

// The six values a field's copy and twin take.
template <class Target, class Source>
void copyValues(Target& target, const Source& source) {
    // The field's own key and its style's key are left out: a copy gets new keys and a twin is
    // given the production's, so each caller sets them itself. Source and target may be of
    // different record types, as only the setters' names must match.
    target.setFieldType(source.fieldType());
    target.setPositionLeft(source.positionLeft());
    target.setPositionTop(source.positionTop());
    target.setWidth(source.width());
    target.setCanGrowVerticallyFlag(source.canGrowVerticallyFlag());
    target.setTextAlignment(source.textAlignment());
}

// Does not look whether the title is taken: copying "Day" twice gives two styles named "Day Copy",
// and copying the copy gives "Day Copy Copy".
QString copyTitle(const QString& title) {
    return QCoreApplication::translate("kestrin::StripStyleWriter", "%1 Copy").arg(title);
}

}  // namespace

// Both pointers are borrowed: they are never deleted here and must stay valid as long as the
// writer is used. The public methods test the one they need and answer false or null without it.
StripStyleWriter::StripStyleWriter(Production* production, MasterData* masterData, QString userUUID)
    : m_production(production), m_masterData(masterData), m_userUUID(std::move(userUUID)) {}

bool StripStyleWriter::save(const StripStylePtr& style, RecordList<StripStyleField>& fields,
                            const StripStyleEdit& edit, bool saveToMaster, bool* inserted) {
    if (!m_production || !style) {
        return false;
    }
    // Read before the insert, which fills the key in; afterwards a new style could no longer be
    // told from a stored one.
    const bool hadKey = !style->stripStyleUUID().isEmpty();
    {
        // The inner block ends the production's unit before saveTwin opens the one on the master
        // file.
        UnitOfWork work(*m_production);
        // Must come before takeEdit changes the style, so that a failed unit can put the former
        // values back.
        work.touch(style);
        takeEdit(*style, edit);
        style->setProductionUUID(m_production->productionUUID());
        RecordList<StripStyleField> added;
        RecordList<StripStyleField> gone;
        // The style goes first because new fields need its key: the lambda reads it only when
        // writeFields calls it, by which time a new style has been inserted.
        const bool written = (hadKey ? work.save(style) : work.insert(style)) &&
                             writeFields(
                                 work, fields, edit,
                                 [&](qint64 type) {
                                     auto field = std::make_shared<StripStyleField>();
                                     field->setStripStyleUUID(style->stripStyleUUID());
                                     field->setFieldType(type);
                                     return field;
                                 },
                                 added, gone);
        if (!written || !work.commit()) {
            return false;
        }
        cacheKept(*m_production, hadKey ? nullptr : style, added, gone);
    }
    // Set to true here but never to false, so the caller must clear it beforehand. It is set
    // before the twin is written and stays true when only the master write fails.
    if (!hadKey && inserted) {
        *inserted = true;
    }
    // The production's save is already committed here. False at this point means that the master
    // file did not take the twin, not that the style was lost.
    return !saveToMaster || saveTwin(*style, fields, hadKey, edit.title);
}

// Finds or makes the master style, then matches its fields to the production's by key, all in one
// unit. With master fields A and B and production fields B and C, A is soft-deleted, B takes the
// new values and C is inserted.
bool StripStyleWriter::saveTwin(const StripStyle& style, const RecordList<StripStyleField>& fields,
                                bool hadKey, const QString& title) {
    if (!m_masterData) {
        return false;
    }
    MasterData& master = *m_masterData;
    UnitOfWork work(master);
    // A style that was new in this save has no twin under its key yet, so it goes straight to the
    // search by title. A stored style without a twin ends up there too.
    MasterStripStylePtr twin =
        hadKey ? getRecordForUUID<MasterStripStyle>(master, style.stripStyleUUID()) : nullptr;
    bool written = true;
    if (twin) {
        twin->setTitle(title);
        twin->setWidth(style.width());
        written = work.save(twin);
    } else {
        RetainedRecords<MasterStripStyle> named(master);
        retainMasterStripStylesForTitleForStripStyleType(master, named.list(), title,
                                                         style.stripStyleType());
        if (!named.empty()) {
            // A master style of that title takes the width; its title and kind stay.
            twin = named.list().front();
            // This style keeps its own key, which may differ from the production style's. From
            // here on the fields must therefore be tied to the twin's key and not to `style`.
            twin->setWidth(style.width());
            written = work.save(twin);
        } else {
            twin = std::make_shared<MasterStripStyle>();
            twin->setMasterStripStyleUUID(style.stripStyleUUID());
            twin->setTarvoSystemUserUUID(m_userUUID);
            twin->setTitle(title);
            twin->setStripStyleType(style.stripStyleType());
            twin->setWidth(style.width());
            // False keeps the key set above instead of generating one; the shared key is how the
            // next save finds this twin.
            written = work.insert(twin, false);
        }
    }
    if (!written) {
        return false;
    }
    RetainedRecords<MasterStripStyleField> twins(master);
    retainMasterStripStyleFieldsForMasterStripStyleUUID(master, twins.list(),
                                                        twin->masterStripStyleUUID());
    QSet<QString> twinned;
    const QString deleteGroup = stringWithUUID();
    RecordList<MasterStripStyleField> gone;
    for (const auto& masterField : twins.list()) {
        const QString key = masterField->masterStripStyleFieldUUID();
        auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) {
            // When the master style was found by title, its fields may have other keys than the
            // production's. Those are then soft-deleted, and the production's fields are inserted
            // in their place.
            return field->stripStyleFieldUUID() == key;
        });
        if (found != fields.end()) {
            copyValues(*masterField, **found);
            if (!work.save(masterField)) {
                return false;
            }
            twinned.insert(key);
        } else {
            if (!work.softDelete(masterField, deleteGroup)) {
                return false;
            }
            gone.push_back(masterField);
        }
    }
    for (const auto& field : fields) {
        if (twinned.contains(field->stripStyleFieldUUID())) {
            continue;
        }
        auto masterField = std::make_shared<MasterStripStyleField>();
        // The twin field carries the production field's key, so the next save matches it in the
        // loop above and updates it.
        masterField->setMasterStripStyleFieldUUID(field->stripStyleFieldUUID());
        masterField->setMasterStripStyleUUID(twin->masterStripStyleUUID());
        copyValues(*masterField, *field);
        if (!work.insert(masterField, false)) {
            return false;
        }
    }
    if (!work.commit()) {
        return false;
    }
    // Only after the commit: had it failed, the soft-deleted fields would still be live in the
    // file and must stay in the cache.
    releaseRecords(master, gone, true);
    return true;
}

bool StripStyleWriter::save(const MasterStripStylePtr& style,
                            RecordList<MasterStripStyleField>& fields, const StripStyleEdit& edit,
                            bool* inserted) {
    if (!m_masterData || !style) {
        return false;
    }
    const bool hadKey = !style->masterStripStyleUUID().isEmpty();
    UnitOfWork work(*m_masterData);
    work.touch(style);
    takeEdit(*style, edit);
    bool written = true;
    if (hadKey) {
        written = work.save(style);
    } else {
        // The user is written only when the style is new, and before the insert so that the new
        // row contains it. A later save leaves the user as it was.
        style->setTarvoSystemUserUUID(m_userUUID);
        written = work.insert(style);
    }
    RecordList<MasterStripStyleField> added;
    RecordList<MasterStripStyleField> gone;
    // Skipped when the style could not be written, since new fields would then point at a style
    // that the file does not hold.
    written = written && writeFields(
                             work, fields, edit,
                             [&](qint64 type) {
                                 auto field = std::make_shared<MasterStripStyleField>();
                                 field->setMasterStripStyleUUID(style->masterStripStyleUUID());
                                 field->setFieldType(type);
                                 return field;
                             },
                             added, gone);
    if (!written || !work.commit()) {
        return false;
    }
    cacheKept(*m_masterData, hadKey ? nullptr : style, added, gone);
    if (!hadKey && inserted) {
        *inserted = true;
    }
    return true;
}

StripStylePtr StripStyleWriter::copy(const StripStyle& style,
                                     const RecordList<StripStyleField>& fields, qint64 listedCount,
                                     bool saveToMaster) {
    if (!m_production) {
        return nullptr;
    }
    auto copied = std::make_shared<StripStyle>();
    copied->setProductionUUID(m_production->productionUUID());
    copied->setTitle(copyTitle(style.title()));
    copied->setStripStyleType(style.stripStyleType());
    copied->setWidth(style.width());
    // With 4 styles listed the copy gets 5, which places it last as long as the listed orders run
    // from 1 without gaps.
    copied->setSortOrder(listedCount + 1);
    RecordList<StripStyleField> copiedFields;
    {
        UnitOfWork work(*m_production);
        // Generates the key that the field copies below refer to, so the style must be inserted
        // before them.
        bool written = work.insert(copied);
        for (const auto& field : fields) {
            auto fieldCopy = std::make_shared<StripStyleField>();
            fieldCopy->setStripStyleUUID(copied->stripStyleUUID());
            copyValues(*fieldCopy, *field);
            // After the first failure `written` stays false and no further insert is tried; the
            // loop merely runs out.
            written = written && work.insert(fieldCopy);
            copiedFields.push_back(fieldCopy);
        }
        if (!written || !work.commit()) {
            return nullptr;
        }
    }
    // Only the style joins the cache. The field copies are kept just long enough to make their
    // twins and are not handed to the caller.
    addInsertedRecord(*m_production, copied);
    if (saveToMaster && m_masterData) {
        // The master twin is a copy of its own: a failure there keeps the production's copy.
        UnitOfWork work(*m_masterData);
        auto twin = std::make_shared<MasterStripStyle>();
        twin->setMasterStripStyleUUID(copied->stripStyleUUID());
        twin->setTarvoSystemUserUUID(m_userUUID);
        twin->setTitle(copied->title());
        twin->setStripStyleType(copied->stripStyleType());
        twin->setWidth(copied->width());
        twin->setSortOrder(copied->sortOrder());
        bool written = work.insert(twin, false);
        for (const auto& field : copiedFields) {
            auto twinField = std::make_shared<MasterStripStyleField>();
            // The key was generated when the field copy was inserted above, so the twins can be
            // built only once the production's unit is done.
            twinField->setMasterStripStyleFieldUUID(field->stripStyleFieldUUID());
            twinField->setMasterStripStyleUUID(copied->stripStyleUUID());
            copyValues(*twinField, *field);
            written = written && work.insert(twinField, false);
        }
        if (written) {
            work.commit();
        }
    }
    return copied;
}

MasterStripStylePtr StripStyleWriter::copy(const MasterStripStyle& style,
                                           const RecordList<MasterStripStyleField>& fields,
                                           qint64 listedCount) {
    if (!m_masterData) {
        return nullptr;
    }
    auto copied = std::make_shared<MasterStripStyle>();
    // The copy belongs to the same user as its source; the writer's own user is not used here.
    copied->setTarvoSystemUserUUID(style.tarvoSystemUserUUID());
    copied->setTitle(copyTitle(style.title()));
    copied->setStripStyleType(style.stripStyleType());
    copied->setWidth(style.width());
    copied->setSortOrder(listedCount + 1);
    UnitOfWork work(*m_masterData);
    bool written = work.insert(copied);
    for (const auto& field : fields) {
        auto fieldCopy = std::make_shared<MasterStripStyleField>();
        fieldCopy->setMasterStripStyleUUID(copied->masterStripStyleUUID());
        copyValues(*fieldCopy, *field);
        written = written && work.insert(fieldCopy);
    }
    if (!written || !work.commit()) {
        return nullptr;
    }
    addInsertedRecord(*m_masterData, copied);
    return copied;
}

bool StripStyleWriter::remove(const StripStylePtr& style, RecordList<StripStyleField>& fields) {
    if (!m_production || !style) {
        return false;
    }
    // One key for the style and its fields marks them as deleted together.
    const QString deleteGroup = stringWithUUID();
    UnitOfWork work(*m_production);
    for (const auto& field : fields) {
        if (!work.softDelete(field, deleteGroup)) {
            return false;
        }
    }
    if (!work.softDelete(style, deleteGroup) || !work.commit()) {
        return false;
    }
    // The cache and the caller's list change only after the commit; on an earlier return `fields`
    // still holds its records. The release must come before clear(), which would leave it nothing
    // to release.
    releaseRecords(*m_production, fields, true);
    fields.clear();
    releaseRecords(*m_production, RecordList<StripStyle>{style}, true);
    return true;
}

bool StripStyleWriter::remove(const MasterStripStylePtr& style,
                              RecordList<MasterStripStyleField>& fields) {
    if (!m_masterData || !style) {
        return false;
    }
    UnitOfWork work(*m_masterData);
    // The fields go before their style, but a failure at either undoes both, as they share one
    // unit.
    for (const auto& field : fields) {
        if (!work.softDelete(field)) {
            return false;
        }
    }
    if (!work.softDelete(style) || !work.commit()) {
        return false;
    }
    releaseRecords(*m_masterData, fields, false);
    fields.clear();
    releaseRecords(*m_masterData, RecordList<MasterStripStyle>{style}, true);
    return true;
}

}  // namespace kestrin
