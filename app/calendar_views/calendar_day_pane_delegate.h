// Paints the rows of a day pane: the standard row (text, fill and text colour from the model),
// and around a placed strip's row its border colour at a width of one pixel. A row in its plain
// state (not selected, not current, not hovered) is drawn here with one layout of its text
// instead of the style's several, looking exactly as the style draws it: the text wrapped to
// the row's width, vertically centred, its last visible line elided.

#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace tarvo {

// Main thread only; paints only.
class CalendarDayPaneDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The model's role holding a placed strip's border colour (none for other rows).
    static constexpr int kBorderColorRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // What a plain row's text is laid out from, and its layout with where it goes from the row's
    // top left corner: the same inputs give the same pixels, so a layout is made once and drawn
    // at every row and frame that shows it.
    struct PlainRowKey {
        QString text;
        QFont font;
        QSize size;
        int margin = 0;
        bool showDecorationSelected = false;
        Qt::TextElideMode elideMode = Qt::ElideRight;
        bool operator==(const PlainRowKey&) const = default;
    };
    struct PlainRowText {
        std::shared_ptr<QTextLayout> layout;
        QPointF position;
    };

private:
    // Draws a plain row as the style would; false (nothing drawn) for any other row.
    bool paintPlainRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;

    mutable QHash<PlainRowKey, PlainRowText> m_plainRows;
};

size_t qHash(const CalendarDayPaneDelegate::PlainRowKey& key, size_t seed = 0);

}  // namespace tarvo
