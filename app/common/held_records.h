// The records a list's rows name (a link row's strip, character or actor), held in the production's
// cache while the rows are shown: every look-up by key while the list paints then finds them
// there instead of reading them again. Given back when the rows change or the list goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"

#include <QStringList>

namespace tarvo {

// Main thread only. The production outlives what is held, or release is called first (holding no
// keys holds nothing and keeps no production).
template <class R>
class HeldRecords {
public:
    HeldRecords() = default;
    HeldRecords(const HeldRecords&) = delete;
    HeldRecords& operator=(const HeldRecords&) = delete;
    ~HeldRecords() { release(); }

    // Gives back what was held, then holds the live records of these keys (one read).
    void hold(kestrin::Production* production, const QStringList& keys) {
        release();
        if (production && !keys.isEmpty()) {
            m_production = production;
            kestrin::retainRecordsForKeys(*m_production, m_records, keys);
        }
    }
    void release() {
        if (m_production) {
            kestrin::releaseRecords(*m_production, m_records, false);
        }
        m_records.clear();
        m_production = nullptr;
    }
    const kestrin::RecordList<R>& records() const { return m_records; }

private:
    kestrin::Production* m_production = nullptr;
    kestrin::RecordList<R> m_records;
};

}  // namespace tarvo
