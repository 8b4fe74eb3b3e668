// The window of one set: its title and the number of scenes at it, and Previous and Next buttons
// that step through the sets of the list it was opened from. Titled "<file> - Set - <set> From
// <place>" ("<file> - Set - <set>" when opened from no named place).

#pragma once

#include "app/shell/routed_window.h"
#include "kestrin/core/production.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo {

class Document;

// Main thread only. The production outlives the window.
class SetWindowController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    SetWindowController(kestrin::Production& production, Document* document,
                        QWidget* parent = nullptr);

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

    // The sets the buttons walk, and the place named in the title.
    void setSetsList(const QStringList& sceneLocations) { m_sets = sceneLocations; }
    void setSetsFrom(const QString& from) { m_from = from; }
    // Loads and shows the set.
    void setSceneLocationUUID(const QString& sceneLocationUUID);
    const QString& sceneLocationUUID() const { return m_sceneLocationUUID; }

    void showPrevious();
    void showNext();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblScenes() const { return m_lblScenes; }
    QLabel* lblPosition() const { return m_lblPosition; }
    QPushButton* cmdPrevious() const { return m_cmdPrevious; }
    QPushButton* cmdNext() const { return m_cmdNext; }

private:
    void step(int by);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    QString m_sceneLocationUUID;
    QStringList m_sets;
    QString m_from;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblScenes = nullptr;
    QLabel* m_lblPosition = nullptr;
    QPushButton* m_cmdPrevious = nullptr;
    QPushButton* m_cmdNext = nullptr;
};

}  // namespace tarvo
