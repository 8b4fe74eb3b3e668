// The actor times editor's reading and writing. A text that does not read as a time stops Save
// (it would otherwise clear the stored time); the place checks run before any value is set.

#include "app/callsheet_editor/call_sheet_actor_times.h"

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/actor_times_save.h"
#include "kestrin/callsheet/call_sheet_permission.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/entity_bump_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip_board_day.h"

#include <QLocale>

namespace tarvo {

using namespace kestrin;

namespace {

using Getter = const QString& (ScheduledActor::*)() const;
using Setter = bool (ScheduledActor::*)(const QString&);

// Pairs the getter and setter of one time on ScheduledActor, so initialForm and save can run
// through the times by index instead of naming each one twice.
struct TimeColumn {
    Getter get;
    Setter set;
};

// The row order must match CallSheetActorTimes::Time, because the same index picks the row, the
// text in Form::times and the field number in a SaveResult: row 5 is onSetTime, and Time::OnSet is
// 5. A new time needs its enum value, its row and kTimeCount changed together. With a row too few
// the array still compiles, but its last entry holds null member pointers.
const std::array<TimeColumn, CallSheetActorTimes::kTimeCount> kTimeColumns = {{
    {&ScheduledActor::hairMakeupTime, &ScheduledActor::setHairMakeupTime},
    {&ScheduledActor::readyTime, &ScheduledActor::setReadyTime},
    {&ScheduledActor::hairMakeupActualTime, &ScheduledActor::setHairMakeupActualTime},
    {&ScheduledActor::leaveForLocationTime, &ScheduledActor::setLeaveForLocationTime},
    {&ScheduledActor::arriveOnLocationTime, &ScheduledActor::setArriveOnLocationTime},
    {&ScheduledActor::onSetTime, &ScheduledActor::setOnSetTime},
    {&ScheduledActor::breakfastOutTime, &ScheduledActor::setBreakfastOutTime},
    {&ScheduledActor::breakfastInTime, &ScheduledActor::setBreakfastInTime},
    {&ScheduledActor::lunchOutTime, &ScheduledActor::setLunchOutTime},
    {&ScheduledActor::lunchInTime, &ScheduledActor::setLunchInTime},
    {&ScheduledActor::dinnerOutTime, &ScheduledActor::setDinnerOutTime},
    {&ScheduledActor::dinnerInTime, &ScheduledActor::setDinnerInTime},
    {&ScheduledActor::dismissSetTime, &ScheduledActor::setDismissSetTime},
    {&ScheduledActor::dismissHairMakeupTime, &ScheduledActor::setDismissHairMakeupTime},
    {&ScheduledActor::leaveLocationTime, &ScheduledActor::setLeaveLocationTime},
    {&ScheduledActor::arriveHQTime, &ScheduledActor::setArriveHQTime},
}};

// Has to be asked before stored(), which returns an empty text for an unreadable time and so makes
// it look like a cleared field.
bool readable(const QString& text) {
    return !CallSheetTimeField::read(text).isInvalid();
}

// Gives the text in the form the records keep, the counterpart of shownTime in initialForm.
QString stored(const QString& text) {
    return CallSheetTimeField::read(text).stored;
}

}  // namespace

// Loads everything the editor needs up front: the places, the actor, the board and the bumps.
// Without a scheduled actor only the places are loaded; initialForm then returns an empty form and
// save refuses.
CallSheetActorTimes::CallSheetActorTimes(Production& production,
                                         const ScheduledActorPtr& scheduledActor)
    : m_production(production),
      m_scheduledActor(scheduledActor),
      m_pickups(production),
      m_originalBumps(production) {
    m_pickups.retainAll();
    // Form::actorPickup and Form::standInPickup are positions in this sorted list, so its order
    // must not change once a form has been handed out.
    mergeSort(m_pickups.list(), [](const ReportPickupPtr& b, const ReportPickupPtr& a) {
        return b->sortOrder() < a->sortOrder();
    });
    if (!scheduledActor) {
        return;
    }
    m_actor = getRecordForUUID<Actor>(production, scheduledActor->actorUUID());
    // The day is only the way to the strip board, whose unit decides in canChangeBumps who may
    // edit bumps. If the day is not found, m_stripBoard stays null.
    if (const auto day = getStripBoardDayForUUID(production, scheduledActor->stripBoardDayUUID())) {
        m_stripBoard = getRecordForUUID<StripBoard>(production, day->stripBoardUUID());
        // For an extra, the place and time shown come from the scheduled extra group the actor
        // belongs to that day, not from the actor's own record.
        if (castAsExtra()) {
            RetainedRecords<ScheduledExtra> groups(production);
            retainScheduledExtrasForStripBoardDayUUIDForScheduledActorUUID(
                production, groups.list(), day->stripBoardDayUUID(),
                scheduledActor->scheduledActorUUID());
            // With several groups the first one counts. With none both texts stay empty, and
            // pickupIndex turns the empty UUID into -1, no place selected.
            if (!groups.empty()) {
                m_groupPickupUUID = groups.front()->reportPickupUUID();
                m_groupPickupTime = groups.front()->reportPickupTime();
            }
        }
    }
    retainEntityBumpsForEntityUUID(production, m_originalBumps.list(),
                                   scheduledActor->scheduledActorUUID());
    // The rows on screen are copies, so taking one out leaves m_originalBumps as loaded, and
    // saveOf can hand over both lists.
    for (const auto& original : m_originalBumps) {
        auto copy = std::make_shared<EntityBump>();
        copyFromEntityBump(*copy, *original);
        // The copy must carry the same UUID: setBumpAmount uses it to get from a row back to its
        // stored bump, and removeBump to find the row.
        copy->setEntityBumpUUID(original->entityBumpUUID());
        m_bumps.push_back(copy);
    }
    sortBumps();
}

CallSheetActorTimes::~CallSheetActorTimes() = default;

bool CallSheetActorTimes::castAsExtra() const {
    return m_scheduledActor && m_scheduledActor->shootDayActorType() == 2;
}

bool CallSheetActorTimes::hasStandIn() const {
    return m_actor && m_actor->hasStandInFlag() == 1;
}

// Without a board the question is asked with an empty unit UUID.
bool CallSheetActorTimes::canChangeBumps() const {
    return canChangeBumpsForUnitUUID(m_production,
                                     m_stripBoard ? m_stripBoard->unitUUID() : QString());
}

// Turns a stored UUID into a position in the sorted places: with places A, B and C, the UUID of B
// gives 1. An empty UUID and one that is no longer in the list both give -1.
int CallSheetActorTimes::pickupIndex(const QString& reportPickupUUID) const {
    if (reportPickupUUID.isEmpty()) {
        return -1;
    }
    for (size_t index = 0; index < m_pickups.size(); ++index) {
        if (m_pickups[index]->reportPickupUUID() == reportPickupUUID) {
            return int(index);
        }
    }
    return -1;
}

void CallSheetActorTimes::sortBumps() {
    sortEntityBumpsByBumpSortOrder(m_production, m_bumps);
}

// The reverse of save: what is formatted here is parsed there, so a change to one text format has
// to be made in both methods.
CallSheetActorTimes::Form CallSheetActorTimes::initialForm() const {
    Form form;
    if (!m_scheduledActor) {
        return form;
    }
    const ScheduledActor& record = *m_scheduledActor;
    form.payRate = currencyStringFromFloat(record.payRate());
    // Two decimals with a point whatever the user's locale, so 10.5 becomes "10.50"; toFloat in
    // save expects the same point.
    form.payHours = QString::asprintf("%.02f", double(record.payRatePerHours()));
    if (castAsExtra()) {
        form.actorPickup = pickupIndex(m_groupPickupUUID);
        form.pickupTime = CallSheetTimeField::shownTime(m_groupPickupTime);
    } else {
        form.actorPickup = pickupIndex(record.reportPickupLeaveUUID());
        form.pickupTime = CallSheetTimeField::shownTime(record.reportPickupLeaveTime());
    }
    form.isStandIn = record.isStandInFlag() != 0;
    // An actor without a stand-in shows no stand-in place or time, so Save neither reads nor
    // checks them; the stored ones stay.
    if (hasStandIn()) {
        form.standInPickup = pickupIndex(record.standInReportPickupUUID());
        form.standInTime = CallSheetTimeField::shownTime(record.standInTime());
    }
    for (int index = 0; index < kTimeCount; ++index) {
        form.times[size_t(index)] =
            CallSheetTimeField::shownTime((record.*kTimeColumns[size_t(index)].get)());
    }
    form.ndbBreakfast = record.nDBBreakfastFlag() == 1;
    form.lunchPenalties = int(record.lunchMealPenalties());
    form.dinnerPenalties = int(record.dinnerMealPenalties());
    form.notes = record.notes();
    form.productionNotes = record.productionNotes();
    // The contract date belongs to the actor record, not to this day's scheduled actor, so a
    // change to it is not limited to one shoot day.
    form.contractSignedDate = m_actor ? m_actor->contractSignedDate() : QString();
    return form;
}

// Runs in a fixed order: check every text, check the places, set the values on the records, then
// write and commit. A return from the checks leaves the records untouched.
CallSheetActorTimes::SaveResult CallSheetActorTimes::save(const Form& form) {
    SaveResult result;
    if (!m_scheduledActor) {
        result.problem = Problem::WriteFailed;
        return result;
    }
    // Every check before anything changes in memory.
    if (!readable(form.pickupTime)) {
        return {Problem::InvalidTime, -1};
    }
    if (!readable(form.standInTime)) {
        return {Problem::InvalidTime, -2};
    }
    // Reports the first unreadable time in table order: if times 4 and 9 are both unreadable,
    // field is 4, ArriveOnLocation.
    for (int index = 0; index < kTimeCount; ++index) {
        if (!readable(form.times[size_t(index)])) {
            return {Problem::InvalidTime, index};
        }
    }
    const QString pickupTime = stored(form.pickupTime);
    const QString standInTime = stored(form.standInTime);
    // A time needs a place, but a place may stand without a time. A readable time with actorPickup
    // -1 stops here, while an empty time with -1 passes and clears both.
    if (!pickupTime.isEmpty() && form.actorPickup < 0) {
        return {Problem::SelectActorPU, 0};
    }
    if (!standInTime.isEmpty() && form.standInPickup < 0) {
        return {Problem::SelectStandInPU, 0};
    }

    UnitOfWork work(m_production);
    // The same object m_scheduledActor points to and saveOf passes on, so the values set below
    // need no copying back.
    ScheduledActor& record = *m_scheduledActor;
    record.setIsStandInFlag(form.isStandIn ? 1 : 0);
    if (m_actor) {
        m_actor->setContractSignedDate(form.contractSignedDate);
    }
    record.setPayRate(floatValueFromCurrencyString(form.payRate));
    // An empty text gives 0 here, so clearing the hours stores 0.
    record.setPayRatePerHours(form.payHours.trimmed().toFloat());
    // The way back from pickupIndex. An index of -1 or past the end gives null, which is stored
    // below as an empty UUID and an empty time.
    const auto pickup = [this](int index) {
        return index >= 0 && index < int(m_pickups.size()) ? m_pickups[size_t(index)] : nullptr;
    };
    const ReportPickupPtr actorPlace = pickup(form.actorPickup);
    record.setReportPickupLeaveUUID(actorPlace ? actorPlace->reportPickupUUID() : QString());
    record.setReportPickupLeaveTime(actorPlace ? pickupTime : QString());
    for (int index = 0; index < kTimeCount; ++index) {
        (record.*kTimeColumns[size_t(index)].set)(stored(form.times[size_t(index)]));
    }
    record.setNDBBreakfastFlag(form.ndbBreakfast ? 1 : 0);
    // No selection is -1 in the form and is stored as 0 penalties; a count such as 2 goes through
    // unchanged.
    record.setLunchMealPenalties(std::max(form.lunchPenalties, 0));
    record.setDinnerMealPenalties(std::max(form.dinnerPenalties, 0));
    record.setProductionNotes(form.productionNotes);
    if (hasStandIn()) {
        const ReportPickupPtr standInPlace = pickup(form.standInPickup);
        record.setStandInReportPickupUUID(standInPlace ? standInPlace->reportPickupUUID()
                                                       : QString());
        record.setStandInTime(standInPlace ? standInTime : QString());
    }
    record.setNotes(form.notes);
    // The commit is tried only when every record was written; a failure of either step ends in the
    // rollback.
    if (!saveActorTimes(saveOf(), work) || !work.commit()) {
        work.rollback();
        return {Problem::WriteFailed, 0};
    }
    return result;
}

// The bump lists are all RecordList<EntityBump>, so they must stay in the order of the struct's
// members: as loaded, as shown now, added in this visit. A bump in the first list with no row in
// the second was removed in the editor.
ActorTimesSave CallSheetActorTimes::saveOf() const {
    return ActorTimesSave{m_scheduledActor, m_actor, m_originalBumps.list(), m_bumps, m_added};
}

// Sets only the contract date and the two times; the other values go to the write as they were
// loaded, along with the bump lists.
CallSheetActorTimes::SaveResult CallSheetActorTimes::saveExtra(const QString& contractSignedDate,
                                                               const QString& timeIn,
                                                               const QString& timeOut) {
    if (!m_scheduledActor) {
        return {Problem::WriteFailed, 0};
    }
    // An unreadable time would store "" and lose the time: nothing is written.
    if (!readable(timeIn)) {
        return {Problem::InvalidTime, int(Time::Ready)};
    }
    if (!readable(timeOut)) {
        // 100 lies outside the Time values 0 to 15, so the caller can tell time out from any field
        // of the table.
        return {Problem::InvalidTime, kTimeOutField};
    }
    UnitOfWork work(m_production);
    if (m_actor) {
        m_actor->setContractSignedDate(contractSignedDate);
    }
    m_scheduledActor->setReadyTime(stored(timeIn));
    m_scheduledActor->setTimeOut(stored(timeOut));
    if (!saveActorTimes(saveOf(), work) || !work.commit()) {
        work.rollback();
        return {Problem::WriteFailed, 0};
    }
    return {};
}

// Unlike removeBump, this inserts the records right away instead of waiting for Save.
bool CallSheetActorTimes::addBumps(const std::vector<BumpPtr>& chosen) {
    if (!m_scheduledActor || !canChangeBumps()) {
        return false;
    }
    const RecordList<EntityBump> added =
        addActorBumps(m_production, m_scheduledActor->scheduledActorUUID(), chosen);
    // Anything short of a full insert counts as failure: three chosen and two returned gives
    // false, and the lists here stay as they were.
    if (added.size() != chosen.size()) {
        return false;
    }
    // The new records go into both lists. removeBump erases from m_bumps only, so m_added still
    // tells Save about a bump that was added and removed in the same visit.
    m_added.insert(m_added.end(), added.begin(), added.end());
    m_bumps.insert(m_bumps.end(), added.begin(), added.end());
    sortBumps();
    return true;
}

// Returns right after the erase, which invalidates the iterator. False means no row has this UUID.
bool CallSheetActorTimes::removeBump(const QString& entityBumpUUID) {
    for (auto it = m_bumps.begin(); it != m_bumps.end(); ++it) {
        if ((*it)->entityBumpUUID() == entityBumpUUID) {
            m_bumps.erase(it);
            return true;
        }
    }
    return false;
}

// A fixed amount is read as currency in the cast editor, whose amount sheet shows it as currency.
float CallSheetActorTimes::amountFromText(qint64 bumpType, const QString& text, float current) {
    // Types 1 and 2 are plain numbers with a decimal point, so "12.5" gives 12.5 and an empty text
    // 0.
    switch (bumpType) {
        case 1:
        case 2:
            return text.trimmed().toFloat();
        case 3:
            return floatValueFromCurrencyString(text);
        // Any other type keeps the amount it had, including the 0 setBumpAmount passes when the
        // bump record is not found.
        default:
            return current;
    }
}

float CallSheetActorTimes::numberFromText(const QString& text) {
    bool read = false;
    // The flag is needed because toFloat also returns 0 on failure. Where the locale uses a
    // decimal comma, "12,5" is read here as 12.5; a text the locale rejects goes to floatValue.
    const float number = QLocale().toFloat(text.trimmed(), &read);
    return read ? number : kestrin::floatValue(text);
}

// Writes the amount at once, not at Save. False means no permission, no row with this UUID, or a
// refused write.
bool CallSheetActorTimes::setBumpAmount(const QString& entityBumpUUID, const QString& text,
                                        bool asNumber) {
    if (!canChangeBumps()) {
        return false;
    }
    for (const auto& entry : m_bumps) {
        if (entry->entityBumpUUID() != entityBumpUUID) {
            continue;
        }
        const auto bump = getRecordForUUID<Bump>(m_production, entry->bumpUUID());
        const float amount =
            asNumber ? numberFromText(text)
                     : amountFromText(bump ? bump->bumpType() : 0, text, entry->amount());
        // An entry copied from a stored bump writes through that record; a refused write leaves
        // the row with the stored amount.
        for (const auto& original : m_originalBumps) {
            if (original->entityBumpUUID() == entityBumpUUID) {
                const bool written = setEntityBumpAmount(m_production, original, amount);
                entry->setAmount(original->amount());
                return written;
            }
        }
        // Reached only by a row added in this visit: it has no counterpart in m_originalBumps and
        // is itself the inserted record.
        return setEntityBumpAmount(m_production, entry, amount);
    }
    return false;
}

}  // namespace tarvo
