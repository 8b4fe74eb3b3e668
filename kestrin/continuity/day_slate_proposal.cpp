/*
 * Proposes a slate by asking for the numbering method first, because the plain-number method needs
 * no look at the day. The other known methods load the day's rows, pick the episode's latest slate
 * and ask for the next free one after it.
 */
#include "kestrin/continuity/day_slate_proposal.h"

#include "kestrin/continuity/clip_list_queries.h"
#include "kestrin/continuity/slate_numbering.h"
#include "kestrin/continuity/slate_repository.h"

namespace kestrin {

namespace {

constexpr int kLettersMethodZero = 0;
constexpr int kLettersMethod = 1;
constexpr int kCountMethod = 2;
constexpr int kPlainNumberMethod = 3;

// The slate of the day's last-started regular or retake shot of the episode; "" without one.
QString lastSlateOfDay(Production& production, const QString& stripBoardDayUUID,
                       const QString& episodeUUID) {
    CompleteClips rows;
    retainCompleteClipsForStripBoardDayUUID(production, rows, stripBoardDayUUID,
                                            QStringLiteral("SHOT"), true, 0);
    // The loop below keeps the last match, so the rows must be in ascending start order before it
    // runs.
    sortRowsByStartDateTime(rows);
    QString last;
    for (const CompleteClipPtr& row : rows) {
        if (row->shot->shotType() != QLatin1String("Wild Track") &&
            row->shot->episodeUUID() == episodeUUID) {
            last = row->shot->slates();
        }
    }
    // Pairs with the retain above; the slate has already been copied into last.
    releaseCompleteClips(production, rows, false);
    return last;
}

}  // namespace

QString nextSlateForShootDay(Production& production, const QString& stripBoardDayUUID,
                             const QString& episodeUUID) {
    const int method = slateNumberingMethod(production);
    if (method == kPlainNumberMethod) {
        return QString::number(maxSlate(production) + 1);
    }
    // Tested before the day is loaded, so an unknown method builds no rows and creates no takes.
    if (method != kLettersMethodZero && method != kLettersMethod && method != kCountMethod) {
        return QStringLiteral("");
    }
    const QString last = lastSlateOfDay(production, stripBoardDayUUID, episodeUUID);
    if (!last.isEmpty()) {
        return nextSlateForSlate(production, last, episodeUUID);
    }
    return method == kCountMethod ? QStringLiteral("1/1") : QStringLiteral("1");
}

}  // namespace kestrin
