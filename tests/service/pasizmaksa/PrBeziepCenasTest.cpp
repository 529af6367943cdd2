#include "platform/registry/RegKey.h"
#include "service/pasizmaksa/PrBeziepCenasForm.h"
#include "tests/reports/AtskaisuFixture.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TempDir.h"

namespace {

// Beyond the fixture (whose March lines all have their purchase price): a third department, and in
// March lines without a price of every kind, narrowed and not by the conditions.
class PrBeziepCenasTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        db::SaveScope save(z.conn());
        tresa = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava 3') RETURNING ISN");
        pakalpojums = ins("INSERT INTO N_KLPREC (GNOS, ARTIKULS, PAKALPOJ) VALUES ('Piegāde', 'S-1', 'T') "
                          "RETURNING ISN");
        // two lines of one goods item on a sale of the department: one row; one without a price
        // given at all in the shop
        const qint64 p1 = pavadzime("05.03.2024", nodala, klients, "F");
        rinda(p1, maize, 1, 2.00, 0);
        rinda(p1, maize, 2, 2.00, 0);
        rinda(p1, pakalpojums, 1, 5.00, 0);
        const qint64 p2 = pavadzime("31.03.2024", veikals, klients, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET DATUMS = '31.03.2024 18:30' WHERE ISN = %1").arg(p2));
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 1)")
                 .arg(p2)
                 .arg(udens));
        // transfers out of and into the department, and one between the two others
        parvietot("T-NO", "06.03.2024", nodala, veikals);
        parvietot("T-UZ", "07.03.2024", veikals, nodala);
        parvietot("T-CITI", "08.03.2024", veikals, tresa);
        // a buyer's return without a price, a return to the supplier without one
        atgriezt("A-PIRC", 2);
        atgriezt("A-PIEG", 1);
        // a stock-taking act counting one goods item and listing another at nought
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (%1, "
                               "'09.03.2024', 'INV-1') RETURNING ISN")
                    .arg(nodala));
        for (const auto& [prece, daudzums, cena] :
             {std::tuple{maize, "2", "0"}, std::tuple{udens, "0", "NULL"}})
            exec(QStringLiteral(
                     "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (%1, %2, "
                     "%3, %4)")
                     .arg(a)
                     .arg(prece)
                     .arg(QLatin1String(daudzums), QLatin1String(cena)));
        save.commit();
    }
    void parvietot(const char* nr, const char* datums, qint64 no, qint64 uz) {
        const qint64 t =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                               "VALUES ('%1', '%2', %3, %4) RETURNING ISN")
                    .arg(QString::fromLatin1(datums), QString::fromLatin1(nr))
                    .arg(no)
                    .arg(uz));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 0)")
                 .arg(t)
                 .arg(maize));
    }
    void atgriezt(const char* nr, int kas) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('11.03.2024', '%1', %2, %3, %4) RETURNING ISN")
                    .arg(QString::fromLatin1(nr))
                    .arg(klients)
                    .arg(nodala)
                    .arg(kas));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (%1, %2, 1, 0)")
                 .arg(a)
                 .arg(udens));
    }
    // The document numbers and kinds of the report's rows, in its order.
    QStringList rindas(TPrBeziepCenas& f) {
        const rep::Document d = f.QuickRep1.prepare();
        const QStringList nr = textsOf(d, QStringLiteral("NR_PAVADZ")),
                          veids = textsOf(d, QStringLiteral("FlagTXT")),
                          art = textsOf(d, QStringLiteral("ARTIKULS"));
        QStringList r;
        for (int i = 0; i < nr.size(); ++i)
            r << art.value(i) + QLatin1Char(' ') + nr.value(i) + QLatin1Char(' ') + veids.value(i);
        return r;
    }
    static db::Condition Nodala(qint64 n, const char* kolonna) {
        return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {n});
    }

    testlib::TempDir tmp;
    qint64 tresa = 0, pakalpojums = 0;
};

} // namespace

// With no condition every line without a price: one row for the sale's two lines of one goods item,
// the last day's sale in the evening, both transfers' ends, the buyer's return and the counted line;
// the return to the supplier and the line counted at nought are left out.
TEST_F(PrBeziepCenasTests, EveryKindWithoutConditions) {
    TPrBeziepCenas f(z.conn());
    f.UzstaditPeriodu(marts1, marts31);
    EXPECT_EQ(rindas(f), (QStringList{"M-1 P-4 Izrakstīšanas P/Z", "S-1 P-4 Izrakstīšanas P/Z",
                                      "A-1 P-5 Izrakstīšanas P/Z", "M-1 T-NO Pārvietošanas P/Z",
                                      "M-1 T-UZ Pārvietošanas P/Z", "M-1 T-CITI Pārvietošanas P/Z",
                                      "A-1 A-PIRC Atgriešanas P/Z", "M-1 INV-1 Preču atlikumi"}));
}

// A department's sales, and its transfers at either end; the goods condition narrows sales and
// transfers, returns and counts stay whole; without services when the cost-price setting says so.
TEST_F(PrBeziepCenasTests, ConditionsAndServices) {
    TPrBeziepCenas f(z.conn());
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), Nodala(nodala, "ISNODALA"));
    f.UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), Nodala(nodala, "ISNODALANO"));
    f.UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), Nodala(nodala, "ISNODALAUZ"));
    EXPECT_EQ(rindas(f), (QStringList{"M-1 P-4 Izrakstīšanas P/Z", "S-1 P-4 Izrakstīšanas P/Z",
                                      "M-1 T-NO Pārvietošanas P/Z", "M-1 T-UZ Pārvietošanas P/Z",
                                      "A-1 A-PIRC Atgriešanas P/Z", "M-1 INV-1 Preču atlikumi"}));
    f.UzstaditNosacijumu(QStringLiteral("PrecuWhere"), Nodala(udens, "ISPRECE"));
    EXPECT_EQ(rindas(f), (QStringList{"A-1 A-PIRC Atgriešanas P/Z", "M-1 INV-1 Preču atlikumi"}));

    f.UzstaditNosacijumu(QStringLiteral("PrecuWhere"), {});
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\IepCenSad"), true));
    r.writeBool(QStringLiteral("PakalpojumusNe"), true);
    const rep::Document d = f.QuickRep1.prepare();
    EXPECT_EQ(textsOf(d, QStringLiteral("lbBezPakalpojuma")),
              QStringList{QStringLiteral("Bez pakalpojumiem")});
    EXPECT_FALSE(textsOf(d, QStringLiteral("ARTIKULS")).contains(QStringLiteral("S-1")));
    EXPECT_TRUE(textsOf(d, QStringLiteral("ARTIKULS")).contains(QStringLiteral("M-1")));
}
