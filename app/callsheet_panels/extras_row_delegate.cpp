// The extras pane's row painting and its place list editor.

#include "app/callsheet_panels/extras_row_delegate.h"

#include "app/callsheet_panels/actor_row_head_shot.h"
#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/callsheet_panels/extras_rows.h"
#include "app/callsheet_panels/extras_rows_model.h"
#include "app/common/pick_list_editor.h"
#include "app/notes_views/row_buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <array>
#include <numeric>

namespace tarvo {

namespace {

using ExtrasKind = ExtrasRow::Kind;

constexpr int kHeaderButtonWidth = 110;
constexpr int kExtrasMargin = 6;

// The role is read as an integer, so an index that answers nothing for it reads as the kind
// numbered 0. Use it with indexes of the extras model.
ExtrasKind extrasRowKind(const QModelIndex& index) {
    return static_cast<ExtrasKind>(index.data(ExtrasRowsModel::KindRole).toInt());
}

// The header's buttons from the right. "Call Time" stands where the type's row keeps its edit
// button hidden: it is the only way to open the type's call-time sheet, and every window must be
// reachable. It opens that sheet and does nothing else.
const char* const kHeaderButtons[] = {ExtrasRowDelegate::kAddNoteButton,
                                      ExtrasRowDelegate::kAddTimeGroupButton,
                                      ExtrasRowDelegate::kEditCallTimeButton};

// The captions run parallel to kHeaderButtons: position 0 is "Add Note" in both. A button added to
// one needs its entry at the same place in the other, and the position must be 0 to 2, as it is
// not checked.
QString headerCaption(int position) {
    static const char* const captions[] = {"Add Note", "Add Time Group", "Call Time"};
    return ExtrasRowDelegate::tr(captions[position]);
}

// Wide enough for the longest caption ("Add Time Group") in the application's font.
int headerButtonWidth() {
    // All header buttons share one width, measured in the application's font and not in the
    // option's. Hit testing has no style option, and both sides must arrive at the same
    // rectangles.
    return rowButtonWidth({headerCaption(0), headerCaption(1), headerCaption(2)},
                          QApplication::font(), kHeaderButtonWidth);
}

// Every row carries Add Note: a note is its writer's own. A time group and the type's call time
// change the call sheet, which only its managers may. Adding a group checks no right below the
// pane, so Add Time Group shown to anyone else would let a user without that right write to the
// call sheet: an unchecked right.
int headerButtonCount(const QModelIndex& header) {
    // The count cuts the button array short: with 1, just position 0, Add Note, remains. The
    // buttons reserved for managers must therefore stay behind it in the array.
    return header.data(ExtrasRowsModel::ManageRole).toBool() ? 3 : 1;
}

QRect headerButtonRect(const QRect& row, int position) {
    return rowButtonRect(row, position, headerButtonWidth());
}

QRect removeButtonRect(const QRect& cell) {
    // The rectangle passed in is the cell of the Remove column, not the whole row as for the other
    // buttons here.
    return rowButtonRect(cell, 0, 64);
}

// On the name's line, where the row's start is in view however wide the spanned row is.
QRect notifyButtonRect(const QRect& row) {
    return QRect(row.left() + 360, row.top() + kExtrasMargin, 56, 20);
}

// Right of Notify.
QRect editActorButtonRect(const QRect& row) {
    // For a row starting at x 0 and y 100, Notify takes x 360 to 415 from y 106, and this button
    // starts at x 420. It keeps that place when Notify is not shown.
    return notifyButtonRect(row).translated(56 + 4, 0);
}

// A note's height depends on the width its text wraps in. The viewport gives that width; without a
// view the option's rectangle serves if it has one, and 400 stands in if it does not.
int rowWidthOf(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->viewport()->width() : (option.rect.width() > 0 ? option.rect.width() : 400);
}

}  // namespace

// The note delegate is a child of this one, so Qt deletes it together with its parent.
ExtrasRowDelegate::ExtrasRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_noteRows(new CallSheetNoteRowDelegate(this)) {}

// Names the button under a point, or gives an empty string. It repeats the conditions and
// rectangles that paint() uses; change one side without the other and a click lands on a button
// that is not drawn, or a drawn one does nothing.
QString ExtrasRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                    const QPoint& point) {
    switch (extrasRowKind(index)) {
        case ExtrasKind::Note:
            return CallSheetNoteRowDelegate::buttonAt(index, row, point);
        case ExtrasKind::Header:
            // Runs over the shown buttons alone, so where a manager would have "Call Time", anyone
            // else clicks on plain header.
            for (int position = 0; position < headerButtonCount(index); ++position) {
                if (headerButtonRect(row, position).contains(point)) {
                    return QString::fromLatin1(kHeaderButtons[position]);
                }
            }
            return {};
        case ExtrasKind::ExtraActor:
            // The rectangles of Edit and Notify do not overlap, so the order of the two tests does
            // not affect the result.
            if (index.data(ExtrasRowsModel::EditActorRole).toBool() &&
                editActorButtonRect(row).contains(point)) {
                return QString::fromLatin1(kEditActorButton);
            }
            return index.data(ExtrasRowsModel::NotifyRole).toBool() &&
                           notifyButtonRect(row).contains(point)
                       ? QString::fromLatin1(kNotifyButton)
                       : QString();
        // A time group is painted cell by cell, so the column is tested too. Without that, the
        // right end of each other cell would answer as Remove.
        case ExtrasKind::TimeGroup:
            return index.column() == ExtrasRowsModel::RemoveColumn &&
                           index.data(ExtrasRowsModel::ManageRole).toBool() &&
                           removeButtonRect(row).contains(point)
                       ? QString::fromLatin1(kRemoveTimeGroupButton)
                       : QString();
        default:
            return {};
    }
}

// The reverse of buttonAt(): from a button's name to its rectangle. It looks at neither kind nor
// rights, so it also answers for a button the row does not show. A name matched by none of the
// tests is taken for a note's button.
QRect ExtrasRowDelegate::buttonRect(const QRect& row, const QString& button) {
    for (int position = 0; position < 3; ++position) {
        if (button == QLatin1String(kHeaderButtons[position])) {
            return headerButtonRect(row, position);
        }
    }
    if (button == QLatin1String(kRemoveTimeGroupButton)) {
        return removeButtonRect(row);
    }
    if (button == QLatin1String(kNotifyButton)) {
        return notifyButtonRect(row);
    }
    if (button == QLatin1String(kEditActorButton)) {
        return editActorButtonRect(row);
    }
    // A note's delete button stands left of its edit button.
    return rowButtonRect(row,
                         button == QLatin1String(CallSheetNoteRowDelegate::kDeleteButton) ? 1 : 0);
}

// Headers, labels, notes and actors are drawn completely here and return. A time group leaves the
// switch for the standard cell painting, so that its columns look like ordinary cells, and then
// gets its button on top.
void ExtrasRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    switch (extrasRowKind(index)) {
        case ExtrasKind::Header:
            paintHeader(painter, option, index);
            return;
        case ExtrasKind::NotesLabel:
            // The view uses one painter for many cells, so the pen is restored for the next one.
            painter->save();
            painter->fillRect(option.rect, QColor(247, 247, 247));
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawText(option.rect.adjusted(kExtrasMargin, 0, -kExtrasMargin, 0),
                              Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
            painter->restore();
            return;
        case ExtrasKind::Note:
            m_noteRows->paint(painter, option, index);
            return;
        case ExtrasKind::ExtraActor:
            paintExtraActor(painter, option, index);
            return;
        case ExtrasKind::TimeGroup:
            break;
    }
    QStyledItemDelegate::paint(painter, option, index);
    // A time group's Remove is a manager's, as every other change in the pane is, where a button
    // for everyone would offer a removal the pane then refuses.
    if (index.column() == ExtrasRowsModel::RemoveColumn &&
        index.data(ExtrasRowsModel::ManageRole).toBool()) {
        paintRowButton(painter, option, removeButtonRect(option.rect), tr("Remove"));
    }
}

// The order matches the widths in paintHeader(), where position 3, the strips, is the field that
// stretches. A text added here needs a width at the same position there.
QStringList ExtrasRowDelegate::headerTexts(const QModelIndex& header) {
    return {header.data().toString(),
            QString::number(header.data(ExtrasRowsModel::NeededRole).toLongLong()),
            QString::number(header.data(ExtrasRowsModel::CastRole).toLongLong()),
            header.data(ExtrasRowsModel::StripsRole).toString(),
            header.data(ExtrasRowsModel::PlaceRole).toString(),
            header.data(ExtrasRowsModel::TimeRole).toString()};
}

void ExtrasRowDelegate::paintHeader(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    painter->fillRect(row, QColor::fromRgbF(0.745f, 1.0f, 1.0f, 1.0f));
    painter->setPen(option.palette.color(QPalette::Text));
    QFont bold = option.font;
    bold.setBold(true);
    const QStringList texts = headerTexts(index);
    const int buttons = headerButtonCount(index);
    // Texts end a margin before the leftmost shown button, so a header with one button leaves them
    // more room than one with three.
    const int textRight = headerButtonRect(row, buttons - 1).left() - kExtrasMargin;
    // Each text in its own field, no caption: the type's title, the number needed, the number
    // cast, the strips (taking what the others leave), the place and the time.
    constexpr int kStripsField = 3;
    std::array<int, 6> widths = {200, 50, 50, 0, 140, 80};
    // The fixed fields take 200 + 50 + 50 + 140 + 80 = 520, and six margins of 6 add 36, which
    // makes 556: one margin before the first field and one between each pair.
    const int others = std::accumulate(widths.begin(), widths.end(), 0) +
                       static_cast<int>(widths.size()) * kExtrasMargin;
    // With the row starting at 0 and textRight at 800, the strips get 800 - 556 = 244. The time
    // then starts at 720 and ends exactly at 800. A row too narrow gives the strips 0, never a
    // negative width.
    widths[kStripsField] = std::max(0, textRight - row.left() - others);
    int left = row.left() + kExtrasMargin;
    for (size_t field = 0; field < widths.size(); ++field) {
        painter->setFont(field == 0 ? bold : option.font);
        // In a narrow row the later fields are cut so that they do not run under the buttons. With
        // textRight at 400 the place starts at 330 and gets 70 of its 140, and the time, starting
        // at 476, gets 0.
        const int width = std::max(0, std::min(widths[field], textRight - left));
        painter->drawText(QRect(left, row.top(), width, row.height()),
                          Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          texts.value(static_cast<qsizetype>(field)));
        // Advances by the planned width and not by the cut one, so a field's start does not depend
        // on the cutting.
        left += widths[field] + kExtrasMargin;
    }
    painter->setFont(option.font);
    for (int position = 0; position < buttons; ++position) {
        paintRowButton(painter, option, headerButtonRect(row, position), headerCaption(position));
    }
    painter->restore();
}

// Draws the photo at the left and three text lines beside it: the name, the contact details, then
// the day with the notes. The buttons come last, over the name's line.
void ExtrasRowDelegate::paintExtraActor(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    painter->save();
    if (option.state & QStyle::State_Selected) {
        paintRowSelection(painter, option);
    } else {
        painter->setPen(option.palette.color(QPalette::Text));
    }
    // The head shot, then the summary's three lines.
    const QPixmap headShot = index.data(Qt::DecorationRole).value<QPixmap>();
    const QRect photo(option.rect.left() + kExtrasMargin * 4, option.rect.top() + kExtrasMargin,
                      kActorRowHeadShotSide, kActorRowHeadShotSide);
    if (!headShot.isNull()) {
        painter->drawPixmap(photo, headShot);
    }
    // The text starts one margin right of the photo's square whether or not there is a photo, so
    // the names of all actors line up.
    const QRect text = option.rect.adjusted(kExtrasMargin * 5 + kActorRowHeadShotSide,
                                            kExtrasMargin, -kExtrasMargin, -kExtrasMargin);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // Whole pixels: a height of 62 gives three lines of 20 and leaves 2 unused at the bottom.
    const int line = text.height() / 3;
    painter->drawText(QRect(text.left(), text.top(), text.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    painter->setFont(option.font);
    QStringList contact;
    const QString agent = index.data(ExtrasRowsModel::AgentRole).toString();
    const QString agentPhone = index.data(ExtrasRowsModel::AgentPhoneRole).toString();
    const QString phone = index.data(ExtrasRowsModel::PhoneRole).toString();
    // The trailing underscore is needed because "signed" is a C++ keyword.
    const QString signed_ = index.data(ExtrasRowsModel::ContractSignedRole).toString();
    if (!phone.isEmpty()) {
        contact << tr("Phone: %1").arg(phone);
    }
    if (!agent.isEmpty() || !agentPhone.isEmpty()) {
        // Both values go into one arg() call, so a "%2" inside an agent's name is not replaced in
        // turn. Trimming removes the blank left when there is no phone: "Agent: Lee".
        contact << tr("Agent: %1 %2").arg(agent, agentPhone).trimmed();
    }
    if (!signed_.isEmpty()) {
        contact << tr("Contract signed: %1").arg(signed_);
    }
    painter->drawText(QRect(text.left(), text.top() + line, text.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      contact.join(QStringLiteral("   ")));
    // A cast actor's day, then the scheduled actor's notes.
    QStringList last;
    for (const QString& part : {index.data(ExtrasRowsModel::ActorDayRole).toString(),
                                index.data(Qt::ToolTipRole).toString()}) {
        // Empty parts are left out, so the separator stands just between two texts.
        if (!part.isEmpty()) {
            last << part;
        }
    }
    painter->drawText(QRect(text.left(), text.top() + 2 * line, text.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      last.join(QStringLiteral("   ")));
    // Restored before the buttons, so that they are painted with the painter as it came in, not
    // with this row's font and pen.
    painter->restore();
    // The same two roles decide in buttonAt() whether a click counts.
    if (index.data(ExtrasRowsModel::NotifyRole).toBool()) {
        paintRowButton(painter, option, notifyButtonRect(option.rect), tr("Notify"));
    }
    if (index.data(ExtrasRowsModel::EditActorRole).toBool()) {
        paintRowButton(painter, option, editActorButtonRect(option.rect), tr("Edit"));
    }
}

// The width stays the standard one; the kind decides the height. Fixed heights serve all kinds but
// notes, which are measured from their text and the current width, so a resized view needs its
// hints asked again.
QSize ExtrasRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    switch (extrasRowKind(index)) {
        case ExtrasKind::Header:
            size.setHeight(kHeaderHeight);
            break;
        case ExtrasKind::NotesLabel:
            size.setHeight(kNotesLabelHeight);
            break;
        case ExtrasKind::Note: {
            const QVariant font = index.data(Qt::FontRole);
            // A font supplied by the model wins over the option's, because bold or larger text may
            // wrap into more lines.
            size.setHeight(extrasNoteRowHeight(
                index.data().toString(), callSheetNoteLabelWidth(rowWidthOf(option)),
                font.canConvert<QFont>() ? font.value<QFont>() : option.font));
            break;
        }
        case ExtrasKind::TimeGroup:
            size.setHeight(kTimeGroupHeight);
            break;
        case ExtrasKind::ExtraActor:
            size.setHeight(kExtraActorHeight);
            break;
    }
    return size;
}

QWidget* ExtrasRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // index.model() is const while the editor needs the model's own place list, hence the cast.
    // The result is null for any other model, a proxy included, and the standard editor is used
    // then.
    auto* model = const_cast<ExtrasRowsModel*>(qobject_cast<const ExtrasRowsModel*>(index.model()));
    if (model && index.column() == ExtrasRowsModel::ReportPickupPointColumn) {
        return newPickListEditor(parent, model->reportPickupList());
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ExtrasRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // findText() gives -1 for a text that is not in the list, and the box then opens with
        // nothing selected.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ExtrasRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    auto* extras = qobject_cast<ExtrasRowsModel*>(model);
    // Without a combo box or the extras model there is no place list to choose from, so the
    // standard transfer applies, as for the cells edited in a plain field.
    if (!box || !extras) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // When the box yields no choice, setData() is not called and the row keeps its place.
    if (const auto chosen = pickListEditorChoice(*box, *extras->reportPickupList())) {
        model->setData(index, *chosen, Qt::EditRole);
    }
}

}  // namespace tarvo
