/*
 * Checks locking waybills and clearing their checked quantities, using three waybills in the test
 * database. Two helpers turn the state of all waybills into string lists, so each test also sees
 * whether a waybill it did not name was changed.
 */
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

class IzrakstBloksParbaudeTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        l2 = pavadzime("L2");
        rinda(l2, gab, 1, 4);
        l3 = pavadzime("L3");
        rinda(l3, kg, 2, 3);
        // No WHERE clause: every line gets a checked quantity and every waybill a list of codes,
        // so both clearing and leaving alone are visible.
        izpildit("UPDATE O_PRCOUT SET DAUDZUMS_PARB = DAUDZUMS + 1");
        izpildit("UPDATE O_PAVOUT SET DROVIK_NEATRASTIE = '4750000000050'");
        commit();
    }
    // "number:lock" of every waybill
    QStringList bloki() {
        QStringList r;
        // A null lock is shown as "-". Ordering by ISN lists the waybills as they were created:
        // L1, L2, L3.
        db::Query q(c(),
                    QStringLiteral("SELECT NR_PAVADZ, COALESCE(PZ_BLOK, '-') FROM O_PAVOUT ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char(':') + q.field(1).asString();
        return r;
    }
    // "number:checked quantities:codes not found" of every waybill
    QStringList parbaudes() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT H.NR_PAVADZ, (SELECT SUM(DAUDZUMS_PARB) FROM O_PRCOUT L WHERE "
                             "L.ISPAVOUT = H.ISN), COALESCE(H.DROVIK_NEATRASTIE, '-') FROM O_PAVOUT H ORDER "
                             "BY H.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asString());
        return r;
    }
    int l2 = 0, l3 = 0;
};

TEST_F(IzrakstBloksParbaudeTests, LockTheMarkedOrElseTheCurrentWaybill) {
    // With nothing marked, the current waybill l3 is locked.
    BloketIezimetasPavadzimes(c(), d.LietotajaDati(), {}, l3);
    EXPECT_EQ(bloki(), (QStringList{"L1:-", "L2:-", "L3:T"}));
    // With marks given, those are locked; L3 still has its lock from the first call.
    BloketIezimetasPavadzimes(c(), d.LietotajaDati(), {pav, l2}, l3);
    EXPECT_EQ(bloki(), (QStringList{"L1:T", "L2:T", "L3:T"}));
}

TEST_F(IzrakstBloksParbaudeTests, ClearCheckedQuantitiesOfTheMarkedWaybills) {
    const QStringList bija = parbaudes();
    struct Gadijums {
        // An empty zina stands for the case where the question is asked and answered no.
        std::vector<qint64> iezimetas;
        bool tiesibas, ja;
        QString zina;
    };
    const std::vector<Gadijums> atteikumi = {
        {{}, true, true, QStringLiteral("Nav atzīmētas pavadzīmes, kurām attīrīt !!!")},
        {{qint64(l2)}, false, true, QStringLiteral("Jums nav tiesības labot !!!")},
        {{qint64(l2)}, true, false, QString()},
    };
    Lietotajs skatitajs =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"), QStringLiteral("18_TFFF"));
    for (const Gadijums& g : atteikumi) {
        QStringList jautats;
        EXPECT_EQ(AttiritParbaudesDaudzumu(c(), g.tiesibas ? d.LietotajaDati() : skatitajs, g.iezimetas,
                                           [&](const QString& q) {
                                               // Records each question, so the test can tell a
                                               // refusal before asking from a declined question.
                                               jautats << q;
                                               return g.ja;
                                           }),
                  g.zina);
        // The first two cases would answer yes but are never asked: the empty selection and the
        // missing right are checked before the question.
        EXPECT_EQ(jautats.size(), g.zina.isEmpty() ? 1 : 0);
        EXPECT_EQ(parbaudes(), bija);
    }
    // Without a callback the clearing goes ahead unasked.
    EXPECT_EQ(AttiritParbaudesDaudzumu(c(), d.LietotajaDati(), {l2, l3}), QString());
    // L1 was not marked and keeps its values. On L2 and L3 the quantities sum to 0 and the code
    // list becomes null, shown as "-".
    EXPECT_EQ(parbaudes(), (QStringList{bija.first(), "L2:0:-", "L3:0:-"}));
}

} // namespace
