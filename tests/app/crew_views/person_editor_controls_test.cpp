// The person editors' own controls driven through their sheets on a real file: the hired and
// finished dates picked and erased, the notify method and sides size, the photo dropped and
// cleared, leave eligibility, what a user without the rights sees, and a new name of a sharing
// person handed to the online service once saved.

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/editor_dates.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/radio_choice_box.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "brannock/views/drop_image_view.h"
#include "brannock/views/select_date_view_controller.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/type_lists/country_table.h"
#include "support/app/date_picking.h"
#include "support/app/typed_title.h"
#include "support/files/crew_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvo {
namespace {

using test::pickDate;

// Drags `data` onto the view and drops it there, as the window system delivers a drop.
void drop(QWidget* view, QMimeData* data) {
    const QPoint centre = view->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
}

QColor centreColour(const QLabel* photo) {
    const QImage image = photo->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The question beside the sheet's control, answered with `button`.
void answer(EditorQuestions& questions, const QString& title, qint64 button) {
    ASSERT_TRUE(questions.popover());
    auto* alert = qobject_cast<AlertViewController*>(questions.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), title);
    alert->alertPanelButtonClicked(button);
    EXPECT_FALSE(questions.popover());
}

class PersonEditorControlsTest : public ::testing::Test {
protected:
    PersonEditorControlsTest() {
        person = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
        camera = crew.addDepartment(QStringLiteral("Camera"), 1);
        membership = crew.addMembership(person, crew.mainUnitUUID(), camera);
        actAs(crew.ownerUUID());
    }

    void actAs(const QString& participantUUID) {
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), participantUUID));
    }

    std::unique_ptr<ParticipantsAddEditParticipantViewController> participantSheet(
        const QString& participantUUID) {
        auto sheet = std::make_unique<ParticipantsAddEditParticipantViewController>(
            &crew.production(), nullptr,
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), participantUUID),
            nullptr);
        sheet->show();
        return sheet;
    }

    std::unique_ptr<UnitAddEditParticipantViewController> memberSheet() {
        auto sheet = std::make_unique<UnitAddEditParticipantViewController>(
            crew.production(), nullptr,
            kestrin::getRecordForUUID<kestrin::UnitParticipant>(crew.production(), membership));
        sheet->show();
        return sheet;
    }

    QString text(const char* column) {
        return crew.file().queryText(
            (QByteArray("SELECT ") + column + " FROM tblParticipant WHERE ParticipantUUID = ?")
                .constData(),
            {person});
    }
    qint64 number(const char* column) { return text(column).toLongLong(); }

    test::CrewFile crew;
    QString person;
    QString camera;
    QString membership;
};

TEST_F(PersonEditorControlsTest, EachSheetsDatesArePickedAndErasedAndWrittenAtOnce) {
    auto participant = participantSheet(person);
    auto member = memberSheet();
    struct Case {
        const char* sheet;
        EditorDateField* field;
        const char* column;
    };
    const Case cases[] = {
        {"participant", participant->hireDate(), "HireDate"},
        {"participant", participant->terminationDate(), "TerminationDate"},
        {"member", member->hireDate(), "HireDate"},
        {"member", member->terminationDate(), "TerminationDate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.column);
        ASSERT_TRUE(c.field->isVisible());
        ASSERT_TRUE(c.field->button()->isVisible());
        ASSERT_TRUE(c.field->button()->isEnabled());
        pickDate(c.field, QDate(2026, 3, 2));
        EXPECT_EQ(text(c.column), QStringLiteral("2026-03-02 00:00:00"));
        EXPECT_EQ(c.field->field()->text(), shownDate(QStringLiteral("03/02/2026")));
        EXPECT_FALSE(c.field->field()->text().isEmpty());
        // The picker starts from the stored day.
        c.field->button()->click();
        ASSERT_TRUE(c.field->popover());
        const test::Screenshot picker = test::saveScreenshot(
            c.field->popover(),
            QStringLiteral("crew_views/%1_%2_picker").arg(c.sheet, c.column).toLower());
        EXPECT_TRUE(picker.shows(QStringLiteral("Erase date")));
        EXPECT_EQ(
            qobject_cast<brannock::SelectDateViewController*>(c.field->popover()->contentWidget())
                ->dpDatePicker()
                ->selectedDate(),
            QDate(2026, 3, 2));
        c.field->popover()->close();
        pickDate(c.field, std::nullopt);
        // The file's form of no date.
        EXPECT_EQ(text(c.column), QStringLiteral("0001-01-01 00:00:00"));
        EXPECT_TRUE(c.field->field()->text().isEmpty());
    }
    member->cancel();
}

TEST_F(PersonEditorControlsTest, NotifyMethodAndSidesSizeAreWrittenAsClicked) {
    auto sheet = participantSheet(person);
    // A new participant's sides size shows neither button.
    EXPECT_EQ(number("SidesSize"), 0);
    EXPECT_FALSE(sheet->sidesSize()->button(1)->isChecked());
    EXPECT_FALSE(sheet->sidesSize()->button(2)->isChecked());
    for (const qint64 method : {kestrin::kDataMethodEmail, kestrin::kDataMethodSchedulingApp,
                                kestrin::kDataMethodPaper}) {
        sheet->notifyMethod()->button(method)->click();
        EXPECT_EQ(number("DataMethod"), method);
        EXPECT_TRUE(sheet->notifyMethod()->button(method)->isChecked());
    }
    for (const qint64 size : {2, 1}) {
        sheet->sidesSize()->button(size)->click();
        EXPECT_EQ(number("SidesSize"), size);
    }

    auto member = memberSheet();
    member->notifyMethod()->button(kestrin::kDataMethodEmail)->click();
    EXPECT_EQ(number("DataMethod"), kestrin::kDataMethodEmail);
    member->chkEligibleForLeaveTime()->click();
    EXPECT_EQ(number("EligibleForLeaveFlag"), 1);
    member->chkEligibleForLeaveTime()->click();
    EXPECT_EQ(number("EligibleForLeaveFlag"), 0);
    // The membership's add-to-all-strips flag, as it is stored.
    const auto addToAllStrips = [this] {
        return crew.file()
            .queryText(
                "SELECT AddToAllStripsFlag FROM tblUnitParticipant WHERE "
                "UnitParticipantUUID = ?",
                {membership})
            .toLongLong();
    };
    const qint64 stored = addToAllStrips();
    EXPECT_EQ(member->chkAddToAllStrips()->isChecked(), stored == 1);
    member->chkAddToAllStrips()->click();
    EXPECT_EQ(addToAllStrips(), stored == 1 ? 0 : 1);
    member->chkAddToAllStrips()->click();
    EXPECT_EQ(addToAllStrips(), stored);
    member->cancel();
}

TEST_F(PersonEditorControlsTest, WithoutTheRightsDatesCannotBePickedNorTheMethodChanged) {
    crew.file().execute("UPDATE tblParticipant SET DataMethod = 2 WHERE ParticipantUUID = ?",
                        {person});
    const QString plain = crew.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
    actAs(plain);
    auto sheet = participantSheet(person);
    EXPECT_TRUE(sheet->hireDate()->isVisible());
    EXPECT_FALSE(sheet->hireDate()->button()->isVisible());
    EXPECT_FALSE(sheet->terminationDate()->button()->isVisible());
    sheet->notifyMethod()->button(kestrin::kDataMethodPaper)->click();
    EXPECT_TRUE(sheet->notifyMethod()->button(kestrin::kDataMethodEmail)->isChecked());
    EXPECT_EQ(number("DataMethod"), kestrin::kDataMethodEmail);

    auto member = memberSheet();
    EXPECT_FALSE(member->hireDate()->button()->isEnabled());
    EXPECT_FALSE(member->notifyMethod()->isEnabled());
    EXPECT_FALSE(member->chkEligibleForLeaveTime()->isEnabled());
    EXPECT_FALSE(member->chkAddToAllStrips()->isEnabled());
    member->cancel();
}

TEST_F(PersonEditorControlsTest, ADroppedImageBecomesThePhotoAndADoubleClickClearsIt) {
    crew.file().execute(
        "UPDATE tblParticipant SET HireDate = '2026-12-28 00:00:00', TerminationDate = "
        "'2027-11-30 00:00:00', SidesSize = 2 WHERE ParticipantUUID = ?",
        {person});
    auto sheet = participantSheet(person);
    brannock::DropImageView* photo = sheet->photo();
    const QColor generic = centreColour(photo);

    // Text changes nothing.
    QMimeData words;
    words.setText(QStringLiteral("not a photo"));
    drop(photo, &words);
    EXPECT_TRUE(text("HeadShotAttachmentUUID").isEmpty());

    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    QMimeData image;
    image.setImageData(red);
    drop(photo, &image);
    const QString attachment = text("HeadShotAttachmentUUID");
    ASSERT_FALSE(attachment.isEmpty());
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblAttachment WHERE AttachmentUUID = ? AND "
                         "EntityUUID = ? AND Description = 'Participant Photo'",
                         {attachment, person}),
              1);
    EXPECT_EQ(centreColour(photo), QColor(Qt::red));
    const test::Screenshot shot =
        test::saveScreenshot(sheet.get(), QStringLiteral("crew_views/participant_editor_photo"));
    for (const char* shown : {"Hired:", "Finished:", "Notify By", "Paper", "E-mail",
                              "Scheduling App", "Sides", "Full Size", "Half Size"}) {
        EXPECT_TRUE(shot.shows(QString::fromLatin1(shown)));
    }
    // The dates show whole.
    for (EditorDateField* date : {sheet->hireDate(), sheet->terminationDate()}) {
        QLineEdit* field = date->field();
        EXPECT_TRUE(shot.shows(field->text()));
        EXPECT_GE(field->contentsRect().width(),
                  field->fontMetrics().horizontalAdvance(field->text()))
            << field->text().toStdString();
    }

    // "No" keeps the photo; "Yes" drops the reference and keeps the attachment.
    QTest::mouseDClick(photo, Qt::LeftButton);
    answer(sheet->questions(), QStringLiteral("Clear Participant Photo"), 1);
    EXPECT_EQ(text("HeadShotAttachmentUUID"), attachment);
    QTest::mouseDClick(photo, Qt::LeftButton);
    answer(sheet->questions(), QStringLiteral("Clear Participant Photo"), 2);
    EXPECT_TRUE(text("HeadShotAttachmentUUID").isEmpty());
    EXPECT_EQ(
        crew.count("SELECT COUNT(*) FROM tblAttachment WHERE AttachmentUUID = ?", {attachment}), 1);
    EXPECT_EQ(centreColour(photo), generic);
}

TEST_F(PersonEditorControlsTest, ANewParticipantWithADepartmentButNoTitleIsNotSaved) {
    const QString production = crew.addDepartment(QStringLiteral("Production"), 2);
    crew.addTitle(production, QStringLiteral("Producer"), 1, true);
    auto participant = kestrin::newParticipant();
    participant->setProductionUUID(crew.production().productionUUID());
    participant->setLastName(QStringLiteral("Nyberg"));
    ParticipantsAddEditParticipantViewController sheet(&crew.production(), nullptr, participant,
                                                       nullptr);
    bool saved = false;
    sheet.setFinished([&saved](bool done) { saved = done; });
    sheet.show();
    const int item = sheet.cmbDepartment()->findText(QStringLiteral("Production"));
    ASSERT_GT(item, 0);
    sheet.cmbDepartment()->setCurrentIndex(item);
    sheet.cmdSave()->click();
    ASSERT_TRUE(sheet.questions().popover());
    const auto* alert =
        qobject_cast<AlertViewController*>(sheet.questions().popover()->contentWidget());
    EXPECT_EQ(alert->message(), QStringLiteral("You must also select a job/title."));
    // This message's one button reads "OK".
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("OK"));
    answer(sheet.questions(), QStringLiteral("Department Title"), 1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE LastName = 'Nyberg'"), 0);
}

using test::typeInto;

// Both sheets' department, title and country boxes take typed text: the whole title, letter case
// counting, chooses its entry (and is written as a choice is); another text chooses none and
// changes nothing. The participant sheet's empty text is its empty choice.
TEST_F(PersonEditorControlsTest, ATypedWholeTitleChoosesItsEntryAndAnotherTextNone) {
    const QString sound = crew.addDepartment(QStringLiteral("Sound"), 2);
    const QString mixer = crew.addTitle(sound, QStringLiteral("Mixer"), 1, true);
    const QString boom = crew.addTitle(sound, QStringLiteral("Boom"), 2, false);
    crew.addTitle(camera, QStringLiteral("Operator"), 1, true);
    auto participant = participantSheet(person);
    auto member = memberSheet();
    const auto column = [&](const char* table, const char* name, const char* key,
                            const QString& value) {
        return crew.file().queryText(QByteArray("SELECT ")
                                         .append(name)
                                         .append(" FROM ")
                                         .append(table)
                                         .append(" WHERE ")
                                         .append(key)
                                         .append(" = ?")
                                         .constData(),
                                     {value});
    };
    struct Case {
        const char* sheet;
        QComboBox* departments;
        QComboBox* titles;
        QComboBox* countries;
        QString title;
        QString titleKey;
        int row;  // the country typed
        std::function<QString(const char*)> membership;
    };
    const std::vector<kestrin::BuiltInCountry> countries = kestrin::countries();
    const Case cases[] = {
        {"participant", participant->cmbDepartment(), participant->cmbTitle(),
         participant->findChild<ContactFieldsView*>()->countryBox(), QStringLiteral("Mixer"), mixer,
         3,
         [&](const char* name) {
             return column("tblParticipant", name, "ParticipantUUID", person);
         }},
        {"crew member", member->cmbDepartment(), member->cmbTitle(),
         member->findChild<ContactFieldsView*>()->countryBox(), QStringLiteral("Boom"), boom, 4,
         [&](const char* name) {
             return column("tblUnitParticipant", name, "UnitParticipantUUID", membership);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QString before = c.membership("DepartmentUUID");
        const QString titleAtFirst = c.membership("DepartmentParticipantTitleUUID");
        // A longer text passes a whole title on its way: only the text the typing ends with counts.
        typeInto(c.departments, QStringLiteral("Sounds"));
        EXPECT_EQ(c.departments->currentIndex(), -1);
        EXPECT_EQ(c.membership("DepartmentUUID"), before);
        EXPECT_EQ(c.membership("DepartmentParticipantTitleUUID"), titleAtFirst);
        typeInto(c.departments, QStringLiteral("sound"));
        EXPECT_EQ(c.departments->currentIndex(), -1);
        EXPECT_EQ(c.departments->currentText(), QStringLiteral("sound"));
        EXPECT_EQ(c.membership("DepartmentUUID"), before);
        typeInto(c.departments, QStringLiteral("Sound"));
        EXPECT_EQ(c.departments->currentIndex(), c.departments->findText(QStringLiteral("Sound")));
        EXPECT_EQ(c.membership("DepartmentUUID"), sound);
        // The department's own title choice (none, or the member's first title) stays.
        const QString titleBefore = c.membership("DepartmentParticipantTitleUUID");
        typeInto(c.titles, c.title.toLower());
        EXPECT_EQ(c.titles->currentIndex(), -1);
        EXPECT_EQ(c.membership("DepartmentParticipantTitleUUID"), titleBefore);
        typeInto(c.titles, c.title);
        EXPECT_EQ(c.titles->currentText(), c.title);
        EXPECT_EQ(c.membership("DepartmentParticipantTitleUUID"), c.titleKey);

        const int row = c.row;
        ASSERT_GT(static_cast<int>(countries.size()), row);
        const QString country = countries[static_cast<size_t>(row)].countryName;
        typeInto(c.countries, country.toLower());
        EXPECT_EQ(c.countries->currentIndex(), -1);
        typeInto(c.countries, country);
        EXPECT_EQ(c.countries->currentIndex(), row);
        QTest::keyClick(c.countries->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(text("MasterCountryUUID"), countries[static_cast<size_t>(row)].masterCountryUUID);
        EXPECT_EQ(c.countries->currentText(), country);
    }
    // Only the participant sheet's department box has an empty choice: the emptied text is it.
    typeInto(participant->cmbDepartment(), QString());
    EXPECT_EQ(participant->cmbDepartment()->currentIndex(), 0);
    EXPECT_EQ(text("DepartmentUUID"), QString());
    typeInto(member->cmbDepartment(), QString());
    EXPECT_EQ(member->cmbDepartment()->currentIndex(), -1);
    EXPECT_EQ(crew.file().queryText(
                  "SELECT DepartmentUUID FROM tblUnitParticipant WHERE UnitParticipantUUID = ?",
                  {membership}),
              sound);
}

// The participant sheet tells the service of any status above none; the member sheet only a
// service that holds the person's invitation (one not yet sent is never asked after).
TEST_F(PersonEditorControlsTest, ANewNameOfASharingPersonGoesToTheServiceOnceSaved) {
    struct Case {
        qint64 status;
        bool sentByParticipantSheet;
        bool sentByMemberSheet;
    };
    const Case cases[] = {{kestrin::kDataSharingNone, false, false},
                          {kestrin::kDataSharingInvitationPending, true, false},
                          {kestrin::kDataSharingInvited, true, true},
                          {kestrin::kDataSharingSharing, true, true},
                          {kestrin::kDataSharingReinvitationPending, true, true}};
    for (const auto& [status, sent, sentByMember] : cases) {
        SCOPED_TRACE(status);
        crew.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = ?, LastName = 'Berg' WHERE "
            "ParticipantUUID = ?",
            {QString::number(status), person});
        QStringList names;
        const auto send = [&names](const kestrin::Participant& renamed) {
            names.append(renamed.participantUUID() + u' ' + renamed.firstName() + u' ' +
                         renamed.lastName());
        };
        const QString expected = person + QStringLiteral(" Bo Bergman");

        auto sheet = participantSheet(person);
        sheet->setSendNameUpdate(send);
        auto* contact = sheet->findChild<ContactFieldsView*>();
        ASSERT_TRUE(contact);
        QLineEdit* lastName = contact->field(1);
        lastName->setFocus();
        QTest::keyClicks(lastName, QStringLiteral("man"));
        Q_EMIT lastName->editingFinished();
        EXPECT_TRUE(names.isEmpty());  // not before the save
        sheet->cmdSave()->click();
        EXPECT_EQ(names, sent ? QStringList{expected} : QStringList{});

        names.clear();
        lastName->setText(QStringLiteral("Berg"));
        Q_EMIT lastName->editingFinished();
        sheet.reset();
        auto member = memberSheet();
        member->setSendNameUpdate(send);
        auto* memberContact = member->findChild<ContactFieldsView*>();
        ASSERT_TRUE(memberContact);
        QLineEdit* memberLastName = memberContact->field(1);
        memberLastName->setFocus();
        memberLastName->end(false);
        QTest::keyClicks(memberLastName, QStringLiteral("man"));
        Q_EMIT memberLastName->editingFinished();
        member->cmdSave()->click();
        EXPECT_EQ(names, sentByMember ? QStringList{expected} : QStringList{});
        EXPECT_EQ(text("LastName"), QStringLiteral("Bergman"));
    }
}

}  // namespace
}  // namespace tarvo
