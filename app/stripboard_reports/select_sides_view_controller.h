// The picker of a day's sides recipients: the heading "Cast" with the day's actors and stand-in
// entries, then "Crew" with the crew whose titles print sides, each row with the person's head
// shot and a box that starts ticked.
// The boxes are the records' own selected marks, so a person listed twice is ticked once; the
// picker changes nothing else. Proceed with nobody ticked is refused.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <variant>
#include <vector>

class QListView;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

// Main thread only.
class SelectSidesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IsHeadingRole = Qt::UserRole + 1 };

    SelectSidesModel(kestrin::Production& production,
                     const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                     const kestrin::RecordList<kestrin::Participant>& crew,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void setAllSelected(bool selected);
    bool anySelected() const;

    // "Stand-In - Character # <number>", or "<name for call sheets> #<number>".
    static QString castText(kestrin::Production& production, const kestrin::ScheduledActor& entry);
    // A row's portrait: the head shot, or the generic person without one.
    static QPixmap portrait(const QImage& headShot);

private:
    using Entry = std::variant<QString, kestrin::ScheduledActorPtr, kestrin::ParticipantPtr>;
    bool selectedAt(int row) const;
    void setSelectedAt(int row, bool selected);

    std::vector<Entry> m_rows;
    std::vector<QString> m_texts;
    std::vector<QPixmap> m_portraits;
};

class SelectSidesViewController : public QDialog {
    Q_OBJECT

public:
    SelectSidesViewController(kestrin::Production& production,
                              const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                              const kestrin::RecordList<kestrin::Participant>& crew,
                              QWidget* parent = nullptr);

    SelectSidesModel& model() { return *m_model; }
    QListView* tvSides() const { return m_tvSides; }
    QPushButton* cmdSelectAll() const { return m_cmdSelectAll; }
    QPushButton* cmdUnselectAll() const { return m_cmdUnselectAll; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QPushButton* cmdProceed() const { return m_cmdProceed; }

    void proceed();

private:
    SelectSidesModel* m_model = nullptr;
    QListView* m_tvSides = nullptr;
    QPushButton* m_cmdSelectAll = nullptr;
    QPushButton* m_cmdUnselectAll = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdProceed = nullptr;
};

}  // namespace tarvo
