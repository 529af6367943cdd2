/*
 * Covers the extra data of a waybill header: posting accounts, the VAT proposed for costs, links
 * to sale and transfer, and attached documents. The functions change fields of an open header data
 * set, and the database sees the result only after SaglabatGalvu(). They depend on the data set's
 * state: outside edit or insert a posting choice does nothing and an attachment is refused with a
 * message. Viewing a document takes the other way, from the field to a file in the report folder
 * and on to the program that opens it.
 */
#include "documents/sanemsana/PavadzCitasZinas.h"
#include "SanemsanaVide.h"
#include "platform/proc/Proc.h"
#include <QDir>
#include <QFile>

namespace {

class PavadzCitasZinasT : public SanemsanaVide {
protected:
    void TearDown() override {
        // The attachment test installs a function that refers to its local list, so it must not
        // stay behind after the test.
        proc::setOpenFile({});
        SanemsanaVide::TearDown();
    }
    // The register's header data set on one waybill.
    void atvert(To_pavadzDati& dati, int h) {
        // The base SQL already ends inside a WHERE clause, so the condition is joined with AND.
        dati.O_PAVADZ.setSelectSql(To_pavadzDati::GalvasPamatSql() + " AND O_PAVADZ.ISN = :ISN");
        dati.O_PAVADZ.setParam("ISN", h);
        dati.O_PAVADZ.open();
    }
    QString teksts(const char* sql, int h) { return db::scalar<QString>(c(), sql, {{"H", h}}); }
};

TEST_F(PavadzCitasZinasT, PostingVariantItemsAndTheirChoice) {
    ievietot("INSERT INTO O_PAVADZKONTI (GNOS, PRECE_18_D, PRECE_18_K) VALUES ('Pamata', '5310', '5310')");
    ievietot("INSERT INTO O_PAVADZKONTI (GNOS, PRECEVAL_5_D, PRECEVAL_5_K, PRECEVAL_5_PVN, DEPOZITATARA_D, "
             "DEPOZITATARA_K) VALUES ('Val', '2130', '5311', '5721', '2140', '5312')");
    QStringList l;
    for (const KontejumaVariants& v : KontejumaVarianti(c()))
        l << v.teksts;
    // A missing account is shown as 16 blanks. A filled pair of accounts makes one item, so the
    // second row gives two, the container before the goods in currency.
    const QString b16(16, ' ');
    ASSERT_EQ(l, QStringList({"Pamata Prece 21% D-5310 K-5310 PVN-" + b16, "Val Tara D-2140 K-5312" + b16,
                              "Val Prece valūtā 5% D-2130 K-5311 PVN-5721" + b16}));

    // X and Y show which VAT accounts a choice touches. The first item has no VAT account and
    // leaves X alone; the currency item replaces both, and the VAT credit becomes the goods'
    // credit account 5311.
    const int h = galva("K-1", QDate(2024, 3, 5), 0, 0, "PRPVN_DEB='X', PRPVN_KRED='Y'");
    commit();
    To_pavadzDati dati(c());
    atvert(dati, h);
    db::DataSet& g = dati.O_PAVADZ;
    PieliktKontejumu(g, l[0]); // browse state: nothing
    EXPECT_TRUE(g.field(u"PREC_DEB").isNull());
    g.edit();
    PieliktKontejumu(g, l[0]);
    EXPECT_EQ(g.field(u"PREC_DEB").asString(), "5310");
    EXPECT_EQ(g.field(u"PREC_KRED").asString(), "5310");
    EXPECT_EQ(g.field(u"PRPVN_DEB").asString(), "X");
    PieliktKontejumu(g, l[2]);
    EXPECT_EQ(g.field(u"PREC_DEB").asString(), "2130");
    EXPECT_EQ(g.field(u"PRPVN_DEB").asString(), "5721");
    EXPECT_EQ(g.field(u"PRPVN_KRED").asString(), "5311");
    PieliktKontejumu(g, l[1]);
    EXPECT_EQ(g.field(u"TARA_DEB").asString(), "2140");
    EXPECT_EQ(g.field(u"TARA_KRED").asString(), "5312");
    EXPECT_TRUE(g.field(u"TAPVN_DEB").isNull());
}

TEST_F(PavadzCitasZinasT, CostVatProposedOnceAndNeverForASupplierWithoutVat) {
    // 100 at 21 % proposes 21. An entered 0.004 is below half a cent and counts as nothing
    // entered. The -1 makes a missing proposal fail the comparison.
    EXPECT_EQ(IzmaksuPvnPriekslikums(100, 0, false, 21).value_or(-1), 21);
    EXPECT_EQ(IzmaksuPvnPriekslikums(100, 0.004, false, 21).value_or(-1), 21);
    EXPECT_FALSE(IzmaksuPvnPriekslikums(200, 21, false, 21)); // already entered: kept
    EXPECT_FALSE(IzmaksuPvnPriekslikums(100, 0, true, 21));
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD = 'T' WHERE ISN = :K", {{"K", bloketais}});
    EXPECT_TRUE(PiegadatajsBezPvn(c(), bloketais));
    EXPECT_FALSE(PiegadatajsBezPvn(c(), piegadatajs));
}

TEST_F(PavadzCitasZinasT, UntickedLinksAndAttachmentsStoredByTheHeaderSave) {
    const int h = galva("K-2", QDate(2024, 3, 5), 0, 0, "ISPAVOUT=5, ISPARVPAV=6");
    commit();
    // The explicit length keeps the bytes after the embedded zero; without it the array would end
    // at PDF. The 14 also counts the literal's closing zero.
    QByteArray baiti("PDF\0\x01\xff beigas", 14);
    const QString avots = mape.filePath("avots dok.pdf");
    {
        QFile f(avots);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baiti);
    }
    To_pavadzDati dati(c());
    atvert(dati, h);
    db::DataSet& g = dati.O_PAVADZ;
    EXPECT_EQ(PievienotDokumentu(g, avots, 1),
              "lai pievienotu dokuemtu jābūt 'Labot' vai 'Jauns' režīmā !!!");
    const VecaGalva veca{0, 0, nodA, QDate(2024, 3, 5), "F"};
    g.edit();
    EXPECT_EQ(PievienotDokumentu(g, mape.filePath("nav.pdf"), 2),
              "Fails netika atrasts: " + mape.filePath("nav.pdf"));
    EXPECT_EQ(PievienotDokumentu(g, avots, 2), "");
    // The flags say which link stays ticked: false clears the sale, true keeps the transfer at 6.
    NonemtPavadzSaites(g, false, true);
    SaglabatGalvu(g, d.LietotajaDati(), veca, {});
    EXPECT_EQ(skaitlis("SELECT ISPAVOUT FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 0);
    EXPECT_EQ(skaitlis("SELECT ISPARVPAV FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 6);
    EXPECT_EQ(teksts("SELECT ATTACH_2_NAME FROM O_PAVADZ WHERE ISN = :H", h), "avots dok.pdf");

    QStringList atverti;
    proc::setOpenFile([&atverti](const QString& p) {
        atverti << p;
        return true;
    });
    QTemporaryDir atskaites;
    // Reads the header again, so the document shown comes from the database and not from the
    // edited record.
    g.close();
    atvert(dati, h);
    EXPECT_EQ(ApskatitDokumentu(g, 1, atskaites.path()), "Nav norādīts dokumenta faila vārds !!!");
    QString cels;
    ASSERT_EQ(ApskatitDokumentu(g, 2, atskaites.path(), &cels), "");
    // The stored bytes must come back unchanged, the zero and 0xff included.
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), baiti);
    EXPECT_EQ(atverti, QStringList{QDir(atskaites.path()).filePath("avots dok.pdf")});

    // a typed name with folder parts writes only inside the report folder
    g.edit();
    for (const char* vards : {"../../ara.txt", "..\\sub\\ara.txt", "C:ara.txt", "/var/ara.txt"}) {
        g.field(u"ATTACH_2_NAME").setValue(QString::fromLatin1(vards));
        ASSERT_EQ(ApskatitDokumentu(g, 2, atskaites.path(), &cels), "") << vards;
        EXPECT_EQ(cels, QDir(atskaites.path()).filePath("ara.txt")) << vards;
    }
    // The last part of this path is "..", which is no file name, so it is treated like an empty
    // one.
    g.field(u"ATTACH_2_NAME").setValue(QStringLiteral("sub/.."));
    EXPECT_EQ(ApskatitDokumentu(g, 2, atskaites.path()), "Nav norādīts dokumenta faila vārds !!!");
    g.cancel();
    EXPECT_EQ(QDir(atskaites.path()).entryList(QDir::Files), QStringList({"ara.txt", "avots dok.pdf"}));
}

} // namespace
