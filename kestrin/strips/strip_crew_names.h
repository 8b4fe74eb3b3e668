// The crew of many strips of one board as the schedule reports print them: a strip's
// departments' crew as "F. Last", or the departments alone when the production says so.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestrin {

// The same texts of many strips of one board: the setting is read once, each department and
// person once however many strips name them, and the sections and crew of the strips read
// together (readStripUUIDs) or else each strip's in its own queries. Main thread; made for one
// report, while the file does not change.
class StripCrewNames {
public:
    StripCrewNames(Production& production, const QString& stripBoardUUID);
    // Reads the live sections of these strips and their crew on the board in two queries, so
    // that forStripUUID of one of them reads no more rows (nothing is kept when a query fails).
    void readStripUUIDs(const QStringList& stripUUIDs);
    QString forStripUUID(const QString& stripUUID);

private:
    // What a strip's text names, in order: with departments only, each live section's
    // department; else each person booked in a section, with the section's department.
    struct Named {
        const Department* department = nullptr;
        const Participant* person = nullptr;
    };

    // The department and person of the keys, each read once; null for none.
    const Department* departmentOf(const QString& departmentUUID);
    const Participant* personOf(const QString& participantUUID);
    // The strip's names from its own queries.
    std::vector<Named> namedOf(const QString& stripUUID);
    QString textOf(const std::vector<Named>& named) const;

    Production& m_production;
    QString m_stripBoardUUID;
    bool m_departmentsOnly = false;
    QHash<QString, std::shared_ptr<Department>> m_departments;
    QHash<QString, std::shared_ptr<Participant>> m_people;
    // Filled by readStripUUIDs: each strip's names (none for a strip without).
    QHash<QString, std::vector<Named>> m_namedOfStrip;
};

}  // namespace kestrin
