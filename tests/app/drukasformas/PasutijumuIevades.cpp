#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the order and transfer print forms.
namespace drukas_ievades::pasutijumi {

const char* const Parvietojums = "SELECT FIRST 1 ISN FROM O_PARPAV ORDER BY ISN";

// The transfers' comparison takes the marked transfers' keys as the register hands them.
void parvietojumuSaraksts(TDrukasForma& f, db::Connection& c) {
    f.UzstaditParametru(QStringLiteral("PavadzSaraksts"),
                        QStringLiteral("(%1) ").arg(demoDokuments(c, Parvietojums)));
}

qint64 ievietot(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.open();
    return q.field(0).asInt64();
}

// The demo data has no builders' order: one of a project with its product row, and a transfer whose
// series names that row.
void buvniekaParvietojums(TDrukasForma& f, db::Connection& c) {
    const qint64 projekts = ievietot(
        c, QStringLiteral("INSERT INTO O_DRELMARK_PASUT_HD (NUMURS, GNOS) VALUES ('P-7', 'Demo projekts') "
                          "RETURNING ISN"));
    const qint64 produkts =
        ievietot(c, QStringLiteral(
                        "INSERT INTO O_DRELMARK_PRODUKTS (ISDRELMARKPASUTHD, ISPRODUKTS, GNOS_MAJA, ADRESE) "
                        "VALUES (%1, 2, 'Māja 3', 'Rīga, Ostas 9') RETURNING ISN")
                        .arg(projekts));
    const qint64 parvietojums = ievietot(
        c, QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISNODALANO, ISNODALAUZ, "
                          "NELEGALIZ) VALUES ('05.12.2025', '2', '%1', 2, 3, 'F') RETURNING ISN")
               .arg(produkts));
    db::Query l(c, QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                  "NODOKLIS) VALUES (%1, 2, 1, 0.8, 1.15, 12)")
                       .arg(parvietojums));
    l.exec();
    f.UzstaditParametru(QStringLiteral("PavadzISN"), parvietojums);
}

const bool parvietosanasIevades = pievienotIevades({
    {QStringLiteral("PrParvietPZ"), {ar("PavadzISN", Parvietojums), QStringLiteral("Pavadzīme PV-1")}},
    {QStringLiteral("PrCenuParbaude"),
     {ar("PavadzISN", Parvietojums), QStringLiteral("CENU NESAKRITĪBAS PAR PAVADZĪMI NR 1")}},
    {QStringLiteral("PrParvSalidzinajums"), {parvietojumuSaraksts, QStringLiteral("P/Z numurs : PV 1")}},
    {QStringLiteral("PrNorakstAkts"),
     {ar("PavadzISN", Parvietojums), QStringLiteral("AKTS PAR PREČU NORAKSTĪŠANU Nr. 1-04.12.2025")}},
    {QStringLiteral("PrPienNodParvKivmar"),
     {ar("PavadzISN", Parvietojums),
      QStringLiteral("Materiālo vērtību nodošanas-pieņemšanas AKTS Nr. 1-04.12.2025")}},
    {QStringLiteral("PrPackListParv"),
     {ar("PavadzISN", Parvietojums), QStringLiteral("PACKING LIST for INVOICE 1")}},
    {QStringLiteral("PrBistamaKravaParv"), {ar("PavadzISN", Parvietojums), {}}},
    {QStringLiteral("PrQRDrelmark"),
     {buvniekaParvietojums, QStringLiteral("Projekta nosaukums : Demo projekts")}},
    {QStringLiteral("PrParvAlkoholaPZ"), {ar("PavadzISN", Parvietojums), {}}},
    {QStringLiteral("PrParvTabaka"), {ar("PavadzISN", Parvietojums), {}}},
    {QStringLiteral("PrParvVID"),
     {ar("PavadzISN", Parvietojums), QStringLiteral("Pārvietošanas pavadzīme 04.12.2025 1")}},
    {QStringLiteral("PrParvVostrel"),
     {ar("PavadzISN", Parvietojums), QStringLiteral("Šoferis / Autotransports : Piegādes busiņš")}},
});

} // namespace drukas_ievades::pasutijumi
