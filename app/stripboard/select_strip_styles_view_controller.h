// The choice of a stripboard's two strip styles: one for scene strips and one for the others, or
// "Default" for either. The board's present styles are chosen at first; Save is offered once the
// user changed a choice and hands the two styles (null for "Default") to the opener.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_style.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tarvo {

class SelectStripStylesViewController : public QDialog {
    Q_OBJECT

public:
    SelectStripStylesViewController(kestrin::Production& production,
                                    const kestrin::StripBoardPtr& board, QWidget* parent = nullptr);
    ~SelectStripStylesViewController() override;

    QComboBox* sceneBasedStyles() const { return m_sceneBox; }
    QComboBox* nonSceneBasedStyles() const { return m_nonSceneBox; }
    QPushButton* saveButton() const { return m_save; }
    // The style of a box's choice; null for "Default" or no choice.
    kestrin::StripStylePtr chosenSceneStyle() const;
    kestrin::StripStylePtr chosenNonSceneStyle() const;
    void save();

Q_SIGNALS:
    void wantsToSave(SelectStripStylesViewController* sheet, const kestrin::StripStylePtr& scene,
                     const kestrin::StripStylePtr& nonScene);
    void wantsToCancel(SelectStripStylesViewController* sheet);

private:
    void fill(QComboBox* box, kestrin::RecordList<kestrin::StripStyle>& styles, qint64 type,
              const QString& chosenUUID);

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::RecordList<kestrin::StripStyle> m_sceneStyles;
    kestrin::RecordList<kestrin::StripStyle> m_nonSceneStyles;
    QComboBox* m_sceneBox = nullptr;
    QComboBox* m_nonSceneBox = nullptr;
    QPushButton* m_save = nullptr;
    bool m_selectingInitialItems = false;
};

}  // namespace tarvo
