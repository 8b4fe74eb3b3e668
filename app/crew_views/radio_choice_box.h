// A framed group of radio buttons, each standing for a stored code: the notify method and the
// sides size of the person editors. A code no button stands for shows no button on.

#pragma once

#include <QGroupBox>
#include <QString>
#include <utility>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace tarvo {

// Turns on the button of `group` whose id is `code` and every other off (none on for a code no
// button stands for), though the group is exclusive.
void checkButtonWithId(QButtonGroup& group, qint64 code);

// Main thread only.
class RadioChoiceBox : public QGroupBox {
    Q_OBJECT

public:
    // The buttons in order, each a code and its caption.
    RadioChoiceBox(const QString& title, const std::vector<std::pair<qint64, QString>>& choices,
                   QWidget* parent = nullptr);

    // Turns on the button of `code`, or none.
    void setCode(qint64 code);
    // The code of the button on; 0 when none is.
    qint64 code() const;
    QRadioButton* button(qint64 code) const;

Q_SIGNALS:
    // A button was clicked; the box shows it on until setCode says otherwise.
    void codeClicked(qint64 code);

private:
    QButtonGroup* m_group = nullptr;
};

}  // namespace tarvo
