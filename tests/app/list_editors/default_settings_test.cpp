// The default-settings window on real production and master files: the seeded settings as shown,
// switches that read exactly "Y", the hours read in the user's locale and refused out of range,
// the owner's department and title, a strip type picked or typed, and the window in both modes,
// standing whole on a laptop's screen.

#include "app/list_editors/default_settings_window_controller.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace tarvo {
namespace {

// Both files as they are made; `masterMode` picks the one the window edits.
struct SettingsFixture {
    // The mode is told to the view by which of its two pointers is null: the production is null in
    // master mode, the master data otherwise. Seeding comes before refreshView so that the first
    // refresh already reads the seeded rows.
    explicit SettingsFixture(bool masterMode)
        : master(masterMode),
          view(masterMode ? nullptr : &file.production(),
               masterMode ? &masterFile.masterData() : nullptr) {
        // Done in both modes, although in production mode the view is given no master data; the
        // production file is used just as its own helper made it.
        seedAsNew(masterFile);
        view.refreshView();
    }
    // The built-in rows and settings a new master file gets.
    static void seedAsNew(test::MasterFile& masterFile) {
        // EXPECT rather than ASSERT: a failed creation is reported, and the setting keys are still
        // verified after it.
        EXPECT_TRUE(kestrin::master_schema::createDefaultRecords(masterFile.masterData()));
        kestrin::master_schema::verifySettingKeys(masterFile.masterData());
    }
    // Reads past the view, straight from the file that the mode edits, so an expectation on it
    // proves what was written and not merely what a widget shows.
    QString stored(const char* key) {
        return master ? kestrin::settingValueForKey(masterFile.masterData(), QLatin1String(key))
                      : kestrin::settingValueForKey(file.production(), QLatin1String(key));
    }
    // Writes behind the view's back. The widgets keep their old state until the test calls
    // refreshView.
    void store(const char* key, const QString& value) {
        if (master) {
            kestrin::setSettingValueForKey(masterFile.masterData(), value, QLatin1String(key));
        } else {
            kestrin::setSettingValueForKey(file.production(), value, QLatin1String(key));
        }
    }
    // Ends the editing of the hours field with `text` in it.
    void typeHours(const QString& text) {
        // QLineEdit::setText does not emit editingFinished, so the handler is called directly in
        // the next step.
        view.tfDefaultWorkDayHours()->setText(text);
        view.hoursEdited();
    }
    bool master;
    test::ProductionFile file;
    test::MasterFile masterFile;
    // Has to stay below the two files: its initializer takes pointers into them, and members are
    // destroyed in reverse order, so the view goes before the files it points to.
    DefaultSettingsViewController view;
};

// Settings that have a check box in the window and are on after seeding. The first test stops at a
// key listed here that has no box, and fails on one that is seeded as off.
const char* const kSwitches[] = {
    kestrin::TRIncludeWalkieOnCallSheet,
    kestrin::TRIncludeEndOfDayBanner,
    kestrin::TRIncludeEpisodeNumberInSeries,
    kestrin::TRIncludeWatermarkOnActorScripts,
    kestrin::TRIncludeWatermarkOnCrewSides,
    kestrin::TRCallSheetLocationIncludeDescription,
    kestrin::TRCallSheetLocationIncludeGPSAddress,
    kestrin::TRCallSheetLocationIncludeDirections,
    kestrin::TRCallSheetLocationIncludeParking,
    kestrin::TRCallSheetLocationIncludeTransporation,
    kestrin::TRCallSheetLocationIncludeSubwayBus,
    kestrin::TRCallSheetUseCostumeTimeForActors,
    kestrin::TRCallSheetUseTravelToSet,
};

TEST(DefaultSettings,
     TheSeededSettingsShowEverySwitchOnTheCharacterWatermarkEightHoursAndTheStripTypes) {
    // Set before the fixture is built, because the view writes the hours as text during its first
    // refresh and the test compares that text.
    const test::LocaleGuard english("en_US");
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        for (const char* key : kSwitches) {
            SCOPED_TRACE(key);
            // Fatal, since the next line goes through the pointer. It ends the whole test, so a
            // box absent in production mode also skips the master pass.
            ASSERT_TRUE(f.view.switchBox(key));
            EXPECT_TRUE(f.view.switchBox(key)->isChecked());
        }
        EXPECT_TRUE(f.view.segActorWatermarkCharacter()->isChecked());
        // The stored text is "8.0", as the hours test below shows; the field drops the needless
        // decimal.
        EXPECT_EQ(f.view.tfDefaultWorkDayHours()->text(), QStringLiteral("8"));
        EXPECT_EQ(f.view.cmbAdvanceDays()->currentIndex(), 1);
        // The box shows a title while the setting holds the key kept as the item's data, so the
        // right title here also proves that the stored key was found in the list.
        EXPECT_EQ(f.view.stripTypeBox(kestrin::TRDefaultNonSceneDepartmentGroup)->currentText(),
                  QStringLiteral("Meeting"));
        EXPECT_EQ(f.view.stripTypeBox(kestrin::TRTravelStripType)->currentText(),
                  QStringLiteral("Travel"));
        EXPECT_EQ(f.view.stripTypeBox(kestrin::TRFittingStripType)->currentText(),
                  QStringLiteral("Fitting"));
    }
}

TEST(DefaultSettings, ASwitchIsOnOnlyForExactlyYAndAClickWritesYOrN) {
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        for (const char* stored : {"y", "Yes", ""}) {
            f.store(kestrin::TRIncludeWalkieOnCallSheet, QLatin1String(stored));
            // Needed on each pass because store() leaves the widgets alone. The seeded box is on,
            // so the first pass, with "y", really has to turn it off.
            f.view.refreshView();
            EXPECT_FALSE(f.view.switchBox(kestrin::TRIncludeWalkieOnCallSheet)->isChecked())
                << stored;
        }
        // The loop ended on the empty value, so the box is off here: the first click turns it on
        // and stores "Y", the second turns it off and stores "N".
        f.view.switchBox(kestrin::TRIncludeWalkieOnCallSheet)->click();
        EXPECT_EQ(f.stored(kestrin::TRIncludeWalkieOnCallSheet), QStringLiteral("Y"));
        f.view.switchBox(kestrin::TRIncludeWalkieOnCallSheet)->click();
        EXPECT_EQ(f.stored(kestrin::TRIncludeWalkieOnCallSheet), QStringLiteral("N"));
        // The character button is the seeded choice, so this click makes a real change of the
        // stored type.
        f.view.segActorWatermarkActor()->click();
        EXPECT_EQ(f.stored(kestrin::TRActorWatermarkType), QStringLiteral("A"));
        // Only the production's stripboards hear of the end-of-day banner.
        test::SignalRecorder availability(f.file.production().changes<kestrin::CalendarChanges>(),
                                          &kestrin::CalendarChanges::availabilityChanged);
        // The recorder listens to the fixture's production in both modes. In master mode that file
        // is there but is not the one being edited, so a count of 0 shows that the click never
        // reached it.
        f.view.switchBox(kestrin::TRIncludeEndOfDayBanner)->click();
        EXPECT_EQ(availability.count(), masterMode ? 0 : 1);
    }
}

TEST(DefaultSettings, HoursAreReadInTheUsersLocaleAndRefusedWhenNoneOrOutOfRange) {
    const test::LocaleGuard german("de_DE");
    // Hours count when above 0 and up to 24 inclusive. "7,5" is read with the German comma and
    // stored with a point and six decimals. The refused inputs expect "8.0", the seeded text, and
    // not "8.000000": a refusal writes nothing, not even the old number in the new format.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"7,5", "7.500000"}, {"24", "24.000000"}, {"0", "8.0"},
        {"-3", "8.0"},       {"24,5", "8.0"},     {"acht", "8.0"},
    };
    for (const bool masterMode : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (masterMode ? " master" : " production"));
            // A new fixture for each case, because an accepted value stays stored: with a shared
            // one, the refused "0" would follow "24" and leave "24.000000" instead of "8.0".
            SettingsFixture f(masterMode);
            f.typeHours(QLatin1String(c.typed));
            EXPECT_EQ(f.stored(kestrin::TRDefaultStripBoardHoursPerDay), QLatin1String(c.stored));
            // The field shows the stored hours again.
            EXPECT_EQ(f.view.tfDefaultWorkDayHours()->text(),
                      QLocale().toString(QString::fromLatin1(c.stored).toDouble(), 'g',
                                         QLocale::FloatingPointShortest));
        }
    }
}

TEST(DefaultSettings, PickingADepartmentStoresNoTitleAndListsOnlyItsTitles) {
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        QComboBox* departments = f.view.cmbNewProjectUserDepartment();
        // With several items the last one can differ from the current one. QComboBox emits
        // currentIndexChanged only when the index really changes, so a list of one could make the
        // pick below do nothing.
        ASSERT_GT(departments->count(), 1);
        // Planted so that the empty title expected below proves an erasure; without it the setting
        // might simply never have been filled.
        f.store(kestrin::TRDefaultNewProductionUserTitle, QStringLiteral("some-title"));
        const int picked = departments->count() - 1;
        departments->setCurrentIndex(picked);
        EXPECT_EQ(f.stored(kestrin::TRDefaultNewProductionUserDepartment),
                  departments->itemData(picked).toString());
        // QString compares null and empty as equal, so this holds whether the title is stored as
        // an empty text or read back as a null one.
        EXPECT_EQ(f.stored(kestrin::TRDefaultNewProductionUserTitle), QString());
        QComboBox* titles = f.view.cmbNewProjectUserTitle();
        // The titles are listed anew but none is preselected, which agrees with the title just
        // erased from the settings.
        EXPECT_EQ(titles->currentIndex(), -1);
        // The last department need not have titles, so a title is picked only if there is one. The
        // index stands at -1, which makes 0 a real change.
        if (titles->count() > 0) {
            titles->setCurrentIndex(0);
            EXPECT_EQ(f.stored(kestrin::TRDefaultNewProductionUserTitle),
                      titles->itemData(0).toString());
        }
        // A strip type picked is stored by key.
        QComboBox* stripTypes = f.view.stripTypeBox(kestrin::TRDefaultDepartmentGroup);
        ASSERT_GT(stripTypes->count(), 0);
        stripTypes->setCurrentIndex(0);
        EXPECT_EQ(f.stored(kestrin::TRDefaultDepartmentGroup), stripTypes->itemData(0).toString());
    }
}

TEST(DefaultSettings, ChoosingTheStoredDepartmentAgainKeepsItsDefaultTitle) {
    // The box announces a choice of its current item too; the stored title must survive it.
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        if (masterMode) {
            // Two titles under one department, so that keeping 'mixer' can be told from falling
            // back to another title of the list. The two modes need the same rows in different
            // tables.
            f.masterFile.execute(
                "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, Title, DeletedFlag) VALUES "
                "('sound', 'Sound', 0)");
            f.masterFile.execute(
                "INSERT INTO tblMasterDepartmentParticipantTitle "
                "(MasterDepartmentParticipantTitleUUID, MasterDepartmentUUID, Title, SortOrder, "
                "DeletedFlag) VALUES ('mixer', 'sound', 'Mixer', 1, 0), ('boom', 'sound', 'Boom', "
                "2, 0)");
        } else {
            f.file.execute(
                "INSERT INTO tblDepartment (DepartmentUUID, Title, DeletedFlag) VALUES ('sound', "
                "'Sound', 0)");
            f.file.execute(
                "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
                "DepartmentUUID, Title, DeletedFlag) VALUES ('mixer', 'sound', 'Mixer', 0), "
                "('boom', 'sound', 'Boom', 0)");
        }
        f.store(kestrin::TRDefaultNewProductionUserDepartment, QStringLiteral("sound"));
        f.store(kestrin::TRDefaultNewProductionUserTitle, QStringLiteral("mixer"));
        // The rows and both settings must be in place before this: the refresh fills the boxes and
        // selects the items whose keys are stored.
        f.view.refreshView();
        QComboBox* departments = f.view.cmbNewProjectUserDepartment();
        QComboBox* titles = f.view.cmbNewProjectUserTitle();
        const int department = departments->currentIndex();
        // Fatal preconditions: were another department or title selected, the rest would not be
        // testing a repeated choice.
        ASSERT_EQ(departments->itemData(department).toString(), QStringLiteral("sound"));
        ASSERT_EQ(titles->currentData().toString(), QStringLiteral("mixer"));
        const QString title = QStringLiteral("mixer");

        // Emitted by hand because setCurrentIndex with the current index emits nothing, while a
        // user who picks the current item again does raise activated. A changed department erases
        // the title, as the test above shows; an unchanged one must not.
        Q_EMIT departments->activated(department);
        EXPECT_EQ(f.stored(kestrin::TRDefaultNewProductionUserDepartment),
                  departments->itemData(department).toString());
        EXPECT_EQ(f.stored(kestrin::TRDefaultNewProductionUserTitle), title);
        EXPECT_EQ(titles->currentData().toString(), title);
    }
}

TEST(DefaultSettings, ATypedTitleChoosesTheItemOfExactlyThatTitleAndAnyOtherChoosesNothing) {
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        QComboBox* box = f.view.stripTypeBox(kestrin::TRTravelStripType);
        // The key as seeded, kept to show that refused texts leave the setting as it was.
        const QString travel = f.stored(kestrin::TRTravelStripType);
        ASSERT_EQ(box->currentText(), QStringLiteral("Travel"));
        // findText matches the whole text and its letter case by default, the same strictness that
        // is expected of the typed titles.
        const int fitting = box->findText(QStringLiteral("Fitting"));
        ASSERT_GE(fitting, 0);
        // Stands for typing and then leaving the field: setText alone does not emit
        // editingFinished.
        const auto type = [box](const QString& text) {
            box->lineEdit()->setText(text);
            Q_EMIT box->lineEdit()->editingFinished();
        };
        // Another letter case, or a start of a title, is no title of the list: nothing is stored.
        for (const char* unknown : {"fitting", "Fit", "Fittings"}) {
            SCOPED_TRACE(unknown);
            type(QLatin1String(unknown));
            // The box lets go of its item while the setting keeps the old key, so what is shown
            // and what is stored differ until a known title is entered.
            EXPECT_EQ(box->currentIndex(), -1);
            EXPECT_EQ(f.stored(kestrin::TRTravelStripType), travel);
        }
        // Starts from no selection and the stored travel key, so both the index and the setting
        // have to change.
        type(QStringLiteral("Fitting"));
        EXPECT_EQ(box->currentIndex(), fitting);
        EXPECT_EQ(f.stored(kestrin::TRTravelStripType), box->itemData(fitting).toString());
    }
}

TEST(DefaultSettings,
     APickedColourIsStoredAsFourComponentsOnTheScaleTo255AndAnnouncedInAProduction) {
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        SettingsFixture f(masterMode);
        // The seeded day background.
        EXPECT_EQ(f.view.storedColor(1).red(), 190);
        EXPECT_EQ(f.view.storedColor(1).green(), 255);
        test::SignalRecorder announced(f.file.production().changes<kestrin::SettingsChanges>(),
                                       &kestrin::SettingsChanges::productionDayBreakColorChanged);
        // Components are multiplied by 255 and keep their fraction: 0.5 gives 127.5 and 0.25 gives
        // 63.75, stored with six decimals. Four settings are written, yet the production announces
        // the change once.
        f.view.changeColor(1, QColor::fromRgbF(0.5f, 0.25f, 1.0f, 1.0f));
        EXPECT_EQ(announced.count(), masterMode ? 0 : 1);
        EXPECT_EQ(f.stored(kestrin::TRDayBreakBackgroundColorRed), QStringLiteral("127.500000"));
        EXPECT_EQ(f.stored(kestrin::TRDayBreakBackgroundColorGreen), QStringLiteral("63.750000"));
        EXPECT_EQ(f.stored(kestrin::TRDayBreakBackgroundColorBlue), QStringLiteral("255.000000"));
        EXPECT_EQ(f.stored(kestrin::TRDayBreakBackgroundColorAlpha), QStringLiteral("255.000000"));
        // A colour of another model is made RGB first; the end-of-blocked-day text is tag 18.
        f.view.changeColor(18, QColor::fromHsv(120, 255, 255));
        // Hue 120 at full saturation and value is pure green. QColor's equality also compares the
        // colour model, so a colour still held as HSV would not match here.
        EXPECT_EQ(f.view.storedColor(18), QColor(0, 255, 0));
        // A tag of no row writes nothing.
        f.view.changeColor(19, QColor(Qt::red));
        // Plain red would have left "255.000000" here had tag 19 been taken for tag 1.
        EXPECT_EQ(f.stored(kestrin::TRDayBreakBackgroundColorRed), QStringLiteral("127.500000"));
    }
}

TEST(DefaultSettingsWindowController, ShowsBothModes) {
    for (const bool masterMode : {false, true}) {
        test::ProductionFile file;
        test::MasterFile master;
        // The window makes its own view, so this test builds the files itself and borrows only the
        // seeding from the fixture.
        SettingsFixture::seedAsNew(master);
        DefaultSettingsWindowController window(masterMode ? nullptr : &file.production(),
                                               masterMode ? &master.masterData() : nullptr);
        // The window is a local object. With the attribute on, close() would have Qt delete it,
        // and the end of the scope would destroy it again.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        // Comes before show(), so that the measured frame and the screenshot are those of a window
        // with its settings loaded.
        window.contentViewController()->refreshView();
        window.show();
        // The whole window stands on a laptop's screen.
        const QRect screen = window.screen()->availableGeometry();
        // The frame's size counts the title bar and borders, and the available geometry leaves out
        // what the desktop reserves, such as a task bar; this compares the space taken with the
        // space there is.
        EXPECT_LE(window.frameGeometry().height(), screen.height());
        EXPECT_LE(window.frameGeometry().width(), screen.width());
        test::saveScreenshot(&window, masterMode
                                          ? QStringLiteral("list_editors/default_settings_master")
                                          : QStringLiteral("list_editors/default_settings"));
        window.close();
    }
    EXPECT_EQ(DefaultSettingsWindowController::windowTitleForDocumentDisplayName(
                  true, QStringLiteral("Summer")),
              QStringLiteral("Summer Default Settings"));
}

}  // namespace
}  // namespace tarvo
