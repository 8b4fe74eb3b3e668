// The participants window: the production's people under their headings, or the user's saved
// participants, with the name search and the buttons the current user gets (add, delete, invite,
// check accepted invitations, update contact information). The rows and rights come from
// ParticipantsList.

#pragma once

#include "app/crew_views/participants_list.h"

#include "app/shell/routed_window.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class ParticipantsListModel;

// Main thread only; the production or master data outlive the window.
class ParticipantsWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    ParticipantsWindow(kestrin::Production* production, kestrin::MasterData* masterData,
                       bool managingMasterParticipants, QWidget* parent = nullptr);
    ~ParticipantsWindow() override;

    ParticipantsList& list() { return m_list; }
    QLineEdit* searchField() const { return m_search; }
    QListView* listView() const { return m_view; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdInvite() const { return m_cmdInvite; }
    QPushButton* cmdCheckAccepted() const { return m_cmdCheckAccepted; }
    QPushButton* cmdUpdateContactInfo() const { return m_cmdUpdateContactInfo; }

    // Rebuilds the rows for the search text and sets the buttons again.
    void refresh();
    void setRouteArguments(const QVariantMap&) override {}
    void refreshView() override { refresh(); }
    // The selected row, -1 for none.
    int selectedRow() const;

protected:
    // The records go back to the production while it is still open: a closed window may be
    // deleted only after its document closed the production.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();

    ParticipantsList m_list;
    ParticipantsListModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_view = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdInvite = nullptr;
    QPushButton* m_cmdCheckAccepted = nullptr;
    QPushButton* m_cmdUpdateContactInfo = nullptr;
};

}  // namespace tarvo
