// The extras casting window of a production: a stripboard chosen from the active boards the user
// may see; the needed list (every extra type the board's strips carry with the actors booked as
// it, filtered by type) and the cast list (per shoot day its heading, additional crew and extra
// types with their bookings, filtered by day). A type's buttons add background actors through
// the actors picker, remove all its actors and clear its links; a booking's removes it; dragging
// a type's row onto an earlier type of the same day links the two. Every question and pick keeps
// the day and type keys it was asked for, never a row index a rebuild renumbers.

#pragma once

#include "app/actors/actors_view_controller.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/extras_casting_rows.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "app/strip_editor/additional_crew_editor_sheet.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QListView;
class QMimeData;

namespace tarvo {

class AlertViewController;
class Popover;
class RowButtonClicks;

// Main thread only. The production and the master database outlive the window.
class ExtrasCastingViewController : public QWidget,
                                    public RoutedWindow,
                                    public ActorsViewSelectDelegate,
                                    public AddEditAdditionalCrewViewDelegate {
    Q_OBJECT

public:
    static inline const QString kClearLinksAlert = QStringLiteral("clearLinks");
    static inline const QString kRemoveAllActorsAlert = QStringLiteral("removeAllActors");
    static inline const QString kRemoveActorAlert = QStringLiteral("removeActor");
    static inline const QString kDeleteAdditionalCrewAlert = QStringLiteral("deleteAdditionalCrew");
    static inline const QString kDragPrefix = QStringLiteral("ExtraTypeAtIndex:");

    // How the window opens other windows; unset ones open nothing.
    struct Openers {
        std::function<void(const QString& extraTypeUUID)> extraType;
        std::function<void(const QString& actorUUID, const QStringList& actorUUIDs)> actor;
        std::function<void(const QString& stripUUID, bool sceneStrip, const QStringList& strips,
                           const QString& title, const QString& stripBoardUUID)>
            strip;
        // The actors picker's Add: the new actor's editor.
        ActorsViewController::ActorOpener pickerActor;
    };

    ExtrasCastingViewController(kestrin::Production& production, kestrin::MasterData* masterData,
                                QWidget* parent = nullptr);
    ~ExtrasCastingViewController() override;

    void setOpeners(Openers openers) { m_openers = std::move(openers); }
    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    // The stripboard list (the window's first refresh): the first board is shown.
    void refreshView() override { refreshStripBoards(); }
    void refreshStripBoards();
    void refreshFilters();
    void refreshNeeded();
    void refreshCast();

    // What the buttons of the rows do (cast rows unless named otherwise).
    ActorsViewController* addActors(int row);
    void askRemoveAllActors(int row);
    void askClearLinks(int row);
    void askRemoveActor(int row);
    // A row's own open button opens an actor alone; a double click opens it with the actors of
    // its group (its type's rows) to step through.
    enum class OpenedBy { Button, DoubleClick };
    void openCastRow(int row, OpenedBy by = OpenedBy::Button);
    // A day's additional crew: a new line of the heading's day, or the line of the row.
    AddEditAdditionalCrewSheet* addAdditionalCrew(int row);
    AddEditAdditionalCrewSheet* editAdditionalCrew(int row);
    void askDeleteAdditionalCrew(int row);
    void openNeededRow(int row, OpenedBy by = OpenedBy::Button);
    void openStripOfRow(int row, int line);

    // A drag of a type's row starts: its text, with the row's day and type kept for the drop.
    QMimeData* dragDataForRow(int row);
    // A drop on a type's row: only the drag this table started counts (`source` the table).
    bool canLink(const QMimeData* payload, const QObject* source, int targetRow) const;
    bool dropOnRow(const QMimeData* payload, const QObject* source, int targetRow);

    void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet* sheet) override;
    void addEditAdditionalCrewViewWantsToSaveAdditionalCrew(AddEditAdditionalCrewSheet* sheet,
                                                            const kestrin::AdditionalCrewPtr& crew,
                                                            bool addedNew) override;
    void actorsViewDidCancelSelection(ActorsViewController* view) override;
    void actorsViewDidMultiSelect(ActorsViewController* view,
                                  const std::vector<ActorsPickerList::Row>& chosen) override;

    const kestrin::StripBoardPtr& selectedStripBoard() const { return m_selectedStripBoard; }
    // The keys of the rows; what a row shows is the list model's.
    const std::vector<ExtrasCastingEntry>& neededRows() const { return m_neededRows; }
    const std::vector<ExtrasCastingEntry>& castRows() const { return m_castRows; }
    const CastingRow& shownNeededRow(size_t row) const { return m_neededModel->rows()[row]; }
    const CastingRow& shownCastRow(size_t row) const { return m_castModel->rows()[row]; }
    QComboBox* cmbStripBoard() const { return m_cmbStripBoard; }
    QComboBox* cmbFilterByType() const { return m_cmbFilterByType; }
    QComboBox* cmbFilterByDay() const { return m_cmbFilterByDay; }
    QWidget* bxDetails() const { return m_bxDetails; }
    QListView* tvNeeded() const { return m_tvNeeded; }
    QListView* tvCast() const { return m_tvCast; }
    RowButtonClicks* castClicks() const { return m_castClicks; }
    RowButtonClicks* neededClicks() const { return m_neededClicks; }
    AlertViewController* popoverAlert() const;
    ActorsViewController* picker() const { return m_picker; }
    AddEditAdditionalCrewSheet* crewSheet() const { return m_crewSheet; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TypeKeys {
        QString stripBoardDayUUID;
        QString extraTypeUUID;
    };
    bool isCastRow(int row, ExtrasCastingEntry::Kind kind) const;
    int castRowOf(const TypeKeys& keys) const;
    // The type keys the drag names, when this table started it for that row.
    bool draggedKeys(const QMimeData* payload, const QObject* source, TypeKeys& keys) const;
    bool mayLink(const TypeKeys& dragged, int targetRow) const;
    void castButtonClicked(const QModelIndex& index, const QString& button);
    void neededButtonClicked(const QModelIndex& index, const QString& button);
    // Asks about the type's row; "Yes" acts on the day and type asked about, then rebuilds.
    void askAboutType(int row, const QString& name, const QString& title, const QString& message,
                      std::function<void(const TypeKeys&)> onYes);
    void showQuestion(int row, const QString& name, const QString& title, const QString& message,
                      const QString& button3, std::function<void(AlertAnswer)> answered);
    void closePicker();
    AddEditAdditionalCrewSheet* openCrewSheet(const kestrin::AdditionalCrewPtr& crew);
    // The lists that show the actor (booked, or an extra type's actor on the board) are built
    // again: its name, phone, photo or union flag changed.
    void listedActorChanged(const QString& actorUUID);
    void cleanHouse();

    kestrin::Production& m_production;
    kestrin::MasterData* m_masterData;
    Openers m_openers;
    kestrin::RecordList<kestrin::StripBoard> m_stripBoards;
    kestrin::StripBoardPtr m_selectedStripBoard;
    kestrin::RecordList<kestrin::ExtraType> m_extraTypes;  // item 0 the placeholder
    kestrin::RecordList<kestrin::StripBoardDay> m_days;    // item 0 the placeholder
    std::vector<ExtrasCastingEntry> m_neededRows;
    std::vector<ExtrasCastingEntry> m_castRows;
    std::unique_ptr<kestrin::ExtrasCastList> m_castList;  // the records the cast rows show
    CastingRowsModel* m_neededModel = nullptr;
    CastingRowsModel* m_castModel = nullptr;
    QComboBox* m_cmbStripBoard = nullptr;
    QWidget* m_bxDetails = nullptr;
    QComboBox* m_cmbFilterByType = nullptr;
    QComboBox* m_cmbFilterByDay = nullptr;
    QListView* m_tvNeeded = nullptr;
    QListView* m_tvCast = nullptr;
    RowButtonClicks* m_castClicks = nullptr;
    RowButtonClicks* m_neededClicks = nullptr;
    QPointer<Popover> m_popover;
    QPointer<ActorsViewController> m_picker;
    QPointer<AddEditAdditionalCrewSheet> m_crewSheet;
    TypeKeys m_pick;
    TypeKeys m_drag;
    int m_dragRow = -1;
    bool m_filling = false;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
