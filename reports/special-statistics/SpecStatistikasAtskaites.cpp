/*
 * Runs the print buttons of five tabs of the statistics window. Each handler validates its inputs,
 * asks the window which form to print with, and stops quietly when none is returned. It then
 * fetches the tab's selection, creates the form by name and fills it with conditions, selection
 * texts, period, options and heading. Skatit comes last because the form has to be complete before
 * it is shown. The number given to TabasForma and TabasAtlase is the same within a handler, so
 * form and selection belong to one tab.
 */
#include "reports/special-statistics/SpecStatistikasAtskaites.h"

#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/PrAtskaite.h"

#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <cmath>

namespace {

// The log and key names are plain Latin-1, but the message holds Latvian letters and has to be
// decoded as UTF-8 or they would come out garbled. The function only shows the warning, so the
// caller must return by itself.
void Zinot(const char* logs, const char* atslega, const char* teksts) {
    ui::msg().show(
        TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts)),
        QString(), ui::Icon::Warning);
}

// The first department chosen in the tab's selection, else the first the user may see, by its key (0
// when neither): a report that reads one department's stock takes it from the keys, never from a
// condition's text.
int PirmaNodala(const TAtlaseAtsk& a) {
    // The explicit selection wins over the user's own departments, so with 7 and 9 chosen the
    // result is 7. The key is narrowed to int.
    if (!a.NodaluIsn.empty()) return int(a.NodaluIsn.front());
    return a.LietotajaNodalas.empty() ? 0 : int(a.LietotajaNodalas.front());
}

} // namespace

// Refuses a period longer than the report's month columns before any form is chosen or made. The
// limit comes from Menesi while the message spells out 12, so the two have to be changed together.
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
    // The same index goes to the form as the option and picks the words added to the heading
    // below. Index 0 adds the note on goods and 1 the note on goods groups, while any other value
    // leaves the heading plain.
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
    // An empty condition means that no department was selected. The report needs at least one, so
    // the handler stops here instead of letting an empty condition read every department.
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

// Checks the article number, the period and the form choice before asking for a print form, so a
// wrong input costs no further dialog or read. The first failing check gives its message and ends
// the handler.
void btPrintPrognozesanaClick(TAtskSpecStatistika& h) {
    // the article column by its number, 1 to 7
    const std::optional<double> nr = core::parseNumber(h.shArtikNrPrognoz->text());
    // The missing value is tested first because the dereference after it needs one. A whole number
    // is required, so 2.5 stops here, while 8 passes and is caught by the range check below. After
    // both checks the later cast to int loses nothing.
    if (!nr || *nr != std::floor(*nr)) {
        Zinot("AtskZovade", "SpMinAtl2", "Kaut kas nav kārtībā ar artikula numuriem !!!");
        return;
    }
    if (*nr < 1 || *nr > 7) {
        Zinot("AtskZovade", "SpMinAtl1", "Artikula numuriem jābūt diapazonā no 1 līdz 7 !!!");
        return;
    }
    if (TPrPasutSanemtsIzrakst::MenesuSkaits(h.PeriodaSakums(), h.PeriodaBeigas()) > 6) {
        Zinot("AtskSpecStatistika", "btPrintPrognozesanaClick1", "Periods nedrīkst pārsniegt 6 mēnešus !!!");
        return;
    }
    const int forma = h.rdPrPrognozAtskForma->itemIndex();
    // With neither choice marked there is no layout to print, so the handler ends without a
    // message.
    if (forma != 0 && forma != 1) return;
    const std::optional<DrukasFormasVards> v = h.TabasForma(4);
    if (!v) return;
    TAtlaseAtsk* a = h.TabasAtlase(4);
    TAtskaitesForma* f = h.Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), a->NodalaNoWhere);
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceIsnWhere);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditKartosanu(a->KartosanasIndekss());
    f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), int(*nr));
    // the stock is that of the chosen departments, else of those the user may see, else of all
    QVariantList nodalas;
    for (qint64 k : a->NodaluIsn.empty() ? a->LietotajaNodalas : a->NodaluIsn)
        nodalas << QVariant(qlonglong(k));
    f->UzstaditOpciju(QStringLiteral("Nodalas"), nodalas);
    // The first form takes six date ranges and the second four. The options count from 1 and the
    // controls from 0, so the control pair at index 0 becomes Aile1No and Aile1Lidz. For the
    // second form Aile5 and Aile6 are not set at all.
    const int ailes = forma == 0 ? 6 : 4;
    for (int i = 0; i < ailes; ++i) {
        f->UzstaditOpciju(QStringLiteral("Aile%1No").arg(i + 1), h.dtProgn_no[size_t(i)]->date());
        f->UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i + 1), h.dtProgn_lidz[size_t(i)]->date());
    }
    f->UzstaditPeriodu(h.PeriodaSakums(), h.PeriodaBeigas());
    f->UzstaditVirsrakstu(
        (forma == 0
             ? h.Tulkot("btPrintPrognozesanaH1", "PREČU PROGNOZĒŠANA (1. forma) Palielināšanas koeficents")
             : h.Tulkot("btPrintPrognozesanaH2", "PREČU PROGNOZĒŠANA (2. forma) Palielināšanas koeficents")) +
        QLatin1Char(' ') + h.shPasPalielinProc->text());
    // a percent that is not a number is the usual half again
    f->UzstaditOpciju(QStringLiteral("PalielinProc"),
                      core::parseNumber(h.shPasPalielinProc->text().trimmed()).value_or(50.0));
    // Only the first radio choice gives false. Any other index, including none marked, turns the
    // option on.
    f->UzstaditOpciju(QStringLiteral("RaditVisas"), h.rdPrognRadit->itemIndex() != 0);
    f->Skatit(&h);
}

void btPrintPardosanaBruttoClick(TAtskSpecStatistika& h) {
    const std::optional<DrukasFormasVards> v = h.TabasForma(8);
    if (!v) return;
    TAtlaseAtsk* a = h.TabasAtlase(8);
    TAtskaitesForma* f = h.Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    // the tab's client groups and agents restrict the sales by the waybill's client and agent
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(h.PeriodaSakums(), h.PeriodaBeigas());
    // The raw radio index is the option's value, so reordering the choices on the tab changes what
    // the form is told.
    f->UzstaditOpciju(QStringLiteral("GrupesanasVeids"), h.rdPardBruttoDati->itemIndex());
    f->UzstaditVirsrakstu(h.Virsraksts("btPrintPardosanaBruttoH1", "REALIZĀCIJA UN BRUTTO PEĻŅA"));
    f->Skatit(&h);
}

void btApgrozZovadeGrupasNodalasClick(TAtskSpecStatistika& h) {
    const int veids = h.rdApgrSummasDaudzums->itemIndex();
    // Choice 1 prints purchase prices, which a user with NERADITIEPCENU set may not see. The check
    // stands before the form is chosen. Choices 0 and 2, quantities and sales prices, remain open
    // to that user.
    if (veids == 1 && h.Sesija().lietotajs.NERADITIEPCENU) {
        Zinot("AtskApmaksPav", "btParvPzAtsakitesClick1",
              "Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!");
        return;
    }
    const std::optional<DrukasFormasVards> v = h.TabasForma(6);
    if (!v) return;
    TAtlaseAtsk* a = h.TabasAtlase(6);
    TAtskaitesForma* f = h.Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), a->NodalaUzWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(h.PeriodaSakums(), h.PeriodaBeigas());
    // Names the measure for the heading and stays empty for an index other than 0, 1 or 2. The
    // first two phrases are looked up under another window's name, so changing those translations
    // changes this heading as well.
    QString kas;
    if (veids == 0)
        kas = TranslateLine(QStringLiteral("TAtskKlienti"), QStringLiteral("btPrintPirktspPaMenesiemH6"),
                            QStringLiteral("daudzuma izteiksmē"));
    else if (veids == 1)
        kas = TranslateLine(QStringLiteral("TAtskKlienti"), QStringLiteral("btPrintPirktspPaMenesiemH2"),
                            QStringLiteral("iepirkuma cenās bez PVN"));
    else if (veids == 2)
        kas = h.Tulkot("btApgrozZovadeGrupasNodalasH2", "realizācijas cenās ar PVN");
    // The heading is joined piece by piece because the measure stands between the title and the
    // period.
    f->UzstaditVirsrakstu(h.Tulkot("btApgrozZovadeGrupasNodalasH1",
                                   "APGROZĪJUMS PAR PRECĒM/PREČU GRUPĀM PA NODAĻĀM/NOLIKTAVĀM") +
                          QLatin1Char(' ') + kas + QStringLiteral("  ") +
                          TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("InvAktsH14"),
                                        QStringLiteral("PAR PERIODU")) +
                          QLatin1Char(' ') + h.Periods());
    f->UzstaditOpciju(QStringLiteral("Detalizacija"), h.rdApgrDetalizacija->itemIndex());
    // The index that chose the heading's measure also goes to the form, which keeps the title and
    // the printed figures in step.
    f->UzstaditOpciju(QStringLiteral("SummasDaudzums"), veids);
    f->Skatit(&h);
}
