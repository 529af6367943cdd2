#include "tests/reports/clients/KlientuFixture.h"

#include "common/data/FirmasIestatijumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Busy.h"
#include "reports/clients/MySaldo.h"
#include "tests/testlib/Golden.h"

#include <QFile>

namespace {

// Beyond the fixture: the buyer's name, address and the firm's name with the characters XML must
// escape; a waybill of the buyer half paid, a supplier with a receiving waybill, a split return.
class MySaldoTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET GNOS = 'SIA \"Ābols & <Co>\"', ADRESE = 'Rīga, ''Iela'' 1 > 0', "
                 "E_MAIL_GRAMATVEDIBA = 'gr&m@abols.lv', VALSTS_KODS = NULL, PERSONA = 'F' "
                 "WHERE ISN = %1")
                 .arg(pircejs));
        exec(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T', PIRCEJS = 'F', VALSTS_KODS = 'EE', "
                            "PERSONA = 'T' WHERE ISN = %1")
                 .arg(klients));
        const qint64 pz = pavadzime("05.03.2024", nodala, pircejs, "F");
        rinda(pz, maize, 10, 2.00, 1.20);
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '20.03.2024', NR_PAVADZ = 'P&<1>' WHERE ISN = %1")
                 .arg(pz));
        const qint64 a = apmaksa(pircejs, "20.03.2024", 10.00, 0, banka, "F", "MK-9");
        exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES "
                            "(%1, %2, 10.00, '05.03.2024')")
                 .arg(a)
                 .arg(pz));
        sanemsana("08.03.2024", maize, 5, 1.20);
        save.commit();
        firma.ISIREGNR = QStringLiteral("40001234567");
        firma.ISIORGNOS = QStringLiteral("SIA \"Zovade\" & <Partneri>");
        iev.datums = marts31;
    }
    MySaldoRezultats rakstit() { return RakstitMySaldo(z.conn(), firma, iev, fails(), ui::noProgress()); }
    QString fails() const { return MySaldoFails(tmp.path()); }
    QByteArray saturs() const {
        QFile f(fails());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails().toStdString();
        return f.readAll();
    }
    // The file as text: UTF-8 with its byte-order mark, every line ended by CR LF.
    QString teksts() const {
        QByteArray b = saturs();
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(b.endsWith("\r\n"));
        EXPECT_EQ(b.count("\n"), b.count("\r\n"));
        return QString::fromUtf8(b.mid(3)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    FirmasIestatijumi firma;
    MySaldoIevade iev;
};

// The firm and both clients, each value escaped (names, address, number, e-mail), the amounts with
// "." whatever the workstation's separator, the supplier's sums on the credit side and negative, the
// return as a document due on 1 January 3000, a waybill without a due date with an empty one.
TEST_F(MySaldoTests, GoldenFileWithEitherSeparator) {
    for (const QChar s : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(s);
        const MySaldoRezultats r = rakstit();
        EXPECT_EQ(r.klienti, 2);
        EXPECT_TRUE(testlib::matchesGolden(teksts(), "tests/reports/clients/golden/mysaldo.xml"))
            << s.toLatin1();
    }
    core::setDecimalSeparator(QLatin1Char('.'));
}

// How each value goes into the file, as a table of the stored text and its line.
TEST_F(MySaldoTests, EscapingOfValues) {
    struct Gadijums {
        const char* nosaukums;
        const char* rinda;
    } const gadijumi[] = {
        {"A & B", "\t\t<company>A &amp; B</company>"},
        {"<x>", "\t\t<company>&lt;x&gt;</company>"},
        {"\"Q\" 'A'", "\t\t<company>&quot;Q&quot; &apos;A&apos;</company>"},
        {"Vārds; ar, punktiem.", "\t\t<company>Vārds; ar, punktiem.</company>"},
    };
    for (const Gadijums& g : gadijumi) {
        db::Query q(z.conn(), QStringLiteral("UPDATE N_KLIENT SET GNOS = :G WHERE ISN = :K"));
        q.setParam(u"G", QString::fromUtf8(g.nosaukums));
        q.setParam(u"K", pircejs);
        {
            db::SaveScope save(z.conn());
            q.exec();
            save.commit();
        }
        rakstit();
        EXPECT_TRUE(teksts().split(QLatin1Char('\n')).contains(QString::fromUtf8(g.rinda))) << g.nosaukums;
    }
}

// A client more than a cent away from zero is written; a cent either way is settled. A client without
// a registration number stops the run with its name, and the file written before stays as it was.
TEST_F(MySaldoTests, ThresholdAndMissingRegistration) {
    iev.klientuVeids = 2; // buyers: the one with the waybill
    struct Gadijums {
        double sakums;
        int klienti;
    } const gadijumi[] = {{-20.79, 0}, {-20.81, 0}, {-20.78, 1}, {-20.82, 1}, {-20.80, 0}};
    // beside its opening the buyer's documents and payments come to 20.80
    for (const Gadijums& g : gadijumi) {
        saglabat(
            QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = %1 WHERE ISN = %2").arg(g.sakums).arg(pircejs));
        EXPECT_EQ(rakstit().klienti, g.klienti) << g.sakums;
    }
    const QByteArray pirms = saturs();
    saglabat(QStringLiteral("UPDATE N_KLIENT SET REGNR = NULL WHERE ISN = %1").arg(pircejs));
    try {
        rakstit();
        ADD_FAILURE() << "written without a registration number";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Nav aizpildīts reģistrācijas Nr klientam SIA \"Ābols & <Co>\", "
                                 "datu sagatavošana nenotiks"));
    }
    EXPECT_EQ(saturs(), pirms);
}

// The approval choice sets which documents the balance counts: with the payment unapproved as well, the
// buyer's approved documents come to 24.20, its unapproved ones with the payment to -3.40 and all of
// them to 20.80, beside the opening balance.
TEST_F(MySaldoTests, BalanceFollowsApprovalChoice) {
    iev.klientuVeids = 2;
    saglabat(QStringLiteral("UPDATE O_APMAKS SET NELEGALIZ = 'T' WHERE ISKLIENT = %1").arg(pircejs));
    struct Gadijums {
        double sakums;
        int apstiprinasana, klienti;
    } const gadijumi[] = {{-20.80, 0, 0}, {-24.20, 0, 1}, {-24.20, 1, 0},
                          {-20.80, 1, 1}, {3.40, 2, 0},   {-20.80, 2, 1}};
    for (const Gadijums& g : gadijumi) {
        saglabat(
            QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = %1 WHERE ISN = %2").arg(g.sakums).arg(pircejs));
        iev.apstiprinasana = g.apstiprinasana;
        EXPECT_EQ(rakstit().klienti, g.klienti) << g.sakums << " " << g.apstiprinasana;
    }
}

// The clerk chooses the MySaldo kind on the balance page and presses the report button: the file is
// in the report folder and the message names it.
TEST_F(MySaldoTests, HubWritesFileFromBalancePage) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    izvelet(h->rdbAtskVeids, 5);
    EXPECT_TRUE(h->AtskaisuPogas[2]->isEnabled());
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    const QString sagaidits = QStringLiteral("Dati saglabāti failā :") + MySaldoFails(tmp.path());
    EXPECT_EQ(klerks.shown(), QStringList{sagaidits});
    EXPECT_EQ(h->StatusBar1->currentMessage(), sagaidits);
    EXPECT_TRUE(
        teksts().contains(QStringLiteral("<company>SIA &quot;Ābols &amp; &lt;Co&gt;&quot;</company>")));
}

} // namespace
