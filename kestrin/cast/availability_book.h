// What the availability checks of many strips read alike, each read once and kept until forgotten:
// the locations, characters and actors the strips name, and the availability windows of each
// location and actor in the order the checks take them. The records are held with one use each,
// so a change made to them through the record engine is what the checks see; the windows are read
// again only after forget(), which a holder calls on CalendarChanges::availabilityChanged.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/entity_availability_date.h"
#include "kestrin/records/location.h"

#include <QHash>
#include <QString>

namespace kestrin {

// Main thread only; the production outlives it.
class AvailabilityBook {
public:
    explicit AvailabilityBook(Production& production);
    ~AvailabilityBook();
    AvailabilityBook(const AvailabilityBook&) = delete;
    AvailabilityBook& operator=(const AvailabilityBook&) = delete;

    Production& production() const { return m_production; }
    // The live record of the key, or none (also for an empty key).
    const LocationPtr& location(const QString& key);
    const CharacterPtr& character(const QString& key);
    const ActorPtr& actor(const QString& key);
    // The entity's windows as retainSortedEntityAvailabilityDatesForEntityUUID gives them.
    const RecordList<EntityAvailabilityDate>& windowsOf(const QString& entityUUID);

    // Gives every record back; the next question reads again.
    void forget();

private:
    template <class R>
    const std::shared_ptr<R>& kept(QHash<QString, std::shared_ptr<R>>& kept, const QString& key);

    Production& m_production;
    QHash<QString, LocationPtr> m_locations;
    QHash<QString, CharacterPtr> m_characters;
    QHash<QString, ActorPtr> m_actors;
    QHash<QString, RecordList<EntityAvailabilityDate>> m_windows;
};

}  // namespace kestrin
