// The PEPPOL exchange's two runs on a real database: received e-invoices (the published samples and
// broken ones) in as receiving waybills, issued waybills out through a real SMTP server.
#include "exchange/peppol/PeppolDati.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/epasts/RekinaSablons.h"
#include "common/epasts/SendEMail.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/peers/SmtpServeris.h"
#include "tests/testlib/AizturetsAtlikums.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class PeppolDatiTest : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        QDir(tmp.path()).mkpath(QStringLiteral("in"));
        QDir(tmp.path()).mkpath(QStringLiteral("out"));
    }
    QString ienakosie() const { return tmp.path() + QStringLiteral("/in"); }
    QString ielikt(const char* paraugs, const QString& vards = {}) {
        const QString no =
            testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/") + QLatin1String(paraugs);
        const QString uz =
            ienakosie() + QLatin1Char('/') + (vards.isEmpty() ? QLatin1String(paraugs) : vards);
        QFile::remove(uz);
        EXPECT_TRUE(QFile::copy(no, uz));
        return uz;
    }
    int skaits(const QString& sql) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.open();
        return q.field(0).asInt();
    }
    ERekinaIznakums importet(const QString& cels) {
        return ImportetERekinaFailu(db.conn(), l, firma, cels, 1, [this](const QString& t) { zurnals << t; });
    }
    testlib::TempDir tmp;
    testlib::TestDatabase db;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
    ui::ScriptedMessages msg;
    QStringList zurnals;
};

// Every published sample: an invoice addressed to the firm becomes a waybill with its lines; a
// credit note is logged and moved. Each file ends in OK.
TEST_F(PeppolDatiTest, PublishedSamplesAreReadOrSetAside) {
    const struct {
        const char* fails;
        const char* pircejs; // the firm's registration number for the run
        ERekinaIznakums iznakums;
        int rindas;
    } paraugi[] = {
        {"base-example.xml", "FR23342", ERekinaIznakums::Ierakstits, 2},
        {"Allowance-example.xml", "4598375937", ERekinaIznakums::Ierakstits, 3},
        {"Vat-category-S.xml", "FR23342", ERekinaIznakums::Ierakstits, 3},
        {"base-negative-inv-correction.xml", "FR23342", ERekinaIznakums::Ierakstits, 2},
        {"sales-order-example.xml", "FR23342", ERekinaIznakums::Ierakstits, 2},
        // these name the buyer by neither identifier: an empty one, as is the firm's here
        {"vat-category-E.xml", "", ERekinaIznakums::Ierakstits, 1},
        {"vat-category-O.xml", "", ERekinaIznakums::Ierakstits, 1},
        {"vat-category-Z.xml", "", ERekinaIznakums::Ierakstits, 1},
        {"base-creditnote-correction.xml", "FR23342", ERekinaIznakums::NavRekins, 0},
    };
    for (const auto& p : paraugi) {
        SCOPED_TRACE(p.fails);
        firma.ISIREGNR = QString::fromLatin1(p.pircejs);
        const int pirms = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE"));
        const int galvas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"));
        zurnals.clear();
        // several samples are one invoice of one supplier: each is read on its own, then undone
        db::SaveScope proves(db.conn());
        EXPECT_EQ(importet(ielikt(p.fails)), p.iznakums) << zurnals.join(u'\n').toStdString();
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")) - pirms, p.rindas);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")) - galvas, p.rindas ? 1 : 0);
        EXPECT_FALSE(QFile::exists(ienakosie() + QLatin1Char('/') + QLatin1String(p.fails)));
        EXPECT_TRUE(QFile::exists(ienakosie() + QStringLiteral("/OK/") + QLatin1String(p.fails)));
        proves.rollback();
    }
    EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.join(u'|').toStdString();
}

// The header and lines of one sample as written: supplier added and logged, dates, units, the
// category "O" read as rate 0, stock raised in the chosen department.
TEST_F(PeppolDatiTest, OneInvoiceWholeWithStockAndANewSupplier) {
    firma.ISIREGNR = QString();
    EXPECT_EQ(importet(ielikt("vat-category-O.xml")), ERekinaIznakums::Ierakstits);
    EXPECT_TRUE(zurnals.join(u'\n').contains(QStringLiteral("    pievienots piegādātājs")))
        << zurnals.join(u'\n').toStdString();
    db::Query q(db.conn(),
                QStringLiteral(
                    "SELECT H.NR_PAVADZ, H.DAT_PAVADZ, H.DAT_SANEM, H.PVN_REVERSS, H.ISNODALA, L.DAUDZUMS, "
                    "L.CENA, P.MERVIENIBA, P.NODOKLIS, L.ISPRECE FROM O_PAVADZ H JOIN O_PRECE L ON "
                    "L.ISPAVADZ = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE"),
                &db.conn().shared());
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"NR_PAVADZ").asString(), "Vat-O");
    EXPECT_EQ(q.field(u"DAT_PAVADZ").asDate(), q.field(u"DAT_SANEM").asDate());
    EXPECT_EQ(q.field(u"PVN_REVERSS").asString(), "F");
    EXPECT_EQ(q.field(u"ISNODALA").asInt(), 1);
    EXPECT_EQ(q.field(u"NODOKLIS").asDouble(), 0);
    const int prece = q.field(u"ISPRECE").asInt();
    const double daudzums = q.field(u"DAUDZUMS").asDouble();
    db::Query a(db.conn(),
                QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = 1"),
                &db.conn().shared());
    a.setParam(u"P", prece);
    a.open();
    EXPECT_DOUBLE_EQ(a.field(0).asDouble(), daudzums);
}

// Another workstation holds the stock row of the invoice's goods: the supplier, the waybill and its
// lines are undone whole and written again after a pause, once; held through every attempt, the file
// writes nothing and stays to be read again.
TEST_F(PeppolDatiTest, AHeldStockRowWritesTheInvoiceAgainWhole) {
    firma.ISIREGNR = QString();
    db::Query g(
        db.conn(),
        QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece RT', "
                       "'RT3000', 1, 0) RETURNING ISN"),
        &db.conn().shared());
    g.open();
    const int prece = g.field(0).asInt();
    g.close();
    db.conn().shared().commitRetaining();
    // the waybills, their lines and the clients
    const auto dokumenti = [&] {
        return QStringList{QString::number(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"))),
                           QString::number(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE"))),
                           QString::number(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")))};
    };
    const QStringList pirms = dokumenti();
    {
        testlib::AizturetsAtlikums turets(db.connect(), prece, 1, 0);
        EXPECT_EQ(importet(ielikt("vat-category-O.xml")), ERekinaIznakums::Kluda);
        EXPECT_EQ(turets.pauzes(), rakstitaji::KonfliktaMeginajumi - 1);
        EXPECT_EQ(dokumenti(), pirms);
        EXPECT_TRUE(QFile::exists(ienakosie() + QStringLiteral("/vat-category-O.xml")));
        EXPECT_TRUE(zurnals.join(u'\n').contains(QStringLiteral("Prece RT")))
            << zurnals.join(u'\n').toStdString();
    }
    testlib::AizturetsAtlikums turets(db.connect(), prece, 1);
    EXPECT_EQ(importet(ielikt("vat-category-O.xml")), ERekinaIznakums::Ierakstits)
        << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(turets.pauzes(), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), pirms[0].toInt() + 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPRECE = %1").arg(prece)), 1);
}

// A folder run over the cases that write nothing: another firm's invoice, a second copy, a file that
// does not parse (left where it is, the run goes on) and one whose number does not read.
TEST_F(PeppolDatiTest, FolderRunKeepsEachFileWhole) {
    firma.ISIREGNR = QStringLiteral("FR23342");
    ielikt("base-example.xml", QStringLiteral("a.XML"));
    ielikt("base-example.xml", QStringLiteral("b.xml"));      // the same invoice again
    ielikt("Allowance-example.xml", QStringLiteral("c.Xml")); // for another buyer
    ielikt("Vat-category-S.xml", QStringLiteral("d.txt"));    // not listed
    QFile broken(ienakosie() + QStringLiteral("/e.XML"));
    broken.open(QIODevice::WriteOnly);
    broken.write("<Invoice><cbc:ID>1</cbc:ID>");
    broken.close();
    // a line whose quantity is no number: refused before anything of the file is written
    QFile f(testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/base-negative-inv-correction.xml"));
    f.open(QIODevice::ReadOnly);
    QByteArray s = f.readAll();
    s.replace("<cbc:InvoicedQuantity unitCode=\"DAY\">3</cbc:InvoicedQuantity>",
              "<cbc:InvoicedQuantity unitCode=\"DAY\">3,5</cbc:InvoicedQuantity>");
    QFile g(ienakosie() + QStringLiteral("/f.xml"));
    g.open(QIODevice::WriteOnly);
    g.write(s);
    g.close();
    SanemsanasImports(
        db.conn(), l, firma, ienakosie(), 1, [this](const QString& t) { zurnals << t; }, ui::noProgress());
    const QString z = zurnals.join(u'\n');
    EXPECT_TRUE(z.startsWith(QStringLiteral("Sāku saņemšanas importu...")));
    EXPECT_TRUE(z.endsWith(QStringLiteral("Saņemšanas imports OK")));
    EXPECT_TRUE(z.contains(QStringLiteral("    klientam jau ir šāda pavadzīme Nr.Snippet1, nelasām")))
        << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("    fails satur citam klientam domātus datus, nelasām")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
    EXPECT_EQ(QDir(ienakosie() + QStringLiteral("/OK")).entryList(QDir::Files).join(u','),
              QStringLiteral("a.XML,b.xml,c.Xml"));
    EXPECT_EQ(QDir(ienakosie()).entryList(QDir::Files).join(u','), QStringLiteral("d.txt,e.XML,f.xml"));
    // nothing of the refused line's file: no supplier of its own either
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), 2);
    // a second run reads the two left again and writes nothing
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    zurnals.clear();
    SanemsanasImports(
        db.conn(), l, firma, ienakosie(), 1, [this](const QString& t) { zurnals << t; }, ui::noProgress());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti);
    EXPECT_EQ(zurnals.filter(QStringLiteral("fails netiek lasīts")).size(), 2);
}

// A user who may not add receiving waybills (a viewer, one who may only edit them) runs the folder
// import and the one-file unit: both refused in the receiving register's words, no supplier, waybill
// or log row written and every file left where it was; ADMIN's run then writes the invoice.
TEST_F(PeppolDatiTest, AViewersEInvoiceImportWritesNothing) {
    firma.ISIREGNR = QStringLiteral("FR23342");
    const QString fails = ielikt("base-example.xml");
    const QString zina = AtteikumaZina(RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    const auto rindas = [this] {
        return skaits(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PAVADZ) + (SELECT COUNT(*) FROM O_PRECE) + "
                           "(SELECT COUNT(*) FROM N_KLIENT) + (SELECT COUNT(*) FROM O_OPERACIJAS) "
                           "FROM RDB$DATABASE"));
    };
    const int pirms = rindas();
    for (const char* tiesibas : {"11_TFFF92_TFFF", "11_TTFT92_TTTT"}) {
        SCOPED_TRACE(tiesibas);
        const Lietotajs skatitajs{.LietotajaVards = QStringLiteral("SKATITAJS"),
                                  .LietotajaTiesibas = QString::fromLatin1(tiesibas)};
        try {
            SanemsanasImports(
                db.conn(), skatitajs, firma, ienakosie(), 1, [this](const QString& t) { zurnals << t; },
                ui::noProgress());
            ADD_FAILURE() << "the folder import was let through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), zina);
        }
        EXPECT_THROW(ImportetERekinaFailu(db.conn(), skatitajs, firma, fails, 1, [](const QString&) {}),
                     TiesibuAtteikums);
        EXPECT_EQ(rindas(), pirms);
        EXPECT_TRUE(QFile::exists(fails));
        EXPECT_FALSE(QDir(ienakosie() + QStringLiteral("/OK")).exists());
    }
    SanemsanasImports(
        db.conn(), l, firma, ienakosie(), 1, [this](const QString& t) { zurnals << t; }, ui::noProgress());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
    EXPECT_FALSE(QFile::exists(fails));
}

// The mail run: every unsent waybill of an e-invoice client goes out with its file and is marked; a
// refused address leaves its waybill for the next run; other clients and sent waybills are not looked at.
TEST_F(PeppolDatiTest, MailedWaybillsAreMarked) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss, {}, {}, {QStringLiteral("nav@klients.lv")});
    db::Query(db.conn(),
              QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN, ISIHOST_MY, ISIUSER_MAIL, ISIFROM_ADRESS, "
                             "MAIL_PORT) VALUES (1, '127.0.0.1', 'x', 'rekini@zovade.lv', %1) MATCHING (ISN)")
                  .arg(s.port()),
              &db.conn().shared())
        .exec();
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Epasts"), true);
        r.writeString(QStringLiteral("SablonaMape"), tmp.path());
    }
    testlib::ERekinaDati dati(db.conn());
    const int a = dati.klients({.ftpTips = 6, .eRekiniMail = QStringLiteral("gramatvediba@pircejs.lv")});
    const int b = dati.klients({.nosaukums = QStringLiteral("SIA Atteicējs"),
                                .ftpTips = 6,
                                .eRekiniMail = QStringLiteral("nav@klients.lv")});
    const int c = dati.klients({.nosaukums = QStringLiteral("SIA Cits"),
                                .ftpTips = 3,
                                .eRekiniMail = QStringLiteral("cits@klients.lv")});
    const int d = dati.klients({.nosaukums = QStringLiteral("SIA Bez adreses"), .ftpTips = 6});
    const int pa1 = dati.pavadzime(a, {.numurs = QStringLiteral("1")});
    const int pa2 = dati.pavadzime(a, {.numurs = QStringLiteral("2")});
    const int pb = dati.pavadzime(b, {.numurs = QStringLiteral("3")});
    dati.pavadzime(c, {.numurs = QStringLiteral("4")});
    dati.pavadzime(d, {.numurs = QStringLiteral("5")});
    const int sutita = dati.pavadzime(a, {.numurs = QStringLiteral("6")});
    db::Query(db.conn(), QStringLiteral("UPDATE O_PAVOUT SET FTP_STATUSS = 2 WHERE ISN = %1").arg(sutita))
        .exec();
    // without the letter nothing goes
    EpastaVide vide{.SavienojumaLaiks = 10, .SutisanasLaiks = 30};
    TSendEMail pasts(db.conn(), QStringLiteral("ADMIN"), vide);
    const QString izv = tmp.path() + QStringLiteral("/out/");
    EXPECT_FALSE(SutitERekinus(
        db.conn(), testlib::administrators(), firma, izv, pasts, [this](const QString& t) { zurnals << t; },
        ui::noProgress()));
    EXPECT_EQ(msg.shown, QStringList{QStringLiteral("Nav atrodams fails ") + RekinaSablonaCels() +
                                     QStringLiteral(" !!!")});
    EXPECT_EQ(s.skaits(), 0);
    QFile t(tmp.file(QStringLiteral("RekinsSablons.txt")));
    t.open(QIODevice::WriteOnly);
    t.write("Labdien!\nPielikumā e-rēķins [LINKS_UZ_REKINU].\n");
    t.close();
    msg.clear();
    EXPECT_TRUE(SutitERekinus(
        db.conn(), testlib::administrators(), firma, izv, pasts, [this](const QString& t) { zurnals << t; },
        ui::noProgress()));
    ASSERT_EQ(s.skaits(), 2) << zurnals.join(u'\n').toStdString();
    for (int n = 1; n <= 2; ++n) {
        const QJsonObject v = s.lasitaVestule(n);
        EXPECT_EQ(v.value("to").toString(), "gramatvediba@pircejs.lv");
        EXPECT_EQ(v.value("subject").toString(), QStringLiteral("PEPPOL E-rēķins no SIA Zovade & Partneri"));
        EXPECT_EQ(v.value("body").toString(),
                  QStringLiteral("Labdien!\nPielikumā e-rēķins [LINKS_UZ_REKINU].\n"));
        const QJsonArray p = v.value("attachments").toArray();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].toObject().value("name").toString(),
                  QStringLiteral("PEPPOL_ZV-%1_SIA Pirc_js.XML").arg(n));
    }
    EXPECT_EQ(zurnals.filter(QStringLiteral("    nav nosūtīts")).size(), 1);
    const auto atzime = [&](int isn) {
        return skaits(
            QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT WHERE ISN = %1").arg(isn));
    };
    EXPECT_EQ(atzime(pa1), 1);
    EXPECT_EQ(atzime(pa2), 1);
    EXPECT_EQ(atzime(pb), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE FTP_DATUMS IS NOT NULL")), 2);
    // the next run tries only the refused one
    zurnals.clear();
    SutitERekinus(
        db.conn(), testlib::administrators(), firma, izv, pasts, [this](const QString& t) { zurnals << t; },
        ui::noProgress());
    EXPECT_EQ(s.skaits(), 2);
    EXPECT_EQ(zurnals.filter(QStringLiteral("Sūtu ")), QStringList{QStringLiteral("Sūtu 3 SIA Atteicējs")});
    // nothing left to send: the run says so
    db::Query(db.conn(), QStringLiteral("UPDATE O_PAVOUT SET FTP_STATUSS = 2 WHERE ISN = %1").arg(pb)).exec();
    zurnals.clear();
    EXPECT_TRUE(SutitERekinus(
        db.conn(), testlib::administrators(), firma, izv, pasts, [this](const QString& t) { zurnals << t; },
        ui::noProgress()));
    EXPECT_EQ(zurnals, QStringList{QStringLiteral("Nav pavadzīmju, ko sūtīt")});
    EXPECT_EQ(s.skaits(), 2);
}

} // namespace

// The run marks each waybill it mails sent: refused before a letter goes for whom may not edit sales
// waybills.
TEST_F(PeppolDatiTest, TheSendingAsksTheSalesEditRight) {
    testlib::ERekinaDati dati(db.conn());
    const int a = dati.klients({.ftpTips = 6, .eRekiniMail = QStringLiteral("gramatvediba@pircejs.lv")});
    dati.pavadzime(a, {.numurs = QStringLiteral("1")});
    EpastaVide vide{.SavienojumaLaiks = 1, .SutisanasLaiks = 1};
    TSendEMail pasts(db.conn(), QStringLiteral("ADMIN"), vide);
    QStringList zinas;
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"the e-invoices mailed", RakstitajaVeids::Izrakstisana, Darbiba::Labot, [&](const Lietotajs& l) {
              SutitERekinus(
                  db.conn(), l, firma, tmp.path() + QStringLiteral("/out/"), pasts,
                  [&](const QString& t) { zinas << t; }, ui::noProgress());
          }}});
}
