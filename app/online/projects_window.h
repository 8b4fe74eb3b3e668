// The projects window ("My Productions…"): the productions the Tarvo System holds for the
// logged-in user, fetched each time the window is shown. A refusal, or having none, is told in an
// alert beside the list; dismissing it closes the window.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/shown_alert.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class ApplicationServices;
class OnlineProjectsModel;
class ProgressSheet;
class ProjectDownload;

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
    // The Download button's action: the target file, then downloadProduction.
    void download();
    // The log-in, then the download of the selected project to `targetPath`; a target that is
    // open as a document is refused (the user is told) and never written.
    void downloadProduction(const QString& targetPath);
    // The download itself, after the log-in.
    void startDownload(const QString& targetPath, const QString& login, const QString& password);
    // "<title>.tarvo" without the characters a file name must not hold.
    static QString defaultFileName(const QString& title);

    OnlineProjectsModel* projects() const { return m_projects; }
    QListView* tvProjects() const { return m_tvProjects; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QPushButton* cmdDone() const { return m_cmdDone; }
    QPushButton* cmdDownload() const { return m_cmdDownload; }
    ProjectDownload* projectDownload() const { return m_download; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showAlert(const QString& message);
    // Dismissing any alert of the window closes the window.
    void showAlertAt(const QString& title, const QString& message, QWidget* anchor);

    ApplicationServices& m_services;
    OnlineProjectsModel* m_projects = nullptr;
    QListView* m_tvProjects = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdDone = nullptr;
    QPushButton* m_cmdDownload = nullptr;
    ProjectDownload* m_download = nullptr;
    std::unique_ptr<ProgressSheet> m_progress;
    ShownAlert m_shownAlert;
    // Set while a refused list waits for the device secret's renewal.
    QMetaObject::Connection m_waitingForRenewal;
};

}  // namespace tarvo
