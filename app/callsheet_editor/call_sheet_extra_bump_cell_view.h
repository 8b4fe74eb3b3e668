// The row of a pay bump in the actor editors' bump tables: the bump's title, its type and the
// amount, and an edit button.

#pragma once

#include "kestrin/records/bump.h"
#include "kestrin/records/entity_bump.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetExtraBumpCellView;

class CallSheetExtraBumpCellDelegate {
public:
    virtual ~CallSheetExtraBumpCellDelegate() = default;
    virtual void callSheetExtraBumpCellWantsToEditBump(CallSheetExtraBumpCellView* cell) = 0;
};

class CallSheetExtraBumpCellView : public QWidget {
    Q_OBJECT

public:
    explicit CallSheetExtraBumpCellView(kestrin::Production& production, QWidget* parent = nullptr);

    // The type's name and the amount as the row shows them; both empty for a missing bump or an
    // unknown type.
    static QString typeName(qint64 bumpType);
    static QString amountText(qint64 bumpType, float amount);

    // Fill every label, so a reused row never keeps another bump's type or amount.
    void setEntityBump(const kestrin::EntityBumpPtr& entityBump);
    void setBump(const kestrin::BumpPtr& bump);
    void setDelegate(CallSheetExtraBumpCellDelegate* delegate) { m_delegate = delegate; }
    void editBump();

    const kestrin::EntityBumpPtr& entityBump() const { return m_entityBump; }
    QLabel* lblBump() const { return m_lblBump; }
    QLabel* lblType() const { return m_lblType; }
    QLabel* lblAmount() const { return m_lblAmount; }

private:
    void show(const QString& title, qint64 bumpType, float amount);

    kestrin::Production& m_production;
    kestrin::EntityBumpPtr m_entityBump;
    kestrin::BumpPtr m_bump;
    CallSheetExtraBumpCellDelegate* m_delegate = nullptr;
    QLabel* m_lblBump = nullptr;
    QLabel* m_lblType = nullptr;
    QLabel* m_lblAmount = nullptr;
    QPushButton* m_cmdEditBump = nullptr;
};

}  // namespace tarvo
