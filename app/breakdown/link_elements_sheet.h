// The sheet that picks the elements to link from an element: the candidates the elements list
// offers (global elements for the file owner, else those of the user's permissions department,
// never the element itself nor one linked from it already), several chosen at once. The sheet
// writes nothing: its delegate links what it chose.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/element.h"

#include <QWidget>

class QDialog;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

namespace tarvo {

class ElementsList;
class LinkElementsSheet;

class LinkElementsViewDelegate {
public:
    virtual ~LinkElementsViewDelegate() = default;
    virtual void linkElementsViewWantsToCancel(LinkElementsSheet* sheet) = 0;
    virtual void linkElementsViewWantsToLinkSelectedElements(
        LinkElementsSheet* sheet, const kestrin::RecordList<kestrin::Element>& elements) = 0;
};

// Main thread only; the production and the list outlive the sheet. Holds one use of each
// candidate until it closes.
class LinkElementsSheet : public QWidget {
    Q_OBJECT

public:
    LinkElementsSheet(kestrin::Production& production, ElementsList& list,
                      QWidget* parent = nullptr);
    ~LinkElementsSheet() override;

    void setDelegate(LinkElementsViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::RecordList<kestrin::Element>& candidates() const { return m_candidates; }
    // The candidates of the selected rows, in list order.
    kestrin::RecordList<kestrin::Element> selectedElements() const;
    QListView* tvElements() const { return m_tvElements; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QLabel* lblTitle() const { return m_lblTitle; }

private:
    kestrin::Production& m_production;
    LinkElementsViewDelegate* m_delegate = nullptr;
    kestrin::RecordList<kestrin::Element> m_candidates;
    QStandardItemModel* m_model = nullptr;
    QListView* m_tvElements = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QLabel* m_lblTitle = nullptr;
};

}  // namespace tarvo
