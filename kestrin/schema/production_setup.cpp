// Set-up of a production for use: the setting keys it needs, the built-in records it makes when
// they are missing and the small lists kept in the record caches while the production is open.
// Every step only adds what is missing, so a second run on the same file writes nothing.

#include "kestrin/schema/production_setup.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/notes/default_types.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/cost_type.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/disposition_type.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/script_element.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/schema/production_setup_lookups.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/type_lists/pick_list_totals.h"

#include <sqlite3.h>
#include <array>
#include <functional>

namespace kestrin {

namespace {

namespace lookups = setup_lookups;

// The department groups that strip types and new strips default to, found or made by title.
struct GroupSetting {
    const char* settingKey;
    const char* groupTitle;
};
constexpr GroupSetting kGroupSettings[] = {
    {TRTravelStripType, "Travel"},
    {TRFittingStripType, "Fitting"},
    {TRDefaultDepartmentGroup, "To Shoot"},
    {TRDefaultNonSceneDepartmentGroup, "Meeting"},
};

struct BuiltInCharacterType {
    const char* key;
    const char* title;
    qint64 firstNumber;
    const char* suffix;
};
constexpr BuiltInCharacterType kCharacterTypes[] = {
    {"0426f055-4d76-40fc-8810-a4bea2d54fb1", "Scripted Characters", 1, ""},
    {"c1705a7f-8fd6-49f1-89a2-e209d38e234f", "Stunts", 100, "X"},
    {"93965d53-d0f9-49a8-a9a2-63fb059afb72", "Kids", 1, "K"},
    {"014f3b06-784d-435c-83d2-585f68f67782", "Minor", 1, "M"},
    {"691ac2dc-c21a-41ba-a328-e41ef1360834", "Double", 1, "D"},
    {"937abfd6-4fa4-4411-bd0c-7028ea096f92", "Photo Double", 1, "PD"},
};

constexpr const char* kCostTypeTitles[] = {"Each", "Daily Rental", "Weekly Rental",
                                           "Monthly Rental", "Flat Rate Rental"};
constexpr const char* kDispositionTypeTitles[] = {"Sold", "Returned", "Given to Actor"};

struct BuiltInScriptElement {
    const char* elementType;
    float leftIndent;  // inches from the page's left edge
    float rightIndent;
    const char* alignment;
    qint64 linesBeforeText;
};
constexpr BuiltInScriptElement kScriptElements[] = {
    {"Scene Heading", 1.5f, 7.5f, "Left", 2}, {"Action", 1.5f, 7.5f, "Left", 1},
    {"Character", 3.5f, 7.25f, "Left", 1},    {"Dialogue", 2.5f, 6.0f, "Left", 0},
    {"Transition", 5.5f, 7.0f, "Right", 1},   {"New Act", 1.0f, 7.5f, "Center", 0},
    {"End of Act", 1.0f, 7.5f, "Center", 0},  {"Teaser", 1.0f, 7.5f, "Center", 0},
};

// The two special departments and their links into the built-in department groups; each link
// row has a fixed key per department.
struct SpecialDepartment {
    const char* key;
    const char* title;
    qint64 specialDepartmentType;
    qint64 linkSortOrder;
};
constexpr SpecialDepartment kSpecialDepartments[] = {
    {"fa94e722-0001-4543-9fbb-fc25f070516d", "Non-Departmental Additional Crew", 1, 50},
    {"fa94e722-0002-4543-9fbb-fc25f070516d", "Non-Departmental Special Equipment", 2, 51},
};
struct GroupLinks {
    const char* groupKey;
    std::array<const char*, 2> linkKeys;  // per special department, in kSpecialDepartments order
};
constexpr GroupLinks kSpecialDepartmentLinks[] = {
    {"545d6357-b764-4bae-88ca-2b30184a4815",  // To Shoot
     {"00da3bc1-7ac0-4fe8-b9d6-c6dd26fdf6fb", "10358b81-9e35-4115-b1cd-fc900fa29353"}},
    {"30b09f33-1c51-4c93-ab30-9c246ad81410",  // Shoot w/Animals
     {"f8acb26a-20a3-444c-bd86-13324ba7e510", "91b19b95-d529-469e-b55a-03905d07ac77"}},
    {"d0e44998-973c-449e-8390-53aa24e97581",  // Shoot w/Firearms
     {"b978be8f-b127-428d-9833-382fcb16d7c8", "dca4f859-5827-42ba-b1cd-aba8e1ffe4c9"}},
    {"72ab45fb-15be-40d4-adf6-e103a36abdd6",  // Shoot w/Stunts
     {"51b268b7-969d-4d13-8ce2-5abe82169d63", "9cec7173-b123-4513-b9cf-ddf01bb24c9e"}},
    {"4f4a26cf-e4ca-40cf-bedf-4213bcf5811b",  // Shoot w/Aerial
     {"d5a8d742-2d72-43b7-89ec-81507c2a6d1a", "8aafb338-2ce6-495b-8942-75549695a90d"}},
    {"1a55dd44-52d1-47ad-b124-8f4a3536ef5a",  // Camera Test
     {"94bb85c2-f1bf-4f01-8f78-e907032c5c59", "e1e8a9f1-3863-48ea-9ca4-ec5514d7a01f"}},
    {"6a152282-4f7b-40ee-9d5b-8295f23c1008",  // Hair/Make Up Test
     {"1340e9f3-9e73-4d5c-8c9c-ac1d34476de6", "d4108cc4-77c4-4e50-b323-5a24bfac0b94"}},
    {"21134b6b-462d-4ee5-914f-262907c2788c",  // SPFX
     {"a2df3612-31d7-442b-88a8-3cdce1af3e18", "45b2341c-8187-4621-b580-e38a46452f86"}},
    {"c612a2ea-829c-4cbc-b7a6-d1890db8f765",  // VFX
     {"c9cf9725-5963-447e-9337-69f531195aa0", "8a7affe9-9636-4d88-ae05-41d518c349cc"}},
};

QString latin1Text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

void verifySettingKeys(Production& production, std::span<const ProductionSettingKey> keys) {
    for (const ProductionSettingKey& entry : keys) {
        verifySettingKeyExists(production, latin1Text(entry.key), latin1Text(entry.defaultValue));
    }
}

// Makes sure the built-in row with a fixed key is live. A live row stays as it is. A row that
// exists soft-deleted is revived with the built-in values, since inserting the fixed key again
// would fail on the primary key at every open. Gives whether a row was made live now.
template <class R>
bool ensureBuiltInRecord(Production& production, const QString& key,
                         const std::function<void(R&)>& fill) {
    auto record = std::make_shared<R>();
    const bool found = record->loadFromPrimaryKey(key, production);
    if (found && record->deletedFlag() == 0) {
        return false;
    }
    fill(*record);
    if (found) {
        record->setDeletedFlag(0);
        return record->save();
    }
    record->setKey(key);
    return record->insertIntoDatabase(production, false);
}

// Retains every live record of a table and lets the temporary list go without releasing, so
// each record keeps one use in the cache until the production closes.
template <class R>
void keepAll(Production& production) {
    RecordList<R> list;
    retainRecordsAll(production, list);
}

bool setDepartmentGroupSettings(Production& production) {
    bool written = true;
    for (const GroupSetting& entry : kGroupSettings) {
        const QString key = latin1Text(entry.settingKey);
        if (!settingValueForKey(production, key).isEmpty()) {
            continue;
        }
        DepartmentGroupPtr group =
            getDepartmentGroupForTitle(production, latin1Text(entry.groupTitle));
        if (!group) {
            group = std::make_shared<DepartmentGroup>();
            group->setProductionUUID(production.productionUUID());
            group->setTitle(latin1Text(entry.groupTitle));
            if (!group->insertIntoDatabase(production, true)) {
                written = false;
                continue;
            }
        }
        written = verifySettingKeyExists(production, key, group->departmentGroupUUID()) && written;
        written = setSettingValueForKey(production, group->departmentGroupUUID(), key) && written;
    }
    return written;
}

bool addDefaultAttachmentAndNote(Production& production) {
    bool written = true;
    if (!getDefaultAttachmentForType(production, 1)) {
        auto attachment = std::make_shared<DefaultAttachment>();
        attachment->setProductionUUID(production.productionUUID());
        attachment->setAttachmentType(1);
        written = attachment->insertIntoDatabase(production, true);
    }
    if (!getDefaultNoteForType(production, 1)) {
        auto note = std::make_shared<DefaultNote>();
        note->setProductionUUID(production.productionUUID());
        note->setNoteType(1);
        written = note->insertIntoDatabase(production, true) && written;
    }
    return written;
}

void addCharacterTypes(Production& production) {
    if (totalCharacterTypeRecords(production) != 0) {
        return;
    }
    qint64 sortOrder = 0;
    for (const BuiltInCharacterType& entry : kCharacterTypes) {
        ++sortOrder;
        ensureBuiltInRecord<CharacterType>(
            production, latin1Text(entry.key), [&](CharacterType& characterType) {
                characterType.setProductionUUID(production.productionUUID());
                characterType.setTitle(latin1Text(entry.title));
                characterType.setFirstNumber(entry.firstNumber);
                characterType.setSuffix(latin1Text(entry.suffix));
                characterType.setSortOrder(sortOrder);
            });
    }
}

// Cost and disposition types: titles in the user's language, new keys.
template <class R, std::size_t N>
bool addTypeList(Production& production, const char* const (&titles)[N]) {
    qint64 sortOrder = 0;
    bool written = true;
    for (const char* title : titles) {
        auto record = std::make_shared<R>();
        record->setProductionUUID(production.productionUUID());
        record->setTitle(localizedString(latin1Text(title)));
        record->setSortOrder(++sortOrder);
        written = record->insertIntoDatabase(production, true) && written;
    }
    return written;
}

// Appends the missing built-in elements to the kept script elements, one use each.
bool addBuiltInScriptElements(Production& production) {
    bool written = true;
    for (const BuiltInScriptElement& entry : kScriptElements) {
        if (lookups::elementTypeExists(production, latin1Text(entry.elementType))) {
            continue;
        }
        auto element = std::make_shared<ScriptElement>();
        element->setProductionUUID(production.productionUUID());
        element->setElementType(latin1Text(entry.elementType));
        element->setLeftIndent(entry.leftIndent);
        element->setRightIndent(entry.rightIndent);
        element->setAlignment(latin1Text(entry.alignment));
        element->setLinesBeforeText(entry.linesBeforeText);
        // Kept with its key even where the file can't take it (read-only): the views still
        // need the built-in elements.
        element->setKey(stringWithUUID());
        written = element->insertIntoDatabase(production, false) && written;
        addInsertedRecord(production, element);
    }
    return written;
}

void addSpecialDepartments(Production& production) {
    for (std::size_t index = 0; index < std::size(kSpecialDepartments); ++index) {
        const SpecialDepartment& entry = kSpecialDepartments[index];
        const QString departmentKey = latin1Text(entry.key);
        const bool made =
            ensureBuiltInRecord<Department>(production, departmentKey, [&](Department& department) {
                department.setProductionUUID(production.productionUUID());
                department.setTitle(latin1Text(entry.title));
                department.setSystemLockedFlag(1);
                department.setSortOrder(maxDepartmentSortOrder(production) + 1);
                department.setSpecialDepartmentType(entry.specialDepartmentType);
            });
        if (!made) {
            continue;
        }
        for (const GroupLinks& links : kSpecialDepartmentLinks) {
            ensureBuiltInRecord<DepartmentGroupDepartment>(
                production, latin1Text(links.linkKeys[index]),
                [&](DepartmentGroupDepartment& link) {
                    link.setDepartmentGroupUUID(latin1Text(links.groupKey));
                    link.setDepartmentUUID(departmentKey);
                    link.setSortOrder(entry.linkSortOrder);
                });
        }
    }
}

}  // namespace

void keepProductionLists(Production& production) {
    keepAll<IntExt>(production);
    sortCacheBySortOrder<IntExt>(production);
    keepAll<SceneLocation>(production);
    lookups::sortCache<SceneLocation>(production, lookups::sceneLocationTitleBefore);
    keepAll<DayNight>(production);
    sortCacheBySortOrder<DayNight>(production);
    loadActs(production, production.acts());
    keepAll<Episode>(production);
    lookups::sortCache<Episode>(production, lookups::episodeNumberBefore);
    keepAll<ScriptElement>(production);
    keepAll<Phase>(production);
    sortCacheBySortOrder<Phase>(production);
}

void setupProductionForUse(Production& production) {
    // Set-up's writes commit together, in place of a commit per inserted row. A failed statement
    // inside is logged by its record and the rest goes on, as it would without the transaction;
    // a set-up left incomplete is logged once more at the end.
    Transaction transaction(production.database());

    verifySettingKeys(production, generalSettingKeys());
    verifySettingKeys(production, callSheetSettingKeys());
    bool written = setDepartmentGroupSettings(production);
    written = addDefaultAttachmentAndNote(production) && written;
    addCharacterTypes(production);
    if (totalCostTypeRecords(production) == 0) {
        written = addTypeList<CostType>(production, kCostTypeTitles) && written;
    }
    if (totalDispositionTypeRecords(production) == 0) {
        written = addTypeList<DispositionType>(production, kDispositionTypeTitles) && written;
    }
    verifySettingKeys(production, stripboardColorSettingKeys());
    verifySettingKeys(production, reportSettingKeys());

    keepProductionLists(production);
    written = addBuiltInScriptElements(production) && written;

    const QString productionPhase = phaseUUIDForProductionPhase(production);
    written = verifySettingKeyExists(production, latin1Text(KQLastProductionPhaseViewed),
                                     productionPhase) &&
              written;
    written = verifySettingKeyExists(production, latin1Text(KQLastProductionPhaseStripsViewed),
                                     productionPhase) &&
              written;

    addSpecialDepartments(production);
    transaction.commit();
    // A read-only file is left as it is without a word; only a refused write is worth a warning.
    const bool readOnly =
        production.database() && sqlite3_db_readonly(production.database(), "main") == 1;
    if (!written && !readOnly) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral(
            "Error setupProductionForUse: the built-in rows were not all written");
    }
}

}  // namespace kestrin
