// The About window's layout and modal run.

#include "app/shell/dialogs/about_window_controller.h"

#include "app/shell/application_defaults.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tarvo {

AboutWindowController::AboutWindowController(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutWindowController"));
    const QString name = QApplication::applicationDisplayName();
    setWindowTitle(tr("About %1").arg(name));

    auto* icon = new QLabel(this);
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_ComputerIcon)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);

    auto* lblName = new QLabel(name, this);
    QFont nameFont = lblName->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    lblName->setFont(nameFont);
    lblName->setAlignment(Qt::AlignCenter);

    // The application's own version when the run has none set (the tests).
    const QString version = QApplication::applicationVersion().isEmpty()
                                ? QString::fromLatin1(kApplicationVersion)
                                : QApplication::applicationVersion();
    m_lblVersion = new QLabel(version, this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setAlignment(Qt::AlignCenter);
    m_lblVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* lblPurpose =
        new QLabel(tr("Plans and runs the shooting of a film, series or commercial."), this);
    lblPurpose->setAlignment(Qt::AlignCenter);
    lblPurpose->setWordWrap(true);
    auto* lblCopyright = new QLabel(
        tr("Copyright © %1 the %2 developers.").arg(QDate::currentDate().year()).arg(name), this);
    lblCopyright->setAlignment(Qt::AlignCenter);
    lblCopyright->setStyleSheet(QStringLiteral("color: #777;"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(lblName);
    layout->addWidget(m_lblVersion);
    layout->addSpacing(8);
    layout->addWidget(lblPurpose);
    layout->addWidget(lblCopyright);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(340);
}

void AboutWindowController::showAbout(QWidget* parent) {
    AboutWindowController window(parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}

}  // namespace tarvo
