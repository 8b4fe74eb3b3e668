// A production file for the call-sheet window tests: the main unit's stripboard "Main Unit" in
// the production phase "Principal", on a calendar whose phase starts on Monday 6 January 2025,
// with shoot days added per test. The file's owner is the current user until a test changes it.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "kestrin/records/strip_board_day.h"
#include "support/files/production_file.h"

#include <QString>

namespace tarvo::test {

// A window for a pane under test: the production and the permission it answers.
class TestPaneHost : public CallSheetPaneHost {
public:
    explicit TestPaneHost(kestrin::Production* production = nullptr) : m_production(production) {}
    bool canManageCallSheet() const override { return manager; }
    kestrin::StripBoardDayPtr stripBoardDay() const override { return nullptr; }
    kestrin::StripBoardPtr stripBoard() const override { return nullptr; }
    kestrin::Production* production() const override { return m_production; }
    Document* document() const override { return nullptr; }
    bool performSegue(const QString&, CallSheetPane*, const QVariant&) override { return false; }
    QWidget* callSheetWidget() override { return nullptr; }
    bool manager = true;

private:
    kestrin::Production* m_production;
};

class CallSheetEditorFixture {
public:
    CallSheetEditorFixture();

    kestrin::Production& production() { return m_file.production(); }
    ProductionFile& file() { return m_file; }

    // A day of the board; returns the cached record.
    kestrin::StripBoardDayPtr addDay(qint64 phaseDayNumber, qint64 accountingDayNumber,
                                     const QString& title = QString());
    // A version of the day made at `versionDateTime` ("MM/dd/yyyy HH:mm:ss").
    QString addVersion(const QString& dayUUID, const QString& versionDateTime);
    // Makes a new participant (not the file owner) the current user, holding `roleType` (0: none)
    // in `unitUUID` (the board's unit when empty).
    void becomeParticipantWithRole(qint64 roleType, const QString& unitUUID = QString());
    // Another unit of the production.
    QString addUnit(const QString& title);

    QString unitUUID;
    QString phaseUUID;
    QString calendarUUID;
    QString stripBoardUUID;

private:
    ProductionFile m_file;
};

}  // namespace tarvo::test
