/*
 * Checks when printing an order locks it, that is, sets PZ_BLOK to 'T', and what the printed PDF
 * contains. Orders are opened through AtvertPasutijumaFormu, printed as a marked group or driven
 * directly on the form, while a replaced preview runner stands in for the dialog and print output
 * goes to files. The lock is read both on the shared connection and on a second one, which sees
 * only committed data. The user's exemption and rights decide whether a print locks.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/data/LoguRegistrs.h"
#include "common/helpers/Kodesana.h"
#include "common/output/Sumlat.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/druka/PasutijumiDrukaLogi.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "platform/report/Preview.h"
#include "tests/testlib/DrukaFaila.h"

namespace {

class PasutBloksanaTests : public PasutDrukasTests {
protected:
    void SetUp() override {
        PasutDrukasTests::SetUp();
        LoguRegistrs logi;
        RegistretPasutijumuDrukasLogus(logi);
        RegistretPasutijumuFormas();
    }
    // The preview runner and the form openers are program-wide, and the runners set in the tests
    // capture local variables by reference, so they are cleared before another test could call
    // them.
    void TearDown() override {
        rep::setPreviewRunner({});
        for (int i = 0; i < int(PasutijumaForma::Skaits); ++i)
            IestatitPasutijumaFormu(PasutijumaForma(i), {});
    }
    // Sets a user's exemption from locking, adding the user if the table has none by that name.
    // Names are stored encoded, so the key goes through KodetTekstu() both for matching and for
    // inserting.
    void iznemums(const char* v, const QString& kam = QStringLiteral("ADMIN")) {
        db::SaveScope save(z.conn());
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE OR INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, :N) "
                                   "MATCHING (GNOS)"));
        q.setParam(u"G", KodetTekstu(kam));
        q.setParam(u"N", QString::fromLatin1(v));
        q.exec();
        save.commit();
    }
    qint64 ar_rindu() {
        const qint64 p = pasutijums();
        rinda(p, udens, 10, 1, 21);
        return p;
    }
    DrukasVide vide() { return {z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati()}; }
    // An empty PZ_BLOK counts as 'F', so an order that was never locked compares equal to one
    // marked unlocked.
    QString bloks(qint64 p) {
        return db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE ISN=%1").arg(p));
    }
};

// Preview, export, print from the preview, print at once and the marked orders' print with copies,
// each for an exempt user and for one who is not; only printer runs lock, and never for the exempt.
TEST_F(PasutBloksanaTests, LockTable) {
    // NoSkata opens the preview and prints from it, so it differs from Skatit only by that print.
    enum Veids { Skatit, Eksports, NoSkata, Printeris, Iezimetie };
    const struct {
        Veids veids;
        const char* iznemums;
        const char* bloks;
    } cases[] = {
        {Skatit, "F", "F"},    {Eksports, "F", "F"},  {NoSkata, "F", "T"},  {Printeris, "F", "T"},
        {Iezimetie, "F", "T"}, {Skatit, "T", "F"},    {Eksports, "T", "F"}, {NoSkata, "T", "F"},
        {Printeris, "T", "F"}, {Iezimetie, "T", "F"},
    };
    // the register's prints go to a file; each print to it tells its copies
    const auto uzFailu =
        testlib::drukaFaila(QStringLiteral("PrPasutijumiRekins"), dir.file(QStringLiteral("druka.pdf")));
    // The maker is taken from the registry after the redirection above, so the wrapper registered
    // next builds on the redirected form.
    const DrukasFormasVeidotajs failam =
        *ProgrammasDrukasFormas().atrast(QStringLiteral("PrPasutijumiRekins"));
    int kopijas = 0;
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPasutijumiRekins"), [&](db::Connection& c) {
        std::unique_ptr<TDrukasForma> f = failam(c);
        TDrukasForma* forma = f.get();
        // The capture copies the previous callback before the assignment replaces it. Calling it
        // at the end is what keeps the lock working; without it, no print in the table would lock.
        // The raw pointer stays valid because the callback belongs to the form it points to.
        f->BloketPecDrukas = [forma, &kopijas, bloket = f->BloketPecDrukas] {
            kopijas = forma->QuickRep1.printer.copies;
            bloket();
        };
        return f;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.veids)).arg(QLatin1String(c.iznemums)).toStdString());
        iznemums(c.iznemums);
        TPrPasutijumiRekins* f = pasutForma<TPrPasutijumiRekins>();
        // Each case gets fresh orders, so a lock from an earlier case cannot affect it.
        const qint64 p = ar_rindu(), otrs = ar_rindu();
        saglabat();
        PasutijumaDruka d;
        d.pasutijums = int(p);
        d.veids = 2;
        bool skatits = false;
        // Takes the place of the dialog: it records that a preview was shown and, for NoSkata
        // only, prints from it.
        rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
            skatits = true;
            if (c.veids == NoSkata) {
                EXPECT_TRUE(dlg.printReport());
            }
        });
        switch (c.veids) {
        case Skatit:
        case NoSkata:
            AtvertPasutijumaFormu(PasutijumaForma::PrPasutijumiRekins, nullptr, vide(), d);
            break;
        case Eksports:
            f->PasutijumaIsn = int(p);
            f->QuickRep1.exportFile(dir.file(QStringLiteral("izvade.pdf")));
            break;
        case Printeris:
            // With uzPrinteri set the form prints at once, and the preview runner must not be
            // called.
            d.uzPrinteri = true;
            AtvertPasutijumaFormu(PasutijumaForma::PrPasutijumiRekins, nullptr, vide(), d);
            break;
        case Iezimetie:
            // Reset so that a value left by an earlier print cannot pass for this one's two
            // copies.
            kopijas = 0;
            DrukatApstiprinatoVisiem(vide(), {p, otrs}, 2, QString(), nullptr, [](qint64) {});
            EXPECT_EQ(kopijas, 2);
            EXPECT_EQ(bloks(otrs), QLatin1String(c.bloks));
            break;
        }
        // A preview may appear only in the two cases that open one; export and direct printing
        // show none.
        EXPECT_EQ(skatits, c.veids == Skatit || c.veids == NoSkata);
        EXPECT_EQ(bloks(p), QLatin1String(c.bloks));
        // another workstation sees the lock at once
        auto otra = z.tdb.connect();
        EXPECT_EQ(
            db::scalar<QString>(*otra, QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE "
                                                      "ISN=%1")
                                           .arg(p)),
            QLatin1String(c.bloks));
    }
}

// A print at once locks the order only for a user who may change orders and is not exempt: a viewer's
// print, and an exempt editor's, leave it as it was.
TEST_F(PasutBloksanaTests, LockAsksTheRightToChangeOrders) {
    const struct {
        const char* kas;
        // The rights differ only in the second letter after the underscore: T lets the user change
        // orders, F does not.
        const char* tiesibas;
        const char* iznemums;
        const char* bloks;
    } cases[] = {
        {"editor", "17_TTFF", "F", "T"},
        {"viewer", "17_TFFF", "F", "F"},
        {"exempt editor", "17_TTFF", "T", "F"},
    };
    const auto uzFailu =
        testlib::drukaFaila(QStringLiteral("PrPasutijumiRekins"), dir.file(QStringLiteral("druka.pdf")));
    rep::setPreviewRunner([](rep::PreviewDialog&) { ADD_FAILURE() << "a print at once showed a preview"; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        iznemums(c.iznemums, QStringLiteral("JANIS"));
        DrukasVide v = vide();
        // The name must be the one iznemums() was given above, because the exemption is kept by
        // user name.
        v.lietotajs.LietotajaVards = QStringLiteral("JANIS");
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(c.tiesibas);
        const qint64 p = ar_rindu();
        saglabat();
        PasutijumaDruka d;
        d.pasutijums = int(p);
        d.veids = 2;
        d.uzPrinteri = true;
        // The call must succeed for the viewer too: lacking the right prevents the lock, not the
        // print.
        ASSERT_TRUE(AtvertPasutijumaFormu(PasutijumaForma::PrPasutijumiRekins, nullptr, v, d));
        EXPECT_EQ(bloks(p), QLatin1String(c.bloks));
    }
}

// The lock commits only itself: a change pending in the shared transaction stays invisible to another
// connection.
TEST_F(PasutBloksanaTests, LockLeavesPendingChangesPending) {
    const qint64 p = ar_rindu();
    saglabat();
    // Deliberately not followed by saglabat(), so this change is still open in the shared
    // transaction when the print sets its lock.
    exec("UPDATE N_BANKA SET GNOS='Nesaglabāts'");
    TPrPasutijumiRekins* f = pasutForma<TPrPasutijumiRekins>();
    f->PasutijumaIsn = int(p);
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
    f->QuickRep1.print();
    auto otra = z.tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*otra, QStringLiteral("SELECT PZ_BLOK FROM O_PASPAV WHERE ISN=%1").arg(p)),
              "T");
    // The second connection must still read the old bank name; a lock that committed the shared
    // transaction would have published the new one.
    EXPECT_EQ(db::scalar<QString>(*otra, QStringLiteral("SELECT GNOS FROM N_BANKA WHERE KODS='PARXLV22'")),
              "Citadele");
    // The print also leaves exactly one row in the report log.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPasutijumiRekins Pasūtījuma druka")), 1);
}

// The PDF as a reader sees it: title, number, totals and the amount in words; Cyrillic names survive.
TEST_F(PasutBloksanaTests, PdfText) {
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    const qint64 piens = prece("Молоко 1 л", "P-1", "", "gab", 0, "F");
    exec("UPDATE N_KLPREC SET ISPRGRUPA=(SELECT MIN(ISN) FROM N_PRGRUP) WHERE ISPRGRUPA IS NULL");
    const qint64 p = pasutijums();
    // 4 at 1.25 make 5.00, and 21 percent VAT adds 1.05, which gives the 6.05 looked for below.
    rinda(p, piens, 4, 1.25, 21);
    TPrPasutijumiRekins* f = pasutForma<TPrPasutijumiRekins>();
    f->PasutijumaIsn = int(p);
    const QString pdf = dir.file(QStringLiteral("rekins.pdf"));
    f->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    for (const QString& s :
         {QStringLiteral("RĒĶINS - A-17"), QStringLiteral("Молоко 1 л"), QStringLiteral("6.05"),
          QStringLiteral("Kopējā summa EUR"), SumLat(6.05, QString(), QString()).simplified()})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
}

} // namespace
