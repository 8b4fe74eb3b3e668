// The main window of an open production until the scenes window takes its place: the
// production's title and kind, who is working in it, and its counts of scenes, strips and
// stripboards, with the application's menu bar. A production opened read-only says so in the
// title (and in the bar its document gives every window). Closing it asks before the production
// closes.

#pragma once

#include "app/shell/production_window.h"

#include <QMainWindow>
#include <optional>

class QLabel;

namespace tarvo {

class Document;

// The counts shown in the window, read from the production file. A count whose query fails (a
// read-only file that lacks the table) is unknown, never 0.
struct ProductionCounts {
    std::optional<qint64> scenes;
    std::optional<qint64> strips;
    std::optional<qint64> stripBoards;

    static ProductionCounts of(kestrin::Production& production);
};

// Main thread only; owned by its Document (registered as "Document"/"scenesWindowController").
class ProductionMainWindow : public QMainWindow, public ProductionWindow {
    Q_OBJECT

public:
    explicit ProductionMainWindow(Document* document, QWidget* parent = nullptr);
    ~ProductionMainWindow() override;

    void setProduction(kestrin::Production* production) override;
    void clearDataSharingIndicators() override;
    void setWindowShouldClose(bool value) override { m_windowShouldClose = value; }
    void showScene(const QString& sceneUUID) override { Q_UNUSED(sceneUUID); }

    // The window's title for a base file name: "<name> - Script", with a read-only mark.
    static QString titleForBaseFileName(const QString& baseFileName, bool readOnly = false);
    const ProductionCounts& counts() const { return m_counts; }

public Q_SLOTS:
    void refreshView();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeCountTile(const QString& caption, QLabel** valueLabel);
    static void showCount(QLabel* label, const std::optional<qint64>& count);

    Document* m_document = nullptr;
    kestrin::Production* m_production = nullptr;
    bool m_windowShouldClose = false;
    ProductionCounts m_counts;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblSubtitle = nullptr;
    QLabel* m_lblKind = nullptr;
    QLabel* m_lblUser = nullptr;
    QLabel* m_lblSharing = nullptr;
    QLabel* m_lblScenes = nullptr;
    QLabel* m_lblStrips = nullptr;
    QLabel* m_lblStripBoards = nullptr;
    QLabel* m_lblPath = nullptr;
};

}  // namespace tarvo
