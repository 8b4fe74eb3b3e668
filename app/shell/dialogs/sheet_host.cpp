// Sheets: window-modal dialogs that carry one content view and go away with it.

#include "app/shell/dialogs/sheet_host.h"

#include <QDialog>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

// What a window frame's title bar holds beside its title: the icon, the buttons and margins.
constexpr int kTitleFrameAllowance = 140;

// The dialog of a sheet. A sheet only its owner closes ignores Escape and a close request of the
// window system (both end in reject()) until the owner dismisses it.
class SheetDialog : public QDialog {
public:
    SheetDialog(QWidget* parent, SheetClosing closing) : QDialog(parent), m_closing(closing) {}

    void dismiss() {
        m_dismissing = true;
        close();
    }

    void reject() override {
        if (m_closing == SheetClosing::ByUserOrOwner || m_dismissing) {
            QDialog::reject();
        }
    }

private:
    SheetClosing m_closing;
    bool m_dismissing = false;
};

}  // namespace

QDialog* SheetHost::presentAsSheet(QWidget* content, QWidget* window, SheetClosing closing) {
    auto* sheet = new SheetDialog(window ? window->window() : nullptr, closing);
    if (closing == SheetClosing::ByOwnerOnly) {
        // A frame of its own choosing: a title, without the close button.
        sheet->setWindowFlags(
            (sheet->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
            ~Qt::WindowCloseButtonHint);
    }
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setWindowTitle(content->windowTitle());
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    content->show();
    fitWindowTitle(sheet);
    sheet->open();
    return sheet;
}

void SheetHost::fitWindowTitle(QDialog* dialog) {
    // A frame narrower than its title shows it cut ("Edit Cal…ar Phase"): the dialog is made wide
    // enough for the title in bold beside the frame's buttons.
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    dialog->setMinimumWidth(std::max(
        dialog->minimumSizeHint().width(),
        QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + kTitleFrameAllowance));
}

QDialog* SheetHost::sheetOf(const QWidget* content) {
    return content ? dynamic_cast<SheetDialog*>(content->parentWidget()) : nullptr;
}

void SheetHost::dismissSheet(QWidget* content) {
    if (QDialog* sheet = sheetOf(content)) {
        static_cast<SheetDialog*>(sheet)->dismiss();
    }
}

}  // namespace tarvo
