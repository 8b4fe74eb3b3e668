// Distribute on the version sheet of an approved call sheet: stores the version as distributed,
// tells the user how many paper copies, e-mails and companion-app users there are, opens the PDF
// for printing, prepares one e-mail to every e-mail recipient, prints the distribution list and,
// for companion-app users, writes the call-sheet file and hands it to the upload. What it shows,
// opens and sends goes through the hooks given, so tests capture it and nothing is launched.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/master_report_setting.h"

#include <QString>
#include <functional>
#include <memory>

namespace brannock {
class MailHandOff;
}

namespace tarvo {

class PrintableReport;

// Main thread only.
class CallSheetDistribution {
public:
    // Prints the distribution list made by `makeList` (given the confirmed page settings) to
    // "CallSheetDistribution.pdf" and opens it; empty when the user cancelled the page set-up.
    using ListPrinter =
        std::function<QString(const std::function<std::unique_ptr<PrintableReport>(
                                  const kestrin::MasterReportSettingPtr&)>& makeList)>;

    struct Hooks {
        // An application-modal message with one "Ok" button.
        std::function<void(const QString& title, const QString& message)> showMessage;
        // Opens a file in the user's default viewer.
        std::function<void(const QString& path)> openFile;
        brannock::MailHandOff* mail = nullptr;
        ListPrinter printList;
        // Where the call-sheet file is written: the user's Documents folder.
        QString documentsFolder;
        // Starts the upload of the written call-sheet file (after the log-in); may be empty.
        std::function<void(const QString& filePath, const QString& fileName)> startUpload;
    };

    // What happened, for the caller and tests.
    struct Outcome {
        qint64 paper = 0;
        qint64 email = 0;
        qint64 app = 0;
        QString message;
        QString pdfPath;
        QString listPath;
        QString callSheetFilePath;
    };

    static constexpr char kTitle[] = "Distribute Call Sheet";
    // The distribution list opens a second after it is printed, once the mail has been handed on.
    static constexpr int kListOpenDelayMilliseconds = 1000;

    // The summary the user is shown before anything is sent.
    static QString message(qint64 paper, qint64 email, qint64 app);
    // The hand-off's error and the recipients ("Name <address>", one a line) the e-mail did not
    // reach: told, since a message no mail program opened would pass for sent. An e-mail handed
    // off is told nothing.
    static QString mailFailureMessage(const QStringList& recipients, const QString& error);

    // `callSheetTitle`: the heading of the call-sheet window, used in the subject and the list.
    static Outcome distribute(kestrin::Production& production,
                              const kestrin::CallSheetPtr& callSheet, const QString& callSheetTitle,
                              const Hooks& hooks);

    // Writes the version's PDF attachment under its own file name into the report folder; the
    // path, or empty when the version has no PDF or it could not be written.
    static QString savePDFToFile(kestrin::Production& production, const QString& attachmentUUID);
};

}  // namespace tarvo
