// The crew names of strips on one board, read strip by strip or for many strips in two queries.

#include "kestrin/strips/strip_crew_names.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_key.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_sections_in_order.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace kestrin {

StripCrewNames::StripCrewNames(Production& production, const QString& stripBoardUUID)
    : m_production(production),
      m_stripBoardUUID(stripBoardUUID),
      m_departmentsOnly(
          settingValueForKey(production, QString::fromLatin1(TRScheduleReportDepartmentsOnly)) ==
          QLatin1String("Y")) {}

namespace {

// The live sections of the strips named by a JSON array with their rows (sorted here: a sort in
// the query would cost more than the read).
const FinderText kSectionsOfNamedStrips(
    "SELECT rowid, StripUUID, StripDepartmentUUID, DepartmentUUID FROM tblStripDepartment WHERE "
    "DeletedFlag = 0 AND StripUUID IN (SELECT value FROM json_each(?))");
// Every live section, in the table's order, for many strips: a strip's sections found through
// the index cost as much as stepping over about ten rows of the table, each fetched from it.
const FinderText kLiveSections(
    "SELECT rowid, StripUUID, StripDepartmentUUID, DepartmentUUID FROM tblStripDepartment NOT "
    "INDEXED WHERE DeletedFlag = 0");
constexpr qint64 kSectionRowsPerStripLookup = 10;
// About as many rows as the table holds.
const FinderText kLastSectionRow("SELECT max(rowid) FROM tblStripDepartment");
// The live crew on the board with their rows (likewise): through the index, or for a board
// holding a good share of the table's rows, the table read in its order (the index holds no
// person, so each of its rows is fetched from the table, at about four times the cost).
const FinderText kCrewOnBoard(
    "SELECT rowid, StripDepartmentUUID, ParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant WHERE StripBoardUUID = ? AND DeletedFlag = 0");
const FinderText kCrewOnBoardInTableOrder(
    "SELECT rowid, StripDepartmentUUID, ParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant NOT INDEXED WHERE StripBoardUUID = ? AND "
    "DeletedFlag = 0");
constexpr qint64 kCrewRowsPerBoardRow = 4;
constexpr qint64 kMostBookingsReserved = 1 << 20;
// The board's live bookings counted through the index, and the table's last row.
const FinderText kCrewRowsOfBoard(
    "SELECT (SELECT count(*) FROM tblStripBoardStripDepartmentParticipant WHERE StripBoardUUID = "
    "? AND DeletedFlag = 0), (SELECT max(rowid) FROM tblStripBoardStripDepartmentParticipant)");

}  // namespace

const Department* StripCrewNames::departmentOf(const QString& departmentUUID) {
    return knownRecord(m_production, m_departments, departmentUUID).get();
}

const Participant* StripCrewNames::personOf(const QString& participantUUID) {
    return knownRecord(m_production, m_people, participantUUID).get();
}

namespace {

// Records by their keys' bytes as a query gives them: each key is decoded and looked up once.
template <class R, class Lookup>
const R* recordOfBytes(QHash<StoredKey, const R*>& known, StoredKeyBytes& keyBytes,
                       QByteArrayView key, Lookup lookup) {
    const auto found = known.constFind(StoredKey::viewOf(key));
    if (found != known.cend()) {
        return *found;
    }
    const R* record = lookup(QString::fromUtf8(key));
    known.insert(keyBytes.keep(key), record);
    return record;
}

}  // namespace

void StripCrewNames::readStripUUIDs(const QStringList& stripUUIDs) {
    const QString named = repository_detail::jsonArrayOfTexts(stripUUIDs);
    // A section as stored: its row, key and department (null for none).
    struct StoredSection {
        qint64 row;
        StoredKey key;
        const Department* department;
    };
    // A booking: its row, its person (null for none) and its section's next booking (-1 for
    // none).
    struct Booking {
        qint64 row;
        const Participant* person;
        qsizetype next;
    };
    // Every key read is kept here once: the hashes below refer to these bytes.
    StoredKeyBytes keyBytes;
    QHash<StoredKey, const Department*> departments;
    QHash<StoredKey, const Participant*> people;
    QHash<QString, std::vector<StoredSection>> sections;  // by strip
    sections.reserve(stripUUIDs.size());
    std::vector<Booking> bookings;
    QHash<StoredKey, qsizetype> firstBookingOf;  // by section
    // The rows of a strip come together: its sections are found once per run of rows.
    QByteArray stripOfRowsBytes;
    std::vector<StoredSection>* sectionsOfRows = nullptr;
    std::vector<StoredSection> passedOver;  // the run of rows of a strip not named
    // Read whole, the table's rows of other strips are passed over.
    const std::optional<qint64> lastSection = integerForQuery(m_production, kLastSectionRow, {});
    const bool wholeSections =
        lastSection && qint64(stripUUIDs.size()) * kSectionRowsPerStripLookup >= *lastSection;
    const QSet<QString> namedSet =
        wholeSections ? QSet<QString>(stripUUIDs.begin(), stripUUIDs.end()) : QSet<QString>();
    bool crewInTableOrder = false;
    if (!m_departmentsOnly) {
        forEachRowOfQuery(
            m_production, kCrewRowsOfBoard, {m_stripBoardUUID}, [&](const Statement& row) {
                const qint64 count = row.columnInteger(0);
                crewInTableOrder =
                    !row.columnIsNull(1) && count * kCrewRowsPerBoardRow >= row.columnInteger(1);
                // Room for the bookings, so that the hash is not rebuilt as it grows; a count
                // from a broken index reserves no more than a board's share of a large file.
                const qint64 room = std::clamp<qint64>(count, 0, kMostBookingsReserved);
                bookings.reserve(std::size_t(room));
                firstBookingOf.reserve(qsizetype(room));
            });
    }
    const bool read =
        forEachRowOfQuery(
            m_production, wholeSections ? kLiveSections : kSectionsOfNamedStrips,
            wholeSections ? QVariantList() : QVariantList{named},
            [&](const Statement& row) {
                const QByteArrayView stored = row.columnUtf8(1);
                if (!sectionsOfRows || stored != QByteArrayView(stripOfRowsBytes)) {
                    const QString stripUUID = row.columnText(1);
                    stripOfRowsBytes = stored.toByteArray();
                    if (wholeSections && !namedSet.contains(stripUUID)) {
                        sectionsOfRows = &passedOver;
                    } else {
                        sectionsOfRows = &sections[stripUUID];
                    }
                }
                if (sectionsOfRows == &passedOver) {
                    return;
                }
                sectionsOfRows->push_back(
                    {row.columnInteger(0), keyBytes.keep(row.columnUtf8(2)),
                     recordOfBytes(departments, keyBytes, row.columnUtf8(3),
                                   [this](const QString& key) { return departmentOf(key); })});
            }) &&
        (m_departmentsOnly ||
         forEachRowOfQuery(
             m_production, crewInTableOrder ? kCrewOnBoardInTableOrder : kCrewOnBoard,
             {m_stripBoardUUID}, [&](const Statement& row) {
                 const qsizetype index = qsizetype(bookings.size());
                 qsizetype next = -1;
                 const QByteArrayView section = row.columnUtf8(1);
                 const auto found = firstBookingOf.find(StoredKey::viewOf(section));
                 if (found == firstBookingOf.end()) {
                     firstBookingOf.insert(keyBytes.keep(section), index);
                 } else {
                     next = *found;
                     *found = index;
                 }
                 bookings.push_back(
                     {row.columnInteger(0),
                      recordOfBytes(people, keyBytes, row.columnUtf8(2),
                                    [this](const QString& key) { return personOf(key); }),
                      next});
             }));
    if (!read) {
        return;
    }
    std::vector<Booking> booked;
    m_namedOfStrip.reserve(m_namedOfStrip.size() + stripUUIDs.size());
    for (const QString& stripUUID : stripUUIDs) {
        std::vector<Named>& names = m_namedOfStrip[stripUUID];
        names.clear();
        const auto found = sections.find(stripUUID);
        if (found == sections.end()) {
            continue;
        }
        // In stored order, then in department order as sectionsInDepartmentOrder sorts them.
        std::vector<StoredSection>& ordered = *found;
        std::sort(ordered.begin(), ordered.end(),
                  [](const StoredSection& a, const StoredSection& b) { return a.row < b.row; });
        mergeSortByKeys(
            ordered,
            [](const StoredSection& section) {
                return section.department ? section.department->sortOrder() : qint64(0);
            },
            [](qint64 later, qint64 earlier) { return later < earlier; });
        for (const StoredSection& section : ordered) {
            if (!section.department) {
                continue;
            }
            if (m_departmentsOnly) {
                names.push_back({section.department, nullptr});
                continue;
            }
            // The section's crew by row, as the strip's own query gives it.
            booked.clear();
            for (qsizetype index = firstBookingOf.value(section.key, -1); index >= 0;
                 index = bookings[std::size_t(index)].next) {
                booked.push_back(bookings[std::size_t(index)]);
            }
            std::sort(booked.begin(), booked.end(),
                      [](const Booking& a, const Booking& b) { return a.row < b.row; });
            for (const Booking& booking : booked) {
                if (booking.person) {
                    names.push_back({section.department, booking.person});
                }
            }
        }
    }
}

std::vector<StripCrewNames::Named> StripCrewNames::namedOf(const QString& stripUUID) {
    std::vector<Named> names;
    const auto departmentOfKey = [this](const QString& key) {
        return knownRecord(m_production, m_departments, key);
    };
    // Each section's crew on the board in the order its own query gives them (by rowid).
    QHash<QString, QStringList> crewOfSection;
    if (!m_departmentsOnly) {
        RetainedRecords<StripBoardStripDepartmentParticipant> bookings(m_production);
        retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
            m_production, bookings.list(), stripUUID, m_stripBoardUUID);
        for (const auto& booking : bookings) {
            crewOfSection[booking->stripDepartmentUUID()].push_back(booking->participantUUID());
        }
    }
    for (const auto& section :
         sectionsInDepartmentOrder(m_production, stripUUID, departmentOfKey)) {
        const Department* department = departmentOf(section->departmentUUID());
        if (!department) {
            continue;
        }
        if (m_departmentsOnly) {
            names.push_back({department, nullptr});
            continue;
        }
        for (const QString& participantUUID : crewOfSection.value(section->key())) {
            if (const Participant* person = personOf(participantUUID)) {
                names.push_back({department, person});
            }
        }
    }
    return names;
}

QString StripCrewNames::textOf(const std::vector<Named>& named) const {
    QString text;
    for (const Named& name : named) {
        if (m_departmentsOnly) {
            if (!text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            const Department& department = *name.department;
            text += department.flag().isEmpty() ? department.title() : department.flag();
            continue;
        }
        const Participant& person = *name.person;
        if (!person.firstName().isEmpty()) {
            if (!text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            text += person.firstName().left(1);
            text += QStringLiteral(". ");
        }
        if (!person.lastName().isEmpty()) {
            if (person.firstName().isEmpty() && !text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            text += person.lastName();
        }
    }
    return text;
}

QString StripCrewNames::forStripUUID(const QString& stripUUID) {
    const auto found = m_namedOfStrip.constFind(stripUUID);
    return found != m_namedOfStrip.cend() ? textOf(*found) : textOf(namedOf(stripUUID));
}

}  // namespace kestrin
