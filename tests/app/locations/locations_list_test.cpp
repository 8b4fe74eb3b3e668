// The locations list over real production and master files, driven through its search field,
// buttons and delete question: the prefix search of the production against the search anywhere
// of the saved locations, another department's locations hidden from the file owner too, the
// delete button's rule, the delete acting on the location it asked about and asking the strips
// again, a location added in the picker picked once its editor closes, and a saved location
// added shown again but not selected once its editor closes.

#include "app/locations/locations_view.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/breakdown/location_writes.h"
#include "support/app/cut_off_texts.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Reads the display text from the model row by row, from the top, so a comparison with this list
// checks the order of the rows as well as their names.
QStringList names(LocationsView& view) {
    QStringList shown;
    QAbstractItemModel* model = view.tvLocations()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        shown << model->index(row, 0).data().toString();
    }
    return shown;
}

// QLineEdit reports the end of editing on Return but not on setText, so the key press is what runs
// the search.
void search(LocationsView& view, const QString& text) {
    view.tfSearch()->setText(text);
    QTest::keyClick(view.tfSearch(), Qt::Key_Return);
}

// A name that is not listed gives row -1 and fails here. The assertion leaves only this helper, so
// the calling test goes on with the old selection. setCurrentIndex also selects the row, as a
// click would.
void select(LocationsView& view, const QString& name) {
    const int row = static_cast<int>(names(view).indexOf(name));
    ASSERT_GE(row, 0) << name.toStdString();
    view.tvLocations()->setCurrentIndex(view.tvLocations()->model()->index(row, 0));
}

// Each test gets a fresh production file and a fresh master file. The views are locals of the test
// bodies, so they are destroyed before the files they point into.
class LocationsList : public ::testing::Test {
protected:
    // Stores a production location and returns its key, for tests that later refer to it from a
    // strip or a query. Left out, the department and the owner are empty strings.
    QString addLocation(const QString& name, const QString& departmentUUID = QString(),
                        const QString& ownerUUID = QString()) {
        return insertRow<Location>(f.production(),
                                   [&](Location& location) {
                                       location.setLocationName(name);
                                       location.setDepartmentUUID(departmentUUID);
                                       location.setLocationOwnerUUID(ownerUUID);
                                   })
            ->key();
    }
    // Saved locations belong to user "u1". The name is written as a second step on the new record,
    // and the && keeps that step from running on a null one.
    void addSaved(const QString& name) {
        auto saved = addMasterLocationForUser(master.masterData(), QStringLiteral("u1"));
        ASSERT_TRUE(saved && changeLocationColumn(saved, "LocationName", name));
    }

    // The editor the view opens on a location it adds names it "Yard"; deleting it closes it.
    static QWidget* nameAddedLocationYard(LocationsView& view) {
        auto* editor = new QWidget;
        // The lambda returns a value, so it has to use EXPECT: the ASSERT macros work only in
        // functions returning void. The rename happens before the editor is handed back, so "Yard"
        // is already stored while the view still waits for its editor.
        view.setEditorOpener([editor](const RecordPtr& record, bool adding) -> QWidget* {
            EXPECT_TRUE(adding);
            EXPECT_TRUE(changeLocationColumn(record, "LocationName", QStringLiteral("Yard")));
            return editor;
        });
        // The editor has no parent. The test owns it and deletes it to play the user closing it.
        return editor;
    }

    StripsFixture f;
    MasterFile master;
};

// "OF" separates the two searches: "Back Office" holds it in the middle, so the saved list finds
// it and the production list does not. It also differs in case from each name it has to find.
TEST_F(LocationsList, TheProductionSearchFindsNameStartsAndTheSavedSearchFindsAnyPart) {
    for (const char* name : {"Office", "Back Office", "officers' mess", "Barn"}) {
        addLocation(QString::fromLatin1(name));
        addSaved(QString::fromLatin1(name));
    }
    const struct {
        LocationsView::Mode mode;
        const char* typed;
        QStringList expected;
    } cases[] = {
        {LocationsView::Mode::Production, "OF", {"Office", "officers' mess"}},
        {LocationsView::Mode::Saved, "OF", {"Back Office", "Office", "officers' mess"}},
        {LocationsView::Mode::Production, "", {"Back Office", "Barn", "Office", "officers' mess"}},
        {LocationsView::Mode::Saved, "barn", {"Barn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The saved list works on the master file alone, so it gets no production.
        LocationsView view(c.mode == LocationsView::Mode::Saved ? nullptr : &f.production(),
                           &master.masterData(), c.mode);
        view.refreshView();
        // No name contains an "x", so this empties the list first. It also makes the next text a
        // changed one, even the empty text, which would otherwise run no search and prove nothing.
        search(view, QStringLiteral("x"));
        search(view, QString::fromLatin1(c.typed));
        EXPECT_EQ(names(view), c.expected);
    }
}

TEST_F(LocationsList, ASearchRunsWhenItsEditingEndsWithAChangedText) {
    addLocation(QStringLiteral("Office"));
    addLocation(QStringLiteral("Barn"));
    LocationsView view(&f.production(), &master.masterData(), LocationsView::Mode::Production);
    view.refreshView();
    view.tfSearch()->setText(QStringLiteral("OF"));
    EXPECT_EQ(names(view).size(), 2);  // typing alone does not search
    QTest::keyClick(view.tfSearch(), Qt::Key_Return);
    EXPECT_EQ(names(view), QStringList{QStringLiteral("Office")});
    // A location added since shows only with a changed text.
    addLocation(QStringLiteral("Offices"));
    // "Offices" starts with "OF" too, so it would be listed if this second Return had asked the
    // file again.
    QTest::keyClick(view.tfSearch(), Qt::Key_Return);
    EXPECT_EQ(names(view), QStringList{QStringLiteral("Office")});
}

TEST_F(LocationsList, AnotherDepartmentsLocationIsHiddenAlsoFromTheFileOwner) {
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString props = f.addDepartment(QStringLiteral("Props"), 2);
    // With Grip as the owner's department, the Grip location and the one with an empty department
    // stay listed, while the Props one drops out although the user owns the file.
    f.owner->setPermissionsDepartmentUUID(grip);
    addLocation(QStringLiteral("Everybody's"));
    addLocation(QStringLiteral("Grip's"), grip);
    addLocation(QStringLiteral("Props'"), props);
    LocationsView view(&f.production(), &master.masterData(), LocationsView::Mode::Production);
    view.refreshView();
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Everybody's"), QStringLiteral("Grip's")}));
}

// A location in use has no delete button even for the file owner, here through a strip or as the
// production company's address. Of the free ones the owner may delete another's, while the member
// may delete those they own but not "Free", which has no owner.
TEST_F(LocationsList, DeleteShowsOnlyForALocationTheUserMayDeleteAndNoStripOrCompanyUses) {
    const QString member = f.addParticipant(QStringLiteral("Ville"), QStringLiteral("K"));
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString used = addLocation(QStringLiteral("On a strip"));
    const QString company = addLocation(QStringLiteral("Company"));
    addLocation(QStringLiteral("Free"));
    addLocation(QStringLiteral("Member's"), QString(), member);
    addLocation(QStringLiteral("Grip's"), grip, member);
    f.production().setProductionCompanyLocationUUID(company);
    const auto strip = f.addStrip(QStringLiteral("Strip 1"));
    strip->setLocationUUID(used);
    ASSERT_TRUE(strip->save());

    const QString owner = f.owner->participantUUID();
    const struct {
        QString user;
        const char* location;
        bool deletable;
    } cases[] = {
        {owner, "On a strip", false}, {owner, "Company", false}, {owner, "Free", true},
        {owner, "Member's", true},    {member, "Free", false},   {member, "Member's", true},
        {member, "Grip's", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.location) + (c.user == owner ? " by the owner" : " by another"));
        // Signing in comes first, because the next line sets the department on whoever is the
        // current user then. The member gets Grip so that "Grip's" is listed and can be selected;
        // the owner gets an empty department.
        f.signInAs(c.user);
        f.production().currentUser()->setPermissionsDepartmentUUID(c.user == owner ? QString()
                                                                                   : grip);
        LocationsView view(&f.production(), &master.masterData(), LocationsView::Mode::Production);
        // This opener hands back no editor, so the cases run without a second widget. The Add
        // button is still expected to show.
        view.setEditorOpener([](const RecordPtr&, bool) -> QWidget* { return nullptr; });
        view.refreshView();
        // The view is never shown, so isVisible would be false for every child. isVisibleTo tells
        // whether the button would appear if the view did. Before a selection there is nothing to
        // delete, hence no button.
        EXPECT_FALSE(view.cmdDelete()->isVisibleTo(&view));
        select(view, QString::fromLatin1(c.location));
        EXPECT_EQ(view.cmdDelete()->isVisibleTo(&view), c.deletable);
        EXPECT_TRUE(view.cmdAdd()->isVisibleTo(&view));
    }
}

// The first half moves the selection while the question is open; the second half puts the location
// to use while it is open.
TEST_F(LocationsList, YesDeletesTheLocationAskedAboutUnlessAStripTookItMeanwhile) {
    const QString barn = addLocation(QStringLiteral("Barn"));
    const QString pier = addLocation(QStringLiteral("Pier"));
    addLocation(QStringLiteral("Yard"));
    LocationsView view(&f.production(), &master.masterData(), LocationsView::Mode::Production);
    view.refreshView();

    select(view, QStringLiteral("Barn"));
    QTest::mouseClick(view.cmdDelete(), Qt::LeftButton);
    ASSERT_TRUE(view.currentAlert());
    // The question was about Barn. A delete that took the selected row at the time of the answer
    // would remove Yard instead.
    select(view, QStringLiteral("Yard"));
    // Button 2 is the yes and button 1 the no. Events are processed afterwards so that work queued
    // by the answer is done before the checks.
    view.currentAlert()->alertPanelButtonClicked(2);
    QApplication::processEvents();
    // Deleting sets a flag and leaves the row in the table, so the query reads 1 for a deleted
    // location and 0 for one that was kept.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblLocation WHERE LocationUUID = ?", {barn}), 1);
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Pier"), QStringLiteral("Yard")}));

    select(view, QStringLiteral("Pier"));
    QTest::mouseClick(view.cmdDelete(), Qt::LeftButton);
    ASSERT_TRUE(view.currentAlert());
    // When the question was asked Pier was free. The strip is saved before the answer, so only a
    // second look at the strips can stop the delete.
    const auto strip = f.addStrip(QStringLiteral("Strip 1"));
    strip->setLocationUUID(pier);
    ASSERT_TRUE(strip->save());
    view.currentAlert()->alertPanelButtonClicked(2);
    QApplication::processEvents();
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblLocation WHERE LocationUUID = ?", {pier}), 0);
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Pier"), QStringLiteral("Yard")}));
    // The refused delete puts up a new alert that only tells the user, and the button goes away
    // because Pier is now in use.
    ASSERT_TRUE(view.currentAlert());
    EXPECT_EQ(view.currentAlert()->alertName(), AlertViewController::kMessageOnly);
    EXPECT_FALSE(view.cmdDelete()->isVisibleTo(&view));
}

TEST_F(LocationsList, ASavedLocationIsDeletedAndNoButtonDeletes) {
    addSaved(QStringLiteral("Barn"));
    addSaved(QStringLiteral("Pier"));
    LocationsView view(nullptr, &master.masterData(), LocationsView::Mode::Saved);
    view.refreshView();
    EXPECT_EQ(view.heading()->text(), QStringLiteral("Saved Locations"));
    select(view, QStringLiteral("Pier"));
    QTest::mouseClick(view.cmdDelete(), Qt::LeftButton);
    ASSERT_TRUE(view.currentAlert());
    view.currentAlert()->alertPanelButtonClicked(1);
    QApplication::processEvents();
    EXPECT_EQ(names(view).size(), 2);
    // No row is selected again after the no, so this click also relies on Pier having stayed
    // selected.
    QTest::mouseClick(view.cmdDelete(), Qt::LeftButton);
    view.currentAlert()->alertPanelButtonClicked(2);
    QApplication::processEvents();
    EXPECT_EQ(names(view), QStringList{QStringLiteral("Barn")});
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterLocation WHERE DeletedFlag = 1"),
              1);
}

TEST_F(LocationsList, AStoredChangeRepaintsOnlyItsRowAndKeepsTheOrder) {
    addLocation(QStringLiteral("Attic"));
    const QString barn = addLocation(QStringLiteral("Barn"));
    addLocation(QStringLiteral("Cellar"));
    LocationsView view(&f.production(), &master.masterData(), LocationsView::Mode::Production);
    view.refreshView();
    // The spy starts after the refresh, so what the loading of the list emits is not counted.
    QSignalSpy changed(view.tvLocations()->model(), &QAbstractItemModel::dataChanged);
    const auto location = getRecordForUUID<Location>(f.production(), barn);
    ASSERT_TRUE(changeLocationColumn(location, "LocationName", QStringLiteral("Zoo")));
    // This has to stop the test on failure, because front() on an empty spy is undefined. The
    // signal's first two arguments are the top left and bottom right index; both at row 1 mean
    // that Barn's row alone is repainted.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 1);
    // Sorted again, "Zoo" would come last. It keeps row 1, between Attic and Cellar, until the
    // list is loaded anew.
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Attic"), QStringLiteral("Zoo"),
                                        QStringLiteral("Cellar")}));
}

// Writes each callback into one list, so a test can check which kind of pick came, how many and in
// what order: "-" for a cancel, the bare name for a production location, "saved " and the name for
// a saved one.
class PickRecorder : public LocationsViewSelectDelegate {
public:
    void locationsViewDidCancelSelection(LocationsView*) override { picked << QStringLiteral("-"); }
    void locationsViewDidSelectProjectLocation(LocationsView*, const LocationPtr& l) override {
        picked << l->locationName();
    }
    void locationsViewDidSelectMasterLocation(LocationsView*, const MasterLocationPtr& l) override {
        picked << QStringLiteral("saved ") + l->locationName();
    }
    QStringList picked;
};

TEST_F(LocationsList, ALocationAddedInThePickerIsPickedWhenItsEditorCloses) {
    addLocation(QStringLiteral("Barn"));
    // Without a mode argument the view is a picker, which reports to its delegate.
    LocationsView view(&f.production(), &master.masterData());
    PickRecorder recorder;
    view.setDelegate(&recorder);
    QWidget* editor = nameAddedLocationYard(view);
    view.refreshView();
    QTest::mouseClick(view.cmdAdd(), Qt::LeftButton);
    EXPECT_TRUE(recorder.picked.isEmpty());
    // The new one stands first, where it was listed with its empty name.
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Yard"), QStringLiteral("Barn")}));
    // The pick is checked directly after the delete, with no events processed between, so the view
    // has to react while the editor is being destroyed.
    delete editor;
    EXPECT_EQ(recorder.picked, QStringList{QStringLiteral("Yard")});
    EXPECT_FALSE(view.cmdDelete()->isVisibleTo(&view));
}

TEST_F(LocationsList, ASavedLocationAddedIsShownAgainButNotSelectedWhenItsEditorCloses) {
    addSaved(QStringLiteral("Barn"));
    LocationsView view(nullptr, &master.masterData(), LocationsView::Mode::Saved);
    // The view needs a user for the saved location it adds; this is the one addSaved uses.
    view.setTarvoSystemUserUUID(QStringLiteral("u1"));
    QWidget* editor = nameAddedLocationYard(view);
    view.refreshView();
    view.show();
    QTest::mouseClick(view.cmdAdd(), Qt::LeftButton);
    delete editor;
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Yard"), QStringLiteral("Barn")}));
    // A selection would bring up the delete button, so the two checks belong together. Yard keeps
    // its place before Barn, where its empty name had put it.
    EXPECT_FALSE(view.tvLocations()->selectionModel()->hasSelection());
    EXPECT_FALSE(view.cmdDelete()->isVisibleTo(&view));
}

TEST_F(LocationsList, ThePickerWithTheLockOpenListsTheSavedLocationsTheProductionLacks) {
    addLocation(QStringLiteral("Office"), QString(), f.owner->participantUUID());
    addSaved(QStringLiteral("harbour"));
    addSaved(QStringLiteral("Acre"));
    LocationsView view(&f.production(), &master.masterData());
    PickRecorder recorder;
    view.setDelegate(&recorder);
    view.refreshView();
    EXPECT_FALSE(view.cmdUnlock()->isHidden());
    // A picker whose opener opens no editor adds nothing.
    EXPECT_FALSE(view.cmdAdd()->isVisibleTo(&view));
    QTest::mouseClick(view.cmdUnlock(), Qt::LeftButton);
    // Production and saved locations are merged into one order that ignores case: compared by
    // character code, "harbour" would come after "Office".
    EXPECT_EQ(names(view), (QStringList{QStringLiteral("Acre"), QStringLiteral("harbour"),
                                        QStringLiteral("Office")}));
    // The lock shows its open padlock; a picked row shows its tick.
    EXPECT_TRUE(view.cmdUnlock()->isUnlocked());
    EXPECT_TRUE(view.cmdUnlock()->text().isEmpty());
    view.show();
    saveScreenshot(&view, QStringLiteral("locations/picker-lock-open"));
    // In the picker selecting a row is already the pick. The recorder's "saved " prefix shows that
    // it came through the callback for saved locations.
    select(view, QStringLiteral("harbour"));
    ASSERT_NE(view.rowDelegate(), nullptr);
    EXPECT_TRUE(view.rowDelegate()->ticksSelectedRow());
    saveScreenshot(&view, QStringLiteral("locations/picker-picked"));
    EXPECT_EQ(recorder.picked, QStringList{QStringLiteral("saved harbour")});
    // A saved row shows its name alone, as a production row does.
    QWidget* rows = view.tvLocations()->viewport();
    // The texts are taken from what the rows paint, not from the model, so a label added by the
    // row delegate would be noticed.
    const QStringList painted = paintedTexts(*rows);
    EXPECT_TRUE(painted.contains(QStringLiteral("harbour"))) << painted.join(u'|').toStdString();
    EXPECT_TRUE(painted.contains(QStringLiteral("Acre"))) << painted.join(u'|').toStdString();
    EXPECT_TRUE(painted.filter(QStringLiteral("saved")).isEmpty())
        << painted.join(u'|').toStdString();
    // The tick is a mark on the row, not a box: its square's edge keeps the row's colour.
    const QImage picture = rows->grab().toImage();
    // The rows are painted on the viewport, and visualRect uses its coordinates too, so the tick's
    // square can be looked up in the picture directly. That takes one picture pixel per widget
    // unit.
    const QRect tick = view.rowDelegate()->tickRect(
        view.tvLocations()->visualRect(view.tvLocations()->currentIndex()));
    // The pixel three to the left of the square, at half its height, gives the background of the
    // selected row to compare with.
    const QRgb row = picture.pixel(tick.left() - 3, tick.center().y());
    int edge = 0;
    int mark = 0;
    // Counts the pixels that differ from the background, apart for the outline and the inside. A
    // square of 16 by 16 would have 60 on the outline and 196 inside. QRect's right and bottom
    // still belong to it, hence the <=.
    for (int y = tick.top(); y <= tick.bottom(); ++y) {
        for (int x = tick.left(); x <= tick.right(); ++x) {
            const bool onEdge =
                x == tick.left() || x == tick.right() || y == tick.top() || y == tick.bottom();
            if (picture.pixel(x, y) != row) {
                ++(onEdge ? edge : mark);
            }
        }
    }
    EXPECT_EQ(edge, 0);
    // Ten differing pixels inside are enough to show that a mark was drawn, without fixing its
    // shape.
    EXPECT_GE(mark, 10);
}

}  // namespace
}  // namespace tarvo::test
