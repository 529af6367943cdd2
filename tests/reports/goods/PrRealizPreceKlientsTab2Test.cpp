#include "tests/reports/AtskaisuFixture.h"

#include "platform/db/Query.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>

namespace {

// March 2024 beyond the report fixture: agent A sells to "SIA Alfa" with two delivery addresses, one
// holding an apostrophe and a colon, and to "SIA Beta" with a NULL and an empty address; the waybill of
// an agent without a row in the agent table sells to "SIA Gamma". Alfa's sales carry structural units.
class KlientuTabulaTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        agentsA = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents A') RETURNING ISN");
        exec("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS) VALUES (31, NULL, 'Filiāle Ziemeļi')");
        exec("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS) VALUES (32, NULL, 'Filiāle Dienvidi')");
        alfa = klients("SIA Alfa", "A01");
        beta = klients("SIA Beta", "B02");
        gamma = klients("SIA Gamma", "G03");
        pardot(alfa, agentsA, "Rīga, Ostas 1", 31, udens, 3);
        pardot(alfa, agentsA, "O'Hara iela 2: vārti", 32, udens, 4);
        pardot(alfa, agentsA, "Rīga, Ostas 1", 31, maize, 1.5);
        pardot(beta, agentsA, nullptr, 0, udens, 2);
        pardot(beta, agentsA, "", 0, udens, 5);
        pardot(gamma, 999, nullptr, 0, koks, 7);
        save.commit();
        forma = new TPrRealizPreceKlientsTab2(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override { delete forma; }

    qint64 klients(const char* nos, const char* kods) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES (:G, :K) RETURNING ISN"));
        q.setParam(u"G", QString::fromUtf8(nos));
        q.setParam(u"K", QString::fromUtf8(kods));
        q.open();
        return q.field(u"ISN").asInt64();
    }
    void pardot(qint64 kl, qint64 agents, const char* adrese, int strv, qint64 prece, double daudzums) {
        const qint64 pz = pavadzime("20.03.2024", nodala, kl, "F");
        rinda(pz, prece, daudzums, 2.0, 1.0);
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = :A, ADRESEFREE = :ADR, ISKLSTRV = :S "
                                   "WHERE ISN = :ISN"));
        q.setParam(u"A", agents);
        q.setParam(u"ADR", adrese ? db::Value(QString::fromUtf8(adrese)) : db::Value());
        q.setParam(u"S", strv ? db::Value(strv) : db::Value());
        q.setParam(u"ISN", pz);
        q.exec();
    }
    void iestatit(std::initializer_list<std::pair<const char*, QVariant>> opcijas) {
        for (const auto& [n, v] : opcijas)
            forma->UzstaditOpciju(QString::fromLatin1(n), v);
    }
    QStringList virsraksti(int skaits) {
        QStringList r;
        for (int k = 1; k <= skaits; ++k)
            r << forma->QuickRep1.element(QStringLiteral("KlNos%1").arg(k))->caption;
        return r;
    }
    // Each printed goods line: its name, row total and the non-empty cells as "column=quantity".
    QStringList rindas(const rep::Document& d) {
        QStringList r;
        for (const rep::Page& p : d.pages)
            for (const rep::PlacedBand& b : p.bands) {
                if (b.name != QLatin1String("bndGrupasBeigas") && b.name != QLatin1String("QRBand4"))
                    continue;
                QString nos, kopa;
                QStringList sunas;
                for (const rep::Item& it : b.items) {
                    if (it.element == QLatin1String("ShGnos") || it.element == QLatin1String("QRLabelKopa"))
                        nos = it.text.trimmed();
                    else if (it.element == QLatin1String("shRindasSumma") ||
                             it.element == QLatin1String("shKopSumma"))
                        kopa = it.text;
                    else if (it.element.startsWith(QLatin1String("QRExpr")) && !it.text.isEmpty())
                        sunas << it.element.mid(7) + QLatin1Char('=') + it.text;
                }
                r << nos + QLatin1Char('|') + kopa + QLatin1Char('|') + sunas.join(QLatin1Char(' '));
            }
        return r;
    }

    TPrRealizPreceKlientsTab2* forma = nullptr;
    qint64 grupa = 0, agentsA = 0, alfa = 0, beta = 0, gamma = 0;
};

// The kinds of the hub on the same sales: columns, cells, totals and the title of each.
TEST_F(KlientuTabulaTests, ColumnsCellsAndTotalsPerKind) {
    const QString virsraksts =
        QStringLiteral("Realizācija par precēm klientu griezumā tabula, daudzuma izteiksmē");
    const struct {
        const char* vards;
        std::initializer_list<std::pair<const char*, QVariant>> opcijas;
        QStringList kolonnas;
        QStringList rindas;
        QString virsraksts;
    } gadijumi[] = {
        // without the agent split the unknown agent's sales count (the agent table is joined outer)
        {"bez aģenta",
         {{"AgentaISN", 0}},
         {"A01 SIA Alfa  ", "B02 SIA Beta  ", "G03 SIA Gamma  ", " SIA Piegādātājs  ", " SIA Pircējs  ", "-"},
         {"A-1 Ūdens 0,5 l|19.0|1=7 2=7 4=5", "K-1 Kokmateriāli|7.0|3=7", "M-1 Maize|7.5|1=1.5 4=2 5=4",
          "Kopā atskaitē :|33.5|1=8.5 2=7 3=7 4=7 5=4"},
         virsraksts + QStringLiteral(" bez aģenta 01.03.2024-31.03.2024")},
        {"aģents",
         {{"AgentaISN", agentsA}, {"KlientuSaraksts", QVariantList{alfa, beta}}},
         {"A01 SIA Alfa  ", "B02 SIA Beta  ", "-"},
         {"A-1 Ūdens 0,5 l|14.0|1=7 2=7", "M-1 Maize|1.5|1=1.5", "Kopā atskaitē :|15.5|1=8.5 2=7"},
         virsraksts + QStringLiteral(" 01.03.2024-31.03.2024")},
        // NULL and empty addresses are one column; the apostrophe and colon are bound like any text
        {"adreses",
         {{"AgentaISN", agentsA},
          {"AdresuDalijums", true},
          {"KlientuSaraksts", QVariantList{alfa, beta}},
          {"DalijumaSaraksts",
           QVariantList{QStringLiteral("O'Hara iela 2: vārti"), QStringLiteral("Rīga, Ostas 1")}}},
         {"A01 SIA Alfa O'Hara iela 2: vārti", "A01 SIA Alfa Rīga, Ostas 1", "B02 SIA Beta ", "-"},
         {"A-1 Ūdens 0,5 l|14.0|1=4 2=3 3=7", "M-1 Maize|1.5|2=1.5", "Kopā atskaitē :|15.5|1=4 2=4.5 3=7"},
         virsraksts + QStringLiteral(" ar adrešu dalījumu 01.03.2024-31.03.2024")},
        // the address split without addresses: only the waybills without one
        {"adreses bez saraksta",
         {{"AgentaISN", agentsA}, {"AdresuDalijums", true}},
         {"B02 SIA Beta ", "-"},
         {"A-1 Ūdens 0,5 l|7.0|1=7", "Kopā atskaitē :|7.0|1=7"},
         virsraksts + QStringLiteral(" ar adrešu dalījumu 01.03.2024-31.03.2024")},
        {"struktūrvienības",
         {{"StrukturvDalijums", true}, {"AdresuDalijums", true}, {"DalijumaSaraksts", QVariantList{32, 31}}},
         {"A01 SIA Alfa Filiāle Dienvidi", "A01 SIA Alfa Filiāle Ziemeļi", "-"},
         {"A-1 Ūdens 0,5 l|7.0|1=4 2=3", "M-1 Maize|1.5|2=1.5", "Kopā atskaitē :|8.5|1=4 2=4.5"},
         virsraksts + QStringLiteral(" ar struktūrvienību dalījumu 01.03.2024-31.03.2024")},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.vards);
        iestatit({{"AgentaISN", 0},
                  {"AdresuDalijums", false},
                  {"StrukturvDalijums", false},
                  {"KlientuSaraksts", QVariantList{}},
                  {"DalijumaSaraksts", QVariantList{}},
                  {"Apstiprinasana", 0}});
        iestatit(g.opcijas);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(forma->QuickRep1.title, g.virsraksts);
        EXPECT_EQ(virsraksti(int(g.kolonnas.size())), g.kolonnas);
        EXPECT_EQ(rindas(d), g.rindas);
        EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(QLatin1Char('\n')).toStdString();
        // nothing of a name or address is written into either query
        for (const QString& sql : {forma->KolonnuVaicajums(), forma->Vaicajums()}) {
            EXPECT_FALSE(sql.contains(QLatin1String("Ostas"))) << sql.toStdString();
            EXPECT_FALSE(sql.contains(QString::number(alfa) + QLatin1Char(','))) << sql.toStdString();
        }
    }
}

// Approval: all, approved (an empty or missing flag counts as approved), unapproved only.
TEST_F(KlientuTabulaTests, Approval) {
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISKLIENT = %1").arg(alfa));
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = '' WHERE ISKLIENT = %1").arg(beta));
    const struct {
        int apstiprinasana;
        const char* kopa;
    } gadijumi[] = {{0, "33.5"}, {1, "29.5"}, {2, "4.0"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.apstiprinasana);
        iestatit({{"Apstiprinasana", g.apstiprinasana}});
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "shKopSumma"), QStringList{QString::fromLatin1(g.kopa)});
    }
}

// More than 21 entries: the message, the first 21 get columns, and a goods item sold only beyond them
// prints a line of empty cells with the row total 0.0; with BezVirsrakstiem a table of several pages
// shows the client captions on its first page only.
TEST_F(KlientuTabulaTests, BeyondTheTwentyFirstAndHeadersOnTheFirstPage) {
    {
        db::SaveScope save(z.conn());
        for (int i = 1; i <= 22; ++i) {
            const QByteArray nos = QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
            const qint64 k = klients(nos.constData(), "");
            pardot(k, agentsA, nullptr, 0, i == 22 ? tara : udens, 1);
        }
        // enough goods for three pages
        for (int i = 0; i < 100; ++i) {
            const qint64 p =
                prece(QStringLiteral("Prece %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(),
                      QStringLiteral("P-%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "", "gab",
                      0, "F");
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(grupa).arg(p));
            pardot(alfa, agentsA, nullptr, 0, p, 1);
        }
        save.commit();
    }
    iestatit({{"AgentaISN", agentsA}, {"BezVirsrakstiem", true}});
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Klientu skaits pārsniedz 21 !!!")});
    EXPECT_EQ(forma->QuickRep1.element(QStringLiteral("KlNos21"))->caption, QStringLiteral(" Z19  "));
    const QStringList r = rindas(d);
    EXPECT_TRUE(r.contains(QStringLiteral("T-1 Depozīta pudele|0.0|")))
        << r.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(d.pages.size(), 3u);
    EXPECT_EQ(textsOf(d, "KlNos1").size(), 1);
    EXPECT_EQ(textsOf(d, "QRSysData3").size(), 1); // the title band once

    iestatit({{"BezVirsrakstiem", false}});
    zinas.clear();
    const rep::Document visas = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(visas, "KlNos1").size(), qsizetype(visas.pages.size()));
}

// The whole page of the agent kind, selection lines only for the conditions given.
TEST_F(KlientuTabulaTests, AgentPage) {
    forma->UzstaditNosacijumu(
        QStringLiteral("NodaluWhere"),
        db::Condition().add(QStringLiteral("O_PAVOUT.ISNODALA"), db::Op::Equal, {nodala}));
    forma->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Noliktava Rīga"));
    iestatit({{"AgentaISN", agentsA}});
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "NodaluAtlase"), QStringList{QStringLiteral("Noliktava Rīga")});
    EXPECT_TRUE(textsOf(d, "PrecuAtlase").isEmpty());
    EXPECT_EQ(textsOf(d, "QRDBTextAgents"), QStringList{QStringLiteral("Aģents A")});
    EXPECT_TRUE(testlib::matchesGolden(
        rep::dump(d), QStringLiteral("tests/reports/goods/golden/klientu_tabula_agents.dump")));

    // the PDF carries the captions, the cells and the totals as text
    const QString pdf = dir.file(QStringLiteral("tabula.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Realizācija par precēm klientu griezumā tabula", "Klienta nosaukums",
                          "Preču nosaukums", "A-1 Ūdens 0,5 l", "Kopā atskaitē :", "14.0", "Aģents A"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
}

// Both queries read the period's waybills through an index.
TEST_F(KlientuTabulaTests, PeriodQueriesReadThroughAnIndex) {
    iestatit({{"AgentaISN", agentsA}, {"KlientuSaraksts", QVariantList{alfa, beta}}});
    testlib::arSesiju(*forma).prepare();
    for (const QString& sql : {forma->KolonnuVaicajums(), forma->Vaicajums()}) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT INDEX"))) << plans.toStdString();
        EXPECT_FALSE(plans.contains(QLatin1String("O_PRCOUT NATURAL"))) << plans.toStdString();
    }
}

} // namespace
