// A production opened by the real application (the shell with every window subsystem) holding one
// active stripboard of the main unit without a calendar: two shoot days with scene strips, opened
// in its stripboard window through the document's route. For the tests that drive the window
// through the document: its menus, its report button, and the strip windows it opens.

#pragma once

#include "app/shell/document.h"
#include "kestrin/records/strip.h"
#include "support/app/shell_fixture.h"

#include <QString>

namespace tarvo {
class StripBoardViewController;
}

namespace tarvo::test {

class BoardWindowFixture {
public:
    BoardWindowFixture();

    Document& document() { return *m_document; }
    kestrin::Production& production() { return *m_document->currentProduction(); }
    ShellFixture& shell() { return m_shell; }

    // A scene strip of the production phase, owned by the current user.
    kestrin::StripPtr addStrip(const QString& title, qint64 stripType = 1);
    void place(const kestrin::StripPtr& strip, const QString& dayUUID, qint64 sortOrder);
    // Lays the board on a new calendar of the production phase from Monday 03/03/2025 (before its
    // window opens).
    void giveBoardACalendar();
    // Opens (or brings forward) the board's window through the document's route; null when the
    // route opened none.
    StripBoardViewController* openBoard();
    // The window, made active as a click on it leaves it.
    StripBoardViewController* openActiveBoard();

    // The live placements of the strip on the board's days: "<phase day number>:<sort order>".
    QStringList placementsOf(const QString& stripUUID);
    // The production's live strips.
    qint64 liveStripCount();

    QString board;
    QString day1;
    QString day2;
    kestrin::StripPtr first;   // day 1, first
    kestrin::StripPtr second;  // day 1, second
    kestrin::StripPtr third;   // day 2

private:
    ShellFixture m_shell;
    Document* m_document = nullptr;
    QString m_phaseUUID;
};

}  // namespace tarvo::test
