/*
 * Builds the payments that the payment report tests share and gives those tests the means to drive
 * the hub window. SetUp adds them to the base fixture's database through apmaksa(), a1 to a7 being
 * the keys of the payments inside March 2024. Tests then either prepare a report on this data
 * directly or open the hub with Hubs() and press its buttons; after ierakstit() the hub starts
 * recording forms, which forma() finds by name. Expected totals in the tests add up these amounts,
 * so a new payment here changes them.
 */
#pragma once
#include "tests/reports/AtskaisuFixture.h"
#include "tests/reports/IerakstosaForma.h"

#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QRadioButton>

// The report database with payments of every sort in March 2024 (and before and after it): received and
// paid out, with and without an overpayment (one with none at all), with a time of day on the last day,
// without an agent, unapproved, in cash and by transfer, and two natural persons of one name paid out.
class ApmaksuAtskaisuTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        // Settings go to a file in the test's own folder, so nothing is read from or left in the
        // user's settings.
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        db::SaveScope save(z.conn());
        agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Ozols') RETURNING ISN");
        // Updates the kind if its key is already there and inserts it otherwise, so the names hold
        // either way.
        exec("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN)");
        exec("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (2, 'Kase') MATCHING (ISN)");
        exec("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (3, 'Avansa kase') MATCHING (ISN)");
        exec("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (5, 'Iepriekšēja samaksa') MATCHING "
             "(ISN)");
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET SODPROC = 0.1, KLKOMENT = 'Maksā vēlu', ISKLGRUPA = 4 WHERE ISN = %1")
                 .arg(klients));
        // Same name but different registration numbers: a report that grouped by name would merge
        // the two.
        persona1 = ins("INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE, PERSONA) VALUES ('Jānis Kalns', "
                       "'010101-11111', 'Cēsis, Rīgas 1', 'T') RETURNING ISN");
        persona2 = ins("INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE, PERSONA) VALUES ('Jānis Kalns', "
                       "'020202-22222', 'Valmiera, Upes 2', 'T') RETURNING ISN");
        // before the period: 50 received, 20 paid out
        apmaksa("28.02.2024", klients, 2, 2, 50, 0, "K-0");
        // With the 50 received the day before, the balance before the period is 50 - 20 = 30. The
        // time of day puts this payment after midnight of the last day before it.
        apmaksa("29.02.2024 18:00", klients, 1, 2, 20, 0, "I-0");
        // the period
        a1 = apmaksa("05.03.2024", klients, 2, 2, 100, 20, "K-1");
        // The period's receipts with their overpayments are 120 + 1210 + 999.99 + 1000.004 +
        // 118.006 = 3448.00; 300 + 200 = 500 is paid out, so the closing balance is 30 + 3448 -
        // 500 = 2978.
        a2 = apmaksa("10.03.2024", pircejs, 2, 1, 1210, 0, "B-2");
        a3 = apmaksa("12.03.2024", klients, 2, 2, 999.99, 0, "K-10", "T");
        // Three edge cases in one: a time of day on the last day, no agent (0), and an overpayment
        // of 0.004 that rounds to nothing, against 0.006 in a7, which rounds to a cent.
        a4 = apmaksa("31.03.2024 15:30", pircejs, 2, 3, 1000, 0.004, "K-9", "F", 0);
        a5 = apmaksa("15.03.2024", persona1, 1, 2, 300, 0, "I-1");
        a6 = apmaksa("16.03.2024", persona2, 1, 2, 200, 0, "I-2");
        a7 = apmaksa("20.03.2024", pircejs, 2, 5, 118, 0.006, "P-7");
        // apmaksa() takes the overpayment as a number and cannot write NULL, so it is cleared
        // afterwards.
        exec(QStringLiteral("UPDATE O_APMAKS SET PARPALIKUM = NULL WHERE ISN = %1").arg(a2));
        // after the period
        apmaksa("01.04.2024", klients, 2, 2, 77, 0, "K-11");
        save.commit();
    }
    // The hub goes first, while the base fixture's database is still there. The recorded forms,
    // the hook and the session flag outlive a single test, so they are reset for the next one.
    void TearDown() override {
        delete AtskApmaksPav;
        IerakstosaForma::pecVarda().clear();
        IerakstosaForma::jaunaForma() = nullptr;
        z.dati.DRIKST_BLACK = false;
        AtskaisuTests::TearDown();
    }

    // Adds one payment and returns its key. sanemIzr is 2 for money received and 1 for money paid
    // out; nelegaliz "T" marks an unapproved payment.
    qint64 apmaksa(const char* datums, qint64 kl, int sanemIzr, int veids, double summa, double parpalikums,
                   const char* dok, const char* nelegaliz = "F", qint64 ag = -1) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_APMAKS (APMAKS_DAT, ISKLIENT, ISNODALA, ISAGENTS, "
                                   "SANEM_IZR, ISAPMAKSVEIDS, APMAKS_SUM, PARPALIKUM, APMAKS_DOK, "
                                   "NELEGALIZ) VALUES (:D, :K, :N, :A, :S, :V, :SUM, :P, :DOK, :NL) "
                                   "RETURNING ISN"));
        // A bare date such as "05.03.2024" has exactly 10 characters and gets midnight added;
        // anything longer must already carry hours and minutes.
        q.setParam(u"D", QDateTime::fromString(QString::fromLatin1(datums).size() > 10
                                                   ? QString::fromLatin1(datums)
                                                   : QString::fromLatin1(datums) + QStringLiteral(" 00:00"),
                                               QStringLiteral("dd.MM.yyyy HH:mm")));
        q.setParam(u"K", kl);
        q.setParam(u"N", nodala);
        // 0 writes NULL, a negative number the fixture's own agent, any other number that agent.
        // The default therefore needs agents to be set before the first call.
        q.setParam(u"A", ag == 0 ? db::Value() : db::Value(ag < 0 ? agents : ag));
        q.setParam(u"S", sanemIzr);
        q.setParam(u"V", veids);
        q.setParam(u"SUM", summa);
        q.setParam(u"P", parpalikums);
        q.setParam(u"DOK", QString::fromLatin1(dok));
        q.setParam(u"NL", QString::fromLatin1(nelegaliz));
        q.open();
        return q.field(u"ISN").asInt64();
    }

    static void ierakstit() {
        IerakstosaForma::Registret(IerakstosaForma::FormuVardi(QStringLiteral("reports/payment-reports")));
    }
    // Gives nullptr when no form of that name has been recorded, so callers check it before use.
    static IerakstosaForma* forma(const QString& vards) {
        auto i = IerakstosaForma::pecVarda().find(vards);
        return i == IerakstosaForma::pecVarda().end() ? nullptr : i->second;
    }
    // The hub shown with the period of March 2024.
    TAtskApmaksPav* Hubs() {
        TAtskApmaksPav* h = GetAtskApmaksPav(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        // Set after the window is shown, so the test's period is the last one written to the
        // fields.
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        return h;
    }
    // A radio item chosen with a click on the button itself.
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    qint64 agents = 0, persona1 = 0, persona2 = 0;
    qint64 a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
};
