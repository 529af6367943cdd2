#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>

namespace {

const char* const dsDb = "ZV_IZR_DARBSTACIJA_DB";
const char* const dsParole = "ZV_IZR_DARBSTACIJA_PAROLE";
const char* const dsPavadzime = "ZV_IZR_DARBSTACIJA_PAV";
constexpr int dsSkaits = 60;

// A new waybill of department 101 and client 401 under that number, saved; `dati`'s list is opened
// first. Returns the stored key.
qint64 dsSaglabat(TMainFormDati& sesija, TIzrakstisanaDati& dati, const PZNumurs& n, bool piedavats,
                  const PZNumuraJautajums& jautat) {
    if (!dati.O_PAVADZ.active()) {
        IzrakstFiltrs f;
        int lapa = 1;
        dati.MakeO_PAVADZSQL(f, {}, lapa, {}, 0, false, {});
    }
    JaunaGalva g;
    g.Nodala = 101;
    g.Datums = QDate(2024, 5, 2);
    g.Numurs = n.Numurs;
    g.Serija = n.Serija;
    g.NumursPiedavats = piedavats;
    g.Lietotajs = QStringLiteral("ADMIN");
    dati.JaunaPavadzime(g);
    dati.O_PAVADZ.field(u"ISKLIENT").setValue(401);
    GalvasSakums s;
    s.Nodala = 101;
    return dati.SaglabatGalvu(sesija, s, QStringLiteral("ADMIN"), true,
                              jautat ? dati.NumuraJautajums(jautat) : jautat);
}

// A child workstation: starts and saves waybills numbered from department 101's first counter.
class IzrSkaititajaBerns : public BernaDarbstacija {
public:
    IzrSkaititajaBerns() : BernaDarbstacija(dsDb, dsParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        TIzrakstisanaDati dati(*d.ZOVADE_DB);
        for (int i = 0; i < dsSkaits; ++i) {
            int tek = 0;
            ASSERT_GT(dsSaglabat(d, dati, PieskirtPZNumuru(*d.ZOVADE_DB, d.LietotajaDati(), 2, 101, tek, {}),
                                 false, {}),
                      0);
        }
    }
};

// A child workstation: saves lines of goods 1001 of department 101 into its own waybill.
class IzrRinduBerns : public BernaDarbstacija {
public:
    IzrRinduBerns() : BernaDarbstacija(dsDb, dsParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        const QStringList k = qEnvironmentVariable(dsPavadzime).split(u',');
        RindasGalva g;
        g.Pavadzime = k.value(0).toLongLong();
        const int prece = k.value(1).toInt();
        g.Klients = 401;
        g.Nodala = 101;
        g.Datums = QDate(2024, 5, 2);
        g.Nelegaliz = QStringLiteral("F");
        RindasSaglabasana s;
        s.Lietotajs = QStringLiteral("ADMIN");
        for (int i = 0; i < dsSkaits; ++i) {
            RindasVertibas r = {{"ISPRECE", prece}, {"DAUDZUMS", 1.0}, {"CENA", 1.0}, {"NODOKLIS", 21.0}};
            try {
                SaglabatRindu(*d.ZOVADE_DB, d, d.LietotajaDati(), d.FirmasDati(), r, g, s);
            } catch (const core::Error&) {
                // a line refused after its attempts leaves nothing; the parent checks that
            }
        }
    }
};

// A child workstation: saves waybills numbered 1 to dsSkaits as typed; a number another one saved
// first is refused.
class IzrNumuruBerns : public BernaDarbstacija {
public:
    IzrNumuruBerns() : BernaDarbstacija(dsDb, dsParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        TIzrakstisanaDati dati(*d.ZOVADE_DB);
        for (int i = 1; i <= dsSkaits; ++i) {
            try {
                dsSaglabat(d, dati, PZNumurs{QString::number(i), {}}, false,
                           [] { return PZNumuraIzvele::NeSaglabat; });
            } catch (const core::Error&) {
                dati.O_PAVADZ.cancelPending();
            }
        }
    }
};

// A child workstation as a clerk on a new workstation works: each waybill takes the number the plain
// counter proposes (both children propose the same numbers) and is saved with it untouched; a number
// the other one took meanwhile must never reach the question.
class IzrPiedavatoBerns : public BernaDarbstacija {
public:
    IzrPiedavatoBerns() : BernaDarbstacija(dsDb, dsParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        TIzrakstisanaDati dati(*d.ZOVADE_DB);
        int tek = 0, jautats = 0;
        const PZNumuraJautajums jautat = [&] {
            ++jautats;
            return PZNumuraIzvele::NeSaglabat;
        };
        for (int i = 0; i < dsSkaits; ++i)
            ASSERT_GT(dsSaglabat(d, dati,
                                 PieskirtPZNumuru(*d.ZOVADE_DB, d.LietotajaDati(), 1, 101, tek,
                                                  QStringLiteral("ZV")),
                                 true, jautat),
                      0);
        EXPECT_EQ(jautats, 0);
    }
};

const bool dsSkaititajs = RegistretBernu<IzrSkaititajaBerns>(dsDb, "IzrDarbstacijaSkaititajs", "Save");
const bool dsPiedavatie = RegistretBernu<IzrPiedavatoBerns>(dsDb, "IzrDarbstacijaPiedavatie", "Save");
const bool dsNumuri = RegistretBernu<IzrNumuruBerns>(dsDb, "IzrDarbstacijaNumuri", "Save");
const bool dsRindas = RegistretBernu<IzrRinduBerns>(dsDb, "IzrDarbstacijaRindas", "Save");

void dsDivas(const QString& cels, const QString& parole, const QString& komplekts,
             const QStringList& pavadzimes = {}) {
    QProcess a, b;
    int i = 0;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(dsDb), cels);
        env.insert(QString::fromLatin1(dsParole), parole);
        env.insert(QString::fromLatin1(dsPavadzime), pavadzimes.value(i++));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + komplekts + ".*"});
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

// Department 101 with its first counter at 1, client 401, goods holding 1000 in the department,
// and two waybills: the goods' key and the waybills' keys.
struct DsDati {
    int Prece = 0;
    QStringList Pavadzimes; // "waybill,goods" for each child
};
DsDati dsSagatavot(db::Connection& c) {
    db::SaveScope save(c);
    const auto izpildit = [&c](const char* sql, const db::Params& p = {}) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParams(p);
        q.exec();
    };
    const auto ievietot = [&c](const char* sql, const db::Params& p = {}) {
        return int(db::insertReturning(c, QString::fromLatin1(sql) + QStringLiteral(" RETURNING ISN"), p));
    };
    izpildit("INSERT INTO N_DEPART (ISN, GNOS, OUTPZNR_1) VALUES (101, 'Nod', '1')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
    DsDati d;
    d.Prece = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS) VALUES ('P', 'P1', 21)");
    const int s =
        ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (101, '01.05.2024', 'F')");
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:S, :P, 1000, 1)",
             {{"S", s}, {"P", d.Prece}});
    for (const char* nr : {"A", "B"})
        d.Pavadzimes << QStringLiteral("%1,%2")
                            .arg(ievietot(
                                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) "
                                "VALUES (401, 101, '02.05.2024', :NR, 'F')",
                                {{"NR", QString::fromLatin1(nr)}}))
                            .arg(d.Prece);
    save.commit();
    return d;
}

// Each department number was given once and none was skipped; the counter stands after them.
void dsParbauditNumurus(db::Connection& c) {
    // the two waybills the lines test uses carry letters
    db::Query q(c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISNODALA = 101"));
    QSet<int> numuri;
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        bool ok = false;
        const int n = q.field(0).asString().trimmed().toInt(&ok);
        if (!ok) continue;
        numuri.insert(n);
        ++skaits;
    }
    EXPECT_EQ(skaits, 2 * dsSkaits);
    EXPECT_EQ(numuri.size(), 2 * dsSkaits);
    for (int i = 1; i <= 2 * dsSkaits; ++i)
        EXPECT_TRUE(numuri.contains(i)) << i;
    EXPECT_EQ(db::scalar<QString>(c, QStringLiteral("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN = 101")),
              QString::number(2 * dsSkaits + 1));
}

// Series ZV holds the numbers 1 to 2 * dsSkaits once each, as its numbers are written.
void dsParbauditSeriju(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE PZ_SERIJA = 'ZV'"));
    QSet<QString> numuri;
    int skaits = 0;
    for (q.open(); !q.eof(); q.next(), ++skaits)
        numuri.insert(q.field(0).asString());
    EXPECT_EQ(skaits, 2 * dsSkaits);
    for (int i = 1; i <= 2 * dsSkaits; ++i)
        EXPECT_TRUE(numuri.contains(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))) << i;
}

} // namespace

class IzrakstDarbstacijasTests : public BibliotekasVide {};

TEST_F(IzrakstDarbstacijasTests, TwoWorkstationsNumberFromOneDepartmentCounter) {
    dsSagatavot(c());
    dsDivas(tdb.path(), {}, QStringLiteral("IzrDarbstacijaSkaititajs"));
    c().shared().commitRetaining();
    dsParbauditNumurus(c());
}

TEST_F(IzrakstDarbstacijasTests, TwoWorkstationsSaveLinesOfOneGoodsItem) {
    const DsDati d = dsSagatavot(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(this->d), this->d.TRAN_APREKINS());
    dsDivas(tdb.path(), {}, QStringLiteral("IzrDarbstacijaRindas"), d.Pavadzimes);
    c().shared().commitRetaining();
    const int rindas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
    EXPECT_GT(rindas, 0);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(this->d, d.Prece, 101, QStringLiteral("F")), 1000 - rindas);
    const QStringList tagad = IzrKrajums(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(this->d), this->d.TRAN_APREKINS());
    EXPECT_EQ(tagad, IzrKrajums(c()));
    // the totals the database keeps agree with the lines
    for (const int p : {5001, 5002})
        EXPECT_NEAR(
            db::scalar<double>(c(), QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = %1").arg(p)),
            db::scalar<double>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = %1").arg(p)),
            0.001);
}

// Two workstations save the same typed numbers at once: the check under the range's lock just before
// the post lets each number through once.
TEST_F(IzrakstDarbstacijasTests, TwoWorkstationsNeverSaveOneNumberTwice) {
    dsSagatavot(c());
    dsDivas(tdb.path(), {}, QStringLiteral("IzrDarbstacijaNumuri"));
    c().shared().commitRetaining();
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ NOT IN ('A', "
                                            "'B')")),
        dsSkaits);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PAVOUT WHERE "
                                                  "NR_PAVADZ NOT IN ('A', 'B')")),
              dsSkaits);
}

// Two clerks save waybills with the numbers their workstations proposed at once: a number taken
// meanwhile by the other is replaced by the next free one of the series without a question, and the
// series stays gapless and unique.
TEST_F(IzrakstDarbstacijasTests, TwoWorkstationsTakeTheNextFreeNumberWithoutAsking) {
    dsSagatavot(c());
    dsDivas(tdb.path(), {}, QStringLiteral("IzrDarbstacijaPiedavatie"));
    c().shared().commitRetaining();
    dsParbauditSeriju(c());
}

// The same through the database server, as the workstations of a firm work.
TEST(IzrakstDarbstacijasServeris, NumbersAndLinesOfTwoWorkstations) {
    testlib::ServerDatabase serveris(QStringLiteral("izrakstisana"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    {
        auto c = db::Connection::attach(p);
        const DsDati d = dsSagatavot(*c);
        dsDivas(p.database, p.password, QStringLiteral("IzrDarbstacijaSkaititajs"));
        c->shared().commit();
        dsParbauditNumurus(*c);
        // no current-stock rows yet: the lines' movements build them
        dsDivas(p.database, p.password, QStringLiteral("IzrDarbstacijaRindas"), d.Pavadzimes);
        c->shared().commit();
        const int rindas = db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
        EXPECT_GT(rindas, 0);
        EXPECT_EQ(IzrKrajums(*c), QStringList{QStringLiteral("%1/101/F=%2").arg(d.Prece).arg(-rindas)});
    }
}

TEST(IzrakstDarbstacijasServeris, TwoWorkstationsTakeTheNextFreeNumberWithoutAsking) {
    testlib::ServerDatabase serveris(QStringLiteral("izrakstisana_piedavatie"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    dsSagatavot(*c);
    dsDivas(p.database, p.password, QStringLiteral("IzrDarbstacijaPiedavatie"));
    c->shared().commit();
    dsParbauditSeriju(*c);
}

TEST(IzrakstDarbstacijasServeris, TwoWorkstationsNeverSaveOneNumberTwice) {
    testlib::ServerDatabase serveris(QStringLiteral("izrakstisana_numuri"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    dsSagatavot(*c);
    dsDivas(p.database, p.password, QStringLiteral("IzrDarbstacijaNumuri"));
    c->shared().commit();
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PAVOUT")),
              dsSkaits + 2);
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), dsSkaits + 2);
}
