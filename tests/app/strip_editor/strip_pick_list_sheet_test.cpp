// The pick-list sheet's rows on real production files: two lines by record kind, the lower
// department rows, the single tick of the report's department, the ticks and selected flags of
// the report's characters, a renamed character's new line on its own row, and the opening of a
// sheet in place of the one still open; with a picture of the two-line rows.

#include "app/strip_editor/strip_pick_list_sheet.h"

#include "app/crew_views/strip_select_participant_delegate.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <functional>

namespace tarvo {
namespace {

// Builds pick-list sheets from rows written straight into the production's tables and reads them
// back through the list's model. What a sheet offers depends on its kind and on whether its inputs
// name a board or a strip, and the data has to be in the file before the sheet is built. The tests
// then choose rows and compare ticks, flags and texts, or change a record in the sheet's list and
// emit a CastChanges signal by hand. The delegate just counts calls, which is enough for the test
// that opens one sheet over another.
class CountingPickListOpener : public StripPickListDelegate {
public:
    void stripPickListWantsToCancel(StripPickListSheet*) override { ++cancels; }
    void stripPickListWantsToSave(StripPickListSheet*,
                                  const kestrin::RecordList<kestrin::Record>&) override {
        ++saves;
    }
    int saves = 0;
    int cancels = 0;
};

class StripPickListSheetTest : public ::testing::Test {
protected:
    // The board's inputs name no strip. Placing this strip on a day of board A is what ties the
    // departments and characters added to it to that board.
    void SetUp() override {
        day = f.addDay(f.boardA, 1);
        strip = f.addStrip(QStringLiteral("Kitchen"));
        f.place(strip->stripUUID(), day, 1);
    }
    // A department with an element on the board's strip.
    QString departmentWithElement(const QString& title, qint64 sortOrder) {
        const QString department = f.addDepartment(title, sortOrder);
        const QString onStrip = f.addStripDepartment(strip->stripUUID(), department);
        // The row's key is made from the title, "sde-Props" for Props, so titles have to differ
        // within a test.
        f.file().execute(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, DeletedFlag) VALUES (?, ?, 'e-1', 0)",
            {QStringLiteral("sde-") + title, onStrip});
        return department;
    }
    // Writes the character and its link to the strip, the link's key being "sc-" and the
    // character's. The episode stays empty; a test that needs one sets it afterwards, before it
    // builds the sheet.
    void characterOnStrip(const QString& key, const QString& number, const QString& name) {
        f.file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, "
            "EpisodeUUID, DeletedFlag) VALUES (?, ?, ?, '', 0)",
            {key, number, name});
        f.file().execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
            "DeletedFlag) VALUES (?, ?, ?, 0)",
            {QStringLiteral("sc-") + key, strip->stripUUID(), key});
    }
    StripPickList::Inputs boardInputs() {
        StripPickList::Inputs inputs;
        inputs.stripBoard =
            kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
        return inputs;
    }
    // Takes the role as a parameter so that the same walk reads the first line (DisplayRole) and
    // the second (SecondLineRole).
    static QStringList lines(const StripPickListSheet& sheet, int role) {
        QStringList texts;
        const QAbstractItemModel* model = sheet.tvParticipants()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.append(model->index(row, 0).data(role).toString());
        }
        return texts;
    }
    static std::vector<bool> ticks(const StripPickListSheet& sheet) {
        std::vector<bool> ticked;
        for (int row = 0; row < sheet.tvParticipants()->model()->rowCount(); ++row) {
            ticked.push_back(sheet.rowTicked(row));
        }
        return ticked;
    }

    // Members are destroyed in reverse order, so the strip record is released before the
    // production is closed.
    test::StripsFixture f;
    QString day;
    kestrin::StripPtr strip;
};

TEST_F(StripPickListSheetTest, RowsShowTwoLinesByKind) {
    const QString ann = f.addParticipant(QStringLiteral("Ann"), QStringLiteral("Approver"));
    // The approver role is what the list of approvers goes by; Ann has no department.
    f.addMembership(ann, f.mainUnitUUID, QString(), kestrin::kUnitRoleStripBoardApprover);
    StripPickListSheet approvers(f.production(), StripPickList::Approvers, boardInputs());
    EXPECT_EQ(lines(approvers, Qt::DisplayRole), QStringList{QStringLiteral("Ann Approver")});

    characterOnStrip(QStringLiteral("ch-1"), QStringLiteral("1"), QStringLiteral("ANNA"));
    f.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('act', 'Eeva', 'Saari', 0)");
    // The second line comes from the actor linked here, first name before last name, while the
    // first line is the character's number and name.
    f.file().execute("UPDATE tblCharacter SET ActorUUID = 'act' WHERE CharacterUUID = 'ch-1'");
    StripPickListSheet characters(f.production(), StripPickList::DoodCharacters, boardInputs());
    EXPECT_EQ(lines(characters, Qt::DisplayRole), QStringList{QStringLiteral("1 - ANNA")});
    EXPECT_EQ(lines(characters, StripSelectParticipantDelegate::SecondLineRole),
              QStringList{QStringLiteral("Eeva Saari")});

    // The scene is not linked to the strip, so it counts as one that can still be added.
    f.addScene(QStringLiteral("12A"), 1);
    StripPickList::Inputs forStrip;
    forStrip.strip = strip;
    StripPickListSheet scenes(f.production(), StripPickList::ScenesToAdd, forStrip);
    ASSERT_EQ(lines(scenes, Qt::DisplayRole), QStringList{QStringLiteral("12A")});

    // Two-line rows everywhere but in the departments to add, which are lower.
    f.addDepartment(QStringLiteral("Props"), 1);
    StripPickListSheet departments(f.production(), StripPickList::Departments, forStrip);
    // Asks only that Props is among the rows, so other departments in the list would not matter.
    EXPECT_TRUE(lines(departments, Qt::DisplayRole).contains(QStringLiteral("Props")));
    for (auto [sheet, height] :
         {std::pair{&departments, 24},
          std::pair{&characters, StripSelectParticipantDelegate::kRowHeight}}) {
        sheet->show();
        // QListView may put its layout off; forcing it here gives visualRect() real row heights to
        // report.
        sheet->tvParticipants()->doItemsLayout();
        const QListView* list = sheet->tvParticipants();
        EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), height);
    }
    characters.chooseRows({0});
    const test::Screenshot shot = test::saveScreenshot(
        &characters, QStringLiteral("strip_editor/strip_pick_list_sheet_rows"));
    EXPECT_TRUE(shot.shows(lines(characters, Qt::DisplayRole).value(0)));
}

TEST_F(StripPickListSheetTest, TheReportsDepartmentHasOneTickThatFollowsTheChoice) {
    departmentWithElement(QStringLiteral("Props"), 1);
    departmentWithElement(QStringLiteral("Wardrobe"), 2);
    StripPickListSheet sheet(f.production(), StripPickList::DoodDepartment, boardInputs());
    ASSERT_EQ(lines(sheet, Qt::DisplayRole), (QStringList{"Props", "Wardrobe"}));
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{false, false}));
    // chooseRows() replaces the whole choice and does not add to it: {0} followed by {1} leaves
    // only the second row ticked.
    sheet.chooseRows({0});
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{true, false}));
    sheet.chooseRows({1});
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{false, true}));
    // Nothing chosen: the tick stays, Save waits.
    sheet.chooseRows({});
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{false, true}));
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
}

TEST_F(StripPickListSheetTest, TheReportsCharactersAreTickedAndMarkedSelected) {
    characterOnStrip(QStringLiteral("ch-1"), QStringLiteral("1"), QStringLiteral("ANNA"));
    characterOnStrip(QStringLiteral("ch-2"), QStringLiteral("2"), QStringLiteral("BEN"));
    characterOnStrip(QStringLiteral("ch-3"), QStringLiteral("3"), QStringLiteral("CAROL"));
    StripPickListSheet sheet(f.production(), StripPickList::DoodCharacters, boardInputs());
    ASSERT_EQ(sheet.list().items().size(), 3u);
    // Reads the flag on the records themselves, apart from the ticks the list shows. The cast is
    // unchecked and holds because this kind of list contains characters.
    const auto selectedFlags = [&] {
        std::vector<bool> flags;
        for (const auto& record : sheet.list().items()) {
            flags.push_back(static_cast<kestrin::Character*>(record.get())->selected());
        }
        return flags;
    };
    // Two rows with a gap between them, so marking a whole range from first to last would be
    // noticed.
    sheet.chooseRows({0, 2});
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(selectedFlags(), (std::vector<bool>{true, false, true}));
    sheet.chooseRows({1});
    EXPECT_EQ(ticks(sheet), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selectedFlags(), (std::vector<bool>{false, true, false}));
    // Unlike the department's tick, which stays when nothing is chosen, the selected flags are all
    // cleared.
    sheet.chooseRows({});
    EXPECT_EQ(selectedFlags(), (std::vector<bool>{false, false, false}));

    // A renamed or renumbered character keeps its row and shows its new line.
    auto* ben = static_cast<kestrin::Character*>(sheet.list().items()[1].get());
    auto& cast = f.production().changes<kestrin::CastChanges>();
    const QString key = QStringLiteral("ch-2");
    // The signals take different arguments, so each case wraps its emission in a function and the
    // loop can treat them alike.
    struct Case {
        const char* signal;
        std::function<void()> announce;
        const char* number;
        const char* characterName;
        const char* line;
    };
    // The cases build on each other: the name changes first, then the number with the name kept,
    // then both under the notice for several characters.
    for (const Case& c :
         {Case{"characterChanged", [&] { Q_EMIT cast.characterChanged(key); }, "2", "BENNY",
               "2 - BENNY"},
          Case{"characterNumberChanged", [&] { Q_EMIT cast.characterNumberChanged(key); }, "2A",
               "BENNY", "2A - BENNY"},
          Case{"charactersChanged", [&] { Q_EMIT cast.charactersChanged(); }, "7", "BEN",
               "7 - BEN"}}) {
        // The values are set before the notice, because the row's text is made from the record
        // when the notice arrives. No event loop runs before the check, so the row has to be
        // rewritten during the emission itself.
        ben->setCharacterNumber(QString::fromLatin1(c.number));
        ben->setCharacterName(QString::fromLatin1(c.characterName));
        c.announce();
        EXPECT_EQ(lines(sheet, Qt::DisplayRole).at(1), QString::fromLatin1(c.line)) << c.signal;
    }
}

// In a production of several episodes a character's own notice rewrites its row alone, as number
// and name; the other rows keep their episode; a notice of several characters gives every row its
// line with the episode again.
TEST_F(StripPickListSheetTest, ACharactersNoticeRewritesItsOwnRowAlone) {
    f.file().execute(
        "INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber, SortOrder, DeletedFlag) VALUES "
        "('e1', '101', 1, 0), ('e2', '102', 2, 0)");
    characterOnStrip(QStringLiteral("ch-1"), QStringLiteral("1"), QStringLiteral("ANNA"));
    characterOnStrip(QStringLiteral("ch-2"), QStringLiteral("2"), QStringLiteral("BEN"));
    // Each character gets an episode of its own before the sheet is built, so both rows start with
    // the episode number in parentheses.
    f.file().execute("UPDATE tblCharacter SET EpisodeUUID = 'e1' WHERE CharacterUUID = 'ch-1'");
    f.file().execute("UPDATE tblCharacter SET EpisodeUUID = 'e2' WHERE CharacterUUID = 'ch-2'");
    StripPickListSheet sheet(f.production(), StripPickList::DoodCharacters, boardInputs());
    ASSERT_EQ(lines(sheet, Qt::DisplayRole),
              (QStringList{QStringLiteral("1 (101) - ANNA"), QStringLiteral("2 (102) - BEN")}));
    auto* anna = static_cast<kestrin::Character*>(sheet.list().items()[0].get());
    auto& cast = f.production().changes<kestrin::CastChanges>();
    struct Case {
        const char* signal;
        std::function<void()> announce;
        const char* annaName;
        QStringList shown;
    };
    // Traced: the notice for ch-1 rewrites row 0 and drops its "(101)". The notice for ch-2 drops
    // "(102)" from row 1, while row 0 still reads ANNA-B although the record already says ANNA-C.
    // The empty key stands for several characters, so both rows are made anew, with ANNA-D and
    // both episodes back.
    for (const Case& c :
         {Case{"characterChanged",
               [&] { Q_EMIT cast.characterChanged(QStringLiteral("ch-1")); },
               "ANNA-B",
               {QStringLiteral("1 - ANNA-B"), QStringLiteral("2 (102) - BEN")}},
          Case{"characterNumberChanged of another",
               [&] { Q_EMIT cast.characterNumberChanged(QStringLiteral("ch-2")); },
               "ANNA-C",
               {QStringLiteral("1 - ANNA-B"), QStringLiteral("2 - BEN")}},
          Case{"characterNumberChanged of several",
               [&] { Q_EMIT cast.characterNumberChanged(QString()); },
               "ANNA-D",
               {QStringLiteral("1 (101) - ANNA-D"), QStringLiteral("2 (102) - BEN")}}}) {
        SCOPED_TRACE(c.signal);
        // ANNA's name changes in every pass, also when the notice is about the other character;
        // that is how a row rewritten without cause would show.
        anna->setCharacterName(QString::fromLatin1(c.annaName));
        c.announce();
        EXPECT_EQ(lines(sheet, Qt::DisplayRole), c.shown);
        if (QLatin1String(c.signal) == QLatin1String("characterChanged")) {
            sheet.show();
            test::saveScreenshot(&sheet,
                                 QStringLiteral("strip_editor/strip_pick_list_renamed_character"));
        }
    }
}

TEST_F(StripPickListSheetTest, OpeningASheetClosesTheOneStillOpen) {
    departmentWithElement(QStringLiteral("Props"), 1);
    QWidget window;
    window.show();
    CountingPickListOpener opener;
    // openSheet() takes this pointer by reference and leaves the newly opened sheet in it; being a
    // QPointer, it turns null if that sheet is deleted.
    QPointer<StripPickListSheet> open;
    StripPickListSheet* first = StripPickListSheet::openSheet(
        open, f.production(), StripPickList::DoodDepartment, boardInputs(), &opener, &window);
    ASSERT_TRUE(first);
    EXPECT_EQ(open, first);
    // Held weakly because closing may delete the dialog. The check after the second opening
    // therefore accepts either a dialog that is gone or one that is hidden.
    QPointer<QDialog> firstSheet = SheetHost::sheetOf(first);
    ASSERT_TRUE(firstSheet);
    EXPECT_TRUE(firstSheet->isVisible());
    StripPickListSheet* second = StripPickListSheet::openSheet(
        open, f.production(), StripPickList::DoodDepartment, boardInputs(), &opener, &window);
    EXPECT_EQ(open, second);
    // Compares the addresses only; the first sheet may already be deleted here and must not be
    // used.
    EXPECT_NE(first, second);
    EXPECT_TRUE(!firstSheet || !firstSheet->isVisible());
    ASSERT_TRUE(SheetHost::sheetOf(second));
    second->chooseRows({0});
    second->save();
    EXPECT_EQ(opener.saves, 1);
    // The counting delegate does not close the sheet when it is told to save, so the test does.
    SheetHost::dismissSheet(second);
}

}  // namespace
}  // namespace tarvo
