#include "common/data/DarbaSledzene.h"
#include "common/stock/Atlikumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/izlidzinasana/InvIzlidzDati.h"
#include "service/izlidzinasana/InvIzlidzForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QComboBox>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"),
                           QStringLiteral("Preču atlikumu izlīdzināšana no inventarizācijas")};
// a number with a blank: it is the act's whole number, never cut there
const QString kNumurs = QStringLiteral("INV 7");
const QDate kAkts(2026, 1, 26);

class InvIzlidzCels : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    int vienaNo(const char* sql) { return db::scalar<int>(c(), QString::fromLatin1(sql)); }
    double gramata(int prece, int nodala) { return AktaGramatasAtlikums(c(), nullptr, prece, nodala, kAkts); }
    // The first `n` goods items that are not services.
    std::vector<int> preces(int n) {
        std::vector<int> r;
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST %1 ISN FROM N_KLPREC WHERE ISN > 1 AND (PAKALPOJ IS NULL "
                                   "OR PAKALPOJ <> 'T') ORDER BY ISN")
                        .arg(n));
        for (q.open(); !q.eof(); q.next())
            r.push_back(q.field(0).asInt());
        return r;
    }
    // An act of the department counting each goods item at its book stock plus the difference given,
    // the item's first line carrying the act's prices.
    void Akts(int nodala, const std::vector<std::pair<int, double>>& starpibas) {
        db::SaveScope s(c());
        db::Query h(c(),
                    QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES "
                                   "(:N, :D, :NR, 'F') RETURNING ISN"));
        h.setParams({{"N", nodala}, {"D", QDateTime(kAkts, QTime(0, 0))}, {"NR", kNumurs}});
        h.exec();
        const int akts = h.field(0).asInt();
        for (const auto& [prece, starpiba] : starpibas) {
            const double skaitits = gramata(prece, nodala) + starpiba;
            // counted on two lines, summed before the comparison; the prices from the first
            for (const auto& [dala, iep, pard] :
                 {std::tuple{skaitits - 1, 4.0, 12.1}, std::tuple{1.0, 9.0, 99.0}}) {
                db::Query l(
                    c(), QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, "
                                        "PARD_CENA) VALUES (:A, :P, :Q, :I, :C)"));
                l.setParams({{"A", akts}, {"P", prece}, {"Q", dala}, {"I", iep}, {"C", pard}});
                l.exec();
            }
        }
        s.commit();
    }
};

} // namespace

// The clerk levels one department's act: the surplus sold to the buyer at the act's price without VAT,
// the shortage received from the supplier at its purchase price, both the day before the act and
// under its whole number; the book stock then equals the count, a difference within 0.001 and the other
// department's act of the same date and number stay as they were, and a second run writes nothing.
TEST_F(InvIzlidzCels, LevelsTheChosenDepartmentsActOnly) {
    DemoDiena();
    const int n1 = vienaNo("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1");
    const int n2 =
        vienaNo("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > (SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1)");
    const std::vector<int> preces = this->preces(3);
    ASSERT_EQ(preces.size(), 3u);
    ASSERT_GT(n2, n1);
    {
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = %1").arg(preces[1]))
            .exec();
        s.commit();
    }
    Akts(n1, {{preces[0], 2}, {preces[1], -1.5}, {preces[2], 0.0005}});
    Akts(n2, {{preces[0], 5}});
    const double otraBija = gramata(preces[0], n2);
    const int pircejs =
        vienaNo("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PIRCEJS = 'T' AND ISN > 1 ORDER BY GNOS");
    const int piegadatajs =
        vienaNo("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PIEGADAT = 'T' AND ISN > 1 ORDER BY GNOS");
    const QString pircejaVards = db::scalar<QString>(
        c(), QStringLiteral("SELECT TRIM(GNOS) FROM N_KLIENT WHERE ISN = %1").arg(pircejs));
    const QString piegadatajaVards = db::scalar<QString>(
        c(), QStringLiteral("SELECT TRIM(GNOS) FROM N_KLIENT WHERE ISN = %1").arg(piegadatajs));
    const QString nodala1 =
        db::scalar<QString>(c(), QStringLiteral("SELECT TRIM(GNOS) FROM N_DEPART WHERE ISN = %1").arg(n1));
    const double skaitits0 = gramata(preces[0], n1) + 2, skaitits1 = gramata(preces[1], n1) - 1.5;
    const double bija2 = gramata(preces[2], n1);

    auto* w = Atvert<TInvIzlidz>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window k = klerks.on(w);
    const QString akts =
        kAkts.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + kNumurs + QLatin1Char(' ');
    EXPECT_GE(w->cmbInvNr->findText(akts + nodala1), 0);

    // each missing choice stops the run with its message, nothing written
    const int pavBija = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    k.press(QStringLiteral("btIzlidzinat"));
    k.select(QStringLiteral("cmbKlientiPircejs"), pircejaVards);
    k.press(QStringLiteral("btIzlidzinat"));
    k.select(QStringLiteral("cmbKlientiPiegadat"), piegadatajaVards);
    k.press(QStringLiteral("btIzlidzinat"));
    EXPECT_EQ(klerks.shown(), (QStringList{QStringLiteral("Nav izvēlēts pircējs !!!"),
                                           QStringLiteral("Nav izvēlēts piegādātājs !!!"),
                                           QStringLiteral("Nav izvēlēts inventarizācijas akta Nr !!!")}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), pavBija);

    k.select(QStringLiteral("cmbInvNr"), akts + nodala1);
    {
        // another workstation levelling at the same time: this one is told who, and writes nothing
        auto otra = z->tdb.connect();
        const DarbaSledzene cita(*otra, QStringLiteral("KASIERIS"), DarbaVeidi::Izlidzinasana,
                                 QStringLiteral("Inventarizācijas izlīdzināšana"), true);
        k.press(QStringLiteral("btIzlidzinat"));
        EXPECT_TRUE(klerks.shown().last().startsWith(
            QStringLiteral("Šo darbu pašlaik veic cita darba vieta (KASIERIS, kopš ")))
            << klerks.shown().last().toStdString();
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), pavBija);
    }
    k.press(QStringLiteral("btIzlidzinat"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process veikts !!!"));

    const QString diena =
        QStringLiteral("'%1'").arg(kAkts.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'INV 7' AND DATUMS = %1 AND "
                              "ISKLIENT = %2 AND ISNODALA = %3")
                   .arg(diena)
                   .arg(pircejs)
                   .arg(n1)),
        1);
    EXPECT_EQ(skaits(QStringLiteral(
                         "SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV 7' AND DAT_SANEM = %1 AND "
                         "DAT_PAVADZ = %1 AND APM_LIDZ = %1 AND ISKLIENT = %2 AND ISNODALA = %3")
                         .arg(diena)
                         .arg(piegadatajs)
                         .arg(n1)),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV 7'")), 1);
    // the lines: the surplus at 12.10 without 21 % VAT, the shortage at the act's purchase price
    db::Query l(
        c(), QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.CENA FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                            "L.ISPAVOUT WHERE H.NR_PAVADZ = 'INV 7'"));
    l.open();
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l.field(0).asInt(), preces[1]);
    EXPECT_NEAR(l.field(1).asDouble(), 1.5, 1e-9);
    EXPECT_NEAR(l.field(2).asDouble(), 10.0, 1e-6);
    l.next();
    EXPECT_TRUE(l.eof());
    db::Query s(
        c(), QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.CENA FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                            "L.ISPAVADZ WHERE H.NR_PAVADZ = 'INV 7'"));
    s.open();
    ASSERT_FALSE(s.eof());
    EXPECT_EQ(s.field(0).asInt(), preces[0]);
    EXPECT_NEAR(s.field(1).asDouble(), 2, 1e-9);
    EXPECT_NEAR(s.field(2).asDouble(), 4, 1e-9);
    s.next();
    EXPECT_TRUE(s.eof());
    EXPECT_NEAR(gramata(preces[0], n1), skaitits0, 1e-6);
    EXPECT_NEAR(gramata(preces[1], n1), skaitits1, 1e-6);
    EXPECT_NEAR(gramata(preces[2], n1), bija2, 1e-9);
    EXPECT_NEAR(gramata(preces[0], n2), otraBija, 1e-9);

    // levelled already: nothing more to write
    const int pav = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")) +
                    skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"));
    k.press(QStringLiteral("btIzlidzinat"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process veikts !!!"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")) +
                  skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")),
              pav);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
}

// The act's first goods item short and a later one over: the sale is started before the receipt, and
// both are written with their lines and stock.
TEST_F(InvIzlidzCels, AShortageBeforeASurplusWritesBothWaybills) {
    DemoDiena();
    const int n1 = vienaNo("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1");
    const std::vector<int> preces = this->preces(2);
    ASSERT_EQ(preces.size(), 2u);
    Akts(n1, {{preces[0], -1.5}, {preces[1], 2}});
    const double skaitits0 = gramata(preces[0], n1) - 1.5, skaitits1 = gramata(preces[1], n1) + 2;
    const int pircejs = vienaNo("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PIRCEJS = 'T' AND ISN > 1");
    const int piegadatajs = vienaNo("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PIEGADAT = 'T' AND ISN > 1");
    InventarizacijasAkts akts;
    akts.datums = kAkts;
    akts.numurs = kNumurs;
    akts.nodala = n1;
    const IzlidzinasanasRezultats r = Izlidzinat(c(), z->dati.LietotajaDati(), z->dati.FirmasDati(), akts,
                                                 pircejs, piegadatajs, ui::noProgress());
    EXPECT_GT(r.pardosana, 0);
    EXPECT_GT(r.sanemsana, 0);
    EXPECT_EQ(r.pardotasRindas, 1);
    EXPECT_EQ(r.sanemtasRindas, 1);
    EXPECT_NEAR(gramata(preces[0], n1), skaitits0, 1e-6);
    EXPECT_NEAR(gramata(preces[1], n1), skaitits1, 1e-6);
}

// A difference is weighed in the quantities' thousandths: one thousandth either way writes nothing,
// whatever the doubles' last bits; two write exactly that much.
TEST(InvIzlidzStarpiba, ComparedInWholeThousandths) {
    const struct {
        double skaitits, gramata, starpiba;
    } gadijumi[] = {
        {5.001, 5, 0},     {5, 5.001, 0},       {1000000.001, 1000000, 0},
        {0.003, 0.002, 0}, {0.1 + 0.2, 0.3, 0}, {5.0005, 5, 0},
        {5.002, 5, 0.002}, {5, 5.002, -0.002},  {1000000.002, 1000000, 0.002},
        {7, 4.5, 2.5},     {0, 0, 0},           {-1, 1, -2},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(IzlidzinamaStarpiba(g.skaitits, g.gramata), g.starpiba) << g.skaitits << " - " << g.gramata;
}
