/*
 * Checks an import that groups shop rows by buyer and writes one order for each, together with the
 * start conditions and the group word taken from the file name. The fixture holds the values that
 * each order copies (department, agent, dates and series), writes a workbook under a name the test
 * chooses, and collects the messages. Orders are read back as text with their goods lines, so one
 * comparison covers header, goods and price. The file name matters here: it supplies both the
 * goods group and the order number. A finished import sends no closing message.
 */
#include "documents/pasutijumi/PasutijumuImportsPemblor.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/HostileSheets.h"
#include "tests/testlib/OuterFiles.h"

namespace {

class PasutijumuImportsPemblor : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // The tax rate links stored and ordered prices: goods carry a price with tax and order
        // lines one without it. The parcel goods at 3.63 therefore appear in orders as 3.63 / 1.21
        // = 3.
        d.DEF_PVN = 21;
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 3.63, NODOKLIS = 21 WHERE ISN = :P",
                 {{"P", prece("Omniva")}});
        // The stored name only contains the buyer's name from the sheet, so finding this client
        // proves a partial match. Its own vehicle shows whether the order takes the vehicle from
        // the client.
        anna = ievietot("INSERT INTO N_KLIENT (GNOS, ISMASINA) VALUES ('SIA Anna Bērziņa un partneri', :M)",
                        {{"M", masina}});
        commit();
        // These values are expected unchanged in every order: the dates print as 01.12.2026 and
        // 03.12.2026, and the series as E.
        sakums.nodala = nodB;
        sakums.agents = agents2;
        sakums.datums = QDate(2026, 12, 1);
        sakums.piegade = QDate(2026, 12, 3);
        sakums.serija = "E";
    }
    // No heading is added, so a test that wants a title row passes it itself. Without one, the
    // first data row is sheet row 1.
    QString fails(const QString& vards, const QList<QVector<QVariant>>& rindas) {
        const QString f = mape.filePath(vards);
        office::XlsxWriter x(f);
        EXPECT_TRUE(x.addSheet("Sheet1"));
        for (const QVector<QVariant>& r : rindas)
            x.writeRow(r);
        EXPECT_TRUE(x.close());
        return f;
    }
    // "number|client|department|agent|vehicle|kind|blocked|series|date|delivery: goods/article/group/service
    // x quantity @ price #note …"
    QStringList pasutijumi() {
        QStringList r;
        db::Query h(
            c(), "SELECT H.ISN, H.NR_PAVADZ, K.GNOS, H.ISNODALA, H.ISAGENTS, H.ISMASINA, H.PIEGADPIRCEJS, "
                 "H.PZ_BLOK, H.PZ_SERIJA, H.DATUMS, H.DAT_PIEGADE FROM O_PASPAV H JOIN N_KLIENT K ON K.ISN = "
                 "H.ISKLIENT ORDER BY H.ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = QStringList{h.field(1).asString(),
                                    h.field(2).asString(),
                                    QString::number(h.field(3).asInt() == nodB),
                                    QString::number(h.field(4).asInt() == agents2),
                                    QString::number(h.field(5).asInt() == masina ? 2 : h.field(5).asInt()),
                                    h.field(6).asString(),
                                    h.field(7).asString(),
                                    h.field(8).asString(),
                                    h.field(9).asDate().toString("dd.MM.yyyy"),
                                    h.field(10).asDate().toString("dd.MM.yyyy")}
                            .join('|') +
                        ":";
            // The left join keeps goods that have no group; an inner join would drop their lines
            // from the text and hide them from the comparison.
            db::Query l(
                c(),
                "SELECT P.GNOS, P.ARTIKULS, G.GNOS, P.PAKALPOJ, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, L.CENA, "
                "L.PIEZIMES FROM O_PASPRC L JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G ON "
                "G.ISN = P.ISPRGRUPA WHERE L.ISPASPAV = :H ORDER BY L.ISN");
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next()) {
                // Ordered and confirmed quantity must agree on each line. The check sits in the
                // reader, so every test that reads orders back makes it.
                EXPECT_EQ(l.field(4).asDouble(), l.field(5).asDouble());
                // The first arg fills the four texts in one pass, and each later one takes the
                // lowest marker left: quantity, price, then note. A line without an article reads
                // " Cepure//Pemblor/Tx1@5#2".
                t += QStringLiteral(" %1/%2/%3/%4x%5@%6#%7")
                         .arg(l.field(0).asString(), l.field(1).asString(), l.field(2).asString(),
                              l.field(3).asString())
                         .arg(l.field(4).asDouble())
                         .arg(l.field(6).asDouble())
                         .arg(l.field(7).asString());
            }
            r << t;
        }
        return r;
    }
    PemblorImportaIznakums importet(const QString& f, ui::IProgress& gaita = ui::noProgress()) {
        return ImportsNoPemblor(
            c(), d.LietotajaDati(), d.FirmasDati(), f, sakums, [this](const QString& z) { zinas << z; },
            gaita);
    }
    // Messages add up over several imports until a test clears them.
    QStringList zinas;
    PemblorSakums sakums;
    testlib::PrecuAizstajejs precuAvots;
    int anna = 0;
};

// An empty answer means the import may start. The mode is checked first, then the department, then
// the agent. Department 1 counts as not chosen while agent 1 is accepted; for the agent, 0 is the
// missing value.
TEST(PemblorSakt, NewOrderWithDepartmentAndAgentFirst) {
    EXPECT_EQ(PemblorNevarSakt(false, 5, 5), "Lai importētu datus jābūt 'Jauns' režīmā !!!");
    EXPECT_EQ(PemblorNevarSakt(true, 1, 5), "Nav izvēlēta nodaļa !!!");
    EXPECT_EQ(PemblorNevarSakt(true, 2, 0), "Nav izvēlēts aģents !!!");
    EXPECT_EQ(PemblorNevarSakt(true, 2, 1), "");
    // Only the file name counts: the underscore in the folder x_y is ignored and the text before
    // the one in the name is taken. Without an underscore the whole name stays, extension
    // included.
    EXPECT_EQ(PemblorGrupa("faili/x_y/Pemblor_2026-12-01.xlsx"), "Pemblor");
    EXPECT_EQ(PemblorGrupa("faili/veikals.xlsx"), "veikals.xlsx");
}

// One order per buyer, wherever its rows stand, numbered by the file's word and 001, 002, …; names differing
// in case make separate orders of the client whose name contains them; an unknown buyer is added. Each order
// starts with the parcel line; items find or create their goods by name, article (shorter than 3: empty) and
// the file's group, priced with VAT; the title row and rows without a buyer or a name are passed over; an
// item without a price is left out and named after its order is saved.
TEST_F(PasutijumuImportsPemblor, OneOrderPerBuyerWithParcelLineAndItems) {
    const PemblorImportaIznakums r = importet(
        fails("Pemblor_2026-12-01.xlsx",
              {{"VĀRDS, UZVĀRDS", "N.PK.", "Papildus 2", "Papildus 1", "Artikuls", "Nosaukums", "Cena"},
               {"Zane Kalna", 1, "zaļa", "xl", "AB1", "Krekls", 12.1},
               {"Anna Bērziņa", 2, QVariant(), QVariant(), 12, "Cepure", 6.05},
               {"Zane Kalna", 3, QVariant(), QVariant(), "AB1", "Krekls", 12.1},
               {"anna bērziņa", 4, QVariant(), QVariant(), "ZX9", "Zeķes", QVariant()},
               {QVariant(), 5, QVariant(), QVariant(), "ZZZ", "Bez pircēja", 1},
               {"Juris", 6, QVariant(), QVariant(), "ZZZ", QVariant(), 1},
               {"Zane Kalna", 7, "zaļa", "xl", "AB1", "Krekls", "12,10"}}));
    // The item without a price does not cost its buyer the order, which is still saved with the
    // parcel line alone, so there are three orders. The skipped count covers that item only, not
    // the title row or the rows lacking a buyer or a name.
    EXPECT_EQ(r.pasutijumi, 3);
    EXPECT_EQ(r.izlaistas, 1);
    EXPECT_FALSE(r.partraukts);
    // The parcel line has no article and no note, and it belongs to its own goods group rather
    // than the file's.
    const QString omniva = " P/Omniva/Nav noteikts/x1@3#";
    // Order numbers do not follow the sheet: the buyer in its first data row gets 003. The goods
    // name is built from the name, then "Papildus 1" in capitals, then "Papildus 2", so "xl" and
    // "zaļa" give "Krekls XL zaļa". The note is the row's N.PK., which shows that rows 1, 3 and 7
    // were gathered in order. Both 12.1 and the text "12,10" become 12.1 / 1.21 = 10.
    EXPECT_EQ(
        pasutijumi(),
        QStringList({"Pemblor001|SIA Anna Bērziņa un partneri|1|1|2|2|F|E|01.12.2026|03.12.2026:" + omniva +
                         " Cepure//Pemblor/Tx1@5#2",
                     "Pemblor002|SIA Anna Bērziņa un partneri|1|1|2|2|F|E|01.12.2026|03.12.2026:" + omniva,
                     "Pemblor003|Zane Kalna|1|1|1|2|F|E|01.12.2026|03.12.2026:" + omniva +
                         " Krekls XL zaļa/AB1/Pemblor/Tx1@10#1 Krekls/AB1/Pemblor/Tx1@10#3 Krekls XL "
                         "zaļa/AB1/Pemblor/Tx1@10#7"}));
    EXPECT_EQ(zinas, QStringList{"Nav korekta cena N.PK. 4, rinda tiek ignorēta"});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'Zeķes'"), 0);
    // The goods keep the sheet's price with tax, 6.05, while the order line above shows 5.
    EXPECT_EQ(db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE GNOS = 'Cepure'"), 6.05);

    // a second file of the group finds its goods and group again; a name without "_" is used whole
    zinas.clear();
    // Counted before both further imports. The first finds its goods again and the second, with
    // another group, adds one of the same name and article, hence preces + 1: the group is part of
    // the match.
    const int preces = db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC");
    importet(
        fails("Pemblor_2026-12-02.xlsx", {{"Zane Kalna", 1, QVariant(), QVariant(), "AB1", "Krekls", 12.1}}));
    importet(fails("veikals.xlsx", {{"Zane Kalna", 1, QVariant(), QVariant(), "AB1", "Krekls", 12.1}}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC"), preces + 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Pemblor'"), 1);
    // mid(3) drops the orders of the first import, leaving one from each of the two later files.
    EXPECT_EQ(pasutijumi().mid(3).join("\n").count("Zane Kalna"), 2);
    EXPECT_TRUE(pasutijumi().last().startsWith("veikals.xlsx001|")) << pasutijumi().last().toStdString();
    EXPECT_EQ(zinas, QStringList());
}

// Stopped inside the second buyer's order, the import keeps the first order, undoes the second with the
// goods and buyer it had just made, and names the orders kept.
TEST_F(PasutijumuImportsPemblor, StopUndoesTheOrderBeingWritten) {
    // Taken before the import, so the final comparison shows that the buyer added for the undone
    // order is gone again. The first buyer is already stored and adds nothing to the count.
    const int klienti = db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT");
    ui::RecordingProgress stop;
    // The third step falls on the second buyer's second item, when that buyer and the first item's
    // goods have already been made, so there is something to undo.
    stop.cancelAfter = 3;
    const PemblorImportaIznakums r =
        importet(fails("Pemblor_2026-12-05.xlsx",
                       {{"Anna Bērziņa", 1, QVariant(), QVariant(), 12, "Cepure", 6.05},
                        {"Pēteris Jaunais", 2, QVariant(), QVariant(), "AB1", "Krekls", 12.1},
                        {"Pēteris Jaunais", 3, QVariant(), QVariant(), "AB2", "Bikses", 9}}),
                 stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 1);
    const QStringList p = pasutijumi();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].startsWith("Pemblor001|SIA Anna Bērziņa un partneri|")) << p[0].toStdString();
    // 'Cepure' is not in this list because it belongs to the order that was kept.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC WHERE GNOS IN ('Krekls', 'Bikses')"), 0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT"), klienti);
    EXPECT_EQ(zinas, QStringList{"Imports pārtraukts. Saglabāto pasūtījumu skaits: 1"});
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named; the
// import writes nothing of them.
TEST_F(PasutijumuImportsPemblor, HostileFilesRefused) {
    QFile lf(fails("Pemblor_1.xlsx", {{"Zane Kalna", 1, QVariant(), QVariant(), "AB1", "Krekls", 12.1}}));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QByteArray laba = lf.readAll();
    // Each hostile file replaces the one before it at this path, and the refusal has to name it.
    const QString cels = mape.filePath("naidigs.xlsx");
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& f) {
            return testlib::sheetRefusal(f, QStringLiteral("Sheet1"), true);
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.xlsx"));
        // Only cases with neither a size nor a line length are also given to the import.
        if (h.size > 0 || h.lineBytes > 0) continue;
        zinas.clear();
        EXPECT_TRUE(importet(cels).partraukts) << h.what;
        EXPECT_TRUE(zinas.value(0).contains(QStringLiteral("naidigs.xlsx"))) << zinas.value(0).toStdString();
    }
    EXPECT_TRUE(pasutijumi().isEmpty());
}

// A price that is none or absurd refuses the whole sheet before anything is written (no order, goods,
// buyer or group), naming the file and row.
TEST_F(PasutijumuImportsPemblor, ABadPriceRefusesTheSheet) {
    // An empty price merely skips its item, but one that cannot be read stops everything. The
    // number 1e308 is refused for its range and the text "1e308" for its form, so exponent
    // notation in a text cell is not taken as a number.
    const struct {
        QVariant cena;
        const char* zina;
    } gadijumi[] = {
        {"abc", "cena \"abc\" nav skaitlis"},
        {"NaN", "cena \"NaN\" nav skaitlis"},
        {1e308, "cena 1e+308 ir ārpus"},
        {"1e308", "cena \"1e308\" nav skaitlis"},
        {"31.02.2026", "cena \"31.02.2026\" nav skaitlis"},
    };
    // Counted once before the loop, so the final comparison covers all the cases together.
    const int preces = db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC");
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        zinas.clear();
        // The first row is valid and would create a buyer, goods and the group 'Cits' if rows were
        // written as they were read. There is no title row, so the bad price is reported in row 2.
        const PemblorImportaIznakums r =
            importet(fails("Cits_1.xlsx", {{"Zane Kalna", 1, QVariant(), QVariant(), "AB1", "Krekls", 12.1},
                                           {"Juris", 2, QVariant(), QVariant(), "AB2", "Bikses", g.cena}}));
        EXPECT_TRUE(r.partraukts);
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_TRUE(
            zinas[0].contains(QStringLiteral("Failā Cits_1.xlsx 2. rindā: ") + QString::fromUtf8(g.zina)))
            << zinas[0].toStdString();
    }
    EXPECT_TRUE(pasutijumi().isEmpty());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC"), preces);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Cits'"), 0);
}

} // namespace
