// The row of the participants list and of the saved participant picker: headings in bold on the
// application's cyan; a person with the photo (or the generic image), "Last, First - Title",
// e-mail and phone, hire and termination dates and the data-sharing state in its colour, an edit
// button and, for a person sharing the data, a notify button.

#pragma once

#include <QStyledItemDelegate>

namespace tarvo {

// Main thread only. Reads ParticipantsListModel's roles.
class ParticipantRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr char kEditButton[] = "edit";
    static constexpr char kNotifyButton[] = "notify";
    static constexpr int kHeadingHeight = 30;
    static constexpr int kPersonHeight = 80;

    // `withButtons` false for the picker, whose rows are only chosen.
    explicit ParticipantRowDelegate(bool withButtons, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_withButtons(withButtons) {}

    static QString buttonAt(const QModelIndex& index, const QRect& row, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_withButtons;
};

}  // namespace tarvo
