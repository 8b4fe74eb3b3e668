// A scroll area that follows another scroll area vertically, so that two tables side by side
// scroll as one; each of a pair may follow the other without the two echoing without end.

#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <optional>

class QAbstractScrollArea;

namespace brannock {

// Where a follower scrolls when the followed area stands at `followed` and the follower at
// `own`: its own horizontal position with the followed vertical one; nothing when the two already
// agree in both coordinates.
std::optional<QPoint> synchronizedScrollOrigin(const QPoint& own, const QPoint& followed);

// Main thread only. The followed area is not owned; following stops when it is destroyed.
class DualTableViewScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit DualTableViewScrollView(QWidget* parent = nullptr);

    // Starts following `scrollView` (none follows nothing); any earlier one is dropped first.
    void setSynchronizedScrollView(QAbstractScrollArea* scrollView);
    // Stops following; harmless when nothing is followed.
    void stopSynching();
    QAbstractScrollArea* synchronizedScrollView() const { return m_synchronizedScrollView; }

    // Takes the followed area's vertical position; called whenever that area scrolls.
    void synchronizedViewContentBoundsDidChange();

private:
    QPointer<QAbstractScrollArea> m_synchronizedScrollView;
    QList<QMetaObject::Connection> m_connections;
};

}  // namespace brannock
