// The rows of the extras pane for one shoot day: per extra type (in the call-sheet order of the
// day's extras) its header, its notes under a "Notes" label when it has any, then each time group
// in ready order followed by the extra actors booked into it, by name. Holds one use of each record
// until it reads again or goes.

#pragma once

#include "kestrin/cast/actor_day_status.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"

#include <QImage>
#include <QString>
#include <vector>

namespace tarvo {

// What the header row of an extra type shows.
struct ExtraTypeHeading {
    QString title;
    qint64 needed = 0;  // what the day's strips need of the type
    qint64 cast = 0;    // actors booked into its groups
    QString strips;     // the day's strips that need it, by title, joined by ","
    QString place;      // the type's report/pick-up place
    QString time;       // the type's report/pick-up time, short style
};

// What an extra actor's row shows of the actor (the scheduled actor row's summary form). A cast
// actor (ShootDayActorType 1) also shows their day: Day-Out-of-Days code, report/pick-up place
// and time, hair/make-up and ready times, the characters and strips they play on the day, and
// their stand-in's place and time when they have one.
struct ExtraActorSummary {
    QString name;
    QString agent;
    QString phone;
    QString agentPhone;
    QString contractSigned;   // short date style
    QString notes;            // the scheduled actor's
    QString day;              // a cast actor's day, as one line; "" for an actor cast as an extra
    bool sharesData = false;  // the actor shares data (DataSharingStatus 3): Notify shows
    QImage headShot;          // the actor's head shot; null for the generic user image
};

// The summary of the scheduled actor on its day; a cast actor's code comes from `statuses` when
// they are those of the actor's day, else from a read of its own.
ExtraActorSummary extraActorSummary(kestrin::Production& production,
                                    const kestrin::ScheduledActor& scheduledActor,
                                    const kestrin::DayOutOfDaysStatuses* statuses = nullptr);

struct ExtrasRow {
    enum class Kind { Header, NotesLabel, Note, TimeGroup, ExtraActor };
    Kind kind = Kind::Header;
    kestrin::ScheduledExtraPtr extra;  // the block's scheduled extra, on every row
    kestrin::NotePtr note;
    kestrin::ScheduledExtraTimePtr group;  // a time group; an extra actor's group
    kestrin::ScheduledExtraScheduledActorPtr extraActor;
    bool firstGroup = false;   // the type's first time group: it cannot be removed
    qint64 actorCount = 0;     // a time group's booked extra actors
    ExtraTypeHeading heading;  // header rows
    ExtraActorSummary actor;   // extra actor rows
};

// The heading of a scheduled extra on a day (also read by tests of the header row).
ExtraTypeHeading extraTypeHeading(kestrin::Production& production,
                                  const kestrin::ScheduledExtra& extra);

// Main thread only.
class ExtrasRows {
public:
    explicit ExtrasRows(kestrin::Production& production);

    // Reads the day's rows again, with the notes public or private to the participant; an empty
    // key leaves none.
    void load(const QString& stripBoardDayUUID, const QString& participantUUID);
    // Gives every record back.
    void clear();
    // Counts each time group's extra actors again.
    void recount();
    // Reads the summary of the scheduled actor's extra actor rows again; answers those rows.
    std::vector<int> refreshExtraActor(const QString& scheduledActorUUID);
    // Reads the heading of the scheduled extra's header row again; answers that row, -1 for none.
    int refreshHeader(const QString& scheduledExtraUUID);

    // The pane's own changes, shown in place until the rows are read again:
    // the scheduled extra's new time group, after its last group's extra actors;
    void insertGroup(const QString& scheduledExtraUUID, const QString& scheduledExtraTimeUUID);
    // a removed later group's row goes, its extra actors' rows staying where they are, now in the
    // group above;
    void removeGroup(const QString& scheduledExtraTimeUUID);
    // a deleted note's row goes, the notes label staying;
    void removeNote(const QString& noteUUID);
    // the extra actor's row taken out at `from` and put at `to`, in `group`.
    void moveExtraActor(int from, int to, const kestrin::ScheduledExtraTimePtr& group);
    // the note's row taken out at `from` and put at `to`.
    void moveNote(int from, int to);

    int count() const { return static_cast<int>(m_rows.size()); }
    const ExtrasRow* at(int row) const;
    // The row of the time group, the extra actor (its link's key), the note or the header of the
    // scheduled extra; -1 for none.
    int rowOfGroup(const QString& scheduledExtraTimeUUID) const;
    int rowOfExtraActor(const QString& scheduledExtraScheduledActorUUID) const;
    int rowOfNote(const QString& noteUUID) const;
    int rowOfHeader(const QString& scheduledExtraUUID) const;
    // The time group a drop above `row` lands in: the row above when it is a group, or that
    // row's group when it is an extra actor; null otherwise.
    kestrin::ScheduledExtraTimePtr groupAbove(int row) const;
    // The scheduled extra's notes in row order.
    kestrin::RecordList<kestrin::Note> notesOf(const QString& scheduledExtraUUID) const;

private:
    // Moves the row at `from` to `to` when it is of that kind; false when nothing moved.
    bool moveRow(int from, int to, ExtrasRow::Kind kind);
    void appendBlock(const kestrin::ScheduledExtraPtr& extra, const QString& participantUUID,
                     const kestrin::DayOutOfDaysStatuses& statuses);

    kestrin::Production* m_production;
    std::vector<ExtrasRow> m_rows;
    kestrin::RetainedRecords<kestrin::ScheduledExtra> m_extras;
    kestrin::RetainedRecords<kestrin::Note> m_notes;
    kestrin::RetainedRecords<kestrin::ScheduledExtraTime> m_groups;
    kestrin::RetainedRecords<kestrin::ScheduledExtraScheduledActor> m_extraActors;
};

}  // namespace tarvo
