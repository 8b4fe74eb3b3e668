/*
 * Closing an open production takes two passes through the window's closeEvent. The first refuses
 * the event and shows a sheet; a Yes sets `windowShouldClose` and closes the window again, and the
 * second pass finds the flag set and accepts. The flag is the caller's and links the two
 * functions, so both need the same one.
 */
#include "app/shell/production_close_question.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/tr.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

namespace tarvo {

void closeProductionWindow(QWidget& window, QCloseEvent* event, Document* document,
                           bool hasProduction, bool& windowShouldClose,
                           std::function<void(AlertAnswer button)> answer) {
    if (windowShouldClose || !hasProduction) {
        event->accept();
        if (document && !document->isClosed()) {
            // Set before the document closes, so a close event arriving during that call is
            // accepted without a question.
            windowShouldClose = true;
            document->close();
        }
        return;
    }
    event->ignore();
    const auto tr = [](const char* text) { return shell::Tr::tr(text); };
    auto* alert = new AlertViewController(
        QString::fromLatin1(kCloseProductionAlert), tr("Close Project"),
        tr("Are you sure you want to close this project?"), tr("No"), tr("Yes"), QString(), 1, 1);
    alert->setAnswer([alert, answer = std::move(answer)](AlertAnswer button) {
        alert->dismiss();
        if (answer) {
            answer(button);
        }
    });
    alert->presentAsSheet(&window);
}

void closeProductionWindowAnswered(QWidget& window, AlertAnswer button, Document* document,
                                   bool& windowShouldClose) {
    if (button != AlertAnswer::Second) {
        if (document) {
            document->declineClose();
        }
        return;
    }
    // Must precede both closes below, or the window would ask again.
    windowShouldClose = true;
    if (document) {
        document->closeAllWindows();
    }
    window.close();
}

}  // namespace tarvo
