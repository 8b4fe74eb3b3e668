// The version a version sheet edits, a call sheet's or a production report's: the fields the two
// records share under the same names, the record itself, and the write of one of its texts.

#pragma once

#include "kestrin/callsheet/call_sheet_version_edits.h"
#include "kestrin/core/record.h"

#include <QString>
#include <memory>

namespace tarvo {

// Main thread only.
class VersionSheetRecord {
public:
    virtual ~VersionSheetRecord() = default;

    virtual kestrin::RecordPtr record() const = 0;
    virtual QString version() const = 0;
    virtual QString versionDateTime() const = 0;
    virtual QString versionNotes() const = 0;
    virtual QString versionColor() const = 0;
    virtual QString attachmentUUID() const = 0;
    // kestrin::setVersionText: false, the record as the file holds it, when the write failed.
    virtual bool store(kestrin::Production& production, kestrin::VersionTextColumn column,
                       const QString& value) = 0;

    template <class R>
    static std::unique_ptr<VersionSheetRecord> of(std::shared_ptr<R> record);
};

template <class R>
class VersionSheetRecordOf final : public VersionSheetRecord {
public:
    explicit VersionSheetRecordOf(std::shared_ptr<R> record) : m_record(std::move(record)) {}

    kestrin::RecordPtr record() const override { return m_record; }
    QString version() const override { return m_record->version(); }
    QString versionDateTime() const override { return m_record->versionDateTime(); }
    QString versionNotes() const override { return m_record->versionNotes(); }
    QString versionColor() const override { return m_record->versionColor(); }
    QString attachmentUUID() const override { return m_record->attachmentUUID(); }
    bool store(kestrin::Production& production, kestrin::VersionTextColumn column,
               const QString& value) override {
        return kestrin::setVersionText(production, m_record, column, value);
    }

private:
    std::shared_ptr<R> m_record;
};

template <class R>
std::unique_ptr<VersionSheetRecord> VersionSheetRecord::of(std::shared_ptr<R> record) {
    return std::make_unique<VersionSheetRecordOf<R>>(std::move(record));
}

}  // namespace tarvo
