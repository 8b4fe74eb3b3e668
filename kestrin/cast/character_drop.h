// The drop of characters in the characters list in data terms: the list is given as its lines
// (episode headings, character types, characters, by key), and each dropped character closes the
// gap behind its old place, moves to the drop, takes the number of its new place (with the type
// and, in a series, the episode of that place) and pushes the run below it. The numbers are saved
// through the caller's unit of work; a drop that would give two live characters of one type and
// episode one number they did not share before is refused. A drop announces nothing: other views
// read the new numbers when they next read the records.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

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

// One line of the characters list: an episode heading (an empty key heads the series-wide
// section), a character type, or a character.
struct CharacterListLine {
    enum class Kind { Episode, Type, Character };
    Kind kind = Kind::Character;
    QString key;
};

enum class CharacterDropResult {
    Moved,    // every dropped character was handled and its numbers saved in the unit
    Nothing,  // no key named a character of the lines: nothing changed
    Refused   // a write failed or the drop would give two characters one number
};

// Drops the characters (in the order given) above line `dropLine`. `lines` follows each move, and
// `moved` hears it first (from, to: indexes before the move). `changed` gets the characters that
// were renumbered or moved. On Refused the caller rolls the unit back.
CharacterDropResult dropCharacters(Production& production, QList<CharacterListLine>& lines,
                                   const QStringList& characterUUIDs, int dropLine,
                                   UnitOfWork& unitOfWork,
                                   const std::function<void(int from, int to)>& moved,
                                   std::vector<CharacterPtr>& changed);

}  // namespace kestrin
