// The boneyard window of one stripboard: the production's standard banners, the board's
// unscheduled banner strips and its unscheduled strips (under their episodes in a series), with
// the search field, the sort sheet, the two delete questions, the strip editor opened from a row,
// and drags to and from the board's schedule. The lists' rules live in BoneyardLists.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/routed_window.h"
#include "app/shell/window_route.h"
#include "app/stripboards/boneyard/boneyard_lists.h"
#include "kestrin/core/change_connections.h"

#include <QListView>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class BoneyardModel;
class StripColorSelectorViewController;
class StripSortViewController;

class UnscheduledViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    explicit UnscheduledViewController(kestrin::Production& production, QWidget* parent = nullptr);
    ~UnscheduledViewController() override;

    // Shows the board (its held use is taken here) and sizes the window for its styles.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    const kestrin::StripBoardPtr& stripBoard() const { return m_lists.stripBoard(); }
    BoneyardLists& lists() { return m_lists; }
    // How a strip goes off the board's schedule (the stripboard window's part).
    void setTakeOff(BoneyardLists::TakeOff takeOff) { m_lists.setTakeOff(std::move(takeOff)); }
    // How the boneyard opens the strip editor (the document's routing).
    using RouteOpener = std::function<void(const WindowRoute&)>;
    void setRouteOpener(RouteOpener opener) { m_routeOpener = std::move(opener); }

    QListView* view(BoneyardLists::Table table) const;
    BoneyardModel* model(BoneyardLists::Table table) const;
    QLineEdit* searchField() const { return m_search; }
    QPushButton* deleteStripsButton() const { return m_deleteStrips; }
    QPushButton* deleteBannersButton() const { return m_deleteBanners; }
    AlertViewController* alert() const { return m_alert; }

    // The strings a drag starting on the row carries: a row outside the selection becomes the
    // only selected row; a selected row takes the whole selection along. A standard banner, never
    // selected, carries itself alone.
    QStringList dragStrings(BoneyardLists::Table table, int row);
    // Applies the search field's text (when it changed other than by case).
    void applySearch();
    // The sort sheet; Sort takes its levels and sorts every group again.
    StripSortViewController* sortStrips();
    // The delete questions; "Yes" deletes the rows that were selected when asked.
    void deleteStrips();
    void deleteBanners();
    // Opens the row's strip in the strip editor, stepping through the listed strips of its type.
    void openStrip(int row);
    // An episode row's toggle: its strips are shown or hidden.
    void toggleEpisode(int row);
    // The colour picker of an unscheduled banner row; a picked colour is stored at once.
    StripColorSelectorViewController* selectColors(int row);
    // A standard banner row's colour button: the picker with the template's colours, whose picks
    // change nothing.
    StripColorSelectorViewController* selectStandardBannerColors(int row);
    // The colour picker of a non-scene strip row; a picked colour is stored at once and the strip
    // stops following the production's default colours.
    StripColorSelectorViewController* selectStripColors(int row);
    // The strip of a row of the strips list; none for an episode heading or no row.
    kestrin::StripPtr stripAtRow(int row) const;
    // Takes dropped scheduled items off the board and scrolls to the last one.
    void itemsDropped(const QStringList& items);

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildView();
    void observe();
    void stopObserving();
    void reloadAll();
    void configureButtons();
    void stripChanged(const QString& stripUUID);
    void refreshLater(BoneyardLists::Change change);
    void askToDelete(BoneyardLists::Table table);
    // The colour picker of a banner or non-scene strip, beside its row's colour button.
    StripColorSelectorViewController* pickColors(const kestrin::StripPtr& strip,
                                                 const QString& heading, QListView* list,
                                                 const QRect& button);
    // "Yes" (2) deletes the records the question named.
    void answerDelete(BoneyardLists::Table table, AlertAnswer button);

    kestrin::Production& m_production;
    BoneyardLists m_lists;
    kestrin::StripBoardPtr m_heldBoard;
    QLabel* m_heading = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_sort = nullptr;
    QPushButton* m_deleteStrips = nullptr;
    QPushButton* m_deleteBanners = nullptr;
    QListView* m_views[3] = {};
    BoneyardModel* m_models[3] = {};
    QPointer<AlertViewController> m_alert;
    kestrin::RecordList<kestrin::Strip> m_toDelete;
    RouteOpener m_routeOpener;
    kestrin::ChangeConnections m_connections;
    bool m_stripsRefreshPending = false;
    bool m_bannersRefreshPending = false;
};

}  // namespace tarvo
