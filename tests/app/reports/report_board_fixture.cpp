/*
 * Fills a production with the rows that report tests need, one small insert at a time. The
 * constructor adds the board and the INT. heading that later calls build on, and most helpers
 * return a key or strip for the test to pass to the next: a strip and a character are made first,
 * then joined by a link row. Inserts are checked with EXPECT, so a failed one marks the test
 * failed but lets it run on.
 */
#include "report_board_fixture.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// The base class is constructed first, which is what makes its unit and calendar keys usable here.
ReportBoardFixture::ReportBoardFixture() {
    mainBoard = addBoard(QStringLiteral("Main"), mainUnitUUID, calendarUUID);
    IntExt intExt;
    intExt.setTitle(QStringLiteral("INT."));
    EXPECT_TRUE(intExt.insertIntoDatabase(production(), true));
    m_intUUID = intExt.key();
}

StripBoardPtr ReportBoardFixture::board(const QString& boardUUID) {
    return getRecordForUUID<StripBoard>(production(), boardUUID);
}

StripBoardDayPtr ReportBoardFixture::day(const QString& dayUUID) {
    return getRecordForUUID<StripBoardDay>(production(), dayUUID);
}

QString ReportBoardFixture::addShootDay(const QString& board, qint64 phaseDayNumber,
                                        qint64 accountingDayNumber) {
    StripBoardDay shootDay;
    shootDay.setStripBoardUUID(board);
    shootDay.setPhaseDayNumber(phaseDayNumber);
    shootDay.setAccountingDayNumber(accountingDayNumber);
    EXPECT_TRUE(shootDay.insertIntoDatabase(production(), true));
    return shootDay.key();
}

StripPtr ReportBoardFixture::addSceneStrip(const QString& title, const QString& set, qint64 eighths,
                                           const QStringList& sceneNumbers,
                                           const QString& description) {
    // Each call inserts a new set, even for a title used before, so two strips at "BARN" refer to
    // two different rows.
    SceneLocation location;
    location.setTitle(set);
    EXPECT_TRUE(location.insertIntoDatabase(production(), true));
    StripPtr strip = addStrip(title);
    strip->setIntExtUUID(m_intUUID);
    strip->setSceneLocationUUID(location.key());
    strip->setStripEighths(eighths);
    strip->setDescription(description);
    // addStrip has already stored the strip, so the fields set since then reach the database only
    // through this save.
    EXPECT_TRUE(strip->save());
    qint64 order = 0;
    for (const QString& number : sceneNumbers) {
        // The two counters differ in reach. The link order restarts at 1 for each strip, while the
        // scene sort order runs on through the fixture's life: strips with scenes {7} and {8, 9}
        // get sort orders 1, 2, 3 and link orders 1 and 1, 2.
        linkScene(strip->key(), addScene(number, ++m_sceneSortOrder), ++order);
    }
    return strip;
}

QString ReportBoardFixture::addCharacter(const QString& number, const QString& name) {
    Character character;
    character.setCharacterNumber(number);
    character.setCharacterName(name);
    EXPECT_TRUE(character.insertIntoDatabase(production(), true));
    return character.key();
}

void ReportBoardFixture::castInStrip(const QString& stripUUID, const QString& characterUUID) {
    StripCharacter link;
    link.setStripUUID(stripUUID);
    link.setCharacterUUID(characterUUID);
    EXPECT_TRUE(link.insertIntoDatabase(production(), true));
}

QString ReportBoardFixture::addExtraType(const QString& title) {
    ExtraType type;
    type.setTitle(title);
    EXPECT_TRUE(type.insertIntoDatabase(production(), true));
    return type.key();
}

void ReportBoardFixture::addExtraToStrip(const QString& stripUUID, const QString& extraTypeUUID,
                                         qint64 quantity) {
    StripExtra extra;
    extra.setStripUUID(stripUUID);
    extra.setExtraTypeUUID(extraTypeUUID);
    extra.setQuantityRequired(quantity);
    EXPECT_TRUE(extra.insertIntoDatabase(production(), true));
}

void ReportBoardFixture::addNote(const QString& entityUUID, const QString& text) {
    Note note;
    note.setEntityUUID(entityUUID);
    note.setNote(text);
    EXPECT_TRUE(note.insertIntoDatabase(production(), true));
}

void ReportBoardFixture::setSetting(const QString& key, const QString& value) {
    // The called function takes the value before the key, the reverse of this method. Both are
    // QString, so the compiler would accept them swapped.
    setSettingValueForKey(production(), value, key);
}

}  // namespace tarvo::test
