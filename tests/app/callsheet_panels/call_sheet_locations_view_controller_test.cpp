// The locations pane on a real file: the day's locations once each, where the day's strips first
// name them; a day without located strips lists none; the rows' edit button; and a picture.

#include "app/callsheet_panels/call_sheet_locations_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/locations/locations_view.h"
#include "app/notes_views/row_buttons.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QListView>

namespace tarvo {
namespace {

TEST(CallSheetLocationsPane, EachLocationOfTheDayShowsOnceWhereItsFirstStripStands) {
    struct Case {
        bool located;
        QStringList names;
    };
    for (const Case& c : {Case{true, {"Harbour", "Office"}}, Case{false, {}}}) {
        test::StripsFixture fixture;
        test::PaneTestHost host(fixture.file());
        const QString day = fixture.addDay(fixture.boardA, 1);
        const QString office =
            fixture.addLocation(QStringLiteral("Office"), QStringLiteral("1 Main St"), "Leeds");
        const QString harbour =
            fixture.addLocation(QStringLiteral("Harbour"), QStringLiteral("Quay 4"), "Hull");
        // Harbour first on the day, Office twice.
        const QString located[] = {harbour, office, office};
        for (int i = 0; i < 3; ++i) {
            const auto strip = fixture.addStrip(QString::number(i + 1));
            if (c.located) {
                fixture.file().execute("UPDATE tblStrip SET LocationUUID = ? WHERE StripUUID = ?",
                                       {located[i], strip->key()});
            }
            fixture.place(strip->key(), day, i + 1);
        }
        host.day = kestrin::getStripBoardDayForUUID(fixture.production(), day);
        CallSheetLocationsViewController pane;
        host.show(pane);
        QStringList names;
        for (int row = 0; row < pane.model()->rowCount(); ++row) {
            names << pane.model()->index(row).data().toString();
        }
        EXPECT_EQ(names, c.names);
        // Without a document nothing opens, and outside the rows never.
        EXPECT_FALSE(pane.editLocation(0));
        EXPECT_FALSE(pane.editLocation(5));
        if (c.located) {
            pane.resize(700, 300);
            pane.show();
            const QRect row = pane.tvLocations()->visualRect(pane.model()->index(0));
            EXPECT_EQ(row.height(), CallSheetLocationsViewController::kRowHeight);
            EXPECT_EQ(
                pane.rowClicks()->buttonAtPoint(LocationRowDelegate::editButtonRect(row).center()),
                QLatin1String(LocationRowDelegate::kEditButton));
            test::saveScreenshot(&pane, QStringLiteral("callsheet_panels/locations_pane.png"));
        }
        pane.cleanHouse();
        EXPECT_EQ(pane.model()->rowCount(), 0);
    }
}

}  // namespace
}  // namespace tarvo
