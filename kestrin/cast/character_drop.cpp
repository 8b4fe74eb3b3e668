/*
 * Reorders and renumbers the lines of a character list when characters are dropped at a new place.
 * dropCharacters builds one Drop, which reads the characters and types once, and calls handle for
 * each key in turn; handle closes the gap, moves the line, picks the new number and pushes the run
 * below. The lines and the full character list hold the same record objects, so an edit shows in
 * both and the final check for shared numbers works in memory. The keys go strictly one after
 * another, because each move shifts the indexes the next one starts from.
 */
#include "kestrin/cast/character_drop.h"

#include "kestrin/cast/character_numbering.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/character_type.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace kestrin {

// --- number texts ------------------------------------------------------------------------------

QString CharacterNumberText::digitPart(const QString& number) {
    return characterNumberWithoutEndLetters(number);
}

QString CharacterNumberText::suffix(const QString& number) {
    return characterNumberWithoutEndDigits(number);
}

// The empty test has to come first, because at(0) may not be called on an empty text.
qint64 CharacterNumberText::value(const QString& number) {
    return number.isEmpty() || !number.at(0).isDigit() ? 0 : leadingCharacterNumber(number);
}

// Also reads a number with letters in front: "A12B" has the digit part "12" and gives 12, where
// value() finds no leading digit and gives 0.
qint64 CharacterNumberText::digitValue(const QString& number) {
    return value(digitPart(number));
}

bool CharacterNumberText::isNumbered(const QString& number) {
    return !digitPart(number).isEmpty();
}

QString CharacterNumberText::format(qint64 value, const QString& suffix) {
    return QString::number(value) + suffix;
}

// --- the drop ----------------------------------------------------------------------------------

namespace {

using N = CharacterNumberText;

// The line break keeps the two keys apart; without it "ab" with "c" and "a" with "bc" would make
// the same group.
QString groupKey(const QString& characterTypeUUID, const QString& episodeUUID) {
    return characterTypeUUID + QLatin1Char('\n') + episodeUUID;
}

// The numbers two or more live characters of one type and episode share, as "<type>\n<episode>\n
// <number>".
QSet<QString> sharedNumbers(const RecordList<Character>& characters) {
    // The first holder of a number goes to seen, a second one puts the key in shared, and a third
    // changes nothing. The result tells which numbers are shared, not by how many.
    QSet<QString> seen;
    QSet<QString> shared;
    for (const auto& character : characters) {
        const QString key = groupKey(character->characterTypeUUID(), character->episodeUUID()) +
                            QLatin1Char('\n') + character->characterNumber();
        if (seen.contains(key)) {
            shared.insert(key);
        } else {
            seen.insert(key);
        }
    }
    return shared;
}

// The lines with their records, moved as the drop goes.
struct Line {
    CharacterListLine::Kind kind;
    QString key;
    CharacterTypePtr type;
    CharacterPtr character;
};

// Keeps references to the caller's lines, callback and changed list, so it must not outlive the
// dropCharacters call. m_lines and m_lineKeys match index for index, and move() is the one place
// that reorders them.
class Drop {
public:
    Drop(Production& production, QList<CharacterListLine>& lines, UnitOfWork& unitOfWork,
         const std::function<void(int, int)>& moved, std::vector<CharacterPtr>& changed)
        : m_production(production),
          m_lineKeys(lines),
          m_work(unitOfWork),
          m_moved(moved),
          m_changed(changed),
          m_everyone(production),
          m_types(production) {
        m_everyone.retainAll();
        m_types.retainAll();
        QHash<QString, CharacterPtr> characters;
        for (const auto& character : m_everyone) {
            characters.insert(character->characterUUID(), character);
            // Each entry puts the holder's key before the number, so that freeValue can leave out
            // the character it is numbering.
            if (character->numberLockedFlag() != 0) {
                m_lockedNumbers[groupKey(character->characterTypeUUID(), character->episodeUUID())]
                    .insert(character->characterUUID() + QLatin1Char('\n') +
                            character->characterNumber());
            }
        }
        QHash<QString, CharacterTypePtr> types;
        for (const auto& type : m_types) {
            types.insert(type->characterTypeUUID(), type);
        }
        for (const CharacterListLine& line : lines) {
            // A key that matches no loaded record leaves a null pointer, and the walks then treat
            // the line as neither a type nor a character.
            m_lines.push_back(
                {line.kind, line.key,
                 line.kind == CharacterListLine::Kind::Type ? types.value(line.key) : nullptr,
                 line.kind == CharacterListLine::Kind::Character ? characters.value(line.key)
                                                                 : nullptr});
        }
    }

    const RecordList<Character>& everyone() const { return m_everyone.list(); }
    bool handle(const QString& characterUUID, int dropLine, int item);

private:
    int count() const { return static_cast<int>(m_lines.size()); }
    // Null for a heading and for an index outside the list, so handle can ask for the line before
    // or after a place without testing the range itself.
    CharacterPtr characterAt(int line) const {
        return line >= 0 && line < count() ? m_lines[static_cast<size_t>(line)].character : nullptr;
    }
    CharacterTypePtr typeAt(int line) const {
        return line >= 0 && line < count() ? m_lines[static_cast<size_t>(line)].type : nullptr;
    }
    bool isEpisodeLine(int line) const {
        return line >= 0 && line < count() &&
               m_lines[static_cast<size_t>(line)].kind == CharacterListLine::Kind::Episode;
    }
    // The key of the nearest episode heading at or above the line; empty for none.
    QString episodeAbove(int line) const {
        // An index past the end is clamped to the last line. A heading with an empty key ends the
        // walk too, and gives the same empty text as no heading at all.
        for (int index = std::min(line, count() - 1); index >= 0; --index) {
            if (isEpisodeLine(index)) {
                return m_lines[static_cast<size_t>(index)].key;
            }
        }
        return QString();
    }
    // Searched anew for each dropped character, as earlier moves shift the lines. The -1 for an
    // unknown key becomes a null character in characterAt, and handle then answers false.
    int lineOf(const QString& characterUUID) const {
        for (int line = 0; line < count(); ++line) {
            if (const auto character = characterAt(line);
                character && character->characterUUID() == characterUUID) {
                return line;
            }
        }
        return -1;
    }
    // `to` is the index after the move, which is also how QList::move reads it: with A B C D,
    // move(0, 2) gives B C A D. The callback comes before the range test, so it also hears a move
    // that stays in place.
    void move(int from, int to) {
        if (m_moved) {
            m_moved(from, to);
        }
        if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) {
            return;
        }
        const Line line = m_lines[static_cast<size_t>(from)];
        m_lines.erase(m_lines.begin() + from);
        m_lines.insert(m_lines.begin() + to, line);
        m_lineKeys.move(from, to);
    }

    // Lists a character once, however often it is renumbered in one drop. It is called before the
    // first setter touches the record.
    void remember(const CharacterPtr& character) {
        if (std::find(m_changed.begin(), m_changed.end(), character) == m_changed.end()) {
            m_changed.push_back(character);
        }
        m_work.touch(character);
    }
    bool saveChanged(const CharacterPtr& character) {
        remember(character);
        return m_work.save(character);
    }
    bool setNumber(const CharacterPtr& character, const QString& number) {
        remember(character);
        character->setCharacterNumber(number);
        return m_work.save(character);
    }
    qint64 freeValue(qint64 value, const QString& suffix, const QString& characterTypeUUID,
                     const QString& episodeUUID, const QString& exceptUUID) const;
    qint64 startValue(const CharacterType& type, Character& dragged, int line);

    Production& m_production;
    QList<CharacterListLine>& m_lineKeys;
    UnitOfWork& m_work;
    const std::function<void(int, int)>& m_moved;
    std::vector<CharacterPtr>& m_changed;
    RetainedRecords<Character> m_everyone;
    RetainedRecords<CharacterType> m_types;
    std::vector<Line> m_lines;
    // Initialised from m_production, which is declared above it and therefore already set.
    const bool m_series = m_production.productionType() == kSeriesProductionType;
    // The numbers locked characters hold, by type and episode.
    QHash<QString, QSet<QString>> m_lockedNumbers;
};

// Counts up from `value` until no other locked character of the group holds the formatted text.
// With "13" and "14" locked, 13 without a suffix gives 15, while 13 with suffix "A" stays 13,
// since "13A" is another text. Numbers of unlocked characters are not avoided here; the push in
// handle moves those on.
qint64 Drop::freeValue(qint64 value, const QString& suffix, const QString& characterTypeUUID,
                       const QString& episodeUUID, const QString& exceptUUID) const {
    // The numbers that locked characters of the group hold are never handed out again.
    QSet<QString> locked;
    for (const QString& entry : m_lockedNumbers.value(groupKey(characterTypeUUID, episodeUUID))) {
        if (!entry.startsWith(exceptUUID + QLatin1Char('\n')) || exceptUUID.isEmpty()) {
            locked.insert(entry.section(QLatin1Char('\n'), 1));
        }
    }
    while (locked.contains(N::format(value, suffix))) {
        ++value;
    }
    return value;
}

// Gives the first number to try under a type heading. In the episode case it also writes the
// episode of the line into `dragged`, so callers must read the dragged character's episode only
// after this call.
qint64 Drop::startValue(const CharacterType& type, Character& dragged, int line) {
    switch (m_production.productionType()) {
        case 1:
            return type.firstNumber();
        case 2: {
            dragged.setEpisodeUUID(episodeAbove(line));
            if (dragged.episodeUUID().isEmpty()) {
                return type.firstNumber();
            }
            const qint64 start = longLongValue(settingValueForKey(
                m_production, QString::fromLatin1(TRStartingEpisodeCharacterNumber)));
            const qint64 highest =
                maxCharacterNumberForCharacterTypeForEpisodeUUID(m_production, type, QString());
            // With a configured start of 100, a highest number of 60 gives 100 and a highest of
            // 140 gives 141.
            return highest <= start ? start : highest + 1;
        }
        default:
            return 0;
    }
}

// Gives false only when the key names no character of the lines. A failed save still returns true,
// and dropCharacters learns of it from the unit's ok(). In a run 1 to 5, dragging 4 above 2 first
// turns 5 into 4; the dragged one takes 2, and the push turns 2, 3 and 4 into 3, 4 and 5.
bool Drop::handle(const QString& characterUUID, int dropLine, int item) {
    const int from = lineOf(characterUUID);
    const CharacterPtr dragged = characterAt(from);
    if (!dragged) {
        return false;
    }
    const qint64 oldValue = N::value(dragged->characterNumber());
    const int to = from < dropLine + item ? dropLine - 1 : dropLine + item;

    // Close the gap behind the old place: the run below it moves up by one.
    qint64 previous = oldValue;
    // Runs before the move, while the old neighbours still follow the old place. With 5 dragged
    // away from 6, 7 and 9, the 6 becomes 5, the 7 becomes 6, and the 9 ends the run because 8 was
    // expected.
    for (int line = from + 1; line < count(); ++line) {
        const auto next = characterAt(line);
        if (!next || next->numberLockedFlag() == 1 || !N::isNumbered(next->characterNumber())) {
            break;
        }
        const qint64 value = N::value(next->characterNumber());
        if (value != previous + 1) {
            break;
        }
        if (!setNumber(next, N::format(value - 1, N::suffix(next->characterNumber())))) {
            return true;
        }
        // Holds the number from before the change, as the next line is compared with the old
        // sequence.
        previous = value;
    }
    qint64 value = previous;

    move(from, to);
    remember(dragged);

    // The number of the new place, from the numbered neighbour above (or the type's start), or
    // the number of the character below it.
    const auto takeFromAbove = [&]() {
        for (int line = to - 1; line >= 0; --line) {
            if (const auto above = characterAt(line)) {
                // Letters-only numbers such as X give nothing to count on from, so the walk goes
                // on above them. Below "12B" the dragged character would get "13B", or the next
                // number no locked character holds.
                if (!N::isNumbered(above->characterNumber())) {
                    continue;
                }
                dragged->setCharacterTypeUUID(above->characterTypeUUID());
                const QString suffix = N::suffix(above->characterNumber());
                value = N::value(above->characterNumber()) + 1;
                value = freeValue(value, suffix, above->characterTypeUUID(),
                                  m_series ? dragged->episodeUUID() : above->episodeUUID(),
                                  dragged->characterUUID());
                dragged->setCharacterNumber(N::format(value, suffix));
                return;
            }
            if (const auto type = typeAt(line)) {
                dragged->setCharacterTypeUUID(type->characterTypeUUID());
                // Must come before freeValue, which looks up the locked numbers by the episode
                // this call may have set.
                value = startValue(*type, *dragged, line);
                value = freeValue(value, type->suffix(), type->characterTypeUUID(),
                                  dragged->episodeUUID(), dragged->characterUUID());
                dragged->setCharacterNumber(N::format(value, type->suffix()));
                return;
            }
            // The walk does not cross into the section above: the dragged character keeps its
            // number and `value` stays as it was.
            if (isEpisodeLine(line)) {
                return;
            }
        }
    };
    if (m_series) {
        // The episode of the new place comes first, so the walks below compare with it: else the
        // push compares with the old episode, and a series-wide character dropped into an
        // episode's run pushes nobody and shares a number with it.
        dragged->setEpisodeUUID(episodeAbove(to - 1));
    }
    // Moved down, the character counts on from what is above it; moved up, it takes over the
    // number of the character below, which the push then raises.
    if (from < to) {
        if (const auto type = typeAt(to - 1)) {
            dragged->setCharacterTypeUUID(type->characterTypeUUID());
            value = startValue(*type, *dragged, to - 1);
            value = freeValue(value, type->suffix(), type->characterTypeUUID(),
                              dragged->episodeUUID(), dragged->characterUUID());
            dragged->setCharacterNumber(N::format(value, type->suffix()));
        } else {
            takeFromAbove();
        }
    } else {
        const auto below = characterAt(to + 1);
        if (below && N::isNumbered(below->characterNumber())) {
            // A locked number cannot be pushed away, so the letter keeps the two texts apart:
            // above a locked "5" the dragged character becomes "5A".
            dragged->setCharacterNumber(below->numberLockedFlag() == 1
                                            ? below->characterNumber() + QLatin1Char('A')
                                            : below->characterNumber());
            dragged->setCharacterTypeUUID(below->characterTypeUUID());
            dragged->setEpisodeUUID(below->episodeUUID());
            value = N::value(below->characterNumber());
        } else {
            takeFromAbove();
        }
    }
    if (!saveChanged(dragged)) {
        return true;
    }

    // Push the run after the new place: each character numbered like the last handed-out number
    // takes the next free one; locked ones and other episodes' are passed over.
    for (int line = to + 1; line < count(); ++line) {
        const auto next = characterAt(line);
        if (!next) {
            break;
        }
        if (next->numberLockedFlag() != 0 || next->episodeUUID() != dragged->episodeUUID()) {
            continue;
        }
        // Compares digits only, so "5B" is pushed like "5" and becomes "6B". After a dragged 5,
        // the run 5, 6, 8 becomes 6, 7, 8: the 8 does not equal the 7 handed out last, and the
        // push ends there.
        if (N::digitValue(next->characterNumber()) != value) {
            break;
        }
        const QString suffix = N::suffix(next->characterNumber());
        value = freeValue(value + 1, suffix, next->characterTypeUUID(), next->episodeUUID(),
                          next->characterUUID());
        if (!setNumber(next, N::format(value, suffix))) {
            return true;
        }
    }
    return true;
}

}  // namespace

CharacterDropResult dropCharacters(Production& production, QList<CharacterListLine>& lines,
                                   const QStringList& characterUUIDs, int dropLine,
                                   UnitOfWork& unitOfWork,
                                   const std::function<void(int from, int to)>& moved,
                                   std::vector<CharacterPtr>& changed) {
    // A drop may not make two characters of one type and episode share a number they did not
    // share before, also with characters the list does not show (a search hides some). Every
    // live character is read once and compared in memory before and after: the drop changes
    // only these records.
    Drop drop(production, lines, unitOfWork, moved, changed);
    // Has to be taken before the first handle call, which changes these same records in place.
    const QSet<QString> sharedBefore = sharedNumbers(drop.everyone());
    bool handled = false;
    for (int item = 0; item < characterUUIDs.size() && unitOfWork.ok(); ++item) {
        // handle stands on the left so that it runs for each key, also after one has already been
        // handled.
        handled = drop.handle(characterUUIDs.at(item), dropLine, item) || handled;
    }
    if (!handled && unitOfWork.ok()) {
        return CharacterDropResult::Nothing;
    }
    // A number that two characters shared beforehand does not refuse the drop. If both "12"
    // holders were there already and a second "13" appears, only the 13 remains after the
    // subtraction and refuses it.
    if (!unitOfWork.ok() || !sharedNumbers(drop.everyone()).subtract(sharedBefore).isEmpty()) {
        return CharacterDropResult::Refused;
    }
    return CharacterDropResult::Moved;
}

}  // namespace kestrin
