// Reordering and renumbering characters by dragging them in the characters list: which rows may
// be dragged, where a drop is allowed, and the drop itself, which closes the gap behind the old
// place, moves the row, gives the character the number of its new place (with the type and, in a
// series, the episode of that place) and pushes the run below it. A drop is one transaction: all
// of its numbers are written or none, and no drop leaves two live characters of one type and
// episode with one number unless they shared it before.

#pragma once

#include "app/characters/character_rights.h"
#include "app/characters/character_rows.h"
#include "kestrin/core/unit_of_work.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tarvo {

// The parts of a number text the renumbering works with (12, 100X, X).
struct CharacterNumberText {
    // The text with letters trimmed from both ends ("12" of "12B").
    static QString digitPart(const QString& number);
    // The text with digits trimmed from both ends ("B" of "12B").
    static QString suffix(const QString& number);
    // The integer the text begins with; 0 when it does not begin with a digit.
    static qint64 value(const QString& number);
    static qint64 digitValue(const QString& number);
    // Whether the number has digits (letters-only numbers such as X do not).
    static bool isNumbered(const QString& number);
    // The value followed by the suffix: 12, 12B.
    static QString format(qint64 value, const QString& suffix);
};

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
    bool handleItem(const QString& text, int dropRow, int item, const WillMove& willMove,
                    const DidMove& didMove);
    qint64 startValue(const kestrin::CharacterType& type, kestrin::Character& dragged, int row);
    qint64 freeValue(qint64 value, const QString& suffix, const QString& characterTypeUUID,
                     const QString& episodeUUID, const QString& exceptUUID);
    bool setNumber(const kestrin::CharacterPtr& character, const QString& number);
    bool saveChanged(const kestrin::CharacterPtr& character);
    void remember(const kestrin::CharacterPtr& character);

    CharacterRows& m_rows;
    std::vector<kestrin::CharacterPtr> m_changed;
    // The numbers locked characters hold, by type and episode, read once per drop.
    QHash<QString, QSet<QString>> m_lockedNumbers;
    // The drop's unit of work while perform runs.
    kestrin::UnitOfWork* m_work = nullptr;
};

}  // namespace tarvo
