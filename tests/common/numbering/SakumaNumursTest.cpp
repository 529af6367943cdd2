#include "common/numbering/SakumaNumurs.h"
#include "tests/testlib/BibliotekasVide.h"

class SakumaNumuraTests : public BibliotekasVide {};

// A workstation's first new transfer, return, order or stock-taking act: after the register's greatest
// whole number (in the newest document's series when the workstation keeps none), never 0; a counter in
// use stays with its series.
TEST_F(SakumaNumuraTests, AFirstDocumentGoesOnAfterTheRegistersNumbers) {
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('000007', 'PV')");
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('12', 'CITA')");
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('000008/K', 'PV')");
    izpildit("INSERT INTO O_ATGPAV (NR_PAVADZ, PZ_SERIJA, FROM_WHAT) VALUES ('41', NULL, 1)");
    izpildit("INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('99', 'P')");
    izpildit("INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('100', 'P')");
    izpildit("INSERT INTO O_PRATL_PAV (NR_PAVADZ) VALUES ('5')");
    commit();
    struct {
        const char* kas;
        NumuretaTabula t;
        int skaititajs;
        const char* serija;
        int sakums;
        const char* serijaPec;
    } const gadijumi[] = {
        {"transfer, newest series", NumuretaTabula::Parvietosana, 0, "", 8, "PV"},
        {"transfer, its own series", NumuretaTabula::Parvietosana, 0, "CITA", 13, "CITA"},
        {"transfer, a series without documents", NumuretaTabula::Parvietosana, 0, "JAUNA", 1, "JAUNA"},
        {"return without series", NumuretaTabula::Atgriezsana, 0, "", 42, ""},
        {"order: numbers, not texts", NumuretaTabula::Pasutijums, -3, "", 101, "P"},
        {"stock-taking act", NumuretaTabula::Inventarizacija, 0, "", 6, ""},
        {"a counter in use", NumuretaTabula::Pasutijums, 7, "", 7, ""},
    };
    for (const auto& g : gadijumi) {
        const SakumaNumurs n = RegistraSakumaNumurs(c(), g.t, g.skaititajs, QLatin1String(g.serija));
        EXPECT_EQ(n.Skaititajs, g.sakums) << g.kas;
        EXPECT_EQ(n.Serija, QLatin1String(g.serijaPec)) << g.kas;
    }
    // an empty register starts at 1
    izpildit("DELETE FROM O_PRATL_PAV");
    commit();
    EXPECT_EQ(RegistraSakumaNumurs(c(), NumuretaTabula::Inventarizacija, 0, {}).Skaititajs, 1);
}

// A register's number is written as its series writes its greatest whole number: zeros in front to
// that number's width where it has them, none where it has none, plain in a series without numbers
// and where the greatest is too wide to tell; acts without series follow the whole register.
TEST_F(SakumaNumuraTests, ANumberIsWrittenAsItsSeriesWritesItsGreatest) {
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('0007', 'PV')");
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('12', 'CITA')");
    izpildit("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('123456', 'GARA')");
    izpildit("INSERT INTO O_ATGPAV (NR_PAVADZ, PZ_SERIJA, FROM_WHAT) VALUES ('000041', 'AT', 1)");
    izpildit("INSERT INTO O_PRATL_PAV (NR_PAVADZ) VALUES ('00005')");
    commit();
    struct {
        NumuretaTabula t;
        int skaititajs;
        const char* serija;
        const char* numurs;
    } const gadijumi[] = {
        {NumuretaTabula::Parvietosana, 8, "PV", "0008"},
        {NumuretaTabula::Parvietosana, 13, "CITA", "13"},
        {NumuretaTabula::Parvietosana, 7, "GARA", "7"},
        {NumuretaTabula::Parvietosana, 1, "JAUNA", "1"},
        {NumuretaTabula::Atgriezsana, 42, "AT", "000042"},
        {NumuretaTabula::Atgriezsana, 3, "", "3"},
        {NumuretaTabula::Inventarizacija, 6, "", "00006"},
        {NumuretaTabula::Parcenosana, 1, "", "1"},
        {NumuretaTabula::Parvietosana, 12345, "PV", "12345"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(RegistraNumurs(c(), g.t, g.skaititajs, QLatin1String(g.serija)), QLatin1String(g.numurs))
            << g.skaititajs << " " << g.serija;
}
