// The rows of the cast pane for one shoot day: the cast in cast order, each actor followed by its
// transport line and its stand-in and photo-double groups, then, under two group rows, the day's
// characters that have no actor yet. Holds one use of each record until it reads again or goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/actor_time_chain.h"
#include "kestrin/records/character.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_transportation.h"

#include <QImage>
#include <QString>
#include <vector>

namespace tarvo {

struct CastRow {
    enum class Kind { Divider, Actor, Transportation, Substitute, Character };
    Kind kind = Kind::Divider;
    QString text;                      // a divider's title
    kestrin::ScheduledActorPtr actor;  // the actor of the row, or of the line or substitute
    QString actorName;                 // the actor's call-sheet name
    QString linkedActorName;           // for a linked ready time, the other actor's name
    kestrin::ScheduledTransportationPtr transportation;
    kestrin::ScheduledExtraTimePtr substitute;
    kestrin::CharacterPtr character;
    bool hasTransportation = false;  // an actor row whose actor has a transport line
    bool sharesData = false;         // the actor shares data (DataSharingStatus 3): Notify shows
    QImage headShot;                 // the actor's head shot; null for the generic user image

    // An actor who plays a numbered character on the day: their times may be edited.
    bool playsNumberedCharacter() const {
        return actor && !actor->lowestCharacterNumberInStripBoardDay().isEmpty();
    }
};

// Main thread only.
class CastRows {
public:
    static constexpr char kActorsCastTitle[] = "Actor Has Been Cast";
    static constexpr char kActorsNotCastTitle[] = "Actor Has NOT Been Cast";

    explicit CastRows(kestrin::Production& production);

    // Reads the day's rows again; an empty key leaves none.
    void load(const QString& stripBoardDayUUID);
    // Gives every record back.
    void clear();

    int count() const { return static_cast<int>(m_rows.size()); }
    const CastRow* at(int row) const;
    // The row of the scheduled actor itself; -1 for none.
    int rowOfScheduledActor(const QString& scheduledActorUUID) const;
    // What the chain reads of the day and the settings, as read at load.
    const kestrin::ActorChainDay& chainDay() const { return m_chainDay; }

private:
    kestrin::Production* m_production;
    std::vector<CastRow> m_rows;
    kestrin::ActorChainDay m_chainDay;
    kestrin::RetainedRecords<kestrin::ScheduledActor> m_cast;
    kestrin::RetainedRecords<kestrin::ScheduledTransportation> m_transportations;
    kestrin::RetainedRecords<kestrin::ScheduledExtraTime> m_substitutes;
    kestrin::RetainedRecords<kestrin::Character> m_characters;
};

}  // namespace tarvo
