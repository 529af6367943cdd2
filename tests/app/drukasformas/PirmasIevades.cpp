#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the print forms made without a window before the others left theirs: stock-taking,
// repricing, the cash and payment orders, the client list and the goods classifier reports.
// Each file of inputs has a namespace of its own: the test folder compiles as one unit.
namespace drukas_ievades::pirmas {

const char* const InventarizacijasAkts = "SELECT FIRST 1 ISN FROM O_PRATL_PAV ORDER BY ISN";
const char* const ParcenosanasAkts = "SELECT FIRST 1 ISN FROM O_PARCPV WHERE PZ_VEIDS = 0 ORDER BY ISN";
const char* const AkcijasAkts = "SELECT FIRST 1 ISN FROM O_PARCPV WHERE PZ_VEIDS = 1 ORDER BY ISN";

const bool pirmasIevades = pievienotIevades({
    {QStringLiteral("PrAtlikumi"),
     {ar("Akts", InventarizacijasAkts), QStringLiteral("Sakārtots ievada secībā")}},
    {QStringLiteral("PrAtlikumiIMEI"),
     {ar("Akts", InventarizacijasAkts), QStringLiteral("Sertifikāts / IMEI")}},
    {QStringLiteral("PrParcen_1Rep"),
     {ar("Akti", ParcenosanasAkts), QStringLiteral("PĀRCENOŠANA Nr. 1-19.12.2025")}},
    {QStringLiteral("PrParcenAkcija"), {ar("Akts", AkcijasAkts), {}}},
    {QStringLiteral("PrKasesIenOrderis"), {bezParametriem, QStringLiteral("KASES IEŅĒMUMU ORDERIS Nr.")}},
    {QStringLiteral("PrKasesIzdOrderis"), {bezParametriem, QStringLiteral("KASES IZDEVUMU ORDERIS Nr.")}},
    {QStringLiteral("PrMaksUzd"), {bezParametriem, {}}},
    {QStringLiteral("PrKlienti"), {bezParametriem, {}}},
    {QStringLiteral("PrKlasifZovadeBezKN"), {bezParametriem, {}}},
    {QStringLiteral("PrKlasifPrecuSaraksts"), {bezParametriem, {}}},
    {QStringLiteral("PrKlasifTara"), {bezParametriem, {}}},
    {QStringLiteral("PrN_KLPRECIzmainas"),
     {[](TDrukasForma& f, db::Connection&) {
          f.UzstaditParametru(QStringLiteral("DatumsNo"), QDate(2025, 1, 1));
          f.UzstaditParametru(QStringLiteral("DatumsLidz"), QDate(2026, 12, 31));
      },
      {}}},
    {QStringLiteral("PrPrecuGruapsZovade"),
     {[](TDrukasForma& f, db::Connection& c) {
          const qint64 grupa = demoDokuments(c, "SELECT FIRST 1 ISN FROM N_PRGRUP ORDER BY ISN");
          f.UzstaditParametru(QStringLiteral("Grupas"),
                              QVariantList{QVariant(QVariantList{int(grupa), QStringLiteral("Grupa")})});
      },
      {}}},
    {QStringLiteral("PrPlanParcen"),
     {[](TDrukasForma& f, db::Connection& c) {
          // the demo data plans no purchase price: one for its first goods item
          db::Query q(c,
                      QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, FLAG, CENA_1, DAT_NO) SELECT FIRST 1 "
                                     "ISN, 4, 1.25, '15.12.2025' FROM N_KLPREC ORDER BY ISN"));
          q.exec();
          f.UzstaditParametru(QStringLiteral("Sodien"), QDate(2025, 12, 20));
      },
      {}}},
});

} // namespace drukas_ievades::pirmas
