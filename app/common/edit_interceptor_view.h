// A plain view around views with no text of their own to cut or paste: the Edit menu's Cut and
// Paste (and their shortcuts), which go along the focus chain to the first widget that answers
// them (app/shell/edit_commands.h), reach it while the focus is within it and no inner control
// answers them; it hands them to its delegate, which says whether there is anything to cut or
// paste and does the work. It draws nothing and never takes the focus.

#pragma once

#include <QWidget>

namespace tarvo {

class EditInterceptorView;

class EditInterceptorDelegate {
public:
    virtual ~EditInterceptorDelegate() = default;
    virtual bool editInterceptorAnyThingToCut(EditInterceptorView* view) = 0;
    virtual void editInterceptorWantsToCut(EditInterceptorView* view) = 0;
    virtual bool editInterceptorAnythingToPaste(EditInterceptorView* view) = 0;
    virtual void editInterceptorWantsToPaste(EditInterceptorView* view) = 0;
};

class EditInterceptorView : public QWidget {
    Q_OBJECT

public:
    explicit EditInterceptorView(QWidget* parent = nullptr);

    void setDelegate(EditInterceptorDelegate* delegate) { m_delegate = delegate; }
    EditInterceptorDelegate* delegate() const { return m_delegate; }

public Q_SLOTS:
    // The edit actions: each asks the delegate first; without a delegate nothing happens.
    void cut();
    void paste();

private:
    EditInterceptorDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
