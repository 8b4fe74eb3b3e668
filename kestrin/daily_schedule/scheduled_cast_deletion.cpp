/*
 * Soft-deletes a scheduled actor or a scheduled extra together with the rows that hang on it,
 * through one CascadeTransaction per call whose commit gives the result. Both deletes look up
 * their root record first and return true at once when there is none. The extra is taken apart
 * from the leaves up, since the choice of which actors go with it depends on its links already
 * being deleted.
 */
#include "kestrin/daily_schedule/scheduled_cast_deletion.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"

namespace kestrin {

bool deleteScheduledActorUUID(Production& production, const QString& scheduledActorUUID) {
    const ScheduledActorPtr actor =
        retainRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    if (!actor) {
        return true;
    }
    RetainedRecords<ScheduledActor> held(production, RecordList<ScheduledActor>{actor});
    CascadeTransaction cascade(production, stringWithUUID(), "the scheduled actor delete");
    cascade.softDelete(*actor);
    cascade.deleteRetained<ScheduledExtraTime>([&](RecordList<ScheduledExtraTime>& list) {
        retainScheduledExtraTimesForScheduledExtraUUID(production, list, scheduledActorUUID);
    });
    held.release(true);
    return cascade.commit();
}

bool deleteScheduledExtraUUID(Production& production, const QString& scheduledExtraUUID) {
    const ScheduledExtraPtr extra =
        retainRecordForUUID<ScheduledExtra>(production, scheduledExtraUUID);
    if (!extra) {
        return true;
    }
    RetainedRecords<ScheduledExtra> held(production, RecordList<ScheduledExtra>{extra});
    CascadeTransaction cascade(production, stringWithUUID(), "the scheduled extra delete");

    RetainedRecords<ScheduledExtraTime> groups(production);
    retainScheduledExtraTimesForScheduledExtraUUID(production, groups.list(), scheduledExtraUUID);
    for (const auto& group : groups) {
        cascade.deleteRetained<ScheduledExtraScheduledActor>(
            [&](RecordList<ScheduledExtraScheduledActor>& list) {
                retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
                    production, list, group->scheduledExtraTimeUUID());
            });
        cascade.softDelete(*group);
    }
    groups.release(true);

    RetainedRecords<ScheduledActor> castAsExtras(production);
    retainScheduledActorsForStripBoardDayUUIDOfType(
        production, castAsExtras.list(), extra->stripBoardDayUUID(), kScheduledActorCastAsExtra);
    RetainedRecords<ScheduledActor> unlinked(production);
    // This test has to come after the loop over the groups, or it would still count this extra's
    // links and keep the actors cast here. An actor linked once here and once in another extra has
    // a count of 1 left and stays; one linked only here drops to 0 and goes.
    for (const auto& actor : castAsExtras) {
        if (!anyScheduledExtraScheduledActorsForScheduledActorUUID(production,
                                                                   actor->scheduledActorUUID())) {
            unlinked.list().push_back(actor);
        }
    }
    // The unlinked ones move over with their uses; the kept ones are given back as they are.
    std::erase_if(castAsExtras.list(), [&unlinked](const ScheduledActorPtr& actor) {
        // Without the erase, the release below would give back as kept an actor that is about to
        // be deleted. With link counts 0, 1 and 0, the first and third actors move over and the
        // second stays.
        return listContainsUUID(unlinked.list(), actor->key());
    });
    castAsExtras.release(false);
    cascade.deleteAll(unlinked);

    cascade.softDelete(*extra);
    held.release(true);
    return cascade.commit();
}

}  // namespace kestrin
