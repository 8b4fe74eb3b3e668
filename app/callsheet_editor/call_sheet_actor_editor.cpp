// The actor editors' shared controls and answers. The bump question keeps the key of the bump it
// asked about, so the answer acts on that bump whatever is selected by then.

#include "app/callsheet_editor/call_sheet_actor_editor.h"

#include "app/callsheet_editor/call_sheet_actor_pickers.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>

namespace tarvo {

// The pickers are built on *m_times, so m_times must stay declared before m_pickers. The right to
// change bumps is read once here for the buttons' visibility; deleteBump() asks for it again
// before acting.
CallSheetActorEditor::CallSheetActorEditor(kestrin::Production& production,
                                           const kestrin::ScheduledActorPtr& scheduledActor,
                                           QWidget* parent)
    : QWidget(parent),
      m_times(std::make_unique<CallSheetActorTimes>(production, scheduledActor)),
      m_pickers(new CallSheetActorPickers(*m_times, this)) {
    m_tvBumps = new QListWidget(this);
    m_cmdAddBump = new QPushButton(tr("Add Bump"), this);
    m_cmdDeleteBump = new QPushButton(tr("Delete Bump"), this);
    const bool mayChange = m_times->canChangeBumps();
    m_cmdAddBump->setVisible(mayChange);
    m_cmdDeleteBump->hide();
    connect(m_cmdAddBump, &QPushButton::clicked, this,
            [this] { m_pickers->selectBumps(m_cmdAddBump); });
    connect(m_cmdDeleteBump, &QPushButton::clicked, this, &CallSheetActorEditor::deleteBump);
    // The row is -1 when nothing is selected, which hides Delete.
    connect(m_tvBumps, &QListWidget::currentRowChanged, this,
            [this, mayChange](int row) { m_cmdDeleteBump->setVisible(mayChange && row >= 0); });
    connect(m_pickers, &CallSheetActorPickers::bumpsChanged, this,
            &CallSheetActorEditor::reloadBumps);
}

CallSheetActorEditor::~CallSheetActorEditor() {
    // Done here while m_times still exists. The pickers are a child object, deleted by the base
    // class only after this class's members are gone, so their own destructor must not use the
    // times.
    m_pickers->close();
    closePopover();
}

// Losing the focus ends editing just as Return does. The m_popover test keeps a second alert from
// opening over one that is already showing, and a read-only field is never rewritten.
void CallSheetActorEditor::watchTimeField(QLineEdit* field) {
    field->setProperty("tag", 1);
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        if (m_popover || field->isReadOnly()) {
            return;
        }
        // A plain pointer receives the alert, because m_popover is a QPointer. It is taken over
        // only if an alert was shown, so a valid time leaves the slot alone.
        Popover* shown = nullptr;
        CallSheetTimeField::endEditing(field, afterInvalidTime(field), &shown);
        if (shown) {
            m_popover = shown;
        }
    });
}

// The date lives in two forms: the stored text in m_contractSignedDate and the pickers, and the
// short local form in the field. The field is read-only, so the stored text can't drift from what
// is shown. Without an actor both start empty.
void CallSheetActorEditor::setUpContractDate(QLineEdit* field, QPushButton* pickButton) {
    field->setReadOnly(true);
    m_contractSignedDate = m_times->actor() ? m_times->actor()->contractSignedDate() : QString();
    m_pickers->setSelectedDate(m_contractSignedDate);
    field->setText(CallSheetActorPickers::shownDate(m_contractSignedDate));
    connect(pickButton, &QPushButton::clicked, this,
            [this, field] { m_pickers->selectDate(field); });
    // The pickers have already rewritten the field by the time this arrives; only the stored form
    // is left to keep.
    connect(m_pickers, &CallSheetActorPickers::dateSelected, this,
            [this](const QString& stored) { m_contractSignedDate = stored; });
}

void CallSheetActorEditor::reloadBumps() {
    CallSheetActorPickers::fillBumpList(m_tvBumps, *m_times, this);
    m_cmdDeleteBump->hide();
}

// The explicit clear() empties the slot at once, without waiting for the popover object to be
// destroyed.
void CallSheetActorEditor::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
    m_popover.clear();
}

// Any earlier popover is closed first, since m_popover is overwritten below. On the answer the
// alert goes, the slot is emptied, and only then does the focus move, so that ending an edit
// afterwards is not ignored because of a popover still in the slot.
void CallSheetActorEditor::showSaveAlert(const QString& name, const QString& message,
                                         QWidget* anchor, QWidget* focusOnAnswer) {
    closePopover();
    auto* alert = new AlertViewController(name, tr("Save Actor Times"), message, tr("Ok"),
                                          QString(), QString(), 1, 1);
    alert->setAnswer([alert, forget = CallSheetTimeField::emptySlot(this, m_popover),
                      focus = QPointer<QWidget>(focusOnAnswer)](AlertAnswer) {
        alert->dismiss();
        forget();
        if (focus) {
            focus->setFocus();
        }
    });
    m_popover = alert->showInPopover(anchor);
}

void CallSheetActorEditor::showSaveFailed() {
    showSaveAlert(AlertViewController::kMessageOnly,
                  tr("The actor's times could not be saved. Nothing was changed."), this);
}

// Builds what runs once the invalid-time alert is dismissed: the slot is always emptied, and the
// refused field gets the focus back only if the editor asked for it. The field is held by
// QPointer, as it may be gone by then.
CallSheetTimeField::AfterDismiss CallSheetActorEditor::afterInvalidTime(QWidget* field) {
    CallSheetTimeField::AfterDismiss forget = CallSheetTimeField::emptySlot(this, m_popover);
    if (!m_focusBackAfterInvalidTime) {
        return forget;
    }
    return [forget = std::move(forget), refused = QPointer<QWidget>(field)] {
        forget();
        if (refused) {
            refused->setFocus();
        }
    };
}

void CallSheetActorEditor::showInvalidTime(QWidget* field) {
    closePopover();
    m_popover = CallSheetTimeField::showInvalidTimeMessage(field, afterInvalidTime(field));
}

// Returns the entry from the current bumps, matched by key, not the one the cell holds. The result
// is null for no item, for a row without a bump, and for a row whose bump has been removed but is
// still fading out.
kestrin::EntityBumpPtr CallSheetActorEditor::listedBump(QListWidgetItem* item) const {
    const auto* cell =
        item ? qobject_cast<CallSheetExtraBumpCellView*>(m_tvBumps->itemWidget(item)) : nullptr;
    if (!cell || !cell->entityBump()) {
        return nullptr;
    }
    for (const auto& entry : m_times->bumps()) {
        if (entry->entityBumpUUID() == cell->entityBump()->entityBumpUUID()) {
            return entry;
        }
    }
    return nullptr;
}

void CallSheetActorEditor::deleteBump() {
    // By the row's key: a removed row still fading out has no index in the bumps any more.
    QListWidgetItem* item = m_tvBumps->currentItem();
    const kestrin::EntityBumpPtr entry = listedBump(item);
    if (!entry || !m_times->canChangeBumps()) {
        return;
    }
    // The editor's alerts and the pickers keep separate popover pointers, so both have to be
    // closed before the question opens.
    closePopover();
    m_pickers->close();
    auto* alert = new AlertViewController(QStringLiteral("deleteBump"), tr("Delete Bump"),
                                          tr("Are you sure you want to delete this bump?"),
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer arrives later, so it captures the key and a guarded editor pointer instead of the
    // row. Second is "Yes", the second button text given above. The row fades only if removeBump()
    // succeeded; otherwise it stays as it is.
    alert->setAnswer([alert, editor = QPointer<CallSheetActorEditor>(this),
                      bumpUUID = entry->entityBumpUUID()](AlertAnswer button) {
        alert->dismiss();
        if (editor) {
            editor->m_popover.clear();
            if (button == AlertAnswer::Second && editor->m_times->removeBump(bumpUUID)) {
                editor->fadeOutBumpRow(bumpUUID);
            }
        }
    });
    // Beside the selected row.
    const QRect cell = m_tvBumps->visualItemRect(item);
    m_popover =
        alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_tvBumps->viewport());
}

// Matches by key, since row numbers shift as earlier rows finish fading. The first matching row is
// faded and the search ends there.
void CallSheetActorEditor::fadeOutBumpRow(const QString& entityBumpUUID) {
    for (int row = 0; row < m_tvBumps->count(); ++row) {
        auto* cell =
            qobject_cast<CallSheetExtraBumpCellView*>(m_tvBumps->itemWidget(m_tvBumps->item(row)));
        if (!cell || !cell->entityBump() ||
            cell->entityBump()->entityBumpUUID() != entityBumpUUID) {
            continue;
        }
        // The row is gone at once; only its picture fades. It leaves the selection, so Delete
        // hides, and cannot be chosen again.
        QListWidgetItem* item = m_tvBumps->item(row);
        if (m_tvBumps->currentItem() == item) {
            m_tvBumps->setCurrentRow(-1);
        }
        item->setFlags(Qt::NoItemFlags);
        auto* opacity = new QGraphicsOpacityEffect(cell);
        cell->setGraphicsEffect(opacity);
        // Owned by the cell, as is the effect, so a refill of the list that destroys the cell ends
        // the animation too.
        auto* fade = new QPropertyAnimation(opacity, "opacity", cell);
        fade->setDuration(kBumpRowFadeMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        // The list may have been filled again meanwhile, taking the cell with it.
        connect(fade, &QPropertyAnimation::finished, this, [this, gone = QPointer<QWidget>(cell)] {
            // Looks the row up again, because rows above it may have gone during the fade.
            // takeItem() hands over ownership, so the item has to be deleted here.
            for (int shown = 0; gone && shown < m_tvBumps->count(); ++shown) {
                if (m_tvBumps->itemWidget(m_tvBumps->item(shown)) == gone) {
                    delete m_tvBumps->takeItem(shown);
                    return;
                }
            }
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
}

void CallSheetActorEditor::callSheetExtraBumpCellWantsToEditBump(CallSheetExtraBumpCellView* cell) {
    for (int row = 0; row < m_tvBumps->count(); ++row) {
        if (m_tvBumps->itemWidget(m_tvBumps->item(row)) == cell &&
            !listedBump(m_tvBumps->item(row))) {
            return;  // a removed row, fading out
        }
    }
    // Closes only the editor's own alert; the pickers close their popover themselves before
    // showing the amount sheet.
    closePopover();
    m_pickers->editBumpAmount(cell->entityBump(), cell);
}

}  // namespace tarvo
