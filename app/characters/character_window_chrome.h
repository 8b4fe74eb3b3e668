// What the windows of the character views share: the white window background, the lists' layout
// with their search field and buttons, the messages they show through their document's services,
// and a yes/no question in a popover at a list row with the delete its "Yes" runs.

#pragma once

#include "app/shell/dialogs/alert_answer.h"

#include <QModelIndex>
#include <QString>
#include <functional>

class QAbstractItemView;
class QPushButton;
class QWidget;

namespace tarvo {

class Document;

void makeWindowWhite(QWidget* window);
// Lays a list window out: the search field over the list, the Add and Delete buttons under it at
// the left.
void layOutSearchedList(QWidget* window, QWidget* search, QWidget* list, QPushButton* add,
                        QPushButton* remove);
// The application's message when the window has a document; logged otherwise.
void showWindowMessage(Document* document, const QString& title, const QString& message);
// A "No"/"Yes" question named `name` beside the middle of the row; a click dismisses it, then
// calls `answer` with the button.
void askAtRow(const QString& name, const QString& title, const QString& message,
              std::function<void(AlertAnswer button)> answer, QAbstractItemView* view,
              const QModelIndex& row);
// The answer to a delete question about `pendingKey` (emptied here, whatever the answer): on
// "Yes" (button 2) closes the record's own window (of class `windowClass`) and runs `remove`; a
// failed delete shows `title` with `failure`. Whether the record was deleted.
bool deleteOnYes(AlertAnswer button, QString& pendingKey, Document* document,
                 const QString& windowClass, const std::function<bool(const QString& key)>& remove,
                 const QString& title, const QString& failure);

}  // namespace tarvo
