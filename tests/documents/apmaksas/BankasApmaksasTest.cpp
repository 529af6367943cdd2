#include "documents/apmaksas/BankasApmaksas.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "documents/apmaksas/BankasIzvele.h"
#include "documents/apmaksas/BankasKodejumi.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(BankasTokeni, PasutijumuUnPavadzimjuGriezumi) {
    EXPECT_EQ(PasutijumuTokeni("INS12345"), QStringList({"", "12345"}));
    EXPECT_EQ(PasutijumuTokeni("Pas.Nr 0042-b"), QStringList({"Pas", "Nr", "0042", "b"}));
    EXPECT_EQ(PasutijumuTokeni("0042"), QStringList({"0042"}));
    EXPECT_EQ(PavadzimjuTokeni("123.45 abc"), QStringList({"123.45", "abc"}));
    EXPECT_EQ(PavadzimjuTokeni("Nr.123"), QStringList({"Nr", "123"}));
    EXPECT_EQ(PavadzimjuTokeni("Rēķins 1234, 1235"), QStringList({"Rēķins", "1234", "", "1235"}));
    EXPECT_EQ(AtslegasNoSaraksta("4|P-8|9"), QStringList({"4", "P-8", "9"}));
}

class BankasApmaksas : public ApmaksuVide {
protected:
    void SetUp() override {
        ApmaksuVide::SetUp();
        // The import window's options and remembered files stay in this test's own settings file.
        reg::setFile(regMape.filePath(QStringLiteral("reg.ini")));
        izpildit("UPDATE N_KLIENT SET KONTS = 'LV80HABA0551000000001', REGNR = '40003123456' WHERE ISN = :K",
                 {{"K", pircejs}});
        izpildit("UPDATE N_KLIENT SET PAPILDKONTI = '|1:LV11UNLA0000000000003|', REGNR = '010180-12345' "
                 "WHERE ISN = :K",
                 {{"K", pircejs2}});
        izpildit("UPDATE N_KLIENT SET REGNR = '40103999999' WHERE ISN = :K", {{"K", piegadatajs}});
        // A client with a payer of its own never matches, though its account is the first buyer's.
        arMaksataju = klients("P9", "T", "F", 0, QDate());
        izpildit("UPDATE N_KLIENT SET KONTS = 'LV80HABA0551000000001', MAKSATAJS = 'Cits' WHERE ISN = :K",
                 {{"K", arMaksataju}});
        commit();
    }
    IzrakstaRinda rinda(const QString& konts, const QString& regNr, const QString& nos, double summa,
                        const QString& pamats = {}, const QString& pieg = "F") {
        IzrakstaRinda r;
        r.datums = QDate(2025, 3, 1);
        r.numurs = "BANKA-0001";
        r.konts = konts;
        r.regNr = regNr;
        r.klients = nos;
        r.summa = summa;
        r.pamats = pamats;
        r.piegadat = pieg;
        r.apmaksasVeids = veids;
        return r;
    }
    GramatosanasRezultats gramatot(const QList<IzrakstaRinda>& rindas) {
        GramatosanasVide v;
        v.nodala = nod;
        v.lietotajs = d.LietotajaVards;
        v.jautat = [this](const QString& q) {
            jautajumi << q;
            return atbilde;
        };
        v.pazinot = [this](const QString& z) { pazinojumi << z; };
        const GramatosanasRezultats r = GramatotIzrakstu(c(), d, rindas, v);
        parbauditInvariantus();
        return r;
    }
    void TearDown() override {
        reg::setFile({});
        ApmaksuVide::TearDown();
    }
    QTemporaryDir regMape;
    int arMaksataju = 0;
    bool atbilde = false;
    QStringList jautajumi, pazinojumi;
};

// Each client step deciding in turn; payers and the other side left out; key order.
TEST_F(BankasApmaksas, KlientuSoli) {
    const QString k1 = QString::number(pircejs) + "|", k2 = QString::number(pircejs2) + "|";
    const struct {
        const char* nos;
        IzrakstaRinda r;
        int pazit;
        QString sagaidams;
    } gadijumi[] = {
        {"konts", rinda("LV80HABA0551000000001", "", "", 1), 0, k1},
        {"papildkonts", rinda("LV11UNLA0000000000003", "", "", 1), 0, k2},
        {"konts no 9. zīmes", rinda("00000000LV80HABA0551000000001", "", "", 1), 0, k1},
        {"tikai reģ. nr neskata kontu", rinda("LV80HABA0551000000001", "", "", 1), 1, ""},
        {"reģ. nr", rinda("", "40003123456", "", 1), 1, k1},
        {"personas kods ar svītru", rinda("", "01018012345", "", 1), 0, k2},
        {"9 zīmes", rinda("", "000312345", "", 1), 0, k1},
        {"nosaukums", rinda("", "", "P2", 1), 0, k2},
        {"pircējs nav piegādātājs", rinda("", "40003123456", "", 1, "", "T"), 0, ""},
        {"piegādātājs", rinda("", "40103999999", "", 1, "", "T"), 0, QString::number(piegadatajs) + "|"},
        {"nekas", rinda("LV00", "1", "Nav", 1), 0, ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        QList<IzrakstaRinda> l{g.r};
        SaskanotIzrakstu(c(), l, {g.pazit, {}});
        EXPECT_EQ(l.first().klientuRinda, g.sagaidams);
    }
}

// The account step: the account itself, the further accounts in any letter case, the cut-off tries
// and the "EE" accounts; the same clients in the same order as one query over both columns.
TEST_F(BankasApmaksas, KontaKandidati) {
    const int p3 = klients("P3", "T", "F", 0, QDate());
    izpildit("UPDATE N_KLIENT SET KONTS = 'LV11UNLA0000000000003', PAPILDKONTI = "
             "'|1:lv55swed0000000000009|1:LV80HABA0551000000001|1:LV11UNLA0000000000003|1:ābols|' "
             "WHERE ISN = :K",
             {{"K", p3}});
    const int s2 = klients("S2", "F", "T", 0, QDate());
    izpildit("UPDATE N_KLIENT SET PAPILDKONTI = '|1:LV55SWED0000000000009|' WHERE ISN = :K", {{"K", s2}});
    // a further account never matches a client with a payer of its own
    const int p4 = klients("P4", "T", "F", 0, QDate());
    izpildit(
        "UPDATE N_KLIENT SET PAPILDKONTI = '|1:LV55SWED0000000000009|', MAKSAT_REGNR = '1' WHERE ISN = :K",
        {{"K", p4}});
    const int ee = klients("E1", "T", "F", 0, QDate());
    izpildit("UPDATE N_KLIENT SET KONTS = 'EE381010220000123456' WHERE ISN = :K", {{"K", ee}});
    commit();

    const auto vecais = [this](const QString& k, bool pieg) {
        db::Query q(c(),
                    QStringLiteral("SELECT ISN FROM N_KLIENT WHERE (MAKSATAJS IS NULL OR MAKSATAJS = '') "
                                   "AND (MAKSAT_REGNR IS NULL OR MAKSAT_REGNR = '') AND %1 = 'T' AND "
                                   "(KONTS = :K OR PAPILDKONTI CONTAINING :K) ORDER BY ISN")
                        .arg(pieg ? "PIEGADAT" : "PIRCEJS"));
        q.setParam(u"K", k);
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asInt();
        return r;
    };
    const struct {
        const char* nos;
        QString konts;
        bool pieg;
        QList<int> sagaidams;
        bool vienaVaicajuma; // the account itself decides, so the one query must agree
    } gadijumi[] = {
        {"konts un papildkonts", "LV80HABA0551000000001", false, {pircejs, p3}, true},
        {"papildkonts pirms konta, klients vienreiz", "LV11UNLA0000000000003", false, {pircejs2, p3}, true},
        {"papildkonts mazajiem burtiem", "LV55SWED0000000000009", false, {p3}, true},
        {"konts mazajiem burtiem", "lv11unla0000000000003", false, {pircejs2, p3}, true},
        {"piegādātāja papildkonts", "LV55SWED0000000000009", true, {s2}, true},
        {"konta daļa", "UNLA00000000000", false, {pircejs2, p3}, true},
        {"garumzīmes", "ĀBOLS", false, {p3}, true},
        {"no 9. zīmes", "xxxxxxxxLV55SWED0000000000009", false, {p3}, false},
        {"no 11. zīmes", "1234567890LV11UNLA00000000000", false, {pircejs2, p3}, false},
        {"EE konts", "1010220000123456", false, {ee}, false},
        {"nekas", "LV00NONE9999999999999", false, {}, true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        PapildkontuKlienti papild(c());
        const IzrakstaRinda r = rinda(g.konts, "", "", 1, "", g.pieg ? "T" : "F");
        EXPECT_EQ(KlientuKandidati(c(), r, 0, papild), g.sagaidams);
        if (g.vienaVaicajuma) {
            EXPECT_EQ(vecais(g.konts, g.pieg), g.sagaidams);
        }
    }

    // Each matching run reads the further accounts afresh: an account learnt between two runs is found.
    QList<IzrakstaRinda> l{rinda("LV66JAUN0000000000001", "", "", 1)};
    SaskanotIzrakstu(c(), l, {0, {}});
    EXPECT_EQ(l.first().klientuRinda, "");
    izpildit("UPDATE N_KLIENT SET PAPILDKONTI = PAPILDKONTI || '1:LV66JAUN0000000000001|' WHERE ISN = :K",
             {{"K", pircejs2}});
    commit();
    l = {rinda("LV66JAUN0000000000001", "", "", 1)};
    SaskanotIzrakstu(c(), l, {0, {}});
    EXPECT_EQ(l.first().klientuRinda, QString::number(pircejs2) + "|");
}

// Waybill numbers, the unique amount and the picker: opened or not, and what it hands back.
TEST_F(BankasApmaksas, DokumentiUnIzvele) {
    const int w1 = izrakstita(pircejs, 50, QDate(2025, 2, 1), "1234");
    const int w2 = izrakstita(pircejs, 70, QDate(2025, 2, 2), "1235");
    const int w3 = izrakstita(pircejs2, 120, QDate(2025, 2, 3), "X1");
    const int pas = pasutijums(pircejs2, 30, QDate(2025, 2, 4), "0042");
    commit();
    QList<QString> atvertas;
    std::optional<PavadzimjuIzvele> atdot;
    SaskanosanasVide v{0, [&](const IzrakstaRinda& r) {
                           atvertas << r.klientuRinda;
                           return atdot;
                       }};
    QList<IzrakstaRinda> l{rinda("LV80HABA0551000000001", "", "", 120, "Rēķins 1234, 1235"),
                           rinda("", "01018012345", "", 120, "bez numura"), rinda("", "", "", 5, "1234")};
    EXPECT_DOUBLE_EQ(SaskanotIzrakstu(c(), l, v), 245);
    EXPECT_EQ(l[0].rekini, QString("%1|%2|").arg(w1).arg(w2));
    EXPECT_EQ(l[1].rekini, QString("%1|").arg(w3));
    EXPECT_TRUE(l[2].rekini.isEmpty());
    EXPECT_TRUE(atvertas.isEmpty());

    // A second open waybill of the amount: no unique one, so the picker decides.
    izrakstita(pircejs2, 120, QDate(2025, 2, 5), "X2");
    commit();
    atdot = PavadzimjuIzvele{QString("%1|").arg(w3), pircejs2};
    l = {rinda("", "01018012345", "", 120, "bez numura")};
    SaskanotIzrakstu(c(), l, v);
    EXPECT_EQ(atvertas, QList<QString>({QString::number(pircejs2) + "|"}));
    EXPECT_EQ(l[0].rekini, QString("%1|").arg(w3));

    // Two candidates open the picker even when a number was found; an empty picker changes nothing.
    izpildit("UPDATE N_KLIENT SET KONTS = 'LV80HABA0551000000001' WHERE ISN = :K", {{"K", pircejs2}});
    commit();
    atvertas.clear();
    atdot.reset();
    l = {rinda("LV80HABA0551000000001", "", "", 50, "1234")};
    SaskanotIzrakstu(c(), l, v);
    EXPECT_EQ(atvertas.size(), 1);
    EXPECT_EQ(l[0].klientuRinda, QString("%1|%2|").arg(pircejs).arg(pircejs2));
    EXPECT_EQ(l[0].rekini, QString("%1|").arg(w1));

    // Order numbers: the client comes from the order.
    l = {rinda("", "", "", 30, "INS0042")};
    SaskanotIzrakstu(c(), l, {2, {}});
    EXPECT_EQ(l[0].klientuRinda, QString("%1|").arg(pircejs2));
    EXPECT_EQ(l[0].rekini, QString("P-%1|").arg(pas));
}

// One client, a long number, several clients, an order, a supplier, no documents, no client.
TEST_F(BankasApmaksas, GramatosanaPaRindam) {
    const int w1 = izrakstita(pircejs, 60, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 30, QDate(2025, 2, 1), "W2");
    const int w3 = izrakstita(pircejs, 30, QDate(2025, 2, 1), "W3");
    const int pas = pasutijums(pircejs2, 25, QDate(2025, 2, 1), "P1");
    const int s1 = sanemta(piegadatajs, 80, QDate(2025, 2, 1), "S1");
    commit();
    const QString k1 = QString::number(pircejs) + "|";

    IzrakstaRinda r = rinda("", "", "", 100);
    r.numurs = "NUMURS-GARAKS-PAR-15";
    r.klientuRinda = k1;
    r.rekini = QString("%1|").arg(w1);
    QList<int> a = GramatotRindu(c(), r, nod, d.LietotajaVards);
    parbauditInvariantus();
    ASSERT_EQ(a.size(), 1);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[0], "APMAKS_SUM"), 60);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[0], "PARPALIKUM"), 40);
    EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_APMAKS WHERE ISN = :I", {{"I", a[0]}}), "NUMURS-GARAKS-P");
    EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_PAVOUT WHERE ISN = :I", {{"I", w1}}), "NUMURS-GARAKS-PAR-15");

    // Waybills of two clients and an order; the fully paid waybill gets no link, the rest stays last.
    r = rinda("", "", "", 100);
    r.klientuRinda = k1;
    r.rekini = QString("%1|%2|%3|P-%4").arg(w1).arg(w2).arg(w3).arg(pas);
    a = GramatotRindu(c(), r, nod, d.LietotajaVards);
    parbauditInvariantus();
    ASSERT_EQ(a.size(), 3);
    EXPECT_DOUBLE_EQ(saite(a[0], w1), 0);
    EXPECT_DOUBLE_EQ(saite(a[0], w2), 30);
    EXPECT_DOUBLE_EQ(saite(a[1], w3), 30);
    EXPECT_DOUBLE_EQ(saitePas(a[2], pas), 25);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[0], "PARPALIKUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[2], "PARPALIKUM"), 15);
    EXPECT_EQ(lauks("O_APMAKS", a[0], "ISKLIENT"), pircejs2);

    r = rinda("", "", "", 50, "", "T");
    r.rekini = QString("%1|").arg(s1);
    a = GramatotRindu(c(), r, nod, d.LietotajaVards);
    parbauditInvariantus();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(lauks("O_APMAKS", a[0], "SANEM_IZR"), 1);
    EXPECT_DOUBLE_EQ(saite(a[0], s1), 50);
    // Every link of the booking says who made it and when; the register's own links do not.
    const int saisu = skaits("SELECT COUNT(*) FROM O_APMPAV");
    EXPECT_GT(saisu, 0);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_APMPAV WHERE IEVDAT = EDITDAT AND IEVKODS = :U AND EDITKODS = :U",
               {{"U", d.LietotajaVards}}),
        saisu);
    saglabat(jauna(pircejs, 5));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV WHERE IEVDAT IS NULL AND IEVKODS IS NULL"), 1);

    r = rinda("", "", "", 12.5);
    r.klientuRinda = k1;
    a = GramatotRindu(c(), r, nod, d.LietotajaVards);
    ASSERT_EQ(a.size(), 1);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[0], "APMAKS_SUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", a[0], "PARPALIKUM"), 12.5);
    EXPECT_EQ(lauks("O_APMAKS", a[0], "ISNODALA"), nod);

    EXPECT_TRUE(GramatotRindu(c(), rinda("", "", "", 9), nod, d.LietotajaVards).isEmpty());
    parbauditInvariantus();
}

// Booking twice adds nothing; a looser match asks; a locked day; an account learned once; a failing
// line undone alone.
TEST_F(BankasApmaksas, IzrakstaGramatosana) {
    const int w1 = izrakstita(pircejs, 60, QDate(2025, 2, 1), "W1");
    commit();
    const QString k1 = QString::number(pircejs) + "|";
    IzrakstaRinda r = rinda("LV99JAUNS0000000000001", "", "", 60);
    r.numurs = "BANKA-0000";
    r.klientuRinda = k1;
    r.rekini = QString("%1|").arg(w1);
    IzrakstaRinda vienada = rinda("", "", "", 5);
    vienada.klientuRinda = k1;
    const QList<IzrakstaRinda> izraksts{r, vienada, vienada};

    GramatosanasRezultats g = gramatot(izraksts);
    EXPECT_EQ(g.gramatotas, 3);
    EXPECT_TRUE(jautajumi.isEmpty());
    const QString papild = teksts("SELECT PAPILDKONTI FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs}});
    EXPECT_EQ(papild, "|1:LV99JAUNS0000000000001|");
    const int apmaksas = skaits("SELECT COUNT(*) FROM O_APMAKS");

    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_BANKAS_RINDAS"), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_APMAKS'"),
              apmaksas);

    // The same statement again: each line is known by its row, the equal ones by their place.
    g = gramatot(izraksts);
    EXPECT_EQ(g.dublikati, 3);
    EXPECT_EQ(g.gramatotas + g.atteiktas, 0);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), apmaksas);
    EXPECT_EQ(teksts("SELECT PAPILDKONTI FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs}}), papild);
    ASSERT_FALSE(pazinojumi.isEmpty());
    EXPECT_EQ(pazinojumi.last(), "Jau iegrāmatotas rindas izlaistas: 3");

    // Booked before the lines kept rows: the payments' date, number and clients still tell the first
    // line; the equal lines share a number, 10 stored against 5 each, so the looser match asks.
    izpildit("DELETE FROM O_BANKAS_RINDAS");
    commit();
    g = gramatot(izraksts);
    EXPECT_EQ(g.dublikati, 1);
    EXPECT_EQ(g.atteiktas, 2);
    EXPECT_EQ(jautajumi.size(), 2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), apmaksas);

    // A line with no positive amount, or paying no client, is refused and told, never counted booked.
    IzrakstaRinda nulle = rinda("", "", "", 0), negativa = rinda("", "", "", -4),
                  bezKlienta = rinda("", "", "", 4);
    nulle.klientuRinda = negativa.klientuRinda = k1;
    pazinojumi.clear();
    g = gramatot({nulle, negativa, bezKlienta});
    EXPECT_EQ(g.gramatotas, 0);
    EXPECT_EQ(g.atteiktas, 3);
    EXPECT_EQ(pazinojumi, QStringList({"Rindas, kuru summa nav pozitīva, netika grāmatotas: 2",
                                       "Rindas bez klienta netika grāmatotas: 1"}));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), apmaksas);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_BANKAS_RINDAS"), 0);

    // Another number, same date, client and amount: asked; No skips, Yes books.
    IzrakstaRinda cits = vienada;
    cits.numurs = "CITS";
    jautajumi.clear();
    g = gramatot({cits});
    EXPECT_EQ(g.atteiktas, 1);
    EXPECT_EQ(jautajumi.size(), 1);
    atbilde = true;
    g = gramatot({cits});
    EXPECT_EQ(g.gramatotas, 1);

    // A locked day books nothing unless the setting allows it.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2025-03-02', 'T')");
    commit();
    IzrakstaRinda slegta = vienada;
    slegta.datums = QDate(2025, 3, 2);
    g = gramatot({slegta});
    EXPECT_EQ(g.gramatotas, 0);
    EXPECT_TRUE(pazinojumi.last().contains("bloķēts"));
    izpildit("UPDATE N_ISI2 SET ISILAUTAPMAKSAT = 'T'");
    commit();
    g = gramatot({slegta});
    EXPECT_EQ(g.gramatotas, 1);

    // A failing line is undone alone; the lines after it are booked.
    izpildit("CREATE EXCEPTION BANKAS_TESTS 'testa kļūda'");
    commit();
    izpildit("CREATE TRIGGER BANKAS_TESTS_BI FOR O_APMAKS BEFORE INSERT AS BEGIN IF (NEW.APMAKS_SUM = 13.13) "
             "THEN EXCEPTION BANKAS_TESTS; END");
    commit();
    const int pirms = skaits("SELECT COUNT(*) FROM O_APMAKS");
    IzrakstaRinda kluda = rinda("LV55KLUDA", "", "", 13.13);
    kluda.klientuRinda = k1;
    kluda.datums = QDate(2025, 3, 9);
    IzrakstaRinda laba = kluda;
    laba.summa = 7;
    laba.konts.clear();
    zinas.clear();
    g = gramatot({kluda, laba});
    EXPECT_EQ(g.kludas, 1);
    EXPECT_EQ(g.gramatotas, 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), pirms + 1);
    EXPECT_FALSE(
        teksts("SELECT PAPILDKONTI FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs}}).contains("KLUDA"));
}

// Posting accounts by side, cut to 10 characters; none unless asked; kind 0 becomes 1.
TEST_F(BankasApmaksas, NoklusetieKontiPecPuses) {
    izpildit("UPDATE O_APMKONTI SET SANEMTS_D = '5310', SANEMTS_K = '2620', SANEMTSPVN_D = '5721', "
             "SANEMTSPVN_K = '2620', IZRAKSTITS_D = '2620', IZRAKSTITS_K = '2310ABCDEFGH', "
             "IZRAKSTITSPVN_D = '', IZRAKSTITSPVN_K = '5721' WHERE ISN = :V",
             {{"V", veids}});
    commit();
    IzrakstaRinda pirc = rinda("", "", "", 1), pieg = rinda("", "", "", 1, "", "T");
    IestatitNoklusejumus(c(), pirc, veids, true);
    IestatitNoklusejumus(c(), pieg, veids, true);
    EXPECT_EQ(QStringList({pirc.debets, pirc.kredits, pirc.debetsPvn, pirc.kreditsPvn}),
              QStringList({"2620", "2310ABCDEF", "", "5721"}));
    EXPECT_EQ(QStringList({pieg.debets, pieg.kredits, pieg.debetsPvn, pieg.kreditsPvn}),
              QStringList({"5310", "2620", "5721", "2620"}));
    IzrakstaRinda bez = rinda("", "", "", 1);
    IestatitNoklusejumus(c(), bez, 0, false);
    EXPECT_EQ(bez.apmaksasVeids, 1);
    EXPECT_TRUE(bez.debets.isEmpty());
}

// The picker's lists: candidates or the whole side by name, unpaid documents newest first, approval
// filter, orders on request, the row text and the references handed back.
TEST_F(BankasApmaksas, PavadzimjuIzvelesSaraksti) {
    const auto k = IzvelesKlienti(c(), {pircejs2, pircejs}, true, false);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].nosaukums, "P1");
    EXPECT_EQ(IzvelesKlienti(c(), {pircejs}, true, true).size(), 3);
    EXPECT_TRUE(IzvelesKlienti(c(), {pircejs}, false, false).isEmpty());

    const int vecs = izrakstita(pircejs, 50, QDate(2025, 2, 1), "W1");
    const int jauns = izrakstita(pircejs, 12345.5, QDate(2025, 2, 9), "NUMURS-GARAKS");
    izrakstita(pircejs, 20, QDate(2025, 2, 5), "APMAKSATA", 20);
    const int neapst = izrakstita(pircejs, 30, QDate(2025, 2, 3), "W4");
    izpildit("UPDATE O_PAVOUT SET NELEGALIZ = 'T' WHERE ISN = :I", {{"I", neapst}});
    const int pas = pasutijums(pircejs, 40, QDate(2025, 2, 7), "PAS");
    commit();
    auto d = IzvelesDokumenti(c(), pircejs, true, 1, true);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].isn, jauns);
    EXPECT_EQ(d[1].atsauce(), QString("P-%1|").arg(pas));
    EXPECT_EQ(d[2].atsauce(), QString("%1|").arg(vecs));
    const QString t = d[0].teksts();
    EXPECT_TRUE(t.contains(" NUMURS-GAR  12345.50")) << t.toStdString();
    EXPECT_EQ(t.section('|', 1, 1).trimmed().toInt(), jauns);
    EXPECT_EQ(t.section('|', 2, 2), "1");
    EXPECT_EQ(IzvelesDokumenti(c(), pircejs, true, 2, false).size(), 1);
    EXPECT_EQ(IzvelesDokumenti(c(), pircejs, true, 0, false).size(), 3);
    EXPECT_TRUE(IzvelesDokumenti(c(), pircejs, false, 0, false).isEmpty());
}

// The picker run by matching: not shown when its first client lists nothing; shown, a ticked order
// and waybill come back in list order with the chosen client.
TEST_F(BankasApmaksas, PavadzimjuIzveleNoSaskanosanas) {
    const int w = izrakstita(pircejs, 50, QDate(2025, 2, 1), "W1");
    const int pas = pasutijums(pircejs, 40, QDate(2025, 2, 7), "PAS");
    commit();
    ui::ScriptedModal logi;
    TPZAtlaseApmaksai d(nullptr, c());
    SaskanosanasVide v{0, [&d](const IzrakstaRinda& r) { return IzveletiesPavadzimes(d, r); }};

    // Only the second buyer matches, and it owes nothing: no dialog.
    QList<IzrakstaRinda> l{rinda("LV11UNLA0000000000003", "", "", 10, "x")};
    SaskanotIzrakstu(c(), l, v);
    EXPECT_TRUE(logi.ran.isEmpty());
    EXPECT_TRUE(l[0].rekini.isEmpty());

    logi.answers.push_back([&](QDialog&) {
        d.chkAriPasut->setChecked(true);
        EXPECT_EQ(d.chkPavadzimes->count(), 2);
        for (int i = 0; i < d.chkPavadzimes->count(); ++i)
            d.chkPavadzimes->item(i)->setCheckState(Qt::Checked);
        EXPECT_EQ(d.shAtlasitaSumma->text(), "90.00");
        d.btOK->click();
        return int(QDialog::Accepted);
    });
    l = {rinda("LV80HABA0551000000001", "", "", 10, "x")};
    SaskanotIzrakstu(c(), l, v);
    EXPECT_EQ(logi.ran.size(), 1);
    EXPECT_EQ(d.shSumma->text(), "10.00");
    EXPECT_EQ(l[0].rekini, QString("P-%1|%2|").arg(pas).arg(w));
    EXPECT_EQ(l[0].klientuRinda, QString("%1|").arg(pircejs));

    // The balance today: the opening balance and the waybill; an unapproved waybill only under "Visas".
    EXPECT_EQ(d.shBilance->text(), "100.00");
    izpildit("UPDATE O_PAVOUT SET NELEGALIZ = 'T' WHERE ISN = :W", {{"W", w}});
    commit();
    d.rdApstiprin->setItemIndex(1);
    d.IeladetDokumentus();
    EXPECT_EQ(d.shBilance->text(), "50.00");
    d.rdApstiprin->setItemIndex(0);
    d.IeladetDokumentus();
    EXPECT_EQ(d.shBilance->text(), "100.00");
}

// The window: a refused choice asks for no file; a camt file read, matched and booked.
TEST_F(BankasApmaksas, ImportaLogs) {
    ui::ScriptedFiles faili;
    TApmaksasNoBankuFailiem logs(nullptr, d);
    logs.rdApmAtlase->setItemIndex(1);
    logs.lasitaji[0]->click();
    EXPECT_TRUE(faili.asked.empty());
    EXPECT_EQ(zinas.shown.size(), 1);

    logs.rdApmAtlase->setItemIndex(0);
    faili.answers.push_back(testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/camt053_02.xml");
    logs.lasitaji[4]->click();
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].filter, "XML faili|*.XML");
    // the entry of two transactions gives a line for each
    ASSERT_EQ(logs.Saraksts.size(), 4);
    EXPECT_EQ(logs.grdApmaksasNoBankam->rowCount(), 4);
    EXPECT_EQ(logs.Saraksts[0].klientuRinda, QString("%1|").arg(pircejs));
    EXPECT_EQ(logs.lbSumma->text(), "Summa : 440.50");
    logs.btApmaksat->click();
    parbauditInvariantus();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = :K", {{"K", pircejs}}), 1);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PARPALIKUM FROM O_APMAKS WHERE ISKLIENT = :K", {{"K", pircejs}}),
                     125.5);
    // each transaction of the batch is a payment of its own
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = :K", {{"K", pircejs2}}), 2);
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT SUM(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0)) FROM O_APMAKS WHERE "
                 "ISKLIENT = :K",
                 {{"K", pircejs2}}),
        300);
    // the same file read and booked again books nothing
    const int apmaksas = skaits("SELECT COUNT(*) FROM O_APMAKS");
    faili.answers.push_back(testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/camt053_02.xml");
    logs.lasitaji[4]->click();
    ASSERT_EQ(logs.Saraksts.size(), 4);
    logs.btApmaksat->click();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), apmaksas);
}

// A statement with an impossible date gives the reader's one message and an empty list; one with a
// pending entry lists the others and tells the pending one's line.
TEST_F(BankasApmaksas, ImportaLogsSliktiFaili) {
    ui::ScriptedFiles faili;
    QTemporaryDir mape;
    QFile avots(testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/camt053_02.xml");
    ASSERT_TRUE(avots.open(QIODevice::ReadOnly));
    QByteArray camt = avots.readAll();
    const auto rakstit = [&](const QString& vards, const QByteArray& dati) {
        QFile f(mape.filePath(vards));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return mape.filePath(vards);
    };
    TApmaksasNoBankuFailiem logs(nullptr, d);
    logs.rdApmAtlase->setItemIndex(0);
    faili.answers.push_back(rakstit("datums.xml", QByteArray(camt).replace("2026-03-04", "2025-02-30")));
    logs.lasitaji[4]->click();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown.back(),
              "Failā datums.xml 120. rindā: grāmatošanas datums \"2025-02-30\" nav derīgs "
              "datums. Nekas nav ielasīts; izlabojiet failu un lasiet to vēlreiz.");
    EXPECT_TRUE(logs.Saraksts.isEmpty());

    const qsizetype otrais = camt.indexOf("<Sts>BOOK</Sts>", camt.indexOf("<Sts>BOOK</Sts>") + 1);
    faili.answers.push_back(rakstit("gaida.xml", camt.replace(otrais, 15, "<Sts>PDNG</Sts>")));
    logs.rdApmAtlase->setItemIndex(2);
    logs.lasitaji[4]->click();
    ASSERT_EQ(zinas.shown.size(), 2);
    EXPECT_EQ(zinas.shown.back(),
              "Failā \"gaida.xml\" netiek grāmatotas šīs rindas:\n74. rindā: ieraksts nav "
              "grāmatots (statuss \"PDNG\"); 03.03.2026, debets 40.00 EUR, REF0000777");
    EXPECT_EQ(logs.Saraksts.size(), 4);
}

// The clerk reads a bank's statement file: each of its statements shows its own entry count and sums
// beside what was read, every entry left out is named with its reason, and the next file replaces it.
TEST_F(BankasApmaksas, ImportaLogsIzrakstaKopsavilkums) {
    testlib::WindowDriver klerks;
    testlib::useTestFont();
    TApmaksasNoBankuFailiem logs(nullptr, d);
    testlib::showAndSettle(&logs);
    testlib::Window w = klerks.on(&logs);
    const auto kopsavilkums = [&logs] {
        QStringList t;
        for (int i = 0; i < logs.lstIzrakstaKopsavilkums->count(); ++i)
            t << logs.lstIzrakstaKopsavilkums->item(i)->text();
        return t;
    };
    const QString izraksti = testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/";
    w.press("Ienākošās un izejošās");
    klerks.chooseFile(izraksti + "camt053_banka.xml");
    w.press("ISO - XML");
    EXPECT_EQ(w.rows(), 6);
    EXPECT_EQ(w.cell(2, "Numurs"), "CH-0000300");
    EXPECT_EQ(w.cell(3, "Klients"), "Ozols SIA");
    const QStringList atteikti{
        "208. rindā: darījumam nav otras puses; 03.03.2026, kredīts 50.00 EUR, CH-0000300",
        "220. rindā: atcelšanas ieraksts (RvslInd): tas atceļ agrāku grāmatojumu; 04.03.2026, debets 664.05 "
        "EUR, RET-664",
        "275. rindā: bankas komisija bez darījuma otras puses; 04.03.2026, debets 2.50 EUR, FEE-0302",
        "294. rindā: ieraksts bez darījuma otras puses; 04.03.2026, kredīts 10.00 EUR",
        "322. rindā: kopsummas ieraksts (12 darījumi) bez darījumu pusēm; 04.03.2026, debets 4753.74 EUR, "
        "SAL-0304",
        "346. rindā: ieraksts nav grāmatots (statuss \"PDNG\"); kredīts 20.00 EUR"};
    EXPECT_EQ(
        kopsavilkums(),
        QStringList({"Fails camt053_banka.xml:",
                     "Izraksts 2026-03-A, konts LV55HABA0551099999999: pēc bankas kopsavilkuma 8 ieraksti, "
                     "kredīts 455.50 (4), debets 5460.29 (4); nolasītas 4 rindas no 3 ierakstiem, kredīts "
                     "375.50, debets 40.00; izlaisti 6",
                     "Izraksts 2026-03-B, konts LV55HABA0551099999999: izrakstā 2 ieraksti, kredīts 70.00 "
                     "(2), debets 0.00 (0); nolasītas 2 rindas no 2 ierakstiem, kredīts 70.00, debets 0.00; "
                     "izlaisti 0",
                     "Netiek grāmatoti:"}) +
            atteikti);
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(klerks.shown().at(0),
              "Failā \"camt053_banka.xml\" netiek grāmatotas šīs rindas:\n" + atteikti.join('\n'));
    EXPECT_EQ(testlib::clippedTexts(&logs), QStringList());

    // only incoming: the outgoing entries are named as not chosen
    klerks.clearShown();
    w.press("Ienākošās");
    klerks.chooseFile(izraksti + "camt053_02.xml");
    w.press("ISO - XML");
    EXPECT_EQ(w.rows(), 4);
    EXPECT_EQ(
        kopsavilkums(),
        QStringList({"Fails camt053_02.xml:",
                     "Izraksts 1, konts LV55HABA0551099999999: izrakstā 4 ieraksti, kredīts 440.50 (3), "
                     "debets 40.00 (1); nolasītas 4 rindas no 3 ierakstiem, kredīts 440.50, debets 0.00; "
                     "izlaisti 1",
                     "Nav izvēlēti:",
                     "74. rindā: izejošs maksājums nav izvēlēts; 03.03.2026, debets 40.00 EUR, REF0000777"}));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The options outlive the window; the file chosen last opens the next dialog.
TEST_F(BankasApmaksas, ImportaIestatijumi) {
    ui::ScriptedFiles faili;
    {
        TApmaksasNoBankuFailiem logs(nullptr, d);
        logs.rdKlientuPazit->setItemIndex(2);
        logs.rdApmAtlase->setItemIndex(3);
        logs.chkImportaGramatojumus->setChecked(true);
        logs.chkIenakBezKartem->setChecked(true);
        logs.edKartesKonts->setText("LV00CARD");
        faili.answers.push_back(testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/rib.csv");
        logs.lasitaji[2]->click();
    }
    TApmaksasNoBankuFailiem logs(nullptr, d);
    EXPECT_EQ(logs.rdKlientuPazit->itemIndex(), 2);
    EXPECT_EQ(logs.rdApmAtlase->itemIndex(), 3);
    EXPECT_TRUE(logs.chkImportaGramatojumus->isChecked());
    EXPECT_TRUE(logs.chkIenakBezKartem->isChecked());
    EXPECT_EQ(logs.edKartesKonts->text(), "LV00CARD");
    logs.lasitaji[2]->click();
    ASSERT_EQ(faili.asked.size(), 2u);
    EXPECT_TRUE(faili.asked[1].dir.endsWith("rib.csv"));
}

// The grid: candidates' names, typed cells cut or refused, the kind combo bringing the accounts of
// the line's side, the client combo replacing the candidates and starting a line in an empty list.
TEST_F(BankasApmaksas, ImportaRezgis) {
    izpildit("UPDATE O_APMKONTI SET SANEMTS_D = '5310', SANEMTS_K = '2620', IZRAKSTITS_D = '2620', "
             "IZRAKSTITS_K = '2310' WHERE ISN = :V",
             {{"V", veids}});
    commit();
    using L = TApmaksasNoBankuFailiem;
    TApmaksasNoBankuFailiem logs(nullptr, d);
    const auto sunas = [&](int r, int k) { return logs.grdApmaksasNoBankam->item(r, k)->text(); };
    // An empty list: a client chosen starts a line holding only that client.
    ASSERT_TRUE(logs.Saraksts.isEmpty());
    const int i2 = logs.cmbKlients->findData(pircejs2);
    ASSERT_GE(i2, 0);
    logs.cmbKlients->setCurrentIndex(i2);
    emit logs.cmbKlients->activated(i2);
    ASSERT_EQ(logs.Saraksts.size(), 1);
    EXPECT_EQ(logs.Saraksts[0].klientuRinda, QString("%1|").arg(pircejs2));
    EXPECT_EQ(sunas(0, L::kKVKlients), "P2");

    IzrakstaRinda a = rinda("", "", "Kāds", 10), b = rinda("", "", "", 20, "", "T");
    a.klientuRinda = QString("%1|%2|%3|").arg(pircejs).arg(pircejs2).arg(piegadatajs);
    a.apmaksasVeids = 1;
    logs.Saraksts = {a, b};
    logs.radit();
    EXPECT_EQ(sunas(0, L::kKVKlients), "P1; P2; S1");
    EXPECT_EQ(sunas(1, L::kVeids), "Banka");
    // the matched documents by their series and number, not by their keys
    const qint64 zv2 =
        db::insertReturning(c(),
                            "INSERT INTO O_PAVOUT (ISKLIENT, PZ_SERIJA, NR_PAVADZ) VALUES (:K, 'ZV', "
                            "'2') RETURNING ISN",
                            {{"K", pircejs}});
    logs.Saraksts[0].rekini = QString("%1|").arg(zv2);
    logs.radit();
    EXPECT_EQ(sunas(0, L::kRekini), "ZV-2");
    EXPECT_FALSE(logs.grdApmaksasNoBankam->item(0, L::kRekini)->flags() & Qt::ItemIsEditable);
    logs.Saraksts[0].rekini.clear();
    logs.radit();

    // Typed cells: a bad date or amount is refused, a long number cut to its width.
    logs.grdApmaksasNoBankam->item(0, L::kDatums)->setText("31.02.2025");
    EXPECT_EQ(logs.Saraksts[0].datums, QDate(2025, 3, 1));
    EXPECT_EQ(sunas(0, L::kDatums), "01.03.2025");
    logs.grdApmaksasNoBankam->item(0, L::kDatums)->setText("05.03.2025");
    logs.grdApmaksasNoBankam->item(0, L::kSumma)->setText("x");
    logs.grdApmaksasNoBankam->item(1, L::kSumma)->setText("12.5");
    logs.grdApmaksasNoBankam->item(0, L::kNumurs)->setText(QString(25, 'N'));
    EXPECT_EQ(logs.Saraksts[0].datums, QDate(2025, 3, 5));
    EXPECT_DOUBLE_EQ(logs.Saraksts[0].summa, 10);
    EXPECT_DOUBLE_EQ(logs.Saraksts[1].summa, 12.5);
    EXPECT_EQ(logs.Saraksts[0].numurs, QString(20, 'N'));
    EXPECT_EQ(zinas.shown.size(), 2);

    // The kind: accounts of the line's side only while the import adds them.
    logs.grdApmaksasNoBankam->setCurrentCell(1, L::kVeids);
    EXPECT_FALSE(logs.cmbApmVeidi2->isHidden());
    EXPECT_TRUE(logs.cmbKlients->isHidden());
    const int iv = logs.cmbApmVeidi2->findData(veids);
    logs.cmbApmVeidi2->setCurrentIndex(iv);
    emit logs.cmbApmVeidi2->activated(iv);
    EXPECT_EQ(logs.Saraksts[1].apmaksasVeids, veids);
    EXPECT_TRUE(logs.Saraksts[1].debets.isEmpty());
    logs.chkImportaGramatojumus->setChecked(true);
    logs.Saraksts[1].debets = "typed";
    emit logs.cmbApmVeidi2->activated(iv);
    EXPECT_EQ(QStringList({logs.Saraksts[1].debets, logs.Saraksts[1].kredits}),
              QStringList({"5310", "2620"}));
    EXPECT_EQ(sunas(1, L::kDebets), "5310");

    // The client combo stands on the first candidate; a choice leaves that client alone.
    logs.grdApmaksasNoBankam->setCurrentCell(0, L::kKVKlients);
    EXPECT_TRUE(logs.cmbApmVeidi2->isHidden());
    EXPECT_EQ(logs.cmbKlients->currentData().toInt(), pircejs);
    const int ip = logs.cmbKlients->findData(piegadatajs);
    logs.cmbKlients->setCurrentIndex(ip);
    emit logs.cmbKlients->activated(ip);
    EXPECT_EQ(logs.Saraksts[0].klientuRinda, QString("%1|").arg(piegadatajs));
    EXPECT_EQ(sunas(0, L::kKVKlients), "S1");
}

// The grid's column layout outlives the window; a layout of another column count is ignored.
TEST_F(BankasApmaksas, ImportaRezgaIzkartojums) {
    {
        TApmaksasNoBankuFailiem logs(nullptr, d);
        logs.grdApmaksasNoBankam->horizontalHeader()->moveSection(6, 0);
        logs.grdApmaksasNoBankam->setColumnWidth(6, 321);
    }
    {
        TApmaksasNoBankuFailiem logs(nullptr, d);
        EXPECT_EQ(logs.grdApmaksasNoBankam->horizontalHeader()->visualIndex(6), 0);
        EXPECT_EQ(logs.grdApmaksasNoBankam->columnWidth(6), 321);
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\GridSetup", true));
    const QString bija = k.readString("grdApmaksasNoBankam");
    k.writeString("grdApmaksasNoBankam", "9:" + bija.section(':', 1));
    TApmaksasNoBankuFailiem logs(nullptr, d);
    EXPECT_EQ(logs.grdApmaksasNoBankam->horizontalHeader()->visualIndex(6), 6);
}

// "Kodējumi": the client from the client list, refusals with their messages, the list lines, and
// removing the chosen line's code only.
TEST_F(BankasApmaksas, KodejumuLapa) {
    const int projekts =
        ievietot("INSERT INTO N_PROJEKTS (ISN, ISAGENTS, GNOS, PABEIGTS) VALUES (1, 0, 'Būve', 0)");
    ievietot("INSERT INTO N_PROJEKTS (ISN, ISAGENTS, GNOS, PABEIGTS) VALUES (2, 0, 'Beigts', 1)");
    izpildit("UPDATE N_ISI2 SET APM_KODEJUMS = :T", {{"T", QString("XAB|%1||\n").arg(pircejs2)}});
    commit();
    static int izvele = 0;
    izvele = pircejs;
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        if (w != Window("n_klientSaraksts")) return nullptr;
        static QPointer<ui::Form> f;
        if (!f) f = new ui::Form(o, "n_klientSaraksts");
        return f;
    });
    ui::ScriptedModal logi;
    TApmaksasNoBankuFailiem logs(nullptr, d);
    logs.lapas->setCurrentIndex(1);
    EXPECT_EQ(logs.cmbN_PROJEKTS->count(), 1);
    EXPECT_EQ(logs.cmbN_PROJEKTS->currentData().toInt(), projekts);
    ASSERT_EQ(logs.lstKoduSaraksts->count(), 1);
    EXPECT_EQ(logs.lstKoduSaraksts->item(0)->text(), KodejumaRinda("XAB", "P2", ""));

    logs.edKods->setText("AB");
    logs.btPievienotKodejumu->click();
    EXPECT_EQ(zinas.shown.value(0), "Nav izvēlēts klients !!!");
    logi.answers.push_back([](QDialog& d) {
        d.setProperty(PickedKeyProperty, izvele);
        return int(QDialog::Accepted);
    });
    logs.btKlients->click();
    EXPECT_EQ(logs.shKlients->text(), "P1");
    logs.edKods->clear();
    logs.btPievienotKodejumu->click();
    EXPECT_EQ(zinas.shown.value(1), "Nav ievadīts kods !!!");
    logs.edKods->setText("AB");
    logs.btPievienotKodejumu->click();
    EXPECT_EQ(zinas.shown.size(), 2);
    EXPECT_EQ(LasitKodejumuTekstu(c()),
              QString("XAB|%1||\nAB|%2|%3|\n").arg(pircejs2).arg(pircejs).arg(projekts));
    ASSERT_EQ(logs.lstKoduSaraksts->count(), 2);
    EXPECT_EQ(logs.lstKoduSaraksts->item(1)->text(), KodejumaRinda("AB", "P1", "Būve"));

    logs.lstKoduSaraksts->setCurrentRow(1);
    logs.btDelKodejumu->click();
    EXPECT_EQ(LasitKodejumuTekstu(c()), QString("XAB|%1||\n").arg(pircejs2));
    EXPECT_EQ(logs.lstKoduSaraksts->count(), 1);
    SetWindowOpener(nullptr);
}
