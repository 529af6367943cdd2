#include "documents/apmaksas/MaksUzdevumi.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/apmaksas/MaksUzdevumuForm.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/documents/apmaksas/BaituFails.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Payment orders as the receiving side leaves them: a supplier's order over two waybills (more than
// they owe), a free-text order, a dollar order, and a row of another document under the same number.
class MaksUzdevumi : public ApmaksuVide {
protected:
    void SetUp() override {
        ApmaksuVide::SetUp();
        banka = ievietot("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka', ' HABALV22 ')");
        izpildit(
            "UPDATE N_KLIENT SET GNOS = 'Piegādātājs & <Co>', ISBANKA = :B, KONTS = 'LV80HABA0551000000001', "
            "ADRESE = :A WHERE ISN = :K",
            {{"B", banka}, {"A", QString("Rīga\r\nBrīvības 1")}, {"K", piegadatajs}});
        s1 = sanemta(piegadatajs, 100, QDate(2025, 2, 1), "S1");
        s2 = sanemta(piegadatajs, 50, QDate(2025, 2, 2), "S2");
        s3 = sanemta(piegadatajs, 30, QDate(2025, 2, 3), "S3");
        izpildit("UPDATE O_PAVADZ SET PVNSUMMA = 21 WHERE ISN = :I", {{"I", s1}});
        // the dollar waybill's own currency total
        izpildit("UPDATE O_PAVADZ SET VALUTARPVNSUM = 33.33, VALUTBEZPVNSUM = 0 WHERE ISN = :I", {{"I", s3}});
        izpildit("UPDATE O_PAVADZ SET MUPRNFLAG = 'T', ISAGENTS = :A WHERE ISN IN (:I, :J, :K)",
                 {{"A", agents}, {"I", s1}, {"J", s2}, {"K", s3}});
        const int atgr = ievietot("INSERT INTO O_ATGPAV (NR_PAVADZ, FROM_WHAT) VALUES ('R7', 1)");
        izpildit("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ) VALUES (:A, :P)", {{"A", atgr}, {"P", s1}});
        rinda(diena, "A1", s1, 100, "", "Par precēm");
        rinda(diena, "A1", s2, 60, "", "Par precēm");
        rinda(diena, "B1", 0, 20, "", "Avanss\nlīgumam");
        rinda(diena.addDays(-1), "C1", s3, 10, "USD", "Dolāri");
        rinda(diena, "A1", s3, 999, "", "cits", "XX");
        izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)", {{"D", diena}});
        commit();
    }
    void rinda(const QDate& d, const QString& nr, int pavadz, double summa, const QString& val,
               const QString& pamats, const QString& flag = "MU") {
        izpildit(
            "INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, ISKLIENT, ISNODALA, SUMMA, VALUTA, PAMATS, "
            "IR_APMAKSA, FLAG, SANEM_REKVIZ_2) VALUES (:D, :N, :P, :K, :ND, :S, :V, :PA, 'F', :F, 0)",
            {{"D", d},
             {"N", nr.rightJustified(15)},
             {"P", pavadz},
             {"K", piegadatajs},
             {"ND", pavadz ? nod : 0},
             {"S", summa},
             {"V", val},
             {"PA", pamats},
             {"F", flag}});
    }
    QList<MaksUzdevums> saraksts(bool visi = false, int nodala = -1) {
        return MaksUzdevumuSaraksts(c(), visi, nodala);
    }
    MaksUzdApmaksasRezultats apmaksat(const QList<MaksUzdevums>& u, int kind, QStringList* zinas = nullptr) {
        MaksUzdApmaksasVide v{kind, diena,
                              [zinas](const QString& z) {
                                  if (zinas) *zinas << z;
                              },
                              d.LietotajaVards};
        const auto r = ApmaksatMaksUzdevumus(c(), d, u, v);
        parbauditInvariantus();
        return r;
    }
    const QDate diena{2025, 3, 10};
    int banka = 0, s1 = 0, s2 = 0, s3 = 0;
};

TEST_F(MaksUzdevumi, SarakstsUnPamats) {
    const auto l = saraksts();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].numurs.trimmed(), "A1");
    EXPECT_EQ(l[0].numurs.size(), 15);
    EXPECT_DOUBLE_EQ(l[0].summa, 160);
    EXPECT_EQ(l[0].pzNumuri, "S1,S2");
    EXPECT_EQ(l[0].pamats, "Par precēm");
    EXPECT_EQ(l[0].bankasKods, " HABALV22 ");
    EXPECT_EQ(l[1].numurs.trimmed(), "B1");
    EXPECT_EQ(l[1].klientaIsn, piegadatajs);
    EXPECT_TRUE(l[1].pzNumuri.isEmpty());
    EXPECT_EQ(l[2].numurs.trimmed(), "C1");
    EXPECT_EQ(l[2].valuta, "USD");
    // A department above 1 narrows both kinds of order; an unknown one leaves nothing.
    EXPECT_EQ(saraksts(false, nod).size(), nod > 1 ? 2 : 3);
    EXPECT_TRUE(saraksts(false, nod + 100).isEmpty());

    EXPECT_EQ(VeidotMaksajumaPamatu(c(), l[0].numurs, diena), ", S1 Atgr.R7, S2 PVN =22.40");
    EXPECT_EQ(VeidotMaksajumaPamatu(c(), l[1].numurs, diena), ",Avanss\nlīgumam ");
    // Waybills whose total is 0 give no VAT part.
    izpildit("UPDATE O_PAVADZ SET KOPSUMMA = 0 WHERE ISN = :I", {{"I", s3}});
    EXPECT_EQ(VeidotMaksajumaPamatu(c(), l[2].numurs, l[2].datums), ", S3");
}

TEST_F(MaksUzdevumi, Apmaksa) {
    const auto l = saraksts();
    // Refusals write nothing.
    EXPECT_FALSE(apmaksat({}, veids).atteikums.isEmpty());
    EXPECT_EQ(apmaksat(l, 0).atteikums, "Nav izvēlēts apmaksas veids !!!");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", diena}});
    commit();
    EXPECT_EQ(apmaksat(l, veids).atteikums, "Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    izpildit("DELETE FROM O_DIENAS");
    commit();

    // A failure part-way undoes the whole click.
    izpildit("CREATE EXCEPTION MAKSUZD_TESTS 'testa kļūda'");
    commit();
    izpildit("CREATE TRIGGER MAKSUZD_TESTS_BI FOR O_APMPAV BEFORE INSERT AS BEGIN IF (NEW.SUMMA BETWEEN 8.99 "
             "AND 9.01) THEN "
             "EXCEPTION MAKSUZD_TESTS; END");
    commit();
    EXPECT_ANY_THROW(apmaksat(l, veids));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MAKSDOK WHERE IR_APMAKSA = 'T'"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_PAVADZ", s1, "APMAKS_SUM"), 0);
    izpildit("DROP TRIGGER MAKSUZD_TESTS_BI");
    commit();

    QStringList zinas;
    const auto r = apmaksat(l, veids, &zinas);
    EXPECT_TRUE(r.atteikums.isEmpty());
    ASSERT_EQ(r.apmaksas.size(), 2);
    EXPECT_EQ(r.izlaisti, QStringList({"B1"}));
    // The order pays what its waybills owe; the rest is overpayment.
    const int a = r.apmaksas[0];
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a, "APMAKS_SUM"), 150);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a, "PARPALIKUM"), 10);
    EXPECT_EQ(lauks("O_APMAKS", a, "SANEM_IZR"), 1);
    EXPECT_EQ(lauks("O_APMAKS", a, "ISAGENTS"), agents);
    EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_APMAKS WHERE ISN = :I", {{"I", a}}), "A1");
    EXPECT_DOUBLE_EQ(saite(a, s1), 100);
    EXPECT_DOUBLE_EQ(saite(a, s2), 50);
    // The dollar order: multiplied by the rate, euro for one dollar.
    const int b = r.apmaksas[1];
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", b, "APMAKS_SUM") + lauks("O_APMAKS", b, "PARPALIKUM"), 9);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", b, "VAL_KURSS"), 0.9);
    EXPECT_EQ(teksts("SELECT VALUTA FROM O_APMAKS WHERE ISN = :I", {{"I", b}}), "USD");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MAKSDOK WHERE IR_APMAKSA = 'T'"), 3);
    EXPECT_EQ(teksts("SELECT IR_APMAKSA FROM O_MAKSDOK WHERE ISPAVADZ = 0"), "F");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MAKSDOK WHERE FLAG = 'XX' AND IR_APMAKSA = 'T'"), 0);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains("B1"));
    // Paid orders leave the unpaid view and stay in the whole one.
    EXPECT_EQ(saraksts().size(), 1);
    EXPECT_EQ(saraksts(true).size(), 3);
}

// The "J" rows belong to the payments' unit: undone with them, kept with them, one a payment with the
// order's number and the payment date; more payments than one key list holds are logged all the same.
TEST_F(MaksUzdevumi, ApmaksuZurnalsVienaVieniba) {
    const auto l = saraksts();
    const QString j = "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_APMAKS'";
    {
        db::SaveScope arejais(c());
        EXPECT_EQ(apmaksat(l, veids).apmaksas.size(), 2);
    }
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(skaits(j), 0);

    const auto r = apmaksat(l, veids);
    db::Query q(c(), "SELECT ISN_BAZE, NUMURS, DATUMS, IEVKODS FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND "
                     "BAZE = 'O_APMAKS' ORDER BY ISN_BAZE");
    QStringList rindas;
    for (q.open(); !q.eof(); q.next())
        rindas << QStringList{q.field(0).asString(), q.field(1).asString(),
                              q.field(2).asDate().toString(Qt::ISODate), q.field(3).asString()}
                      .join('|');
    EXPECT_EQ(rindas, QStringList({QString("%1|A1|2025-03-10|ADMIN").arg(r.apmaksas[0]),
                                   QString("%1|C1|2025-03-10|ADMIN").arg(r.apmaksas[1])}));

    izpildit("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2100) DO BEGIN INSERT INTO O_APMAKS "
             "(APMAKS_DOK, APMAKS_DAT, APMAKS_SUM) VALUES ('Z', '2025-03-10', 1); I = I + 1; END END");
    QList<int> daudz;
    db::Query z(c(), "SELECT ISN FROM O_APMAKS WHERE APMAKS_DOK = 'Z'");
    for (z.open(); !z.eof(); z.next())
        daudz << z.field(0).asInt();
    ZurnaletJaunasApmaksas(c(), daudz, d.LietotajaVards);
    EXPECT_EQ(skaits(j), 2 + 2100);
}

// Paying adds payments and deleting removes orders under the payments' right: a viewer and a user
// who may change and delete but not add are refused before anything is written, and the window greys
// what its user could not do; ADMIN pays (above) and deletes (below).
TEST_F(MaksUzdevumi, PayingAndDeletingAskThePaymentsRight) {
    const auto l = saraksts();
    const QString vards = d.LietotajaVards;
    for (const char* tiesibas : {"12_TFFF", "12_TTFT"}) {
        SCOPED_TRACE(tiesibas);
        d.LietotajaVards = "LIETOTAJS";
        d.LietotajaTiesibas = tiesibas;
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        MaksUzdApmaksasVide v{veids, diena, {}, d.LietotajaVards};
        try {
            ApmaksatMaksUzdevumus(c(), d, l, v);
            ADD_FAILURE() << "the payment orders were paid";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), "Jums nav tiesību veidot apmaksas !!!");
        }
        if (QString(tiesibas) == "12_TFFF") EXPECT_THROW(DzestMaksUzdevumus(c(), d, l), TiesibuAtteikums);
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        TMaksUzdevumuAtlase logs(nullptr, d);
        logs.Sagatavot();
        EXPECT_FALSE(logs.btVeiktApmaksu->isEnabled());
        EXPECT_EQ(logs.btDzest->isEnabled(), QString(tiesibas) == "12_TTFT");
    }
    d.LietotajaVards = vards;
    d.LietotajaTiesibas.clear();
    TMaksUzdevumuAtlase logs(nullptr, d);
    logs.Sagatavot();
    EXPECT_TRUE(logs.btVeiktApmaksu->isEnabled());
    EXPECT_TRUE(logs.btDzest->isEnabled());
}

TEST_F(MaksUzdevumi, Dzesana) {
    auto l = saraksts();
    l.removeAt(1);
    DzestMaksUzdevumus(c(), d, l);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MAKSDOK"),
              2); // the free-text order and the other document's row
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MAKSDOK WHERE FLAG = 'XX'"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVADZ WHERE MUPRNFLAG = 'F'"), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D'"), 2);
}

TEST_F(MaksUzdevumi, FirmasKonti) {
    izpildit("UPDATE N_ISI SET ISINORREKINS = 'LV11', ISIBANKKODS = 'K1', ISIBANKNOS = 'B1'");
    izpildit("UPDATE N_ISI2 SET ISINORREKINS2 = '', ISINORREKINS3 = 'LV33', ISIBANKKODS3 = 'K3'");
    commit();
    const auto k = FirmasKonti(c());
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].teksts(), "LV11|K1|B1");
    EXPECT_EQ(k[1].teksts(), "LV33|K3|");
}

namespace {

// Every pain.001 file the writer makes in these tests goes through here: valid against the published
// schema, kept with the tests.
::testing::AssertionResult pain001Derigs(const QByteArray& b) {
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty()) return ::testing::AssertionFailure() << "nav xmllint (libxml2-utils)";
    QTemporaryDir d;
    QFile f(d.filePath("ISO_Sepa.xml"));
    if (!f.open(QIODevice::WriteOnly)) return ::testing::AssertionFailure() << "nevar rakstīt";
    f.write(b);
    f.close();
    QProcess p;
    p.start(xmllint, {"--noout", "--schema", testlib::sourceDir() + "/tests/fixtures/xsd/pain.001.001.03.xsd",
                      f.fileName()});
    if (!p.waitForFinished(30000)) return ::testing::AssertionFailure() << "xmllint neatbild";
    if (p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().toStdString();
}

MaksFailaVide painVide() {
    MaksFailaVide v;
    v.firma = {"Firma \"Mēs\" & Co", "40003000001", "LV40003000001"};
    v.konts = {"LV97HABA0012345678910", " HABALV22", "Banka"};
    v.tagad = QDateTime(QDate(2025, 3, 10), QTime(14, 5, 9));
    v.zinojumaId = "ZOV20250310140509";
    return v;
}

} // namespace

// pain.001: byte for byte against the golden file, and valid against the published schema.
TEST_F(MaksUzdevumi, Pain001) {
    auto l = saraksts();
    l[1].pamats = QString(150, 'x') + " <b>&";
    QStringList atteikumi;
    const QByteArray b = Pain001Fails(l, painVide(), atteikumi);
    EXPECT_TRUE(atteikumi.isEmpty()) << atteikumi.join('\n').toStdString();
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(b.endsWith("</Document>\r\n"));
    EXPECT_EQ(b.count("\r\n"), b.count('\n'));
    EXPECT_TRUE(
        testlib::matchesGolden(QString::fromUtf8(b.mid(3)), "tests/documents/apmaksas/faili/ISO_Sepa.xml"));
    EXPECT_TRUE(pain001Derigs(b));
    // No order: the schema wants at least one, so no file.
    EXPECT_TRUE(Pain001Fails({}, painVide(), atteikumi).isEmpty());
    EXPECT_EQ(atteikumi, QStringList{"Nav atzīmēts neviens maksājuma uzdevums"});
}

// What the banks' guides ask of each payment: its own count and sum, the SEPA service level and shared
// charges for euro, an end-to-end reference unique in the file from its order's number, markup
// characters kept and escaped, and nothing written for what is not known.
TEST_F(MaksUzdevumi, Pain001KaBankasPrasa) {
    auto l = saraksts();
    l[1].numurs = l[0].numurs; // two orders of one number
    l[1].adrese.clear();
    l[1].klients = "A & B <Co> \"X\"";
    l[1].pamats = "Rēķins 5 & 6";
    QStringList atteikumi;
    const QByteArray b = Pain001Fails(l, painVide(), atteikumi);
    ASSERT_TRUE(atteikumi.isEmpty()) << atteikumi.join('\n').toStdString();
    EXPECT_TRUE(pain001Derigs(b));
    EXPECT_FALSE(b.contains("RgltryRptg"));
    EXPECT_FALSE(b.contains("<AdrLine>Nav</AdrLine>"));
    QXmlStreamReader x(b);
    QStringList pmtInf, e2e, nosaukumi, ustrd;
    QString cels;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement) {
            cels += QLatin1Char('/') + x.name().toString();
            if (cels.endsWith("/PmtInf")) pmtInf << QString();
        } else if (x.tokenType() == QXmlStreamReader::EndElement) {
            cels.truncate(cels.lastIndexOf(QLatin1Char('/')));
        } else if (x.tokenType() == QXmlStreamReader::Characters && !x.isWhitespace()) {
            const QString t = x.text().toString();
            for (const char* c : {"/PmtInf/NbOfTxs", "/PmtInf/CtrlSum", "/PmtInf/PmtTpInf/SvcLvl/Cd",
                                  "/PmtInf/ChrgBr", "/CdtTrfTxInf/Cdtr/PstlAdr/AdrLine"})
                if (cels.endsWith(QLatin1String(c)))
                    pmtInf.last() += QString::fromLatin1(c).section('/', -1) + "=" + t + ";";
            if (cels.endsWith("/PmtId/EndToEndId")) e2e << t;
            if (cels.endsWith("/Cdtr/Nm")) nosaukumi << t;
            if (cels.endsWith("/RmtInf/Ustrd")) ustrd << t;
        }
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(pmtInf, QStringList({"NbOfTxs=1;CtrlSum=160.00;Cd=SEPA;ChrgBr=SLEV;AdrLine=Rīga  Brīvības 1;",
                                   "NbOfTxs=1;CtrlSum=20.00;Cd=SEPA;ChrgBr=SLEV;",
                                   "NbOfTxs=1;CtrlSum=10.00;AdrLine=Rīga  Brīvības 1;"}));
    EXPECT_EQ(e2e, QStringList({"A1", "A1-2", "C1"}));
    EXPECT_EQ(nosaukumi.value(1), "A & B <Co>  X ");
    EXPECT_EQ(ustrd.value(1), "Rēķins 5 & 6");
}

// The file's control sum is the sum of its amounts as written, however the doubles of the orders
// add up: a thousand cents, tenths that drift, a stored half by its digits.
TEST_F(MaksUzdevumi, Pain001KontrolesSummaIrRinduSumma) {
    const MaksUzdevums pamata = saraksts()[0];
    QList<MaksUzdevums> l;
    const auto pievienot = [&](double summa) {
        l << pamata;
        l.last().summa = summa;
    };
    for (int i = 0; i < 1000; ++i)
        pievienot(0.01);
    for (int i = 1; i <= 30; ++i)
        pievienot(i * 0.1);
    pievienot(2.675);
    QStringList atteikumi;
    const QByteArray b = Pain001Fails(l, painVide(), atteikumi);
    ASSERT_TRUE(atteikumi.isEmpty()) << atteikumi.join('\n').toStdString();
    EXPECT_TRUE(pain001Derigs(b));
    // the amounts read back as a receiver reads them: text in whole cents
    const auto centi = [](const QString& t) {
        const QStringList d = t.split('.');
        EXPECT_TRUE(d.size() == 2 && d[1].size() == 2) << t.toStdString();
        return d.value(0).toLongLong() * 100 + d.value(1).toLongLong();
    };
    QXmlStreamReader x(b);
    QString cels, kontrole;
    QStringList summas, maksajumuKontroles;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement)
            cels += QLatin1Char('/') + x.name().toString();
        else if (x.tokenType() == QXmlStreamReader::EndElement)
            cels.truncate(cels.lastIndexOf(QLatin1Char('/')));
        else if (x.tokenType() == QXmlStreamReader::Characters && !x.isWhitespace()) {
            if (cels.endsWith("/GrpHdr/CtrlSum")) kontrole = x.text().toString();
            if (cels.endsWith("/PmtInf/CtrlSum")) maksajumuKontroles << x.text().toString();
            if (cels.endsWith("/Amt/InstdAmt")) summas << x.text().toString();
        }
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    ASSERT_EQ(summas.size(), l.size());
    EXPECT_EQ(maksajumuKontroles, summas);
    EXPECT_EQ(summas.last(), "2.68");
    qint64 kopa = 0;
    for (const QString& s : summas)
        kopa += centi(s);
    EXPECT_EQ(centi(kontrole), kopa);
    EXPECT_EQ(kontrole, "59.18");
}

// What the standard allows is put in its form (blanks out of an IBAN, upper case, no empty text);
// the rest refuses the file, each order named with its reasons, and no file is made.
TEST_F(MaksUzdevumi, Pain001NormalizeVaiAtsaka) {
    const MaksUzdevums pamata = saraksts()[0];
    MaksUzdevums labojams = pamata;
    labojams.konts = "lv80 haba 0551 0000 0000 1";
    labojams.bankasKods = " habalv22 ";
    labojams.valstsKods = "ee";
    labojams.valuta = "usd";
    labojams.pamats = "  ";
    labojams.klients = "Vārds\x01"
                       "ar vadības zīmi";
    MaksFailaVide v = painVide();
    v.konts.konts = "LV97 HABA 0012 3456 7891 0";
    v.konts.kods = "habalv22xxx";
    QStringList atteikumi;
    const QByteArray b = Pain001Fails({labojams}, v, atteikumi);
    EXPECT_TRUE(atteikumi.isEmpty()) << atteikumi.join('\n').toStdString();
    for (const char* gaidits :
         {"<IBAN>LV80HABA0551000000001</IBAN>", "<BIC>HABALV22</BIC>", "<Ctry>EE</Ctry>", "Ccy=\"USD\"",
          "<IBAN>LV97HABA0012345678910</IBAN>", "<BIC>HABALV22XXX</BIC>", "<Nm>Vārds ar vadības zīmi</Nm>"})
        EXPECT_TRUE(QString::fromUtf8(b).contains(QString::fromUtf8(gaidits))) << gaidits;
    EXPECT_FALSE(b.contains("<Ustrd>"));
    EXPECT_TRUE(pain001Derigs(b));

    const auto ar = [&pamata](const std::function<void(MaksUzdevums&)>& f) {
        MaksUzdevums m = pamata;
        f(m);
        return m;
    };
    const struct {
        MaksUzdevums m;
        const char* zina;
    } slikti[] = {
        {ar([](MaksUzdevums& m) { m.numurs = "   "; }),
         "Maksājuma uzdevums bez numura (10.03.2025, Piegādātājs & <Co>): nav numura"},
        {ar([](MaksUzdevums& m) { m.bankasKods.clear(); }),
         "Maksājuma uzdevums A1: nav saņēmēja bankas BIC koda"},
        {ar([](MaksUzdevums& m) { m.bankasKods = "HABA LV22"; }),
         "Maksājuma uzdevums A1: saņēmēja bankas kods \"HABA LV22\" nav BIC"},
        {ar([](MaksUzdevums& m) { m.konts.clear(); }), "Maksājuma uzdevums A1: nav saņēmēja konta"},
        {ar([](MaksUzdevums& m) { m.konts = "80HABA0551"; }),
         "Maksājuma uzdevums A1: saņēmēja konts \"80HABA0551\" nav IBAN"},
        {ar([](MaksUzdevums& m) { m.summa = -5; }), "Maksājuma uzdevums A1: negatīva summa -5.00"},
        {ar([](MaksUzdevums& m) { m.klients.clear(); }), "Maksājuma uzdevums A1: nav saņēmēja nosaukuma"},
        {ar([](MaksUzdevums& m) { m.valuta = "EURO"; }),
         "Maksājuma uzdevums A1: valūta \"EURO\" nav valūtas kods"},
        {ar([](MaksUzdevums& m) { m.valstsKods = "LATVIA"; }),
         "Maksājuma uzdevums A1: valsts \"LATVIA\" nav divu burtu valsts kods"},
    };
    for (const auto& g : slikti) {
        SCOPED_TRACE(g.zina);
        EXPECT_TRUE(Pain001Fails({pamata, g.m}, painVide(), atteikumi).isEmpty());
        EXPECT_EQ(atteikumi, QStringList{QString::fromUtf8(g.zina)});
    }
    // The firm's own data, each told once.
    MaksFailaVide bezFirmas = painVide();
    bezFirmas.firma = {"", "", ""};
    bezFirmas.konts = {"", "", ""};
    EXPECT_TRUE(Pain001Fails({pamata}, bezFirmas, atteikumi).isEmpty());
    EXPECT_EQ(atteikumi,
              QStringList({"Nav ievadīts firmas nosaukums", "Nav ievadīts firmas reģistrācijas numurs",
                           "Firmas konts \"\" nav IBAN", "Firmas bankas kods \"\" nav BIC"}));
}

// The four other bank files, byte for byte: euro and dollar orders, a free-text order, second
// requisites, a client without bank and account, long texts, markup characters and line breaks.
TEST_F(MaksUzdevumi, BankuFaili) {
    const int bezBankas = klients("S2", "F", "T", 0, QDate());
    izpildit("UPDATE N_KLIENT SET GNOS = 'Bez bankas', PVNKODS = 'LV40100000002' WHERE ISN = :K",
             {{"K", bezBankas}});
    izpildit("UPDATE N_KLIENT SET PVNKODS = 'LV40103999999', REGNR = '40103999999', KORKONTS = 'KOR-1' WHERE "
             "ISN = :K",
             {{"K", piegadatajs}});
    izpildit("INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, ISKLIENT, ISNODALA, SUMMA, PAMATS, "
             "IR_APMAKSA, FLAG) "
             "VALUES ('2025-03-09', '     D1', 0, :K, 0, 1234.5, '', 'F', 'MU')",
             {{"K", bezBankas}});
    commit();
    auto l = saraksts();
    ASSERT_EQ(l.size(), 4);
    // A1 with its typed text, B1 free text with a line break, C1 in dollars to the second requisites.
    l[1].pamats = QString("Avanss\r\n") + QString(150, 'y');
    l[3].rekviziti2 = 1;
    l[3].maksatajs = "Otrs <Maksātājs> & dēls";
    l[3].maksatRegNr = "40000000009";
    l[0].pamats.clear(); // the remittance text from its waybills
    MaksFailaVide v;
    v.firma = {"Ābele & Čūska", "40003000001", "LV40003000001"};
    v.konts = {"LV97-HABA-0012345678910", "HABALV22", "Swedbank"};
    v.tagad = QDateTime(QDate(2025, 3, 10), QTime(14, 5, 9, 7));
    v.maksajumaPamats = [this](const MaksUzdevums& m) {
        return VeidotMaksajumaPamatu(c(), m.numurs, m.datums);
    };

    QStringList zinas;
    EXPECT_TRUE(
        baitiKaFails(TeleHansaNetFails(l, v, zinas), "tests/documents/apmaksas/faili/TeleHansaNet.txt"));
    EXPECT_EQ(zinas, QStringList({"Klientam  nav ievadīts bankas konts !!!"}));
    EXPECT_TRUE(IrSwedbankasKonts(v.konts));
    EXPECT_FALSE(IrSwedbankasKonts({"LV11UNLA000", "UNLALV2X", "SEB"}));
    EXPECT_TRUE(baitiKaFails(ParexFails(l, v), "tests/documents/apmaksas/faili/APMAKSAS.XML"));
    const QByteArray ilu = RietumuFails(l, v);
    EXPECT_TRUE(baitiKaFails(ilu, "tests/documents/apmaksas/faili/IMPORT.ILU"));
    EXPECT_EQ(ilu.count("\r\n"), 1 + 4 * 28);
    // The firm's ā goes in the bank's letter table, the payee's as code page 1257.
    EXPECT_TRUE(ilu.contains("[Payer name]\r\n\xB5"));
    EXPECT_TRUE(ilu.contains("Otrs <Maks\xE2t\xE2js> & d\xE7ls"));
    EXPECT_TRUE(baitiKaFails(FidaVistaFails(l, v), "tests/documents/apmaksas/faili/FiDAViSTa.xml"));
    // No order: the empty forms.
    EXPECT_TRUE(TeleHansaNetFails({}, v, zinas).isEmpty());
    EXPECT_EQ(RietumuFails({}, v), QByteArray("[Universal payment order;1.0;-]\r\n"));
}

// The window: the own accounts, marking and the marked sum, a file written where the user chose once
// (a cancelled choice keeps nothing), paying the marked orders and deleting after the question.
TEST_F(MaksUzdevumi, Logs) {
    QTemporaryDir regMape, izvade;
    reg::setFile(regMape.filePath("reg.ini"));
    izpildit("UPDATE N_ISI SET ISIORGNOS = 'Firma', ISIREGNR = '40003000001'");
    izpildit("UPDATE N_ISI SET ISINORREKINS = 'LV97HABA0012345678910', ISIBANKKODS = ' HABALV22', ISIBANKNOS "
             "= 'Swed'");
    commit();
    ui::ScriptedFiles faili;
    {
        TMaksUzdevumuAtlase logs(nullptr, d);
        logs.Sagatavot();
        ASSERT_EQ(logs.cmbBankasRekviziti->count(), 1);
        ASSERT_EQ(logs.MaksDokGRD->rowCount(), 3);
        logs.btAtlasitVisus->click();
        EXPECT_EQ(logs.shAtlasitaSumma->text().trimmed(), "190.00");
        logs.MaksDokGRD->clearSelection();
        logs.MaksDokGRD->selectRow(0);
        EXPECT_EQ(logs.shAtlasitaSumma->text().trimmed(), "160.00");

        logs.btISO->click(); // cancelled: nothing kept, nothing written
        EXPECT_EQ(faili.asked.size(), 1u);
        faili.answers.push_back(izvade.filePath("kaut kas.xml"));
        logs.btISO->click();
        faili.answers.push_back(izvade.filePath("mans.xml"));
        logs.btFiDAViSTa->click();
        logs.btISO->click(); // the stored place: no question
        EXPECT_EQ(faili.asked.size(), 3u);
        QFile iso(izvade.filePath("ISO_Sepa.xml"));
        ASSERT_TRUE(iso.open(QIODevice::ReadOnly));
        const QByteArray isoDati = iso.readAll();
        EXPECT_TRUE(isoDati.contains("<PmtInfId>A1</PmtInfId>"));
        EXPECT_TRUE(pain001Derigs(isoDati));
        iso.close();
        // Refused: the message names what is missing and no file is made.
        ASSERT_TRUE(QFile::remove(iso.fileName()));
        izpildit("UPDATE N_ISI SET ISIREGNR = ''");
        commit();
        const qsizetype pirms = zinas.shown.size();
        logs.btISO->click();
        ASSERT_EQ(zinas.shown.size(), pirms + 1);
        EXPECT_EQ(zinas.shown.last(),
                  "Fails \"ISO_Sepa.xml\" netika izveidots:\nNav ievadīts firmas reģistrācijas numurs");
        EXPECT_FALSE(QFile::exists(iso.fileName()));
        zinas.shown.clear();
        EXPECT_TRUE(QFile::exists(izvade.filePath("mans.xml")));

        // Paying the marked orders closes the window.
        const int veidsIdx = logs.cmbApmVeidi->findData(veids);
        logs.cmbApmVeidi->setCurrentIndex(veidsIdx);
        logs.shApmDatums->setDate(diena);
        logs.btAtlasitVisus->click();
        logs.btVeiktApmaksu->click();
        parbauditInvariantus();
        EXPECT_EQ(logs.result(), int(QDialog::Accepted));
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 2);
        ASSERT_EQ(zinas.shown.size(), 1); // the order without a waybill
    }
    TMaksUzdevumuAtlase logs(nullptr, d);
    logs.Sagatavot();
    EXPECT_EQ(logs.cmbApmVeidi->currentData().toInt(), veids);
    ASSERT_EQ(logs.MaksDokGRD->rowCount(), 1);
    logs.grpAttelVeids->setItemIndex(1);
    logs.AtjaunotMaksUzdSarakstu();
    ASSERT_EQ(logs.MaksDokGRD->rowCount(), 3);
    EXPECT_EQ(logs.MaksDokGRD->item(0, 0)->foreground().color(), QColor(Qt::red));
    zinas.answers = {ui::No};
    logs.btAtlasitVisus->click();
    logs.btDzest->click();
    EXPECT_EQ(logs.MaksDokGRD->rowCount(), 3);
    zinas.answers = {ui::Yes};
    logs.btDzest->click();
    EXPECT_EQ(logs.MaksDokGRD->rowCount(), 0);
    logs.btDzest->click();
    EXPECT_EQ(zinas.shown.last(), "Nav datu, ko dzēst !!!");
    reg::setFile({});
}
