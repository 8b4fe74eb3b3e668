// The strip picker: in its recovery mode every deleted strip of the production, by title, each
// with the scenes it carried, unticked; in its same-set mode the other strips sharing a set with
// a strip that lack an extra type, ticked. A click on a row ticks or unticks it, and Save hands
// the ticked strips to the opener.

#pragma once

#include "app/common/record_rows_model.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"

#include <QStyledItemDelegate>
#include <QWidget>

class QDialog;
class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class SelectStripSheet;

class SelectStripViewDelegate {
public:
    virtual ~SelectStripViewDelegate() = default;
    virtual void selectStripViewWantsToCancel(SelectStripSheet* sheet) = 0;
    virtual void selectStripViewWantsToSaveStrips(
        SelectStripSheet* sheet, const kestrin::RecordList<kestrin::Strip>& strips) = 0;
};

// The picker's rows, as an actor's strip rows show a strip: the title (with the short scene
// heading of its live scenes, " *" after it for more than one), the description, the date it is
// scheduled on over the approved boards ("*" for more than one day), the strip's colours, the
// heading of its first scene (of the scene links it carried, for a deleted strip), and its tick.
class DeletedStripsModel : public RecordRowsModel<kestrin::Strip> {
public:
    enum Role {
        HeadingRole = Qt::UserRole + 1,
        TickedRole,
        DescriptionRole,
        DateRole,
        FillRole,
        BorderRole,
        TextColorRole,
    };
    explicit DeletedStripsModel(QObject* parent = nullptr);
    void setProduction(kestrin::Production* production) { m_production = production; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production* m_production = nullptr;
};

class DeletedStripDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 60;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Main thread only. The production outlives the picker; the deleted strips are fresh records the
// picker holds.
class SelectStripSheet : public QWidget {
    Q_OBJECT

public:
    explicit SelectStripSheet(kestrin::Production& production, QWidget* parent = nullptr);
    ~SelectStripSheet() override;

    void setDelegate(SelectStripViewDelegate* delegate) { m_delegate = delegate; }
    // Instead of the deleted strips: the other strips sharing a set with the strip that lack the
    // extra type, to copy a new extra to; the window's title and prompt say so.
    void setSameSet(const QString& sameAsStripUUID, const QString& extraTypeUUID);
    const QString& extraTypeUUID() const { return m_extraTypeUUID; }
    // Lists the deleted strips, none ticked; or the strips of the same set, all ticked.
    void refreshView();
    // Ticks or unticks the strip of the row.
    void toggleRow(int row);
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::RecordList<kestrin::Strip>& strips() const { return m_strips; }
    QListView* tvStrips() const { return m_tvStrips; }
    QLabel* lblPrompt() const { return m_lblPrompt; }

private:
    void showModeTexts();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Strip> m_strips;
    DeletedStripsModel m_model;
    QListView* m_tvStrips = nullptr;
    QLabel* m_lblPrompt = nullptr;
    SelectStripViewDelegate* m_delegate = nullptr;
    QString m_sameAsStripUUID;
    QString m_extraTypeUUID;
};

}  // namespace tarvo
