/*
 * Finds menu entries by title or object name and works them with synthetic mouse events sent
 * straight to the widgets. A choice from the bar runs in steps: click the title, wait until the
 * menu is visible, find the item, opening a submenu if needed, then click the item's centre. Each
 * step relies on the one before, since positions are taken from the menu that is open by then. A
 * button's menu goes another way: its item is looked up from a timer while the button's press is
 * still being handled, and is triggered directly.
 */
#include "support/app/menu_bar_driver.h"

#include "app/shell/main_menu.h"
#include "support/app/widget_waiting.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace tarvo::test {

namespace {

// The held buttons are the state after the event, as Qt reports it: a press includes the left
// button, a release no longer does. A move carries no button at all.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press and a release at `position`, the pointer having moved there first.
void click(QWidget* widget, const QPoint& position) {
    sendMouse(widget, QEvent::MouseMove, position);
    sendMouse(widget, QEvent::MouseButtonPress, position);
    sendMouse(widget, QEvent::MouseButtonRelease, position);
}

// Entries without a menu are skipped, and mnemonic marks are dropped before comparing, so
// "&Reports" matches "Reports".
QAction* barItemOf(const QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->menu()->title().remove(QLatin1Char('&')) == title) {
            return action;
        }
    }
    return nullptr;
}

// Clicks the menu's title in the bar; the open menu, or null.
QMenu* openMenu(QWidget* window, const QString& title) {
    QMenuBar* bar = MainMenu::menuBarOf(window);
    QAction* entry = bar ? barItemOf(bar, title) : nullptr;
    if (!entry) {
        return nullptr;
    }
    click(bar, bar->actionGeometry(entry).center());
    QMenu* menu = entry->menu();
    return waitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

QAction* itemOf(const QMenu* menu, const QString& outlet) {
    for (QAction* action : menu->actions()) {
        if (action->objectName() == outlet) {
            return action;
        }
    }
    return nullptr;
}

// The item of `outlet` in `menu` or in one of its submenus, that submenu opened by a click on its
// entry the way a user opens it; null when neither has it.
QAction* openItemOf(QMenu*& menu, const QString& outlet) {
    // The menu's own items come first, so an outlet found there opens no submenu. Only one level
    // of submenus is searched.
    if (QAction* item = itemOf(menu, outlet)) {
        return item;
    }
    for (QAction* entry : menu->actions()) {
        QMenu* submenu = entry->menu();
        QAction* item = submenu ? itemOf(submenu, outlet) : nullptr;
        if (!item) {
            continue;
        }
        click(menu, menu->actionGeometry(entry).center());
        if (!waitFor([submenu] { return submenu->isVisible(); })) {
            return nullptr;
        }
        // The caller's pointer moves to the submenu, because the item's geometry is valid only in
        // the menu that holds it.
        menu = submenu;
        return item;
    }
    return nullptr;
}

void closeMenu(QMenu* menu) {
    menu->hide();
    waitFor([menu] { return !menu->isVisible(); });
}

}  // namespace

QMenu* menuOfBar(const QWidget* window, const QString& title) {
    const QMenuBar* bar = MainMenu::menuBarOf(window);
    QAction* entry = bar ? barItemOf(bar, title) : nullptr;
    return entry ? entry->menu() : nullptr;
}

bool chooseFromMenuBar(QWidget* window, const QString& menuTitle, const QString& outlet) {
    QMenu* menu = openMenu(window, menuTitle);
    if (!menu) {
        return false;
    }
    // openItemOf may redirect `menu` to a submenu; `top` keeps the menu opened from the bar, which
    // is the one to close on failure.
    QMenu* top = menu;
    QAction* item = openItemOf(menu, outlet);
    if (!item || !item->isEnabled()) {
        closeMenu(top);
        return false;
    }
    click(menu, menu->actionGeometry(item).center());
    return true;
}

bool menuItemEnabled(QWidget* window, const QString& menuTitle, const QString& outlet) {
    QMenu* menu = openMenu(window, menuTitle);
    if (!menu) {
        return false;
    }
    // Only the menu's own items are looked at: an outlet inside a submenu answers false.
    const QAction* item = itemOf(menu, outlet);
    const bool enabled = item && item->isEnabled();
    closeMenu(menu);
    return enabled;
}

bool chooseFromButtonMenu(QPushButton* button, const QString& outlet) {
    bool chosen = false;
    // The press shows the menu and waits in it: the item is chosen from there.
    QTimer::singleShot(0, button, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        QAction* item = itemOf(menu, outlet);
        chosen = item && item->isEnabled();
        // Closed before the trigger, so the action does not run with the popup still up.
        menu->close();
        if (chosen) {
            item->trigger();
        }
    });
    click(button, button->rect().center());
    return chosen;
}

}  // namespace tarvo::test
