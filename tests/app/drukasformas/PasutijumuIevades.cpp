/*
 * Registers the inputs of the transfer forms, the order forms and the delivery confirmation, in
 * three lists merged into one shared map at static initialisation. Documents are handed over in
 * three ways: as a named parameter for transfers, through `PasutijumaIsn` for forms that
 * `pasutijumam` serves, and through a form's own members for those that go through `formai`.
 * Lookups and inserts wait until the test runs an input. One input, for the builders' transfer,
 * writes its own rows before it hands over a key.
 */
#include "documents/pasutijumi/PrPiegadesApstiprinForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselNodalaForm.h"
#include "documents/pasutijumi/druka/PrNepasutitsVirselForm.h"
#include "documents/pasutijumi/druka/PrPasRavendoForm.h"
#include "documents/pasutijumi/druka/PrPasutGrafiksForm.h"
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"
#include "documents/pasutijumi/druka/PrPasutPalodzesForm.h"
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"
#include "documents/pasutijumi/druka/PrPasutPzSalidzinForm.h"
#include "documents/pasutijumi/druka/PrPasutSarQuostelForm.h"
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"
#include "documents/pasutijumi/druka/PrPasutVirselSortimForm.h"
#include "documents/pasutijumi/druka/PrSudzibasForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the order and transfer print forms.
namespace drukas_ievades::pasutijumi {

// The lowest key makes the choice repeatable. Texts expected below, such as "Nr. 1-04.12.2025",
// give the number and date of this one transfer, so a demo transfer placed before it would break
// them.
const char* const Parvietojums = "SELECT FIRST 1 ISN FROM O_PARPAV ORDER BY ISN";

// The transfers' comparison takes the marked transfers' keys as the register hands them.
void parvietojumuSaraksts(TDrukasForma& f, db::Connection& c) {
    // For key 5 the form gets "(5) ": the brackets and the closing space belong to the value.
    f.UzstaditParametru(QStringLiteral("PavadzSaraksts"),
                        QStringLiteral("(%1) ").arg(demoDokuments(c, Parvietojums)));
}

// Runs an insert that ends in RETURNING and gives back the new key. It is opened like a select
// because the key comes as a result row, and the key must be the first returned column. Nothing is
// committed here.
qint64 ievietot(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.open();
    return q.field(0).asInt64();
}

// The demo data has no builders' order: one of a project with its product row, and a transfer whose
// series names that row.
void buvniekaParvietojums(TDrukasForma& f, db::Connection& c) {
    // The four inserts must keep this order, since each of the later ones needs a key made before
    // it: project, product, transfer, then the transfer's product row.
    const qint64 projekts = ievietot(
        c, QStringLiteral("INSERT INTO O_DRELMARK_PASUT_HD (NUMURS, GNOS) VALUES ('P-7', 'Demo projekts') "
                          "RETURNING ISN"));
    const qint64 produkts =
        ievietot(c, QStringLiteral(
                        "INSERT INTO O_DRELMARK_PRODUKTS (ISDRELMARKPASUTHD, ISPRODUKTS, GNOS_MAJA, ADRESE) "
                        "VALUES (%1, 2, 'Māja 3', 'Rīga, Ostas 9') RETURNING ISN")
                        .arg(projekts));
    // The product's key goes into the series as text: for product 12, PZ_SERIJA becomes '12'. This
    // is the only link from the transfer to the project, so the series can't be swapped for an
    // ordinary one.
    const qint64 parvietojums = ievietot(
        c, QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISNODALANO, ISNODALAUZ, "
                          "NELEGALIZ) VALUES ('05.12.2025', '2', '%1', 2, 3, 'F') RETURNING ISN")
               .arg(produkts));
    // No key is needed from this last row, so the statement has no RETURNING and is executed
    // rather than opened.
    db::Query l(c, QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                  "NODOKLIS) VALUES (%1, 2, 1, 0.8, 1.15, 12)")
                       .arg(parvietojums));
    l.exec();
    // Only the transfer's key is handed over. The expected "Demo projekts" is the name written to
    // the project row above, so printing it takes the whole path from transfer through product to
    // project.
    f.UzstaditParametru(QStringLiteral("PavadzISN"), parvietojums);
}

// Where the text is `{}`, the report's title is looked for instead. Each run of the PrQRDrelmark
// input inserts a fresh project, product and transfer, while the other entries only read the demo
// transfer.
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

// Tied to buyer 2, and to the lowest key among that buyer's orders. The texts below rest on this
// order: its number 1, its date 19.01.2026 and the buyer's name, Kafejnīca Rīts.
const char* const PircejaPasutijums = "SELECT FIRST 1 ISN FROM O_PASPAV WHERE PIEGADPIRCEJS = 2 ORDER BY ISN";

// An order form given its order as the orders register hands it.
template <class F = TPasutDrukasForma>
std::function<void(TDrukasForma&, db::Connection&)> pasutijumam(const char* sql = PircejaPasutijums) {
    // Keeps the pointer and not the text, so a query passed in place of the default must be a
    // literal or a constant.
    return [sql](TDrukasForma& f, db::Connection& c) {
        // The cast is to a reference, so a form that isn't an `F` throws `std::bad_cast` here
        // instead of yielding null. The key is narrowed from 64 bits to int and has to fit.
        dynamic_cast<F&>(f).PasutijumaIsn = int(demoDokuments(c, sql));
    };
}

// A form given its members as its opener sets them.
template <class F>
std::function<void(TDrukasForma&, db::Connection&)> formai(void (*uzstadit)(F&, db::Connection&)) {
    // `uzstadit` is a plain function pointer, so a lambda given to `formai` may capture nothing;
    // it can still use `No`, `Lidz` and `PircejaPasutijums`, which have namespace scope. Callers
    // must name `F` themselves, as it can't be deduced from a lambda.
    return [uzstadit](TDrukasForma& f, db::Connection& c) { uzstadit(dynamic_cast<F&>(f), c); };
}

// One month shared by the inputs below that need a period. It takes in 19.01.2026, the date of the
// demo order, so moving it may leave forms with nothing to list.
const QDate No(2026, 1, 1), Lidz(2026, 1, 31);

// Merged into the same map as the transfers' list, so a form name may stand in only one of the
// two.
const bool pasutijumuIevades = pievienotIevades({
    {QStringLiteral("PrPasutijumiRekins"),
     {pasutijumam(), QStringLiteral("RĒĶINS - PAS-1 Izrakst.datums : 19.01.2026")}},
    {QStringLiteral("PrPasutijumiVirsel"),
     {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1 Izrakst.datums : 19.01.2026")}},
    {QStringLiteral("PrPasutJorvast"), {pasutijumam(), QStringLiteral("PASŪTĪJUMS 1-19.01.2026")}},
    {QStringLiteral("PrPasutRekNoPasut"),
     {pasutijumam(), QStringLiteral("Pasūtījums-Rēķins Nr.1 2026.gada 19.janvārī")}},
    {QStringLiteral("PrPasutRekLigumsnoPasutForm"),
     {pasutijumam(), QStringLiteral("Pasūtījums-Rēķins-Līgums Nr.1 2026.gada 19.janvārī")}},
    {QStringLiteral("PrPasutHelvorn"), {pasutijumam(), QStringLiteral("INVOICE No.PAS 1 Date 19.01.2026")}},
    {QStringLiteral("PrRekinsBezAtlaides"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrRekinsDerigTerm2"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrRekinsWombar"), {pasutijumam(), QStringLiteral("PASŪTĪJUMS 1-19.01.2026")}},
    {QStringLiteral("PrRekEurYfrel"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrAutoPasut"), {pasutijumam(), QStringLiteral("PASŪTĪJUMS Nosūtītājs :")}},
    {QStringLiteral("PrPasutZukor"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrPasutDromlin"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrPasutWombar"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrPasutNorbek"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrPasut_1_2Artik"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrPasut_1_7Artik"), {pasutijumam(), QStringLiteral("RĒĶINS-FAKTŪRA 1-19.01.2026")}},
    {QStringLiteral("PrAngliski"), {pasutijumam(), QStringLiteral("pcs/cnt Order")}},
    {QStringLiteral("PrAngliskiTezvor"),
     {pasutijumam(), QStringLiteral("Contact person : Tel. Fax. E-mail ORDER Nr.")}},
    {QStringLiteral("PrPasutBilde"), {pasutijumam(), QStringLiteral("Description Price Quant.")}},
    {QStringLiteral("PrPasutPelvin"),
     {pasutijumam(), QStringLiteral("Iepak. Gabali Kopā Pakotāja piezīmes")}},
    {QStringLiteral("PrCenuPiedavajumsYfrel"),
     {pasutijumam(), QStringLiteral("CENU PIEDĀVĀJUMS Kafejnīca Rīts")}},
    {QStringLiteral("PrPasutCenuLapa"),
     {pasutijumam(), QStringLiteral("CENU LAPA SIA Ziemeļu Tirdzniecība")}},
    {QStringLiteral("PrLigumaPielikums"),
     {pasutijumam(), QStringLiteral("PIELIKUMS NR 1 PIE PIRKUMA LĪGUMA 1 no 19.01.2026")}},
    {QStringLiteral("PrParadaApstiptin"),
     {pasutijumam(), QStringLiteral("Nepiegādātā prece. Pasūtījums Nr.")}},
    {QStringLiteral("PrPasutPasizmDRNAkcize"), {pasutijumam(), {}}},
    {QStringLiteral("PrSudzibas"), {bezParametriem, {}}},
    {QStringLiteral("PrPasutPalodzes"),
     {formai<TPrPasutPalodzes>([](TPrPasutPalodzes& f, db::Connection& c) {
          // The member takes a list of keys; the braces make one of a single order.
          f.Pasutijumi = {demoDokuments(c, PircejaPasutijums)};
      }),
      {}}},
    {QStringLiteral("PrPasutSaraksts"),
     {formai<TPrPasutSaraksts>([](TPrPasutSaraksts& f, db::Connection& c) {
          // The same order as for PrPasutPalodzes, but here the buyer's name is expected in the
          // text, so the form must really have read the order.
          f.Pasutijumi = {demoDokuments(c, PircejaPasutijums)};
      }),
      QStringLiteral("Saņēmējs : KR Kafejnīca Rīts")}},
    {QStringLiteral("PrPasutSarQuostel"),
     {formai<TPrPasutSarQuostel>(
          [](TPrPasutSarQuostel& f, db::Connection&) { f.Datums = QDate(2026, 1, 19); }),
      {}}},
    {QStringLiteral("PrPasRavendo"),
     {formai<TPrPasRavendo>([](TPrPasRavendo& f, db::Connection&) {
          // Both ranges, the one in `DatumsNo` and `DatumsLidz` and the one in `TerminsNo` and
          // `TerminsLidz`, get the same month; the chained assignments keep their ends equal.
          f.DatumsNo = f.TerminsNo = No;
          f.DatumsLidz = f.TerminsLidz = Lidz;
          f.IzpildesStatuss = -1;
      }),
      {}}},
    {QStringLiteral("PrPasutNobideNoDefCenam"),
     {formai<TPrPasutNobideNoDefCenam>([](TPrPasutNobideNoDefCenam& f, db::Connection&) {
          f.Virsraksts = QStringLiteral("Nobīdes no noklusētajām cenām");
      }),
      {}}},
    {QStringLiteral("PrPasutPzSalidzin"),
     {formai<TPrPasutPzSalidzin>([](TPrPasutPzSalidzin& f, db::Connection& c) {
          // The key goes in bare: order 1 gives "1", without the brackets and space that the
          // transfers' comparison is given.
          f.PasutijumuSaraksts = QString::number(demoDokuments(c, PircejaPasutijums));
          // The waybill is looked up on its own, by lowest key, with no condition that ties it to
          // the order. The expected text is therefore the heading and not a matched row.
          f.PavadzimjuSaraksts =
              QString::number(demoDokuments(c, "SELECT FIRST 1 ISN FROM O_PAVOUT ORDER BY ISN"));
          // A fixed key, not looked up, so it relies on the demo data keeping its numbering.
          f.NodalaIsn = 2;
          // The flag is handed over as the text "T", not as a bool.
          f.IrPircejs = QStringLiteral("T");
      }),
      QStringLiteral("Pasūtījumu un pavadzīmju salīdzināšana")}},
    {QStringLiteral("PrPasutGrafiks"),
     {formai<TPrPasutGrafiks>([](TPrPasutGrafiks& f, db::Connection&) {
          // `Ievade` here is the form's own member, not the struct of that name that the lists are
          // made of. Likewise the left `No` is a field of that member and the right one the
          // constant above.
          f.Ievade.No = No;
          f.Ievade.Lidz = Lidz;
      }),
      {}}},
    {QStringLiteral("PrNepasutitsVirsel"),
     {formai<TPrNepasutitsVirsel>([](TPrNepasutitsVirsel& f, db::Connection&) {
          // The values are assigned by position, so they must follow the order in which the
          // member's type declares its fields.
          f.Ievade = {3, No, Lidz, QStringLiteral("Piegādātājs")};
      }),
      {}}},
    {QStringLiteral("PrIzdarPasutVirsel"),
     {formai<TPrIzdarPasutVirsel>([](TPrIzdarPasutVirsel& f, db::Connection&) {
          // the bakery's orders, by the orders' client
          f.KlientaIsn = 3;
          f.KlientuAtlase = 1;
          f.DatumsNo = No;
          f.DatumsLidz = Lidz;
      }),
      QStringLiteral("Prece : Baltmaize 500 g")}},
    {QStringLiteral("PrIzdarPasutVirselNodala"),
     {formai<TPrIzdarPasutVirselNodala>([](TPrIzdarPasutVirselNodala& f, db::Connection&) {
          // The same client key, selection and period as for PrIzdarPasutVirsel above. That form
          // is checked by a product's name and this one by the supplier's, so a change to the demo
          // orders of that month can affect both.
          f.KlientaIsn = 3;
          f.KlientuAtlase = 1;
          f.DatumsNo = No;
          f.DatumsLidz = Lidz;
      }),
      QStringLiteral("Piegādātājs : AS Maizes Nams")}},
    {QStringLiteral("PrPasutVirselSortim"),
     {formai<TPrPasutVirselSortim>([](TPrPasutVirselSortim& f, db::Connection&) {
          // Only the two dates are set; whatever else `Ievade` holds keeps the values the form
          // gave it when it was made.
          f.Ievade.No = No;
          f.Ievade.Lidz = Lidz;
      }),
      {}}},
    {QStringLiteral("PrPasutPiegad"),
     {formai<TPrPasutPiegad>([](TPrPasutPiegad& f, db::Connection&) {
          f.Ievade.No = No;
          f.Ievade.Lidz = Lidz;
      }),
      {}}},
});

// The orders window makes the delivery confirmation itself, on its connection.
const bool pasutijumuLoguFormas = pievienotLoguFormas({
    {QStringLiteral("PrPiegadesApstiprin"),
     [](db::Connection& c) { return std::make_unique<TPrPiegadesApstiprin>(c); }},
});

// The maker above builds the form with a connection alone, so its order has to come from this
// input. The name must be the same in both maps for the two to meet.
const bool piegadesApstiprinajumaIevade = pievienotIevades({
    {QStringLiteral("PrPiegadesApstiprin"),
     {formai<TPrPiegadesApstiprin>([](TPrPiegadesApstiprin& f, db::Connection& c) {
          // Set directly, since this form keeps its order in `IsnPasPav` and not in the
          // `PasutijumaIsn` that `pasutijumam` fills; the key is narrowed to int in the same way.
          f.IsnPasPav = int(demoDokuments(c, PircejaPasutijums));
      }),
      {}}},
});

} // namespace drukas_ievades::pasutijumi
