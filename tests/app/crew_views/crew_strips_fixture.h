// A production file with boards, a shoot day and placed strips whose department groups ask for
// unit roles, for the tests of what crew changes write to the strips' crew rows.

#pragma once

#include "kestrin/records/unit_participant.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo::test {

class CrewStripsTest : public ::testing::Test {
protected:
    CrewStripsTest();

    // A department group holding the unit roles.
    QString addGroup(const QList<qint64>& roles);

    // A strip of the group with a section per department, placed on the first day of board A.
    struct PlacedStrip {
        QString strip;
        QHash<QString, QString> sections;  // department -> strip department
    };
    PlacedStrip addPlacedStrip(const QString& group, const QStringList& departments,
                               qint64 stripType = 1);

    // Live crew rows of the person on the strip department.
    qint64 crewRows(const QString& section, const QString& person);
    qint64 liveRoles(const QString& membership);
    kestrin::UnitParticipantPtr member(const QString& key);

    StripsFixture f;
    QString camera;
    QString sound;

private:
    int m_groups = 0;
    int m_strips = 0;
    QString m_day;
};

}  // namespace tarvo::test
