// The banners list editor of the production or of the user's master file: add a banner (its
// editor opens on it), edit one from its row's edit button or by a double click, delete the
// chosen one after a question, and for production banners file a newly added banner in the
// master file too.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/routed_window.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboards/styles/banner_list.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QListView;
class QPushButton;

namespace tarvo {

class BannerListModel;
class StripColorSelectorViewController;

class BannersViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    BannersViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                          QString userUUID, QWidget* parent = nullptr);
    ~BannersViewController() override;

    bool managingMasterBanners() const { return m_list.managingMasterBanners(); }
    BannerList& list() { return m_list; }
    QListView* tableView() const { return m_table; }
    QCheckBox* saveToMasterBox() const { return m_saveToMaster; }
    QPushButton* deleteButton() const { return m_delete; }
    AlertViewController* alert() const { return m_alert; }
    EditBannerViewController* editor() const { return m_editor; }

    // Adds a banner and opens its editor.
    EditBannerViewController* addBanner();
    // Opens the editor on the row's banner.
    EditBannerViewController* editBanner(int row);
    // The colour picker of the row's banner, beside its colour button; each colour picked is
    // stored at once.
    StripColorSelectorViewController* selectColors(int row);
    // Asks whether to delete the chosen banner; "Yes" deletes the banner the question named.
    void deleteBanner();
    void saveToMasterChanged(bool checked);

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EditBannerViewController* openEditor(int row);
    void configureDelete();
    // A colour the file refused: told at the list.
    void showNotSaved();
    // "Yes" (2) deletes the banner the question named.
    void answerDelete(AlertAnswer button, const QString& bannerUUID);

    BannerList m_list;
    QString m_userUUID;
    kestrin::MasterData* m_masterData;
    BannerListModel* m_model = nullptr;
    QListView* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QCheckBox* m_saveToMaster = nullptr;
    QPointer<AlertViewController> m_alert;
    QPointer<EditBannerViewController> m_editor;
};

}  // namespace tarvo
