// The list windows' shared chrome.

#include "app/calendar_views/list_window_chrome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace tarvo {

// The chrome is a child of the window and goes with it. The window must not have a layout yet,
// since one is installed on it here.
ListWindowChrome::ListWindowChrome(QWidget* window, const QString& title, QAbstractItemModel* model,
                                   QAbstractItemDelegate* delegate)
    : QObject(window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAutoFillBackground(true);
    QPalette look = window->palette();
    look.setColor(QPalette::Window, Qt::white);
    window->setPalette(look);
    window->setWindowTitle(title);

    m_list = new QListView(window);
    m_list->setModel(model);
    // A view does not take ownership of its delegate or its model. The delegate is therefore given
    // to the list, while the model stays with the caller and has to be kept alive for as long as
    // the list uses it.
    delegate->setParent(m_list);
    m_list->setItemDelegate(delegate);
    m_list->setUniformItemSizes(false);
    m_list->setResizeMode(QListView::Adjust);
    m_cmdAdd = new QPushButton(tr("Add"), window);
    m_cmdCopy = new QPushButton(tr("Copy"), window);
    m_cmdDelete = new QPushButton(tr("Delete"), window);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdCopy);
    buttons->addWidget(m_cmdDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

// Call this once per chrome: each call adds another connection, and one click would then open the
// row twice.
void ListWindowChrome::openRowsByButton(std::function<QRect(const QRect&)> openButtonRect,
                                        std::function<void(int row)> open) {
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss them. Positions there also share the coordinates of visualRect().
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListView::clicked, this,
            [this, openButtonRect = std::move(openButtonRect),
             open = std::move(open)](const QModelIndex& index) {
                // clicked carries only the index, so the recorded press decides. With a button
                // spanning x 200 to 247, a press at 210 within its height opens the row and one at
                // 50 does not.
                if (openButtonRect(m_list->visualRect(index)).contains(m_pressedAt)) {
                    open(index.row());
                }
            });
}

bool ListWindowChrome::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
    }
    // The press is only noted, not consumed, so the list still selects the row and emits clicked.
    return QObject::eventFilter(watched, event);
}

// This is only a picture of a button and receives no events, so the rectangle painted must be the
// one openButtonRect returns for the same row.
void ListWindowChrome::paintOpenButton(QPainter* painter, const QRect& button) {
    QStyleOptionButton buttonOption;
    buttonOption.rect = button;
    buttonOption.text = tr("Open");
    buttonOption.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &buttonOption, painter);
}

}  // namespace tarvo
