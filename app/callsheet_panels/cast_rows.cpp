// The cast pane's rows, read from the day's records.

#include "app/callsheet_panels/cast_rows.h"

#include "app/callsheet_panels/actor_row_head_shot.h"
#include "app/callsheet_panels/tr.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>
#include <QHash>

namespace tarvo {

namespace {

// A UUID that finds no actor record gives an empty name; for a linked ready time the model then
// shows the plain "Linked" title.
QString callSheetNameOf(kestrin::Production& production, const QString& actorUUID) {
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(production, actorUUID);
    return actor ? kestrin::nameForCallSheet(*actor) : QString();
}

// Leaves the kind at its default, Divider, and every record pointer null, so a reader has to test
// the kind before it follows one.
CastRow divider(const char* title) {
    CastRow row;
    row.text = callsheet_panels::Tr::tr(title);
    return row;
}

}  // namespace

CastRows::CastRows(kestrin::Production& production)
    : m_production(&production),
      m_cast(production),
      m_transportations(production),
      m_substitutes(production),
      m_characters(production) {}

// The rows go first because they point to the same records that the four lists then give back. A
// pointer taken from at() is dead after this. The chain day is not reset and keeps the values last
// read.
void CastRows::clear() {
    m_rows.clear();
    m_cast.release();
    m_transportations.release();
    m_substitutes.release();
    m_characters.release();
}

// Clears before it looks the day up, so an unknown day leaves an empty pane and not the rows of
// the day before.
void CastRows::load(const QString& stripBoardDayUUID) {
    clear();
    const auto day = kestrin::getStripBoardDayForUUID(*m_production, stripBoardDayUUID);
    if (!day) {
        return;
    }
    m_chainDay = kestrin::actorChainDayFor(*m_production, *day);
    kestrin::retainScheduledActorsForStripBoardDayUUIDOfType(
        *m_production, m_cast.list(), stripBoardDayUUID, kestrin::kScheduledCast);
    // Fills in the number that playsNumberedCharacter() tests, and does so before the sort by
    // character number.
    kestrin::setLowestCharacterNumbersForStripBoardDayUUID(*m_production, m_cast.list(),
                                                           stripBoardDayUUID);
    kestrin::sortScheduledActorsByCharacterNumber(m_cast.list());
    // The day's transport lines and substitute groups in one read each; an actor shows the one
    // read first of each.
    kestrin::retainCastScheduledTransportationsForStripBoardDayUUID(
        *m_production, m_transportations.list(), stripBoardDayUUID);
    kestrin::retainSubstituteGroupsForStripBoardDayUUID(*m_production, m_substitutes.list(),
                                                        stripBoardDayUUID);
    QHash<QString, kestrin::ScheduledTransportationPtr> lines;
    for (const auto& line : m_transportations) {
        if (!lines.contains(line->entityUUID())) {
            lines.insert(line->entityUUID(), line);
        }
    }
    QHash<QString, kestrin::ScheduledExtraTimePtr> groups;
    for (const auto& group : m_substitutes) {
        const QString slot = group->scheduledExtraUUID() + QString::number(group->specialtyType());
        if (!groups.contains(slot)) {
            groups.insert(slot, group);
        }
    }
    for (const auto& actor : m_cast) {
        CastRow row;
        row.kind = CastRow::Kind::Actor;
        row.actor = actor;
        // An actor whose person record is not found still gets a row, with no name, no head shot
        // and no Notify button.
        if (const auto person =
                kestrin::getRecordForUUID<kestrin::Actor>(*m_production, actor->actorUUID())) {
            row.actorName = kestrin::nameForCallSheet(*person);
            row.sharesData = person->dataSharingStatus() == kestrin::kDataSharingSharing;
            row.headShot = actorRowHeadShot(*m_production, *person);
        }
        if (actor->readyTimeType() == kestrin::kReadyTimeLinked) {
            row.linkedActorName = callSheetNameOf(*m_production, actor->readyTimeLinkToUUID());
        }
        const auto line = lines.value(actor->scheduledActorUUID());
        row.hasTransportation = line != nullptr;
        m_rows.push_back(row);
        if (line) {
            // The line and group rows start as copies of the actor row, so they carry its actor,
            // name and sharesData too. Code that means the actor itself must also test the kind.
            CastRow lineRow = row;
            lineRow.kind = CastRow::Kind::Transportation;
            lineRow.transportation = line;
            m_rows.push_back(lineRow);
        }
        for (const qint64 specialty : {kestrin::kStandInGroup, kestrin::kPhotoDoubleGroup}) {
            if (const auto group =
                    groups.value(actor->scheduledActorUUID() + QString::number(specialty))) {
                CastRow groupRow = row;
                groupRow.kind = CastRow::Kind::Substitute;
                groupRow.substitute = group;
                m_rows.push_back(groupRow);
            }
        }
    }
    kestrin::retainCharactersWithNoActorForStripBoardDayUUID(*m_production, m_characters.list(),
                                                             stripBoardDayUUID);
    // With no uncast character neither title is added, so the pane then has no divider at all.
    if (m_characters.list().empty()) {
        return;
    }
    kestrin::sortCharactersByTypeCharacterNumber(*m_production, m_characters.list());
    // Goes in front once the cast is complete and moves each row down by one. Two actors without
    // lines or groups and one uncast character give five rows: title, two actors, title,
    // character.
    m_rows.insert(m_rows.begin(), divider(kActorsCastTitle));
    m_rows.push_back(divider(kActorsNotCastTitle));
    for (const auto& character : m_characters) {
        CastRow row;
        row.kind = CastRow::Kind::Character;
        row.character = character;
        m_rows.push_back(row);
    }
}

// The pointer leads into the row vector and holds only until the next load() or clear().
const CastRow* CastRows::at(int row) const {
    return row >= 0 && row < count() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

// The kind test comes first: line and group rows carry the same actor, and divider and character
// rows have none to ask.
int CastRows::rowOfScheduledActor(const QString& scheduledActorUUID) const {
    for (int row = 0; row < count(); ++row) {
        const CastRow& cast = m_rows[static_cast<size_t>(row)];
        if (cast.kind == CastRow::Kind::Actor &&
            cast.actor->scheduledActorUUID() == scheduledActorUUID) {
            return row;
        }
    }
    return -1;
}

}  // namespace tarvo
