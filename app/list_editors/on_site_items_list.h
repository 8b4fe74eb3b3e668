// The on-site items list editor's decisions, for the production's list or the user's master list:
// which items are listed and in what order, who sees Add and Delete, a new or renamed title
// refused when blank or taken ignoring case, the production's additions, renames and deletions
// mirrored into the master list while save-to-master is on, and the order after a drag.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_on_site_item.h"
#include "kestrin/records/on_site_item.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Posted (object none) after a production addition, rename or reorder.
inline constexpr char TROnSiteItemsChangedNotification[] = "tarvoOnSiteItemsChangedNotification";

// Main thread only. Holds one use of each listed item until cleanHouse() or its end. In master
// mode there is no production.
class OnSiteItemsList {
public:
    // What a save did.
    enum class SaveResult { Saved, BlankTitle, TitleInUse, WriteFailed };

    OnSiteItemsList(kestrin::Production* production, kestrin::MasterData* masterData,
                    const QString& tarvoSystemUserUUID, bool managingMasterOnSiteItems);

    bool managingMasterOnSiteItems() const { return m_master; }

    // Lists the live items of the mode in sort order; reads the save-to-master setting.
    void refresh();
    void cleanHouse();

    int count() const;
    QString titleAt(int row) const;
    QString keyAt(int row) const;
    int rowOf(const QString& key) const;

    // Add shows in master mode and for the production's file owner; Delete as well while a row is
    // selected, in production mode only when no live on-site note names the item.
    bool mayAdd() const;
    bool mayDelete(int selectedRow) const;

    bool saveToMaster() const { return m_saveToMaster; }
    // The check box: stored in the master setting at once.
    void setSaveToMaster(bool on);

    // A new item titled `title` after the last one. Gives its row on success.
    SaveResult add(const QString& title, int* row = nullptr);
    // Renames the item with that key (itself excluded from the duplicate test).
    SaveResult rename(const QString& key, const QString& title);
    // Soft-deletes the item with that key (and, with save-to-master on in production mode, the
    // first master item of the same title). Gives the row it stood in, -1 when none was deleted.
    int remove(const QString& key);
    // "OnSiteItem:<key>".
    QString dragText(int row) const;
    // Moves the items the texts name for a drop above `row` and renumbers the list in one
    // transaction; gives the moves.
    std::vector<RowMove> acceptDrop(const QStringList& texts, int row);

private:
    bool titleTaken(const QString& title, const QString& skipKey) const;
    void postChanged() const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_tarvoSystemUserUUID;
    bool m_master;
    bool m_saveToMaster = false;
    kestrin::RecordList<kestrin::OnSiteItem> m_items;
    kestrin::RecordList<kestrin::MasterOnSiteItem> m_masterItems;
};

}  // namespace tarvo
