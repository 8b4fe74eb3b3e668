// The stripboard a first import of an episode lays out: the main stripboard of the production (or
// "<episode number> Main" of a series episode) in the production phase, with one shoot day that
// holds the new scene strips in script order, and the unit's members who go on every strip booked
// on the strips' sections of their departments.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace brannock {

// Used on the import's thread, inside the import's transaction.
class MainStripBoard {
public:
    MainStripBoard(kestrin::Production& production, qint64 productionType, QString episodeUUID)
        : m_production(production),
          m_productionType(productionType),
          m_episodeUUID(std::move(episodeUUID)) {}

    // Writes the board, its day 1 and the day's strips; false when a write failed.
    bool make();
    // The new board's key, once made.
    const QString& stripBoardUUID() const { return m_stripBoardUUID; }

private:
    kestrin::Production& m_production;
    const qint64 m_productionType;
    const QString m_episodeUUID;
    QString m_stripBoardUUID;
};

}  // namespace brannock
