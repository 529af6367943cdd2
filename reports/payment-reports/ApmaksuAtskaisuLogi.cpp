#include "reports/payment-reports/ApmaksuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"

void RegistretApmaksuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Apmaksuunprvietoanasatskaites1", "TAtskApmaksPav",
              [](QWidget* o) -> QWidget* { return GetAtskApmaksPav(o); });

    // the hub's report forms, made by name
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    d.registret(QStringLiteral("PrIzdarApm"),
                [](db::Connection& c) { return std::make_unique<TPrIzdarApm>(c); });
    d.registret(QStringLiteral("PrKasesGramata"),
                [](db::Connection& c) { return std::make_unique<TPrKasesGramata>(c); });

    // collected by the localisation editor
    r.tulkojams("AtskApmaksPav", AtskApmaksPav, &GetAtskApmaksPav);
}
