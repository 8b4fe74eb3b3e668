// The update window: a short message, the page's address and a button that opens it.

#include "app/shell/dialogs/web_window_controller.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvo {

// The address is completed once, here, so the link, the button and pageUrl() all use the same one.
// Qt::Window makes this a window of its own even when it has a parent.
WebWindowController::WebWindowController(const QUrl& pageUrl, QWidget* parent)
    : QWidget(parent, Qt::Window), m_pageUrl(downloadPageUrl(pageUrl)) {
    setObjectName(QStringLiteral("WebWindowController"));
    // Closing deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tarvo Update"));

    auto* heading = new QLabel(tr("A newer version of Tarvo is available."), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);
    // The link target is the encoded address, the visible text its readable form; both are escaped
    // because an "&" between query items or a quote would otherwise be read as markup. Both go
    // into one arg() call, which fills the places in a single pass: with chained calls, a "%20" in
    // the address would itself be taken for a place marker.
    auto* address = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                   .arg(m_pageUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                        m_pageUrl.toDisplayString().toHtmlEscaped()),
                               this);
    address->setTextFormat(Qt::RichText);
    address->setOpenExternalLinks(true);
    address->setWordWrap(true);

    auto* closeButton = new QPushButton(tr("Close"), this);
    auto* openButton = new QPushButton(tr("Open Download Page"), this);
    openButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(openButton, &QPushButton::clicked, this, &WebWindowController::setURL);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    buttons->addWidget(openButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(address);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

// The window has no parent and deletes itself on closing, so a caller that keeps the pointer needs
// a QPointer.
WebWindowController* WebWindowController::showUpdateAvailable(const QUrl& pageUrl) {
    auto* window = new WebWindowController(pageUrl);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WebWindowController::setURL() {
    QDesktopServices::openUrl(m_pageUrl);
    setWindowTitle(tr("Tarvo Update"));
}

// Other query items are kept: "lang=en" becomes "lang=en&Product=TARVO". A Product item that is
// already there stays, whatever its value; the name is matched with its case, so "product" doesn't
// count as one.
QUrl WebWindowController::downloadPageUrl(const QUrl& pageUrl) {
    QUrl url(pageUrl);
    QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("Product"))) {
        query.addQueryItem(QStringLiteral("Product"), QStringLiteral("TARVO"));
        url.setQuery(query);
    }
    return url;
}

}  // namespace tarvo
