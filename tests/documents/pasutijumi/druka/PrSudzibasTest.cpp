/*
 * Checks the list of complaints printed for the orders that a register condition selects. The
 * helper ar inserts orders that differ in date, client and complaint text, and the test then
 * prepares the same form several times while changing PasutijumuFiltrs. Each prepare() queries
 * again with the condition as it stands, so results follow the filter and not an earlier run.
 * Values of repeated rows come back from teksts joined by "|", in printed order.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrSudzibasForm.h"

namespace {

class SudzibasTests : public PasutDrukasTests {
protected:
    // A null sudziba is stored as SQL NULL and "" as an empty string, so both kinds of missing
    // complaint can be tested. The complaint is filled in last, so a percent sign in it could not
    // be taken for a marker of a later arg.
    qint64 ar(const char* datums, qint64 klients, const char* sudziba) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, "
                               "ISNODALA, SUDZIBAS) VALUES (2, '%1', 'S', %2, %3, %4) RETURNING ISN")
                    .arg(QLatin1String(datums))
                    .arg(klients)
                    .arg(nodala)
                    .arg(sudziba ? QStringLiteral("'%1'").arg(QString::fromUtf8(sudziba))
                                 : QStringLiteral("NULL")));
        return p;
    }
};

// The complaints of the listed orders only: dates, client and department from the register's
// condition; empty complaints left out; by client name, a client's orders side by side.
TEST_F(SudzibasTests, ListedOrdersWithComplaints) {
    exec(QStringLiteral("UPDATE N_KLIENT SET IDKODS='K-9', TELEFONS='63000000' WHERE ISN=%1").arg(klients));
    const qint64 otrs = ins("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('AS Alfa', 'A-1') RETURNING ISN");
    // The insertion order differs from the printed one on purpose of the check: the second
    // client's order stands between two of the first client's, yet the list must start with AS
    // Alfa and keep the other two together.
    ar("05.03.2024", klients, "Nokavēta piegāde");
    ar("06.03.2024", otrs, "Bojāta kaste");
    ar("07.03.2024", klients, "Trūka 2 gab.");
    ar("07.03.2024", klients, "");
    ar("07.03.2024", klients, nullptr);
    ar("20.03.2024", klients, "Ārpus perioda");
    TPrSudzibas* f = pasutForma<TPrSudzibas>();
    // A fixed clock keeps the print time in the stored dump the same on every run.
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 11), QTime(9, 30)); };
    f->PasutijumuFiltrs.add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between,
                            {QDate(2024, 3, 1), QDate(2024, 3, 10)});
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/sudzibas.dump"));
    EXPECT_EQ(teksts(d, "SUDZIBAS"), "Bojāta kaste|Nokavēta piegāde|Trūka 2 gab.");
    EXPECT_EQ(teksts(d, "IDKODS"), "A-1|K-9|K-9");
    EXPECT_EQ(teksts(d, "QRSysData3"), "Sūdzību saraskts");
    EXPECT_EQ(teksts(d, "shISIORGNOS"), "SIA Zovade");

    // Conditions added to the filter narrow it further: the date range still holds, and AS Alfa's
    // complaint drops out because of the client.
    f->PasutijumuFiltrs.add(QStringLiteral("O_PASPAV.ISKLIENT"), db::Op::Equal, {int(klients)});
    f->PasutijumuFiltrs.add(QStringLiteral("O_PASPAV.ISNODALA"), db::Op::Equal, {int(nodala)});
    EXPECT_EQ(teksts(f->QuickRep1.prepare(), "SUDZIBAS"), "Nokavēta piegāde|Trūka 2 gab.");

    // a new range lists the new range's complaints; none gives the headers alone
    f->PasutijumuFiltrs = db::Condition();
    f->PasutijumuFiltrs.add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between,
                            {QDate(2024, 3, 15), QDate(2024, 3, 31)});
    EXPECT_EQ(teksts(f->QuickRep1.prepare(), "SUDZIBAS"), "Ārpus perioda");
    f->PasutijumuFiltrs = db::Condition();
    f->PasutijumuFiltrs.add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between,
                            {QDate(2025, 1, 1), QDate(2025, 1, 2)});
    d = f->QuickRep1.prepare();
    // teksts answers "<nav>" when no such element was printed, so no detail row exists here, while
    // the column caption is still placed.
    EXPECT_EQ(teksts(d, "SUDZIBAS"), "<nav>");
    EXPECT_EQ(teksts(d, "SUDZIBASCaption"), "Sūdzība");
}

} // namespace
