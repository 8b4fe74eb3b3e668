// The casting lists' rows from a real file and drawn offscreen: an actor's location row counting
// the board's days of the actor's strips there (3, 4 and 6: three days with a gap), the "No
// Location Set" row counting every strip without a location, a non-scene strip in the default
// colours, an extra type with three strips of the day, a picture of every kind of row, and a
// saved actor whose photo is gone no longer naming it.

#include "app/actors/casting_rows.h"
#include "app/actors/casting_row_delegate.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/extras_casting_rows.h"
#include "app/common/schedule_colors.h"
#include "app/notes_views/row_buttons.h"
#include "characters_test_file.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/master_actor.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/model_checking.h"
#include "support/app/row_button_background.h"
#include "support/files/master_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace tarvo::test {
namespace {

// A board 'b' with days 3 to 6 and one strip on each. The actor reaches strips by way of the
// character: 'act' plays 'anna', and 'anna' is on s3, s4 and s6 but not on s5. Tests add their own
// extras, colours and approvals on top.
class CastingRowsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes first because the update of 'anna' below needs her row to exist; an update
        // that matches no row changes nothing and reports no error.
        addEditorCharacters(test);
        test.file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, Phone, DeletedFlag) VALUES "
            "('act', 'Eeva', 'Saari', '555 0101', 0)");
        test.file.execute("UPDATE tblCharacter SET ActorUUID = 'act' WHERE CharacterUUID = 'anna'");
        test.file.execute(
            "INSERT INTO tblStripBoard (StripBoardUUID, Title, DeletedFlag) VALUES "
            "('b', 'Main', 0)");
        test.file.execute(
            "INSERT INTO tblLocation (LocationUUID, LocationName, Description, DeletedFlag) "
            "VALUES ('loc', 'Harbour', 'Pier 4', 0)");
        // The actor's strip at the harbour on days 3, 4 and 6; on day 5 someone else's strip
        // without a location.
        const char* strips[][4] = {{"d3", "3", "s3", "loc"},
                                   {"d4", "4", "s4", "loc"},
                                   {"d5", "5", "s5", ""},
                                   {"d6", "6", "s6", "loc"}};
        // The columns are day key, day number, strip key and location. Each entry becomes a day of
        // the board, a strip, and the placement that puts the strip on the day, keyed "p-" and the
        // strip.
        for (const auto& strip : strips) {
            const QString day = QString::fromLatin1(strip[0]);
            const QString key = QString::fromLatin1(strip[2]);
            test.file.execute(
                "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
                "DeletedFlag) VALUES (?, 'b', ?, 0)",
                {day, QString::fromLatin1(strip[1])});
            // The strips are of type 2 and follow the default colours, so their fill comes from
            // the production's settings.
            test.file.execute(
                "INSERT INTO tblStrip (StripUUID, Title, StripType, LocationUUID, "
                "UsingDefaultColorsFlag, DeletedFlag) VALUES (?, ?, 2, ?, 1, 0)",
                {key, QStringLiteral("Travel ") + key, QString::fromLatin1(strip[3])});
            test.file.execute(
                "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
                "StripUUID, SortOrder, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
                {QStringLiteral("p-") + key, day, key});
            // Leaving 'anna' off s5 makes it a strip without a location that is not the actor's,
            // which the "No Location Set" row is still expected to count.
            if (key != QLatin1String("s5")) {
                test.file.execute(
                    "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
                    "DeletedFlag) VALUES (?, ?, 'anna', 0)",
                    {QStringLiteral("c-") + key, key});
            }
        }
        board = kestrin::getRecordForUUID<kestrin::StripBoard>(test.production(), "b");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // board without checking it.
        ASSERT_TRUE(board);
    }

    // Scene strip s7, "Market", whose INT/EXT and DAY/NIGHT pair is drawn in (200, 100, 50).
    void addMarketSceneStrip() {
        // The colour belongs to the pair 'int' and 'day' and not to the strip.
        test.file.execute(
            "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
            "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'int', 'day', 200, 100, 50, 255, 0)");
        // The strip finds that colour by having the same pair. It is not placed on any day here;
        // the tests that use it do that themselves.
        test.file.execute(
            "INSERT INTO tblStrip (StripUUID, Title, StripType, IntExtUUID, DayNightUUID, "
            "DeletedFlag) VALUES ('s7', 'Market', 1, 'int', 'day', 0)");
    }

    // Declared before the board, so the file outlives the board's record.
    CharactersTestFile test;
    kestrin::StripBoardPtr board;
};

TEST_F(CastingRowsFile, LocationRowsCountTheBoardsDays) {
    kestrin::Production& production = test.production();
    const auto harbour = kestrin::getRecordForUUID<kestrin::Location>(production, "loc");
    ASSERT_TRUE(harbour);
    // The harbour's strips of the actor lie on days 3, 4 and 6: three days, with 5 missing between
    // them.
    const CastingRow location =
        CastingRows::locationRow(production, harbour.get(), *board, QStringLiteral("act"));
    EXPECT_EQ(location.title, QStringLiteral("Harbour"));
    EXPECT_EQ(location.scheduled, QStringLiteral("3"));
    EXPECT_EQ(location.caution, QStringLiteral("Has a gap between scheduled dates."));
    // A null location asks for the strips that have none. That is s5 alone, which gives a count of
    // 1, and one day cannot have a gap.
    const CastingRow none =
        CastingRows::locationRow(production, nullptr, *board, QStringLiteral("act"));
    EXPECT_EQ(none.title, QStringLiteral("No Location Set"));
    EXPECT_EQ(none.scheduled, QStringLiteral("1"));
    EXPECT_TRUE(none.caution.isEmpty());
    // A null set gives a row with the same title as a null location.
    const CastingRow set = CastingRows::setRow(production, nullptr, *board, QStringLiteral("act"));
    EXPECT_EQ(set.title, QStringLiteral("No Location Set"));
}

// One row of each kind is collected in a fixed order, and the button checks further down rely on
// it: the extra type's row is the fifth, index 4.
TEST_F(CastingRowsFile, EveryKindOfRowIsDrawn) {
    kestrin::Production& production = test.production();
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, "s3");
    ASSERT_TRUE(strip);
    std::vector<CastingRow> rows;
    rows.push_back(CastingRows::stripRow(production, *strip, board.get(), QStringLiteral("act")));
    // A non-scene strip following the defaults is drawn in them.
    EXPECT_EQ(rows.back().fill,
              ScheduleColors::settingScheme(production, ScheduleColors::Set::NonScene).fill);
    EXPECT_EQ(rows.back().title, QStringLiteral("Travel s3"));
    const auto harbour = kestrin::getRecordForUUID<kestrin::Location>(production, "loc");
    rows.push_back(
        CastingRows::locationRow(production, harbour.get(), *board, QStringLiteral("act")));
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production, "d3");
    ASSERT_TRUE(day);
    rows.push_back(CastingRows::dayRow(production, *day));
    // The title joins the board's title and the day's number.
    EXPECT_EQ(rows.back().title, QStringLiteral("Main: Day 3"));
    kestrin::EntityAvailabilityDate window;
    window.setAvailabilityType(2);
    window.setFromDate(QStringLiteral("05/01/2024"));
    window.setToDate(QStringLiteral("05/03/2024"));
    rows.push_back(CastingRows::availabilityRow(window));

    test.file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('x', 'Diners', 0)");
    // Three strips are made to need 'x' and are all moved to day d3, so that the row gets three
    // strip lines. This has to follow the location row above, which counted the strips on their
    // own days.
    for (const char* key : {"s3", "s4", "s6"}) {
        test.file.execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES (?, ?, 'x', 5, 0)",
            {QStringLiteral("e-") + QString::fromLatin1(key), QString::fromLatin1(key)});
        test.file.execute(
            "UPDATE tblStripBoardDayStrip SET StripBoardDayUUID = 'd3' WHERE StripUUID = ?",
            {QString::fromLatin1(key)});
    }
    ExtraTypeCastingRow extras(production);
    extras.setExtraTypeForDay(kestrin::getRecordForUUID<kestrin::ExtraType>(production, "x"),
                              QStringLiteral("d3"));
    rows.push_back(CastingRows::extraTypeRow(production, extras, true));
    EXPECT_EQ(rows.back().stripLines.size(), 3);
    // The strips begin 48 below the top of the row, three of them take 69, and 4 remain below, 121
    // in all.
    EXPECT_EQ(CastingRowDelegate::rowHeight(rows.back()), 48 + 69 + 4);
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(production, "act");
    ASSERT_TRUE(actor);
    rows.push_back(CastingRows::actorRow(production, *actor));
    EXPECT_EQ(rows.back().phone, QStringLiteral("555 0101"));
    rows.push_back(CastingRows::extraTypeActorRow(*actor));
    // The cached record, as the list would show it after an edit.
    const auto stored = kestrin::getRecordForUUID<kestrin::Actor>(production, "act");
    ASSERT_TRUE(stored);
    // These changes are made to the record in memory and not saved. The row must show them all the
    // same: method 2 as "Email" and status 3 as "Sharing Data".
    stored->setEmailAddress(QStringLiteral("eeva@example.org"));
    stored->setDataMethod(2);
    stored->setDataSharingStatus(3);
    stored->setAgent(QStringLiteral("Talentia"));
    stored->setContractSignedDate(QStringLiteral("03/02/2026"));
    rows.push_back(CastingRows::actorEntryRow(production, *stored));
    EXPECT_EQ(rows.back().title, QStringLiteral("Saari, Eeva"));
    EXPECT_EQ(rows.back().method, QStringLiteral("Email"));
    EXPECT_EQ(rows.back().status, QStringLiteral("Sharing Data"));
    // The signing date must yield some contract text; its wording is left open.
    EXPECT_FALSE(rows.back().contract.isEmpty());
    const auto anna = kestrin::getRecordForUUID<kestrin::Character>(production, "anna");
    rows.push_back(CastingRows::roleRow(production, *anna));

    CastingRowsModel model;
    model.setRows(rows);
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(new CastingRowDelegate(&view));
    view.resize(560, 640);
    // The view is shown before positions are asked of it and before its picture is taken.
    view.show();
    // The extra type's second strip line and its open button answer by name.
    const QRect extraRow = view.visualRect(model.index(4));
    // Strip lines are counted from zero. At 21 to a line, a point 30 below the start of the strips
    // lies in the second one, hence "strip:1".
    EXPECT_EQ(CastingRowDelegate::buttonAt(model.index(4), extraRow,
                                           QPoint(extraRow.left() + 40, extraRow.top() + 48 + 30)),
              QStringLiteral("strip:1"));
    // The open button is 52 wide and sits in the first button place of the row's title line, which
    // is 24 high and starts 2 below the row's top.
    EXPECT_EQ(
        CastingRowDelegate::buttonAt(
            model.index(4), extraRow,
            rowButtonRect(QRect(extraRow.left(), extraRow.top() + 2, extraRow.width(), 24), 0, 52)
                .center()),
        QString::fromLatin1(CastingRowDelegate::kOpenButton));
    const Screenshot shot = saveScreenshot(&view, QStringLiteral("characters/casting_rows"));
    EXPECT_EQ(shot.size, QSize(560, 640));
}

// An actor's strip row has its open button on the strip's fill, where a location row's stands in
// the style's own colour.
TEST_F(CastingRowsFile, AStripRowsOpenButtonStandsOnTheStripsFill) {
    kestrin::Production& production = test.production();
    // The default non-scene colour becomes (220, 40, 40). It must be set before the rows are
    // built, because a row takes its fill when it is made, and s3 follows the defaults.
    for (const auto& [key, value] : {std::pair{kestrin::TRNonSceneBackgroundColorRed, "220"},
                                     {kestrin::TRNonSceneBackgroundColorGreen, "40"},
                                     {kestrin::TRNonSceneBackgroundColorBlue, "40"},
                                     {kestrin::TRNonSceneBackgroundColorAlpha, "255"}}) {
        ASSERT_TRUE(kestrin::setSettingValueForKey(production, QString::fromLatin1(value),
                                                   QString::fromLatin1(key)));
    }
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, "s3");
    const auto harbour = kestrin::getRecordForUUID<kestrin::Location>(production, "loc");
    ASSERT_TRUE(strip && harbour);
    CastingRowsModel model;
    model.setRows(
        {CastingRows::stripRow(production, *strip, board.get(), QStringLiteral("act")),
         CastingRows::locationRow(production, harbour.get(), *board, QStringLiteral("act"))});
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(new CastingRowDelegate(&view));
    view.resize(560, 160);
    view.show();
    // The viewport is grabbed and not the whole view, because visualRect gives positions in the
    // viewport's coordinates.
    const QImage picture = view.viewport()->grab().toImage();
    // Works out the button's rectangle with the same 52 width for both rows, so the two checks
    // look at the same place in each.
    const auto openButton = [&view, &model](int row) {
        return rowButtonRect(view.visualRect(model.index(row)), 0, 52);
    };
    EXPECT_TRUE(rowButtonStandsOn(picture, openButton(0), QColor(220, 40, 40)));
    // The location row is the counterpart: its button must not stand on the strip's colour, which
    // shows that the check can tell the two apart.
    EXPECT_FALSE(rowButtonStandsOn(picture, openButton(1), QColor(220, 40, 40)));
    saveScreenshot(&view, QStringLiteral("characters/casting_strip_row_button"));
}

TEST(CastingRows, ASavedActorWhosePhotoIsGoneNoLongerNamesIt) {
    MasterFile master;
    // Only 'kept' gets an attachment row, and that row has no thumbnail. The 'gone' that m1 names
    // has no row at all.
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, DeletedFlag) VALUES ('kept', 0)");
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, "
        "HeadShotAttachmentUUID, DeletedFlag) VALUES ('m1', 'Pia', 'Virta', 'gone', 0), "
        "('m2', 'Sami', 'Koski', 'kept', 0)");
    for (const char* key : {"m1", "m2"}) {
        const auto actor =
            kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(), key);
        ASSERT_TRUE(actor);
        // The row is built from the master data instead of a production, and building it is what
        // looks the photo up.
        const CastingRow row = CastingRows::actorEntryRow(&master.masterData(), *actor);
        // Both actors end up without a picture, m2 because its attachment holds none, so the
        // picture alone cannot tell them apart.
        EXPECT_TRUE(row.photo.isNull());
    }
    // The lost reference is cleared in the file itself.
    EXPECT_EQ(master.queryText("SELECT HeadShotAttachmentUUID FROM tblMasterActor WHERE "
                               "MasterActorUUID = 'm1'"),
              QString());
    // An attachment that exists but has no picture is no reason to forget it.
    EXPECT_EQ(master.queryText("SELECT HeadShotAttachmentUUID FROM tblMasterActor WHERE "
                               "MasterActorUUID = 'm2'"),
              QStringLiteral("kept"));
}

// Each status gives its text and text colour; 0 leaves the colour as it was, and a status the
// table does not name leaves both.
TEST(CastingRows, ActorDataSharingStates) {
    struct Case {
        qint64 status;
        const char* text;
        QColor color;
    };
    // A colour that no status uses, so a value left alone can be told from one that was set.
    const QColor before(1, 2, 3);
    const Case cases[] = {
        {0, "No Data Sharing", before},        {1, "Pending Invite", QColor(190, 255, 255)},
        {2, "Invited", QColor(255, 255, 105)}, {3, "Sharing Data", QColor(131, 246, 0)},
        {4, "Revoked", QColor(255, 34, 67)},   {5, "Pending Re-Invite", QColor(190, 255, 255)},
        {99, "Accepted", QColor(Qt::green)},   {8, "shown before", before},
    };
    for (const Case& item : cases) {
        // Text and colour are handed over already filled, because actorStatus changes them in
        // place. Status 8 must leave both as they are, while status 0 replaces the text only.
        QString text = QStringLiteral("shown before");
        QColor color = before;
        CastingRows::actorStatus(item.status, text, color);
        EXPECT_EQ(text, QString::fromLatin1(item.text)) << item.status;
        EXPECT_EQ(color.rgb(), item.color.rgb()) << item.status;
    }
}

// An actor row draws its state as text in the state's colour on the row's own background, with
// no band of that colour behind it.
TEST(CastingRows, TheStateIsDrawnInItsTextColour) {
    // The row is filled by hand, so no file is needed and the status colour is known exactly.
    CastingRow row;
    row.kind = CastingRow::Kind::ActorEntry;
    row.key = QStringLiteral("a");
    row.title = QStringLiteral("Berg, Anna");
    row.status = QStringLiteral("Invited");
    row.statusColor = QColor(255, 255, 105);
    CastingRowsModel model;
    model.setRows({row});
    CastingRowDelegate delegate;
    // There is no view to fill the option, so font, metrics and palette are set here. The same
    // metrics later give the width of the status text.
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.rect = QRect(0, 0, 600, CastingRowDelegate::rowHeight(row));
    option.state = QStyle::State_Enabled;
    QImage picture(option.rect.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // The painter lives in its own block and ends with it, before the picture is saved and its
        // pixels are read.
        QPainter painter(&picture);
        delegate.paint(&painter, option, model.index(0));
    }
    // Saving an image does not create missing folders, so the folder is made first.
    QDir().mkpath(QStringLiteral(TARVO_BUILD_DIR "/screenshots/actors"));
    EXPECT_TRUE(
        picture.save(QStringLiteral(TARVO_BUILD_DIR "/screenshots/actors/actor_row_state.png")));
    // The state's line starts right of the photo, on the fourth line of the contact facts.
    const int left = 6 + 52 + 10;
    // The fourth line starts at 22 + 3 * 17 = 73 and is 17 high, and its width is that of the
    // status text.
    const QRect line(left, 22 + 3 * 17, option.fontMetrics.horizontalAdvance(row.status), 17);
    // The status colour (255, 255, 105) meets all three limits. White fails on its blue of 255 and
    // dark text on its red and green. The limits leave room for the blended pixels at the edges of
    // letters.
    const auto stateColoured = [&](const QColor& colour) {
        return colour.red() > 200 && colour.green() > 200 && colour.blue() < 180;
    };
    int inText = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            inText += stateColoured(picture.pixelColor(x, y)) ? 1 : 0;
        }
        // A point 5 to the right of the text is tried at each height of the line. A band behind
        // the text would reach it, the letters do not.
        EXPECT_FALSE(stateColoured(picture.pixelColor(line.right() + 5, y))) << y;
    }
    // Without this the test would also pass if the status were not drawn at all.
    EXPECT_GT(inText, 0);
}

TEST_F(CastingRowsFile, TheRowsModelHoldsThroughNewRowsAReplacedRowAndNone) {
    kestrin::Production& production = test.production();
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production, "d3");
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(production, "act");
    ASSERT_TRUE(day);
    ASSERT_TRUE(actor);
    CastingRowsModel model;
    model.setRows({CastingRows::dayRow(production, *day)});
    // The changes run inside the callback so that the model is checked as they happen: from one
    // row to two, the second replaced by another kind, then none.
    test::checkModelThrough(&model, [&] {
        model.setRows(
            {CastingRows::dayRow(production, *day), CastingRows::actorRow(production, *actor)});
        EXPECT_EQ(model.rowCount(), 2);
        model.replaceRow(1, CastingRows::extraTypeActorRow(*actor));
        model.setRows({});
    });
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// A board's heading in the actor editor's lists lies on the band of the board's state, drawn
// across the row.
TEST_F(CastingRowsFile, ABoardHeadingLiesOnTheBandOfTheBoardsState) {
    // The state follows from the active flag and the approvals together: inactive is red, active
    // is green, and active with an approval pending is yellow.
    const struct {
        const char* name;
        qint64 active;
        bool pendingApproval;
        QColor band;
    } cases[] = {
        {"inactive", 0, false, QColor(255, 34, 67)},
        {"active and approved", 1, false, QColor(131, 246, 0)},
        {"active, an approval pending", 1, true, QColor(255, 255, 105)},
    };
    for (const auto& state : cases) {
        SCOPED_TRACE(state.name);
        board->setActiveFlag(state.active);
        // The flag is saved, so the file and the record agree when the heading row is built.
        ASSERT_TRUE(board->save());
        // The file is shared by the rounds, so approvals are removed before each one.
        test.file.execute("DELETE FROM tblStripBoardApproval");
        if (state.pendingApproval) {
            // An approval dated in the year 1 is the one that counts as still pending here.
            test.file.execute(
                "INSERT INTO tblStripBoardApproval (StripBoardApprovalUUID, StripBoardUUID, "
                "ApprovedDateTime, DeletedFlag) VALUES ('ap', 'b', '0001-01-01 00:00:00', 0)");
        }
        // The 4 passed in is the number of working days in the title.
        const CastingRow row = CastingRows::boardHeadingRow(test.production(), *board, 4);
        EXPECT_EQ(row.title, QStringLiteral("Main: Working 4 days."));
        EXPECT_EQ(row.fill, state.band);
        CastingRowsModel model;
        model.setRows({row});
        QListView view;
        view.setModel(&model);
        view.setItemDelegate(new CastingRowDelegate(&view));
        view.resize(300, 60);
        view.show();
        const QRect heading = view.visualRect(model.index(0));
        // The sample lies 2 inside the right edge at half the row's height, so the band has to
        // reach across the whole row and not just lie behind the title.
        EXPECT_EQ(
            view.viewport()->grab().toImage().pixelColor(heading.right() - 2, heading.center().y()),
            state.band);
    }
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// The strips of an extra type's row are drawn in their colours on the stripboard: a scene strip
// in those of its INT/EXT and DAY/NIGHT pair.
TEST_F(CastingRowsFile, AnExtraTypesStripsAreDrawnInTheirColours) {
    kestrin::Production& production = test.production();
    addMarketSceneStrip();
    // The strip goes on d3 after s3, which has sort order 1 there. Only s7 needs the extra type,
    // so the row gets one strip line although the day has two strips.
    test.file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
        "StripUUID, SortOrder, DeletedFlag) VALUES ('p-s7', 'd3', 's7', 2, 0)");
    test.file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('x', 'Diners', 0)");
    test.file.execute(
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired, "
        "DeletedFlag) VALUES ('e-s7', 's7', 'x', 5, 0)");
    ExtraTypeCastingRow extras(production);
    extras.setExtraTypeForDay(kestrin::getRecordForUUID<kestrin::ExtraType>(production, "x"),
                              QStringLiteral("d3"));
    const CastingRow row = CastingRows::extraTypeRow(production, extras, true);
    ASSERT_EQ(row.stripLines.size(), 1);
    // Only the start of the title is checked: the strip's own title and the dash before what
    // follows from the scene.
    EXPECT_TRUE(row.stripLines.front().title.startsWith(QStringLiteral("Market - ")));
    EXPECT_EQ(row.stripLines.front().fill, QColor(200, 100, 50));
    EXPECT_TRUE(row.stripLines.front().border.isValid());

    CastingRowsModel model;
    model.setRows({row});
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(new CastingRowDelegate(&view));
    // The view is 8 higher than the row, so the row fits without scrolling.
    view.resize(400, CastingRowDelegate::rowHeight(row) + 8);
    view.show();
    const QRect drawn = view.visualRect(model.index(0));
    // The strips start 48 below the row's top, and 14 further down is inside the first line. Near
    // the right edge the sample meets the fill and not the title.
    EXPECT_EQ(
        view.viewport()->grab().toImage().pixelColor(drawn.right() - 20, drawn.top() + 48 + 4 + 10),
        QColor(200, 100, 50));
}

// The extras casting window's cast list draws a type's strips as the needs rows do, from what
// its list read of them: a scene strip with its heading in its pair's colours, a non-scene strip
// in its own.
TEST_F(CastingRowsFile, TheCastListDrawsATypesStripsAsTheNeedsRowsDo) {
    kestrin::Production& production = test.production();
    addMarketSceneStrip();
    // This strip does not follow the defaults, so its own fill (10, 20, 30) and text colour (250,
    // 240, 230) must be the ones used.
    test.file.execute(
        "INSERT INTO tblStrip (StripUUID, Title, StripType, UsingDefaultColorsFlag, "
        "StripColorRed, StripColorGreen, StripColorBlue, StripColorAlpha, TextColorRed, "
        "TextColorGreen, TextColorBlue, TextColorAlpha, DeletedFlag) VALUES ('s8', 'Lunch', 3, 0, "
        "10, 20, 30, 255, 250, 240, 230, 255, 0)");
    test.file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title, DeletedFlag) VALUES ('x', 'Diners', 0)");
    int order = 2;
    for (const char* key : {"s7", "s8"}) {
        const QString strip = QString::fromLatin1(key);
        test.file.execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder, DeletedFlag) VALUES (?, 'd3', ?, ?, 0)",
            {QStringLiteral("p-") + strip, strip, QString::number(order++)});
        test.file.execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES (?, ?, 'x', 5, 0)",
            {QStringLiteral("e-") + strip, strip});
    }
    ExtraTypeCastingRow extras(production);
    extras.setExtraTypeForDay(kestrin::getRecordForUUID<kestrin::ExtraType>(production, "x"),
                              QStringLiteral("d3"));
    // This row, read by way of ExtraTypeCastingRow, is the standard against which the cast list's
    // row is held.
    const CastingRow needs = CastingRows::extraTypeRow(production, extras, true);
    ASSERT_EQ(needs.stripLines.size(), 2);

    // Declared before the entries, so it is destroyed after them.
    std::unique_ptr<kestrin::ExtrasCastList> held;
    const std::vector<ExtrasCastingEntry> cast =
        ExtrasCastingRows::castRows(production, *board, QStringLiteral("d3"), held);
    // The cast list holds entries of several kinds, so the type is searched for by kind and key
    // and not taken by position.
    const auto type = std::find_if(cast.begin(), cast.end(), [](const ExtrasCastingEntry& entry) {
        return entry.kind == ExtrasCastingEntry::Kind::ExtraType && entry.extraTypeUUID == "x";
    });
    // This stops the test before the end iterator could be dereferenced.
    ASSERT_NE(type, cast.end());
    const QList<CastingStripLine>& lines = type->row.stripLines;
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(lines.size(), needs.stripLines.size());
    for (qsizetype at = 0; at < lines.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(lines[at].title, needs.stripLines[at].title);
        EXPECT_EQ(lines[at].fill, needs.stripLines[at].fill);
        EXPECT_EQ(lines[at].border, needs.stripLines[at].border);
        EXPECT_EQ(lines[at].text, needs.stripLines[at].text);
    }
    // The two ways of reading could agree and both be wrong, so the values are also checked
    // against what was put in the file.
    EXPECT_TRUE(lines[0].title.startsWith(QStringLiteral("Market - ")));
    EXPECT_EQ(lines[0].fill, QColor(200, 100, 50));
    EXPECT_EQ(lines[1].title, QStringLiteral("Lunch"));
    EXPECT_EQ(lines[1].fill, QColor(10, 20, 30));
    EXPECT_EQ(lines[1].text, QColor(250, 240, 230));
}

}  // namespace
}  // namespace tarvo::test
