// Sheets: window-modal dialogs that carry one content view and go away with it.

#include "app/shell/dialogs/sheet_host.h"

#include <QDialog>
#include <QVBoxLayout>

namespace tarvo {

namespace {

const char kSheetProperty[] = "tarvoSheetHost";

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
    sheet->open();
    return sheet;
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
