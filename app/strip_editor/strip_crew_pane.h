// The strip window's crew tab: per active stripboard of the strip, each department of its
// breakdown with the crew booked for it on that board. A department row books more of its unit's
// crew through the pick list; chosen bookings are deleted after a question; reachable crew is
// notified by booking, by department or all at once. Rows are a model painted by a delegate; what
// they show and allow is StripCrewRows.

#pragma once

#include "app/crew_views/notification_requests.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/strip_editor/strip_crew_rows.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "kestrin/core/change_connections.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

class QListView;
class QPushButton;

namespace tarvo {

class StripCrewModel : public QAbstractListModel {
public:
    // DetailsRole: a booking's "name - title", e-mail, phone and notify method.
    enum Role { KindRole = Qt::UserRole + 1, OffersBookingRole, OffersNotifyRole, DetailsRole };
    StripCrewModel(kestrin::Production& production, StripCrewRows& rows, QObject* parent);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // `notifies` tells, per row, whether it offers a notify button.
    void reload(const std::function<bool(int)>& notifies = {});

private:
    kestrin::Production& m_production;
    StripCrewRows& m_rows;
    std::vector<bool> m_offers;  // cached per row at reload
    std::vector<bool> m_notifies;
};

class StripCrewDelegate : public QStyledItemDelegate {
public:
    static constexpr char kAddButton[] = "add";
    static constexpr char kNotifyButton[] = "notify";
    static constexpr char kEditButton[] = "edit";
    using QStyledItemDelegate::QStyledItemDelegate;
    // The button of the row under the point, if any.
    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Main thread only.
class StripCrewPane : public QWidget, public StripPickListDelegate {
    Q_OBJECT

public:
    StripCrewPane(kestrin::Production& production, QWidget* parent = nullptr);
    ~StripCrewPane() override;

    void setStrip(const kestrin::StripPtr& strip);
    void refreshParticipants();
    void cleanParticipants();
    const StripCrewRows& rows() const { return m_rows; }

    using SendNotification = std::function<void(const NotificationRequest&)>;
    // Where notifications are handed (the document's send-notification window).
    void setSendNotification(SendNotification sendNotification) {
        m_sendNotification = std::move(sendNotification);
    }
    using OpenParticipant = std::function<void(const QString& participantUUID)>;
    // Where a booked person is opened (the document's participants window).
    void setOpenParticipant(OpenParticipant openParticipant) {
        m_openParticipant = std::move(openParticipant);
    }
    // A double click: a booking row opens its person; other rows nothing.
    void editParticipant(int row);
    // The row buttons and the pane's notify button.
    void notifyParticipant(int row);
    void notifyDepartment(int departmentRow);
    void notifyStripParticipants();

    // The department row's add button: the pick list of its unit's crew not booked yet.
    void addParticipants(int departmentRow);
    // Chooses booking rows as clicks would (tests).
    void chooseRows(const std::vector<int>& rows);
    void deleteParticipants();
    void answerQuestion(AlertAnswer button);

    void stripPickListWantsToCancel(StripPickListSheet* sheet) override;
    void stripPickListWantsToSave(StripPickListSheet* sheet,
                                  const kestrin::RecordList<kestrin::Record>& chosen) override;

    QListView* tvParticipants() const { return m_tvParticipants; }
    QPushButton* cmdDeleteParticipant() const { return m_cmdDeleteParticipant; }
    QPushButton* cmdNotifyParticipants() const { return m_cmdNotifyParticipants; }
    StripPickListSheet* openPickList() const { return m_pickList; }

private:
    void configureButtons();
    std::vector<int> chosenRows() const;
    void writeFailed();
    void reloadRows();

    kestrin::Production& m_production;
    kestrin::StripPtr m_strip;
    StripCrewRows m_rows;
    StripCrewModel* m_model = nullptr;
    QListView* m_tvParticipants = nullptr;
    QPushButton* m_cmdDeleteParticipant = nullptr;
    QPushButton* m_cmdNotifyParticipants = nullptr;
    SendNotification m_sendNotification;
    OpenParticipant m_openParticipant;
    QPointer<StripPickListSheet> m_pickList;
    int m_bookingDepartmentRow = -1;
    QPointer<AlertViewController> m_question;
    std::vector<int> m_deleting;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
