/*
 * Describes the register's print entries as data and runs one of them. IzrDrukasIeraksti and
 * IzrDrukasPoga supply the entry, the caller supplies an IzrDrukasStavoklis, and IzrDrukat makes
 * the form, resolves the listed values through izdVertiba and hands them over. Values are
 * collected per form name in a memory that may outlive the run, so entries sharing a form
 * influence one another unless they set their switches themselves. The last two functions serve
 * layout files instead of forms: IzrSablonaKartiba works out the line order and IzrSablonaDati
 * builds the statement with it.
 */
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"

#include "common/data/Tiesibas.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Error.h"
#include "sesija/Tiesibas.h"

#include <QWidget>

namespace {

using A = IzrAvots;

// This value and izdIevaditajs fill the same form member. The tobacco and alcohol waybills take
// the person who entered the waybill, on each run since that changes with the waybill; the other
// forms that use the member take the signed-in user.
const IzrDrukasVertiba izdLietotajs{"IzsniedzejaVards", A::LietotajaVards};
const IzrDrukasVertiba izdIevaditajs{"IzsniedzejaVards", A::IevaditajaVards};
const IzrDrukasVertiba izdDati{"IzrDati", A::DatuModulis};

IzrDrukasVertiba izdSk(const char* ipasiba, int n) {
    return {ipasiba, A::Fiksets, n};
}

// The three order members of the forms that take them.
std::vector<IzrDrukasVertiba> izdKartiba(std::vector<IzrDrukasVertiba> v) {
    v.push_back({"KartotPecGrupas", A::KartotPecGrupas});
    v.push_back({"KartotPecPazimes", A::KartotPecPazimes});
    v.push_back({"RindasKartiba", A::RindasKartiba});
    return v;
}

// All three switches are given on each run because the memory keeps the last ones. After
// izdRekins(1, 0, 0) the plain invoice entry must send BezRekvizitiem as 0, or the form would
// receive the remembered 1 again.
std::vector<IzrDrukasVertiba> izdRekins(int bezRekv, int pazinojums, int bezPvn) {
    return {izdSk("BezRekvizitiem", bezRekv), izdSk("ArElDokPazinojumu", pazinojums),
            izdSk("CenasBezPVN", bezPvn)};
}

// Turns a value's source into the value itself at the moment of the run. Without a session both
// names come out as empty strings, and a source outside the enumeration gives an invalid QVariant.
QVariant izdVertiba(const IzrDrukasVertiba& v, const IzrDrukasStavoklis& s) {
    switch (v.avots) {
    case A::Fiksets:
        return v.skaitlis;
    case A::LietotajaVards:
        return s.sesija ? LietotajaInfo(*s.sesija, s.lietotajs, 1) : QString();
    case A::IevaditajaVards:
        return s.sesija ? LietotajaInfo(*s.sesija, s.ievaditajs, 1) : QString();
    case A::DatuModulis:
        // The pointer loses its type here, so the form must cast it back to exactly
        // TIzrakstisanaDati*; nothing checks that at run time.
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
    return {};
}

} // namespace

// Captions are more than display text here: DrukasIeraksts recognises the standard waybill with
// the second heading by comparing teksts, so renaming that row without changing the comparison
// turns off its joining of lines. Rows that share a form name, such as the three PrInvQuostel rows
// with Variants 1, 3 and 2, have to set the distinguishing switch in katruReizi.
const std::vector<IzrDrukasIeraksts>& IzrDrukasIeraksti() {
    const char* iekr = "Iekraušanas lapas";
    const char* inv = "Invoice formas";
    const char* rek = "Rēķina formas";
    const char* pav = "Pavadzīmes formas";
    const auto nav = std::nullopt;
    using R = IzrRadit;
    // Filled on the first call and kept until the program ends, so callers may hold references to
    // rows.
    static const std::vector<IzrDrukasIeraksts> ieraksti = {
        {iekr, "Iekraušanas lapa", "Ctrl+I", DrukasFormasVards("PrPackList"), {}, {}},
        {iekr, "Iekraušanas lapa ar muitas kodu", "", DrukasFormasVards("PrPackListMuitaskods"), {}, {}},
        {iekr, "Iekraušanas lapa latviski", "", DrukasFormasVards("PrPackListLatviski"), {}, {}},
        {iekr, "Komplektācijas lapa (Angliski)", "", DrukasFormasVards("PrKomplektLapaYfrel"), {}, {}},
        {inv, "Invoice (Angliski)", "", DrukasFormasVards("PrInvAngliski"), {}, {}},
        {inv, "Invoice 2. forma", "", DrukasFormasVards("PrInvoice2"), {}, {}},
        {inv,
         "Invoice 4. forma (angliski)",
         "",
         DrukasFormasVards("PrInvoiceFendrik"),
         {},
         {izdSk("Izkartojums", 1), izdSk("NullesPiezime", 0)}},
        {inv,
         "Invoice 4. forma ar PVN likmi (angliski)",
         "",
         DrukasFormasVards("PrInvoiceFendrik"),
         {},
         {izdSk("Izkartojums", 2), izdSk("NullesPiezime", 0)}},
        {inv,
         "Invoice 4.forma ar piegādātāja rekvizītiem (angliski)",
         "",
         DrukasFormasVards("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 1), izdSk("NullesPiezime", 0)})},
        {inv,
         "Invoice 4.forma ar piegādātāja rekvizītiem (angliski) un tikai 1. bankas rekvizītiem",
         "",
         DrukasFormasVards("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 2), izdSk("NullesPiezime", 0)})},
        {inv,
         "Invoice 4.forma ar pasvītrojumu (Yfrel)",
         "",
         DrukasFormasVards("PrInvoiceFendrikArRekvizitiem"),
         {},
         izdKartiba({izdSk("Bankas", 1), izdSk("NullesPiezime", 1)})},
        {inv, "Invoice ar muitas kodu un litrāžu", "", DrukasFormasVards("PrTrelbon"), {}, {}},
        {inv, "Invoice (Quostel)", "", DrukasFormasVards("PrInvQuostel"), {}, {izdSk("Variants", 1)}},
        {inv, "Invoice (Mokvel)", "", DrukasFormasVards("PrInvQuostel"), {}, {izdSk("Variants", 3)}},
        {inv, "Invoice ar komentāru", "", DrukasFormasVards("PrInvQuostel"), {}, {izdSk("Variants", 2)}},
        {inv, "CMR forma uz blankas", "", DrukasFormasVards("PrCMRHarnol"), {}, {izdSk("Summets", 0)}},
        {inv,
         "CMR forma uz blankas ar summāro  svaru",
         "",
         DrukasFormasVards("PrCMRHarnol"),
         {},
         {izdSk("Summets", 1)}},
        {inv, "CMR forma uz blankas ar summāro svaru (2)", "", DrukasFormasVards("PrCMRBrizane"), {}, {}},
        {inv, "NVS preču specifikācija (RUS)", "", DrukasFormasVards("PrPrecuSpecifikNVS"), {}, {}},
        {inv, "Invoice NVS (RUS)", "", DrukasFormasVards("PrInvoiceNVS"), {}, {}, R::SagatavotUnRadit},
        {rek,
         "Rēķina druka",
         "Ctrl+R",
         DrukasFormasVards("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(0, 0, 0)},
        {rek,
         "Rēķins ar elektroniskā dokumenta paziņojumu",
         "Ctrl+Y",
         DrukasFormasVards("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(0, 1, 0)},
        {rek, "Rēķina ar el.dok. paziņojumu sūtīšana stuktūrvienībām pa e-mail", "", nav, {}, {}},
        {rek,
         "Rēķins ar elektroniskā dokumenta paziņojumu un cenu bez PVN",
         "",
         DrukasFormasVards("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(0, 1, 1)},
        {rek,
         "Rēķina druka bez rekvizītiem",
         "Ctrl+Z",
         DrukasFormasVards("PrRekinsForm"),
         {izdLietotajs},
         izdRekins(1, 0, 0)},
        {rek, "Rēķins uz A5 formāta", "F5", DrukasFormasVards("PrRekinsA5Form"), {izdLietotajs}, {}},
        {rek,
         "Rēķins ar PVN likmi",
         "",
         DrukasFormasVards("PrRekSandvor"),
         {izdLietotajs},
         {izdSk("ArPastaAdresi", 0)}},
        {rek, "Rēķins Angliski ar pilno nosauumu", "", DrukasFormasVards("PrProforma"), {}, {}},
        {rek, "Rēķins ar garumu un platumu", "", DrukasFormasVards("PrIzrakstGarPlat"), {}, {izdLietotajs}},
        {rek,
         "Rēķins par transportēšanu",
         "",
         DrukasFormasVards("PrWemberg"),
         {izdLietotajs},
         {izdSk("KokmaterialuRekins", 0)}},
        {rek,
         "Kokmateriālu rēķins par transportēšanu",
         "",
         DrukasFormasVards("PrWemberg"),
         {izdLietotajs},
         {izdSk("KokmaterialuRekins", 1)}},
        {rek,
         "Rēķins ar loģistikas nodrošinātāju",
         "",
         DrukasFormasVards("PrRekIepGrupa"),
         {izdLietotajs},
         {}},
        {pav,
         "Pavadzīme ar kopsavilkumu par preču grupām",
         "",
         DrukasFormasVards("PrIzrPavGrupSum"),
         {izdDati, izdLietotajs},
         {}},
        {pav,
         "Tabakas pavadzīme",
         "",
         DrukasFormasVards("PrTabaka"),
         {izdDati},
         {izdIevaditajs},
         R::Priekskats,
         true},
        {pav,
         "Alkohola pavadzīme",
         "",
         DrukasFormasVards("PrAlkoholaPZ"),
         {izdDati},
         {izdIevaditajs},
         R::Priekskats,
         true},
        {nullptr,
         "Pavadzīmes druka bez caurskatīšanas",
         "Ctrl+D",
         DrukasFormasVards("PrIzrPav"),
         {izdDati, izdLietotajs},
         {izdSk("OtraisVirsraksts", 0)},
         R::Drukat},
        {nullptr,
         "Standarta pavadzīme ar 2. iestādīto virsrakstu",
         "",
         DrukasFormasVards("PrIzrPav"),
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
         DrukasFormasVards("PrPasutRekLigumsForm"),
         {izdLietotajs},
         {izdSk("Paraksts", 1)}},
        {nullptr,
         "Pasūtījums-Rēķins-Līgums bez paraksta",
         "",
         DrukasFormasVards("PrPasutRekLigumsForm"),
         {izdLietotajs},
         {izdSk("Paraksts", 0)}},
        {nullptr, "Atliktā maksājuma rēķins", "", DrukasFormasVards("PrAtliktMaks"), {izdLietotajs}, {}},
        {nullptr, "Kreditēšanas pieņemšanas-nodošanas akts", "", DrukasFormasVards("PrKredit"), {}, {}},
        {nullptr, "Preču pieņemšanas-nodošanas akts", "", DrukasFormasVards("PrPienNodAktsYfrel"), {}, {}},
        {nullptr, "Norakstīšana akts", "", DrukasFormasVards("PrNorakstAktsIzrakst"), {}, {}},
        {nullptr, "Norakstīšanas akts (2)", "", DrukasFormasVards("PrPienNodIzrKivmar"), {}, {}},
        {nullptr, "Bīstamās kravas deklarācija", "", DrukasFormasVards("PrBistamaKrava"), {}, {}},
        // further forms of the same menus
        {rek,
         "Rēķins bez PVN un bez rekvizītiem",
         "",
         DrukasFormasVards("PrRekinsBezPVN"),
         {izdLietotajs},
         {}},
        {inv, "Invoice 3. forma (ar 2. nosaukumu)", "", DrukasFormasVards("PrQelmo"), {}, {}},
        {inv, "Invoice (GALVETRA)", "", DrukasFormasVards("PrInvAngliskiGalvetra"), {}, {}},
        {pav,
         "Pavadzīme ar kopsavilkumu par 2 artikuliem",
         "",
         DrukasFormasVards("PrIzrPav2ArtSum"),
         {izdDati, izdLietotajs},
         {{"KartotPecGrupas", A::KartotPecGrupas}, {"RindasKartiba", A::RindasKartiba}}},
        {pav,
         "Pavadzīmes froma (2)",
         "",
         DrukasFormasVards("PrPumrik"),
         {izdLietotajs},
         {izdSk("ArOtroArtikulu", 0)}},
        {pav,
         "Pavadzīmes forma (2) ar 2. artikulu",
         "",
         DrukasFormasVards("PrPumrik"),
         {izdLietotajs},
         {izdSk("ArOtroArtikulu", 1)}},
    };
    return ieraksti;
}

// Uses the same form, PrIzrPav, as two menu rows and therefore shares their remembered values.
// OtraisVirsraksts is sent as 0 on each run, since the row with the second heading leaves a 1
// behind.
const IzrDrukasIeraksts& IzrDrukasPoga() {
    static const IzrDrukasIeraksts poga{
        nullptr,
        "Drukāt",
        "",
        DrukasFormasVards("PrIzrPav"),
        {izdDati, izdLietotajs},
        izdKartiba({izdSk("OtraisVirsraksts", 0), {"VeidotXLS", A::XlsKopija}})};
    return poga;
}

// Collects creation values, then common values, then run values, so a later one with the same name
// wins, and passes the whole remembered set to a freshly made form. Example: a row that sets
// OtraisVirsraksts to 1 and also RindasKartiba is followed by the direct print row, which sends
// OtraisVirsraksts as 0 and no order; the new form gets 0 and the earlier RindasKartiba.
bool IzrDrukat(const IzrDrukasIeraksts& e, const IzrDrukasStavoklis& s, db::Connection& c, QWidget* owner) {
    if (!e.forma) return false;
    // the form lives for this run only: the preview returns when it closes
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(*e.forma, c);
    // Left before the memory is touched, so a form name that no library registers does not count
    // as already printed.
    if (!f) return false;
    IzrDrukasAtmina vienaReize;
    // Without a shared memory a local one stands in; it starts empty, so the creation values are
    // given on every such run.
    IzrDrukasAtmina& atmina = s.atmina ? *s.atmina : vienaReize;
    // Must be asked before the next line, because operator[] creates the missing entry.
    const bool pirmoReizi = !atmina.count(*e.forma);
    QVariantMap& v = atmina[*e.forma];
    const auto dot = [&](const char* nosaukums, const QVariant& x) { v[QString::fromLatin1(nosaukums)] = x; };
    if (pirmoReizi)
        for (const IzrDrukasVertiba& x : e.izveidojot)
            dot(x.ipasiba, izdVertiba(x, s));
    dot("PavadzISN", int(s.pavadzime));
    dot("LietotajaVards", s.lietotajs);
    dot("LietotajaPilnaisVards", s.lietotajaPilnaisVards);
    dot("LietotajaTiesibas", s.lietotajaTiesibas);
    for (const IzrDrukasVertiba& x : e.katruReizi)
        dot(x.ipasiba, izdVertiba(x, s));
    // QVariantMap is walked in key order, so the form gets its values sorted by name and not in
    // the order of the table.
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        f->UzstaditParametru(i.key(), i.value());
    // every preview is a full run: preparing first adds nothing
    if (e.radit == IzrRadit::Drukat)
        f->QuickRep1.print();
    else
        f->QuickRep1.preview(owner);
    return true;
}

// First tries the wanted order. Any core::Error, not just one about a column, leads to the second
// try in group order; if that fails as well, the error reaches the caller.
UzlimjuVaicajums IzrSablonaDati(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                const QStringList& kartiba, double kurss) {
    db::Condition nos;
    nos.add(QStringLiteral("O_PAVOUT.ISN"), db::Op::Equal, {db::Value(pavadzime)});
    try {
        return PlauktuZimjuDati(c, l, 3, nos, kartiba, kurss);
    } catch (const core::Error&) {
        return PlauktuZimjuDati(c, l, 3, nos, IzrSablonaKartiba(false, true, {}), kurss);
    }
}

QStringList IzrSablonaKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba) {
    const QStringList grupa = {QStringLiteral("N_PRGRUP.KODS"), QStringLiteral("N_PRGRUP.GNOS"),
                               QStringLiteral("N_KLPREC.ARTIKULS")};
    // The line key as second item gives lines with an equal mark a fixed order.
    if (pecPazimes) return {QStringLiteral("N_KLPREC.KART_IZR_PZ"), QStringLiteral("O_PRCOUT.ISN")};
    // The checked text, not the raw setting, is what gets split below, because its parts go into
    // the statement's order.
    const QString parbaudita = IzrakstRinduKartiba(rindasKartiba);
    if (pecGrupas || parbaudita.isEmpty()) return grupa;
    QStringList k;
    for (const QString& d : parbaudita.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // value(1) yields an empty string when no direction follows the column, which counts as
        // ascending; v[0] exists even for a blank part, because split returns at least one
        // element.
        const QStringList v = d.simplified().split(QLatin1Char(' '));
        k << v[0] + (v.value(1) == QLatin1String("DESCENDING") ? QStringLiteral(" DESC") : QString());
    }
    return k;
}
