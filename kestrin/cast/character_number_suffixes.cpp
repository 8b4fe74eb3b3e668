// The suffix of a character type carried into its characters' numbers.

#include "kestrin/cast/character_number_suffixes.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/character.h"

namespace kestrin {

namespace {

// Letters and the marks that combine with them.
bool isLetter(QChar c) {
    // An accented letter may be stored as a base letter and a combining mark, two QChars; counting
    // the mark as a letter lets the trimming go past it.
    return c.isLetter() || c.isMark();
}

// Whether the text starts with a whole number (after white space, with an optional sign).
bool startsWithWholeNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    // Only the digits 0 to 9 count, and a sign without a digit after it is no number.
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

}  // namespace

// Works on a view, so trimming copies nothing. "100AX" trims to "100" and with "S" becomes "100S";
// "EXTRA" trims to nothing and comes back unchanged.
QString characterNumberWithSuffix(const QString& number, const QString& newSuffix) {
    QStringView inner(number);
    while (!inner.isEmpty() && isLetter(inner.front())) {
        inner = inner.sliced(1);
    }
    while (!inner.isEmpty() && isLetter(inner.back())) {
        inner.chop(1);
    }
    if (!startsWithWholeNumber(inner)) {
        return number;
    }
    // Rebuilt from the value, so leading zeros go: "012X" with "S" gives "12S".
    return QString::number(longLongValue(inner)) + newSuffix;
}

bool carrySuffixIntoCharacterNumbers(Production& production, UnitOfWork& work,
                                     const QString& characterTypeUUID, const QString& oldSuffix,
                                     const QString& newSuffix) {
    // Without a change of suffix no number is rewritten, not even one that lacks the suffix.
    if (oldSuffix == newSuffix) {
        return work.ok();
    }
    RetainedRecords<Character> characters(production);
    retainCharactersForCharacterTypeUUID(production, characters.list(), characterTypeUUID);
    for (const auto& character : characters) {
        const QString number = characterNumberWithSuffix(character->characterNumber(), newSuffix);
        if (number == character->characterNumber()) {
            continue;
        }
        // Must come before the setter, so that a rollback can restore the old number.
        work.touch(character);
        character->setCharacterNumber(number);
        // Stops at the first failed save; the characters already changed are left to the caller's
        // rollback.
        if (!work.save(character)) {
            return false;
        }
        work.emitAfterCommit(&CastChanges::characterChanged, character->key());
    }
    return work.ok();
}

}  // namespace kestrin
