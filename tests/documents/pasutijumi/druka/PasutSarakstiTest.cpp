/*
 * Runs four printed order lists over orders inserted by the tests and reads the element texts back
 * from the prepared document. dienasPasutijums supplies most of the orders; the tests then adjust
 * prices, flags or groups with direct updates, call saglabat and set the form's filters before
 * prepare. Besides the printed texts, the tests look at what a run leaves in the database, which
 * is the shipped flag, and at the rows the deviation report keeps in ReportSQL. Quantities are
 * mostly distinct, so a list of quantities shows which lines were taken and in what order.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/aprekini/KlprecInfo.h"

#include "documents/pasutijumi/druka/PrPasRavendoForm.h"
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"
#include "documents/pasutijumi/druka/PrPasutSarQuostelForm.h"
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"

namespace {

class PasutSarakstiTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
    // An order of the day for the client, with one line of the goods.
    qint64 dienasPasutijums(const char* datums, qint64 kl, const QString& nr, qint64 prece, double daudz) {
        // The delivery date is the same as the order date, so a filter on either date takes or
        // drops the order alike. The order starts with ATKR_FLAG 0, which the shipping checks
        // count from.
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, DAT_PIEGADE, NR_PAVADZ, "
                               "ISKLIENT, ISNODALA, ATKR_FLAG) VALUES (2, '%1', '%1', '%2', %3, %4, 0) "
                               "RETURNING ISN")
                    .arg(QLatin1String(datums), nr)
                    .arg(kl)
                    .arg(nodala));
        // The price is fixed at 2 with 21 % VAT; tests that need other prices update the line or
        // add lines of their own.
        rinda(p, prece, daudz, 2, 21);
        return p;
    }
    // Counts the flag value 1 alone; an order with ATKR_FLAG 2 is not included.
    int atkrauti() {
        return db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE ATKR_FLAG=1"));
    }
    // The name sorts before that of the fixture's own client although it is inserted later, so a
    // list ordered by client differs from one ordered by key.
    qint64 otrsKlients() {
        return ins("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('AS Alfa', 'K-7') RETURNING ISN");
    }
};

// The marked orders' list marks exactly its orders as shipped, and only after a run to a printer; the
// day list and a preview or an export mark nothing. 9 and 10 marked orders read the same way, by
// client, second name and article, with a quantity total per client.
TEST_F(PasutSarakstiTests, ListMarksShippedOnlyAfterPrinting) {
    const qint64 alfa = otrsKlients();
    // The second names run against the order of the articles: the water has article A-1 but B
    // here, the bread M-1 but A. A list sorted by article before the second name would therefore
    // come out differently.
    exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='B' WHERE ISN=%1").arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='A' WHERE ISN=%1").arg(maize));
    std::vector<qint64> p;
    // Even numbers go to the fixture's client and odd ones to the second; every third order, from
    // the first, is for bread and the others for water. The quantity is the index plus 1 and so
    // names the order in the lists below. The eleventh order alone falls on the next day.
    for (int i = 0; i < 11; ++i)
        p.push_back(dienasPasutijums(i < 10 ? "05.03.2024" : "06.03.2024", i % 2 ? alfa : klients,
                                     QString::number(100 + i), i % 3 ? udens : maize, i + 1));
    saglabat();
    TPrPasutSaraksts* f = pasutForma<TPrPasutSaraksts>();
    // The three orders are bread 1 and water 3 for the fixture's client and water 2 for the other,
    // hence the totals 2 and 4 with the second client first.
    f->Pasutijumi.assign(p.begin(), p.begin() + 3);
    f->AtzimetAtkrautus = true;
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "KLIENTS"), "AS Alfa|SIA Piegādātājs");
    EXPECT_EQ(teksts(d, "GNOS2"), "B|A|B");
    EXPECT_EQ(teksts(d, "KopaDaudzums"), "2.000|4.000");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_saraksts.dump"));
    // The export comes before the print on purpose: AtzimetAtkrautus is already on, so the count
    // of 0 shows that neither prepare nor an export sets the flag.
    f->QuickRep1.exportFile(dir.file(QStringLiteral("saraksts.pdf")));
    EXPECT_EQ(atkrauti(), 0);
    // The print goes to a file, so the run counts as printing while its page can still be read
    // back as text.
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("saraksts_druka.pdf"));
    f->QuickRep1.print();
    // the printed page reads as the list: receivers and their totals
    const QString t = pdfTeksts(dir.file(QStringLiteral("saraksts_druka.pdf")));
    for (const char* v : {"Saņēmējs :", "AS Alfa", "SIA Piegādātājs", "Kopā :", "4.000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v;
    // The comparison with p[2] relies on the keys rising in the order of insertion: the first
    // three orders must be marked and the other eight left at 0.
    for (qint64 isn : p)
        EXPECT_EQ(
            db::scalar<int>(z.conn(), QStringLiteral("SELECT ATKR_FLAG FROM O_PASPAV WHERE ISN=%1").arg(isn)),
            isn <= p[2] ? 1 : 0)
            << isn;

    // 9 and 10 orders: one statement, the same order of lines
    f->Pasutijumi.assign(p.begin(), p.begin() + 9);
    f->AtzimetAtkrautus = false;
    // The second client comes first with bread 4 and then water 2, 6, 8; the fixture's client
    // follows with bread 1, 7 and water 3, 5, 9.
    const QString devini = teksts(f->QuickRep1.prepare(), "DAUDZUMS");
    EXPECT_EQ(devini, "4.000|2.000|6.000|8.000|1.000|7.000|3.000|5.000|9.000");
    // The tenth order is bread 10 for the second client, so it goes in right after the 4 and the
    // other lines keep their places.
    f->Pasutijumi.assign(p.begin(), p.begin() + 10);
    EXPECT_EQ(teksts(f->QuickRep1.prepare(), "DAUDZUMS"),
              "4.000|10.000|2.000|6.000|8.000|1.000|7.000|3.000|5.000|9.000");

    // the day list: the register's condition on the date, and no marks
    exec("UPDATE O_PASPAV SET ATKR_FLAG=0");
    saglabat();
    // With no marked orders in the list, the condition set next decides which orders are printed.
    f->Pasutijumi.clear();
    f->Nosacijumi =
        db::Condition().add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Equal, {db::Value(QDate(2024, 3, 6))});
    EXPECT_EQ(teksts(f->QuickRep1.prepare(), "DAUDZUMS"), "11.000");
    f->QuickRep1.print();
    // The flags were set back to 0 before this run, so a mark made by it would show in the count.
    EXPECT_EQ(atkrauti(), 0);
}

// The day's orders with quantity and sum, numbered from 1; a day without orders prints no counter.
TEST_F(PasutSarakstiTests, DayListWithSums) {
    const qint64 alfa = otrsKlients();
    dienasPasutijums("05.03.2024", klients, QStringLiteral("7"), maize, 2);
    // This order comes to 3 x 2 x 1.21 = 7.26 plus 10 without VAT, 17.26 in all; the one before it
    // to 2 x 2 x 1.21 = 4.84. The third order is a day later and must stay out of the total of
    // 22.10.
    const qint64 b = dienasPasutijums("05.03.2024", alfa, QStringLiteral("8"), udens, 3);
    rinda(b, maize, 1, 10, 0);
    dienasPasutijums("06.03.2024", alfa, QStringLiteral("9"), udens, 5);
    saglabat();
    TPrPasutSarQuostel* f = pasutForma<TPrPasutSarQuostel>();
    f->QuickRep1.clock = drukasPulkstenis;
    f->Datums = QDate(2024, 3, 5);
    rep::Document d = f->QuickRep1.prepare();
    // The numbers follow the printed order by client, not the order numbers: order 8 is printed as
    // 1 and order 7 as 2.
    EXPECT_EQ(teksts(d, "NrPK"), "1|2");
    EXPECT_EQ(teksts(d, "KLIENTS"), "AS Alfa|SIA Piegādātājs");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "4.000|2.000");
    EXPECT_EQ(teksts(d, "KOPSUMMA"), "17.26|4.84");
    EXPECT_EQ(teksts(d, "KopaSumma"), "22.10");
    EXPECT_EQ(f->QuickRep1.title, "Pasūtījumu saraksts ar daudzumu un summām 05.03.2024");
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_sar_quostel.dump"));
    f->Datums = QDate(2024, 3, 7);
    d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "NrPK"), "<nav>");
}

// The goods-group list: periods, shipping state captions, and a manager list matched as whole
// entries (agent 1 is not agent 12).
TEST_F(PasutSarakstiTests, GroupListMatchesWholeManagerEntries) {
    // Each entry of MANAGER ends with a comma. Agent 1 must find this group alone, although the
    // digit 1 also begins the 12 in the other group's list.
    const qint64 g1 = ins("INSERT INTO N_PRGRUP (GNOS, MANAGER) VALUES ('Grupa 1', '1,') RETURNING ISN");
    const qint64 g12 =
        ins("INSERT INTO N_PRGRUP (GNOS, MANAGER) VALUES ('Grupa 12', '12,30,') RETURNING ISN");
    const int a1 = 1;
    // The agents need the exact keys 1 and 12, so the row is matched by ISN: an agent already
    // there is renamed and a missing one is added.
    exec("UPDATE OR INSERT INTO N_AGENTS (ISN, GNOS) VALUES (1, 'Aģents Viens') MATCHING (ISN)");
    exec("UPDATE OR INSERT INTO N_AGENTS (ISN, GNOS) VALUES (12, 'Aģents Divpadsmit') MATCHING (ISN)");
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1 WHERE ISN=%2").arg(g1).arg(maize));
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1 WHERE ISN=%2").arg(g12).arg(udens));
    dienasPasutijums("05.03.2024", klients, QStringLiteral("1"), maize, 1);
    const qint64 atkr = dienasPasutijums("06.03.2024", klients, QStringLiteral("2"), udens, 2);
    // This order lies outside both periods set below. It has ATKR_FLAG 0 like the first one, so
    // the water would turn up among the unshipped orders if the dates were not applied.
    dienasPasutijums("07.04.2024", klients, QStringLiteral("3"), udens, 3);
    exec(QStringLiteral("UPDATE O_PASPAV SET ATKR_FLAG=2 WHERE ISN=%1").arg(atkr));
    saglabat();
    TPrPasRavendo* f = pasutForma<TPrPasRavendo>();
    f->QuickRep1.clock = drukasPulkstenis;
    f->DatumsNo = f->TerminsNo = QDate(2024, 3, 1);
    f->DatumsLidz = f->TerminsLidz = QDate(2024, 3, 31);
    // Agent 0 means no filter by manager and status -1 no filter by shipping state. Agent 30 is an
    // entry of the second group, but no order has the flag 1, so that case prints no goods.
    const struct {
        int agents, statuss;
        const char* preces;
        const char* statusaTeksts;
    } gadijumi[] = {
        {0, -1, "Maize|Ūdens 0,5 l", "Visi pasūtījumi"}, {a1, -1, "Maize", "Visi pasūtījumi"},
        {12, -1, "Ūdens 0,5 l", "Visi pasūtījumi"},      {0, 0, "Maize", "Viss neatkrauts"},
        {0, 2, "Ūdens 0,5 l", "Pilnībā atkrauts"},       {30, 1, "<nav>", "Daļēji atkrauts"},
    };
    for (const auto& g : gadijumi) {
        // Puts agent and status into one number that differs for every case here: agent 12 with
        // status -1 is 119, agent 30 with status 1 is 301.
        SCOPED_TRACE(g.agents * 10 + g.statuss);
        f->AgentaIsn = g.agents;
        f->IzpildesStatuss = g.statuss;
        rep::Document d = f->QuickRep1.prepare();
        EXPECT_EQ(teksts(d, "PRECE"), QString::fromUtf8(g.preces));
        EXPECT_EQ(teksts(d, "lbStatuss"), QString::fromUtf8(g.statusaTeksts));
    }
    f->AgentaIsn = 12;
    f->IzpildesStatuss = -1;
    // Set only after the loop, so the cases above run without a client filter.
    f->KlientaIsn = int(klients);
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "lbAgents"), "Aģents Divpadsmit");
    EXPECT_EQ(teksts(d, "lbKlients"), "SIA Piegādātājs");
    EXPECT_EQ(teksts(d, "lbTermins"), "01.03.2024 - 31.03.2024");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pas_ravendo.dump"));
}

// The defined price after the line's discount only when the rule's own discount is near it; deviations
// under a cent are left out while the totals count every line.
TEST_F(PasutSarakstiTests, PriceDeviations) {
    // The columns are the price, the rule's discount, the line's discount and the result. A rule's
    // -10.4 is near enough to the line's -10, and it is the line's 10 % that comes off, giving 9
    // and not 8.96. With -11 the gap of 1 is too wide and the price stays 10.
    const struct {
        double cena, noteikuma, rindas, gaidits;
    } cenas[] = {{10, 0, -10, 10}, {10, -10, -10, 9}, {10, -10.4, -10, 9}, {10, -11, -10, 10}};
    for (const auto& c : cenas)
        EXPECT_DOUBLE_EQ(DefinetaCena(c.cena, c.noteikuma, c.rindas), c.gaidits) << c.noteikuma;

    exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=12.1 WHERE ISN IN (%1, %2)").arg(maize).arg(udens));
    const qint64 p = dienasPasutijums("05.03.2024", klients, QStringLiteral("5"), maize, 2);
    // Must run before the two lines below are added, since it sets the price on every line of the
    // order. 10 with 21 % VAT is 12.10, so this line deviates by nothing.
    exec(QStringLiteral("UPDATE O_PASPRC SET CENA=10 WHERE ISPASPAV=%1").arg(p));
    // The defined price includes VAT and the line's price does not, hence the division by 1.21.
    rinda(p, udens, 3, 12.104 / 1.21, 21); // 0.004 over
    rinda(p, udens, 4, 12.08 / 1.21, 21);  // 0.02 under
    saglabat();
    TPrPasutNobideNoDefCenam* f = pasutForma<TPrPasutNobideNoDefCenam>();
    f->QuickRep1.clock = drukasPulkstenis;
    f->Nosacijumi = db::Condition().add(QStringLiteral("O_PASPAV.ISN"), db::Op::Equal, {db::Value(p)});
    f->Virsraksts = QStringLiteral("NOBĪDES");
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "DefinetaPardCena"), "12.10");
    EXPECT_EQ(teksts(d, "PARD_CENA"), "12.08");
    EXPECT_EQ(teksts(d, "Nobide"), "-0.02");
    // -0.02 of 12.10 is -0.165 %, shown as -0.17.
    EXPECT_EQ(teksts(d, "NobProcents"), "-0.17");
    EXPECT_EQ(teksts(d, "KopaDaudzums"), "9.00");
    // The total takes in the unprinted lines: 3 x 0.004 - 4 x 0.02 = -0.068. Without them it would
    // be -0.08.
    EXPECT_EQ(teksts(d, "KopaNobide"), "-0.07");
    EXPECT_EQ(teksts(d, "DatumsNr"), "05.03.2024 5");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/nobides.dump"));
}

// Over a list with special prices, a department price number and a promotion every line is measured
// against the price the goods object gives for its own client, department and date, line by line.
TEST_F(PasutSarakstiTests, DeviationsMeasureEachLineAgainstItsOwnDefinedPrice) {
    const qint64 alfa = otrsKlients();
    exec(QStringLiteral(
             "UPDATE N_KLPREC SET PARDCENA1=12.1, PARDCENA2=11, PARDCENA3=10.5 WHERE ISN IN (%1, %2)")
             .arg(maize)
             .arg(udens));
    exec(QStringLiteral("UPDATE N_DEPART SET CENKODS=2 WHERE ISN=%1").arg(nodala));
    // kam is the key of a client when veids is 1 and of a department when it is 2. The caller
    // gives a price or a discount and passes 0 for the other.
    auto spec = [&](qint64 prece, qint64 kam, int veids, int flag, double cena, double atlaide,
                    const char* no, const char* lidz) {
        exec(QStringLiteral(
                 "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1, ATLAIDE, "
                 "DAT_NO, DAT_LIDZ) VALUES (%1, %2, %3, %4, %5, %6, '%7', '%8')")
                 .arg(prece)
                 .arg(kam)
                 .arg(veids)
                 .arg(flag)
                 .arg(cena)
                 .arg(atlaide)
                 .arg(QLatin1String(no), QLatin1String(lidz)));
    };
    // The validity dates are staggered against the three order days: this price holds on the first
    // day only, the next rule on all three, the department's price on the second day only. The
    // promotion below covers the first two days.
    spec(maize, klients, 1, 1, 9, 0, "01.03.2024", "05.03.2024");
    spec(udens, alfa, 1, 2, 0, 5, "01.01.1900", "31.12.3000");
    spec(udens, nodala, 2, 3, 3, 0, "06.03.2024", "06.03.2024");
    const qint64 akts =
        ins(QStringLiteral("INSERT INTO O_PARCPV (PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ, "
                           "AKCNEDOTATL) VALUES (1, %1, '04.03.2024', '06.03.2024', 'T') "
                           "RETURNING ISN")
                .arg(nodala));
    exec(QStringLiteral(
             "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (%1, %2, 2, "
             "11, 8)")
             .arg(akts)
             .arg(maize));
    int n = 0;
    // Three days for two clients make six orders of two lines each, the 12 rows expected below.
    // Every pairing of day and client occurs once, so a price carried over from a neighbouring
    // line would show.
    for (const char* datums : {"05.03.2024", "06.03.2024", "07.03.2024"})
        for (qint64 kl : {klients, alfa}) {
            const qint64 p = dienasPasutijums(datums, kl, QString::number(++n), maize, 1);
            // The line has a discount of 5, the same figure as in the second client's rule, so
            // DefinetaCena is also tried with the two discounts equal.
            rinda(p, udens, 2, 10, 21, 5);
        }
    saglabat();
    TPrPasutNobideNoDefCenam* f = pasutForma<TPrPasutNobideNoDefCenam>();
    f->Nosacijumi = db::Condition().add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between,
                                        {db::Value(QDate(2024, 3, 1)), db::Value(QDate(2024, 3, 31))});
    const rep::Document d = f->QuickRep1.prepare();
    // The form keeps its rows after prepare. They include the lines left out of the print, so each
    // of the 12 can be checked.
    db::DataSet& r = f->ReportSQL;
    ASSERT_EQ(r.count(), 12);
    // the printed lines name their own goods and client
    QStringList preces, klienti;
    for (int i = 0; i < r.count(); ++i)
        if (std::abs(r.value(i, u"Nobide").toDouble()) >= 0.01) {
            // The names are looked up by the row's keys, so a printed name that belongs to another
            // row would not match.
            preces << db::scalar<QString>(z.conn(),
                                          QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :I"),
                                          {{"I", r.value(i, u"ISPRECE")}});
            klienti << db::scalar<QString>(z.conn(),
                                           QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :I"),
                                           {{"I", r.value(i, u"ISKLIENT")}});
        }
    // Keeps the comparison of names from passing on a short list or on lines of a single client.
    EXPECT_GE(preces.size(), 4);
    EXPECT_EQ(QSet<QString>(klienti.begin(), klienti.end()).size(), 2);
    EXPECT_EQ(textsOf(d, QStringLiteral("PRECE")), preces);
    EXPECT_EQ(textsOf(d, QStringLiteral("KLIENTS")), klienti);
    QSet<double> cenas;
    for (int i = 0; i < r.count(); ++i) {
        // A new object for every row, so nothing worked out for one line can reach the next.
        TN_KlprecInfo info(z.conn(), z.dati, z.dati, r.value(i, u"ISPRECE").toInt());
        info.ISKLIENT = r.value(i, u"ISKLIENT").toInt();
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = r.value(i, u"ISNODALA").toInt();
        info.DATUMS = r.value(i, u"DATUMS").toDateTime();
        info.NoklAtlaide = r.value(i, u"ATLAIDE").toDouble();
        // Cena has a statement of its own because info.Atlaide is read after it. Written as
        // arguments of one call, the two could be evaluated in either order.
        const double cena = info.Cena();
        const double gaidits = DefinetaCena(cena, info.Atlaide, r.value(i, u"ATLAIDE").toDouble());
        EXPECT_DOUBLE_EQ(r.value(i, u"DefinetaPardCena").toDouble(), gaidits) << i;
        cenas.insert(gaidits);
    }
    EXPECT_GE(cenas.size(), 4); // the special prices, the promotion and the price number all show
}

} // namespace
