// The core of the cast actor times editor: one scheduled actor's calls, actual times, meals,
// pay, notes and pay bumps for one shoot day, read into a form and written back by Save. Save
// checks every time and both report/pick-up places before anything changes, and writes the
// actor, the scheduled actor and the bumps in one unit of work (kestrin's saveActorTimes).

#pragma once

#include "kestrin/callsheet/actor_times_save.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/bump.h"
#include "kestrin/records/entity_bump.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board.h"

#include <QString>
#include <array>
#include <vector>

namespace tarvo {

class CallSheetActorTimes {
public:
    // The time fields in their order of saving.
    enum class Time {
        HairMakeup,
        Ready,
        HairMakeupActual,
        LeaveForLocation,
        ArriveOnLocation,
        OnSet,
        BreakfastOut,
        BreakfastIn,
        LunchOut,
        LunchIn,
        DinnerOut,
        DinnerIn,
        DismissSet,
        DismissHairMakeup,
        LeaveLocation,
        ArriveHQ
    };
    static constexpr int kTimeCount = 16;

    // What the editor's controls hold; times as shown (short style) or typed.
    struct Form {
        QString payRate;
        QString payHours;
        int actorPickup = -1;  // index into reportPickups(), -1 none
        QString pickupTime;
        bool isStandIn = false;
        int standInPickup = -1;
        QString standInTime;
        std::array<QString, kTimeCount> times;
        bool ndbBreakfast = false;
        int lunchPenalties = -1;  // -1: no item selected
        int dinnerPenalties = -1;
        QString notes;
        QString productionNotes;
        QString contractSignedDate;  // "MM/dd/yyyy" or ""
    };

    enum class Problem { None, InvalidTime, SelectActorPU, SelectStandInPU, WriteFailed };
    struct SaveResult {
        Problem problem = Problem::None;
        // For InvalidTime: the time field (-1 pick-up, -2 stand-in, else a Time).
        int field = 0;
    };

    CallSheetActorTimes(kestrin::Production& production,
                        const kestrin::ScheduledActorPtr& scheduledActor);
    ~CallSheetActorTimes();
    CallSheetActorTimes(const CallSheetActorTimes&) = delete;
    CallSheetActorTimes& operator=(const CallSheetActorTimes&) = delete;

    const kestrin::RecordList<kestrin::ReportPickup>& reportPickups() const {
        return m_pickups.list();
    }
    const kestrin::ActorPtr& actor() const { return m_actor; }
    kestrin::Production& production() const { return m_production; }
    // The time whose text an empty time's picker starts from: the one before it in the day, from
    // the actual hair and make-up time on; -1 for a time that starts only from its own text.
    static int pickerPredecessor(Time time) {
        return int(time) > int(Time::HairMakeupActual) ? int(time) - 1 : -1;
    }
    bool castAsExtra() const;
    bool hasStandIn() const;
    // File owner or paperwork PA of the board's unit: bumps and every field.
    bool canChangeBumps() const;
    Form initialForm() const;

    SaveResult save(const Form& form);
    // The extra actor editor's Save: contract date, time in (readyTime) and time out, and the
    // bumps; an unreadable time stops it before anything changes (field Ready or kTimeOutField).
    static constexpr int kTimeOutField = 100;
    SaveResult saveExtra(const QString& contractSignedDate, const QString& timeIn,
                         const QString& timeOut);

    // --- bumps: the rows shown, in the bumps' sort order ---------------------------------------
    const kestrin::RecordList<kestrin::EntityBump>& bumps() const { return m_bumps; }
    // Inserts one applied bump per chosen bump at once (a bump chosen twice is added twice).
    bool addBumps(const std::vector<kestrin::BumpPtr>& chosen);
    // Takes the row of `entityBumpUUID` out of the list; the record goes at Save.
    bool removeBump(const QString& entityBumpUUID);
    // Reads an amount as the bump's type asks (currency text for a fixed amount), or as a number
    // of the user's locale for every type (`asNumber`, the extras view), and saves it.
    bool setBumpAmount(const QString& entityBumpUUID, const QString& text, bool asNumber = false);

    static float amountFromText(qint64 bumpType, const QString& text, float current);
    // The number of the text in the user's locale, else its leading number.
    static float numberFromText(const QString& text);

private:
    int pickupIndex(const QString& reportPickupUUID) const;
    void sortBumps();
    // The records a Save writes, as the editor leaves them.
    kestrin::ActorTimesSave saveOf() const;

    kestrin::Production& m_production;
    kestrin::ScheduledActorPtr m_scheduledActor;
    kestrin::ActorPtr m_actor;
    kestrin::StripBoardPtr m_stripBoard;
    kestrin::RetainedRecords<kestrin::ReportPickup> m_pickups;
    kestrin::RetainedRecords<kestrin::EntityBump> m_originalBumps;
    kestrin::RecordList<kestrin::EntityBump> m_bumps;
    kestrin::RecordList<kestrin::EntityBump> m_added;
    QString m_groupPickupUUID;
    QString m_groupPickupTime;
};

}  // namespace tarvo
