// The PDF import options sheet.

#include "app/import/pdf_import_sheet.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/string_utilities.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Asks for the starting page and password of a PDF and hands them on by a signal. The text of the
// page field goes through fromText, which gives back both the number to show and, from 1 up, the
// page to use; "0" gives shownText "0" and no page. proceed then either emits the choice and ends
// the sheet, or leaves it open with an alert at the field. Cancel ends it with 0 and emits
// nothing.
PDFStartingPage PDFStartingPage::fromText(const QString& text) {
    const qint64 number = kestrin::intValue(text);
    PDFStartingPage result;
    result.shownText = QString::number(number);
    if (number >= 1) {
        result.page = number;
    }
    return result;
}

PDFImportSheet::PDFImportSheet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PDFImportWindowController"));
    setWindowTitle(tr("Import PDF"));
    setWindowModality(Qt::WindowModal);
    // The sheet deletes itself when it closes, so it has to be made with new, and its fields must
    // not be read afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_tfPage = new QLineEdit(QStringLiteral("1"), this);
    m_tfPage->setObjectName(QStringLiteral("tfPage"));
    NumberFieldLimit::watch(m_tfPage);
    m_tfPassword = new QLineEdit(this);
    m_tfPassword->setObjectName(QStringLiteral("tfPassword"));
    m_tfPassword->setEchoMode(QLineEdit::Password);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdProceed = new QPushButton(tr("Proceed"), this);
    m_cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    m_cmdProceed->setDefault(true);
    // 0 is the answer for no page chosen; the pages that Proceed accepts start at 1.
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_cmdProceed, &QPushButton::clicked, this, &PDFImportSheet::proceed);

    auto* form = new QFormLayout;
    form->addRow(tr("The script starts on page:"), m_tfPage);
    form->addRow(tr("Password (if any):"), m_tfPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdProceed);
    auto* root = new QVBoxLayout(this);
    root->addLayout(form);
    root->addLayout(buttons);
}

QString PDFImportSheet::password() const {
    return m_tfPassword->text();
}

void PDFImportSheet::proceed() {
    const PDFStartingPage start = PDFStartingPage::fromText(m_tfPage->text());
    // Written back before the check, so the user sees the number that was judged, also when it is
    // refused.
    m_tfPage->setText(start.shownText);
    if (start.page) {
        // Emitted before done, while the fields still exist, and with the password passed along,
        // so a listener need not come back to the sheet for it.
        Q_EMIT startingPageChosen(*start.page, password());
        done(static_cast<int>(*start.page));
        return;
    }
    // This path does not call done: the sheet stays open with its password, and the user can
    // correct the page.
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, tr("PDF Page"),
                                          tr("The starting page number must be greater than 0."),
                                          tr("OK"), QString(), QString(), 1, 0);
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    alert->showInPopover(m_tfPage);
}

}  // namespace tarvo
