/*
 * Brings the stored call sheet rows of one shoot day into line with its strips, bookings and cast:
 * it adds missing rows, refreshes generated quantities and removes rows no longer asked for. The
 * public function loads the day and its stripboard and hands them to a Regeneration object, whose
 * run works through the steps in one transaction. The steps share the day's department blocks, the
 * wanted additional crew and one result, so their order matters. The first failure is kept in that
 * result, later steps then do nothing, and run rolls back and takes the written records out of the
 * cache.
 */
#include "kestrin/callsheet/call_sheet_regeneration.h"

#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/additional_crew_repository.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_crew_deletion.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_cast_deletion.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace kestrin {

namespace {

// What the strips and the day ask for of one crew title or one special equipment: the sum of the
// requests and the largest single one. Items also carry their scheduled department and sort order.
struct Wanted {
    QString key;
    // Requests of 2 and 5 for one key give a quantity of 7 and a maximum of 5.
    qint64 quantity = 0;
    qint64 maximum = 0;
    // Filled for special equipment only; empty there means that the department of the first
    // booking could not be matched to a block on the day.
    QString scheduledDepartmentUUID;
};

// Wanted quantities in the order of their first request.
class WantedList {
public:
    // Adds one request; gives the entry and whether this request made it.
    std::pair<Wanted*, bool> add(const QString& key, qint64 quantity) {
        // The pointer handed back points into m_entries and holds only until the next add, because
        // appending can move the entries. Use it at once and don't keep it.
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            Wanted& wanted = m_entries[*found];
            wanted.quantity += quantity;
            wanted.maximum = std::max(wanted.maximum, quantity);
            return {&wanted, false};
        }
        m_index.insert(key, m_entries.size());
        m_entries.append(Wanted{key, quantity, quantity, QString()});
        return {&m_entries.last(), true};
    }
    // Null means that nothing asked for the key, which the steps take as the sign to remove a
    // generated row.
    const Wanted* find(const QString& key) const {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? nullptr : &m_entries[*found];
    }
    const QList<Wanted>& entries() const { return m_entries; }

private:
    // Entries are appended but not removed or reordered, so the positions in m_index stay right.
    // Positions are stored instead of pointers because the list may reallocate.
    QList<Wanted> m_entries;
    QHash<QString, qsizetype> m_index;
};

// The first record of the list whose text column (by getter) equals the key.
template <class R, class Getter>
std::shared_ptr<R> firstWith(const RetainedRecords<R>& list, Getter getter, const QString& key) {
    // With several matches the earliest in the list wins; without one the result is null.
    for (const auto& record : list) {
        if (((*record).*getter)() == key) {
            return record;
        }
    }
    return nullptr;
}

// One run of the regeneration over a readable day and its stripboard.
class Regeneration {
public:
    // The parameters are moved into the members, so the day's UUID is read from m_day and not from
    // the emptied parameter. This relies on m_day being declared before m_dayUUID, as members are
    // initialised in order of declaration.
    Regeneration(Production& production, StripBoardDayPtr day, StripBoardPtr board,
                 bool deleteDepartments)
        : m_production(production),
          m_day(std::move(day)),
          m_board(std::move(board)),
          m_dayUUID(m_day->stripBoardDayUUID()),
          m_deleteDepartments(deleteDepartments),
          m_departments(production) {}

    // Call it once for an object: the wanted additional crew is added up without a reset, so a
    // second run would count the same requests twice.
    CallSheetRegeneration run();

private:
    bool ok() const { return m_result.succeeded; }
    void fail(const QString& why);

    // Inserts a new record with a new key; only a record whose insert succeeded is linked to.
    template <class R>
    bool insert(const std::shared_ptr<R>& record);
    // The same, then the record joins the cache and the list with one use.
    template <class R>
    bool insertInto(RetainedRecords<R>& list, const std::shared_ptr<R>& record);
    // Sets a generated line's quantities and saves it when they changed.
    template <class R>
    void updateQuantities(const std::shared_ptr<R>& line, const Wanted& wanted);
    // Soft-deletes a record the run itself removes (the empty delete group) and drops it from the
    // list and the cache.
    template <class R>
    void softDelete(RetainedRecords<R>& list, const std::shared_ptr<R>& record);
    // A daily-schedule cascade handed one of the list's rows: counted, and the row dropped.
    template <class R>
    void cascaded(bool kept, RetainedRecords<R>& list, const std::shared_ptr<R>& record);
    // Counts a removal, or fails the run with the message, and drops the row either way.
    template <class R>
    void removed(bool written, RetainedRecords<R>& list, const std::shared_ptr<R>& record,
                 const char* failure);

    ScheduledDepartmentPtr scheduledDepartmentOf(const QString& departmentUUID) const;
    void gatherAdditionalCrew();
    void regenerateDepartments();
    void regenerateExtras();
    void removeActorsNoLongerCastAsExtras(RetainedRecords<ScheduledActor>& castAsExtras,
                                          const RetainedRecords<ScheduledExtra>& extras,
                                          const QStringList& extraTypes);
    void regenerateCast();
    void keepGroup(const ScheduledActor& castRow, qint64 specialtyType, bool wanted);
    void regenerateCrew();
    void regenerateAdditionalCrew();
    void regenerateDepartmentItems();

    Production& m_production;
    StripBoardDayPtr m_day;
    StripBoardPtr m_board;
    QString m_dayUUID;
    // Governs only the removal of department blocks in step 1; missing blocks are added whatever
    // its value.
    bool m_deleteDepartments;
    CallSheetRegeneration m_result;
    // The day's department blocks, loaded in step 1 and extended when a step inserts one. Steps 7
    // to 9 look departments up here, so a new block has to join this list to be found by them.
    RetainedRecords<ScheduledDepartment> m_departments;
    // Filled before step 1, which needs it to decide which blocks to keep, and read again in step
    // 8 to write the lines.
    WantedList m_additionalCrew;
    // Cached records the run wrote; they leave the cache when the run is undone.
    std::vector<RecordPtr> m_cachedWrites;
};

void Regeneration::fail(const QString& why) {
    // Only the first reason is kept. Nothing is thrown, so the steps have to test ok() before they
    // go on.
    if (ok()) {
        m_result.succeeded = false;
        m_result.error = why;
    }
}

template <class R>
bool Regeneration::insert(const std::shared_ptr<R>& record) {
    // After a failure nothing more is written, as the run will be rolled back. Callers read the
    // new record's UUID only after a true answer.
    if (!ok()) {
        return false;
    }
    if (!record->insertIntoDatabase(m_production, true)) {
        fail(QStringLiteral("A new row of %1 could not be written")
                 .arg(QString::fromLatin1(R::tableDef().name)));
        return false;
    }
    ++m_result.inserted;
    return true;
}

template <class R>
bool Regeneration::insertInto(RetainedRecords<R>& list, const std::shared_ptr<R>& record) {
    // Meant for rows that lookups later in the run must find: once the row is in the list,
    // firstWith returns it and no second one is made for the same department, extra type, actor or
    // participant.
    if (!insert(record)) {
        return false;
    }
    addInsertedRecord(m_production, record);
    m_cachedWrites.push_back(record);
    list.list().push_back(record);
    return true;
}

template <class R>
void Regeneration::updateQuantities(const std::shared_ptr<R>& line, const Wanted& wanted) {
    // The setters run first so that isDirty can tell whether anything changed; a line that already
    // has these quantities is neither written nor counted.
    line->setQuantity(wanted.quantity);
    line->setMaximumQuantity(wanted.maximum);
    if (!line->isDirty() || !ok()) {
        return;
    }
    // Noted before the save, so that a line whose save failed also leaves the cache, with its
    // changed quantities, when the run is undone.
    m_cachedWrites.push_back(line);
    if (!line->save()) {
        fail(QStringLiteral("A generated line of %1 could not be saved")
                 .arg(QString::fromLatin1(R::tableDef().name)));
        return;
    }
    ++m_result.updated;
}

template <class R>
void Regeneration::softDelete(RetainedRecords<R>& list, const std::shared_ptr<R>& record) {
    if (ok()) {
        removed(record->deleteFromDatabaseWithGroupUUID(QString()), list, record,
                "A row of %1 could not be deleted");
    }
}

template <class R>
void Regeneration::cascaded(bool kept, RetainedRecords<R>& list, const std::shared_ptr<R>& record) {
    // The delete has already run by now, as the caller passes its answer as an argument; true
    // means that the delete stands. Only the bookkeeping is left to do.
    removed(kept, list, record, "The delete of a row of %1 and what hangs on it was undone");
}

template <class R>
void Regeneration::removed(bool written, RetainedRecords<R>& list, const std::shared_ptr<R>& record,
                           const char* failure) {
    // A cascade counts as one deletion, whatever else went with the row.
    if (written) {
        ++m_result.deleted;
    } else {
        fail(QString::fromLatin1(failure).arg(QString::fromLatin1(R::tableDef().name)));
    }
    std::erase(list.list(), record);
    releaseRecords(m_production, RecordList<R>{record}, true);
}

ScheduledDepartmentPtr Regeneration::scheduledDepartmentOf(const QString& departmentUUID) const {
    return firstWith(m_departments, &ScheduledDepartment::departmentUUID, departmentUUID);
}

CallSheetRegeneration Regeneration::run() {
    // Opened before the steps read anything, so what they decide on and what they write lie in one
    // transaction.
    Transaction transaction(m_production.database());
    if (!transaction.isOpen()) {
        fail(QStringLiteral("The production file can't be written"));
        return m_result;
    }
    // The order is binding: additional crew is gathered for step 1, and the blocks of step 1 are
    // needed by the crew, additional crew and item steps. Step 8 can add blocks, so the items come
    // after it.
    gatherAdditionalCrew();
    regenerateDepartments();
    regenerateExtras();
    regenerateCast();
    regenerateCrew();
    regenerateAdditionalCrew();
    regenerateDepartmentItems();
    // A commit that fails is turned into a failed run and so takes the same way back as a failed
    // write.
    if (ok() && !transaction.commit()) {
        fail(QStringLiteral("The regeneration could not be kept"));
    }
    if (!ok()) {
        transaction.rollback();
        // The rollback restores the file but not the records in memory. Without this the cache
        // could go on handing out rows that were not stored, or quantities that were not kept.
        for (const RecordPtr& record : m_cachedWrites) {
            m_production.cache(record->table()).remove(record);
        }
        // Only the error survives: the counts go back to their defaults, since none of the counted
        // changes was kept.
        const QString error = m_result.error;
        m_result = CallSheetRegeneration{false, error};
    }
    m_departments.release();
    return m_result;
}

// Step 8b first: the titles the day and its strips ask additional crew of decide, besides the
// strips' departments, which scheduled departments the day needs.
void Regeneration::gatherAdditionalCrew() {
    RetainedRecords<AdditionalCrew> forDay(m_production);
    retainAdditionalCrewForStripBoardDayUUID(m_production, forDay.list(), m_dayUUID);
    // The day's own requests and those of its strips add up by title. If the day asks for 1 and
    // two strips for 2 and 3, the entry has quantity 6 and maximum 3.
    for (const auto& request : forDay) {
        m_additionalCrew.add(request->departmentParticipantTitleUUID(), request->quantity());
    }
    RetainedRecords<StripDepartmentAdditionalCrew> ofStrips(m_production);
    retainStripDepartmentAdditionalCrewForStripBoardDayUUID(m_production, ofStrips.list(),
                                                            m_dayUUID);
    for (const auto& request : ofStrips) {
        m_additionalCrew.add(request->departmentParticipantTitleUUID(), request->quantity());
    }
}

// Step 1.
void Regeneration::regenerateDepartments() {
    retainScheduledDepartmentsForStripBoardDayUUID(m_production, m_departments.list(), m_dayUUID);
    RetainedRecords<Department> ofStrips(m_production);
    retainDistinctDepartmentsForStripBoardDayUUID(m_production, ofStrips.list(), m_dayUUID);
    QSet<QString> needed;
    for (const auto& department : ofStrips) {
        // Marked as needed before the test for an existing block, because the removal below goes
        // by this set for old and new blocks alike.
        needed.insert(department->departmentUUID());
        if (scheduledDepartmentOf(department->departmentUUID())) {
            continue;
        }
        auto row = std::make_shared<ScheduledDepartment>();
        row->setStripBoardDayUUID(m_dayUUID);
        row->setDepartmentUUID(department->departmentUUID());
        // Only a new block takes its call time settings from the department; an existing one was
        // skipped above and keeps its own.
        row->setCallSheetTimeType(department->callSheetTimeType());
        row->setCallSheetTimePlusMinus(department->callSheetTimePlusMinus());
        if (!insertInto(m_departments, row)) {
            return;
        }
    }
    if (!m_deleteDepartments) {
        return;
    }
    // Step 8 will want the departments of these titles as well. Without them a block used only by
    // additional crew would be deleted here with what hangs on it and then created empty again.
    for (const Wanted& wanted : m_additionalCrew.entries()) {
        if (const auto title =
                liveRecordForUUID<DepartmentParticipantTitle>(m_production, wanted.key)) {
            needed.insert(title->departmentUUID());
        }
    }
    // A copy, since removing a row takes it out of m_departments during the loop.
    const RecordList<ScheduledDepartment> rows = m_departments.list();
    for (const auto& row : rows) {
        if (!ok()) {
            return;
        }
        if (!needed.contains(row->departmentUUID())) {
            cascaded(deleteScheduledDepartmentUUID(m_production, row->scheduledDepartmentUUID()),
                     m_departments, row);
        }
    }
}

// Steps 2 to 4.
void Regeneration::regenerateExtras() {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledExtra> extras(m_production);
    retainScheduledExtrasForStripBoardDayUUID(m_production, extras.list(), m_dayUUID);
    RetainedRecords<ScheduledActor> castAsExtras(m_production);
    retainScheduledActorsForStripBoardDayUUIDOfType(m_production, castAsExtras.list(), m_dayUUID,
                                                    kScheduledActorCastAsExtra);
    RetainedRecords<StripExtra> stripExtras(m_production);
    retainStripExtrasForStripBoardDayUUID(m_production, stripExtras.list(), m_dayUUID);

    QStringList extraTypes;
    for (const auto& stripExtra : stripExtras) {
        const QString& type = stripExtra->extraTypeUUID();
        if (!extraTypes.contains(type)) {
            extraTypes.append(type);
        }
        // Finds a row made for an earlier strip as well, so that two strips asking for one type
        // share one scheduled extra.
        auto extra = firstWith(extras, &ScheduledExtra::extraTypeUUID, type);
        QString group;
        if (!extra) {
            extra = std::make_shared<ScheduledExtra>();
            extra->setStripBoardDayUUID(m_dayUUID);
            extra->setExtraTypeUUID(type);
            if (!insertInto(extras, extra)) {
                return;
            }
        } else {
            RetainedRecords<ScheduledExtraTime> groups(m_production);
            retainScheduledExtraTimesForScheduledExtraUUID(m_production, groups.list(),
                                                           extra->scheduledExtraUUID());
            // Links go to the first group. For a second strip of a new type this reads back the
            // group that the first strip has just inserted.
            if (!groups.empty()) {
                group = groups.front()->scheduledExtraTimeUUID();
            }
        }
        // A second strip of the type changes nothing: the first group keeps its quantity.
        if (group.isEmpty()) {
            // An existing extra that has no group gets one here too. If two strips ask for 10 and
            // then 15 of a type without a group, the group is made with 10.
            auto quantityGroup = std::make_shared<ScheduledExtraTime>();
            quantityGroup->setScheduledExtraUUID(extra->scheduledExtraUUID());
            quantityGroup->setQuantity(stripExtra->quantityRequired());
            if (!insert(quantityGroup)) {
                return;
            }
            group = quantityGroup->scheduledExtraTimeUUID();
        }

        RetainedRecords<StripBoardDayExtraTypeActor> bookings(m_production);
        retainStripBoardDayExtraTypeActorsForStripBoardDayUUIDForExtraTypeUUID(
            m_production, bookings.list(), m_dayUUID, type);
        for (const auto& booking : bookings) {
            // An actor booked under two extra types gets one scheduled actor row and a link for
            // each type.
            auto castAsExtra =
                firstWith(castAsExtras, &ScheduledActor::actorUUID, booking->actorUUID());
            if (!castAsExtra) {
                castAsExtra = std::make_shared<ScheduledActor>();
                castAsExtra->setStripBoardDayUUID(m_dayUUID);
                castAsExtra->setActorUUID(booking->actorUUID());
                castAsExtra->setShootDayActorType(kScheduledActorCastAsExtra);
                if (!insertInto(castAsExtras, castAsExtra)) {
                    return;
                }
            }
            // The test covers the extra as a whole, not just the group chosen above, so an actor
            // already linked to another of its groups stays there and isn't linked twice.
            if (!scheduledExtraScheduledActorExistsForScheduledExtraUUIDForScheduledActorUUID(
                    m_production, extra->scheduledExtraUUID(), castAsExtra->scheduledActorUUID())) {
                auto link = std::make_shared<ScheduledExtraScheduledActor>();
                link->setScheduledExtraTimeUUID(group);
                link->setScheduledActorUUID(castAsExtra->scheduledActorUUID());
                if (!insert(link)) {
                    return;
                }
            }
        }
    }

    removeActorsNoLongerCastAsExtras(castAsExtras, extras, extraTypes);
    const RecordList<ScheduledExtra> rows = extras.list();
    for (const auto& extra : rows) {
        if (!ok()) {
            return;
        }
        // What counts is the type alone: a scheduled extra that no strip asks for goes, with no
        // check of how it was made.
        if (!extraTypes.contains(extra->extraTypeUUID())) {
            cascaded(deleteScheduledExtraUUID(m_production, extra->scheduledExtraUUID()), extras,
                     extra);
        }
    }
}

// Step 3: an actor cast as an extra stays while a booking as one of the day's extra types exists
// on any day; its links into a type it is not booked as go.
void Regeneration::removeActorsNoLongerCastAsExtras(RetainedRecords<ScheduledActor>& castAsExtras,
                                                    const RetainedRecords<ScheduledExtra>& extras,
                                                    const QStringList& extraTypes) {
    const RecordList<ScheduledActor> rows = castAsExtras.list();
    for (const auto& castAsExtra : rows) {
        // Stays false for all rows when the strips ask for no extra type, so the day then loses
        // its actors cast as extras.
        bool wanted = false;
        for (const QString& type : extraTypes) {
            if (!ok()) {
                return;
            }
            RetainedRecords<StripBoardDayExtraTypeActor> bookings(m_production);
            retainStripBoardDayExtraTypeActorsForActorUUIDForExtraTypeUUID(
                m_production, bookings.list(), castAsExtra->actorUUID(), type);
            if (!bookings.empty()) {
                wanted = true;
                // No early exit on the first booking: the other types still have to be checked for
                // links the actor should lose.
                continue;
            }
            const auto extra = firstWith(extras, &ScheduledExtra::extraTypeUUID, type);
            if (!extra) {
                continue;
            }
            RetainedRecords<ScheduledExtraScheduledActor> links(m_production);
            retainScheduledExtraScheduledActorsForScheduledExtraUUIDForScheduledActorUUID(
                m_production, links.list(), extra->scheduledExtraUUID(),
                castAsExtra->scheduledActorUUID());
            for (const auto& link : RecordList<ScheduledExtraScheduledActor>(links.list())) {
                softDelete(links, link);
            }
        }
        if (!wanted && ok()) {
            // The remaining links go first, so that none is left pointing at a removed row. They
            // aren't added to the deleted count; the actor's row is.
            if (!deleteScheduledExtraScheduledActorForScheduledActorUUID(
                    m_production, castAsExtra->scheduledActorUUID())) {
                fail(QStringLiteral("The extra links of an actor could not be deleted"));
                return;
            }
            softDelete(castAsExtras, castAsExtra);
        }
    }
}

// Steps 5 and 6.
void Regeneration::regenerateCast() {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledActor> cast(m_production);
    retainScheduledActorsForStripBoardDayUUIDOfType(m_production, cast.list(), m_dayUUID,
                                                    kScheduledCast);
    RetainedRecords<Character> characters(m_production);
    retainCharactersForStripBoardDayUUID(m_production, characters.list(), m_dayUUID);
    // Actors with a character on the day. One who plays two characters is handled once.
    QSet<QString> working;
    for (const auto& character : characters) {
        const QString& actorUUID = character->actorUUID();
        if (working.contains(actorUUID)) {
            continue;
        }
        working.insert(actorUUID);
        auto row = firstWith(cast, &ScheduledActor::actorUUID, actorUUID);
        if (!row) {
            row = std::make_shared<ScheduledActor>();
            row->setStripBoardDayUUID(m_dayUUID);
            row->setActorUUID(actorUUID);
            row->setShootDayActorType(kScheduledCast);
            // Starting values for a new row only: the rehearsal and ready times come from the day.
            // A row that exists keeps its times, even if the day's have changed since.
            row->setRehearsalFlag(1);
            row->setRehearsalTime(m_day->rehearsalTime());
            row->setReadyTimeType(1);
            row->setReadyTime(m_day->shootCallTime());
            if (!insertInto(cast, row)) {
                return;
            }
        }
        // An actor that can't be read counts as having neither flag, so neither group is wanted.
        const auto actor = liveRecordForUUID<Actor>(m_production, actorUUID);
        keepGroup(*row, kStandInGroup, actor && actor->hasStandInFlag() == 1);
        keepGroup(*row, kPhotoDoubleGroup, actor && actor->hasPhotoDoubleFlag() == 1);
    }

    // Candidates for removal, taken before rows for held actors are added. The loop over the
    // actors below clears the held ones from this list; what remains is deleted.
    RecordList<ScheduledActor> notWorking;
    for (const auto& row : cast) {
        if (!working.contains(row->actorUUID())) {
            notWorking.push_back(row);
        }
    }
    RetainedRecords<Actor> actors(m_production);
    retainActorsInCast(m_production, actors.list());
    // The codes of the actors not working come from one read of the board's cast.
    const DayOutOfDaysStatuses statuses(m_production, m_dayUUID);
    for (const auto& actor : actors) {
        if (!ok()) {
            return;
        }
        // Only actors with the code H get or keep a row on a day they don't work.
        if (working.contains(actor->actorUUID()) ||
            statuses.statusForActorUUID(actor->actorUUID()) != u"H") {
            continue;
        }
        if (const auto held = firstWith(cast, &ScheduledActor::actorUUID, actor->actorUUID())) {
            std::erase(notWorking, held);
            continue;
        }
        // Unlike a working actor's row, this one gets no rehearsal or ready times.
        auto row = std::make_shared<ScheduledActor>();
        row->setStripBoardDayUUID(m_dayUUID);
        row->setActorUUID(actor->actorUUID());
        row->setShootDayActorType(kScheduledCast);
        if (!insertInto(cast, row)) {
            return;
        }
    }
    for (const auto& row : notWorking) {
        if (!ok()) {
            return;
        }
        cascaded(deleteScheduledActorUUID(m_production, row->scheduledActorUUID()), cast, row);
    }
}

// Compares the flag with what is stored and acts only where the two differ; a wanted group that
// exists is left as it is.
void Regeneration::keepGroup(const ScheduledActor& castRow, qint64 specialtyType, bool wanted) {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledExtraTime> groups(m_production);
    if (auto group = retainScheduledExtraTimeForScheduledActorUUIDForSpecialtyType(
            m_production, castRow.scheduledActorUUID(), specialtyType)) {
        groups.list().push_back(std::move(group));
    }
    if (wanted && groups.empty()) {
        auto group = std::make_shared<ScheduledExtraTime>();
        // The owner here is the cast row: its key goes into the column that holds a scheduled
        // extra's key in the groups made by regenerateExtras.
        group->setScheduledExtraUUID(castRow.scheduledActorUUID());
        group->setSpecialtyType(specialtyType);
        insert(group);
    } else if (!wanted && !groups.empty()) {
        softDelete(groups, groups.front());
    }
}

// Step 7: only adds. A booking without a title in the board's unit for its department gets a crew
// call but no assignment; so does one whose department has no block on the day.
void Regeneration::regenerateCrew() {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledParticipant> crewCalls(m_production);
    retainScheduledParticipantsForStripBoardDayUUID(m_production, crewCalls.list(), m_dayUUID);
    RetainedRecords<StripBoardStripDepartmentParticipant> bookings(m_production);
    retainStripBoardStripDepartmentParticipantsForStripBoardDayUUIDInStripBoardUUID(
        m_production, bookings.list(), m_dayUUID, m_board->stripBoardUUID());
    for (const auto& booking : bookings) {
        // If the strip department can't be read, the department, membership and title all stay
        // empty; the participant still gets a crew call below.
        const auto stripDepartment =
            liveRecordForUUID<StripDepartment>(m_production, booking->stripDepartmentUUID());
        const QString departmentUUID =
            stripDepartment ? stripDepartment->departmentUUID() : QString();
        // The title is the one held in the board's unit and in this very department; a title in
        // another unit or department isn't used.
        const auto membership =
            departmentUUID.isEmpty()
                ? nullptr
                : getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
                      m_production, booking->participantUUID(), m_board->unitUUID(),
                      departmentUUID);
        const QString titleUUID =
            membership ? membership->departmentParticipantTitleUUID() : QString();
        const auto title = liveRecordForUUID<DepartmentParticipantTitle>(m_production, titleUUID);

        // One crew call serves a participant for the day. Someone booked by two departments shares
        // it, and its time type comes from the title of the booking that made it.
        auto crewCall = firstWith(crewCalls, &ScheduledParticipant::participantUUID,
                                  booking->participantUUID());
        if (!crewCall) {
            crewCall = std::make_shared<ScheduledParticipant>();
            crewCall->setStripBoardDayUUID(m_dayUUID);
            crewCall->setParticipantUUID(booking->participantUUID());
            crewCall->setCallSheetTimeType(title ? title->callSheetTimeType() : 0);
            if (!insertInto(crewCalls, crewCall)) {
                return;
            }
        }
        const auto department = scheduledDepartmentOf(departmentUUID);
        // Tests the UUID, not the title record, which only supplies the time type above. An
        // existing assignment is sought by block, crew call and title together, so one participant
        // can hold several titles on the day.
        if (titleUUID.isEmpty() || !department ||
            scheduledDepartmentParticipantExistsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
                m_production, department->scheduledDepartmentUUID(),
                crewCall->scheduledParticipantUUID(), titleUUID)) {
            continue;
        }
        auto assignment = std::make_shared<ScheduledDepartmentParticipant>();
        assignment->setScheduledDepartmentUUID(department->scheduledDepartmentUUID());
        assignment->setScheduledParticipantUUID(crewCall->scheduledParticipantUUID());
        assignment->setDepartmentParticipantTitleUUID(titleUUID);
        if (!insert(assignment)) {
            return;
        }
    }
}

// Step 8: generated lines follow the requests; hand-made and overridden lines stand in for them.
void Regeneration::regenerateAdditionalCrew() {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledDepartmentAdditionalCrew> lines(m_production);
    retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(m_production, lines.list(),
                                                                 m_dayUUID);
    // Both conditions must hold before the run may change or delete a line: the override flag
    // protects a generated line just as another source does.
    const auto generated = [](const ScheduledDepartmentAdditionalCrew& line) {
        return line.source() == kSourceGenerated && line.callSheetOverrideFlag() == 0;
    };
    for (const auto& line : RecordList<ScheduledDepartmentAdditionalCrew>(lines.list())) {
        if (!ok()) {
            return;
        }
        if (generated(*line) && !m_additionalCrew.find(line->departmentParticipantTitleUUID())) {
            cascaded(deleteScheduledDepartmentAdditionalCrewUUID(
                         m_production, line->scheduledDepartmentAdditionalCrewUUID()),
                     lines, line);
        }
    }
    for (const Wanted& wanted : m_additionalCrew.entries()) {
        if (!ok()) {
            return;
        }
        // A line that isn't generated also ends the search, so no generated line is put beside it
        // for the same title, whatever its quantity.
        if (const auto line =
                firstWith(lines, &ScheduledDepartmentAdditionalCrew::departmentParticipantTitleUUID,
                          wanted.key)) {
            if (generated(*line)) {
                updateQuantities(line, wanted);
            }
            continue;
        }
        const auto title = liveRecordForUUID<DepartmentParticipantTitle>(m_production, wanted.key);
        // An unreadable title is logged and passed over without failing the run, so the rest of
        // the call sheet is still brought up to date.
        if (!title) {
            qCWarning(lcKestrin).noquote()
                << QStringLiteral(
                       "Additional crew of title %1 on shoot day %2: the title can't be "
                       "found; no line is stored")
                       .arg(wanted.key, m_dayUUID);
            continue;
        }
        auto department = scheduledDepartmentOf(title->departmentUUID());
        // A title's department may have no strips on the day and so no block. The new one joins
        // m_departments, where the next title of that department and the item step find it.
        if (!department) {
            department = std::make_shared<ScheduledDepartment>();
            department->setStripBoardDayUUID(m_dayUUID);
            department->setDepartmentUUID(title->departmentUUID());
            if (!insertInto(m_departments, department)) {
                return;
            }
        }
        auto line = std::make_shared<ScheduledDepartmentAdditionalCrew>();
        line->setScheduledDepartmentUUID(department->scheduledDepartmentUUID());
        line->setDepartmentParticipantTitleUUID(wanted.key);
        line->setQuantity(wanted.quantity);
        line->setMaximumQuantity(wanted.maximum);
        line->setSource(kSourceGenerated);
        // The answer isn't needed, as the test of ok() at the top of the loop stops the step after
        // a failure.
        insert(line);
    }
}

// Step 9, keyed by special equipment. New items of one run share one sort order.
void Regeneration::regenerateDepartmentItems() {
    if (!ok()) {
        return;
    }
    RetainedRecords<ScheduledDepartmentItem> items(m_production);
    retainScheduledDepartmentItemsForStripBoardDayUUID(m_production, items.list(), m_dayUUID);
    RetainedRecords<StripDepartmentSpecialEquipment> bookings(m_production);
    retainStripDepartmentSpecialEquipmentForStripBoardDayUUID(m_production, bookings.list(),
                                                              m_dayUUID);
    WantedList wantedItems;
    for (const auto& booking : bookings) {
        // The first booking of an equipment decides its department; later ones only add to the
        // numbers. With 1 booked in one department and then 2 in another, a single item goes under
        // the first with quantity 3 and maximum 2.
        const auto [wanted, first] =
            wantedItems.add(booking->specialEquipmentUUID(), booking->quantity());
        if (first) {
            const auto stripDepartment =
                liveRecordForUUID<StripDepartment>(m_production, booking->stripDepartmentUUID());
            const auto department = stripDepartment
                                        ? scheduledDepartmentOf(stripDepartment->departmentUUID())
                                        : nullptr;
            // Left empty if the strip department can't be read or has no block, which keeps a new
            // item from being stored further down.
            wanted->scheduledDepartmentUUID =
                department ? department->scheduledDepartmentUUID() : QString();
        }
    }
    const auto generated = [](const ScheduledDepartmentItem& item) {
        return item.source() == kSourceGenerated && item.callSheetOverrideFlag() == 0;
    };
    for (const auto& item : RecordList<ScheduledDepartmentItem>(items.list())) {
        if (generated(*item) && !wantedItems.find(item->specialEquipmentUUID())) {
            softDelete(items, item);
        }
    }
    // Read once before the loop: if the highest sort order is 12, the new items of this run get
    // 13.
    const qint64 sortOrder = maxScheduledDepartmentItemSortOrder(m_production) + 1;
    for (const Wanted& wanted : wantedItems.entries()) {
        if (!ok()) {
            return;
        }
        if (const auto item =
                firstWith(items, &ScheduledDepartmentItem::specialEquipmentUUID, wanted.key)) {
            // An existing item keeps its department and sort order even if the bookings have
            // moved; only the quantities follow.
            if (generated(*item)) {
                updateQuantities(item, wanted);
            }
            continue;
        }
        if (wanted.scheduledDepartmentUUID.isEmpty()) {
            // Stored without a department it would be found by no finder and stored again at
            // every run.
            qCWarning(lcKestrin).noquote()
                << QStringLiteral(
                       "Special equipment %1 on shoot day %2: its department has no "
                       "block on the day; no department item is stored")
                       .arg(wanted.key, m_dayUUID);
            continue;
        }
        auto item = std::make_shared<ScheduledDepartmentItem>();
        item->setScheduledDepartmentUUID(wanted.scheduledDepartmentUUID);
        item->setSpecialEquipmentUUID(wanted.key);
        item->setQuantity(wanted.quantity);
        item->setMaximumQuantity(wanted.maximum);
        item->setSource(kSourceGenerated);
        item->setSortOrder(sortOrder);
        insert(item);
    }
}

}  // namespace

CallSheetRegeneration updateCallSheetDataForStripBoardDayUUID(Production& production,
                                                              const QString& stripBoardDayUUID,
                                                              bool deleteDepartments) {
    // Both records are needed: the day supplies starting times for new cast rows, the board its
    // unit and UUID for the crew step. If one can't be read, the function ends before a
    // transaction is opened.
    const auto day = liveRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    const auto board =
        day ? liveRecordForUUID<StripBoard>(production, day->stripBoardUUID()) : nullptr;
    if (!day || !board) {
        const QString error =
            day ? QStringLiteral(
                      "The stripboard of shoot day %1 can't be read; its call sheet "
                      "was not regenerated")
                      .arg(stripBoardDayUUID)
                : QStringLiteral("Shoot day %1 can't be read; its call sheet was not regenerated")
                      .arg(stripBoardDayUUID);
        qCWarning(lcKestrin).noquote() << error;
        return CallSheetRegeneration{false, error};
    }
    Regeneration regeneration(production, day, board, deleteDepartments);
    const CallSheetRegeneration result = regeneration.run();
    // The steps don't log the failure that ends a run, so the reason is written once here. The
    // caller gets it in the result as well and has to check succeeded.
    if (!result.succeeded) {
        qCWarning(lcKestrin).noquote()
            << QStringLiteral("The call sheet of shoot day %1 was not regenerated: %2")
                   .arg(stripBoardDayUUID, result.error);
    }
    return result;
}

}  // namespace kestrin
