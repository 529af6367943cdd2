// The clerk's walk of the EDI operator's receiving window on the demonstration firm: the folders chosen,
// a pass over a buyer's order, a supplier's invoice and a file that fails, the files put back, and the
// main window's timer running the same pass unseen.
#include "app/AutomatiskieProcesi.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "exchange/edisoft/EdisoftReceiveForm.h"
#include "platform/core/CodePage.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTimer>

namespace {

class EdisoftCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // the log file lands in the report folder
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        for (const char* m : {"pasut", "sanem", "zinojumi"})
            QDir(tmp.path()).mkpath(QLatin1String(m));
        // the codes the fixture files carry: the buyer's, the supplier's VAT code, a department's
        exec(QStringLiteral("UPDATE N_DEPART SET EDISOFT_KODS = '4750000000031' WHERE ISN = 1"));
        exec(QStringLiteral(
            "INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('SIA Tirgotājs', '4750000000031', "
            "'T')"));
        exec(QStringLiteral(
            "INSERT INTO N_KLIENT (GNOS, PVNKODS, PIEGADAT, FTP_ARTIKULS3) VALUES ('SIA Ražotājs', "
            "'LV40003999999', 'T', '3')"));
        exec(QStringLiteral(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA1, ISPRGRUPA) VALUES ('Sula "
            "Edisoft', '4750000000101', 21, 12.10, 1)"));
        c().shared().commitRetaining();
    }
    void exec(const QString& sql) { db::Query(c(), sql).exec(); }
    int skaits(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.field(0).asInt();
    }
    QString mape(const char* m) const { return tmp.path() + QLatin1Char('/') + QLatin1String(m); }
    QString ielikt(const char* m, const char* fails) {
        const QString uz = mape(m) + QLatin1Char('/') + QLatin1String(fails);
        QFile::remove(uz);
        EXPECT_TRUE(QFile::copy(testlib::sourceDir() + QStringLiteral("/tests/exchange/edisoft/mapes/") +
                                    QLatin1String(m) + QLatin1Char('/') + QLatin1String(fails),
                                uz));
        QFile::setPermissions(uz, QFile::permissions(uz) | QFile::WriteOwner);
        return uz;
    }
    static QStringList saraksts(TEdisoftReceive* w) {
        QStringList r;
        for (int i = 0; i < w->ProcessList->count(); ++i)
            r << w->ProcessList->item(i)->text();
        return r;
    }
    // The orders window's export to the EDI operator of one order to the demo firm's client 2: its order
    // file lands in `mape` and the order is marked sent.
    void eksportet(const QString& mape) {
        exec(QStringLiteral(
            "UPDATE N_KLIENT SET FTP_TIPS = 3, FTP_KLKODS = 'PIEG-2', FTP_HOST = NULL WHERE ISN = 2"));
        const int h = int(db::insertReturning(
            c(),
            "INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
            "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('ED-1', 'PA', :D, :D, 2, 2, 2, 1, "
            "1, 'F', 0) "
            "RETURNING ISN",
            {{"D", core::today()}}));
        db::insertReturning(
            c(),
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
            {{"H", h}});
        c().shared().commitRetaining();
        auto* r = KlerkaDiena::Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        testlib::Window o = klerks.on(r);
        r->grdO_PASPAV->markRow(o.findRow(QStringLiteral("ED-1"), QStringLiteral("grdO_PASPAV")));
        klerks.answer(ui::Yes);
        r->Komanda(QStringLiteral("EksportsDravex"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(QFile::exists(QDir(mape).filePath(QStringLiteral("PAED-1.xml"))))
            << klerks.shown().join(u'|').toStdString();
        EXPECT_EQ(
            skaits(QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = %1").arg(h)), 1);
    }
    TEdisoftReceive* Atvert() {
        return KlerkaDiena::Atvert<TEdisoftReceive>({QStringLiteral("Serviss"),
                                                     QStringLiteral("Datu eksports un imports"),
                                                     QStringLiteral("Datu apmaiņa ar Edisoft")});
    }
};

TEST_F(EdisoftCels, PassOverTheChosenFolders) {
    ielikt("pasut", "ORDERS_1001.xml");
    ielikt("pasut", "ORDERS_1003_datums.xml");
    ielikt("sanem", "INVOICE_INV-77.xml");
    TEdisoftReceive* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // no folder yet: nothing to take in
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Process")});
    testlib::Window l = klerks.on(w);
    klerks.chooseFile(mape("pasut"));
    l.press(QStringLiteral("Ienākošo pasūtījumu katalogs"));
    EXPECT_EQ(QDir(l.text(QStringLiteral("edKatalogsPasut"))), QDir(mape("pasut")));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    // without the import wanted the button has nothing to do
    l.tick(QStringLiteral("chkImports"), false);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Process")});
    l.tick(QStringLiteral("chkImports"), true);
    l.type(QStringLiteral("edKatalogsSanem"), mape("sanem"));
    l.tick(QStringLiteral("chkSanNeapstiprin"), true);
    const int pasutijumi = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV"));
    l.press(QStringLiteral("Process"));
    // the file that failed is named, not covered by "done"
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join(u'|').toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("1 no 3 failiem netika apstrādāti")))
        << klerks.shown()[0].toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pasutijumi + 1);
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV-77' AND NELEGALIZ = 'T'")),
              1);
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/ORDERS_1003_datums.xml")));
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/BackupPasut/ORDERS_1001.xml")));
    EXPECT_TRUE(QFile::exists(mape("sanem") + QStringLiteral("/BackupSanem/INVOICE_INV-77.xml")));
    const QStringList rindas = saraksts(w);
    ASSERT_FALSE(rindas.isEmpty());
    EXPECT_TRUE(rindas.first().startsWith(QStringLiteral("LOG fails:"))) << rindas.first().toStdString();
    // the log file has the same lines, each with its date and time
    QFile log(w->ProtokolaFails());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << w->ProtokolaFails().toStdString();
    const QString teksts = core::fromCp1257(log.readAll());
    EXPECT_TRUE(teksts.contains(QStringLiteral("Pasūtījuma fails : ") + mape("pasut")))
        << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("ORDERS_1003_datums.xml")));
    EXPECT_EQ(teksts.count(u'\n'), rindas.size());

    // the bad file gone and the good one put back: done, and nothing new
    QFile::remove(mape("pasut") + QStringLiteral("/ORDERS_1003_datums.xml"));
    ielikt("pasut", "ORDERS_1001.xml");
    klerks.clearShown();
    l.press(QStringLiteral("Process"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Process veikts !!!")});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pasutijumi + 1);

    // a folder that is not there is told, not covered by "done"
    l.type(QStringLiteral("edKatalogsSanem"), mape("nav"));
    klerks.clearShown();
    l.press(QStringLiteral("Process"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav atrodams katalogs %1 !!!").arg(mape("nav"))});
    l.type(QStringLiteral("edKatalogsSanem"), mape("sanem"));

    // the settings are kept when the window closes
    l.press(QStringLiteral("Pēc struktūrvienības Dravex koda"));
    l.type(QStringLiteral("shLaiksNo"), QStringLiteral("0800"));
    l.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Edisoft"), false));
    EXPECT_EQ(QDir(r.readString(QStringLiteral("Katalogs"))), QDir(mape("pasut")));
    EXPECT_EQ(r.readString(QStringLiteral("KatalogsSanem")), mape("sanem"));
    EXPECT_TRUE(r.readBool(QStringLiteral("SanNeapstiprin")));
    EXPECT_EQ(r.readInteger(QStringLiteral("KlientaAtpazisana")), 1);
    EXPECT_EQ(r.readString(QStringLiteral("LaiksNo")), QStringLiteral("08:00"));
    EXPECT_EQ(r.readInteger(QStringLiteral("Isnodala")), 1);
}

// The main window's timer runs the pass inside its daily window through the same window, unseen: no
// box, even for a file that fails; the window is hidden again and the timer stays on.
TEST_F(EdisoftCels, TimerRunShowsNoBoxesAndKeepsTheTimer) {
    ielikt("pasut", "ORDERS_1001.xml");
    ielikt("pasut", "ORDERS_1003_datums.xml");
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Edisoft"), true);
        r.writeString(QStringLiteral("Katalogs"), mape("pasut"));
        r.writeBool(QStringLiteral("Imports"), true);
        r.writeBool(QStringLiteral("AutoImport"), true);
        r.writeInteger(QStringLiteral("Isnodala"), 1);
        r.writeString(QStringLiteral("LaiksNo"), QStringLiteral("12:00"));
        r.writeString(QStringLiteral("LaiksLidz"), QStringLiteral("13:00"));
    }
    TMainForm& m = Galvenais();
    QDateTime tagad(QDate(2026, 1, 31), QTime(11, 59));
    m.AutoProcesi->Pulkstenis = [&] { return tagad; };
    m.AutoProcesi->SaktAutomatiskosProcesus();
    ASSERT_TRUE(m.AutoProcesi->TelemaaEdisoftLaiks->isActive());
    const int pirms = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV"));
    m.AutoProcesi->TelemaaEdisoftLaiksTimer();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pirms);
    tagad = QDateTime(QDate(2026, 1, 31), QTime(12, 0));
    m.AutoProcesi->TelemaaEdisoftLaiksTimer();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pirms + 1);
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/ORDERS_1003_datums.xml")));
    ASSERT_NE(EdisoftReceive, nullptr);
    EXPECT_FALSE(EdisoftReceive->isVisible());
    EXPECT_TRUE(saraksts(EdisoftReceive).join(u'\n').contains(QStringLiteral("OrderDate")));
    EXPECT_TRUE(m.AutoProcesi->TelemaaEdisoftLaiks->isActive());
}

// A viewer, and a user who may edit but not add orders or waybills, find "Process" grey over folders
// that hold an order and an invoice, and the timer's pass in their session takes nothing in: no
// order, no waybill, no lock row, both files where they were.
TEST_F(EdisoftCels, AViewerTakesNothingInByHandOrByTimer) {
    const QString pasut = ielikt("pasut", "ORDERS_1001.xml");
    const QString sanem = ielikt("sanem", "INVOICE_INV-77.xml");
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Edisoft"), true);
        r.writeString(QStringLiteral("Katalogs"), mape("pasut"));
        r.writeString(QStringLiteral("KatalogsSanem"), mape("sanem"));
        r.writeBool(QStringLiteral("Imports"), true);
        r.writeBool(QStringLiteral("AutoImport"), true);
        r.writeInteger(QStringLiteral("Isnodala"), 1);
        r.writeString(QStringLiteral("LaiksNo"), QStringLiteral("12:00"));
        r.writeString(QStringLiteral("LaiksLidz"), QStringLiteral("13:00"));
    }
    for (const char* burti : {"TFFF", "TTFT"}) {
        SCOPED_TRACE(burti);
        forma.reset();
        TMainForm& m = Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QString::fromLatin1(burti)));
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        TEdisoftReceive* w = Atvert();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Process")))
            << testlib::commands(w).join(u'|').toStdString();
        const QDateTime tagad(QDate(2026, 1, 31), QTime(12, 0));
        m.AutoProcesi->Pulkstenis = [&] { return tagad; };
        m.AutoProcesi->SaktAutomatiskosProcesus();
        m.AutoProcesi->TelemaaEdisoftLaiksTimer();
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        EXPECT_TRUE(QFile::exists(pasut));
        EXPECT_TRUE(QFile::exists(sanem));
        ASSERT_NE(EdisoftReceive, nullptr);
        EXPECT_TRUE(saraksts(EdisoftReceive).join(u'\n').contains(QStringLiteral("Jums nav tiesību")))
            << saraksts(EdisoftReceive).join(u'\n').toStdString();
        w->close();
    }
}

// The outgoing folder chosen here is where the orders window's export to the EDI operator writes its
// order file.
TEST_F(EdisoftCels, OutgoingFolderTakesTheOrdersExport) {
    const QString mape = tmp.file(QStringLiteral("izejosie"));
    QDir().mkpath(mape);
    TEdisoftReceive* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    klerks.chooseFile(mape);
    l.press(QStringLiteral("Izejošo pasūtījumu katalogs"));
    l.press(QStringLiteral("Aizvērt"));
    eksportet(mape);
}

// Settings of older workstations hold a file of the folder: the export writes into that folder.
TEST_F(EdisoftCels, OlderSettingsNamingAFileOfTheFolder) {
    const QString mape = tmp.file(QStringLiteral("izejosie"));
    QDir().mkpath(mape);
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\Edisoft"), true);
    k.writeString(QStringLiteral("KatalogsPasutOut"), mape + QStringLiteral("/VECS.XML"));
    eksportet(mape);
}

} // namespace
