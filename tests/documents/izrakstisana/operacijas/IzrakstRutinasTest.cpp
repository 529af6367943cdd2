/*
 * Checks when a waybill takes over its department's reverse-charge mark: on creation it does,
 * during an edit it does not. Nothing is posted; each header is read from the open dataset and
 * then cancelled.
 */
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

using IzrakstRutinasTests = IzrakstOperacijuVide;

// A new waybill takes its department's reverse-charge mark, except in the default department (key 1);
// a waybill being edited is never changed.
TEST_F(IzrakstRutinasTests, NewWaybillTakesTheDepartmentsReverseChargeMark) {
    izpildit("INSERT INTO N_DEPART (ISN, GNOS, PVN_REVERSS) VALUES (103, 'Rev', 'T')");
    izpildit("UPDATE N_DEPART SET PVN_REVERSS = 'T' WHERE ISN = 1");
    izpildit("UPDATE N_DEPART SET PVN_REVERSS = 'F' WHERE ISN = 101");
    commit();
    // Department 1 has the mark 'T' in its table, yet the new waybill stays blank, which shows
    // that the key decides and not the stored mark.
    const struct {
        int nodala;
        const char* zime;
    } gadijumi[] = {{103, "T"}, {101, "F"}, {1, ""}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nodala);
        TIzrakstisanaDati& d = atvert(pav);
        JaunaGalva j;
        j.Nodala = g.nodala;
        j.Datums = QDate(2024, 5, 2);
        d.JaunaPavadzime(j);
        EXPECT_EQ(d.O_PAVADZ.field(u"PVN_REVERSS").asString().trimmed(), QLatin1String(g.zime));
        // Drops the unsaved header before the next case opens the data again.
        d.O_PAVADZ.cancel();
    }
    TIzrakstisanaDati& d = atvert(pav);
    d.O_PAVADZ.edit();
    // Department 103 has the mark 'T', so a routine that ignored the edit state would set it here.
    d.O_PAVADZ.field(u"ISNODALA").setValue(103);
    d.IestatitPVNReverssNoNodalas();
    EXPECT_NE(d.O_PAVADZ.field(u"PVN_REVERSS").asString().trimmed(), QLatin1String("T"));
    d.O_PAVADZ.cancel();
}

} // namespace
