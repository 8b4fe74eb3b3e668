// The strips of one stripboard read in a single query, for views that show a whole board at once:
// a board of hundreds of strips then costs one statement instead of one look-up per placement.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kestrin {

// Adds the live strips a live placement puts on one of the board's days or at its head (the
// placements filed under the board's own key), one use each, none twice; keeps what the list held.
void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID);

// Adds the board's live placements (on its days and at its head) and the live strips they place,
// read together in one statement, one use each, none twice; keeps what the lists held. A
// placement whose strip is deleted or gone is added without a strip. Answers whether any live
// placement read has no live strip.
bool retainPlacementsAndStripsOnStripBoardUUID(Production& production,
                                               RecordList<StripBoardDayStrip>& placements,
                                               RecordList<Strip>& strips,
                                               const QString& stripBoardUUID);

// The scene keys of the live strip scenes of every strip the board places, by strip key, each
// strip's in the order its own finder (retainStripScenesForStripUUID) gives them; a strip without
// scenes has no entry. Empty when SQLite refuses the query.
QHash<QString, QStringList> sceneUUIDsOfStripsOnStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID);
// The same of the strips named, wherever they are placed.
QHash<QString, QStringList> sceneUUIDsOfStripUUIDs(Production& production,
                                                   const QStringList& stripUUIDs);

// The cast of every strip the board places as the reports list it: each live cast row's character
// as its number and name (an empty text for a character not found), in character-number order
// with the characters not found last, rows of one place in their strip's finder order
// (retainStripCharactersForStripUUID). A strip without cast has no entry.
QHash<QString, QStringList> castTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID);

// One live extras row of a strip: its extra type's title (empty when the type is not found), the
// quantity required and the row's notes.
struct StripExtraValues {
    QString extraTypeTitle;
    qint64 quantityRequired = 0;
    QString notes;
};

// For every strip the board places, its live extras rows by extra type title without regard to
// case, rows of one title in their strip's finder order (retainStripExtrasForStripUUID); a strip
// without extras has no entry.
QHash<QString, std::vector<StripExtraValues>> extrasOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID);
// The same of the strips named.
QHash<QString, std::vector<StripExtraValues>> extrasOfStripUUIDs(Production& production,
                                                                 const QStringList& stripUUIDs);

// For every strip the board places, the texts of its live notes that the participant sees (the
// shared ones and the participant's own private ones) in note order (sortBySortOrder); a strip
// without such notes has no entry.
QHash<QString, QStringList> noteTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID,
                                                              const QString& noteOwnerUUID);

// For every strip the board places, the texts of the notes that the participant sees as
// retainNotesForEntityUUIDNoteOwnerUUID finds each strip's, in created-date order
// (sortByCreatedDateNote); a strip without such notes has no entry.
QHash<QString, QStringList> seenNoteTextsOfStripsOnStripBoardUUID(Production& production,
                                                                  const QString& stripBoardUUID,
                                                                  const QString& noteOwnerUUID);
// The same of the strips named.
QHash<QString, QStringList> seenNoteTextsOfStripUUIDs(Production& production,
                                                      const QStringList& stripUUIDs,
                                                      const QString& noteOwnerUUID);

// One live element row of a section, as the reports print it: the department that owns it (empty
// for a row every department sees, none for a NULL, which no department's rule matches), its
// element's title when the element is found (looked up as getRecordForUUID does: a caller that
// holds the elements reads none of them again), its character and whether it goes on the call
// sheet.
struct ElementRowValues {
    std::optional<QString> ownerDepartmentUUID;
    bool elementFound = false;
    QString elementTitle;
    QString characterUUID;
    qint64 includeOnCallSheetFlag = 0;
};

// One live section of a strip with its live element rows in row order.
struct SectionElementRows {
    QString stripDepartmentUUID;
    QString departmentUUID;
    std::vector<ElementRowValues> rows;
};

// For every strip the board places, its live sections that have live element rows, in SortOrder
// (sections of one order as their strip's finder reads them); a strip without any has no entry.
// Empty when SQLite refuses the query.
QHash<QString, std::vector<SectionElementRows>> elementRowsOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID);

// One live special-equipment booking of a strip's section: the item's key and the quantity.
struct StripBookingValues {
    QString specialEquipmentUUID;
    qint64 quantity = 0;
};

// For every strip the board places, the live bookings of its live sections: the sections in
// SortOrder (sections of one order as their strip's finder reads them), each one's bookings in
// row order; a strip without any has no entry.
QHash<QString, std::vector<StripBookingValues>> specialEquipmentBookingsOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID);

// For every strip the board places, the full names of the people the board books on its live
// sections: the sections in SortOrder (sections of one order as their strip's finder reads them),
// each one's people by their title and name in the board's unit and the section's department
// (sortByTitleParticipantName, those without a place there last); a person who is not found is
// left out, and a strip without bookings has no entry.
QHash<QString, QStringList> crewNamesOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID);
// The same of the strips named, the people the board books on them.
QHash<QString, QStringList> crewNamesOfStripUUIDsOnStripBoardUUID(Production& production,
                                                                  const QStringList& stripUUIDs,
                                                                  const QString& stripBoardUUID);

// The rows of the section a user sees, in that order (elementRowsSeen).
std::vector<const ElementRowValues*> visibleElementRows(const Strip& strip,
                                                        const SectionElementRows& section,
                                                        const Participant* user);

// One section of a strip with the titles of the elements that a user of the department sees on the
// stripboard: the rows every department sees, then those of the department, each group sorted by
// title without regard to case. A row whose element is missing gives no title but still lists its
// section.
struct SectionElementTitles {
    QString departmentUUID;
    QStringList sharedTitles;
    QStringList ownTitles;
};

// For every strip the board places, its sections that have such rows, in the order of
// elementRowsOfStripsOnStripBoardUUID. `ownDepartmentUUID` empty: the shared rows alone.
QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID, const QString& ownDepartmentUUID);
// The same of the strips named.
QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfStripUUIDs(
    Production& production, const QStringList& stripUUIDs, const QString& ownDepartmentUUID);

}  // namespace kestrin
