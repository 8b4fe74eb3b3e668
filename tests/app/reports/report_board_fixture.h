// A production laid out for the stripboard reports: the strips fixture's main unit, calendar
// (03/03/2025) and boards, plus a board "Main" and the rows the reports read: shoot days with
// accounting numbers, strips with a heading (INT. set), scenes, cast, extras and notes.

#pragma once

#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "support/files/strips_fixture.h"

#include <QString>

namespace tarvo::test {

class ReportBoardFixture : public StripsFixture {
public:
    ReportBoardFixture();

    kestrin::StripBoardPtr board(const QString& boardUUID);
    kestrin::StripBoardDayPtr day(const QString& dayUUID);

    QString mainBoard;

    // A shoot day of the board with its accounting day number.
    QString addShootDay(const QString& board, qint64 phaseDayNumber, qint64 accountingDayNumber);
    // A scene strip titled `title` with an "INT." heading at `set`, eighths and the given scenes.
    kestrin::StripPtr addSceneStrip(const QString& title, const QString& set, qint64 eighths,
                                    const QStringList& sceneNumbers, const QString& description);
    QString addCharacter(const QString& number, const QString& name);
    void castInStrip(const QString& stripUUID, const QString& characterUUID);
    QString addExtraType(const QString& title);
    void addExtraToStrip(const QString& stripUUID, const QString& extraTypeUUID, qint64 quantity);
    void addNote(const QString& entityUUID, const QString& text);
    void setSetting(const QString& key, const QString& value);

private:
    QString m_intUUID;
    qint64 m_sceneSortOrder = 0;
};

}  // namespace tarvo::test
