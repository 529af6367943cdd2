// The clerk's walk of the PEPPOL exchange window on the demonstration firm: a received e-invoice read
// from the chosen folder, an unsent invoice of an e-invoice client mailed to a real SMTP server.
#include "app/AutomatiskieProcesi.h"
#include "exchange/peppol/ExpPEPPOL_E_RekiniForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/SmtpServeris.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

// Each test seeds its rows through c(), commits them, and only then opens a window or the main
// form. The helpers read the outcome back from the database and from the window's process list.
class PeppolCels : public KlerkaDiena {
protected:
    // Returns the first column of the first row as an int without testing for an empty result, so
    // the SQL must yield a row. COUNT(*) does so even when nothing matches.
    int skaits(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.field(0).asInt();
    }
    // Copies the process list in display order. The run reports its steps there, so the tests also
    // append it to a failed expectation as the explanation.
    QStringList procesaRindas(TExpPEPPOL_E_Rekini* w) {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text();
        return r;
    }
    // This name hides the base class template of the same name, which is why the call inside has
    // to be qualified with KlerkaDiena.
    TExpPEPPOL_E_Rekini* Atvert() {
        return KlerkaDiena::Atvert<TExpPEPPOL_E_Rekini>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar PEPPOL E-Rēķini XML")});
    }
};

TEST_F(PeppolCels, ReceivedInvoiceBecomesAWaybill) {
    // the sample is addressed to this registration number
    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIREGNR = 'FR23342'")).exec();
    // Commits the changed number and keeps the transaction usable, so the later counts can go on
    // through the same c().
    c().shared().commitRetaining();
    const QString mape = tmp.file(QStringLiteral("sanemtie"));
    QDir().mkpath(mape);
    // The import works on a copy, leaving the shared fixture untouched. The extension is upper
    // case here and lower case in the timer test, so both spellings are covered.
    QFile::copy(testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/base-example.xml"),
                mape + QStringLiteral("/base-example.XML"));
    TExpPEPPOL_E_Rekini* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    // without a folder the run says so and reads nothing
    l.press(QStringLiteral("Saņemšanas imports"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēts XML failu katalogs !!!")});
    // The demonstration firm may already hold waybills, so the import is measured as a difference
    // from this count.
    const int pirms = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"));
    // the folder picked through one of its files
    klerks.chooseFile(mape + QStringLiteral("/base-example.XML"));
    l.press(QStringLiteral("Katalogs"));
    // Compared as directories, so a different spelling of the same path does not matter.
    EXPECT_EQ(QDir(l.text(QStringLiteral("edSanemtDir"))), QDir(mape));
    // Typing the path puts exactly the string mape into the box, which the plain string comparison
    // of SanemDir further down relies on.
    l.type(QStringLiteral("edSanemtDir"), mape);
    l.press(QStringLiteral("Saņemšanas imports"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), pirms + 1)
        << procesaRindas(w).join(u'\n').toStdString();
    // The total rose by one and exactly one row has the sample's number, so the new row is that
    // invoice and not some other waybill.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'Snippet1'")), 1);
    EXPECT_TRUE(QFile::exists(mape + QStringLiteral("/OK/base-example.XML")));
    const QStringList rindas = procesaRindas(w);
    ASSERT_FALSE(rindas.isEmpty());
    // Only the end of the line is compared, because other text precedes it.
    EXPECT_TRUE(rindas.last().endsWith(QStringLiteral(" Saņemšanas imports OK")))
        << rindas.join(u'\n').toStdString();
    // the settings outlive the window
    l.tick(QStringLiteral("chkSanemsanasImports"), true);
    l.press(QStringLiteral("Ik pēc (min) :"));
    l.type(QStringLiteral("edApmainaTime"), QStringLiteral("15"));
    // Saved by a direct call while the window is still open; the values are then read from the
    // registry, not from the controls.
    w->SaglabatIestatijumus();
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\PEPPOL_E_Rekini"), false));
    EXPECT_EQ(r.readString(QStringLiteral("SanemDir")), mape);
    EXPECT_TRUE(r.readBool(QStringLiteral("SanemsanasImports")));
    // The choice pressed above is stored as 2, the same value the timer tests write by hand.
    EXPECT_EQ(r.readInteger(QStringLiteral("AutoApmaina")), 2);
    EXPECT_EQ(r.readString(QStringLiteral("ApmainaTime")), QStringLiteral("15"));
}

TEST_F(PeppolCels, UnsentInvoiceReachesTheMailServer) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    // The port is known only once the server is running, so it is checked here and then written
    // into MAIL_PORT.
    ASSERT_GT(s.port(), 0);
    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIHOST_MY='127.0.0.1', ISIUSER_MAIL='birojs', "
                                  "ISIFROM_ADRESS='birojs@zovade.lv', USER_MAIL_PASWORD=NULL, MAIL_PORT=%1")
                       .arg(s.port()))
        .exec();
    // one demo invoice left unsent, its client set up for e-invoices with a bank of its own
    db::Query p(
        c(),
        QStringLiteral("SELECT FIRST 1 O_PAVOUT.ISN, O_PAVOUT.ISKLIENT FROM O_PAVOUT JOIN O_PRCOUT ON "
                       "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE O_PAVOUT.ISKLIENT > 1 ORDER BY O_PAVOUT.ISN"));
    // The join leaves out invoices with no lines, and the ordering makes the pick the lowest ISN,
    // so the choice does not vary between runs.
    p.open();
    ASSERT_FALSE(p.eof());
    const int pavadzime = p.field(0).asInt(), klients = p.field(1).asInt();
    // Order matters: first every invoice is marked 1, then the chosen one is set back to NULL. The
    // other way round nothing would be left unsent.
    db::Query(c(), QStringLiteral("UPDATE O_PAVOUT SET FTP_STATUSS = 1")).exec();
    db::Query(c(), QStringLiteral("UPDATE O_PAVOUT SET FTP_STATUSS = NULL WHERE ISN = %1").arg(pavadzime))
        .exec();
    db::Query b(
        c(), QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka', 'HABALV22') RETURNING ISN"));
    // Opened like a select, since RETURNING hands back the new bank's ISN, which the client row
    // needs next.
    b.open();
    db::Query(c(), QStringLiteral(
                       "UPDATE N_KLIENT SET FTP_TIPS = 6, E_REKINI_MAIL = 'rekini@klients.lv', "
                       "VALSTS_KODS = 'LV', KONTS = 'LV80BANK0000435195001', ISBANKA = %1 WHERE ISN = %2")
                       .arg(b.field(0).asInt())
                       .arg(klients))
        .exec();
    c().shared().commitRetaining();
    z->dati.ISIORGVALSTSKODS = QStringLiteral("LV");
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Epasts"), true);
        r.writeString(QStringLiteral("SablonaMape"), tmp.path());
    }
    QFile t(tmp.file(QStringLiteral("RekinsSablons.txt")));
    t.open(QIODevice::WriteOnly);
    t.write("Labdien!\nPielikumā rēķins.\n");
    // Closing flushes the template to disk before the window can read it; its text must come back
    // unchanged as the message body.
    t.close();
    TExpPEPPOL_E_Rekini* w = Atvert();
    ASSERT_NE(w, nullptr);
    klerks.on(w).press(QStringLiteral("Izrakstīšanas eksports"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1) << procesaRindas(w).join(u'\n').toStdString();
    const QJsonObject v = s.lasitaVestule(1);
    EXPECT_EQ(v.value("to").toString(), "rekini@klients.lv");
    EXPECT_EQ(v.value("body").toString(), QStringLiteral("Labdien!\nPielikumā rēķins.\n"));
    const QJsonArray pielikumi = v.value("attachments").toArray();
    ASSERT_EQ(pielikumi.size(), 1);
    EXPECT_TRUE(pielikumi[0].toObject().value("name").toString().startsWith(QStringLiteral("PEPPOL_")));
    // The status went from NULL to 1, the mark the other invoices already carry. That is what
    // keeps the second press from mailing it again.
    EXPECT_EQ(skaits(QStringLiteral("SELECT FTP_STATUSS FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime)), 1);
    // a second press finds nothing more to send
    klerks.on(w).press(QStringLiteral("Izrakstīšanas eksports"));
    EXPECT_EQ(s.skaits(), 1);
}

// The main window's timer runs the import through the same window, unseen: no box, even for a file
// it cannot read or an e-invoice it declines; its lines go to the process list.
TEST_F(PeppolCels, TimerRunShowsNoBoxes) {
    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIREGNR = 'FR23342'")).exec();
    c().shared().commitRetaining();
    const QString mape = tmp.file(QStringLiteral("sanemtie"));
    QDir().mkpath(mape);
    QFile::copy(testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/base-example.xml"),
                mape + QStringLiteral("/a.xml"));
    // An invoice cut off in the middle of its tags, placed beside a good one: the bad file must
    // not keep a.xml from being imported.
    QFile b(mape + QStringLiteral("/b.xml"));
    b.open(QIODevice::WriteOnly);
    b.write("<Invoice><cbc:ID>");
    b.close();
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\PEPPOL_E_Rekini"), true);
        r.writeString(QStringLiteral("SanemDir"), mape);
        r.writeBool(QStringLiteral("SanemsanasImports"), true);
        r.writeBool(QStringLiteral("IzrakstisanasEksports"), true);
        r.writeInteger(QStringLiteral("AutoApmaina"), 2);
        r.writeString(QStringLiteral("ApmainaTime"), QStringLiteral("20"));
    }
    TMainForm& m = Galvenais();
    const QDateTime tagad(QDate(2026, 1, 31), QTime(12, 0));
    m.AutoProcesi->Pulkstenis = [&] { return tagad; };
    // With the clock fixed at 12:00:00 the next run was due at 11:59:00, so the direct timer call
    // below has work to do without any waiting.
    m.AutoProcesi->NakamaisERekini = tagad.addSecs(-60);
    const int pirms = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"));
    m.AutoProcesi->tmrE_RekiniTimer();
    EXPECT_EQ(klerks.shown(), QStringList());
    // Two files give one waybill: a.xml adds it and b.xml adds none.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), pirms + 1);
    EXPECT_TRUE(QFile::exists(mape + QStringLiteral("/b.xml")));
}

// A viewer finds the receiving import grey, and the main window's timer running the same import in
// the viewer's session writes nothing: no waybill, no supplier, the invoice still in its folder.
TEST_F(PeppolCels, AViewersEInvoiceImportWritesNothing) {
    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIREGNR = 'FR23342'")).exec();
    c().shared().commitRetaining();
    const QString mape = tmp.file(QStringLiteral("sanemtie"));
    QDir().mkpath(mape);
    const QString fails = mape + QStringLiteral("/base-example.xml");
    QFile::copy(testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/base-example.xml"), fails);
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\PEPPOL_E_Rekini"), true);
        r.writeString(QStringLiteral("SanemDir"), mape);
        r.writeBool(QStringLiteral("SanemsanasImports"), true);
        r.writeInteger(QStringLiteral("AutoApmaina"), 2);
        r.writeString(QStringLiteral("ApmainaTime"), QStringLiteral("20"));
    }
    TMainForm& m = Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QStringLiteral("TFFF")));
    // Taken after the main window is up, so anything written while it opens is not counted, but
    // before the exchange window opens, so that step is covered too.
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    TExpPEPPOL_E_Rekini* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Saņemšanas imports")))
        << testlib::commands(w).join(u'|').toStdString();
    const QDateTime tagad(QDate(2026, 1, 31), QTime(12, 0));
    m.AutoProcesi->Pulkstenis = [&] { return tagad; };
    m.AutoProcesi->NakamaisERekini = tagad.addSecs(-60);
    // The timer does not go through the grey button, so the refusal has to come from the import
    // itself.
    m.AutoProcesi->tmrE_RekiniTimer();
    EXPECT_EQ(klerks.shown(), QStringList());
    // Comparing the tables' fingerprints catches a stray supplier or any other change that a count
    // of waybills would miss.
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    EXPECT_TRUE(QFile::exists(fails));
    // This line shows that the run did start and was refused; without it, a timer that simply did
    // nothing would pass the checks above.
    EXPECT_TRUE(procesaRindas(w).join(u'\n').contains(
        QStringLiteral("Jums nav tiesību veidot saņemšanas pavadzīmes !!!")))
        << procesaRindas(w).join(u'\n').toStdString();
}

} // namespace
