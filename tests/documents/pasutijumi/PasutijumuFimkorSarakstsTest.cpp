/*
 * Exports filtered orders to an XLSX workbook, reads the workbook back and compares titles and
 * cells with a written-out table. The orders are committed first, then the same filter condition
 * drives two exports to one path: one that is cancelled and must leave nothing behind, and one
 * that completes.
 */
#include "documents/pasutijumi/PasutijumuFimkorSaraksts.h"
#include "platform/core/Cancelled.h"
#include "platform/office/SheetReader.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include <QDir>

namespace {

using PasutijumuFimkorSaraksts = PasutijumuVide;

// Every line of every order the filter selects, over all its pages, with the order's columns repeated;
// an order without a second client or vehicle keeps its rows; an order outside the filter gives none.
TEST_F(PasutijumuFimkorSaraksts, EveryLineOfTheFilteredOrdersCellByCell) {
    const int pa = prece("ART-A");
    const int pb = prece("ART-B");
    // This order fills the optional columns: ATKR_FLAG 2, TRANSP_VEIDS 1 and CAV7 come back as the
    // cells "2", "1" and "CAV7", and k2 as "Beta SIA".
    const int h1 = pasutijums("F-1", QDate(2026, 12, 10),
                              "ISMASINA=:M, ISKLIENT_OTRS=:O, TRANSP_VEIDS=1, CAV_NR='CAV7', ATKR_FLAG=2",
                              {{"M", masina}, {"O", k2}});
    rinda(h1, pa, 2, 1.5);
    rinda(h1, pb, 3, 2);
    // With no vehicle and no second client, the row must remain and show empty cells in those two
    // columns.
    const int h2 = pasutijums("F-2", QDate(2026, 12, 11), "ISMASINA=NULL, ISKLIENT_OTRS=NULL");
    rinda(h2, pa, 1, 4);
    // Dated before the filter's first day, so its line of 9 at 9 must not appear.
    const int cits = pasutijums("F-3", QDate(2026, 11, 1));
    rinda(cits, pa, 9, 9);
    commit();
    PasutijumuFiltrs f;
    f.DatumsNo = QDate(2026, 12, 1);
    f.DatumsLidz = QDate(2026, 12, 31);
    const QString cels = mape.filePath(QStringLiteral("PasutijumuSarakstsFimkor.XLSX"));
    // stopped at its second row, the export leaves no file
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(PasutijumuSarakstsFimkor(c(), PasutijumuSarakstaNosacijums(f, {}), cels, stop),
                 core::Cancelled);
    // Hidden files are listed too, so a leftover under a hidden name would also be found. This has
    // to run before the full export, which creates a file matching the same pattern.
    EXPECT_EQ(QDir(mape.path()).entryList({QStringLiteral("Pasutijumu*")}, QDir::Files | QDir::Hidden),
              QStringList());
    const QString fails = PasutijumuSarakstsFimkor(c(), PasutijumuSarakstaNosacijums(f, {}), cels);
    ASSERT_FALSE(fails.isEmpty());
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, t, &kluda)) << kluda.toStdString();
    // the workbook writer keeps column titles in capitals
    EXPECT_EQ(t.fieldNames.join('|'),
              (QStringList{"Datums", "Pavadzīmes_Nr", "Nodaļa", "Klients", "Aģents", "Pasūtījuma_statuss",
                           "Šoferis_Transports", "Zovade_artikuls", "Zovade_cena_bez_PVN", "Daudzums",
                           "Summa_bez_PVN", "Piegādātājs", "Transporta_aprēķina_veids", "CAV_NR"})
                  .join('|')
                  .toUpper());
    // The sum is quantity times price: 2 at 1.5 gives "3", 3 at 2 gives "6". The columns of F-1
    // repeat on both of its lines.
    const QList<QStringList> gaidits = {{"10.12.2026", "F-1", "Noliktava A", "Alfa SIA", "Aģents", "2",
                                         "Auto", "ART-A", "1.5", "2", "3", "Beta SIA", "1", "CAV7"},
                                        {"10.12.2026", "F-1", "Noliktava A", "Alfa SIA", "Aģents", "2",
                                         "Auto", "ART-B", "2", "3", "6", "Beta SIA", "1", "CAV7"},
                                        {"11.12.2026", "F-2", "Noliktava A", "Alfa SIA", "Aģents", "0", "",
                                         "ART-A", "4", "1", "4", "", "0", ""}};
    // Fatal on purpose, because the loop below uses the row index of the sheet to index the
    // expected table as well.
    ASSERT_EQ(t.rows.size(), gaidits.size());
    for (int i = 0; i < t.rows.size(); ++i)
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(t.rows[i][k].toString(), gaidits[i][k])
                << i << " " << t.fieldNames.value(k).toStdString();
}

} // namespace
