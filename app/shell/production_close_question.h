// The close of a production's main window: the "Close Project" question while the production
// is open, and, once it is answered Yes or the production is gone, the document's close with every
// window of it. Any main window of a production closes this one way.

#pragma once

#include "app/shell/dialogs/alert_answer.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QCloseEvent;
class QWidget;

namespace tarvo {

class Document;

// The alert's name.
inline constexpr char kCloseProductionAlert[] = "CloseProject";

// From the window's closeEvent: lets the close through (closing the document) when the window may
// close or shows no production; otherwise ignores it and asks the question as a sheet of the
// window; a click dismisses the sheet, then calls `answer` with the clicked button.
void closeProductionWindow(QWidget& window, QCloseEvent* event, Document* document,
                           bool hasProduction, bool& windowShouldClose,
                           std::function<void(AlertAnswer button)> answer);
// The window's answer to the question: Yes (button 2) closes every window of the document and
// then the window itself; any other answer keeps them open and tells the document.
void closeProductionWindowAnswered(QWidget& window, AlertAnswer button, Document* document,
                                   bool& windowShouldClose);

}  // namespace tarvo
