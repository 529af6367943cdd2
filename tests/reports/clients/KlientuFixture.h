/*
 * Seeds payments, payment kinds and client data on top of the base report database, and gives
 * tests the tools to drive the client hub and read its output. SetUp commits the rows and points
 * the registry and the report folder at a temporary directory, so it has to run before a hub is
 * created. Tests then build a form directly, or call ierakstit() and Hubs(), click through the
 * window and ask forma() what was recorded. TearDown puts the shared state back for the next test.
 */
#pragma once
#include "tests/reports/AtskaisuFixture.h"
#include "tests/reports/IerakstosaForma.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/clients/AtskKlientiForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QRadioButton>

// The report database with the client side of March 2024: both clients buyers, the first also a
// supplier with a receiving waybill; payment kinds of bank, cash and other; payments before, in and
// after the period, one with a remainder; an opening balance of the second buyer at the end of 2023.
class KlientuTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN IN (%1, %2)")
                 .arg(klients)
                 .arg(pircejs));
        // MySaldo stops with an error at a client it would write without REGNR, so the second
        // buyer needs one here.
        exec(QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = 100, SAKATLDAT = '31.12.2023', REGNR = '40111' "
                            "WHERE ISN = %1")
                 .arg(pircejs));
        banka = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Swedbank', 0) RETURNING ISN");
        kase = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Kase', 1) RETURNING ISN");
        cits = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Ieskaits ar partneri', 2) "
                   "RETURNING ISN");
        // For March 2024 the dates fall inside, before, inside and after the period; the third
        // payment is also the unapproved one ('T').
        apmaksa(klients, "20.03.2024", 5.00, 0, banka, "F");
        apmaksa(klients, "25.02.2024", 3.00, 0, kase, "F");
        apmaksa(pircejs, "21.03.2024", 4.00, 1.50, cits, "T");
        apmaksa(pircejs, "02.04.2024", 9.00, 0, banka, "F");
        save.commit();
    }
    void TearDown() override {
        // The hub writes its options to the registry as it goes, so it is deleted while the
        // temporary directory still exists. Deleting null does nothing, which covers tests without
        // a hub.
        delete AtskKlienti;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        IerakstosaForma::pecVarda().clear();
        IerakstosaForma::jaunaForma() = nullptr;
        z.dati.DRIKST_BLACK = false;
        z.dati.NERADITIEPCENU = false;
        AtskaisuTests::TearDown();
    }
    // Opens no save scope itself: the caller holds one and commits it. The date must be written as
    // dd.MM.yyyy.
    qint64 apmaksa(qint64 kl, const char* datums, double summa, double parpalikums, qint64 veids,
                   const char* nelegaliz, const char* dok = "MK-1") {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, "
                           "PARPALIKUM, ISAPMAKSVEIDS, NELEGALIZ, SANEM_IZR, VALUTA, VAL_KURSS) VALUES "
                           "(:K, :N, :D, :DOK, :S, :P, :V, :L, 2, 'EUR', 1) RETURNING ISN"));
        q.setParam(u"K", kl);
        q.setParam(u"N", nodala);
        q.setParam(u"D", QDate::fromString(QString::fromLatin1(datums), QStringLiteral("dd.MM.yyyy")));
        q.setParam(u"DOK", QString::fromLatin1(dok));
        q.setParam(u"S", summa);
        q.setParam(u"P", parpalikums);
        q.setParam(u"V", veids);
        q.setParam(u"L", QString::fromLatin1(nelegaliz));
        q.open();
        return q.field(u"ISN").asInt64();
    }

    // A fixed clock keeps a printed time from changing the golden dumps.
    static void pulkstenis(rep::Report& r) {
        r.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }
    static QVector<office::SheetTable> lasit(const QString& cels) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(cels, lapas)) << cels.toStdString();
        return lapas;
    }
    static void ierakstit() {
        IerakstosaForma::Registret(IerakstosaForma::FormuVardi(QStringLiteral("reports/clients")));
    }
    // Null until a form of that name is recorded, so check it before use.
    static IerakstosaForma* forma(const QString& vards) {
        auto i = IerakstosaForma::pecVarda().find(vards);
        return i == IerakstosaForma::pecVarda().end() ? nullptr : i->second;
    }
    // The hub shown with the period of March 2024.
    TAtskKlienti* Hubs() {
        TAtskKlienti* h = GetAtskKlienti(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        // Set after creation, because a new hub starts with the current month.
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        return h;
    }
    // A real click runs the group's click handling, and does nothing on a disabled button.
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    qint64 banka = 0, kase = 0, cits = 0;
};
