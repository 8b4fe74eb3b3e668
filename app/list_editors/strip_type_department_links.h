// The departments of one strip type as its departments pane edits them: every department of the
// file, those the type carries first in the type's order, then the others by title. In a
// production ticking adds a link after the last and the rows are laid out again; in the master
// file a ticked link takes order 0 (first at the next load) and a ticked or unticked row keeps its
// place until the next load. Unticking deletes the link, a drag renumbers the links. Each write is
// one kestrin operation; the production's and the master file's classes are two instances of one
// template.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/list_entry_edits.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group_department.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace tarvo {

// Main thread only.
class StripTypeDepartmentLinks {
public:
    virtual ~StripTypeDepartmentLinks() = default;
    // Lists the type's links and every department; "" lists nothing.
    virtual void load(const QString& typeKey) = 0;
    virtual void cleanHouse() = 0;
    // Rows: the linked departments (ticked), then the others by title.
    virtual int count() const = 0;
    virtual int linkCount() const = 0;
    virtual bool isTickedAt(int row) const = 0;
    virtual QString titleAt(int row) const = 0;
    virtual QString departmentKeyAt(int row) const = 0;
    // The link of a ticked row; "" for the others.
    virtual QString linkKeyAt(int row) const = 0;
    // The order of the type's link to the department; 0 for none.
    virtual qint64 linkOrderOf(const QString& departmentKey) const = 0;
    // A link of the type to the department; whether it was written.
    virtual bool tick(const QString& departmentKey) = 0;
    virtual bool untick(const QString& departmentKey) = 0;
    // Moves the links and numbers them 1, 2, 3 ...
    virtual bool reorder(const std::vector<RowMove>& moves) = 0;
};

struct ProductionTypeLinks {
    using Owner = kestrin::Production;
    using Link = kestrin::DepartmentGroupDepartment;
    using Department = kestrin::Department;
    // A new link goes after the last and the rows are laid out again at once.
    static constexpr bool kArrangesAtOnce = true;
    static void retain(Owner& owner, kestrin::RecordList<Link>& links, const QString& type) {
        kestrin::retainDepartmentGroupDepartmentsForDepartmentGroupUUID(owner, links, type);
    }
    static const QString& departmentOf(const Link& link) { return link.departmentUUID(); }
    static void make(Link& link, const QString& type, const QString& department) {
        link.setDepartmentGroupUUID(type);
        link.setDepartmentUUID(department);
    }
};

struct MasterTypeLinks {
    using Owner = kestrin::MasterData;
    using Link = kestrin::MasterDepartmentGroupDepartment;
    using Department = kestrin::MasterDepartment;
    static constexpr bool kArrangesAtOnce = false;
    static void retain(Owner& owner, kestrin::RecordList<Link>& links, const QString& type) {
        kestrin::retainMasterDepartmentGroupDepartmentsForMasterDepartmentGroupUUID(owner, links,
                                                                                    type);
    }
    static const QString& departmentOf(const Link& link) { return link.masterDepartmentUUID(); }
    static void make(Link& link, const QString& type, const QString& department) {
        link.setMasterDepartmentGroupUUID(type);
        link.setMasterDepartmentUUID(department);
    }
};

template <class Kind>
class TypeDepartmentLinks final : public StripTypeDepartmentLinks {
    using Link = typename Kind::Link;
    using Department = typename Kind::Department;

public:
    explicit TypeDepartmentLinks(typename Kind::Owner& owner) : m_owner(&owner) {}
    ~TypeDepartmentLinks() override { cleanHouse(); }

    void load(const QString& typeKey) override {
        cleanHouse();
        m_type = typeKey;
        if (typeKey.isEmpty()) {
            return;
        }
        Kind::retain(*m_owner, m_links, typeKey);
        sortLinks();
        // Links without a place yet (order 0 first) are numbered in their order.
        if (!m_links.empty() && m_links.front()->sortOrder() == 0) {
            kestrin::reorderListEntries(*m_owner, m_links);
        }
        kestrin::retainRecordsAll(*m_owner, m_departments);
        std::stable_sort(m_departments.begin(), m_departments.end(),
                         [](const auto& a, const auto& b) {
                             return a->title().compare(b->title(), Qt::CaseInsensitive) < 0;
                         });
        arrange();
    }
    void cleanHouse() override {
        kestrin::releaseRecords(*m_owner, m_links, false);
        kestrin::releaseRecords(*m_owner, m_departments, false);
        m_links.clear();
        m_departments.clear();
        m_rows.clear();
    }
    int count() const override { return static_cast<int>(m_rows.size()); }
    int linkCount() const override { return static_cast<int>(m_links.size()); }
    bool isTickedAt(int row) const override { return linkOf(departmentKeyAt(row)) != nullptr; }
    QString titleAt(int row) const override {
        const auto department = departmentOf(departmentKeyAt(row));
        return department ? department->title() : QString();
    }
    QString departmentKeyAt(int row) const override {
        return row >= 0 && row < count() ? m_rows[static_cast<size_t>(row)] : QString();
    }
    QString linkKeyAt(int row) const override {
        const auto link = linkOf(departmentKeyAt(row));
        return link ? link->key() : QString();
    }
    qint64 linkOrderOf(const QString& departmentKey) const override {
        const auto link = linkOf(departmentKey);
        return link ? link->sortOrder() : 0;
    }
    bool tick(const QString& departmentKey) override {
        if (m_type.isEmpty() || linkOf(departmentKey)) {
            return false;
        }
        auto link = std::make_shared<Link>();
        Kind::make(*link, m_type, departmentKey);
        // The master link's order stays 0 (one below the "highest" -1).
        qint64 highest = -1;
        if constexpr (Kind::kArrangesAtOnce) {
            highest = 0;
            for (const auto& listed : m_links) {
                highest = std::max(highest, listed->sortOrder());
            }
        }
        if (!kestrin::insertListEntry(*m_owner, link, true, {}, highest)) {
            return false;
        }
        m_links.push_back(link);
        if constexpr (Kind::kArrangesAtOnce) {
            arrange();
        }
        return true;
    }
    bool untick(const QString& departmentKey) override {
        const auto link = linkOf(departmentKey);
        if (!link || !kestrin::deleteListEntry<Link>(link, nullptr)) {
            return false;
        }
        kestrin::releaseRecords(*m_owner, kestrin::RecordList<Link>{link}, true);
        std::erase(m_links, link);
        if constexpr (Kind::kArrangesAtOnce) {
            arrange();
        }
        return true;
    }
    bool reorder(const std::vector<RowMove>& moves) override {
        applyRowMoves(m_links, moves);
        const bool written = kestrin::reorderListEntries(*m_owner, m_links);
        if (!written) {
            sortLinks();
        }
        arrange();
        return written;
    }

private:
    void sortLinks() {
        kestrin::sortWithComparison<Link>(m_links, &kestrin::compareSortOrderNeverSame<Link>);
    }
    // The links' departments, then the departments no link names, by title.
    void arrange() {
        m_rows.clear();
        for (const auto& link : m_links) {
            m_rows.push_back(Kind::departmentOf(*link));
        }
        for (const auto& department : m_departments) {
            if (!linkOf(department->key())) {
                m_rows.push_back(department->key());
            }
        }
    }
    std::shared_ptr<Link> linkOf(const QString& departmentKey) const {
        for (const auto& link : m_links) {
            if (Kind::departmentOf(*link) == departmentKey) {
                return link;
            }
        }
        return nullptr;
    }
    std::shared_ptr<Department> departmentOf(const QString& key) const {
        for (const auto& department : m_departments) {
            if (department->key() == key) {
                return department;
            }
        }
        return nullptr;
    }

    typename Kind::Owner* m_owner;
    QString m_type;
    kestrin::RecordList<Link> m_links;
    kestrin::RecordList<Department> m_departments;
    // The department of each row, as last laid out.
    QStringList m_rows;
};

}  // namespace tarvo
