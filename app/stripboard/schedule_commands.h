// What the schedule does once the user has answered its questions: removing a day break, deleting
// or shelving the selected strips, clearing the day breaks (also before a sort, which takes the
// banners off as well), keeping a copy of the board first; and which menu items the schedule
// enables while it is in front.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrin {
class UnitOfWork;
}

namespace tarvo {

class StripBoardSchedule;

// Main thread only. Each command is one unit of work.
class ScheduleCommands {
public:
    explicit ScheduleCommands(StripBoardSchedule& schedule) : m_schedule(schedule) {}

    // Removes the day: every link of it (strips after its end-of-day row and strips the user
    // doesn't see included) goes to the nearest day above, or to the head of the board when none
    // stands above; the days are renumbered and counted again. False when the day is not listed.
    bool removeDayBreak(const QString& stripBoardDayUUID);
    // Deletes the strips of the selected rows (days skipped) with everything that hangs on them;
    // a scene left with one strip gets its plain title back.
    bool deleteStrips(const QList<int>& rows);
    // Takes the strips of the selected rows off this board; they stay in the production.
    bool moveStripsToBoneyard(const QList<int>& rows);
    // Before a sort: every banner leaves the board, then every day but the first (all their
    // strips move onto it).
    bool prepareSort();
    // Every day but the first goes, its strips moving onto the first; then the board's other days
    // that are not worked go too, their strips likewise.
    bool clearDayBreaks();
    // A copy of the board titled "<title> Original" (localized format); answers its key ("" when
    // the copy failed).
    QString keepCopyOfBoard(const QString& originalTitleFormat);

    // Whether the menu item of that outlet is enabled for these selected rows.
    bool validateMenuItem(const QString& outlet, const QList<int>& selectedRows,
                          bool relocationListEmpty);

private:
    int firstDayRow() const;
    // The strips of the selected rows (days skipped), in row order, deleted or taken off the
    // board by the operation; once written, their rows and links leave the schedule before the
    // unit commits.
    bool takeStripsOff(const QList<int>& selectedRows, bool deleting);
    // The listed days below the first day row, in row order.
    QStringList listedDaysBelowFirst() const;
    // Merges the days into the first one, the listed then the hidden ones.
    bool mergeIntoFirst(const QString& first, const QStringList& listed, const QStringList& hidden,
                        kestrin::UnitOfWork& work);
    // Commits what was written; a failure rolls back. Answers whether it was kept.
    static bool finish(kestrin::UnitOfWork& work, bool written);

    StripBoardSchedule& m_schedule;
};

}  // namespace tarvo
