// Reordering and renumbering characters by dragging them in the characters list: which rows may
// be dragged, where a drop is allowed, and the drop itself: the rows as keys handed to
// kestrin::dropCharacters (kestrin/cast/character_drop.h) in one unit of work, the rows following
// its moves. All of a drop's numbers are written or none.

#pragma once

#include "app/characters/character_rights.h"
#include "app/characters/character_rows.h"
#include "kestrin/cast/character_drop.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tarvo {

// A drag of the characters list, from its start to its end: the dragged rows' range.
struct CharacterDrag {
    int first = 0;
    int length = 0;
    std::vector<kestrin::CharacterPtr> characters;
    bool active() const { return !characters.empty(); }
};

enum class ReorderOutcome {
    Moved,    // every item was handled and the drop is written
    Nothing,  // no item named a character of the list: nothing changed
    Failed    // a write failed or the drop would give two characters one number: rolled back
};

// Main thread only; works on the list it is given.
class CharacterReorder {
public:
    // Told around each row move, so a model can move its row (from, to: indexes before the move).
    using WillMove = std::function<void(int from, int to)>;
    using DidMove = std::function<void()>;

    explicit CharacterReorder(CharacterRows& rows) : m_rows(rows) {}

    // The drag text of a row ("Character:<key>"), empty when the row may not be dragged: only
    // unlocked characters with a numbered number, and only by the file owner.
    static QString dragText(const CharacterRows& rows, int row, const CharacterRights& rights);
    // Whether a drag from the list may be dropped above row `dropRow` (onto a row when
    // `ontoRow`): never onto a row, at row 0, beside the dragged rows, directly under an episode
    // heading, nor an episode's character into another episode.
    bool dropAllowed(const CharacterDrag& drag, int dropRow, bool ontoRow) const;
    // Runs the drop of the drag texts above `dropRow`. On Failed every record is as it was in the
    // file and the caller rebuilds the list; `changed()` names the characters that were renumbered
    // or moved when the drop was written.
    ReorderOutcome perform(const QStringList& dragTexts, int dropRow, const WillMove& willMove = {},
                           const DidMove& didMove = {});
    const std::vector<kestrin::CharacterPtr>& changed() const { return m_changed; }

private:
    CharacterRows& m_rows;
    std::vector<kestrin::CharacterPtr> m_changed;
};

}  // namespace tarvo
