#include "tests/documents/parvietosana/ParvVide.h"

#include "tests/testlib/TempDir.h"

#include <QFile>

namespace {

class ParvImportiTest : public ParvVide {};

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

} // namespace
