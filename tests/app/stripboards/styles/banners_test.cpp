// Tests of the banners list editor on real production and master files: new banners in the
// default colours at the end, the master copy of a newly added banner only (not of banners edited
// later in the same window), a row's edit button and the mark of the chosen row, and deletes that
// keep the last banner and take the one asked about.

#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "app/stripboards/styles/banner_list_row_delegate.h"
#include "app/stripboards/styles/banners_view_controller.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/banner_changes.h"
#include "support/app/model_checking.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace tarvo {
namespace {

// Each test opens the banners window over a fresh production file and master file, works it
// through its own editor, list and alert, and then reads the files to see what was stored. The
// window is a local of the test, so it is gone before the files it points to.
class BannersTest : public ::testing::Test {
protected:
    // The master file is passed in both modes. Master mode is a null production: the window then
    // edits the master list itself.
    std::unique_ptr<BannersViewController> open(bool masterMode = false) {
        auto window = std::make_unique<BannersViewController>(
            masterMode ? nullptr : &f.production(), &master.masterData(), QStringLiteral("user-9"));
        window->show();
        window->refreshView();
        return window;
    }
    // Saving leaves the editor open, so a test that needs it gone closes it itself. The ASSERTs
    // leave only this helper, not the test that called it.
    static void saveTitle(EditBannerViewController* editor, const QString& title) {
        ASSERT_TRUE(editor);
        editor->titleField()->setText(title);
        ASSERT_TRUE(editor->save());
    }
    // ClearAndSelect replaces the earlier selection, so exactly one row is chosen afterwards.
    void select(BannersViewController& window, int row) {
        window.tableView()->selectionModel()->select(window.tableView()->model()->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect);
    }
    // Counts every row, those marked as deleted too, so it shows whatever was ever filed.
    qint64 masterBanners() { return master.queryInteger("SELECT COUNT(*) FROM tblMasterBanner"); }

    test::TemporaryHome home;
    test::StripsFixture f;
    test::MasterFile master;
};

TEST_F(BannersTest, OnlyTheNewlyAddedBannerIsFiledInTheMasterFile) {
    auto window = open();
    window->saveToMasterBox()->setChecked(true);
    // Rows count from 0, so the old count is also the index of the banner about to be added at the
    // end.
    const int before = window->list().count();
    saveTitle(window->addBanner(), QStringLiteral("Lunch"));
    ASSERT_EQ(window->list().count(), before + 1);
    const auto added = window->list().banners().back();
    // The master copy carries the same key as the production's banner, which is how the two can be
    // found as a pair.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterBanner WHERE MasterBannerUUID = ? "
                                  "AND Title = 'Lunch'",
                                  {added->bannerUUID()}),
              1);
    // A later edit in the same window files nothing more.
    saveTitle(window->editBanner(before), QStringLiteral("Lunch break"));
    // The box is still checked, so it is the banner no longer being new that keeps the count at 1.
    EXPECT_EQ(masterBanners(), 1);
    // An added banner whose editor was cancelled is no longer new either.
    EditBannerViewController* editor = window->addBanner();
    ASSERT_TRUE(editor);
    // Emitted by hand in place of a click on the editor's cancel button.
    Q_EMIT editor->wantsToCancel(editor);
    saveTitle(window->editBanner(window->list().count() - 1), QStringLiteral("Wrap"));
    EXPECT_EQ(masterBanners(), 1);
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("stripboards/banners_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Wrap")));
}

TEST_F(BannersTest, WithoutSaveToMasterNothingIsFiled) {
    auto window = open();
    // Set outright, so the test does not hang on how the box stands when the window opens.
    window->saveToMasterBox()->setChecked(false);
    saveTitle(window->addBanner(), QStringLiteral("Lunch"));
    EXPECT_EQ(masterBanners(), 0);
}

TEST_F(BannersTest, ANewBannerTakesTheProductionsBannerColours) {
    // The setting is text with a decimal part, "128.0", and must arrive in the banner as the whole
    // number 128. It is written before the window opens.
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("128.0"),
                                   QString::fromLatin1(kestrin::TRBannerBackgroundColorRed));
    auto window = open();
    // Nothing is saved in the editor, so the colour has to be in the banner from the moment it is
    // added.
    ASSERT_TRUE(window->addBanner());
    const auto added = window->list().banners().back();
    EXPECT_EQ(added->stripColorRed(), 128);
}

TEST_F(BannersTest, DeletesKeepTheLastBannerAndTakeTheOneAskedAbout) {
    auto window = open(true);
    // In master mode every banner goes to the master file anyway, and the box is not offered.
    EXPECT_FALSE(window->saveToMasterBox()->isVisible());
    saveTitle(window->addBanner(), QStringLiteral("One"));
    select(*window, 0);
    window->deleteBanner();
    // "One" is the only banner, so the delete ends without even asking.
    EXPECT_FALSE(window->alert());
    saveTitle(window->addBanner(), QStringLiteral("Two"));
    select(*window, 1);
    window->deleteBanner();
    ASSERT_TRUE(window->alert());
    // The selection moves to "One" while the question about "Two" is open. The answer must still
    // delete "Two", the banner it was asked about.
    select(*window, 0);
    window->alert()->alertPanelButtonClicked(2);
    ASSERT_EQ(window->list().count(), 1);
    EXPECT_EQ(window->list().title(0), "One");
    // The deleted banner stays in the master file with its flag set.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterBanner WHERE DeletedFlag = 1 AND "
                                  "Title = 'Two'"),
              1);
}

TEST_F(BannersTest, ARowsEditButtonOpensItsBannersEditorAndAChosenRowIsMarked) {
    auto window = open();
    saveTitle(window->addBanner(), QStringLiteral("Lunch"));
    // Closed and waited for, so that the editor found after the click further down can only have
    // come from that click.
    window->editor()->close();
    ASSERT_TRUE(test::waitFor([&] { return !window->editor(); }));
    QListView* view = window->tableView();
    const QModelIndex row = view->model()->index(0, 0);
    // The row has no valid rectangle until the view has laid itself out.
    ASSERT_TRUE(test::waitFor([&] { return view->visualRect(row).isValid(); }));
    // The mark: the chosen row's margin carries a check, another's is plain.
    const auto marked = [&] {
        // Each pixel in columns 2 to 11 of the row is compared with column 1 on the same line, so
        // the background's own colour does not matter. Four pixels at top and bottom are left out
        // to keep clear of the row's edges.
        const QImage picture = view->viewport()->grab().toImage();
        const QRect rect = view->visualRect(row);
        int differing = 0;
        for (int y = rect.top() + 4; y < rect.bottom() - 4; ++y) {
            for (int x = rect.left() + 2; x < rect.left() + 12; ++x) {
                differing +=
                    picture.pixelColor(x, y) != picture.pixelColor(rect.left() + 1, y) ? 1 : 0;
            }
        }
        return differing;
    };
    EXPECT_EQ(marked(), 0);
    select(*window, 0);
    EXPECT_GT(marked(), 5);
    // The place to click comes from the delegate that draws the button, so the test keeps up with
    // a changed layout.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      BannerListRowDelegate::editButtonRect(view->visualRect(row)).center());
    ASSERT_TRUE(window->editor());
    EXPECT_EQ(window->editor()->titleField()->text(), QStringLiteral("Lunch"));
    // Opening the editor lets the row go and hides the delete button.
    EXPECT_FALSE(view->selectionModel()->hasSelection());
}

// A row's colour button opens the picker on the banner's colours; a colour picked there is
// stored in the production banner and its saved twin of the master file (a strip following the
// banner hears of it), and in a saved banner of the master list.
TEST_F(BannersTest, ARowsColourButtonStoresThePickedColourInTheBannerAndItsSavedTwin) {
    // Both passes share the same files: the twin filed by the production pass is already in the
    // master list when the second pass opens it. That is why the new banner is taken from the end
    // and not from row 0.
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode ? "master list" : "production list");
        auto window = open(masterMode);
        window->saveToMasterBox()->setChecked(true);
        saveTitle(window->addBanner(), QStringLiteral("Lunch"));
        window->editor()->close();
        ASSERT_TRUE(test::waitFor([&] { return !window->editor(); }));
        const int last = window->list().count() - 1;
        const QString key = masterMode ? window->list().masterBanners().back()->key()
                                       : window->list().banners().back()->key();
        QListView* view = window->tableView();
        const QModelIndex row = view->model()->index(last, 0);
        ASSERT_TRUE(test::waitFor([&] { return view->visualRect(row).isValid(); }));
        QStringList heard;
        // Declared after `heard`, so it is destroyed first and cuts the connection before the list
        // that the lambda writes to is gone.
        QObject context;
        // The change is announced by the file that the window edits. The casts give both branches
        // one common type.
        kestrin::DatabaseObject& owner =
            masterMode ? static_cast<kestrin::DatabaseObject&>(master.masterData())
                       : static_cast<kestrin::DatabaseObject&>(f.production());
        QObject::connect(&owner.changes<kestrin::BannerChanges>(),
                         &kestrin::BannerChanges::bannerOrNonSceneStripColorChanged, &context,
                         [&](const QString& changed) { heard.append(changed); });
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          BannerListRowDelegate::colorButtonRect(view->visualRect(row)).center());
        auto* selector = window->findChild<StripColorSelectorViewController*>();
        ASSERT_TRUE(selector);
        EXPECT_EQ(selector->wellColor(StripColorSelectorViewController::kStripColorTag),
                  window->list().color(last, 0));
        // 0.5 of 255 is 127.5 and 0.25 of it 63.75. They are stored as 127 and 63, so the fraction
        // is cut off; rounding would give 128 and 64.
        selector->changeColor(StripColorSelectorViewController::kBorderColorTag,
                              QColor::fromRgbF(0.5f, 0.25f, 1.0f, 1.0f));
        const char* border =
            "SELECT BorderColorRed || ',' || BorderColorGreen || ',' || BorderColorBlue FROM "
            "tblMasterBanner WHERE MasterBannerUUID = ?";
        EXPECT_EQ(master.queryText(border, {key}), "127,63,255");
        if (!masterMode) {
            EXPECT_EQ(f.file().queryText("SELECT BorderColorRed || ',' || BorderColorGreen || ',' "
                                         "|| BorderColorBlue FROM tblBanner WHERE BannerUUID = ?",
                                         {key}),
                      "127,63,255");
        }
        // Heard exactly once, with the banner's key, even where the pick was written to two files.
        EXPECT_EQ(heard, QStringList{key});
        // Index 1 is the border colour, the one just picked; index 0, compared above, is the strip
        // colour.
        EXPECT_EQ(window->list().color(last, 1), QColor(127, 63, 255));
        selector->close();
    }
}

TEST_F(BannersTest, ItsModelHoldsThroughAnAddADeleteAndARefresh) {
    auto window = open();
    QAbstractItemModel* model = window->tableView()->model();
    const int before = model->rowCount();
    test::checkModelThrough(model, [&] {
        saveTitle(window->addBanner(), QStringLiteral("One"));
        saveTitle(window->addBanner(), QStringLiteral("Two"));
        EXPECT_EQ(model->rowCount(), before + 2);
        // The banners were added at rows `before` and `before + 1`, so this is "Two".
        select(*window, before + 1);
        window->deleteBanner();
        // The window asks only when it is willing to delete, so the answer is given only if there
        // is a question.
        if (window->alert()) {
            window->alert()->alertPanelButtonClicked(2);
        }
        window->refreshView();
    });
    EXPECT_EQ(model->rowCount(), window->list().count());
    EXPECT_LE(model->rowCount(), before + 2);
}

}  // namespace
}  // namespace tarvo
