#include "platform/registry/RegKey.h"
#include "service/riki/ApkalpesProcentiDati.h"
#include "service/riki/ApkalpesProcentiForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QStringList kApkalpesIzvelne{QStringLiteral("Serviss"), QStringLiteral("Apkalpes/Uzturēšanas procenti")};

class ApkalpesProcentiTest : public KlerkaDiena {
protected:
    // One sales waybill of one line for the client, on a day and time.
    void Pardots(int klients, int prece, const char* laiks, double cena, double pvn = 0) {
        const qint64 h = db::scalar<qint64>(
            c(), QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, PZ_SERIJA) VALUES "
                                "(%1, 3, '%2', 'A%3', 'ZV') RETURNING ISN")
                     .arg(klients)
                     .arg(QLatin1String(laiks))
                     .arg(++m_nr));
        db::Query(c(), QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES "
                                      "(%1, %2, 1, %3, %4)")
                           .arg(h)
                           .arg(prece)
                           .arg(cena)
                           .arg(pvn))
            .exec();
    }
    // The list's rows as "client: fee columns | commissions | invoiced | period".
    QStringList Rindas(testlib::Window& w) {
        QStringList r;
        for (int i = 0; i < w.rows(); ++i) {
            QStringList s;
            for (const char* k : {"Klients", "Apkalpe", "Aģent.Uzturēšana(periodā)", "Pos", "Cits", "Procenti 1",
                                  "Procenti 2", "Apk/uztur. mēnesī", "Rēķini uzturēšana periodā",
                                  "Licenzes periods"})
                s << w.cell(i, QString::fromUtf8(k));
            r << s.join(QLatin1Char('|'));
        }
        return r;
    }
    int m_nr = 0;
};

} // namespace

// Opened from the service menu on the demonstration firm: every client but the default one, its fees,
// both commissions at the stored rates (half a cent to even), the period's maintenance and name, and the
// totals of the shown commissions. The save waits for an edited rate; the item needs the settings right.
TEST_F(ApkalpesProcentiTest, TheDemoClientsShowTheirFeesCommissionsAndTotals) {
    auto* w = Atvert<TApkalpesProcenti>(kApkalpesIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Saglabāt %")});
    testlib::Window k = klerks.on(w);
    EXPECT_TRUE(w->chkVisi->isChecked());
    EXPECT_EQ(Rindas(k), (QStringList{
                             QStringLiteral("AS Maizes Nams|0.00|0.00|0.00|0.00|||0.00|0.00|"),
                             QStringLiteral("Kafejnīca Rīts|45.00|25.00|20.00|0.00|7.35|2.55|0.00|0.00|Mēnesis"),
                             QStringLiteral("SIA Mājas Lietas|0.00|0.00|0.00|0.00|||0.00|0.00|"),
                             QStringLiteral("SIA Piena Ceļš|60.00|75.00|0.00|0.00|7.25|3.15|0.00|0.00|Ceturksnis"),
                             QStringLiteral("SIA Skola Plus|60.00|216.00|0.00|13.50|7.17|3.08|0.00|0.00|Gads"),
                             QStringLiteral("ООО Балтик Трейд|0.00|0.00|0.00|0.00|||0.00|0.00|"),
                         }));
    EXPECT_EQ(k.text(QStringLiteral("shProcenti1")), QStringLiteral("21.77"));
    EXPECT_EQ(k.text(QStringLiteral("shProcenti2")), QStringLiteral("8.78"));
    EXPECT_EQ(k.text(QStringLiteral("shProcentiKopa")), QStringLiteral("30.55"));
    EXPECT_EQ(k.text(QStringLiteral("shApkUzturMenesi")), QStringLiteral("0.00"));
    k.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());

    for (const auto& [tiesibas, atlauts] : {std::pair{"30_TFFF", true}, std::pair{"31_TFFF", false}}) {
        forma.reset();
        Galvenais(QStringLiteral("LIETOTAJS"), QString::fromLatin1(tiesibas));
        QAction* a = forma->findChild<QAction*>(QStringLiteral("ApkelpesUzturanasprocenti1"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->isEnabled(), atlauts) << tiesibas;
        EXPECT_TRUE(forma->findChild<QAction*>(QStringLiteral("Sistmasiestdana1"))->isEnabled() == atlauts);
    }
}

// The chosen agent lists the clients it is first or second agent of, each commission only where it is
// that agent; ticked groups narrow it further, the ticks coming back at the next creation by whole keys.
// What was invoiced for the fee goods (kept as a setting) counts whole days of the month and of the
// client's period up to the report date; the last day of March reaches back to the first of February, the 15th of March to the 15th.
TEST_F(ApkalpesProcentiTest, AgentAndGroupsFilterAndInvoicedSumsCountWholeDays) {
    for (const auto& [isn, nos] : {std::pair{2, "Grupa divi"}, std::pair{5, "Grupa pieci"},
                                   std::pair{12, "Lielie"}, std::pair{15, "Mazie"}})
        db::Query(c(), QStringLiteral("INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (%1, '%2')")
                           .arg(isn)
                           .arg(QString::fromUtf8(nos)))
            .exec();
    for (const char* sql :
         {"UPDATE N_KLIENT SET ISKLAGENTS = 2, ISKLGRUPA = 2 WHERE ISN = 5",
          "UPDATE N_KLIENT SET ISKLAGENTS = 3, ISKLGRUPA = 12 WHERE ISN = 6",
          "UPDATE N_KLIENT SET ISKLAGENTS = 3, ISKLGRUPA = 15 WHERE ISN = 2"})
        db::Query(c(), QString::fromLatin1(sql)).exec();
    // the month's goods: item 2; the period's: item 3, and item 2 over the month
    Pardots(6, 2, "31.01.2027 23:59", 10);
    Pardots(6, 2, "01.02.2027 00:00", 10);
    Pardots(6, 2, "15.02.2027 00:00", 10);
    Pardots(6, 2, "31.03.2027 23:00", 10);
    Pardots(6, 3, "30.03.2026 12:00", 100);
    Pardots(6, 3, "31.03.2026 00:00", 100);
    Pardots(5, 3, "01.01.2027 10:00", 100);
    Pardots(5, 3, "15.03.2027 10:00", 100, 21);
    c().shared().commitRetaining();
    ApkalpesPreces preces;
    preces.menesa = {2};
    preces.perioda = {3};
    preces.periodaMenesa = {2};
    SaglabatApkalpesPreces(preces);
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\ApkalpesProcenti"), true));
    r.writeString(QStringLiteral("KlGrupuFiltrs"), QStringLiteral("12,15"));

    auto* w = Atvert<TApkalpesProcenti>(kApkalpesIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    QStringList ieksa;
    for (int i = 0; i < w->chkKlientuGrupas->count(); ++i)
        if (w->chkKlientuGrupas->item(i)->checkState() == Qt::Checked) ieksa << w->chkKlientuGrupas->item(i)->text();
    EXPECT_EQ(ieksa, (QStringList{QStringLiteral("Lielie"), QStringLiteral("Mazie")}));
    EXPECT_EQ(k.rows(), 2);
    k.tickItem(QStringLiteral("Grupa divi"), true);
    EXPECT_EQ(k.rows(), 3);
    for (const char* g : {"Grupa divi", "Lielie", "Mazie"})
        k.tickItem(QString::fromUtf8(g), false);
    EXPECT_EQ(k.rows(), 6);

    w->dtDatNo->setDate(QDate(2027, 3, 31));
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("SIA Skola Plus")), QStringLiteral("Apk/uztur. mēnesī")),
              QStringLiteral("30.00"));
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("SIA Skola Plus")), QStringLiteral("Rēķini uzturēšana periodā")),
              QStringLiteral("130.00"));
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("Kafejnīca Rīts")), QStringLiteral("Apk/uztur. mēnesī")),
              QStringLiteral("0.00"));
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("Kafejnīca Rīts")), QStringLiteral("Rēķini uzturēšana periodā")),
              QStringLiteral("121.00"));
    EXPECT_EQ(k.text(QStringLiteral("shApkUzturMenesi")), QStringLiteral("30.00"));
    w->dtDatNo->setDate(QDate(2027, 3, 15));
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("SIA Skola Plus")), QStringLiteral("Apk/uztur. mēnesī")),
              QStringLiteral("10.00"));

    k.select(QStringLiteral("cmbAgents"), QStringLiteral("Ēriks Ozols"));
    EXPECT_FALSE(w->chkVisi->isChecked());
    QStringList klienti;
    for (int i = 0; i < k.rows(); ++i)
        klienti << k.cell(i, QStringLiteral("Klients")) + QLatin1Char(' ') + k.cell(i, QStringLiteral("Procenti 1")) +
                       QLatin1Char('/') + k.cell(i, QStringLiteral("Procenti 2"));
    EXPECT_EQ(klienti, (QStringList{QStringLiteral("Kafejnīca Rīts /2.55"), QStringLiteral("SIA Piena Ceļš 7.25/"),
                                    QStringLiteral("SIA Skola Plus 7.17/")}));
    EXPECT_EQ(k.text(QStringLiteral("shProcentiKopa")), QStringLiteral("16.97"));
    k.tickItem(QStringLiteral("Lielie"), true);
    EXPECT_EQ(k.rows(), 1);
    k.tick(QStringLiteral("Visi"), true);
    EXPECT_EQ(k.rows(), 1);
    EXPECT_EQ(k.cell(0, QStringLiteral("Procenti 2")), QStringLiteral("3.08"));

    delete w;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\ApkalpesProcenti"), false));
    EXPECT_EQ(r.readString(QStringLiteral("KlGrupuFiltrs")), QStringLiteral("12"));
}

// The rates: a value that is no number is refused with a message and nothing is stored; good ones are
// stored in a save of their own (another window's unsaved work stays out of it) and recount the list.
TEST_F(ApkalpesProcentiTest, RatesAreStoredAloneAfterTheyAreChecked) {
    auto* w = Atvert<TApkalpesProcenti>(kApkalpesIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    EXPECT_EQ(k.text(QStringLiteral("APKALPE_PROC")), QStringLiteral("10.00"));
    k.type(QStringLiteral("APKALPE_PROC"), QStringLiteral("1-2"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    k.press(QStringLiteral("Saglabāt %"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("1. aģenta Apkalpes %"))) << klerks.shown().last().toStdString();
    EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT APKALPE_PROC FROM N_ISI2")), 10.0);

    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIBLOKDIENAS = 7")).exec(); // another window's work
    k.type(QStringLiteral("APKALPE_PROC"), QStringLiteral("20"));
    k.type(QStringLiteral("CITS_PROC2"), QStringLiteral("2.5"));
    k.press(QStringLiteral("Saglabāt %"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Saglabāt %")});
    c().shared().rollbackRetaining();
    EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT APKALPE_PROC FROM N_ISI2")), 20.0);
    EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT CITS_PROC2 FROM N_ISI2")), 2.5);
    EXPECT_NE(db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(ISIBLOKDIENAS, 0) FROM N_ISI")), 7);
    // Kafejnīca Rīts: 45 × 20% + 25 × 5% + 20 × 8%
    EXPECT_EQ(k.cell(k.findRow(QStringLiteral("Kafejnīca Rīts")), QStringLiteral("Procenti 1")),
              QStringLiteral("11.85"));
}
