// The strip window's header row: the previous and next buttons at its ends, the strip's title
// centred in the window, 26 points high at its fitted width, and the copy, insert and boneyard
// buttons placed from the title. A scene strip puts the copy button 10 points after the title,
// the insert-strip button 20 after it, the insert-to-do and boneyard buttons 4 after the one
// before; a to-do puts the copy button 36 points left of the title's left edge and leaves the
// insert and boneyard buttons where they were. Places are kept from the window's centre, so they
// follow a resize.

#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace tarvo {

class StripHeaderRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 26;
    static constexpr int kCopyAfterTitle = 10;
    static constexpr int kInsertAfterCopy = 20;
    static constexpr int kButtonGap = 4;
    static constexpr int kCopyBeforeTitle = 36;

    explicit StripHeaderRow(QWidget* window);

    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QLabel* titleLabel() const { return m_title; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* insertSceneButton() const { return m_insertScene; }
    QPushButton* insertToDoButton() const { return m_insertToDo; }
    QPushButton* boneyardButton() const { return m_boneyard; }

    // A scene strip's header: every button placed from the title as it is now.
    void placeForSceneStrip();
    // A to-do's header, and the header after a title typed in the window: the copy button before
    // the title; the insert and boneyard buttons keep their places (the first time, the places
    // a scene strip's title would give them).
    void placeCopyBeforeTitle();
    bool copyBeforeTitle() const { return m_copyBeforeTitle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The x of the window's centre in the row.
    int centre() const;
    int titleWidth() const;
    // The insert-strip button's left edge after a title of the width, from the centre.
    int insertsFromTitle(int width) const;
    void layOut();

    QWidget* m_window;
    QPushButton* m_previous;
    QPushButton* m_next;
    QLabel* m_title;
    QPushButton* m_copy;
    QPushButton* m_insertScene;
    QPushButton* m_insertToDo;
    QPushButton* m_boneyard;
    bool m_copyBeforeTitle = false;
    // The insert-strip button's left edge from the window's centre, set by the last placement
    // that placed it.
    std::optional<int> m_insertsOffset;
};

}  // namespace tarvo
