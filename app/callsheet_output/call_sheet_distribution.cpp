// The distribution of a call sheet: status, summary, PDF, e-mail, list and companion-app file.

#include "app/callsheet_output/call_sheet_distribution.h"

#include "app/callsheet_output/call_sheet_file_writer.h"
#include "app/callsheet_output/call_sheet_recipients.h"
#include "app/callsheet_output/report_call_sheet_distribution.h"
#include "app/reports/report_output_folder.h"
#include "brannock/scripting/mail_hand_off.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/attachment.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarvo {

QString CallSheetDistribution::message(qint64 paper, qint64 email, qint64 app) {
    QString text;
    if (paper >= 1) {
        text += kestrin::localizedString("You will need to print %1 paper copies.").arg(paper);
        if (email >= 1) {
            text += QLatin1Char('\n');
        }
    }
    if (email >= 1) {
        text += kestrin::localizedString("An email will be opened that includes %1 participants.")
                    .arg(email);
    }
    if (app >= 1) {
        if (!text.isEmpty()) {
            text += QLatin1Char('\n');
        }
        text += kestrin::localizedString(
                    "The call sheet info will be uploaded for anyone using the Call Sheet "
                    "app and be sure to upload project updates for anyone using Tarvo.\n\n"
                    "You have %1 data sharing participants.")
                    .arg(app);
    }
    text += kestrin::localizedString(
        "\n\nA distribution list will be generated\nso you'll know who is getting a "
        "paper copy.");
    return text;
}

QString CallSheetDistribution::mailFailureMessage(const QStringList& recipients,
                                                  const QString& error) {
    return kestrin::localizedString("%1\n\nThe email message did not reach:\n%2")
        .arg(error, recipients.join(QLatin1Char('\n')));
}

QString CallSheetDistribution::savePDFToFile(kestrin::Production& production,
                                             const QString& attachmentUUID) {
    const auto attachment =
        attachmentUUID.isEmpty()
            ? nullptr
            : kestrin::getRecordForUUID<kestrin::Attachment>(production, attachmentUUID);
    if (!attachment) {
        return {};
    }
    QString name = attachment->fileName();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = ReportOutputFolder::pathForFile(name.section(QLatin1Char('/'), -1));
    // A PDF was never stored when the row holds no bytes.
    const std::optional<QByteArray> bytes = kestrin::getObject(*attachment);
    if (path.isEmpty() || !bytes || bytes->isEmpty()) {
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        return {};
    }
    return path;
}

CallSheetDistribution::Outcome CallSheetDistribution::distribute(
    kestrin::Production& production, const kestrin::CallSheetPtr& callSheetPtr,
    const QString& callSheetTitle, const Hooks& hooks) {
    Outcome outcome;
    if (!callSheetPtr) {
        return outcome;
    }
    kestrin::CallSheet& callSheet = *callSheetPtr;
    const QString title = kestrin::localizedString(kTitle);
    const auto tell = [&](const QString& text) {
        if (hooks.showMessage) {
            hooks.showMessage(title, text);
        }
    };
    kestrin::UnitOfWork work(production);
    if (!kestrin::markCallSheetDistributed(callSheetPtr, work) || !work.commit()) {
        work.rollback();
        tell(kestrin::localizedString("The call sheet's status could not be saved."));
        return outcome;
    }
    const QString dayUUID = callSheet.stripBoardDayUUID();
    const auto recipients = CallSheetRecipients::forStripBoardDay(production, dayUUID);
    using Way = CallSheetRecipients::Way;
    outcome.paper = CallSheetRecipients::count(recipients, Way::Paper);
    outcome.email = CallSheetRecipients::count(recipients, Way::Email);
    outcome.app = CallSheetRecipients::count(recipients, Way::App);
    outcome.message = message(outcome.paper, outcome.email, outcome.app);
    tell(outcome.message);

    outcome.pdfPath = savePDFToFile(production, callSheet.attachmentUUID());
    if (outcome.pdfPath.isEmpty()) {
        tell(kestrin::localizedString("The call sheet PDF could not be written."));
        return outcome;
    }
    if (outcome.paper >= 1 && hooks.openFile) {
        hooks.openFile(outcome.pdfPath);
    }
    if (outcome.email >= 1 && hooks.mail != nullptr) {
        const auto user = production.currentUser();
        QStringList addresses;
        QStringList names;
        QStringList addressed;
        for (const auto& recipient : recipients) {
            if (recipient.way == Way::Email) {
                addresses << recipient.emailAddress();
                names << recipient.fullName();
                addressed << QStringLiteral("%1 <%2>").arg(names.back(), addresses.back());
            }
        }
        const brannock::MailHandOffResult mailed = hooks.mail->sendEmailMessage(
            {user ? user->emailAddress() : QString()},
            {user ? kestrin::fullName(*user) : QString()}, addresses, names,
            brannock::callSheetMailSubject(callSheetTitle, callSheet.version()),
            QString::fromLatin1(brannock::kCallSheetMailBody), {outcome.pdfPath});
        if (!mailed.succeeded()) {
            tell(mailFailureMessage(addressed, mailed.error));
        }
    }
    if (hooks.printList) {
        outcome.listPath = hooks.printList([&](const kestrin::MasterReportSettingPtr& settings) {
            return std::make_unique<ReportCallSheetDistribution>(production, dayUUID,
                                                                 callSheetTitle, settings);
        });
        if (outcome.listPath.isEmpty()) {
            return outcome;
        }
    }
    if (outcome.app >= 1) {
        const QString fileName = kestrin::stringWithUUID();
        const QString path = QDir(hooks.documentsFolder).filePath(fileName);
        CallSheetFileWriter writer(production, callSheet);
        if (!writer.write(path)) {
            tell(kestrin::localizedString("The call sheet file could not be written: %1")
                     .arg(writer.errorString()));
            return outcome;
        }
        outcome.callSheetFilePath = path;
        if (hooks.startUpload) {
            hooks.startUpload(path, fileName);
        }
    }
    return outcome;
}

}  // namespace tarvo
