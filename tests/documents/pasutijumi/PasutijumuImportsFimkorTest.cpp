/*
 * Runs the transport-order import against a real test database, feeding it small workbooks that
 * the fixture writes into a temporary folder. Each test builds rows, saves them as a sheet, calls
 * the import, and then compares three things: the returned outcome, the messages collected through
 * the callback, and the orders read back from the tables as compact text. The messages pile up
 * across calls, so a test that imports more than once clears them in between. A refused sheet and
 * a stopped import both set the interrupted flag; the number of orders kept tells them apart.
 */
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/HostileSheets.h"
#include "tests/testlib/OuterFiles.h"
#include <QFile>

namespace {

class PasutijumuImportsFimkor : public PasutijumuVide {
protected:
    // The base set-up must run first, because the updates use keys it provides. The department
    // code 'NB' is the one each generated row carries, and the CAV number is tied to k3, which is
    // why the orders read back show k3 as their second client.
    void SetUp() override {
        PasutijumuVide::SetUp();
        izpildit("UPDATE N_DEPART SET KODS = 'NB' WHERE ISN = :N", {{"N", nodB}});
        izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T'");
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, CAV_NR) VALUES (:K, 'Mežs', 'M1', 'CAV-1')",
                 {{"K", k3}});
        // Only the customer's service goods exist beforehand; TRM-JAUNS is left out, so the import
        // has to create it.
        prece("TRK");
        commit();
    }
    // The name is fixed, so each call replaces the previous workbook. The heading takes sheet row
    // 1, which puts the first data row at row 2 and the second at row 3, the number the error
    // messages quote. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString fails(const QList<QVector<QVariant>>& rindas) {
        const QString f = mape.filePath("fimkor.xlsx");
        office::XlsxWriter x(f);
        EXPECT_TRUE(x.addSheet("Lapa1"));
        x.writeRow({"CAV #", "PZ numurs", "DATUMS", "Nodaļa", "Pircēja kods", "Aģents", "Kontraktors",
                    "Transporta aprēķina veids", "TRPAK Klientam", "Cena bez PVN klientam", "TRPAK mežam",
                    "Cena bez PVN mežam", "Daudzums"});
        for (const QVector<QVariant>& r : rindas)
            x.writeRow(r);
        EXPECT_TRUE(x.close());
        return f;
    }
    // The values stand in the order of the heading written by fails(), so index 2 is the date that
    // a test may replace. The quantity is a QVariant so that text, a number or an empty cell can
    // be passed.
    static QVector<QVariant> rinda(const QString& cav, const QString& nr, const QString& pircejs = "A1",
                                   const QString& veids = "PPR", const QVariant& daudz = 12.5) {
        return {cav,   nr,  QDate(2026, 12, 10), "NB", pircejs, "Jauns aģents", "Kokvedējs", veids,
                "TRK", 3.2, "TRM-JAUNS",         1.1,  daudz};
    }
    // "number|client|second|department|kind|CAV|transport|agent|vehicle: article×quantity@price …"
    QStringList pasutijumi() {
        // Keys differ between runs, so client, second client and department are shown as 1 when
        // they match the fixture's and 0 otherwise. The inner joins list an order only when its
        // agent and vehicle rows exist.
        QStringList r;
        db::Query h(c(),
                    "SELECT H.ISN, H.NR_PAVADZ, H.ISKLIENT, H.ISKLIENT_OTRS, H.ISNODALA, H.PIEGADPIRCEJS, "
                    "H.CAV_NR, H.TRANSP_VEIDS, A.GNOS, M.GNOS, H.DATUMS FROM O_PASPAV H JOIN N_AGENTS A ON "
                    "A.ISN = H.ISAGENTS JOIN N_MASINA M ON M.ISN = H.ISMASINA ORDER BY H.ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = QStringList{h.field(1).asString(),
                                    QString::number(h.field(2).asInt() == k1),
                                    QString::number(h.field(3).asInt() == k3),
                                    QString::number(h.field(4).asInt() == nodB),
                                    h.field(5).asString(),
                                    h.field(6).asString(),
                                    h.field(7).asString(),
                                    h.field(8).asString(),
                                    h.field(9).asString(),
                                    h.field(10).asDate().toString("dd.MM.yyyy")}
                            .join('|') +
                        ":";
            r << t + importetasRindas(h.field(0).asInt());
        }
        return r;
    }
    FimkorImportaIznakums importet(const QString& f, ui::IProgress& gaita = ui::noProgress()) {
        return ImportsNoFimkor(
            c(), d.LietotajaDati(), f, [this](const QString& z) { zinas << z; }, gaita);
    }
    // GoogleTest builds a new fixture for each test, so this list starts empty every time.
    QStringList zinas;
    testlib::PrecuAizstajejs precuAvots;
};

// Each row one transport order with the customer's and the forest's service lines; unregistered numbers
// (a leading blank too) and rows without a customer code are named and left out; a transport kind
// other than exactly "PPR" is 0; new agents, vehicles and service goods are added; rows after the first
// empty "CAV #" are not read.
TEST_F(PasutijumuImportsFimkor, RowsBecomeTransportOrders) {
    // T-1 and T-5 are kept. T-2, T-3 and T-4 are each skipped with a message, and T-6 ends the
    // reading, so the otherwise valid T-7 never becomes an order.
    const FimkorImportaIznakums r =
        importet(fails({rinda("CAV-1", "T-1"), rinda(" CAV-1", "T-2"), rinda("CAV-9", "T-3"),
                        rinda("CAV-1", "T-4", "", "PPR"), rinda("CAV-1", "T-5", "A1", "ppr ", "4"),
                        rinda("", "T-6"), rinda("CAV-1", "T-7")}));
    EXPECT_EQ(r.pasutijumi, 2);
    EXPECT_FALSE(r.partraukts);
    EXPECT_EQ(
        pasutijumi(),
        QStringList({"T-1|1|1|1|2|CAV-1|1|Jauns aģents|Kokvedējs|10.12.2026: TRKx12.5@3.2 TRM-JAUNSx12.5@1.1",
                     "T-5|1|1|1|2|CAV-1|0|Jauns aģents|Kokvedējs|10.12.2026: TRKx4@3.2 TRM-JAUNSx4@1.1"}));
    // The double blank in the first message is the cell's own leading blank, kept as it was read.
    // Messages follow row order, with the closing one last.
    EXPECT_EQ(zinas, QStringList({"CAV  CAV-1 nav reģistrēts !!!", "CAV CAV-9 nav reģistrēts !!!",
                                  "Rindai nav pircēja koda, pasūtījums netika ielasīts: CAV CAV-1",
                                  "Imports pabeigts !!!"}));
    // Both kept orders name the same new agent and vehicle, so a count of 1 shows that the second
    // order reuses what the first one added.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS WHERE GNOS = 'Jauns aģents'"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_MASINA WHERE GNOS = 'Kokvedējs'"), 1);
}

// A cell that is none refuses the whole sheet before anything is written, naming the file and row; an
// empty first row writes nothing and still ends normally.
TEST_F(PasutijumuImportsFimkor, BadCellRefusesTheSheetAndEmptyFirstRow) {
    // An invalid datums leaves the row's normal date in place, so each case spoils just one cell.
    // The number 1e308 is readable but out of range, while the text "NaN" is not accepted as a
    // number at all.
    const struct {
        QVariant daudzums;
        QVariant datums;
        const char* zina;
    } gadijumi[] = {
        {"daudz", QVariant(), "kolonnas \"Daudzums\" vērtība \"daudz\" nav skaitlis"},
        {1e308, QVariant(), "kolonnas \"Daudzums\" vērtība 1e+308 ir ārpus"},
        {"NaN", QVariant(), "kolonnas \"Daudzums\" vērtība \"NaN\" nav skaitlis"},
        {QVariant(), QVariant(), "kolonnas \"Daudzums\" vērtība ir tukša"},
        {1.0, "31.02.2026", "kolonnas \"DATUMS\" vērtība \"31.02.2026\" nav derīgs datums"},
        {1.0, "0000-00-00", "kolonnas \"DATUMS\" vērtība \"0000-00-00\" nav derīgs datums"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        zinas.clear();
        QVector<QVariant> slikta = rinda("CAV-1", "T-2", "A1", "PPR", g.daudzums);
        if (g.datums.isValid()) slikta[2] = g.datums;
        // The good row stands before the bad one on purpose: if rows were written as they were
        // checked, T-1 would show up in the tables.
        const FimkorImportaIznakums r = importet(fails({rinda("CAV-1", "T-1"), slikta}));
        EXPECT_TRUE(r.partraukts);
        EXPECT_EQ(r.pasutijumi, 0);
        EXPECT_TRUE(pasutijumi().isEmpty());
        // This has to be an ASSERT, since the next check indexes the first message.
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_TRUE(
            zinas[0].startsWith(QStringLiteral("Kļūda importējot datus !!!\nFailā fimkor.xlsx 3. rindā: ") +
                                QString::fromUtf8(g.zina)))
            << zinas[0].toStdString();
    }
    // a decimal comma in a text cell is read
    zinas.clear();
    EXPECT_EQ(importet(fails({rinda("CAV-1", "T-1", "A1", "PPR", "12,5")})).pasutijumi, 1);
    // Order lines go before their headers, because each line points to its order. This clears the
    // order that the decimal-comma case has just saved.
    izpildit("DELETE FROM O_PASPRC");
    izpildit("DELETE FROM O_PASPAV");
    zinas.clear();
    // T-10 is a valid row behind the empty one, so a result of 0 shows that reading ended there
    // rather than skipping on.
    const FimkorImportaIznakums r = importet(fails({rinda("", "T-9"), rinda("CAV-1", "T-10")}));
    EXPECT_EQ(r.pasutijumi, 0);
    EXPECT_EQ(zinas, QStringList{"Imports pabeigts !!!"});
}

// Stopped at its second row, the import keeps the first order whole, writes nothing of the rest and
// says how many orders it kept instead of "finished".
TEST_F(PasutijumuImportsFimkor, StopKeepsTheOrdersBeforeIt) {
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    const FimkorImportaIznakums r =
        importet(fails({rinda("CAV-1", "T-1"), rinda("CAV-1", "T-2"), rinda("CAV-1", "T-3")}), stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 1);
    EXPECT_EQ(pasutijumi(),
              QStringList({"T-1|1|1|1|2|CAV-1|1|Jauns aģents|Kokvedējs|10.12.2026: TRKx12.5@3.2 "
                           "TRM-JAUNSx12.5@1.1"}));
    EXPECT_EQ(zinas, QStringList{"Imports pārtraukts. Saglabāto pasūtījumu skaits: 1"});
    // The progress range counts the three data rows, without the heading.
    EXPECT_EQ(stop.maximum, 3);
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named; the
// import writes nothing of them.
TEST_F(PasutijumuImportsFimkor, HostileFilesRefused) {
    // A valid workbook supplies the bytes from which the hostile variants are made, so it has to
    // be read before the loop.
    const QString laba = fails({rinda("CAV-1", "T-1"), rinda("CAV-1", "T-2")});
    QFile lf(laba);
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QByteArray baiti = lf.readAll();
    lf.close();
    const QString cels = mape.filePath("naidigs.xlsx");
    for (const testlib::HostileFile& h : testlib::hostileFiles(baiti)) {
        const testlib::ChildRead r =
            testlib::writeAndReadHostile(h, cels, [](const QString& f) { return testlib::sheetRefusal(f); });
        testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.xlsx"));
        // Cases that set a size or a line length end with the reader check; the others also go
        // through the import itself.
        if (h.size > 0 || h.lineBytes > 0) continue;
        zinas.clear();
        EXPECT_TRUE(importet(cels).partraukts) << h.what;
        // value(0) gives an empty string when there is no message, so a silent import fails this
        // check instead of indexing past the end.
        EXPECT_TRUE(zinas.value(0).contains(QStringLiteral("naidigs.xlsx"))) << zinas.value(0).toStdString();
    }
    // Nothing is deleted inside the loop, so this one check covers every file that was imported.
    EXPECT_TRUE(pasutijumi().isEmpty());
}

} // namespace
