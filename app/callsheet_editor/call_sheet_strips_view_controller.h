// The "Strips" tab of the call-sheet window: the strips and banners placed on the shoot day in
// their order on the stripboard, drawn as the stripboard's compact rows. A strip row's open button,
// or a double click on the strip, opens it in the strip window with the day's strips (banners left
// out) to step through.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"

#include <QSet>
#include <memory>

class QListView;

namespace tarvo {

class AlertViewController;
class CallSheetStripRowsModel;

class CallSheetStripsViewController : public CallSheetPane {
    Q_OBJECT

public:
    explicit CallSheetStripsViewController(QWidget* parent = nullptr);
    ~CallSheetStripsViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    // Gives the strips back and empties the list.
    void cleanHouse() override;
    void refreshStrips();

    // The keys the strip window steps through: the listed scene and non-scene strips.
    QStringList stepThroughStripUUIDs() const;
    // "Call Sheet - <board> Day <phase day>".
    QString stepThroughTitle() const;
    // Opens the strip of a row; a banner or no row opens nothing. Answers whether it asked.
    bool openStrip(int row);
    // Shows the row's scheduling conflicts beside its caution button (a click on the button
    // does); null for a row without conflicts.
    AlertViewController* showCautions(int row);
    AlertViewController* alert() const { return m_shownAlert.alert(); }

    const kestrin::RecordList<kestrin::Strip>& strips() const;
    QListView* tvStrips() const { return m_tvStrips; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The announcements a strip row follows: a strip announced changed fills its row again, one
    // whose title alone was announced shows it plain, and the colours, cast, markers, day or
    // night titles and lengths are shown anew.
    void observe(kestrin::Production& production);
    bool lists(const QString& stripUUID) const;
    // The rows made again from the listed strips, as they stand now.
    void remakeRows();

    std::unique_ptr<kestrin::RetainedRecords<kestrin::Strip>> m_strips;
    kestrin::ChangeConnections m_connections;
    kestrin::Production* m_observed = nullptr;
    QSet<QString> m_plainTitles;
    QListView* m_tvStrips = nullptr;
    CallSheetStripRowsModel* m_model = nullptr;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
