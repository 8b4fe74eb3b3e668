// What the stripboard report tests share: the shared print information on US Letter without
// margins, and a strips production file under a temporary home whose days are added with their
// accounting day number and read back as records.

#pragma once

#include "kestrin/records/strip_board_day.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <QString>

namespace tarvo::test {

// Sets the shared print information to US Letter in `orientation`, with no margins.
void printOnLetter(QPageLayout::Orientation orientation);

class StripboardReportTest : public ::testing::Test {
protected:
    // A new day of the board with its accounting day number.
    QString addDay(const QString& board, qint64 phaseDay, qint64 accounting);
    kestrin::StripBoardDayPtr dayRecord(const QString& key);

    TemporaryHome home;
    StripsFixture f;
};

}  // namespace tarvo::test
