// The row of an add-strips list for a new strip: its title, its department group (the
// production's default group chosen first) and its scene, the last two chosen in combo boxes.
// The row keeps the keys of its choices; it writes nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/scene.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace tarvo {

class AddStripsNewStripCellView : public QWidget {
    Q_OBJECT

public:
    explicit AddStripsNewStripCellView(QWidget* parent = nullptr);

    // Fills both lists anew from the production (a second call does not add to them).
    void setProduction(kestrin::Production* production);
    kestrin::Production* production() const { return m_production; }

    QLineEdit* titleField() const { return m_title; }
    QComboBox* groupBox() const { return m_group; }
    QComboBox* sceneBox() const { return m_scene; }
    const QString& selectedDepartmentGroupUUID() const { return m_selectedDepartmentGroupUUID; }
    const QString& selectedSceneUUID() const { return m_selectedSceneUUID; }
    // The index of the first group or scene whose text is exactly the text; -1 for none.
    int indexOfGroup(const QString& title) const;
    int indexOfScene(const QString& heading) const;

private:
    kestrin::Production* m_production = nullptr;
    std::vector<std::pair<QString, QString>> m_groups;  // key, title
    std::vector<std::pair<QString, QString>> m_scenes;  // key, number with heading
    QLineEdit* m_title = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_scene = nullptr;
    QString m_selectedDepartmentGroupUUID;
    QString m_selectedSceneUUID;
};

}  // namespace tarvo
