#include "tests/reports/waybills/PrecuNorekinaFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrPavPrNorForms.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QProcess>

namespace {

class PavPrNorVariantiTests : public PrecuNorekinaTests {
protected:
    template <class F> std::unique_ptr<F> forma() {
        auto f = std::make_unique<F>(z.conn());
        f->UzstaditPeriodu(marts1, marts31);
        for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase"})
            if (f->QuickRep1.element(QString::fromLatin1(e)))
                f->UzstaditAtlasesTekstu(QString::fromLatin1(e), {});
        return f;
    }
    double summa(const QString& sql) { return db::scalar<double>(z.conn(), sql); }
};

// Per buyer: one line per buyer and department, two buyers of one name apart, an empty number and the
// period's first day; valued from the lines, a receipt's extra costs are in its purchase value with VAT
// and a sale's values follow the goods cards' rates.
TEST_F(PavPrNorVariantiTests, PerBuyerAndLineValues) {
    auto izr = forma<TPrPavPrNorIzrakstisana>();
    izr->SumVienadusPircejus = true;
    rep::Document d = testlib::arSesiju(*izr).prepare();
    const QStringList klienti = textsOf(d, "KLIENTS");
    // each of the two buyers of one name bought from both departments
    EXPECT_EQ(klienti.count(QStringLiteral("SIA Pircējs")), 4) << klienti.join(u'|').toStdString();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ").count(QString()), klienti.size());
    EXPECT_EQ(textsOf(d, "DATUMS").count(QStringLiteral("01.03.2024")), klienti.size());
    QStringList sakartoti = klienti;
    sakartoti.sort();
    EXPECT_EQ(klienti, sakartoti);
    const double visas =
        summa(QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT WHERE DATUMS BETWEEN '01.03.2024' "
                             "AND '31.03.2024'"));
    EXPECT_NEAR(izr->Summas.PardArPVN, visas, 0.005);

    izr->SumVienadusPircejus = false;
    izr->PVNNoKartinas = true;
    d = testlib::arSesiju(*izr).prepare();
    const double kartes =
        summa(QStringLiteral("SELECT SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / 100) * (1 + "
                             "COALESCE(K.NODOKLIS, 0) / 100) * "
                             "(1 + COALESCE(R.SKONTO_ATL, 0) / 100)) FROM O_PRCOUT R JOIN N_KLPREC K ON "
                             "K.ISN = R.ISPRECE JOIN O_PAVOUT P "
                             "ON P.ISN = R.ISPAVOUT WHERE P.DATUMS BETWEEN '01.03.2024' AND '31.03.2024'"));
    EXPECT_NEAR(izr->Summas.PardArPVN, kartes, 0.01);

    auto san = forma<TPrPavPrNorSanemts>();
    san->PVNNoKartinas = true;
    d = testlib::arSesiju(*san).prepare();
    const qsizetype i = textsOf(d, "NrSerija").indexOf(QStringLiteral("S-10 SA"));
    ASSERT_GE(i, 0);
    const double rindas =
        summa(QStringLiteral("SELECT SUM(L.CENA * L.DAUDZUMS * (1 + L.ATLAIDE / 100) * (1 + "
                             "COALESCE(K.NODOKLIS, 0) / 100)) FROM O_PRECE L JOIN N_KLPREC K ON "
                             "K.ISN = L.ISPRECE WHERE L.ISPAVADZ = %1")
                  .arg(sanDivasLikmes));
    EXPECT_EQ(textsOf(d, "KOPSUMMA")[i], QString::asprintf("%.2f", rindas + 3 + 0.63 + 1.5 + 0.5));
}

// Approval: "approved only" keeps a sale without a flag and drops the unapproved one, "unapproved only" the
// reverse; a user who may not see purchase prices sees "---" in both purchase columns and totals and gets
// them empty in the workbook, while the totals kept are the real ones.
TEST_F(PavPrNorVariantiTests, ApprovalAndHiddenPurchasePrices) {
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISN = %1").arg(pzJaukta));
    auto izr = forma<TPrPavPrNorIzrakstisana>();
    const auto numuri = [&](int apstiprinasana) {
        izr->Apstiprinasana = apstiprinasana;
        return textsOf(testlib::arSesiju(*izr).prepare(), "NR_PAVADZ");
    };
    const QString jaukta = db::scalar<QString>(
        z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pzJaukta));
    const QString neapst = db::scalar<QString>(
        z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pzNeapstiprinata));
    EXPECT_TRUE(numuri(1).contains(jaukta));
    EXPECT_FALSE(numuri(1).contains(neapst));
    EXPECT_EQ(numuri(2), QStringList{neapst});

    izr->Apstiprinasana = 0;
    z.dati.NERADITIEPCENU = true;
    const rep::Document d = testlib::arSesiju(*izr).prepare();
    for (const char* e : {"IEPBEZPVNSUMMA", "IEPARPVNSUMMA"}) {
        QStringList t = textsOf(d, e);
        t.removeDuplicates();
        EXPECT_EQ(t, QStringList{QStringLiteral("---")}) << e;
    }
    EXPECT_EQ(textsOf(d, "KopIEPBEZPVNSUMMA"), QStringList{QStringLiteral("---")});
    EXPECT_NE(textsOf(d, "KopBEZPVNSUMMA"), QStringList{QStringLiteral("---")});
    const double iep = summa(QStringLiteral("SELECT SUM(IEPBEZPVNSUMMA) FROM O_PAVOUT WHERE DATUMS BETWEEN "
                                            "'01.03.2024' AND '31.03.2024'"));
    EXPECT_NEAR(izr->Summas.IepBezPVN, iep, 0.005);
    const office::SheetTable t = lapa(QStringLiteral("PavPrNorIzrakstits.XLSX"));
    ASSERT_EQ(t.rows.size(), textsOf(d, "NR_PAVADZ").size());
    for (const auto& r : t.rows) {
        EXPECT_EQ(r[t.fieldIndex(QStringLiteral("IEPBEZPVN"))].toString(), QString());
        EXPECT_NE(r[t.fieldIndex(QStringLiteral("PARDARPVN"))].toString(), QString());
    }
}

// Returns read from the first one: the earlier ones are neither printed, numbered nor in the workbook or
// the totals; to a supplier negative at the document's own values, from a buyer positive; only one kind
// when asked.
TEST_F(PavPrNorVariantiTests, ReturnsBeforeThePeriodAndKinds) {
    auto f = forma<TPrPavPrNorAtgriezsana>();
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{QStringLiteral("A-1"), QStringLiteral("R-1")}));
    EXPECT_EQ(textsOf(d, "shNrPK"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const office::SheetTable t = lapa(QStringLiteral("PavPrNorAtgriezts.XLSX"));
    ASSERT_EQ(t.rows.size(), 2);
    const double kop =
        summa(QStringLiteral("SELECT KOPSUMMA FROM O_ATGPAV WHERE ISN = %1").arg(atgrPiegadatajam));
    EXPECT_NEAR(t.rows[1][t.fieldIndex(QStringLiteral("IEPARPVN"))].toDouble(), -kop, 0.005);
    EXPECT_GT(t.rows[0][t.fieldIndex(QStringLiteral("PARDARPVN"))].toDouble(), 0);
    f->AtgriezsanasVeids = 1;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ"), QStringList{QStringLiteral("R-1")});
    f->AtgriezsanasVeids = 2;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ"), QStringList{QStringLiteral("A-1")});
}

// A transfer between two chosen departments: an outgoing and an incoming line that net to 0.00, a
// signed sum per pair of departments when ordered by them, and no change to the opening.
TEST_F(PavPrNorVariantiTests, TransferBetweenChosenDepartments) {
    auto f = forma<TPrPavPrNorParvietots>();
    TPrecuNorekins n;
    f->Norekins = &n;
    f->NodalasNoWhere = db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::In, {nodala, veikals});
    f->NodalasUzWhere = db::Condition().add(QStringLiteral("ISNODALAUZ"), db::Op::In, {nodala, veikals});
    f->KartotPecNodalas = true;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{QStringLiteral("T-1"), QStringLiteral("T-1")}));
    EXPECT_EQ(textsOf(d, "KopKOPSUMMA"), QStringList{QStringLiteral("0.00")});
    // both lines are of one pair of departments, whose signed sum nets them
    EXPECT_EQ(textsOf(d, "ParsKOPSUMMA"), QStringList{QStringLiteral("0.00")});
    EXPECT_NEAR(n.ParvUz.PardArPVN, -n.ParvNo.PardArPVN, 0.005);
    EXPECT_GT(n.ParvUz.PardArPVN, 0);
    EXPECT_NEAR(n.Atl.PardArPVN, 0, 0.005);
    EXPECT_NEAR(n.Atl.IepBezPVN, 0, 0.005);

    // the warehouse alone: the line out, its pair's sum negative
    f->NodalasNoWhere = db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodala});
    f->NodalasUzWhere = db::Condition().add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {nodala});
    const rep::Document viena = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(viena, "ParsKOPSUMMA"), textsOf(viena, "KopKOPSUMMA"));
    EXPECT_LT(textsOf(viena, "ParsKOPSUMMA").value(0).toDouble(), 0);
    EXPECT_EQ(textsOf(viena, "UzKOPSUMMA"), QStringList{QStringLiteral("0.00")});
}

// The composite's PDF reads as its pages do, the summary last.
TEST_F(PavPrNorVariantiTests, CompositePdf) {
    TPavPrNorekins k(z.conn());
    k.Firma = z.dati.FirmasDati();
    k.Izvele = noliktava();
    const QString pdf = dir.file(QStringLiteral("norekins.pdf"));
    k.PavPrNorekins.exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype san = teksts.indexOf(QStringLiteral("SAŅEMTĀS PAVADZĪMES 01.03.2024-31.03.2024"));
    const qsizetype kops = teksts.indexOf(QStringLiteral("PAVADZĪMJU PREČU NORĒĶINA SUMMĀRĀ ATSKAITE"));
    EXPECT_GE(san, 0) << teksts.toStdString();
    EXPECT_GT(kops, san);
    EXPECT_TRUE(teksts.contains(QStringLiteral("Atlikums uz perioda beigām :")));
    EXPECT_TRUE(teksts.contains(QString::asprintf("%.2f", vertiba(noliktava()).PardArPVN)));

    // a user who may not see purchase prices sees none in the summary either, the sale values as they are
    z.dati.NERADITIEPCENU = true;
    k.Lietotajs_ = z.dati.LietotajaDati();
    const rep::Document d = k.PavPrNorekins.prepare();
    EXPECT_EQ(textsOf(d, "shBAtlIepBezPVN"), QStringList{QStringLiteral("---")});
    EXPECT_EQ(textsOf(d, "shAtlIepArPVN"), QStringList{QStringLiteral("---")});
    EXPECT_EQ(textsOf(d, "shBAtlPardArPVN"),
              QStringList{QString::asprintf("%.2f", vertiba(noliktava()).PardArPVN)});
    EXPECT_EQ(textsOf(d, "NoIEPBEZPVNSUMMA"), QStringList{QStringLiteral("---")});
    EXPECT_NEAR(k.Norekins().Beigas().IepBezPVN, vertiba(noliktava()).IepBezPVN, 0.005);
}

} // namespace
