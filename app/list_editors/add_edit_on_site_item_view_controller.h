// The sheet in which the on-site items list asks for the title of a new item or a new title of an
// existing one. It only collects the title: the list checks it, stores it and closes the sheet.

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEditOnSiteItemViewController;

class AddEditOnSiteItemViewDelegate {
public:
    virtual ~AddEditOnSiteItemViewDelegate() = default;
    virtual void addEditOnSiteItemViewWantsToCancel(AddEditOnSiteItemViewController* sheet) = 0;
    // The list reads tfTitle(); the sheet stays open until the list closes it.
    virtual void addEditOnSiteItemViewWantsToSave(AddEditOnSiteItemViewController* sheet) = 0;
};

// Main thread only.
class AddEditOnSiteItemViewController : public QWidget {
    Q_OBJECT

public:
    // Adding when `addingNewOnSiteItem`, else editing the item titled `title`.
    AddEditOnSiteItemViewController(bool addingNewOnSiteItem, const QString& title,
                                    QWidget* parent = nullptr);

    void setDelegate(AddEditOnSiteItemViewDelegate* delegate) { m_delegate = delegate; }
    bool addingNewOnSiteItem() const { return m_addingNewOnSiteItem; }

    void save();
    void cancel();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    AddEditOnSiteItemViewDelegate* m_delegate = nullptr;
    bool m_addingNewOnSiteItem;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

}  // namespace tarvo
