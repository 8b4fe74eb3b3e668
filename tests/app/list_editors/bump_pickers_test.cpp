// The bump pickers on a real file: the production's bumps in their order, Select enabled only with
// a selection and handing the chosen bumps back in row order, and the amount sheet's rewriting of
// an amount by the bump's type under two locales.

#include "app/callsheet_editor/bump_amount_view_controller.h"
#include "app/callsheet_editor/select_bumps_view_controller.h"
#include "kestrin/core/string_utilities.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

class RecordingOpener : public SelectBumpsViewDelegate, public BumpAmountViewDelegate {
public:
    void selectBumpsViewDelegateWantsToCancel(SelectBumpsViewController*) override { ++cancels; }
    void selectBumpsViewDelegateWantsToSelectBumps(
        SelectBumpsViewController*, const kestrin::RecordList<kestrin::Bump>& bumps) override {
        chosen.clear();
        for (const auto& bump : bumps) {
            chosen.append(bump->bumpUUID());
        }
    }
    void bumpAmountViewWantsToCancel(BumpAmountViewController*) override { ++cancels; }
    void bumpAmountViewWantsToSave(BumpAmountViewController*) override { ++saves; }
    QStringList chosen;
    int cancels = 0;
    int saves = 0;
};

TEST(SelectBumpsViewController, ListsTheBumpsInOrderAndHandsBackTheChosenInRowOrder) {
    test::ProductionFile file;
    file.execute("UPDATE tblBump SET DeletedFlag = 1");
    file.execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder, DeletedFlag) "
        "VALUES ('rain', 'Rain', 3, 25, 3, 0), ('night', 'Night', 2, 10, 1, 0), ('stunt', "
        "'Stunt', 1, 1.5, 2, 0), ('gone', 'Gone', 1, 1, 0, 1)");
    RecordingOpener opener;
    SelectBumpsViewController picker(file.production());
    picker.setDelegate(&opener);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Bumps"));
    ASSERT_EQ(picker.bumps().size(), 3u);
    EXPECT_EQ(picker.bumps()[0]->bumpUUID(), QStringLiteral("night"));
    EXPECT_FALSE(picker.cmdSave()->isEnabled());
    auto* selection = picker.tvBumps()->selectionModel();
    auto* model = picker.tvBumps()->model();
    for (int row : {2, 0, 1}) {
        selection->select(model->index(row, 0), QItemSelectionModel::Select);
    }
    EXPECT_TRUE(picker.cmdSave()->isEnabled());
    picker.select();
    EXPECT_EQ(opener.chosen, QStringList({"night", "stunt", "rain"}));
    selection->clearSelection();
    EXPECT_FALSE(picker.cmdSave()->isEnabled());
    const test::Screenshot shot =
        test::saveScreenshot(&picker, QStringLiteral("list_editors/select_bumps"));
    EXPECT_TRUE(shot.shows(model->index(0, 0).data().toString()));
    picker.cancel();
    EXPECT_EQ(opener.cancels, 1);
}

TEST(BumpAmountViewController, RewritesTheAmountInTheFormOfItsType) {
    for (const char* locale : {"en_US", "fi_FI"}) {
        test::LocaleGuard guard(locale);
        struct Case {
            qint64 type;
            const char* typed;
            QString shown;
        };
        const Case cases[] = {
            {1, "1.5", QStringLiteral("1.500")},
            {2, "12", QStringLiteral("12.000")},
            {3, "12.5", kestrin::currencyString(QStringLiteral("12.5"))},
            {0, "12.5", QStringLiteral("12.5")},
        };
        for (const Case& c : cases) {
            RecordingOpener opener;
            BumpAmountViewController sheet;
            sheet.setDelegate(&opener);
            sheet.setBumpType(c.type);
            sheet.tfAmount()->setText(QLatin1String(c.typed));
            EXPECT_FALSE(sheet.cmdSave()->isEnabled());
            sheet.amountEditingFinished();
            EXPECT_EQ(sheet.tfAmount()->text(), c.shown) << locale << " " << c.type;
            EXPECT_TRUE(sheet.cmdSave()->isEnabled());
            if (c.type == 3) {
                EXPECT_FLOAT_EQ(kestrin::floatValueFromCurrencyString(sheet.tfAmount()->text()),
                                12.5f);
            }
            sheet.save();
            EXPECT_EQ(opener.saves, 1);
        }
    }
}

}  // namespace
}  // namespace tarvo
