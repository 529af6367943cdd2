#pragma once
#include "platform/db/SaveScope.h"
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// One unit of work on the shared transaction whose log rows follow its commit: while units are
// open, IzrZurnalet keeps the row writes in the innermost one; a nested unit's commit hands them
// to the outer one, the outermost commit writes them, and a unit left without commit drops them.
class IzrVieniba {
public:
    explicit IzrVieniba(db::Connection& c);
    ~IzrVieniba();
    IzrVieniba(const IzrVieniba&) = delete;
    IzrVieniba& operator=(const IzrVieniba&) = delete;
    void commit();
    // opened inside another save of the transaction
    bool ieklauta() const { return m_s.nested(); }

private:
    friend void IzrZurnalet(std::function<void()> rakstit);
    db::SaveScope m_s;
    IzrVieniba* m_arejais;
    std::vector<std::function<void()>> m_rindas;
};

// Writes a log row now, or, while a unit is open, after the unit is committed.
void IzrZurnalet(std::function<void()> rakstit);
