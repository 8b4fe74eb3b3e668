// The elements text a call sheet prints beside a strip under a department: the titles of the
// elements booked on the strip's section of the department that go on call sheets, by title, each
// followed by the titles of the elements it links to, by title, and its booking's notes in
// brackets, all joined by ",". The records of any number of strips (of the rows, the columns
// shown) are read in one statement per table, not per strip, section or element; they also tell
// which strips have elements of a department at all.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_link.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kestrin {

// Main thread; holds what it read until it goes.
class CallSheetElementTexts {
public:
    // The texts of these strips (each strip's last live section of a department counts).
    CallSheetElementTexts(Production& production, const QStringList& stripUUIDs);

    // The text of a strip it was made with; empty without a live section of the department.
    QString text(const QString& stripUUID, const QString& departmentUUID) const;

    // Whether any live section of the department on a strip it was made with has a live row that
    // goes on call sheets and names no department of its own.
    bool hasElements(const QString& stripUUID, const QString& departmentUUID) const;

private:
    // A row's columns the text shows.
    struct Booking {
        QString elementUUID;
        QString notes;
    };

    // A strip's key and a department's.
    using StripAndDepartment = std::pair<QString, QString>;

    Production& m_production;
    RetainedRecords<ElementLink> m_links;
    RetainedRecords<Element> m_elements;
    // By strip and department, the last section's key; by section, its rows; by element, its
    // links, each in table order; the strips and departments with elements.
    QHash<StripAndDepartment, QString> m_sectionOf;
    QSet<StripAndDepartment> m_withElements;
    QHash<QString, std::vector<Booking>> m_rowsOf;
    QHash<QString, RecordList<ElementLink>> m_linksOf;
};

// The text of one strip.
QString callSheetElementsTextForStripUUIDForDepartmentUUID(Production& production,
                                                           const QString& stripUUID,
                                                           const QString& departmentUUID);

}  // namespace kestrin
