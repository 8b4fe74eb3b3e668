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

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace tarvo {
namespace {

void save(QWidget& widget, const QString& name) {
    widget.adjustSize();
    widget.show();
    const QString folder = QStringLiteral(TARVO_BUILD_DIR "/screenshots/dialogs");
    QDir().mkpath(folder);
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

TEST(DialogsScreenshotTest, RendersEveryDialog) {
    // Alerts show the application's icon, which comes from the program's resources.
    ASSERT_FALSE(QApplication::windowIcon().pixmap(64, 64).isNull());

    AlertViewController alert(QStringLiteral("CloseProject"), QStringLiteral("Close Project"),
                              QStringLiteral("Are you sure you want to close this project?"),
                              QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1);
    save(alert, QStringLiteral("alert"));

    ProgressViewController progress(
        QStringLiteral("messageOnly"), QStringLiteral("Tarvo"),
        QStringLiteral(
            "Configuring Master Preferences.\nThis process could take several minutes."));
    progress.startProgress();
    save(progress, QStringLiteral("progress"));

    QLineEdit field;
    SelectTimeViewController picker(QTime(7, 30), &field);
    save(picker, QStringLiteral("time_picker"));

    AvailabilityDateViewController availability;
    save(availability, QStringLiteral("availability"));

    SortScenesViewController sort;
    save(sort, QStringLiteral("sort_scenes"));

    brannock::PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 0.5, 0.25);
    save(margins, QStringLiteral("page_margins"));

    AboutWindowController about;
    save(about, QStringLiteral("about"));

    test::ProductionTestFile file{{&kestrin::tables::tblUnit, &kestrin::tables::tblEpisode}};
    auto unit = std::make_shared<kestrin::Unit>();
    unit->setTitle(QStringLiteral("Main Unit"));
    unit->insertIntoDatabase(file.production(), true);
    {
        AddEpisodeViewController episode(file.production());
        save(episode, QStringLiteral("add_episode"));
    }
}

}  // namespace
}  // namespace tarvo
