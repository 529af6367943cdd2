#include "KlerkaFixture.h"
#include "tests/testlib/KartibasPlans.h"
#include "documents/parvietosana/ParvFiltrsForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

// A register of a large firm: a click on a title reorders the list and stands on the same document
// when it is among the first rows, without reading the rest of the list to look for it.
struct Registrs {
    const char* logs;     // the menu entry
    const char* grid;     // the register's grid
    const char* lauks;    // the title clicked
    const char* tabula;   // the headers' table
    const char* kolonnas; // the columns filled for each header
    const char* vertibas; // their values (:I counts the headers, :K a client, :N a department, :A an agent)
    int lapa;             // rows of a page for a register shown by pages, 0 for one list of all
};

constexpr int kGalvas = 100000;

// the first of the demo month's last twenty days, spread so that each day holds many headers
#define REG_DATUMS "CAST('31.01.2026' AS TIMESTAMP) - :I / 5000"

const Registrs kRegistri[] = {
    {"Pārvietošana", "grdO_PARPAV", "DATUMS", "O_PARPAV",
     "NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ", "'P' || :I, " REG_DATUMS ", 2, 3, 'F'", 0},
    {"Saņemšana-Pavadzīmju reģistrācija", "grdO_PAVADZ", "DAT_SANEM", "O_PAVADZ",
     "NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, ISAGENTS",
     "'S' || :I, " REG_DATUMS ", " REG_DATUMS ", :K, :N, :A", 0},
    {"Izrakstīšana", "grdO_PAVOUT", "DATUMS", "O_PAVOUT", "NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA",
     "'I' || :I, " REG_DATUMS ", :K, :N", 1000},
    {"Atgriešana", "grdO_ATGPAV", "DATUMS", "O_ATGPAV", "NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA",
     "'A' || :I, " REG_DATUMS ", :K, :N", 0},
    {"Pasūtījumi", "grdO_PASPAV", "DATUMS", "O_PASPAV", "NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA",
     "'O' || :I, " REG_DATUMS ", " REG_DATUMS ", :K, :N", 1000},
    {"Apmaksa", "grdO_APMAKS", "APMAKS_DAT", "O_APMAKS", "APMAKS_DOK, APMAKS_DAT, ISKLIENT, ISNODALA",
     "'M' || :I, " REG_DATUMS ", :K, :N", 1000},
    {"Pārcenošana", "grdO_PARCPV", "DATUMS", "O_PARCPV", "NR_PAVADZ, DATUMS, ISNODALA",
     "'C' || :I, " REG_DATUMS ", :N", 0},
    {"Inventarizācijas dati", "grdO_PRATL_PAV", "DATUMS", "O_PRATL_PAV", "NR_PAVADZ, DATUMS, ISNODALA",
     "'T' || :I, " REG_DATUMS ", :N", 0},
};

class RegistruVirsraksti : public KlerkaDiena, public ::testing::WithParamInterface<Registrs> {};

// Clicks the grid's title of the field with the mouse, as the clerk reorders a register.
void KliksUzVirsraksta(ui::Grid* g, const QString& lauks) {
    int kolonna = -1;
    for (int i = 0; i < g->model()->columnCount() && kolonna < 0; ++i)
        if (g->columnField(i) == lauks) kolonna = i;
    ASSERT_GE(kolonna, 0) << lauks.toStdString();
    QHeaderView* h = g->horizontalHeader();
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(kolonna) + h->sectionSize(kolonna) / 2, h->height() / 2));
    QApplication::processEvents();
}

TEST_P(RegistruVirsraksti, TitleClickReadsOnlyTheFirstRows) {
    const Registrs& r = GetParam();
    DemoDiena();
    c().executeImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE N INTEGER; DECLARE A "
            "INTEGER; "
            "BEGIN "
            "SELECT MIN(ISN) FROM N_KLIENT INTO :K; SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1 INTO :N; "
            "SELECT MIN(ISN) FROM N_AGENTS INTO :A; "
            "WHILE (I < %1) DO BEGIN INSERT INTO %2 (%3) VALUES (%4); I = I + 1; END END")
            .arg(kGalvas)
            .arg(QLatin1String(r.tabula), QLatin1String(r.kolonnas), QString::fromUtf8(r.vertibas)));
    c().shared().commitRetaining();
    QWidget* logs = Atvert({QStringLiteral("Dati"), QString::fromUtf8(r.logs)});
    ASSERT_TRUE(logs) << r.logs;
    auto* g = logs->findChild<ui::Grid*>(QString::fromLatin1(r.grid));
    ASSERT_TRUE(g && g->dataSet()) << r.grid;
    db::DataSet& ds = *g->dataSet();
    // over this many headers of one department the list still opens walking its order's index
    EXPECT_FALSE(SarakstaPlans(c(), ds.selectSql()).contains(QLatin1String("SORT")))
        << SarakstaPlans(c(), ds.selectSql()).toStdString();
    // each click turns the order round: the row stood on goes to the far end of the list
    for (int klikss = 0; klikss < 2; ++klikss) {
        SCOPED_TRACE(klikss);
        ds.first();
        KliksUzVirsraksta(g, QString::fromLatin1(r.lauks));
        ASSERT_TRUE(ds.active());
        EXPECT_GT(ds.fetchedCount(), 0);
        // a register shown by pages reads its page to know whether another follows, never more
        if (r.lapa == 0)
            EXPECT_FALSE(ds.allFetched()) << ds.fetchedCount();
        else
            EXPECT_LE(ds.fetchedCount(), r.lapa);
    }
}

// Going to a transfer that the list holds beyond its first rows keeps the filter; only a transfer the
// filter leaves out moves it to the transfer's date.
TEST_F(KlerkaDiena, TransferFurtherOnKeepsTheFilter) {
    DemoDiena();
    const Registrs& r = kRegistri[0];
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO "
                       "BEGIN INSERT INTO %2 (%3) VALUES (%4); I = I + 1; END END")
            .arg(kGalvas)
            .arg(QLatin1String(r.tabula), QLatin1String(r.kolonnas), QString::fromUtf8(r.vertibas)));
    const int arpus = int(db::insertReturning(
        c(),
        QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES "
                       "('VECA', CAST('01.06.2020' AS TIMESTAMP), 2, 3, 'F') RETURNING ISN")));
    c().shared().commitRetaining();
    auto* logs = Atvert<To_parpav>({QStringLiteral("Dati"), QString::fromUtf8(r.logs)});
    ASSERT_TRUE(logs);
    // the demo month
    logs->Filtrs->VisiDatumi->setChecked(false);
    logs->Filtrs->DatumsNo->setText(QStringLiteral("01.01.2026"));
    logs->Filtrs->DatumsLidz->setText(QStringLiteral("31.01.2026"));
    logs->MakeO_PAVADZSQL(0, false);
    db::DataSet& ds = *logs->grdO_PARPAV->dataSet();
    ASSERT_FALSE(ds.allFetched());
    const int tale =
        db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM O_PARPAV WHERE NR_PAVADZ = 'P50000'"));
    logs->MakeO_PAVADZSQL(tale, true);
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_FALSE(ds.allFetched());

    logs->MakeO_PAVADZSQL(arpus, true);
    EXPECT_EQ(klerks.shown(), QStringList{"Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"});
    ASSERT_TRUE(ds.active() && ds.row() >= 0);
    EXPECT_EQ(ds.field(u"ISN").asInt(), arpus);
}

INSTANTIATE_TEST_SUITE_P(Registri, RegistruVirsraksti, ::testing::ValuesIn(kRegistri),
                         [](const ::testing::TestParamInfo<Registrs>& i) {
                             return std::string(i.param.tabula);
                         });

} // namespace
