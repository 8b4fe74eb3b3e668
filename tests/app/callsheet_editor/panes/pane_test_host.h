// What the pane tests need of a call-sheet window: a host that answers the pane contract from a
// real production file, a shoot day row, and a place for the panes' screenshots.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "support/files/production_file.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tarvo::test {

class PaneTestHost : public CallSheetPaneHost {
public:
    explicit PaneTestHost(ProductionFile& file) : m_file(&file) {}

    bool canManageCallSheet() const override { return mayManage; }
    kestrin::StripBoardDayPtr stripBoardDay() const override { return day; }
    kestrin::StripBoardPtr stripBoard() const override { return board; }
    kestrin::Production* production() const override { return &m_file->production(); }
    Document* document() const override { return nullptr; }
    QWidget* callSheetWidget() override { return &m_window; }
    bool performSegue(const QString& identifier, CallSheetPane* pane,
                      const QVariant& sender) override;
    void callSheetActorCellWantsToNotifyScheduledActorUUID(
        const QString& scheduledActorUUID) override {
        notifiedScheduledActors << scheduledActorUUID;
    }

    // Inserts the shoot day "d1" (sunrise 06:05:00) and makes it the host's day.
    kestrin::StripBoardDayPtr addDay();
    // Hands the pane the host and the day, as the window does.
    void show(CallSheetPane& pane, int usingViewFor = 0);

    bool mayManage = true;
    kestrin::StripBoardPtr board;  // none unless a test names one
    kestrin::StripBoardDayPtr day;
    QStringList segues;
    QStringList notifiedScheduledActors;  // the Notify requests of cast and extras rows

private:
    ProductionFile* m_file;
    QWidget m_window;
};

}  // namespace tarvo::test
