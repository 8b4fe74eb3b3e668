// The entries of one pick list in one file, production or master, over its record class: the live
// entries listed in sort order with their titles and the values of the list's other columns (its
// payload: a bump's type and amount), and each edit as one kestrin operation on a key or a
// position. The
// list editor's decisions (who may add, which titles are taken, the master mirror) sit above it in
// PickList; this only reads and writes.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/list_entry_edits.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

// Main thread only. Holds one use of each listed entry until cleanHouse() or its end.
class ListEntries {
public:
    virtual ~ListEntries() = default;

    // Lists the live entries in sort order.
    virtual void refresh() = 0;
    virtual void cleanHouse() = 0;
    virtual int count() const = 0;
    // Whether an entry may be added now (a list hung on a record takes none while it is missing).
    virtual bool acceptsAdditions() const { return true; }
    virtual QString keyAt(int row) const = 0;
    virtual QString titleAt(int row) const = 0;
    // The payload columns' values by column name; empty for a list without any.
    virtual QVariantMap payloadAt(int row) const = 0;

    // A new entry after the highest sort order, listed last, with the payload's values; with
    // `key` given it takes that key (a master twin), and with `ownerless` no owner key. Gives its
    // key, "" when the insert failed.
    virtual QString add(const QString& title, const QVariantMap& payload,
                        const QString& key = QString(), bool ownerless = false) = 0;
    // Inserts a new record a sheet filled (of the list's class) after the highest sort order with
    // a new key and lists it; gives its key, "" when it is of another class or the insert failed.
    virtual QString insertRecord(const kestrin::RecordPtr& record) {
        Q_UNUSED(record);
        return QString();
    }
    // Writes a listed entry's new title and the payload's values, in one write.
    virtual bool edit(int row, const QString& title, const QVariantMap& payload) = 0;
    // Writes that follow from an edit, in its unit: given the entry's key and payload before and
    // after the edit.
    using EditHook = std::function<bool(kestrin::UnitOfWork& work, const QString& key,
                                        const QVariantMap& before, const QVariantMap& after)>;
    virtual void setEditHook(EditHook hook) = 0;
    // Soft-deletes a listed entry unless `inUse` answers yes when asked in the delete's unit;
    // the entry leaves the list only when deleted.
    virtual bool remove(int row, const std::function<bool()>& inUse) = 0;
    // Applies the moves to the list and writes the orders 1 ... n; on failure the list is sorted
    // by the orders read back.
    virtual bool reorder(const std::vector<RowMove>& moves) = 0;

    // On live entries whether listed or not (the master mirror): the key of the first whose title
    // equals `title` ignoring case, letters beyond ASCII too (a twin titled "Équipe" is found for
    // "équipe", which a query's UPPER, folding ASCII alone, would miss), "" when none; a rename
    // and a delete by key.
    virtual QString liveKeyForTitle(const QString& title) = 0;
    virtual bool renameKey(const QString& key, const QString& title) = 0;
    virtual bool removeKey(const QString& key) = 0;
};

// Which committed edits of a list announce its change; a reorder always does.
struct ListAnnouncements {
    bool adds = true;
    bool edits = true;
    bool deletes = true;
};

// Which entries of R a list holds and how one leaves it, where the list is not simply every live
// entry soft-deleted alone: the entries of one record (a department's titles), those a search
// keeps, a delete that takes the entry's own records along.
template <class R>
struct RecordListScope {
    // Fills the list; none: every live entry.
    std::function<void(kestrin::DatabaseObject&, kestrin::RecordList<R>&)> retain;
    // Whether a retained entry is listed; those it sets aside are given back at once.
    std::function<bool(const R&)> keep;
    // Deletes the entry; none: a soft delete of the entry alone, its in-use test asked inside.
    std::function<bool(const std::shared_ptr<R>&)> remove;
    // A new entry follows the highest order of the list, not of the table (a department's titles).
    bool ordersWithinList = false;
    // An edited entry keeps its row until the next refresh (a renamed strip type); otherwise the
    // list is put in its order again.
    bool editsKeepTheirRow = false;
    // Where the list's own finders answer them: the highest order a new entry follows, and the
    // key of the live entry of a title ("" for none). None: the table's, and liveKeyForTitle's.
    std::function<qint64()> highestSortOrder;
    std::function<QString(const QString& title)> liveKeyForTitle;
    ListAnnouncements announces;
};

// The entries of the record class R (a Title and a SortOrder; a production class with a
// ProductionUUID, a master class with a TarvoSystemUserUUID, or neither for the entries of one
// record), with the payload columns named. `changed` is announced after each committed edit (the
// production lists'; the master lists announce nothing).
template <class R>
class RecordListEntries final : public ListEntries {
public:
    RecordListEntries(kestrin::DatabaseObject& owner, QString ownerKey, QStringList payloadColumns,
                      kestrin::ListChange changed = {},
                      RecordListScope<R> scope = RecordListScope<R>())
        : m_owner(&owner),
          m_ownerKey(std::move(ownerKey)),
          m_payloadColumns(std::move(payloadColumns)),
          m_changed(std::move(changed)),
          m_scope(std::move(scope)) {}
    ~RecordListEntries() override { cleanHouse(); }

    void refresh() override {
        cleanHouse();
        if (m_scope.retain) {
            m_scope.retain(*m_owner, m_list);
        } else {
            kestrin::retainRecordsAll(*m_owner, m_list);
        }
        if (m_scope.keep) {
            kestrin::RecordList<R> setAside;
            std::erase_if(m_list, [this, &setAside](const std::shared_ptr<R>& entry) {
                if (m_scope.keep(*entry)) {
                    return false;
                }
                setAside.push_back(entry);
                return true;
            });
            kestrin::releaseRecords(*m_owner, setAside, false);
        }
        sortInListOrder();
    }
    void cleanHouse() override {
        kestrin::releaseRecords(*m_owner, m_list, false);
        m_list.clear();
    }
    int count() const override { return static_cast<int>(m_list.size()); }
    QString keyAt(int row) const override { return valid(row) ? at(row)->key() : QString(); }
    QString titleAt(int row) const override { return valid(row) ? at(row)->title() : QString(); }
    QVariantMap payloadAt(int row) const override {
        QVariantMap payload;
        if (!valid(row)) {
            return payload;
        }
        const kestrin::TableDef& table = R::tableDef();
        for (const QString& name : m_payloadColumns) {
            const int column = static_cast<int>(table.columnNumberForColumnName(name));
            switch (table.dataTypeForColumnNumber(column)) {
                case kestrin::ColumnType::Integer:
                    payload.insert(name, at(row)->integerAt(column));
                    break;
                case kestrin::ColumnType::Real:
                    payload.insert(name, at(row)->realAt(column));
                    break;
                default:
                    payload.insert(name, at(row)->textAt(column));
                    break;
            }
        }
        return payload;
    }

    QString add(const QString& title, const QVariantMap& payload, const QString& key,
                bool ownerless) override {
        auto entry = std::make_shared<R>();
        const QString owner = ownerless ? QString() : m_ownerKey;
        if constexpr (requires { entry->setProductionUUID(owner); }) {
            entry->setProductionUUID(owner);
        } else if constexpr (requires { entry->setTarvoSystemUserUUID(owner); }) {
            entry->setTarvoSystemUserUUID(owner);
        }
        entry->setTitle(title);
        setPayload(*entry, payload);
        if (!key.isEmpty()) {
            entry->setKey(key);
        }
        if (!kestrin::insertListEntry(
                *m_owner, entry, key.isEmpty(), changeOf(m_scope.announces.adds),
                m_scope.highestSortOrder ? std::optional<qint64>(m_scope.highestSortOrder())
                                         : std::nullopt)) {
            return QString();
        }
        m_list.push_back(entry);
        sortInListOrder();
        return entry->key();
    }
    QString insertRecord(const kestrin::RecordPtr& record) override {
        const auto entry = std::dynamic_pointer_cast<R>(record);
        std::optional<qint64> highest;
        if constexpr (kestrin::HasSortOrder<R>) {
            if (m_scope.ordersWithinList) {
                highest = 0;
                for (const auto& listed : m_list) {
                    highest = std::max(*highest, listed->sortOrder());
                }
            } else if (m_scope.highestSortOrder) {
                highest = m_scope.highestSortOrder();
            }
        }
        if (!entry || !kestrin::insertListEntry(*m_owner, entry, true,
                                                changeOf(m_scope.announces.adds), highest)) {
            return QString();
        }
        m_list.push_back(entry);
        sortInListOrder();
        return entry->key();
    }
    bool edit(int row, const QString& title, const QVariantMap& payload) override {
        if (!valid(row)) {
            return false;
        }
        const QVariantMap before = payloadAt(row);
        std::function<bool(kestrin::UnitOfWork&)> alongside;
        if (m_editHook) {
            alongside = [this, row, &before](kestrin::UnitOfWork& work) {
                return m_editHook(work, keyAt(row), before, payloadAt(row));
            };
        }
        const bool edited = kestrin::editListEntry<R>(
            at(row),
            [this, &title, &payload](R& entry) {
                entry.setTitle(title);
                setPayload(entry, payload);
            },
            changeOf(m_scope.announces.edits), alongside);
        if (!m_scope.editsKeepTheirRow) {
            sortInListOrder();
        }
        return edited;
    }
    void setEditHook(EditHook hook) override { m_editHook = std::move(hook); }
    bool remove(int row, const std::function<bool()>& inUse) override {
        if (!valid(row)) {
            return false;
        }
        const auto entry = at(row);
        if (m_scope.remove) {
            // The delete takes its own records along in its own unit: the use is asked just before.
            if ((inUse && inUse()) || !m_scope.remove(entry)) {
                return false;
            }
            changeOf(m_scope.announces.deletes).announceNow(*m_owner);
        } else if (!kestrin::deleteListEntry(entry, inUse, changeOf(m_scope.announces.deletes))) {
            return false;
        }
        kestrin::releaseRecords(*m_owner, kestrin::RecordList<R>{entry}, true);
        m_list.erase(m_list.begin() + row);
        return true;
    }
    bool reorder(const std::vector<RowMove>& moves) override {
        if constexpr (!kestrin::HasSortOrder<R>) {
            // A list in title order keeps no order of its own.
            Q_UNUSED(moves);
            return false;
        } else {
            applyRowMoves(m_list, moves);
            if (!kestrin::reorderListEntries(*m_owner, m_list, m_changed)) {
                sortInListOrder();
                return false;
            }
            return true;
        }
    }

    QString liveKeyForTitle(const QString& title) override {
        if (m_scope.liveKeyForTitle) {
            return m_scope.liveKeyForTitle(title);
        }
        kestrin::RetainedRecords<R> all(*m_owner);
        all.retainAll();
        for (const auto& entry : all) {
            if (entry->title().compare(title, Qt::CaseInsensitive) == 0) {
                return entry->key();
            }
        }
        return QString();
    }
    bool renameKey(const QString& key, const QString& title) override {
        const auto entry = kestrin::getRecordForUUID<R>(*m_owner, key);
        return entry && kestrin::renameListEntry(entry, title, changeOf(m_scope.announces.edits));
    }
    bool removeKey(const QString& key) override {
        const int row = rowOfKey(key);
        if (row >= 0) {
            return remove(row, nullptr);
        }
        const auto entry = kestrin::getRecordForUUID<R>(*m_owner, key);
        if (entry && m_scope.remove) {
            return m_scope.remove(entry);
        }
        return entry &&
               kestrin::deleteListEntry<R>(entry, nullptr, changeOf(m_scope.announces.deletes));
    }

private:
    // Only the payload columns are written; a value of another name is passed over.
    void setPayload(R& entry, const QVariantMap& payload) const {
        const kestrin::TableDef& table = R::tableDef();
        for (const QString& name : m_payloadColumns) {
            if (!payload.contains(name)) {
                continue;
            }
            const int column = static_cast<int>(table.columnNumberForColumnName(name));
            const QVariant value = payload.value(name);
            switch (table.dataTypeForColumnNumber(column)) {
                case kestrin::ColumnType::Integer:
                    entry.setIntegerAt(column, value.toLongLong());
                    break;
                case kestrin::ColumnType::Real:
                    entry.setRealAt(column, value.toDouble());
                    break;
                default:
                    entry.setTextAt(column, value.toString());
                    break;
            }
        }
    }
    // By SortOrder, or by title ignoring case for a class without one (equal titles keep their
    // order).
    void sortInListOrder() {
        if constexpr (kestrin::HasSortOrder<R>) {
            kestrin::sortWithComparison<R>(m_list, &kestrin::compareSortOrderNeverSame<R>);
        } else {
            std::stable_sort(m_list.begin(), m_list.end(), [](const auto& a, const auto& b) {
                return a->title().compare(b->title(), Qt::CaseInsensitive) < 0;
            });
        }
    }
    const kestrin::ListChange& changeOf(bool announced) const {
        return announced ? m_changed : m_unannounced;
    }
    bool valid(int row) const { return row >= 0 && row < count(); }
    const std::shared_ptr<R>& at(int row) const { return m_list[static_cast<size_t>(row)]; }
    int rowOfKey(const QString& key) const {
        for (int row = 0; row < count(); ++row) {
            if (at(row)->key() == key) {
                return row;
            }
        }
        return -1;
    }

    kestrin::DatabaseObject* m_owner;
    QString m_ownerKey;
    QStringList m_payloadColumns;
    kestrin::ListChange m_changed;
    kestrin::ListChange m_unannounced;
    EditHook m_editHook;
    RecordListScope<R> m_scope;
    kestrin::RecordList<R> m_list;
};

}  // namespace tarvo
