// The on-site items list editor's decisions.

#include "app/list_editors/on_site_items_list.h"

#include "app/shell/application_defaults.h"

#include "kestrin/breakdown/on_site_item_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"

namespace tarvo {

namespace {

// The master twin lives in another file and cannot share the item's unit of work: a twin write
// that fails is logged, and the item's own change stands.
void logTwinWrite(bool written, const QString& title) {
    // Success passes in silence. Nothing is given back, so a failed twin does not change the
    // result of add, rename or remove.
    if (!written) {
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: the master twin of the On Site Item \"%1\" was not written")
                   .arg(title);
    }
}

const QString kDragKind = QStringLiteral("OnSiteItem");

// Linear search, written as a template because the production and master lists hold different
// record types. Gives the first match, or -1 when the key is absent or the list is empty.
template <class R>
int indexOfKey(const kestrin::RecordList<R>& list, const QString& key) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->key() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// Reads nothing: both lists stay empty and save-to-master stays off until refresh(). The mode is
// fixed here for the object's life.
OnSiteItemsList::OnSiteItemsList(kestrin::Production* production, kestrin::MasterData* masterData,
                                 const QString& tarvoSystemUserUUID, bool managingMasterOnSiteItems)
    : m_production(production),
      m_masterData(masterData),
      m_tarvoSystemUserUUID(tarvoSystemUserUUID),
      m_master(managingMasterOnSiteItems) {}

void OnSiteItemsList::refresh() {
    // Master mode returns before the setting is read; add, rename and remove test m_saveToMaster
    // only on their production paths.
    if (m_master) {
        if (m_masterData) {
            kestrin::retainRecordsAll(*m_masterData, m_masterItems);
            kestrin::sortRowsBySortOrder(m_masterItems);
        }
        return;
    }
    // Only a stored "Y" turns mirroring on; another value, or no master data, leaves it off.
    m_saveToMaster =
        m_masterData &&
        kestrin::settingValueForKey(*m_masterData, QLatin1String(kestrin::TROnSiteSaveToMaster)) ==
            QLatin1String("Y");
    if (m_production) {
        kestrin::retainRecordsAll(*m_production, m_items);
        kestrin::sortRowsBySortOrder(m_items);
    }
}

void OnSiteItemsList::cleanHouse() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_items, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_masterItems, false);
    }
    // Emptied after the release, so count() gives 0 and a second call has no records left to
    // release.
    m_items.clear();
    m_masterItems.clear();
}

int OnSiteItemsList::count() const {
    return static_cast<int>(m_master ? m_masterItems.size() : m_items.size());
}

// A row outside 0 to count() - 1 gives an empty string; the editor relies on this when it opens
// the sheet for a new item with row -1.
QString OnSiteItemsList::titleAt(int row) const {
    if (row < 0 || row >= count()) {
        return {};
    }
    return m_master ? m_masterItems[static_cast<size_t>(row)]->title()
                    : m_items[static_cast<size_t>(row)]->title();
}

QString OnSiteItemsList::keyAt(int row) const {
    if (row < 0 || row >= count()) {
        return {};
    }
    return m_master ? m_masterItems[static_cast<size_t>(row)]->key()
                    : m_items[static_cast<size_t>(row)]->key();
}

int OnSiteItemsList::rowOf(const QString& key) const {
    return m_master ? indexOfKey(m_masterItems, key) : indexOfKey(m_items, key);
}

bool OnSiteItemsList::mayAdd() const {
    if (m_master) {
        return true;
    }
    // In production mode only a current user whose fileOwnerFlag is exactly 1 passes; no
    // production or no user means no.
    const auto user = m_production ? m_production->currentUser() : nullptr;
    return user && user->fileOwnerFlag() == 1;
}

bool OnSiteItemsList::mayDelete(int selectedRow) const {
    if (!mayAdd() || selectedRow < 0 || selectedRow >= count()) {
        return false;
    }
    // In production mode mayAdd() has already failed when m_production is null, so it can be
    // dereferenced here. In master mode the short-circuit never reaches it.
    return m_master ||
           !kestrin::onSiteItemsInUseForOnSiteItemUUID(*m_production, keyAt(selectedRow));
}

void OnSiteItemsList::setSaveToMaster(bool on) {
    // The field changes even without master data, but the mirroring code tests m_masterData too,
    // so nothing is mirrored then.
    m_saveToMaster = on;
    if (m_masterData) {
        kestrin::setSettingValueForKey(*m_masterData,
                                       on ? QStringLiteral("Y") : QStringLiteral("N"),
                                       QLatin1String(kestrin::TROnSiteSaveToMaster));
    }
}

// Compares with the rows in memory, not with the database. Skipping the item's own key lets a
// rename change only the case: "Parking" may become "PARKING" unless another item has that title.
bool OnSiteItemsList::titleTaken(const QString& title, const QString& skipKey) const {
    for (int row = 0; row < count(); ++row) {
        if (keyAt(row) != skipKey && titleAt(row).compare(title, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void OnSiteItemsList::postChanged() const {
    kestrin::NotificationCenter::defaultCenter().post(
        QLatin1String(TROnSiteItemsChangedNotification));
}

// The record joins the list only after its insert succeeds, so a failed write leaves the list as
// it was. Production mode requires a production.
OnSiteItemsList::SaveResult OnSiteItemsList::add(const QString& title, int* row) {
    if (title.isEmpty()) {
        return SaveResult::BlankTitle;
    }
    if (titleTaken(title, QString())) {
        return SaveResult::TitleInUse;
    }
    QString key;
    if (m_master) {
        if (!m_masterData) {
            return SaveResult::WriteFailed;
        }
        auto item = std::make_shared<kestrin::MasterOnSiteItem>();
        item->setTarvoSystemUserUUID(m_tarvoSystemUserUUID);
        item->setTitle(title);
        // One above the highest order in the master data, so the new item sorts last: after 7
        // comes 8.
        item->setSortOrder(kestrin::maxMasterOnSiteItemSortOrder(*m_masterData) + 1);
        if (!item->insertIntoDatabase(*m_masterData, true)) {
            return SaveResult::WriteFailed;
        }
        kestrin::addInsertedRecord(*m_masterData, item);
        m_masterItems.push_back(item);
        kestrin::sortRowsBySortOrder(m_masterItems);
        key = item->key();
    } else {
        auto item = std::make_shared<kestrin::OnSiteItem>();
        item->setProductionUUID(m_production->productionUUID());
        item->setTitle(title);
        item->setSortOrder(kestrin::maxOnSiteItemSortOrder(*m_production) + 1);
        if (!item->insertIntoDatabase(*m_production, true)) {
            return SaveResult::WriteFailed;
        }
        kestrin::addInsertedRecord(*m_production, item);
        m_items.push_back(item);
        kestrin::sortRowsBySortOrder(m_items);
        key = item->key();
        if (m_saveToMaster && m_masterData) {
            kestrin::RetainedRecords<kestrin::MasterOnSiteItem> twins(*m_masterData);
            // Looked up by title, so a master item that already has this title is kept and no
            // second one is made.
            kestrin::retainMasterOnSiteItemsForTitle(*m_masterData, twins.list(), title);
            if (twins.empty()) {
                // The master twin shares the production item's key.
                auto twin = std::make_shared<kestrin::MasterOnSiteItem>();
                // rename finds the twin by this key, so it must be the production item's own.
                twin->setMasterOnSiteItemUUID(key);
                twin->setTarvoSystemUserUUID(m_tarvoSystemUserUUID);
                twin->setTitle(title);
                twin->setSortOrder(kestrin::maxMasterOnSiteItemSortOrder(*m_masterData) + 1);
                logTwinWrite(twin->insertIntoDatabase(*m_masterData, false), title);
            }
        }
        postChanged();
    }
    // Looked up by key because the sort may have placed the new item elsewhere than where it was
    // appended.
    if (row) {
        *row = rowOf(key);
    }
    return SaveResult::Saved;
}

// The checks run in order: an unknown key gives WriteFailed even when the title is blank too.
// Nothing is changed until all three have passed.
OnSiteItemsList::SaveResult OnSiteItemsList::rename(const QString& key, const QString& title) {
    const int row = rowOf(key);
    if (row < 0) {
        return SaveResult::WriteFailed;
    }
    if (title.isEmpty()) {
        return SaveResult::BlankTitle;
    }
    if (titleTaken(title, key)) {
        return SaveResult::TitleInUse;
    }
    if (m_master) {
        auto& item = m_masterItems[static_cast<size_t>(row)];
        item->setTitle(title);
        return item->save() ? SaveResult::Saved : SaveResult::WriteFailed;
    }
    auto& item = m_items[static_cast<size_t>(row)];
    if (m_saveToMaster && m_masterData) {
        // Found by key rather than by title, so the link made in add holds even when the two
        // titles differ.
        if (const auto twin =
                kestrin::getRecordForUUID<kestrin::MasterOnSiteItem>(*m_masterData, key)) {
            twin->setTitle(title);
            logTwinWrite(twin->save(), title);
        }
    }
    item->setTitle(title);
    const bool saved = item->save();
    postChanged();
    return saved ? SaveResult::Saved : SaveResult::WriteFailed;
}

// The database delete comes first and the row is dropped only when it works, so a failure gives -1
// with the list unchanged.
int OnSiteItemsList::remove(const QString& key) {
    const int row = rowOf(key);
    if (row < 0) {
        return -1;
    }
    if (m_master) {
        const auto item = m_masterItems[static_cast<size_t>(row)];
        if (!item->deleteFromDatabaseWithGroupUUID(QString())) {
            return -1;
        }
        kestrin::releaseRecords(*m_masterData, kestrin::RecordList<kestrin::MasterOnSiteItem>{item},
                                true);
        m_masterItems.erase(m_masterItems.begin() + row);
        return row;
    }
    // A copy of the pointer, not a reference into m_items: the title is still needed for the twin
    // lookup after the row is erased.
    const auto item = m_items[static_cast<size_t>(row)];
    if (!item->deleteFromDatabaseWithGroupUUID(QString())) {
        return -1;
    }
    kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::OnSiteItem>{item}, true);
    m_items.erase(m_items.begin() + row);
    if (m_saveToMaster && m_masterData) {
        kestrin::RecordList<kestrin::MasterOnSiteItem> twins;
        kestrin::retainMasterOnSiteItemsForTitle(*m_masterData, twins, item->title());
        if (!twins.empty()) {
            logTwinWrite(twins.front()->deleteFromDatabaseWithGroupUUID(QString()), item->title());
        }
        // Releases the whole lookup result, not just the one twin that was deleted.
        kestrin::releaseRecords(*m_masterData, twins, true);
    }
    return row;
}

QString OnSiteItemsList::dragText(int row) const {
    // Key "A1" gives "OnSiteItem:A1"; a row out of range gives an empty string.
    return row >= 0 && row < count() ? kDragKind + QLatin1Char(':') + keyAt(row) : QString();
}

// The keys in their present order are what landDraggedKeys works the moves out from. The rows are
// moved in memory first and then renumbered, so the stored orders follow the new arrangement.
std::vector<RowMove> OnSiteItemsList::acceptDrop(const QStringList& texts, int row) {
    QStringList keys;
    for (int i = 0; i < count(); ++i) {
        keys.append(keyAt(i));
    }
    const std::vector<RowMove> moves = landDraggedKeys(keys, texts, row);
    if (m_master) {
        applyRowMoves(m_masterItems, moves);
        kestrin::UnitOfWork work(*m_masterData);
        if (!kestrin::renumberSortOrders(m_masterItems, work) || !work.commit()) {
            work.rollback();
            kestrin::sortRowsBySortOrder(m_masterItems);
            return {};
        }
        return moves;
    }
    applyRowMoves(m_items, moves);
    kestrin::UnitOfWork work(*m_production);
    // The production's renumbering carries the change notification's name; the master list's
    // passes none.
    if (!kestrin::renumberSortOrders(m_items, work,
                                     QLatin1String(TROnSiteItemsChangedNotification)) ||
        !work.commit()) {
        work.rollback();
        // Sorting after the rollback puts the rows back by their records' sort orders. The empty
        // result tells the caller that no move stands.
        kestrin::sortRowsBySortOrder(m_items);
        return {};
    }
    return moves;
}

}  // namespace tarvo
