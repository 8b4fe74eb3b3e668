// The questions and messages of the actor and extra-type editors: one alert at a time in a popover
// beside a control or a list row; a click closes it, then the editor answers by the alert's name.

#pragma once

#include "app/shell/dialogs/alert_answer.h"

#include <QPointer>
#include <QString>
#include <functional>

class QListView;
class QWidget;

namespace tarvo {

class Popover;

// Closes the editor's earlier popover and shows the alert (button 2 empty for a message) beside
// `at`, keeping its popover in `popover`; `answered` runs while `owner` lives.
void showEditorAlert(QPointer<Popover>& popover, QWidget* owner, QWidget* at, const QString& name,
                     const QString& title, const QString& message, const QString& button1,
                     const QString& button2, std::function<void(AlertAnswer button)> answered);
// The same beside `row` of `list`: a strip one point high and as wide as the row, through its
// vertical middle.
void showEditorAlertAtRow(QPointer<Popover>& popover, QWidget* owner, QListView* list, int row,
                          const QString& name, const QString& title, const QString& message,
                          const QString& button1, const QString& button2,
                          std::function<void(AlertAnswer button)> answered);

}  // namespace tarvo
