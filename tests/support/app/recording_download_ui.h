// What a production's download shows, for its tests: every alert noted as "title: message", each
// file opened noted by its path, the progress ignored.

#pragma once

#include "app/online/project_download.h"

#include <QStringList>

namespace tarvo::test {

// `told` and `opened` outlive the download; `offerCancel` as the sheet's (empty: none).
inline ProjectDownload::Ui recordingDownloadUi(QStringList& told, QStringList& opened,
                                               CancelOffer offerCancel = {}) {
    ProjectDownload::Ui ui;
    ui.setProgressMessage = [](const QString&) {};
    ui.dismissProgress = [] {};
    ui.alert = [&told](const QString& title, const QString& message) {
        told.append(title + QStringLiteral(": ") + message);
    };
    ui.open = [&opened](const QString& path) { opened.append(path); };
    ui.offerCancel = std::move(offerCancel);
    return ui;
}

}  // namespace tarvo::test
