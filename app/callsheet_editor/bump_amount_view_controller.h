// The sheet that edits the amount of one bump applied to a scheduled person, rewriting it in the
// form of the bump's type: three decimals for a multiplier or percentage, currency text for a
// fixed amount. It writes no data and never closes itself: the opener stores the amount.

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class BumpAmountViewController;

class BumpAmountViewDelegate {
public:
    virtual ~BumpAmountViewDelegate() = default;
    virtual void bumpAmountViewWantsToCancel(BumpAmountViewController* picker) = 0;
    virtual void bumpAmountViewWantsToSave(BumpAmountViewController* picker) = 0;
};

// Main thread only.
class BumpAmountViewController : public QWidget {
    Q_OBJECT

public:
    explicit BumpAmountViewController(QWidget* parent = nullptr);

    void setDelegate(BumpAmountViewDelegate* delegate) { m_delegate = delegate; }
    qint64 bumpType() const { return m_bumpType; }
    void setBumpType(qint64 bumpType) { m_bumpType = bumpType; }

    // The amount field ended editing: rewritten in its type's form, and Save enabled.
    void amountEditingFinished();
    void save();
    void cancel();

    QLabel* lblBumpTitle() const { return m_lblBumpTitle; }
    QLabel* lblType() const { return m_lblType; }
    QLineEdit* tfAmount() const { return m_tfAmount; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    BumpAmountViewDelegate* m_delegate = nullptr;
    qint64 m_bumpType = 0;
    QLabel* m_lblBumpTitle = nullptr;
    QLabel* m_lblType = nullptr;
    QLineEdit* m_tfAmount = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

}  // namespace tarvo
