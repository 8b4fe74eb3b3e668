// The crew tab's model, delegate and pane.

#include "app/strip_editor/strip_crew_pane.h"

#include "app/crew_views/strip_participant_texts.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/strip_crew_notifications.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/unit_participant.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// A booking shows two lines of text and a heading one, hence twice the height.
constexpr int kBookingHeight = 44;
constexpr int kHeadingHeight = 22;

}  // namespace

// The model keeps a reference to the pane's rows, not a copy. Whoever changes the rows must call
// reload afterwards, or the view and the stored button flags no longer match them.
StripCrewModel::StripCrewModel(kestrin::Production& production, StripCrewRows& rows,
                               QObject* parent)
    : QAbstractListModel(parent), m_production(production), m_rows(rows) {}

int StripCrewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.rows().size());
}

QVariant StripCrewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_rows.rowText(index.row());
        case KindRole:
            return static_cast<int>(m_rows.rows()[static_cast<size_t>(index.row())].kind);
        case OffersBookingRole:
            // The flags are as old as the last reload and the rows may have grown since, so a row
            // beyond the flags offers nothing instead of reading past the end.
            return static_cast<size_t>(index.row()) < m_offers.size() &&
                   m_offers[static_cast<size_t>(index.row())];
        case OffersNotifyRole:
            return static_cast<size_t>(index.row()) < m_notifies.size() &&
                   m_notifies[static_cast<size_t>(index.row())];
        case DetailsRole: {
            const StripCrewRows::Row& row = m_rows.rows()[static_cast<size_t>(index.row())];
            if (row.kind != StripCrewRows::Kind::Booking || !row.board || !row.department) {
                return {};
            }
            // Built anew at each read and not stored, which is why a changed name or contact needs
            // only a repaint and no reload.
            const StripParticipantTexts texts =
                stripParticipantTexts(m_production, *row.booking, *row.board, *row.department);
            // The delegate's paint relies on these four texts in this order: the first fills the
            // upper line, the other three the lower one.
            return QStringList{texts.nameTitle, texts.email, texts.phone, texts.method};
        }
        default:
            return {};
    }
}

Qt::ItemFlags StripCrewModel::flags(const QModelIndex& index) const {
    // Only bookings are chosen; boards and departments are headings; the root is no row.
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const bool booking =
        data(index, KindRole).toInt() == static_cast<int>(StripCrewRows::Kind::Booking);
    return booking ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

// What each row offers is worked out once here and stored, so painting and clicking do not search
// the bookings again. An empty function means that no row offers to notify. The reset also drops
// the view's selection without a selectionChanged signal, so callers follow it with
// configureButtons.
void StripCrewModel::reload(const std::function<bool(int)>& notifies) {
    beginResetModel();
    m_offers.clear();
    m_notifies.clear();
    // Held for the whole loop, because offersBooking is handed only the plain pointer.
    const auto user = m_production.currentUser();
    for (int row = 0; row < static_cast<int>(m_rows.rows().size()); ++row) {
        m_offers.push_back(m_rows.offersBooking(row, user.get()));
        m_notifies.push_back(notifies && notifies(row));
    }
    endResetModel();
}

namespace {

bool isBooking(const QModelIndex& index) {
    return static_cast<StripCrewRows::Kind>(index.data(StripCrewModel::KindRole).toInt()) ==
           StripCrewRows::Kind::Booking;
}

// A department row's add button stands rightmost and its notify button left of it; a booking
// row's edit button stands rightmost and its notify button left of it.
QRect notifyButtonRect(const QModelIndex& index, const QRect& row) {
    return isBooking(index) ? rowButtonRect(row, 1, 52, 20) : rowButtonRect(row, 1, 52, 18);
}

QRect editButtonRect(const QRect& row) {
    return rowButtonRect(row, 0, 44, 20);
}

}  // namespace

// Uses the same flags and rectangles as paint; change both together, or a click lands beside the
// button it was meant for. The first match wins, and an empty text means that no button is at the
// point.
QString StripCrewDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                    const QPoint& point) {
    if (index.data(StripCrewModel::OffersBookingRole).toBool() &&
        rowButtonRect(row, 0, 44, 18).contains(point)) {
        return QString::fromLatin1(kAddButton);
    }
    if (index.data(StripCrewModel::OffersNotifyRole).toBool() &&
        notifyButtonRect(index, row).contains(point)) {
        return QString::fromLatin1(kNotifyButton);
    }
    if (isBooking(index) && editButtonRect(row).contains(point)) {
        return QString::fromLatin1(kEditButton);
    }
    return {};
}

// Background, then text, then buttons, each over the one before. Which buttons appear depends on
// the row's kind and on the flags stored by the last reload.
void StripCrewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const auto kind =
        static_cast<StripCrewRows::Kind>(index.data(StripCrewModel::KindRole).toInt());
    painter->save();
    const QRect rect = option.rect;
    QFont font = option.font;
    // Only a booking takes the highlight; headings keep their own band colour and are set in bold.
    if (kind == StripCrewRows::Kind::Booking) {
        if (option.state & QStyle::State_Selected) {
            painter->fillRect(rect, option.palette.highlight());
            painter->setPen(option.palette.highlightedText().color());
        }
    } else {
        font.setBold(true);
        painter->fillRect(rect, kind == StripCrewRows::Kind::Board ? QColor(220, 220, 220)
                                                                   : QColor(190, 255, 255));
    }
    painter->setFont(font);
    const int indent = kind == StripCrewRows::Kind::Booking      ? 28
                       : kind == StripCrewRows::Kind::Department ? 14
                                                                 : 4;
    const QStringList details = index.data(StripCrewModel::DetailsRole).toStringList();
    // The 120 pixels cut off at the right keep the text clear of the row's buttons.
    if (kind == StripCrewRows::Kind::Booking && details.size() == 4) {
        // "Name - Title" over the e-mail address, phone and notify method.
        const QRect text = rect.adjusted(indent, 2, -120, -2);
        // In a row of 44 pixels the margins of 2 above and below leave 40, so each line gets 20.
        const int half = text.height() / 2;
        const QFontMetrics metrics(font);
        painter->drawText(QRect(text.left(), text.top(), text.width(), half),
                          Qt::AlignVCenter | Qt::AlignLeft,
                          metrics.elidedText(details.at(0), Qt::ElideRight, text.width()));
        QStringList second;
        // Empty details are left out before joining, so a person without an e-mail address gets
        // phone and method with a single gap between them and none in front.
        for (int i = 1; i < details.size(); ++i) {
            if (!details.at(i).isEmpty()) {
                second.append(details.at(i));
            }
        }
        painter->drawText(
            QRect(text.left(), text.top() + half, text.width(), half),
            Qt::AlignVCenter | Qt::AlignLeft,
            metrics.elidedText(second.join(QStringLiteral("   ")), Qt::ElideRight, text.width()));
    } else {
        // Headings come here, and so does a booking whose details could not be given; it then
        // shows its plain row text.
        painter->drawText(rect.adjusted(indent, 0, -120, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
    }
    // Restored before the buttons are painted, so that they do not take over the bold font or the
    // highlight's pen.
    painter->restore();
    if (kind == StripCrewRows::Kind::Booking) {
        paintRowButton(painter, option, editButtonRect(rect), tr("Edit"));
    }
    if (index.data(StripCrewModel::OffersBookingRole).toBool()) {
        paintRowButton(painter, option, rowButtonRect(rect, 0, 44, 18), tr("Add"));
    }
    if (index.data(StripCrewModel::OffersNotifyRole).toBool()) {
        paintRowButton(painter, option, notifyButtonRect(index, rect), tr("Notify"));
    }
}

QSize StripCrewDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                  const QModelIndex& index) const {
    const auto kind =
        static_cast<StripCrewRows::Kind>(index.data(StripCrewModel::KindRole).toInt());
    // No width of its own: the rows span the view, however wide it is after its scroll bar.
    return {0, kind == StripCrewRows::Kind::Booking ? kBookingHeight : kHeadingHeight};
}

// Builds the list and its buttons, then connects the clicks, then the crew's change signals. The
// rows are a member made before this body runs, so the model can refer to them. No strip is shown
// until setStrip is called.
StripCrewPane::StripCrewPane(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production), m_rows(production) {
    auto* layout = new QVBoxLayout(this);
    m_model = new StripCrewModel(production, m_rows, this);
    m_tvParticipants = new QListView(this);
    m_tvParticipants->setModel(m_model);
    m_tvParticipants->setItemDelegate(new StripCrewDelegate(m_tvParticipants));
    m_tvParticipants->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Bookings and headings differ in height; with uniform sizes the view would take one row's
    // height for all.
    m_tvParticipants->setUniformItemSizes(false);
    // Lays the rows out again when the view is resized, so they go on spanning its width.
    m_tvParticipants->setResizeMode(QListView::Adjust);
    layout->addWidget(m_tvParticipants, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdDeleteParticipant = new QPushButton(tr("Delete"), this);
    m_cmdNotifyParticipants = new QPushButton(tr("Notify"), this);
    // Stays hidden until reloadRows finds someone who can be reached.
    m_cmdNotifyParticipants->hide();
    buttons->addWidget(m_cmdNotifyParticipants);
    buttons->addStretch();
    buttons->addWidget(m_cmdDeleteParticipant);
    layout->addLayout(buttons);

    auto* clicks = new RowButtonClicks(m_tvParticipants, &StripCrewDelegate::buttonAt);
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                // Three buttons are possible, so what is neither notify nor edit is add. The
                // notify button stands on both kinds of row, and the row's kind decides between
                // one person and the whole department.
                if (button == QLatin1String(StripCrewDelegate::kNotifyButton)) {
                    const bool department = m_rows.rows()[static_cast<size_t>(index.row())].kind ==
                                            StripCrewRows::Kind::Department;
                    department ? notifyDepartment(index.row()) : notifyParticipant(index.row());
                } else if (button == QLatin1String(StripCrewDelegate::kEditButton)) {
                    editParticipant(index.row());
                } else {
                    addParticipants(index.row());
                }
            });
    // A double click on a heading does nothing, as editParticipant opens only bookings.
    connect(m_tvParticipants, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editParticipant(index.row()); });
    connect(m_cmdNotifyParticipants, &QPushButton::clicked, this,
            &StripCrewPane::notifyStripParticipants);
    connect(m_tvParticipants->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StripCrewPane::configureButtons);
    connect(m_cmdDeleteParticipant, &QPushButton::clicked, this,
            &StripCrewPane::deleteParticipants);
    auto& crew = m_production.changes<kestrin::CrewChanges>();
    m_changes.add(connect(&crew, &kestrin::CrewChanges::participantDepartmentChanged, this,
                          [this] { refreshParticipants(); }));
    m_changes.add(connect(&crew, &kestrin::CrewChanges::unitParticipantChanged, this,
                          [this] { refreshParticipants(); }));
    // Any person's new name, title or contact may be a booking's.
    m_changes.add(connect(&crew, &kestrin::CrewChanges::participantNameChanged, this,
                          [this] { m_tvParticipants->viewport()->update(); }));
    // No selection change has been signalled yet, so the delete button gets its first state here.
    configureButtons();
}

StripCrewPane::~StripCrewPane() {
    // The change handlers use the pane's rows and view, so their connections are dropped before
    // any member is destroyed.
    m_changes.clear();
}

// With no strip only the member changes: the rows on screen stay until the next
// refreshParticipants or cleanParticipants.
void StripCrewPane::setStrip(const kestrin::StripPtr& strip) {
    m_strip = strip;
    if (strip) {
        refreshParticipants();
    }
}

void StripCrewPane::refreshParticipants() {
    // The rows and what each offers, read under one lock.
    const kestrin::ReadSnapshot reading(m_production.database());
    // The rows must be filled before reloadRows, which works out its flags from them row by row.
    m_rows.refresh(m_strip);
    reloadRows();
}

void StripCrewPane::cleanParticipants() {
    // The hidden pane gives its rows back; its notify button stays as it is until the pane's next
    // strip, so that showing the pane again on the same strip lays it out as it was.
    m_rows.clear();
    m_model->reload({});
    configureButtons();
}

void StripCrewPane::reloadRows() {
    const StripCrewNotifications notifications(m_production, m_rows, m_strip);
    // Department rows ask for anyone reachable in the department, bookings for their own person,
    // and boards never offer to notify.
    m_model->reload([&](int row) {
        const auto kind = m_rows.rows()[static_cast<size_t>(row)].kind;
        return kind == StripCrewRows::Kind::Department ? notifications.departmentNotifyShown(row)
               : kind == StripCrewRows::Kind::Booking  ? notifications.bookingReachable(row)
                                                       : false;
    });
    m_cmdNotifyParticipants->setVisible(notifications.anyReachable());
    // The reload has emptied the selection silently, so the delete button is set again here.
    configureButtons();
}

// Reached from the edit button and from a double click on any row, so both the range and the kind
// are tested. Without an opener set, nothing happens.
void StripCrewPane::editParticipant(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.rows().size())) {
        return;
    }
    const auto& shown = m_rows.rows()[static_cast<size_t>(row)];
    if (shown.kind == StripCrewRows::Kind::Booking && m_openParticipant) {
        m_openParticipant(shown.booking->participantUUID());
    }
}

// The request is built at the click from the rows as they are then. forBooking does not test
// whether the person can be reached; that is left to the button, which is shown only for those who
// can.
void StripCrewPane::notifyParticipant(int row) {
    if (m_sendNotification) {
        m_sendNotification(StripCrewNotifications(m_production, m_rows, m_strip).forBooking(row));
    }
}

void StripCrewPane::notifyDepartment(int departmentRow) {
    if (m_sendNotification) {
        m_sendNotification(
            StripCrewNotifications(m_production, m_rows, m_strip).forDepartment(departmentRow));
    }
}

void StripCrewPane::notifyStripParticipants() {
    if (m_sendNotification) {
        m_sendNotification(
            StripCrewNotifications(m_production, m_rows, m_strip).forAllDepartments());
    }
}

// The selection model gives the rows in no promised order. Sorted, the first is the topmost, which
// deleteParticipants uses to place its question.
std::vector<int> StripCrewPane::chosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_tvParticipants->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// All rows go into one selection and are applied in one step, so the buttons are configured once
// and not for each row. An empty list clears the selection.
void StripCrewPane::chooseRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (int row : rows) {
        selection.select(m_model->index(row), m_model->index(row));
    }
    m_tvParticipants->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Runs after every selection change and every reload, since the answer depends on the chosen rows
// as well as on the current user.
void StripCrewPane::configureButtons() {
    m_cmdDeleteParticipant->setVisible(
        m_rows.mayDelete(chosenRows(), m_production.currentUser().get()));
}

// Asked again here and not taken from the stored flag, which dates from the last reload. The pick
// list gets the row's board and department and the people already booked there; the choice comes
// back later through stripPickListWantsToSave.
void StripCrewPane::addParticipants(int departmentRow) {
    if (!m_rows.offersBooking(departmentRow, m_production.currentUser().get())) {
        return;
    }
    const auto& row = m_rows.rows()[static_cast<size_t>(departmentRow)];
    StripPickList::Inputs inputs;
    inputs.strip = m_strip;
    inputs.stripBoard = row.board;
    inputs.stripDepartment = row.department;
    for (int booked : m_rows.bookingRowsOf(departmentRow)) {
        inputs.alreadyThere.append(
            m_rows.rows()[static_cast<size_t>(booked)].booking->participantUUID());
    }
    // The sheet hands back only the chosen records, so the department they are meant for is
    // remembered here.
    m_bookingDepartmentRow = departmentRow;
    StripPickListSheet::openSheet(m_pickList, m_production, StripPickList::Participants,
                                  std::move(inputs), this, this);
}

void StripCrewPane::stripPickListWantsToCancel(StripPickListSheet* sheet) {
    SheetHost::dismissSheet(sheet);
}

// The sheet is closed first, then the choice is booked in the remembered department row.
void StripCrewPane::stripPickListWantsToSave(StripPickListSheet* sheet,
                                             const kestrin::RecordList<kestrin::Record>& chosen) {
    SheetHost::dismissSheet(sheet);
    kestrin::RecordList<kestrin::UnitParticipant> members;
    for (const auto& record : chosen) {
        // The cast is not checked at run time. It holds because this pane opens the sheet only for
        // participants, so the records must be unit participants.
        members.push_back(std::static_pointer_cast<kestrin::UnitParticipant>(record));
    }
    const bool written = m_rows.book(m_bookingDepartmentRow, members);
    // Refreshed whether or not the write succeeded, and before the message opens, so the list
    // behind it shows what is stored.
    refreshParticipants();
    if (!written) {
        writeFailed();
    }
}

void StripCrewPane::writeFailed() {
    // The rows show what is stored; the data layer has logged the cause.
    if (m_question) {
        m_question->dismiss();
    }
    m_question = new AlertViewController(AlertViewController::kMessageOnly, tr("Strip"),
                                         changeNotSavedMessage(m_tvParticipants), tr("Ok"),
                                         QString(), QString(), 1, 0, this);
    // There is nothing to decide, so any answer just closes the alert.
    m_question->setAnswer([alert = m_question.data()](AlertAnswer) { alert->dismiss(); });
    m_question->showInPopover(m_tvParticipants);
}

// Only asks; the bookings are deleted in answerQuestion once the answer is there.
void StripCrewPane::deleteParticipants() {
    const std::vector<int> rows = chosenRows();
    if (!m_rows.mayDelete(rows, m_production.currentUser().get())) {
        return;
    }
    // Kept until the answer comes, so a selection changed in the meantime does not change what was
    // asked about.
    m_deleting = rows;
    m_question =
        new AlertViewController(QStringLiteral("deleteParticipant"), tr("Delete Participant(s)"),
                                tr("Are you sure you want to delete the selected participant(s)?"),
                                tr("No"), tr("Yes"), QString(), 1, 0, this);
    m_question->setAnswer(
        answerWhileAlive(this, [this, alert = m_question.data()](AlertAnswer button) {
            alert->dismiss();
            answerQuestion(button);
        }));
    // The rows are sorted, so the question points at the topmost chosen row. front needs at least
    // one row, which the mayDelete test above has to ensure.
    const QRect row = m_tvParticipants->visualRect(m_model->index(rows.front()));
    m_question->showInPopoverRelativeToRect(stripThroughRowMiddle(row),
                                            m_tvParticipants->viewport());
}

// The remembered rows are taken and cleared before anything else, so a second answer finds none.
// Only the second button, "Yes", goes on, and the right to delete is tested again because rows or
// user may have changed while the question was open.
void StripCrewPane::answerQuestion(AlertAnswer button) {
    const std::vector<int> rows = m_deleting;
    m_deleting.clear();
    if (button != AlertAnswer::Second ||
        !m_rows.mayDelete(rows, m_production.currentUser().get())) {
        return;
    }
    const bool written = m_rows.deleteBookings(rows);
    refreshParticipants();
    if (!written) {
        writeFailed();
    }
}

}  // namespace tarvo
