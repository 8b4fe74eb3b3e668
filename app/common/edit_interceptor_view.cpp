#include "app/common/edit_interceptor_view.h"

#include <QAction>
#include <QKeySequence>

namespace tarvo {

EditInterceptorView::EditInterceptorView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // The shortcuts reach it only while the focus is within it and no inner control took them.
    auto* cutAction = new QAction(this);
    cutAction->setShortcut(QKeySequence::Cut);
    cutAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(cutAction, &QAction::triggered, this, &EditInterceptorView::cut);
    addAction(cutAction);
    auto* pasteAction = new QAction(this);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteAction, &QAction::triggered, this, &EditInterceptorView::paste);
    addAction(pasteAction);
}

void EditInterceptorView::cut() {
    if (m_delegate && m_delegate->editInterceptorAnyThingToCut(this)) {
        m_delegate->editInterceptorWantsToCut(this);
    }
}

void EditInterceptorView::paste() {
    if (m_delegate && m_delegate->editInterceptorAnythingToPaste(this)) {
        m_delegate->editInterceptorWantsToPaste(this);
    }
}

}  // namespace tarvo
