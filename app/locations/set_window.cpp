// The window of one set.

#include "app/locations/set_window.h"

#include "app/locations/set_window_route.h"
#include "app/locations/tr.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/document.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_location.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using locations::Tr;

SetWindowController::SetWindowController(kestrin::Production& production, Document* document,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_production(production), m_document(document) {
    setObjectName(QStringLiteral("setWindowController"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    m_lblTitle = newBoldLabel(QString(), this);
    m_lblScenes = new QLabel(this);
    m_lblPosition = new QLabel(this);
    m_cmdPrevious = new QPushButton(Tr::tr("Previous"), this);
    m_cmdNext = new QPushButton(Tr::tr("Next"), this);
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_cmdPrevious);
    steps->addStretch();
    steps->addWidget(m_lblPosition);
    steps->addStretch();
    steps->addWidget(m_cmdNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_lblScenes);
    layout->addStretch();
    layout->addLayout(steps);
    resize(420, 200);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &SetWindowController::showPrevious);
    connect(m_cmdNext, &QPushButton::clicked, this, &SetWindowController::showNext);
}

void SetWindowController::setRouteArguments(const QVariantMap& arguments) {
    setSetsFrom(arguments.value(QLatin1String(kSetArgumentFrom)).toString());
    setSetsList(arguments.value(QLatin1String(kSetArgumentSceneLocations)).toStringList());
    setSceneLocationUUID(arguments.value(QLatin1String(kSetArgumentSceneLocation)).toString());
}

void SetWindowController::refreshView() {
    setSceneLocationUUID(m_sceneLocationUUID);
}

void SetWindowController::setSceneLocationUUID(const QString& sceneLocationUUID) {
    m_sceneLocationUUID = sceneLocationUUID;
    // A set deleted since the list was read shows no title and no scenes.
    const auto set =
        kestrin::getRecordForUUID<kestrin::SceneLocation>(m_production, sceneLocationUUID);
    const QString title = set && set->deletedFlag() == 0 ? set->title() : QString();
    m_lblTitle->setText(title);
    const qint64 scenes =
        title.isEmpty() ? 0
                        : kestrin::totalScenesForSceneLocationUUID(m_production, sceneLocationUUID);
    m_lblScenes->setText(scenes == 1 ? Tr::tr("1 scene") : Tr::tr("%1 scenes").arg(scenes));
    const int at = static_cast<int>(m_sets.indexOf(sceneLocationUUID));
    m_lblPosition->setText(at < 0 ? QString() : Tr::tr("%1 of %2").arg(at + 1).arg(m_sets.size()));
    m_cmdPrevious->setEnabled(at > 0);
    m_cmdNext->setEnabled(at >= 0 && at + 1 < m_sets.size());
    const QString file = m_document ? m_document->baseFileName() : QString();
    setWindowTitle(m_from.isEmpty() ? Tr::tr("%1 - Set - %2").arg(file, title)
                                    : Tr::tr("%1 - Set - %2 From %3").arg(file, title, m_from));
    if (m_document) {
        m_document->setWindowKey(this, sceneLocationUUID);
    }
}

void SetWindowController::showPrevious() {
    step(-1);
}

void SetWindowController::showNext() {
    step(1);
}

void SetWindowController::step(int by) {
    const int at = static_cast<int>(m_sets.indexOf(m_sceneLocationUUID));
    const int to = at + by;
    if (at < 0 || to < 0 || to >= m_sets.size()) {
        return;
    }
    setSceneLocationUUID(m_sets.at(to));
}

}  // namespace tarvo
