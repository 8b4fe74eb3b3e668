// The version a version sheet edits, a call sheet's or a production report's: the fields the two
// records share under the same names, and the record itself for saving.

#pragma once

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
    virtual void setVersion(const QString& value) = 0;
    virtual QString versionDateTime() const = 0;
    virtual QString versionNotes() const = 0;
    virtual void setVersionNotes(const QString& value) = 0;
    virtual QString versionColor() const = 0;
    virtual void setVersionColor(const QString& value) = 0;
    virtual QString attachmentUUID() const = 0;

    template <class R>
    static std::unique_ptr<VersionSheetRecord> of(std::shared_ptr<R> record);
};

template <class R>
class VersionSheetRecordOf final : public VersionSheetRecord {
public:
    explicit VersionSheetRecordOf(std::shared_ptr<R> record) : m_record(std::move(record)) {}

    kestrin::RecordPtr record() const override { return m_record; }
    QString version() const override { return m_record->version(); }
    void setVersion(const QString& value) override { m_record->setVersion(value); }
    QString versionDateTime() const override { return m_record->versionDateTime(); }
    QString versionNotes() const override { return m_record->versionNotes(); }
    void setVersionNotes(const QString& value) override { m_record->setVersionNotes(value); }
    QString versionColor() const override { return m_record->versionColor(); }
    void setVersionColor(const QString& value) override { m_record->setVersionColor(value); }
    QString attachmentUUID() const override { return m_record->attachmentUUID(); }

private:
    std::shared_ptr<R> m_record;
};

template <class R>
std::unique_ptr<VersionSheetRecord> VersionSheetRecord::of(std::shared_ptr<R> record) {
    return std::make_unique<VersionSheetRecordOf<R>>(std::move(record));
}

}  // namespace tarvo
