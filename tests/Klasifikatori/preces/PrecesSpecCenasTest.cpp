/*
 * Checks special prices in O_SPECCENAS: adding them from form input, listing, deleting, pasting
 * from one goods item to others and importing them from a worksheet. A row belongs to a client or
 * a department; KLIENTNODALAFLAG says which one ISKLIENT refers to, so the same key may occur
 * under both. Form functions report through the returned text and a row count, with an empty text
 * for success. The import fixture writes a real workbook and reads it back, so cells reach
 * ImportetSpecCenas as the sheet reader delivers them.
 */
#include "Klasifikatori/preces/PrecesSpecCenas.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

namespace {

class PrecesSpecCenasTest : public BibliotekasVide {
protected:
    int klients(const QString& gnos) {
        return ievietot("INSERT INTO N_KLIENT (GNOS) VALUES (:G)", {{"G", gnos}});
    }
    int nodalaN(const QString& gnos, const QString& f3d = "F") {
        return ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES (:G, :F)", {{"G", gnos}, {"F", f3d}});
    }
    // kur is pasted into the SQL as the whole condition, so "1 = 1" counts the entire table;
    // values belong in p.
    int rindas(const QString& kur, const db::Params& p = {}) {
        return db::scalar<int>(c(), "SELECT COUNT(*) FROM O_SPECCENAS WHERE " + kur, p);
    }
    // Valid input except for the holder: a caller must still set klientsNodala and either klients
    // or nodalas. The value uses a decimal comma, which has to be read as 2.5.
    SpecCenasPievienosana ievade(int prece) {
        SpecCenasPievienosana p;
        p.prece = prece;
        p.veids = 1;
        p.vertiba = "2,50";
        p.no = QDate(2026, 1, 1);
        p.lidz = QDate(2030, 12, 31);
        return p;
    }
};

TEST_F(PrecesSpecCenasTest, AddsForAClientAndForDepartmentsWithTheKindsInTheirColumns) {
    const int p = prece("A1");
    const int k = klients("Pircējs");
    auto iev = ievade(p);
    iev.klientsNodala = 1;
    iev.klients = k;
    // Padded, non-numeric and fractional texts check the conversions: " 3 " is stored as 3, while
    // "x" and "2.5" do not stop the save and leave their columns null.
    iev.cenasNr = " 3 ";
    iev.piecenojums = "x";
    iev.apalosana = "2.5";
    iev.valuta = "EURO";
    int n = 0;
    // An empty text alone does not prove a row was written, since it is also returned when no
    // holder kind has been chosen; the count tells the two apart.
    EXPECT_EQ(PievienotPrecesSpecCenas(c(), d.LietotajaDati(), iev, &n), "");
    EXPECT_EQ(n, 1);
    db::Query q(c(),
                "SELECT ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1, ATLAIDE, CENAS_NR, PIECENOJUMS, "
                "CENASALGORITMSAPAL, VALUTA, COLOR, IEVKODS, DAT_NO FROM O_SPECCENAS WHERE ISPRECE = :P");
    q.setParam(u"P", p);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInt(), k);
    EXPECT_EQ(q.field(1).asInt(), 1);
    EXPECT_EQ(q.field(2).asInt(), 1);
    // Kind 1 puts the value into CENA_1 and leaves ATLAIDE at 0.
    EXPECT_DOUBLE_EQ(q.field(3).asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(q.field(4).asDouble(), 0);
    EXPECT_EQ(q.field(5).asInt(), 3);
    EXPECT_TRUE(q.field(6).isNull()); // no number: left empty
    EXPECT_TRUE(q.field(7).isNull()); // no whole number
    EXPECT_EQ(q.field(8).asString(), "EUR");
    EXPECT_EQ(q.field(9).asInt(), 0);
    EXPECT_EQ(q.field(10).asString(), "ADMIN");
    EXPECT_EQ(q.field(11).asDate(), QDate(2026, 1, 1));
    q.close();

    // the four kinds (and none, stored as a discount)
    struct Veids {
        int veids, flag;
        double cena, atlaide;
    };
    // Columns are the input kind, the stored FLAG, the expected CENA_1 and the expected ATLAIDE.
    // Kind 2 puts 2.5 into the discount, 3 and 4 into the price, and 0 is stored with FLAG 2.
    const Veids veidi[] = {{2, 2, 0, 2.5}, {3, 3, 2.5, 0}, {4, 4, 2.5, 0}, {0, 2, 0, 2.5}};
    for (const auto& v : veidi) {
        // A new goods item for each kind keeps the count at exactly one row.
        const int p2 = prece();
        auto i2 = iev;
        i2.prece = p2;
        i2.veids = v.veids;
        EXPECT_EQ(PievienotPrecesSpecCenas(c(), d.LietotajaDati(), i2), "");
        EXPECT_EQ(rindas("ISPRECE = :P AND FLAG = :F AND CENA_1 = :C AND ATLAIDE = :A",
                         {{"P", p2}, {"F", v.flag}, {"C", v.cena}, {"A", v.atlaide}}),
                  1)
            << v.veids;
    }

    // departments: one row each in list order up to the 0 that ends them
    const int n1 = nodalaN("Viens"), n2 = nodalaN("Divi");
    auto iN = ievade(p);
    iN.klientsNodala = 2;
    // The n1 after the 0 must not be written, so two rows are expected and not three.
    iN.nodalas = {n1, n2, 0, n1};
    EXPECT_EQ(PievienotPrecesSpecCenas(c(), d.LietotajaDati(), iN, &n), "");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rindas("ISPRECE = :P AND KLIENTNODALAFLAG = 2", {{"P", p}}), 2);
    // fifty at most
    std::vector<qint64> daudz(60, n1);
    iN.nodalas = daudz;
    EXPECT_EQ(PievienotPrecesSpecCenas(c(), d.LietotajaDati(), iN, &n), "");
    // All sixty entries name the same department, so 50 shows both the limit and that duplicates
    // are not merged.
    EXPECT_EQ(n, 50);
}

TEST_F(PrecesSpecCenasTest, AddRefusalsInTheirOrder) {
    const int p = prece();
    // Each case takes valid client input and breaks one thing through mainit; zina is the exact
    // text expected back.
    struct Gadijums {
        const char* kas;
        std::function<void(SpecCenasPievienosana&)> mainit;
        QString zina;
    };
    const std::vector<Gadijums> gadijumi = {
        {"new goods", [](auto& i) { i.precesJauna = true; }, "Sākumā jāievada dati par preci !!!"},
        {"nothing chosen yet", [](auto& i) { i.klientsNodala = 0; }, ""},
        {"client cleared", [](auto& i) { i.klients = 0; }, "Nav izvēlēts klients/nodaļa !!!"},
        {"no department",
         [](auto& i) {
             i.klientsNodala = 2;
             // The ending 0 comes first, so the list counts as empty.
             i.nodalas = {0};
         },
         "Nav izvēlēts klients/nodaļa !!!"},
        {"zero", [](auto& i) { i.vertiba = " 0 "; }, "Nav ievadīta cena/atlaide !!!"},
        {"no number", [](auto& i) { i.vertiba = "1,2,3"; }, "Nav korekta cena/atlaide !!!"},
        {"empty", [](auto& i) { i.vertiba = ""; }, "Nav korekta cena/atlaide !!!"},
    };
    for (const auto& g : gadijumi) {
        auto i = ievade(p);
        i.klientsNodala = 1;
        i.klients = klients("K");
        g.mainit(i);
        // Starts at -1 so that the 0 checked below must have been set by the call, even when it
        // refuses.
        int n = -1;
        EXPECT_EQ(PievienotPrecesSpecCenas(c(), d.LietotajaDati(), i, &n), g.zina) << g.kas;
        EXPECT_EQ(n, 0) << g.kas;
    }
    // None of the refusals may leave a row behind.
    EXPECT_EQ(rindas("1 = 1"), 0);
}

TEST_F(PrecesSpecCenasTest, ListShowsDepartmentRowsOnlyOfTheUsersDepartmentsAndDeletesMarkedRows) {
    const int p = prece();
    const int k = klients("Zeta");
    const int n1 = nodalaN("Alfa"), n2 = nodalaN("Beta");
    auto i = ievade(p);
    i.klientsNodala = 1;
    i.klients = k;
    PievienotPrecesSpecCenas(c(), d.LietotajaDati(), i);
    i.veids = 4;
    i.klients = n2; // a purchase price keeps whatever holder
    PievienotPrecesSpecCenas(c(), d.LietotajaDati(), i);
    i.veids = 1;
    i.klientsNodala = 2;
    i.nodalas = {n1, n2};
    PievienotPrecesSpecCenas(c(), d.LietotajaDati(), i);

    // An empty department list means no limit, so all four rows are shown.
    const auto visi = PrecesSpecCenas(c(), p, "");
    ASSERT_EQ(visi.size(), 4u);
    // The purchase price was saved with a department key as holder, yet it is listed with a blank
    // name.
    EXPECT_EQ(visi[0].klients, ""); // the purchase price first
    EXPECT_EQ(visi[0].flag, 4);
    EXPECT_EQ(visi[1].klients, "Alfa");
    EXPECT_EQ(visi[2].klients, "Beta");
    EXPECT_EQ(visi[3].klients, "Zeta");
    EXPECT_EQ(visi[3].klientsNodala, 1);

    // The limit applies to department rows: Alfa drops out, while the purchase price and the
    // client Zeta stay. The trailing comma is part of the list format.
    const auto savi = PrecesSpecCenas(c(), p, QString::number(n2) + ",");
    ASSERT_EQ(savi.size(), 3u);
    EXPECT_EQ(savi[1].klients, "Beta");
    // Text that is not a list of keys must raise an exception rather than become part of the
    // condition.
    EXPECT_THROW(PrecesSpecCenas(c(), p, "5) OR (1=1"), std::exception);

    // With nothing marked the call must delete nothing, not everything.
    DzestPrecesSpecCenas(c(), d.LietotajaDati(), {});
    EXPECT_EQ(rindas("ISPRECE = :P", {{"P", p}}), 4);
    // Marks Alfa and Zeta; the last check confirms that the purchase price and Beta are the two
    // left.
    DzestPrecesSpecCenas(c(), d.LietotajaDati(), {visi[1].isn, visi[3].isn});
    EXPECT_EQ(rindas("ISPRECE = :P", {{"P", p}}), 2);
    EXPECT_EQ(rindas("ISN IN (:A, :B)", {{"A", visi[0].isn}, {"B", visi[2].isn}}), 2);
}

TEST_F(PrecesSpecCenasTest, PasteKeepsHoldersAndPeriodsApartAndRepeats) {
    const int avots = prece(), merkis = prece(), cita = prece();
    // a client and a department sharing key 7's role: same key, different kinds
    const int k = klients("K");
    // Gives the department the client's key, so just KLIENTNODALAFLAG keeps the two holders apart.
    izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (:K, 'Nod')", {{"K", k}});
    // kn 0 is stored as null, which the paste has to treat as a client. CENA_5 and the currency
    // are filled to show which columns are carried over.
    const auto rinda = [&](int p, int kn, double cena, const QDate& no) {
        ievietot(
            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1, CENA_5, ATLAIDE, "
            "DAT_NO, DAT_LIDZ, VALUTA) VALUES (:P, :K, :KN, 1, :C, 9, 0, :N, '31.12.2030', 'USD')",
            {{"P", p}, {"K", k}, {"KN", kn == 0 ? db::Value() : db::Value(kn)}, {"C", cena}, {"N", no}});
    };
    rinda(avots, 0, 1.0, QDate(2026, 1, 1)); // an empty kind: a client row
    rinda(avots, 2, 2.0, QDate(2026, 1, 1));
    rinda(avots, 1, 3.0, QDate(2027, 1, 1));
    rinda(merkis, 1, 5.0, QDate(2026, 1, 1)); // overwritten by the client row of that period
    rinda(merkis, 1, 6.0, QDate(2028, 1, 1)); // another period: stays

    QStringList jautats;
    // Agrees to every question and records it, so the questions can be counted.
    const auto ja = [&](const QString& t) {
        jautats << t;
        return true;
    };
    // Both this refusal and the next come before any question, which is why jautats is still empty
    // afterwards.
    EXPECT_EQ(KopetSpecCenasNoAtminas(c(), d.LietotajaDati(), 0, {merkis}, ja),
              "Nebija ieliktas atmiņā speciālās cenas !!!");
    EXPECT_EQ(KopetSpecCenasNoAtminas(c(), d.LietotajaDati(), avots, {}, ja),
              "Nav zināms uz kuru preci kopēt !!!");
    // Declining returns an empty text and leaves the target's two rows as they were.
    EXPECT_EQ(KopetSpecCenasNoAtminas(c(), d.LietotajaDati(), avots, {merkis},
                                      [](const QString&) { return false; }),
              "");
    EXPECT_TRUE(jautats.isEmpty());
    EXPECT_EQ(rindas("ISPRECE = :P", {{"P", merkis}}), 2);

    // The second pass must find the rows of the first and overwrite them. The target starts with 2
    // rows; the source overwrites one and adds two, giving 4 after either pass.
    for (int reize = 0; reize < 2; ++reize) {
        // An unknown key and the source itself are among the targets; neither stops the copying,
        // and the source keeps its 3 rows.
        EXPECT_EQ(KopetSpecCenasNoAtminas(c(), d.LietotajaDati(), avots, {merkis, 999999, avots}, ja),
                  "Cenas pārkopētas");
        EXPECT_EQ(rindas("ISPRECE = :P", {{"P", merkis}}), 4) << reize;
        // COALESCE makes a null holder kind count as a client, so the check holds whether the
        // overwritten row kept its 1 or took the null.
        EXPECT_EQ(rindas("ISPRECE = :P AND COALESCE(KLIENTNODALAFLAG, 1) = 1 AND DAT_NO = '01.01.2026' AND "
                         "CENA_1 = 1 AND CENA_5 = 9",
                         {{"P", merkis}}),
                  1);
        EXPECT_EQ(rindas("ISPRECE = :P AND KLIENTNODALAFLAG = 2 AND CENA_1 = 2", {{"P", merkis}}), 1);
        EXPECT_EQ(rindas("ISPRECE = :P AND DAT_NO = '01.01.2027' AND CENA_1 = 3", {{"P", merkis}}), 1);
        EXPECT_EQ(rindas("ISPRECE = :P AND DAT_NO = '01.01.2028' AND CENA_1 = 6", {{"P", merkis}}), 1);
        EXPECT_EQ(rindas("ISPRECE = :P", {{"P", avots}}), 3);
    }
    // One question per paste, not one per target.
    EXPECT_EQ(jautats.size(), 2);
    // the paste writes no currency
    EXPECT_EQ(rindas("ISPRECE = :P AND VALUTA IS NULL", {{"P", merkis}}), 2);
    // A goods item that is not among the targets must stay without rows.
    EXPECT_EQ(rindas("ISPRECE = :P", {{"P", cita}}), 0);
}

class SpecCenuImportsTest : public PrecesSpecCenasTest {
protected:
    testlib::TempDir dir;
    // Writes the sheet to a file and reads it back, so numbers, dates and empty cells have the
    // types an actual import would meet. Repeated calls reuse the same file name.
    office::SheetTable lapa(const QVector<QVariant>& virsraksti, const QVector<QVector<QVariant>>& rindas) {
        const QString f = dir.path() + "/cenas.xlsx";
        office::XlsxWriter w(f);
        EXPECT_TRUE(w.addSheet("Sheet1"));
        w.writeRow(virsraksti);
        for (const auto& r : rindas)
            w.writeRow(r);
        EXPECT_TRUE(w.close());
        office::SheetTable t;
        QString kl;
        EXPECT_TRUE(office::SheetReader::readSheet(f, "Sheet1", t, &kl)) << kl.toStdString();
        return t;
    }
    QStringList zinas2;
    ui::RecordingProgress gaita;
    // Import settings whose messages are collected in zinas2; the lambda holds this, so the result
    // must not outlive the fixture.
    SpecCenuImports s() {
        SpecCenuImports i;
        i.zina = [this](const QString& t) { zinas2 << t; };
        return i;
    }
    // Returns the department price whose period starts on that day, or -1 if there is none. The
    // filter also fixes FLAG, KLIENTNODALAFLAG and CENAS_NR, so a row written with other values
    // shows up as missing.
    double cena(int p, int n, const QString& no) {
        return skaitlis(
            "SELECT COALESCE(MAX(CENA_1), -1) FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N "
            "AND DAT_NO = :D AND FLAG = 1 AND KLIENTNODALAFLAG = 2 AND CENAS_NR = 1",
            {{"P", p}, {"N", n}, {"D", QDate::fromString(no, "dd.MM.yyyy")}});
    }
};

TEST_F(SpecCenuImportsTest, WritesAndRemovesExactlyTheRowsPeriodAndCountsTheRows) {
    const int a = prece("A1"), b = prece("B2");
    const int n3 = nodalaN("Trīs"), n7 = nodalaN("Septiņi");
    // an older period of department 7 stays; the row's own period is removed
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, FLAG, KLIENTNODALAFLAG, CENAS_NR, DAT_NO, "
             "DAT_LIDZ) VALUES (:P, :N, 4, 1, 2, 1, '01.01.2026', '31.12.2026')",
             {{"P", a}, {"N", n7}});
    // This period equals that of the first sheet row, whose cell for the department is 0, so the
    // import must delete it.
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, FLAG, KLIENTNODALAFLAG, CENAS_NR, DAT_NO, "
             "DAT_LIDZ) VALUES (:P, :N, 5, 1, 2, 1, '01.02.2026', '28.02.2026')",
             {{"P", a}, {"N", n7}});
    const auto t =
        lapa({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3), QString::number(n7) + "|Veikals"},
             {{"A1", QDate(2026, 2, 1), QDate(2026, 2, 28), 1.99, 0.0},
              {"NAV", QDate(2026, 2, 1), QDate(2026, 2, 28), 1.0, 1.0},
              {"B2", QVariant(), QVariant(), QVariant(), "2,5"},
              {QVariant(), QVariant(), QVariant(), 7.0, 7.0},
              {"A1", QDate(2026, 2, 1), QDate(2026, 2, 28), 9.0, 9.0}});
    // Importing the same sheet twice must end in the same state with the same messages.
    for (int reize = 0; reize < 2; ++reize) {
        zinas2.clear();
        // The count includes the unknown article and the row with the empty article that ends the
        // import: 1, 2, 3 and 4. The A1 row after it is not read, so 1.99 is not replaced by 9.
        EXPECT_EQ(ImportetSpecCenas(d, c(), t, s(), gaita), "Ieimportēti 4 ieraksti");
        EXPECT_DOUBLE_EQ(cena(a, n3, "01.02.2026"), 1.99);
        // The cell is 0, so the department's row for this period is gone.
        EXPECT_DOUBLE_EQ(cena(a, n7, "01.02.2026"), -1);
        EXPECT_DOUBLE_EQ(cena(a, n7, "01.01.2026"), 4);
        // no dates: the defaults; an empty cell removes nothing that is not there
        EXPECT_DOUBLE_EQ(cena(b, n7, "01.01.1900"), 2.5);
        EXPECT_EQ(rindas("ISPRECE = :P AND DAT_LIDZ = '31.12.3000'", {{"P", b}}), 1);
        EXPECT_EQ(rindas("ISPRECE = :P", {{"P", b}}), 1);
        // Rows are numbered from the first one below the headings, so NAV is row 2. It is reported
        // and the import goes on.
        EXPECT_EQ(zinas2, QStringList{"Nav atrasta prece vai nekorekts ieraksts NAV Rinda:2"});
    }
    EXPECT_EQ(gaita.lines.last(), "Rinda 4");
    // One log entry for each of the two runs.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = "
                                   "'Speciālo cenu imports no XLSX faila ar nodaļām kolonnās'"),
              2);
}

TEST_F(SpecCenuImportsTest, ColumnNamesAreCheckedBeforeAnyWriteAndZeroEndsThem) {
    const int a = prece("A1");
    const int n3 = nodalaN("Trīs");
    const auto raksts = QVector<QVector<QVariant>>{{"A1", QVariant(), QVariant(), 1.5, 2.5}};
    // Returns the message of the import's error, or an empty text when the import went through.
    const auto kluda = [&](const QVector<QVariant>& v) {
        try {
            ImportetSpecCenas(d, c(), lapa(v, raksts), s());
        } catch (const core::Error& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(kluda({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3), "Veikals"}),
              "Kļuda kolonnā Veikals, nav pareizs Excel faila formāts !!!\nKolonnā jābūt nodaļas ID. Imports "
              "pārtraukts.");
    EXPECT_EQ(kluda({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3), "4242"}),
              "Nav atrasta nodaļa ar ISN=4242, pārtraucam importu");
    // The first department column was valid in both attempts, so an empty table shows that all
    // headings are checked before the first row is written.
    EXPECT_EQ(rindas("1 = 1"), 0);
    // 0 ends the department columns: what follows is not even looked up
    EXPECT_EQ(kluda({"ARTIKULS", "DAT_LIDZ", "DAT_NO", QString::number(n3), " 0 |beigas"}), "");
    // Just the 1.5 of the valid column is stored; the 2.5 under the 0 heading is ignored.
    EXPECT_EQ(rindas("ISPRECE = :P", {{"P", a}}), 1);
    // a cell that is no number stops there; the rows before it stay
    const int b = prece("B2");
    const auto t = lapa({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3)},
                        {{"B2", QVariant(), QVariant(), 4.0}, {"A1", QDate(2027, 1, 1), QVariant(), "x"}});
    // The bad cell is in the second row, by which time B2 has been written.
    EXPECT_THROW(ImportetSpecCenas(d, c(), t, s()), core::Error);
    EXPECT_EQ(rindas("ISPRECE = :P AND CENA_1 = 4", {{"P", b}}), 1);
    EXPECT_EQ(rindas("ISPRECE = :P AND DAT_NO = '01.01.2027'", {{"P", a}}), 0);
    // a first empty article ends at once
    EXPECT_EQ(ImportetSpecCenas(
                  d, c(),
                  lapa({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3)},
                       {{QVariant(), QVariant(), QVariant(), 1.0}, {"A1", QVariant(), QVariant(), 3.0}}),
                  s()),
              "Ieimportēti 1 ieraksti");
}

// A stop keeps the batches of 200 written before it and undoes the running one.
TEST_F(SpecCenuImportsTest, AStopUndoesTheRunningBatchAndTellsTheRowsKept) {
    const int a = prece("A1");
    const int n3 = nodalaN("Trīs");
    // Makes the goods item and department permanent, so undoing a batch cannot take them away.
    commit();
    QVector<QVector<QVariant>> r;
    // Each row gets its own one-day period; with a shared period the rows would replace one
    // another and could not be counted.
    for (int i = 0; i < 205; ++i)
        r.push_back({"A1", QDate(2026, 1, 1).addDays(i), QDate(2026, 1, 1).addDays(i), 1.0});
    const auto t = lapa({"ARTIKULS", "DAT_NO", "DAT_LIDZ", QString::number(n3)}, r);
    // Stopped at row 3, the two rows written are undone and 0 remain. Stopped at row 203, the
    // first 200 are kept while 201 and 202 are undone.
    const struct {
        int stopPirms; // the row whose tick stops the import
        const char* zina;
        int paliek;
    } gadijumi[] = {{3, "Pārtraukts: saglabātas 0 rindas", 0},
                    {203, "Pārtraukts: saglabātas 200 rindas", 200}};
    for (const auto& g : gadijumi) {
        ui::RecordingProgress p;
        p.cancelAfter = g.stopPirms;
        EXPECT_EQ(ImportetSpecCenas(d, c(), t, s(), p), g.zina);
        EXPECT_EQ(rindas("ISPRECE = :P", {{"P", a}}), g.paliek) << g.stopPirms;
        // Clears the kept rows for good, so that the next case counts from zero.
        izpildit("DELETE FROM O_SPECCENAS");
        commit();
    }
}

} // namespace
