// New production files for tests, made from templates: the first file of each set of creation
// options (title, type, creator) is made by the real creation path once per test executable, in
// a folder of its own that goes when the executable ends; every later one is a copy of it opened
// as a saved file opens. Creating and seeding the whole schema takes several times as long as
// copying and opening a file, and most tests start from a new production.
//
// A copy carries the template's keys (the production's, its creator's): while a file made from a
// template is still in use, the next one of the same options is created afresh, so two files open
// at once are two productions. Main thread.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/schema/new_production_file.h"

#include <QString>
#include <memory>

namespace tarvo::test {

// A production file at `path` as createNewProductionFile makes it, from the options' template
// when it can. Only options without master data and that replace no file use templates; an
// existing file at `path` is left to the creation path, which refuses it.
std::unique_ptr<kestrin::Production> newProductionFile(const QString& path,
                                                       const kestrin::NewProductionOptions& options,
                                                       QString* error = nullptr);

// Marks the copies of one template in use: while one lives, newProductionFile of the same
// options creates instead of copying. Taken by the helpers that keep their file open.
class TemplateCopyInUse {
public:
    explicit TemplateCopyInUse(const kestrin::NewProductionOptions& options);
    ~TemplateCopyInUse();
    TemplateCopyInUse(const TemplateCopyInUse&) = delete;
    TemplateCopyInUse& operator=(const TemplateCopyInUse&) = delete;

private:
    QString m_key;
};

}  // namespace tarvo::test
