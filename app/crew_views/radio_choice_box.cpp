/*
 * Builds one radio button per code and uses the code itself as the button's id in the group, so
 * showing, reading and reporting a choice need no separate table. Clicks go out through
 * codeClicked, while setCode stays silent because idClicked does not answer to setChecked.
 */
#include "app/crew_views/radio_choice_box.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace tarvo {

RadioChoiceBox::RadioChoiceBox(const QString& title,
                               const std::vector<std::pair<qint64, QString>>& choices,
                               QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    for (const auto& [code, caption] : choices) {
        auto* button = new QRadioButton(caption, this);
        // Ids are ints, so a code has to fit one, and it must not be -1, which makes Qt pick an id
        // itself.
        m_group->addButton(button, static_cast<int>(code));
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(m_group, &QButtonGroup::idClicked, this,
            [this](int code) { Q_EMIT codeClicked(code); });
}

void checkButtonWithId(QButtonGroup& group, qint64 code) {
    // An exclusive group keeps one button on; it is lifted to turn them all off.
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(group.id(button) == code);
    }
    group.setExclusive(exclusive);
}

void RadioChoiceBox::setCode(qint64 code) {
    checkButtonWithId(*m_group, code);
}

qint64 RadioChoiceBox::code() const {
    // checkedId is -1 when no button is on.
    return m_group->checkedId() < 0 ? 0 : m_group->checkedId();
}

QRadioButton* RadioChoiceBox::button(qint64 code) const {
    return qobject_cast<QRadioButton*>(m_group->button(static_cast<int>(code)));
}

}  // namespace tarvo
