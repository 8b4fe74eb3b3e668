// The typed change events of strips, one object per open production
// (production.changes<StripChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace kestrin {

class StripChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoStripsDeletedNotification": the strips with these keys were deleted; lists of scenes
    // and strips load again.
    void stripsDeleted(const QStringList& stripUUIDs);
    // "tarvoStripTitleChangedNotification": the strip's title changed; an open editor of it shows
    // the new one.
    void stripTitleChanged(const QString& stripUUID);
    // "tarvoStripChangedNotification": a value, a part or the placement of the strip changed;
    // rows showing it are drawn again.
    void stripChanged(const QString& stripUUID);
    // "tarvoStripAddedForSceneNotification": a strip was made for the scene (or moved to the
    // boneyard, with no key); its strips list again.
    void stripAddedForScene(const QString& sceneUUID);
    // "tarvoStripRemovedForSceneNotification": a strip was taken off the scene.
    void stripRemovedForScene(const QString& sceneUUID);
    // "tarvoStripContinuityDayChangedNotification": the strip's continuity day changed.
    void stripContinuityDayChanged(const QString& stripUUID);
    // "tarvoStripHighlightsChangedNotification": the highlighted script ranges of the strip
    // changed.
    void stripHighlightsChanged(const QString& stripUUID);
    // "tarvoStripParticipantsChangedNotification": the crew of a strip's departments changed.
    void stripParticipantsChanged();
    // "tarvoStripTypesListChangedNotification": the production's strip types were added,
    // retitled, reordered or deleted; boxes that offer them list them anew.
    void stripTypesListChanged();
    // "tarvoStripTypeNameChangedNotification": the strip type (its department group) changed.
    void stripTypeNameChanged(const QString& departmentGroupUUID);
    // A strip's calendar event was written; views showing strips redraw. Emitted on the main
    // thread.
    void refreshStrips();
    // "tarvoStripEighthsChangedNotification": the strip's eighths changed.
    void stripEighthsChanged(const QString& stripUUID);
    // "tarvoCharacterStripsChangedNotification": the character was put on strips or taken off one.
    void characterStripsChanged(const QString& characterUUID);
    // "tarvoExtrasRolesChangedNotification": the extras of strips changed.
    void extrasRolesChanged();
    // The strip's departments were renumbered from its type.
    void stripTypeDepartmentSortOrderChange(const QString& stripUUID);
    // The production was read again from its file after another connection wrote to it (a script
    // import): any strip may differ from the record a view holds, which left the cache; views
    // showing strips read them again. Emitted on the main thread.
    void stripsReadAgain();
};

}  // namespace kestrin
