// The rows of the elements window's departments and strips tabs as a list model: department
// groups (bold, on their own background) and strip rows with the texts and colours the strip row
// delegate paints, all worked out when the rows are set.

#pragma once

#include "app/strip_editor/strip_breakdown_rows.h"

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace tarvo {

// What one row shows; a row neither a group nor filled shows nothing (its strip is gone).
struct ElementStripRowLook {
    QString text;
    bool group = false;
    bool filled = false;
    QString stripUUID;
    QString notes;
    QString date;
    StripRowColors colors;

    static ElementStripRowLook groupRow(const QString& title) {
        ElementStripRowLook look;
        look.text = title;
        look.group = true;
        return look;
    }
};

// A strip's row in the colours `colors` answers. By strip department: "<title> - <description>"
// and the element's notes on that strip; by strip: the title and the strip's description as
// notes. `date` is the row's date as elementStripRowDate gives it.
ElementStripRowLook elementStripRowLook(ElementStripRowColors& colors,
                                        const kestrin::ElementStripValues& strip,
                                        const QString& elementNotes, const QString& date,
                                        bool byStripDepartment);

// Main thread only.
class ElementStripRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ElementStripRowsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The rows shown from now on, in one reset.
    void setRows(std::vector<ElementStripRowLook> rows);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<ElementStripRowLook> m_rows;
};

}  // namespace tarvo
