// The bump row: multipliers and percentages with three decimals, fixed amounts as currency.

#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

CallSheetExtraBumpCellView::CallSheetExtraBumpCellView(kestrin::Production& production,
                                                       QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    m_lblBump = new QLabel(this);
    m_lblType = new QLabel(this);
    m_lblAmount = new QLabel(this);
    m_cmdEditBump = new QPushButton(tr("Edit"), this);
    layout->addWidget(m_lblBump, 2);
    layout->addWidget(m_lblType, 1);
    layout->addWidget(m_lblAmount, 1);
    layout->addWidget(m_cmdEditBump);
    connect(m_cmdEditBump, &QPushButton::clicked, this, &CallSheetExtraBumpCellView::editBump);
}

// The numbers 1 to 3 must keep the same meaning here and in amountText(). The default also serves
// 0, which setEntityBump() passes when the bump record is not found.
QString CallSheetExtraBumpCellView::typeName(qint64 bumpType) {
    switch (bumpType) {
        case 1:
            return tr("Multiplier");
        case 2:
            return tr("Percentage");
        case 3:
            return tr("Fixed Amount");
        default:
            return {};
    }
}

// An amount of 1.5 reads "1.500" for types 1 and 2, with no percent sign added. asprintf() ignores
// the locale, so the decimal separator is a point everywhere.
QString CallSheetExtraBumpCellView::amountText(qint64 bumpType, float amount) {
    switch (bumpType) {
        case 1:
        case 2:
            return QString::asprintf("%.03f", double(amount));
        case 3:
            return kestrin::currencyStringFromFloat(amount);
        default:
            return {};
    }
}

// This name hides QWidget::show(), so code holding the row by its own type has to use setVisible()
// or go through a QWidget pointer.
void CallSheetExtraBumpCellView::show(const QString& title, qint64 bumpType, float amount) {
    // A type other than 1, 2 or 3 clears the type and amount: left as they were, a row given a
    // second bump would show the first one's type and amount as this one's.
    m_lblBump->setText(title);
    m_lblType->setText(typeName(bumpType));
    m_lblAmount->setText(amountText(bumpType, amount));
}

// The title and type come from the bump record that the entity bump refers to, but the amount is
// the entity bump's own. If the bump is missing, the title, type and amount all go blank.
void CallSheetExtraBumpCellView::setEntityBump(const kestrin::EntityBumpPtr& entityBump) {
    m_entityBump = entityBump;
    if (!entityBump) {
        return;
    }
    const auto bump =
        kestrin::getRecordForUUID<kestrin::Bump>(m_production, entityBump->bumpUUID());
    show(bump ? bump->title() : QString(), bump ? bump->bumpType() : 0, entityBump->amount());
}

// Shows the amount kept on the bump itself, unlike setEntityBump().
void CallSheetExtraBumpCellView::setBump(const kestrin::BumpPtr& bump) {
    m_bump = bump;
    if (bump) {
        show(bump->title(), bump->bumpType(), bump->bumpAmount());
    }
}

// The row passes itself along, so the delegate can ask entityBump() which one to edit.
void CallSheetExtraBumpCellView::editBump() {
    if (m_delegate) {
        m_delegate->callSheetExtraBumpCellWantsToEditBump(this);
    }
}

}  // namespace tarvo
