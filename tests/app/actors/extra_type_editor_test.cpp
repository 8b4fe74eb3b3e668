// The extra-type editor on a real production, through its fields, box, buttons and close: a title
// any other live type has is refused (the second one found too) and the old one shown again; a new
// title is saved in capitals and announced; only the file owner changes the recurring flag; the
// steps through the list; and a blank title's close offers the delete, or closes at once for a
// type a call sheet schedules.

#include "app/actors/extra_type_view_controller.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {
namespace {

class ExtraTypeEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // Two live types share a title: a refusal must not stop at the first one found.
        file.execute(
            "INSERT INTO tblExtraType (ExtraTypeUUID, Title, Description, RecurringFlag, "
            "DeletedFlag) VALUES ('x1', 'DINERS', 'At the cafe', 0, 0), ('x2', 'POLICE', '', 0, "
            "0), ('x3', 'POLICE', '', 0, 0), ('x4', 'OLD', '', 0, 1)");
        editor =
            std::make_unique<ExtraTypeViewController>(file.production(), QStringLiteral("Film"));
        editor->setExtrasFrom(QStringLiteral("Extra Types List"));
        editor->setExtrasList({QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3")});
        editor->setExtraTypeUUID(QStringLiteral("x1"));
    }
    void endTitle(const QString& text) {
        editor->tfTitle()->setText(text);
        Q_EMIT editor->tfTitle()->editingFinished();
    }
    test::ProductionFile file;
    std::unique_ptr<ExtraTypeViewController> editor;
};

TEST_F(ExtraTypeEditor, ATitleAnotherLiveTypeHasIsRefused) {
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Film - Extra - DINERS From Extra Types List"));
    test::SignalRecorder changed(file.production().changes<kestrin::ExtraTypeChanges>(),
                                 &kestrin::ExtraTypeChanges::extraTypeChanged);
    endTitle(QStringLiteral("police"));
    ASSERT_TRUE(editor->popoverAlert());
    EXPECT_EQ(editor->popoverAlert()->alertName(), ExtraTypeViewController::kSelectTitleAlert);
    editor->popoverAlert()->alertPanelButtonClicked(1);
    EXPECT_EQ(editor->tfTitle()->text(), QStringLiteral("DINERS"));
    // Another copy gave this type the title in the file: found first, it does not hide the two
    // other types of that title.
    file.execute("UPDATE tblExtraType SET Title = 'POLICE' WHERE ExtraTypeUUID = 'x1'");
    endTitle(QStringLiteral("police"));
    EXPECT_TRUE(editor->popoverAlert());
    EXPECT_EQ(changed.count(), 0);
    file.execute("UPDATE tblExtraType SET Title = 'DINERS' WHERE ExtraTypeUUID = 'x1'");
    endTitle(QStringLiteral("Waiters"));
    EXPECT_EQ(file.queryText("SELECT Title FROM tblExtraType WHERE ExtraTypeUUID = 'x1'"),
              QStringLiteral("WAITERS"));
    EXPECT_EQ(editor->windowTitle(),
              QStringLiteral("Film - Extra - WAITERS From Extra Types List"));
    EXPECT_EQ(changed.count(), 1);
    // A deleted type's title is free.
    endTitle(QStringLiteral("OLD"));
    EXPECT_EQ(file.queryText("SELECT Title FROM tblExtraType WHERE ExtraTypeUUID = 'x1'"),
              QStringLiteral("OLD"));
}

TEST_F(ExtraTypeEditor, OnlyTheFileOwnerChangesTheRecurringFlag) {
    editor->chkRecurring()->click();
    EXPECT_EQ(file.queryInteger("SELECT RecurringFlag FROM tblExtraType WHERE ExtraTypeUUID = "
                                "'x1'"),
              1);
    file.production().currentUser()->setFileOwnerFlag(0);
    editor->configureForCurrentUser();
    // The title and the description can be neither typed into nor selected.
    for (QLineEdit* field : {editor->tfTitle(), editor->tfDescription()}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    test::saveScreenshot(editor.get(), QStringLiteral("actors/extra_type_editor_not_owner"));
    editor->chkRecurring()->click();
    EXPECT_TRUE(editor->chkRecurring()->isChecked());
    EXPECT_EQ(file.queryInteger("SELECT RecurringFlag FROM tblExtraType WHERE ExtraTypeUUID = "
                                "'x1'"),
              1);
    // Others still add notes.
    EXPECT_FALSE(editor->notesPane()->cmdAddNote()->isHidden());
}

TEST_F(ExtraTypeEditor, TheButtonsStepThroughTheList) {
    EXPECT_TRUE(editor->cmdPrevExtraType()->isHidden());
    ASSERT_FALSE(editor->cmdNextExtraType()->isHidden());
    editor->cmdNextExtraType()->click();
    editor->cmdNextExtraType()->click();
    EXPECT_EQ(editor->extraType()->extraTypeUUID(), QStringLiteral("x3"));
    EXPECT_TRUE(editor->cmdNextExtraType()->isHidden());
    EXPECT_FALSE(editor->cmdPrevExtraType()->isHidden());
    ExtraTypeViewController fromCasting(file.production(), QStringLiteral("Film"));
    fromCasting.setExtraTypeUUID(QStringLiteral("x2"));
    EXPECT_EQ(fromCasting.windowTitle(), QStringLiteral("Film - Extra - POLICE"));
    EXPECT_TRUE(fromCasting.cmdPrevExtraType()->isHidden());
    EXPECT_TRUE(fromCasting.cmdNextExtraType()->isHidden());
}

TEST_F(ExtraTypeEditor, ABlankTitleOffersTheDeleteAtClose) {
    editor->show();
    editor->tfTitle()->clear();
    EXPECT_FALSE(editor->close());
    ASSERT_TRUE(editor->popoverAlert());
    EXPECT_EQ(editor->popoverAlert()->alertName(), ExtraTypeViewController::kDeleteExtraTypeAlert);
    editor->popoverAlert()->alertPanelButtonClicked(1);
    EXPECT_TRUE(editor->isVisible());
    test::SignalRecorder deleted(file.production().changes<kestrin::ExtraTypeChanges>(),
                                 &kestrin::ExtraTypeChanges::extraTypeDeleted);
    // An unscheduled strip carrying the type is announced, so its open windows drop the extra.
    file.execute(
        "INSERT INTO tblStrip (StripUUID, ProductionUUID, Title, StripType, DeletedFlag) "
        "VALUES ('st1', (SELECT ProductionUUID FROM tblProduction), '1', 1, 0)");
    file.execute(
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired, "
        "DeletedFlag) VALUES ('se1', 'st1', 'x1', 3, 0)");
    test::SignalRecorder stripChanged(file.production().changes<kestrin::StripChanges>(),
                                      &kestrin::StripChanges::stripChanged);
    EXPECT_FALSE(editor->close());
    editor->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblExtraType WHERE ExtraTypeUUID = 'x1'"),
              1);
    EXPECT_EQ(deleted.firstArguments(), std::vector<QString>{QStringLiteral("x1")});
    EXPECT_EQ(stripChanged.firstArguments(), std::vector<QString>{QStringLiteral("st1")});
}

TEST_F(ExtraTypeEditor, PictureOfTheExtraTypeEditor) {
    editor->show();
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(editor.get(), QStringLiteral("actors/extra_type_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("At the cafe")));
}

}  // namespace
}  // namespace tarvo
