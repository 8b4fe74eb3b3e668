// Shared parts of the character views' windows.

#include "app/characters/character_window_chrome.h"

#include "app/characters/tr.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tarvo {

// Gives the character views' windows their background, list layout, messages and delete questions.
// A delete takes two steps: askAtRow asks and hands the clicked button to a callback, and
// deleteOnYes takes such a button together with the key of the record in question. Between the
// two, the key is kept by the caller.
void makeWindowWhite(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
}

void layOutSearchedList(QWidget* window, QWidget* search, QWidget* list, QPushButton* add,
                        QPushButton* remove) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(search);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
}

void showWindowMessage(Document* document, const QString& title, const QString& message) {
    if (document) {
        document->services().showMessage(title, message);
    } else {
        qWarning("%s: %s", qPrintable(title), qPrintable(message));
    }
}

void askAtRow(const QString& name, const QString& title, const QString& message,
              std::function<void(AlertAnswer button)> answer, QAbstractItemView* view,
              const QModelIndex& row) {
    auto* alert =
        new AlertViewController(name, title, message, characters::Tr::tr("No"),
                                characters::Tr::tr("Yes"), QString(), 1, 1, view->window());
    alert->setAnswer([alert, answer = std::move(answer)](AlertAnswer button) {
        // Dismissed first, so that an answer which opens a message of its own does not find this
        // question still showing.
        alert->dismiss();
        if (answer) {
            answer(button);
        }
    });
    // visualRect is in viewport coordinates, so the popover is anchored to the viewport and not to
    // the view.
    const QRect rect = view->visualRect(row);
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(rect), view->viewport());
}

bool deleteOnYes(AlertAnswer button, QString& pendingKey, Document* document,
                 const QString& windowClass, const std::function<bool(const QString& key)>& remove,
                 const QString& title, const QString& failure) {
    // Taking the key empties the caller's copy, so it serves once: with "K7" pending, a "Yes"
    // deletes K7, and a second "Yes" finds an empty key and returns false.
    const QString key = std::exchange(pendingKey, QString());
    if (button != AlertAnswer::Second || key.isEmpty()) {
        return false;
    }
    if (document) {
        // Closed before the delete, so that no editor stays open on a removed record; it remains
        // closed if the delete then fails.
        document->closeWindow(windowClass, key);
    }
    if (!remove(key)) {
        showWindowMessage(document, title, failure);
        return false;
    }
    return true;
}

}  // namespace tarvo
