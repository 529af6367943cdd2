#include "tests/documents/parvietosana/ParvVide.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/core/Error.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFileInfo>

#include <QFile>

namespace {

class ParvImportiTest : public ParvVide {
protected:
    void TearDown() override {
        rakstitaji::Preces() = {};
        ParvVide::TearDown();
    }
    // the writer finds and creates goods through the goods object, as the program wires it
    void precuObjekts() {
        const auto rinda = [](const TN_KlprecInfo& p) {
            rakstitaji::RindasPrece r;
            r.ISN = p.ISN;
            r.NODOKLIS = p.NODOKLIS;
            r.ISSERTIF1 = p.ISSERTIF1;
            r.ARTIKULS = p.ARTIKULS;
            return r;
        };
        auto& a = rakstitaji::Preces();
        a.pecIsn = [this, rinda](db::Connection&, int isn) { return rinda(TN_KlprecInfo(c(), d, d, isn)); };
        a.pecTeksta = [this, rinda](db::Connection&, const QString& t, int veids) {
            return rinda(TN_KlprecInfo(c(), d, d, t, veids));
        };
        a.pecDiviemArtikuliem = [this, rinda](db::Connection&, const QString& a1, const QString& a2,
                                              int veids) {
            return rinda(TN_KlprecInfo(c(), d, d, a1, a2, veids));
        };
        a.ievietot = [this, rinda](db::Connection&, const Lietotajs&, const rakstitaji::JaunaPrece& j) {
            TN_KlprecInfo p(c(), d, d, 0);
            p.ARTIKULS = j.ARTIKULS;
            p.ARTIKULS2 = j.ARTIKULS2;
            p.GNOS = j.GNOS;
            p.MERVIENIBA = j.MERVIENIBA;
            p.NODOKLIS = j.NODOKLIS;
            p.IevietotPreci();
            return rinda(p);
        };
    }
    QString darbaGramata(testlib::TempDir& dir) {
        const QString cels = dir.file(QStringLiteral("PAVADZIMES.XLSX"));
        office::XlsxWriter x(cels);
        const QVector<QVector<QVariant>> galvas = {{"ISN", "DATUMS", "NR_PAVADZ"},
                                                   {7, "10.12.2026", "XP-1"},
                                                   {8, "10.12.2026", "XP-1"},
                                                   {9, "11.12.2026", "XP-2"}};
        const QVector<QVector<QVariant>> rindas = {
            {"ISPAVADZ", "ARTIKULS", "GNOS", "NODOKLIS", "MERVIENIBA", "DAUDZUMS", "PARD_CENA"},
            {7, "ART1", "P", 21, "gab", 2, 1.5},
            {7, "JAUNA", "Jauna prece", 21, "kg", 1, 3},
            {8, "ART1", "P", 21, "gab", 5, 1},
            {9, "ART1", "P", 21, "gab", 1, 1}};
        EXPECT_TRUE(x.addSheet(QStringLiteral("HEAD1")));
        for (const auto& r : galvas)
            EXPECT_TRUE(x.writeRow(r));
        EXPECT_TRUE(x.addSheet(QStringLiteral("DETAIL1")));
        for (const auto& r : rindas)
            EXPECT_TRUE(x.writeRow(r));
        EXPECT_TRUE(x.close());
        return cels;
    }
    QStringList parvietojumi() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT H.NR_PAVADZ, K.ARTIKULS, L.DAUDZUMS, L.PARD_CENA FROM O_PARPAV H JOIN "
                             "O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE "
                             "H.NR_PAVADZ STARTING WITH 'XP' ORDER BY L.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.field(0).asString(), q.field(1).asString())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble());
        return r;
    }
};

TEST_F(ParvImportiTest, BarLinesRead) {
    const struct {
        const char* rinda;
        const char* artikuls;
        double daudzums;
    } cases[] = {
        {"ABCDEFA,xx,K45,12\r\n", "K45", 12},     // a kind field: the article is one further
        {"ABCDEFB,xx, K46 ,2.5,9\n", "K46", 2.5}, // fields after the quantity are left out
        {"ABCDEFG,K47,3,5\r", "K47", 3},          // a CR alone ends a line too
        {"ABCDEFG,K48,12,5\n", "K48", 12},        // the price field follows
        {"ABCDEFG,K49, 12,5 \n", "K49", 12},      {"ABCDEFA,x,K50,12,5\n", "K50", 12},
        {"ABCDEFA,x,K51,0,25\n", "K51", 0},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.rinda);
        const ParvBarFails r = ParvLasitBar(QByteArray(x.rinda), QStringLiteral("/m/MIRDEX.BAR"));
        ASSERT_EQ(r.Rindas.size(), 1u);
        EXPECT_EQ(r.Rindas[0].Artikuls, QString::fromLatin1(x.artikuls));
        EXPECT_EQ(r.Rindas[0].Daudzums, x.daudzums);
        EXPECT_EQ(r.Rindas[0].Baiti, QByteArray(x.rinda));
        EXPECT_EQ(r.Bridinajums, QString());
    }
    // the bar module writes its quantities with either mark
    EXPECT_EQ(ParvLasitBar("ABCDEFA,x,K50,12.5\n", QStringLiteral("M.BAR")).Rindas[0].Daudzums, 12.5);
    EXPECT_EQ(ParvLasitBar("ABCDEFA,x,K50,12,5\n", QStringLiteral("M.BAR")).Rindas[0].Daudzums, 12);
    EXPECT_EQ(ParvLasitBar("ABCDEFC,K50,12,5\n", QStringLiteral("M.BAR")).Rindas[0].Daudzums, 12);
    EXPECT_EQ(ParvLasitBar("ABCDEFC,K50,0,5\n", QStringLiteral("M.BAR")).Rindas[0].Daudzums, 0);
    // an overlong line is read in pieces of 249
    const QByteArray gabali = "000001C,K1,1" + QByteArray(249 - 12, ' ') + "000001C,K2,2\r\n";
    const ParvBarFails gara = ParvLasitBar(gabali, QStringLiteral("M.BAR"));
    ASSERT_EQ(gara.Rindas.size(), 2u);
    EXPECT_EQ(gara.Rindas[0].Teksts.size(), 249);
    EXPECT_EQ(gara.Rindas[1].Baiti, QByteArray("000001C,K2,2\r\n"));
    EXPECT_EQ(gara.Rindas[1].Rinda, 1);
}

// What no scanner writes is refused whole, naming the file and the line; a file that ends inside a
// line keeps the whole lines before it (each stands alone) and says which one it left out.
TEST_F(ParvImportiTest, BarValuesRefusedWithTheirLine) {
    const struct {
        QByteArray faila;
        const char* teksts; // in the message
    } cases[] = {
        {"000001C,ART1,1\r\n000001C,ART1,1e308\r\n", "MIRDEX.BAR 2. rindā: daudzums \"1e308\" nav skaitlis"},
        {"000001C,ART1,1\r\n000001C,ART1,1000000000000\r\n",
         "MIRDEX.BAR 2. rindā: daudzums 1000000000000 ir ārpus"},
        {"000001C,ART1,NaN\r\n", "MIRDEX.BAR 1. rindā: daudzums \"NaN\" nav skaitlis"},
        {"000001C,ART1,inf\r\n", "MIRDEX.BAR 1. rindā: daudzums \"inf\" nav skaitlis"},
        {"000001C,ART1,divi\r\n", "MIRDEX.BAR 1. rindā: daudzums \"divi\" nav skaitlis"},
        {"000001C,ART1,1.2.3\r\n", "MIRDEX.BAR 1. rindā: daudzums \"1.2.3\" nav skaitlis"},
        {"000001C,ART1,31.02.2026\r\n", "MIRDEX.BAR 1. rindā: daudzums \"31.02.2026\" nav skaitlis"},
        {"000001C,ART1,1\r\n000001C,,1\r\n", "MIRDEX.BAR 2. rindā: nav preces artikula"},
        {"000001C,ART1\r\n", "MIRDEX.BAR 1. rindā: nav daudzuma"},
        {QByteArray("000001C,ART1,1\r\nPK\x03\x04\x00garbage\r\n", 30),
         "MIRDEX.BAR 2. rindā: fails ir nepilnīgs vai nav skenera .BAR formātā"},
        {"0", "MIRDEX.BAR 1. rindā: fails ir nepilnīgs vai nav skenera .BAR formātā"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.faila.toStdString());
        try {
            ParvLasitBar(x.faila, QStringLiteral("/skeneris/MIRDEX.BAR"));
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(x.teksts))) << e.message().toStdString();
        }
    }
    const ParvBarFails cirsts =
        ParvLasitBar("000001C,ART1,1\r\n000001C,ART1,2\r\n000001C,ART1,3", QStringLiteral("M.BAR"));
    EXPECT_EQ(cirsts.Rindas.size(), 2u);
    EXPECT_TRUE(cirsts.Bridinajums.startsWith(QStringLiteral("Fails M.BAR beidzas 3. rindas vidū")))
        << cirsts.Bridinajums.toStdString();
    EXPECT_TRUE(cirsts.Bridinajums.contains(QStringLiteral("ielasītas 2 rindas")));
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named.
TEST_F(ParvImportiTest, BarHostileFilesRefused) {
    testlib::TempDir dir;
    QByteArray laba = "000001C,ART0,1\r\n"; // the cut falls inside a line
    for (int i = 0; i < 200; ++i)
        laba += "000001A,OP1,ART1," + QByteArray::number(i % 7 + 1) + "\r\n";
    const QString fails = dir.file(QStringLiteral("SKENERIS.BAR"));
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, fails, [](const QString& cels) {
            try {
                return ParvLasitBarFailu(cels).Bridinajums;
            } catch (const core::Error& e) {
                return e.message();
            }
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("SKENERIS.BAR"));
    }
    // a file of the largest size taken, all line ends, stays within the memory too
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4 << 20, '\r'));
    }
    const testlib::ChildRead r =
        testlib::readInChild([&] { return QString::number(ParvLasitBarFailu(fails).Rindas.size()); });
    EXPECT_TRUE(r.exited);
    EXPECT_LT(r.peakMb, 200);
    EXPECT_LT(r.cpuSeconds, 5.0);
}

// A file with and without the kind field, an unmatched article and an overlong line: matched lines
// move stock like typed lines, the unmatched ones land in NEIEGAJA.BAR unchanged (again on a second
// import). A file with one bad line, one that is too large and one cut inside a line: the first two
// write nothing, the cut one its whole lines, each with a message naming the file.
TEST_F(ParvImportiTest, BarFileImport) {
    testlib::TempDir dir;
    const int t = galva();
    commit();
    const QString fails = dir.file(QStringLiteral("MIRDEX.BAR"));
    const QByteArray neatrasta = "000001C,NAV-TADA,1\r\n";
    const QByteArray gara = "000001C,NAV-1,1" + QByteArray(249 - 15, ' ') + "000001C,NAV-2,1\r\n";
    const auto rakstit = [&](const QByteArray& baiti) {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(baiti);
    };
    rakstit("000001A,x,ART1,2\r\n000001C,ART1,1,5\r\n" + neatrasta + gara);
    const ParvBarIznakums iz = ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails);
    EXPECT_EQ(iz.Zinojums, QString());
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_DOUBLE_EQ(atlikums(P, B), 3);
    EXPECT_EQ(skaitlis(QStringLiteral(
                  "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PARPRC'")),
              2);
    const QByteArray neiegaja = neatrasta + gara.left(249) + "000001C,NAV-2,1\r\n";
    QFile n(dir.file(QStringLiteral("NEIEGAJA.BAR")));
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_EQ(n.readAll(), neiegaja);
    n.close();
    ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails);
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_TRUE(n.readAll().endsWith(neiegaja + neiegaja));
    n.close();
    saskanoti();

    const auto rindas = [&] {
        return skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"), {{"H", t}});
    };
    const double pirms = rindas();
    const qint64 neiegajaPirms = QFileInfo(n).size();
    rakstit("000001C,ART1,1\r\n" + neatrasta + "000001C,ART1,1e308\r\n");
    EXPECT_TRUE(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails)
                    .Zinojums.startsWith(QStringLiteral("Failā MIRDEX.BAR 3. rindā: daudzums \"1e308\"")));
    ASSERT_TRUE(testlib::sparseFile(fails, qint64(5) << 20, "000001C,ART1,1\r\n"));
    EXPECT_TRUE(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails)
                    .Zinojums.contains(QStringLiteral("MIRDEX.BAR")));
    rakstit("");
    EXPECT_EQ(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails).Zinojums,
              QStringLiteral("Failā MIRDEX.BAR nav nevienas rindas: nekas nav ielasīts."));
    EXPECT_EQ(rindas(), pirms);
    EXPECT_EQ(QFileInfo(n).size(), neiegajaPirms);
    // the hostile files (but the cut one, whose whole lines stand alone) write nothing either
    for (const testlib::HostileFile& h : testlib::hostileFiles("000001C,ART1,1\r\n000001C,ART1,22\r\n")) {
        if (h.size > 0 || h.lineBytes > 0 || QByteArray(h.what) == "nepilns") continue;
        rakstit(h.bytes);
        EXPECT_TRUE(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails)
                        .Zinojums.contains(QStringLiteral("MIRDEX.BAR")))
            << h.what;
    }
    EXPECT_EQ(rindas(), pirms);
    rakstit("000001C,ART1,1\r\n000001C,ART1,2");
    const ParvBarIznakums cirsts = ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails);
    EXPECT_EQ(cirsts.Ievietotas, 1);
    EXPECT_TRUE(cirsts.Zinojums.startsWith(QStringLiteral("Fails MIRDEX.BAR beidzas 2. rindas vidū")));
    EXPECT_EQ(rindas(), pirms + 1);

    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'T' WHERE ISN = :H"), {{"H", t}});
    EXPECT_EQ(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails).Zinojums,
              QStringLiteral("Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!"));
    EXPECT_EQ(ParvImportetBar(d, ParvRinduGalva(d, 0), d.LietotajaVards, fails).Zinojums,
              QStringLiteral("Sākumā jāizveido dokumena galva !!!"));
    QFile::remove(fails);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'F' WHERE ISN = :H"), {{"H", t}});
    EXPECT_TRUE(ParvImportetBar(d, ParvRinduGalva(d, t), d.LietotajaVards, fails)
                    .Zinojums.contains(QStringLiteral("MIRDEX.BAR")));
}

// A hand-made workbook of transfers: a head of a date and number already read is passed over with its
// lines; new goods come through the goods object; a second import adds nothing. A user who may not
// create goods gets that line listed instead.
TEST_F(ParvImportiTest, WorkbookOfTransfers) {
    precuObjekts();
    testlib::TempDir dir;
    const QString fails = darbaGramata(dir);
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TTTT");
    ParvXlsxIznakums iz =
        ParvImportetXlsx(d, d.LietotajaDati(), LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas));
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_EQ(iz.Atteiktas, QStringList{"XP-1 JAUNA: prece nav atrasta"});
    EXPECT_EQ(parvietojumi(), QStringList({"XP-1 ART1 2 1.5", "XP-2 ART1 1 1"}));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'JAUNA'")), 0);

    izpildit(QStringLiteral("DELETE FROM O_PARPRC"));
    izpildit(QStringLiteral("DELETE FROM O_PARPAV"));
    d.LietotajaVards = QStringLiteral("ADMIN");
    iz = ParvImportetXlsx(d, d.LietotajaDati(), LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas));
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_EQ(parvietojumi(), QStringList({"XP-1 ART1 2 1.5", "XP-1 JAUNA 1 3", "XP-2 ART1 1 1"}));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'JAUNA'")), 1);
    EXPECT_EQ(ParvImportetXlsx(d, d.LietotajaDati(), LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas))
                  .Ievietotas,
              0);
    EXPECT_EQ(parvietojumi().size(), 3);
    // a sales waybill's workbook needs its client columns; a transfer's does not
    EXPECT_THROW(LasitPavadzimesXlsx(fails), core::Error);
}

} // namespace
