// The one list engine of the list editors: a pick list's decisions for the production's list or
// the user's master list. Which entries are listed and in what order, who sees Add and Delete, a
// new or renamed title refused when blank or taken (exactly or ignoring case, as the list has it),
// the production's additions, renames and deletions mirrored into the master list while the
// list's save-to-master setting is on, and the order after a drag. Each list gives its rules; the
// reads and writes are its ListEntries'.

#pragma once

#include "app/common/drag_reorder.h"
#include "app/list_editors/list_entries.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo {

// How a typed title is compared with the titles of the list.
enum class TitleMatch { Exact, IgnoringCase };

// What sets one pick list apart from the others.
struct PickListRules {
    // The word of the drag text "<word>:<key>".
    QString dragWord;
    TitleMatch addInMaster = TitleMatch::IgnoringCase;
    TitleMatch addInProduction = TitleMatch::IgnoringCase;
    TitleMatch rename = TitleMatch::IgnoringCase;
    // The master setting of the save-to-master box; "" for a list without one.
    QString saveToMasterKey;
    // Whether live rows of the production name the entry; a production entry that is in use is
    // not deleted. None: never in use.
    std::function<bool(kestrin::Production&, const QString& key)> inUse;
    // The production entry never offered for deletion ("" for none).
    QString undeletableKey;
    // Entries never offered for deletion in either mode by their payload (a system-locked
    // department); none: no such entry.
    std::function<bool(const QVariantMap& payload)> locked;
    // In production mode only the file owner drags rows.
    bool ownerOnlyDrags = false;
    // Rows are never dragged: the list is in title order.
    bool titleOrder = false;
    // Add and Delete are for every user of the production, not only the file owner.
    bool anyoneEdits = false;
    // Add and Delete are also for a user holding one of these unit roles in any unit.
    std::vector<qint64> editingUnitRoles;
    // Every text is stored, the empty one too, and texts may repeat (notes).
    bool anyText = false;
    // A deleted production entry's master twin is the master entry of its key, not of its title.
    bool twinDeletedByKey = false;
    // A renamed production entry's twin of its key takes the title with the box off too.
    bool twinAlwaysRenamed = false;
    // A master twin made for a new production entry takes these values, not the entry's, and no
    // owner (the crew colour codes' twins stay white and black); unset: the entry's values and the
    // user as owner.
    std::optional<QVariantMap> twinPayload;
    // A twin made from twinPayload still has the user as owner (a bump's starts as type 1, amount
    // 0, but is the user's).
    bool twinPayloadKeepsOwner = false;
    // Why a payload the sheet gives cannot be stored ("" when it can); none: any payload.
    std::function<QString(const QVariantMap& payload)> payloadRefusal;
    // The payload is refused before a taken title is (a blank title is always told first).
    bool payloadBeforeTakenTitle = false;
    // Whether another entry of the file than `exceptKey` has the title, asked of the file in
    // place of the listed titles (in master mode the deleted entries count); none: the list's
    // titles, compared as the rules above say. The production is null in master mode.
    std::function<bool(kestrin::Production* production, kestrin::MasterData* masterData,
                       const QString& title, const QString& exceptKey)>
        titleTakenInFile;
};

// Main thread only. In master mode there is no production.
class PickList {
public:
    // What a save did.
    enum class SaveResult { Saved, BlankTitle, TitleInUse, PayloadRefused, WriteFailed };

    // `entries` are the mode's entries; `masterTwins` the master entries a production list
    // mirrors into (none in master mode or for a list without a box).
    PickList(PickListRules rules, std::unique_ptr<ListEntries> entries,
             std::unique_ptr<ListEntries> masterTwins, kestrin::Production* production,
             kestrin::MasterData* masterData, bool managingMaster);

    bool managingMaster() const { return m_master; }
    const PickListRules& rules() const { return m_rules; }

    // Lists the live entries of the mode in sort order; reads the save-to-master setting.
    void refresh();
    void cleanHouse();

    int count() const { return m_entries->count(); }
    QString titleAt(int row) const { return m_entries->titleAt(row); }
    QString keyAt(int row) const { return m_entries->keyAt(row); }
    QVariantMap payloadAt(int row) const { return m_entries->payloadAt(row); }
    int rowOf(const QString& key) const;

    // Add shows in master mode and for the production's file owner; Delete as well while a row is
    // selected, in production mode only when no live row names the entry.
    bool mayAdd() const;
    bool mayDelete(int selectedRow) const;
    // Whether rows may be dragged (by any user, unless the list leaves it to the file owner), and
    // never while held (a search narrows the list: renumbering only the rows shown would leave
    // colliding orders).
    bool mayDrag() const;
    void holdDrags(bool held) { m_dragsHeld = held; }

    // A setting of the mode's file: the master settings in master mode, else the production's.
    QString modeSetting(const QString& key) const;
    void setModeSetting(const QString& key, const QString& value);

    // Whether the list has the save-to-master box in this mode.
    bool hasSaveToMaster() const;
    bool saveToMaster() const { return m_saveToMaster; }
    // The check box: stored in the master setting at once.
    void setSaveToMaster(bool on);

    // A new entry titled `title`, with the payload's values, after the last one; its master twin
    // takes the same values. Gives its row on success.
    SaveResult add(const QString& title, int* row = nullptr);
    SaveResult add(const QString& title, const QVariantMap& payload, int* row = nullptr);
    // Renames the entry with that key (itself excluded from the duplicate test) and writes the
    // payload's values with the title; the master twin takes the title only.
    SaveResult rename(const QString& key, const QString& title);
    // Stores a new record a sheet filled and checked (a department) after the last entry; gives
    // its key, "" when the insert failed. The caller makes its twin.
    QString insertRecord(const kestrin::RecordPtr& record) {
        return m_entries->insertRecord(record);
    }
    SaveResult edit(const QString& key, const QString& title, const QVariantMap& payload);
    // The payload rule's message after a save answered PayloadRefused.
    const QString& payloadRefusal() const { return m_payloadRefusal; }
    // Soft-deletes the entry with that key, its in-use test asked again (and, with save-to-master
    // on in production mode, the first live master entry of the same title). Gives the row it
    // stood in, -1 when none was deleted.
    int remove(const QString& key);
    // "<word>:<key>".
    QString dragText(int row) const;
    // Moves the entries the texts name for a drop above `row` and renumbers the list in one unit
    // of work; gives the moves, none when nothing moved or the write failed.
    std::vector<RowMove> acceptDrop(const QStringList& texts, int row);

private:
    bool titleTaken(const QString& title, const QString& skipKey, TitleMatch match) const;
    // Why a title and payload cannot be stored, in the list's order of checks; Saved when they can.
    SaveResult refusal(const QString& title, const QString& skipKey, TitleMatch match,
                       const QVariantMap& payload);
    bool refusesPayload(const QVariantMap& payload);
    bool mirrors() const { return m_saveToMaster && m_masterTwins; }

    PickListRules m_rules;
    std::unique_ptr<ListEntries> m_entries;
    std::unique_ptr<ListEntries> m_masterTwins;
    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    bool m_master;
    bool m_saveToMaster = false;
    bool m_dragsHeld = false;
    QString m_payloadRefusal;
};

}  // namespace tarvo
