// The row of an add-strips list for a day: the day's title on a box in the production's day-break
// colours, coloured again whenever those colours change, until the row leaves its list.

#pragma once

#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;

namespace tarvo {

class AddStripsDayCellView : public QWidget {
    Q_OBJECT

public:
    explicit AddStripsDayCellView(QWidget* parent = nullptr);
    ~AddStripsDayCellView() override;

    // Colours the row at once from the production's settings; none leaves the colours.
    void setProduction(kestrin::Production* production);
    void configureForWorkDay();

    QLabel* dayTitleField() const { return m_title; }
    QFrame* background() const { return m_background; }
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    QColor textColor() const { return m_text; }
    bool isObserving() const { return !m_changes.isEmpty(); }

protected:
    bool event(QEvent* event) override;

private:
    void stopObserving();

    kestrin::Production* m_production = nullptr;
    QFrame* m_background = nullptr;
    QLabel* m_title = nullptr;
    QColor m_fill;
    QColor m_border;
    QColor m_text;
    kestrin::ChangeConnections m_changes;
    bool m_leftList = false;
};

}  // namespace tarvo
