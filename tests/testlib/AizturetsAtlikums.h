#pragma once
// Another workstation changing a goods item's stock, as on a busy day: its own connection holds the
// item's stock rows in its open transaction, so a save that moves that stock meets a lock conflict. The
// pauses between two whole attempts of a save are counted instead of slept, and after `atbrivotPec` of
// them (0: never) the other workstation ends its transaction, so the next attempt goes through. Where
// the department has no stock row of the item yet, one is made at 0 and committed first.
//
//     testlib::AizturetsAtlikums turets(tdb.connect(), prece, nodala);
//     Importet(...);                  // undone whole at the held row, written whole after one pause
//     EXPECT_EQ(turets.pauzes(), 1);
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testlib {

class AizturetsAtlikums {
public:
    AizturetsAtlikums(std::unique_ptr<db::Connection> otra, int prece, int nodala, int atbrivotPec = 1)
        : m_otra(std::move(otra)), m_bija(db::pause()), m_atbrivotPec(atbrivotPec) {
        db::Query ir(*m_otra,
                     QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N"));
        ir.setParam(u"P", prece).setParam(u"N", nodala);
        ir.open();
        const bool nav = ir.field(0).asInt() == 0;
        ir.close();
        if (nav) {
            db::Query(*m_otra,
                      QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) "
                                     "VALUES (:P, :N, 'F', 0)"))
                .setParam(u"P", prece)
                .setParam(u"N", nodala)
                .exec();
            m_otra->shared().commitRetaining();
        }
        db::Query(*m_otra, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P"))
            .setParam(u"P", prece)
            .exec();
        db::pause() = [this](int) {
            if (++m_pauzes == m_atbrivotPec) atbrivot();
        };
    }
    ~AizturetsAtlikums() {
        db::pause() = m_bija;
        atbrivot();
    }
    AizturetsAtlikums(const AizturetsAtlikums&) = delete;
    AizturetsAtlikums& operator=(const AizturetsAtlikums&) = delete;

    // The pauses the saves took while the row was held.
    int pauzes() const { return m_pauzes; }
    // The other workstation ends its transaction: the row is free.
    void atbrivot() {
        if (m_turets) m_otra->shared().rollback();
        m_turets = false;
    }

private:
    std::unique_ptr<db::Connection> m_otra;
    std::function<void(int)> m_bija;
    int m_atbrivotPec;
    int m_pauzes = 0;
    bool m_turets = true;
};

// The save `rakstit` meets the held row through every attempt: it gives up with the conflict naming the
// goods, and writes nothing the caller then finds.
inline void AtteicasAizturetam(const std::function<void()>& rakstit, int prece) {
    try {
        rakstit();
        ADD_FAILURE() << "written while the stock row was held";
    } catch (const rakstitaji::Konflikts& e) {
        EXPECT_EQ(e.prece(), prece);
    }
}

} // namespace testlib
