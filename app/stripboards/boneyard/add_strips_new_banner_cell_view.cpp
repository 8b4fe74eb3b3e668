/*
 * Lays three line edits side by side and, when editing of the middle one ends, puts its text back
 * in another form.
 */
#include "app/stripboards/boneyard/add_strips_new_banner_cell_view.h"

#include "app/shell/dialogs/number_field_limit.h"
#include "app/stripboards/styles/white_background.h"
#include "kestrin/core/string_utilities.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarvo {

AddStripsNewBannerCellView::AddStripsNewBannerCellView(QWidget* parent) : QWidget(parent) {
    giveWhiteBackground(*this);
    auto* layout = new QHBoxLayout(this);
    m_title = new QLineEdit(this);
    m_duration = new QLineEdit(this);
    NumberFieldLimit::watch(m_duration);
    m_description = new QLineEdit(this);
    // The duration has stretch 0 and keeps its own width; the title and description share the
    // spare width 2 to 3.
    layout->addWidget(m_title, 2);
    layout->addWidget(m_duration, 0);
    layout->addWidget(m_description, 3);
    // The signal comes with Return or when the focus leaves, so nothing is rewritten between
    // keystrokes.
    connect(m_duration, &QLineEdit::editingFinished, this,
            &AddStripsNewBannerCellView::durationEditingEnded);
}

void AddStripsNewBannerCellView::durationEditingEnded() {
    m_duration->setText(
        kestrin::stringWithHoursMinutes(kestrin::longLongValue(m_duration->text())));
}

}  // namespace tarvo
