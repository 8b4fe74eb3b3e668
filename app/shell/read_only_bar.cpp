#include "app/shell/read_only_bar.h"

#include "app/shell/document.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>

namespace tarvo {

ReadOnlyBar* ReadOnlyBar::attach(QWidget* window, const Document& document) {
    QWidget* host = hostOf(window);
    if (!host) {
        return nullptr;
    }
    if (ReadOnlyBar* bar = of(window)) {
        return bar;
    }
    return new ReadOnlyBar(document, host);
}

ReadOnlyBar* ReadOnlyBar::of(const QWidget* window) {
    const QWidget* host = hostOf(window);
    return host ? host->findChild<ReadOnlyBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ReadOnlyBar::noteFor(const QWidget* control) {
    // Up from the control's window through the windows a sheet or dialog was opened over.
    for (const QWidget* window = control ? control->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (const ReadOnlyBar* bar = of(window)) {
            return bar->m_document ? bar->m_document->readOnlyNote() : QString();
        }
    }
    return QString();
}

QWidget* ReadOnlyBar::hostOf(const QWidget* window) {
    if (!window) {
        return nullptr;
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(window);
        main && main->centralWidget()) {
        return main->centralWidget();
    }
    return const_cast<QWidget*>(window);
}

ReadOnlyBar::ReadOnlyBar(const Document& document, QWidget* host)
    : QLabel(host),
      m_document(&document),
      m_host(host),
      m_hostTopMargin(host->contentsMargins().top()),
      m_layoutTopMargin(host->layout() ? host->layout()->contentsMargins().top() : 0) {
    setObjectName(QStringLiteral("readOnlyBar"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral(
        "QLabel#readOnlyBar { background: #fff4ce; color: #5c4400; padding: 6px 16px; }"));
    host->installEventFilter(this);
    for (const auto changed :
         {&Document::documentReadOnlyChanged, &Document::documentReadOnlyNoteChanged}) {
        connect(&document, changed, this, [this] { showState(); });
    }
    showState();
}

bool ReadOnlyBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

void ReadOnlyBar::showState() {
    const QString note = m_document ? m_document->readOnlyNote() : QString();
    setText(note);
    setVisible(!note.isEmpty());
    place();
}

namespace {

// The height the layout gives its menu bar at `width`, as the layout measures it.
int menuBarHeight(const QWidget* menuBar, int width) {
    if (!menuBar || menuBar->isHidden()) {
        return 0;
    }
    const int height = menuBar->heightForWidth(width);
    return height >= 0 ? height : menuBar->sizeHint().height();
}

}  // namespace

void ReadOnlyBar::place() {
    ensurePolished();  // the style sheet's padding is part of the height
    const int width = m_host->width();
    const int height = isHidden() ? 0 : heightForWidth(width);
    QLayout* layout = m_host->layout();
    const QWidget* menuBar = layout ? layout->menuBar() : nullptr;
    // The layout lays its menu bar at the top of the host's contents, so there the room is the
    // layout's: the bar goes between the menu bar and the content.
    setGeometry(0, menuBar ? m_host->contentsRect().top() + menuBarHeight(menuBar, width) : 0,
                width, height);
    raise();
    bool moved = false;
    if (menuBar) {
        QMargins margins = layout->contentsMargins();
        if (margins.top() != m_layoutTopMargin + height) {
            margins.setTop(m_layoutTopMargin + height);
            layout->setContentsMargins(margins);
            moved = true;
        }
    } else {
        QMargins margins = m_host->contentsMargins();
        if (margins.top() != m_hostTopMargin + height) {
            margins.setTop(m_hostTopMargin + height);
            m_host->setContentsMargins(margins);
            moved = true;
        }
    }
    // Laid out now rather than at the next turn of the event loop, so the window is never drawn
    // with the room of an earlier width.
    if (moved && layout) {
        layout->activate();
    }
}

}  // namespace tarvo
