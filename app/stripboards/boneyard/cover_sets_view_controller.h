// The cover-sets sheet of a shoot day: the day's cover-set strips in their order, as scene strip
// rows with a paper clip on the selected ones, reordered by dragging within the list, removed
// after a question, opened in the strip window from a row's open button or a double click. Only
// strips the user may work on can be selected and dragged.

#pragma once

#include "app/common/drag_payload.h"
#include "app/common/record_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboards/boneyard/cover_set_list.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QListView;
class QPushButton;

namespace tarvo {

class CoverSetRowDelegate;

// The cover sets as an item model over the list's rows (CoverSetRowDelegate paints them); drags
// carry the rows' cover-strip strings and drops between rows reorder the list.
class CoverSetModel : public RecordRowsModel<kestrin::StripBoardDayCoverSetStrip> {
    Q_OBJECT

public:
    CoverSetModel(CoverSetList& list, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    CoverSetList& m_list;
    mutable DragPayload m_drag;  // made when a drag starts
};

class CoverSetsViewController : public QDialog {
    Q_OBJECT

public:
    // Opens a strip: its key, the listed strips and the window's title.
    using OpenStrip = std::function<void(const QString&, const QStringList&, const QString&)>;

    CoverSetsViewController(kestrin::Production& production, const kestrin::StripBoardPtr& board,
                            QWidget* parent = nullptr);
    ~CoverSetsViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& day);
    void setOpenStrip(OpenStrip openStrip) { m_openStrip = std::move(openStrip); }
    CoverSetList& list() { return m_list; }
    QListView* tableView() const { return m_table; }
    CoverSetModel* model() const { return m_model; }
    CoverSetRowDelegate* rowDelegate() const { return m_rows; }
    QPushButton* deleteButton() const { return m_delete; }
    AlertViewController* alert() const { return m_alert; }

    // Asks whether to remove the selected strips; "Yes" removes the rows the question named.
    void deleteCoverSetStrips();
    void editStrip(int row);

private:
    // "Yes" (1) removes the rows the question named.
    void answerRemoveStrips(AlertAnswer button);
    void selectionChanged();

    CoverSetList m_list;
    CoverSetModel* m_model = nullptr;
    CoverSetRowDelegate* m_rows = nullptr;
    QListView* m_table = nullptr;
    QPushButton* m_delete = nullptr;
    QPointer<AlertViewController> m_alert;
    kestrin::RecordList<kestrin::StripBoardDayCoverSetStrip> m_toRemove;
    OpenStrip m_openStrip;
    bool m_skipIt = false;
};

}  // namespace tarvo
