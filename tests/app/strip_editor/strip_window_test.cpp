// The strip window on real production files: previous and next at the ends of the list, a copy
// joining the list, the header's field saves (times, eighths, pages, a blank title), the boxes the
// window fills itself saving nothing, the episode of a series in the header, the insert buttons'
// request to the source board, a strip deleted elsewhere, the boneyard, a saved location
// chosen for two strips, the type change's question, the type box following the types and the
// strip, an element row underlining its script text until the row is removed; with screenshots of
// a scene strip and a to-do.

#include "app/strip_editor/strip_window.h"

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/common/scene_script_view.h"
#include "app/common/script_paragraph.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/strip_crew_pane.h"
#include "app/strip_editor/strip_window_events.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/strip_department.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/temporary_home.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/scenes/strip_edits.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/type_lists/pick_list_repository.h"
#include "kestrin/type_lists/type_list_changes.h"
#include "support/files/master_file.h"
#include "support/files/refusing_connection.h"
#include "support/files/saved_location.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace tarvo {
namespace {

class StripWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene12 = f.addScene(QStringLiteral("12"), 1);
        first = f.addStrip(QStringLiteral("12"));
        f.linkScene(first->stripUUID(), scene12, 1);
        second = f.addStrip(QStringLiteral("Rig lights"), 3);
        third = f.addStrip(QStringLiteral("Wrap"), 3);
        list = {first->stripUUID(), second->stripUUID(), third->stripUUID()};
    }

    std::unique_ptr<StripWindow> open(const QString& stripUUID, const QString& board = {}) {
        auto window = std::make_unique<StripWindow>(f.production(), nullptr);
        window->setStripsFrom(QStringLiteral("Scenes"));
        window->setStripsList(list);
        window->setSourceStripBoardUUID(board);
        window->setStripUUID(stripUUID);
        return window;
    }

    // A new extra type of the title, on the first strip; its key.
    QString addExtraToFirstStrip(const char* title) {
        const auto type = test::insertRow<kestrin::ExtraType>(
            f.production(), [&](auto& row) { row.setTitle(QString::fromLatin1(title)); });
        test::insertRow<kestrin::StripExtra>(f.production(), [&](auto& row) {
            row.setStripUUID(first->stripUUID());
            row.setExtraTypeUUID(type->extraTypeUUID());
            row.setQuantityRequired(2);
        });
        return type->extraTypeUUID();
    }

    // Windows opened from now on carry the real breakdown pane.
    static void useRealBreakdownPane() {
        registerStripBreakdownPaneFactory([](StripEditorHost& host) -> StripBreakdownPane* {
            return new StripBreakdownPaneWidget(host);
        });
    }

    // The breakdown pane of a window opened after useRealBreakdownPane.
    static StripBreakdownPaneWidget* breakdownPaneOf(StripWindow& window) {
        return window.findChild<StripBreakdownPaneWidget*>();
    }

    // The first strip with the extras CROWD and DINERS, open in a window with the real breakdown
    // pane.
    struct TwoExtras {
        std::unique_ptr<StripWindow> window;
        StripBreakdownPaneWidget* pane = nullptr;
        QString crowd, diners;
    };
    TwoExtras openOnTwoExtras() {
        useRealBreakdownPane();
        TwoExtras shown;
        shown.crowd = addExtraToFirstStrip("CROWD");
        shown.diners = addExtraToFirstStrip("DINERS");
        shown.window = open(first->stripUUID());
        shown.pane = breakdownPaneOf(*shown.window);
        return shown;
    }

    // The extra types of the extras rows the pane shows, in their order.
    static QStringList extrasShown(StripBreakdownPaneWidget& pane) {
        QStringList shown;
        for (const auto& row : pane.breakdown().rows()) {
            if (row.kind == StripBreakdownRow::Kind::Extra && row.stripExtra) {
                shown.append(row.stripExtra->extraTypeUUID());
            }
        }
        return shown;
    }

    QString stored(const char* column, const QString& stripUUID) {
        const QByteArray sql =
            QStringLiteral("SELECT %1 FROM tblStrip WHERE StripUUID = ?").arg(column).toUtf8();
        return f.file().queryText(sql.constData(), {stripUUID});
    }

    // The script section shown (in a temporary home) over scene 12's one action paragraph "p1".
    void showScriptOfOneParagraph() {
        kestrin::UserDefaults::standard().setString(
            QString::fromLatin1(TRShowHideStripScriptSection), QStringLiteral("S"));
        f.file().execute(
            "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
            "ScriptText) VALUES ('p1', ?, 1, 3, 'Anna opens the window and listens.')",
            {scene12});
    }

    // The paragraph with its first word, "Anna", highlighted for the first strip (highlight
    // "h1").
    void showScriptOfOneParagraphHighlighted() {
        showScriptOfOneParagraph();
        f.file().execute(
            "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, "
            "ScriptPartUUID) VALUES ('h1', ?, 'p1')",
            {first->stripUUID()});
        f.file().execute(
            "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
            "StripScriptPartUUID, RangeLocation, RangeLength, SelectedText) VALUES "
            "('s1', 'h1', 0, 4, 'Anna')");
    }

    test::StripsFixture f;
    QString scene12;
    kestrin::StripPtr first, second, third;
    QStringList list;
};

TEST_F(StripWindowTest, TheEndsOfTheListShowNoStepAndACopyJoinsAfterTheShownStrip) {
    auto window = open(first->stripUUID());
    EXPECT_TRUE(window->cmdPrevStrip()->isHidden());
    EXPECT_FALSE(window->validateMenuItem(QStringLiteral("mnuPPreviousStrip")));
    EXPECT_TRUE(window->validateMenuItem(QStringLiteral("mnuPNextStrip")));
    EXPECT_FALSE(window->validateMenuItem(QStringLiteral("mnuSSRemoveToBoneyard")));
    window->nextStrip();
    window->nextStrip();
    EXPECT_EQ(window->stripUUID(), third->stripUUID());
    EXPECT_TRUE(window->cmdNextStrip()->isHidden());
    EXPECT_FALSE(window->validateMenuItem(QStringLiteral("mnuPNextStrip")));

    window->setStripUUID(first->stripUUID());
    const auto copy = f.addStrip(QStringLiteral("12 pt2"));
    auto& requests = f.production().changes<StripWindowEvents>();
    Q_EMIT requests.stripCopiedFromStrip(first->stripUUID(), copy->stripUUID());
    EXPECT_EQ(window->stripUUID(), copy->stripUUID());
    EXPECT_EQ(window->stripsList().uuids(), (QStringList{first->stripUUID(), copy->stripUUID(),
                                                         second->stripUUID(), third->stripUUID()}));
    // A copy of another strip changes nothing.
    Q_EMIT requests.stripCopiedFromStrip(third->stripUUID(), QStringLiteral("x"));
    EXPECT_EQ(window->stripUUID(), copy->stripUUID());
}

TEST_F(StripWindowTest, FieldSaves) {
    auto window = open(second->stripUUID());
    window->tfSetupHours()->setText(QStringLiteral("1"));
    window->tfSetupMinutes()->setText(QStringLiteral("90"));
    window->timeEdited(window->tfSetupMinutes());
    EXPECT_EQ(stored("EstimatedSetupMinutes", second->stripUUID()), QStringLiteral("150"));
    EXPECT_EQ(window->tfSetupHours()->text(), QStringLiteral("2"));
    EXPECT_EQ(window->tfSetupMinutes()->text(), QStringLiteral("30"));

    const std::vector<std::pair<QString, QString>> pages = {
        {QStringLiteral("1 3/8"), QStringLiteral("11")},
        {QStringLiteral("3/8"), QStringLiteral("3")},
        {QStringLiteral("2"), QStringLiteral("2")},
    };
    for (const auto& [typed, eighths] : pages) {
        window->tfPages()->setText(typed);
        window->pagesEdited();
        EXPECT_EQ(stored("StripEighths", second->stripUUID()), eighths) << typed.toStdString();
        EXPECT_EQ(window->tfEighths()->text(), eighths);
    }
    window->tfPages()->setText(QStringLiteral("1  3/8"));
    window->pagesEdited();
    EXPECT_EQ(stored("StripEighths", second->stripUUID()), QStringLiteral("2"));
    EXPECT_EQ(window->tfPages()->text(), QStringLiteral("1  3/8"));

    test::SignalRecorder eighthsPosts(f.production().changes<kestrin::StripChanges>(),
                                      &kestrin::StripChanges::stripChanged);
    window->tfEighths()->setText(QStringLiteral("16"));
    window->eighthsEdited();
    EXPECT_EQ(window->tfPages()->text(), QStringLiteral("2 0/8"));
    EXPECT_EQ(stored("StripEighths", second->stripUUID()), QStringLiteral("16"));
    EXPECT_EQ(eighthsPosts.count(), 1);
}

TEST_F(StripWindowTest, ABlankTitleRestoresTheOldOneSavingAndPostingNothing) {
    auto window = open(second->stripUUID());
    test::SignalRecorder posts(f.production().changes<kestrin::StripChanges>(),
                               &kestrin::StripChanges::stripChanged);
    test::SignalRecorder titles(f.production().changes<kestrin::StripChanges>(),
                                &kestrin::StripChanges::stripTitleChanged);
    window->tfTitle()->setText(QStringLiteral("   "));
    window->titleEdited();
    EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("Rig lights"));
    EXPECT_EQ(stored("Title", second->stripUUID()), QStringLiteral("Rig lights"));
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(titles.count(), 0);

    window->tfTitle()->setText(QStringLiteral("Rig the lights"));
    window->titleEdited();
    EXPECT_EQ(stored("Title", second->stripUUID()), QStringLiteral("Rig the lights"));
    EXPECT_EQ(posts.count(), 1);
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("Rig the lights"));
}

// A title typed while another connection holds the file locked, or after it removed the strip's
// row: the window says the change was not saved and shows the stored title again; the file keeps
// what it held.
TEST_F(StripWindowTest, ATitleThatCouldNotBeSavedSaysSoAndShowsWhatIsStored) {
    auto window = open(second->stripUUID());
    const QByteArray removal = QStringLiteral("DELETE FROM tblStrip WHERE StripUUID = '%1'")
                                   .arg(second->stripUUID())
                                   .toUtf8();
    QStringList shown;
    test::forEachRefusingConnection(
        f.production().database(), f.file().path(), removal.constData(),
        [&](const QString& cause) {
            window->tfTitle()->setText(QStringLiteral("Rig the lights"));
            window->titleEdited();
            shown << window->tfTitle()->text();
            ASSERT_NE(window->openQuestion(), nullptr);
            EXPECT_EQ(window->openQuestion()->title(), QStringLiteral("Strip"));
            EXPECT_EQ(window->openQuestion()->message(), test::changeNotSavedText(cause));
            window->openQuestion()->button(1)->click();
        },
        [&] { EXPECT_EQ(stored("Title", second->stripUUID()), QStringLiteral("Rig lights")); });
    EXPECT_EQ(shown, QStringList({QStringLiteral("Rig lights"), QStringLiteral("Rig lights")}));
    EXPECT_EQ(f.file().queryInteger("SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ?",
                                    {second->stripUUID()}),
              0);
}

TEST_F(StripWindowTest, InASeriesTheHeaderShowsTheEpisodeOfTheStripsFirstScene) {
    f.production().setProductionType(2);
    test::insertEpisode(f.file(), QStringLiteral("ep-3"), QStringLiteral("103"), 1);
    test::insertScriptRevision(f.file(), QStringLiteral("rev-3"), QStringLiteral("ep-3"), 1);
    test::insertScene(f.file(), test::SceneRow(QStringLiteral("sc-40"), QStringLiteral("rev-3"),
                                               QStringLiteral("40"), 2));
    const auto strip = f.addStrip(QStringLiteral("40"));
    f.linkScene(strip->stripUUID(), QStringLiteral("sc-40"), 1);
    list.append(strip->stripUUID());
    const QString include = QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries);

    // The window title takes the episode only when the setting asks; the header label always.
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("N"), include);
    auto window = open(strip->stripUUID());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Strip - 40 From Scenes")));
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("40 (103)"));

    kestrin::setSettingValueForKey(f.production(), QStringLiteral("Y"), include);
    window = open(strip->stripUUID());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Strip - 40 (103) From Scenes")));
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("40 (103)"));

    // A new title keeps the episode in the window title; the label shows the plain title.
    window->tfTitle()->setText(QStringLiteral("40A"));
    window->titleEdited();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Strip - 40A (103) From Scenes")));
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("40A"));

    // A to-do strip has no scene, hence an empty episode number.
    window->setStripUUID(second->stripUUID());
    EXPECT_TRUE(
        window->windowTitle().endsWith(QStringLiteral(" - Strip - Rig lights () From Scenes")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("Rig lights To Do"));
}

TEST_F(StripWindowTest, TheInsertButtonsAskTheSourceBoardForAStripAfterThisOne) {
    using Request = StripWindow::StripBoardRequest;
    struct Call {
        QString board, strip;
        Request request;
    };
    std::vector<Call> calls;
    StripWindow::setStripBoardInserter(
        [&calls](Document*, const QString& board, const QString& strip, Request request) {
            calls.push_back({board, strip, request});
            return StripWindow::StripBoardAnswer::Done;
        });
    auto window = open(first->stripUUID(), f.boardA);
    EXPECT_FALSE(window->cmdInsertSceneStrip()->isHidden());
    EXPECT_FALSE(window->cmdInsertNonSceneStrip()->isHidden());
    window->cmdInsertSceneStrip()->click();
    window->cmdInsertNonSceneStrip()->click();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].board, f.boardA);
    EXPECT_EQ(calls[0].strip, first->stripUUID());
    EXPECT_EQ(calls[0].request, Request::InsertSceneStrip);
    EXPECT_EQ(calls[1].request, Request::InsertToDo);

    // Opened from no board: a scene strip hides the buttons; a to-do leaves its insert and
    // boneyard buttons as they are, shown at first and hidden after a scene strip. Without a
    // board the inserts ask nothing.
    struct Case {
        const char* name;
        QStringList shown;  // the strips shown in turn
        bool insertsShown;
    };
    const Case cases[] = {
        {"a scene strip", {first->stripUUID()}, false},
        {"a to-do", {second->stripUUID()}, true},
        {"a to-do after a scene strip", {first->stripUUID(), second->stripUUID()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = open(c.shown.front());
        for (const QString& strip : c.shown) {
            window->setStripUUID(strip);
        }
        EXPECT_EQ(window->cmdInsertSceneStrip()->isHidden(), !c.insertsShown);
        EXPECT_EQ(window->cmdInsertNonSceneStrip()->isHidden(), !c.insertsShown);
        EXPECT_EQ(window->cmdSendToBoneyard()->isHidden(), !c.insertsShown);
        window->cmdInsertSceneStrip()->click();
        window->cmdInsertNonSceneStrip()->click();
        window->stripboardInsertSceneStrip();
        window->stripboardInsertToDo();
    }
    EXPECT_EQ(calls.size(), 2u);
    StripWindow::setStripBoardInserter({});
}

TEST_F(StripWindowTest, WhatTheWindowSelectsItselfSavesNothing) {
    test::SignalRecorder posts(f.production().changes<kestrin::StripChanges>(),
                               &kestrin::StripChanges::stripChanged);
    auto window = open(first->stripUUID());
    window->nextStrip();
    window->previousStrip();
    EXPECT_EQ(posts.count(), 0);
    // A user who may not change the strip sees the box go back, nothing asked.
    window->strip()->setStripOwnerUUID(QStringLiteral("somebody"));
    f.production().currentUser()->setFileOwnerFlag(0);
    window->cmbDepartmentGroup()->setCurrentIndex(window->cmbDepartmentGroup()->count() - 1);
    window->comboSelectionChanged(window->cmbDepartmentGroup());
    EXPECT_EQ(window->openQuestion(), nullptr);
    f.production().currentUser()->setFileOwnerFlag(1);
    window->cmbDepartmentGroup()->setCurrentIndex(window->cmbDepartmentGroup()->count() - 1);
    window->comboSelectionChanged(window->cmbDepartmentGroup());
    ASSERT_NE(window->openQuestion(), nullptr);
    EXPECT_EQ(window->openQuestion()->alertName(), QStringLiteral("changeType"));
    window->openQuestion()->button(1)->click();
    EXPECT_EQ(posts.count(), 0);
}

// The phase and strip-type boxes take a typed title: exactly another entry's title asks about the
// change as a pick does; the strip's own title, or a text that names no entry, asks nothing and
// shows the strip's value again.
TEST_F(StripWindowTest, ATypedPhaseOrTypeTitleIsAskedAboutAsAPick) {
    first->setDepartmentGroupUUID(f.file().queryText(
        "SELECT DepartmentGroupUUID FROM tblDepartmentGroup WHERE DeletedFlag = 0 ORDER BY Title "
        "LIMIT 1"));
    ASSERT_TRUE(first->save());
    auto window = open(first->stripUUID());
    window->show();
    for (QComboBox* box : {window->cmbPhase(), window->cmbDepartmentGroup()}) {
        ASSERT_TRUE(box->lineEdit());
        ASSERT_GT(box->count(), 1);
        const QString stored = box->currentText();
        const int other = box->currentIndex() == 0 ? 1 : 0;
        const struct {
            QString typed;
            const char* asked;  // "" for nothing
        } cases[] = {
            {box->itemText(other), box == window->cmbPhase() ? "changePhase" : "changeType"},
            {stored, ""},
            {stored.toLower() + QStringLiteral(" x"), ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), c.typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            const AlertViewController* question = window->openQuestion();
            EXPECT_EQ(question ? question->alertName() : QString(), QString::fromLatin1(c.asked));
            if (question) {
                window->openQuestion()->button(1)->click();  // No
            }
            EXPECT_EQ(box->currentText(), stored);
        }
    }
}

// The strip-type box lists the production's types anew when their list or a type's title changes,
// and shows the strip's type when another window changed it; the box keeps the strip's type and
// writes nothing.
TEST_F(StripWindowTest, TheStripTypeBoxFollowsTheTypesListAndTheStripsType) {
    const QString last = f.file().queryText(
        "SELECT DepartmentGroupUUID FROM tblDepartmentGroup WHERE DeletedFlag = 0 ORDER BY Title "
        "DESC LIMIT 1");
    ASSERT_FALSE(last.isEmpty());
    first->setDepartmentGroupUUID(last);
    ASSERT_TRUE(first->save());
    auto window = open(first->stripUUID());
    QComboBox* box = window->cmbDepartmentGroup();
    const int listed = box->count();
    const QString shown = box->currentText();
    ASSERT_EQ(box->currentIndex(), listed - 1);
    test::SignalRecorder changes(f.production().changes<kestrin::StripChanges>(),
                                 &kestrin::StripChanges::stripChanged);

    const auto added = test::insertRow<kestrin::DepartmentGroup>(f.production(), [&](auto& row) {
        row.setProductionUUID(f.production().productionUUID());
        row.setTitle(QStringLiteral("AAA Second Unit"));
    });
    EXPECT_EQ(box->count(), listed);
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTypesListChanged();
    ASSERT_EQ(box->count(), listed + 1);
    EXPECT_EQ(box->itemText(0), QStringLiteral("AAA Second Unit"));
    EXPECT_EQ(box->currentText(), shown);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(stored("DepartmentGroupUUID", first->stripUUID()), last);
    // A retitled type shows its new title.
    added->setTitle(QStringLiteral("AAB Second Unit"));
    ASSERT_TRUE(added->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTypeNameChanged(added->key());
    EXPECT_EQ(box->itemText(0), QStringLiteral("AAB Second Unit"));
    EXPECT_EQ(box->currentText(), shown);

    // The same strip given another type elsewhere.
    kestrin::UnitOfWork work(f.production());
    ASSERT_TRUE(kestrin::changeStripType(f.production(), window->strip(), added->key(),
                                         f.production().currentUser().get(), work) &&
                work.commit());
    EXPECT_EQ(box->currentText(), QStringLiteral("AAB Second Unit"));
    // Another strip's change leaves the box alone.
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(second->stripUUID());
    EXPECT_EQ(box->currentText(), QStringLiteral("AAB Second Unit"));
}

// A new strip type answered in the window rewrites the strip's crew on its boards, and the crew
// tab shows the rows the new departments have.
TEST_F(StripWindowTest, TheCrewTabShowsTheCrewOfTheNewStripType) {
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    const QString sound = f.addDepartment(QStringLiteral("Sound"), 2);
    f.place(first->stripUUID(), f.addDay(f.boardA, 1), 1);
    const QString stripCamera = f.addStripDepartment(first->stripUUID(), camera);
    const QString anna = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("A"));
    const QString bert = f.addParticipant(QStringLiteral("Bert"), QStringLiteral("B"));
    f.addMembership(anna, f.mainUnitUUID, camera);
    f.addMembership(bert, f.mainUnitUUID, sound);
    f.addCrew(f.boardA, stripCamera, anna);
    const auto group = test::insertRow<kestrin::DepartmentGroup>(f.production(), [&](auto& row) {
        row.setProductionUUID(f.production().productionUUID());
        row.setTitle(QStringLiteral("AAA Sound Only"));
    });
    test::insertRow<kestrin::DepartmentGroupDepartment>(f.production(), [&](auto& row) {
        row.setDepartmentGroupUUID(group->key());
        row.setDepartmentUUID(sound);
        row.setSortOrder(1);
    });
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripTypesListChanged();

    auto window = open(first->stripUUID());
    window->selectTab(StripWindow::Crew);
    ASSERT_NE(window->crewPane(), nullptr);
    const auto texts = [&] {
        QStringList shown;
        for (int row = 0; row < static_cast<int>(window->crewPane()->rows().rows().size()); ++row) {
            shown.append(window->crewPane()->rows().rowText(row));
        }
        return shown;
    };
    ASSERT_TRUE(texts().contains(QStringLiteral("Anna A")));
    QComboBox* box = window->cmbDepartmentGroup();
    box->setCurrentIndex(box->findText(QStringLiteral("AAA Sound Only")));
    window->comboSelectionChanged(box);
    ASSERT_NE(window->openQuestion(), nullptr);
    window->openQuestion()->button(2)->click();
    EXPECT_EQ(stored("DepartmentGroupUUID", first->stripUUID()), group->key());
    EXPECT_FALSE(texts().contains(QStringLiteral("Anna A")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Bert B")));
}

// Each strip shown in turn shows its own set, or none, in the set box, whose list is kept while
// it holds the same titles and follows a set added since.
TEST_F(StripWindowTest, SteppingThroughTheStripsShowsEachStripsOwnSet) {
    const auto addSet = [&](const char* title) {
        return kestrin::addSceneLocation(f.production(), QString::fromLatin1(title));
    };
    const QString beach = addSet("BEACH");
    const QString forest = addSet("FOREST");
    first->setSceneLocationUUID(beach);
    ASSERT_TRUE(first->save());
    second->setSceneLocationUUID(forest);
    ASSERT_TRUE(second->save());
    auto window = open(first->stripUUID());
    QComboBox* box = window->cmbSet();
    const int listed = box->count();
    struct Step {
        bool forward;
        QString text;
    };
    for (const Step& step :
         {Step{true, QStringLiteral("FOREST")}, Step{true, QString()},
          Step{false, QStringLiteral("FOREST")}, Step{false, QStringLiteral("BEACH")}}) {
        step.forward ? window->nextStrip() : window->previousStrip();
        EXPECT_EQ(box->currentText(), step.text);
        EXPECT_EQ(box->currentIndex() < 0, step.text.isEmpty());
        EXPECT_EQ(box->count(), listed);
    }

    addSet("ATTIC");
    window->nextStrip();
    EXPECT_EQ(box->count(), listed + 1);
    EXPECT_GE(box->findText(QStringLiteral("ATTIC")), 0);
    EXPECT_EQ(box->currentText(), QStringLiteral("FOREST"));
    window->resize(1100, 700);
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("strip_editor/strip_window_stepped"));
    EXPECT_TRUE(shot.shows(QStringLiteral("FOREST")));
}

// The header's text fields of a user who may not manage the strip take neither focus nor clicks,
// so their text can be neither edited nor selected; the manager's take both.
TEST_F(StripWindowTest, ANonManagersHeaderFieldsAreNeitherEditableNorSelectable) {
    for (const bool manager : {true, false}) {
        SCOPED_TRACE(manager ? "the file owner" : "a member of no unit");
        if (!manager) {
            f.signInAs(f.addParticipant(QStringLiteral("Ben"), QStringLiteral("B")));
        }
        auto window = open(second->stripUUID());
        window->resize(1100, 700);
        window->show();
        for (QLineEdit* field : {window->tfTitle(), window->tfSetupMinutes()}) {
            const QPoint inside = field->mapTo(window.get(), field->rect().center());
            EXPECT_EQ(window->childAt(inside) == field, manager);
            EXPECT_EQ(field->focusPolicy() == Qt::NoFocus, !manager);
            EXPECT_EQ(field->isReadOnly(), !manager);
        }
        // Add Scenes is offered on every strip its manager may change, a to-do's too.
        EXPECT_EQ(window->cmdAddScene()->isHidden(), !manager);
    }
}

TEST_F(StripWindowTest, AStripDeletedElsewhereIsSteppedOverOrShownEmptyAndLocked) {
    ASSERT_TRUE(second->deleteFromDatabaseWithGroupUUID(QString()));
    auto window = open(first->stripUUID());
    window->nextStrip();
    EXPECT_EQ(window->stripUUID(), third->stripUUID());
    window->setStripUUID(second->stripUUID());
    EXPECT_FALSE(window->strip());
    EXPECT_TRUE(window->tfTitle()->text().isEmpty());
    EXPECT_TRUE(window->tfTitle()->isReadOnly());
    EXPECT_FALSE(window->tfEighths()->isEnabled());
    window->titleEdited();
    window->eighthsEdited();
    window->copyStrip();
    window->openQuestion()->button(1)->click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip"), 3);
}

TEST_F(StripWindowTest, TheBoneyardTakesTheStripOffTheBoardAndOutOfTheList) {
    const QString day = f.addDay(f.boardA, 1);
    f.place(third->stripUUID(), day, 1);
    auto window = open(third->stripUUID(), f.boardA);
    EXPECT_TRUE(window->validateMenuItem(QStringLiteral("mnuSSRemoveToBoneyard")));
    window->sendToBoneyard();
    window->openQuestion()->button(2)->click();
    EXPECT_EQ(window->stripsList().uuids().size(), 3);
    window->sendToBoneyard();
    window->openQuestion()->button(1)->click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "DeletedFlag = 0",
                      {third->stripUUID()}),
              0);
    // The last of the list: the one before is shown.
    EXPECT_EQ(window->stripUUID(), second->stripUUID());
    EXPECT_EQ(window->stripsList().uuids(), (QStringList{first->stripUUID(), second->stripUUID()}));

    // The only strip of a list leaves an empty window, never a position out of range.
    list = {second->stripUUID()};
    auto single = open(second->stripUUID(), f.boardA);
    single->sendToBoneyard();
    single->openQuestion()->button(1)->click();
    EXPECT_TRUE(single->stripUUID().isEmpty());
    EXPECT_TRUE(single->stripsList().uuids().isEmpty());
}

// A to-do shown from no board keeps its boneyard button; "Yes" there moves nothing and keeps the
// strip in the list (taking it out would tell of a move that did not happen).
TEST_F(StripWindowTest, TheBoneyardOfAToDoFromNoBoardMovesNothing) {
    auto window = open(second->stripUUID());
    EXPECT_FALSE(window->cmdSendToBoneyard()->isHidden());
    window->sendToBoneyard();
    ASSERT_TRUE(window->openQuestion());
    window->openQuestion()->button(1)->click();
    EXPECT_EQ(window->stripUUID(), second->stripUUID());
    EXPECT_EQ(window->stripsList().uuids(), list);
}

// A confirmed copy from a window opened from no board is made off any board and joins the list
// after its original; from a window of a board whose window is closed nothing is copied.
TEST_F(StripWindowTest, ACopyOffAnyBoardJoinsTheListAndABoardClosedCopiesNothing) {
    auto window = open(first->stripUUID());
    window->copyStrip();
    window->openQuestion()->button(1)->click();
    ASSERT_NE(window->stripUUID(), first->stripUUID());
    EXPECT_EQ(window->stripsList().uuids().value(1), window->stripUUID());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScene WHERE StripUUID = ? AND SceneUUID = ?",
                      {window->stripUUID(), scene12}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ?",
                      {window->stripUUID()}),
              0);

    const qint64 strips = f.count("SELECT COUNT(*) FROM tblStrip");
    auto fromBoard = open(first->stripUUID(), f.boardA);
    fromBoard->copyStrip();
    fromBoard->openQuestion()->button(1)->click();
    EXPECT_EQ(fromBoard->stripUUID(), first->stripUUID());
    EXPECT_EQ(fromBoard->stripsList().uuids(), list);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStrip"), strips);
}

// The header row: the title centred in the window, 26 points high; a scene strip's copy button 10
// points after it, the insert-strip button 20 after that, insert-to-do and boneyard 4 after the
// one before; a to-do's copy button 36 points left of its title, its insert and boneyard buttons
// where they were. A resize keeps the title centred.
TEST_F(StripWindowTest, TheHeaderPlacesItsButtonsFromTheCentredTitle) {
    auto window = open(first->stripUUID(), f.boardA);
    window->resize(1000, 760);
    window->show();
    QCoreApplication::processEvents();
    const auto at = [&window](QWidget* widget) {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    };
    const auto expectCentred = [&] {
        const QRect title = at(window->lblTitle());
        EXPECT_EQ(title.left(), window->width() / 2 - title.width() / 2);
        EXPECT_EQ(title.height(), 26);
    };
    expectCentred();
    const QRect title = at(window->lblTitle());
    const QRect copy = at(window->cmdCopyStrip());
    const QRect insertStrip = at(window->cmdInsertSceneStrip());
    const QRect insertToDo = at(window->cmdInsertNonSceneStrip());
    const QRect boneyard = at(window->cmdSendToBoneyard());
    EXPECT_EQ(copy.left(), title.right() + 1 + 10);
    EXPECT_EQ(insertStrip.left(), copy.right() + 1 + 20);
    EXPECT_EQ(insertToDo.left(), insertStrip.right() + 1 + 4);
    EXPECT_EQ(boneyard.left(), insertToDo.right() + 1 + 4);
    test::saveScreenshot(window.get(), QStringLiteral("strip-window-header-scene"));

    window->nextStrip();
    ASSERT_EQ(window->lblTitle()->text(), QStringLiteral("Rig lights To Do"));
    expectCentred();
    EXPECT_EQ(at(window->cmdCopyStrip()).left(), at(window->lblTitle()).left() - 36);
    EXPECT_EQ(at(window->cmdInsertSceneStrip()), insertStrip);
    EXPECT_EQ(at(window->cmdSendToBoneyard()), boneyard);
    test::saveScreenshot(window.get(), QStringLiteral("strip-window-header-to-do"));

    window->resize(1300, 760);
    QCoreApplication::processEvents();
    expectCentred();
}

// The copy button follows a scene strip's title and comes before a to-do's; a title typed in the
// window puts it before the title for every strip until the strip is shown again. A window opened
// for a strip extra opens on the Notes tab.
TEST_F(StripWindowTest, TheCopyButtonsPlaceAndTheTabOfAnExtra) {
    auto window = open(first->stripUUID());
    EXPECT_FALSE(window->copyButtonBeforeTitle());
    window->tfTitle()->setText(QStringLiteral("12 new"));
    window->titleEdited();
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("12 new"));
    EXPECT_TRUE(window->copyButtonBeforeTitle());
    window->nextStrip();
    EXPECT_TRUE(window->copyButtonBeforeTitle());
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("Rig lights To Do"));
    window->previousStrip();
    EXPECT_FALSE(window->copyButtonBeforeTitle());
    EXPECT_EQ(window->selectedTab(), StripWindow::Breakdown);

    auto forExtra = std::make_unique<StripWindow>(f.production(), nullptr);
    forExtra->setStripExtraUUID(QStringLiteral("extra"));
    forExtra->setStripUUID(first->stripUUID());
    EXPECT_EQ(forExtra->selectedTab(), StripWindow::Notes);
}

// The window follows what other windows change: the strip's location renamed, the day/night
// list grown, and the element rows of one of the strip's characters.
TEST_F(StripWindowTest, TheHeaderAndBreakdownFollowOtherWindowsChanges) {
    const QString location = f.addLocation(QStringLiteral("Old Mill"), QString(), QString());
    first->setLocationUUID(location);
    ASSERT_TRUE(first->save());
    auto window = open(first->stripUUID());
    EXPECT_EQ(window->tfLocation()->text(), QStringLiteral("Old Mill"));
    const auto mill = kestrin::getRecordForUUID<kestrin::Location>(f.production(), location);
    ASSERT_TRUE(mill);
    mill->setLocationName(QStringLiteral("New Mill"));
    ASSERT_TRUE(mill->save());
    Q_EMIT f.production().changes<kestrin::BreakdownChanges>().locationChanged(
        QStringLiteral("another"));
    EXPECT_EQ(window->tfLocation()->text(), QStringLiteral("Old Mill"));
    Q_EMIT f.production().changes<kestrin::BreakdownChanges>().locationChanged(location);
    EXPECT_EQ(window->tfLocation()->text(), QStringLiteral("New Mill"));

    const int dayNights = window->cmbDayNight()->count();
    ASSERT_TRUE(kestrin::addDayNight(f.production(), QStringLiteral("DUSK")));
    Q_EMIT f.production().changes<kestrin::TypeListChanges>().dayNightsChanged();
    EXPECT_EQ(window->cmbDayNight()->count(), dayNights + 1);
    EXPECT_EQ(window->cmbDayNight()->currentIndex(), -1);  // the strip has none

    useRealBreakdownPane();
    const QString section =
        f.addStripDepartment(first->stripUUID(), f.addDepartment(QStringLiteral("Props"), 1));
    window->setStripUUID(first->stripUUID());
    auto* pane = window->findChild<StripBreakdownPaneWidget*>();
    ASSERT_NE(pane, nullptr);
    const auto rowsShown = [&] { return pane->breakdown().rows().size(); };
    const size_t before = rowsShown();
    const QString anna = QStringLiteral("anna");
    test::insertCharacter(f.file(), anna, QStringLiteral("1"), QStringLiteral("ANNA"));
    f.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('on-strip', ?, ?, 0)",
        {first->stripUUID(), anna});
    const auto hat = test::insertRow<kestrin::Element>(
        f.production(), [](auto& row) { row.setTitle(QStringLiteral("Hat")); });
    test::insertRow<kestrin::StripDepartmentElement>(f.production(), [&](auto& row) {
        row.setStripDepartmentUUID(section);
        row.setElementUUID(hat->elementUUID());
        row.setCharacterUUID(anna);
    });
    Q_EMIT f.production().changes<kestrin::BreakdownChanges>().stripCharacterElementsChanged(
        QStringLiteral("somebody else"));
    EXPECT_EQ(rowsShown(), before);
    Q_EMIT f.production().changes<kestrin::BreakdownChanges>().stripCharacterElementsChanged(anna);
    EXPECT_EQ(rowsShown(), before + 2);  // the character and its element row
}

// An extra type deleted from the extras list leaves the breakdown of an open strip window at once.
TEST_F(StripWindowTest, AnExtraTypeDeletedElsewhereLeavesTheBreakdown) {
    const TwoExtras shown = openOnTwoExtras();
    ASSERT_NE(shown.pane, nullptr);
    auto* pane = shown.pane;
    const QString& crowd = shown.crowd;
    const QString& diners = shown.diners;
    ASSERT_EQ(extrasShown(*pane), (QStringList{crowd, diners}));
    kestrin::UnitOfWork work(f.production());
    ASSERT_TRUE(kestrin::deleteExtraType(f.production(), crowd, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(extrasShown(*pane), QStringList{diners});
}

// The window reads its breakdown again when the extras change, so the breakdown's own removal of
// an extra must not then take a second row out by its old place.
TEST_F(StripWindowTest, RemovingAnExtraFromTheBreakdownKeepsTheOthers) {
    const TwoExtras shown = openOnTwoExtras();
    ASSERT_NE(shown.pane, nullptr);
    auto* pane = shown.pane;
    const QString& crowd = shown.crowd;
    const QString& diners = shown.diners;
    ASSERT_EQ(extrasShown(*pane), (QStringList{crowd, diners}));
    const auto& rows = pane->breakdown().rows();
    const auto crowdRow = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row.kind == StripBreakdownRow::Kind::Extra &&
               row.stripExtra->extraTypeUUID() == crowd;
    });
    ASSERT_NE(crowdRow, rows.end());
    ASSERT_TRUE(pane->breakdown().removeExtra(static_cast<int>(crowdRow - rows.begin()), true));
    EXPECT_EQ(extrasShown(*pane), QStringList{diners});
}

TEST_F(StripWindowTest, OneSavedLocationForTwoStripsMakesOneProductionLocation) {
    test::MasterFile master;
    const auto saved = test::addSavedLocationWithLogo(master);
    ASSERT_TRUE(saved);

    auto window = open(second->stripUUID());
    window->setMasterData(&master.masterData());
    window->locationsViewDidSelectMasterLocation(nullptr, saved);
    EXPECT_EQ(stored("LocationUUID", second->stripUUID()), QStringLiteral("m1"));
    EXPECT_EQ(window->tfLocation()->text(), QStringLiteral("Acme"));
    // The second choice links the strip to the copy and writes its file again from the saved
    // location's.
    f.file().execute("UPDATE tblAttachment SET FileObject = x'00' WHERE AttachmentUUID = 'f1'");
    window->setStripUUID(third->stripUUID());
    window->locationsViewDidSelectMasterLocation(nullptr, saved);
    EXPECT_EQ(stored("LocationUUID", third->stripUUID()), QStringLiteral("m1"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblLocation WHERE LocationUUID = 'm1'"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment WHERE AttachmentUUID = 'f1'"), 1);
    EXPECT_EQ(f.file().queryText("SELECT hex(FileObject) FROM tblAttachment WHERE AttachmentUUID "
                                 "= 'f1'"),
              QStringLiteral("89504E47"));
}

TEST_F(StripWindowTest, AddingASceneRetitlesTheStrip) {
    const QString scene13 = f.addScene(QStringLiteral("13"), 2);
    auto window = open(first->stripUUID());
    window->addScenes({kestrin::getRecordForUUID<kestrin::Scene>(f.production(), scene13)});
    EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("12, 13"));
    EXPECT_EQ(stored("Title", first->stripUUID()), QStringLiteral("12, 13"));
}

TEST_F(StripWindowTest, TheScriptSectionIsShownAsLastChosen) {
    test::TemporaryHome home;
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRShowHideStripScriptSection),
                                                QStringLiteral("H"));
    auto window = open(first->stripUUID());
    EXPECT_FALSE(window->scriptSectionShown());
    window->resize(900, 600);
    window->showHideStripScriptSection();
    EXPECT_TRUE(window->scriptSectionShown());
    EXPECT_EQ(window->width(), 1100);
    EXPECT_EQ(window->minimumWidth(), 1100);
    window->showHideStripScriptSection();
    EXPECT_EQ(window->width(), 680);
    EXPECT_EQ(kestrin::UserDefaults::standard().stringForKey(
                  QString::fromLatin1(TRShowHideStripScriptSection)),
              QStringLiteral("H"));
}

TEST_F(StripWindowTest, Screenshots) {
    test::TemporaryHome home;
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRShowHideStripScriptSection),
                                                QStringLiteral("S"));
    f.file().execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
        "ScriptText) VALUES ('p1', ?, 1, 1, 'INT. KITCHEN - NIGHT')",
        {scene12});
    f.file().execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
        "ScriptText) VALUES ('p2', ?, 2, 3, 'Anna opens the window and listens.')",
        {scene12});
    auto scene = open(first->stripUUID(), f.boardA);
    scene->resize(1100, 700);
    EXPECT_EQ(scene->lblTitle()->text(), QStringLiteral("12"));
    const test::Screenshot sceneShot =
        test::saveScreenshot(scene.get(), QStringLiteral("strip_editor/strip_window_scene_strip"));
    EXPECT_EQ(sceneShot.size, QSize(1100, 700));
    EXPECT_TRUE(sceneShot.shows(QStringLiteral("12")));
    auto toDo = open(second->stripUUID());
    toDo->resize(1100, 700);
    EXPECT_EQ(toDo->lblTitle()->text(), QStringLiteral("Rig lights To Do"));
    const test::Screenshot toDoShot =
        test::saveScreenshot(toDo.get(), QStringLiteral("strip_editor/strip_window_to_do"));
    EXPECT_EQ(toDoShot.size, QSize(1100, 700));
    EXPECT_TRUE(toDoShot.shows(QStringLiteral("Rig lights To Do")));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripWindowTest, ANewExtraIsOfferedToTheOtherStripsOfItsSetWithItsOwnValues) {
    const QString a = f.addScene(QStringLiteral("20"), 20, QStringLiteral("set-1"));
    const QString b = f.addScene(QStringLiteral("21"), 21, QStringLiteral("set-1"));
    const QString c = f.addScene(QStringLiteral("22"), 22, QStringLiteral("set-1"));
    const auto shown = f.addStrip(QStringLiteral("20"));
    const auto other1 = f.addStrip(QStringLiteral("21"));
    const auto other2 = f.addStrip(QStringLiteral("22"));
    f.linkScene(shown->stripUUID(), a, 1);
    f.linkScene(other1->stripUUID(), b, 1);
    f.linkScene(other2->stripUUID(), c, 1);
    auto window = open(shown->stripUUID());

    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setExtraTypeUUID(QStringLiteral("diners"));
    extra->setQuantityRequired(4);
    extra->setPrepMinutes(30);
    extra->setNotes(QStringLiteral("evening wear"));
    window->saveStripExtra(extra);
    EXPECT_FALSE(extra->key().isEmpty());
    window->checkForOtherStripsWithSameExtraTypeUUID(QStringLiteral("diners"));
    ASSERT_TRUE(window->openStripPicker());
    const auto offered = window->openStripPicker()->strips();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_TRUE(offered[0]->selected() && offered[1]->selected());
    // The extra is changed and saved again before the copies are made: they take its values.
    extra->setQuantityRequired(6);
    ASSERT_TRUE(extra->save());
    window->saveStripExtra(extra);
    window->openStripPicker()->save();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripExtra WHERE ExtraTypeUUID = 'diners' AND "
                      "QuantityRequired = 6 AND PrepMinutes = 30 AND Notes = 'evening wear'"),
              3);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripWindowTest, CharactersMissingFromTheScenesAreAddedOnlyWhenAnswered) {
    test::insertCharacter(f.file(), QStringLiteral("anna"), QStringLiteral("1"),
                          QStringLiteral("ANNA"));
    test::insertCharacter(f.file(), QStringLiteral("bert"), QStringLiteral("2"),
                          QStringLiteral("BERT"));
    const auto anna = kestrin::getRecordForUUID<kestrin::Character>(f.production(), "anna");
    const auto bert = kestrin::getRecordForUUID<kestrin::Character>(f.production(), "bert");
    auto window = open(first->stripUUID());
    window->addCharacters({anna});
    ASSERT_NE(window->openQuestion(), nullptr);
    EXPECT_EQ(window->openQuestion()->alertName(), QStringLiteral("addCharactersToScene"));
    window->openQuestion()->button(1)->click();  // No
    window->addCharacters({bert});
    window->openQuestion()->button(2)->click();  // Yes
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripCharacter WHERE StripUUID = ?", {first->stripUUID()}),
        2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblCharacterInScene WHERE SceneUUID = ? AND "
                      "CharacterUUID = 'bert' AND CharacterInSceneType = 3",
                      {scene12}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblCharacterInScene WHERE CharacterUUID = 'anna'"), 0);
    // On a to-do nothing is asked.
    window->setStripUUID(second->stripUUID());
    window->addCharacters({anna});
    EXPECT_EQ(window->openQuestion(), nullptr);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripWindowTest, PickedTimeAndCompletedDate) {
    auto window = open(second->stripUUID());
    EXPECT_FALSE(window->cmdSelectTime()->isHidden());
    window->tfTime()->setText(QLocale().toString(QTime(10, 30), QLocale::ShortFormat));
    window->selectTimeViewSelectedTimeForTextField(nullptr, window->tfTime());
    EXPECT_EQ(stored("ScheduledTime", second->stripUUID()).right(8), QStringLiteral("10:30:00"));
    window->tfTime()->setText(QStringLiteral("soon"));
    window->selectTimeViewSelectedTimeForTextField(nullptr, window->tfTime());
    EXPECT_TRUE(window->strip()->scheduledTime().isEmpty());

    window->selectDateViewWantsToSelectDate(nullptr, QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    EXPECT_EQ(window->strip()->completedDate(), QStringLiteral("03/04/2025"));
    EXPECT_FALSE(window->tfCompletedDate()->text().isEmpty());
    window->selectDateViewWantsToSelectDate(nullptr, std::nullopt);
    EXPECT_TRUE(window->strip()->completedDate().isEmpty());
    EXPECT_TRUE(window->tfCompletedDate()->text().isEmpty());

    // A scene strip shows no time at all.
    window->setStripUUID(first->stripUUID());
    EXPECT_TRUE(window->cmdSelectTime()->isHidden());
    EXPECT_TRUE(window->tfTime()->isHidden());
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripWindowTest, LeavingModifyModeRewritesTheHighlightsAllOrNothing) {
    test::TemporaryHome home;
    showScriptOfOneParagraphHighlighted();
    auto window = open(first->stripUUID());
    const auto live = [this] {
        return f.count(
            "SELECT COUNT(*) FROM tblStripScriptPartSelection x JOIN tblStripScriptPart "
            "h ON h.StripScriptPartUUID = x.StripScriptPartUUID WHERE h.StripUUID = ? "
            "AND h.DeletedFlag = 0 AND x.DeletedFlag = 0 AND x.RangeLength = 4",
            {first->stripUUID()});
    };

    // A failing write keeps the stored highlights as they were.
    f.file().execute(
        "CREATE TRIGGER failSelections BEFORE INSERT ON tblStripScriptPartSelection "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    window->modifySelectedScriptParts();
    EXPECT_TRUE(window->modifyingSelectedScriptParts());
    window->modifySelectedScriptParts();
    EXPECT_EQ(live(), 1);
    EXPECT_EQ(f.file().queryText("SELECT DeletedFlag FROM tblStripScriptPart WHERE "
                                 "StripScriptPartUUID = 'h1'"),
              QStringLiteral("0"));
    f.file().execute("DROP TRIGGER failSelections");

    window->modifySelectedScriptParts();
    window->modifySelectedScriptParts();
    EXPECT_EQ(live(), 1);
    EXPECT_EQ(f.file().queryText("SELECT DeletedFlag FROM tblStripScriptPart WHERE "
                                 "StripScriptPartUUID = 'h1'"),
              QStringLiteral("1"));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Remove Highlights takes the stored highlights and their ranges under one delete group, and
// leaving modify mode afterwards stores none again.
TEST_F(StripWindowTest, RemoveHighlightsDeletesTheStoredHighlights) {
    test::TemporaryHome home;
    showScriptOfOneParagraphHighlighted();
    f.publish();
    auto window = open(first->stripUUID());
    ASSERT_FALSE(window->sceneScriptView()->selection().isEmpty());
    window->modifySelectedScriptParts();
    window->removeHighlights();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScriptPart WHERE DeletedFlag = 1 AND "
                      "StripScriptPartUUID = 'h1'"),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScriptPartSelection WHERE DeletedFlag = 1 "
                      "AND StripScriptPartSelectionUUID = 's1'"),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_TRUE(window->sceneScriptView()->selection().isEmpty());
    window->modifySelectedScriptParts();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScriptPart WHERE DeletedFlag = 0"), 0);
}

TEST_F(StripWindowTest, TypedListValuesAreFoundInAnyCaseOrAddedWhenAnswered) {
    auto window = open(first->stripUUID());
    QComboBox* intExt = window->cmbIntExt();
    ASSERT_GT(intExt->count(), 0);
    const QString existing = intExt->itemText(0);
    intExt->setEditText(existing.toLower());
    window->listValueEdited(intExt);
    EXPECT_EQ(window->openQuestion(), nullptr);
    EXPECT_FALSE(stored("IntExtUUID", first->stripUUID()).isEmpty());

    intExt->setEditText(QStringLiteral("i/e-x"));
    window->listValueEdited(intExt);
    ASSERT_NE(window->openQuestion(), nullptr);
    EXPECT_EQ(window->openQuestion()->alertName(), QStringLiteral("addIntExt"));
    window->openQuestion()->button(1)->click();
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblIntExt WHERE IntExtUUID = ?",
                                 {stored("IntExtUUID", first->stripUUID())}),
              QStringLiteral("I/E-X"));

    // A blank set is refused with a message; nothing is saved.
    const QString set = stored("SceneLocationUUID", first->stripUUID());
    window->cmbSet()->setEditText(QString());
    window->listValueEdited(window->cmbSet());
    ASSERT_NE(window->openQuestion(), nullptr);
    EXPECT_EQ(window->openQuestion()->message(), QStringLiteral("The Set cannot be blank."));
    EXPECT_EQ(stored("SceneLocationUUID", first->stripUUID()), set);

    // A user whom the boxes' rule refuses changes nothing by typing either: no new value is
    // offered, a blank INT/EXT clears nothing, and the box shows the strip's value again.
    window->openQuestion()->button(1)->click();
    const QString intExtShown = intExt->currentText();
    const qint64 intExts = f.count("SELECT COUNT(*) FROM tblIntExt");
    window->strip()->setStripOwnerUUID(QStringLiteral("somebody"));
    f.production().currentUser()->setFileOwnerFlag(0);
    for (const QString& typed : {QStringLiteral("NEW ONE"), QString()}) {
        intExt->setEditText(typed);
        window->listValueEdited(intExt);
        EXPECT_EQ(window->openQuestion(), nullptr);
        EXPECT_EQ(intExt->currentText(), intExtShown);
    }
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblIntExt"), intExts);
    EXPECT_FALSE(stored("IntExtUUID", first->stripUUID()).isEmpty());
    f.production().currentUser()->setFileOwnerFlag(1);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(StripWindowTest, ASelectedElementRowUnderlinesItsScriptTextUntilElementsAreAdded) {
    test::TemporaryHome home;
    showScriptOfOneParagraph();
    auto window = open(first->stripUUID());
    ASSERT_NE(window->sceneScriptView(), nullptr);
    ScriptParagraph* paragraph = window->sceneScriptView()->paragraphForPart(QStringLiteral("p1"));
    ASSERT_NE(paragraph, nullptr);
    const qsizetype size = paragraph->shownText().size();
    // Ranges count in the text the pane shows (a speech shows its cue line first): a live link
    // over "opens" and a deleted one over "Anna"; a link into a paragraph of no shown scene and
    // one past the paragraph's end underline nothing.
    const qsizetype opens = paragraph->shownText().indexOf(QStringLiteral("opens"));
    const qsizetype anna = paragraph->shownText().indexOf(QStringLiteral("Anna"));
    ASSERT_GT(opens, anna);
    f.file().execute(
        "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, ScriptPartUUID, "
        "RangeLocation, RangeLength, SelectedText, DeletedFlag) VALUES "
        "('l1', 'window', 'p1', ?, 5, 'opens', 0), ('l2', 'window', 'p1', ?, 4, 'Anna', 1), "
        "('l3', 'window', 'elsewhere', 0, 4, 'Else', 0), ('l4', 'window', 'p1', ?, 20, 'x', 0)",
        {QString::number(opens), QString::number(anna), QString::number(size - 5)});

    auto element = std::make_shared<kestrin::StripDepartmentElement>();
    element->setElementUUID(QStringLiteral("window"));
    window->selectScriptTextForStripDepartmentElement(element);
    EXPECT_TRUE(paragraph->isUnderlined(opens, 5));
    EXPECT_FALSE(paragraph->isUnderlined(0, opens));
    EXPECT_FALSE(paragraph->isUnderlined(opens + 5, size - opens - 5));
    window->resize(1100, 700);
    const test::Screenshot shot = test::saveScreenshot(
        window.get(), QStringLiteral("strip_editor/strip_window_element_underline"));
    EXPECT_EQ(shot.size, QSize(1100, 700));

    // Another element takes the first one's underlines away.
    auto other = std::make_shared<kestrin::StripDepartmentElement>();
    other->setElementUUID(QStringLiteral("lamp"));
    window->selectScriptTextForStripDepartmentElement(other);
    EXPECT_FALSE(paragraph->hasUnderline());

    window->selectScriptTextForStripDepartmentElement(element);
    paragraph->selectRange(0, 4);
    window->addElementViewDidSave(nullptr);
    EXPECT_FALSE(paragraph->hasUnderline());
    EXPECT_EQ(paragraph->selectedRange().second, 0);

    // Stepping to another strip shows its script without the underlines.
    window->selectScriptTextForStripDepartmentElement(element);
    window->nextStrip();
    window->previousStrip();
    paragraph = window->sceneScriptView()->paragraphForPart(QStringLiteral("p1"));
    ASSERT_NE(paragraph, nullptr);
    EXPECT_FALSE(paragraph->hasUnderline());
}

// A new element asked for from a department row takes the text selected in the shown script as
// its script range (not stored yet), the first paragraph with a selection giving it; without a
// selection it gets none.
TEST_F(StripWindowTest, AnElementAddedWithScriptTextSelectedTakesItsRange) {
    test::TemporaryHome home;
    showScriptOfOneParagraph();
    f.file().execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
        "ScriptText) VALUES ('p2', ?, 2, 3, 'A red lamp glows.')",
        {scene12});
    const auto section = kestrin::getRecordForUUID<kestrin::StripDepartment>(
        f.production(),
        f.addStripDepartment(first->stripUUID(), f.addDepartment(QStringLiteral("Props"), 1)));
    auto window = open(first->stripUUID());
    ASSERT_NE(window->sceneScriptView(), nullptr);
    const auto sheetTarget = [&] {
        auto* sheet = qobject_cast<AddElementsSheet*>(window->openSheet());
        return sheet ? sheet->form().target().elementScriptPart : nullptr;
    };
    window->addElementForStripDepartment(section);
    ASSERT_NE(window->openSheet(), nullptr);
    EXPECT_EQ(sheetTarget(), nullptr);
    SheetHost::dismissSheet(window->openSheet());
    QCoreApplication::processEvents();

    ScriptParagraph* glows = window->sceneScriptView()->paragraphForPart(QStringLiteral("p2"));
    ASSERT_NE(glows, nullptr);
    const qsizetype lamp = glows->shownText().indexOf(QStringLiteral("red lamp"));
    ASSERT_GE(lamp, 0);
    glows->selectRange(lamp, 8);
    window->addElementForStripDepartment(section);
    const auto part = sheetTarget();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->scriptPartUUID(), QStringLiteral("p2"));
    EXPECT_EQ(part->rangeLocation(), lamp);
    EXPECT_EQ(part->rangeLength(), 8);
    EXPECT_EQ(part->selectedText(), QStringLiteral("red lamp"));
    EXPECT_TRUE(part->elementScriptPartUUID().isEmpty());
    SheetHost::dismissSheet(window->openSheet());
}

// The breakdown pane's removal of an element row, answered "Yes", takes the underlines of the
// element's script text away; the element and its script links stay.
TEST_F(StripWindowTest, RemovingAnElementRowTakesItsScriptUnderlinesAway) {
    test::TemporaryHome home;
    useRealBreakdownPane();
    showScriptOfOneParagraph();
    const QString section =
        f.addStripDepartment(first->stripUUID(), f.addDepartment(QStringLiteral("Props"), 1));
    const auto element = test::insertRow<kestrin::Element>(
        f.production(), [](auto& row) { row.setTitle(QStringLiteral("Window")); });
    const auto placed =
        test::insertRow<kestrin::StripDepartmentElement>(f.production(), [&](auto& row) {
            row.setStripDepartmentUUID(section);
            row.setElementUUID(element->elementUUID());
        });
    auto window = open(first->stripUUID());
    window->resize(1100, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ScriptParagraph* paragraph = window->sceneScriptView()->paragraphForPart(QStringLiteral("p1"));
    ASSERT_NE(paragraph, nullptr);
    const qsizetype opens = paragraph->shownText().indexOf(QStringLiteral("opens"));
    f.file().execute(
        "INSERT INTO tblElementScriptPart (ElementScriptPartUUID, ElementUUID, ScriptPartUUID, "
        "RangeLocation, RangeLength, SelectedText, DeletedFlag) VALUES ('l1', ?, 'p1', ?, 5, "
        "'opens', 0)",
        {element->elementUUID(), QString::number(opens)});

    auto* pane = window->findChild<StripBreakdownPaneWidget*>();
    ASSERT_NE(pane, nullptr);
    const int row = pane->breakdown().rowOf(StripBreakdownRow::Kind::Element, placed->key());
    ASSERT_GE(row, 0);
    StripBreakdownListView* rows = pane->tvDepartmentElements();
    const QModelIndex index = rows->model()->index(row, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows->visualRect(index).height() > 0; }));
    // A click on the row's text underlines the element's passage.
    const QRect rect = rows->visualRect(index);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rect.left() + 12, rect.center().y()));
    ASSERT_TRUE(paragraph->isUnderlined(opens, 5));

    pane->rowButtonClicked(row, QStringLiteral("Delete"));
    ASSERT_TRUE(pane->currentAlert());
    pane->currentAlert()->button(2)->click();
    EXPECT_FALSE(paragraph->hasUnderline());
    EXPECT_EQ(pane->breakdown().rowOf(StripBreakdownRow::Kind::Element, placed->key()), -1);
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripDepartmentElement WHERE "
                      "StripDepartmentElementUUID = ?",
                      {placed->key()}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElement WHERE ElementUUID = ? AND DeletedFlag = 0",
                      {element->elementUUID()}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblElementScriptPart WHERE DeletedFlag = 0"), 1);

    window->cleanHouse();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registerStripBreakdownPaneFactory({});
}

}  // namespace
}  // namespace tarvo
