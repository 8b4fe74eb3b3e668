// The lock button of a list that can take in the saved records of the master database: a button
// showing a padlock, open while the saved records are listed and closed while they are not, in
// the text colour of the palette (the platform's lock template images, drawn).

#pragma once

#include <QIcon>
#include <QPushButton>

namespace tarvo {

// A padlock in the palette's text colour, its shackle closed or open.
QIcon lockIcon(bool locked, const QPalette& palette);

// Main thread only.
class LockButton : public QPushButton {
    Q_OBJECT

public:
    explicit LockButton(QWidget* parent = nullptr);

    // Shows the open padlock while unlocked, the closed one while locked.
    void setUnlocked(bool unlocked);
    bool isUnlocked() const { return m_unlocked; }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_unlocked = false;
};

}  // namespace tarvo
