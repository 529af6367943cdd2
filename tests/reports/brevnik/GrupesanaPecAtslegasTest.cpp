#include "platform/db/Sql.h"
#include "reports/brevnik/BrevnikIzvade.h"
#include "tests/reports/brevnik/BrevnikFixture.h"
#include <QFile>
#include <functional>

using namespace brevniks;

namespace {

// Sales of 2023 and 2024: two goods named "Piens" (sold twice and once), one "Maize", one sold only
// in 2023 and one never sold.
class KlucaGrupesanasTests : public BrevnikTests {
protected:
    void SetUp() override {
        BrevnikTests::SetUp();
        v = Ielasit(QStringLiteral("D_PRCOUT"));
        ASSERT_TRUE(v.kludas.isEmpty()) << v.kludas.join('\n').toStdString();
        const qint64 nod = db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO N_DEPART (GNOS, KODS) VALUES ('Noliktava', 'NOL') RETURNING ISN"));
        const qint64 kl = db::insertReturning(
            c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN"));
        auto pavadzime = [&](const char* datums) {
            return db::insertReturning(c(),
                                       QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, "
                                                      "DATUMS) VALUES (%1, %2, '1', '%3') RETURNING ISN")
                                           .arg(kl)
                                           .arg(nod)
                                           .arg(QLatin1String(datums)));
        };
        const qint64 p23 = pavadzime("10.12.2023"), p24a = pavadzime("05.03.2024"),
                     p24b = pavadzime("20.11.2024");
        auto prece = [&](const char* vards) {
            return db::insertReturning(
                c(), QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS) VALUES ('%1', 21) RETURNING ISN")
                         .arg(QString::fromUtf8(vards)));
        };
        const qint64 piens1 = prece("Piens"), piens2 = prece("Piens"), maize = prece("Maize"),
                     sviests = prece("Sviests");
        prece("Krējums");
        auto rinda = [&](qint64 pz, qint64 p, const char* daudz, const char* cena) {
            db::Query(c(),
                      QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, "
                                     "NODOKLIS) VALUES (%1, %2, %3, %4, 0, 21)")
                          .arg(pz)
                          .arg(p)
                          .arg(QLatin1String(daudz))
                          .arg(QLatin1String(cena)))
                .exec();
        };
        rinda(p24a, piens1, "2.5", "1.1");
        rinda(p24b, piens1, "1", "1.2");
        rinda(p24a, piens2, "4", "0.95");
        rinda(p24b, maize, "3.125", "2");
        rinda(p23, maize, "100", "2");
        rinda(p23, sviests, "7", "3");
        c().shared().commit();
        s.sakums = QStringLiteral("D_PRCOUT");
        s.filtrs = {Filtrs(v, QStringLiteral("O_PAVOUT.DATUMS"), QStringLiteral("Lielāks vienāds"),
                           QStringLiteral("01.01.2024")),
                    FiltraRinda{}};
    }
    // Ticks the fields in order, sums the numeric ones, groups by the others and sorts by the first.
    void Lauki(std::initializer_list<const char*> lauki) {
        for (const char* l : lauki)
            ParslegtLauku(s, Lauks(v, QString::fromUtf8(l)));
        for (Atzime& a : s.sumet)
            a.atzimets = true;
        for (Atzime& a : s.grupet)
            a.atzimets = a.rec.FIELD_TYPE != QLatin1String("N");
        s.kartot.front().atzimets = true;
    }
    // The CSV file's bytes, as text for a readable difference.
    std::string Csv(const QString& sql) {
        const QString cels = tmp.file(QStringLiteral("atskaite.csv"));
        OutputToCSV(c(), cels, sql, s.ailes);
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    // The statement as the definition file writes it: the named lines grouped as they are.
    static QString KaRaksta(const BrevnikDefinicija& d) {
        QString out;
        for (const QString& r : d.rindas)
            if (!r.startsWith(QLatin1String("/*"))) out += r;
        return out;
    }
    Vardnica v;
    BrevnikStavoklis s;
};

// Names with summed quantity and amount sum each goods key first; the lines are those of the named
// rows grouped as written: the two goods of one name in one line, goods without 2024 sales absent.
TEST_F(KlucaGrupesanasTests, GoodsNamesWithSumsGroupByKeyFirstAndGiveTheSameLines) {
    Lauki({"N_KLPREC.GNOS", "O_PRCOUT.DAUDZUMS", "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA"});
    const BrevnikDefinicija d = BrevnikSQL(s, v);
    ASSERT_TRUE(d.kluda.isEmpty()) << d.kluda.toStdString();
    EXPECT_TRUE(d.izpildamais.contains(QLatin1String("GROUP BY O_PRCOUT.ISPRECE")))
        << d.izpildamais.toStdString();
    const std::string gaidits = "Preces nosaukums;P\xE2rdotais daudzums;Rindas summa bez PVN;\r\n"
                                "Maize;3,125;6,25;\r\n"
                                "Piens;7,5;7,75;\r\n";
    EXPECT_EQ(Csv(d.izpildamais), gaidits);
    EXPECT_EQ(Csv(KaRaksta(d)), gaidits);
}

// Where the fields do not allow it the statement stays as the file writes it; where they do, the
// lines are the written statement's.
TEST_F(KlucaGrupesanasTests, OtherFieldChoicesKeepTheirLines) {
    struct Gadijums {
        const char* nosaukums;
        std::initializer_list<const char*> lauki;
        std::function<void(BrevnikStavoklis&)> vel;
        bool pecAtslegas;
    };
    const std::vector<Gadijums> gadijumi = {
        {"a function of the name", {"UPPER(N_KLPREC.GNOS)", "O_PRCOUT.DAUDZUMS"}, {}, true},
        {"the name and the client's name",
         {"N_KLPREC.GNOS", "N_KLIENT.GNOS", "O_PRCOUT.DAUDZUMS"},
         {},
         false},
        {"a filter on the name",
         {"N_KLPREC.GNOS", "O_PRCOUT.DAUDZUMS"},
         [&](BrevnikStavoklis& x) {
             x.filtrs.insert(x.filtrs.end() - 1, Filtrs(v, QStringLiteral("N_KLPREC.GNOS"),
                                                        QStringLiteral("Vienāds"), QStringLiteral("Piens")));
         },
         false},
        {"a sum of a goods field", {"N_KLPREC.GNOS", "N_KLPREC.PARDCENA1"}, {}, false},
        {"subtotals",
         {"N_KLPREC.GNOS", "O_PRCOUT.DAUDZUMS"},
         [](BrevnikStavoklis& x) { x.starpsumma = true; },
         false},
    };
    const BrevnikStavoklis sakums = s;
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        s = sakums;
        Lauki(g.lauki);
        if (g.vel) g.vel(s);
        const BrevnikDefinicija d = BrevnikSQL(s, v);
        ASSERT_TRUE(d.kluda.isEmpty()) << d.kluda.toStdString();
        EXPECT_EQ(d.izpildamais.contains(QLatin1String("BRV_ATSL")), g.pecAtslegas)
            << d.izpildamais.toStdString();
        const std::string csv = Csv(d.izpildamais);
        EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 1);
        EXPECT_EQ(csv, Csv(KaRaksta(d)));
    }
}

} // namespace
