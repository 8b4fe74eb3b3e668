// Drawing a scene's strip row.

#include "app/scenes/scene_strip_delegate.h"

#include "app/notes_views/row_buttons.h"
#include "app/scenes/scene_strips_model.h"
#include "app/scenes/tr.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

// Tests the same rectangles paint draws into, slot 0 for Link and slot 1 for Open, so the two must
// change together. Row and point have to be in the same coordinates; a point outside both buttons
// gives an empty string.
QString SceneStripDelegate::buttonAt(const QRect& row, const QPoint& point) {
    if (rowButtonRect(row, 0).contains(point)) {
        return QString::fromLatin1(kLinkButton);
    }
    if (rowButtonRect(row, 1).contains(point)) {
        return QString::fromLatin1(kOpenButton);
    }
    return QString();
}

namespace {

// The room the texts have inside the strip's box, left of the two buttons.
QRect stripTextsRect(const QRect& row) {
    // The first adjustment is the box paint draws, the second the padding and the room for the
    // buttons. A row 400 pixels wide has a box of 395 and leaves 287 for the texts.
    return row.adjusted(2, 2, -3, -2).adjusted(6, 3, -2 * (44 + 4) - 6, -3);
}

// The row's texts, each wrapped in the width: the title in bold, the description, then the facts
// (phase, completed, location, scheduled), as many to a line as fit.
struct StripBlock {
    QString text;
    bool bold = false;
};

// Painting and measuring both build their blocks here and must pass the same width, or the texts
// would outgrow the measured row.
std::vector<StripBlock> blocksOf(const QModelIndex& index, const QFont& font, int width) {
    std::vector<StripBlock> blocks{{index.data().toString(), true}};
    const QString description = index.data(SceneStripsModel::DescriptionRole).toString();
    if (!description.isEmpty()) {
        blocks.push_back({description, false});
    }
    const QStringList facts{
        Tr::tr("Phase: %1").arg(index.data(SceneStripsModel::PhaseRole).toString()),
        Tr::tr("Completed: %1").arg(index.data(SceneStripsModel::CompletedDateRole).toString()),
        Tr::tr("Location: %1").arg(index.data(SceneStripsModel::LocationRole).toString()),
        Tr::tr("Scheduled: %1").arg(index.data(SceneStripsModel::ScheduledDateRole).toString())};
    const QFontMetrics metrics(font);
    const QString gap = QStringLiteral("   ");
    QString line;
    // With 287 pixels, a gap of 9 and facts of 90, 120, 100 and 130, the first two fill a line at
    // 219; the third would make 328 and opens a second line, which the fourth brings to 239. A
    // fact too wide for a line stands alone and is wrapped when drawn.
    for (const QString& fact : facts) {
        const QString longer = line.isEmpty() ? fact : line + gap + fact;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            blocks.push_back({line, false});
            line = fact;
        }
    }
    blocks.push_back({line, false});
    return blocks;
}

QFont fontOf(const StripBlock& block, const QFont& font) {
    QFont shown = font;
    shown.setBold(block.bold);
    return shown;
}

// Measured in the block's own font, since a bold title is wider and may wrap earlier.
int heightOf(const StripBlock& block, const QFont& font, int width) {
    return QFontMetrics(fontOf(block, font))
        .boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::TextWordWrap, block.text)
        .height();
}

}  // namespace

void SceneStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    // The box is smaller than the row, so the white shows as a gap between strips.
    painter->fillRect(option.rect, Qt::white);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor fill =
        selected ? QColor(Qt::red) : index.data(SceneStripsModel::FillColorRole).value<QColor>();
    const QColor border =
        selected ? QColor(Qt::red) : index.data(SceneStripsModel::BorderColorRole).value<QColor>();
    const QColor text =
        selected ? QColor(Qt::white) : index.data(SceneStripsModel::TextColorRole).value<QColor>();
    const QRect box = option.rect.adjusted(2, 2, -3, -2);
    painter->setPen(QPen(border, 2));
    painter->setBrush(fill);
    painter->drawRect(box);

    painter->setPen(text);
    const QRect texts = stripTextsRect(option.rect);
    int top = texts.top();
    // Blocks are stacked by the same heights measuredSize adds up.
    for (const StripBlock& block : blocksOf(index, option.font, texts.width())) {
        const int height = heightOf(block, option.font, texts.width());
        painter->setFont(fontOf(block, option.font));
        painter->drawText(QRect(texts.left(), top, texts.width(), height),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, block.text);
        top += height;
    }
    painter->setFont(option.font);
    // The open button is painted in the strip's colour, red in a selected row.
    paintRowButton(painter, option, rowButtonRect(option.rect, 1), Tr::tr("Open"), fill);
    paintRowButton(painter, option, rowButtonRect(option.rect, 0), Tr::tr("Link"));
    painter->restore();
}

// Wrapping texts is costly and the list asks often, so sizes are cached under all that decides
// them. The width comes from the viewport when there is a view, otherwise from the option.
QSize SceneStripDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width =
        stripTextsRect(
            QRect(0, 0, view ? view->viewport()->width() : option.rect.width(), kRowHeight))
            .width();
    // The font is not part of the key, so another font empties the cache.
    if (option.font != m_font) {
        m_sizes.clear();
        m_font = option.font;
    }
    // The texts a row shows and the width they wrap in.
    QString key = QString::number(width);
    for (int role :
         {int(Qt::DisplayRole), int(SceneStripsModel::DescriptionRole),
          int(SceneStripsModel::PhaseRole), int(SceneStripsModel::CompletedDateRole),
          int(SceneStripsModel::LocationRole), int(SceneStripsModel::ScheduledDateRole)}) {
        // The separator keeps texts apart that would join to the same string, such as "ab", "c"
        // and "a", "bc". A changed text makes a new key, so no model signal is needed.
        key += QChar(0x1f) + index.data(role).toString();
    }
    if (const auto found = m_sizes.constFind(key); found != m_sizes.cend()) {
        return *found;
    }
    // Keys of old texts and widths are never looked up singly for removal; emptying the cache at
    // 256 entries bounds it.
    if (m_sizes.size() >= 256) {
        m_sizes.clear();
    }
    return *m_sizes.insert(key, measuredSize(option, index, width));
}

QSize SceneStripDelegate::measuredSize(const QStyleOptionViewItem& option, const QModelIndex& index,
                                       int width) const {
    // What a row needs besides its texts: 4 pixels around the box and 6 of padding, 10 in all.
    // Texts of 64 pixels ask for 74, unless kRowHeight is more. The width of 100 has no effect.
    int height = kRowHeight - stripTextsRect(QRect(0, 0, 100, kRowHeight)).height();
    for (const StripBlock& block : blocksOf(index, option.font, width)) {
        height += heightOf(block, option.font, width);
    }
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 std::max(kRowHeight, height));
}

}  // namespace tarvo
