// What the production's list windows (calendars, stripboards) share around their list: a white
// window under its title, the list with its row delegate and rows of their own heights, the Add,
// Copy and Delete buttons under it, the open button drawn in a row, and the notification
// observations the window ends when it closes.

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class QPainter;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tarvo {

// Main thread only. Lives as a child of its window.
class ListWindowChrome : public QObject {
    Q_OBJECT

public:
    // Lays the list and the three buttons out in `window`, which deletes itself when closed.
    ListWindowChrome(QWidget* window, const QString& title, QAbstractItemModel* model,
                     QAbstractItemDelegate* delegate);

    QListView* list() const { return m_list; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdCopy() const { return m_cmdCopy; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }

    // A click inside a row's open button (`openButtonRect` of the row's rectangle) opens the row.
    void openRowsByButton(std::function<QRect(const QRect&)> openButtonRect,
                          std::function<void(int row)> open);
    // The "Open" button a row delegate draws at `button`.
    static void paintOpenButton(QPainter* painter, const QRect& button);

protected:
    // Keeps where the last press in the list fell, the point a click is judged by.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* m_list = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPoint m_pressedAt;
};

}  // namespace tarvo
