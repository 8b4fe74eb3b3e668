// The set editor over a real production, driven through its title field, lists and buttons: the
// title in capitals as typed and stored so, a title of another set refused with its message, the
// element rows another department keeps to itself hidden from the file owner too, the delete of an
// element row through its question, the add-element sheet opened through the window registry by
// the Add button, and previous and next through the list it was opened with.

#include "app/locations/set_window.h"

#include "app/common/set_element_sheet.h"
#include "app/locations/set_window_route.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/scene_location_element_department.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "support/app/document_windows.h"
#include "support/app/row_button_background.h"
#include "support/app/shell_fixture.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Fills a production with sets, departments, elements and strips, puts one set into a SetWindow,
// then works its widgets and checks both what they show and what the file holds. The SetEditor
// tests build the window directly over the fixture's production, while SetWindowInDocument opens
// it through a document's route, as the Add button looks its sheet up in the application's
// registry. Where a list is given, setSetsList comes before setSceneLocationUUID. Stored values
// are mostly read with SQL, since a record in memory can hold a value that was not saved.
class SetEditor : public ::testing::Test {
protected:
    // Titles go in exactly as given, so the callers write them in capitals to match what the
    // editor stores. The key is what the window, the element rows and the scenes refer to the set
    // by.
    QString addSet(const QString& title) {
        return insertRow<SceneLocation>(f.production(),
                                        [&](SceneLocation& set) {
                                            set.setProductionUUID(f.production().productionUUID());
                                            set.setTitle(title);
                                        })
            ->key();
    }
    // Inserts a new element and the row that links it to the set and department, and returns the
    // link's key, not the element's. Deleting in the editor marks the link, so that is the key a
    // test needs.
    QString addElementRow(const QString& set, const QString& title, const QString& department,
                          const QString& keptBy = QString()) {
        const QString element =
            insertRow<Element>(f.production(), [&](Element& e) { e.setTitle(title); })->key();
        return insertRow<SceneLocationElementDepartment>(f.production(),
                                                         [&](SceneLocationElementDepartment& row) {
                                                             row.setSceneLocationUUID(set);
                                                             row.setElementUUID(element);
                                                             row.setDepartmentUUID(department);
                                                             // The department says which heading the row belongs
                                                             // under, and this one says which department keeps it
                                                             // to itself. The two can differ: a row with grip and
                                                             // props belongs to Grip but is kept by Props. Empty
                                                             // means that no department keeps it.
                                                             row.setDepartmentOwnerUUID(keptBy);
                                                         })
            ->key();
    }
    // Headings and elements come back in one list, in the order shown. Trimming drops the indent
    // that sets an element apart from its heading, so the tests compare plain titles.
    QStringList texts(QListWidget* list) {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            shown << list->item(row)->text().trimmed();
        }
        return shown;
    }

    // The windows are locals of the test bodies, so they are gone before this member and the
    // production it holds.
    StripsFixture f;
};

// HALL is stored beforehand so that the second title typed collides with it. It is typed as
// "hall", which shows that the comparison meets the title in capitals.
TEST_F(SetEditor, ATitleShowsAndStoresInCapitalsAndAnotherSetsTitleIsRefused) {
    const QString kitchen = addSet(QStringLiteral("KITCHEN"));
    addSet(QStringLiteral("HALL"));
    SetWindow window(f.production(), nullptr);
    window.setSetsList({kitchen}, QStringLiteral("Sets List"));
    window.setSceneLocationUUID(kitchen);
    window.show();
    // The ending holds the set's title and the title of the list it was opened from. What stands
    // before it is not pinned.
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - Set - KITCHEN From Sets List")));

    // keyClicks types at the cursor and does not replace the text, so the old title has to be
    // cleared first.
    window.titleField()->clear();
    QTest::keyClicks(window.titleField(), QStringLiteral("back kitchen"));
    EXPECT_EQ(window.titleField()->text(), QStringLiteral("BACK KITCHEN"));
    // Return is what commits the title; up to here only the field's text has been checked.
    QTest::keyClick(window.titleField(), Qt::Key_Return);
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblSceneLocation WHERE SceneLocationUUID = ?",
                                 {kitchen}),
              QStringLiteral("BACK KITCHEN"));
    EXPECT_EQ(window.heading()->text(), QStringLiteral("BACK KITCHEN"));

    window.titleField()->clear();
    QTest::keyClicks(window.titleField(), QStringLiteral("hall"));
    QTest::keyClick(window.titleField(), Qt::Key_Return);
    // Stops the test when there is no alert, as the next check goes through the pointer.
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->message(),
              QStringLiteral("HALL is already used for another set"));
    // A refused title reaches neither the record nor the file, which both keep BACK KITCHEN. The
    // field alone still holds the rejected HALL.
    EXPECT_EQ(window.sceneLocation()->title(), QStringLiteral("BACK KITCHEN"));
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblSceneLocation WHERE SceneLocationUUID = ?",
                                 {kitchen}),
              QStringLiteral("BACK KITCHEN"));
    EXPECT_EQ(window.titleField()->text(), QStringLiteral("HALL"));
}

// The three rows cover the cases: Dolly is kept by nobody and shows, Secret crane is under Grip
// but kept by Props and is hidden, and Hidden prop is both listed under and kept by Props. One
// heading and one element remain out of two headings and three elements.
TEST_F(SetEditor, ElementsOfAnotherDepartmentAreHiddenAndADeleteActsThroughItsQuestion) {
    const QString set = addSet(QStringLiteral("KITCHEN"));
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString props = f.addDepartment(QStringLiteral("Props"), 2);
    const QString dolly = addElementRow(set, QStringLiteral("Dolly"), grip);
    addElementRow(set, QStringLiteral("Secret crane"), grip, props);
    addElementRow(set, QStringLiteral("Hidden prop"), props, props);
    SetWindow window(f.production(), nullptr);
    window.setSceneLocationUUID(set);
    window.show();
    window.tabs()->setCurrentIndex(1);
    // Props keeps its only row to itself: no heading for it.
    EXPECT_EQ(texts(window.elementsList()),
              (QStringList{QStringLiteral("Grip"), QStringLiteral("Dolly")}));
    // A heading can't be selected, so Delete never has one as its target through a click, and row
    // 1 is the first element that can be picked.
    EXPECT_FALSE(window.elementsList()->item(0)->flags() & Qt::ItemIsSelectable);
    const Screenshot shot = saveScreenshot(&window, QStringLiteral("locations/set-editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("KITCHEN")));

    // Delete is hidden until an element row is selected. isVisibleTo asks about the button within
    // the window, so the answer doesn't depend on the window being on the screen.
    EXPECT_FALSE(window.deleteElementButton()->isVisibleTo(&window));
    window.elementsList()->setCurrentRow(1);
    ASSERT_TRUE(window.deleteElementButton()->isVisibleTo(&window));
    // Attached just before the click, so signals from setting up the rows or the window are not
    // recorded.
    SignalRecorder spy(f.production().changes<BreakdownChanges>(),
                       &BreakdownChanges::sceneLocationElementsChanged);
    QTest::mouseClick(window.deleteElementButton(), Qt::LeftButton);
    ASSERT_TRUE(window.currentAlert());
    // Answers the question with button 2, the one that goes ahead with the delete.
    window.currentAlert()->alertPanelButtonClicked(2);
    // Runs the events the answer has queued before the file and the list are looked at.
    QApplication::processEvents();
    // The row is not removed but marked, so it can still be found by its key. The query selects
    // the flag itself, so the 1 here is the flag's value and not a number of rows.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblSceneLocationElementDepartment WHERE "
                      "SceneLocationElementDepartmentUUID = ?",
                      {dolly}),
              1);
    // One signal is expected, and it carries the key of the set, not that of the link or the
    // element.
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{set});
    // The heading goes with its last visible row. Secret crane still belongs to Grip, but a hidden
    // row doesn't hold the heading in place.
    EXPECT_TRUE(texts(window.elementsList()).isEmpty());
}

TEST_F(SetEditor, ADepartmentsNewTitleShowsInItsHeadingWithoutARefresh) {
    const QString set = addSet(QStringLiteral("KITCHEN"));
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    addElementRow(set, QStringLiteral("Dolly"), grip);
    SetWindow window(f.production(), nullptr);
    // The set is shown before the department is renamed, so the list starts out under the old
    // title and has to change in place.
    window.setSceneLocationUUID(set);
    const auto department = getRecordForUUID<Department>(f.production(), grip);
    ASSERT_TRUE(department);
    department->setTitle(QStringLiteral("Grip & Electric"));
    ASSERT_TRUE(department->save());
    // Sent after the save, so that a listener reading the department again finds the new title
    // already stored.
    Q_EMIT f.production().changes<DepartmentChanges>().departmentNameChanged(grip);
    EXPECT_EQ(texts(window.elementsList()),
              (QStringList{QStringLiteral("Grip & Electric"), QStringLiteral("Dolly")}));
}

// ATTIC gets the attachment and BARN stays without one, so stepping away and back shows whether
// the pane follows the set: one, then none, then one again.
TEST_F(SetEditor, ItsPaneHangsWhatIsDroppedOnTheSetShown) {
    const QStringList sets{addSet(QStringLiteral("ATTIC")), addSet(QStringLiteral("BARN"))};
    SetWindow window(f.production(), nullptr);
    window.setSetsList(sets, QString());
    window.setSceneLocationUUID(sets[0]);
    window.show();
    TempFolder folder;
    QMimeData dropped;
    // A drop from a file manager arrives as a list of URLs, so the test builds the same with one
    // local file. The temporary folder has to outlive the drop, as the file is read from there.
    dropped.setUrls({QUrl::fromLocalFile(folder.writeFile(QStringLiteral("plan.pdf"), "%PDF"))});
    // The result is the number of files attached, one for the one URL.
    EXPECT_EQ(window.notesPane()->dropOnAttachments(&dropped), 1);
    // The attachment is tied to the set by its key in EntityUUID.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = ?", {sets[0]}), 1);
    QTest::mouseClick(window.nextButton(), Qt::LeftButton);
    EXPECT_EQ(window.notesPane()->attachmentCount(), 0);
    QTest::mouseClick(window.previousButton(), Qt::LeftButton);
    EXPECT_EQ(window.notesPane()->attachmentCount(), 1);
}

// The buttons follow the order of the list and stop at its ends: ATTIC hides Previous, CELLAR
// hides Next, and BARN between them shows both.
TEST_F(SetEditor, PreviousAndNextStepThroughTheListItWasOpenedWith) {
    const QStringList sets{addSet(QStringLiteral("ATTIC")), addSet(QStringLiteral("BARN")),
                           addSet(QStringLiteral("CELLAR"))};
    SetWindow window(f.production(), nullptr);
    window.setSetsList(sets, QStringLiteral("Sets List"));
    window.setSceneLocationUUID(sets[0]);
    window.show();
    // Each step starts from where the one before it left the window, so their order matters. The
    // first has no click and checks the state right after opening; the last goes back from CELLAR
    // to BARN, which brings Next into view again.
    const struct {
        QPushButton* click;  // null: none
        const char* shown;
        bool previous;
        bool next;
    } steps[] = {
        {nullptr, "ATTIC", false, true},
        {window.nextButton(), "BARN", true, true},
        {window.nextButton(), "CELLAR", true, false},
        {window.previousButton(), "BARN", true, true},
    };
    for (const auto& step : steps) {
        // Names the set expected at this step in a failure message, as all steps share the same
        // checks.
        SCOPED_TRACE(step.shown);
        if (step.click) {
            QTest::mouseClick(step.click, Qt::LeftButton);
        }
        EXPECT_EQ(window.heading()->text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(window.previousButton()->isVisibleTo(&window), step.previous);
        EXPECT_EQ(window.nextButton()->isVisibleTo(&window), step.next);
    }
}

// A strip of the set shows as on the stripboard: its title with the short scene heading, the date
// it is scheduled on, its pair's colours in a box, and an open button.
TEST_F(SetEditor, AStripOfTheSetShowsItsHeadingDateAndColours) {
    const QString set = addSet(QStringLiteral("KITCHEN"));
    // The colour belongs to the pair of interior or exterior and day or night, so the strip below
    // has to carry both 'int' and 'day' to get it.
    f.file().execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'int', 'day', 200, 100, 50, 255, 0)");
    const auto strip = f.addStrip(QStringLiteral("Breakfast"), 1);
    strip->setIntExtUUID(QStringLiteral("int"));
    strip->setDayNightUUID(QStringLiteral("day"));
    ASSERT_TRUE(strip->save());
    // A strip has no set of its own here: the scene names the set, and the link joins the scene to
    // the strip. Without this line the strip has no tie to the set.
    f.linkScene(strip->key(), f.addScene(QStringLiteral("4"), 4, set), 1);
    // Puts the strip on a day of the board, which gives it the scheduled date its row shows.
    f.place(strip->key(), f.addDay(f.boardA, 1), 1);
    SetWindow window(f.production(), nullptr);
    window.setSceneLocationUUID(set);
    window.show();
    ASSERT_EQ(window.stripsList()->count(), 1);
    const QListWidgetItem* row = window.stripsList()->item(0);
    // Heading and date come from the same library functions the application has, so what is pinned
    // is how the row joins them, not the date format of the machine.
    EXPECT_EQ(row->text(),
              QStringLiteral("Breakfast - %1   Scheduled: %2")
                  .arg(kestrin::stripSceneHeadingShort(f.production(), *strip),
                       kestrin::localizedShortDateStringForDays(1, QStringLiteral("03/03/2025"))));
    // The fill is the pair's colour from the row inserted above, unchanged.
    EXPECT_EQ(row->background().color(), QColor(200, 100, 50));
    EXPECT_TRUE(row->data(kRowBorderRole).value<QColor>().isValid());
    // The delegate is recognised by the class name in its meta-object, which includes the
    // namespace.
    EXPECT_TRUE(window.stripsList()->itemDelegate()->inherits("tarvo::RowButtonDelegate"));
}

// A strip of the set that follows the default colours is drawn in the non-scene defaults, a banner
// too, and its open button stands on that fill; an unscheduled strip shows the date's caption
// alone. The shared strip record keeps its own colours, so a later save of the strip for another
// change stores none that the user did not pick.
TEST_F(SetEditor, AStripFollowingTheDefaultsIsDrawnInTheNonSceneDefaultsAndKeepsItsOwnColours) {
    const QString set = addSet(QStringLiteral("KITCHEN"));
    // The two defaults are kept far apart, 220, 40, 40 for non-scene strips and 40, 40, 220 for
    // banners, so the fill shows which of them was taken. Settings are stored as text, hence the
    // numbers in quotes.
    for (const auto& [key, value] : {std::pair{TRNonSceneBackgroundColorRed, "220"},
                                     {TRNonSceneBackgroundColorGreen, "40"},
                                     {TRNonSceneBackgroundColorBlue, "40"},
                                     {TRNonSceneBackgroundColorAlpha, "255"},
                                     {TRBannerBackgroundColorRed, "40"},
                                     {TRBannerBackgroundColorGreen, "40"},
                                     {TRBannerBackgroundColorBlue, "220"},
                                     {TRBannerBackgroundColorAlpha, "255"}}) {
        ASSERT_TRUE(setSettingValueForKey(f.production(), QString::fromLatin1(value),
                                          QString::fromLatin1(key)));
    }
    const auto banner = f.addStrip(QStringLiteral("Lunch"), kestrin::kBannerStrip);
    // The flag makes the strip follow the defaults, while its own red of 10 stays in the record as
    // a marker. It matches neither default, so a colour written over it would be noticed.
    banner->setUsingDefaultColorsFlag(1);
    banner->setStripColorRed(10);
    ASSERT_TRUE(banner->save());
    // The strip gets a scene in the set but no day on a board, which makes it unscheduled.
    f.linkScene(banner->key(), f.addScene(QStringLiteral("4"), 4, set), 1);
    SetWindow window(f.production(), nullptr);
    window.setSceneLocationUUID(set);
    window.resize(700, 480);
    window.show();
    window.tabs()->setCurrentWidget(window.stripsList());
    ASSERT_EQ(window.stripsList()->count(), 1);
    const QListWidgetItem* row = window.stripsList()->item(0);
    // Unlike the strip with a heading in the test before, the banner shows just its title, even
    // though it is linked to a scene.
    EXPECT_EQ(row->text(), QStringLiteral("Lunch   Scheduled:"));
    // Red 220 is the non-scene default: the banner default would give 40 and the strip's own
    // colour 10.
    EXPECT_EQ(row->background().color(), QColor(220, 40, 40));
    EXPECT_TRUE(listRowButtonStandsOnItsFill(window.stripsList(), 0));
    const Screenshot shot =
        saveScreenshot(&window, QStringLiteral("locations/set-editor-default-colour-strip"));
    EXPECT_TRUE(shot.shows(QStringLiteral("KITCHEN")));

    // The record every window shares, as the strip editor would save it.
    const auto shared = getRecordForUUID<Strip>(f.production(), banner->key());
    ASSERT_TRUE(shared);
    // Only the title is changed, so this save has no reason of its own to touch the colours.
    shared->setTitle(QStringLiteral("Late lunch"));
    ASSERT_TRUE(shared->save());
    // The window has drawn the strip by now. Had it put the default into the shared record, this
    // save would have stored 220 in place of 10.
    EXPECT_EQ(f.file().queryInteger("SELECT StripColorRed FROM tblStrip WHERE StripUUID = ?",
                                    {banner->key()}),
              10);
}

// A set of a production opened in the application, its window opened through the set route.
class SetWindowInDocument : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but not TearDown, so the pointers may still be
    // null there.
    void SetUp() override {
        document = shell.openNewProduction(QStringLiteral("Sets.tarvo"));
        ASSERT_TRUE(document && document->currentProduction());
        production = document->currentProduction();
        set = insertRow<SceneLocation>(*production, [&](SceneLocation& row) {
            row.setProductionUUID(production->productionUUID());
            row.setTitle(QStringLiteral("KITCHEN"));
        });
    }
    // Closed windows wait for a deferred delete, which needs an event loop to come round. Sending
    // those events by hand destroys the windows while the shell and its document still exist.
    void TearDown() override {
        if (document) {
            document->closeAllWindows();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // openWindow reports only a result, so the window is looked for among the document's open
    // ones. Null comes back unless exactly one set window is open, and the callers check for it
    // before use.
    SetWindow* openSetWindow() {
        EXPECT_EQ(document->openWindow(setWindowRoute(set->key(), {set->key()}, QString())),
                  RouteResult::Opened);
        const auto windows = openWindowsOf<SetWindow>(*document);
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    // Declared first so that it is destroyed last: the document, the production and the set record
    // all depend on what it holds.
    ShellFixture shell;
    Document* document = nullptr;
    Production* production = nullptr;
    SceneLocationPtr set;
};

// The sheet comes through the registry the strip editor fills, as a set's window can't include it.
TEST_F(SetWindowInDocument, AddOpensTheRegisteredSheetOnTheSetAndASaveListsTheNewElement) {
    SetWindow* opened = openSetWindow();
    ASSERT_TRUE(opened);
    SetWindow& window = *opened;
    window.tabs()->setCurrentIndex(1);

    QTest::mouseClick(window.addElementButton(), Qt::LeftButton);
    // The sheet is looked for among the window's children, both here and after the save.
    auto* sheet = window.findChild<AddElementsSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->form().isSetTarget());
    // The test adds no department itself, so it takes the first one the new production offers and
    // remembers its name for the heading expected later.
    auto* departments = qobject_cast<QStandardItemModel*>(sheet->tvDepartments()->model());
    ASSERT_TRUE(departments && departments->rowCount() > 0);
    const QString department = departments->item(0)->text();
    departments->item(0)->setCheckState(Qt::Checked);
    sheet->tfElement()->setText(QStringLiteral("Copper pan"));
    const Screenshot shot =
        saveScreenshot(sheet->window(), QStringLiteral("locations/set-add-element"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Set Element")));

    // Attached after the sheet is filled in, so only what the save sends is recorded.
    SignalRecorder spy(production->changes<BreakdownChanges>(),
                       &BreakdownChanges::sceneLocationElementsChanged);
    QPushButton* save = nullptr;
    // The button is found by its caption, so a changed caption makes the assertion after the loop
    // fail.
    for (auto* button : sheet->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save")) {
            save = button;
        }
    }
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton);
    // The sheet is deleted later rather than at once; without sending these events it could still
    // be found as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.findChild<AddElementsSheet*>());
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{set->key()});
    // The file owner's row is kept by no department and names its creator.
    sqlite3_stmt* statement = nullptr;
    // The join finds the link through the element's title, as the test never sees the new
    // element's key. No department is stored as an empty string, which a NULL would not match. A
    // failed prepare stops the test, since there would be no statement to bind.
    ASSERT_EQ(sqlite3_prepare_v2(production->database(),
                                 "SELECT COUNT(*) FROM tblSceneLocationElementDepartment l JOIN "
                                 "tblElement e ON e.ElementUUID = l.ElementUUID WHERE "
                                 "l.SceneLocationUUID = ?1 AND e.Title = 'Copper pan' AND "
                                 "l.DeletedFlag = 0 AND l.DepartmentOwnerUUID = '' AND "
                                 "l.SceneLocationElementDepartmentOwnerUUID = ?2",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    // Both byte arrays are named so that the pointers passed to the binds stay valid through the
    // calls; SQLITE_TRANSIENT then has SQLite take its own copy.
    const QByteArray setKey = set->key().toUtf8();
    const QByteArray creator = production->currentUser()->participantUUID().toUtf8();
    sqlite3_bind_text(statement, 1, setKey.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, creator.constData(), -1, SQLITE_TRANSIENT);
    // COUNT gives one row even when nothing matches, so the real check is the value read next.
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(statement, 0), 1);
    // An unfinished statement would keep SQLite from closing the production's database.
    sqlite3_finalize(statement);
    QStringList shown;
    for (int row = 0; row < window.elementsList()->count(); ++row) {
        shown << window.elementsList()->item(row)->text().trimmed();
    }
    EXPECT_EQ(shown, (QStringList{department, QStringLiteral("Copper pan")}));
    const Screenshot listed =
        saveScreenshot(&window, QStringLiteral("locations/set-element-added"));
    // The four spaces are the indent of an element under its heading, which the trimmed texts
    // above can't show.
    EXPECT_TRUE(listed.shows(QStringLiteral("    Copper pan")));

    // Without the registered sheet the button says so and nothing opens.
    shell.app().windows().unregisterFactory(QString::fromLatin1(kAddEntityElementStoryboard),
                                            QString::fromLatin1(kAddEntityElementIdentifier));
    // The same window is still open from when the sheet was registered, so this also shows that
    // the registry is asked at the click and not once at opening.
    QTest::mouseClick(window.addElementButton(), Qt::LeftButton);
    EXPECT_FALSE(window.findChild<AddElementsSheet*>());
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->title(), QStringLiteral("Add Set Element"));
}

}  // namespace
}  // namespace tarvo::test
