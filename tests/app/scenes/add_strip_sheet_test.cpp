// The new-strip sheet on a real production file: Save's refusals (no strip type, no phase), each
// saying why beside its box and handing nothing to the opener, a second Save moving the focus
// only, and typed heading entries picking their list entry.

#include "app/scenes/add_strip_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tarvo {
namespace {

class RecordingOpener : public AddStripViewDelegate {
public:
    void saveStrip(AddStripSheet* sheet) override { saved = sheet; }
    void cancelStripAdd(AddStripSheet*) override {}
    AddStripSheet* saved = nullptr;
};

QString shownMessage(AddStripSheet& sheet) {
    const auto alerts = sheet.findChildren<AlertViewController*>();
    return alerts.isEmpty() ? QString() : alerts.back()->message();
}

TEST(AddStripSheetSave, RefusesAStripWithoutTypeOrPhase) {
    test::StripsFixture f;
    const QString key = f.addScene(QStringLiteral("12"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(f.production(), key);
    {
        AddStripSheet sheet(f.production(), scene, false, QString());
        RecordingOpener opener;
        sheet.setDelegate(&opener);
        sheet.cmbDepartmentGroup()->setCurrentIndex(-1);
        sheet.save();
        EXPECT_EQ(shownMessage(sheet), QStringLiteral("Please select a Strip Type."));
        EXPECT_EQ(opener.saved, nullptr);
    }
    {
        AddStripSheet sheet(f.production(), scene, false, QString());
        RecordingOpener opener;
        sheet.setDelegate(&opener);
        ASSERT_GE(sheet.cmbDepartmentGroup()->currentIndex(), 0);
        if (sheet.cmbDepartment()->currentIndex() < 0) {
            sheet.cmbDepartment()->setCurrentIndex(0);
        }
        sheet.cmbPhase()->setCurrentIndex(-1);
        sheet.save();
        EXPECT_EQ(shownMessage(sheet), QStringLiteral("Please select a Phase."));
        EXPECT_EQ(opener.saved, nullptr);
    }
}

// A title typed into a heading box picks its entry when editing ends, so that Save takes it:
// INT/EXT and day/night in any case, a set only exactly; a title in no list asks to add it.
TEST(AddStripSheetEntries, ATypedTitlePicksItsEntry) {
    test::StripsFixture f;
    const QString key = f.addScene(QStringLiteral("12"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(f.production(), key);
    const QString beach = kestrin::addSceneLocation(f.production(), QStringLiteral("BEACH"));
    AddStripSheet sheet(f.production(), scene, false, QString());
    QComboBox* intExt = sheet.cmbIntExt();
    ASSERT_GT(intExt->count(), 1);
    intExt->setCurrentIndex(-1);
    const QString second = intExt->itemText(1);
    intExt->setEditText(second.toLower());
    sheet.fieldEditingFinished(intExt);
    EXPECT_EQ(intExt->currentIndex(), 1);
    EXPECT_FALSE(sheet.newStripValues().intExtUUID.isEmpty());
    EXPECT_EQ(sheet.popover(), nullptr);

    sheet.cmbSet()->setEditText(QStringLiteral("BEACH"));
    sheet.fieldEditingFinished(sheet.cmbSet());
    EXPECT_EQ(sheet.newStripValues().sceneLocationUUID, beach);
    EXPECT_EQ(sheet.popover(), nullptr);

    sheet.cmbDayNight()->setEditText(QStringLiteral("NEVER"));
    sheet.fieldEditingFinished(sheet.cmbDayNight());
    EXPECT_EQ(
        shownMessage(sheet),
        QStringLiteral("The Day/Night you entered is not in the list. Do you want to add it?"));
}

// The strip type, applies-to and phase boxes take a typed title: exactly an entry's title chooses
// it, any other text none, which Save then refuses.
TEST(AddStripSheetEntries, ATypedTypeOrPhaseChoosesTheEntryOfExactlyThatTitle) {
    test::StripsFixture f;
    const QString key = f.addScene(QStringLiteral("12"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(f.production(), key);
    AddStripSheet sheet(f.production(), scene, false, QString());
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    for (QComboBox* box : {sheet.cmbPhase(), sheet.cmbDepartment(), sheet.cmbDepartmentGroup()}) {
        ASSERT_TRUE(box->lineEdit());
        ASSERT_GT(box->count(), 0);
        const QString title = box->itemText(box->count() - 1);
        const struct {
            QString typed;
            int index;
        } cases[] = {{title, box->count() - 1}, {title.toLower() + "x", -1}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), c.typed);
            // The typing ends as the focus leaves the box.
            box->lineEdit()->clearFocus();
            EXPECT_EQ(box->currentIndex(), c.index);
            EXPECT_EQ(box->currentText(), c.typed);
        }
    }
    RecordingOpener opener;
    sheet.setDelegate(&opener);
    sheet.save();
    EXPECT_EQ(shownMessage(sheet), QStringLiteral("Please select a Strip Type."));
    EXPECT_EQ(opener.saved, nullptr);
}

// A second Save while the first one's message is open only moves the focus.
TEST(AddStripSheetSave, ASecondSaveWithTheMessageOpenOnlyMovesTheFocus) {
    test::StripsFixture f;
    const QString key = f.addScene(QStringLiteral("12"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(f.production(), key);
    AddStripSheet sheet(f.production(), scene, false, QString());
    sheet.show();
    sheet.tfTitle()->clear();
    sheet.save();
    ASSERT_NE(sheet.popover(), nullptr);
    const int alerts = static_cast<int>(sheet.findChildren<AlertViewController*>().size());
    sheet.cmbPhase()->setFocus();
    ASSERT_EQ(sheet.focusWidget(), sheet.cmbPhase());
    sheet.save();
    EXPECT_EQ(static_cast<int>(sheet.findChildren<AlertViewController*>().size()), alerts);
    EXPECT_EQ(sheet.focusWidget(), sheet.tfTitle());
}

}  // namespace
}  // namespace tarvo
