// A production file for the call-sheet tests: one stripboard ("board") of a unit ("unit") with
// two shoot days ("day-1", "day-2"). Versions, approvers and the other call-sheet rows are added
// with plain SQL, as a peer's data would arrive.

#pragma once

#include "kestrin/core/repository.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <QString>
#include <QStringList>

namespace tarvo::test {

class CallSheetFixture {
public:
    static constexpr char kUnit[] = "unit";
    static constexpr char kBoard[] = "board";
    static constexpr char kDay1[] = "day-1";
    static constexpr char kDay2[] = "day-2";

    CallSheetFixture();

    kestrin::Production& production() { return m_file.production(); }
    ProductionFile& file() { return m_file; }
    // Gives the production a published date, so its writes go to the change log.
    void publish();

    // A version of the day; `versionDateTime` in its stored form ("" leaves it NULL).
    void addVersion(const QString& key, const QString& day,
                    const QString& attachmentUUID = QString(),
                    const QString& storedDateTime = QString());
    // A membership of the participant in the unit, and a role row of it (deleted when asked).
    void addMembership(const QString& membership, const QString& participant,
                       const QString& unit = QString::fromLatin1(kUnit));
    void addRole(const QString& membership, qint64 roleType, bool deleted = false);
    // An approval row of the version for the participant; given when `approvedBy` is set.
    void addApproval(const QString& key, const QString& callSheet, const QString& participant,
                     const QString& approvedBy = QString());
    // Live rows of the table whose key column holds the key.
    qint64 liveRows(const char* table, const char* keyColumn, const QString& key);

private:
    ProductionFile m_file;
};

}  // namespace tarvo::test
