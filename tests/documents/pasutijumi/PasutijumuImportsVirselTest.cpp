#include "documents/pasutijumi/PasutijumuImportsVirsel.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/HostileSheets.h"
#include "tests/testlib/OuterFiles.h"

namespace {

class PasutijumuImportsVirsel : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        nodC = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals C')");
        tara = precuRinda("TARA", 0.1);
        tara3 = precuRinda("TARA3", 0.2);
        izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 0.5 WHERE ISN = :P",
                 {{"T", tara}, {"P", precuRinda("ART1", 2.5)}});
        izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = 1, DEPOZITATARADAUDZUMS = 3 WHERE ISN = :P",
                 {{"P", precuRinda("ART2", 1)}});
        izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 6 WHERE ISN = :P",
                 {{"T", tara3}, {"P", precuRinda("ART3", 3)}});
        veidne = pasutijums("V-10", QDate(2026, 12, 17),
                            "PZ_SERIJA = 'S', DAT_PIEGADE = '20.12.2026', ISMASINA = :M, PIEGADPIRCEJS = 2",
                            {{"M", masina}});
        // Friday's schedule of the client: department A twice (Tuesday, then Monday after tomorrow) and once
        // on Thursday, which is not today; department B only on a day of the month already gone
        grafiks(nodA, 5, 2, 2);
        grafiks(nodA, 5, 2, 1);
        grafiks(nodA, 4, 1, 0);
        grafiks(nodB, 5, 0, 1);
        commit();
    }
    int precuRinda(const QString& artikuls, double iepCena) {
        const int p = prece(artikuls);
        izpildit("UPDATE N_KLPREC SET NEWIEPCENA = :C WHERE ISN = :P", {{"C", iepCena}, {"P", p}});
        return p;
    }
    void grafiks(int nodala, int diena, int veids, int piegade) {
        ievietot(
            "INSERT INTO N_KLPASGRAF (ISKLIENT, NODALAS, DIENA_DATUMS, PIEG_TERMINS_FLAG, PIEGADE) VALUES "
            "(:K, :N, :D, :V, :P)",
            {{"K", k1},
             {"N", QStringLiteral("|7|%1|").arg(nodala)},
             {"D", diena},
             {"V", veids},
             {"P", piegade}});
    }
    QString fails(const QList<QVector<QVariant>>& rindas, const QString& lapa = "Sheet1") {
        const QString f = mape.filePath("virsel.xls");
        office::XlsxWriter x(f);
        EXPECT_TRUE(x.addSheet(lapa));
        for (const QVector<QVariant>& r : rindas)
            x.writeRow(r);
        EXPECT_TRUE(x.close());
        return f;
    }
    QList<QVector<QVariant>> matrica(const QVariant& treša) {
        return {{"Virsel pasūtījums"},
                {},
                {QVariant(), "Artikuls", "Nosaukums", "Veikali"},
                {QVariant(), QVariant(), QVariant(), nodA, nodB, treša, "x", nodA},
                {QVariant(), "ART1", "Viens", 4, 3, 0, QVariant(), 100},
                {QVariant(), "ART2", "Divi", QVariant(), "5", -1},
                {QVariant(), "ART3", "Trīs", 2, QVariant(), 1.5},
                {QVariant(), "NEW9", "Jauna", 1},
                {QVariant(), QVariant(), "Bez artikula", 7, 7, 7},
                {QVariant(), "ART1", "Aiz beigām", 100, 100, 100}};
    }
    // "number|department|client|agent|vehicle|kind|series|date|delivery|to shop|blocked|ready: lines"
    QStringList pasutijumi() {
        QStringList r;
        db::Query h(
            c(), "SELECT ISN, NR_PAVADZ, ISNODALA, ISKLIENT, ISAGENTS, ISMASINA, PIEGADPIRCEJS, PZ_SERIJA, "
                 "DATUMS, DAT_PIEGADE, PIEGADE_VEIKALA, PZ_BLOK, D365_READY FROM O_PASPAV WHERE ISN <> :V "
                 "ORDER BY ISN");
        h.setParam(u"V", veidne);
        for (h.open(); !h.eof(); h.next()) {
            const int n = h.field(2).asInt();
            QString t = QStringList{h.field(1).asString(),
                                    n == nodA   ? "A"
                                    : n == nodB ? "B"
                                    : n == nodC ? "C"
                                                : QString::number(n),
                                    QString::number(h.field(3).asInt() == k1),
                                    QString::number(h.field(4).asInt() == agents),
                                    QString::number(h.field(5).asInt() == masina),
                                    h.field(6).asString(),
                                    h.field(7).asString(),
                                    h.field(8).asDate().toString("dd.MM.yyyy"),
                                    h.field(9).asDate().toString("dd.MM.yyyy"),
                                    h.field(10).asDate().toString("dd.MM.yyyy"),
                                    h.field(11).asString(),
                                    h.field(12).asString()}
                            .join('|') +
                        ":";
            r << t + importetasRindas(h.field(0).asInt());
        }
        return r;
    }
    VirselImportaIznakums importet(const QString& f, ui::IProgress& gaita = ui::noProgress()) {
        return ImportsNoVirsel(
            c(), d.LietotajaDati(), f, veidne, QDate(2026, 12, 18), [this](const QString& z) { zinas << z; },
            gaita);
    }
    QStringList zinas;
    testlib::PrecuAizstajejs precuAvots;
    int nodC = 0, tara = 0, tara3 = 0, veidne = 0;
};

// Each department column up to the first row-4 cell that is no key becomes a copy of the template numbered
// "-1", "-2", "-3": lines for quantities above 0 (text that reads as a number counts, blanks and negatives
// do not) at the purchase price, packaging lines at the quantity times the units per goods (below
// 1 counts as 1; goods key 1 is none), a new goods for an unknown article at 0; the rows end at the first
// row without an article, named once per column after its order is saved. The delivery to the shop is the
// schedule's earliest day after today, 31.12.3000 when none falls later, and none without a schedule row.
TEST_F(PasutijumuImportsVirsel, DepartmentColumnsBecomeCopiesOfTheTemplate) {
    const VirselImportaIznakums r = importet(fails(matrica(nodC)));
    EXPECT_EQ(r.pasutijumi, 3);
    EXPECT_FALSE(r.partraukts);
    EXPECT_EQ(pasutijumi(),
              QStringList(
                  {"V-10-1|A|1|1|1|2|S|17.12.2026|20.12.2026|21.12.2026|T|T: ART1x4@2.5 TARAx4@0.1 "
                   "ART3x2@3 TARA3x12@0.2 NEW9x1@0",
                   "V-10-2|B|1|1|1|2|S|17.12.2026|20.12.2026|31.12.3000|T|T: ART1x3@2.5 TARAx3@0.1 ART2x5@1",
                   "V-10-3|C|1|1|1|2|S|17.12.2026|20.12.2026|30.12.1899|T|T: ART3x1.5@3 TARA3x9@0.2"}));
    const QString bez = "Ieraksts bez artikula : Nosaukums=Bez artikula\nDaudzums=7";
    EXPECT_EQ(zinas, QStringList({bez, bez, bez}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'NEW9'"), 1);
}

// Stopped at its second column, the import keeps the first copy with its lines, writes none of the others
// and names the orders kept; the first copy's deferred note is not shown after the stop message.
TEST_F(PasutijumuImportsVirsel, StopKeepsTheCopiesBeforeIt) {
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    const VirselImportaIznakums r = importet(fails(matrica(nodC)), stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 1);
    const QStringList p = pasutijumi();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].startsWith("V-10-1|")) << p[0].toStdString();
    EXPECT_EQ(zinas, QStringList({"Ieraksts bez artikula : Nosaukums=Bez artikula\nDaudzums=7",
                                  "Imports pārtraukts. Saglabāto pasūtījumu skaits: 1"}));
}

// A department key that no department has, or a quantity that is none, refuses the sheet before anything
// is written, naming the file and row; a workbook without the sheet writes nothing.
TEST_F(PasutijumuImportsVirsel, ABadCellRefusesTheSheet) {
    VirselImportaIznakums r = importet(fails(matrica(999999)));
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 0);
    EXPECT_EQ(pasutijumi().size(), 0);
    EXPECT_EQ(zinas,
              QStringList({"Kļūda importējot datus !!!\nFailā virsel.xls 4. rindā: nodaļa ar atslēgu "
                           "999999 (šūna F4) nav atrasta. Nekas nav ielasīts; izlabojiet failu un lasiet "
                           "to vēlreiz."}));
    const struct {
        QVariant suna;
        const char* zina;
    } gadijumi[] = {
        {"abc", "Failā virsel.xls 7. rindā: šūnas E7 daudzums \"abc\" nav skaitlis"},
        {"NaN", "Failā virsel.xls 7. rindā: šūnas E7 daudzums \"NaN\" nav skaitlis"},
        // the column mixes numbers and text, so the sheet gives its cells as text
        {1e308, "Failā virsel.xls 7. rindā: šūnas E7 daudzums \"1E308\" nav skaitlis"},
        {"31.02.2026", "Failā virsel.xls 7. rindā: šūnas E7 daudzums \"31.02.2026\" nav skaitlis"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        zinas.clear();
        QList<QVector<QVariant>> m = matrica(nodC);
        m[6][4] = g.suna;
        r = importet(fails(m));
        EXPECT_TRUE(r.partraukts);
        EXPECT_EQ(pasutijumi(), QStringList());
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_TRUE(
            zinas[0].startsWith(QStringLiteral("Kļūda importējot datus !!!\n") + QString::fromUtf8(g.zina)))
            << zinas[0].toStdString();
    }
    zinas.clear();
    r = importet(fails(matrica(nodC), "Lapa1"));
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(pasutijumi(), QStringList());
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Kļūda importējot datus !!!\nFailā ")) << zinas[0].toStdString();
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named; the
// import writes nothing of them.
TEST_F(PasutijumuImportsVirsel, HostileFilesRefused) {
    QFile lf(fails(matrica(nodC)));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QByteArray laba = lf.readAll();
    const QString cels = mape.filePath("naidigs.xlsx");
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& f) {
            return testlib::sheetRefusal(f, QStringLiteral("Sheet1"), true);
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.xlsx"));
        if (h.size > 0 || h.lineBytes > 0) continue;
        zinas.clear();
        EXPECT_TRUE(importet(cels).partraukts) << h.what;
        EXPECT_TRUE(zinas.value(0).contains(QStringLiteral("naidigs.xlsx"))) << zinas.value(0).toStdString();
    }
    EXPECT_TRUE(pasutijumi().isEmpty());
}

// The columns end at the first row-4 cell that is no whole key above 0, whatever stands after it.
TEST_F(PasutijumuImportsVirsel, ColumnsEndAtTheFirstCellThatIsNoKey) {
    for (const QVariant& beigas : {QVariant(0), QVariant(), QVariant("B"), QVariant(2.5), QVariant(-3)}) {
        izpildit("DELETE FROM O_PASPRC");
        izpildit("DELETE FROM O_PASPAV WHERE ISN <> :V", {{"V", veidne}});
        commit();
        zinas.clear();
        const VirselImportaIznakums r =
            importet(fails({{},
                            {},
                            {},
                            {QVariant(), QVariant(), QVariant(), nodA, beigas, nodB},
                            {QVariant(), "ART2", "Divi", 1, 1, 1}}));
        EXPECT_EQ(r.pasutijumi, 1) << beigas.toString().toStdString();
        EXPECT_EQ(pasutijumi(),
                  QStringList{"V-10-1|A|1|1|1|2|S|17.12.2026|20.12.2026|21.12.2026|T|T: ART2x1@1"})
            << beigas.toString().toStdString();
        EXPECT_EQ(zinas, QStringList());
    }
}

} // namespace
