// The crew pane's row painting and list editors.

#include "app/callsheet_panels/crew_row_delegate.h"

#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/callsheet_panels/crew_rows.h"
#include "app/callsheet_panels/crew_rows_model.h"
#include "app/common/pick_list_editor.h"
#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>

namespace tarvo {

namespace {

using Kind = CrewRow::Kind;

// The rest of the delegate branches on this value, so KindRole must hold a CrewRow::Kind for each
// row.
Kind crewRowKindOf(const QModelIndex& index) {
    return static_cast<Kind>(index.data(CrewRowsModel::KindRole).toInt());
}

// An index only gives a const model, while the editors need its lists and refreshColorCodes, hence
// the cast. The result is null when the index belongs to another kind of model, such as a proxy.
CrewRowsModel* crewModelOf(const QModelIndex& index) {
    return const_cast<CrewRowsModel*>(qobject_cast<const CrewRowsModel*>(index.model()));
}

// The fills of the department rows, the additional-crew lines and the headers.
QColor fillOf(Kind kind) {
    // An invalid colour stands for "no fill"; paint tests for it and then leaves the ground as it
    // is.
    switch (kind) {
        case Kind::Department:
            return QColor::fromRgbF(190.0f / 255.0f, 1.0f, 1.0f, 1.0f);
        case Kind::AdditionalCrew:
            return QColor::fromRgbF(230.0f / 255.0f, 1.0f, 1.0f, 1.0f);
        case Kind::AdditionalCrewHeader:
        case Kind::NotesHeader:
            return QColor(247, 247, 247);
        default:
            return {};
    }
}

}  // namespace

// The table holds the untranslated texts and tr runs at each call, so a caption follows the
// language in force at that moment. A name that isn't in the table gives an empty caption. The
// call-time picker isn't in it, because paint draws its "…" directly.
QString CrewRowDelegate::caption(const QString& button) {
    static const QHash<QString, const char*> captions = {
        {QLatin1String(CrewRowsModel::kSetTimesButton), "Times"},
        {QLatin1String(CrewRowsModel::kSetCallButton), "Call"},
        {QLatin1String(CrewRowsModel::kNotifyButton), "Notify"},
        {QLatin1String(CrewRowsModel::kAddCrewButton), "+ Crew"},
        {QLatin1String(CrewRowsModel::kAddNoteButton), "+ Note"},
        {QLatin1String(CrewRowsModel::kEditButton), "Edit"},
        {QLatin1String(CrewRowsModel::kDeleteButton), "Delete"},
        {QLatin1String(CrewRowsModel::kAddTransportationButton), "+ PU"},
    };
    const char* text = captions.value(button);
    return text ? tr(text) : QString();
}

// Only the add button of an additional-crew line has a tip; the same button on other rows gives
// the empty text.
QString CrewRowDelegate::toolTip(const QModelIndex& index, const QString& button) {
    return crewRowKindOf(index) == Kind::AdditionalCrew &&
                   button == QLatin1String(CrewRowsModel::kAddCrewButton)
               ? tr("Add crew")
               : QString();
}

// Both paint and buttonAt ask here, so the picker is drawn exactly where it can be clicked. It is
// offered only while the model lets the call cell be edited. Otherwise the rectangle is null,
// which contains no point and isn't valid, so the callers need no test of their own.
QRect CrewRowDelegate::callTimePickerRect(const QModelIndex& index, const QRect& cell) {
    const bool offered = crewRowKindOf(index) == Kind::Member &&
                         index.column() == CrewRowsModel::CallColumn &&
                         (index.flags() & Qt::ItemIsEditable);
    return offered ? rowButtonRect(cell, 0, kPickerWidth, cell.height() - 10) : QRect();
}

// Outside note rows the rectangle must be that of the index's own cell, the one paint gets as
// option.rect, or clicks would miss the drawn buttons. Note rows are answered first by their own
// delegate, since their buttons are laid out differently.
QString CrewRowDelegate::buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point) {
    if (crewRowKindOf(index) == Kind::Note) {
        return CallSheetNoteRowDelegate::buttonAt(index, row, point);
    }
    if (callTimePickerRect(index, row).contains(point)) {
        return QLatin1String(CrewRowsModel::kSelectCallTimeButton);
    }
    if (index.column() != CrewRowsModel::ButtonsColumn) {
        return {};
    }
    const QStringList names = index.data(CrewRowsModel::ButtonsRole).toStringList();
    // A button's position in the ButtonsRole list is its place in the cell. Paint walks the same
    // list with the same width, so a change to one loop must be made in the other.
    for (int position = 0; position < names.size(); ++position) {
        if (rowButtonRect(row, position, kButtonWidth).contains(point)) {
            return names[position];
        }
    }
    return {};
}

void CrewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const Kind kind = crewRowKindOf(index);
    // Handed over before the painter is saved, so this early return leaves no save without its
    // restore.
    if (kind == Kind::Note) {
        m_notes.paint(painter, option, index);
        return;
    }
    painter->save();
    const QColor fill = fillOf(kind);
    if (fill.isValid()) {
        painter->fillRect(option.rect, fill);
    }
    if (option.state & QStyle::State_Selected) {
        QColor highlight = option.palette.highlight().color();
        // At 70 of 255 the highlight is about a quarter opaque, so the row's own fill still shows
        // through. It has to be painted after the fill and before the white input field.
        highlight.setAlpha(70);
        painter->fillRect(option.rect, highlight);
    }
    const QModelIndex& cell = index;
    const auto* model = cell.model();
    // The colour code and call type are chosen from lists, so these cells get no input field even
    // when they are editable.
    const bool input = (model->flags(cell) & Qt::ItemIsEditable) &&
                       cell.column() != CrewRowsModel::ColorCodeColumn &&
                       cell.column() != CrewRowsModel::CallTypeColumn;
    if (input) {
        // An input's ground: a white field inset in the cell.
        const QRect field = option.rect.adjusted(2, 4, -2, -4);
        painter->fillRect(field, Qt::white);
        painter->setPen(QColor(190, 190, 190));
        painter->drawRect(field.adjusted(0, 0, -1, -1));
    }
    QRect text = option.rect.adjusted(6, 0, -4, 0);
    if (kind == Kind::Member && cell.column() == CrewRowsModel::NameColumn) {
        // The member's head shot, or the generic user image, before the name.
        const int side = option.rect.height() - 4;
        const QRect photoRect(text.left(), option.rect.top() + 2, side, side);
        const QImage photo = cell.data(CrewRowsModel::PhotoRole).value<QImage>();
        if (photo.isNull()) {
            paintGenericUserImage(painter, photoRect, option);
        } else {
            // The model holds it at the row's size already.
            QRect placed(QPoint(), photo.size().scaled(photoRect.size(), Qt::KeepAspectRatio));
            // The photo keeps its proportions: one of 40 by 20 in a square of 26 is drawn 26 by 13
            // and centred.
            placed.moveCenter(photoRect.center());
            painter->drawImage(placed, photo);
        }
        // Only the left edge moves, so the name gives up the photo's width and still ends at the
        // same right edge.
        text.setLeft(photoRect.right() + 6);
    }
    if (cell.column() == CrewRowsModel::ColorCodeColumn) {
        const QVariant swatch = cell.data(CrewRowsModel::SwatchRole);
        // A cell without a valid colour draws no square, and its title then starts at the usual
        // left edge.
        if (swatch.canConvert<QColor>() && swatch.value<QColor>().isValid()) {
            const QRect square(text.left(), option.rect.center().y() - 6, 12, 12);
            painter->fillRect(square, swatch.value<QColor>());
            painter->setPen(Qt::black);
            painter->drawRect(square.adjusted(0, 0, -1, -1));
            text.setLeft(square.right() + 6);
        }
    }
    QFont font = option.font;
    if (kind == Kind::Department && cell.column() == CrewRowsModel::NameColumn) {
        font.setBold(true);
    }
    painter->setFont(font);
    // The pen must be set again here, because the input field leaves it grey and the swatch leaves
    // it black. The model's own colour wins over the palette's text colour.
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    painter->setPen(foreground.canConvert<QColor>() && foreground.value<QColor>().isValid()
                        ? foreground.value<QColor>()
                        : option.palette.color(QPalette::Text));
    // Names, colour codes and a transport line's type and notes read from the left.
    const bool centred = cell.column() != CrewRowsModel::NameColumn &&
                         cell.column() != CrewRowsModel::ColorCodeColumn &&
                         !(kind == Kind::Transportation &&
                           (cell.column() == CrewRowsModel::kTransportationTypeFirstColumn ||
                            cell.column() == CrewRowsModel::kTransportationNotesFirstColumn));
    painter->drawText(text, Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft),
                      cell.data(Qt::DisplayRole).toString());
    // Drawn after the text so that the picker lies on top where a long call text reaches under it.
    if (const QRect picker = callTimePickerRect(cell, option.rect); picker.isValid()) {
        paintRowButton(painter, option, picker, QStringLiteral("…"));
    }
    if (cell.column() == CrewRowsModel::ButtonsColumn) {
        const QStringList names = cell.data(CrewRowsModel::ButtonsRole).toStringList();
        for (int position = 0; position < names.size(); ++position) {
            paintRowButton(painter, option, rowButtonRect(option.rect, position, kButtonWidth),
                           caption(names[position]));
        }
    }
    painter->restore();
}

QSize CrewRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    switch (crewRowKindOf(index)) {
        case Kind::Note: {
            // A note wraps, so its height depends on the width its label gets. That width comes
            // from the view's viewport, or from 600 when the option names no item view. The height
            // holds only for that width, so after a resize the hint has to be asked for again.
            const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
            const int width = view ? view->viewport()->width() : 600;
            const QVariant font = index.data(Qt::FontRole);
            size.setHeight(extrasNoteRowHeight(
                index.data(Qt::DisplayRole).toString(), callSheetNoteLabelWidth(width),
                font.canConvert<QFont>() ? font.value<QFont>() : option.font));
            break;
        }
        case Kind::AdditionalCrewHeader:
        case Kind::NotesHeader:
            size.setHeight(kHeaderHeight);
            break;
        default:
            size.setHeight(kRowHeight);
            break;
    }
    return size;
}

// The kind of editor made here decides how setEditorData and setModelData treat the cell: they
// look for a combo box and leave other editors to the base class. The transport line is tested by
// kind as well as by column, because it uses the columns its own way.
QWidget* CrewRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    CrewRowsModel* model = crewModelOf(index);
    if (!model) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (crewRowKindOf(index) == Kind::Transportation &&
        index.column() == CrewRowsModel::kTransportationTypeFirstColumn) {
        QComboBox* box = newPickListEditor(parent, model->transportationTypeList());
        box->setObjectName(QStringLiteral("cmbTransportationType"));
        return box;
    }
    if (index.column() == CrewRowsModel::CallTypeColumn) {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cmbCallType"));
        // The titles are asked for by row and filled in fresh for each editor. The chosen position
        // is what goes back to the model, so the order must be the one the model reads it by.
        box->addItems(model->callTypeTitles(index.row()));
        return box;
    }
    if (index.column() == CrewRowsModel::ColorCodeColumn) {
        // The codes are read again before the box takes the list, so the editor opens with the
        // current ones.
        model->refreshColorCodes();
        QComboBox* box = newPickListEditor(parent, model->colorCodeList());
        box->setObjectName(QStringLiteral("cmbColorCode"));
        return box;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CrewRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    selectEntryShowingCell(box, index);
    // This comes after the selection, because choosing an entry puts that entry's title into the
    // box. A transport line's stored text is thus shown even when no entry matches it.
    if (crewRowKindOf(index) == Kind::Transportation) {
        box->setEditText(index.data(Qt::EditRole).toString());
    }
}

// The model gets a text for a transport line's type and a list position for the call type and
// colour code. Its setData must tell the two apart by row kind and column.
void CrewRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (crewRowKindOf(index) == Kind::Transportation) {
        // A typed title goes as typed: the model finds the type ignoring case or offers to add it.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    int chosen = box->currentIndex();
    if (index.column() == CrewRowsModel::ColorCodeColumn) {
        // A typed title names its code, compared upper-cased; one that names none changes nothing.
        const QString typed = box->currentText();
        // The text decides rather than currentIndex, which can still name the earlier entry while
        // another title is being typed: with entry 3 chosen and the title of entry 5 typed,
        // indexOfText gives 5. An emptied box stands for entry 0.
        chosen = typed.isEmpty() ? 0 : crewModelOf(index)->colorCodeList()->indexOfText(typed);
        if (chosen < 0) {
            return;
        }
    }
    model->setData(index, chosen, Qt::EditRole);
}

}  // namespace tarvo
