#include "reports/brevnik/PrBrevnikForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The printed free report's input: the demo firm's sales by goods, as the builder hands over a run
// confirmed in its browse (widths set, the quantity summed).
namespace drukas_ievades::brevniks {

void pardosana(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TPrBrevnik*>(&f);
    ASSERT_TRUE(a);
    a->Vaicajums = QStringLiteral("SELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS) FROM N_KLPREC, O_PRCOUT "
                                  "WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN GROUP BY N_KLPREC.GNOS ORDER BY 1");
    MyRec nos, daudz;
    nos.FIELD_NAME = QStringLiteral("N_KLPREC.GNOS");
    nos.FIELD_DESC = QStringLiteral("Preces nosaukums");
    nos.FIELD_TYPE = QStringLiteral("C");
    nos.pikseli = 300;
    daudz.FIELD_NAME = QStringLiteral("O_PRCOUT.DAUDZUMS");
    daudz.FIELD_DESC = QStringLiteral("Pārdotais daudzums");
    daudz.FIELD_TYPE = QStringLiteral("N");
    daudz.FIELD_DEC = 3;
    daudz.pikseli = 100;
    a->Ailes = {nos, daudz};
    a->Sumet = {Atzime{daudz, true}};
    a->Virsraksts1 = QStringLiteral("Pārdošana pa precēm");
    a->Paraksts = QStringLiteral("Sagatavoja");
}

const bool brevnikaIevades = pievienotIevades({
    {QStringLiteral("PrBrevnik"), {pardosana, QStringLiteral("Kopā")}},
});

const bool brevnikaFormas = pievienotLoguFormas({
    {QStringLiteral("PrBrevnik"), [](db::Connection& c) { return std::make_unique<TPrBrevnik>(c); }},
});

} // namespace drukas_ievades::brevniks
