// The new episode file of a series.

#include "app/scenes/new_episode_file.h"

#include "app/scenes/tr.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/schema/new_production_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

// Builds a new database under a temporary name, fills it within one unit of work, closes it and
// then moves it onto the requested path. The outcome travels in one result struct whose built flag
// turns true only after the move, so a caller goes by that flag and not by the other fields.
QString defaultNewEpisodeFileName(const QString& productionTitle) {
    return QStringLiteral("%1 Ep.tarvo")
        .arg(kestrin::stringByStrippingIllegalFileNameCharacters(productionTitle));
}

NewEpisodeFileResult buildNewEpisodeFile(kestrin::Production& series, const QString& path,
                                         const QString& title) {
    NewEpisodeFileResult result;
    const QString building = path + QStringLiteral(".new");
    // A leftover of an interrupted build would otherwise be opened with its old contents, as the
    // mode below creates a file only when there is none.
    kestrin::removeDatabaseFile(building);
    kestrin::Connection connection;
    QString error;
    if (!connection.open(building, kestrin::Connection::Mode::ReadWriteCreate, &error)) {
        result.error = error;
        return result;
    }
    auto episode = kestrin::Production::placeholderWithDatabase(connection.release());
    bool ok = false;
    {
        // The inner block ends the unit of work before the database it works on is closed and the
        // episode object is destroyed.
        kestrin::UnitOfWork work(*episode);
        ok = kestrin::seedNewEpisodeFile(*episode, series, title, work) && work.commit();
        if (!ok) {
            // Read before the rollback, because SQLite keeps only the message of the latest call
            // on a connection.
            result.error = kestrin::sqliteMessage(episode->database());
            work.rollback();
        }
    }
    // Copied out while the episode object still exists; this happens after a failed seeding too.
    result.productionUUID = episode->productionUUID();
    result.title = episode->title();
    const int closed = episode->closeDatabase();
    episode.reset();
    // A failed close counts as a failure even after a successful commit. A message from the
    // seeding is kept, and the general text fills in only when there is none.
    if (!ok || closed != SQLITE_OK) {
        kestrin::removeDatabaseFile(building);
        if (result.error.isEmpty()) {
            result.error = Tr::tr("The new file could not be closed.");
        }
        return result;
    }
    // Moved over the chosen name only now that it is complete (an existing file is replaced in
    // one step).
    if (!kestrin::replaceDatabaseFile(building, path)) {
        kestrin::removeDatabaseFile(building);
        result.error =
            Tr::tr("The new file could not be saved as “%1”.").arg(QFileInfo(path).fileName());
        return result;
    }
    result.built = true;
    return result;
}

}  // namespace tarvo
