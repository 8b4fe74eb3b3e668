// The add-strips button of a stripboard's schedule: a push button that takes scheduled strips and
// banners dropped on it off the board. It grows while any drag is over it, takes only scheduled
// strips and banners its owner accepts from a source that offers a move, and hands the drop to
// its owner.

#pragma once

#include <QPushButton>
#include <QStringList>
#include <functional>

namespace tarvo {

class DropButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kRestingSize = 22;
    static constexpr int kDragSize = 40;

    explicit DropButton(QWidget* parent = nullptr);

    // Whether the dragged items may be dropped here (false refuses); the owner's rule.
    using Validator = std::function<bool(const QStringList& items, bool fromSchedule)>;
    void setValidator(Validator validator) { m_validator = std::move(validator); }
    // The widget whose drags count as the schedule's own.
    void setScheduleSource(const QObject* source) { m_source = source; }
    // Whether every item is a scheduled strip or banner (texts without ":" passed over, so a drag
    // of texts alone passes).
    static bool onlyScheduledItems(const QStringList& items);

Q_SIGNALS:
    void itemsDropped(const QStringList& items);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void grow(bool growing);
    void acceptOrRefuse(QDragMoveEvent& event);
    bool acceptsDrag(const QDropEvent& event) const;

    Validator m_validator;
    const QObject* m_source = nullptr;
    bool m_grown = false;
};

}  // namespace tarvo
