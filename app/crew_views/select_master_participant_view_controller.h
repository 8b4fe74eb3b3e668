// The saved participant picker: the user's saved participants the production does not hold yet
// (same key), by last and first name, narrowed by a search over the full name; a selected row is
// the choice. The participants list does the adding.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

class SelectMasterParticipantViewDelegate;

// The saved participants to offer: not in the production, sorted by last and first name, whose
// upper-cased full name holds the upper-cased search text (all for an empty text).
kestrin::RecordList<kestrin::MasterParticipant> savedParticipantsToPick(
    kestrin::Production& production, kestrin::MasterData& masterData, const QString& searchText);

// Main thread only; the production and master data outlive the sheet.
class SelectMasterParticipantViewController : public QWidget {
    Q_OBJECT

public:
    SelectMasterParticipantViewController(kestrin::Production& production,
                                          kestrin::MasterData& masterData,
                                          QWidget* parent = nullptr);

    void setDelegate(SelectMasterParticipantViewDelegate* delegate) { m_delegate = delegate; }
    const kestrin::RecordList<kestrin::MasterParticipant>& shown() const { return m_shown; }
    QLineEdit* tfSearch() const { return m_tfSearch; }
    QListView* tvParticipants() const { return m_tvParticipants; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }

    void refreshView();

private:
    kestrin::Production& m_production;
    kestrin::MasterData& m_masterData;
    kestrin::RecordList<kestrin::MasterParticipant> m_shown;
    SelectMasterParticipantViewDelegate* m_delegate = nullptr;
    QLineEdit* m_tfSearch = nullptr;
    QListView* m_tvParticipants = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_cmdAdd = nullptr;
};

}  // namespace tarvo
