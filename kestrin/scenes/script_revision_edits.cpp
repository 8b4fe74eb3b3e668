/*
 * Creates a script revision for an episode and changes the title or date of an existing one. The
 * functions write through the unit of work they are given and leave the commit to the caller. A
 * new revision starts from newScriptRevision and is placed after the episode's live ones.
 */
#include "kestrin/scenes/script_revision_edits.h"

#include "kestrin/core/record_change.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/scenes/script_revision_repository.h"

#include <algorithm>

namespace kestrin {

ScriptRevisionPtr addScriptRevision(Production& production, UnitOfWork& work,
                                    const QString& episodeUUID) {
    // Starting from 0 gives an episode's first revision order 1. Live orders 1, 2 and 5 give 6, as
    // gaps are not filled.
    qint64 lastOrder = 0;
    {
        RetainedRecords<ScriptRevision> revisions(production);
        retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
        for (const auto& revision : revisions) {
            lastOrder = std::max(lastOrder, revision->importOrder());
        }
    }
    auto revision = newScriptRevision();
    revision->setProductionUUID(production.productionUUID());
    revision->setTitle(localizedString(QStringLiteral("NEW REVISION")));
    revision->setImportOrder(lastOrder + 1);
    revision->setEpisodeUUID(episodeUUID);
    return work.insert(revision) ? revision : nullptr;
}

bool setScriptRevisionTitle(UnitOfWork& work, const ScriptRevisionPtr& revision,
                            const QString& title) {
    return writeRecordChange(work, revision,
                             [&](ScriptRevision& record) { record.setTitle(title); });
}

bool setScriptRevisionDate(UnitOfWork& work, const ScriptRevisionPtr& revision,
                           const QString& date) {
    return writeRecordChange(work, revision,
                             [&](ScriptRevision& record) { record.setRevisionDate(date); });
}

}  // namespace kestrin
