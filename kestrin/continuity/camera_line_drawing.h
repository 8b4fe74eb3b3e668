// A camera line as a drawing client holds it: the line, its live parts (cleaned of duplicates and
// in drawing order) and an undo and a redo history of those parts. The parts are objects of the
// drawing's own, outside the production's cache; a snapshot on either history holds the very part
// objects the line held when it was taken. The histories live in memory only, without a limit.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/camera_line.h"
#include "kestrin/records/camera_line_part.h"

#include <vector>

namespace kestrin {

class CameraLineDrawing {
public:
    using Parts = std::vector<CameraLinePartPtr>;

    CameraLineDrawing(Production& production, CameraLinePtr line);

    const CameraLinePtr& line() const { return m_line; }
    const Parts& parts() const { return m_parts; }
    Parts& parts() { return m_parts; }
    const std::vector<Parts>& undoHistory() const { return m_undo; }
    const std::vector<Parts>& redoHistory() const { return m_redo; }

    // Reads the line's live parts again. A part that starts where an earlier one starts (same
    // YStart, paragraph, percentage and LineType) is soft-deleted, with no delete group, and left
    // out; the rest are sorted by YStart. A file that can't be read leaves the parts as they were.
    void loadCameraLineParts();

    // Push a snapshot of the current parts.
    void addToUndo();
    void addToRedo();

    // Replace the current parts by the top snapshot of the undo (redo) history, in memory and in
    // the file, in one unit of work under one new delete group: the current parts are
    // soft-deleted, the snapshot's inserted under new keys in its order, and the current parts go
    // onto the other history. With an empty history nothing changes: replacing the parts by no
    // snapshot would delete the drawn line with nothing to bring back. Answers whether the parts
    // were replaced; a failed write changes nothing, in the file or in memory (logged).
    bool undoCameraLine();
    bool redoCameraLine();

private:
    bool restoreFrom(std::vector<Parts>& from, std::vector<Parts>& onto);

    Production& m_production;
    CameraLinePtr m_line;
    Parts m_parts;
    std::vector<Parts> m_undo;
    std::vector<Parts> m_redo;
};

}  // namespace kestrin
