// The location editor and the locations windows of a real document, driven through their fields,
// boxes and buttons: a blank name keeps the window open, the saved-list box copies a new location
// with its files under the same keys (not when a saved name differs only in case), the map buttons
// look their place up first and open it with the whole address as the one daddr value, or tell
// an address that is missing or unknown (a saved location's buttons use its own address), a saved
// location's permit and country are stored at once, a user who may not change the location gets
// nothing stored, an edited availability date keeps its row and is opened by its row's Edit
// button for a manager alone, the strip window picker's tick beside each row's Edit button, and
// the routes bring one window per location forward.

#include "app/locations/location_window.h"
#include "app/common/location_window_route.h"
#include "app/common/strip_window_route.h"
#include "app/locations/location_availability_pane.h"
#include "app/locations/location_maps.h"
#include "app/locations/locations_view.h"
#include "app/locations/locations_window.h"
#include "app/locations/multi_line_field.h"
#include "app/locations/set_window.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/breakdown/location_writes.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/http_listener.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Runs a query with one text parameter and returns its first column. When no row comes, also
// because the statement did not compile, the result is -1, which no expected count equals, so a
// broken query cannot pass as 0.
qint64 countIn(sqlite3* database, const char* sql, const QString& value) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const QByteArray bytes = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the statement does not
    // depend on how long the local bytes live.
    sqlite3_bind_text(statement, 1, bytes.constData(), -1, SQLITE_TRANSIENT);
    const qint64 count =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

// Each test gets a freshly made production file opened as a document, one location added for the
// current user, and the shell's master data. Tests reach the production through document and
// production, and the saved list through master.
class LocationEditor : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the tests may use these pointers without
    // checking them again.
    void SetUp() override {
        const QString path = shell.makeProductionFile(QStringLiteral("Shoot.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_TRUE(document && document->currentProduction());
        production = document->currentProduction();
        master = shell.app().masterData();
        ASSERT_TRUE(master && production->currentUser());
        // Added for the current user, who may therefore change it. The tests about a user without
        // that right alter its department and owner first.
        location = addLocationForParticipant(*production, *production->currentUser());
        ASSERT_TRUE(location);
        // A fixed base address makes the map pages predictable. It is a stored setting, so
        // TearDown puts it back.
        storeDefault(kWebMapBaseURLKey, QStringLiteral("https://maps.example.test"));
    }
    void TearDown() override {
        // Back to the defaults.
        storeWebMapAddressSetting(QString());
        storeAddressLookupSetting(QString());
        // TearDown runs even when SetUp stopped early, at which point there may be no document to
        // close.
        if (document) {
            document->closeAllWindows();
        }
        // Carries out pending deleteLater() calls now, while the shell, the document and the
        // location still exist for the windows being destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Types into a line field and presses Return, as the user ends an edit.
    static void type(LocationWindow& window, const char* column, const QString& text) {
        // A column whose field is not a line edit gives null here. The assertion then leaves this
        // helper but not the calling test, whose next check would fail as well.
        auto* field = qobject_cast<QLineEdit*>(window.field(column));
        ASSERT_TRUE(field) << column;
        field->setFocus();
        // setText() by itself does not end an edit. The Return key sent next makes the field
        // report that editing is finished, and that is when the window stores the value.
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The location picker of a new strip's window.
    LocationsView* stripWindowsPicker() {
        Strip strip;
        strip.setTitle(QStringLiteral("Rig"));
        strip.setStripType(3);
        strip.setProductionUUID(production->productionUUID());
        // EXPECT is used because the function returns a pointer. The callers assert on the result,
        // so a null return stops them.
        EXPECT_TRUE(strip.insertIntoDatabase(*production, true));
        EXPECT_EQ(document->openWindow(stripWindowRoute(strip.key(), {strip.key()}, QString())),
                  RouteResult::Opened);
        const auto windows = openWindowsOf<StripWindow>(*document);
        if (windows.empty()) {
            return nullptr;
        }
        // The picker does not exist until selectLocation() has been called, so the search for it
        // has to follow.
        windows.front()->selectLocation();
        return windows.front()->findChild<LocationsView*>();
    }
    // Loads the record anew and reads the column by name, so a test compares what the production
    // file holds and not what the fixture's location object remembers.
    QString stored(const char* column) {
        return loadRecord<Location>(*production, location->key())
            ->textAt(int(location->table().columnNumberForColumnName(std::string_view(column))));
    }

    // Declared first and so destroyed last: the location is released before the shell goes. The
    // three raw pointers between them own nothing.
    ShellFixture shell;
    Document* document = nullptr;
    Production* production = nullptr;
    MasterData* master = nullptr;
    LocationPtr location;
};

TEST_F(LocationEditor, ABlankNameKeepsTheWindowOpenAndANamedNewLocationIsSavedWithItsFiles) {
    TempFolder folder;
    // The bytes include 00 and ff, so a copy that passed through text or stopped at a zero would
    // not match the hex compared at the end.
    const QByteArray bytes = QByteArray::fromHex("89504e470d0a1a0a00ff10");
    auto attachment =
        addAttachmentToEntityUUID(*production, location->key(), QStringLiteral("Map"),
                                  folder.writeFile(QStringLiteral("map.png"), bytes), false);
    ASSERT_TRUE(attachment);
    // Made on the heap without a matching delete, because a closed document window deletes itself,
    // as the map button test shows with a QPointer.
    auto* window = new LocationWindow(shell.app(), document);
    window->setLocation(location);
    // Puts the window in the mode for a new location, in which the box for the saved list is
    // offered.
    window->setAddingAsNewLocation(true);
    window->show();
    ASSERT_TRUE(window->addToSavedBox()->isVisible());
    window->addToSavedBox()->click();
    // close() returns false when the window refuses to go. The blank name is what holds it, as the
    // alert says.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(window->currentAlert());
    EXPECT_EQ(window->currentAlert()->message(),
              QStringLiteral("The location name cannot be blank."));
    // The box is ticked already, yet a refused close must not have copied anything.
    EXPECT_EQ(countIn(master->database(),
                      "SELECT COUNT(*) FROM tblMasterLocation WHERE MasterLocationUUID = ?",
                      location->key()),
              0);

    // The title names the location, blank as it opened, then at once its edited name.
    const QString opened = window->windowTitle();
    // The name part is still empty, so the title ends with the separator. Appending "Harbour" to
    // this text gives exactly the title expected after the edit.
    EXPECT_TRUE(opened.endsWith(QStringLiteral(" - Location - ")));
    type(*window, "LocationName", QStringLiteral("Harbour"));
    EXPECT_EQ(stored("LocationName"), QStringLiteral("Harbour"));
    EXPECT_EQ(window->windowTitle(), opened + QStringLiteral("Harbour"));
    const Screenshot shot = saveScreenshot(window, QStringLiteral("locations/location-editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Harbour")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Add to saved locations")));
    EXPECT_TRUE(window->close());
    // The same query as before the name was typed, now with the name added: the copy was made on
    // closing, under the production location's own key.
    EXPECT_EQ(countIn(master->database(),
                      "SELECT COUNT(*) FROM tblMasterLocation WHERE MasterLocationUUID = ? AND "
                      "LocationName = 'Harbour'",
                      location->key()),
              1);
    // The saved file holds the bytes of the attached file, under the attachment's key.
    EXPECT_EQ(countIn(master->database(),
                      "SELECT COUNT(*) FROM tblMasterAttachment WHERE MasterAttachmentUUID = ? AND "
                      "hex(FileObject) = '89504E470D0A1A0A00FF10'",
                      attachment->key()),
              1);
}

TEST_F(LocationEditor, ASavedNameDifferingInCaseCopiesNothing) {
    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    // The saved name is in capitals and the one typed below in small letters, so an exact
    // comparison of the two would miss the match.
    ASSERT_TRUE(saved && changeLocationColumn(saved, "LocationName", QStringLiteral("HARBOUR")));
    auto* window = new LocationWindow(shell.app(), document);
    window->setLocation(location);
    window->setAddingAsNewLocation(true);
    window->show();
    type(*window, "LocationName", QStringLiteral("harbour"));
    window->addToSavedBox()->click();
    // A name that is already saved does not hold the window open, unlike a blank one. It just
    // keeps the copy from being made.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(countIn(master->database(),
                      "SELECT COUNT(*) FROM tblMasterLocation WHERE MasterLocationUUID = ?",
                      location->key()),
              0);
}

TEST_F(LocationEditor, TheMapButtonsOpenTheirPlaceOnceTheLookupFindsItAndTellAnUnknownOne) {
    QFile found(QStringLiteral(TARVO_TEST_DATA_DIR "/app/locations/address_lookup_found.json"));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly));
    const QByteArray place = found.readAll();
    // One reply for each lookup, in the order of the clicks: the address, the navigation text, the
    // unknown parking address, and the lookup whose window is closed. The subway button has no
    // address and must use none of them, or the later replies would shift.
    HttpListener lookup({HttpListener::reply(200, place), HttpListener::reply(200, place),
                         HttpListener::reply(200, QByteArrayLiteral("[]")),
                         HttpListener::reply(200, place)});
    // The listener's port is known once it runs, so the service address is stored after that and
    // before a button is clicked.
    storeDefault(kAddressLookupURLKey,
                 QStringLiteral("http://127.0.0.1:%1/search").arg(lookup.port()));
    auto* window = new LocationWindow(shell.app(), document);
    window->setLocation(location);
    QStringList opened;
    // Records the page in place of starting a browser. The list belongs to the test and not to the
    // window, so it can still be filled after the window is gone.
    window->setUrlOpener(
        [&opened](const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); });
    window->show();
    type(*window, "Address1", QStringLiteral("1 Main St, A&B #2"));
    type(*window, "NavigationLocation", QStringLiteral("60.45,22.27"));
    // Takes the target out of the request line: "GET /search?q=Turku HTTP/1.1" splits at the
    // blanks into the verb, the target and the protocol, and q is decoded from the second. value()
    // gives an empty result for a request that never came, so a miss fails the comparison and does
    // not crash.
    const auto asked = [&lookup](int request) {
        const QByteArray head = lookup.requests().value(request);
        const QUrl target(QString::fromLatin1(head.split(' ').value(1)));
        return QUrlQuery(target).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    };
    // The web map goes to the address as written, the directions to the place found for the
    // navigation text; each is looked up first.
    QTest::mouseClick(window->mapButton(LocationWindow::ShowOnWebMap), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&opened] { return opened.size() == 1; }));
    // The reply held coordinates, yet the page carries the written address: here the lookup just
    // confirms that the place exists.
    EXPECT_EQ(opened.last(),
              QStringLiteral("https://maps.example.test/?daddr=1+Main+St%2C+A%26B+%232"));
    EXPECT_EQ(asked(0), QStringLiteral("1 Main St, A&B #2"));
    QTest::mouseClick(window->mapButton(LocationWindow::ShowOnMap), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&opened] { return opened.size() == 2; }));
    // The typed text was 60.45,22.27, so 60.4518126,22.2666302 can have come from the reply alone.
    EXPECT_EQ(opened.last(),
              QStringLiteral("https://maps.example.test/?daddr=60.4518126%2C22.2666302"));
    EXPECT_EQ(asked(1), QStringLiteral("60.45,22.27"));

    // An address the lookup does not know is told, and nothing opens.
    auto* parking = qobject_cast<MultiLineField*>(window->field("ParkingAddress"));
    // This field takes several lines and is no QLineEdit, so type() cannot fill it.
    ASSERT_TRUE(parking);
    parking->setFocus();
    parking->setPlainText(QStringLiteral("Nowhere 999"));
    // No Return was pressed in the field, so the button has to work with the text as it stands
    // there, which asked(2) confirms.
    QTest::mouseClick(window->mapButton(LocationWindow::ShowParkingOnWebMap), Qt::LeftButton);
    // The alert depends on the service's answer, so it has to be waited for.
    ASSERT_TRUE(waitFor([window] { return window->currentAlert() != nullptr; }));
    EXPECT_EQ(window->currentAlert()->message(),
              QStringLiteral("The address “Nowhere 999” was not found."));
    EXPECT_EQ(asked(2), QStringLiteral("Nowhere 999"));
    // No subway stop: told at once, nothing asked.
    QTest::mouseClick(window->mapButton(LocationWindow::ShowSubwayOnWebMap), Qt::LeftButton);
    // The alert about the parking address was never dismissed, so an alert being present proves
    // little. The changed message shows that this click was answered, and without a wait.
    ASSERT_TRUE(window->currentAlert());
    EXPECT_EQ(window->currentAlert()->message(),
              QStringLiteral("There is no address to show on the map."));
    saveScreenshot(window, QStringLiteral("locations/map_address_unknown"));
    // The alert is dismissed before going on, so that it does not stand in the way of closing the
    // window below.
    window->currentAlert()->button(1)->click();
    ASSERT_TRUE(waitFor([window] { return !window->currentAlert(); }));
    // A window closed while its lookup runs still opens the map (named: a blank name keeps the
    // window open).
    type(*window, "LocationName", QStringLiteral("Harbour"));
    window->mapButton(LocationWindow::ShowOnWebMap)->click();
    // Taken before close(), so that it turns null when the window is destroyed. The raw pointer
    // must not be used after that.
    const QPointer<LocationWindow> closing(window);
    EXPECT_TRUE(window->close());
    // The page has to open although its window was told to close, so the lookup may not depend on
    // the window staying open.
    ASSERT_TRUE(waitFor([&opened] { return opened.size() == 3; }));
    EXPECT_TRUE(waitFor([&closing] { return !closing; }));
    // Five buttons were clicked and four requests arrived, since the subway button asked nothing.
    EXPECT_EQ(lookup.requests().size(), 4);
}

TEST_F(LocationEditor, ASavedLocationsMapButtonsUseItsOwnAddress) {
    QFile found(QStringLiteral(TARVO_TEST_DATA_DIR "/app/locations/address_lookup_found.json"));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly));
    HttpListener lookup({HttpListener::reply(200, found.readAll())});
    storeDefault(kAddressLookupURLKey,
                 QStringLiteral("http://127.0.0.1:%1/search").arg(lookup.port()));
    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    // One column is enough: the hospital's button has to read this field of the saved record, not
    // the fixture's production location.
    ASSERT_TRUE(saved && changeLocationColumn(saved, "NearestHospital",
                                              QStringLiteral("Kiinamyllynkatu 4")));
    // A saved location is edited without a document, so the window gets null for it.
    LocationWindow window(shell.app(), nullptr);
    window.setMasterLocation(saved);
    QStringList opened;
    window.setUrlOpener([&opened](const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); });
    window.show();
    QTest::mouseClick(window.mapButton(LocationWindow::ShowHospitalOnWebMap), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&opened] { return !opened.isEmpty(); }));
    // Comparing the whole list also checks that the page was opened once and not twice.
    EXPECT_EQ(opened,
              QStringList{QStringLiteral("https://maps.example.test/?daddr=Kiinamyllynkatu+4")});
}

TEST_F(LocationEditor, ASavedLocationsPermitAndCountryAreStoredAtOnce) {
    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    ASSERT_TRUE(saved);
    LocationWindow window(shell.app(), nullptr);
    window.setMasterLocation(saved);
    window.show();
    EXPECT_EQ(window.heading()->text(), QStringLiteral("Saved Location"));
    window.permitBox()->click();
    window.countryBox()->setCurrentIndex(2);
    // Setting the index in code does not make a combo box emit activated(), which Qt keeps for a
    // user's choice, so the signal is sent by hand.
    Q_EMIT window.countryBox()->activated(2);
    // Box 2 is Tuesday, counting from Sunday as 0. It starts ticked, so the click clears it and
    // the stored flag must be 0.
    window.weekdayBox(2)->click();
    // Read back while the window is still open, so the values were stored by the clicks themselves
    // and not on closing.
    const auto again = loadRecord<MasterLocation>(*master, saved->key());
    EXPECT_EQ(again->permitRequiredFlag(), 1);
    EXPECT_EQ(again->tuesdayFlag(), 0);
    // The box and countries() are in the same order with no blank entry ahead, so index 2 means
    // the same country in both.
    EXPECT_EQ(again->masterCountryUUID(), kestrin::countries()[2].masterCountryUUID);
}

TEST_F(LocationEditor, ATypedCountryIsStoredByItsExactNameAndAnyOtherTextStoresNone) {
    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    QComboBox* box = window.countryBox();
    const auto& countries = kestrin::countries();
    // France is found by its name, so the typed cases do not depend on its place in the list.
    const auto france = std::find_if(countries.begin(), countries.end(), [](const auto& country) {
        return country.countryName == "FRANCE";
    });
    ASSERT_NE(france, countries.end());
    // Each text that names no country comes right after "FRANCE" was stored. The empty value
    // expected then shows that the earlier key was cleared, where a run of bad names would also
    // pass if they were ignored.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {QStringLiteral("FRANCE"), france->masterCountryUUID},
        {QStringLiteral("France"), QString()},  // another case names no country
        {QStringLiteral("FRANCE"), france->masterCountryUUID},
        {QStringLiteral("Atlantis"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(box->isEditable());
        box->setFocus();
        // The text goes into the box's line edit, as typing would put it, without choosing an
        // entry from the list.
        box->lineEdit()->setText(c.typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(stored("MasterCountryUUID"), c.stored);
        // A text that names no country stays in the box as typed, although nothing is stored for
        // it.
        EXPECT_EQ(box->currentText(), c.typed);
    }
    // A pick from the list is stored at once.
    box->setCurrentIndex(4);
    Q_EMIT box->activated(4);
    EXPECT_EQ(stored("MasterCountryUUID"), countries[4].masterCountryUUID);
}

TEST_F(LocationEditor, AUserWhoMayNotChangeTheLocationGetsNothingStored) {
    // Another participant's location of a department, shown to the file owner.
    location->setDepartmentUUID(QStringLiteral("d1"));
    location->setLocationOwnerUUID(QStringLiteral("someone else"));
    // Saved before the window is shown the location, so the record and the database agree when the
    // right to change it is judged.
    ASSERT_TRUE(location->save());
    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    EXPECT_FALSE(window.canManageLocation());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(window.field("LocationName"))->isReadOnly());
    // One box starts clear and the other ticked, so the clicks would have to set one flag and
    // clear the other. Both the boxes on the screen and the stored flags must stay as they were.
    window.permitBox()->click();
    window.weekdayBox(0)->click();
    EXPECT_FALSE(window.permitBox()->isChecked());
    EXPECT_TRUE(window.weekdayBox(0)->isChecked());
    // A fresh load, since the fixture's location object could differ from what the file holds.
    const auto again = loadRecord<Location>(*production, location->key());
    EXPECT_EQ(again->permitRequiredFlag(), 0);
    EXPECT_EQ(again->sundayFlag(), 1);
    // The pane is there even for a user who may not change anything; just its buttons for adding
    // are withheld.
    ASSERT_TRUE(window.notesPane());
    EXPECT_FALSE(window.notesPane()->cmdAddNote()->isVisibleTo(&window));
    EXPECT_FALSE(window.notesPane()->cmdAddAttachment()->isVisibleTo(&window));
}

TEST_F(LocationEditor, ThePanesHangWhatIsDroppedOnTheLocationShown) {
    TempFolder folder;
    QList<QUrl> urls;
    // The name serves as the file's content too, which gives each file some bytes to store.
    for (const char* name : {"map.png", "permit.pdf", "parking.txt"}) {
        urls << QUrl::fromLocalFile(folder.writeFile(QString::fromLatin1(name), name));
    }
    // A folder goes into the same drop. Of the four URLs three are attached, so the folder is
    // passed over without spoiling the rest.
    QDir(folder.path()).mkpath(QStringLiteral("Photos"));
    urls << QUrl::fromLocalFile(folder.filePath(QStringLiteral("Photos")));
    QMimeData dropped;
    dropped.setUrls(urls);

    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    ASSERT_TRUE(window.notesPane());
    // The attachments page is brought forward so that the screenshot below shows the list.
    window.tabs()->setCurrentWidget(window.notesPane()->attachmentsPage());
    EXPECT_EQ(window.notesPane()->dropOnAttachments(&dropped), 3);
    // The database is asked as well as the list, so files that are shown but not stored, or stored
    // under another key, would be noticed.
    EXPECT_EQ(countIn(production->database(),
                      "SELECT COUNT(*) FROM tblAttachment WHERE EntityUUID = ? AND DeletedFlag = 0",
                      location->key()),
              3);
    EXPECT_EQ(window.notesPane()->attachmentCount(), 3);
    const Screenshot shot =
        saveScreenshot(&window, QStringLiteral("locations/location-editor-attachments"));
    EXPECT_TRUE(shot.shows(QStringLiteral("permit")));

    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    ASSERT_TRUE(saved);
    // The same window is switched from the production's location to a saved one. The pane is asked
    // for again afterwards and not kept from before.
    window.setMasterLocation(saved);
    ASSERT_TRUE(window.notesPane());
    // The three attachments belong to the production's location, so they must not stay listed. The
    // same drop now has to land in the master file.
    EXPECT_EQ(window.notesPane()->attachmentCount(), 0);
    EXPECT_EQ(window.notesPane()->dropOnAttachments(&dropped), 3);
    EXPECT_EQ(
        countIn(master->database(), "SELECT COUNT(*) FROM tblMasterAttachment WHERE EntityUUID = ?",
                saved->key()),
        3);
}

TEST_F(LocationEditor, AnAvailabilityDateIsAddedAndDeletedThroughItsSheetAndQuestion) {
    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    LocationAvailabilityPane* pane = window.availabilityPane();
    window.tabs()->setCurrentWidget(pane);
    ASSERT_TRUE(pane->addButton()->isVisibleTo(&window));
    // Set up before the date is added, so its count is 1 after the add and 2 after the deletion.
    SignalRecorder spy(production->changes<CalendarChanges>(),
                       &CalendarChanges::availabilityChanged);
    QTest::mouseClick(pane->addButton(), Qt::LeftButton);
    auto* sheet = window.findChild<AvailabilityDateViewController*>();
    ASSERT_TRUE(sheet);
    sheet->dpToDate()->setDate(QDate(2025, 5, 3));
    sheet->dpFromDate()->setDate(QDate(2025, 5, 1));
    sheet->save();
    // The saved sheet is destroyed here, since sending the DeferredDelete events does not wait for
    // an event loop to come round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(spy.count(), 1);
    // LIKE with a trailing % compares the day alone, so a time stored after it does not matter.
    EXPECT_EQ(
        countIn(production->database(),
                "SELECT COUNT(*) FROM tblEntityAvailabilityDate WHERE EntityUUID = ? AND "
                "FromDate LIKE '2025-05-01%' AND ToDate LIKE '2025-05-03%' AND DeletedFlag = 0",
                location->key()),
        1);
    ASSERT_EQ(pane->datesList()->count(), 1);
    EXPECT_TRUE(pane->datesList()->item(0)->text().startsWith(QStringLiteral("Unavailable:")));

    // The delete button works on the current row, so one has to be chosen first.
    pane->datesList()->setCurrentRow(0);
    QTest::mouseClick(pane->deleteButton(), Qt::LeftButton);
    // The click on delete has to ask first. The date goes once the alert's button 2 is reported as
    // clicked.
    ASSERT_TRUE(pane->currentAlert());
    pane->currentAlert()->alertPanelButtonClicked(2);
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(pane->datesList()->count(), 0);
    // Counts undeleted rows, so the check holds whether the row is removed or just marked as
    // deleted.
    EXPECT_EQ(countIn(production->database(),
                      "SELECT COUNT(*) FROM tblEntityAvailabilityDate WHERE EntityUUID = ? AND "
                      "DeletedFlag = 0",
                      location->key()),
              0);

    // A saved location has none.
    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    ASSERT_TRUE(saved);
    window.setMasterLocation(saved);
    // The pane remains in the window for a saved location, with its cover shown and its button for
    // adding hidden.
    EXPECT_TRUE(pane->cover()->isVisibleTo(&window));
    EXPECT_FALSE(pane->addButton()->isVisibleTo(&window));
}

TEST_F(LocationEditor, AnEditedAvailabilityDateKeepsItsRowAndOnlyAManagerGetsTheEditButton) {
    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    LocationAvailabilityPane* pane = window.availabilityPane();
    window.tabs()->setCurrentWidget(pane);
    QListWidget* list = pane->datesList();
    // Sends the deferred deletes after saving, because callers find a sheet with findChild(): a
    // saved sheet that was still a child of the window could be taken for the next one. Passing
    // null, when no sheet came, fails here.
    const auto sheetSaving = [&](AvailabilityDateViewController* sheet, QDate from, QDate to) {
        ASSERT_TRUE(sheet);
        sheet->dpToDate()->setDate(to);
        sheet->dpFromDate()->setDate(from);
        sheet->save();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The button is painted by the row's delegate and is not a widget, so its place is worked out
    // from the row's rectangle and the click goes to the list's viewport. Null comes back when the
    // click opened no sheet.
    const auto clickEditOn = [&](int row) {
        const QRect button = RowButtonDelegate::buttonRect(list->visualItemRect(list->item(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
        return window.findChild<AvailabilityDateViewController*>();
    };
    pane->addDate();
    sheetSaving(window.findChild<AvailabilityDateViewController*>(), QDate(2025, 1, 1),
                QDate(2025, 1, 2));
    pane->addDate();
    sheetSaving(window.findChild<AvailabilityDateViewController*>(), QDate(2025, 2, 1),
                QDate(2025, 2, 2));
    // From here the rows go through three states: January, February as added; March, February once
    // the first is edited; and February, March when the location is shown again and the list is
    // sorted afresh.
    ASSERT_EQ(list->count(), 2);
    const QString february = list->item(1)->text();
    // January moved past February keeps its row until the location is shown again.
    sheetSaving(clickEditOn(0), QDate(2025, 3, 1), QDate(2025, 3, 2));
    const QString march = list->item(0)->text();
    // Shows that the row's text did change with its date, without which the unmoved rows would
    // prove nothing.
    EXPECT_NE(march, february);
    EXPECT_EQ(list->item(1)->text(), february);
    // The new date is in the file already, although the row has not moved yet.
    EXPECT_EQ(countIn(production->database(),
                      "SELECT COUNT(*) FROM tblEntityAvailabilityDate WHERE EntityUUID = ? AND "
                      "FromDate LIKE '2025-03-01%' AND DeletedFlag = 0",
                      location->key()),
              1);
    // Showing the location again is what rebuilds the list in date order.
    window.setLocation(location);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), february);
    EXPECT_EQ(list->item(1)->text(), march);

    // Another's location of a department: neither the button's place nor a double click opens
    // the sheet.
    location->setDepartmentUUID(QStringLiteral("d1"));
    location->setLocationOwnerUUID(QStringLiteral("someone else"));
    ASSERT_TRUE(location->save());
    // The location is handed over again after the save, so that the window judges the right to
    // change it by the new owner and department.
    window.setLocation(location);
    ASSERT_FALSE(window.canManageLocation());
    // The dates are still listed for a user who may not edit them, so the click below lands on a
    // real row.
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(clickEditOn(0));
    // Sent directly, so the test does not depend on the timing of two clicks.
    Q_EMIT list->doubleClicked(list->model()->index(0, 0));
    EXPECT_FALSE(window.findChild<AvailabilityDateViewController*>());
}

// Selecting a row in one of the three lists, notes, attachments and availability dates, clears
// the other two.
TEST_F(LocationEditor, SelectingInOneListClearsTheOtherTwo) {
    // The note needs a user as its writer, so the current one must exist.
    const auto user = production->currentUser();
    ASSERT_TRUE(user);
    ASSERT_TRUE(addNoteForEntityUUID(*production, location->key(), user->participantUUID(),
                                     QStringLiteral("Parking"), false));
    LocationWindow window(shell.app(), document);
    window.setLocation(location);
    window.show();
    LocationAvailabilityPane* pane = window.availabilityPane();
    pane->addDate();
    auto* sheet = window.findChild<AvailabilityDateViewController*>();
    ASSERT_TRUE(sheet);
    // Saved with the dates the sheet opened with, as one row is enough and its dates do not matter
    // here.
    sheet->save();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(pane->datesList()->count(), 1);
    QListView* notes = window.notesPane()->tvNotes();
    ASSERT_EQ(notes->model()->rowCount(), 1);
    notes->selectionModel()->select(notes->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect);
    // Checked in both directions: choosing the date clears the note, then choosing the note clears
    // the date. One direction alone would miss a link that works one way.
    pane->datesList()->setCurrentRow(0);
    EXPECT_FALSE(notes->selectionModel()->hasSelection());
    notes->selectionModel()->select(notes->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(pane->datesList()->selectedItems().isEmpty());
}

TEST_F(LocationEditor, TheRoutesBringOneWindowPerLocationForward) {
    // The command succeeds both times. The second call must bring the existing window forward and
    // not add another.
    EXPECT_TRUE(document->performCommand(QStringLiteral("locationsMenuClicked")));
    EXPECT_TRUE(document->performCommand(QStringLiteral("locationsMenuClicked")));
    EXPECT_EQ(openWindowCount<LocationsWindow>(*document), 1);
    EXPECT_EQ(document->openWindow(locationWindowRoute(location->key())), RouteResult::Opened);
    EXPECT_EQ(document->openWindow(locationWindowRoute(location->key())), RouteResult::Reused);
    const auto windows = openWindowsOf<LocationWindow>(*document);
    ASSERT_EQ(windows.size(), 1u);
    // Compares the pointers: the window works on the same record object as the fixture, so an edit
    // in one is seen in the other.
    EXPECT_EQ(windows.front()->location(), location);
    // The list's row opens the same window.
    auto* list = openWindowsOf<LocationsWindow>(*document).front();
    // The fixture's location is the one in the list, so row 0 is the location whose window is
    // already open and the count stays at 1.
    list->content()->editRow(0);
    EXPECT_EQ(openWindowCount<LocationWindow>(*document), 1);
}

TEST_F(LocationEditor, ASavedLocationPickedInAProductionOpensOneDocumentWindowOfItsOwn) {
    auto saved = addMasterLocationForUser(*master, QStringLiteral("u1"));
    ASSERT_TRUE(saved && changeLocationColumn(saved, "LocationName", QStringLiteral("Harbour")));
    // A production location's window beside it stays apart.
    ASSERT_TRUE(document->openWindow(locationWindowRoute(location->key())) == RouteResult::Opened);
    LocationsView picker(production, master);
    // The picker leaves opening an editor to this callback, which sends it through the document.
    // That is why the route below can find the window again.
    picker.setEditorOpener([this](const kestrin::RecordPtr& record, bool adding) {
        return openLocationEditor(shell.app(), document, record, adding);
    });
    picker.lockChanged();
    const auto& rows = picker.locations();
    // The row is looked up by key, as the production's own location may be listed beside the saved
    // one and their order is not assumed.
    const auto at = std::find_if(rows.begin(), rows.end(), [&saved](const RecordPtr& row) {
        return row->key() == saved->key();
    });
    // Stops before the position is worked out from an iterator that points at no row.
    ASSERT_NE(at, rows.end());
    const int row = int(at - rows.begin());
    // The picker is shown before the row's rectangle is asked for, since the click goes to a
    // position on the laid-out list.
    picker.show();
    // The row's edit button opens its window and picks nothing.
    QListView* list = picker.tvLocations();
    const QPoint edit =
        LocationRowDelegate::editButtonRect(list->visualRect(list->model()->index(row, 0)))
            .center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, edit);
    // An ordinary click on a row selects it, and in a picker that means picking. The button's part
    // of the row must not.
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    picker.editRow(row);
    // The click, editRow() and the route all lead to one window, so with the production location's
    // window there are two in all.
    EXPECT_EQ(document->openWindow(savedLocationWindowRoute(saved->key())), RouteResult::Reused);
    const auto windows = openWindowsOf<LocationWindow>(*document);
    ASSERT_EQ(windows.size(), 2u);
    // The order of the open windows is not assumed: the one that holds a saved location is the one
    // wanted.
    LocationWindow* shown = windows.front()->masterLocation() ? windows.front() : windows.back();
    ASSERT_TRUE(shown->masterLocation());
    EXPECT_EQ(shown->masterLocation()->key(), saved->key());
    // Titled as a saved location in the production's window, and as a location once its name is
    // edited, with the new name.
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Shoot - Saved Location - Harbour"));
    // Inside a document the saved location's window must not block the others, so the production
    // can be worked on beside it.
    EXPECT_EQ(shown->windowModality(), Qt::NonModal);
    type(*shown, "LocationName", QStringLiteral("Old Harbour"));
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Shoot - Location - Old Harbour"));
    saveScreenshot(shown, QStringLiteral("locations/saved-location-document-window"));
}

TEST_F(LocationEditor, TheStripWindowsPickerAddsALocationThroughItsEditorAndPicksIt) {
    // The picker belongs to the window of a strip that was just stored, which is the strip the
    // last query looks for.
    LocationsView* picker = stripWindowsPicker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->cmdAdd()->isVisibleTo(picker));
    QTest::mouseClick(picker->cmdAdd(), Qt::LeftButton);
    auto editors = openWindowsOf<LocationWindow>(*document);
    ASSERT_EQ(editors.size(), 1u);
    // The box is on view, so the picker opened the editor for a new location and not for an
    // existing one.
    EXPECT_TRUE(editors.front()->addToSavedBox()->isVisible());
    // Without a name the window would refuse to close, and the pick that follows the closing would
    // not take place.
    type(*editors.front(), "LocationName", QStringLiteral("Boathouse"));
    // Read while the editor is still open, as the window and the record it shows cannot be relied
    // on after it closes.
    const QString added = editors.front()->location()->key();
    EXPECT_TRUE(editors.front()->close());
    // Deferred deletes are sent first and the other waiting events processed next, so whatever the
    // picker does once its editor has gone is finished before the strip is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The strip carries the new key only if the picker chose the added location and the strip was
    // stored with it, so this one count covers the whole path.
    EXPECT_EQ(countIn(production->database(),
                      "SELECT COUNT(*) FROM tblStrip WHERE LocationUUID = ?", added),
              1);
}

// In the strip window's picker every row has its Edit button; the picked row's tick stands
// beside the button and leaves it whole.
TEST_F(LocationEditor, ThePickedRowsTickLeavesItsEditButtonWhole) {
    ASSERT_TRUE(changeLocationColumn(location, "LocationName", QStringLiteral("Harbour")));
    LocationsView* picker = stripWindowsPicker();
    ASSERT_TRUE(picker);
    QListView* list = picker->tvLocations();
    ASSERT_EQ(list->model()->rowCount(), 1);
    // With one location in the production the list has a single row, which is the one painted
    // below.
    const QModelIndex harbour = list->model()->index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = QRect(0, 0, 480, picker->rowDelegate()->sizeHint(option, harbour).height());
    // The row is marked as selected in both pictures, so the tick is the one thing that can make
    // them differ.
    option.state |= QStyle::State_Selected;
    // Paints the row straight through the delegate into an image, away from the screen, with the
    // tick on or off.
    const auto paintedRow = [&](bool ticked) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so without the fill the two pictures could differ
        // in pixels that the delegate leaves alone.
        image.fill(Qt::white);
        QPainter painter(&image);
        picker->rowDelegate()->setTicksSelectedRow(ticked);
        picker->rowDelegate()->paint(&painter, option, harbour);
        return image;
    };
    const QImage plain = paintedRow(false);
    const QImage ticked = paintedRow(true);
    // Worked out from the same rectangle the row was painted in, so the button's area and the
    // image share their coordinates.
    const QRect edit = LocationRowDelegate::editButtonRect(option.rect);
    int changedOnEdit = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != ticked.pixel(x, y)) {
                // The conditional picks which of the two counters goes up, depending on whether
                // the differing pixel lies within the button.
                ++(edit.contains(x, y) ? changedOnEdit : changedElsewhere);
            }
        }
    }
    EXPECT_EQ(changedOnEdit, 0);
    // Without this bound a tick that was never painted would pass, as it changes nothing on the
    // button either.
    EXPECT_GE(changedElsewhere, 10);
    {
        // Shown selected without picking, as the picker stands the moment a row is picked.
        const QSignalBlocker quiet(list->selectionModel());
        list->setCurrentIndex(harbour);
    }
    picker->show();
    saveScreenshot(picker, QStringLiteral("locations/strip-picker-picked"));
}

TEST_F(LocationEditor, TheSetRouteOpensOneSetWindowWhoseStripOpensTheStripWindow) {
    // A chain of records leads from the set to a strip: the scene names the set, and the link
    // names both the strip and the scene. Each one is stored before its key is used by the next.
    auto set = std::make_shared<SceneLocation>();
    set->setTitle(QStringLiteral("KITCHEN"));
    ASSERT_TRUE(set->insertIntoDatabase(*production, true));
    Scene scene;
    scene.setSceneNumber(QStringLiteral("1"));
    scene.setCurrentVersionFlag(1);
    scene.setSceneLocationUUID(set->key());
    ASSERT_TRUE(scene.insertIntoDatabase(*production, true));
    Strip strip;
    strip.setTitle(QStringLiteral("1"));
    strip.setStripType(1);
    strip.setProductionUUID(production->productionUUID());
    ASSERT_TRUE(strip.insertIntoDatabase(*production, true));
    StripScene link;
    link.setStripUUID(strip.key());
    link.setSceneUUID(scene.key());
    ASSERT_TRUE(link.insertIntoDatabase(*production, true));

    // The route is filled in by hand, with the set's key both as the window's key and among the
    // arguments.
    WindowRoute route;
    route.storyboard = QStringLiteral("Set");
    route.identifier = QStringLiteral("setWindowController");
    route.className = QStringLiteral("SetWindowController");
    route.key = set->key();
    route.listTitle = QStringLiteral("Sets");
    route.matchListTitle = true;
    route.arguments = {{QStringLiteral("sceneLocationUUID"), set->key()},
                       {QStringLiteral("sceneLocations"), QStringList{set->key()}},
                       {QStringLiteral("from"), QStringLiteral("Sets")}};
    EXPECT_EQ(document->openWindow(route), RouteResult::Opened);
    // The identical route must lead back to the window already open and not make a second one.
    EXPECT_EQ(document->openWindow(route), RouteResult::Reused);
    const auto windows = openWindowsOf<SetWindow>(*document);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(
        windows.front()->windowTitle().endsWith(QStringLiteral(" - Set - KITCHEN From Sets")));
    // The strip does not name the set itself, so it can be listed only by following the link and
    // the scene.
    ASSERT_EQ(windows.front()->stripsList()->count(), 1);
    windows.front()->openStrip(0);
    const QList<QWidget*> all = document->windowControllers();
    // The strip's window is told by its title. The set's own window reads "Set - KITCHEN", without
    // the colon, so it cannot satisfy this search by itself.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](QWidget* window) {
        return window->windowTitle().contains(QStringLiteral("Set: KITCHEN"));
    }));
}

}  // namespace
}  // namespace tarvo::test
