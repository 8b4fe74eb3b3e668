// The strip types list: its rules, texts, role boxes and the writes of the roles.

#include "app/list_editors/strip_types_kind.h"

#include "app/list_editors/list_entries.h"
#include "app/list_editors/strip_type_departments_pane.h"
#include "app/list_editors/strip_type_roles_editor.h"
#include "app/list_editors/tr.h"

#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/crew/strip_type_roles.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/strips/strip_changes.h"

namespace tarvo {

using list_editors::Tr;

namespace {

// Assembles the strip types list as one ListEditorKind: its texts and title rules, the entries of
// a production or of the master file, the departments pane and the role boxes. Roles travel as a
// payload map: extras.read builds it from the stored codes through rolesPayload, the payload
// editor shows it and hands it back, and extras.write takes the codes out again through
// tickedCodes. A null production is what selects the master records in both extras. The hooks are
// lambdas stored in the kind, so they run later, when the list calls them.
QList<qint64> tickedCodes(const QVariantMap& payload) {
    QList<qint64> codes;
    for (const QVariant& code : payload.value(QLatin1String(kStripTypeRolesKey)).toList()) {
        codes.append(code.toLongLong());
    }
    return codes;
}

// No stored codes give an empty list with participant true; stored codes 2 and 4 give both codes
// with participant false. The two keys must be the ones StripTypeRolesEditor reads, or its boxes
// would load unticked.
QVariantMap rolesPayload(const QList<qint64>& stored) {
    QVariantList codes;
    for (qint64 code : stored) {
        codes.append(code);
    }
    // A type without role records is for every member.
    return {{QLatin1String(kStripTypeRolesKey), codes},
            {QLatin1String(kStripTypeParticipantKey), stored.isEmpty()}};
}

}  // namespace

ListEditorKind stripTypesKind() {
    ListEditorTexts texts;
    texts.windowTitleSuffix = QStringLiteral("Strip Types");
    texts.masterWindowTitle = QStringLiteral("Master Strip Types");
    texts.addingHeading = Tr::tr("Adding Strip Type");
    texts.editHeading = Tr::tr("Edit Strip Type");
    texts.newTitle = Tr::tr("New Strip Type");
    texts.deleteAlertName = QStringLiteral("deleteStripType");
    texts.deleteTitle = Tr::tr("Delete Strip Type");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this strip type?");
    texts.saveTitle = Tr::tr("Save Strip Type");
    texts.entryName = QStringLiteral("Strip Type");
    PickListRules rules;
    rules.dragWord = QStringLiteral("StripType");
    rules.addInMaster = TitleMatch::Exact;
    rules.addInProduction = TitleMatch::Exact;
    rules.rename = TitleMatch::Exact;
    rules.titleOrder = true;
    rules.twinAlwaysRenamed = true;
    rules.saveToMasterKey = QLatin1String(kestrin::TRStripTypeSaveToMaster);
    rules.inUse = &kestrin::departmentGroupInUseForDepartmentGroupUUID;
    // The rules and texts are moved away here, so they must be complete before this line. The
    // assignments below then set members of the kind that recordListKind returned.
    ListEditorKind kind = recordListKind<kestrin::DepartmentGroup, kestrin::MasterDepartmentGroup>(
        QStringLiteral("stripTypes"), std::move(rules), std::move(texts));
    // A type leaves with its department links and roles.
    kind.productionEntries = [](kestrin::Production& production) {
        RecordListScope<kestrin::DepartmentGroup> scope;
        // A renamed type keeps its row until the list is next loaded.
        scope.editsKeepTheirRow = true;
        // The edit hook announces a rename.
        scope.announces.edits = false;
        // The production is captured by reference and used at each removal, so it must outlive the
        // entries that hold this scope.
        scope.remove = [&production](const kestrin::DepartmentGroupPtr& type) {
            return kestrin::deleteDepartmentGroupForDepartmentGroupUUID(production, type->key());
        };
        // Entries are looked up under the production's UUID, and the list's changes are announced
        // through stripTypesListChanged. The scope is moved in last, once its flags and its
        // removal are set.
        return std::unique_ptr<ListEntries>(
            std::make_unique<RecordListEntries<kestrin::DepartmentGroup>>(
                production, production.productionUUID(), QStringList(),
                kestrin::ListChange(&kestrin::StripChanges::stripTypesListChanged),
                std::move(scope)));
    };
    // The master counterpart works under the user's UUID instead of a production's.
    kind.masterEntries = [](kestrin::MasterData& masterData, const QString& userUUID) {
        RecordListScope<kestrin::MasterDepartmentGroup> scope;
        scope.editsKeepTheirRow = true;
        // Captured by reference as in the production's scope, so the master data must outlive
        // these entries.
        scope.remove = [&masterData](const kestrin::MasterDepartmentGroupPtr& type) {
            return kestrin::deleteMasterDepartmentGroupForMasterDepartmentGroupUUID(masterData,
                                                                                    type->key());
        };
        // The list change is left empty here, where the production's entries name a signal of
        // StripChanges.
        return std::unique_ptr<ListEntries>(
            std::make_unique<RecordListEntries<kestrin::MasterDepartmentGroup>>(
                masterData, userUUID, QStringList(), kestrin::ListChange(), std::move(scope)));
    };
    // A rename is announced as the type's new name, then as the list's change.
    kind.productionEditHook = [](kestrin::Production&, kestrin::UnitOfWork& work,
                                 const QString& key, const QVariantMap&, const QVariantMap&) {
        // Both signals are queued on the unit of work, so listeners hear of the edit only once it
        // is committed and can read the stored name. They stand in for the announcement switched
        // off in the production scope. The payloads are not compared, so each run of this hook
        // queues both.
        work.emitAfterCommit(&kestrin::StripChanges::stripTypeNameChanged, key);
        work.emitAfterCommit(&kestrin::StripChanges::stripTypesListChanged);
        return true;
    };
    // A new type starts with Participant ticked and no codes, the same state as a stored type
    // without roles.
    kind.newPayload = rolesPayload({});
    kind.makeSidePane = [](kestrin::Production* production, kestrin::MasterData* masterData,
                           QWidget* parent) -> ListSidePane* {
        return new StripTypeDepartmentsPane(production, masterData, parent);
    };
    // The editor is made without a parent, so the caller has to take ownership of it or place it
    // in a layout.
    kind.makePayloadEditor = [] { return new StripTypeRolesEditor; };
    kind.extras.read = [](kestrin::Production* production, kestrin::MasterData* masterData,
                          const QString& key) {
        // The production decides even when master data is given as well. With no production the
        // master data is dereferenced, so one of the two must be there.
        return rolesPayload(production ? kestrin::departmentGroupRoleTypes(*production, key)
                                       : kestrin::masterDepartmentGroupRoleTypes(*masterData, key));
    };
    kind.extras.write = [](kestrin::Production* production, kestrin::MasterData* masterData,
                           bool saveToMaster, const QString& key, bool,
                           const QVariantMap& payload) {
        const QList<qint64> ticked = tickedCodes(payload);
        const bool participant = payload.value(QLatin1String(kStripTypeParticipantKey)).toBool();
        if (!production) {
            // Here the key is a master type's own, so there is no twin to copy to and saveToMaster
            // is not looked at.
            kestrin::setMasterDepartmentGroupRoles(*masterData, key, ticked, participant);
            return;
        }
        kestrin::setDepartmentGroupRoles(*production, key, ticked, participant);
        if (saveToMaster && masterData) {
            // The copy is given the type's key and not the ticks, so it has to follow the write to
            // the production above.
            kestrin::copyDepartmentGroupRolesToMasterTwin(*production, *masterData, key);
        }
    };
    return kind;
}

}  // namespace tarvo
