// What the windows of the character views share: the white window background, the messages they
// show through their document's services, and a yes/no question in a popover at a list row.

#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace tarvo {

class AlertViewControllerDelegate;
class Document;

void makeWindowWhite(QWidget* window);
// The application's message when the window has a document; logged otherwise.
void showWindowMessage(Document* document, const QString& title, const QString& message);
// A "No"/"Yes" question named `name` beside the middle of the row, answered to the delegate.
void askAtRow(const QString& name, const QString& title, const QString& message,
              AlertViewControllerDelegate* delegate, QAbstractItemView* view,
              const QModelIndex& row);

}  // namespace tarvo
