#include "service/sinhronizacija/SinhronizacijaDati.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "schema/tool/Schema.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/Validacija.h"
#include "tests/testlib/VienlaicigiBerni.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Each classifier row by what it names: its own identity and the names its references point to, so
// two databases with different keys compare equal when they hold the same data.
const std::pair<const char*, const char*> kIdentitates[] = {
    {"N_BANKA", "SELECT GNOS FROM N_BANKA"},
    {"N_AGENTS", "SELECT GNOS FROM N_AGENTS"},
    {"N_DEPART", "SELECT GNOS FROM N_DEPART"},
    {"N_KLGRUP", "SELECT GNOS FROM N_KLGRUP"},
    {"N_PRGRUP", "SELECT GNOS FROM N_PRGRUP"},
    {"N_PAPILDGRUP1", "SELECT GNOS FROM N_PAPILDGRUP1"},
    {"N_KLIENT", "SELECT K.GNOS, K.REGNR, K.IDKODS, B.GNOS, G.GNOS, A.GNOS FROM N_KLIENT K "
                 "LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA "
                 "LEFT JOIN N_AGENTS A ON A.ISN = K.ISKLAGENTS"},
    {"N_KLPREC", "SELECT P.GNOS, P.ARTIKULS, P.ISLICENC, G.GNOS, K.GNOS, D.GNOS, P.ISSERTIF1 FROM N_KLPREC P "
                 "LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA LEFT JOIN N_KLIENT K ON K.ISN = P.ISPRKLIENT "
                 "LEFT JOIN N_DEPART D ON D.ISN = P.ISPRECDEP"},
};

QStringList Identitates(db::Connection& c, const char* tabula) {
    for (const auto& [t, sql] : kIdentitates) {
        if (QLatin1String(t) != QLatin1String(tabula)) continue;
        QStringList r;
        db::Query q(c, QString::fromUtf8(sql));
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < q.fieldCount(); ++i)
                v << q.field(i).asString();
            r << v.join(QLatin1Char('|'));
        }
        r.sort();
        r.removeDuplicates();
        return r;
    }
    ADD_FAILURE() << tabula;
    return {};
}

// Every table's rows, the job lock's note of when it was last taken aside.
testlib::TabuluNospiedums Nospiedums(db::Connection& c) {
    // a job lock's moment and its holder's attachment start change with each run that takes it
    return testlib::nospiedums(
        c, {QStringLiteral("O_DARBU_TURETAJI.KOPS"), QStringLiteral("O_DARBU_TURETAJI.SAV_KOPS")});
}

class SinhronizacijaDati : public ::testing::Test {
protected:
    void SetUp() override {
        // the target's keys far from the source's, so a key copied instead of mapped shows
        for (const QString& t : AtslegasKarte::Tabulas())
            merkis.conn().executeImmediate(QStringLiteral("SET GENERATOR %1GEN TO 700000").arg(t));
    }
    void Pase(const SinhronizacijasOpcijas& o) {
        statuss.clear();
        SinhronizetPasu(avots.conn(), merkis.conn(), testlib::administrators(), o,
                        [this](const QString& t) { statuss << t; });
        merkis.conn().shared().commitRetaining();
    }
    int Skaits(db::Connection& c, const QString& sql) { return db::scalar<int>(c, sql); }
    SinhronizacijasOpcijas Visi() {
        SinhronizacijasOpcijas o;
        o.klienti = o.agenti = o.zovade = o.nodalas = true;
        return o;
    }

    // the demonstration firm's, copied from one filled once for the program
    testlib::TestDatabase avots{testlib::demoVeidneBezPieslegsanas()}, merkis;
    QStringList statuss;
};

} // namespace

// Receiving every classifier into an empty database gives it the source's rows by what they name, the
// references pointing to the same named rows; a second run finds everything and changes nothing.
TEST_F(SinhronizacijaDati, CopiesEveryClassifierByIdentityAndASecondRunChangesNothing) {
    Pase(Visi());
    for (const char* t :
         {"N_BANKA", "N_AGENTS", "N_DEPART", "N_KLGRUP", "N_PRGRUP", "N_PAPILDGRUP1", "N_KLIENT"})
        EXPECT_EQ(Identitates(merkis.conn(), t), Identitates(avots.conn(), t)) << t;
    // an added goods item's certificates are the default row, the rest as the source has it
    QStringList avotaPreces;
    for (QString& r : Identitates(avots.conn(), "N_KLPREC"))
        avotaPreces << r.left(r.lastIndexOf(QLatin1Char('|'))) + QStringLiteral("|1");
    avotaPreces.removeDuplicates();
    EXPECT_EQ(Identitates(merkis.conn(), "N_KLPREC"), avotaPreces);
    EXPECT_EQ(
        Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN BETWEEN 2 AND 700000")),
        0);
    // every new group stands at the top of the tree or under a group of the target
    EXPECT_EQ(
        Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP G WHERE ISPARENT <> 0 AND NOT "
                                             "EXISTS (SELECT 1 FROM N_PRGRUP P WHERE P.ISN = G.ISPARENT)")),
        0);

    const testlib::TabuluNospiedums bija = Nospiedums(merkis.conn());
    Pase(Visi());
    EXPECT_EQ(testlib::atskiribas(bija, Nospiedums(merkis.conn())), QStringList());
    EXPECT_FALSE(statuss.join(QLatin1Char('\n')).contains(QStringLiteral("Pievienoju")));
}

// The key map: 0 and a key the source lacks give the default row, the latter asked for once; goods match
// by article before name, clients by the chosen identity with the name behind an empty one.
TEST_F(SinhronizacijaDati, MapsKeysByTheMatchRules) {
    db::Connection& a = avots.conn();
    db::Connection& m = merkis.conn();
    const auto ievietot = [](db::Connection& c, const QString& sql) {
        return int(db::insertReturning(c, sql));
    };
    const int grupa = ievietot(
        a, QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Riepas', 0) RETURNING ISN"));
    const int ar =
        ievietot(a, QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Riepa', "
                                   "'R-17', %1) RETURNING ISN")
                        .arg(grupa));
    const int bez = ievietot(
        a, QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Vārsts', '') RETURNING ISN"));
    const int klients = ievietot(
        a, QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Ziemeļi', '') RETURNING ISN"));
    const int arReg = ievietot(
        a, QStringLiteral(
               "INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Cits nosaukums', '4000') RETURNING ISN"));
    a.shared().commitRetaining();
    // the target holds a goods item of the same name without the article, one by the name without it,
    // a client of that name and one with the registration number under another name
    const int mRiepa = ievietot(
        m, QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Riepa', 'CITS') RETURNING ISN"));
    const int mVarsts =
        ievietot(m, QStringLiteral("INSERT INTO N_KLPREC (GNOS) VALUES ('Vārsts') RETURNING ISN"));
    const int mKlients =
        ievietot(m, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Ziemeļi') RETURNING ISN"));
    const int mReg = ievietot(
        m, QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Vecais', '4000') RETURNING ISN"));
    m.shared().commitRetaining();

    SinhronizacijasOpcijas o;
    o.klientuSalidz = 1;
    AtslegasKarte k(a, m, o, [this](const QString& t) { statuss << t; });
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLPREC"), 0), 1);
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLPREC"), 99999), 1);
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLPREC"), 99999), 1);
    EXPECT_EQ(statuss.filter(QStringLiteral("Meklē ISN=99999")).size(), 1);
    EXPECT_EQ(k.UzNenoteikto(QStringLiteral("N_KLPREC")), 1);

    const int jauna = k.JaunaisISN(QStringLiteral("N_KLPREC"), ar);
    EXPECT_NE(jauna, mRiepa);
    EXPECT_GT(jauna, 700000);
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLPREC"), bez), mVarsts);
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLIENT"), klients), mKlients);
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLIENT"), arReg), mReg);
    // the added item's group came with it, at the top of the tree; its key is the target's own
    EXPECT_EQ(db::scalar<QString>(m, QStringLiteral("SELECT G.GNOS || '/' || G.ISPARENT FROM N_KLPREC P JOIN "
                                                    "N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE P.ISN = %1")
                                         .arg(jauna)),
              QStringLiteral("Riepas/0"));
    // answered from the map: no second lookup
    const int bijaRindas = int(statuss.size());
    EXPECT_EQ(k.JaunaisISN(QStringLiteral("N_KLPREC"), ar), jauna);
    EXPECT_EQ(statuss.size(), bijaRindas);
}

// Without the goods kind the copy takes only the goods of the period's documents of the checked kinds;
// without any kind and without clients no client is copied.
TEST_F(SinhronizacijaDati, LimitsClassifiersToThePeriodsDocuments) {
    SinhronizacijasOpcijas o;
    o.izrakstisana = true;
    o.mainitPrecesBezCenam = true;
    o.datumsNo = QDate(2025, 12, 1);
    o.datumsLidz = QDate(2025, 12, 31);
    const int perioda =
        Skaits(avots.conn(), QStringLiteral("SELECT COUNT(DISTINCT P.ISPRECE) FROM O_PRCOUT P JOIN O_PAVOUT "
                                            "H ON H.ISN = P.ISPAVOUT WHERE H.DATUMS BETWEEN '01.12.2025' AND "
                                            "'31.12.2025' AND P.ISPRECE > 1"));
    ASSERT_GT(perioda, 0);
    // a goods item no document of the period uses stays behind
    db::Query(avots.conn(),
              QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Nelietota', 'N-1')"))
        .exec();
    avots.conn().shared().commitRetaining();
    const int bija = Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    // the clients come only as the copied waybills name them
    const int klientuBija =
        Skaits(avots.conn(), QStringLiteral("SELECT COUNT(DISTINCT ISKLIENT) FROM O_PAVOUT WHERE "
                                            "DATUMS BETWEEN '01.12.2025' AND '31.12.2025' AND ISKLIENT > 1"));
    Pase(o);
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")) - bija, perioda);
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'N-1'")),
              0);
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klientuBija);
    EXPECT_EQ(KlasifikatoruAtlasesSQL(QStringLiteral("N_KLIENT"), SinhronizacijasOpcijas{}),
              QStringLiteral("NAV"));
}

// The exchange with a catalogue entry: receiving and sending by the entry, both ways at once; a
// database that cannot be opened is a failed attempt.
TEST_F(SinhronizacijaDati, RunsTheEntrysPassesAndReportsADatabaseThatWillNotOpen) {
    KatalogaIeraksts k;
    k.sinhronizet = true;
    k.cels = avots.path();
    SinhronizacijasOpcijas o = Visi();
    o.apmainasVeids = 2;
    QStringList s;
    // the working database is the target of the receive pass and the source of the send pass
    EXPECT_EQ(
        ProcessSagatavo(k, merkis.params(), testlib::administrators(), o, [&](const QString& t) { s << t; }),
        1);
    EXPECT_EQ(Identitates(merkis.conn(), "N_KLIENT"), Identitates(avots.conn(), "N_KLIENT"));

    k.cels = avots.path() + QStringLiteral(".nav");
    s.clear();
    EXPECT_EQ(
        ProcessSagatavo(k, merkis.params(), testlib::administrators(), o, [&](const QString& t) { s << t; }),
        -1);
    EXPECT_EQ(s.size(), 1);
}

namespace {

// Every document of the five kinds by what it names: header identity and total, then its lines by
// goods, quantity and price.
const std::pair<const char*, const char*> kDokumenti[] = {
    {"O_PAVADZ", "SELECT H.DAT_SANEM, H.NR_PAVADZ, K.GNOS, D.GNOS, H.KOPSUMMA, P.GNOS, L.DAUDZUMS, L.CENA "
                 "FROM O_PAVADZ H "
                 "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA LEFT "
                 "JOIN O_PRECE "
                 "L ON L.ISPAVADZ = H.ISN LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE"},
    {"O_PAVOUT",
     "SELECT H.DATUMS, H.NR_PAVADZ, K.GNOS, D.GNOS, H.KOPSUMMA, P.GNOS, L.DAUDZUMS, L.CENA FROM O_PAVOUT H "
     "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA LEFT JOIN "
     "O_PRCOUT "
     "L ON L.ISPAVOUT = H.ISN LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE"},
    {"O_PRATL_PAV",
     "SELECT H.DATUMS, H.NR_PAVADZ, D.GNOS, P.GNOS, L.DAUDZUMS FROM O_PRATL_PAV H LEFT JOIN N_DEPART D "
     "ON D.ISN = H.ISNODALA LEFT JOIN O_PRATL_PRC L ON L.ISPRATLPAV = H.ISN LEFT JOIN N_KLPREC P ON "
     "P.ISN = L.ISPRECE"},
    {"O_PARPAV",
     "SELECT H.DATUMS, H.NR_PAVADZ, N.GNOS, U.GNOS, H.KOPSUMMA, P.GNOS, L.DAUDZUMS, L.CENA FROM O_PARPAV H "
     "LEFT JOIN N_DEPART N ON N.ISN = H.ISNODALANO LEFT JOIN N_DEPART U ON U.ISN = H.ISNODALAUZ LEFT JOIN "
     "O_PARPRC L ON L.ISPARVPAV = H.ISN LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE"},
    {"O_ATGPAV",
     "SELECT H.DATUMS, H.NR_PAVADZ, K.GNOS, H.KOPSUMMA, P.GNOS, L.DAUDZUMS, S.NR_PAVADZ, S.ISPAVADZ > 0 "
     "FROM O_ATGPAV H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN "
     "LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN O_ATGSADAL S ON S.ISATGPAV = H.ISN"},
    // an allocation by what it settles: the waybill's number, or the client for "*******"
    {"O_APMAKS",
     "SELECT H.APMAKS_DAT, H.APMAKS_DOK, K.GNOS, H.APMAKS_SUM, L.NR_PAVADZ, L.SUMMA, COALESCE(CASE WHEN "
     "L.PASUTIJUMS = 'T' THEN (SELECT 'P' || NR_PAVADZ FROM O_PASPAV WHERE ISN = L.ISPAVADZ) WHEN "
     "L.NR_PAVADZ = '*******' THEN (SELECT GNOS FROM N_KLIENT WHERE ISN = L.ISPAVADZ) WHEN H.SANEM_IZR = 1 "
     "THEN (SELECT NR_PAVADZ FROM O_PAVADZ WHERE ISN = L.ISPAVADZ) ELSE (SELECT NR_PAVADZ FROM O_PAVOUT "
     "WHERE "
     "ISN = L.ISPAVADZ) END, '-') FROM O_APMAKS H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN "
     "O_APMPAV L ON L.ISAPMAKS = H.ISN"},
    {"O_PASPAV",
     "SELECT H.DATUMS, H.NR_PAVADZ, K.GNOS, H.KOPSUMMA, P.GNOS, L.DAUDZUMS, L.ISSERTIF FROM O_PASPAV H LEFT "
     "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN O_PASPRC L ON L.ISPASPAV = H.ISN LEFT JOIN N_KLPREC P "
     "ON "
     "P.ISN = L.ISPRECE"},
    {"O_SPECCENAS",
     "SELECT COALESCE(S.KLIENTNODALAFLAG, 0), CASE WHEN S.KLIENTNODALAFLAG = 2 THEN D.GNOS ELSE K.GNOS END, "
     "P.GNOS, S.FLAG, S.CENAS_NR, S.DAT_NO, S.CENA_1 FROM O_SPECCENAS S LEFT JOIN N_KLIENT K ON K.ISN = "
     "S.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = S.ISKLIENT LEFT JOIN N_KLPREC P ON P.ISN = S.ISPRECE"},
    {"O_PARCPV",
     "SELECT H.DATUMS, H.NR_PAVADZ, D.GNOS, P.GNOS, L.CENA_UZ FROM O_PARCPV H LEFT JOIN N_DEPART D ON D.ISN "
     "= "
     "H.ISNODALA LEFT JOIN O_PARCPR L ON L.ISPARCPV = H.ISN LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE"},
};

QStringList Dokumenti(db::Connection& c) {
    QStringList r;
    for (const auto& [t, sql] : kDokumenti) {
        db::Query q(c, QString::fromUtf8(sql));
        for (q.open(); !q.eof(); q.next()) {
            QStringList v{QLatin1String(t)};
            for (int i = 0; i < q.fieldCount(); ++i)
                v << q.field(i).asString();
            r << v.join(QLatin1Char('|'));
        }
    }
    r.sort();
    return r;
}

// What one dump has and the other lacks, marked "+" and "-", so a failure names the rows.
QStringList Atskiras(const QStringList& ir, const QStringList& jabut) {
    QStringList r;
    for (const QString& x : ir)
        if (!jabut.contains(x)) r << QStringLiteral("+ ") + x;
    for (const QString& x : jabut)
        if (!ir.contains(x)) r << QStringLiteral("- ") + x;
    return r;
}

SinhronizacijasOpcijas DokumentuOpcijas() {
    SinhronizacijasOpcijas o;
    o.klienti = o.agenti = o.zovade = o.nodalas = true;
    o.sanemsana = o.izrakstisana = o.atlikumi = o.parvietosana = o.atgriezt = true;
    o.apmaksas = o.pasutijumi = o.parcenosana = o.specCenas = true;
    o.datumsNo = QDate(2000, 1, 1);
    o.datumsLidz = QDate(2030, 12, 31);
    return o;
}

} // namespace

// Every document of the five kinds arrives with its lines (and a return's split rows naming their
// waybill); a second run in either mode leaves the target as it is by identity, the first mode not
// touching it at all.
TEST_F(SinhronizacijaDati, CopiesTheDocumentsOnceAndReplacesThemInTheSecondMode) {
    // a return of goods received on the first receiving waybill, its split naming that waybill
    for (const char* sql :
         {"UPDATE O_ATGPAV SET FROM_WHAT = 1, ISKLIENT = (SELECT FIRST 1 ISKLIENT FROM O_PAVADZ ORDER BY "
          "ISN), ISNODALA = (SELECT FIRST 1 ISNODALA FROM O_PAVADZ ORDER BY ISN)",
          "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, DATUMS, ISPAVADZ) SELECT A.ISN, P.NR_PAVADZ, "
          "P.DAT_SANEM, P.ISN FROM O_ATGPAV A, O_PAVADZ P WHERE P.ISN = (SELECT MIN(ISN) FROM O_PAVADZ)"})
        db::Query(avots.conn(), QString::fromUtf8(sql)).exec();
    // two special prices sharing client, goods and validity, and a department's special price
    for (const char* sql : {"INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, "
                            "CENA_1) SELECT FIRST 1 P.ISN, "
                            "K.ISN, 1, 1, 1, 2.5 FROM N_KLPREC P, N_KLIENT K WHERE P.ISN > 1 AND K.ISN > 1 "
                            "ORDER BY P.ISN, K.ISN",
                            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, "
                            "CENA_1) SELECT FIRST 1 P.ISN, "
                            "K.ISN, 1, 1, 1, 2.7 FROM N_KLPREC P, N_KLIENT K WHERE P.ISN > 1 AND K.ISN > 1 "
                            "ORDER BY P.ISN, K.ISN",
                            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, "
                            "CENA_1) SELECT FIRST 1 P.ISN, "
                            "D.ISN, 2, 1, 1, 3.1 FROM N_KLPREC P, N_DEPART D WHERE P.ISN > 1 AND D.ISN > 1 "
                            "ORDER BY P.ISN DESC, D.ISN DESC"})
        db::Query(avots.conn(), QString::fromUtf8(sql)).exec();
    // a buyer's payment allocated to an order
    db::Query(
        avots.conn(),
        QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA, PASUTIJUMS) "
                       "SELECT FIRST 1 A.ISN, P.ISN, P.NR_PAVADZ, P.DATUMS, 1, 'T' FROM O_APMAKS A JOIN "
                       "O_PASPAV P ON P.ISKLIENT = A.ISKLIENT ORDER BY A.ISN, P.ISN"))
        .exec();
    // a buyer's payment allocated to no waybill
    db::Query(avots.conn(),
              QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) SELECT "
                             "FIRST 1 ISN, ISKLIENT, '*******', APMAKS_DAT, 1 FROM O_APMAKS WHERE "
                             "COALESCE(SANEM_IZR, 0) <> 1 ORDER BY ISN"))
        .exec();
    avots.conn().shared().commitRetaining();
    const QStringList avotaDok = Dokumenti(avots.conn());
    ASSERT_GT(avotaDok.size(), 40);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_APMAKS|")).filter(QStringLiteral("|*******|")).size(), 1);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_APMAKS|")).filter(QStringLiteral("|-")).size(), 0);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_APMAKS|"))
                  .filter(QRegularExpression(QStringLiteral("\\|P[^|]*$")))
                  .size(),
              1);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_SPECCENAS|")).size(),
              3 + Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")) - 3);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_SPECCENAS|2|")).size(), 1);
    ASSERT_EQ(avotaDok.filter(QStringLiteral("O_ATGPAV|"))
                  .filter(QRegularExpression(QStringLiteral("\\|1$")))
                  .size(),
              1);

    Pase(DokumentuOpcijas());
    EXPECT_EQ(Atskiras(Dokumenti(merkis.conn()), avotaDok), QStringList());
    EXPECT_TRUE(testlib::matchesGolden(Dokumenti(merkis.conn()).join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                       QStringLiteral("tests/service/sinhronizacija/sanemti.dump")));
    const testlib::TabuluNospiedums bija = Nospiedums(merkis.conn());
    Pase(DokumentuOpcijas());
    EXPECT_EQ(testlib::atskiribas(bija, Nospiedums(merkis.conn())), QStringList());

    SinhronizacijasOpcijas aizvietot = DokumentuOpcijas();
    aizvietot.pievVeids = 1;
    Pase(aizvietot);
    EXPECT_EQ(Atskiras(Dokumenti(merkis.conn()), avotaDok), QStringList());
    // the waybills alone replaced: the payments and the return splits left in place follow them
    SinhronizacijasOpcijas pavadzimes;
    pavadzimes.sanemsana = pavadzimes.izrakstisana = true;
    pavadzimes.pievVeids = 1;
    pavadzimes.datumsNo = aizvietot.datumsNo;
    pavadzimes.datumsLidz = aizvietot.datumsLidz;
    Pase(pavadzimes);
    EXPECT_EQ(Atskiras(Dokumenti(merkis.conn()), avotaDok), QStringList());
}

// Lines whose goods the source lacks point to the default row: the clerk is asked, and No leaves the
// kind's documents out while the classifier rows the run added stay.
TEST_F(SinhronizacijaDati, AnsweringNoLeavesTheKindOutAndKeepsTheClassifiers) {
    db::Query(
        avots.conn(),
        QStringLiteral("UPDATE O_PRCOUT SET ISPRECE = 99999 WHERE ISN = (SELECT MIN(ISN) FROM O_PRCOUT)"))
        .exec();
    avots.conn().shared().commitRetaining();
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    o.sanemsana = o.atlikumi = o.parvietosana = o.atgriezt = false;
    QList<int> jautats;
    SinhronizetPasu(
        avots.conn(), merkis.conn(), testlib::administrators(), o, [](const QString&) {},
        [&](int n) {
            jautats << n;
            return false;
        });
    EXPECT_EQ(jautats, QList<int>{1});
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")), 0);
    EXPECT_EQ(Identitates(merkis.conn(), "N_KLIENT"), Identitates(avots.conn(), "N_KLIENT"));

    SinhronizetPasu(
        avots.conn(), merkis.conn(), testlib::administrators(), o, [](const QString&) {},
        [](int) { return true; });
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
              Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")));
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = 1")), 1);
}

// A target waybill another workstation holds makes the replacing of its kind fail: the kind is left
// out whole and reported, and the run goes on with the next kind.
TEST_F(SinhronizacijaDati, ARowHeldByAnotherWorkstationLeavesItsKindOut) {
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    Pase(o);
    const auto atslegas = [this](const char* t) {
        QStringList r;
        db::Query q(merkis.conn(), QStringLiteral("SELECT ISN FROM %1 ORDER BY ISN").arg(QLatin1String(t)));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    };
    const QStringList pavout = atslegas("O_PAVOUT"), parpav = atslegas("O_PARPAV");
    const QStringList pirms = Dokumenti(merkis.conn());
    std::unique_ptr<db::Connection> otra = merkis.connect();
    db::Query(*otra,
              QStringLiteral(
                  "UPDATE O_PAVOUT SET NR_PAVADZ = NR_PAVADZ WHERE ISN = (SELECT MAX(ISN) FROM O_PAVOUT)"))
        .exec();
    o.pievVeids = 1;
    Pase(o);
    otra->shared().rollback();
    EXPECT_EQ(statuss.filter(QStringLiteral("O_PAVOUT")).size(), 1 + int(pavout.size()) + 1)
        << statuss.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(statuss
                  .filter(QStringLiteral("O_PAVOUT netiek kopēti: cita darba vieta pašlaik maina šos "
                                         "dokumentus. Mēģiniet vēlreiz, kad tā beigs."))
                  .size(),
              1)
        << statuss.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(atslegas("O_PAVOUT"), pavout);
    EXPECT_NE(atslegas("O_PARPAV"), parpav);
    EXPECT_EQ(Dokumenti(merkis.conn()), pirms);
}

// A matched goods item takes the source's data without its article, with its prices only when asked;
// a matched client its data; an empty source value stays empty rather than becoming a zero date or limit.
TEST_F(SinhronizacijaDati, UpdatesMatchedGoodsAndClientsCarryingEmptyValues) {
    db::Connection& a = avots.conn();
    db::Connection& m = merkis.conn();
    db::Query(a,
              QStringLiteral(
                  "INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NEWCENDAT) VALUES ('Jaunais nosaukums', "
                  "'A-5', 3.5, NULL)"))
        .exec();
    db::Query(
        a, QStringLiteral(
               "INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE, LIGLIDZ, MAXPARADS) VALUES ('SIA Jaunā', '4001', "
               "'Rīga', NULL, NULL)"))
        .exec();
    a.shared().commitRetaining();
    db::Query(m,
              QStringLiteral(
                  "INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NEWCENDAT) VALUES ('Vecais', 'A-5', 1, "
                  "'01.01.2024')"))
        .exec();
    db::Query(
        m, QStringLiteral(
               "INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE, LIGLIDZ, MAXPARADS) VALUES ('SIA Vecā', '4001', "
               "'Liepāja', '01.01.2024', 500)"))
        .exec();
    m.shared().commitRetaining();
    SinhronizacijasOpcijas o;
    o.zovade = o.klienti = true;
    o.mainitPrecesBezCenam = o.mainitKlientus = true;
    o.klientuSalidz = 1;
    Pase(o);
    EXPECT_EQ(
        db::scalar<QString>(
            m, QStringLiteral(
                   "SELECT GNOS || '/' || CAST(PARDCENA1 AS INTEGER) || '/' || COALESCE(NEWCENDAT, 'NULL') "
                   "FROM N_KLPREC WHERE ARTIKULS = 'A-5'")),
        QStringLiteral("Jaunais nosaukums/1/NULL"));
    EXPECT_EQ(db::scalar<QString>(
                  m, QStringLiteral(
                         "SELECT GNOS || '/' || ADRESE || '/' || COALESCE(LIGLIDZ, 'NULL') || '/' "
                         "|| CAST(COALESCE(MAXPARADS, -1) AS INTEGER) FROM N_KLIENT WHERE REGNR = '4001'")),
              QStringLiteral("SIA Jaunā/Rīga/NULL/-1"));
    EXPECT_FALSE(statuss.filter(QStringLiteral("Mainu N_KLPREC Jaunais nosaukums")).isEmpty());
    o.mainitPrecuCenas = true;
    Pase(o);
    EXPECT_EQ(
        Skaits(m, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'A-5' AND PARDCENA1 = 3.5")),
        1);
}

// A catalogue database on a Firebird server, as another site's: its entry names the server, and the
// run logs in with the working connection's password.
TEST_F(SinhronizacijaDati, ReceivesFromADatabaseOnAServer) {
    testlib::ServerDatabase serveris(QStringLiteral("sinhronizacija"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    {
        auto c = db::Connection::attach(serveris.params());
        db::Query(*c, QStringLiteral("INSERT INTO N_BANKA (GNOS) VALUES ('Servera banka')")).exec();
        db::Query(*c,
                  QStringLiteral(
                      "INSERT INTO N_KLIENT (GNOS, ISBANKA) SELECT 'SIA Serveris', MAX(ISN) FROM N_BANKA"))
            .exec();
        c->shared().commit();
    }
    const QString vards = serveris.params().database;
    KatalogaIeraksts k;
    k.sinhronizet = true;
    k.ipAdrese = vards.left(vards.indexOf(QLatin1Char(':')));
    k.cels = vards.mid(vards.indexOf(QLatin1Char(':')) + 1);
    ASSERT_EQ(k.datuBaze(), vards);
    db::ConnectParams darba = merkis.params();
    darba.password = serveris.params().password;
    SinhronizacijasOpcijas o;
    o.klienti = true;
    EXPECT_EQ(ProcessSagatavo(k, darba, testlib::administrators(), o, [](const QString&) {}), 1);
    EXPECT_EQ(Skaits(merkis.conn(),
                     QStringLiteral("SELECT COUNT(*) FROM N_KLIENT K JOIN N_BANKA B ON B.ISN = K.ISBANKA "
                                    "WHERE K.GNOS = 'SIA Serveris' AND B.GNOS = 'Servera banka'")),
              1);
}

TEST(KatalogaIeraksts, StoresEntriesBackToBack) {
    KatalogaIeraksts a{true, {}, QStringLiteral("/dati/arhivs.fdb")};
    KatalogaIeraksts b{false, QStringLiteral("10.0.0.5"), QStringLiteral("/srv/veikals.fdb")};
    EXPECT_EQ(a.teksts(), QStringLiteral("X |           |/dati/arhivs.fdb|"));
    const QStringList d = SadalitKatalogu(a.teksts() + b.teksts());
    ASSERT_EQ(d.size(), 2);
    const KatalogaIeraksts a2 = KatalogaIeraksts::lasit(d[0]), b2 = KatalogaIeraksts::lasit(d[1]);
    EXPECT_TRUE(a2.sinhronizet);
    EXPECT_EQ(a2.datuBaze(), QStringLiteral("/dati/arhivs.fdb"));
    EXPECT_FALSE(b2.sinhronizet);
    EXPECT_EQ(b2.datuBaze(), QStringLiteral("10.0.0.5:/srv/veikals.fdb"));
}

namespace {

// The department of the demo firm that holds documents of every kind that names one.
qint64 NodalaArDokumentiem(db::Connection& c) {
    return db::scalar<qint64>(
        c, QStringLiteral("SELECT FIRST 1 D.ISN FROM N_DEPART D WHERE D.ISN > 1 AND EXISTS (SELECT 1 FROM "
                          "O_PAVOUT H WHERE H.ISNODALA = D.ISN) AND EXISTS (SELECT 1 FROM O_PARPAV H WHERE "
                          "H.ISNODALAUZ = D.ISN OR H.ISNODALANO = D.ISN) ORDER BY D.ISN"));
}

// A kind's documents and, as a condition on its header, those of department :D.
const std::pair<const char*, const char*> kNodaluDokumenti[] = {
    {"O_PAVADZ", "ISNODALA = :D"},    {"O_PAVOUT", "ISNODALA = :D"},
    {"O_PRATL_PAV", "ISNODALA = :D"}, {"O_PARPAV", "(ISNODALANO = :D OR ISNODALAUZ = :D)"},
    {"O_ATGPAV", "ISNODALA = :D"},    {"O_APMAKS", "ISNODALA = :D"},
    {"O_PASPAV", "ISNODALA = :D"},    {"O_PARCPV", "ISNODALA = :D"},
};

} // namespace

// Sending with a department chosen sends that department's documents of every kind alone (a transfer
// when either of its ends is the department), special prices whole; receiving with the same choice
// takes every document.
TEST_F(SinhronizacijaDati, SendingTakesTheChosenDepartmentsDocumentsAlone) {
    const qint64 nodala = NodalaArDokumentiem(avots.conn());
    ASSERT_GT(nodala, 1);
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    o.atlase.NodaluNosacijumi(AtlasesIzvele{{nodala}, false, QStringLiteral("Nodaļa")});
    SinhronizetPasu(
        avots.conn(), merkis.conn(), testlib::administrators(), o, [](const QString&) {},
        [](int) { return true; }, 2);
    const QString nosaukums = db::scalar<QString>(
        avots.conn(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = %1").arg(nodala));
    const qint64 merka = db::scalar<qint64>(
        merkis.conn(), QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE GNOS = :G ORDER BY ISN"),
        {{QStringLiteral("G"), nosaukums}});
    int citas = 0;
    for (const auto& [galva, kur] : kNodaluDokumenti) {
        const QString t = QLatin1String(galva), k = QLatin1String(kur);
        const int jabut =
            db::scalar<int>(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, k),
                            {{QStringLiteral("D"), nodala}});
        citas += Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + t) - jabut;
        EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + t), jabut) << galva;
        EXPECT_EQ(db::scalar<int>(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, k),
                                  {{QStringLiteral("D"), merka}}),
                  jabut)
            << galva;
    }
    EXPECT_GT(citas, 0); // the choice left documents behind
    EXPECT_TRUE(testlib::matchesGolden(Dokumenti(merkis.conn()).join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                       QStringLiteral("tests/service/sinhronizacija/nosutiti.dump")));
    // sent again: nothing changes
    const testlib::TabuluNospiedums bija = Nospiedums(merkis.conn());
    SinhronizetPasu(
        avots.conn(), merkis.conn(), testlib::administrators(), o, [](const QString&) {},
        [](int) { return true; }, 2);
    EXPECT_EQ(testlib::atskiribas(bija, Nospiedums(merkis.conn())), QStringList());
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")),
              Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")));

    testlib::TestDatabase sanemts;
    SinhronizetPasu(
        avots.conn(), sanemts.conn(), testlib::administrators(), o, [](const QString&) {},
        [](int) { return true; }, 1);
    EXPECT_EQ(Atskiras(Dokumenti(sanemts.conn()), Dokumenti(avots.conn())), QStringList());
}

// Only the selected records: the chosen goods group's goods with the group, and the chosen client, go
// out with what they refer to; no document, whatever kinds are checked.
TEST_F(SinhronizacijaDati, SendsTheSelectedRecordsAloneAndNoDocuments) {
    db::Connection& a = avots.conn();
    const qint64 grupa = db::scalar<qint64>(
        a, QStringLiteral("SELECT FIRST 1 ISPRGRUPA FROM N_KLPREC WHERE ISPRGRUPA > 1 GROUP BY ISPRGRUPA "
                          "ORDER BY COUNT(*) DESC"));
    const qint64 klients = db::scalar<qint64>(
        a, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 AND ISN NOT IN (SELECT ISPRKLIENT "
                          "FROM N_KLPREC WHERE ISPRKLIENT IS NOT NULL) ORDER BY ISN"));
    ASSERT_GT(grupa, 1);
    ASSERT_GT(klients, 1);
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    o.klienti = o.zovade = o.nodalas = o.agenti = false;
    o.tikaiAtlasitie = true;
    o.atlase.PrGrupuNosacijumi(AtlasesIzvele{{grupa}, false, QStringLiteral("Grupa")});
    o.atlase.KlientuNosacijumi(AtlasesIzvele{{klients}, false, QStringLiteral("Klients")});
    ASSERT_TRUE(IrAtlasitiIeraksti(o.atlase));
    SinhronizacijasOpcijas tikaiNodalas;
    tikaiNodalas.atlase.NodaluNosacijumi(AtlasesIzvele{{2}, false, QStringLiteral("Nodaļa")});
    EXPECT_FALSE(IrAtlasitiIeraksti(tikaiNodalas.atlase));

    const auto vardi = [](db::Connection& c, const QString& sql) {
        QStringList r;
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        r.sort();
        return r;
    };
    const int bijaKlienti = Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    Pase(o);
    EXPECT_EQ(vardi(merkis.conn(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN > 1")),
              vardi(a, QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISPRGRUPA = %1").arg(grupa)));
    EXPECT_EQ(vardi(merkis.conn(), QStringLiteral("SELECT GNOS FROM N_PRGRUP WHERE ISN > 1")),
              vardi(a, QStringLiteral("SELECT GNOS FROM N_PRGRUP WHERE ISN = %1").arg(grupa)));
    // the chosen client and the goods' suppliers, nobody else
    EXPECT_EQ(vardi(merkis.conn(), QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN > 1")),
              vardi(a, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = %1 OR ISN IN (SELECT ISPRKLIENT "
                                      "FROM N_KLPREC WHERE ISPRGRUPA = %2 AND ISPRKLIENT > 1)")
                           .arg(klients)
                           .arg(grupa)));
    EXPECT_GT(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), bijaKlienti);
    for (const auto& [galva, kur] : kNodaluDokumenti)
        EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(galva)), 0)
            << galva;
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")), 0);
}

// The approval filter: all, approved only or unapproved only, for the kinds it limits; balance and
// repricing acts come whatever it says. A header without a mark counts as neither.
TEST_F(SinhronizacijaDati, TheApprovalFilterLimitsTheKindsItNames) {
    db::Query(
        avots.conn(),
        QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISN = (SELECT MIN(ISN) FROM O_PAVOUT)"))
        .exec();
    avots.conn().shared().commitRetaining();
    struct Gadijums {
        int apstiprinats;
        const char* kur; // the copied kinds' headers by their mark
    };
    const Gadijums gadijumi[] = {{0, "1 = 1"}, {1, "NELEGALIZ <> 'T'"}, {2, "NELEGALIZ = 'T'"}};
    for (const Gadijums& g : gadijumi) {
        testlib::TestDatabase m;
        SinhronizacijasOpcijas o = DokumentuOpcijas();
        o.apstiprinats = g.apstiprinats;
        SinhronizetPasu(
            avots.conn(), m.conn(), testlib::administrators(), o, [](const QString&) {},
            [](int) { return true; });
        for (const char* t : {"O_PAVADZ", "O_PAVOUT", "O_PARPAV", "O_ATGPAV", "O_APMAKS", "O_PASPAV"}) {
            const int jabut = Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                                       .arg(QLatin1String(t), QLatin1String(g.kur)));
            EXPECT_EQ(Skaits(m.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), jabut)
                << t << " " << g.apstiprinats;
        }
        for (const char* t : {"O_PRATL_PAV", "O_PARCPV"})
            EXPECT_EQ(Skaits(m.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)),
                      Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)))
                << t << " " << g.apstiprinats;
    }
}

// The clients to be added, under each comparison, are exactly those a receiving run of clients adds:
// by name; by registration number with the name behind an empty one; by client code likewise.
TEST_F(SinhronizacijaDati, TheClientsToBeAddedAreThoseAReceivingRunAdds) {
    db::Connection& a = avots.conn();
    for (const char* sql :
         {"INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Abi', '5001', 'K1')",
          "INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Cits vārds', '5002', 'K2')",
          "INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Bez numura', '', '')",
          "INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Jauns', '5003', 'K3')"})
        db::Query(a, QString::fromUtf8(sql)).exec();
    a.shared().commitRetaining();
    struct Gadijums {
        int salidz;
        QStringList trukst; // of the four, those the working database lacks
    };
    const Gadijums gadijumi[] = {
        {0, {QStringLiteral("SIA Cits vārds"), QStringLiteral("SIA Jauns")}},
        {1, {QStringLiteral("SIA Abi"), QStringLiteral("SIA Jauns")}},
        {2, {QStringLiteral("SIA Cits vārds"), QStringLiteral("SIA Jauns")}},
    };
    for (const Gadijums& g : gadijumi) {
        testlib::TestDatabase darba;
        schema::fillDemo(darba.conn());
        for (const char* sql :
             {"INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Abi', '6001', 'K1')",
              "INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Vecais vārds', '5002', 'K9')",
              "INSERT INTO N_KLIENT (GNOS, REGNR, IDKODS) VALUES ('SIA Bez numura', '7000', 'K8')"})
            db::Query(darba.conn(), QString::fromUtf8(sql)).exec();
        darba.conn().shared().commitRetaining();
        // the demo firm's own clients match themselves in every comparison
        QStringList report;
        for (qint64 k : PievienojamieKlienti(a, darba.conn(), g.salidz))
            report << db::scalar<QString>(a,
                                          QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = %1").arg(k));
        const QStringList bija = Identitates(darba.conn(), "N_KLIENT");
        SinhronizacijasOpcijas o;
        o.klienti = true;
        o.klientuSalidz = g.salidz;
        SinhronizetPasu(a, darba.conn(), testlib::administrators(), o, [](const QString&) {});
        QStringList pievienoti;
        db::Query q(darba.conn(), QStringLiteral("SELECT GNOS FROM N_KLIENT ORDER BY ISN DESC"));
        const int jauni =
            Skaits(darba.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")) - int(bija.size());
        for (q.open(); !q.eof() && pievienoti.size() < jauni; q.next())
            pievienoti << q.field(0).asString();
        pievienoti.sort();
        QStringList r = report;
        r.sort();
        EXPECT_EQ(r, pievienoti) << g.salidz;
        QStringList gaidits = g.trukst;
        gaidits.sort();
        // the demo firm's clients without a code are matched by name under every comparison
        EXPECT_EQ(r, gaidits) << g.salidz;
    }
}

namespace {

// A Firebird server of the test's own, started and stopped as scripts/fbserver does for the ctest run,
// on a port beside that run's, with its folders in a temporary folder of its own.
class SavsServeris {
public:
    SavsServeris() {
        const int ctest = qEnvironmentVariableIntValue("ZOVADE_TEST_SERVER_PORT");
        m_port = ctest > 0 ? ctest + 500 : 3600 + int(QCoreApplication::applicationPid() % 300);
        m_vide = QProcessEnvironment::systemEnvironment();
        m_vide.insert(QStringLiteral("TMPDIR"), m_mape.path());
        m_vide.insert(QStringLiteral("ZOVADE_TEST_SERVER_PORT"), QString::number(m_port));
        m_vide.insert(QStringLiteral("ZOVADE_TEST_SERVER_PASSWORD"), QStringLiteral("sinhr-test"));
        m_vide.insert(QStringLiteral("ZOVADE_FBSERVER_STOP_WAIT"), QStringLiteral("20"));
        m_darbojas = Palaist("start").contains(QStringLiteral("ZOVADE_TEST_SERVER="));
    }
    ~SavsServeris() { Apturet(); }
    bool darbojas() const { return m_darbojas; }
    void Apturet() {
        if (m_darbojas) Palaist("stop");
        m_darbojas = false;
    }
    // A copy of the database file on the server, and how to reach it.
    db::ConnectParams Kopija(const QString& fails, const QString& vards) const {
        const QString cels = m_mape.path() + QStringLiteral("/zovade-fbserver/db/") + vards;
        EXPECT_TRUE(QFile::copy(fails, cels));
        db::ConnectParams p;
        p.database = QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(cels);
        p.password = QStringLiteral("sinhr-test");
        p.charset = QStringLiteral("UTF8");
        return p;
    }

private:
    QString Palaist(const char* ko) {
        QProcess p;
        p.setProcessEnvironment(m_vide);
        p.start(QStringLiteral("bash"),
                {testlib::sourceDir() + QStringLiteral("/scripts/fbserver"), QString::fromLatin1(ko)});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QTemporaryDir m_mape;
    QProcessEnvironment m_vide;
    int m_port = 0;
    bool m_darbojas = false;
};

SinhronizacijasOpcijas PavadzimjuOpcijas() {
    SinhronizacijasOpcijas o;
    o.klienti = o.nodalas = o.zovade = true;
    o.sanemsana = o.izrakstisana = true;
    o.datumsNo = QDate(2000, 1, 1);
    o.datumsLidz = QDate(2030, 12, 31);
    return o;
}

} // namespace

// The catalogue's server goes away in the middle of the sales waybills: the entry is tried again a
// bounded number of times, each attempt counted, then given up with a status line; the receiving
// waybills finished before stay, the sales waybills' open kind is left out whole.
TEST(SinhronizacijasServeris, AServerStoppedMidRunGivesBoundedRetries) {
    SavsServeris serveris;
    ASSERT_TRUE(serveris.darbojas());
    testlib::TestDatabase avots, merkis;
    {
        auto c = avots.connect();
        schema::fillDemo(*c);
        c->shared().commit();
    }
    const db::ConnectParams katalogs = serveris.Kopija(avots.path(), QStringLiteral("katalogs.fdb"));
    const QString vards = katalogs.database;
    KatalogaIeraksts k;
    k.sinhronizet = true;
    k.ipAdrese = vards.left(vards.indexOf(QLatin1Char(':')));
    k.cels = vards.mid(vards.indexOf(QLatin1Char(':')) + 1);
    db::ConnectParams darba = merkis.params();
    darba.password = katalogs.password;
    SinhronizacijasOpcijas o = PavadzimjuOpcijas();
    o.meginajumi = 3;
    QStringList s;
    int meginajumi = 0;
    const bool izdevas = SinhronizetIerakstu(
        k, darba, testlib::administrators(), o,
        [&](const QString& t) {
            s << t;
            if (t.startsWith(QStringLiteral("O_PAVOUT 2 "))) serveris.Apturet();
        },
        [](int) { return true; }, meginajumi);
    EXPECT_FALSE(izdevas);
    EXPECT_EQ(meginajumi, 3);
    EXPECT_EQ(
        s.filter(QStringLiteral("Pieslēgšanās mēģinājums ")),
        (QStringList{QStringLiteral("Pieslēgšanās mēģinājums 1"), QStringLiteral("Pieslēgšanās mēģinājums 2"),
                     QStringLiteral("Pieslēgšanās mēģinājums 3")}));
    EXPECT_EQ(s.last(), QStringLiteral("Neizdevās pieslēgties datu bāzei ") + vards);
    db::Connection& m = merkis.conn();
    EXPECT_EQ(db::scalar<int>(m, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);
    EXPECT_EQ(db::scalar<int>(m, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")), 0);
    auto a = avots.connect();
    EXPECT_EQ(db::scalar<int>(m, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")),
              db::scalar<int>(*a, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")));
}

// The pass as a second workstation of its own: killed by the test below while it writes, or started
// with another at once (then it prints what became of it).
TEST(SinhronizacijasParrauksana, Berns) {
    const QStringList d = qEnvironmentVariable("ZOVADE_SINHRONIZACIJA_BERNS").split(QLatin1Char('|'));
    if (d.size() != 2) GTEST_SKIP() << "a workstation of the kill and two-workstation tests";
    db::ConnectParams p;
    p.charset = QStringLiteral("UTF8");
    p.database = d[0];
    auto no = db::Connection::attach(p);
    p.database = d[1];
    auto uz = db::Connection::attach(p);
    const bool vienlaicigi = testlib::VienlaicigiBerni::gaidit();
    SinhronizacijasOpcijas o = PavadzimjuOpcijas();
    o.lietotajs = QStringLiteral("BERNS");
    try {
        SinhronizetPasu(
            *no, *uz, testlib::administrators(), o, [](const QString&) {}, [](int) { return true; });
    } catch (const core::Error& e) {
        printf("ATTEIKTS %s\n", e.message().toUtf8().constData());
        fflush(stdout);
        return;
    }
    printf("PADARITS\n");
    fflush(stdout);
    if (!vienlaicigi) ADD_FAILURE() << "the run was not killed";
}

namespace {

// The demonstration firm's client SIA Skola Plus merged into Kafejnīca Rīts, as a clerk merges them.
void ApvienotKlientus(db::Connection& c) {
    const QString nr = QStringLiteral("SELECT ISN FROM N_KLIENT WHERE GNOS = '%1'");
    const int skola = db::scalar<int>(c, nr.arg(QStringLiteral("SIA Skola Plus"))),
              kafejnica = db::scalar<int>(c, nr.arg(QStringLiteral("Kafejnīca Rīts")));
    ASSERT_GT(skola, 1);
    ASSERT_GT(kafejnica, 1);
    ASSERT_GT(
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT = %1").arg(skola)),
        0);
    Apvienot(c, c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, ApvienosanasVeids::Klients, skola,
             kafejnica, {});
    c.shared().commit();
}

// A source firm and two targets with keys far from the source's.
struct SinhronizacijasPari {
    SinhronizacijasPari() {
        {
            auto c = avots.connect();
            schema::fillDemo(*c);
            c->shared().commit();
        }
        for (const testlib::TestDatabase* t : {&partraukts, &pilns}) {
            auto c = t->connect();
            for (const QString& tabula : AtslegasKarte::Tabulas())
                c->executeImmediate(QStringLiteral("SET GENERATOR %1GEN TO 700000").arg(tabula));
        }
    }
    QList<std::pair<QString, QString>> Berns(const testlib::TestDatabase& uz) const {
        return {{QStringLiteral("ZOVADE_SINHRONIZACIJA_BERNS"), avots.path() + QLatin1Char('|') + uz.path()}};
    }
    void Pase(const testlib::TestDatabase& uz) const {
        auto a = avots.connect();
        auto c = uz.connect();
        SinhronizetPasu(
            *a, *c, testlib::administrators(), PavadzimjuOpcijas(), [](const QString&) {},
            [](int) { return true; });
    }
    // The pass into `partraukts` killed once it wrote `n` ledger rows.
    void NogalinatPec(int n) const {
        auto c = partraukts.connect();
        testlib::apturetRakstot(*c, QStringLiteral("O_KUSTIBU_MENESI"), "INSERT", n);
        testlib::NogalinamsBerns berns(QStringLiteral("SinhronizacijasParrauksana.Berns"), Berns(partraukts));
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*c) >= n; }, 240000))
            << berns.izvade();
        c->executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
        c->shared().commit();
    }
    // The target holds what the source holds, keys aside, and its stock equals its rebuild.
    void KaPilns(const testlib::TestDatabase& uz) const {
        auto p = uz.connect();
        auto v = pilns.connect();
        EXPECT_EQ(Atskiras(Dokumenti(*p), Dokumenti(*v)), QStringList());
        for (const char* t : {"N_DEPART", "N_PRGRUP", "N_KLIENT", "N_KLPREC"})
            EXPECT_EQ(Identitates(*p, t), Identitates(*v, t)) << t;
        EXPECT_EQ(testlib::tekAtlikumi(*p).size(), testlib::tekAtlikumi(*v).size());
        EXPECT_GT(testlib::tekAtlikumi(*p).size(), 0);
        testlib::atlikumiKaParbuve(*p);
    }
    testlib::TestDatabase avots, partraukts, pilns;
};

} // namespace

// A pass killed inside a kind at a tenth, half and nine tenths of its ledger writes, then run again in
// the first mode, ends as an uninterrupted pass (documents, classifiers, current stock equal to its
// rebuild); the engine finds nothing a kill of any other writer leaves; a further pass changes nothing.
TEST(SinhronizacijasParrauksana, AKilledRunRerunEndsAsAnUninterruptedOne) {
    int visi = 0;
    {
        SinhronizacijasPari p;
        auto c = p.pilns.connect();
        testlib::apturetRakstot(*c, QStringLiteral("O_KUSTIBU_MENESI"), "INSERT", -1);
        p.Pase(p.pilns);
        visi = testlib::apturetasRindas(*c);
    }
    ASSERT_GT(visi, 20);
    for (int procenti : {10, 50, 90}) {
        SCOPED_TRACE(procenti);
        SinhronizacijasPari p;
        p.Pase(p.pilns);
        p.NogalinatPec(visi * procenti / 100);
        EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(p.partraukts.path()), "");
        p.Pase(p.partraukts);
        p.KaPilns(p.partraukts);
        auto c = p.partraukts.connect();
        const testlib::TabuluNospiedums pec = Nospiedums(*c);
        p.Pase(p.partraukts);
        EXPECT_EQ(testlib::atskiribas(pec, Nospiedums(*c)), QStringList());
    }
}

// The pass after a client merge in the source, killed half-way through its ledger writes and run again,
// ends as the uninterrupted pass: the merged client's waybills changed in place, none of them twice.
TEST(SinhronizacijasParrauksana, AKilledPassAfterAClientMergeRerunEndsAsAnUninterruptedOne) {
    SinhronizacijasPari p;
    p.Pase(p.pilns);
    p.Pase(p.partraukts);
    ApvienotKlientus(*p.avots.connect());
    int visi = 0;
    {
        auto c = p.pilns.connect();
        testlib::apturetRakstot(*c, QStringLiteral("O_KUSTIBU_MENESI"), "INSERT", -1);
        p.Pase(p.pilns);
        visi = testlib::apturetasRindas(*c);
        c->executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
        c->shared().commit();
    }
    ASSERT_GT(visi, 4);
    p.NogalinatPec(visi / 2);
    EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(p.partraukts.path()), "");
    p.Pase(p.partraukts);
    p.KaPilns(p.partraukts);
    auto c = p.partraukts.connect();
    auto a = p.avots.connect();
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
              db::scalar<int>(*a, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")));
}

// Two workstations starting one pass into one firm at once: one copies, the other is told who does and
// copies nothing, so every document arrives once.
TEST(SinhronizacijasParrauksana, TwoWorkstationsAtOnceCopyOnce) {
    SinhronizacijasPari p;
    p.Pase(p.pilns);
    {
        auto c = p.partraukts.connect();
        testlib::VienlaicigiBerni::aizturetPirmo(*c, QStringLiteral("O_KUSTIBU_MENESI"));
    }
    testlib::VienlaicigiBerni berni(QStringLiteral("SinhronizacijasParrauksana.Berns"),
                                    p.Berns(p.partraukts));
    const QStringList izvades = berni.palaist();
    EXPECT_EQ(izvades.filter(QStringLiteral("PADARITS")).size(), 1) << izvades.join('\n').toStdString();
    EXPECT_EQ(izvades.filter(QStringLiteral("ATTEIKTS Šo darbu pašlaik veic cita darba vieta (BERNS, kopš "))
                  .size(),
              1)
        << izvades.join('\n').toStdString();
    p.KaPilns(p.partraukts);
}

// The same after a client merge in the source: the two workstations' pass changes the merged client's
// waybills once, and none arrives twice.
TEST(SinhronizacijasParrauksana, TwoWorkstationsAtOnceAfterAClientMerge) {
    SinhronizacijasPari p;
    p.Pase(p.pilns);
    p.Pase(p.partraukts);
    ApvienotKlientus(*p.avots.connect());
    p.Pase(p.pilns);
    {
        auto c = p.partraukts.connect();
        testlib::VienlaicigiBerni::aizturetPirmo(*c, QStringLiteral("O_KUSTIBU_MENESI"));
    }
    testlib::VienlaicigiBerni berni(QStringLiteral("SinhronizacijasParrauksana.Berns"),
                                    p.Berns(p.partraukts));
    const QStringList izvades = berni.palaist();
    EXPECT_EQ(izvades.filter(QStringLiteral("PADARITS")).size(), 1) << izvades.join('\n').toStdString();
    p.KaPilns(p.partraukts);
    auto c = p.partraukts.connect();
    auto a = p.avots.connect();
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
              db::scalar<int>(*a, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")));
}

// A department or agent the source names but lacks is counted for the question as a client or goods
// item is; a reference to nothing (an empty agent) is not.
TEST_F(SinhronizacijaDati, UnresolvedDepartmentsAndAgentsAreAskedAbout) {
    for (const char* sql :
         {"UPDATE O_PARPAV SET ISNODALAUZ = 99999 WHERE ISN = (SELECT MIN(ISN) FROM O_PARPAV)",
          "UPDATE O_PASPAV SET ISAGENTS = 99998 WHERE ISN = (SELECT MIN(ISN) FROM O_PASPAV)",
          "UPDATE O_PASPAV SET ISAGENTS = NULL WHERE ISN <> (SELECT MIN(ISN) FROM O_PASPAV)"})
        db::Query(avots.conn(), QString::fromUtf8(sql)).exec();
    avots.conn().shared().commitRetaining();
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    o.sanemsana = o.izrakstisana = o.atlikumi = o.atgriezt = o.apmaksas = o.parcenosana = o.specCenas = false;
    QList<int> jautats;
    SinhronizetPasu(
        avots.conn(), merkis.conn(), testlib::administrators(), o, [](const QString&) {},
        [&](int n) {
            jautats << n;
            return false;
        });
    EXPECT_EQ(jautats, (QList<int>{1, 1}));
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")), 0);
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 0);
}

// Two sites grown from one firm: receiving and then sending every kind leaves both with the same
// documents, the working site's own going out to the catalogue; run again, neither changes.
TEST_F(SinhronizacijaDati, ReceivingAndSendingLeavesBothWithTheSameDocuments) {
    testlib::TestDatabase darba;
    schema::fillDemo(darba.conn());
    db::Connection& d = darba.conn();
    db::Query(d, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Tikai šeit')")).exec();
    db::Query(d,
              QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) SELECT "
                             "'02.01.2026', 'S-1', MAX(ISN), (SELECT MAX(ISN) FROM N_DEPART) FROM N_KLIENT"))
        .exec();
    // and one catalogue waybill, settled by nothing, the working site lacks
    const qint64 trukst = db::scalar<qint64>(
        d, QStringLiteral(
               "SELECT MIN(ISN) FROM O_PAVOUT P WHERE NOT EXISTS (SELECT 1 FROM O_APMPAV A WHERE "
               "A.ISPAVADZ = P.ISN) AND NOT EXISTS (SELECT 1 FROM O_ATGSADAL S WHERE S.ISPAVADZ = P.ISN)"));
    for (const char* sql :
         {"DELETE FROM O_PRCOUT WHERE ISPAVOUT = :P", "DELETE FROM O_PAVOUT WHERE ISN = :P"})
        db::Query(d, QString::fromUtf8(sql)).setParam(u"P", trukst).exec();
    d.shared().commitRetaining();
    KatalogaIeraksts k;
    k.sinhronizet = true;
    k.cels = avots.path();
    SinhronizacijasOpcijas o = DokumentuOpcijas();
    o.apmainasVeids = 2;
    const auto sinhronizet = [&] {
        EXPECT_EQ(ProcessSagatavo(
                      k, darba.params(), testlib::administrators(), o, [](const QString&) {},
                      [](int) { return true; }),
                  1);
        avots.conn().shared().commitRetaining();
        d.shared().commitRetaining();
    };
    sinhronizet();
    const QStringList abas = Dokumenti(avots.conn());
    EXPECT_EQ(Atskiras(Dokumenti(d), abas), QStringList());
    EXPECT_EQ(abas.filter(QStringLiteral("|S-1|SIA Tikai šeit|")).size(), 1);
    const testlib::TabuluNospiedums a = Nospiedums(avots.conn()), m = Nospiedums(d);
    sinhronizet();
    EXPECT_EQ(testlib::atskiribas(a, Nospiedums(avots.conn())), QStringList());
    EXPECT_EQ(testlib::atskiribas(m, Nospiedums(d)), QStringList());
}

// The closing fold of the pass's stock sums reports in status lines, where the clerk's stop is heard: a
// stop there ends the pass with every kind kept and the stock equal to its rebuild, and the pass run
// again changes no document.
TEST_F(SinhronizacijaDati, AStopInTheClosingFoldKeepsTheKinds) {
    const SinhronizacijasOpcijas o = DokumentuOpcijas();
    bool apturets = false;
    EXPECT_THROW(SinhronizetPasu(avots.conn(), merkis.conn(), testlib::administrators(), o,
                                 [&](const QString& t) {
                                     statuss << t;
                                     if (t.startsWith(QStringLiteral("Salieku noliktavas kustību summas"))) {
                                         apturets = true;
                                         throw core::Cancelled();
                                     }
                                 }),
                 core::Cancelled);
    merkis.conn().shared().commitRetaining();
    ASSERT_TRUE(apturets) << statuss.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Atskiras(Dokumenti(merkis.conn()), Dokumenti(avots.conn())), QStringList());
    testlib::atlikumiKaParbuve(merkis.conn());
    const QStringList dokumenti = Dokumenti(merkis.conn());
    Pase(o);
    EXPECT_EQ(Dokumenti(merkis.conn()), dokumenti);
    testlib::atlikumiKaParbuve(merkis.conn());
}

// A client merged into another in the source after its waybills were sent: the next run finds each sales
// waybill by its date, series and number and gives it the new client, never a second copy, and the
// target's stock stays its rebuild.
TEST_F(SinhronizacijaDati, AMergedClientsWaybillsAreChangedNotAddedAgain) {
    Pase(DokumentuOpcijas());
    const QStringList pirms = Dokumenti(merkis.conn());
    ApvienotKlientus(avots.conn());
    const int pavadzimes = Skaits(avots.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));

    Pase(DokumentuOpcijas());
    EXPECT_EQ(Skaits(merkis.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), pavadzimes);
    EXPECT_EQ(Atskiras(Dokumenti(merkis.conn()).filter(QStringLiteral("O_PAVOUT|")),
                       Dokumenti(avots.conn()).filter(QStringLiteral("O_PAVOUT|"))),
              QStringList());
    EXPECT_NE(Dokumenti(merkis.conn()), pirms);
    testlib::atlikumiKaParbuve(merkis.conn());
}
