// The row of an add-strips list for a new banner: its title, its duration (minutes typed are
// shown as hours and minutes once editing ends) and its description. It writes nothing.

#pragma once

#include <QWidget>

class QLineEdit;

namespace tarvo {

class AddStripsNewBannerCellView : public QWidget {
    Q_OBJECT

public:
    explicit AddStripsNewBannerCellView(QWidget* parent = nullptr);

    QLineEdit* titleField() const { return m_title; }
    QLineEdit* durationField() const { return m_duration; }
    QLineEdit* descriptionField() const { return m_description; }
    // Rewrites the duration's minutes as hours and minutes ("90" becomes "1:30", text that is
    // no number "0:00").
    void durationEditingEnded();

private:
    QLineEdit* m_title = nullptr;
    QLineEdit* m_duration = nullptr;
    QLineEdit* m_description = nullptr;
};

}  // namespace tarvo
