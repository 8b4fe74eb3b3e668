// Renders each shared dialog into a PNG under the build folder ("screenshots/dialogs"), so their
// look can be checked by eye; the test itself checks only that each rendered.

#include "app/shell/dialogs/about_window_controller.h"
#include "app/shell/dialogs/add_episode_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sort_scenes_view_controller.h"
#include "brannock/views/page_margins_view_controller.h"

#include "dialogs_test_files.h"
#include "kestrin/catalogue_tables.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>

namespace tarvo {
namespace {

// Fits the widget to its layout before showing it, so the picture has the dialog's natural size.
// The widget stays visible and still belongs to the caller. The returned shot carries the texts
// and the size that the checks in the test below read.
test::Screenshot save(QWidget& widget, const QString& name) {
    widget.adjustSize();
    widget.show();
    return test::saveScreenshot(&widget, QStringLiteral("dialogs/") + name);
}

TEST(DialogsScreenshotTest, RendersEveryDialog) {
    // Alerts show the application's icon, which comes from the program's resources.
    ASSERT_FALSE(QApplication::windowIcon().pixmap(64, 64).isNull());

    // The window title, the message and both button captions must be found among the rendered
    // texts, so a caption that is dropped or left out of the layout fails here.
    AlertViewController alert(QStringLiteral("CloseProject"), QStringLiteral("Close Project"),
                              QStringLiteral("Are you sure you want to close this project?"),
                              QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1);
    const test::Screenshot alertShot = save(alert, QStringLiteral("alert"));
    EXPECT_TRUE(alertShot.shows(QStringLiteral("Close Project")));
    EXPECT_TRUE(alertShot.shows(QStringLiteral("Are you sure you want to close this project?")));
    EXPECT_TRUE(alertShot.shows(QStringLiteral("Yes")));
    EXPECT_TRUE(alertShot.shows(QStringLiteral("No")));

    ProgressViewController progress(
        QStringLiteral("messageOnly"), QStringLiteral("Tarvo"),
        QStringLiteral(
            "Configuring Master Preferences.\nThis process could take several minutes."));
    // Started before the picture is taken, so the view is rendered as it looks while a job runs.
    progress.startProgress();
    EXPECT_TRUE(
        save(progress, QStringLiteral("progress"))
            .shows(QStringLiteral(
                "Configuring Master Preferences.\nThis process could take several minutes.")));

    // The picker keeps company with this field through a pointer, so the field is declared first
    // and is destroyed after it.
    QLineEdit field;
    SelectTimeViewController picker(QTime(7, 30), &field);
    EXPECT_FALSE(save(picker, QStringLiteral("time_picker")).size.isEmpty());

    AvailabilityDateViewController availability;
    EXPECT_FALSE(save(availability, QStringLiteral("availability")).texts.isEmpty());

    SortScenesViewController sort;
    EXPECT_FALSE(save(sort, QStringLiteral("sort_scenes")).texts.isEmpty());

    brannock::PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 0.5, 0.25);
    EXPECT_FALSE(save(margins, QStringLiteral("page_margins")).texts.isEmpty());

    AboutWindowController about;
    EXPECT_FALSE(save(about, QStringLiteral("about")).texts.isEmpty());

    test::ProductionTestFile file{{&kestrin::tables::tblUnit, &kestrin::tables::tblEpisode}};
    auto unit = std::make_shared<kestrin::Unit>();
    unit->setTitle(QStringLiteral("Main Unit"));
    // The unit is stored before the dialog is constructed, so a dialog that reads the production's
    // units while it is built can find one.
    EXPECT_TRUE(unit->insertIntoDatabase(file.production(), true));
    {
        // The dialog is built on the production that `file` owns. The block ends it while that
        // production's database is still open; the destructor of `file` closes it.
        AddEpisodeViewController episode(file.production());
        EXPECT_FALSE(save(episode, QStringLiteral("add_episode")).texts.isEmpty());
    }
}

}  // namespace
}  // namespace tarvo
