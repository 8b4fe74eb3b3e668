// Sheets: window-modal dialogs that carry one content view and go away with it.

#include "app/shell/dialogs/sheet_host.h"

#include <QDialog>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

const char kSheetProperty[] = "tarvoSheetHost";
// What a window frame's title bar holds beside its title: the icon, the buttons and margins.
constexpr int kTitleFrameAllowance = 140;

}  // namespace

QDialog* SheetHost::presentAsSheet(QWidget* content, QWidget* window) {
    auto* sheet = new QDialog(window ? window->window() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setProperty(kSheetProperty, true);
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
    auto* sheet = content ? qobject_cast<QDialog*>(content->parentWidget()) : nullptr;
    return sheet && sheet->property(kSheetProperty).toBool() ? sheet : nullptr;
}

void SheetHost::dismissSheet(QWidget* content) {
    if (QDialog* sheet = sheetOf(content)) {
        sheet->close();
    }
}

}  // namespace tarvo
