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

#include <type_traits>

namespace tarvo {

using list_editors::Tr;

namespace {

QList<qint64> tickedCodes(const QVariantMap& payload) {
    QList<qint64> codes;
    for (const QVariant& code : payload.value(QLatin1String(kStripTypeRolesKey)).toList()) {
        codes.append(code.toLongLong());
    }
    return codes;
}

QVariantMap rolesPayload(const QList<qint64>& stored) {
    QVariantList codes;
    for (qint64 code : stored) {
        codes.append(code);
    }
    // A type without role records is for every member.
    return {{QLatin1String(kStripTypeRolesKey), codes},
            {QLatin1String(kStripTypeParticipantKey), stored.isEmpty()}};
}

// The production's strip types, each kept write announced as stripTypesListChanged once it
// committed: boxes that offer the types list them anew.
class AnnouncedStripTypes final : public ListEntries {
public:
    AnnouncedStripTypes(kestrin::Production& production, std::unique_ptr<ListEntries> entries)
        : m_production(production), m_entries(std::move(entries)) {}

    void refresh() override { m_entries->refresh(); }
    void cleanHouse() override { m_entries->cleanHouse(); }
    int count() const override { return m_entries->count(); }
    bool acceptsAdditions() const override { return m_entries->acceptsAdditions(); }
    QString keyAt(int row) const override { return m_entries->keyAt(row); }
    QString titleAt(int row) const override { return m_entries->titleAt(row); }
    QVariantMap payloadAt(int row) const override { return m_entries->payloadAt(row); }
    QString add(const QString& title, const QVariantMap& payload, const QString& key,
                bool ownerless) override {
        return announced(m_entries->add(title, payload, key, ownerless));
    }
    QString insertRecord(const kestrin::RecordPtr& record) override {
        return announced(m_entries->insertRecord(record));
    }
    bool edit(int row, const QString& title, const QVariantMap& payload) override {
        return announced(m_entries->edit(row, title, payload));
    }
    void setEditHook(EditHook hook) override { m_entries->setEditHook(std::move(hook)); }
    bool remove(int row, const std::function<bool()>& inUse) override {
        return announced(m_entries->remove(row, inUse));
    }
    bool reorder(const std::vector<RowMove>& moves) override {
        return announced(m_entries->reorder(moves));
    }
    QString liveKeyForTitle(const QString& title) override {
        return m_entries->liveKeyForTitle(title);
    }
    bool renameKey(const QString& key, const QString& title) override {
        return announced(m_entries->renameKey(key, title));
    }
    bool removeKey(const QString& key) override { return announced(m_entries->removeKey(key)); }

private:
    // A written key or true: the write committed.
    template <class Result>
    Result announced(Result result) {
        if constexpr (std::is_same_v<Result, bool>) {
            if (result) {
                Q_EMIT m_production.changes<kestrin::StripChanges>().stripTypesListChanged();
            }
        } else if (!result.isEmpty()) {
            Q_EMIT m_production.changes<kestrin::StripChanges>().stripTypesListChanged();
        }
        return result;
    }

    kestrin::Production& m_production;
    std::unique_ptr<ListEntries> m_entries;
};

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
    ListEditorKind kind = recordListKind<kestrin::DepartmentGroup, kestrin::MasterDepartmentGroup>(
        QStringLiteral("stripTypes"), std::move(rules), std::move(texts));
    // A type leaves with its department links and roles.
    kind.productionEntries = [](kestrin::Production& production) {
        RecordListScope<kestrin::DepartmentGroup> scope;
        scope.remove = [&production](const kestrin::DepartmentGroupPtr& type) {
            return kestrin::deleteDepartmentGroupForDepartmentGroupUUID(production, type->key());
        };
        return std::unique_ptr<ListEntries>(std::make_unique<AnnouncedStripTypes>(
            production, std::make_unique<RecordListEntries<kestrin::DepartmentGroup>>(
                            production, production.productionUUID(), QStringList(), QString(),
                            std::move(scope))));
    };
    kind.masterEntries = [](kestrin::MasterData& masterData, const QString& userUUID) {
        RecordListScope<kestrin::MasterDepartmentGroup> scope;
        scope.remove = [&masterData](const kestrin::MasterDepartmentGroupPtr& type) {
            return kestrin::deleteMasterDepartmentGroupForMasterDepartmentGroupUUID(masterData,
                                                                                    type->key());
        };
        return std::unique_ptr<ListEntries>(
            std::make_unique<RecordListEntries<kestrin::MasterDepartmentGroup>>(
                masterData, userUUID, QStringList(), QString(), std::move(scope)));
    };
    kind.newPayload = rolesPayload({});
    kind.makeSidePane = [](kestrin::Production* production, kestrin::MasterData* masterData,
                           QWidget* parent) -> ListSidePane* {
        return new StripTypeDepartmentsPane(production, masterData, parent);
    };
    kind.makePayloadEditor = [] { return new StripTypeRolesEditor; };
    kind.extras.read = [](kestrin::Production* production, kestrin::MasterData* masterData,
                          const QString& key) {
        return rolesPayload(production ? kestrin::departmentGroupRoleTypes(*production, key)
                                       : kestrin::masterDepartmentGroupRoleTypes(*masterData, key));
    };
    kind.extras.write = [](kestrin::Production* production, kestrin::MasterData* masterData,
                           bool saveToMaster, const QString& key, bool adding,
                           const QVariantMap& payload) {
        const QList<qint64> ticked = tickedCodes(payload);
        const bool participant = payload.value(QLatin1String(kStripTypeParticipantKey)).toBool();
        if (!production) {
            kestrin::setMasterDepartmentGroupRoles(*masterData, key, ticked, participant);
            return;
        }
        kestrin::setDepartmentGroupRoles(*production, key, ticked, participant);
        if (saveToMaster && masterData) {
            kestrin::copyDepartmentGroupRolesToMasterTwin(*production, *masterData, key);
        }
        if (!adding) {
            Q_EMIT production->changes<kestrin::StripChanges>().stripTypeNameChanged(key);
        }
    };
    return kind;
}

}  // namespace tarvo
