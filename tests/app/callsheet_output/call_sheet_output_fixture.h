// A production laid out for the call sheet output tests: the strips fixture's main unit, calendar
// (03/03/2025) and boards, plus whatever rows a test adds through the record classes with add().

#pragma once

#include "kestrin/core/repository.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QString>
#include <functional>

namespace tarvo::test {

class CallSheetOutputFixture : public StripsFixture {
public:
    // Inserts a new record of type R with a new key after `fill` set its columns; the key.
    template <class R>
    QString add(const std::function<void(R&)>& fill) {
        R record;
        fill(record);
        EXPECT_TRUE(record.insertIntoDatabase(production(), true));
        return record.key();
    }

    // The record of the key as stored now (not from the cache).
    template <class R>
    std::shared_ptr<R> load(const QString& key) {
        return kestrin::loadRecord<R>(production(), key);
    }

    // A shoot day of board A with its crew call and shooting call ("HH:mm:ss" or empty).
    QString addShootDay(qint64 phaseDayNumber, const QString& crewCall = QString(),
                        const QString& shootCall = QString());
    void setSetting(const QString& key, const QString& value);
};

}  // namespace tarvo::test
