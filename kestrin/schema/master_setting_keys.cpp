// The setting-key verification of every master open: each key gets its row with its default and
// fixed key when it has none, the department-group keys name their groups (making a missing group),
// the default attachment and note holders of type 1 exist, and the built-in shot looks are seeded
// while the list has no live row. A value a row already holds is never changed, but for an empty
// department-group key, which is filled.

#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/statement.h"
#include "kestrin/notes/default_types.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/master_default_attachment.h"
#include "kestrin/records/master_default_note.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_shot_look.h"
#include "kestrin/schema/master_default_records_data.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/settings/master_settings.h"

#include <QSet>
#include <span>

namespace kestrin {

namespace {

QString utf8Text(const char* value) {
    return QString::fromUtf8(value);
}

// The last group whose title equals the given one ignoring
// case, soft-deleted rows included.
QString departmentGroupUUIDForTitle(MasterData& masterData, const QString& title) {
    Statement query;
    if (!query.prepare(masterData.database(),
                       "SELECT MasterDepartmentGroupUUID,Title FROM tblMasterDepartmentGroup")) {
        return QString();
    }
    const QString wanted = title.toUpper();
    QString found;
    while (query.step() == SQLITE_ROW) {
        if (query.columnText(1).toUpper() == wanted) {
            found = query.columnText(0);
        }
    }
    return found;
}

void verifyGroupSettingKey(MasterData& masterData, const MasterGroupSettingDefault& row) {
    const QString key = utf8Text(row.key);
    if (!settingValueForKey(masterData, key).isEmpty()) {
        return;
    }
    QString groupUUID = departmentGroupUUIDForTitle(masterData, utf8Text(row.groupTitle));
    if (groupUUID.isEmpty()) {
        auto group = std::make_shared<MasterDepartmentGroup>();
        group->setMasterDepartmentGroupUUID(utf8Text(row.groupUUID));
        group->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        group->setTitle(utf8Text(row.groupTitle));
        // A row that holds the fixed key already (the group renamed, or deleted) refuses the
        // insert, which the record logs; the key then names that row as it stands, deleted or
        // not, as it names a deleted group found by its title.
        (void)group->insertIntoDatabase(masterData, false);
        groupUUID = utf8Text(row.groupUUID);
    }
    verifySettingKeyExists(masterData, key, groupUUID, masterData.currentUserTarvoSystemUUID(),
                           utf8Text(row.uuid));
    setSettingValueForKey(masterData, groupUUID, key);
}

void verifyHolders(MasterData& masterData) {
    // A soft-deleted holder of type 1 counts as found. A row of another type under the fixed key
    // refuses the insert (logged by the record) and stays as it is.
    if (!getMasterDefaultAttachmentForType(masterData, 1)) {
        auto attachment = std::make_shared<MasterDefaultAttachment>();
        attachment->setMasterDefaultAttachmentUUID(
            utf8Text(master_data::kVerifiedDefaultAttachmentUUID));
        attachment->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        attachment->setAttachmentType(1);
        (void)attachment->insertIntoDatabase(masterData, false);
    }
    if (!getMasterDefaultNoteForType(masterData, 1)) {
        auto note = std::make_shared<MasterDefaultNote>();
        note->setMasterDefaultNoteUUID(utf8Text(master_data::kVerifiedDefaultNoteUUID));
        note->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        note->setNoteType(1);
        (void)note->insertIntoDatabase(masterData, false);
    }
}

// Whether the master shot-look list has a row that is not soft-deleted; false when it can't be
// read.
bool anyMasterShotLooks(MasterData& masterData) {
    Statement count;
    return count.prepare(masterData.database(),
                         "SELECT COUNT(MasterShotLookUUID) FROM tblMasterShotLook WHERE "
                         "DeletedFlag=0") &&
           count.step() == SQLITE_ROW && count.columnInteger(0) > 0;
}

// Seeds the shot looks while the list has no live row. A built-in row the user deleted stays
// deleted: its insert is refused on its key, so a list the user emptied stays empty.
void verifyShotLooks(MasterData& masterData) {
    if (anyMasterShotLooks(masterData)) {
        return;
    }
    for (const master_data::BuiltInListRow& row : master_data::shotLooks()) {
        auto shotLook = std::make_shared<MasterShotLook>();
        shotLook->setMasterShotLookUUID(utf8Text(row.uuid));
        shotLook->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        shotLook->setTitle(localizedString(utf8Text(row.title)));
        shotLook->setSortOrder(row.sortOrder);
        (void)shotLook->insertIntoDatabase(masterData, false);  // a refusal is logged there
    }
}

// The keys that have a live row, read in one statement: a key among them needs no look-up of its
// own (its check would find the row and write nothing). Empty when they can't be read, so every
// key is then looked up.
QSet<QString> keysWithLiveRows(MasterData& masterData) {
    QSet<QString> keys;
    Statement query;
    if (query.prepare(masterData.database(),
                      "SELECT SettingKey FROM tblMasterSetting WHERE DeletedFlag=0")) {
        while (query.step() == SQLITE_ROW) {
            keys.insert(query.columnText(0));
        }
    }
    return keys;
}

void verifyKeys(MasterData& masterData, const QSet<QString>& present,
                std::span<const MasterSettingDefault> rows) {
    const QString& owner = masterData.currentUserTarvoSystemUUID();
    for (const MasterSettingDefault& row : rows) {
        const QString key = utf8Text(row.key);
        if (!present.contains(key)) {
            verifySettingKeyExists(masterData, key, utf8Text(row.defaultValue), owner,
                                   utf8Text(row.uuid));
        }
    }
}

}  // namespace

void master_schema::verifySettingKeys(MasterData& masterData) {
    const QSet<QString> present = keysWithLiveRows(masterData);
    verifyKeys(masterData, present, masterPlainSettingKeys());
    for (const MasterGroupSettingDefault& row : masterGroupSettingKeys()) {
        verifyGroupSettingKey(masterData, row);
    }
    verifyHolders(masterData);
    verifyKeys(masterData, present, masterColorSettingKeys());
    verifyShotLooks(masterData);
}

}  // namespace kestrin
