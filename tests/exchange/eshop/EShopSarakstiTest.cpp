// The fourteen lists as the shop reads them, from a real database holding each list's edge cases:
// every file byte for byte against kept files in both encodings (the clock and today fixed), the
// goods split into numbered files by item number, only new or changed goods, pictures counted and
// handed on, promotions without a department, and plain PIN codes turned into the shop's form once.
#include "exchange/eshop/EShopSaraksti.h"
#include "common/helpers/Kodi.h"
#include "exchange/eshop/EShopAtlikumi.h"
#include "exchange/eshop/EShopFtp.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void izpildit(db::Connection& c, const QStringList& sql) {
    db::SaveScope s(c);
    for (const QString& q : sql)
        db::Query(c, q, &s.transaction()).exec();
    s.commit();
}

// Only the fixture's rows reach the lists: the template's own are cleared or kept from the shop.
void fikstura(db::Connection& c) {
    izpildit(c, {
        "DELETE FROM N_MASINA", "DELETE FROM N_PAPILDGRUP1", "DELETE FROM N_PAPILDGRUP2", "DELETE FROM N_PAPILDGRUP3",
        "DELETE FROM N_AGENTS", "DELETE FROM O_ATRIBUTI", "DELETE FROM N_KLGRUP", "DELETE FROM O_CENASPRGRUPAS",
        "DELETE FROM O_SPECCENAS", "DELETE FROM O_PARCPR", "DELETE FROM O_PARCPV", "DELETE FROM O_PAVOUT",
        "UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'", "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'",
        "UPDATE N_KLIENT SET E_KLIENTS = 'F'",
        "INSERT INTO N_MASINA (ISN, GNOS, VALSTS_NR, PIEKEBES_NR, VADITAJS, REGNR) VALUES (9001, 'Auto_1 & Co', "
        "'AB-123', NULL, 'Jānis', '40003')",
        "INSERT INTO N_PAPILDGRUP1 (ISN, ISPARENT, GNOS) VALUES (9003, 9002, 'Apakšā')",
        "INSERT INTO N_PAPILDGRUP1 (ISN, ISPARENT, GNOS) VALUES (9002, NULL, 'Augšā')",
        "INSERT INTO N_PAPILDGRUP3 (ISN, GNOS) VALUES (9004, 'Ražotājs \"Ozols\"')",
        "INSERT INTO N_AGENTS (ISN, GNOS, KODS, MAIL, TELEFONS, BLOKETS, VARDS_UZV) VALUES (9005, 'Aģents <1>', "
        "'A1', 'a@b.lv', NULL, 'F', 'Anna Bērziņa')",
        // a top group with discounts and flags; one kept from the shop with a sendable child
        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GNOS2, GNOS3, GNOS4, GNOS_RUS, ATLAIDE1, ATLAIDE2, GRUPKOD, "
        "PRECOBLIGLAUKI, WWW_PAZIME_1, WWW_PAZIME_2, WEB_TERMINS, WEB_NESUTIT) VALUES (9010, NULL, 'Pārtika', "
        "'Food', 'Toit', 'Maistas', 'Еда', 2.5, NULL, 'P_1', 'GNOS' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'ARTIKULS', "
        "'T', 'F', 3, 'F')",
        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, WEB_NESUTIT) VALUES (9011, 9010, 'Slēpta', 'T')",
        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, WEB_NESUTIT) VALUES (9012, 9011, 'Zem slēptās', NULL)",
        // goods: a name for CDATA, the comment in place of an empty description, an article with an
        // underscore; a blank description; kept from the shop by itself, by its group, by no group
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, ISPAPILDGRUP1, ISPAPILDGRUP3, GNOS, GNOS2, ARTIKULS, ARTIKULS2, "
        "PARDCENA1, PARDCENA2, PARDCENA16, KOMENTARS, WWW_COMENT, WEBFLAG2, WEB_SALE, WEB_SALE_DATLIDZ, VALSTS, "
        "LITRAZA, BRUTOSVARS, NETTO, MERVIENIBA, MERV_UZLIME, SKKASTE, PVN_REVERSS, EDITDAT, WEB_NESUTIT) VALUES "
        "(9100, 9010, 9002, 9004, 'Piens 2% & co', 'Milk', 'A_1', 'A_1', 1.5, 2, 0.333, 'Svaigs_ piens', NULL, 'T', "
        "'T', '2026-12-31', 'Latvija', 1, 1.05, 1, 'gab', 'l', 2, 1, '2026-12-15 09:00:00', 'F')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, KOMENTARS, WWW_COMENT, EDITDAT, WEB_NESUTIT) VALUES "
        "(9101, 9012, 'Maize_baltā', 'B2', 'netiek', ' ', '2026-12-10 12:00:00', NULL)",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (9102, 9010, 'Nesūtāma', 'C3', 'T')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS) VALUES (9103, 9011, 'Slēptā grupā', 'D4')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS) VALUES (9104, NULL, 'Bez grupas', 'E5')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (9105, 9010, 'Nelabota', 'F6', 'F')",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, VERTIBA, VERTIBA3) VALUES (9150, 9100, 'Tauki', '2%', 'zema')",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, VERTIBA) VALUES (9151, 9100, 'Iepakojums', 'pudele')",
        // clients: an e-shop buyer with a stored shop password and addresses; one not of the shop
        "INSERT INTO N_KLIENT (ISN, GNOS, ISKLAGENTS, IDKODS, ATLAIDE, MAXPARADS, PVNKODS, REGNR, SUBSCRIBE_MAIL, "
        "ATLGRUPA, CENUGRUPA, PINKODS, ADRESE, ADRESE2, ADRESELIST, PIRCEJS, E_KLIENTS) VALUES (9200, "
        "'Kalns & Co_SIA', 9005, 'K_1', 5, 1000, 'LV_1&2', '4000', 'Kalns & Co_SIA', 1, 2, "
        "'0123456789abcdef0123456789abcdef01234567:abcdef123', NULL, 'Rīga', 'A|B|C', 'T', 'T')",
        "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS, ADRESE) VALUES (9201, 'Bez paroles', 'T', 'T', 'Iela 1')",
        "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS) VALUES (9202, 'Ne veikala', 'T', 'F')",
        "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (9300, NULL, 'Vairumtirgotāji')",
        "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (9301, 9300, 'Mazie_')",
        "INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, ADRESE) VALUES (9400, 9200, 'Noliktava_1', 'Iela 1 & 2')",
        "INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, ADRESE) VALUES (9401, 9202, 'Nav veikala', 'X')",
        // prices whose validity ended are sent too
        "INSERT INTO O_CENASPRGRUPAS (ISN, ISPRGRUPA, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, DAT_LIDZ) VALUES "
        "(9500, 9010, 9200, 1.25, NULL, 1, '2026-01-01', '2026-01-31')",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, DAT_LIDZ) VALUES "
        "(9600, 9100, 9200, 0.99, 10, 0, '2025-01-01', '2025-02-01')",
        // the acts' and lines' keys come from their generators
        "EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN X = GEN_ID(O_PARCPVGEN, 9699 - GEN_ID(O_PARCPVGEN, 0)); "
        "X = GEN_ID(O_PARCPRGEN, 9709 - GEN_ID(O_PARCPRGEN, 0)); END",
        // promotions: ends today, ended yesterday, starts next month, a repricing act, another department
        "INSERT INTO O_PARCPV (ISN, PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ) VALUES (9700, 1, 1, '2026-12-01', "
        "'2026-12-16')",
        "INSERT INTO O_PARCPV (ISN, PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ) VALUES (9701, 1, 1, '2026-12-01', "
        "'2026-12-15')",
        "INSERT INTO O_PARCPV (ISN, PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ) VALUES (9702, 1, 1, '2027-01-01', "
        "'2027-01-31')",
        "INSERT INTO O_PARCPV (ISN, PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ) VALUES (9703, 2, 1, '2026-12-01', "
        "'2027-12-31')",
        "INSERT INTO O_PARCPV (ISN, PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ) VALUES (9704, 1, 2, '2026-12-01', "
        "'2027-12-31')",
        "INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (9710, 9700, 9100, 2, 1.5)",
        "INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (9711, 9701, 9100, 2, 1.4)",
        "INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (9712, 9702, 9101, 3, 2.5)",
        "INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (9713, 9703, 9100, 2, 1.3)",
        "INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (9714, 9704, 9100, 2, 1.2)",
        // waybills of every client, one without series or order number
        "INSERT INTO O_PAVOUT (ISN, ISKLIENT, PZ_SERIJA, NR_PAVADZ, DATUMS, APM_LIDZ, KOPSUMMA, APMAKS_SUM, "
        "ATGPRECSUM, PASUT_NR) VALUES (9800, 9202, 'ZV', '101', '2026-12-01', '2026-12-11', 12.1, 12.1, 0, '77')",
        "INSERT INTO O_PAVOUT (ISN, ISKLIENT, NR_PAVADZ, DATUMS, APM_LIDZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM) VALUES "
        "(9801, 9200, '102', '2026-12-02', '2026-12-12', 5.5, 0, 1.25)",
    });
}

const QDateTime kBrids(QDate(2026, 12, 16), QTime(10, 5, 33));

struct Iznakums {
    std::vector<SarakstaFails> faili;
    QStringList sakumi, statuss, atteli;
};

Iznakums saraksti(db::Connection& c, SarakstuIestatijumi i) {
    Iznakums r;
    SarakstuSaites s;
    s.tagad = [] { return kBrids; };
    s.statuss = [&](const QString& t) { r.statuss << t; };
    s.sakums = [&](const QString& t) { r.sakumi << t; };
    s.fails = [&](SarakstaFails& f) { r.faili.push_back(f); };
    s.attels = [&](const QString& p, const QByteArray& b, const QString& k) {
        r.atteli << p + QLatin1Char('_') + k + QLatin1Char('=') + QString::fromLatin1(b);
    };
    SarakstuFaili(c, i, s, ui::noProgress());
    return r;
}

SarakstuIestatijumi iestatijumi(bool utf8) {
    SarakstuIestatijumi i;
    i.utf8 = utf8;
    i.akcijuNodalas = QStringLiteral("1,");
    i.sodien = kBrids.date();
    return i;
}

// The bytes of a file against the kept file; ZOVADE_UPDATE_GOLDEN=1 keeps them anew.
::testing::AssertionResult kaGlabatais(const QByteArray& baiti, const QString& cels) {
    const QString f = QDir(testlib::sourceDir()).filePath(cels);
    if (qEnvironmentVariable("ZOVADE_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(f).path());
        QFile o(f);
        o.open(QIODevice::WriteOnly);
        o.write(baiti);
        return ::testing::AssertionSuccess();
    }
    QFile g(f);
    if (!g.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no kept file " << f.toStdString();
    const QByteArray glabatais = g.readAll();
    if (glabatais == baiti) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cels.toStdString() << " differs:\n"
                                         << testlib::lineDiff(QString::fromLatin1(glabatais), QString::fromLatin1(baiti))
                                                .toStdString();
}

class EShopSaraksti : public ::testing::Test {
protected:
    void SetUp() override {
        core::setDecimalSeparator(QLatin1Char(','));
        fikstura(db.conn());
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    testlib::TestDatabase db;
};

TEST_F(EShopSaraksti, EveryFileByteForByteInBothEncodings) {
    db::Connection& c = db.conn();
    {
        izpildit(c, {"DELETE FROM O_TEKATLIK",
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9100, 1, 2.5)",
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9101, 1, -1)"});
    }
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        const QString mape = QStringLiteral("tests/fixtures/eshop/saraksti/") +
                             (utf8 ? QStringLiteral("utf8/") : QStringLiteral("1257/"));
        const Iznakums r = saraksti(c, iestatijumi(utf8));
        QStringList vardi;
        for (const SarakstaFails& f : r.faili) {
            vardi << f.vards;
            EXPECT_TRUE(kaGlabatais(KodetRindas(f.rindas, utf8), mape + f.vards));
        }
        EXPECT_EQ(vardi, (QStringList{"WWW_Masina.XML", "WWW_Papildgrup1.XML", "WWW_Papildgrup2.XML",
                                      "WWW_Papildgrup3.XML", "WWW_Agents.XML", "WWW_PrGrupas.XML", "WWW_Zovade.XML",
                                      "WWW_Klienti.XML", "WWW_KlGrupas.XML", "WWW_KlStrukturv.XML",
                                      "WWW_CenasPrGrupas.XML", "WWW_SpecCenas.XML", "WWW_Akcijas.XML",
                                      "WWW_InvHistory.XML"}));
        EXPECT_EQ(r.sakumi.size(), 14);
        EXPECT_TRUE(kaGlabatais(
            KodetRindas(AtlikumuRindas(c, testlib::administrators(), NodaluSaraksts(QStringLiteral("1,")),
                                       kBrids, utf8, ui::noProgress()),
                        utf8),
            mape + QStringLiteral("WWW_Atlikumi.XML")));
        EXPECT_TRUE(r.atteli.isEmpty());
    }
    // the edge cases read in the kept files, said once more where a reader looks for them
    const Iznakums r = saraksti(c, iestatijumi(false));
    const auto rindas = [&](const char* v) {
        for (const SarakstaFails& f : r.faili)
            if (f.vards == QLatin1String(v)) return f.rindas;
        return QStringList{};
    };
    EXPECT_EQ(rindas("WWW_Papildgrup2.XML").size(), 3);
    EXPECT_TRUE(rindas("WWW_Zovade.XML").contains(QStringLiteral("\t\t\t<lat><![CDATA[Piens 2% & co]]></lat>")));
    EXPECT_TRUE(rindas("WWW_Zovade.XML").contains(QStringLiteral("\t<item id='9100' id_group='9010' article='A_1'>")));
    EXPECT_TRUE(rindas("WWW_Zovade.XML").contains(QStringLiteral("\t\t\t<Article2>A 1</Article2>")));
    EXPECT_TRUE(rindas("WWW_Zovade.XML").contains(QStringLiteral("\t\t\t<perpack>0,000</perpack>")));
    EXPECT_TRUE(rindas("WWW_Zovade.XML").contains(QStringLiteral("\t\t\t<sale_date>30.12.1899</sale_date>")));
    for (const char* nav : {"item id='9102'", "item id='9103'", "item id='9104'"})
        EXPECT_FALSE(rindas("WWW_Zovade.XML").join('\n').contains(QLatin1String(nav))) << nav;
    EXPECT_TRUE(rindas("WWW_PrGrupas.XML").contains(QStringLiteral("\t\t\t<atl_kl1>2,5</atl_kl1>")));
    EXPECT_TRUE(rindas("WWW_Klienti.XML").contains(QStringLiteral("\t\t<name>Kalns &amp; Co SIA</name>")));
    EXPECT_TRUE(rindas("WWW_Klienti.XML").contains(QStringLiteral("\t\t<e_mail>Kalns & Co_SIA</e_mail>")));
    const QString akcijas = rindas("WWW_Akcijas.XML").join('\n');
    EXPECT_TRUE(akcijas.contains(QLatin1String("'9710'")) && akcijas.contains(QLatin1String("'9712'")));
    for (const char* nav : {"'9711'", "'9713'", "'9714'"})
        EXPECT_FALSE(akcijas.contains(QLatin1String(nav))) << nav;
}

// The goods split by item number: a new file opens at every multiple of the split size, the
// connection is dropped at every multiple of its own count, and a run of "new or changed" leaves out
// goods edited before the day of the last run and goods without an edit date, while no run before
// leaves out none.
TEST_F(EShopSaraksti, GoodsSplitByItemNumberAndOnlyChangedOnes) {
    db::Connection& c = db.conn();
    izpildit(c, {"UPDATE N_KLPREC SET WEB_NESUTIT = 'F', ISPRGRUPA = 9010, EDITDAT = '2026-12-14 23:00:00' "
                 "WHERE ISN BETWEEN 9100 AND 9105",
                 "UPDATE N_KLPREC SET EDITDAT = NULL WHERE ISN = 9105"});
    const auto preces = [](const Iznakums& r) {
        QStringList p;
        for (const SarakstaFails& f : r.faili)
            if (f.vards.startsWith(QLatin1String("WWW_Zovade"))) {
                QString v = f.vards + QLatin1Char(':');
                for (const QString& l : f.rindas)
                    if (l.startsWith(QLatin1String("\t<item id='"))) v += QLatin1Char(' ') + l.mid(11, 4);
                EXPECT_EQ(f.rindas.last(), QStringLiteral("</catalog>"));
                EXPECT_EQ(f.rindas.value(1), QStringLiteral("<catalog full='1' date='16.12.2026 10:05:33'>"));
                p << v + (f.pec.isEmpty() ? QString() : QStringLiteral(" OK"));
            }
        return p;
    };
    SarakstuIestatijumi i = iestatijumi(false);
    i.precesFaila = 3;
    i.bloks = 4; // the blocks' edges fall inside the files
    int atvienots = 0;
    Iznakums r;
    {
        SarakstuSaites s;
        s.tagad = [] { return kBrids; };
        s.fails = [&](SarakstaFails& f) { r.faili.push_back(f); };
        s.atvienot = [&] { ++atvienots; };
        i.atvienotIk = 3;
        SarakstuFaili(c, i, s, ui::noProgress());
    }
    // only the last goods file closes the goods list's process line
    EXPECT_EQ(preces(r), (QStringList{"WWW_Zovade.XML: 9100 9101", "WWW_Zovade1.XML: 9102 9103 9104",
                                      "WWW_Zovade2.XML: 9105 OK"}));
    EXPECT_EQ(atvienots, 2); // before the items numbered 2 and 5
    i.tikaiMainitas = true;
    i.precesFaila = 50000;
    i.kopsPedejas = QDateTime(QDate(2026, 12, 14), QTime(23, 30));
    izpildit(c, {"UPDATE N_KLPREC SET EDITDAT = '2026-12-13 23:59:59' WHERE ISN = 9101"});
    EXPECT_EQ(preces(saraksti(c, i)), (QStringList{"WWW_Zovade.XML: 9100 9102 9103 9104 OK"}));
    // no run before: every goods item, the one without an edit date too
    i.kopsPedejas = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    EXPECT_EQ(preces(saraksti(c, i)), (QStringList{"WWW_Zovade.XML: 9100 9101 9102 9103 9104 9105 OK"}));
}

// Pictures: counted only when sent, and handed on under their prefixes; promotions without a
// department make no file and say so.
TEST_F(EShopSaraksti, PicturesAndPromotionsWithoutADepartment) {
    db::Connection& c = db.conn();
    {
        db::SaveScope s(c);
        db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :A, BILDE3 = :B WHERE ISN = 9100"), &s.transaction());
        q.setParam(u"A", QByteArray("\xFF\xD8jpeg")).setParam(u"B", QByteArray("\x89PNGdati"));
        q.exec();
        s.commit();
    }
    SarakstuIestatijumi i = iestatijumi(false);
    i.atteli = true;
    i.akcijuNodalas = QStringLiteral(",");
    const Iznakums r = saraksti(c, i);
    EXPECT_EQ(r.atteli, (QStringList{QString::fromLatin1("BILDE_9100=\xFF\xD8jpeg"), QStringLiteral("BILDE_3_9100=\x89PNGdati")}));
    QStringList skaits;
    QString akcijas = QStringLiteral("nav");
    for (const SarakstaFails& f : r.faili) {
        if (f.vards == QLatin1String("WWW_Zovade.XML")) skaits = f.rindas.filter(QStringLiteral("picturecount"));
        if (f.vards.isEmpty()) akcijas = f.pec;
        EXPECT_NE(f.vards, QStringLiteral("WWW_Akcijas.XML"));
    }
    EXPECT_EQ(skaits, (QStringList{"\t\t\t<picturecount>2</picturecount>", "\t\t\t<picturecount>0</picturecount>",
                                   "\t\t\t<picturecount>0</picturecount>"}));
    EXPECT_EQ(akcijas, QStringLiteral("Akcijām nav atlasīta nodaļa !!!"));
    // a department list that is not keys ends the run before anything of it is read
    i.akcijuNodalas = QStringLiteral("1) OR (1=1,");
    EXPECT_THROW(saraksti(c, i), core::Error);
}

// A plain PIN code goes to the shop only as hash:salt, converted and stored once; a stored shop form
// and an empty code stay as they are.
TEST_F(EShopSaraksti, PlainPinCodesConvertedOnce) {
    db::Connection& c = db.conn();
    izpildit(c, {"UPDATE N_KLIENT SET PINKODS = 'slepens1 ' WHERE ISN = 9201",
                 "UPDATE N_KLIENT SET PINKODS = 'cits' WHERE ISN = 9202"});
    EXPECT_EQ(ParolesUzHash(c, testlib::administrators()), 1);
    const auto pin = [&](int isn) {
        db::Query q(c, QStringLiteral("SELECT PINKODS FROM N_KLIENT WHERE ISN = %1").arg(isn));
        q.open();
        return q.field(0).asString();
    };
    const QString glabats = pin(9201);
    ASSERT_EQ(glabats.size(), 40 + 1 + 9);
    QString sals = glabats.mid(41), hash;
    ParolesHash(QStringLiteral("slepens1"), sals, hash);
    EXPECT_EQ(glabats, hash + QLatin1Char(':') + sals);
    EXPECT_EQ(pin(9202), QStringLiteral("cits")); // not a shop client
    EXPECT_EQ(ParolesUzHash(c, testlib::administrators()), 0);
    EXPECT_EQ(pin(9201), glabats);
    const Iznakums r = saraksti(c, iestatijumi(false));
    for (const SarakstaFails& f : r.faili)
        if (f.vards == QLatin1String("WWW_Klienti.XML")) {
            EXPECT_TRUE(f.rindas.contains(QStringLiteral("\t\t<pasword>") + glabats + QStringLiteral("</pasword>")));
            EXPECT_FALSE(f.rindas.join('\n').contains(QLatin1String("slepens")));
        }
}

TEST(EShopUtf8, DescriptionHeldAsUtf8BytesIsReadBack) {
    // "Ābols" written as UTF-8 and read as the 1257 code page
    EXPECT_EQ(AtkodetUtf8(core::fromCp1257(QStringLiteral("Ābols").toUtf8())), QStringLiteral("Ābols"));
    EXPECT_EQ(AtkodetUtf8(QStringLiteral("Ābols")), QStringLiteral("Ābols")); // not UTF-8: kept
    EXPECT_EQ(AtkodetUtf8(QStringLiteral("plain")), QStringLiteral("plain"));
}

} // namespace
