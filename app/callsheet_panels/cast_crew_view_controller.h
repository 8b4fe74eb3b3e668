// The container of two call-sheet panes stacked under two section titles: cast over crew,
// locations over on-site items, or the transportation schedule over its notes. It only frames
// and sizes; the call-sheet window makes the panes and places them in the two host views.

#pragma once

#include <QWidget>

class QLabel;
class QSplitter;

namespace tarvo {

class CastCrewViewController : public QWidget {
    Q_OBJECT

public:
    // The divider keeps at least this far from either end of the split view.
    static constexpr int kMinimumSection = 80;
    static constexpr int kSectionGap = 8;

    explicit CastCrewViewController(QWidget* parent = nullptr);

    qint64 usingFor() const { return m_usingFor; }
    void setUsingFor(qint64 usingFor) { m_usingFor = usingFor; }
    // Sets the titles and the upper share for usingFor (1 cast/crew, 2 locations/on-site,
    // 3 transportation schedule/notes; any other code keeps them) and lays out the host views.
    void configure();

    // The upper and lower host views' frames for a container `height` high and `width` wide.
    static QRect upperFrame(float share, int width, int height);
    static QRect lowerFrame(float share, int width, int height);
    // Where a dragged divider at `proposed` may go in a split view `extent` long.
    static int constrainDivider(int proposed, int extent);

    QWidget* vCast() const { return m_vCast; }
    QWidget* vCrew() const { return m_vCrew; }
    QSplitter* splCastCrew() const { return m_splitter; }
    QString topSectionTitle() const;
    QString bottomSectionTitle() const;
    float percentage() const { return m_percentage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSections();

    QLabel* m_lblTopSection = nullptr;
    QLabel* m_lblBottomSection = nullptr;
    QWidget* m_vCast = nullptr;
    QWidget* m_vCrew = nullptr;
    QSplitter* m_splitter = nullptr;
    qint64 m_usingFor = 0;
    float m_percentage = 0;
};

}  // namespace tarvo
