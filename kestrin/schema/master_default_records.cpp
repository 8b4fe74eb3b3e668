// The built-in records of the master file: the seeding of a new file (holders, departments and
// titles, department groups with their links and settings, pick lists and strip types) and the
// repairs that refill the cost types, disposition types and note colour codes whenever their table
// is empty. Each insert stands alone; a refused one is logged by the record and the next follows.

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/records/master_default_attachment.h"
#include "kestrin/records/master_default_note.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/master_department_participant_title.h"
#include "kestrin/records/master_int_ext.h"
#include "kestrin/records/master_on_site_item.h"
#include "kestrin/records/master_report_pickup.h"
#include "kestrin/records/master_setting.h"
#include "kestrin/records/master_strip_type.h"
#include "kestrin/schema/master_default_records_data.h"
#include "kestrin/schema/master_departments_data.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/pick_list_totals.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace kestrin {

namespace {

using master_data::BuiltInListRow;

// Every row of the note colour codes, soft-deleted ones too.
const FinderText kAllMasterNoteColorCodes(
    "SELECT COUNT(MasterNoteColorCodeUUID) FROM tblMasterNoteColorCode", DatabaseKind::Master);

// Fixed keys of the setting rows the seeding writes.
constexpr char kUserDepartmentSettingUUID[] = "c1bbde3e-9663-45c1-982c-3c38f5dc3b70";
constexpr char kUserTitleSettingUUID[] = "e9b0a122-70a0-43a8-af4b-f85181b69e27";
constexpr char kDefaultGroupSettingUUID[] = "0f7b3cba-0b04-4c73-a77e-2be3b1339ed8";
constexpr char kTravelSettingUUID[] = "10ef6683-07d9-45fe-9e4d-c9acb6227ca0";

// Every list table keeps its owner at column 2, whatever the column is called.
constexpr int kOwnerColumn = 2;

QString text(const char* value) {
    return QString::fromUtf8(value);
}

enum class TitleForm { AsWritten, Localized };

// Inserts the rows of a list table with their fixed keys, the owner, title, sort order and, where
// the table has them, the colour components. Gives whether every row was written.
bool insertListRows(MasterData& masterData, const TableDef& table,
                    std::span<const BuiltInListRow> rows, TitleForm form) {
    const auto column = [&table](const char* name) {
        return static_cast<int>(table.columnNumberForColumnName(std::string_view(name)));
    };
    const int title = column("Title");
    const int sortOrder = column("SortOrder");
    const bool hasColor =
        table.columnNumberForColumnName(std::string_view("Red")) != kColumnNotFound;
    bool written = true;
    for (const BuiltInListRow& row : rows) {
        RecordPtr record = table.create();
        record->setKey(text(row.uuid));
        record->setTextAt(kOwnerColumn, masterData.currentUserTarvoSystemUUID());
        record->setTextAt(title, form == TitleForm::Localized ? localizedString(text(row.title))
                                                              : text(row.title));
        record->setIntegerAt(sortOrder, row.sortOrder);
        if (hasColor) {
            record->setIntegerAt(column("Red"), row.red);
            record->setIntegerAt(column("Green"), row.green);
            record->setIntegerAt(column("Blue"), row.blue);
            if (table.columnNumberForColumnName(std::string_view("Alpha")) != kColumnNotFound) {
                record->setIntegerAt(column("Alpha"), row.alpha);
            }
        }
        written = record->insertIntoDatabase(masterData, false) && written;
    }
    return written;
}

// Refills a list whose table holds no row at all (`rowsHeld`, soft-deleted ones counted).
void repairList(MasterData& masterData, const TableDef& table, std::span<const BuiltInListRow> rows,
                qint64 rowsHeld) {
    if (rowsHeld != 0) {
        return;
    }
    if (!insertListRows(masterData, table, rows, TitleForm::Localized)) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the list of %1 was not refilled").arg(text(table.name));
    }
}

// One of the two settings for new productions: an existing row of the key gets the value, else a
// row is made with its fixed key.
bool writeNewProductionSetting(MasterData& masterData, const char* key, const char* uuid,
                               const QString& value) {
    if (getMasterSettingForKey(masterData, text(key))) {
        return setSettingValueForKey(masterData, value, text(key));
    }
    auto setting = std::make_shared<MasterSetting>();
    setting->setMasterSettingUUID(text(uuid));
    setting->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
    setting->setSettingKey(text(key));
    setting->setSettingValue(value);
    return setting->insertIntoDatabase(masterData, false);
}

bool insertSetting(MasterData& masterData, const char* key, const char* uuid,
                   const QString& value) {
    auto setting = std::make_shared<MasterSetting>();
    setting->setMasterSettingUUID(text(uuid));
    setting->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
    setting->setSettingKey(text(key));
    setting->setSettingValue(value);
    return setting->insertIntoDatabase(masterData, false);
}

// `addDepartmentsAndTitles`: the 37 departments, each followed by its titles, and the two
// settings that name the department and title of a new production's creator.
bool addDepartmentsAndTitles(MasterData& masterData) {
    const auto departments = master_data::departments();
    const auto titles = master_data::titles();
    size_t nextTitle = 0;
    bool written = true;
    for (size_t index = 0; index < departments.size(); ++index) {
        const master_data::BuiltInDepartment& row = departments[index];
        auto department = std::make_shared<MasterDepartment>();
        department->setMasterDepartmentUUID(text(row.uuid));
        department->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        department->setTitle(text(row.title));
        department->setFlag(text(row.flag));
        department->setSystemLockedFlag(row.systemLocked);
        department->setSortOrder(row.sortOrder);
        department->setCallSheetTimeType(row.callSheetTimeType);
        department->setDefaultWrapTimeType(row.defaultWrapTimeType);
        department->setIncludeInSceneBreakdownFlag(row.includeInSceneBreakdown);
        written = department->insertIntoDatabase(masterData, false) && written;
        if (std::string_view(row.uuid) == master_data::kDirectorialDepartmentUUID) {
            written = writeNewProductionSetting(masterData, TRDefaultNewProductionUserDepartment,
                                                kUserDepartmentSettingUUID, text(row.uuid)) &&
                      written;
        }
        for (; nextTitle < titles.size() && titles[nextTitle].department == static_cast<int>(index);
             ++nextTitle) {
            const master_data::BuiltInTitle& titleRow = titles[nextTitle];
            auto title = std::make_shared<MasterDepartmentParticipantTitle>();
            title->setMasterDepartmentParticipantTitleUUID(text(titleRow.uuid));
            title->setMasterDepartmentUUID(text(row.uuid));
            title->setTitle(text(titleRow.title));
            title->setSortOrder(titleRow.sortOrder);
            title->setIncludeInCallSheetHeaderFlag((titleRow.flags & master_data::kHeader) ? 1 : 0);
            title->setIncludeInCallSheetFooterFlag((titleRow.flags & master_data::kFooter) ? 1 : 0);
            title->setAboveTheLineFlag((titleRow.flags & master_data::kAboveTheLine) ? 1 : 0);
            title->setPrintSidesFlag((titleRow.flags & master_data::kSides) ? 1 : 0);
            title->setOskelarIncludeInReportHeaderFlag(
                (titleRow.flags & master_data::kReportHeader) ? 1 : 0);
            title->setCallSheetTimeType(titleRow.callSheetTimeType);
            title->setDefaultWrapTimeType(titleRow.defaultWrapTimeType);
            written = title->insertIntoDatabase(masterData, false) && written;
            if (std::string_view(titleRow.uuid) == master_data::kFirstADTitleUUID) {
                written = writeNewProductionSetting(masterData, TRDefaultNewProductionUserTitle,
                                                    kUserTitleSettingUUID, text(titleRow.uuid)) &&
                          written;
            }
        }
    }
    return written;
}

// The department key of every title at once: upper-cased titles of all departments,
// soft-deleted ones included, to their keys; where titles repeat, the last row read wins.
QHash<QString, QString> masterDepartmentUUIDsByTitle(MasterData& masterData) {
    QHash<QString, QString> uuids;
    Statement query;
    if (!query.prepare(masterData.database(),
                       "SELECT MasterDepartmentUUID,Title FROM tblMasterDepartment")) {
        return uuids;
    }
    while (query.step() == SQLITE_ROW) {
        uuids.insert(query.columnText(1).toUpper(), query.columnText(0));
    }
    return uuids;
}

// One link of a group to the department of a title: at the next sort order of
// the group, its department found by title ignoring case. A title without a department still
// gives a link, with an empty department.
bool addMasterDepartmentGroupDepartment(MasterData& masterData,
                                        const QHash<QString, QString>& departments,
                                        const QString& groupUUID, const QString& departmentTitle,
                                        const QString& linkUUID) {
    masterData.setSortOrder(masterData.sortOrder() + 1);
    auto link = std::make_shared<MasterDepartmentGroupDepartment>();
    link->setMasterDepartmentGroupDepartmentUUID(linkUUID);
    link->setMasterDepartmentGroupUUID(groupUUID);
    link->setMasterDepartmentUUID(departments.value(departmentTitle.toUpper(), QStringLiteral("")));
    link->setSortOrder(masterData.sortOrder());
    return link->insertIntoDatabase(masterData, false);
}

// The group section: each group, the settings of "To Shoot" and "Travel", then its links.
bool addDepartmentGroups(MasterData& masterData) {
    const auto groups = master_data::groups();
    const auto links = master_data::groupLinks();
    const QHash<QString, QString> departments = masterDepartmentUUIDsByTitle(masterData);
    size_t nextLink = 0;
    bool written = true;
    for (size_t index = 0; index < groups.size(); ++index) {
        const master_data::BuiltInGroup& row = groups[index];
        auto group = std::make_shared<MasterDepartmentGroup>();
        group->setMasterDepartmentGroupUUID(text(row.uuid));
        group->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
        group->setTitle(text(row.title));
        written = group->insertIntoDatabase(masterData, false) && written;
        if (std::string_view(row.uuid) == master_data::kToShootGroupUUID) {
            written = insertSetting(masterData, TRDefaultDepartmentGroup, kDefaultGroupSettingUUID,
                                    text(row.uuid)) &&
                      written;
        } else if (std::string_view(row.uuid) == master_data::kTravelGroupUUID) {
            written =
                insertSetting(masterData, TRTravelStripType, kTravelSettingUUID, text(row.uuid)) &&
                written;
        }
        masterData.setSortOrder(0);
        for (; nextLink < links.size() && links[nextLink].group == static_cast<int>(index);
             ++nextLink) {
            written = addMasterDepartmentGroupDepartment(masterData, departments, text(row.uuid),
                                                         text(links[nextLink].departmentTitle),
                                                         text(links[nextLink].uuid)) &&
                      written;
        }
    }
    return written;
}

bool insertHolders(MasterData& masterData) {
    auto attachment = std::make_shared<MasterDefaultAttachment>();
    attachment->setMasterDefaultAttachmentUUID(text(master_data::kDefaultAttachmentUUID));
    attachment->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
    attachment->setAttachmentType(1);
    const bool attachmentWritten = attachment->insertIntoDatabase(masterData, false);
    auto note = std::make_shared<MasterDefaultNote>();
    note->setMasterDefaultNoteUUID(text(master_data::kDefaultNoteUUID));
    note->setTarvoSystemUserUUID(masterData.currentUserTarvoSystemUUID());
    note->setNoteType(1);
    return note->insertIntoDatabase(masterData, false) && attachmentWritten;
}

// Gives the live strip types sort orders 1, 2, 3 ... by title, ignoring case.
bool renumberStripTypes(MasterData& masterData) {
    RetainedRecords<MasterStripType> stripTypes(masterData);
    stripTypes.retainAll();
    std::stable_sort(stripTypes.list().begin(), stripTypes.list().end(),
                     [](const MasterStripTypePtr& first, const MasterStripTypePtr& second) {
                         return first->title().compare(second->title(), Qt::CaseInsensitive) < 0;
                     });
    qint64 sortOrder = 0;
    bool saved = true;
    for (const MasterStripTypePtr& stripType : stripTypes) {
        stripType->setSortOrder(++sortOrder);
        saved = stripType->save() && saved;
    }
    return saved;
}

}  // namespace

namespace master_schema {

void checkDefaultRecordsInMasterCostType(MasterData& masterData) {
    repairList(masterData, masterTable("tblMasterCostType"), master_data::costTypes(),
               totalMasterCostTypeRecords(masterData));
}

void checkDefaultRecordsInMasterDispositionType(MasterData& masterData) {
    repairList(masterData, masterTable("tblMasterDispositionType"), master_data::dispositionTypes(),
               totalMasterDispositionTypeRecords(masterData));
}

void checkDefaultRecordsInMasterNoteColorCode(MasterData& masterData) {
    const std::optional<qint64> codes = integerForQuery(masterData, kAllMasterNoteColorCodes);
    if (codes) {
        repairList(masterData, masterTable("tblMasterNoteColorCode"), master_data::noteColorCodes(),
                   *codes);
    }
}

}  // namespace master_schema

bool master_schema::createDefaultRecords(MasterData& masterData) {
    bool written = insertHolders(masterData);
    written = addDepartmentsAndTitles(masterData) && written;
    written = addDepartmentGroups(masterData) && written;
    written = insertListRows(masterData, MasterIntExt::tableDef(), master_data::intExts(),
                             TitleForm::AsWritten) &&
              written;
    written = insertListRows(masterData, MasterDayNight::tableDef(), master_data::dayNights(),
                             TitleForm::AsWritten) &&
              written;
    written = insertListRows(masterData, MasterReportPickup::tableDef(),
                             master_data::reportPickups(), TitleForm::AsWritten) &&
              written;
    written = insertListRows(masterData, MasterOnSiteItem::tableDef(), master_data::onSiteItems(),
                             TitleForm::AsWritten) &&
              written;
    written = insertListRows(masterData, MasterStripType::tableDef(), master_data::stripTypes(),
                             TitleForm::AsWritten) &&
              written;
    return renumberStripTypes(masterData) && written;
}

}  // namespace kestrin
