#include "reports/special-statistics/SpecStatistikasAtskaites.h"

#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include <QCheckBox>

namespace {

void Zinot(const char* logs, const char* atslega, const char* teksts) {
    ui::msg().show(
        TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts)),
        QString(), ui::Icon::Warning);
}

// The first department chosen in the tab's selection, by its key (0 when none): a report that reads one
// department's stock takes it from the keys, never from a condition's text.
int PirmaNodala(const TAtlaseAtsk& a) {
    return a.NodaluIsn.empty() ? 0 : int(a.NodaluIsn.front());
}

} // namespace

void btPrintPasutRealizSanemtsClick(TAtskSpecStatistika& h) {
    if (TPrPasutSanemtsIzrakst::MenesuSkaits(h.PeriodaSakums(), h.PeriodaBeigas()) >
        TPrPasutSanemtsIzrakst::Menesi) {
        Zinot("AtskZovade", "btAtskRealizParPrecemClick3", "Periods nedrīkst pārsniegt 12 mēnešus !!!");
        return;
    }
    const std::optional<DrukasFormasVards> v = h.TabasForma(2);
    if (!v) return;
    TAtlaseAtsk* a = h.TabasAtlase(2);
    TAtskaitesForma* f = h.Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    const int grupesana = h.rdPasutRealizsanemts->itemIndex();
    f->UzstaditOpciju(QStringLiteral("Grupesana"), grupesana);
    f->UzstaditOpciju(QStringLiteral("AtlikumaNodala"), PirmaNodala(*a));
    f->UzstaditPeriodu(h.PeriodaSakums(), h.PeriodaBeigas());
    QString virsraksts =
        h.Virsraksts("btPrintPasutRealizSanemtsH1", "PASŪTĪTS, REALIZĒTS, SAŅEMTS MĒNEŠU GRIEZUMĀ");
    if (grupesana == 0)
        virsraksts += QLatin1Char(' ') + h.Tulkot("btPrintPasutRealizSanemtsH2", "(grupejot par precēm)") +
                      QLatin1Char(' ');
    else if (grupesana == 1)
        virsraksts += QLatin1Char(' ') +
                      h.Tulkot("btPrintPasutRealizSanemtsH3", "(grupejot par preču grupām)") +
                      QLatin1Char(' ');
    f->UzstaditVirsrakstu(virsraksts);
    f->Skatit(&h);
}

void btSagadePlanosanaClick(TAtskSpecStatistika& h) {
    const std::optional<DrukasFormasVards> v = h.TabasForma(3);
    if (!v) return;
    TAtlaseAtsk* a = h.TabasAtlase(3);
    if (a->NodalaIsnWhere.isEmpty()) {
        Zinot("AtskSpecStatistika", "btSagadePlanosanaClick1", "Jāatlasa vismaz viena nodaļa !!!");
        return;
    }
    TAtskaitesForma* f = h.Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a, false);
    f->UzstaditOpciju(QStringLiteral("CentralaNodala"), LookupAtslega(h.cmbSagadePlanNodala));
    f->UzstaditOpciju(QStringLiteral("TikaiNeaktivas"), h.chkSagadePlan->isChecked());
    f->UzstaditPeriodu(h.PeriodaSakums(), h.PeriodaBeigas());
    f->UzstaditVirsrakstu(h.Virsraksts("btSagadePlanosanaH1", "SAGĀDES PLĀNOŠANAS ATSKAITE"));
    f->Skatit(&h);
}
