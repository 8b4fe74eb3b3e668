// Qt's model tester over an application model: every structural signal and every row the model
// answers is checked while a change runs, and a fault stops the test executable (fatal mode).
// Header only, as it needs Qt's test library, which the test executables link and the shared
// support objects do not.

#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo::test {

// Checks `model` as it stands and then on every change, for as long as the answer lives.
inline std::unique_ptr<QAbstractItemModelTester> watchModel(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// Checks `model` as it stands, then through `change` (a reset, a refresh, rows added or taken).
inline void checkModelThrough(QAbstractItemModel* model, const std::function<void()>& change) {
    const auto tester = watchModel(model);
    change();
}

// The same over several models at once, for a change that touches them all.
inline void checkModelsThrough(const std::vector<QAbstractItemModel*>& models,
                               const std::function<void()>& change) {
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (QAbstractItemModel* model : models) {
        testers.push_back(watchModel(model));
    }
    change();
}

}  // namespace tarvo::test
