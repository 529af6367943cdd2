/*
 * Tests the loading of the field dictionary and the statements built from it, first on crafted
 * tables and then on the shipped ones. DbfScan starts at one D_ table, follows the relations in
 * its rows to further tables and collects rows and error messages in a Vardnica. BrevnikSQL
 * combines that Vardnica with a state of chosen columns and filters, and Sagatavot has the
 * database prepare the result, where an empty text means it was accepted. The crafted dictionary
 * sits in its own database, beside the fixture's c().
 */
#include "tests/reports/brevnik/BrevnikFixture.h"

using namespace brevniks;

namespace {

class VardnicasTests : public BrevnikTests {
protected:
    // A crafted dictionary in a database of its own.
    std::unique_ptr<db::Connection>
    Izveidot(const std::vector<std::pair<QString, QList<QStringList>>>& tabulas) {
        // The file name is fixed, so two dictionaries made in one test would share a path. WIN1257
        // is the Baltic character set, which can hold the Latvian captions.
        db::ConnectParams p;
        p.database = tmp.file(QStringLiteral("crafted.gdb"));
        auto c = db::Connection::create(p, QStringLiteral("WIN1257"));
        for (const auto& t : tabulas)
            schema::writeDictionaryTable(*c, t.first, t.second);
        return c;
    }
};

TEST_F(VardnicasTests, RelatedTablesLoadDepthFirstAndBadRowsOrTablesAreReportedWhileTheRestLoads) {
    // IEP_CENA has an empty last mark and NODOKLIS an empty caption, so both load without being
    // offered. One relation is written in lower case, ISSERTIF refers to its own table, and
    // D_PAVOUT refers to clients although no D_KLIENT table is created. The local c hides the
    // fixture's c(), which is why the latter is called through this.
    auto c = Izveidot({
        {QStringLiteral("D_X"),
         {Rinda(QStringLiteral("O_PRCOUT.DAUDZUMS"), QStringLiteral("Daudzums pirms virsraksta"),
                QStringLiteral("N")),
          Rinda(QStringLiteral("D_X"), QStringLiteral("Rindas"), {}, {}, {}, QStringLiteral("X"), 0),
          Rinda(QStringLiteral("O_PRCOUT.CENA"), QStringLiteral("Cena"), QStringLiteral("N")),
          Rinda(QStringLiteral("O_PRCOUT.IEP_CENA"), QStringLiteral("Slēpts"), QStringLiteral("N"), {}, {},
                {}),
          Rinda(QStringLiteral("O_PRCOUT.NODOKLIS"), QString(), QStringLiteral("N")),
          Rinda(QStringLiteral("o_prcout.ispavout"), {}, QStringLiteral("N"), QStringLiteral("o_pavout.isn"),
                {}, {}),
          Rinda(QStringLiteral("O_PRCOUT.ISPRECE"), {}, QStringLiteral("N"), QStringLiteral("N_KLPREC.ISN"),
                {}, {}),
          Rinda(QStringLiteral("O_PRCOUT.NAV_TADA"), QStringLiteral("Nav"), QStringLiteral("C")),
          Rinda(QStringLiteral("O_PRCOUT.ISSERTIF"), QStringLiteral("Pašam sava tabula"), QStringLiteral("N"),
                QStringLiteral("O_PRCOUT.ISN")),
          Rinda(QStringLiteral("O_PRCOUT.PRECKOMENT"), QStringLiteral("Slikts klasifikators"),
                QStringLiteral("C"), {}, QStringLiteral("K-N_NAV-GNOS-ISN")),
          Rinda(QStringLiteral("O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA"), QStringLiteral("Izteiksme"),
                QStringLiteral("N"))}},
        {QStringLiteral("D_PAVOUT"),
         {Rinda(QStringLiteral("D_PAVOUT"), QStringLiteral("Galvas"), {}, {}, {}, QStringLiteral("X"), 0),
          Rinda(QStringLiteral("O_PAVOUT.DATUMS"), QStringLiteral("Datums"), QStringLiteral("D")),
          Rinda(QStringLiteral("O_PAVOUT.ISKLIENT"), {}, QStringLiteral("N"), QStringLiteral("N_KLIENT.ISN"),
                {}, {})}},
        {QStringLiteral("D_KLPREC"),
         {Rinda(QStringLiteral("D_KLPREC"), QStringLiteral("Preces"), {}, {}, {}, QStringLiteral("X"), 0),
          Rinda(QStringLiteral("N_KLPREC.GNOS"), QStringLiteral("Nosaukums"))}},
    });
    Vardnica v;
    DbfScan(*c, this->c(), QStringLiteral("D_X"), v);
    // D_X queued the waybills before the goods; the waybills' clients come before the goods
    EXPECT_EQ(v.lasitasTabulas, QStringList({QStringLiteral("D_X"), QStringLiteral("D_PAVOUT"),
                                             QStringLiteral("D_KLIENT"), QStringLiteral("D_KLPREC")}));
    // The messages come in the order met: a field that does not exist, a classifier naming an
    // absent table, then the absent dictionary table. None of them ends the scan.
    ASSERT_EQ(v.kludas.size(), 3) << v.kludas.join('\n').toStdString();
    EXPECT_TRUE(v.kludas[0].startsWith(QStringLiteral(
        "Radušās problēmas ar sākuma datu ielasīšanu - tabula D_X !!! laukam O_PRCOUT.NAV_TADA")));
    EXPECT_TRUE(v.kludas[1].contains(QLatin1String("N_NAV.GNOS")));
    EXPECT_TRUE(v.kludas[2].startsWith(
        QStringLiteral("Radušās problēmas ar sākuma datu ielasīšanu - tabula D_KLIENT !!! ")));
    QStringList vardi, piedavati;
    for (const VardnicasRinda& r : v.rindas) {
        vardi << r.rec.FIELD_NAME;
        if (r.piedavats) piedavati << r.rec.FIELD_NAME;
    }
    // The two faulty rows of D_X are dropped, leaving nine of eleven; with three waybill rows and
    // two goods rows that makes fourteen.
    EXPECT_EQ(vardi, QStringList({"O_PRCOUT.DAUDZUMS", "D_X", "O_PRCOUT.CENA", "O_PRCOUT.IEP_CENA",
                                  "O_PRCOUT.NODOKLIS", "O_PRCOUT.ISPAVOUT", "O_PRCOUT.ISPRECE",
                                  "O_PRCOUT.ISSERTIF", "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA", "D_PAVOUT",
                                  "O_PAVOUT.DATUMS", "O_PAVOUT.ISKLIENT", "D_KLPREC", "N_KLPREC.GNOS"}));
    // Title rows count as offered as well, so a caller that wants real columns has to skip them by
    // virsraksts.
    EXPECT_EQ(piedavati, QStringList({"O_PRCOUT.DAUDZUMS", "D_X", "O_PRCOUT.CENA", "O_PRCOUT.ISSERTIF",
                                      "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA", "D_PAVOUT", "O_PAVOUT.DATUMS",
                                      "D_KLPREC", "N_KLPREC.GNOS"}));
    // Row 5 is the relation written in lower case; its target is stored in capitals like its name,
    // so it matches the other names.
    EXPECT_EQ(v.rindas[5].rec.FILE_RELA, QStringLiteral("O_PAVOUT.ISN"));

    // a hidden relation still joins: the waybill date of a goods column
    BrevnikStavoklis s;
    s.sakums = QStringLiteral("D_X");
    ParslegtLauku(s, v.piedavatais(QStringLiteral("N_KLPREC.GNOS"))->rec);
    s.filtrs = {
        Filtrs(v, QStringLiteral("O_PAVOUT.DATUMS"), QStringLiteral("Mazāks"), QStringLiteral("1.2.2024"))};
    const BrevnikDefinicija d = BrevnikSQL(s, v);
    // Neither the column nor the filter uses O_PRCOUT; it is there as the link between goods and
    // waybills. The lines are picked by index, FROM at 2 and WHERE at 3, and compared to the last
    // space. The filter date 1.2.2024 comes out padded as 01.02.2024.
    EXPECT_EQ(d.rindas[2], QStringLiteral("  FROM N_KLPREC, O_PRCOUT, O_PAVOUT"));
    EXPECT_EQ(d.rindas[3],
              QStringLiteral("  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN AND O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN  "
                             "AND  O_PAVOUT.DATUMS < '01.02.2024'"));
    EXPECT_EQ(Sagatavot(d.izpildamais), QString());
}

TEST_F(VardnicasTests, TheWalkStopsAtARelationItFollowedOnItsPath) {
    // the departments refer to their parent: a column of them must not walk for ever
    auto c = Izveidot({{QStringLiteral("D_DEPART"),
                        {Rinda(QStringLiteral("N_DEPART.GNOS"), QStringLiteral("Nodaļa")),
                         Rinda(QStringLiteral("N_DEPART.ISPARENT"), {}, QStringLiteral("N"),
                               QStringLiteral("N_DEPART.ISN"), {}, {})}}});
    Vardnica v;
    DbfScan(*c, this->c(), QStringLiteral("D_DEPART"), v);
    ASSERT_TRUE(v.kludas.isEmpty());
    BrevnikStavoklis s;
    s.sakums = QStringLiteral("D_DEPART");
    ParslegtLauku(s, v.piedavatais(QStringLiteral("N_DEPART.GNOS"))->rec);
    const BrevnikDefinicija d = BrevnikSQL(s, v);
    // The relation to the parent adds neither a second N_DEPART nor a join.
    EXPECT_EQ(d.rindas[2], QStringLiteral("  FROM N_DEPART"));
}

// Every field the shipped dictionary offers, alone and as the one filter row, gives a statement
// the shared database prepares.
TEST_F(VardnicasTests, EveryOfferedFieldOfEveryShippedTablePreparesAloneAndFiltered) {
    const QStringList tabulas = schema::dictionaryTables();
    // A table added to the shipped dictionary changes this number.
    ASSERT_EQ(tabulas.size(), 16);
    int lauki = 0;
    for (const QString& t : tabulas) {
        // Read anew with each table as the start, since the fields reached depend on where the
        // scan begins. A field reachable from several tables is tried and counted under each of
        // them.
        const Vardnica v = Ielasit(t);
        EXPECT_TRUE(v.kludas.isEmpty()) << v.kludas.join('\n').toStdString();
        for (const VardnicasRinda& r : v.rindas) {
            if (!r.piedavats || r.virsraksts) continue;
            SCOPED_TRACE((t + QLatin1Char(' ') + r.rec.FIELD_NAME).toStdString());
            ++lauki;
            BrevnikStavoklis s;
            s.sakums = t;
            ParslegtLauku(s, r.rec);
            EXPECT_EQ(Sagatavot(BrevnikSQL(s, v).izpildamais), QString());
            // The values are the awkward ones for their type: a decimal comma, which SQL does not
            // accept in a number, and an apostrophe, which would end a text literal early unless
            // it is escaped.
            const QString vertiba = r.rec.FIELD_TYPE == QLatin1String("N")   ? QStringLiteral("1,5")
                                    : r.rec.FIELD_TYPE == QLatin1String("D") ? QStringLiteral("01.01.2024")
                                                                             : QStringLiteral("A'B");
            BrevnikStavoklis f;
            f.sakums = t;
            f.filtrs = {Filtrs(v, r.rec.FIELD_NAME, QStringLiteral("Vienāds"), vertiba)};
            // the first offered field of the data set as the column, the field only in the filter
            for (const VardnicasRinda& x : v.rindas)
                if (x.piedavats && !x.virsraksts && x.tabula == t) {
                    ParslegtLauku(f, x.rec);
                    break;
                }
            const BrevnikDefinicija d = BrevnikSQL(f, v);
            EXPECT_TRUE(d.kluda.isEmpty()) << d.kluda.toStdString();
            EXPECT_EQ(Sagatavot(d.izpildamais), QString());
        }
    }
    // Guards against an empty pass: if the loop skipped its rows, no statement would be prepared
    // and the checks inside would never run.
    EXPECT_GT(lauki, 150);
}

} // namespace
