#include "common/aprekini/VidSvPasizm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/stock/Cenas.h"
#include "platform/core/Cancelled.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/DrukasFixture.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"
#include "tests/testlib/VecakaisMomentuznemums.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cctype>
#include <csignal>

#include <map>
#include <tuple>

namespace {

// How an unfinished run is named to every workstation: with the period to run again.
QString periodaDarbs(const IepCenSadParametri& p) {
    return QStringLiteral("Pašizmaksas piešķiršana par periodu ") +
           p.no.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("–") +
           p.lidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// March 2024 in the warehouse: bread received at 1.00 in February and at 2.00 in March, sold in two
// lines of one day, moved to the shop, taken back on a later sale, counted, returned by the buyer and
// to the supplier; a phone with its serial; a service sold.
class IepCenSadTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        db::SaveScope save(z.conn());
        veikals = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals') RETURNING ISN");
        g = ins(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS) VALUES ('Rupjmaize', 'RM', 2.42, 21) "
            "RETURNING ISN");
        tel = ins(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS) VALUES ('Tālrunis', 'TL', 242, 21) "
            "RETURNING ISN");
        pak = ins(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS, PAKALPOJ) VALUES ('Piegāde', 'PG', "
            "12.10, 21, 'T') RETURNING ISN");
        imei = ins("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (51, 'IMEI 3519') RETURNING ISN");
        sanemt("01.02.2024", g, 10, 1.00, 0);
        sanemt("05.03.2024", g, 10, 2.00, 0);
        sanemt("01.03.2024", tel, 1, 100.00, imei);
        sanemt("01.03.2024", tel, 1, 90.00, 0);
        const qint64 p1 = pavadzime("08.03.2024");
        linijas["S1"] = rinda(p1, g, 6, 5.00);
        linijas["S2"] = rinda(p1, g, 6, 5.00);
        linijas["SP"] = rinda(p1, pak, 1, 10.00);
        linijas["ST"] = rinda(pavadzime("09.03.2024"), tel, 1, 300.00, imei);
        linijas["S3"] = rinda(pavadzime("20.03.2024"), g, -2, 5.00);
        const qint64 t =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                               "VALUES ('10.03.2024', 'T-1', %1, %2) RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        linijas["T1"] = ins(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES "
                                           "(%1, %2, 3, 0) RETURNING ISN")
                                .arg(t)
                                .arg(g));
        linijas["AP"] = atgriezt("22.03.2024", 2, 1, 5.00);
        linijas["AS"] = atgriezt("23.03.2024", 1, 1, 1.00);
        exec(QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = 0.77 WHERE ISN = %1").arg(linijas["AS"]));
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) "
                               "VALUES (%1, '15.03.2024', 'INV-1', 'F') RETURNING ISN")
                    .arg(nodala));
        linijas["I1"] =
            ins(QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA) "
                               "VALUES (%1, %2, 5, 0) RETURNING ISN")
                    .arg(a)
                    .arg(g));
        save.commit();
        p.no = QDate(2024, 3, 1);
        p.lidz = QDate(2024, 3, 31);
        p.lietotajs = QStringLiteral("ANNA");
    }

    void sanemt(const char* datums, qint64 prece, double daudz, double cena, qint64 sert) {
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'S-%3', '%4', '%4', 'F') "
                               "RETURNING ISN")
                    .arg(nodala)
                    .arg(klients)
                    .arg(++numurs)
                    .arg(QString::fromLatin1(datums)));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, ISSERTIF) "
                 "VALUES (%1, %2, %3, %4, 0, 21, %5)")
                 .arg(pz)
                 .arg(prece)
                 .arg(daudz)
                 .arg(cena)
                 .arg(sert ? QString::number(sert) : QStringLiteral("NULL")));
    }
    qint64 pavadzime(const char* datums) {
        return ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) "
                                  "VALUES ('%1', 'P-%2', %3, %4, 'F') RETURNING ISN")
                       .arg(QString::fromLatin1(datums))
                       .arg(++numurs)
                       .arg(klients)
                       .arg(nodala));
    }
    qint64 rinda(qint64 pz, qint64 prece, double daudz, double cena, qint64 sert = 0) {
        return ins(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, "
                           "IEP_CENA, ISSERTIF) VALUES (%1, %2, %3, %4, 0, 21, 0, %5) RETURNING ISN")
                .arg(pz)
                .arg(prece)
                .arg(daudz)
                .arg(cena)
                .arg(sert ? QString::number(sert) : QStringLiteral("NULL")));
    }
    qint64 atgriezt(const char* datums, int kas, double daudz, double cena) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('%1', 'A-%2', %3, %4, %5) RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(++numurs)
                    .arg(klients)
                    .arg(nodala)
                    .arg(kas));
        return ins(
            QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, IEP_CENA) "
                           "VALUES (%1, %2, %3, %4, 0, 0) RETURNING ISN")
                .arg(a)
                .arg(g)
                .arg(daudz)
                .arg(cena));
    }

    // Every fixture line's cost, by its name.
    std::map<std::string, double> izmaksas() {
        std::map<std::string, double> m;
        for (const auto& [nos, isn] : linijas) {
            const char* tab = nos[0] == 'S'   ? "O_PRCOUT"
                              : nos[0] == 'T' ? "O_PARPRC"
                              : nos[0] == 'A' ? "O_ATGPRC"
                                              : "O_PRATL_PRC";
            const char* kol = nos[0] == 'T' ? "CENA" : "IEP_CENA";
            m[nos] = db::scalar<double>(
                z.conn(),
                QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE ISN = %3").arg(kol).arg(tab).arg(isn));
        }
        return m;
    }
    void iestatit(const char* nos, double cena) {
        const char* tab = nos[0] == 'S' ? "O_PRCOUT" : "O_PARPRC";
        const char* kol = nos[0] == 'S' ? "IEP_CENA" : "CENA";
        db::SaveScope s(z.conn());
        exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE ISN = %4")
                 .arg(tab)
                 .arg(kol)
                 .arg(cena)
                 .arg(linijas[nos]));
        s.commit();
    }
    int zurnalaRindas() {
        return db::scalar<int>(
            z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'IEP.SAD.'"));
    }

    // A month of receipts and 560 sales lines, 20 a day.
    // March's 28 days, each with a receipt and a sales waybill of `uzDienu` lines.
    void daudzasRindas(int uzDienu = 20) {
        db::SaveScope save(z.conn());
        for (int d = 1; d <= 28; ++d) {
            const QByteArray datums = QStringLiteral("%1.03.2024").arg(d, 2, 10, QLatin1Char('0')).toLatin1();
            sanemt(datums.constData(), g, 2 * uzDienu, 1.0 + d / 10.0, 0);
            const qint64 pz = pavadzime(datums.constData());
            for (int i = 0; i < uzDienu; ++i)
                rinda(pz, g, 1 + i % 3, 5.00);
        }
        save.commit();
    }
    // Every sales line's key and cost.
    QString izmaksuSaraksts() {
        return db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT LIST(ISN || ':' || CAST(IEP_CENA AS NUMERIC(18, 9)), ' ') "
                                     "FROM (SELECT ISN, IEP_CENA FROM O_PRCOUT ORDER BY ISN)"));
    }
    // Every sales, transfer and return document's cost totals, as stored and as its totals procedure
    // sums its lines.
    static constexpr std::pair<const char*, const char*> kGalvas[] = {
        {"O_PAVOUT", "UPD_O_PAVOUT_SUM"}, {"O_PARPAV", "UPD_O_PARPAV_SUM"}, {"O_ATGPAV", "UPD_O_ATGPAV_SUM"}};
    QString galvuSummas() {
        QString r;
        for (const auto& [galva, procedura] : kGalvas)
            r += db::scalar<QString>(
                     z.conn(),
                     QStringLiteral("SELECT LIST(ISN || ':' || IEPBEZPVNSUMMA || '/' || IEPPVNSUMMA, "
                                    "' ') FROM (SELECT * FROM %1 ORDER BY ISN)")
                         .arg(QLatin1String(galva))) +
                 QLatin1Char('|');
        return r;
    }
    QString galvuSummasNoRindam() {
        db::SaveScope s(z.conn()); // never committed
        for (const auto& [galva, procedura] : kGalvas) {
            db::Query galvas(z.conn(), QStringLiteral("SELECT ISN FROM %1").arg(QLatin1String(galva)));
            galvas.open();
            galvas.fetchAll();
            db::Query summa(z.conn(),
                            QStringLiteral("EXECUTE PROCEDURE %1(:G)").arg(QLatin1String(procedura)));
            for (galvas.first(); !galvas.eof(); galvas.next()) {
                summa.setParam(u"G", galvas.field(0).asInt64());
                summa.exec();
            }
        }
        return galvuSummas();
    }

    IepCenSadParametri p;
    ui::RecordingProgress progress;
    std::map<std::string, qint64> linijas;
    qint64 veikals = 0, g = 0, tel = 0, pak = 0, imei = 0;
    int numurs = 0;
};

const double kFifo = (10 * 1.00 + 2 * 2.00) / 12; // the day's 12 issued: February's ten, then March's

struct FifoGadijums {
    const char* nos;
    std::function<void(IepCenSadParametri&)> iestatit;
    std::map<std::string, double> gaidits;    // only the lines named
    std::map<std::string, double> pirms = {}; // costs the lines have before the run
};

std::vector<FifoGadijums> FifoGadijumi() {
    const double pard1 = 2.42 / 1.21;
    return {
        {"mode0", [](IepCenSadParametri&) {}, {{"S1", 0}, {"T1", 0}, {"I1", 0}, {"AP", 0}, {"AS", 0.77}}},
        {"mode1",
         [](IepCenSadParametri& x) { x.parvietosana = x.izrakstisana = x.atgriesana = x.atlikumi = 1; },
         // the phone's two units came on one day: one layer of 95
         {{"S1", kFifo},
          {"S2", kFifo},
          {"S3", kFifo},
          {"SP", 0},
          {"ST", 95},
          {"T1", 2.00},
          {"I1", 2.00},
          {"AP", kFifo},
          {"AS", 0.77}}},
        {"serial",
         [](IepCenSadParametri& x) {
             x.izrakstisana = 1;
             x.imei = true;
         },
         {{"ST", 100}, {"S1", kFifo}}},
        {"lastPrice",
         [](IepCenSadParametri& x) {
             x.parvietosana = x.izrakstisana = x.atlikumi = 1;
             x.pedejaCena = true;
         },
         {{"S1", 2.00}, {"T1", 2.00}, {"I1", 2.00}, {"ST", 90}}},
        {"firstSalePrice",
         [](IepCenSadParametri& x) {
             x.parvietosana = x.izrakstisana = x.atlikumi = 1;
             x.pardCena1 = x.bezPakalpojumiem = true;
         },
         {{"S1", pard1}, {"S3", pard1}, {"T1", pard1}, {"I1", pard1}, {"SP", 10.00}}},
        {"mode1KeepsPriced",
         [](IepCenSadParametri& x) { x.parvietosana = x.izrakstisana = 1; },
         {{"S1", kFifo}, {"S2", 9}, {"SP", 4}, {"T1", 7}},
         {{"S2", 9}, {"SP", 4}, {"T1", 7}}},
        {"mode2PricesAgain",
         [](IepCenSadParametri& x) { x.parvietosana = x.izrakstisana = x.atgriesana = 2; },
         {{"S1", kFifo}, {"S2", kFifo}, {"T1", 2}, {"AP", kFifo}, {"AS", 0.77}},
         {{"S2", 9}, {"T1", 7}}},
        {"mode2LeavesServices",
         [](IepCenSadParametri& x) {
             x.izrakstisana = 2;
             x.bezPakalpojumiem = true;
         },
         {{"S2", kFifo}, {"SP", 4}},
         {{"S2", 9}, {"SP", 4}}},
    };
}

class IepCenSadFifoTests : public IepCenSadTests, public ::testing::WithParamInterface<int> {};

TEST_P(IepCenSadFifoTests, GivesEachKindItsCostByModeAndOption) {
    const FifoGadijums c = FifoGadijumi().at(GetParam());
    for (const auto& [nos, cena] : c.pirms)
        iestatit(nos.c_str(), cena);
    IepCenSadParametri x = p;
    c.iestatit(x);
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    const auto m = izmaksas();
    for (const auto& [nos, cena] : c.gaidits)
        EXPECT_NEAR(m.at(nos), cena, 1e-6) << nos;
    // the documents' totals as their lines sum, though each batch sums its documents once
    EXPECT_EQ(galvuSummas(), galvuSummasNoRindam());
}

INSTANTIATE_TEST_SUITE_P(Gadijumi, IepCenSadFifoTests, ::testing::Range(0, int(FifoGadijumi().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return FifoGadijumi().at(i.param).nos;
                         });

} // namespace

namespace {

// The balance list read once for the period gives, for every day a line leaves a department, the
// balance the per-line lookup works out without it.
TEST_F(IepCenSadTests, BalanceListEqualsThePerLineBalance) {
    db::SaveScope save(z.conn());
    // an approved count in the shop on the day the shop sells: its turnover is added back
    const qint64 a =
        ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES "
                           "(%1, '12.03.2024', 'INV-2', 'F') RETURNING ISN")
                .arg(veikals));
    exec(QStringLiteral(
             "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (%1, %2, 2, 1)")
             .arg(a)
             .arg(g));
    const qint64 pz =
        ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) "
                           "VALUES ('12.03.2024 14:00', 'P-V', %1, %2, 'F') RETURNING ISN")
                .arg(klients)
                .arg(veikals));
    rinda(pz, g, 1, 5.00);
    save.commit();
    IepCenSadVide bez{z.conn(), p, progress, {}};
    for (const QString& nodalas : {QString(), QString::number(veikals)}) {
        db::Query q(z.conn(),
                    QStringLiteral("SELECT ISPRECE, ISNODALA, DATUMS, ATLIKUMS FROM ATLSARPASIZM(:NO, :LIDZ, "
                                   ":N) ORDER BY 1, 2, 3"));
        q.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
        q.setParam(u"LIDZ", QDateTime(p.lidz, QTime(0, 0)));
        q.setParam(u"N", nodalas);
        int rindas = 0;
        for (q.open(); !q.eof(); q.next(), ++rindas) {
            SCOPED_TRACE(q.field(2).asDate().toString(Qt::ISODate).toStdString());
            if (!nodalas.isEmpty()) EXPECT_EQ(q.field(1).asInt64(), veikals);
            EXPECT_NEAR(q.field(3).asDouble(),
                        AtlikumsUzDatumu(bez, q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate()),
                        1e-9);
        }
        EXPECT_EQ(rindas, nodalas.isEmpty() ? 6 : 1);
    }
}

} // namespace

namespace {

// The average run: with both kinds chosen for one goods item in one department a span of lines takes
// the average at its first line until the next receipt; alone, each kind takes its own line's average.
TEST_F(IepCenSadTests, AverageRunPricesSpansUntilTheNextReceipt) {
    {
        db::SaveScope save(z.conn());
        sanemt("15.03.2024", g, 10, 3.00, 0);
        save.commit();
    }
    const auto videja = [this](int d, bool tajaPasaDiena) {
        TVidSvPasizm vid(z.conn());
        return vid.VidejaSvertaPasizmaksa(int(g), int(nodala), false, tajaPasaDiena,
                                          QDateTime(QDate(2024, 3, d), QTime(0, 0)));
    };
    IepCenSadParametri x = p;
    x.parvietosana = x.izrakstisana = 1;
    x.atlase.PrecuNosacijumi(AtlasesIzvele{{g}, false, QStringLiteral("Rupjmaize")});
    const int zurnals = zurnalaRindas();
    PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    EXPECT_EQ(galvuSummas(), galvuSummasNoRindam());
    auto m = izmaksas();
    const double sakums = videja(8, false);
    EXPECT_GT(sakums, 1.0);
    EXPECT_NEAR(m["S1"], sakums, 1e-9);
    EXPECT_NEAR(m["S2"], sakums, 1e-9);
    EXPECT_NEAR(m["T1"], sakums, 1e-9); // still in the span the sales of the 8th opened
    EXPECT_NEAR(m["S3"], videja(20, false), 1e-9);
    EXPECT_NE(m["S3"], sakums);
    EXPECT_EQ(m["SP"], 0); // outside the selection
    EXPECT_EQ(zurnalaRindas(), zurnals + 1);

    // the transfers alone: their own date's average, that day's transfers in left out
    x.parvietosana = 2;
    x.izrakstisana = 0;
    PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    m = izmaksas();
    EXPECT_NEAR(m["T1"], videja(10, true), 1e-9);
    EXPECT_NEAR(m["S3"], videja(20, false), 1e-9); // sales left alone
}

// A buyer's return takes the cost of the buyer's earlier sale at its unit price (within a cent), else
// the newest priced count before it, else the newest purchase price before it.
TEST_F(IepCenSadTests, ReturnsTakeTheBuyersSaleTheCountOrThePurchasePrice) {
    struct Gadijums {
        const char* nos;
        double cena;
        bool citsKlients;
        double aktaCena;
        double gaidits;
    };
    const Gadijums gadijumi[] = {
        {"the same price", 5.00, false, 0, 1.5},          {"a cent above", 5.01, false, 0, 1.5},
        {"two cents above", 5.02, false, 2.5, 2.5},       {"another buyer, a count", 5.00, true, 2.5, 2.5},
        {"another buyer, no count", 5.00, true, 0, 2.00},
    };
    iestatit("S1", 1.5);
    iestatit("S2", 1.5);
    const qint64 cits = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Cits') RETURNING ISN");
    IepCenSadParametri x = p;
    x.atgriesana = 2;
    for (const Gadijums& c : gadijumi) {
        SCOPED_TRACE(c.nos);
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE O_ATGPRC SET CENA = %1 WHERE ISN = %2").arg(c.cena).arg(linijas["AP"]));
        exec(QStringLiteral(
                 "UPDATE O_ATGPAV SET ISKLIENT = %1 WHERE ISN = (SELECT ISATGPAV FROM O_ATGPRC WHERE "
                 "ISN = %2)")
                 .arg(c.citsKlients ? cits : klients)
                 .arg(linijas["AP"]));
        exec(QStringLiteral("UPDATE O_PRATL_PRC SET IEP_CENA = %1 WHERE ISN = %2")
                 .arg(c.aktaCena)
                 .arg(linijas["I1"]));
        save.commit();
        PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        const auto m = izmaksas();
        EXPECT_NEAR(m.at("AP"), c.gaidits, 1e-9);
        EXPECT_NEAR(m.at("AS"), 0.77, 1e-9); // a return to the supplier keeps its cost
    }
}

// Cheese received at a price later corrected, sold, brought back by the buyer, the returned goods
// moved to the shop with the rest and sold there beside the shop's own receipt: run every line again,
// each method gives every line in one run the cost a second run would, and the figures worked by hand.
TEST_F(IepCenSadTests, OneRunAfterACorrectionGivesWhatASecondWould) {
    QList<qint64> sanemsanas; // the warehouse's receipts, their price corrected
    {
        db::SaveScope save(z.conn());
        const auto prece = [&](const char* nos) {
            return ins(
                QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS) VALUES ('%1', "
                               "'%1', 7.26, 21) RETURNING ISN")
                    .arg(QLatin1String(nos)));
        };
        const auto saneme = [&](qint64 k, qint64 n, double daudz, double cena) {
            const qint64 pz =
                ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                                   "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'SR-%3', '01.03.2024', "
                                   "'01.03.2024', 'F') RETURNING ISN")
                        .arg(n)
                        .arg(klients)
                        .arg(++numurs));
            return ins(
                QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) "
                               "VALUES (%1, %2, %3, %4, 0, 21) RETURNING ISN")
                    .arg(pz)
                    .arg(k)
                    .arg(daudz)
                    .arg(cena));
        };
        // the buyer's document of the day in the department, with its kind's own column
        const auto galva = [&](const char* tabula, const char* kolonna, const char* vertiba,
                               const char* datums, qint64 n) {
            return ins(
                QStringLiteral("INSERT INTO %1 (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, %2) VALUES ('%3', "
                               "'SR-%4', %5, %6, %7) RETURNING ISN")
                    .arg(QLatin1String(tabula), QLatin1String(kolonna), QLatin1String(datums))
                    .arg(++numurs)
                    .arg(klients)
                    .arg(n)
                    .arg(QLatin1String(vertiba)));
        };
        const auto pardod = [&](qint64 k, const char* datums, qint64 n, double daudz, double cena) {
            return rinda(galva("O_PAVOUT", "NELEGALIZ", "'F'", datums, n), k, daudz, cena);
        };
        // the buyer brings two back at the price he paid
        const auto atgriez = [&](qint64 k, const char* datums, qint64 n, double cena) {
            const qint64 a = galva("O_ATGPAV", "FROM_WHAT", "2", datums, n);
            return ins(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, "
                                      "IEP_CENA) VALUES (%1, %2, 2, %3, 0, 0) RETURNING ISN")
                           .arg(a)
                           .arg(k)
                           .arg(cena));
        };
        // eight moved from the warehouse to the shop on the 12th
        const auto parvieto = [&](qint64 k) {
            const qint64 t =
                ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                                   "VALUES ('12.03.2024', 'SR-%1', %2, %3) RETURNING ISN")
                        .arg(++numurs)
                        .arg(nodala)
                        .arg(veikals));
            return ins(
                QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 8, "
                               "0) RETURNING ISN")
                    .arg(t)
                    .arg(k));
        };
        const qint64 siers = prece("Siers");
        sanemsanas << saneme(siers, nodala, 10, 1.00);
        saneme(siers, veikals, 4, 3.00);
        linijas["S-siers"] = pardod(siers, "05.03.2024", nodala, 4, 5.00);
        linijas["A-siers"] = atgriez(siers, "10.03.2024", nodala, 5.00);
        linijas["T-siers"] = parvieto(siers);
        linijas["S-siers veikalā"] = pardod(siers, "15.03.2024", veikals, 10, 6.00);
        // the shop's buyer brings two back, sold again with the two left: a return priced from a sale
        // that a return before it feeds
        linijas["A-siers veikalā"] = atgriez(siers, "20.03.2024", veikals, 6.00);
        linijas["S-siers atkal"] = pardod(siers, "25.03.2024", veikals, 4, 6.00);
        // butter's buyer brings two back on a sales waybill, moved on with the rest
        const qint64 sviests = prece("Sviests");
        sanemsanas << saneme(sviests, nodala, 10, 1.00);
        linijas["S-sviests"] = pardod(sviests, "05.03.2024", nodala, 4, 5.00);
        linijas["S-sviests atpakaļ"] = pardod(sviests, "10.03.2024", nodala, -2, 5.00);
        linijas["T-sviests"] = parvieto(sviests);
        save.commit();
    }
    const auto cena = [&](double c) {
        db::SaveScope s(z.conn());
        for (const qint64 isn : sanemsanas)
            exec(QStringLiteral("UPDATE O_PRECE SET CENA = %1 WHERE ISN = %2").arg(c).arg(isn));
        s.commit();
    };
    using Run =
        IepCenSadSkaits (*)(db::Connection&, const Lietotajs&, const IepCenSadParametri&, ui::IProgress&);
    // the warehouse's ten now at 2.00: the sale, the return of its two and the eight moved (the return's
    // two and six of the ten) all 2.00, butter's alike; the shop sells 10 of its 12, valued FIFO below the 2
    // left as six moved at 2.00 and its own four at 3.00, on average the whole 12 at (4 * 3.00 + 8 * 2.00) /
    // 12; the two brought back take that sale's cost, and the four sold last are, FIFO, those two and the two
    // moved ones left, on average all at the one average
    const struct {
        const char* nos;
        Run run;
        double veikala, atkal;
    } metodes[] = {{"FIFO", PieskirtFIFO, (6 * 2.00 + 4 * 3.00) / 10, (2 * 2.40 + 2 * 2.00) / 4},
                   {"average", PieskirtVidejo, (4 * 3.00 + 8 * 2.00) / 12, (4 * 3.00 + 8 * 2.00) / 12}};
    IepCenSadParametri x = p;
    x.atlikumi = x.parvietosana = x.izrakstisana = x.atgriesana = 2;
    for (const auto& m : metodes) {
        SCOPED_TRACE(m.nos);
        cena(1.00);
        m.run(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        cena(2.00);
        m.run(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        const auto pirma = izmaksas();
        for (const char* nos :
             {"S-siers", "A-siers", "T-siers", "S-sviests", "S-sviests atpakaļ", "T-sviests"})
            EXPECT_NEAR(pirma.at(nos), 2.00, 1e-9) << nos;
        EXPECT_NEAR(pirma.at("S-siers veikalā"), m.veikala, 1e-9);
        EXPECT_NEAR(pirma.at("A-siers veikalā"), m.veikala, 1e-9);
        EXPECT_NEAR(pirma.at("S-siers atkal"), m.atkal, 1e-9);
        m.run(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        for (const auto& [nos, c] : izmaksas())
            EXPECT_NEAR(c, pirma.at(nos), 1e-9)
                << nos << ": " << pirma.at(nos) << " after one run, " << c << " after a second";
        EXPECT_EQ(galvuSummas(), galvuSummasNoRindam());
    }
}

// A period is read a calendar month at a time: whole months, the first and the last cut to the period.
TEST(IepCenSadMenesi, ThePeriodInCalendarMonths) {
    using D = QDate;
    const struct {
        D no, lidz;
        std::vector<std::pair<D, D>> menesi;
    } gadijumi[] = {
        {D(2024, 3, 5), D(2024, 3, 20), {{D(2024, 3, 5), D(2024, 3, 20)}}},
        {D(2024, 3, 1), D(2024, 3, 1), {{D(2024, 3, 1), D(2024, 3, 1)}}},
        {D(2024, 1, 31),
         D(2024, 3, 1),
         {{D(2024, 1, 31), D(2024, 1, 31)}, {D(2024, 2, 1), D(2024, 2, 29)}, {D(2024, 3, 1), D(2024, 3, 1)}}},
        {D(2023, 12, 15),
         D(2024, 1, 31),
         {{D(2023, 12, 15), D(2023, 12, 31)}, {D(2024, 1, 1), D(2024, 1, 31)}}},
        {D(2024, 3, 2), D(2024, 3, 1), {}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.no.toString(Qt::ISODate).toStdString() + ".." +
                     g.lidz.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(iepcensad::Menesi(g.no, g.lidz), g.menesi);
    }
}

// Over several months, read a month at a time, each line is priced as the runs over its months in turn
// price it, those on the months' first and last days included.
TEST_F(IepCenSadTests, PeriodOfSeveralMonthsPricesItsLinesAsMonthByMonth) {
    {
        db::SaveScope save(z.conn());
        linijas["SF"] = rinda(pavadzime("29.02.2024 23:30"), g, 1, 5.00);
        linijas["SA"] = rinda(pavadzime("01.04.2024"), g, 1, 5.00);
        linijas["SB"] = rinda(pavadzime("30.04.2024 18:00"), g, 1, 5.00);
        save.commit();
    }
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "average");
        const auto pieskirt = [&](const QDate& no, const QDate& lidz) {
            IepCenSadParametri x = p;
            x.no = no;
            x.lidz = lidz;
            x.izrakstisana = x.parvietosana = 2;
            if (fifo)
                PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
            else
                PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        };
        pieskirt(QDate(2024, 2, 1), QDate(2024, 2, 29));
        pieskirt(QDate(2024, 3, 1), QDate(2024, 3, 31));
        pieskirt(QDate(2024, 4, 1), QDate(2024, 4, 30));
        const std::map<std::string, double> paMenesiem = izmaksas();
        for (const char* nos : {"SF", "SA", "SB", "T1"})
            EXPECT_GT(paMenesiem.at(nos), 0) << nos;
        pieskirt(QDate(2024, 2, 1), QDate(2024, 4, 30));
        EXPECT_EQ(izmaksas(), paMenesiem);
    }
}

// A run stopped halfway keeps its saved batches; a rerun for the lines without a cost ends where an
// uninterrupted run ends.
// A second workstation starting a run while one runs is told who runs it and changes no cost, by
// either method.
TEST_F(IepCenSadTests, SecondWorkstationIsToldAndChangesNothing) {
    auto otra = z.tdb.connect();
    const DarbaSledzene pirma(*otra, QStringLiteral("KASIERIS"), DarbaVeidi::Pasizmaksa,
                              QStringLiteral("Pašizmaksas piešķiršana"), true);
    IepCenSadParametri x = p;
    x.izrakstisana = 2;
    x.parvietosana = 2;
    const QString pirms = izmaksuSaraksts();
    for (bool fifo : {true, false}) {
        try {
            if (fifo)
                PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
            else
                PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
            ADD_FAILURE() << "the run went on beside another workstation's";
        } catch (const core::Error& e) {
            EXPECT_TRUE(
                e.message().startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (KASIERIS, ")))
                << e.message().toStdString();
        }
        EXPECT_EQ(izmaksuSaraksts(), pirms);
    }
}

// Stops the job at its `poSoliem`-th row after the process line `pec`, once its bar stands at
// `poPozicijas` at least.
struct ApturetPecRindas : ui::RecordingProgress {
    ApturetPecRindas(QString pec, int poSoliem, int poPozicijas = 0)
        : pec(std::move(pec)), poSoliem(poSoliem), poPozicijas(poPozicijas) {}
    void line(const QString& text, bool replaceLast) override {
        ui::RecordingProgress::line(text, replaceLast);
        if (text == pec) sakums = steps;
    }
    bool cancelled() const override {
        return sakums >= 0 && steps - sakums >= poSoliem && position >= poPozicijas;
    }
    QString pec;
    int poSoliem, poPozicijas, sakums = -1;
};

// A stop while the balance list is read, or between the blocks of lines that the first sale price sets
// (all in one save), leaves every cost as it was, and the run after it gives an uninterrupted run's
// costs. The lines are more than two blocks, the last one short.
TEST_F(IepCenSadTests, StopBeforeTheLinesLeavesEveryCost) {
    daudzasRindas(int(iepcensad::kTirisanasBloks) / 28 + 1);
    const int rindas = db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
    ASSERT_GT(rindas, iepcensad::kTirisanasBloks);
    ASSERT_NE(rindas % iepcensad::kTirisanasBloks, 0);
    const auto pieskirt = [&](bool fifo, bool pardCena1, ui::IProgress& pr) {
        IepCenSadParametri x = p;
        x.izrakstisana = 2;
        x.pardCena1 = pardCena1;
        if (fifo)
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, pr);
        else
            PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, pr);
    };
    const int bloks = int(iepcensad::kTirisanasBloks);
    // the run, with the first sale price, where it stops, the steps and bar then, and the steps' log
    // rows written by then
    const std::tuple<bool, bool, QString, int, int, int> punkti[] = {
        {true, false, QStringLiteral("Sagatavoju atlikumu sarakstu ..."), 5, 0, 0},
        {true, true, QStringLiteral("Aprēķinu izrakstīšanu"), 1, bloks, 1}};
    for (const auto& [fifo, pardCena1, pec, soli, pozicija, zurnala] : punkti)
        pieskirt(fifo, pardCena1, progress);
    for (const auto& [fifo, pardCena1, pec, soli, pozicija, zurnala] : punkti) {
        SCOPED_TRACE(pec.toStdString());
        {
            db::SaveScope s(z.conn());
            exec("UPDATE O_PRCOUT SET IEP_CENA = IEP_CENA + 1");
            s.commit();
        }
        const QString mainitas = izmaksuSaraksts();
        // an uninterrupted run from these costs, undone: a line without a price keeps its own
        QString pilna;
        {
            db::SaveScope s(z.conn());
            pieskirt(fifo, pardCena1, progress);
            pilna = izmaksuSaraksts();
        }
        ASSERT_EQ(izmaksuSaraksts(), mainitas);
        ApturetPecRindas aptureta(pec, soli, pozicija);
        const int zurnalaPirms = zurnalaRindas();
        EXPECT_THROW(pieskirt(fifo, pardCena1, aptureta), core::Cancelled);
        EXPECT_EQ(zurnalaRindas() - zurnalaPirms, zurnala);
        if (pozicija == 0) {
            EXPECT_EQ(aptureta.steps - aptureta.sakums, soli); // among the list's 28 rows
        } else {
            // right after the first block, its lines on the bar
            EXPECT_EQ(aptureta.maximum, rindas);
            EXPECT_EQ(aptureta.position, bloks);
        }
        EXPECT_EQ(izmaksuSaraksts(), mainitas);
        pieskirt(fifo, pardCena1, progress);
        EXPECT_EQ(izmaksuSaraksts(), pilna);
    }
}

// A FIFO stop among the lines without a cost keeps the saved batches, and a rerun for the lines still
// without one ends with an uninterrupted run's costs, as after a kill. A stop while the average walk
// reads its goods leaves every cost as it was.
TEST_F(IepCenSadTests, StoppedRunKeepsItsBatchesAndARerunFinishesIt) {
    daudzasRindas();
    {
        const auto pieskirt = [&](const IepCenSadParametri& x, ui::IProgress& pr) {
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, pr);
        };
        IepCenSadParametri x = p;
        x.izrakstisana = 1;
        pieskirt(x, progress);
        const QString pilna = izmaksuSaraksts();
        {
            db::SaveScope s(z.conn());
            exec("UPDATE O_PRCOUT SET IEP_CENA = 0");
            s.commit();
        }

        // the 300th of the lines priced
        struct PieTrisSimtajas : ui::RecordingProgress {
            explicit PieTrisSimtajas(int rindas) : rindas(rindas) {}
            bool cancelled() const override { return maximum == rindas && position >= 300; }
            int rindas;
        } aptureta(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")));
        EXPECT_THROW(pieskirt(x, aptureta), core::Cancelled);
        EXPECT_EQ(aptureta.position, 300);
        // the priced lines' waybills were summed again, those still without a cost too
        EXPECT_EQ(galvuSummas(), galvuSummasNoRindam());
        const int bez =
            db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE IEP_CENA = 0"));
        EXPECT_GT(bez, 100);
        EXPECT_LT(bez, 400);
        // half its lines at their new cost: every workstation hears of it until a run ends
        EXPECT_EQ(NepabeigtieDarbi(z.conn()), QStringList{periodaDarbs(x)});

        pieskirt(x, progress);
        EXPECT_EQ(izmaksuSaraksts(), pilna);
        EXPECT_EQ(NepabeigtieDarbi(z.conn()), QStringList());
    }
    // the walk's read ticks without stepping the bar: a stop there writes nothing
    IepCenSadParametri x = p;
    x.izrakstisana = 1;
    {
        db::SaveScope s(z.conn());
        exec("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISN IN (SELECT FIRST 50 ISN FROM O_PRCOUT ORDER BY ISN "
             "DESC)");
        s.commit();
    }
    const QString pirms = izmaksuSaraksts();
    struct LasotApturets : ui::RecordingProgress {
        void step(int by) override {
            RecordingProgress::step(by);
            if (by == 0) apturet = true;
        }
        bool cancelled() const override { return apturet; }
        bool apturet = false;
    } lasot;
    EXPECT_THROW(PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, lasot),
                 core::Cancelled);
    EXPECT_TRUE(lasot.apturet);
    EXPECT_EQ(izmaksuSaraksts(), pirms);
}

// Either run prices everything again over the old costs, each line's new cost written in its batch:
// the old costs count for nothing (the count, priced first, takes no sale's old cost for the last
// cost, nor the shop's sale the transfer's; FIFO's layers take neither a transfer's nor a buyer's
// return's old cost beside its new one), a stop among the lines leaves every line its old cost or the
// uninterrupted run's, never none, with its waybill's sums following its lines, and a run again gives
// the uninterrupted run's costs.
class IepCenSadVisuAtkal : public IepCenSadTests, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Fifo, IepCenSadVisuAtkal, ::testing::Bool());

TEST_P(IepCenSadVisuAtkal, StoppedRunLeavesEachLineItsOldOrNewCost) {
    const bool fifo = GetParam();
    const auto pieskirt = [&](const IepCenSadParametri& x, ui::IProgress& pr) {
        if (fifo)
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, pr);
        else
            PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, pr);
    };
    daudzasRindas();
    {
        // the shop sells what the transfer brought, so its cost is the transfer's, and sends a unit back
        db::SaveScope save(z.conn());
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) "
                               "VALUES ('12.03.2024', 'V-1', %1, %2, 'F') RETURNING ISN")
                    .arg(klients)
                    .arg(veikals));
        linijas["V1"] = rinda(pz, g, 2, 5.00);
        const qint64 t =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                               "VALUES ('14.03.2024', 'T-2', %1, %2) RETURNING ISN")
                    .arg(veikals)
                    .arg(nodala));
        linijas["T2"] = ins(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES "
                                           "(%1, %2, 1, 0) RETURNING ISN")
                                .arg(t)
                                .arg(g));
        save.commit();
    }
    const auto izmaksas = [&] {
        return db::scalar<QString>(
                   z.conn(), QStringLiteral("SELECT LIST('T' || ISN || ':' || CAST(CENA AS NUMERIC(18, 9)), "
                                            "' ') FROM (SELECT ISN, CENA FROM O_PARPRC ORDER BY ISN)")) +
               QLatin1Char(' ') +
               db::scalar<QString>(z.conn(),
                                   QStringLiteral("SELECT LIST('A' || ISN || ':' || CAST(IEP_CENA AS "
                                                  "NUMERIC(18, 9)), ' ') FROM (SELECT ISN, IEP_CENA FROM "
                                                  "O_PRATL_PRC ORDER BY ISN)")) +
               QLatin1Char(' ') + izmaksuSaraksts();
    };
    const auto vecas = [&] {
        db::SaveScope s(z.conn());
        // a line without a price keeps its cost, so only the priced ones are moved off theirs
        exec("UPDATE O_PRCOUT SET IEP_CENA = IEP_CENA + 1 WHERE IEP_CENA > 0");
        exec("UPDATE O_PARPRC SET CENA = CENA + 1 WHERE CENA > 0");
        exec("UPDATE O_PRATL_PRC SET IEP_CENA = IEP_CENA + 1 WHERE IEP_CENA > 0");
        s.commit();
        return izmaksas();
    };
    IepCenSadParametri x = p;
    x.izrakstisana = x.parvietosana = x.atlikumi = 2;
    pieskirt(x, progress);
    const QString pilna = izmaksas();
    ASSERT_GT(
        db::scalar<double>(z.conn(),
                           QStringLiteral("SELECT IEP_CENA FROM O_PRCOUT WHERE ISN = %1").arg(linijas["V1"])),
        0);

    vecas();
    pieskirt(x, progress);
    EXPECT_EQ(izmaksas(), pilna);

    const QStringList pirms = vecas().split(QLatin1Char(' '));
    // the bar of the sales lines (the average run's goes over the transfers as well)
    const int rindas = db::scalar<int>(
        z.conn(), fifo ? QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")
                       : QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PRCOUT) + (SELECT COUNT(*) FROM "
                                        "O_PARPRC) FROM RDB$DATABASE"));
    struct PieTrisSimtajas : ui::RecordingProgress {
        explicit PieTrisSimtajas(int rindas) : rindas(rindas) {}
        bool cancelled() const override { return maximum == rindas && position >= 300; }
        int rindas;
    } aptureta(rindas);
    EXPECT_THROW(pieskirt(x, aptureta), core::Cancelled);
    EXPECT_EQ(aptureta.position, 300);
    const QStringList pec = izmaksas().split(QLatin1Char(' ')), jaunas = pilna.split(QLatin1Char(' '));
    ASSERT_EQ(pec.size(), jaunas.size());
    ASSERT_EQ(pec.size(), pirms.size());
    int jaunu = 0, vecu = 0;
    for (qsizetype i = 0; i < pec.size(); ++i) {
        if (pec[i] == jaunas[i])
            ++jaunu;
        else
            EXPECT_EQ(pec[i], pirms[i]) << "neither its old cost nor its new one";
        vecu += pec[i] == pirms[i];
    }
    EXPECT_GE(jaunu, 100); // the saved batches stay
    EXPECT_GT(vecu, rindas - 300 - 1);
    EXPECT_EQ(galvuSummas(), galvuSummasNoRindam());

    pieskirt(x, progress);
    EXPECT_EQ(izmaksas(), pilna);
}

// Buyers' returns priced again (every line, mode 2), stopped after the first line: each return keeps
// its old cost or has its new one, none is left at 0 as a clearing first left it; a run after it
// ends as an uninterrupted one.
TEST_F(IepCenSadTests, StoppedReturnsRunLeavesEachReturnItsOldOrNewCost) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz = pavadzime("05.03.2024");
        // the buyer's sale the returns take their cost from
        exec(
            QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 3.21 WHERE ISN = %1").arg(rinda(pz, g, 10, 5.00)));
        for (int i = 0; i < 6; ++i)
            linijas["A" + std::to_string(i)] = atgriezt("20.03.2024", 2, 1, 5.00);
        save.commit();
    }
    IepCenSadParametri x = p;
    x.izrakstisana = x.parvietosana = x.atlikumi = 0;
    x.atgriesana = 2;
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    const auto atgriezumi = [&] {
        std::map<std::string, double> m;
        for (const auto& [nos, cena] : izmaksas())
            if (nos.size() == 2 && nos[0] == 'A' && std::isdigit(static_cast<unsigned char>(nos[1])))
                m[nos] = cena;
        return m;
    };
    const auto pilna = atgriezumi();
    for (const auto& [nos, cena] : pilna)
        ASSERT_GT(cena, 0) << nos;
    {
        db::SaveScope s(z.conn());
        for (const auto& [nos, cena] : pilna)
            exec(QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = IEP_CENA + 1 WHERE ISN = %1")
                     .arg(linijas[nos]));
        s.commit();
    }
    const auto vecas = atgriezumi();
    struct PecPirmas : ui::RecordingProgress {
        // in the returns' step, after its first priced line (a clearing's block goes to its end at once)
        bool cancelled() const override {
            return !lines.isEmpty() && lines.last() == QStringLiteral("Aprēķinu atgriešanu") &&
                   position >= 1 && position < maximum;
        }
    } aptureta;
    EXPECT_THROW(PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, aptureta),
                 core::Cancelled);
    EXPECT_EQ(aptureta.position, 1);
    for (const auto& [nos, cena] : atgriezumi())
        EXPECT_TRUE(cena == pilna.at(nos) || cena == vecas.at(nos))
            << nos << ": " << cena << ", neither its old cost " << vecas.at(nos) << " nor its new one "
            << pilna.at(nos);
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    EXPECT_EQ(atgriezumi(), pilna);
}

// A run holds its lock and writes its batches for as long as it runs, and neither its lock nor its own
// saves keep the engine's oldest snapshot where the run began (the engine would collect nothing the
// other workstations replace meanwhile): read on another connection at the run's last step, it has
// moved past every transaction of the run's start.
TEST_P(IepCenSadVisuAtkal, RunKeepsNoOldSnapshot) {
    daudzasRindas();
    const qint64 atjaunot = DarbaSledzene::atjaunosanasMs();
    DarbaSledzene::atjaunosanasMs() = 0; // at each save: the run is a second or two
    const auto otra = z.tdb.connect();
    testlib::MomentuznemumaProgress soli(*otra);
    IepCenSadParametri x = p;
    x.izrakstisana = x.parvietosana = x.atlikumi = 2;
    if (GetParam())
        PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, soli);
    else
        PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, soli);
    DarbaSledzene::atjaunosanasMs() = atjaunot;
    EXPECT_GT(soli.vecakais, soli.sakums) << "at " << soli.pedejais.toStdString();
}

// The run's closing fold takes the goods its period holds, a block of their keys at a time: after
// either run every month and year key of those goods is one row, as the rebuild leaves them, and the
// ledger equals its rebuild. A stop between the blocks keeps the costs and the blocks folded, and a run
// after it that finds every cost done folds the rest.
TEST_F(IepCenSadTests, ClosingFoldLeavesTheRunsGoodsAsTheirRebuild) {
    {
        // more goods than a block of keys, each received in February and sold in March
        db::SaveScope save(z.conn());
        const qint64 pz = pavadzime("12.03.2024");
        for (int i = 0; i < 300; ++i) {
            const qint64 prece = ins(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS) VALUES "
                                                    "('Prece %1', 'P%1', 21) RETURNING ISN")
                                         .arg(i));
            sanemt("02.02.2024", prece, 5, 1.0 + i % 7, 0);
            rinda(pz, prece, 1 + i % 2, 3.00);
        }
        save.commit();
    }
    // the keys of several rows of the goods the period's lines hold
    const auto nesalocitas = [&] {
        const QString preces = QStringLiteral(" WHERE ISPRECE IN (SELECT ISPRECE FROM O_PRCOUT UNION SELECT "
                                              "ISPRECE FROM O_PARPRC)");
        return db::scalar<int>(z.conn(),
                               QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_MENESI") +
                                   preces +
                                   QStringLiteral(" GROUP BY ISPRECE, ISNODALA, MENESIS, NELEGALIZ, "
                                                  "ISSERTIF HAVING COUNT(*) > 1)")) +
               db::scalar<int>(
                   z.conn(), QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_GADI") + preces +
                                 QStringLiteral(" GROUP BY ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS "
                                                "HAVING COUNT(*) > 1)"));
    };
    // the ledger's sums equal their rebuild from the documents, which leaves one row a key
    const auto kaParbuve = [&] {
        const QStringList summas = testlib::kustibuSummas(z.conn());
        auto tr = z.conn().newTransaction();
        PrarekinatKustibas(z.conn(), *tr);
        tr->commit();
        z.conn().shared().commitRetaining();
        EXPECT_EQ(testlib::kustibuSummas(z.conn()), summas);
    };
    IepCenSadParametri x = p;
    x.izrakstisana = x.parvietosana = 2;
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "average");
        if (fifo)
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        else
            PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        EXPECT_EQ(nesalocitas(), 0);
        kaParbuve();
    }
    // stopped once the fold's first block is kept, at the end of its second
    struct OtrajaBloka : ui::RecordingProgress {
        void line(const QString& text, bool replaceLast) override {
            RecordingProgress::line(text, replaceLast);
            if (text.startsWith(QStringLiteral("Salieku noliktavas kustību summas: līdz precei "))) ++bloki;
        }
        bool cancelled() const override { return bloki >= 2; }
        int bloki = 0;
    } aptureta;
    const QString pilna = izmaksuSaraksts();
    {
        db::SaveScope s(z.conn());
        exec("UPDATE O_PRCOUT SET IEP_CENA = 0");
        s.commit();
    }
    x.parvietosana = 0;
    x.izrakstisana = 1;
    EXPECT_THROW(PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, aptureta),
                 core::Cancelled);
    EXPECT_EQ(aptureta.bloki, 2);
    EXPECT_TRUE(izmaksuSaraksts() == pilna);
    const int atstatas = nesalocitas();
    EXPECT_GT(atstatas, 0);
    EXPECT_LT(atstatas, 300);
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    EXPECT_TRUE(izmaksuSaraksts() == pilna);
    EXPECT_EQ(nesalocitas(), 0);
    kaParbuve();
}

} // namespace

namespace {

const char* const kBernaDb = "ZV_IEPCENSAD_BERNS_DB";
const char* const kVidejaBernaDb = "ZV_IEPCENSAD_VIDEJA_BERNS_DB";
const char* const kFifoVisuBernaDb = "ZV_IEPCENSAD_FIFO_VISU_BERNS_DB";

// The second workstation: a run over March's sales lines, FIFO or average, those without a cost (1)
// or every line again (2).
template <const char* const* Db, bool Fifo, int Izrakstisana> class IepCenSadBerns : public BernaDarbstacija {
public:
    IepCenSadBerns() : BernaDarbstacija(*Db) {}

protected:
    void darbs(TMainFormDati& d) override {
        IepCenSadParametri p;
        p.no = QDate(2024, 3, 1);
        p.lidz = QDate(2024, 3, 31);
        p.izrakstisana = Izrakstisana;
        p.lietotajs = QStringLiteral("ADMIN");
        if (Fifo)
            PieskirtFIFO(*d.ZOVADE_DB, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p,
                         ui::noProgress());
        else
            PieskirtVidejo(*d.ZOVADE_DB, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p,
                           ui::noProgress());
    }
};

const bool bernsRegistrets =
    RegistretBernu<IepCenSadBerns<&kBernaDb, true, 1>>(kBernaDb, "IepCenSadBerns", "Fifo");
const bool videjaisRegistrets =
    RegistretBernu<IepCenSadBerns<&kVidejaBernaDb, false, 2>>(kVidejaBernaDb, "IepCenSadBerns", "Videjais");
const bool fifoVisuRegistrets = RegistretBernu<IepCenSadBerns<&kFifoVisuBernaDb, true, 2>>(
    kFifoVisuBernaDb, "IepCenSadBerns", "FifoVisi");

// A run killed outright (another process, SIGKILL at a tenth, half and nine tenths of its lines) keeps
// the batches it saved; a rerun for the lines without a cost ends with an uninterrupted run's costs.
class IepCenSadNogalinasana : public IepCenSadTests, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Punkti, IepCenSadNogalinasana, ::testing::Values(56, 300, 510));

TEST_P(IepCenSadNogalinasana, KilledRunIsFinishedByARerun) {
    const int punkts = GetParam();
    daudzasRindas();
    IepCenSadParametri x = p;
    x.izrakstisana = 2;
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    const QString pilna = izmaksuSaraksts();
    {
        db::SaveScope s(z.conn());
        exec("UPDATE O_PRCOUT SET IEP_CENA = 0");
        s.commit();
    }
    testlib::apturetRakstot(z.conn(), QStringLiteral("O_PRCOUT"), "UPDATE", punkts);
    testlib::NogalinamsBerns berns(QStringLiteral("IepCenSadBerns.*"),
                                   {{QString::fromLatin1(kBernaDb), z.tdb.path()}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(z.conn()) >= punkts; }))
        << berns.izvade();

    z.conn().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    z.conn().shared().commit();
    // the kill leaves no more than the engine leaves after any other writer
    z.dati.Atvienot();
    EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(z.tdb.path()), "");
    z.dati.PieslegtZOVADE_DB(z.tdb.path(), {});
    z.dati.PieslegtFdc(z.tdb.path(), {});
    const int bez =
        db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE IEP_CENA = 0"));
    EXPECT_GT(bez, 565 - punkts);                 // the batch being written when killed is gone
    if (punkts >= 300) EXPECT_LT(bez, 565 - 100); // the saved ones stay
    // named at login until a run ends
    EXPECT_EQ(NepabeigtoDarbuZinas(z.conn()),
              QStringList{periodaDarbs(x) + QStringLiteral(" netika pabeigta: palaidiet to vēlreiz")});
    // the killed run's lock went with its connection: the rerun is not refused
    x.izrakstisana = 1;
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    EXPECT_EQ(izmaksuSaraksts(), pilna);
    EXPECT_EQ(NepabeigtieDarbi(z.conn()), QStringList());
}

// An average or FIFO run pricing every line again, killed outright among its lines, leaves every sales
// line its old cost or its new one, none without a cost, and a run again gives an uninterrupted run's
// costs.
class IepCenSadVisuNogalinasana : public IepCenSadTests, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Fifo, IepCenSadVisuNogalinasana, ::testing::Bool());

TEST_P(IepCenSadVisuNogalinasana, KilledRunLeavesEachLineItsOldOrNewCost) {
    const bool fifo = GetParam();
    daudzasRindas();
    IepCenSadParametri x = p;
    x.izrakstisana = 2;
    const auto pieskirt = [&] {
        if (fifo)
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
        else
            PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    };
    pieskirt();
    const QStringList pilna = izmaksuSaraksts().split(QLatin1Char(' '));
    {
        db::SaveScope s(z.conn());
        // a line without a price keeps its cost, so only the priced ones are moved off theirs
        exec("UPDATE O_PRCOUT SET IEP_CENA = IEP_CENA + 1 WHERE IEP_CENA > 0");
        s.commit();
    }
    const QStringList vecas = izmaksuSaraksts().split(QLatin1Char(' '));
    const int punkts = 300;
    testlib::apturetRakstot(z.conn(), QStringLiteral("O_PRCOUT"), "UPDATE", punkts);
    testlib::NogalinamsBerns berns(
        fifo ? QStringLiteral("IepCenSadBerns.FifoVisi") : QStringLiteral("IepCenSadBerns.Videjais"),
        {{QString::fromLatin1(fifo ? kFifoVisuBernaDb : kVidejaBernaDb), z.tdb.path()}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(z.conn()) >= punkts; }))
        << berns.izvade();
    z.conn().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    z.conn().shared().commit();
    z.dati.Atvienot();
    z.dati.PieslegtZOVADE_DB(z.tdb.path(), {});
    z.dati.PieslegtFdc(z.tdb.path(), {});
    const QStringList pec = izmaksuSaraksts().split(QLatin1Char(' '));
    EXPECT_EQ(NepabeigtieDarbi(z.conn()), QStringList{periodaDarbs(x)});
    ASSERT_EQ(pec.size(), pilna.size());
    int jaunu = 0;
    for (qsizetype i = 0; i < pec.size(); ++i) {
        if (pec[i] == pilna[i])
            ++jaunu;
        else
            EXPECT_EQ(pec[i], vecas[i]) << "neither its old cost nor its new one";
    }
    EXPECT_GE(jaunu, 100); // the saved batches stay
    EXPECT_LT(jaunu, punkts);
    pieskirt();
    EXPECT_EQ(izmaksuSaraksts().split(QLatin1Char(' ')), pilna);
    EXPECT_EQ(NepabeigtieDarbi(z.conn()), QStringList());
}

} // namespace

// One unit sold and given back by its buyer forty times over, its receipt's price then corrected: each
// pass settles one more sale and return of the chain, so the run's bound of passes leaves the chain's
// last ones at their old cost, and the closing message names the goods to run again.
TEST_F(IepCenSadTests, TheGoodsThePassBoundLeftMovingAreNamed) {
    qint64 kede = 0, sanemts = 0;
    {
        db::SaveScope save(z.conn());
        kede =
            ins("INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS) VALUES ('Ķēdes prece', 'CHAIN', "
                "2.5, 21) RETURNING ISN");
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'CHAINR', '01.03.2024', "
                               "'01.03.2024', 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(klients));
        sanemts =
            ins(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) "
                               "VALUES (%1, %2, 1, 1, 0, 21) RETURNING ISN")
                    .arg(pz)
                    .arg(kede));
        for (int k = 1; k <= 40; ++k) {
            const qint64 pircejs =
                ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs %1') RETURNING ISN").arg(k));
            const QDate d = QDate(2024, 3, 1).addDays(2 * k - 1);
            const qint64 h =
                ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                                   "NELEGALIZ) VALUES ('%1', 'CHS%2', %3, %4, 'F') RETURNING ISN")
                        .arg(d.toString(QStringLiteral("dd.MM.yyyy")))
                        .arg(k)
                        .arg(pircejs)
                        .arg(nodala));
            rinda(h, kede, 1, 2.5);
            const qint64 a =
                ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                                   "FROM_WHAT, NELEGALIZ) VALUES ('%1', 'CHA%2', %3, %4, 2, 'F') "
                                   "RETURNING ISN")
                        .arg(d.addDays(1).toString(QStringLiteral("dd.MM.yyyy")))
                        .arg(k)
                        .arg(pircejs)
                        .arg(nodala));
            exec(
                QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, IEP_CENA) "
                               "VALUES (%1, %2, 1, 2.5, 0, 0)")
                    .arg(a)
                    .arg(kede));
        }
        save.commit();
    }
    IepCenSadParametri x = p;
    x.lidz = QDate(2024, 5, 31);
    x.izrakstisana = 2;
    x.atgriesana = 2;
    PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    {
        db::SaveScope s(z.conn());
        exec(QStringLiteral("UPDATE O_PRECE SET CENA = 2 WHERE ISN = %1").arg(sanemts));
        s.commit();
    }
    const IepCenSadSkaits skaits =
        PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress);
    const int veca = db::scalar<int>(
        z.conn(),
        QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = %1 AND ABS(IEP_CENA - 2) > 0.005")
            .arg(kede));
    ASSERT_GT(veca, 0) << "the chain is shorter than the bound of passes";
    EXPECT_EQ(skaits.nenoturetas, QList<int>{int(kede)});
    const QString zina = NenoturetoPrecuTeksts(z.conn(), skaits.nenoturetas);
    EXPECT_TRUE(zina.contains(QStringLiteral("CHAIN Ķēdes prece (%1)").arg(kede))) << zina.toStdString();
    EXPECT_TRUE(zina.endsWith(QStringLiteral("Palaidiet piešķiršanu vēlreiz."))) << zina.toStdString();
    // the bread's lines settled within the bound: only the chain is named
    x.lidz = p.lidz;
    x.atlase.PreceWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {db::Value(g)});
    EXPECT_EQ(
        PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, x, progress).nenoturetas,
        QList<int>());
    EXPECT_EQ(NenoturetoPrecuTeksts(z.conn(), {}), QString());
}
