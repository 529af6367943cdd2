#include "documents/izrakstisana/piegade/PrPavadzKopsavForm.h"
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the trip reports, which the trip window makes for itself over a period.
namespace drukas_ievades::izrakstisana {

// A trip report over the demo period.
template <class T> std::unique_ptr<TDrukasForma> reisuForma(db::Connection& c) {
    auto f = std::make_unique<T>(c);
    f->Dati.DatumsNo = QDate(2020, 1, 1);
    f->Dati.DatumsLidz = QDate(2030, 12, 31);
    return f;
}

const bool izrakstisanasIevades = pievienotIevades({
    {QStringLiteral("PrReisiSummari"), {bezParametriem, {}}},
    {QStringLiteral("PrPavadzKopsav"), {bezParametriem, {}}},
    {QStringLiteral("PrPavadzimjuKopsavAdreses"), {bezParametriem, {}}},
    {QStringLiteral("PrPrecuSummara"), {bezParametriem, {}}},
});

const bool izrakstisanasLoguFormas = pievienotLoguFormas({
    {QStringLiteral("PrReisiSummari"), &reisuForma<TPrReisiSummari>},
    {QStringLiteral("PrPavadzKopsav"), &reisuForma<TPrPavadzKopsav>},
    {QStringLiteral("PrPavadzimjuKopsavAdreses"), &reisuForma<TPrPavadzimjuKopsavAdreses>},
    {QStringLiteral("PrPrecuSummara"), &reisuForma<TPrPrecuSummara>},
});

} // namespace drukas_ievades::izrakstisana
