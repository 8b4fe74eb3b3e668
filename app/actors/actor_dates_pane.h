// The availability dates of a production actor in the actor editor: the windows in which the actor
// is available only, or not available, available first, then by dates and times. A window is
// added or edited in the availability sheet (a new one takes its sorted place, an edited one stays
// where it was) and deleted after a question, one write each. A saved actor has none.

#pragma once

#include "app/shell/dialogs/availability_date_view_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/entity_availability_date.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QListView;
class QPushButton;

namespace tarvo {

class AlertViewController;
class CastingRowsModel;
class Popover;

// Main thread only; the production outlives the pane.
class ActorDatesPane : public QWidget, public AvailabilityDateViewDelegate {
    Q_OBJECT

public:
    static inline const QString kDeleteDateAlert = QStringLiteral("deleteDate");

    // `mayManage` is the editor's right to manage the actor.
    ActorDatesPane(kestrin::Production& production, std::function<bool()> mayManage,
                   QWidget* parent = nullptr);
    ~ActorDatesPane() override;

    void setActorUUID(const QString& actorUUID);
    void cleanHouse();
    void configureAvailabilityDateButtons();
    AvailabilityDateViewController* addDate();
    // Opens the sheet on the row's window; none without the right or outside the rows.
    AvailabilityDateViewController* editDate(int row);
    // Asks whether to delete the selected window; "Yes" deletes the window asked about.
    void deleteDate();

    void availabilityDateViewWantsToSaveDate(
        AvailabilityDateViewController* sheet,
        const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) override;
    void availabilityDateViewWantsToCancel(AvailabilityDateViewController* sheet) override;

    QListView* tvDates() const { return m_tvDates; }
    QPushButton* cmdAddDate() const { return m_cmdAddDate; }
    QPushButton* cmdDeleteDate() const { return m_cmdDeleteDate; }
    const CastingRowsModel& model() const { return *m_model; }
    AlertViewController* popoverAlert() const;

private:
    bool mayManage() const { return m_mayManage && m_mayManage(); }
    void showRows();
    void deleteAnswered(const kestrin::EntityAvailabilityDatePtr& window);
    void tell(const QString& title, const QString& message);

    kestrin::Production& m_production;
    std::function<bool()> m_mayManage;
    QString m_actorUUID;
    kestrin::RecordList<kestrin::EntityAvailabilityDate> m_dates;
    QPointer<Popover> m_popover;
    CastingRowsModel* m_model = nullptr;
    QListView* m_tvDates = nullptr;
    QPushButton* m_cmdAddDate = nullptr;
    QPushButton* m_cmdDeleteDate = nullptr;
};

}  // namespace tarvo
