/*
 * Both slots take the same two steps, a question to the delegate and then the work, and pass this
 * view along so that one delegate can serve several.
 */
#include "app/common/edit_interceptor_view.h"

namespace tarvo {

EditInterceptorView::EditInterceptorView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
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
