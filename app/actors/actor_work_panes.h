// The actor editor's panes of what a production actor is cast as and where the actor works: the
// characters the actor plays (added in the role picker, removed after a question), the shoot days
// on which the actor is booked as an extra with those bookings, the strips the actor works by
// stripboard as the current user may see them, and the locations of that work by stripboard under
// a heading with the days worked. Each row carries the stripboard of its own section.

#pragma once

#include "app/actors/select_character_sheet.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QListView;
class QPushButton;

namespace tarvo {

class AlertViewController;
class CastingRowsModel;
class Popover;

// Main thread only; the production outlives the panes.
class ActorWorkPanes : public QObject, public SelectCharacterViewDelegate {
    Q_OBJECT

public:
    static inline const QString kDeleteCharacterRoleAlert = QStringLiteral("deleteCharacterRole");

    // `mayManage` is the editor's right to manage the actor; `owner` holds the pages.
    ActorWorkPanes(kestrin::Production& production, std::function<bool()> mayManage,
                   QWidget* owner);
    ~ActorWorkPanes() override;

    // Loads the four lists of the actor; `currentUserTarvoSystemUserUUID` tells whether the user
    // is the actor.
    void setActor(const QString& actorUUID, const QString& fullName,
                  const QString& currentUserTarvoSystemUserUUID);
    void refreshRoles();
    void refreshStrips();
    void refreshLocations();
    void configureCharacterRoleButtons();
    // Opens the role picker over the owner's window.
    SelectCharacterSheet* addCharacterRole();
    // Asks whether to remove the selected role; "Yes" removes the role asked about.
    void deleteCharacterRole();

    void selectCharacterViewWantsToCancel(SelectCharacterSheet* sheet) override;
    void selectCharacterViewWantsToSaveSelectedCharacters(
        SelectCharacterSheet* sheet,
        const kestrin::RecordList<kestrin::Character>& characters) override;

    QWidget* rolesPage() const { return m_rolesPage; }
    QWidget* extrasPage() const { return m_extrasPage; }
    QWidget* stripsPage() const { return m_stripsPage; }
    QWidget* locationsPage() const { return m_locationsPage; }
    QListView* tvCharacterRoles() const { return m_tvCharacterRoles; }
    QListView* tvExtrasRoles() const { return m_tvExtrasRoles; }
    QListView* tvStrips() const { return m_tvStrips; }
    QListView* tvLocations() const { return m_tvLocations; }
    QPushButton* cmdAddCharacterRole() const { return m_cmdAddCharacterRole; }
    QPushButton* cmdDeleteCharacterRole() const { return m_cmdDeleteCharacterRole; }
    const CastingRowsModel& rolesModel() const { return *m_roles; }
    const CastingRowsModel& extrasModel() const { return *m_extras; }
    const CastingRowsModel& stripsModel() const { return *m_strips; }
    const CastingRowsModel& locationsModel() const { return *m_locations; }
    AlertViewController* popoverAlert() const;

Q_SIGNALS:
    // The character (of the roles list, titled for the actor: "for <name>" from a double click,
    // the name alone from the row's button) asked to be opened.
    void openCharacterAsked(const QString& characterUUID, const QStringList& characterUUIDs,
                            const QString& title);
    // The strip, with the listed strips of its type, asked to be opened.
    void openStripAsked(const QString& stripUUID, const QStringList& stripUUIDs,
                        const QString& title);
    void openLocationAsked(const QString& locationUUID);

private:
    // The rows of the strip (every strip when empty) worked out again; a row that reads the same
    // is not redrawn.
    void refreshStripRows(const QString& stripUUID);
    void openStripRow(int row);
    void openLocationRow(int row);
    // The role's character with the roles list, under the title.
    void openRoleRow(int row, const QString& title);

    kestrin::Production& m_production;
    std::function<bool()> m_mayManage;
    QWidget* m_owner;
    QString m_actorUUID;
    QString m_fullName;
    QString m_userTarvoSystemUUID;
    // The working days of each board of the locations list, by board key.
    QHash<QString, qint64> m_workingDays;
    // The strips of the strips list by row (empty for a heading), each strip's type and the board
    // whose date its row shows.
    QStringList m_stripKeys;
    QList<qint64> m_stripTypes;
    QStringList m_stripBoardKeys;
    kestrin::ChangeConnections m_changes;
    QPointer<Popover> m_popover;
    QPointer<SelectCharacterSheet> m_picker;
    CastingRowsModel* m_roles = nullptr;
    CastingRowsModel* m_extras = nullptr;
    CastingRowsModel* m_strips = nullptr;
    CastingRowsModel* m_locations = nullptr;
    QWidget* m_rolesPage = nullptr;
    QWidget* m_extrasPage = nullptr;
    QWidget* m_stripsPage = nullptr;
    QWidget* m_locationsPage = nullptr;
    QListView* m_tvCharacterRoles = nullptr;
    QListView* m_tvExtrasRoles = nullptr;
    QListView* m_tvStrips = nullptr;
    QListView* m_tvLocations = nullptr;
    QPushButton* m_cmdAddCharacterRole = nullptr;
    QPushButton* m_cmdDeleteCharacterRole = nullptr;
};

}  // namespace tarvo
