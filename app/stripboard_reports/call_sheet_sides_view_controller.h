// The Sides tab of the call-sheet window: the day's sides log, and the buttons that make sides:
// one-off sides (full page or two-up) for the user, sides for the people chosen in the picker,
// and the same for the day's cover-set scenes. The files open in the default viewer; each copy
// that was written is logged.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/stripboard_reports/select_sides_view_controller.h"
#include "app/stripboard_reports/sides_run.h"
#include "kestrin/callsheet/sides_recipients.h"
#include "kestrin/records/call_sheet.h"

#include <QPointer>

class QButtonGroup;
class QListView;
class QPushButton;

namespace tarvo {

class ApplicationServices;
class SidesLogModel;

// Main thread only.
class CallSheetSidesViewController : public CallSheetPane {
    Q_OBJECT

public:
    explicit CallSheetSidesViewController(QWidget* parent = nullptr);
    ~CallSheetSidesViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;
    void refreshSidesLog();

    // The four buttons' action; `sender` is one of them.
    void generateSides(QPushButton* sender);
    // The picker's Proceed: the chosen people's sides, the alert, the distribution list.
    void proceedWithChosenSides();

    QButtonGroup* segMethod() const { return m_segMethod; }
    QButtonGroup* segOrder() const { return m_segOrder; }
    QListView* tvSides() const { return m_tvSides; }
    SidesLogModel* sidesLogs() const { return m_sidesLogs; }
    QPushButton* cmdCoverSetStrips() const { return m_cmdCoverSetStrips; }
    QPushButton* cmdGenerateSides() const { return m_cmdGenerateSides; }
    QPushButton* cmdOneOff() const { return m_cmdOneOff; }
    QPushButton* cmdOneOffFullSize() const { return m_cmdOneOffFullSize; }
    SelectSidesViewController* picker() const { return m_picker; }

private:
    ApplicationServices* services() const;
    SidesRunRequest request() const;
    // The request with the version's call sheet in front, after the call sheet's page set-up.
    // The version must outlive the run.
    SidesRunRequest requestWithCallSheet(const kestrin::CallSheetPtr& version) const;
    // The modal "messageOnly" alert with its one button "Ok", through the application; run here
    // when the tab has none.
    void tell(const QString& title, const QString& message) const;
    void openFiles(const QStringList& files) const;

    QButtonGroup* m_segMethod = nullptr;
    QButtonGroup* m_segOrder = nullptr;
    QListView* m_tvSides = nullptr;
    SidesLogModel* m_sidesLogs = nullptr;
    QPushButton* m_cmdCoverSetStrips = nullptr;
    QPushButton* m_cmdGenerateSides = nullptr;
    QPushButton* m_cmdOneOff = nullptr;
    QPushButton* m_cmdOneOffFullSize = nullptr;
    QPointer<SelectSidesViewController> m_picker;
    kestrin::SidesRecipients m_recipients;
    bool m_generatingSidesForCoverSets = false;
};

}  // namespace tarvo
