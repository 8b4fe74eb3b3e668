#include "app/stripboards/styles/strip_style_writer.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace tarvo {

using kestrin::MasterStripStyle;
using kestrin::MasterStripStyleField;
using kestrin::RecordList;
using kestrin::StripStyle;
using kestrin::StripStyleField;

namespace {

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

// The fields' part of a save: each placed field's record (new ones inserted and appended) takes
// its place and width; the records of fields no longer placed are soft-deleted under the empty
// group and given back.
template <class Field, class MakeField>
bool writeFields(kestrin::DatabaseObject& owner, RecordList<Field>& fields,
                 const StripStyleEdit& edit, MakeField makeField) {
    QSet<qint64> placed;
    for (const StripStyleEdit::Field& field : edit.fields) {
        placed.insert(field.type);
        std::shared_ptr<Field> record;
        for (const auto& candidate : fields) {
            if (candidate->fieldType() == field.type) {
                record = candidate;
                break;
            }
        }
        if (!record) {
            record = makeField(field.type);
            if (!record->insertIntoDatabase(owner, true)) {
                return false;
            }
            kestrin::addInsertedRecord(owner, record);
            fields.push_back(record);
        }
        record->setPositionLeft(whole(field.left));
        record->setPositionTop(whole(field.top));
        record->setWidth(whole(field.width));
        if (!record->save()) {
            return false;
        }
    }
    RecordList<Field> gone;
    for (auto it = fields.begin(); it != fields.end();) {
        if (placed.contains((*it)->fieldType())) {
            ++it;
            continue;
        }
        if (!(*it)->deleteFromDatabaseWithGroupUUID(QString())) {
            return false;
        }
        gone.push_back(*it);
        it = fields.erase(it);
    }
    kestrin::releaseRecords(owner, gone, true);
    return true;
}

// The six values a field's copy and twin take.
template <class Target, class Source>
void copyValues(Target& target, const Source& source) {
    target.setFieldType(source.fieldType());
    target.setPositionLeft(source.positionLeft());
    target.setPositionTop(source.positionTop());
    target.setWidth(source.width());
    target.setCanGrowVerticallyFlag(source.canGrowVerticallyFlag());
    target.setTextAlignment(source.textAlignment());
}

bool finish(kestrin::Transaction& transaction, bool written) {
    if (!written) {
        transaction.rollback();
        return false;
    }
    return !transaction.isOpen() || transaction.commit();
}

QString copyTitle(const QString& title) {
    return QCoreApplication::translate("tarvo::StripStyleWriter", "%1 Copy").arg(title);
}

}  // namespace

StripStyleWriter::StripStyleWriter(kestrin::Production* production, kestrin::MasterData* masterData,
                                   QString userUUID)
    : m_production(production), m_masterData(masterData), m_userUUID(std::move(userUUID)) {}

bool StripStyleWriter::save(const kestrin::StripStylePtr& style,
                            RecordList<StripStyleField>& fields, const StripStyleEdit& edit,
                            bool saveToMaster, bool* inserted) {
    if (!m_production || !style) {
        return false;
    }
    const bool hadKey = !style->stripStyleUUID().isEmpty();
    {
        kestrin::Transaction transaction(m_production->database());
        takeEdit(*style, edit);
        style->setProductionUUID(m_production->productionUUID());
        bool written = hadKey ? style->save() : style->insertIntoDatabase(*m_production, true);
        written = written && writeFields(*m_production, fields, edit, [&](qint64 type) {
                      auto field = std::make_shared<StripStyleField>();
                      field->setStripStyleUUID(style->stripStyleUUID());
                      field->setFieldType(type);
                      return field;
                  });
        if (!finish(transaction, written)) {
            return false;
        }
    }
    if (!hadKey) {
        kestrin::addInsertedRecord(*m_production, style);
        if (inserted) {
            *inserted = true;
        }
    }
    return !saveToMaster || saveTwin(*style, fields, hadKey, edit.title);
}

bool StripStyleWriter::saveTwin(const StripStyle& style, const RecordList<StripStyleField>& fields,
                                bool hadKey, const QString& title) {
    if (!m_masterData) {
        return false;
    }
    kestrin::MasterData& master = *m_masterData;
    kestrin::Transaction transaction(master.database());
    bool written = true;
    kestrin::MasterStripStylePtr twin =
        hadKey ? kestrin::getRecordForUUID<MasterStripStyle>(master, style.stripStyleUUID())
               : nullptr;
    if (twin) {
        twin->setTitle(title);
        twin->setWidth(style.width());
        written = twin->save();
    } else {
        kestrin::RetainedRecords<MasterStripStyle> named(master);
        kestrin::retainMasterStripStylesForTitleForStripStyleType(master, named.list(), title,
                                                                  style.stripStyleType());
        if (!named.empty()) {
            // A master style of that title takes the width; its title and kind stay.
            twin = named.list().front();
            twin->setWidth(style.width());
            written = twin->save();
        } else {
            twin = std::make_shared<MasterStripStyle>();
            twin->setMasterStripStyleUUID(style.stripStyleUUID());
            twin->setTarvoSystemUserUUID(m_userUUID);
            twin->setTitle(title);
            twin->setStripStyleType(style.stripStyleType());
            twin->setWidth(style.width());
            written = twin->insertIntoDatabase(master, false);
        }
    }
    if (written) {
        kestrin::RetainedRecords<MasterStripStyleField> twins(master);
        kestrin::retainMasterStripStyleFieldsForMasterStripStyleUUID(master, twins.list(),
                                                                     twin->masterStripStyleUUID());
        QSet<QString> twinned;
        const QString deleteGroup = kestrin::stringWithUUID();
        RecordList<MasterStripStyleField> gone;
        for (const auto& masterField : twins.list()) {
            const QString key = masterField->masterStripStyleFieldUUID();
            auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) {
                return field->stripStyleFieldUUID() == key;
            });
            if (found != fields.end()) {
                copyValues(*masterField, **found);
                written = written && masterField->save();
                twinned.insert(key);
            } else {
                written = written && masterField->deleteFromDatabaseWithGroupUUID(deleteGroup);
                gone.push_back(masterField);
            }
        }
        for (const auto& field : fields) {
            if (twinned.contains(field->stripStyleFieldUUID())) {
                continue;
            }
            MasterStripStyleField masterField;
            masterField.setMasterStripStyleFieldUUID(field->stripStyleFieldUUID());
            masterField.setMasterStripStyleUUID(twin->masterStripStyleUUID());
            copyValues(masterField, *field);
            written = written && masterField.insertIntoDatabase(master, false);
        }
        if (written) {
            kestrin::releaseRecords(master, gone, true);
        }
    }
    return finish(transaction, written);
}

bool StripStyleWriter::save(const kestrin::MasterStripStylePtr& style,
                            RecordList<MasterStripStyleField>& fields, const StripStyleEdit& edit,
                            bool* inserted) {
    if (!m_masterData || !style) {
        return false;
    }
    const bool hadKey = !style->masterStripStyleUUID().isEmpty();
    kestrin::Transaction transaction(m_masterData->database());
    takeEdit(*style, edit);
    bool written = true;
    if (hadKey) {
        written = style->save();
    } else {
        style->setTarvoSystemUserUUID(m_userUUID);
        written = style->insertIntoDatabase(*m_masterData, true);
    }
    written = written && writeFields(*m_masterData, fields, edit, [&](qint64 type) {
                  auto field = std::make_shared<MasterStripStyleField>();
                  field->setMasterStripStyleUUID(style->masterStripStyleUUID());
                  field->setFieldType(type);
                  return field;
              });
    if (!finish(transaction, written)) {
        return false;
    }
    if (!hadKey) {
        kestrin::addInsertedRecord(*m_masterData, style);
        if (inserted) {
            *inserted = true;
        }
    }
    return true;
}

kestrin::StripStylePtr StripStyleWriter::copy(const StripStyle& style,
                                              const RecordList<StripStyleField>& fields,
                                              qint64 listedCount, bool saveToMaster) {
    if (!m_production) {
        return nullptr;
    }
    auto copied = std::make_shared<StripStyle>();
    copied->setProductionUUID(m_production->productionUUID());
    copied->setTitle(copyTitle(style.title()));
    copied->setStripStyleType(style.stripStyleType());
    copied->setWidth(style.width());
    copied->setSortOrder(listedCount + 1);
    RecordList<StripStyleField> copiedFields;
    {
        kestrin::Transaction transaction(m_production->database());
        bool written = copied->insertIntoDatabase(*m_production, true);
        for (const auto& field : fields) {
            if (!written) {
                break;
            }
            auto fieldCopy = std::make_shared<StripStyleField>();
            fieldCopy->setStripStyleUUID(copied->stripStyleUUID());
            copyValues(*fieldCopy, *field);
            written = fieldCopy->insertIntoDatabase(*m_production, true);
            copiedFields.push_back(fieldCopy);
        }
        if (!finish(transaction, written)) {
            return nullptr;
        }
    }
    kestrin::addInsertedRecord(*m_production, copied);
    if (saveToMaster && m_masterData) {
        kestrin::Transaction transaction(m_masterData->database());
        MasterStripStyle twin;
        twin.setMasterStripStyleUUID(copied->stripStyleUUID());
        twin.setTarvoSystemUserUUID(m_userUUID);
        twin.setTitle(copied->title());
        twin.setStripStyleType(copied->stripStyleType());
        twin.setWidth(copied->width());
        twin.setSortOrder(copied->sortOrder());
        bool written = twin.insertIntoDatabase(*m_masterData, false);
        for (const auto& field : copiedFields) {
            MasterStripStyleField twinField;
            twinField.setMasterStripStyleFieldUUID(field->stripStyleFieldUUID());
            twinField.setMasterStripStyleUUID(copied->stripStyleUUID());
            copyValues(twinField, *field);
            written = written && twinField.insertIntoDatabase(*m_masterData, false);
        }
        finish(transaction, written);
    }
    return copied;
}

kestrin::MasterStripStylePtr StripStyleWriter::copy(const MasterStripStyle& style,
                                                    const RecordList<MasterStripStyleField>& fields,
                                                    qint64 listedCount) {
    if (!m_masterData) {
        return nullptr;
    }
    auto copied = std::make_shared<MasterStripStyle>();
    copied->setTarvoSystemUserUUID(style.tarvoSystemUserUUID());
    copied->setTitle(copyTitle(style.title()));
    copied->setStripStyleType(style.stripStyleType());
    copied->setWidth(style.width());
    copied->setSortOrder(listedCount + 1);
    kestrin::Transaction transaction(m_masterData->database());
    bool written = copied->insertIntoDatabase(*m_masterData, true);
    for (const auto& field : fields) {
        if (!written) {
            break;
        }
        MasterStripStyleField fieldCopy;
        fieldCopy.setMasterStripStyleUUID(copied->masterStripStyleUUID());
        copyValues(fieldCopy, *field);
        written = fieldCopy.insertIntoDatabase(*m_masterData, true);
    }
    if (!finish(transaction, written)) {
        return nullptr;
    }
    kestrin::addInsertedRecord(*m_masterData, copied);
    return copied;
}

bool StripStyleWriter::remove(const kestrin::StripStylePtr& style,
                              RecordList<StripStyleField>& fields) {
    if (!m_production || !style) {
        return false;
    }
    const QString deleteGroup = kestrin::stringWithUUID();
    kestrin::Transaction transaction(m_production->database());
    bool written = true;
    for (const auto& field : fields) {
        written = written && field->deleteFromDatabaseWithGroupUUID(deleteGroup);
    }
    written = written && style->deleteFromDatabaseWithGroupUUID(deleteGroup);
    if (!finish(transaction, written)) {
        return false;
    }
    kestrin::releaseRecords(*m_production, fields, true);
    fields.clear();
    kestrin::releaseRecords(*m_production, RecordList<StripStyle>{style}, true);
    return true;
}

bool StripStyleWriter::remove(const kestrin::MasterStripStylePtr& style,
                              RecordList<MasterStripStyleField>& fields) {
    if (!m_masterData || !style) {
        return false;
    }
    kestrin::Transaction transaction(m_masterData->database());
    bool written = true;
    for (const auto& field : fields) {
        written = written && field->deleteFromDatabaseWithGroupUUID(QString());
    }
    written = written && style->deleteFromDatabaseWithGroupUUID(QString());
    if (!finish(transaction, written)) {
        return false;
    }
    kestrin::releaseRecords(*m_masterData, fields, false);
    fields.clear();
    kestrin::releaseRecords(*m_masterData, RecordList<MasterStripStyle>{style}, true);
    return true;
}

}  // namespace tarvo
