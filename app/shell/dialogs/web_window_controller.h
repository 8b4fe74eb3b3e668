// The window that offers the service's download page of the application: titled "Tarvo Update",
// it says a newer version exists and opens the page in the user's default browser.

#pragma once

#include <QUrl>
#include <QWidget>

namespace tarvo {

// Main thread only; lives until the user closes it (it deletes itself then).
class WebWindowController : public QWidget {
    Q_OBJECT

public:
    // `pageUrl` is the download page; its query should carry "Product=TARVO" (added when
    // missing).
    explicit WebWindowController(const QUrl& pageUrl, QWidget* parent = nullptr);

    // Makes the window and brings it to the front.
    static WebWindowController* showUpdateAvailable(const QUrl& pageUrl);

    // Opens the page in the default browser and titles the window "Tarvo Update".
    void setURL();
    const QUrl& pageUrl() const { return m_pageUrl; }
    // The page's address with the product query.
    static QUrl downloadPageUrl(const QUrl& pageUrl);

private:
    QUrl m_pageUrl;
};

}  // namespace tarvo
