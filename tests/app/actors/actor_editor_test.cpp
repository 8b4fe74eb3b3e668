// The actor editor on real production and master files, driven through its fields, boxes, photo
// well and close: both names blank keep it open with its question, a field's end of editing
// stores its column and announces the actor, drop days read as their leading integer, the hold
// box zeroes them, a user without the right has the click undone, a dropped attachment string
// names only a live attachment of this actor, an image becomes the photo, the saved copy of a new
// actor with its attachments (a second close overwrites nothing), the steps through the list, and
// a saved actor without the production's fields, and the contract date picked or erased; radio
// groups with no button on for a code none stands for, the title kept from the opened actor, the
// fixed days' leading count, one selection across the notes, dates and roles panes, and their
// removal questions beside the selected row.

#include "app/actors/actor_dates_pane.h"
#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_work_panes.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/participant.h"
#include "support/app/date_picking.h"
#include "support/app/number_refusal.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvo {
namespace {

void typeInto(QLineEdit* field, const QString& text) {
    field->setText(text);
    Q_EMIT field->editingFinished();
}

class ActorEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DropDays, SAGFlag, "
            "DataMethod, DeletedFlag) VALUES ('a1', 'Anna', 'Smith', 1, 2, 0, 1, 0), "
            "('a2', 'Olli', 'Smeds', 2, 0, 1, 2, 0), ('a3', 'Eeva', 'Virta', 1, 0, 0, 1, 0)");
        editor = new ActorViewController(&file.production(), &master.masterData());
        editor->setActorsList({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
        editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(file.production(), "a1"));
    }
    void TearDown() override { delete editor; }
    QString column(const char* sql) { return file.queryText(sql); }
    // An availability date, a note and a role of 'a1', then 'a1' shown again.
    void addPaneRows() {
        file.execute(
            "INSERT INTO tblEntityAvailabilityDate (EntityAvailabilityDateUUID, EntityUUID, "
            "AvailabilityType, FromDate, ToDate, FromTime, ToTime, DeletedFlag) VALUES ('d1', "
            "'a1', 1, '2026-05-04 00:00:00', '2026-05-06 00:00:00', '0001-01-01 00:00:00', "
            "'0001-01-01 00:00:00', 0)");
        file.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, DeletedFlag) VALUES ('n1', 'a1', "
            "'Allergic to cats.', 0)");
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES ('c1', '1', 'ANNA', 'a1', 0)");
        editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(file.production(), "a1"));
    }

    test::ProductionFile file;
    test::MasterFile master;
    test::TempFolder folder;
    ActorViewController* editor = nullptr;
};

TEST_F(ActorEditor, BothNamesBlankKeepTheWindowOpenAndOneNameIsEnough) {
    editor->show();
    typeInto(editor->tfFirstName(), QString());
    typeInto(editor->tfLastName(), QString());
    EXPECT_FALSE(editor->close());
    ASSERT_TRUE(editor->popoverAlert());
    EXPECT_EQ(editor->popoverAlert()->alertName(), ActorViewController::kSelectFirstNameAlert);
    EXPECT_TRUE(editor->isVisible());
    editor->popoverAlert()->alertPanelButtonClicked(1);
    typeInto(editor->tfLastName(), QStringLiteral("Smith"));
    EXPECT_TRUE(editor->windowShouldClose());
}

TEST_F(ActorEditor, FieldsAndBoxesStoreTheirColumnsAndAnnounceTheActor) {
    EXPECT_EQ(editor->lblHeader()->text(), QStringLiteral("Actor (Cast)"));
    auto& actors = file.production().changes<kestrin::ActorChanges>();
    test::SignalRecorder changed(actors, &kestrin::ActorChanges::actorChanged);
    typeInto(editor->tfEmail(), QStringLiteral("anna@example.org"));
    EXPECT_EQ(column("SELECT EmailAddress FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("anna@example.org"));
    EXPECT_EQ(changed.firstArguments(), std::vector<QString>{QStringLiteral("a1")});
    typeInto(editor->tfDropDays(), QStringLiteral("12abc"));
    EXPECT_EQ(editor->tfDropDays()->text(), QStringLiteral("12"));
    EXPECT_EQ(column("SELECT DropDays FROM tblActor WHERE ActorUUID = 'a1'"), QStringLiteral("12"));
    editor->chkDisableHoldDays()->click();
    EXPECT_EQ(editor->tfDropDays()->text(), QStringLiteral("0"));
    EXPECT_EQ(column("SELECT DisableHoldFlag || ':' || DropDays FROM tblActor WHERE ActorUUID = "
                     "'a1'"),
              QStringLiteral("1:0"));
    test::SignalRecorder sag(actors, &kestrin::ActorChanges::actorSAGChanged);
    editor->chkSAG()->click();
    EXPECT_EQ(column("SELECT SAGFlag FROM tblActor WHERE ActorUUID = 'a1'"), QStringLiteral("1"));
    EXPECT_EQ(sag.count(), 1);
    editor->radEmail()->click();
    EXPECT_EQ(column("SELECT DataMethod FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("2"));

    // Without the right the click is undone and nothing is stored.
    file.production().currentUser()->setFileOwnerFlag(0);
    editor->chkSAG()->click();
    EXPECT_TRUE(editor->chkSAG()->isChecked());
    EXPECT_EQ(column("SELECT SAGFlag FROM tblActor WHERE ActorUUID = 'a1'"), QStringLiteral("1"));
}

// A day rate is stored only when the whole field is a plain amount the rate can hold; the field
// shows what is stored, and a refused text brings the reason beside the field.
TEST_F(ActorEditor, TheDayRateTakesAPlainAmountAndRefusesTheRest) {
    editor->show();
    const struct {
        const char* typed;
        const char* shown;  // the field afterwards
        const char* stored;
        bool refused;
    } cases[] = {
        {"1500", "1500", "1500.0", false},
        {" 123.45 ", "123.45", "123.45", false},
        {"99999999999999999999", "123.45", "123.45", true},
        {"1e+20", "123.45", "123.45", true},
        {"12abc", "123.45", "123.45", true},
        {"-5", "123.45", "123.45", true},
        {"1,500", "123.45", "123.45", true},
        {"10000000", "10000000", "10000000.0", false},
        {"10000000.01", "10000000", "10000000.0", true},
        {"", "0", "0.0", false},
    };
    for (const auto& c : cases) {
        typeInto(editor->tfDayRate(), QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->tfDayRate()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(column("SELECT ROUND(DayRate, 2) FROM tblActor WHERE ActorUUID = 'a1'"),
                  QString::fromLatin1(c.stored))
            << c.typed;
        AlertViewController* alert = editor->popoverAlert();
        EXPECT_EQ(alert != nullptr && alert->isVisible(), c.refused) << c.typed;
        if (alert) {
            EXPECT_EQ(alert->message(),
                      QStringLiteral("The day rate must be an amount from 0 to 10,000,000."));
            alert->alertPanelButtonClicked(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The editor opened again shows the stored rate as it was typed.
    typeInto(editor->tfDayRate(), QStringLiteral("250.5"));
    editor->setActor(kestrin::loadRecord<kestrin::Actor>(file.production(), "a1"));
    EXPECT_EQ(editor->tfDayRate()->text(), QStringLiteral("250.50"));
}

TEST_F(ActorEditor, ThePhotoIsADroppedImageOrALiveAttachmentOfThisActor) {
    const auto own = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("a1"), QStringLiteral("Head"),
        folder.writeFile(QStringLiteral("head.txt"), "h"), false);
    const auto other = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("a2"), QStringLiteral("Other"),
        folder.writeFile(QStringLiteral("other.txt"), "o"), false);
    ASSERT_TRUE(own && other);
    test::SignalRecorder photo(file.production().changes<kestrin::ActorChanges>(),
                               &kestrin::ActorChanges::actorPhotoChanged);
    struct Case {
        QString text;
        bool names;
    };
    const Case cases[] = {
        {QStringLiteral("Attachment:a2:") + other->key(), false},
        {QStringLiteral("Attachment:a1:") + other->key(), false},
        {QStringLiteral("MasterAttachment:a1:") + own->key(), false},
        {QStringLiteral("Attachment:a1:") + own->key(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        file.execute("UPDATE tblActor SET HeadShotAttachmentUUID = '' WHERE ActorUUID = 'a1'");
        editor->actor()->setHeadShotAttachmentUUID(QString());
        QMimeData dropped;
        dropped.setText(c.text);
        EXPECT_EQ(editor->dropOnPhoto(&dropped), c.names);
        EXPECT_EQ(column("SELECT HeadShotAttachmentUUID FROM tblActor WHERE ActorUUID = 'a1'"),
                  c.names ? own->key() : QString());
    }
    EXPECT_EQ(photo.count(), 4);
    QImage image(200, 400, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QMimeData picture;
    picture.setImageData(image);
    ASSERT_TRUE(editor->dropOnPhoto(&picture));
    EXPECT_EQ(column("SELECT Description FROM tblAttachment WHERE AttachmentUUID = (SELECT "
                     "HeadShotAttachmentUUID FROM tblActor WHERE ActorUUID = 'a1')"),
              QStringLiteral("Actor Photo"));
    EXPECT_EQ(editor->notesPane()->attachmentCount(), 2);
    // A double click asks before the photo is cleared; the attachment stays.
    editor->clearPhotoAsked();
    ASSERT_TRUE(editor->popoverAlert());
    editor->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(column("SELECT HeadShotAttachmentUUID FROM tblActor WHERE ActorUUID = 'a1'"),
              QString());
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment WHERE Description = 'Actor "
                                "Photo' AND DeletedFlag = 0"),
              1);
}

// A user who may not manage the actor may not add its attachments, so neither a dropped photo,
// which is one, nor a cleared one.
TEST_F(ActorEditor, OnlyAManagerChangesThePhoto) {
    file.production().currentUser()->setFileOwnerFlag(0);
    editor->setActor(kestrin::loadRecord<kestrin::Actor>(file.production(), "a1"));
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QMimeData picture;
    picture.setImageData(image);
    EXPECT_FALSE(editor->dropOnPhoto(&picture));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblAttachment"), 0);
    editor->clearPhotoAsked();
    EXPECT_FALSE(editor->popoverAlert());
}

TEST_F(ActorEditor, ANewActorIsCopiedIntoTheSavedActorsWithItsFilesOnce) {
    const auto attachment = kestrin::addAttachmentToEntityUUID(
        file.production(), QStringLiteral("a1"), QStringLiteral("Contract"),
        folder.writeFile(QStringLiteral("contract.pdf"), "%PDF-1.4 signed"), false);
    ASSERT_TRUE(attachment);
    // Opened as the actors list's Add opens it.
    editor->setRouteArguments({{QStringLiteral("actorUUID"), QStringLiteral("a1")},
                               {QLatin1String(ActorViewController::kAddingArgument), true}});
    ASSERT_FALSE(editor->chkAddToSavedList()->isHidden());
    editor->chkAddToSavedList()->setChecked(true);
    ASSERT_TRUE(editor->windowShouldClose());
    EXPECT_EQ(master.queryText("SELECT FirstName || ' ' || LastName FROM tblMasterActor WHERE "
                               "MasterActorUUID = 'a1'"),
              QStringLiteral("Anna Smith"));
    EXPECT_EQ(master.queryText("SELECT EntityUUID || ':' || Description || ':' || CAST(FileObject "
                               "AS TEXT) FROM tblMasterAttachment WHERE MasterAttachmentUUID = ?",
                               {attachment->key()}),
              QStringLiteral("a1:Contract:%PDF-1.4 signed"));
    // A second close writes over nothing.
    master.execute("UPDATE tblMasterAttachment SET FileObject = CAST('kept' AS BLOB)");
    master.execute("UPDATE tblMasterActor SET FirstName = 'Kept'");
    ASSERT_TRUE(editor->windowShouldClose());
    EXPECT_EQ(master.queryText("SELECT CAST(FileObject AS TEXT) FROM tblMasterAttachment"),
              QStringLiteral("kept"));
    EXPECT_EQ(master.queryText("SELECT FirstName FROM tblMasterActor"), QStringLiteral("Kept"));
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment"), 1);
}

TEST_F(ActorEditor, TheContractDateIsPickedOrErasedThroughItsButton) {
    editor->show();
    test::pickDate(editor->contractDate(), QDate(2025, 5, 14));
    EXPECT_EQ(column("SELECT ContractSignedDate FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("2025-05-14 00:00:00"));
    EXPECT_FALSE(editor->contractDate()->field()->text().isEmpty());
    test::pickDate(editor->contractDate(), std::nullopt);
    // The file's form of no date.
    EXPECT_EQ(column("SELECT ContractSignedDate FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("0001-01-01 00:00:00"));
    EXPECT_TRUE(editor->contractDate()->field()->text().isEmpty());

    file.production().currentUser()->setFileOwnerFlag(0);
    editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(file.production(), "a1"));
    EXPECT_TRUE(editor->contractDate()->button()->isHidden());
}

TEST_F(ActorEditor, TheButtonsStepThroughTheList) {
    EXPECT_TRUE(editor->cmdPrevious()->isHidden());
    ASSERT_FALSE(editor->cmdNext()->isHidden());
    editor->cmdNext()->click();
    EXPECT_EQ(editor->tfFirstName()->text(), QStringLiteral("Olli"));
    EXPECT_EQ(editor->lblHeader()->text(), QStringLiteral("Actor (Background)"));
    EXPECT_FALSE(editor->cmdPrevious()->isHidden());
    editor->cmdNext()->click();
    EXPECT_TRUE(editor->cmdNext()->isHidden());
    editor->cmdPrevious()->click();
    editor->cmdPrevious()->click();
    EXPECT_EQ(editor->tfFirstName()->text(), QStringLiteral("Anna"));
}

TEST_F(ActorEditor, TheWindowTitleKeepsTheActorTheWindowWasOpenedFor) {
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral("Actor - Smith, Anna")));
    editor->cmdNext()->click();
    EXPECT_EQ(editor->tfFirstName()->text(), QStringLiteral("Olli"));
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral("Actor - Smith, Anna")));
    typeInto(editor->tfLastName(), QStringLiteral("Smedberg"));
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral("Actor - Smith, Anna")));
}

// A radio group shows only the stored code's button on; a code no button stands for (an imported
// actor's 0) leaves every button of the group off, also after a step from an actor that had one.
TEST_F(ActorEditor, AStepToAnActorWithoutChoicesLeavesEveryRadioOff) {
    file.execute(
        "UPDATE tblActor SET SidesSize = 0, DataMethod = 0, CallSheetNameType = 0 WHERE "
        "ActorUUID = 'a2'");
    for (QRadioButton* radio : editor->findChildren<QRadioButton*>()) {
        if (radio->text() == QLatin1String("Half Page") ||
            radio->text() == QLatin1String("Tarvo App") ||
            radio->text() == QLatin1String("Character's Name")) {
            radio->click();
        }
    }
    QStringList on;
    for (const QRadioButton* radio : editor->findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            on << radio->text();
        }
    }
    EXPECT_EQ(on, (QStringList{QStringLiteral("Half Page"), QStringLiteral("Tarvo App"),
                               QStringLiteral("Character's Name")}));
    editor->nextActor();
    ASSERT_EQ(editor->tfFirstName()->text(), QStringLiteral("Olli"));
    for (const QRadioButton* radio : editor->findChildren<QRadioButton*>()) {
        EXPECT_FALSE(radio->isChecked()) << radio->text().toStdString();
    }
}

// The fixed-for-days field stores its leading count of days, as the drop days do.
TEST_F(ActorEditor, FixedForDaysStoresTheLeadingCount) {
    auto* field = editor->findChild<QLineEdit*>(QStringLiteral("tfFixedForDays"));
    ASSERT_TRUE(field);
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"3x", "3"}, {"12", "12"}, {" 7 days", "7"}, {"-3", "0"}, {"x3", "0"}};
    for (const auto& c : cases) {
        typeInto(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(column("SELECT DayRateFixedDays FROM tblActor WHERE ActorUUID = 'a1'"),
                  QString::fromLatin1(c.stored))
            << c.typed;
    }
}

// A count of days of 20 digits, typed and left, is refused beside its field, which shows its
// count again, where it was stored as 0 without a word.
TEST_F(ActorEditor, ATwentyDigitCountOfDaysIsRefusedAndTheFieldKeepsItsCount) {
    test::LocaleGuard english("en_US");
    const struct {
        const char* field;
        const char* sql;
    } cases[] = {
        {"tfDropDays", "SELECT DropDays FROM tblActor WHERE ActorUUID = 'a1'"},
        {"tfFixedForDays", "SELECT DayRateFixedDays FROM tblActor WHERE ActorUUID = 'a1'"},
    };
    editor->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        auto* field = editor->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_TRUE(field);
        typeInto(field, QStringLiteral("4"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("99999999999999999999"));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), QStringLiteral("4"));
        EXPECT_TRUE(test::closeNumberRefusal());
        EXPECT_EQ(column(c.sql), QStringLiteral("4"));
    }
}

// Selecting a row of the notes, availability or roles pane clears the other two panes'
// selections, and their delete buttons go with them.
TEST_F(ActorEditor, SelectingInOnePaneClearsTheOtherPanesAndHidesTheirDeleteButtons) {
    addPaneRows();
    editor->show();
    struct Pane {
        QListView* list;
        QPushButton* deleteButton;
    };
    const Pane panes[] = {
        {editor->datesPane()->tvDates(), editor->datesPane()->cmdDeleteDate()},
        {editor->notesPane()->tvNotes(), editor->notesPane()->cmdDeleteNote()},
        {editor->workPanes()->tvCharacterRoles(), editor->workPanes()->cmdDeleteCharacterRole()},
    };
    for (const Pane& pane : panes) {
        ASSERT_EQ(pane.list->model()->rowCount(), 1) << pane.list->objectName().toStdString();
    }
    // Each pane in turn, and the first again after the last.
    for (const int selected : {0, 1, 2, 0, 2, 1}) {
        const Pane& chosen = panes[selected];
        chosen.list->setCurrentIndex(chosen.list->model()->index(0, 0));
        EXPECT_FALSE(chosen.deleteButton->isHidden()) << chosen.list->objectName().toStdString();
        for (const Pane& other : panes) {
            if (&other == &chosen) {
                continue;
            }
            EXPECT_FALSE(other.list->selectionModel()->hasSelection())
                << other.list->objectName().toStdString() << " after "
                << chosen.list->objectName().toStdString();
            EXPECT_TRUE(other.deleteButton->isHidden()) << other.list->objectName().toStdString();
        }
    }
}

// The removal questions of a role and of an availability date stand beside the middle of the
// selected row: a strip one point high and as wide as the row.
TEST_F(ActorEditor, RemovalQuestionsStandBesideTheSelectedRow) {
    addPaneRows();
    editor->show();
    editor->tabs()->setCurrentWidget(editor->datesPane());
    QListView* dates = editor->datesPane()->tvDates();
    dates->setCurrentIndex(dates->model()->index(0, 0));
    editor->datesPane()->cmdDeleteDate()->click();
    const auto expectBesideRow = [](const AlertViewController* alert, const QListView* list) {
        ASSERT_TRUE(alert && alert->parentPopover());
        const QRect row = list->visualRect(list->model()->index(0, 0));
        const QRect strip(list->viewport()->mapToGlobal(QPoint(row.left(), row.center().y())),
                          QSize(row.width(), 1));
        EXPECT_EQ(alert->parentPopover()->anchorRect(), strip);
    };
    expectBesideRow(editor->datesPane()->popoverAlert(), dates);
    editor->datesPane()->popoverAlert()->alertPanelButtonClicked(1);

    editor->tabs()->setCurrentWidget(editor->workPanes()->rolesPage());
    QListView* roles = editor->workPanes()->tvCharacterRoles();
    roles->setCurrentIndex(roles->model()->index(0, 0));
    editor->workPanes()->cmdDeleteCharacterRole()->click();
    expectBesideRow(editor->workPanes()->popoverAlert(), roles);
}

TEST_F(ActorEditor, ASavedActorHasNoProductionFields) {
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, SAGFlag, "
        "DeletedFlag) VALUES ('m1', 'Pia', 'Virta', 1, 0)");
    ActorViewController saved(nullptr, &master.masterData());
    saved.setMasterActor(
        kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(), "m1"));
    EXPECT_EQ(saved.windowTitle(), QStringLiteral("Saved Actor - Virta, Pia"));
    EXPECT_TRUE(saved.vContract()->isHidden());
    EXPECT_TRUE(saved.tfDropDays()->isHidden());
    EXPECT_TRUE(saved.chkSAG()->isChecked());
    test::SignalRecorder changed(master.masterData().changes<kestrin::ActorChanges>(),
                                 &kestrin::ActorChanges::masterActorChanged);
    typeInto(saved.tfPhone(), QStringLiteral("555 0100"));
    EXPECT_EQ(master.queryText("SELECT Phone FROM tblMasterActor"), QStringLiteral("555 0100"));
    EXPECT_EQ(changed.firstArguments(), std::vector<QString>{QStringLiteral("m1")});
}

TEST_F(ActorEditor, PictureOfTheActorEditor) {
    typeInto(editor->tfEmail(), QStringLiteral("anna@example.org"));
    editor->show();
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(editor, QStringLiteral("actors/actor_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Actor (Cast)")));
}

}  // namespace
}  // namespace tarvo
