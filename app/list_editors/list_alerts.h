// The list editors' alerts in popovers: a message answered by its Ok, and the delete question
// beside a row whose Yes calls its act.

#pragma once

#include "app/shell/dialogs/popover.h"

#include <QString>
#include <functional>

class QListView;
class QWidget;

namespace tarvo {

// The one-button alert `name` beside `anchor`, owned by `owner`; its Ok gives `anchor` the focus
// unless `focusAnchor` is false (then it only closes).
Popover* showListMessage(QWidget* owner, const QString& name, const QString& title,
                         const QString& message, QWidget* anchor, bool focusAnchor = true);
// The alert `name` with No and Yes beside the row of `table`; Yes calls `onYes` while `owner`
// lives.
Popover* askListDelete(QWidget* owner, QListView* table, int row, const QString& name,
                       const QString& title, const QString& message, std::function<void()> onYes);

// The question `name` with Yes (the default) and No beside `anchor`; Yes calls `onYes` while
// `owner` lives.
Popover* askListQuestion(QWidget* owner, QWidget* anchor, const QString& name, const QString& title,
                         const QString& message, std::function<void()> onYes);

}  // namespace tarvo
