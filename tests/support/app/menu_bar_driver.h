// Choosing from a window's menu bar the way a user does with the mouse: a click on the menu's
// title in the bar, then a click on the item in the menu that opened; and from a button's menu.

#pragma once

#include <QString>

class QMenu;
class QPushButton;
class QWidget;

namespace tarvo::test {

// Titles of the menus that tests choose from.
inline const QString kEditMenu = QStringLiteral("Edit");
inline const QString kProductionMenu = QStringLiteral("Production");
inline const QString kReportsMenu = QStringLiteral("Reports");

// The menu of `window`'s menu bar titled `title` (without its mnemonic: "Reports"), or null.
QMenu* menuOfBar(const QWidget* window, const QString& title);
// Opens the menu `menuTitle` of `window`'s menu bar and clicks its item of outlet `outlet`, opening
// first the submenu that holds it when the menu itself does not. False
// (the menu closed again, nothing chosen) when the menu has no such item or the item is disabled.
bool chooseFromMenuBar(QWidget* window, const QString& menuTitle, const QString& outlet);
// Opens the menu and answers whether its item of `outlet` is enabled; the menu closes again.
bool menuItemEnabled(QWidget* window, const QString& menuTitle, const QString& outlet);
// Clicks `button`, whose press opens its menu, and chooses the menu's item of `outlet` in it.
// False (the menu closed, nothing chosen) when the menu has no such item or the item is disabled.
bool chooseFromButtonMenu(QPushButton* button, const QString& outlet);

}  // namespace tarvo::test
