#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/EVeikalaIestatijumi.h"
#include "common/output/Excelexport.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "exchange/warehouse/VisionFaili.h"
#include "platform/core/CodePage.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/OuterFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QStringList kVisionIzvelne = {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                    QStringLiteral("Rubex automātiskie procesi")};

// A fixed-width record: each field put at its 1-based position, blanks between.
QString Ieraksts(std::initializer_list<std::pair<int, QString>> lauki) {
    QString r;
    for (const auto& [poz, teksts] : lauki) {
        if (r.size() < poz - 1) r += QString(poz - 1 - r.size(), u' ');
        r = r.left(poz - 1) + teksts + r.mid(poz - 1 + teksts.size());
    }
    return r;
}
QString Pa(const QString& t, int platums) {
    return t.leftJustified(platums, u' ');
}
QString Sk(const char* t) {
    return QString::fromLatin1(t).rightJustified(9, u' ');
}

QString IR(const char* datums, const char* artikuls, const char* q1, const char* q2) {
    return Ieraksts({{1, QStringLiteral("I")},
                     {2, QLatin1String(datums)},
                     {10, Pa(QLatin1String(artikuls), 30)},
                     {40, Sk(q1)},
                     {49, Sk(q2)}});
}
QString AD(const char* numurs, const char* kods, const char* datums, const char* artikuls, const char* q) {
    return Ieraksts({{1, QStringLiteral("A")},
                     {2, QLatin1String(numurs)},
                     {10, QLatin1String(kods)},
                     {42, QLatin1String(datums)},
                     {55, Pa(QLatin1String(artikuls), 30)},
                     {85, Sk(q)}});
}
QString FC(const QString& numurs, const char* statuss, const char* sanemts, const char* pavadz,
           const char* artikuls, const char* q) {
    return Ieraksts({{1, QStringLiteral("F")},
                     {2, Pa(numurs, 20)},
                     {30, QLatin1String(statuss)},
                     {131, QLatin1String(sanemts)},
                     {143, QLatin1String(pavadz)},
                     {155, Pa(QLatin1String(artikuls), 30)},
                     {194, Sk(q)}});
}
QString DR(const QString& numurs, const char* statuss, const char* datums, const char* artikuls,
           const char* q) {
    return Ieraksts({{1, QStringLiteral("D")},
                     {2, Pa(numurs, 20)},
                     {23, QLatin1String(statuss)},
                     {53, QLatin1String(datums)},
                     {65, Pa(QLatin1String(artikuls), 30)},
                     {104, Sk(q)}});
}

const char* const kBernaDb = "ZV_VISION_BERNA_DB";
const char* const kBernaMape = "ZV_VISION_BERNA_MAPE";
const char* const kBernaNodalas = "ZV_VISION_BERNA_NODALAS"; // department, warehouse, losses
const char* const kBernaZime = "ZV_VISION_BERNA_ZIME";

// The folder's run in a second workstation, held once a dispatch file is committed and before the
// file is deleted, where the test kills it.
class VisionBerns : public BernaDarbstacija {
public:
    VisionBerns() : BernaDarbstacija(kBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        const QStringList n = qEnvironmentVariable(kBernaNodalas).split(u',');
        ASSERT_EQ(n.size(), 3);
        VisionIestatijumi i;
        i.mape = qEnvironmentVariable(kBernaMape);
        i.nodala = n[0].toInt();
        i.noliktava = n[1].toInt();
        i.zudumi = n[2].toInt();
        RegistretPrecuAprekinus(d.LietotajaDati(), d.FirmasDati());
        RegistretPrecuSaites();
        SanemtVision(*d.ZOVADE_DB, d.LietotajaDati(), d.FirmasDati(), i, {}, [](const VisionPiegade&) {
            QFile zime(qEnvironmentVariable(kBernaZime));
            zime.open(QIODevice::WriteOnly);
            zime.close();
            for (;;)
                QThread::sleep(1);
        });
        ADD_FAILURE() << "the run was not held after its commit";
    }
};
const bool visionBernsRegistrets = RegistretBernu<VisionBerns>(kBernaDb, "VisionBerns", "Sanemt");

class VisionDiena : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // The import leaves a VISION folder whose path holds "FLG" alone, and the random names of the
        // temporary folders may spell it: the case's folder is made where its path cannot.
        // (the machine's temporary folder where the case's own already holds it)
        const QString kur = tmp.path().contains(QLatin1String("FLG"))
                                ? qEnvironmentVariable("ZOVADE_TEST_KOPIGA_TMPDIR", QDir::tempPath())
                                : tmp.path();
        for (int i = 0; i < 25 && (!visionMape || visionMape->path().contains(QLatin1String("FLG"))); ++i)
            visionMape = std::make_unique<QTemporaryDir>(QDir(kur).filePath(QStringLiteral("vision-XXXXXX")));
        ASSERT_TRUE(visionMape->isValid());
        ASSERT_FALSE(visionMape->path().contains(QLatin1String("FLG"))) << visionMape->path().toStdString();
        mape = visionMape->filePath(QStringLiteral("VISION"));
        QDir().mkpath(mape + QStringLiteral("/DATA/OUT"));
        nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
        noliktava =
            db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > %1").arg(nodala));
        zudumi = db::scalar<int>(
            c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > %1").arg(noliktava));
        p1 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        p2 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p1));
        p3 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p2));
        klients = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1"));
        // VA1 to VA3, sale prices 3, 4.5 and 6
        int i = 0;
        for (int p : {p1, p2, p3}) {
            ++i;
            exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'VA%1', PARDCENA1 = %2 WHERE ISN = %3")
                     .arg(i)
                     .arg((i + 1) * 1.5)
                     .arg(p));
        }
        exec(QStringLiteral("UPDATE N_ISI2 SET E_SHOP_ISNODALA_IN = %1").arg(nodala));
        c().shared().commitRetaining();
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\RubexAutoProcess"), true);
        r.writeString(QStringLiteral("VisionPath"), mape);
        r.writeInteger(QStringLiteral("VisionNoliktava"), noliktava);
        r.writeInteger(QStringLiteral("VisionZudumi"), zudumi);
    }
    void exec(const QString& sql) { db::Query(c(), sql).exec(); }
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    // A report of the warehouse into DATA/OUT. The first reports of each case are the contract with
    // VISION and are kept as fixtures (tests/exchange/warehouse/vision/), checked here byte for byte.
    void fails(const QString& vards, const QStringList& rindas) {
        QFile f(mape + QStringLiteral("/DATA/OUT/") + vards);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& r : rindas)
            f.write(core::toCp1257(r) + "\r\n");
        if (!fiksetie.isEmpty() && !fiksetieRedzeti.contains(vards)) {
            fiksetieRedzeti << vards;
            EXPECT_TRUE(testlib::matchesGolden(rindas.join(u'\n') + u'\n',
                                               QStringLiteral("tests/exchange/warehouse/vision/") + fiksetie +
                                                   QStringLiteral("/") + vards));
        }
    }
    QString fiksetie;
    QStringList fiksetieRedzeti;
    bool ir(const QString& vards) const { return QFile::exists(mape + QStringLiteral("/DATA/OUT/") + vards); }
    QStringList rindas(const QString& sql) {
        QStringList r;
        db::Query q(c(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList k;
            for (int i = 0; i < q.fieldCount(); ++i)
                k << q.field(i).asString();
            r << k.join(u'|');
        }
        return r;
    }
    QStringList atlikumi() {
        return rindas(QStringLiteral(
            "SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE ATLIKUMS <> 0 "
            "ORDER BY ISPRECE, ISNODALA, NELEGALIZ"));
    }
    // The current stock as the documents rebuild it equals what the import left.
    void atlikumiSaskan() {
        const QStringList pec = atlikumi();
        PrarekinatTekAtlikumus(c(), z->dati.TRAN_APREKINS());
        EXPECT_EQ(pec, atlikumi());
    }
    // An order with its lines (goods, quantity, price, discount); its key.
    int pasutijums(const QString& numurs, int veids,
                   std::initializer_list<std::tuple<int, double, double, double>> r,
                   const QString& komentars = {}, double pvn = 21) {
        const int isn = int(db::insertReturning(
            c(),
            QStringLiteral(
                "INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, ISNODALAUZ, ISAGENTS, "
                "PIEGADPIRCEJS, PVNSUMMA, KOMENTARS) VALUES ('01.03.2024', :NR, :K, :N, :U, 1, :V, :PVN, "
                ":KOM) RETURNING ISN"),
            {{QStringLiteral("NR"), numurs},
             {QStringLiteral("K"), klients},
             {QStringLiteral("N"), noliktava},
             {QStringLiteral("U"), nodala},
             {QStringLiteral("V"), veids},
             {QStringLiteral("PVN"), pvn},
             {QStringLiteral("KOM"), komentars}}));
        for (const auto& [prece, daudz, cena, atlaide] : r)
            exec(QStringLiteral(
                     "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (%1, %2, %3, "
                     "%4, %5)")
                     .arg(isn)
                     .arg(prece)
                     .arg(daudz)
                     .arg(cena)
                     .arg(atlaide));
        // the lines' triggers sum the order's VAT: the case wants its own
        exec(QStringLiteral("UPDATE O_PASPAV SET PVNSUMMA = %1 WHERE ISN = %2").arg(pvn).arg(isn));
        c().shared().commitRetaining();
        return isn;
    }
    TRubexAutoProcess* logs() {
        auto* h = Atvert<TRubexAutoProcess>(kVisionIzvelne);
        EXPECT_TRUE(h);
        return h;
    }

    std::unique_ptr<QTemporaryDir> visionMape;
    QString mape;
    int nodala = 0, noliktava = 0, zudumi = 0, p1 = 0, p2 = 0, p3 = 0, klients = 0;
};

} // namespace

// Stock balances and adjustments from the button: two balance files of one day go into one act
// (two lines for a record with both quantities, none for zero quantities or unknown goods), the
// adjustments become transfers between the two departments by their reason, a repeated one and
// an unknown reason are passed over; the data files go, the flag file stays, and a second run finds
// nothing to do.
TEST_F(VisionDiena, BalancesAndAdjustmentsFromTheButton) {
    fiksetie = QStringLiteral("atlikumi");
    fails(QStringLiteral("IR0001.TXT"), {IR("20250315", "VA1", "5", "3"), IR("20250315", "VA2", "0", "0"),
                                         IR("20250315", "NAV-TADA", "4", "0")});
    fails(QStringLiteral("IR0001.FLG"), {QStringLiteral("x")});
    fails(QStringLiteral("IR0002.TXT"), {IR("20250315", "VA2", "1.5", "-1")});
    fails(QStringLiteral("AD0001.TXT"),
          {AD("00000001", "AF", "20250316", "VA1", "2"), AD("00000001", "AF", "20250316", "VA1", "7"),
           AD("00000002", "AM", "20250316", "VA2", "1"), AD("00000003", "XX", "20250316", "VA3", "1")});
    const QStringList pirms = atlikumi();
    TRubexAutoProcess* h = logs();
    testlib::Window w = klerks.on(h);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    w.type(QStringLiteral("edVisionPath"), QString());
    w.press(QStringLiteral("btReceiveVISION"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīts VISION katalogs !!!"));
    EXPECT_TRUE(ir(QStringLiteral("IR0001.TXT")));
    w.type(QStringLiteral("edVisionPath"), mape);
    w.press(QStringLiteral("btReceiveVISION"));

    EXPECT_EQ(rindas(QStringLiteral(
                  "SELECT ISNODALA, DATUMS, NR_PAVADZ FROM O_PRATL_PAV WHERE NR_PAVADZ = 'VISION'")),
              QStringList{QStringLiteral("%1|15.03.2025|VISION").arg(nodala)});
    EXPECT_EQ(rindas(QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.PARD_CENA, L.ISSERTIF FROM O_PRATL_PRC "
                                    "L JOIN O_PRATL_PAV H ON H.ISN = "
                                    "L.ISPRATLPAV WHERE H.NR_PAVADZ = 'VISION' ORDER BY L.ISN")),
              (QStringList{QStringLiteral("%1|5|3|1").arg(p1), QStringLiteral("%1|3|3|1").arg(p1),
                           QStringLiteral("%1|1.5|4.5|1").arg(p2)}));
    EXPECT_EQ(
        rindas(QStringLiteral(
            "SELECT H.NR_PAVADZ, H.PASUT_NR, H.ISNODALANO, H.ISNODALAUZ, L.ISPRECE, L.DAUDZUMS, "
            "L.CENA, L.PRECKOMENT FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE "
            "H.DATUMS = '16.03.2025' ORDER BY H.NR_PAVADZ")),
        (QStringList{
            QStringLiteral("00000001|00000001|%1|%2|%3|2|0|Prece atrasta").arg(zudumi).arg(noliktava).arg(p1),
            QStringLiteral("00000002|00000002|%1|%2|%3|1|0|Prece pazaudēta")
                .arg(noliktava)
                .arg(zudumi)
                .arg(p2)}));
    const QStringList status = h->StatusaRindas();
    for (const char* gaidits :
         {"Preču atlikumi no IR0001.TXT", "Preču atlikumi no IR0002.TXT", "Preču korekcijas no AD0001.TXT",
          "Nezināms korekcijas iemesls 'XX' korekcijā Nr 00000003, nelasu"})
        EXPECT_TRUE(status.contains(QString::fromUtf8(gaidits))) << gaidits << "\n"
                                                                 << status.join(u'\n').toStdString();
    EXPECT_FALSE(ir(QStringLiteral("IR0001.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("IR0002.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("AD0001.TXT")));
    EXPECT_TRUE(ir(QStringLiteral("IR0001.FLG")));
    EXPECT_NE(atlikumi(), pirms);
    atlikumiSaskan();

    // Files already taken in and left behind (the program stopped before deleting) are only deleted.
    fails(QStringLiteral("AD0001.TXT"),
          {AD("00000001", "AF", "20250316", "VA1", "2"), AD("00000001", "AF", "20250316", "VA1", "7"),
           AD("00000002", "AM", "20250316", "VA2", "1"), AD("00000003", "XX", "20250316", "VA3", "1")});
    fails(QStringLiteral("IR0002.TXT"), {IR("20250315", "VA2", "1.5", "-1")});
    w.press(QStringLiteral("btReceiveVISION"));
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE "
                  "H.NR_PAVADZ = 'VISION'")),
              3);
    EXPECT_TRUE(h->StatusaRindas().contains(QStringLiteral("Fails IR0002.TXT jau ielasīts, tikai dzēšu")));
    EXPECT_FALSE(ir(QStringLiteral("IR0002.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("AD0001.TXT")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_NOLIKTAVAS_FAILI WHERE AVOTS = 'VISION'")), 3);
}

// A stop pressed while the folder is read ends the run at once between two files: the first taken in
// whole and gone, the others left for the next run, which takes them in once.
TEST_F(VisionDiena, AStopEndsTheRunBetweenWholeFiles) {
    fails(QStringLiteral("IR0001.TXT"), {IR("20250315", "VA1", "5", "3")});
    fails(QStringLiteral("IR0002.TXT"), {IR("20250315", "VA2", "1.5", "-1")});
    fails(QStringLiteral("AD0001.TXT"), {AD("00000021", "AF", "20250316", "VA1", "2")});
    TRubexAutoProcess* h = logs();
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edVisionPath"), mape);
    const auto ielasiti = [&] {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_NOLIKTAVAS_FAILI WHERE AVOTS = 'VISION'"));
    };
    {
        // the job's window shows at the first file and counts it twice
        testlib::CancelLateJob stop(3);
        w.press(QStringLiteral("btReceiveVISION"));
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    EXPECT_EQ(ielasiti(), 1);
    EXPECT_FALSE(ir(QStringLiteral("IR0001.TXT")));
    EXPECT_TRUE(ir(QStringLiteral("IR0002.TXT")));
    EXPECT_TRUE(ir(QStringLiteral("AD0001.TXT")));
    EXPECT_EQ(h->StatusaRindas().last(), QStringLiteral("Pārtraukts"))
        << h->StatusaRindas().join(u'\n').toStdString();
    w.press(QStringLiteral("btReceiveVISION"));
    EXPECT_EQ(ielasiti(), 3);
    EXPECT_FALSE(ir(QStringLiteral("IR0002.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("AD0001.TXT")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = '00000021'")), 1);
}

// A file that fails (a bad date, a quantity with the wrong decimal mark) leaves nothing of itself and
// stays for the next run; the files before it are kept and gone, the run ends with its message. A
// VISION folder whose own path holds FLG is left alone.
TEST_F(VisionDiena, AFailingFileWritesNothingAndStays) {
    fails(QStringLiteral("AD0001.TXT"), {AD("00000011", "AF", "20250316", "VA1", "2")});
    fails(QStringLiteral("AD0002.TXT"),
          {AD("00000012", "AF", "20250316", "VA1", "2"), AD("00000013", "AF", "2025x316", "VA1", "2")});
    fails(QStringLiteral("IR0001.TXT"), {IR("20250315", "VA1", "5", "3"), QString()});
    TRubexAutoProcess* h = logs();
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btReceiveVISION"));
    // the balance file's empty line has no date: the run stops at once
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().value(0).contains(QStringLiteral("IR0001.TXT")))
        << klerks.shown().value(0).toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PAV WHERE NR_PAVADZ = 'VISION'")), 0);
    EXPECT_TRUE(ir(QStringLiteral("IR0001.TXT")));
    EXPECT_TRUE(ir(QStringLiteral("AD0001.TXT")));

    fails(QStringLiteral("IR0001.TXT"), {IR("20250315", "VA1", "5", "3")});
    w.press(QStringLiteral("btReceiveVISION"));
    ASSERT_EQ(klerks.shown().size(), 2);
    EXPECT_TRUE(klerks.shown().value(1).contains(QStringLiteral("AD0002.TXT 2. rindā")))
        << klerks.shown().value(1).toStdString();
    EXPECT_FALSE(ir(QStringLiteral("IR0001.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("AD0001.TXT")));
    EXPECT_TRUE(ir(QStringLiteral("AD0002.TXT")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = '00000011'")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = '00000012'")), 0);
    atlikumiSaskan();

    // a comma where the workstation writes a point is no number either
    fails(QStringLiteral("AD0002.TXT"), {AD("00000012", "AF", "20250316", "VA1", "2,5")});
    w.press(QStringLiteral("btReceiveVISION"));
    ASSERT_EQ(klerks.shown().size(), 3);
    EXPECT_TRUE(ir(QStringLiteral("AD0002.TXT")));

    // a balances file of 2 GB is refused by its size before a byte of it is read, and stays
    QFile::remove(mape + QStringLiteral("/DATA/OUT/AD0002.TXT"));
    ASSERT_TRUE(testlib::sparseFile(mape + QStringLiteral("/DATA/OUT/IR0009.TXT"), qint64(2) << 30,
                                    core::toCp1257(IR("20250315", "VA1", "5", "3"))));
    w.press(QStringLiteral("btReceiveVISION"));
    ASSERT_EQ(klerks.shown().size(), 4);
    EXPECT_TRUE(klerks.shown().value(3).startsWith(QStringLiteral("Fails IR0009.TXT ir par lielu")))
        << klerks.shown().value(3).toStdString();
    EXPECT_TRUE(ir(QStringLiteral("IR0009.TXT")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PAV WHERE NR_PAVADZ = 'VISION'")), 1);
    QFile::remove(mape + QStringLiteral("/DATA/OUT/IR0009.TXT"));
    fails(QStringLiteral("AD0002.TXT"), {AD("00000012", "AF", "20250316", "VA1", "2,5")});

    const QString flg = tmp.file(QStringLiteral("FLGMAPE"));
    QDir().mkpath(flg + QStringLiteral("/DATA/OUT"));
    QFile::copy(mape + QStringLiteral("/DATA/OUT/AD0002.TXT"), flg + QStringLiteral("/DATA/OUT/AD0002.TXT"));
    w.type(QStringLiteral("edVisionPath"), flg);
    w.press(QStringLiteral("btReceiveVISION"));
    EXPECT_EQ(klerks.shown().size(), 4);
    EXPECT_TRUE(QFile::exists(flg + QStringLiteral("/DATA/OUT/AD0002.TXT")));
}

// Another workstation holds the order line whose handled quantity a receipt writes: the file is undone
// whole before each pause, so the stock its waybill moved is not held while it waits, and is read again
// once the line is free: its waybill is written once and the line carries the quantity.
TEST_F(VisionDiena, AHeldOrderLineReadsTheFileAgainWhole) {
    const int ienak = pasutijums(QStringLiteral("IN-1"), 1, {{p1, 10, 2.5, 0}});
    const int rinda = skaits(QStringLiteral("SELECT ISN FROM O_PASPRC WHERE ISPASPAV = %1").arg(ienak));
    fails(QStringLiteral("FC0001.TXT"),
          {FC(QStringLiteral("IN-1"), "P", "20250320", "00000000", "VA1", "8")});
    const std::unique_ptr<db::Connection> cits = z->tdb.connect(), tresais = z->tdb.connect();
    db::Query turet(*cits,
                    QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = ATKR_DAUDZ WHERE ISN = %1").arg(rinda));
    turet.exec();
    // whether another workstation could change the goods' stock rows now
    const auto brivs = [&] {
        try {
            db::Query q(
                *tresais,
                QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = %1").arg(p1));
            q.exec();
            tresais->shared().rollbackRetaining();
            return true;
        } catch (const db::Error& e) {
            tresais->shared().rollbackRetaining();
            return !e.isLockConflict();
        }
    };
    const std::function<void(int)> pauze = rakstitaji::Pauze();
    int pauzes = 0;
    rakstitaji::Pauze() = [&](int) {
        EXPECT_TRUE(brivs()) << "a pause taken while the file holds a stock row";
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    klerks.on(logs()).press(QStringLiteral("btReceiveVISION"));
    rakstitaji::Pauze() = pauze;
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'\n').toStdString();
    EXPECT_EQ(pauzes, 2);
    EXPECT_FALSE(ir(QStringLiteral("FC0001.TXT")));
    EXPECT_EQ(
        rindas(QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = "
                              "H.ISN WHERE H.NR_PAVADZ = 'IN-1'")),
        QStringList{QStringLiteral("%1|8").arg(p1)});
    EXPECT_EQ(skaits(QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = %1").arg(rinda)), 8);
    atlikumiSaskan();
}

// Receipts and dispatches against orders: a receiving waybill for a supplier order (the waybill date
// from the receipt date when "00000000"), a transfer with the price as sale price for a transfer order,
// one sales waybill for three dispatch records of a buyer order (the later records find its header),
// a VAT-free order's waybill marked "11", a return marked by its number; the order lines carry the
// handled quantity, the stock equals the rebuild, the web order's waybill is confirmed on the e-shop's
// FTP server and the dispatch file's last order gets its delivery confirmation as a PDF.
TEST_F(VisionDiena, ReceiptsAndDispatchesAgainstOrders) {
    fiksetie = QStringLiteral("pasutijumi");
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("ws"),
                                  QStringLiteral("wp"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("conf"));
    exec(QStringLiteral(
             "UPDATE N_ISI2 SET E_SHOP_FTP = '127.0.0.1:%1', E_SHOP_FTP_DIR = 'conf', E_SHOP_FTP_USERNAME "
             "= 'ws', E_SHOP_FTP_PASWORD = 'wp'")
             .arg(serveris.port()));
    {
        // the stand-in speaks no TLS: the confirmation goes in the clear only as the e-shop window allows
        reg::RegKey r;
        r.openKey(EVeikalaAtslega(), true);
        r.writeBool(QStringLiteral("AtlautFTPBezTLS"), true);
    }
    exec(QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'pircejs@example.lv' WHERE ISN = %1")
             .arg(klients));
    const int ienak = pasutijums(QStringLiteral("IN-1"), 1, {{p1, 10, 2.5, 0}});
    const int parv = pasutijums(QStringLiteral("PV-1"), 3, {{p2, 4, 1.25, 0}});
    const int izrakst =
        pasutijums(QStringLiteral("WEB/7"), 2, {{p1, 3, 4, 10}, {p2, 2, 5, 0}, {p3, 1, 6, 0}, {p1, 9, 9, 0}},
                   QStringLiteral("NO WWW PASUTIJUMA"));
    const int bezPvn = pasutijums(QStringLiteral("BP-1"), 2, {{p3, 1, 7, 0}}, {}, 0);
    const int atgr = int(db::insertReturning(
        c(),
        QStringLiteral("INSERT INTO O_ATGPAV (NR_PAVADZ, ISKLIENT, DATUMS) VALUES ('RT-1', %1, '01.03.2024') "
                       "RETURNING ISN")
            .arg(klients)));
    // a receipt that names a return of the order's client marks the return only
    pasutijums(QStringLiteral("RT-2"), 1, {{p1, 1, 1, 0}});
    const int atgr2 = int(db::insertReturning(
        c(),
        QStringLiteral("INSERT INTO O_ATGPAV (NR_PAVADZ, ISKLIENT, DATUMS) VALUES ('RT-2', %1, '01.03.2024') "
                       "RETURNING ISN")
            .arg(klients)));
    c().shared().commitRetaining();
    fails(QStringLiteral("FC0001.TXT"),
          {FC(QStringLiteral("RT-2"), "P", "20250320", "00000000", "VA1", "1"),
           FC(QStringLiteral("IN-1"), "P", "20250320", "00000000", "VA1", "8"),
           FC(QStringLiteral("IN-1"), "X", "20250320", "00000000", "VA1", "8"),
           FC(QStringLiteral("PV-1"), "P", "20250321", "20250319", "VA2", "4"),
           FC(QStringLiteral("NAV-1"), "P", "20250321", "20250319", "VA2", "4"),
           FC(QStringLiteral("IN-1"), "P", "20250320", "00000000", "VA3", "1")});
    fails(QStringLiteral("DR0001.TXT"), {DR(QStringLiteral("BP-1"), "PU", "20250322", "VA3", "1"),
                                         DR(QStringLiteral("RT-1"), "PU", "20250322", "VA1", "1"),
                                         DR(QStringLiteral("WEB/7"), "PU", "20250322", "VA1", "2.6"),
                                         DR(QStringLiteral("WEB/7"), "PU", "20250322", "VA2", "2"),
                                         DR(QStringLiteral("WEB/7"), "PU", "20250322", "VA3", "0")});
    TRubexAutoProcess* h = logs();
    klerks.on(h).press(QStringLiteral("btReceiveVISION"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'\n').toStdString();
    const QStringList status = h->StatusaRindas();

    EXPECT_EQ(
        rindas(QStringLiteral(
            "SELECT H.NR_PAVADZ, H.ISKLIENT, H.ISNODALA, H.DAT_SANEM, H.DAT_PAVADZ, L.ISPRECE, "
            "L.DAUDZUMS, L.CENA FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE "
            "H.NR_PAVADZ = 'IN-1'")),
        QStringList{
            QStringLiteral("IN-1|%1|%2|20.03.2025|20.03.2025|%3|8|2.5").arg(klients).arg(noliktava).arg(p1)});
    EXPECT_EQ(
        rindas(QStringLiteral("SELECT H.ISNODALANO, H.ISNODALAUZ, H.DARIJUMAVEIDS, L.ISPRECE, L.DAUDZUMS, "
                              "L.PARD_CENA FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE "
                              "H.NR_PAVADZ = 'PV-1'")),
        QStringList{
            QStringLiteral("%1|%2|Piegāde un pārvietošana|%3|4|1.25").arg(noliktava).arg(nodala).arg(p2)});
    EXPECT_EQ(rindas(QStringLiteral(
                  "SELECT H.PASUT_NR, H.INTRA_DARV, L.ISPRECE, L.DAUDZUMS, L.CENA, L.PIECENOJ FROM "
                  "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.PASUT_NR IN ('WEB/7', "
                  "'BP-1') ORDER BY L.ISN")),
              (QStringList{QStringLiteral("BP-1|11|%1|1|7|0").arg(p3),
                           QStringLiteral("WEB/7|Preču piegāde|%1|2.6|4|10").arg(p1),
                           QStringLiteral("WEB/7|Preču piegāde|%1|2|5|0").arg(p2)}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR = 'WEB/7'")), 1);
    EXPECT_EQ(
        rindas(
            QStringLiteral("SELECT ISPASPAV, ISPRECE, ATKR_DAUDZ FROM O_PASPRC WHERE ATKR_DAUDZ IS NOT NULL "
                           "AND ISPASPAV >= %1 ORDER BY ISN")
                .arg(ienak)),
        (QStringList{
            QStringLiteral("%1|%2|8").arg(ienak).arg(p1), QStringLiteral("%1|%2|4").arg(parv).arg(p2),
            QStringLiteral("%1|%2|2.6").arg(izrakst).arg(p1), QStringLiteral("%1|%2|2").arg(izrakst).arg(p2),
            QStringLiteral("%1|%2|0").arg(izrakst).arg(p3), QStringLiteral("%1|%2|1").arg(bezPvn).arg(p3)}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT FTP_STATUSS FROM O_ATGPAV WHERE ISN = %1").arg(atgr)), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT FTP_STATUSS FROM O_ATGPAV WHERE ISN = %1").arg(atgr2)), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'RT-2'")), 0);
    EXPECT_TRUE(status.contains(
        QStringLiteral("Atrasta atgriešana no pasūtījuma Nr RT-2, atjaunoju atgriešanas statusu")));
    for (const char* gaidits :
         {"Nelasu, jo statuss nav P", "Nelasu, jo nav atrasts pasūtījums/atgriešana NAV-1",
          "Pasūtījumā nebija prece VA3, nepievienoju",
          "Izrakstīšanas galva no pasūtījuma WEB/7 jau noformēta, neformējam otreiz galvu"})
        EXPECT_TRUE(status.contains(QString::fromUtf8(gaidits))) << gaidits << "\n"
                                                                 << status.join(u'\n').toStdString();
    EXPECT_EQ(status.count(QStringLiteral(
                  "Izrakstīšanas galva no pasūtījuma WEB/7 jau noformēta, neformējam otreiz galvu")),
              2);
    atlikumiSaskan();

    // the web order's confirmation, its order number made a safe file name
    QFile apst(serveris.sakne() + QStringLiteral("/conf/WWW_Confirm_WEB_7.xml"));
    ASSERT_TRUE(apst.open(QIODevice::ReadOnly)) << status.join(u'\n').toStdString();
    const QByteArray a = apst.readAll();
    EXPECT_TRUE(a.startsWith(
        "<?xml version='1.0' encoding='Windows-1257'?>\r\n<pasutijumi date='22.03.2025 9:21:11'>\r\n"
        "\t<basket>\r\n\t\t<id>WEB/7</id>\r\n"))
        << a.constData();
    EXPECT_TRUE(a.contains(
        QStringLiteral("\t\t\t<id>%1</id>\r\n\t\t\t<price>4.00</price>\r\n\t\t\t<count>3</count>\r\n")
            .arg(p1)
            .toLatin1()))
        << a.constData();
    EXPECT_TRUE(a.endsWith("\t</basket>\r\n</pasutijumi>\r\n"));
    EXPECT_EQ(a.count("<goods>"), 2);

    // the delivery confirmation of the file's last order
    ASSERT_EQ(h->PiegadesApstiprinajumi().size(), 1);
    const QString pdf = h->PiegadesApstiprinajumi().first();
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("OrderWEB_7.pdf"))) << pdf.toStdString();
    QProcess teksts;
    teksts.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(teksts.waitForFinished(30000));
    const QString t = QString::fromUtf8(teksts.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("WEB/7"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2.60"))) << t.toStdString();
    EXPECT_FALSE(ir(QStringLiteral("FC0001.TXT")));
    EXPECT_FALSE(ir(QStringLiteral("DR0001.TXT")));

    // The same reports again under new names: the documents are found, no line twice, the handled
    // quantities overwritten with the newest.
    fails(QStringLiteral("DR0002.TXT"), {DR(QStringLiteral("WEB/7"), "PU", "20250322", "VA1", "3")});
    fails(QStringLiteral("FC0002.TXT"),
          {FC(QStringLiteral("IN-1"), "P", "20250320", "00000000", "VA1", "9")});
    klerks.on(h).press(QStringLiteral("btReceiveVISION"));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                              "H.PASUT_NR = 'WEB/7'")),
        2);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE "
                              "H.NR_PAVADZ = 'IN-1'")),
        1);
    EXPECT_EQ(db::scalar<double>(
                  c(), QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISPASPAV = %1 AND ISPRECE = %2 "
                                      "ORDER BY ISN")
                           .arg(izrakst)
                           .arg(p1)),
              3);
    atlikumiSaskan();
}

// A dispatch file above the size limit is moved aside unread, one at the limit is read.
TEST_F(VisionDiena, ALargeDispatchFileIsMovedAside) {
    pasutijums(QStringLiteral("BP-2"), 2, {{p3, 1, 7, 0}});
    QStringList pilns{DR(QStringLiteral("BP-2"), "PU", "20250322", "VA3", "1")};
    const auto lielums = [](const QStringList& r) {
        qint64 n = 0;
        for (const QString& s : r)
            n += s.size() + 2;
        return n;
    };
    const QString aizpildijums = DR(QStringLiteral("CITS"), "XX", "20250322", "VA3", "1");
    while (lielums(pilns) + aizpildijums.size() + 2 <= kVisionDrMaksimums)
        pilns << aizpildijums;
    // exactly at the limit with one shorter line
    const qint64 trukst = kVisionDrMaksimums - lielums(pilns) - 2;
    if (trukst >= 0) pilns << QString(int(trukst), u'X');
    ASSERT_EQ(lielums(pilns), kVisionDrMaksimums);
    fails(QStringLiteral("DR0001.TXT"), pilns);
    fails(QStringLiteral("DR0002.TXT"), pilns + QStringList{QString()});
    TRubexAutoProcess* h = logs();
    klerks.on(h).press(QStringLiteral("btReceiveVISION"));
    // what the run said, for a run that left the files: its first and last status lines, its messages
    const QStringList statuss = h->StatusaRindas();
    const std::string teikts =
        (statuss.mid(0, 3) + statuss.mid(qMax(3, int(statuss.size()) - 3)) + klerks.shown())
            .join(u'\n')
            .toStdString();
    EXPECT_FALSE(ir(QStringLiteral("DR0001.TXT"))) << teikts;
    EXPECT_FALSE(ir(QStringLiteral("DR0002.TXT"))) << teikts;
    EXPECT_TRUE(QFile::exists(mape + QStringLiteral("/DATA/OUT_LIELI/DR0002.TXT")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR = 'BP-2'")), 1);
    EXPECT_TRUE(h->StatusaRindas().join(u'\n').contains(
        QStringLiteral("Izrakstīšana/pārvietošana - fails par lielu, pārvietots uz ")));
}

// Two workstations on one dispatch file: the first commits its waybill and is held before the file is
// deleted; the second, reading the folder meanwhile, is told in the job lock's words that the first
// reads it, and writes nothing. The first is then killed: the file is still there, its waybill once;
// the next run only deletes it, and the stock is what the documents rebuild.
TEST_F(VisionDiena, ARunKilledBetweenCommitAndDeleteWritesNothingTwice) {
    exec(QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'pircejs@example.lv' WHERE ISN = %1")
             .arg(klients));
    pasutijums(QStringLiteral("IZ-9"), 2, {{p1, 3, 4, 0}});
    fails(QStringLiteral("DR0001.TXT"), {DR(QStringLiteral("IZ-9"), "PU", "20250322", "VA1", "2")});
    const QString zime = tmp.file(QStringLiteral("apturets"));
    testlib::NogalinamsBerns berns(QStringLiteral("VisionBerns.*"),
                                   {{QString::fromLatin1(kBernaDb), z->tdb.path()},
                                    {QString::fromLatin1(kBernaMape), mape},
                                    {QString::fromLatin1(kBernaNodalas),
                                     QStringLiteral("%1,%2,%3").arg(nodala).arg(noliktava).arg(zudumi)},
                                    {QString::fromLatin1(kBernaZime), zime}});
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                       "H.PASUT_NR = 'IZ-9'");
    // while the other workstation holds the folder, this one reading the same file at once is told who
    // reads it, in the lock's words, and writes nothing
    TRubexAutoProcess* h = logs();
    QStringList otraiTeikts;
    int otraUzrakstija = -1;
    ASSERT_TRUE(berns.nogalinatKad([&] {
        if (!QFile::exists(zime)) return false;
        klerks.on(h).press(QStringLiteral("btReceiveVISION"));
        otraiTeikts = klerks.shown();
        c().shared().commitRetaining();
        otraUzrakstija = skaits(sql);
        return true;
    })) << berns.izvade();
    ASSERT_EQ(otraiTeikts.size(), 1) << otraiTeikts.join(u'\n').toStdString();
    EXPECT_TRUE(otraiTeikts[0].startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta")) &&
                otraiTeikts[0].contains(QStringLiteral("VISION mapes ielasīšana")))
        << otraiTeikts[0].toStdString();
    EXPECT_FALSE(otraiTeikts[0].contains(QStringLiteral("O_NOLIKTAVAS_FAILI")))
        << otraiTeikts[0].toStdString();
    EXPECT_EQ(otraUzrakstija, 1);
    klerks.clearShown();
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(sql), 1);
    EXPECT_TRUE(ir(QStringLiteral("DR0001.TXT")));

    klerks.on(h).press(QStringLiteral("btReceiveVISION"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'\n').toStdString();
    EXPECT_TRUE(h->StatusaRindas().contains(QStringLiteral("Fails DR0001.TXT jau ielasīts, tikai dzēšu")))
        << h->StatusaRindas().join(u'\n').toStdString();
    EXPECT_EQ(skaits(sql), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR = 'IZ-9'")), 1);
    EXPECT_FALSE(ir(QStringLiteral("DR0001.TXT")));
    atlikumiSaskan();
}
