#include "tests/documents/parvietosana/ParvVide.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/TempDir.h"

#include <QFile>

namespace {

class ParvImportiTest : public ParvVide {
protected:
    void TearDown() override {
        rakstitaji::Preces() = {};
        ParvVide::TearDown();
    }
    // the writer finds and creates goods through the goods object, as the program wires it
    void precuObjekts() {
        const auto rinda = [](const TN_KlprecInfo& p) {
            rakstitaji::RindasPrece r;
            r.ISN = p.ISN;
            r.NODOKLIS = p.NODOKLIS;
            r.ISSERTIF1 = p.ISSERTIF1;
            r.ARTIKULS = p.ARTIKULS;
            return r;
        };
        auto& a = rakstitaji::Preces();
        a.pecIsn = [this, rinda](int isn) { return rinda(TN_KlprecInfo(c(), isn)); };
        a.pecTeksta = [this, rinda](const QString& t, int veids) {
            return rinda(TN_KlprecInfo(c(), t, veids));
        };
        a.pecDiviemArtikuliem = [this, rinda](const QString& a1, const QString& a2, int veids) {
            return rinda(TN_KlprecInfo(c(), a1, a2, veids));
        };
        a.ievietot = [this, rinda](const rakstitaji::JaunaPrece& j) {
            TN_KlprecInfo p(c(), 0);
            p.ARTIKULS = j.ARTIKULS;
            p.ARTIKULS2 = j.ARTIKULS2;
            p.GNOS = j.GNOS;
            p.MERVIENIBA = j.MERVIENIBA;
            p.NODOKLIS = j.NODOKLIS;
            p.IevietotPreci();
            return rinda(p);
        };
    }
    QString darbaGramata(testlib::TempDir& dir) {
        const QString cels = dir.file(QStringLiteral("PAVADZIMES.XLSX"));
        office::XlsxWriter x(cels);
        const QVector<QVector<QVariant>> galvas = {{"ISN", "DATUMS", "NR_PAVADZ"},
                                                   {7, "10.12.2026", "XP-1"},
                                                   {8, "10.12.2026", "XP-1"},
                                                   {9, "11.12.2026", "XP-2"}};
        const QVector<QVector<QVariant>> rindas = {
            {"ISPAVADZ", "ARTIKULS", "GNOS", "NODOKLIS", "MERVIENIBA", "DAUDZUMS", "PARD_CENA"},
            {7, "ART1", "P", 21, "gab", 2, 1.5},
            {7, "JAUNA", "Jauna prece", 21, "kg", 1, 3},
            {8, "ART1", "P", 21, "gab", 5, 1},
            {9, "ART1", "P", 21, "gab", 1, 1}};
        EXPECT_TRUE(x.addSheet(QStringLiteral("HEAD1")));
        for (const auto& r : galvas)
            EXPECT_TRUE(x.writeRow(r));
        EXPECT_TRUE(x.addSheet(QStringLiteral("DETAIL1")));
        for (const auto& r : rindas)
            EXPECT_TRUE(x.writeRow(r));
        EXPECT_TRUE(x.close());
        return cels;
    }
    QStringList parvietojumi() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT H.NR_PAVADZ, K.ARTIKULS, L.DAUDZUMS, L.PARD_CENA FROM O_PARPAV H JOIN "
                             "O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE "
                             "H.NR_PAVADZ STARTING WITH 'XP' ORDER BY L.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.field(0).asString(), q.field(1).asString())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble());
        return r;
    }
};

TEST_F(ParvImportiTest, BarLinesRead) {
    const struct {
        const char* rinda;
        const char* artikuls;
        const char* daudzums; // "" no number
    } cases[] = {
        {"ABCDEFA,xx,K45,12\r\n", "K45", "12"},     // a kind field: the article is one further
        {"ABCDEFC,xx,K45,12\r\n", "xx", ""},        // none: the quantity field holds K45
        {"ABCDEFB,xx, K46 ,2.5,9\n", "K46", "2.5"}, // fields after the quantity are left out
        {"ABCDEFG,K47,3,5", "K47", "3"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.rinda);
        const std::vector<ParvBarRinda> r = ParvLasitBar(QByteArray(x.rinda));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].Artikuls, QString::fromLatin1(x.artikuls));
        EXPECT_EQ(r[0].Daudzums ? QString::number(*r[0].Daudzums) : QString(),
                  QString::fromLatin1(x.daudzums));
        EXPECT_EQ(r[0].Baiti, QByteArray(x.rinda));
    }
    // an overlong line is read in pieces of 249
    const std::vector<ParvBarRinda> gara = ParvLasitBar(QByteArray(300, 'x') + "\r\n");
    ASSERT_EQ(gara.size(), 2u);
    EXPECT_EQ(gara[0].Teksts.size(), 249);
    EXPECT_EQ(gara[1].Baiti, QByteArray(51, 'x') + "\r\n");
}

// A file with and without the kind field, an unmatched article, a quantity that is no number and an
// overlong line: matched lines move stock like typed lines, the unmatched ones land in NEIEGAJA.BAR
// unchanged (again on a second import), the refused one is listed.
TEST_F(ParvImportiTest, BarFileImport) {
    testlib::TempDir dir;
    const int t = galva();
    commit();
    const QString fails = dir.file(QStringLiteral("MIRDEX.BAR"));
    const QByteArray neatrasta = "000001C,NAV-TADA,1\r\n";
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("000001A,x,ART1,2\r\n000001C,ART1,1.5\r\n" + neatrasta + "000001C,ART1,divi\r\n" +
                QByteArray(260, 'z') + "\r\n");
    }
    const ParvBarIznakums iz = ParvImportetBar(ParvRinduGalva(t), fails);
    EXPECT_EQ(iz.Zinojums, QString());
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_EQ(iz.Atteiktas, QStringList{"000001C,ART1,divi : daudzums nav skaitlis"});
    EXPECT_DOUBLE_EQ(atlikums(P, B), 3.5);
    EXPECT_EQ(skaitlis(QStringLiteral(
                  "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PARPRC'")),
              2);
    QFile n(dir.file(QStringLiteral("NEIEGAJA.BAR")));
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_EQ(n.readAll(), neatrasta + QByteArray(249, 'z') + QByteArray(11, 'z') + "\r\n");
    n.close();
    ParvImportetBar(ParvRinduGalva(t), fails);
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_TRUE(n.readAll().endsWith(neatrasta + QByteArray(249, 'z') + QByteArray(11, 'z') + "\r\n"));
    saskanoti();

    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'T' WHERE ISN = :H"), {{"H", t}});
    EXPECT_EQ(ParvImportetBar(ParvRinduGalva(t), fails).Zinojums,
              QStringLiteral("Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!"));
    EXPECT_EQ(ParvImportetBar(ParvRinduGalva(0), fails).Zinojums,
              QStringLiteral("Sākumā jāizveido dokumena galva !!!"));
}

// A hand-made workbook of transfers: a head of a date and number already read is passed over with its
// lines; new goods come through the goods object; a second import adds nothing. A user who may not
// create goods gets that line listed instead.
TEST_F(ParvImportiTest, WorkbookOfTransfers) {
    precuObjekts();
    testlib::TempDir dir;
    const QString fails = darbaGramata(dir);
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TTTT");
    ParvXlsxIznakums iz = ParvImportetXlsx(LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas));
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_EQ(iz.Atteiktas, QStringList{"XP-1 JAUNA: prece nav atrasta"});
    EXPECT_EQ(parvietojumi(), QStringList({"XP-1 ART1 2 1.5", "XP-2 ART1 1 1"}));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'JAUNA'")), 0);

    izpildit(QStringLiteral("DELETE FROM O_PARPRC"));
    izpildit(QStringLiteral("DELETE FROM O_PARPAV"));
    d.LietotajaVards = QStringLiteral("ADMIN");
    iz = ParvImportetXlsx(LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas));
    EXPECT_EQ(iz.Ievietotas, 2);
    EXPECT_EQ(parvietojumi(), QStringList({"XP-1 ART1 2 1.5", "XP-1 JAUNA 1 3", "XP-2 ART1 1 1"}));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'JAUNA'")), 1);
    EXPECT_EQ(ParvImportetXlsx(LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas)).Ievietotas, 0);
    EXPECT_EQ(parvietojumi().size(), 3);
    // a sales waybill's workbook needs its client columns; a transfer's does not
    EXPECT_THROW(LasitPavadzimesXlsx(fails), core::Error);
}

} // namespace
