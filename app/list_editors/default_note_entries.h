// The default notes as list entries: the live notes hung on the file's default-note holder of the
// call sheets (note type 1), a production's or the master database's, with their texts as titles,
// in sort order. Each edit is one kestrin operation. With no holder of the type nothing is listed
// and nothing is added.

#pragma once

#include "app/list_editors/list_entries.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/default_types.h"
#include "kestrin/notes/master_note_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"

#include <QDateTime>
#include <algorithm>

namespace tarvo {

// The payload column that tells whether the current user may edit the note (its owner's, or any
// master note); read only.
inline constexpr char kNoteEditableColumn[] = "editable";

// The call sheets' note type.
inline constexpr qint64 kCallSheetNoteType = 1;

// Where the notes of each file hang and whose a new one is.
struct ProductionDefaultNotes {
    using Note = kestrin::Note;
    using Owner = kestrin::Production;
    static QString holderKey(Owner& production) {
        const auto holder = kestrin::getDefaultNoteForType(production, kCallSheetNoteType);
        return holder ? holder->defaultNoteUUID() : QString();
    }
    static void retain(Owner& production, kestrin::RecordList<Note>& list, const QString& holder) {
        kestrin::retainNotesForEntityUUID(production, list, holder);
    }
    static QString currentParticipant(Owner& production) {
        const auto user = production.currentUser();
        return user ? user->participantUUID() : QString();
    }
    static void makeOwned(Owner& production, Note& note) {
        note.setNoteOwnerUUID(currentParticipant(production));
    }
    static bool editable(Owner& production, const Note& note) {
        return note.noteOwnerUUID() == currentParticipant(production);
    }
};

struct MasterDefaultNotes {
    using Note = kestrin::MasterNote;
    using Owner = kestrin::MasterData;
    static QString holderKey(Owner& masterData) {
        const auto holder = kestrin::getMasterDefaultNoteForType(masterData, kCallSheetNoteType);
        return holder ? holder->masterDefaultNoteUUID() : QString();
    }
    static void retain(Owner& masterData, kestrin::RecordList<Note>& list, const QString& holder) {
        kestrin::retainMasterNotesForMasterEntityUUID(masterData, list, holder);
    }
    static void makeOwned(Owner&, Note&) {}
    static bool editable(Owner&, const Note&) { return true; }
};

// Main thread only. The file outlives the entries.
template <class Kind>
class DefaultNoteEntries final : public ListEntries {
    using N = typename Kind::Note;

public:
    explicit DefaultNoteEntries(typename Kind::Owner& owner) : m_owner(&owner) {}
    ~DefaultNoteEntries() override { cleanHouse(); }

    void refresh() override {
        cleanHouse();
        m_holderKey = Kind::holderKey(*m_owner);
        if (m_holderKey.isEmpty()) {
            return;
        }
        Kind::retain(*m_owner, m_list, m_holderKey);
        sortInListOrder();
    }
    void cleanHouse() override {
        kestrin::releaseRecords(*m_owner, m_list, false);
        m_list.clear();
        m_holderKey.clear();
    }
    bool acceptsAdditions() const override { return !m_holderKey.isEmpty(); }
    int count() const override { return static_cast<int>(m_list.size()); }
    QString keyAt(int row) const override { return valid(row) ? at(row)->key() : QString(); }
    QString titleAt(int row) const override { return valid(row) ? at(row)->note() : QString(); }
    QVariantMap payloadAt(int row) const override {
        if (!valid(row)) {
            return {};
        }
        return {{QLatin1String(kNoteEditableColumn), Kind::editable(*m_owner, *at(row))}};
    }

    // A new note of the current user dated today, after the list's highest order.
    QString add(const QString& title, const QVariantMap& payload, const QString& key,
                bool ownerless) override {
        Q_UNUSED(payload);
        Q_UNUSED(key);
        Q_UNUSED(ownerless);
        if (m_holderKey.isEmpty()) {
            return QString();
        }
        auto note = std::make_shared<N>();
        Kind::makeOwned(*m_owner, *note);
        note->setEntityUUID(m_holderKey);
        note->setCreatedDate(
            kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime()));
        note->setNote(title);
        qint64 highest = 0;
        for (const auto& listed : m_list) {
            highest = std::max(highest, listed->sortOrder());
        }
        if (!kestrin::insertListEntry(*m_owner, note, true, {}, highest)) {
            return QString();
        }
        m_list.push_back(note);
        return note->key();
    }
    bool edit(int row, const QString& title, const QVariantMap& payload) override {
        Q_UNUSED(payload);
        return valid(row) &&
               kestrin::editListEntry<N>(at(row), [&title](N& note) { note.setNote(title); });
    }
    void setEditHook(EditHook hook) override { Q_UNUSED(hook); }
    bool remove(int row, const std::function<bool()>& inUse) override {
        if (!valid(row)) {
            return false;
        }
        const auto note = at(row);
        if (!kestrin::deleteListEntry(note, inUse)) {
            return false;
        }
        kestrin::releaseRecords(*m_owner, kestrin::RecordList<N>{note}, true);
        m_list.erase(m_list.begin() + row);
        return true;
    }
    bool reorder(const std::vector<RowMove>& moves) override {
        applyRowMoves(m_list, moves);
        if (!kestrin::reorderListEntries(*m_owner, m_list)) {
            sortInListOrder();
            return false;
        }
        return true;
    }

    // Default notes have no master mirror.
    QString liveKeyForTitle(const QString& title) override {
        Q_UNUSED(title);
        return QString();
    }
    bool renameKey(const QString& key, const QString& title) override {
        Q_UNUSED(key);
        Q_UNUSED(title);
        return false;
    }
    bool removeKey(const QString& key) override {
        Q_UNUSED(key);
        return false;
    }

private:
    void sortInListOrder() {
        kestrin::sortWithComparison<N>(
            m_list, static_cast<int (*)(const N&, const N&)>(&kestrin::sortBySortOrder));
    }
    bool valid(int row) const { return row >= 0 && row < count(); }
    const std::shared_ptr<N>& at(int row) const { return m_list[static_cast<size_t>(row)]; }

    typename Kind::Owner* m_owner;
    QString m_holderKey;
    kestrin::RecordList<N> m_list;
};

}  // namespace tarvo
