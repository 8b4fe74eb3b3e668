// The list models of the units window: the units by title, and the selected unit's crew with a
// row per department (its title and the number of its crew rows shown) and a row per member (full
// name, title, e-mail, phone, hire and termination dates). Each row says which of its buttons it
// offers. They only show: the rows, filters and rights are the UnitsEditor's.

#pragma once

#include "app/common/drag_payload.h"
#include "app/crew_views/units_editor.h"

#include <QAbstractListModel>
#include <QMetaType>

namespace tarvo {

// What a row of the units window shows.
struct UnitCrewRowTexts {
    enum class Kind { Unit, Department, Member };
    Kind kind = Kind::Unit;
    // A unit's or department's title, or a member's full name.
    QString name;
    // A member's job title; a department row's count of crew rows shown, as "%ld".
    QString title;
    QString email;
    QString phone;
    QString hireDate;
    QString terminationDate;
};

class UnitCrewModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The row's UnitCrewRowTexts.
    static constexpr int kTextsRole = Qt::UserRole + 1;
    // True when the row offers its notify button.
    static constexpr int kNotifyRole = Qt::UserRole + 2;
    // True when a department row offers its add button.
    static constexpr int kAddRole = Qt::UserRole + 3;

    // `units`: the units list; else the crew of the selected unit.
    UnitCrewModel(UnitsEditor& editor, bool units, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Crew rows move within their title by dragging, as "UnitParticipant:<person>:<title>".
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return DragPayload::mimeTypes(); }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Tells the views that the editor's rows were rebuilt.
    void reset();
    // Tells the views that the rows are to be read again (a person or the selection changed).
    void redraw();

private:
    UnitCrewRowTexts textsOf(int row) const;
    bool notifyOffered(int row) const;

    UnitsEditor& m_editor;
    bool m_units;
    // The drag belongs to the view's session, not to the rows.
    mutable DragPayload m_drag;
};

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::UnitCrewRowTexts)
