// Reordering and renumbering characters by dragging.

#include "app/characters/character_reorder.h"

#include "kestrin/core/unit_of_work.h"

namespace tarvo {

namespace {

// Stands before the colon in the drag text. perform takes the part between the first and second
// colon as the UUID, so this word must not contain a colon.
constexpr char kDragKind[] = "Character";

}  // namespace

// --- who drags and where -----------------------------------------------------------------------

QString CharacterReorder::dragText(const CharacterRows& rows, int row,
                                   const CharacterRights& rights) {
    const auto character = rows.characterAt(row);
    // An empty text means the row cannot be dragged: it is no character, its number is locked or
    // not a numbered one, or the user is not the file owner.
    if (!character || character->numberLockedFlag() == 1 || !rights.fileOwner ||
        !kestrin::CharacterNumberText::isNumbered(character->characterNumber())) {
        return QString();
    }
    return QStringLiteral("%1:%2").arg(QLatin1String(kDragKind), character->characterUUID());
}

bool CharacterReorder::dropAllowed(const CharacterDrag& drag, int dropRow, bool ontoRow) const {
    // dropRow names the gap above that row, so the row count itself is allowed and means the end
    // of the list. Gap 0, above everything, is refused.
    if (ontoRow || dropRow <= 0 || dropRow > m_rows.count()) {
        return false;
    }
    // Refuses the gaps inside and at both edges of the dragged block, where nothing would move.
    // With first 3 and length 2, gaps 3, 4 and 5 are refused, while 2 and 6 pass.
    if (!(dropRow < drag.first || dropRow > drag.first + drag.length)) {
        return false;
    }
    // The drag is tested here, before front() is read below. The gap directly under an episode row
    // is refused.
    if (!drag.active() || m_rows.isEpisodeRow(dropRow - 1)) {
        return false;
    }
    if (!m_rows.isSeries()) {
        return true;
    }
    const auto& dragged = drag.characters.front();
    // A character without an episode belongs to the whole series and may go under any heading.
    if (!dragged || dragged->episodeUUID().isEmpty()) {
        return true;
    }
    // Searched from the row above the gap, so a gap just before the next episode's heading still
    // counts as the end of the previous episode.
    const auto heading = m_rows.episodeAbove(dropRow - 1);
    return !heading || heading->episodeUUID().isEmpty() ||
           heading->episodeUUID() == dragged->episodeUUID();
}

// --- the drop ----------------------------------------------------------------------------------

ReorderOutcome CharacterReorder::perform(const QStringList& dragTexts, int dropRow,
                                         const WillMove& willMove, const DidMove& didMove) {
    using Kind = kestrin::CharacterListLine::Kind;
    m_changed.clear();
    QList<kestrin::CharacterListLine> lines;
    // Headings are passed on as well as characters, because dropRow counts rows of the whole list.
    for (int row = 0; row < m_rows.count(); ++row) {
        if (const auto episode = m_rows.episodeAt(row)) {
            lines.append({Kind::Episode, episode->episodeUUID()});
        } else if (const auto type = m_rows.typeAt(row)) {
            lines.append({Kind::Type, type->characterTypeUUID()});
        } else if (const auto character = m_rows.characterAt(row)) {
            lines.append({Kind::Character, character->characterUUID()});
        }
    }
    // A text that names no character keeps its place among the items.
    QStringList keys;
    // "Character:ABC" gives the key "ABC".
    for (const QString& text : dragTexts) {
        keys.append(text.contains(QLatin1Char(':')) ? text.section(QLatin1Char(':'), 1, 1)
                                                    : QString());
    }
    kestrin::UnitOfWork work(m_rows.production());
    const kestrin::CharacterDropResult result = kestrin::dropCharacters(
        m_rows.production(), lines, keys, dropRow, work,
        [&](int from, int to) {
            // Runs for each single move, with willMove before the row changes and didMove after
            // it; either callback may be empty.
            if (willMove) {
                willMove(from, to);
            }
            m_rows.moveRow(from, to);
            if (didMove) {
                didMove();
            }
        },
        m_changed);
    // Leaves before the commit, as there is nothing to store.
    if (result == kestrin::CharacterDropResult::Nothing) {
        return ReorderOutcome::Nothing;
    }
    if (result == kestrin::CharacterDropResult::Refused || !work.commit()) {
        // The cached records take their stored values again, so every holder sees the file.
        work.rollback();
        // Nothing was stored, so no character may be reported as changed.
        m_changed.clear();
        return ReorderOutcome::Failed;
    }
    return ReorderOutcome::Moved;
}

}  // namespace tarvo
