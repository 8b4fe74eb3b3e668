// The stripboard's text export: one comma-separated line per strip row of the schedule, led by the
// day it lies on (the day's name and its date, or "Not Scheduled"), then the strip's title,
// description, INT/EXT, set and day/night, location, the three durations, start and end times
// and completion date. Fields holding a comma, a quote or a line break are quoted.

#pragma once

#include "app/stripboard/scheduled_entity.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QString>
#include <vector>

namespace tarvo {

// Main thread only.
class StripBoardTextExport {
public:
    // The board's title with the characters illegal in file names taken out, then ".txt".
    static QString suggestedFileName(const QString& title);
    // One field as written: quoted, with its quotes doubled, when it holds a comma, a quote or a
    // line break; unchanged otherwise.
    static QString field(const QString& value);
    // The export of the rows in their order, one line per strip row, each ended by "\n".
    static QString text(kestrin::Production& production, const kestrin::StripBoard& board,
                        const std::vector<ScheduledEntity>& rows);
    // Writes the text as UTF-8 through a save file, so a failed write leaves the old file; the
    // error text when it fails.
    static bool write(const QString& path, const QString& text, QString* error = nullptr);
};

}  // namespace tarvo
