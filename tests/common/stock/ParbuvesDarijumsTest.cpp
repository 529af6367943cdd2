#include "common/data/MainFormDati.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"

// The rebuild handed a transaction: alone in it, it is a save of its own and a rollback afterwards keeps
// the rebuilt stock; inside the caller's open save it is part of that save, and the caller's rollback
// undoes it with the caller's own writes.
class ParbuvesDarijums : public BibliotekasVide {
protected:
    // A stock row no document gives, which the rebuild takes away; counted as committed.
    void lieks() {
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) "
                                      "VALUES (1, 1, 7, 'F')"))
            .exec();
        s.commit();
    }
    int liekie() {
        auto otra = tdb.connect();
        return db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = 1 AND "
                                                     "ISNODALA = 1 AND ATLIKUMS = 7"));
    }
};

TEST_F(ParbuvesDarijums, AloneItCommitsAndInsideTheCallersSaveItGoesWithIt) {
    lieks();
    {
        auto tr = c().newTransaction();
        PrarekinatTekAtlikumus(c(), *tr, {}, QStringLiteral("ADMIN"));
        tr->rollback();
    }
    EXPECT_EQ(liekie(), 0) << "the rebuild alone in its transaction is its own save";

    lieks();
    {
        auto tr = c().newTransaction();
        db::SaveScope savs(*tr);
        db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Atsaukts' WHERE ISN = 1"), tr.get())
            .exec();
        PrarekinatTekAtlikumus(c(), *tr, {}, QStringLiteral("ADMIN"));
        EXPECT_EQ(liekie(), 1) << "the rebuild committed the caller's open save";
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ATLIKUMS = 7"),
                                  {}, -1, tr.get()),
                  0);
        savs.rollback();
    }
    EXPECT_EQ(liekie(), 1) << "the caller's rollback kept the rebuilt stock";
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'Atsaukts'")),
              0);
}
