// The simple pick lists: their rules and texts.

#include "app/list_editors/list_editor_kinds.h"

#include "app/list_editors/list_entries.h"
#include "app/list_editors/tr.h"

#include "kestrin/breakdown/on_site_item_repository.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/continuity/shot_look_repository.h"
#include "kestrin/daily_schedule/transportation_type_repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/records/master_int_ext.h"
#include "kestrin/records/master_on_site_item.h"
#include "kestrin/records/master_report_pickup.h"
#include "kestrin/records/master_shot_look.h"
#include "kestrin/records/master_transportation_type.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/shot_look.h"
#include "kestrin/records/transportation_type.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/type_lists/master_pick_lists.h"
#include "kestrin/type_lists/pick_list_use.h"
#include "kestrin/type_lists/type_list_changes.h"

namespace tarvo {

using list_editors::Tr;

namespace {

// The sheet's and alerts' texts of a list whose entry is called `entry` ("Shot Look").
ListEditorTexts textsFor(const QString& entry) {
    // Just the texts built from the entry's name are set here; headings, window titles, the delete
    // alert's name and its message stay empty until the kind's function fills them. For "Shot
    // Look" the sheet is headed "Adding Shot Look" or "Edit Shot Look", and a new entry starts as
    // "New Shot Look".
    ListEditorTexts texts;
    texts.addingHeading = Tr::tr("Adding %1").arg(entry);
    texts.editHeading = Tr::tr("Edit %1").arg(entry);
    texts.newTitle = Tr::tr("New %1").arg(entry);
    texts.deleteTitle = Tr::tr("Delete %1").arg(entry);
    texts.saveTitle = Tr::tr("Save %1").arg(entry);
    texts.entryName = entry;
    return texts;
}

// A delete announces nothing: no open window lists these entries for a choice.
constexpr ListAnnouncements kAddsEditsAndReorders{true, true, false};

// The first live master report/pick-up place of the title, "" for none.
QString liveMasterReportPickupOfTitle(kestrin::MasterData& masterData, const QString& title) {
    kestrin::RecordList<kestrin::MasterReportPickup> found;
    kestrin::retainMasterReportPickupsForTitle(masterData, found, title);
    // The key is copied out while the records are still retained, so the result does not depend on
    // them after the release below. front() needs at least one record, hence the test for an empty
    // list; when several places share the title, the first in the list wins.
    const QString key = found.empty() ? QString() : found.front()->key();
    // Balances the retain above whether or not a place was found, so a return added before this
    // line would leave the records retained.
    kestrin::releaseRecords(masterData, found, false);
    return key;
}

}  // namespace

// Neither a heading nor a window title suffix is set: the heading label stays hidden in both
// modes, and the production window is titled by the file name alone.
ListEditorKind intExtsKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("INT/EXT"));
    texts.masterWindowTitle = QStringLiteral("Master INT/EXT");
    texts.upperCaseTitles = true;
    texts.deleteAlertName = QStringLiteral("deleteIntExt");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this INT/EXT?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("IntExt");
    // A new master title is compared ignoring case, while a new production title and a rename are
    // compared exactly: "Int" beside an existing "INT" clashes in the first check and passes the
    // other two.
    rules.addInMaster = TitleMatch::IgnoringCase;
    rules.addInProduction = TitleMatch::Exact;
    rules.rename = TitleMatch::Exact;
    rules.inUse = &kestrin::intExtInUseForIntExtUUID;
    // The rules and texts are moved into the kind here, so a later change has to be made on
    // `kind`, not on the two locals.
    ListEditorKind kind = recordListKind<kestrin::IntExt, kestrin::MasterIntExt>(
        QStringLiteral("intExts"), std::move(rules), std::move(texts));
    // Replaces the masterEntries that recordListKind has just set, so it must come after that
    // call. It copies kind.payloadColumns at this moment; columns changed on the kind later would
    // not reach the master entries.
    findMasterEntriesThrough<kestrin::MasterIntExt>(kind, &kestrin::maxMasterIntExtSortOrder);
    return kind;
}

ListEditorKind dayNightsKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("DAY/NIGHT"));
    texts.heading = QStringLiteral("DAY/NIGHT");
    texts.masterHeading = QStringLiteral("Master DAY/NIGHT");
    texts.windowTitleSuffix = QStringLiteral("Day/Night");
    texts.masterWindowTitle = QStringLiteral("Master DAY/NIGHT");
    texts.upperCaseTitles = true;
    texts.deleteAlertName = QStringLiteral("deleteDayNight");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this DAY/NIGHT?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("DayNight");
    rules.ownerOnlyDrags = true;
    rules.inUse = &kestrin::dayNightInUseForDayNightUUID;
    // A production delete is announced too: an open strip window's DAY/NIGHT box would still
    // offer the deleted entry, and choosing it would give the strip a deleted DAY/NIGHT.
    ListEditorKind kind = recordListKind<kestrin::DayNight, kestrin::MasterDayNight>(
        QStringLiteral("dayNights"), std::move(rules), std::move(texts),
        &kestrin::TypeListChanges::dayNightsChanged);
    // The highest order is asked of the master data each time the entries need it, not once while
    // the kind is built, so the function pointer is kept rather than a number.
    findMasterEntriesThrough<kestrin::MasterDayNight>(kind, &kestrin::maxMasterDayNightSortOrder);
    return kind;
}

ListEditorKind shotLooksKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("Shot Look"));
    texts.masterWindowTitle = QStringLiteral("Master Shot Looks");
    texts.deleteAlertName = QStringLiteral("deleteShotLook");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this Shot Look?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("ShotLook");
    rules.inUse = &kestrin::shotLookInUseForShotLookUUID;
    // No list change is passed, so the production entries get an empty ListChange, and the master
    // entries stay as recordListKind builds them, without finders of their own.
    return recordListKind<kestrin::ShotLook, kestrin::MasterShotLook>(
        QStringLiteral("shotLooks"), std::move(rules), std::move(texts));
}

ListEditorKind reportPickupsKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("RPT/PU"));
    texts.heading = QStringLiteral("RPT / PU");
    texts.masterHeading = QStringLiteral("Master RPT / PU");
    texts.windowTitleSuffix = QStringLiteral("Report/Pickup Types");
    texts.masterWindowTitle = QStringLiteral("Master RPT/PU");
    texts.upperCaseTitles = true;
    texts.deleteAlertName = QStringLiteral("deleteReportPickup");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this Report/Pickup type?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("ReportPickup");
    // Among the lists here with master entries, this one, the on site items and the transportation
    // types name such a setting key; INT/EXT, DAY/NIGHT and shot looks leave it empty.
    rules.saveToMasterKey = QLatin1String(kestrin::TRReportPickupSaveToMaster);
    rules.inUse = &kestrin::reportPickupTypeInUseForReportPickupUUID;
    // The empty braces are the payload columns, as an entry has nothing beside its title and
    // order; they have to be written out to reach the announcements argument that follows them.
    ListEditorKind kind = recordListKind<kestrin::ReportPickup, kestrin::MasterReportPickup>(
        QStringLiteral("reportPickUpTypes"), std::move(rules), std::move(texts),
        &kestrin::TypeListChanges::reportPickupsChanged, {}, kAddsEditsAndReorders);
    // The one list here that also hands over a title finder: the master twin of a production title
    // is looked up by liveMasterReportPickupOfTitle, where "" means there is none.
    findMasterEntriesThrough<kestrin::MasterReportPickup>(
        kind, &kestrin::maxMasterReportPickupSortOrder, &liveMasterReportPickupOfTitle);
    return kind;
}

ListEditorKind onSiteItemsKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("On Site Item"));
    texts.heading = QStringLiteral("On Site Items");
    texts.masterHeading = QStringLiteral("Master On Site Items");
    texts.windowTitleSuffix = QStringLiteral("On Site Items");
    texts.masterWindowTitle = QStringLiteral("Master On Site Items");
    texts.deleteAlertName = QStringLiteral("deleteOnSiteItem");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this On Site Item type?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("OnSiteItem");
    rules.saveToMasterKey = QLatin1String(kestrin::TROnSiteSaveToMaster);
    rules.inUse = &kestrin::onSiteItemsInUseForOnSiteItemUUID;
    // The change signal belongs to the production entries alone; recordListKind passes no signal
    // on to the master entries, so master edits are not announced through it.
    return recordListKind<kestrin::OnSiteItem, kestrin::MasterOnSiteItem>(
        QStringLiteral("onSiteItems"), std::move(rules), std::move(texts),
        &kestrin::TypeListChanges::onSiteItemsChanged, {}, kAddsEditsAndReorders);
}

ListEditorKind transportationTypesKind() {
    ListEditorTexts texts = textsFor(QStringLiteral("Transportation"));
    texts.heading = QStringLiteral("Transportation");
    texts.masterHeading = QStringLiteral("Master Transportation");
    texts.windowTitleSuffix = QStringLiteral("Transportation");
    texts.masterWindowTitle = QStringLiteral("Master Transportation Types");
    // Overrides the "New Transportation" that textsFor made from the entry's name, so it has to
    // stay below that call.
    texts.newTitle = Tr::tr("New Transportation Item");
    texts.deleteAlertName = QStringLiteral("deleteTransportationType");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this item?");
    PickListRules rules;
    rules.dragWord = QStringLiteral("TransportationItem");
    rules.saveToMasterKey = QLatin1String(kestrin::TRTransporationSaveToMaster);
    rules.inUse = &kestrin::transportationInUseForOTransportationTypeUUID;
    return recordListKind<kestrin::TransportationType, kestrin::MasterTransportationType>(
        QStringLiteral("transportationTypes"), std::move(rules), std::move(texts),
        &kestrin::TypeListChanges::transportationTypesChanged, {}, kAddsEditsAndReorders);
}

ListEditorKind sceneLocationsKind() {
    // Filled text by text, since textsFor would give "Adding Scene Location" and "New Scene
    // Location" where this list says "Add Scene Location" and "New Location".
    ListEditorTexts texts;
    texts.windowTitleSuffix = QStringLiteral("Scene Locations");
    texts.addingHeading = Tr::tr("Add Scene Location");
    texts.editHeading = Tr::tr("Edit Scene Location");
    texts.newTitle = Tr::tr("New Location");
    texts.upperCaseTitles = true;
    texts.deleteAlertName = QStringLiteral("deleteLocation");
    texts.deleteTitle = Tr::tr("Delete Location");
    texts.deleteMessage = Tr::tr("Are you sure you want to delete this scene location?");
    texts.saveTitle = Tr::tr("Save Scene Location");
    texts.entryName = QStringLiteral("Scene Location");
    texts.blankTitleMessage = Tr::tr("The Location cannot be blank.");
    texts.takenTitleMessage = Tr::tr("The Location is already in use.");
    PickListRules rules;
    rules.dragWord = QStringLiteral("SceneLocation");
    rules.inUse = &kestrin::sceneLocationInUseForSceneLocationUUID;
    rules.titleOrder = true;
    rules.anyoneEdits = true;
    // With void as the master class, recordListKind skips its master branch and kind.masterEntries
    // stays an empty function; makePickList then gives the production's entries no master twins.
    ListEditorKind kind = recordListKind<kestrin::SceneLocation, void>(
        QStringLiteral("sceneLocations"), std::move(rules), std::move(texts));
    // In title order a save can move a row: renaming "BARN" to "ZOO" may take it from the top to
    // the bottom. The controller therefore selects the saved key's row after the reload.
    kind.selectsSavedEntry = true;
    return kind;
}

PickList makePickList(const ListEditorKind& kind, kestrin::Production* production,
                      kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID,
                      bool managingMaster) {
    // Both the master data and the kind's factory must be present: calling an empty std::function,
    // as the scene locations have here, would throw.
    std::unique_ptr<ListEntries> masterEntries =
        masterData && kind.masterEntries ? kind.masterEntries(*masterData, tarvoSystemUserUUID)
                                         : nullptr;
    // A missing production means master mode even when `managingMaster` is false. The master
    // entries then become the list's own entries, with no twins beside them.
    if (managingMaster || !production) {
        return PickList(kind.rules, std::move(masterEntries), nullptr, nullptr, masterData, true);
    }
    std::unique_ptr<ListEntries> entries = kind.productionEntries(*production);
    if (kind.productionEditHook) {
        // The hook holds its own copy of the kind's function, so it does not need `kind` to
        // outlive the list. It keeps the bare production pointer, though, so the production must
        // live as long as these entries.
        entries->setEditHook(
            [hook = kind.productionEditHook, production](
                kestrin::UnitOfWork& work, const QString& key, const QVariantMap& before,
                const QVariantMap& after) { return hook(*production, work, key, before, after); });
    }
    // The edit hook has to be set before this, as `entries` is null once it is moved into the
    // list. The master entries may be null here, which leaves the production list without twins.
    return PickList(kind.rules, std::move(entries), std::move(masterEntries), production,
                    masterData, false);
}

}  // namespace tarvo
