// The new-strip sheet's Save refusals on a real production file: no strip type, no phase; each
// says why beside its box and hands nothing to the opener.

#include "app/scenes/add_strip_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>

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

}  // namespace
}  // namespace tarvo
