/*
 * Two tables, filled as the program's static objects are initialised, pair a form's name with its
 * maker and with its input and expected text. The queries run later, when the rendering test calls
 * the lambdas on its filled demo database.
 */
#include "documents/apmaksas/PrKreditRekApmaksas.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the returns and payment forms and of the goods card, and the forms of these
// registers that their own window makes.
namespace drukas_ievades::dokumenti {

// The ordering makes the pick repeatable: the return with the lowest ISN.
const char* const Atgriezsana = "SELECT FIRST 1 ISN FROM O_ATGPAV ORDER BY ISN";

const bool dokumentuLoguFormas = pievienotLoguFormas({
    {QStringLiteral("PrKreditRekApmaksas"),
     [](db::Connection& c) { return std::make_unique<TPrKreditRekApmaksas>(c); }},
    {QStringLiteral("PrAtgriezsana"),
     [](db::Connection& c) {
         auto f = std::make_unique<TPrAtgriezsana>(c);
         // Set here because the maker still knows the concrete class, while an input function gets
         // only a TDrukasForma&; hence bezParametriem for this form below.
         f->IsnAtgPav = int(demoDokuments(c, Atgriezsana));
         return f;
     }},
});

const bool dokumentuIevades = pievienotIevades({
    {QStringLiteral("PrKreditRekApmaksas"), {bezParametriem, QStringLiteral("KREDĪTRĒĶINS Nr.")}},
    {QStringLiteral("PrPrecKartinaKlasif"),
     {[](TDrukasForma& f, db::Connection& c) {
          f.UzstaditParametru(QStringLiteral("DatumsNo"), QDate(2025, 1, 1));
          f.UzstaditParametru(QStringLiteral("DatumsLidz"), QDate(2026, 12, 31));
          // Taken from a received line, so the card is of an item with at least one O_PRECE row.
          f.UzstaditParametru(QStringLiteral("PrecesISN"),
                              demoDokuments(c, "SELECT FIRST 1 ISPRECE FROM O_PRECE ORDER BY ISN"));
      },
      {}}},
    {QStringLiteral("PrAtgriezsana"), {bezParametriem, QStringLiteral("ATGRIEŠANAS PAVADZĪME")}},
    {QStringLiteral("PrAtgr9Cena"), {ar("AtgrISN", Atgriezsana), QStringLiteral("ATGRIEŠANAS PAVADZĪME")}},
    {QStringLiteral("PrKreditRekSandvor"), {ar("AtgrISN", Atgriezsana), QStringLiteral("KREDĪTRĒĶINS")}},
    {QStringLiteral("PrAtgrAlkoholaPZ"), {ar("AtgrISN", Atgriezsana), {}}},
    {QStringLiteral("PrAtgrTabaka"), {ar("AtgrISN", Atgriezsana), {}}},
});

} // namespace drukas_ievades::dokumenti
