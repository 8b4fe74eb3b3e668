// Reordering and renumbering characters by dragging.

#include "app/characters/character_reorder.h"

#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QSet>

namespace tarvo {

using kestrin::Character;
using kestrin::CharacterPtr;
using kestrin::RecordList;

namespace {

constexpr char kDragKind[] = "Character";

}  // namespace

// --- number texts ------------------------------------------------------------------------------

QString CharacterNumberText::digitPart(const QString& number) {
    qsizetype start = 0;
    qsizetype end = number.size();
    while (start < end && number.at(start).isLetter()) {
        ++start;
    }
    while (end > start && number.at(end - 1).isLetter()) {
        --end;
    }
    return number.mid(start, end - start);
}

QString CharacterNumberText::suffix(const QString& number) {
    qsizetype start = 0;
    qsizetype end = number.size();
    while (start < end && number.at(start).isDigit()) {
        ++start;
    }
    while (end > start && number.at(end - 1).isDigit()) {
        --end;
    }
    return number.mid(start, end - start);
}

qint64 CharacterNumberText::value(const QString& number) {
    return number.isEmpty() || !number.at(0).isDigit() ? 0
                                                       : kestrin::leadingCharacterNumber(number);
}

qint64 CharacterNumberText::digitValue(const QString& number) {
    return value(digitPart(number));
}

bool CharacterNumberText::isNumbered(const QString& number) {
    return !digitPart(number).isEmpty();
}

QString CharacterNumberText::format(qint64 value, const QString& suffix) {
    return QString::number(value) + suffix;
}

// --- who drags and where -----------------------------------------------------------------------

QString CharacterReorder::dragText(const CharacterRows& rows, int row,
                                   const CharacterRights& rights) {
    const auto character = rows.characterAt(row);
    if (!character || character->numberLockedFlag() == 1 || !rights.fileOwner ||
        !CharacterNumberText::isNumbered(character->characterNumber())) {
        return QString();
    }
    return QStringLiteral("%1:%2").arg(QLatin1String(kDragKind), character->characterUUID());
}

bool CharacterReorder::dropAllowed(const CharacterDrag& drag, int dropRow, bool ontoRow) const {
    if (ontoRow || dropRow <= 0 || dropRow > m_rows.count()) {
        return false;
    }
    if (!(dropRow < drag.first || dropRow > drag.first + drag.length)) {
        return false;
    }
    if (!drag.active() || m_rows.isEpisodeRow(dropRow - 1)) {
        return false;
    }
    if (!m_rows.isSeries()) {
        return true;
    }
    const auto& dragged = drag.characters.front();
    if (!dragged || dragged->episodeUUID().isEmpty()) {
        return true;
    }
    const auto heading = m_rows.episodeAbove(dropRow - 1);
    return !heading || heading->episodeUUID().isEmpty() ||
           heading->episodeUUID() == dragged->episodeUUID();
}

// --- the drop ----------------------------------------------------------------------------------

namespace {

QString groupKey(const QString& characterTypeUUID, const QString& episodeUUID) {
    return characterTypeUUID + QLatin1Char('\n') + episodeUUID;
}

// The numbers two or more live characters of one type and episode share, as "<type>\n<episode>\n
// <number>".
QSet<QString> sharedNumbers(const RecordList<Character>& characters) {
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

}  // namespace

ReorderOutcome CharacterReorder::perform(const QStringList& dragTexts, int dropRow,
                                         const WillMove& willMove, const DidMove& didMove) {
    m_changed.clear();
    m_lockedNumbers.clear();
    kestrin::Production& production = m_rows.production();
    // A drop may not make two characters of one type and episode share a number they did not
    // share before, also with characters the list does not show (a search hides some). Every
    // live character is read once (the list's are cached already) and compared in memory before
    // and after: the drop changes only cached records, and only through this list.
    kestrin::RetainedRecords<Character> everyone(production);
    everyone.retainAll();
    const QSet<QString> sharedBefore = sharedNumbers(everyone.list());
    for (const auto& character : everyone) {
        if (character->numberLockedFlag() != 0) {
            m_lockedNumbers[groupKey(character->characterTypeUUID(), character->episodeUUID())]
                .insert(character->characterUUID() + QLatin1Char('\n') +
                        character->characterNumber());
        }
    }

    kestrin::UnitOfWork work(production);
    m_work = &work;
    bool handled = false;
    for (int item = 0; item < dragTexts.size() && work.ok(); ++item) {
        handled = handleItem(dragTexts.at(item), dropRow, item, willMove, didMove) || handled;
    }
    m_work = nullptr;
    if (!handled && work.ok()) {
        return ReorderOutcome::Nothing;
    }
    const bool duplicated =
        work.ok() && !sharedNumbers(everyone.list()).subtract(sharedBefore).isEmpty();
    if (duplicated || !work.commit()) {
        // The cached records take their stored values again, so every holder sees the file.
        work.rollback();
        m_changed.clear();
        return ReorderOutcome::Failed;
    }
    return ReorderOutcome::Moved;
}

void CharacterReorder::remember(const CharacterPtr& character) {
    if (std::find(m_changed.begin(), m_changed.end(), character) == m_changed.end()) {
        m_changed.push_back(character);
    }
    m_work->touch(character);
}

bool CharacterReorder::saveChanged(const CharacterPtr& character) {
    remember(character);
    return m_work->save(character);
}

bool CharacterReorder::setNumber(const CharacterPtr& character, const QString& number) {
    character->setCharacterNumber(number);
    return saveChanged(character);
}

qint64 CharacterReorder::freeValue(qint64 value, const QString& suffix,
                                   const QString& characterTypeUUID, const QString& episodeUUID,
                                   const QString& exceptUUID) {
    // The numbers that locked characters of the group hold are never handed out again.
    QSet<QString> locked;
    for (const QString& entry : m_lockedNumbers.value(groupKey(characterTypeUUID, episodeUUID))) {
        if (!entry.startsWith(exceptUUID + QLatin1Char('\n')) || exceptUUID.isEmpty()) {
            locked.insert(entry.section(QLatin1Char('\n'), 1));
        }
    }
    while (locked.contains(CharacterNumberText::format(value, suffix))) {
        ++value;
    }
    return value;
}

qint64 CharacterReorder::startValue(const kestrin::CharacterType& type, Character& dragged,
                                    int row) {
    kestrin::Production& production = m_rows.production();
    switch (production.productionType()) {
        case 1:
            return type.firstNumber();
        case 2: {
            const auto heading = m_rows.episodeAbove(row);
            dragged.setEpisodeUUID(heading ? heading->episodeUUID() : QString());
            if (dragged.episodeUUID().isEmpty()) {
                return type.firstNumber();
            }
            const qint64 start = kestrin::longLongValue(kestrin::settingValueForKey(
                production, QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber)));
            const qint64 highest = kestrin::maxCharacterNumberForCharacterTypeForEpisodeUUID(
                production, type, QString());
            return highest <= start ? start : highest + 1;
        }
        default:
            return 0;
    }
}

bool CharacterReorder::handleItem(const QString& text, int dropRow, int item,
                                  const WillMove& willMove, const DidMove& didMove) {
    using N = CharacterNumberText;
    if (!text.contains(QLatin1Char(':'))) {
        return false;
    }
    const int from = m_rows.rowOfCharacterUUID(text.section(QLatin1Char(':'), 1, 1));
    const CharacterPtr dragged = m_rows.characterAt(from);
    if (!dragged) {
        return false;
    }
    const qint64 oldValue = N::value(dragged->characterNumber());
    const int to = from < dropRow + item ? dropRow - 1 : dropRow + item;

    // Close the gap behind the old place: the run below it moves up by one.
    qint64 previous = oldValue;
    for (int row = from + 1; row < m_rows.count(); ++row) {
        const auto next = m_rows.characterAt(row);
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
        previous = value;
    }
    qint64 value = previous;

    if (willMove) {
        willMove(from, to);
    }
    m_rows.moveRow(from, to);
    if (didMove) {
        didMove();
    }
    remember(dragged);

    // The number of the new place, from the numbered neighbour above (or the type's start), or
    // the number of the character below it.
    const auto takeFromAbove = [&]() {
        for (int row = to - 1; row >= 0; --row) {
            if (const auto above = m_rows.characterAt(row)) {
                if (!N::isNumbered(above->characterNumber())) {
                    continue;
                }
                dragged->setCharacterTypeUUID(above->characterTypeUUID());
                const QString suffix = N::suffix(above->characterNumber());
                value = N::value(above->characterNumber()) + 1;
                value = freeValue(value, suffix, above->characterTypeUUID(),
                                  m_rows.isSeries() ? dragged->episodeUUID() : above->episodeUUID(),
                                  dragged->characterUUID());
                dragged->setCharacterNumber(N::format(value, suffix));
                return;
            }
            if (const auto type = m_rows.typeAt(row)) {
                dragged->setCharacterTypeUUID(type->characterTypeUUID());
                value = startValue(*type, *dragged, row);
                value = freeValue(value, type->suffix(), type->characterTypeUUID(),
                                  dragged->episodeUUID(), dragged->characterUUID());
                dragged->setCharacterNumber(N::format(value, type->suffix()));
                return;
            }
            if (m_rows.isEpisodeRow(row)) {
                return;
            }
        }
    };
    if (m_rows.isSeries()) {
        // The episode of the new place comes first, so the walks below compare with it.
        const auto heading = m_rows.episodeAbove(to - 1);
        dragged->setEpisodeUUID(heading ? heading->episodeUUID() : QString());
    }
    if (from < to) {
        if (const auto type = m_rows.typeAt(to - 1)) {
            dragged->setCharacterTypeUUID(type->characterTypeUUID());
            value = startValue(*type, *dragged, to - 1);
            value = freeValue(value, type->suffix(), type->characterTypeUUID(),
                              dragged->episodeUUID(), dragged->characterUUID());
            dragged->setCharacterNumber(N::format(value, type->suffix()));
        } else {
            takeFromAbove();
        }
    } else {
        const auto below = m_rows.characterAt(to + 1);
        if (below && N::isNumbered(below->characterNumber())) {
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
    for (int row = to + 1; row < m_rows.count(); ++row) {
        const auto next = m_rows.characterAt(row);
        if (!next) {
            break;
        }
        if (next->numberLockedFlag() != 0 || next->episodeUUID() != dragged->episodeUUID()) {
            continue;
        }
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

}  // namespace tarvo
