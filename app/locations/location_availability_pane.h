// The availability dates of a production location in its editor: the windows in which it is
// available or not, in the order available first, then by dates and times (an edited window keeps
// its row until the list is read again), each added or edited in the availability sheet (the
// row's Edit button or a double click, for a user who may change the location) and deleted after
// a question, one write each. A saved location has none: its pane says so.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/availability_date_view_delegate.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/entity_availability_date.h"

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvo {

// Main thread only; the production outlives the pane.
class LocationAvailabilityPane : public QWidget, public AvailabilityDateViewDelegate {
    Q_OBJECT

public:
    explicit LocationAvailabilityPane(QWidget* parent = nullptr);
    ~LocationAvailabilityPane() override;

    // The production location whose windows are listed (null production: a saved location,
    // which has none); `mayChange` tells whether the user may add, edit and delete.
    void setLocation(kestrin::Production* production, const QString& locationUUID,
                     std::function<bool()> mayChange);
    void refreshDates();
    void cleanHouse();
    void addDate();
    // Opens the sheet on the row's window.
    AvailabilityDateViewController* editDate(int row);
    // Asks whether to delete the selected window; "Yes" deletes that window.
    void askToDeleteDate();

    void availabilityDateViewWantsToSaveDate(
        AvailabilityDateViewController* sheet,
        const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) override;
    void availabilityDateViewWantsToCancel(AvailabilityDateViewController* sheet) override;

    QListWidget* datesList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QLabel* cover() const { return m_cover; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

private:
    bool mayChange() const;
    void configureButtons();
    void deleteAnswered(const kestrin::EntityAvailabilityDatePtr& window, AlertAnswer button);

    kestrin::Production* m_production = nullptr;
    QString m_locationUUID;
    std::function<bool()> m_mayChange;
    kestrin::RecordList<kestrin::EntityAvailabilityDate> m_dates;
    ShownAlert m_shownAlert;
    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_cover = nullptr;
};

}  // namespace tarvo
