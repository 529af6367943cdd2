#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/app/galvenais/GalvenaisFixture.h"

// Goods A1 whose price number n is 12.10 · n at 21 % VAT; departments selling at price numbers 2
// and 3; a client without a price group of its own.
class PrecuSaitesTest : public GalvenaisLogsTest {
protected:
    void SetUp() override {
        GalvenaisLogsTest::SetUp();
        db::SaveScope save(c());
        prece =
            ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, ISSERTIF1, "
                                    "PARDCENA1, PARDCENA2, PARDCENA3) VALUES ('Izvēles prece', 'A1', 21, "
                                    "1, 1, 12.1, 24.2, 36.3)"));
        nodala2 = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('N2', 2)"));
        nodala3 = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('N3', 3)"));
        klients = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K')"));
        save.commit();
    }
    void TearDown() override {
        rakstitaji::Preces() = {};
        TZovadeIzvele::Cena = nullptr;
        GalvenaisLogsTest::TearDown();
    }
    int ievietot(const QString& sql) {
        return int(db::insertReturning(c(), sql + QStringLiteral(" RETURNING ISN"), {}));
    }
    int prece = 0, nodala2 = 0, nodala3 = 0, klients = 0;
};

TEST_F(PrecuSaitesTest, MainWindowWiresTheGoodsObject) {
    Forma();
    EXPECT_TRUE(rakstitaji::Preces().pecIsn && rakstitaji::Preces().ievietot &&
                rakstitaji::Preces().klientaCena && rakstitaji::Preces().cenuSarakstaCena);
    EXPECT_TRUE(TZovadeIzvele::Cena);
}

// A sales waybill in the department of price number 2: the found goods' line takes the client's
// price there without VAT; an unknown article becomes goods of the goods object's own insert.
TEST_F(PrecuSaitesTest, SalesWriterFindsCreatesAndPricesThroughTheGoodsObject) {
    RegistretPrecuSaites();
    const int pedeja = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    {
        TO_prcoutTable w(c(), z->dati.LietotajaDati());
        w.ISKLIENT = klients;
        w.ISNODALA = nodala2;
        w.DATUMS = QDate(2024, 3, 10);
        w.NR_PAVADZ = QStringLiteral("S-1");
        ASSERT_GT(w.O_PAVOUTInsert(), 0);
        w.ARTIKULS = QStringLiteral("A1");
        w.DAUDZUMS = 2;
        w.O_PRCOUTInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.MERVIENIBA = QStringLiteral("gab");
        w.DAUDZUMS = 1;
        w.O_PRCOUTInsert();
        w.Saglabat();
    }
    const int jauna = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    ASSERT_GT(jauna, pedeja);
    db::Query q(c(), QStringLiteral("SELECT ISPRECE, CENA, NODOKLIS FROM O_PRCOUT ORDER BY ISN"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInt(), prece);
    EXPECT_NEAR(q.field(1).asDouble(), 20, 1e-9); // 24.20 / 1.21
    q.next();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInt(), jauna);
    EXPECT_DOUBLE_EQ(q.field(2).asDouble(), 21);
    db::Query g(c(), QStringLiteral("SELECT ARTIKULS, GNOS, MERVIENIBA, ISPRGRUPA, IEVKODS FROM N_KLPREC "
                                    "WHERE ISN = :I"));
    g.setParam(u"I", jauna);
    g.open();
    EXPECT_EQ(g.field(0).asString(), QStringLiteral("JAUNS-1"));
    EXPECT_EQ(g.field(1).asString(), QStringLiteral("Jauna prece"));
    EXPECT_EQ(g.field(2).asString(), QStringLiteral("gab"));
    EXPECT_EQ(g.field(3).asInt(), 1);
    EXPECT_EQ(g.field(4).asString(), QStringLiteral("ADMIN"));

    // by key, and entry n of today's price list is price number n
    EXPECT_EQ(rakstitaji::PrecePecIsn(c(), prece).ARTIKULS, QStringLiteral("A1"));
    EXPECT_EQ(rakstitaji::PrecePecIsn(c(), jauna + 1000).ISN, 0);
    EXPECT_EQ(rakstitaji::CenuSarakstaCena(c(), z->dati, prece, 3), std::optional<double>(36.3));
    EXPECT_EQ(rakstitaji::CenuSarakstaCena(c(), z->dati, prece, 17), std::nullopt);
}

// The picker prices each row for the client in the document's department, or for the receiving
// department by its own price number.
TEST_F(PrecuSaitesTest, PickerPriceComesFromTheGoodsObject) {
    RegistretPrecuSaites();
    struct {
        int atslega, veids;
        double cena;
    } gadijumi[] = {{klients, 1, 36.3}, {nodala2, 2, 24.2}};
    TZovadeIzvele z(nullptr, this->z->conn(), this->z->dati.ISIDAUDZBEZDECIMAL);
    z.NosaukumaTeksts = QStringLiteral("Izvēles");
    z.NodalasIsn = nodala3;
    for (const auto& g : gadijumi) {
        z.CenasAtslega = g.atslega;
        z.CenasAtslegasVeids = g.veids;
        z.IeladetLapu();
        ASSERT_EQ(z.cdsZovadeIzvele.count(), 1);
        EXPECT_DOUBLE_EQ(z.cdsZovadeIzvele.field(u"PARD_CENA").asDouble(), g.cena) << g.veids;
    }
}
