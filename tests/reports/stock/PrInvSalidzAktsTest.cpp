#include "sesija/Cenas.h"
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "common/stock/Cenas.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "platform/ui/Modal.h"
#include "reports/stock/PrInvSalidz3DForm.h"
#include "reports/stock/PrInvSalidzAktsForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>

namespace {

// The warehouse counts again on 31.03 (act "INV-2"): water 4 at place A and 5 at place B by one
// agent, bread 5.000005 and deposit bottles 0 without a place; the shop's act of the same number
// counts bread 3. Book at the close of 30.03 in the warehouse: water 10, bread 5; the previous act
// (20.03) counted water 12 at 0.40, and since then 2 bottles were sold and a loaf returned to the
// supplier at 1.00 (the previous act's value with VAT takes the card's rate, the movements their
// lines').
class SalidzTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            exec("UPDATE O_PRATL_PRC SET IEP_CENA = 0.40");
            exec(QStringLiteral(
                     "UPDATE N_KLPREC SET PARDCENA1 = 1.00, NEWIEPCENA = 0.45, NODOKLIS = 21 WHERE ISN = %1")
                     .arg(udens));
            exec(QStringLiteral(
                     "UPDATE N_KLPREC SET PARDCENA1 = 2.00, NEWIEPCENA = 0.90, NODOKLIS = 21, ARTIKULS = "
                     "'M-123456789012345678901' WHERE ISN = %1")
                     .arg(maize));
            exec("UPDATE N_DEPART SET SEKCIJA = SUBSTRING(GNOS FROM 3 FOR 1), STAVS = '1' WHERE FLAG_3D = "
                 "'T'");
            agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Pēteris') RETURNING ISN");
            const qint64 a = akts2(nodala);
            rindaAkta(a, udens, 4, 1, 1.00, 0.40, vietaA, agents);
            rindaAkta(a, udens, 5, 1, 1.00, 0.40, vietaB, agents);
            rindaAkta(a, maize, 5.000005, 2, 2.10, 0.90, 0, 0);
            rindaAkta(a, tara, 0, 1, 0, 0, 0, 0);
            rindaAkta(akts2(veikals), maize, 3, 2, 2.10, 0.90, 0, agents);
            save.commit();
        }
        forma = new TPrInvSalidzAkts(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    qint64 akts2(qint64 nod) {
        return ins(
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (%1, "
                           "'31.03.2024', 'INV-2', 'F') RETURNING ISN")
                .arg(nod));
    }
    void rindaAkta(qint64 akts, qint64 prece, double daudzums, int auto_, double pard, double iep,
                   qint64 vieta, qint64 agents_) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, AUTO_FLAG, "
                                   "PARD_CENA, IEP_CENA, IS3DVIETA, ISAGENTS) VALUES (:A, :P, :D, "
                                   ":F, :PC, :IC, :V, :AG)"));
        q.setParams({{"A", akts},
                     {"P", prece},
                     {"D", daudzums},
                     {"F", auto_},
                     {"PC", pard},
                     {"IC", iep},
                     {"V", vieta ? db::Value(vieta) : db::Value()},
                     {"AG", agents_ ? db::Value(agents_) : db::Value()}});
        q.exec();
    }
    struct Ievade {
        int cenas = 0;
        bool nesakrit = false, nulles = false, bezOpt = false, otrais = false;
        const char* akts = "INV-2";
    };
    rep::Document sagatavot(TPrInvSalidzAtskaite* f, const Ievade& i) {
        f->UzstaditPeriodu(QDate(2024, 3, 27), marts31);
        f->UzstaditKartosanu(1);
        const std::pair<const char*, QVariant> opcijas[] = {
            {"AktaNr", QString::fromLatin1(i.akts)}, {"CenuTips", i.cenas},
            {"TikaiNesakritosie", i.nesakrit},       {"NeraditNulles", i.nulles},
            {"BezOptimizacijas", i.bezOpt},          {"OtraisArtikuls", i.otrais}};
        for (const auto& [o, v] : opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        return testlib::arSesiju(*f).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    QVector<QVector<QVariant>> lapa(const char* fails, QStringList* kolonnas = nullptr) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        if (lapas.isEmpty()) return {};
        if (kolonnas) *kolonnas = lapas[0].fieldNames;
        return lapas[0].rows;
    }
    TPrInvSalidzAkts* forma = nullptr;
    qint64 agents = 0;
};

// The thresholds of the difference, the price mark and the result line.
TEST(InvSalidzinasana, DifferencesMarksAndResults) {
    const struct {
        double fakts, gramatv;
        std::optional<double> vairak, mazak;
    } starpibas[] = {
        {5, 5, {}, {}}, {5.000005, 5, {}, {}}, {5.00002, 5, 0.00002, {}}, {4.999995, 5, {}, 0.000005},
        {0, -2, 2, {}},
    };
    for (const auto& g : starpibas) {
        const InvSalidzinasana::Starpiba s = InvSalidzinasana::Salidzinat(g.fakts, g.gramatv, 2);
        EXPECT_EQ(s.vairakDaudz.has_value(), g.vairak.has_value()) << g.fakts;
        EXPECT_EQ(s.mazakDaudz.has_value(), g.mazak.has_value()) << g.fakts;
        EXPECT_NEAR(s.vairakSumma.value_or(0), g.vairak.value_or(0) * 2, 1e-12) << g.fakts;
        EXPECT_NEAR(s.mazakSumma.value_or(0), g.mazak.value_or(0) * 2, 1e-12) << g.fakts;
    }
    EXPECT_EQ(InvSalidzinasana::CenuStarpiba(1.125, 1.13), " ");
    EXPECT_EQ(InvSalidzinasana::CenuStarpiba(1.00, 1.01), "!");
    EXPECT_EQ(InvSalidzinasana::CenuStarpiba(0, 0.0095), "!");
    EXPECT_EQ(InvSalidzinasana::CenuStarpiba(0, 0.009), " ");
    EXPECT_EQ(InvSalidzinasana::Rezultats(QStringLiteral("Daudzums "), 2, 5), "Daudzums -  3.000");
    EXPECT_EQ(InvSalidzinasana::Rezultats(QStringLiteral("Summa "), 1234.5, 0), "Summa 1234.500");
    EXPECT_EQ(InvSalidzinasana::Rezultats(QStringLiteral("Summa "), 0, 0), "Summa   0.000");
}

// The price kinds, the book data with and without the optimised balances, and the result lines,
// as one table. Rows by name: bottles, bread of the warehouse, bread of the shop (set against the
// warehouse's book, the first row's department), water.
TEST_F(SalidzTests, PriceKindsAndBookData) {
    const struct {
        const char* nosaukums;
        Ievade ievade;
        const char *cenas, *faktSumma, *gramatv, *gramSumma, *vairak, *mazak, *mazakSumma, *zime;
        const char *daudzums, *summa;
    } gadijumi[] = {
        {"pārdošanas cenas",
         {0},
         "0.000|2.100|2.100|1.000",
         "0.00|10.50|6.30|9.00",
         "0.000|5.000|5.000|10.000",
         "0.00|10.50|10.50|10.00",
         "|||",
         "||2.000|1.000",
         "||4.20|1.00",
         " |!|!| ",
         "Daudzums -  3.000",
         "Summa -  5.200"},
        {"vid. iepirkuma bez PVN: no iepriekšējā akta",
         {1},
         "|0.900|0.900|0.400",
         "0.00|4.50|2.70|3.60",
         "0.000|-1.000|-1.000|10.000",
         "0.00|-1.00|-1.00|4.00",
         "|6.000|4.000|",
         "|||1.000",
         "|||0.40",
         " |!|!|!",
         "Daudzums   9.000",
         "Summa   8.600"},
        {"vid. iepirkuma ar PVN",
         {2},
         "|1.089|1.089|0.484",
         "0.00|5.45|3.27|4.36",
         "0.000|-1.000|-1.000|10.000",
         "0.00|-1.00|-1.00|4.84",
         "|6.000|4.000|",
         "|||1.000",
         "|||0.48",
         " |!|!|!",
         "Daudzums   9.000",
         "Summa  10.410"},
        {"pēdējās iepirkuma cenas",
         {3},
         "0.000|1.000|1.000|0.400",
         "0.00|5.00|3.00|3.60",
         "0.000|5.000|5.000|10.000",
         "0.00|5.00|5.00|4.00",
         "|||",
         "||2.000|1.000",
         "||2.00|0.40",
         " | | | ",
         "Daudzums -  3.000",
         "Summa -  2.400"},
        {"pirmā jaunā iepirkuma cena",
         {5},
         "0.000|0.900|0.900|0.450",
         "0.00|4.50|2.70|4.05",
         "0.000|5.000|5.000|10.000",
         "0.00|4.50|4.50|4.50",
         "|||",
         "||2.000|1.000",
         "||1.80|0.45",
         " |!|!|!",
         "Daudzums -  3.000",
         "Summa -  2.250"},
        {"bez optimizācijas: katras rindas nodaļa",
         {0, false, false, true},
         "0.000|2.100|2.100|1.000",
         "0.00|10.50|6.30|9.00",
         "0.000|5.000|-1.000|10.000",
         "0.00|10.50|-2.10|10.00",
         "||4.000|",
         "|||1.000",
         "|||1.00",
         " |!|!| ",
         "Daudzums   3.000",
         "Summa   7.400"},
    };
    for (const auto& g : gadijumi) {
        const rep::Document d = sagatavot(forma, g.ievade);
        EXPECT_EQ(teksts(d, "PRECE"), "Depozīta pudele|Maize|Maize|Ūdens 0,5 l") << g.nosaukums;
        EXPECT_EQ(teksts(d, "Cena"), g.cenas) << g.nosaukums;
        EXPECT_EQ(teksts(d, "FaktSumma"), g.faktSumma) << g.nosaukums;
        EXPECT_EQ(teksts(d, "GramatvDaudzums"), g.gramatv) << g.nosaukums;
        EXPECT_EQ(teksts(d, "GramSumma"), g.gramSumma) << g.nosaukums;
        EXPECT_EQ(teksts(d, "VairakDaudz"), g.vairak) << g.nosaukums;
        EXPECT_EQ(teksts(d, "MazakDaudz"), g.mazak) << g.nosaukums;
        EXPECT_EQ(teksts(d, "MazakSumma"), g.mazakSumma) << g.nosaukums;
        EXPECT_EQ(teksts(d, "CenuStarpiba"), g.zime) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRLabel34"), g.daudzums) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRLabel35"), g.summa) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRExpr1"), "17.000") << g.nosaukums;
        EXPECT_EQ(teksts(d, "VaiOptimizets"),
                  g.ievade.bezOpt ? "Bez optimizētajiem atlikumiem" : "Ar optimizētajiem atlikumiem")
            << g.nosaukums;
    }
}

// The last purchase prices read as a set agree with the one-item lookup, a transfer in newer than
// the receipt included, with and without VAT.
TEST_F(SalidzTests, LastPurchasePricesAsASet) {
    saglabat(QStringLiteral("UPDATE O_PARPRC SET CENA = 1.10"));
    for (const bool arPvn : {false, true})
        for (const qint64 n : {nodala, veikals}) {
            const QHash<int, double> cenas =
                InvSalidzinasana::PedejasIepirkumaCenas(z.conn(), nullptr, int(n), marts31, arPvn);
            for (const qint64 p : {udens, maize, tara, koks})
                EXPECT_DOUBLE_EQ(cenas.value(int(p)),
                                 arPvn ? PedejaIepirkumaCena(z.dati, int(p), int(n),
                                                             "CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)",
                                                             "CENA*(1+NODOKLIS/100)", marts31)
                                       : PedejaIepirkumaCena(z.dati, int(p), int(n), "CENA*(1+ATLAIDE/100)",
                                                             "CENA", marts31))
                    << arPvn << " " << n << " " << p;
        }
    EXPECT_DOUBLE_EQ(InvSalidzinasana::PedejasIepirkumaCenas(z.conn(), nullptr, int(veikals), marts31, true)
                         .value(int(maize)),
                     1.10 * 1.21);
}

// The filters hide rows but keep them in the eight totals; the printed rows are numbered and
// exported, with the article cut to 20 characters on the page and whole in the spreadsheet; after a
// refused spreadsheet row the numbering goes on.
TEST_F(SalidzTests, FiltersNumbersAndTheSpreadsheet) {
    rep::Document d = sagatavot(forma, {0, true});
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    EXPECT_EQ(teksts(d, "QRExpr1"), "17.000");
    EXPECT_EQ(teksts(d, "QRExpr4"), "20.000");
    d = sagatavot(forma, {0, false, true});
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "AtskArtikuls"), "M-123456789012345678|M-123456789012345678|A-1");
    QStringList kolonnas;
    QVector<QVector<QVariant>> r = lapa("InvSalidzinAkts.XLSX", &kolonnas);
    EXPECT_EQ(kolonnas, (QStringList{"ARTIKULS", "ARTIKULS2", "ARTIKULS6", "ZOVADENOSAUKUMS", "MERVIENIBA",
                                     "CENA", "FAKTISKAISDAUDZUMS", "FAKTISKASUMMA", "GRAMATVDAUDZUMS",
                                     "GRAMATVSUMMA", "VAIRAKDAUDZUMS", "VAIRAKSUMMA", "MAZAKDAUDZUMS",
                                     "MAZAKSUMMA", "STARPIBASPAZIME", "AUTOPAZIME"}));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0][0].toString(), "M-123456789012345678901");
    EXPECT_DOUBLE_EQ(r[0][6].toDouble(), 5.000005);
    EXPECT_DOUBLE_EQ(r[1][12].toDouble(), 2);
    EXPECT_EQ(r[1][14].toString(), "!");
    EXPECT_EQ(r[2][15].toString(), "1");
    // the second article in the column
    d = sagatavot(forma, {0, false, true, false, true});
    EXPECT_EQ(teksts(d, "AtskArtikuls"), "||X-1");
    // a file that cannot be replaced: every row prints and is numbered, none is written
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("InvSalidzinAkts.XLSX"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("InvSalidzinAkts.XLSX/x")));
    zinas.clear();
    d = sagatavot(forma, {0});
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2|3|4");
    EXPECT_TRUE(forma->EksportaApturets());
    EXPECT_EQ(zinas.shown.size(), 1) << zinas.shown.join('|').toStdString();
}

// The act's page whole, its title from the price kind, and its run rows; an act number that no act
// bears prints no page and leaves the workbook with its column row only.
TEST_F(SalidzTests, PageTitleAndRuns) {
    rep::Document d = sagatavot(forma, {0});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_salidz_akts.dump"));
    EXPECT_EQ(teksts(d, "QRSysData3"),
              "INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU (Pārdošanas cenās ar PVN )");
    EXPECT_EQ(teksts(d, "TitleTXT"), "INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU NR.INV-2");
    EXPECT_EQ(teksts(d, "shDatums"), "31.03.2024");
    EXPECT_EQ(teksts(d, "QRLabel11"),
              "'_____'g. _______________________ pamatojoties uz SIA Zovade__________________ '_____'g. "
              "___________________");
    // the printed page: title, a goods line with its cut article, the totals and the result lines
    const QString pdf = dir.file(QStringLiteral("salidz.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    const QString text = pdfTeksts(pdf);
    for (const char* t :
         {"INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU NR.INV-2", "M-123456789012345678 Maize",
          "Ūdens 0,5 l gab 1.000 9.00 9.00 10.000 10.00", "17.000 25.80 20.000 31.00 0.000 0.00 3.000 5.20",
          "Daudzums - 3.000", "Summa - 5.200", "Komisijas priekšsēdētājs"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    d = sagatavot(forma, {4, false, false, false, false, "NAV"});
    EXPECT_EQ(d.pages.size(), 0);
    QStringList kolonnas;
    EXPECT_TRUE(lapa("InvSalidzinAkts.XLSX", &kolonnas).isEmpty());
    EXPECT_EQ(kolonnas.size(), 16);
    EXPECT_EQ(forma->QuickRep1.title,
              "INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU (Pēd.Iepirkuma cenās ar PVN)");
    // three runs, the PDF one among them, each with its rows
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                        "PIEZIMES = 'PrInvSalidzAkts' AND NUMURS STARTING WITH 'h='"),
              3);
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                        "PIEZIMES = 'PrInvSalidzAkts INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO "
                                        "PĀRSKATU'"),
              3);
}

// An act stored without a number: the acts without one dated in the period are reported.
TEST_F(SalidzTests, ActWithoutNumberByPeriod) {
    saglabat(
        QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (%1, '28.03.2024', 'F')")
            .arg(nodala));
    const qint64 a = db::scalar<qint64>(z.conn(), "SELECT MAX(ISN) FROM O_PRATL_PAV");
    {
        db::SaveScope save(z.conn());
        rindaAkta(a, udens, 7, 1, 1.00, 0.40, 0, 0);
        save.commit();
    }
    const rep::Document d = sagatavot(forma, {0, false, false, false, false, ""});
    EXPECT_EQ(teksts(d, "PRECE"), "Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "GramatvDaudzums"), "10.000");
    EXPECT_EQ(teksts(d, "MazakDaudz"), "3.000");
    forma->UzstaditPeriodu(QDate(2024, 3, 29), marts31);
    EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "PRECE"), "");
}

// The act by storage places: one row per place and agent, each with the whole book quantity; a line
// without a place or an agent is left out; quantities only.
TEST_F(SalidzTests, ByStoragePlaces) {
    TPrInvSalidz3D vietas(z.conn());
    vietas.Zinas = &zinas;
    TPrInvSalidz3D* f = &vietas;
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    rep::Document d = sagatavot(f, {0});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_salidz_3d.dump"));
    EXPECT_EQ(teksts(d, "TitleTXT"),
              "INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU 3D NR.INV-2 datums :31.03.2024");
    EXPECT_EQ(teksts(d, "SEKCIJA"), "1|2");
    EXPECT_EQ(teksts(d, "AGENTS"), "Pēteris|Pēteris");
    EXPECT_EQ(teksts(d, "FAKT_DAUDZUMS"), "4.00|5.00");
    EXPECT_EQ(teksts(d, "GramatvDaudzums"), "10.000|10.000");
    EXPECT_EQ(teksts(d, "MazakDaudz"), "6.000|5.000");
    EXPECT_EQ(teksts(d, "QRExpr4"), "20.000");
    EXPECT_EQ(teksts(d, "QRLabel34"), "Daudzums - 11.000");
    QStringList kolonnas;
    const QVector<QVector<QVariant>> r = lapa("InvSalidzAkts3D.XLSX", &kolonnas);
    EXPECT_EQ(kolonnas.size(), 23);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][9], QVariant(QDate(2024, 3, 31))); // a date cell
    EXPECT_EQ(r[1][22].toString(), "Pēteris");
    // purchase prices: the book quantity from the previous act, a counted 0 leaves the price empty
    saglabat(
        QStringLiteral("UPDATE O_PRATL_PRC SET DAUDZUMS = 0 WHERE IS3DVIETA = %1 AND ISPRATLPAV IN (SELECT "
                       "ISN FROM O_PRATL_PAV WHERE NR_PAVADZ = 'INV-2')")
            .arg(vietaB));
    d = sagatavot(f, {1});
    EXPECT_EQ(teksts(d, "Cena"), "0.400|");
    EXPECT_EQ(teksts(d, "GramatvDaudzums"), "10.000|10.000");
    EXPECT_EQ(teksts(d, "MazakDaudz"), "6.000|10.000");
    d = sagatavot(f, {1, true});
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    // a place without an agent is left out
    saglabat(QStringLiteral("UPDATE O_PRATL_PRC SET ISAGENTS = NULL WHERE IS3DVIETA = %1").arg(vietaB));
    EXPECT_EQ(teksts(sagatavot(f, {0}), "SEKCIJA"), "1");
}

// A user barred from purchase prices gets the message and no preview for kinds 1 to 5; sale prices
// open the preview.
TEST_F(SalidzTests, BarredUserAndPreview) {
    z.dati.NERADITIEPCENU = true;
    ui::ScriptedModal modal;
    TPrInvSalidz3D vietas(z.conn());
    vietas.Zinas = &zinas;
    for (TPrInvSalidzAtskaite* f : std::initializer_list<TPrInvSalidzAtskaite*>{forma, &vietas})
        for (const int veids : {1, 2, 3, 4, 5}) {
            zinas.clear();
            f->UzstaditOpciju(QStringLiteral("CenuTips"), veids);
            testlib::sesijai(*f).Skatit(nullptr);
            EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"})
                << veids;
        }
    EXPECT_TRUE(modal.ran.isEmpty());
    forma->UzstaditOpciju(QStringLiteral("CenuTips"), 0);
    forma->UzstaditOpciju(QStringLiteral("AktaNr"), QStringLiteral("INV-2"));
    modal.answers.push_back([](QDialog&) { return 0; });
    zinas.clear();
    testlib::sesijai(*forma).Skatit(nullptr);
    EXPECT_EQ(modal.ran, QStringList{"ReportPreview"});
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
}

// The act is found by its number (or its period) through an index, the goods by key.
TEST_F(SalidzTests, PlansFindTheActByIndex) {
    for (const char* akts : {"INV-2", ""}) {
        sagatavot(forma, {0, false, false, false, false, akts});
        db::Query q(z.conn(), forma->Vaicajums());
        const QString plans = q.plan();
        EXPECT_FALSE(plans.contains(QStringLiteral("O_PRATL_PAV NATURAL"))) << plans.toStdString();
        EXPECT_FALSE(plans.contains(QStringLiteral("N_KLPREC NATURAL"))) << plans.toStdString();
    }
    // the book rows and the period's sales: every branch from its header by date and department, its
    // lines by header key
    const QStringList visiem = {"O_PRECE_ISPAVADZ", "O_PRCOUT_ISPAVOUT", "O_ATGPRC_ISATGPAV",
                                "O_PARPRC_ISPARVPAV"};
    const struct {
        const char* nosaukums;
        QString sql;
        QStringList rindas;
    } vaicajumi[] = {{"since the previous act", InvSalidzinasana::IepSummuSql(), visiem},
                     {"summary, average prices", InvSalidzinasana::KopsavilkumaSummuSql(1), visiem},
                     {"summary, new purchase price", InvSalidzinasana::KopsavilkumaSummuSql(5), visiem},
                     {"the act day", InvSalidzinasana::DienasApgrozijumaSql(), visiem},
                     {"sales of the period", InvSalidzinasana::RealizacijuSql(2), {"O_PRCOUT_ISPAVOUT"}}};
    for (const auto& v : vaicajumi) {
        db::Query q(z.conn(), v.sql);
        const QString plans = q.plan();
        EXPECT_FALSE(plans.contains(QStringLiteral("NATURAL"))) << v.nosaukums << ": " << plans.toStdString();
        for (const QString& r : v.rindas)
            EXPECT_TRUE(plans.contains(r)) << v.nosaukums << ": " << plans.toStdString();
    }
}

} // namespace
