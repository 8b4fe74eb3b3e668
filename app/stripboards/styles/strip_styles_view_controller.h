// The strip styles editor: the styles of one kind (scene-based or non-scene) of the production, or
// of the user's master file, listed by title; the open style's title, its template on which
// fields are placed, moved and widened, and the palette of the fields not placed yet. Nothing is
// written until Save; Save, Copy and Delete go through StripStyleWriter.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/routed_window.h"
#include "kestrin/stripboards/strip_style_writer.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tarvo {

class StripField;
class StripLayoutViewResponder;

class StripStylesViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // Production mode with a production; master mode (the user's master styles) without.
    StripStylesViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                              QString userUUID, QWidget* parent = nullptr);
    ~StripStylesViewController() override;

    bool managingMasterStripStyles() const { return m_production == nullptr; }
    // The kind shown: 1 scene-based, 2 non-scene.
    qint64 stripStyleType() const;
    void setStripStyleType(qint64 type);

    // Reads the kind's styles into the list (the open style stays open).
    void loadStripStyles();
    QStringList styleTitles() const;
    // Opens the listed style at the index (changes since the last save are dropped).
    void openStyle(int index);
    void addStyle();
    void copyStyle();
    void deleteStyle();
    bool save();
    void cancel();
    void saveToMasterChanged(bool checked);

    bool hasUnsavedChanges() const;
    bool hasOpenStyle() const { return m_styleOpen; }
    QLineEdit* titleField() const { return m_title; }
    QComboBox* stylesBox() const { return m_styles; }
    QPushButton* deleteButton() const { return m_delete; }
    QCheckBox* saveToMasterBox() const { return m_saveToMaster; }
    StripLayoutViewResponder* templateView() const { return m_template; }
    QWidget* paletteView() const { return m_palette; }
    AlertViewController* alert() const { return m_alert; }
    // The field types on the template / in the palette, in their order.
    QList<qint64> usedTypes() const;
    QList<qint64> availableTypes() const;
    StripField* usedField(qint64 type) const;
    // Drops a palette field of the type on the template as a drag would (the grab point 0, 0).
    void dropField(qint64 type, const QPointF& point);
    // A template field let go: its top snaps to the row grid.
    void fieldReleased(StripField* field);

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildView();
    void releaseStyles();
    void closeOpenStyle();
    void openRecord(const kestrin::StripStylePtr& style,
                    const kestrin::MasterStripStylePtr& master);
    void buildPalette(qint64 stripStyleType);
    StripField* makePaletteField(qint64 type, const QSize& size = QSize());
    void layOutPalette(bool resetWindow);
    void placeUsedFields();
    void setChanged(bool changed);
    // A click dismisses the alert, then `act` (if given) answers the clicked button.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, qint64 noClickAnswer,
                   QWidget* anchor,
                   void (StripStylesViewController::*act)(AlertAnswer button) = nullptr);
    // "Yes" (2) removes the open style.
    void answerDeleteStyle(AlertAnswer button);
    void fieldDraggedOut();
    void fieldLetGoOutside(qint64 type);
    void selectListed(const QString& key);
    kestrin::StripStyleEdit currentEdit() const;
    kestrin::StripStyleWriter writer() const;
    template <class Field>
    void placeFromRecords(const kestrin::RecordList<Field>& records);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QString m_userUUID;
    kestrin::RecordList<kestrin::StripStyle> m_stripStyles;
    kestrin::RecordList<kestrin::MasterStripStyle> m_masterStripStyles;
    kestrin::StripStylePtr m_selected;
    kestrin::MasterStripStylePtr m_selectedMaster;
    kestrin::RecordList<kestrin::StripStyleField> m_fields;
    kestrin::RecordList<kestrin::MasterStripStyleField> m_masterFields;
    QList<QPointer<StripField>> m_available;
    QList<QPointer<StripField>> m_used;
    bool m_styleOpen = false;
    bool m_skipIt = false;

    QLabel* m_heading = nullptr;
    QButtonGroup* m_kind = nullptr;
    QComboBox* m_styles = nullptr;
    QCheckBox* m_saveToMaster = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_save = nullptr;
    QLineEdit* m_title = nullptr;
    QWidget* m_cover = nullptr;
    QWidget* m_stylePanel = nullptr;
    QScrollArea* m_paletteScroll = nullptr;
    QWidget* m_palette = nullptr;
    StripLayoutViewResponder* m_template = nullptr;
    QPointer<AlertViewController> m_alert;
};

}  // namespace tarvo
