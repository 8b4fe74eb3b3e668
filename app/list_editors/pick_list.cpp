// The list engine's decisions.

#include "app/list_editors/pick_list.h"

#include "app/shell/application_defaults.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_settings.h"

#include <algorithm>

namespace tarvo {

namespace {

// The master twin lives in another file and cannot share the entry's unit of work: it is written
// after the production's change, and a twin write that fails is logged while the entry's own
// change stands.
void logTwinWrite(bool written, const QString& title) {
    if (!written) {
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: the master twin of \"%1\" was not written").arg(title);
    }
}

}  // namespace

// Twins are dropped in master mode, so a non-null m_masterTwins implies a production list. The
// entries are owned; the production and master data are borrowed.
PickList::PickList(PickListRules rules, std::unique_ptr<ListEntries> entries,
                   std::unique_ptr<ListEntries> masterTwins, kestrin::Production* production,
                   kestrin::MasterData* masterData, bool managingMaster)
    : m_rules(std::move(rules)),
      m_entries(std::move(entries)),
      m_masterTwins(managingMaster ? nullptr : std::move(masterTwins)),
      m_production(production),
      m_masterData(masterData),
      m_master(managingMaster) {}

// The box is read from the master setting on each refresh; only "Y" turns it on, so a missing or
// other value counts as off.
void PickList::refresh() {
    m_saveToMaster =
        hasSaveToMaster() &&
        kestrin::settingValueForKey(*m_masterData, m_rules.saveToMasterKey) == QLatin1String("Y");
    m_entries->refresh();
}

void PickList::cleanHouse() {
    m_entries->cleanHouse();
}

int PickList::rowOf(const QString& key) const {
    for (int row = 0; row < count(); ++row) {
        if (keyAt(row) == key) {
            return row;
        }
    }
    return -1;
}

// A list that takes no additions refuses everyone; then master mode or anyoneEdits admits
// everyone, then come the file owner and the holders of an editing unit role. Without a production
// or a current user those last two cannot pass.
bool PickList::mayAdd() const {
    if (!m_entries->acceptsAdditions()) {
        return false;
    }
    if (m_master || m_rules.anyoneEdits) {
        return true;
    }
    const auto user = m_production ? m_production->currentUser() : nullptr;
    if (!user) {
        return false;
    }
    if (user->fileOwnerFlag() == 1) {
        return true;
    }
    return std::any_of(m_rules.editingUnitRoles.begin(), m_rules.editingUnitRoles.end(),
                       [this, &user](qint64 role) {
                           return kestrin::participantUUIDHasRoleForUnitRoleType(
                               *m_production, user->participantUUID(), role);
                       });
}

// Builds on mayAdd, so whoever may not add may not delete. The row is checked before payloadAt and
// keyAt use it: with 3 entries, rows 0 to 2 pass and -1 or 3 fail. The locked rule holds in both
// modes; the undeletable key and the in-use rule apply to a production alone.
bool PickList::mayDelete(int selectedRow) const {
    if (!mayAdd() || selectedRow < 0 || selectedRow >= count()) {
        return false;
    }
    if (m_rules.locked && m_rules.locked(payloadAt(selectedRow))) {
        return false;
    }
    if (m_master) {
        return true;
    }
    const QString key = keyAt(selectedRow);
    return key != m_rules.undeletableKey && (!m_rules.inUse || !m_rules.inUse(*m_production, key));
}

// With ownerOnlyDrags the right to drag is exactly mayAdd, so master mode and holders of an
// editing unit role pass as well as the file owner.
bool PickList::mayDrag() const {
    return !m_dragsHeld && !m_rules.titleOrder && (!m_rules.ownerOnlyDrags || mayAdd());
}

QString PickList::modeSetting(const QString& key) const {
    if (m_master) {
        return m_masterData ? kestrin::settingValueForKey(*m_masterData, key) : QString();
    }
    return kestrin::settingValueForKey(*m_production, key);
}

void PickList::setModeSetting(const QString& key, const QString& value) {
    if (m_master) {
        if (m_masterData) {
            kestrin::setSettingValueForKey(*m_masterData, value, key);
        }
    } else {
        kestrin::setSettingValueForKey(*m_production, value, key);
    }
}

bool PickList::hasSaveToMaster() const {
    return !m_master && m_masterData && !m_rules.saveToMasterKey.isEmpty();
}

void PickList::setSaveToMaster(bool on) {
    if (!hasSaveToMaster()) {
        return;
    }
    m_saveToMaster = on;
    kestrin::setSettingValueForKey(*m_masterData, on ? QStringLiteral("Y") : QStringLiteral("N"),
                                   m_rules.saveToMasterKey);
}

// With "Parking" listed, "parking" is taken under IgnoringCase and free under Exact. An edit
// passes its own key as skipKey, so an entry may keep its title or change only its case.
bool PickList::titleTaken(const QString& title, const QString& skipKey, TitleMatch match) const {
    const Qt::CaseSensitivity sensitivity =
        match == TitleMatch::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int row = 0; row < count(); ++row) {
        if (keyAt(row) != skipKey && titleAt(row).compare(title, sensitivity) == 0) {
            return true;
        }
    }
    return false;
}

// Saved here means no objection; nothing has been written yet. add passes an empty skipKey, so its
// payload is checked even when empty; rename passes a key and an empty payload, which skips that
// check.
PickList::SaveResult PickList::refusal(const QString& title, const QString& skipKey,
                                       TitleMatch match, const QVariantMap& payload) {
    if (title.isEmpty() && !m_rules.anyText) {
        return SaveResult::BlankTitle;
    }
    // An edit without a payload (a rename) has none to refuse.
    const bool checksPayload = !payload.isEmpty() || skipKey.isEmpty();
    if (m_rules.payloadBeforeTakenTitle && checksPayload && refusesPayload(payload)) {
        return SaveResult::PayloadRefused;
    }
    if (!m_rules.anyText) {
        const bool taken = m_rules.titleTakenInFile
                               ? m_rules.titleTakenInFile(m_master ? nullptr : m_production,
                                                          m_masterData, title, skipKey)
                               : titleTaken(title, skipKey, match);
        if (taken) {
            return SaveResult::TitleInUse;
        }
    }
    if (!m_rules.payloadBeforeTakenTitle && checksPayload && refusesPayload(payload)) {
        return SaveResult::PayloadRefused;
    }
    return SaveResult::Saved;
}

// Each check overwrites the stored message, and a list without a payload rule clears it, so it is
// to be read right after a PayloadRefused.
bool PickList::refusesPayload(const QVariantMap& payload) {
    m_payloadRefusal = m_rules.payloadRefusal ? m_rules.payloadRefusal(payload) : QString();
    return !m_payloadRefusal.isEmpty();
}

PickList::SaveResult PickList::add(const QString& title, int* row) {
    return add(title, QVariantMap(), row);
}

// The checks come before the first write, and the production entry before its twin, because the
// twin is stored under the key that write returns. A failed twin is logged and the result is still
// Saved.
PickList::SaveResult PickList::add(const QString& title, const QVariantMap& payload, int* row) {
    const SaveResult refused = refusal(
        title, QString(), m_master ? m_rules.addInMaster : m_rules.addInProduction, payload);
    if (refused != SaveResult::Saved) {
        return refused;
    }
    const QString key = m_entries->add(title, payload);
    if (key.isEmpty()) {
        return SaveResult::WriteFailed;
    }
    // The master twin shares the production entry's key; a master entry of the title stands in.
    if (mirrors() && m_masterTwins->liveKeyForTitle(title).isEmpty()) {
        // The extra last argument is true when the twin is to have no owner, that is, when
        // twinPayloadKeepsOwner is off. Without a twinPayload the twin takes the entry's own
        // payload.
        const bool written =
            m_rules.twinPayload
                ? !m_masterTwins
                       ->add(title, *m_rules.twinPayload, key, !m_rules.twinPayloadKeepsOwner)
                       .isEmpty()
                : !m_masterTwins->add(title, payload, key).isEmpty();
        logTwinWrite(written, title);
    }
    if (row) {
        *row = rowOf(key);
    }
    return SaveResult::Saved;
}

PickList::SaveResult PickList::rename(const QString& key, const QString& title) {
    return edit(key, title, QVariantMap());
}

PickList::SaveResult PickList::edit(const QString& key, const QString& title,
                                    const QVariantMap& payload) {
    const int row = rowOf(key);
    if (row < 0) {
        return SaveResult::WriteFailed;
    }
    const SaveResult refused = refusal(title, key, m_rules.rename, payload);
    if (refused != SaveResult::Saved) {
        return refused;
    }
    if (!m_entries->edit(row, title, payload)) {
        return SaveResult::WriteFailed;
    }
    // twinAlwaysRenamed works with the box off too, so this tests m_masterTwins itself instead of
    // mirrors(). Only the title is passed on; the payload stays with the production entry.
    if (m_masterTwins && (m_saveToMaster || m_rules.twinAlwaysRenamed)) {
        m_masterTwins->renameKey(key, title);
    }
    return SaveResult::Saved;
}

int PickList::remove(const QString& key) {
    const int row = rowOf(key);
    if (row < 0) {
        return -1;
    }
    // Read while the row still exists; the search for a twin by title needs it after the removal.
    const QString title = titleAt(row);
    // Handed to the entries rather than asked here, so the test can be made as part of the
    // deletion. It stays empty in master mode or without an in-use rule.
    std::function<bool()> inUse;
    if (!m_master && m_rules.inUse) {
        inUse = [this, key] { return m_rules.inUse(*m_production, key); };
    }
    if (!m_entries->remove(row, inUse)) {
        return -1;
    }
    if (mirrors() && m_rules.twinDeletedByKey) {
        // Most production entries have no twin of their key: nothing to tell.
        m_masterTwins->removeKey(key);
    } else if (mirrors()) {
        // The twin found by title may carry another key, since add makes no twin when the master
        // list already has a live entry of that title.
        const QString twin = m_masterTwins->liveKeyForTitle(title);
        if (!twin.isEmpty()) {
            logTwinWrite(m_masterTwins->removeKey(twin), title);
        }
    }
    return row;
}

QString PickList::dragText(int row) const {
    return row >= 0 && row < count() ? dragTextForRecord(m_rules.dragWord, keyAt(row)) : QString();
}

std::vector<RowMove> PickList::acceptDrop(const QStringList& texts, int row) {
    QStringList keys;
    for (int i = 0; i < count(); ++i) {
        keys.append(keyAt(i));
    }
    if (!mayDrag()) {
        return {};
    }
    // A text counts only if its first field is this list's word, so rows dragged from a list with
    // another word are ignored.
    QStringList ownTexts;
    for (const QString& text : texts) {
        if (dragTextField(text, 0) == m_rules.dragWord) {
            ownTexts.append(text);
        }
    }
    if (ownTexts.isEmpty()) {
        return {};
    }
    // The new order is worked out from the keys as listed now, before anything is written; a
    // failed write is reported as no moves.
    const std::vector<RowMove> moves = landDraggedKeys(keys, ownTexts, row);
    if (!m_entries->reorder(moves)) {
        return {};
    }
    return moves;
}

}  // namespace tarvo
