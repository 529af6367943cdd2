#include "KlerkaFixture.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QDir>
#include <QFile>

namespace {

void izpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::SaveScope s(c);
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
    s.commit();
}

void skripts(const QString& cels, const QByteArray& saturs) {
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + saturs);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

// A new user's first cash day on the demonstration firm: the register's sales of an OPTIMA TXT register
// booked into a new waybill, then that waybill rung up as a receipt into a temporary register folder
// and the next cash-sale waybill made.
TEST_F(KlerkaDiena, RegisterSalesBookedThenReceiptRungUp) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    const int klients = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN");
    const QString artikuls = db::scalar<QString>(c(), "SELECT FIRST 1 ARTIKULS FROM N_KLPREC WHERE ISN > 1 "
                                                      "AND ARTIKULS > '' AND NODOKLIS = 21 ORDER BY ISN");
    ASSERT_FALSE(artikuls.isEmpty());
    const QString mape = tmp.file(QStringLiteral("kase"));
    QDir().mkpath(mape);
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 3 WHERE ISN = :N", {{"N", nodala}});
    db::SaveScope jauna(c());
    const qint64 pz = db::insertReturning(c(),
                                          "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                                          "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, PZ_SERIJA, "
                                          "NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES "
                                          "(:K, :N, 1, 1, 1, :D, 'KASE-1', '', 'F', 0, "
                                          "0, 0, 0) RETURNING ISN",
                                          {{"K", klients}, {"N", nodala}, {"D", QDate::currentDate()}});
    jauna.commit();
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    k.writeString(QStringLiteral("OPTIMADir"), mape + QStringLiteral("\\PAY.TXT"));
    skripts(QDir(mape).filePath("RECEIVE_X.BAT"),
            "printf 'x," + artikuls.toLatin1() +
                ",,,,,,,2,24.2\\r\\nx,NAV-TADA,,,,,,,1,1\\r\\n' > PAY.TXT\n");
    k.writeString(QLatin1String(kKasesSkatitajs), QStringLiteral("true"));

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(pz, true);
    r->Lappuses->setCurrentWidget(r->Zovade);
    r->AtvertPavadzimesRindas();
    QAction* imports = r->Darbiba(IzvelnesVards(QStringLiteral("Imports no kases aparāta")));
    ASSERT_TRUE(imports && imports->isEnabled());
    QStringList kludas;
    klerks.inDialog([&](testlib::Window& w) {
        kludas = testlib::clippedTexts(w.widget());
        w.press(QStringLiteral("X režīms"));
    });
    imports->trigger();
    EXPECT_EQ(kludas, QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", pz}}), 1);
    // this reader lists no unknown sales
    EXPECT_FALSE(QFile::exists(
        QDir(mape).filePath("NEIEGAJA_" + QDate::currentDate().toString("dd.MM.yyyy") + ".TXT")));
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(KOPSUMMA * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        2420);

    // the department gets a CHD register: the receipt goes into the folder and the tool runs there
    izpildit(c(), "UPDATE N_DEPART SET KASESAPAR = 7, KASE_DIR = :D WHERE ISN = :N",
             {{"D", mape}, {"N", nodala}});
    skripts(QDir(mape).filePath("3010s.bat"), "cp s3010.txt izsists\n");
    r->Iestatijumi.TekPZNr = 900;
    r->MakeO_PAVADZSQL(pz, true);
    const int pirms = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    QAction* ceks = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Operācijas"), QStringLiteral("Drukāt čeku")});
    ASSERT_TRUE(ceks && ceks->isEnabled());
    QString summa;
    klerks.inDialog([&](testlib::Window& w) {
        summa = w.text(QStringLiteral("edSumma1")).trimmed();
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        w.press(QStringLiteral("OK"));
    });
    ceks->trigger();
    EXPECT_EQ(summa, "24.20");
    QFile izsists(QDir(mape).filePath("izsists"));
    ASSERT_TRUE(izsists.open(QIODevice::ReadOnly));
    const QByteArray fails = izsists.readAll();
    EXPECT_TRUE(fails.contains("sale: deptnr=1; qnty=     2.000; price=     12.10; name="))
        << fails.toStdString();
    EXPECT_TRUE(fails.contains("\r\npayment: media=")) << fails.toStdString();
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ROUND(APMAKS_SUM * 100, 0) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}),
        2420);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}), "T");
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), pirms + 1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FIRST 1 NR_PAVADZ FROM O_PAVOUT ORDER BY ISN DESC"), "900");
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
}
