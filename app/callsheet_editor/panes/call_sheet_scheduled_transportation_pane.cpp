// The scheduled transportation of the "Transportation" tab.

#include "app/callsheet_editor/panes/call_sheet_scheduled_transportation_pane.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/transportation_row_alerts.h"
#include "app/callsheet_panels/transportation_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvo {

// Shows the day's transportation lines in a table and turns the model's signals and the row
// buttons into questions and messages. The constructor builds only the widgets; the first
// setStripBoardDay() with a day and a production adds the model, the delegate and the connections,
// and until then add() and askToDelete() do nothing. Each question remembers its line by UUID and
// looks it up again when answered, because rows can shift in between. m_popover tracks the latest
// popover, and the one before it is closed first.
CallSheetScheduledTransportationPane::CallSheetScheduledTransportationPane(QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetScheduledTransportation"));
    m_table = new QTableView(this);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(TransportationRowDelegate::kRowHeight);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_cmdAdd);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { add(); });
    // The delegate's own hit test decides what counts as a button. The button's name is ignored
    // below, so every button hit leads to the delete question.
    auto* clicks = new RowButtonClicks(m_table, &TransportationRowDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { askToDelete(index.row()); });
}

CallSheetScheduledTransportationPane::~CallSheetScheduledTransportationPane() {
    // The questions' callbacks hold a plain pointer to this pane, so an open one is closed before
    // the pane goes. The QPointer is null if the popover has already been destroyed.
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetScheduledTransportationPane::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    if (!stripBoardDay || !production) {
        return;
    }
    // Built once and reused for later days, so the signals below are connected a single time and
    // one edit does not bring up several messages.
    if (!m_model) {
        m_model = std::make_unique<ScheduledTransportationModel>(*production);
        m_table->setModel(m_model.get());
        // The delegate needs the type list of the model's edits, so it comes after the model.
        // setItemDelegate() does not take ownership; the table owns the delegate as its parent.
        m_table->setItemDelegate(
            new TransportationRowDelegate(m_model->edits().typeList(), m_table));
        // A single section's resize mode can be set only once that section exists, so this has to
        // follow setModel().
        m_table->horizontalHeader()->setSectionResizeMode(
            TransportationRowDelegate::DescriptionColumn, QHeaderView::Stretch);
        m_table->horizontalHeader()->setSectionResizeMode(TransportationRowDelegate::NotesColumn,
                                                          QHeaderView::Stretch);
        connect(m_model.get(), &ScheduledTransportationModel::writeRefused, this,
                [this] { tellEditRefused(); });
        connect(m_model.get(), &ScheduledTransportationModel::invalidTime, this, [this](int row) {
            // An earlier question or message is closed first, since m_popover can track only one.
            if (m_popover) {
                m_popover->close();
            }
            m_popover = CallSheetTimeField::showInvalidTimeMessage(m_table, nullptr);
            Q_UNUSED(row);
        });
        connect(m_model.get(), &ScheduledTransportationModel::typeNotListed, this,
                [this](int row, const QString& title) { offerType(row, title); });
    }
    // The pane asks no permission: adding is open to whoever sees the tab, and each row's cell
    // decides what its user may change.
    m_model->refresh(stripBoardDay->stripBoardDayUUID());
}

void CallSheetScheduledTransportationPane::cleanHouse() {
    // Only the model's contents go; the model, the delegate and the connections stay for the next
    // setStripBoardDay().
    if (m_model) {
        m_model->cleanHouse();
    }
}

void CallSheetScheduledTransportationPane::add(const QTime& now) {
    if (!m_model) {
        return;
    }
    // Drops the milliseconds: 09:05:07.480 becomes 09:05:07 and is passed on as "09:05:07". An
    // invalid time stays invalid and gives an empty text.
    const QTime second(now.hour(), now.minute(), now.second());
    const int row = m_model->addLine(second.toString(QStringLiteral("HH:mm:ss")));
    // A negative row means there is no new line to scroll to.
    if (row >= 0) {
        m_table->scrollTo(m_model->index(row, 0));
    }
}

QRect CallSheetScheduledTransportationPane::cellRect(int row, int column) const {
    // visualRect() answers in viewport coordinates, which is why both questions are anchored to
    // the table's viewport and not to the table.
    return m_table->visualRect(m_model->index(row, column));
}

void CallSheetScheduledTransportationPane::offerType(int row, const QString& title) {
    if (m_popover) {
        m_popover->close();
    }
    // The key is read now, while the row still names the right line; the answer may come after
    // lines were added, deleted or moved.
    const QString lineUUID = m_model->lineAt(row)->scheduledTransportationUUID();
    AlertViewController* alert = offerTransportationType(
        this, m_table->viewport(), cellRect(row, TransportationRowDelegate::TypeColumn),
        [this, lineUUID, title](bool yes) { typeAnswered(lineUUID, title, yes); });
    m_popover = alert->parentPopover();
}

void CallSheetScheduledTransportationPane::askToDelete(int row) {
    const auto line = m_model ? m_model->lineAt(row) : nullptr;
    // Without a model, a line at that row or the right to delete, the click ends here with no
    // message. The line is tested first, so the production is used only when a model with such a
    // line exists.
    if (!line || !TransportationRowEdits::mayDelete(*currentProduction())) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    AlertViewController* alert =
        confirmTransportationDelete(this, m_table->viewport(), cellRect(row, 0),
                                    [this, lineUUID = line->scheduledTransportationUUID()] {
                                        if (!m_model) {
                                            return;
                                        }
                                        const int deleted = m_model->deleteLine(lineUUID);
                                        // Repaints the row above the gap: a result of 3 updates
                                        // row 2. With 0 there is no row above, and a negative
                                        // result leaves nothing to repaint.
                                        if (deleted > 0) {
                                            m_table->update(m_model->index(deleted - 1, 0));
                                        }
                                    });
    m_popover = alert->parentPopover();
}

void CallSheetScheduledTransportationPane::typeAnswered(const QString& lineUUID,
                                                        const QString& title, bool yes) {
    if (!m_model) {
        return;
    }
    // The line is found again by its key, and an answer about a line no longer listed does
    // nothing.
    const int row = m_model->rowOf(lineUUID);
    const auto line = m_model->lineAt(row);
    if (!line) {
        return;
    }
    // Called for "no" as well as "yes", so the edits also get to handle a declined type.
    if (!m_model->edits().answerTypeOffer(*line, title, yes)) {
        tellEditRefused();
    }
    // Announced whatever the answer and even after a refusal, so the type cell is drawn again from
    // what the line now holds.
    const QModelIndex type = m_model->index(row, TransportationRowDelegate::TypeColumn);
    Q_EMIT m_model->dataChanged(type, type);
}

}  // namespace tarvo

TARVO_CALL_SHEET_PANE("callSheetScheduledTransportation",
                      [] { return new tarvo::CallSheetScheduledTransportationPane; })
