/*
 * Checks which right each kind of payment asks for, and what a permitted payment leaves in the
 * database. Every test starts from three unpaid documents of 100, one in each of three tables, and
 * builds its payments of 40 from one template. One test hands the writes as a list of cases to the
 * shared refusal check; the other carries them out and reads back the payments, the links and the
 * paid sums.
 */
#include "common/numbering/Apmaksa.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// A payment written against a sales or receiving waybill asks the payments' right to add, as the
// registers' "Apmaksāt pavadzīmi" is offered by it; an order's payment is the orders window's edit.
// Refused: no payment, no link, the document's paid sum as it was. ADMIN pays.
class PavadzimesMaksajumaTiesibas : public BibliotekasVide {
protected:
    // The base set-up comes first because the inserts need its connection. APMAKS_SUM starts at 0,
    // so a later 40 can only come from the payment under test.
    void SetUp() override {
        BibliotekasVide::SetUp();
        izr =
            ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, KOPSUMMA, "
                                    "APMAKS_SUM) VALUES (1, 1, 'I-1', '2024-02-03', 100, 0)"));
        san = ievietot(
            QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_PAVADZ, KOPSUMMA, "
                           "APMAKS_SUM) VALUES (1, 1, 'S-1', '2024-02-03', 100, 0)"));
        pas = ievietot(
            QStringLiteral("INSERT INTO O_PASPAV (ISKLIENT, ISNODALA, NR_PAVADZ, KOPSUMMA, APMAKS_SUM) "
                           "VALUES (1, 1, 'P-1', 100, 0)"));
        commit();
    }
    // The two flags must match the table the key came from: true and false for O_PAVOUT, both
    // false for O_PAVADZ, both true for O_PASPAV. The keys are separate for each table, so a wrong
    // pair would point at another document.
    PavadzimesMaksajums maksajums(qint64 dokuments, bool izrakstisana, bool pasutijums) const {
        PavadzimesMaksajums m;
        m.Izrakstisana = izrakstisana;
        m.Pasutijums = pasutijums;
        m.Pavadzime = dokuments;
        m.Klients = 1;
        m.Nodala = 1;
        m.Numurs = QStringLiteral("N-1");
        m.PavadzimesDatums = QDate(2024, 2, 3);
        m.Piesaistits = 40;
        m.Dokuments = QStringLiteral("MAKSA");
        m.Datums = QDate(2024, 2, 4);
        // A null QTime with a valid date gives midnight of that day.
        m.GalvasDatums = QDateTime(m.Datums, QTime());
        return m;
    }
    std::vector<testlib::RakstisanasGadijums> gadijumi() {
        // Each case pairs a write with the right that guards it. The lambdas capture the fixture
        // and build the payment only when called, so they must run while the fixture lives.
        return {
            {"a sales waybill's payment", RakstitajaVeids::Apmaksas, Darbiba::Jauns,
             [this](const Lietotajs& l) {
                 IerakstitPavadzimesMaksajumu(c(), l, maksajums(izr, true, false));
             }},
            {"a receiving waybill's payment", RakstitajaVeids::Apmaksas, Darbiba::Jauns,
             [this](const Lietotajs& l) {
                 IerakstitPavadzimesMaksajumu(c(), l, maksajums(san, false, false));
             }},
            {"an order's payment", RakstitajaVeids::Pasutijumi, Darbiba::Labot,
             [this](const Lietotajs& l) {
                 IerakstitPavadzimesMaksajumu(c(), l, maksajums(pas, true, true));
             }},
            {"three amounts of a payment window", RakstitajaVeids::Apmaksas, Darbiba::Jauns,
             [this](const Lietotajs& l) {
                 // The third amount is a null string, so the list also carries a place that was
                 // not filled in.
                 IerakstitMaksajumus(c(), l, maksajums(izr, true, false), 100,
                                     {QStringLiteral("60"), QStringLiteral("30"), QString()}, {1, 1, 1});
             }},
        };
    }
    double apmaksats(const char* tabula, int isn) {
        return skaitlis(QStringLiteral("SELECT APMAKS_SUM FROM %1 WHERE ISN = :I").arg(QLatin1String(tabula)),
                        {{"I", isn}});
    }
    // Googletest builds a new fixture for each test, so these hold the keys of that test's own
    // rows.
    int izr = 0, san = 0, pas = 0;
};

TEST_F(PavadzimesMaksajumaTiesibas, APaymentAsksTheRightItsWindowOffersItBy) {
    EXPECT_EQ(AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Jauns),
              "Jums nav tiesību veidot apmaksas !!!");
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), gadijumi());
}

TEST_F(PavadzimesMaksajumaTiesibas, AdminAndAnOrdersClerkPay) {
    IerakstitPavadzimesMaksajumu(c(), d.LietotajaDati(), maksajums(izr, true, false));
    IerakstitPavadzimesMaksajumu(c(), d.LietotajaDati(), maksajums(san, false, false));
    // a clerk of the orders alone pays an order, as the orders window lets them
    IerakstitPavadzimesMaksajumu(c(), testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("17_TTFF")),
                                 maksajums(pas, true, true));
    // Three calls give three payments with one link each; the counts cover the whole tables, so a
    // payment added in SetUp would break them.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMPAV"), 3);
    EXPECT_DOUBLE_EQ(apmaksats("O_PAVOUT", izr), 40);
    EXPECT_DOUBLE_EQ(apmaksats("O_PAVADZ", san), 40);
    EXPECT_DOUBLE_EQ(apmaksats("O_PASPAV", pas), 40);
}

} // namespace
