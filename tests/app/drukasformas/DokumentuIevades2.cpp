/*
 * Makers and inputs are registered under the same form names, and the rendering test joins them:
 * it makes a form, hands it the firm and user, runs its input, exports a PDF and looks for the
 * expected text. Most inputs pass the one waybill that Sanemsana picks, while the 3D form's input
 * also changes the demo data first.
 */
#include "documents/parcenosana/druka/PrNobidesForm.h"
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakPilnas.h"
#include "documents/sanemsana/PrIenakSaime.h"
#include "documents/sanemsana/PrSanSalidzinajums.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the receiving forms, which the waybills' register makes for itself, and of the
// repricing deviation reports, which their window makes.
namespace drukas_ievades::dokumenti2 {

// Read from the lines, not from the waybills' own table, so the waybill picked has at least one
// line to print.
const char* const Sanemsana = "SELECT FIRST 1 ISPAVADZ FROM O_PRECE ORDER BY ISPAVADZ";

// Builds nothing by itself: it returns a maker that constructs a new T on each call, so T needs a
// constructor taking the connection.
template <class T> DrukasFormasVeidotajs veidot() {
    return [](db::Connection& c) { return std::make_unique<T>(c); };
}

// A key here must equal the FormasVards() of the form made and have an entry in the inputs, or the
// test fails.
const bool sanemsanasLoguFormas = pievienotLoguFormas({
    {QStringLiteral("PrIenak_1Rep"), veidot<TPrIenak_1Rep>()},
    {QStringLiteral("PrIenak_2"), veidot<TPrIenak_2>()},
    {QStringLiteral("PrIenakBezPardCenas"), veidot<TPrIenakBezPardCenas>()},
    {QStringLiteral("PrIenakShort"), veidot<TPrIenakShort>()},
    {QStringLiteral("PrIenakShortIepCena"), veidot<TPrIenakShortIepCena>()},
    {QStringLiteral("PrIenakShortIepCenaTekAtlik"), veidot<TPrIenakShortIepCenaTekAtlik>()},
    {QStringLiteral("PrIenakStingraPZ"), veidot<TPrIenakStingraPZ>()},
    {QStringLiteral("PrIenakRubex"), veidot<TPrIenakRubex>()},
    {QStringLiteral("PrMatVertibibuOrderis"), veidot<TPrMatVertibibuOrderis>()},
    {QStringLiteral("PrSanSalidzinajums"), veidot<TPrSanSalidzinajums>()},
    {QStringLiteral("PrNobideNoDefCenam"), veidot<TPrNobideNoDefCenam>()},
    {QStringLiteral("PrNobideNoDefIepCenam"), veidot<TPrNobideNoDefIepCenam>()},
});

// The period the demo documents live in, as the deviation reports' window hands it over.
void demoPeriods(TDrukasForma& f, db::Connection&) {
    // These must be set before the export, as the form gets its period from nowhere else in the
    // test.
    f.UzstaditParametru(QStringLiteral("DatumsNo"), QDate(2025, 1, 1));
    f.UzstaditParametru(QStringLiteral("DatumsLidz"), QDate(2026, 12, 31));
}

// The second value must occur in the PDF's text once runs of white space are collapsed; where it
// is empty, as for the deviation reports, the report's own title is looked for.
const bool sanemsanasIevades = pievienotIevades({
    {QStringLiteral("PrIenak_1Rep"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr.")}},
    {QStringLiteral("PrIenak_2"), {ar("PavadzIsn", Sanemsana), QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr.")}},
    {QStringLiteral("PrIenakBezPardCenas"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("IENĀKOŠĀ PAVADZĪME BEZ PĀRDOŠANAS CENĀM Nr.")}},
    {QStringLiteral("PrIenakShort"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr.")}},
    {QStringLiteral("PrIenakShortIepCena"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("Iep.summa bez PVN")}},
    {QStringLiteral("PrIenakShortIepCenaTekAtlik"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("Tekošais atlikums")}},
    {QStringLiteral("PrIenakStingraPZ"), {ar("PavadzIsn", Sanemsana), QStringLiteral("Summa apmaksai :")}},
    {QStringLiteral("PrIenakRubex"), {ar("PavadzIsn", Sanemsana), QStringLiteral("Invoice Nr :")}},
    {QStringLiteral("PrMatVertibibuOrderis"),
     {ar("PavadzIsn", Sanemsana), QStringLiteral("Materiālo vērtību ieņēmumu orderis Nr.")}},
    {QStringLiteral("PrSanSalidzinajums"),
     {[](TDrukasForma& f, db::Connection& c) {
          // The form takes a list of waybills; a list of one is handed over.
          f.UzstaditParametru(QStringLiteral("PavadzIsnSaraksts"), QVariantList{demoDokuments(c, Sanemsana)});
      },
      QStringLiteral("Daudzumu starpība")}},
    // the demo data places no line in the store: the first waybill's lines on the central warehouse's
    // row, as the register's 3D split leaves them
    {QStringLiteral("PrPZ3D"),
     {[](TDrukasForma& f, db::Connection& c) {
          // Read once and used twice, so the waybill printed is the one whose lines get a place.
          const qint64 pavadzime = demoDokuments(c, Sanemsana);
          db::Query(c, QStringLiteral("UPDATE N_DEPART SET RINDA = 'R1', SEKCIJA = 'S2', STAVS = '3', "
                                      "FLAG_3D = 'T' WHERE ISN = 2"))
              .exec();
          // Places all lines of that waybill on row 2, just given row R1, section S2 and level 3.
          // Nothing here undoes the two updates, and the test renders its forms on one database.
          db::Query q(c, QStringLiteral("UPDATE O_PRECE SET IS3DVIETA = 2 WHERE ISPAVADZ = :H"));
          q.setParam(u"H", pavadzime);
          q.exec();
          f.UzstaditParametru(QStringLiteral("IsnDok"), pavadzime);
          f.UzstaditParametru(QStringLiteral("DokVeids"), 1);
      },
      QStringLiteral("PAVADZĪME AR 3 D IZVIETOJUMU Nr. 0950-01.12.2025")}},
    {QStringLiteral("PrNobideNoDefCenam"), {demoPeriods, {}}},
    {QStringLiteral("PrNobideNoDefIepCenam"), {demoPeriods, {}}},
});

} // namespace drukas_ievades::dokumenti2
