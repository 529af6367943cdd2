/*
 * Holds the table of print entries and runs one of them against a waybill. Each entry names a
 * window and two lists of values; the values are described by their source and looked up in the
 * register's state only when the entry runs, so the table itself can stay constant. IzrDrukat
 * opens the window, sets the values as dynamic properties and then prints or previews. The last
 * function turns the grid's order into sort items for a template query.
 */
#include "documents/izrakstisana/IzrakstDruka.h"

#include "common/data/Tiesibas.h"
#include "common/output/DrukasFormasLogs.h"
#include "documents/izrakstisana/IzrakstisanaDati.h"

#include <QWidget>

namespace {

using A = IzrAvots;

// The same property is filled from two different users, the one logged in or the one who entered
// the waybill, so the entry's choice of constant decides whose name the form gets.
const IzrDrukasVertiba izdLietotajs{"IzsniedzejaVards", A::LietotajaVards};
const IzrDrukasVertiba izdIevaditajs{"IzsniedzejaVards", A::IevaditajaVards};
const IzrDrukasVertiba izdDati{"IzrDati", A::DatuModulis};

// A fixed number needs no lookup: izdVertiba returns n unchanged. Entries sharing one form differ
// by it, as with "Variants" 1, 2 and 3 for PrInvQuostel.
IzrDrukasVertiba izdSk(const char* ipasiba, int n) {
    return {ipasiba, A::Fiksets, n};
}

// The three order members of the forms that take them.
std::vector<IzrDrukasVertiba> izdKartiba(std::vector<IzrDrukasVertiba> v) {
    // Appended after the values passed in, so the entry's own switches are set on the form before
    // the order members.
    v.push_back({"KartotPecGrupas", A::KartotPecGrupas});
    v.push_back({"KartotPecPazimes", A::KartotPecPazimes});
    v.push_back({"RindasKartiba", A::RindasKartiba});
    return v;
}

// The arguments are positional: izdRekins(0, 1, 1) means with requisites, with the electronic
// document notice and with prices without VAT.
std::vector<IzrDrukasVertiba> izdRekins(int bezRekv, int pazinojums, int bezPvn) {
    return {izdSk("BezRekvizitiem", bezRekv), izdSk("ArElDokPazinojumu", pazinojums),
            izdSk("CenasBezPVN", bezPvn)};
}

// Turns a value's source into the actual value at the moment of printing. User names are looked up
// from the codes in s, so the caller must fill lietotajs and ievaditajs for entries that use them.
QVariant izdVertiba(const IzrDrukasVertiba& v, const IzrDrukasStavoklis& s) {
    switch (v.avots) {
    case A::Fiksets:
        return v.skaitlis;
    case A::LietotajaVards:
        return LietotajaInfo(s.lietotajs, 1);
    case A::IevaditajaVards:
        return LietotajaInfo(s.ievaditajs, 1);
    case A::DatuModulis:
        // The pointer travels as void*, so a reader must take it out of the QVariant as void* and
        // cast it back to TIzrakstisanaDati*. Ownership is not passed on: the form gets a bare
        // address.
        return QVariant::fromValue(static_cast<void*>(s.dati));
    case A::KartotPecGrupas:
        return s.pecGrupas;
    case A::KartotPecPazimes:
        return s.pecPazimes;
    case A::RindasKartiba:
        return s.rindasKartiba;
    case A::XlsKopija:
        return s.xls;
    }
    // Reached only by a source outside the cases above; the result is then an invalid QVariant.
    return {};
}

} // namespace

// The order of the rows is the order of the entries, so a new row belongs where it should appear.
// Of the two brace lists in a row, the first is given once per form and the second on every run. A
// switch that differs between entries of one window must be in the second: PrInvoiceFendrik takes
// "Izkartojums" 1 or 2, and in the first list the value from the earlier entry would stay.
const std::vector<IzrDrukasIeraksts>& IzrDrukasIeraksti() {
    const char* iekr = "Iekraušanas lapas";
    const char* inv = "Invoice formas";
    const char* rek = "Rēķina formas";
    const char* pav = "Pavadzīmes formas";
    const auto nav = std::nullopt;
    using R = IzrRadit;
    static const std::vector<IzrDrukasIeraksts> ieraksti = {
        {iekr, "Iekraušanas lapa", "Ctrl+I", Window("PrPackList"), {}, {}},
        {iekr, "Iekraušanas lapa ar muitas kodu", "", Window("PrPackListMuitaskods"), {}, {}},
        {iekr, "Iekraušanas lapa latviski", "", Window("PrPackListLatviski"), {}, {}},
        {iekr, "Komplektācijas lapa (Angliski)", "", Window("PrKomplektLapaYfrel"), {}, {}},
        {inv, "Invoice (Angliski)", "", Window("PrInvAngliski"), {}, {}},
        {inv, "Invoice 2. forma", "", Window("PrInvoice2"), {}, {}},
        {inv,
         "Invoice 4. forma (angliski)",
         "",
         Window("PrInvoiceFendrik"),
         {},
         {izdSk("Izkartojums", 1), izdSk("NullesPiezime", 0)}},
        {inv,
         "Invoice 4. forma ar PVN likmi (angliski)",
         "",
         Window("PrInvoiceFendrik"),
         {},
         {izdSk("Izkartojums", 2), izdSk("NullesPiezime", 0)}},
        {inv,
         "Invoice 4.forma ar piegādātāja rekvizītiem (angliski)",
         "",
         Window("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 1), izdSk("NullesPiezime", 0)})},
        {inv,
         "Invoice 4.forma ar piegādātāja rekvizītiem (angliski) un tikai 1. bankas rekvizītiem",
         "",
         Window("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 2), izdSk("NullesPiezime", 0)})},
        {inv,
         "Invoice 4.forma ar pasvītrojumu (Yfrel)",
         "",
         Window("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 1), izdSk("NullesPiezime", 1)})},
        {inv, "Invoice ar muitas kodu un litrāžu", "", Window("PrTrelbon"), {}, {}},
        {inv, "Invoice (Quostel)", "", Window("PrInvQuostel"), {}, {izdSk("Variants", 1)}},
        {inv, "Invoice (Mokvel)", "", Window("PrInvQuostel"), {}, {izdSk("Variants", 3)}},
        {inv, "Invoice ar komentāru", "", Window("PrInvQuostel"), {}, {izdSk("Variants", 2)}},
        {inv, "CMR forma uz blankas", "", Window("PrCMRHarnol"), {}, {izdSk("Summets", 0)}},
        {inv, "CMR forma uz blankas ar summāro  svaru", "", Window("PrCMRHarnol"), {}, {izdSk("Summets", 1)}},
        {inv, "CMR forma uz blankas ar summāro svaru (2)", "", Window("PrCMRBrizane"), {}, {}},
        {inv, "NVS preču specifikācija (RUS)", "", Window("PrPrecuSpecifikNVS"), {}, {}},
        {inv, "Invoice NVS (RUS)", "", Window("PrInvoiceNVS"), {}, {}, R::SagatavotUnRadit},
        {rek, "Rēķina druka", "Ctrl+R", Window("PrRekinsForm"), {izdLietotajs}, izdRekins(0, 0, 0)},
        {rek,
         "Rēķins ar elektroniskā dokumenta paziņojumu",
         "Ctrl+Y",
         Window("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(0, 1, 0)},
        {rek, "Rēķina ar el.dok. paziņojumu sūtīšana stuktūrvienībām pa e-mail", "", nav, {}, {}},
        {rek,
         "Rēķins ar elektroniskā dokumenta paziņojumu un cenu bez PVN",
         "",
         Window("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(0, 1, 1)},
        {rek,
         "Rēķina druka bez rekvizītiem",
         "Ctrl+Z",
         Window("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(1, 0, 0)},
        {rek, "Rēķins uz A5 formāta", "F5", Window("PrRekinsA5Form"), {izdLietotajs}, {}},
        {rek, "Rēķins ar PVN likmi", "", Window("PrRekSandvor"), {izdLietotajs}, {izdSk("ArPastaAdresi", 0)}},
        {rek, "Rēķins Angliski ar pilno nosauumu", "", Window("PrProforma"), {}, {}},
        {rek, "Rēķins ar garumu un platumu", "", Window("PrIzrakstGarPlat"), {}, {izdLietotajs}},
        {rek,
         "Rēķins par transportēšanu",
         "",
         Window("PrWemberg"),
         {izdLietotajs},
         {izdSk("KokmaterialuRekins", 0)}},
        {rek,
         "Kokmateriālu rēķins par transportēšanu",
         "",
         Window("PrWemberg"),
         {izdLietotajs},
         {izdSk("KokmaterialuRekins", 1)}},
        {rek, "Rēķins ar loģistikas nodrošinātāju", "", Window("PrRekIepGrupa"), {izdLietotajs}, {}},
        {pav,
         "Pavadzīme ar kopsavilkumu par preču grupām",
         "",
         Window("PrIzrPavGrupSum"),
         {izdDati, izdLietotajs},
         {}},
        {pav, "Tabakas pavadzīme", "", Window("PrTabaka"), {izdDati}, {izdIevaditajs}, R::Priekskats, true},
        {pav,
         "Alkohola pavadzīme",
         "",
         Window("PrAlkoholaPZ"),
         {izdDati},
         {izdIevaditajs},
         R::Priekskats,
         true},
        {nullptr,
         "Pavadzīmes druka bez caurskatīšanas",
         "Ctrl+D",
         Window("PrIzrPav"),
         {izdDati, izdLietotajs},
         {izdSk("OtraisVirsraksts", 0)},
         R::Drukat},
        {nullptr,
         "Standarta pavadzīme ar 2. iestādīto virsrakstu",
         "",
         Window("PrIzrPav"),
         {izdDati, izdLietotajs},
         {{"KartotPecGrupas", A::KartotPecGrupas},
          {"RindasKartiba", A::RindasKartiba},
          izdSk("OtraisVirsraksts", 1),
          {"VeidotXLS", A::XlsKopija}},
         R::Priekskats,
         true},
        {nullptr,
         "Pasūtījums-Rēķins-Līgums",
         "",
         Window("PrPasutRekLigumsForm"),
         {izdLietotajs},
         {izdSk("Paraksts", 1)}},
        {nullptr,
         "Pasūtījums-Rēķins-Līgums bez paraksta",
         "",
         Window("PrPasutRekLigumsForm"),
         {izdLietotajs},
         {izdSk("Paraksts", 0)}},
        {nullptr, "Atliktā maksājuma rēķins", "", Window("PrAtliktMaks"), {izdLietotajs}, {}},
        {nullptr, "Kreditēšanas pieņemšanas-nodošanas akts", "", Window("PrKredit"), {}, {}},
        {nullptr, "Preču pieņemšanas-nodošanas akts", "", Window("PrPienNodAktsYfrel"), {}, {}},
        {nullptr, "Norakstīšana akts", "", Window("PrNorakstAktsIzrakst"), {}, {}},
        {nullptr, "Norakstīšanas akts (2)", "", Window("PrPienNodIzrKivmar"), {}, {}},
        {nullptr, "Bīstamās kravas deklarācija", "", Window("PrBistamaKrava"), {}, {}},
        // further forms of the same menus
        {rek, "Rēķins bez PVN un bez rekvizītiem", "", Window("PrRekinsBezPVN"), {izdLietotajs}, {}},
        {inv, "Invoice 3. forma (ar 2. nosaukumu)", "", Window("PrQelmo"), {}, {}},
        {inv, "Invoice (GALVETRA)", "", Window("PrInvAngliskiGalvetra"), {}, {}},
        {pav,
         "Pavadzīme ar kopsavilkumu par 2 artikuliem",
         "",
         Window("PrIzrPav2ArtSum"),
         {izdDati, izdLietotajs},
         {{"KartotPecGrupas", A::KartotPecGrupas}, {"RindasKartiba", A::RindasKartiba}}},
        {pav, "Pavadzīmes froma (2)", "", Window("PrPumrik"), {izdLietotajs}, {izdSk("ArOtroArtikulu", 0)}},
        {pav,
         "Pavadzīmes forma (2) ar 2. artikulu",
         "",
         Window("PrPumrik"),
         {izdLietotajs},
         {izdSk("ArOtroArtikulu", 1)}},
    };
    // Built on the first call and kept until the program ends, so callers may hold references to
    // the entries.
    return ieraksti;
}

// Opens the same window as two of the table's entries but passes all three order members, the
// spreadsheet option and "OtraisVirsraksts" 0 on every run, which replaces a 1 left by the entry
// with the second heading.
const IzrDrukasIeraksts& IzrDrukasPoga() {
    static const IzrDrukasIeraksts poga{
        nullptr,
        "Drukāt",
        "",
        Window("PrIzrPav"),
        {izdDati, izdLietotajs},
        izdKartiba({izdSk("OtraisVirsraksts", 0), {"VeidotXLS", A::XlsKopija}})};
    return poga;
}

QWidget* IzrDrukat(const IzrDrukasIeraksts& e, const IzrDrukasStavoklis& s, QWidget* owner) {
    // An entry without a window, such as the one sending invoices by e-mail, ends here before
    // anything is opened.
    if (!e.logs) return nullptr;
    QWidget* w = OpenWindow(*e.logs, owner);
    if (!w) return nullptr;
    // The marker lives on the window itself, so a window that comes back from OpenWindow a second
    // time keeps its creation values, while a newly made one has no marker and receives them.
    if (!w->property(IzrDrukaSakta).toBool()) {
        for (const IzrDrukasVertiba& v : e.izveidojot)
            w->setProperty(v.ipasiba, izdVertiba(v, s));
        w->setProperty(IzrDrukaSakta, true);
    }
    // Set on every run, since a window kept from an earlier run would otherwise still point at the
    // previous waybill. All properties must be in place before the report starts below.
    w->setProperty("PavadzISN", int(s.pavadzime));
    for (const IzrDrukasVertiba& v : e.katruReizi)
        w->setProperty(v.ipasiba, izdVertiba(v, s));
    // A window of another type is returned opened and filled in, with nothing printed or
    // previewed. Only Drukat goes straight to the printer; Priekskats and SagatavotUnRadit both
    // end in the preview.
    if (auto* f = dynamic_cast<TDrukasFormasLogs*>(w)) {
        // every preview is a full run: preparing first adds nothing
        if (e.radit == IzrRadit::Drukat)
            f->QuickRep1.print();
        else
            f->QuickRep1.preview(owner);
    }
    return w;
}

// The choices are tried in a fixed order: the print mark wins over the group option, and the group
// option wins over the grid's order.
QStringList IzrSablonaKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba) {
    const QStringList grupa = {QStringLiteral("N_PRGRUP.KODS"), QStringLiteral("N_PRGRUP.GNOS"),
                               QStringLiteral("N_KLPREC.ARTIKULS")};
    // The line key comes second, so goods with an equal mark, or with none, still come out in a
    // definite order.
    if (pecPazimes) return {QStringLiteral("N_KLPREC.KART_IZR_PZ"), QStringLiteral("O_PRCOUT.ISN")};
    const QString parbaudita = IzrakstRinduKartiba(rindasKartiba);
    // An order that IzrakstRinduKartiba returns as empty falls back to the group order, so the
    // result is not left without sort items.
    if (pecGrupas || parbaudita.isEmpty()) return grupa;
    QStringList k;
    // For example, "O_PRCOUT.CENA DESCENDING, N_KLPREC.ARTIKULS ASCENDING" gives "O_PRCOUT.CENA
    // DESC" and "N_KLPREC.ARTIKULS".
    for (const QString& d : parbaudita.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() removes the blank after a comma; without it the first part would be empty
        // and the column name would be lost.
        const QStringList v = d.simplified().split(QLatin1Char(' '));
        // value(1) gives an empty string when no direction follows the column, so such an item
        // sorts ascending, just like one marked ASCENDING.
        k << v[0] + (v.value(1) == QLatin1String("DESCENDING") ? QStringLiteral(" DESC") : QString());
    }
    return k;
}
