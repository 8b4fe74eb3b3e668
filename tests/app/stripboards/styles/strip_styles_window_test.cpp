// Tests of the strip styles editor offscreen on real production and master files: fields dropped
// on the template snap to its rows and are saved where they lie, a field let go outside it goes
// back to the palette, a saved production style is announced with its key, a style a stripboard
// names is refused for deletion, Delete is enabled only while a style is open, a typed title opens
// the style of exactly that title, Add waits while changes are unsaved, and the palette's columns
// end above its scroll bar (screenshot of the editor).

#include "app/stripboard/strip_field.h"
#include "app/stripboard/strip_layout_view_responder.h"
#include "app/stripboards/styles/strip_styles_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_strip_style.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "support/app/temporary_home.h"
#include "support/app/typed_title.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

namespace tarvo {
namespace {

class StripStylesWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<StripStylesViewController> open(bool masterMode = false) {
        auto window = std::make_unique<StripStylesViewController>(
            masterMode ? nullptr : &f.production(), &master.masterData(), QStringLiteral("user-9"));
        window->show();
        window->refreshView();
        return window;
    }
    // A stored scene-based production style; its key.
    QString insertStyle(const QString& title) {
        kestrin::StripStyle style;
        style.setTitle(title);
        style.setStripStyleType(1);
        EXPECT_TRUE(style.insertIntoDatabase(f.production(), true));
        return style.key();
    }

    test::TemporaryHome home;
    test::StripsFixture f;
    test::MasterFile master;
};

TEST_F(StripStylesWindowTest, DroppedFieldsSnapToTheRowsAndAreSavedWhereTheyLie) {
    auto window = open();
    window->addStyle();
    EXPECT_EQ(window->titleField()->text(), "New Style");
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_EQ(window->availableTypes().size(), 45);
    window->dropField(1, QPointF(12, 20));
    window->dropField(3, QPointF(200, 30));
    window->dropField(4, QPointF(300, -10));
    EXPECT_TRUE(window->hasUnsavedChanges());
    EXPECT_EQ(window->usedTypes(), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(window->availableTypes().size(), 42);
    ASSERT_TRUE(window->usedField(1));
    EXPECT_EQ(window->usedField(1)->pos(), QPoint(12, 4));
    EXPECT_EQ(window->usedField(3)->y(), 25);
    EXPECT_EQ(window->usedField(4)->y(), 4);
    window->titleField()->setText(QStringLiteral("Main"));
    // The template follows the window, which keeps the size the editor gave it.
    EXPECT_TRUE(
        test::waitFor([&] { return window->templateView()->width() == window->width() - 40; }));
    ASSERT_TRUE(window->save());
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_EQ(window->stylesBox()->currentText(), "Main");
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE PositionLeft = 12 AND "
                      "PositionTop = 4 AND FieldType = 1"),
              1);
    EXPECT_EQ(f.count("SELECT Width FROM tblStripStyle WHERE Title = 'Main'"),
              window->templateView()->width());
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("stripboards/strip_styles_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Main")));
}

TEST_F(StripStylesWindowTest, AFieldLetGoOutsideTheTemplateGoesBackToThePalette) {
    auto window = open();
    window->addStyle();
    window->dropField(1, QPointF(12, 20));
    window->dropField(3, QPointF(200, 30));
    StripField* placed = window->usedField(3);
    ASSERT_TRUE(placed);
    // Released wholly below the template, as a drag out of it leaves it.
    placed->move(placed->x(), window->templateView()->height() + 5);
    EXPECT_FALSE(placed->placeAfterRelease());
    EXPECT_EQ(window->usedTypes(), (QList<qint64>{1}));
    EXPECT_EQ(window->availableTypes().size(), 44);
    EXPECT_TRUE(window->availableTypes().contains(3));
    EXPECT_TRUE(window->hasUnsavedChanges());
    delete placed;
}

TEST_F(StripStylesWindowTest, ThePalettesColumnsEndAboveItsScrollBar) {
    auto window = open();
    window->addStyle();
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("scrFields"));
    ASSERT_TRUE(scroll);
    // The 45 scene fields are wider than the window: the palette scrolls sideways only, and its
    // lowest field shows above the scroll bar.
    ASSERT_TRUE(test::waitFor([scroll] { return scroll->horizontalScrollBar()->isVisible(); }));
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    const QList<StripField*> fields = scroll->widget()->findChildren<StripField*>();
    ASSERT_EQ(fields.size(), 45);
    for (const StripField* field : fields) {
        EXPECT_LE(field->geometry().bottom(), scroll->viewport()->height())
            << field->stripFieldType();
    }
}

TEST_F(StripStylesWindowTest, ASavedProductionStyleIsAnnouncedWithItsKey) {
    auto window = open();
    test::SignalRecorder saved(f.production().changes<kestrin::StripStyleChanges>(),
                               &kestrin::StripStyleChanges::stripStyleChanged);
    window->addStyle();
    window->dropField(1, QPointF(12, 20));
    window->titleField()->setText(QStringLiteral("Main"));
    ASSERT_TRUE(window->save());
    const QString key =
        f.file().queryText("SELECT StripStyleUUID FROM tblStripStyle WHERE Title = 'Main'");
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(saved.firstArguments(), std::vector<QString>{key});
}

TEST_F(StripStylesWindowTest, AStyleAStripboardNamesIsNotDeleted) {
    const QString used = insertStyle(QStringLiteral("Used"));
    auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    board->setSceneBasedStripStyleUUID(used);
    ASSERT_TRUE(board->save());
    auto window = open();
    ASSERT_EQ(window->stylesBox()->count(), 1);
    window->stylesBox()->setCurrentIndex(0);
    ASSERT_TRUE(window->hasOpenStyle());
    window->deleteStyle();
    ASSERT_TRUE(window->alert());
    EXPECT_EQ(window->alert()->alertName(), AlertViewController::kMessageOnly);
    EXPECT_EQ(window->alert()->title(), "Delete Style");
    EXPECT_FALSE(window->alert()->isButtonShown(2));
    window->alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyle WHERE DeletedFlag = 0"), 1);
}

TEST_F(StripStylesWindowTest, AConfirmedDeleteOfAnUnusedStyleClosesIt) {
    insertStyle(QStringLiteral("Spare"));
    auto window = open();
    window->stylesBox()->setCurrentIndex(0);
    window->deleteStyle();
    ASSERT_TRUE(window->alert());
    EXPECT_EQ(window->alert()->alertName(), "deleteStyle");
    window->alert()->alertPanelButtonClicked(2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyle WHERE DeletedFlag = 1"), 1);
    EXPECT_FALSE(window->hasOpenStyle());
    EXPECT_EQ(window->stylesBox()->count(), 0);
}

// Delete, which acts on the open style, is enabled only while a style is open, in either mode:
// the editor opens with none, and a delete or a change of kind closes it.
TEST_F(StripStylesWindowTest, DeleteIsEnabledOnlyWhileAStyleIsOpen) {
    insertStyle(QStringLiteral("Spare"));
    kestrin::MasterStripStyle masterStyle;
    masterStyle.setTitle(QStringLiteral("Master Spare"));
    masterStyle.setStripStyleType(1);
    ASSERT_TRUE(masterStyle.insertIntoDatabase(master.masterData(), true));
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode ? "master" : "production");
        auto window = open(masterMode);
        QPushButton* remove = window->deleteButton();
        ASSERT_EQ(window->stylesBox()->count(), 1);
        EXPECT_FALSE(window->hasOpenStyle());
        EXPECT_FALSE(remove->isEnabled());
        window->stylesBox()->setCurrentIndex(0);
        EXPECT_TRUE(remove->isEnabled());
        const auto kind = [&](const char* caption) {
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String(caption)) {
                    button->click();
                }
            }
        };
        kind("Non-Scene Based");
        EXPECT_FALSE(remove->isEnabled());
        kind("Scene Based");
        window->stylesBox()->setCurrentIndex(0);
        ASSERT_TRUE(remove->isEnabled());
        remove->click();
        ASSERT_TRUE(window->alert());
        window->alert()->alertPanelButtonClicked(2);
        EXPECT_FALSE(window->hasOpenStyle());
        EXPECT_FALSE(remove->isEnabled());
        // A new style is open, though not yet listed.
        window->addStyle();
        EXPECT_TRUE(remove->isEnabled());
        (void)test::saveScreenshot(window.get(), masterMode
                                                     ? QStringLiteral("strip-styles-master-add")
                                                     : QStringLiteral("strip-styles-add"));
    }
}

// The saved styles box opens the first style whose title is exactly the typed text, letter case
// counting; any other text opens none.
TEST_F(StripStylesWindowTest, ATypedTitleOpensTheStyleOfExactlyThatTitle) {
    for (const char* title : {"main", "Main"}) {
        insertStyle(QString::fromLatin1(title));
    }
    auto window = open();
    QComboBox* styles = window->stylesBox();
    ASSERT_EQ(styles->count(), 2);
    test::typeInto(styles, QStringLiteral("Main"));
    ASSERT_TRUE(window->hasOpenStyle());
    EXPECT_EQ(styles->itemText(styles->currentIndex()), QStringLiteral("Main"));
    EXPECT_EQ(window->titleField()->text(), QStringLiteral("Main"));
    test::typeInto(styles, QStringLiteral("MAIN"));
    EXPECT_EQ(styles->currentIndex(), -1);
    EXPECT_EQ(styles->count(), 2);
}

TEST_F(StripStylesWindowTest, AddWaitsWhileChangesAreUnsaved) {
    auto window = open();
    window->addStyle();
    window->dropField(1, QPointF(10, 10));
    window->addStyle();
    ASSERT_TRUE(window->alert());
    EXPECT_EQ(window->alert()->title(), "Add Style");
    EXPECT_EQ(window->usedTypes(), (QList<qint64>{1}));
}

TEST_F(StripStylesWindowTest, MasterModeHidesSaveToMasterAndWritesTheMasterFile) {
    auto window = open(true);
    EXPECT_FALSE(window->saveToMasterBox()->isVisible());
    window->setStripStyleType(2);
    window->addStyle();
    EXPECT_EQ(window->availableTypes().size(), 31);
    window->dropField(7, QPointF(40, 50));
    test::SignalRecorder announced(f.production().changes<kestrin::StripStyleChanges>(),
                                   &kestrin::StripStyleChanges::stripStyleChanged);
    ASSERT_TRUE(window->save());
    // A master style is no production's: nothing is announced.
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterStripStyleField WHERE "
                                  "FieldType = 7 AND PositionTop = 46"),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyle"), 0);
}

}  // namespace
}  // namespace tarvo
