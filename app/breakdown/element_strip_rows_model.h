// The rows of the elements window's departments and strips tabs as a list model: department
// groups (bold, on their own background) and strip rows with the texts and colours the strip row
// delegate paints, all worked out when the rows are set.

#pragma once

#include "app/strip_editor/strip_breakdown_rows.h"

#include <QAbstractListModel>
#include <QString>
#include <functional>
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

// What a row is made from: a group's title, or a strip with the element's notes there; neither on
// a row whose strip is gone. A departments-tab row of a strip changed since it was filled is made
// from the strip alone, as the strips tab's rows are.
struct ElementStripRowSource {
    kestrin::ScheduledElementStripPtr strip;
    QString text;  // the group's title, or the notes
    bool group = false;
    bool byStrip = false;

    bool operator==(const ElementStripRowSource&) const = default;
};

// Main thread only.
class ElementStripRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ElementStripRowsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The rows of the sources shown from now on, in one reset: a strip row whose source is that of
    // a row shown keeps that row's look, any other row gets the one `look` makes of its source.
    void setRows(std::vector<ElementStripRowSource> sources,
                 const std::function<ElementStripRowLook(const ElementStripRowSource&)>& look);
    // The next setRows makes every row's look again: what the looks show of the production (its
    // colours, a department's title) may have changed.
    void forgetLooks();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<ElementStripRowSource> m_sources;
    std::vector<ElementStripRowLook> m_rows;
};

}  // namespace tarvo
