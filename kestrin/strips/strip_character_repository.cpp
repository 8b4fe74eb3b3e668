/*
 * Reads, deletes, copies and orders the rows that link strips to characters. Each finder binds its
 * keys to one of the fixed statements below, which select row keys, and the shared retain helpers
 * put the matching records into the caller's list. A link row holds little more than keys, so the
 * orders first look up the character, strip, board, day or placement behind each row, which is why
 * they take the production. The schedule order goes from the widest level to the narrowest and
 * stops at the first that decides.
 */
#include "kestrin/strips/strip_character_repository.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/found_order.h"
#include "kestrin/strips/strip_ordering.h"

namespace kestrin {

namespace {

const FinderText kStripCharacterRowsOfStrip(
    "SELECT StripCharacterUUID FROM tblStripCharacter WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kRowsOfCharacter(
    "SELECT StripCharacterUUID FROM tblStripCharacter WHERE CharacterUUID = ? AND DeletedFlag = 0");
// Character first, strip second: both arguments are plain strings, so a swapped pair would compile
// and look for the wrong link. Without a LIMIT, duplicate links of one character to one strip all
// come back, and the deletion below relies on that.
const FinderText kRowsOfCharacterOnStrip(
    "SELECT StripCharacterUUID FROM tblStripCharacter WHERE CharacterUUID = ? AND StripUUID = ? "
    "AND DeletedFlag = 0");
// Reaches the board from the link through the strip's placements and their days. All three
// DeletedFlag tests are needed, since a link can be live while the placement or the day is
// deleted. A strip placed on two days of the board yields its link's key twice, as there is no
// DISTINCT, so the header's promise of no row twice rests on retainRecords.
const FinderText kRowsOfCharacterOnBoard(
    "SELECT sc.StripCharacterUUID FROM tblStripCharacter sc JOIN tblStripBoardDayStrip p ON "
    "p.StripUUID = sc.StripUUID JOIN tblStripBoardDay d ON d.StripBoardDayUUID = "
    "p.StripBoardDayUUID WHERE sc.CharacterUUID = ? AND d.StripBoardUUID = ? AND sc.DeletedFlag "
    "= 0 AND p.DeletedFlag = 0 AND d.DeletedFlag = 0");
// The one statement here that asks for DeletedFlag = 1, so it is paired with retainDeletedRecords
// instead of the helpers for live rows.
const FinderText kDeletedRowsOfStrip(
    "SELECT StripCharacterUUID FROM tblStripCharacter WHERE StripUUID = ? AND DeletedFlag = 1");

int compareCharacters(Production& production, const StripCharacter& receiver,
                      const StripCharacter& other,
                      int (*compare)(const Character&, const Character&)) {
    // Either character may be missing. compareFound takes care of that case, because the comparer
    // works on references and cannot be given an absent record.
    return compareFound(getRecordForUUID<Character>(production, receiver.characterUUID()),
                        getRecordForUUID<Character>(production, other.characterUUID()), compare);
}

int compareNames(const Character& first, const Character& second) {
    const int result = first.characterName().compare(second.characterName(), Qt::CaseInsensitive);
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1. Names
    // that differ only in case, such as "ANNA" and "Anna", give 0.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int compareNumbers(const Character& first, const Character& second) {
    // With two characters this resolves to the overload for Character records, not to the function
    // of the same name below, which takes the production and two link rows.
    return sortByCharacterNumber(first, second);
}

}  // namespace

void retainStripCharactersForStripUUID(Production& production, RecordList<StripCharacter>& list,
                                       const QString& stripUUID) {
    retainRecordsFromRows(production, list, kStripCharacterRowsOfStrip, {stripUUID});
}

void retainStripCharactersForCharacterUUID(Production& production, RecordList<StripCharacter>& list,
                                           const QString& characterUUID) {
    retainRecords(production, list, Query(kRowsOfCharacter, {characterUUID}));
}

void retainStripCharactersForCharacterUUIDForStripUUID(Production& production,
                                                       RecordList<StripCharacter>& list,
                                                       const QString& characterUUID,
                                                       const QString& stripUUID) {
    retainRecords(production, list, Query(kRowsOfCharacterOnStrip, {characterUUID, stripUUID}));
}

void retainStripCharactersForCharacterUUIDInStripBoardUUID(Production& production,
                                                           RecordList<StripCharacter>& list,
                                                           const QString& characterUUID,
                                                           const QString& stripBoardUUID) {
    retainRecords(production, list,
                  Query(kRowsOfCharacterOnBoard, {characterUUID, stripBoardUUID}));
}

void retainDeletedStripCharactersForStripUUID(Production& production,
                                              RecordList<StripCharacter>& list,
                                              const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kDeletedRowsOfStrip, {stripUUID}));
}

bool deleteCharacterUUIDFromStrip(Production& production, const QString& characterUUID,
                                  const QString& stripUUID) {
    // The links are collected before the first delete, and duplicates of the pair go together.
    RetainedRecords<StripCharacter> rows(
        production, Query(kRowsOfCharacterOnStrip, {characterUUID, stripUUID}));
    return deleteRecordsWithGroupUUID(rows, QString());
}

bool copyFromStripCharacter(StripCharacter& target, const StripCharacter& source) {
    // The source's strip is taken too, so a caller copying cast to another strip must set the new
    // StripUUID after this call, or it is overwritten. The target's own key is left alone, and the
    // result is true in every case.
    target.setStripUUID(source.stripUUID());
    target.setCharacterUUID(source.characterUUID());
    target.setPrepMinutes(source.prepMinutes());
    target.setNotes(source.notes());
    return true;
}

int sortByCharacterName(Production& production, const StripCharacter& receiver,
                        const StripCharacter& other) {
    return compareCharacters(production, receiver, other, &compareNames);
}

int sortByCharacterNumber(Production& production, const StripCharacter& receiver,
                          const StripCharacter& other) {
    return compareCharacters(production, receiver, other, &compareNumbers);
}

// A later step runs only when the earlier ones leave the rows level. With phase orders 1 and 2,
// for example, the answer is -1 and no board is looked up.
int sortByPhaseSchedule(Production& production, const StripCharacter& receiver,
                        const StripCharacter& other) {
    const auto receiverStrip = getRecordForUUID<Strip>(production, receiver.stripUUID());
    const auto otherStrip = getRecordForUUID<Strip>(production, other.stripUUID());
    // A missing strip counts as phase order 0, so it comes before a strip whose phase has order 1.
    const qint64 receiverPhase =
        receiverStrip ? sortOrderForPhaseUUID(production, receiverStrip->phaseUUID()) : 0;
    const qint64 otherPhase =
        otherStrip ? sortOrderForPhaseUUID(production, otherStrip->phaseUUID()) : 0;
    if (receiverPhase != otherPhase) {
        return receiverPhase > otherPhase ? 1 : -1;
    }

    const auto receiverBoard = scheduledStripBoardForStripUUID(production, receiver.stripUUID());
    const auto otherBoard = scheduledStripBoardForStripUUID(production, other.stripUUID());
    if (!receiverBoard && !otherBoard) {
        // Neither strip has a scheduled board, so the strips' own order decides, and that needs
        // two real records. If one is missing, compareFound settles it; the lambda only fills the
        // place of a comparer for two found strips, a case that cannot occur here.
        if (!receiverStrip || !otherStrip) {
            return compareFound(receiverStrip, otherStrip,
                                [](const Strip&, const Strip&) { return 0; });
        }
        return sortBySceneStripSortOrder(production, *receiverStrip, *otherStrip);
    }
    // At most one board is missing now, and the strip without one goes first. This has to come
    // before the day lookups, which dereference both boards.
    if (!receiverBoard || !otherBoard) {
        return receiverBoard ? 1 : -1;
    }

    const auto receiverDay = getStripBoardDayForStripBoardUUIDForStripUUID(
        production, receiverBoard->stripBoardUUID(), receiver.stripUUID());
    const auto otherDay = getStripBoardDayForStripBoardUUIDForStripUUID(
        production, otherBoard->stripBoardUUID(), other.stripUUID());
    // 0 stands for a strip whose day was not found. The numbers decide only when the boards differ
    // or a day is missing: day 2 on one board against day 5 on another gives -1.
    const qint64 receiverDayNumber = receiverDay ? receiverDay->phaseDayNumber() : 0;
    const qint64 otherDayNumber = otherDay ? otherDay->phaseDayNumber() : 0;
    if (receiverBoard->stripBoardUUID() != otherBoard->stripBoardUUID() || !receiverDay ||
        !otherDay) {
        return receiverDayNumber >= otherDayNumber ? 1 : -1;
    }
    // Both days are found and belong to the same board here. For two different days the result of
    // sortByDate is final, because sort orders of placements are compared only within one day.
    if (receiverDay->stripBoardDayUUID() != otherDay->stripBoardDayUUID()) {
        return sortByDate(production, *receiverDay, *otherDay);
    }
    const auto receiverPlacement = getStripBoardDayStripForStripBoardDayUUIDStripUUID(
        production, receiverDay->stripBoardDayUUID(), receiver.stripUUID());
    const auto otherPlacement = getStripBoardDayStripForStripBoardDayUUIDStripUUID(
        production, otherDay->stripBoardDayUUID(), other.stripUUID());
    if (!receiverPlacement || !otherPlacement) {
        return compareFound(receiverPlacement, otherPlacement,
                            [](const StripBoardDayStrip&, const StripBoardDayStrip&) { return 0; });
    }
    return sortBySortOrder(*receiverPlacement, *otherPlacement);
}

}  // namespace kestrin
