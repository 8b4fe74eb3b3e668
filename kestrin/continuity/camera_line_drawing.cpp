/*
 * Holds the parts of one camera line while it is being drawn, with undo and redo stacks of whole
 * part lists. Construction loads the parts. A caller puts the current list on a stack with
 * addToUndo or addToRedo, and undoing or redoing swaps the current list for the top of one stack
 * and moves the old one to the other. Restoring also rewrites the rows in the database.
 */
#include "kestrin/continuity/camera_line_drawing.h"

#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>
#include <optional>

namespace kestrin {

namespace {

const FinderText kPartKeysOfLine(
    "SELECT CameraLinePartUUID FROM tblCameraLinePart WHERE CameraLineUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

CameraLineDrawing::CameraLineDrawing(Production& production, CameraLinePtr line)
    : m_production(production), m_line(std::move(line)) {
    loadCameraLineParts();
}

void CameraLineDrawing::loadCameraLineParts() {
    if (!m_line || isMissingContinuityTable(m_production, CameraLinePart::tableDef())) {
        return;
    }
    const std::optional<QStringList> keys =
        textsForQuery(m_production, kPartKeysOfLine, {m_line->cameraLineUUID()});
    // A failed read leaves the held parts as they were; an empty result goes on and yields an
    // empty list.
    if (!keys) {
        return;
    }
    Parts parts;
    for (const QString& key : *keys) {
        auto part = loadRecord<CameraLinePart>(m_production, key);
        const bool duplicate = std::any_of(parts.begin(), parts.end(), [&](const auto& held) {
            return sameDrawnStart(*held, *part);
        });
        // Loading can therefore write: of parts with the same drawn start, the first one read is
        // kept and the others are deleted.
        if (duplicate) {
            (void)part->deleteFromDatabaseWithGroupUUID(QString());
            continue;
        }
        parts.push_back(std::move(part));
    }
    sortByYStart(m_production, parts);
    m_parts = std::move(parts);
}

void CameraLineDrawing::addToUndo() {
    // Copies the list but shares the part objects, so call this before parts are added or removed.
    m_undo.push_back(m_parts);
}

void CameraLineDrawing::addToRedo() {
    m_redo.push_back(m_parts);
}

bool CameraLineDrawing::undoCameraLine() {
    return restoreFrom(m_undo, m_redo);
}

bool CameraLineDrawing::redoCameraLine() {
    return restoreFrom(m_redo, m_undo);
}

bool CameraLineDrawing::restoreFrom(std::vector<Parts>& from, std::vector<Parts>& onto) {
    if (from.empty()) {
        return false;
    }
    const QString group = stringWithUUID();
    // A copy, since the stack entry is popped below while the list is still needed.
    const Parts restored = from.back();
    UnitOfWork unit(m_production);
    // A rollback gives inserted parts their keys back but not their flags.
    std::vector<qint64> flagsBefore;
    for (const auto& part : restored) {
        flagsBefore.push_back(part->deletedFlagValue());
    }
    unit.onRollback([&restored, &flagsBefore] {
        for (size_t index = 0; index < restored.size(); ++index) {
            restored[index]->setDeletedFlagInMemory(flagsBefore[index]);
        }
    });
    // The current parts are deleted before the snapshot is inserted, because a part in both lists
    // must end up live. For current A, B and snapshot A, both are deleted, then A is inserted
    // again.
    for (const auto& part : m_parts) {
        if (!unit.softDelete(part, group)) {
            break;
        }
    }
    for (const auto& part : restored) {
        // A part object of both the current parts and the snapshot is live again under its new key.
        part->setDeletedFlagInMemory(0);
        if (!unit.insert(part)) {
            break;
        }
    }
    // Both loops stop at their first failure and leave it to the commit to report it. The stacks
    // and the held parts change only after success, so a failed undo can be tried again.
    if (!unit.commit()) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the camera line's parts were not restored");
        return false;
    }
    onto.push_back(m_parts);
    from.pop_back();
    m_parts = restored;
    return true;
}

}  // namespace kestrin
