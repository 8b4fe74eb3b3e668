// The projects window ("My Productions…"): the productions the Tarvo System holds for the
// logged-in user, fetched each time the window is shown. A refusal, or having none, is told in an
// alert beside the list; dismissing it closes the window.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class ApplicationServices;
class OnlineProjectsModel;

inline constexpr char kProjectsStoryboard[] = "TarvoSystemProjects";
inline constexpr char kProjectsWindowIdentifier[] = "tarvoSystemProjectsWindowController";

// Main thread only; made for each use by its opener (through the window registry).
class TarvoSystemProjectsWindow : public QDialog {
    Q_OBJECT

public:
    explicit TarvoSystemProjectsWindow(ApplicationServices& services, QWidget* parent = nullptr);
    ~TarvoSystemProjectsWindow() override;

    // Fetches the list from the service and shows it.
    void refreshProjectsList();
    // The Done button's action.
    void doneClicked();

    OnlineProjectsModel* projects() const { return m_projects; }
    QListView* tvProjects() const { return m_tvProjects; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QPushButton* cmdDone() const { return m_cmdDone; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showAlert(const QString& message);

    ApplicationServices& m_services;
    OnlineProjectsModel* m_projects = nullptr;
    QListView* m_tvProjects = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdDone = nullptr;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
