// What a sharing job shows, for its tests: every alert noted as "title: message", the rest
// ignored.

#pragma once

#include "app/online/sharing_job.h"

#include <QStringList>

namespace tarvo::test {

// `alerts` outlives the job.
inline SharingJobUi recordingJobUi(QStringList& alerts) {
    SharingJobUi ui;
    ui.showProgress = [](const QString&) {};
    ui.setProgressMessage = [](const QString&) {};
    ui.dismissProgress = [] {};
    ui.alert = [&alerts](const QString& title, const QString& message, SharingAlertPlace,
                         const QString&) { alerts.append(title + QStringLiteral(": ") + message); };
    ui.modalAlert = [&alerts](const QString& title, const QString& message) {
        alerts.append(title + QStringLiteral(": ") + message);
    };
    ui.hideUploadIndicator = [] {};
    ui.hideDownloadIndicator = [] {};
    ui.finished = [](bool) {};
    ui.reopen = [] {};
    return ui;
}

}  // namespace tarvo::test
