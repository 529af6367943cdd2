#include "tests/reports/goods/KartinasFixture.h"

#include "platform/db/Sql.h"
#include "reports/goods/SertAtlikumiDati.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KartibasPlans.h"

namespace {

class KartinuVariantiTests : public KartinasTests {
protected:
    KartinasPieprasijums pieprasijums(KartinasForma f) const {
        KartinasPieprasijums p = KartinasTests::pieprasijums();
        p.Forma = f;
        return p;
    }
    // kind, in, out, the price column, balance text, status
    static QStringList cenas(const PrecuKartina& k) {
        QStringList l;
        for (const KartinasRinda& r : k.rindas)
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(r.OperacijaTXT, r.SanemtsDaudzums, r.IzdotsDaudzums,
                          QString::number(r.IepCena, 'f', 2), r.AtlikumsTXT, r.Statuss);
        return l;
    }
};

// The third additional price card: approved documents only, whatever the approval choice; the third
// price of a receipt is its own, of any other row that of a receipt at the row's purchase price, else
// of the latest receipt up to the row's date, else 0.
TEST_F(KartinuVariantiTests, ThirdPriceCardListsApprovedRowsAtTheirThirdPrice) {
    {
        db::SaveScope save(z.conn());
        // the earlier receipt at 1.199, which the database rounds to the rows' 1.20; the later at 1.30
        exec(QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = 1.50, CENA = 1.199 WHERE ISPRECE = %1")
                 .arg(maize));
        exec(QStringLiteral(
                 "UPDATE O_PRECE SET CENA_PAP3 = 1.70, CENA = 1.30 WHERE ISPRECE = %1 AND ISPAVADZ IN "
                 "(SELECT ISN FROM O_PAVADZ WHERE DAT_SANEM = '05.03.2024')")
                 .arg(maize));
        // a buyer's return at a price no receipt had: the latest receipt up to its date
        exec(QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = 0.99 WHERE ISATGPAV = %1").arg(atgriezta));
        save.commit();
    }
    KartinasPieprasijums p = pieprasijums(KartinasForma::Papildcena3);
    p.Apstiprinasana = 2;
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
    // the stock-taking rows restart the walk back: 2 counted, +1 in, -2 sold, -1 returned after it
    const QStringList gaida{
        "Saņemšana|10.000||1.70|Sāk.atl.=4.000     14.000|A",
        "Pārv. +|3.000||1.50|    17.000|A",
        "Pārv. -||3.000|1.50|    14.000|A",
        "Izrakst.||2.000|1.50|    12.000|A",
        "Atlikums|5.000||1.50|     5.000|A",
        "Atlikums|2.000||1.50|     7.000|A",
        "Atgr.+|1.000||1.70|     8.000|A",
        "Izrakst.||1.000|1.50|     7.000|A",
        "Izrakst.||1.000|1.50|     6.000|A",
        "Atgr.-||1.000|1.50|     5.000|A",
    };
    EXPECT_EQ(cenas(k), gaida);
    EXPECT_EQ(k.sql.statuss, "Tikai apstiprinātās operācijas");
    EXPECT_FALSE(k.sakAtlSumma.has_value());

    // without a count in the period: the end balance less what came in, plus what went out
    p.DatumsNo = QDate(2024, 3, 11);
    const PrecuKartina beigas = LasitPrecuKartinu(z.conn(), p);
    double beiguAtl = 0;
    for (qint64 n : {nodala, veikals})
        beiguAtl += db::scalar<double>(
            z.conn(),
            QStringLiteral("SELECT ATLIKUMS FROM PRECVALID(%1, %2, '31.03.2024')").arg(maize).arg(n));
    ASSERT_FALSE(beigas.rindas.empty());
    EXPECT_EQ(beigas.rindas[0].AtlikumsTXT.section(QLatin1Char(' '), 0, 0),
              QStringLiteral("Sāk.atl.=") + Daudzums10(beiguAtl - 1 + 1 + 1 + 1).trimmed());
    EXPECT_EQ(beigas.rindas.back().AtlikumsTXT, Daudzums10(beiguAtl));

    // water has no receipt at all: its sale prints 0
    p.PrecuWhere = {};
    p.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {udens});
    p.Operacijas = 2;
    const PrecuKartina udensK = LasitPrecuKartinu(z.conn(), p);
    ASSERT_EQ(udensK.rindas.size(), 0u); // its only sale is before the 11th
    p.DatumsNo = marts1;
    EXPECT_EQ(cenas(LasitPrecuKartinu(z.conn(), p)).value(0).section(QLatin1Char('|'), 3, 3), "0.00");

    // all but orders is all: the card has no orders, repricing or promotions
    KartinasPieprasijums visas = pieprasijums(KartinasForma::Papildcena3), bez = visas;
    bez.Operacijas = 3;
    EXPECT_EQ(veidi(LasitPrecuKartinu(z.conn(), visas)), veidi(LasitPrecuKartinu(z.conn(), bez)));
}

// The sales and orders card: the client with the structural unit where the document names one, the
// order's quantity in, the sale's out, and the certificate deciding over the orders.
TEST_F(KartinuVariantiTests, SalesAndOrdersCardShowsTheStructuralUnit) {
    {
        db::SaveScope save(z.conn());
        const qint64 strv =
            ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Filiāle Cēsis') "
                               "RETURNING ISN")
                    .arg(klients));
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = %1 WHERE DATUMS = '18.03.2024'").arg(strv));
        exec(QStringLiteral("UPDATE O_PASPAV SET ISKLSTRV = %1").arg(strv));
        save.commit();
    }
    struct Gadijums {
        const char* nosaukums;
        int operacijas;
        const char* sertifikats;
        QStringList rindas;
        const char* teksts;
    } const gadijumi[] = {
        {"sales and orders",
         0,
         "",
         {"Izrakst.||2.000|SIA Piegādātājs|A", "Izrakst.||4.000|SIA Pircējs|N",
          "Izrakst.||1.000|SIA Piegādātājs/Filiāle Cēsis|A",
          "Izrakst.||1.000|SIA Piegādātājs/Filiāle Cēsis|A", "Izrakst.||1.000|SIA Piegādātājs|N",
          "Izrakst.||1.000|SIA Piegādātājs|N", "Pasūt.|6.000||SIA Pircējs/Filiāle Cēsis|A"},
         "Izrakstīšana un pasūtījumi"},
        // a name not on file: sales without a certificate, and the orders still
        {"a certificate not on file",
         0,
         "Nav-1",
         {"Pasūt.|6.000||SIA Pircējs/Filiāle Cēsis|A"},
         "Izrakstīšana un pasūtījumi"},
        {"receipts only: an empty card", 1, "", {}, "Tikai saņemšana"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        KartinasPieprasijums p = pieprasijums(KartinasForma::Strukturv);
        p.Operacijas = g.operacijas;
        p.Sertifikats = QString::fromUtf8(g.sertifikats);
        const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
        QStringList l;
        for (const KartinasRinda& r : k.rindas)
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.OperacijaTXT, r.SanemtsDaudzums, r.IzdotsDaudzums, r.KlientsNodala, r.Statuss);
        EXPECT_EQ(l, g.rindas);
        EXPECT_EQ(k.sql.operacijas, g.teksts);
    }
    // a certificate found leaves the orders out and keeps its own sales only (none here)
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = %1 WHERE IEP_CENA = 1.20 AND DAUDZUMS = 2")
                 .arg(sertifikats));
        save.commit();
    }
    KartinasPieprasijums p = pieprasijums(KartinasForma::Strukturv);
    p.Sertifikats = QStringLiteral("Sert-5");
    EXPECT_EQ(veidi(LasitPrecuKartinu(z.conn(), p)), QStringList{"Izrakst."});
}

// The excise card: rows numbered through the card, repricing whatever its approval, no promotions or
// certificates, and the name of whoever registered the line last (or its document), by full name.
TEST_F(KartinuVariantiTests, ExciseCardNumbersRowsAndNamesTheRegistrar) {
    const qint64 pardLinija = db::scalar<qint64>(
        z.conn(), QStringLiteral("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                      .arg(pzApstiprinata)
                      .arg(maize));
    const qint64 sanemsana = db::scalar<qint64>(
        z.conn(), QStringLiteral("SELECT ISN FROM O_PAVADZ WHERE DAT_SANEM = '05.03.2024'"));
    {
        db::SaveScope save(z.conn());
        testlib::lietotajaRinda(z.conn(), QStringLiteral("anna"), {{"FULLNAME", "Anna Bērziņa"}});
        testlib::lietotajaRinda(z.conn(), QStringLiteral("janis"), {{"FULLNAME", "Jānis Ozols"}});
        const auto zurnals = [&](const char* baze, qint64 isn, const char* taustins, const char* kas,
                                 const char* kad) {
            exec(QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, BAZE, ISN_BAZE) VALUES "
                                "('%1', '%2', '%3', '%4', %5)")
                     .arg(QString::fromLatin1(taustins), QString::fromLatin1(kas), QString::fromLatin1(kad),
                          QString::fromLatin1(baze))
                     .arg(isn));
        };
        // the line's latest "J" or "L" row; a later deletion row does not count
        zurnals("O_PRCOUT", pardLinija, "J", "anna", "10.03.2024 09:00");
        zurnals("O_PRCOUT", pardLinija, "L", "janis", "10.03.2024 11:00");
        zurnals("O_PRCOUT", pardLinija, "D", "anna", "10.03.2024 12:00");
        // the receipt's line has none: its document's
        zurnals("O_PAVADZ", sanemsana, "J", "anna", "05.03.2024 08:00");
        // the return's user no longer exists
        zurnals("O_ATGPAV", atgriezta, "J", "peteris", "12.03.2024 08:00");
        save.commit();
    }
    KartinasPieprasijums p = pieprasijums(KartinasForma::Akcizeta);
    p.Apstiprinasana = 2;
    p.Sertifikats = QStringLiteral("Nav-1"); // the excise card knows no certificates
    // unapproved rows, and the repricing act whatever its approval
    EXPECT_EQ(veidi(LasitPrecuKartinu(z.conn(), p)),
              (QStringList{"Izrakst.", "Izrakst.", "Izrakst.", "Pārcen."}));

    p.Apstiprinasana = 0;
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
    QStringList l;
    for (const KartinasRinda& r : k.rindas)
        l << QStringLiteral("%1|%2|%3").arg(r.Numurs).arg(r.OperacijaTXT, r.Ievkods);
    const QStringList gaida{"1|Saņemšana|Anna Bērziņa",
                            "2|Pārv. +|",
                            "3|Pārv. -|",
                            "4|Izrakst.|Jānis Ozols",
                            "5|Atlikums|",
                            "6|Atlikums|",
                            "7|Atgr.+|",
                            "8|Izrakst.|",
                            "9|Izrakst.|",
                            "10|Izrakst.|",
                            "11|Izrakst.|",
                            "12|Izrakst.|",
                            "13|Pārcen.|",
                            "14|Pasūt.|",
                            "15|Atgr.-|"};
    EXPECT_EQ(l, gaida);
    // the opening balance sums the selected departments, as the standard card's
    EXPECT_EQ(k.rindas[0].AtlikumsTXT, "Sāk.atl.=4.000     14.000");
    // the article column is always the first, whatever the choice
    p.ArtikulaNr = QStringLiteral("3");
    EXPECT_EQ(LasitPrecuKartinu(z.conn(), p).rindas[0].Artikuls, k.rindas[0].Artikuls);
}

// The certificate card: one group per goods item and certificate, from the certificate's opening
// balance over the selected departments; a count sets the balance and shows no quantity; lines
// without a certificate never appear; a name with an apostrophe is a name like any other.
TEST_F(KartinuVariantiTests, CertificateCardRunsPerGoodsAndCertificate) {
    {
        db::SaveScope save(z.conn());
        const qint64 obrien = ins("INSERT INTO N_SERTIF (GNOS) VALUES ('O''Brien sert') RETURNING ISN");
        exec(QStringLiteral("UPDATE O_PARPRC SET ISSERTIF = %1").arg(obrien));
        exec(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = %1 WHERE ISPAVOUT = %2 AND ISPRECE = %3")
                 .arg(sertifikats)
                 .arg(pzApstiprinata)
                 .arg(maize));
        exec(QStringLiteral("UPDATE O_PRATL_PRC SET ISSERTIF = %1 WHERE DAUDZUMS = 5").arg(sertifikats));
        exec("UPDATE O_PRATL_PAV SET NEAPSTIPR = 'T' WHERE ISN IN (SELECT ISPRATLPAV FROM O_PRATL_PRC WHERE "
             "DAUDZUMS = 5)");
        save.commit();
    }
    const auto rindas = [](const PrecuKartina& k) {
        QStringList l;
        for (const KartinasRinda& r : k.rindas)
            l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(r.Sertif, r.pirmaPrecei ? Daudzums10(r.SakAtlikums).trimmed() : QString(),
                          r.OperacijaTXT, r.SanemtsDaudzums, r.IzdotsDaudzums, r.AtlikumsTXT.trimmed(),
                          r.Statuss);
        return l;
    };
    KartinasPieprasijums p = pieprasijums(KartinasForma::Sertifikati);
    p.Apstiprinasana = 1; // the card shows every line whatever the hub's other choices
    p.Operacijas = 2;
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
    EXPECT_EQ(rindas(k),
              (QStringList{"Sert-5|4.000|Saņemšana|10.000||14.000|A", "Sert-5||Izrakst.||2.000|12.000|A",
                           "Sert-5||Atlikums|||5.000|N", "O'Brien sert|0.000|Pārv. +|3.000||3.000|A",
                           "O'Brien sert||Pārv. -||3.000|0.000|A"}));
    EXPECT_EQ(k.rindas[3].KlientsNodala, "Noliktava Rīga->Veikals Cēsis");

    p.Sertifikats = QStringLiteral("O'Brien sert");
    EXPECT_EQ(LasitPrecuKartinu(z.conn(), p).rindas.size(), 2u);
    p.Sertifikats = QStringLiteral("Nav-1");
    EXPECT_TRUE(LasitPrecuKartinu(z.conn(), p).rindas.empty());
}

} // namespace

namespace {

// With goods chosen every branch of each card's union reaches its lines through an index (the goods
// index of the lines, or the documents' date index where the engine deems that cheaper); no branch
// reads a whole table of documents or lines.
TEST_F(KartinuVariantiTests, WithGoodsChosenNoBranchReadsAWholeTable) {
    for (const char* t :
         {"O_PRECE", "O_PRATL_PRC", "O_PARPRC", "O_PRCOUT", "O_ATGPRC", "O_PARCPR", "O_PASPRC", "O_PAVADZ",
          "O_PRATL_PAV", "O_PARPAV", "O_PAVOUT", "O_ATGPAV", "O_PARCPV", "O_PASPAV"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    for (KartinasForma f : {KartinasForma::Papildcena3, KartinasForma::Strukturv, KartinasForma::Akcizeta,
                            KartinasForma::Sertifikati}) {
        SCOPED_TRACE(int(f));
        const KartinasSql s = PrecuKartinasSql(z.conn(), pieprasijums(f));
        db::Query q(z.conn(), s.teksts + KartinasOrderBy(0, f));
        const QString plans = q.plan();
        EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << plans.toStdString();
    }
    // the certificate balances: every part through its lines' goods index with goods chosen
    SertAtlikumuPieprasijums sp;
    sp.DatumsLidz = marts31;
    sp.SertDatumsNo = marts1;
    sp.SertDatumsLidz = marts31;
    sp.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize});
    db::Query q(z.conn(), SertAtlikumuVaicajums(sp).teksts);
    const QString plans = q.plan();
    for (const char* r : {"O_PRECE", "O_PRATL_PRC", "O_PARPRC"})
        EXPECT_TRUE(plans.contains(QStringLiteral("%1 INDEX (%1_ISPRECE)").arg(QString::fromLatin1(r))))
            << r << " " << plans.toStdString();
    EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << plans.toStdString();
}

} // namespace
