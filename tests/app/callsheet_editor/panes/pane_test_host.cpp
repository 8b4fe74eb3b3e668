// What the pane tests need of a call-sheet window.

#include "pane_test_host.h"

#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"

#include <gtest/gtest.h>
#include <QDir>

namespace tarvo::test {

bool PaneTestHost::performSegue(const QString& identifier, CallSheetPane* pane,
                                const QVariant& sender) {
    // The identifier is noted before the registry is asked, so a test sees the request whatever
    // the registry returns.
    segues.append(identifier);
    return CallSheetSegueRegistry::perform(identifier, *this, pane, sender);
}

kestrin::StripBoardDayPtr PaneTestHost::addDay() {
    m_file->execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "DeletedFlag, TemperatureHigh) VALUES ('d1', 'b1', 1, 0, 12)");
    // The record is kept in the host's own member, so stripBoardDay() hands panes the same object
    // the test holds.
    day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(m_file->production(),
                                                            QStringLiteral("d1"));
    day->setSunrise(QStringLiteral("06:05:00"));
    // An EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(day->save());
    return day;
}

void PaneTestHost::show(CallSheetPane& pane, int usingViewFor) {
    pane.setCallSheetViewController(this);
    pane.setStripBoard(board);
    pane.setUsingViewFor(usingViewFor);
    // The day comes after the host, the board and the view number, so these are in place when the
    // pane receives it.
    pane.setStripBoardDay(day);
    pane.resize(900, 600);
}

}  // namespace tarvo::test
