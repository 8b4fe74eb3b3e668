// The scene picker of a strip: the included current scenes of every episode that the strip does
// not carry yet, except the shown one, by set; Save hands the selected scenes, in row order, to
// the opener, which links the strip to them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QWidget>

class QDialog;
class QListWidget;
class QPushButton;

namespace tarvo {

class SelectScenesSheet;

class SelectScenesViewDelegate {
public:
    virtual ~SelectScenesViewDelegate() = default;
    virtual void selectScenesViewWantsToCancel(SelectScenesSheet* sheet) = 0;
    virtual void selectScenesViewWantsToSaveScenes(
        SelectScenesSheet* sheet, const kestrin::RecordList<kestrin::Scene>& scenes) = 0;
};

// Main thread only. Holds one use of each offered scene until it goes away.
class SelectScenesSheet : public QWidget {
    Q_OBJECT

public:
    SelectScenesSheet(kestrin::Production& production, const QString& exceptSceneUUID,
                      const QString& selectingForStripUUID, QWidget* parent = nullptr);
    ~SelectScenesSheet() override;

    void setDelegate(SelectScenesViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::RecordList<kestrin::Scene>& scenes() const { return m_scenes; }
    QListWidget* tvScenes() const { return m_tvScenes; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Scene> m_scenes;
    QListWidget* m_tvScenes = nullptr;
    QPushButton* m_cmdSave = nullptr;
    SelectScenesViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
