// The add-scenes sheet: how many placeholder scenes to add (10 at first) and the number of the
// first one (the opener proposes it); Proceed refuses a missing count or first number in a message
// beside the field and hands the two numbers to the opener.

#pragma once

#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>

class QDialog;
class QLineEdit;

namespace tarvo {

class AddScenesSheet;
class Popover;

class AddScenesViewDelegate {
public:
    virtual ~AddScenesViewDelegate() = default;
    virtual void addScenesViewWantsToCancel(AddScenesSheet* sheet) = 0;
    virtual void addScenesViewWantsToAdd(AddScenesSheet* sheet, qint64 count,
                                         qint64 startingSceneNumber) = 0;
};

// Main thread only.
class AddScenesSheet : public QWidget {
    Q_OBJECT

public:
    explicit AddScenesSheet(qint64 startingSceneNumber, QWidget* parent = nullptr);

    void setDelegate(AddScenesViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void proceed();
    void cancel();

    QLineEdit* tfNumberOfScenes() const { return m_tfNumberOfScenes; }
    QLineEdit* tfStartingSceneNumber() const { return m_tfStartingSceneNumber; }
    Popover* popover() const { return m_popover; }

private:
    QLineEdit* m_tfNumberOfScenes = nullptr;
    QLineEdit* m_tfStartingSceneNumber = nullptr;
    QPointer<Popover> m_popover;
    AddScenesViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
