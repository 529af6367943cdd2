#include "sesija/Cenas.h"
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "common/output/Excelexport.h"
#include "common/stock/Cenas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Beyond the report fixture: a goods group, two agents, a buyer whose name holds ";", a second buyer
// named like the fixture's "SIA Pircējs", a waybill without an approval flag, a structural unit, a
// February sale, a buyer who only returned goods and a return to a supplier (which never counts).
class KlientuFailiTests : public AtskZovadeTests {
protected:
    void SetUp() override {
        AtskZovadeTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope s(z.conn());
        const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        agentsA = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents A') RETURNING ISN");
        agentsB = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Bēta') RETURNING ISN");
        semikols = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Kļava; Ko') RETURNING ISN");
        vardabralis = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN");
        atgriezejs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Atgriezējs') RETURNING ISN");
        exec("INSERT INTO N_KL_STRV (ISN, GNOS) VALUES (4, 'Filiāle')");
        agents(pzApstiprinata, agentsA);
        agents(pzNeapstiprinata, agentsB);

        const qint64 bezKaroga = pavadzime("20.03.2024", nodala, vardabralis, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISN = %1").arg(bezKaroga));
        rinda(bezKaroga, maize, 1, 3.00, 1.50);
        exec(QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = -10 WHERE ISPAVOUT = %1").arg(bezKaroga));
        agents(bezKaroga, agentsA);

        const qint64 filiale = pavadzime("25.03.2024", nodala, klients, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = 4 WHERE ISN = %1").arg(filiale));
        rinda(filiale, udens, 2, 1.00, 0.60);
        agents(filiale, agentsA);

        const qint64 semi = pavadzime("21.03.2024", nodala, semikols, "F");
        rinda(semi, udens, 3, 1.10, 0.60);
        // a sale and its correction: 0 in all
        rinda(semi, maize, 1, 2.00, 1.20);
        rinda(semi, maize, -1, 2.00, 1.20);
        agents(semi, agentsB);
        const qint64 feb = pavadzime("20.02.2024", nodala, semikols, "F");
        rinda(feb, udens, 10, 1.00, 0.50);

        const qint64 atg =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('14.03.2024', 'A-2', %1, %2, 2) RETURNING ISN")
                    .arg(atgriezejs)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, PIECENOJ) "
                            "VALUES (%1, %2, 2, 1.00, 0.60, 0)")
                 .arg(atg)
                 .arg(udens));
        const qint64 piegadatajam =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('14.03.2024', 'A-3', %1, %2, 1) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, PIECENOJ) "
                            "VALUES (%1, %2, 7, 1.00, 0.60, 0)")
                 .arg(piegadatajam)
                 .arg(udens));
        exec("UPDATE O_ATGPRC SET PIECENOJ = 0 WHERE PIECENOJ IS NULL");
        s.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        core::setDecimalSeparator(QLatin1Char('.'));
        AtskZovadeTests::TearDown();
    }
    void agents(qint64 pz, qint64 ag) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1 WHERE ISN = %2").arg(ag).arg(pz));
    }
    KlientuFailuPieprasijums pieprasijums(QDate no, QDate lidz, int apstiprinasana = 0) {
        KlientuFailuPieprasijums p;
        p.no = no;
        p.lidz = lidz;
        p.apstiprinasana = apstiprinasana;
        return p;
    }
    QString fails(const QString& nosaukums) { return HubaFailaTeksts(tmp.file(nosaukums)); }
    qint64 agentsA = 0, agentsB = 0, semikols = 0, vardabralis = 0, atgriezejs = 0;
};

// Goods against clients for the fixture, for each approval choice, and the agents file beside them.
TEST_F(KlientuFailiTests, SalesByGoodsAndClientsFiles) {
    const struct {
        int apstiprinasana;
        const char* golden;
    } gadijumi[] = {{0, "visas"}, {1, "apstiprinatas"}, {2, "neapstiprinatas"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.golden);
        const auto p = pieprasijums(marts1, marts31, g.apstiprinasana);
        const KlientuFailuRezultats r = RealizParPrecKlientCSV(z.conn(), p);
        EXPECT_EQ(r.zinojums,
                  QStringLiteral(
                      "Atskaite izveidota failā RealizPreceKlients.CSV un RealizPreceKlientsLumbrek.CSV"));
        EXPECT_EQ(r.faili, QStringList({tmp.file(QStringLiteral("RealizPreceKlients.CSV")),
                                        tmp.file(QStringLiteral("RealizPreceKlientsLumbrek.CSV"))}));
        const QString dir =
            QStringLiteral("tests/reports/atskzovade/golden/realiz_") + QString::fromLatin1(g.golden);
        EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("RealizPreceKlients.CSV")),
                                           dir + QStringLiteral("_klients.csv")));
        EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("RealizPreceKlientsLumbrek.CSV")),
                                           dir + QStringLiteral("_lumbrek.csv")));
        const KlientuFailuRezultats r2 = RealizParPrecKlientCSV2(z.conn(), p);
        EXPECT_EQ(r2.zinojums, QStringLiteral("Atskaite izveidota failā ") +
                                   tmp.file(QStringLiteral("RealizPreceKlientsAgents.CSV")));
        EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("RealizPreceKlientsAgents.CSV")),
                                           dir + QStringLiteral("_agenti.csv")));
    }
}

// The selection reaches both places of the sales query: the goods' extra group on the goods card, the
// client on the waybills, and both at once; each keeps only its goods lines and client columns.
TEST_F(KlientuFailiTests, SelectionOnGoodsAndOnClients) {
    const db::Condition maizes =
        db::Condition().add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), db::Op::Equal, {7});
    const db::Condition semikolam =
        db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {semikols});
    const struct {
        const char* nosaukums;
        db::Condition preces, klienti;
        const char* lumbrek;
        const char* navAgentos; // in no table of the agents file
    } gadijumi[] = {
        {"the bread's group",
         maizes,
         {},
         ";;\"Kļava; Ko\";SIA Piegādātājs;SIA Pircējs;SIA Pircējs;Kopā daudzums\n"
         "M-1;Maize;0.000;2.000;4.000;1.000;7.000;\n",
         "Ūdens"},
        {"one client",
         {},
         semikolam,
         ";;\"Kļava; Ko\";Kopā daudzums\nA-1;Ūdens 0,5 l;3.000;3.000;\nM-1;Maize;0.000;0.000;\n",
         "SIA P"},
        {"both", maizes, semikolam, ";;\"Kļava; Ko\";Kopā daudzums\nM-1;Maize;0.000;0.000;\n", "Ūdens"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        auto p = pieprasijums(marts1, marts31);
        p.papild3 = g.preces;
        p.klienti = g.klienti;
        RealizParPrecKlientCSV(z.conn(), p);
        EXPECT_EQ(fails(QStringLiteral("RealizPreceKlientsLumbrek.CSV")), QString::fromUtf8(g.lumbrek));
        RealizParPrecKlientCSV2(z.conn(), p);
        const QString agenti = fails(QStringLiteral("RealizPreceKlientsAgents.CSV"));
        EXPECT_TRUE(agenti.contains(QStringLiteral("Maize"))) << agenti.toStdString();
        EXPECT_FALSE(agenti.contains(QString::fromUtf8(g.navAgentos))) << agenti.toStdString();
    }
}

// A stop while the goods lines are being written leaves the files of the last run as they were, with
// nothing beside them.
TEST_F(KlientuFailiTests, AStopWhileWritingKeepsTheLastFiles) {
    struct ApturRakstot : ui::RecordingProgress {
        bool cancelled() const override { return lines.join(u'|').contains(QStringLiteral("Rakstu fail")); }
    };
    const auto p = pieprasijums(marts1, marts31);
    RealizParPrecKlientCSV(z.conn(), p);
    RealizParPrecKlientCSV2(z.conn(), p);
    const QStringList vardi{QStringLiteral("RealizPreceKlients.CSV"),
                            QStringLiteral("RealizPreceKlientsLumbrek.CSV"),
                            QStringLiteral("RealizPreceKlientsAgents.CSV")};
    QStringList pirms;
    for (const QString& v : vardi)
        pirms << fails(v);
    const QStringList mape = QDir(tmp.path()).entryList(QDir::Files);
    ApturRakstot stop;
    EXPECT_THROW(RealizParPrecKlientCSV(z.conn(), p, stop), core::Cancelled);
    ApturRakstot stop2;
    EXPECT_THROW(RealizParPrecKlientCSV2(z.conn(), p, stop2), core::Cancelled);
    for (int i = 0; i < vardi.size(); ++i)
        EXPECT_EQ(fails(vardi[i]), pirms[i]) << vardi[i].toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), mape);
}

// A period without sales: the headers alone, and an empty agents file.
TEST_F(KlientuFailiTests, EmptyPeriodWritesHeadersOnly) {
    const auto p = pieprasijums(QDate(2020, 1, 1), QDate(2020, 1, 31));
    RealizParPrecKlientCSV(z.conn(), p);
    RealizParPrecKlientCSV2(z.conn(), p);
    EXPECT_EQ(fails(QStringLiteral("RealizPreceKlients.CSV")),
              QStringLiteral(";;Kopā summa;Kopā daudzums\n"));
    EXPECT_EQ(fails(QStringLiteral("RealizPreceKlientsLumbrek.CSV")), QStringLiteral(";;Kopā daudzums\n"));
    EXPECT_EQ(fails(QStringLiteral("RealizPreceKlientsAgents.CSV")), QString());

    BrutPelnaKlientiPaMenesiemCSV(z.conn(), p);
    EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("BruttoPelnaKlientiMenesi.CSV")),
                                       "tests/reports/atskzovade/golden/bruto_menesi_tukss.csv"));
}

// More than 1000 clients all get their columns, in name order; the decimal separator is the program's.
TEST_F(KlientuFailiTests, ClientTableGrowsPastAThousand) {
    {
        db::SaveScope s(z.conn());
        const qint64 pz = pavadzime("05.03.2024", nodala, klients, "F");
        db::Query kl(z.conn(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:G) RETURNING ISN"));
        db::Query pzq(z.conn(), QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                                               "VALUES ('06.03.2024', 'M', :K, :N) RETURNING ISN"));
        for (int i = 0; i < 1100; ++i) {
            kl.setParam(u"G", QStringLiteral("Z%1").arg(i, 4, 10, QLatin1Char('0')));
            kl.open();
            const qint64 k = kl.field(0).asInt64();
            kl.close();
            pzq.setParam(u"K", k);
            pzq.setParam(u"N", nodala);
            pzq.open();
            const qint64 p = pzq.field(0).asInt64();
            pzq.close();
            rinda(p, udens, 0.5, 1.00, 0.60);
        }
        rinda(pz, udens, 1, 1.00, 0.60);
        s.commit();
    }
    core::setDecimalSeparator(QLatin1Char(','));
    RealizParPrecKlientCSV(z.conn(), pieprasijums(marts1, marts31));
    const QStringList l = fails(QStringLiteral("RealizPreceKlientsLumbrek.CSV")).split(QLatin1Char('\n'));
    const QStringList galva = l[0].split(QLatin1Char(';'));
    ASSERT_EQ(galva.size(), 2 + 1100 + 5 + 1);        // the ";" inside "Kļava; Ko" adds a piece to the split
    EXPECT_EQ(galva[2 + 5], QStringLiteral("Z0000")); // after four clients, one of them split
    EXPECT_EQ(galva.last(), QStringLiteral("Kopā daudzums"));
    const QStringList udensRinda = l[1].split(QLatin1Char(';'));
    EXPECT_EQ(udensRinda[0], QStringLiteral("A-1"));
    EXPECT_EQ(udensRinda[2 + 4 + 1099], QStringLiteral("0,500"));
}

// Gross profit by clients and months: returns counted or not, over February and March.
TEST_F(KlientuFailiTests, GrossProfitByClientsAndMonths) {
    const struct {
        bool atgriesana;
        int apstiprinasana;
        const char* golden;
    } gadijumi[] = {{true, 0, "ar_atgriesanu"}, {false, 1, "apstiprinatas"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.golden);
        auto p = pieprasijums(QDate(2024, 2, 1), marts31, g.apstiprinasana);
        p.atgriesana = g.atgriesana;
        p.nodaluTeksts = QStringLiteral("Noliktava");
        const KlientuFailuRezultats r = BrutPelnaKlientiPaMenesiemCSV(z.conn(), p);
        EXPECT_EQ(r.zinojums, QStringLiteral("Izveidotais fails saglabāts ") +
                                  tmp.file(QStringLiteral("BruttoPelnaKlientiMenesi.CSV")));
        EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("BruttoPelnaKlientiMenesi.CSV")),
                                           QStringLiteral("tests/reports/atskzovade/golden/bruto_menesi_") +
                                               QString::fromLatin1(g.golden) + QStringLiteral(".csv")));
    }
}

// A period over the new year adds up equal month numbers and spans the smallest to the largest.
TEST_F(KlientuFailiTests, MonthsAcrossTheNewYearGoByNumber) {
    {
        db::SaveScope s(z.conn());
        rinda(pavadzime("20.11.2023", nodala, klients, "F"), udens, 1, 1.00, 0.50);
        rinda(pavadzime("10.01.2024", nodala, klients, "F"), udens, 1, 1.00, 0.50);
        rinda(pavadzime("10.12.2023", nodala, klients, "F"), udens, 1, 1.00, 0.50);
        rinda(pavadzime("20.02.2023", nodala, klients, "F"), udens, 100, 1.00, 0.50); // outside
        s.commit();
    }
    BrutPelnaKlientiPaMenesiemCSV(z.conn(), pieprasijums(QDate(2023, 11, 15), QDate(2024, 2, 15)));
    const QStringList l = fails(QStringLiteral("BruttoPelnaKlientiMenesi.CSV")).split(QLatin1Char('\n'));
    const QStringList galva = l[12].split(QLatin1Char(';'));
    ASSERT_EQ(galva.size(), 2 + 5 * 13 + 1);
    EXPECT_EQ(galva[2], QStringLiteral("Janvāris"));
    EXPECT_EQ(galva[2 + 5 * 11], QStringLiteral("Decembris"));
    EXPECT_EQ(galva[2 + 5 * 12], QStringLiteral("Kopā visiem mēnešiem"));
}

// Refusals for a user who may not see purchase prices, by file and cost basis; no file is written.
TEST_F(KlientuFailiTests, RightsRefusals) {
    const QString zina = QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!");
    const struct {
        BrutoFails fails;
        bool neradit;
        int pamats;
        bool atteikts;
    } gadijumi[] = {
        {BrutoFails::KlientiMenesi, false, 0, false},  {BrutoFails::KlientiMenesi, true, 0, true},
        {BrutoFails::KlientiMenesi, true, 5, true},    {BrutoFails::KlientiMenesi, true, 17, true},
        {BrutoFails::PrecesGrupas, false, -1, false},  {BrutoFails::PrecesGrupas, true, -1, true},
        {BrutoFails::PrecesGrupas, true, 0, true},     {BrutoFails::PrecesGrupas, true, 5, false},
        {BrutoFails::PrecesGrupas, true, 17, false},   {BrutoFails::NodalasAtlikumi, false, 0, false},
        {BrutoFails::NodalasAtlikumi, true, -1, true}, {BrutoFails::NodalasAtlikumi, true, 5, true},
        {BrutoFails::NodalasAtlikumi, true, 17, true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(int(g.fails) * 100 + g.pamats + (g.neradit ? 1000 : 0));
        EXPECT_EQ(BrutoTiesibuAtteikums(g.fails, g.neradit, g.pamats), g.atteikts ? zina : QString());
    }
    auto p = pieprasijums(marts1, marts31);
    p.neraditIepCenu = true;
    p.izmaksuPamats = 3;
    const KlientuFailuRezultats r = BrutPelnaKlientiPaMenesiemCSV(z.conn(), p);
    EXPECT_EQ(r.atteikums, zina);
    EXPECT_TRUE(r.faili.isEmpty());
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("BruttoPelnaKlientiMenesi.CSV"))));
}

// The code page is a setting, written as 1257 when missing; 65001 writes UTF-8.
TEST_F(KlientuFailiTests, CodePageSetting) {
    EXPECT_EQ(CsvKodaLapa(), 1257);
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Setup"), false));
        EXPECT_EQ(r.readInteger(QStringLiteral("CSVKodaLapa")), 1257);
        r.writeInteger(QStringLiteral("CSVKodaLapa"), 65001);
    }
    RealizParPrecKlientCSV(z.conn(), pieprasijums(QDate(2020, 1, 1), QDate(2020, 1, 31)));
    QFile f(tmp.file(QStringLiteral("RealizPreceKlients.CSV")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral(";;Kopā summa;Kopā daudzums\r\n").toUtf8());
}

// A file that cannot be written is an error, never a success message.
TEST_F(KlientuFailiTests, UnwritableFolderFails) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("nav/tadas/mapes"));
    EXPECT_THROW(RealizParPrecKlientCSV(z.conn(), pieprasijums(marts1, marts31)), core::Error);
}

// The period queries read the waybills of the period through an index.
TEST_F(KlientuFailiTests, PeriodQueriesReadThroughIndexes) {
    auto p = pieprasijums(marts1, marts31, 1);
    p.atgriesana = true;
    for (const QString& sql : KlientuFailuVaicajumi(p)) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        SCOPED_TRACE(plans.toStdString());
        EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT INDEX")));
        for (const char* tabula :
             {"O_PAVOUT NATURAL", "O_PRCOUT NATURAL", "O_ATGPAV NATURAL", "O_ATGPRC NATURAL"})
            EXPECT_FALSE(plans.contains(QLatin1String(tabula)));
    }
}

// The workbooks' data beyond the files': a supplier each for the water and the bread, a category over the
// goods group, a second department named like the shop, sale prices 1 and 5, net prices and current balances
// (one of an item without sales, whose prices come from its last receipt and its sale price 1).
class BrutoDarbgramatuTests : public KlientuFailiTests {
protected:
    void SetUp() override {
        KlientuFailiTests::SetUp();
        db::SaveScope s(z.conn());
        const qint64 kategorija =
            ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Kategorija A', 0) RETURNING ISN");
        exec(QStringLiteral("UPDATE N_PRGRUP SET ISPARENT = %1 WHERE GNOS = 'Pārtika'").arg(kategorija));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN = %2").arg(klients).arg(udens));
        // a second supplier, so that the summary sheets' rows differ in their relative profit per article
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN = %2").arg(pircejs).arg(maize));
        exec("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA1 = 2.42, PARDCENA5 = 1.21, NET_CENA = 0.55");
        otrs = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals Cēsis') RETURNING ISN");
        const qint64 pz = pavadzime("22.03.2024", otrs, pircejs, "F");
        rinda(pz, maize, 3, 2.00, 1.00);
        for (const auto& [prece, nod, atl] : {std::tuple{udens, nodala, 10.0},
                                              {maize, veikals, 3.0},
                                              {maize, otrs, 1.0},
                                              {koks, nodala, 4.0}})
            exec(QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, "
                                "%2, 'F', %3)")
                     .arg(prece)
                     .arg(nod)
                     .arg(atl));
        sanemsana("01.03.2024", koks, 2, 7.50);
        s.commit();
    }
    static QString izdruka(const QString& cels) { return HubaDarbgramata(cels); }
    qint64 otrs = 0;
};

// Cost bases none, 0, 5 and 17 over March: the five sheets and the CSV file, two same-named departments
// each with their own columns, the Top shares and the relative profit per article.
TEST_F(BrutoDarbgramatuTests, GoodsGroupsAndSuppliersWorkbook) {
    ui::RecordingProgress gaita;
    for (int pamats : {-1, 0, 5, 17}) {
        SCOPED_TRACE(pamats);
        auto p = pieprasijums(marts1, marts31);
        p.izmaksuPamats = pamats;
        gaita = {};
        const KlientuFailuRezultats r = BrutPelnaVirselXLS(z.conn(), p, gaita);
        EXPECT_EQ(r.zinojums, QStringLiteral("Fails BrutoPelnaPreceGrupasPiegadat.XLSX un "
                                             "BrutoPelnaPreceGrupasPiegadat.CSV izveidots !!!"));
        const QString vards = QStringLiteral("tests/reports/atskzovade/golden/bruto_preces_%1")
                                  .arg(pamats < 0 ? QStringLiteral("nav") : QString::number(pamats));
        EXPECT_TRUE(
            testlib::matchesGolden(izdruka(tmp.file(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.XLSX"))),
                                   vards + QStringLiteral(".dump")));
        EXPECT_TRUE(testlib::matchesGolden(fails(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.CSV")),
                                           vards + QStringLiteral(".csv")));
    }
    EXPECT_EQ(gaita.lines.first(), QStringLiteral("gatavoju šķirkli 'KOPĀ' - Atveru..."));
    EXPECT_EQ(gaita.lines.last(),
              QStringLiteral("Atskaite sagatavota failā BrutoPelnaPreceGrupasPiegadat.XLSX"));
}

// A period without sales: one empty line on "Kopā" and in the CSV file, the totals lines elsewhere.
TEST_F(BrutoDarbgramatuTests, GoodsGroupsWorkbookOfAnEmptyPeriod) {
    BrutPelnaVirselXLS(z.conn(), pieprasijums(QDate(2020, 1, 1), QDate(2020, 1, 31)));
    EXPECT_TRUE(
        testlib::matchesGolden(izdruka(tmp.file(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.XLSX"))),
                               "tests/reports/atskzovade/golden/bruto_preces_tukss.dump"));
    EXPECT_TRUE(fails(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.CSV"))
                    .endsWith(QStringLiteral(";;;;0;0;0;0;0\n")));
}

// Balances and sales by departments: same-named departments apart, an item without sales priced from
// its last receipt, the totals; and with no balance rows one line of zeros.
TEST_F(BrutoDarbgramatuTests, DepartmentsWithBalancesWorkbook) {
    {
        // a transfer into the warehouse after the receipt: its price is the last purchase price
        db::SaveScope s(z.conn());
        const qint64 pv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) "
                               "VALUES ('05.03.2024', %1, %2, 'F') RETURNING ISN")
                    .arg(otrs)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 9)")
                 .arg(pv)
                 .arg(koks));
        s.commit();
    }
    ASSERT_EQ(PedejaIepirkumaCena(z.dati, int(koks), int(nodala), QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                  QStringLiteral("CENA"), QDate::currentDate()),
              9.0);
    ui::RecordingProgress gaita;
    const KlientuFailuRezultats r = BrutPelnaKestrovaXLSX(z.conn(), pieprasijums(marts1, marts31), gaita);
    EXPECT_EQ(r.zinojums, QStringLiteral("Fails BrutoPelnaNodalasAtlikumi.XLSX izveidots !!!"));
    EXPECT_TRUE(testlib::matchesGolden(izdruka(tmp.file(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX"))),
                                       "tests/reports/atskzovade/golden/bruto_nodalas.dump"));
    // the counter line is replaced as the rows go by
    EXPECT_EQ(gaita.lines.front(), QStringLiteral("4 no 4"));
    EXPECT_EQ(gaita.steps, 4);

    saglabat(QStringLiteral("DELETE FROM O_TEKATLIK"));
    BrutPelnaKestrovaXLSX(z.conn(), pieprasijums(marts1, marts31));
    EXPECT_TRUE(testlib::matchesGolden(izdruka(tmp.file(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX"))),
                                       "tests/reports/atskzovade/golden/bruto_nodalas_tukss.dump"));
}

// The workbooks' period queries read the waybills through an index.
TEST_F(BrutoDarbgramatuTests, WorkbookQueriesReadThroughIndexes) {
    auto p = pieprasijums(marts1, marts31);
    p.klGrupas = db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::In, {1, 2});
    for (const QString& sql : BrutoDarbgramatuVaicajumi(p)) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        SCOPED_TRACE(plans.toStdString());
        for (const char* tabula : {"O_PAVOUT NATURAL", "O_PRCOUT NATURAL", "O_ATGPAV NATURAL",
                                   "O_PARPAV NATURAL", "O_PAVADZ NATURAL", "O_PRATL_PAV NATURAL"})
            EXPECT_FALSE(plans.contains(QLatin1String(tabula)));
    }
}

// What a hub button runs: the refusal or the message shown, the steps and the file's name in the status bar.
TEST_F(BrutoDarbgramatuTests, HubButtonRunsAndTells) {
    QStatusBar statuss;
    const auto p = pieprasijums(marts1, marts31);
    TAtlaseAtsk atlase(nullptr, z.conn(), z.dati.LietotajaDati());
    RaditKlientuFailu(testlib::PieslegtaSesija(), KlientuFailuVeids::RealizPreceKlients, p, atlase, &statuss);
    EXPECT_EQ(
        klerks.shown(),
        QStringList{"Atskaite izveidota failā RealizPreceKlients.CSV un RealizPreceKlientsLumbrek.CSV"});
    klerks.clearShown();
    RaditKlientuFailu(testlib::PieslegtaSesija(), KlientuFailuVeids::BruttoKlientiMenesi, p, atlase,
                      &statuss);
    const QString zina = QStringLiteral("Izveidotais fails saglabāts ") +
                         tmp.file(QStringLiteral("BruttoPelnaKlientiMenesi.CSV"));
    EXPECT_EQ(klerks.shown(), QStringList{zina});
    EXPECT_EQ(statuss.currentMessage(), zina);
    klerks.clearShown();
    RaditKlientuFailu(testlib::PieslegtaSesija(), KlientuFailuVeids::BrutoPreces, p, atlase, &statuss);
    EXPECT_EQ(statuss.currentMessage(),
              QStringLiteral("Atskaite sagatavota failā BrutoPelnaPreceGrupasPiegadat.XLSX"));

    z.dati.NERADITIEPCENU = true;
    klerks.clearShown();
    QFile::remove(tmp.file(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX")));
    RaditKlientuFailu(testlib::PieslegtaSesija(), KlientuFailuVeids::BrutoNodalas, p, atlase, &statuss);
    z.dati.NERADITIEPCENU = false;
    EXPECT_EQ(klerks.shown(), QStringList{"Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"});
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX"))));
}

// The sales tab's kinds 9 and 14 hand the report its selection, period and approval, then preview it.
TEST_F(KlientuFailiTests, SalesWithWeightHandedToItsForm) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    TAtlaseAtsk& atlase = *h->TabasAtlase(4);
    atlase.KlientsWhere = db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klients});
    atlase.KlientuTeksts = QStringLiteral("SIA Piegādātājs");
    for (const auto& [veids, forma] : {std::pair{9, 1}, {14, 2}}) {
        h->RealizPrecGrupAtskVeids->findChildren<QRadioButton*>().at(veids)->click();
        h->RealizPrecGrupApstiprin->setItemIndex(2);
        klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
        IerakstosaForma* f = this->forma(DrukasFormasVards("PrRealizDaudzSvarsSum"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->opcijas["AtskaitesVeids"].toInt(), forma);
        EXPECT_EQ(f->opcijas["Apstiprinasana"].toInt(), 2);
        EXPECT_EQ(f->nosacijumi["KlientuWhere"], atlase.KlientsWhere.text());
        EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Piegādātājs"));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
    }
    EXPECT_EQ(forma(DrukasFormasVards("PrRealizDaudzSvarsSum"))->skatits, 2);
}

// The hub's buttons write the files: the sales tab's goods-by-clients file and the gross-profit tab's
// clients-by-months file, each into the report folder with its message.
TEST_F(KlientuFailiTests, HubButtonsWriteTheFiles) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    h->RealizPrecGrupAtskVeids->findChildren<QRadioButton*>().at(11)->click();
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btAtskRealizParPrecem"));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("RealizPreceKlients.CSV"))));
    EXPECT_EQ(klerks.shown().size(), 1);

    h->Lappuses->setCurrentWidget(h->tabPiecenBruto);
    h->BruttoAtskVeids->findChildren<QRadioButton*>().at(11)->click();
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btAtskBrutto"));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("BruttoPelnaKlientiMenesi.CSV"))));
    EXPECT_TRUE(klerks.shown().join(u'|').contains(QStringLiteral("BruttoPelnaKlientiMenesi.CSV")))
        << klerks.shown().join(u'|').toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
