// A separate production file for a new episode of a series, seeded with the series' recurring
// records (calendars, units and their crew, recurring actors, characters, elements and locations,
// participants, pick lists, strip looks, settings, banners, default notes and attachments). The
// file is built beside the chosen name and moved there only once complete, so a failure leaves an
// existing file as it was.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace tarvo {

// "<title> Ep.tarvo" with the title made safe as a file name.
QString defaultNewEpisodeFileName(const QString& productionTitle);

struct NewEpisodeFileResult {
    bool built = false;
    QString error;  // why the file could not be built
    QString productionUUID;
    QString title;  // the new production's own title
};

// Builds the new episode file of the series at `path`: the schema, a production row titled
// `title` (made safe as a file name) with the series' type and production company, then the
// series' recurring records. The caller has made sure no open document holds `path`.
NewEpisodeFileResult buildNewEpisodeFile(kestrin::Production& series, const QString& path,
                                         const QString& title);

}  // namespace tarvo
