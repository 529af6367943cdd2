/*
 * Fills two shared maps while the test program initialises its statics: one gives each form name a
 * function that hands the form its document, with a text to look for, and the other tells how to
 * make the four trip reports. The sales forms share one demo waybill, found by query when an input
 * is run and not when it is registered. The trip reports get their period from `reisuForma` as
 * they are made, so their entries in the first map hand over nothing. The act alone takes rows
 * built in memory, with no database lookup.
 */
#include "documents/izrakstisana/piegade/PrPavadzKopsavForm.h"
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "platform/report/Rows.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the sales waybill forms, which the register makes by name with the current waybill,
// and of the trip reports, which the trip window makes for itself over a period.
namespace drukas_ievades::izrakstisana {

// The EXISTS test passes over waybills with no product rows, which would give forms nothing to
// list, and the ordering by key makes each run pick the same one. The expected texts below, such
// as "INVOICE # VC-1", describe that waybill, so demo data that puts another one first changes
// what they must say.
const char* const Pavadzime =
    "SELECT FIRST 1 O_PAVOUT.ISN FROM O_PAVOUT WHERE EXISTS (SELECT 1 FROM O_PRCOUT "
    "WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN) ORDER BY O_PAVOUT.ISN";

// With no argument the text stays an empty string, and the report's title is looked for instead.
// The texts are decoded as UTF-8 because they hold Latvian and Cyrillic letters, while the
// parameter name and the SQL in `ar` are plain ASCII.
Ievade pavadzime(const char* teksts = nullptr) {
    return {ar("PavadzISN", Pavadzime), teksts ? QString::fromUtf8(teksts) : QString()};
}

// The marked waybills as the register hands them: "k1,k2" to the sheets, "(k1,k2) " to the comparison.
Ievade saraksts(const char* parametrs, const char* veidne, const char* teksts) {
    // The lambda keeps the bare pointers and reads them only when the input is run, so `parametrs`
    // and `veidne` must be string literals or otherwise live as long as the map. Just one key is
    // put in: for key 7, "%1" gives "7" and "(%1) " gives "(7) ", closing space included.
    return {[parametrs, veidne](TDrukasForma& f, db::Connection& c) {
                f.UzstaditParametru(QString::fromLatin1(parametrs),
                                    QString::fromLatin1(veidne).arg(demoDokuments(c, Pavadzime)));
            },
            QString::fromUtf8(teksts)};
}

// The timber window's price list, handed over as the act's rows.
void aktaRindas(TDrukasForma& f, db::Connection&) {
    // Static because the form receives only a pointer to the rows and may read them after this
    // function has returned; a local object would be gone by then. There is one such object for
    // all calls, so a later call replaces the rows that an earlier form points to.
    static rep::MemRows rindas;
    // Drops what a former call left behind, so the act lists one row however often this input is
    // run.
    rindas.clear();
    rindas.setFields({QStringLiteral("ARTIKULS"), QStringLiteral("PrecKoment2"), QStringLiteral("Daudzums"),
                      QStringLiteral("IepirkumaCena"), QStringLiteral("IepSumma")});
    // The values follow the order of the fields set above. The sum agrees with its parts: 25.5 ×
    // 42.5 = 1083.75; change the three together.
    rindas.append({QStringLiteral("Priede zāģbaļķi"), QStringLiteral("4.0"), 25.5, 42.5, 1083.75});
    // A void pointer forgets its type and must be cast back to the very type it was made from. The
    // inner cast to `rep::Rows*` fixes that type as the base class, so a reader needs to know
    // nothing of `MemRows`.
    f.UzstaditParametru(QStringLiteral("Rindas"),
                        QVariant::fromValue(static_cast<void*>(static_cast<rep::Rows*>(&rindas))));
}

// A trip report over the demo period.
template <class T> std::unique_ptr<TDrukasForma> reisuForma(db::Connection& c) {
    // Held as `T` until the return, because `Dati` is reached through the concrete form; the
    // pointer then converts to the base class. A new report fits here if it can be built from a
    // connection and its `Dati` has the same two date members.
    auto f = std::make_unique<T>(c);
    f->Dati.DatumsNo = QDate(2020, 1, 1);
    f->Dati.DatumsLidz = QDate(2030, 12, 31);
    return f;
}

// The constant exists for its initialiser, which runs the registration before main. The map lives
// inside a function, so it is built on first use whichever source file is initialised first. A
// name that another file has already added stays behind in the merged list and fails the
// expectation; within one braced list the first entry of a name is the one kept.
const bool izrakstisanasIevades = pievienotIevades({
    {QStringLiteral("PrIzrPav"), pavadzime()},
    {QStringLiteral("PrRekinsForm"), pavadzime()},
    {QStringLiteral("PrIzrPav2ArtSum"), pavadzime()},
    {QStringLiteral("PrIzrPavGrupSum"), pavadzime("Nosūtītājs : SIA Ziemeļu Tirdzniecība")},
    {QStringLiteral("PrRekinsA5Form"), pavadzime()},
    {QStringLiteral("PrRekinsBezPVN"), pavadzime()},
    {QStringLiteral("PrAlkoholaPZ"), pavadzime()},
    {QStringLiteral("PrTabaka"), pavadzime()},
    {QStringLiteral("PrRekSandvor"), pavadzime("Pakalp.sniedzējs:")},
    {QStringLiteral("PrOstrev"), pavadzime("Pavadzīme Nr VC 1")},
    {QStringLiteral("PrWemberg"), pavadzime("Transporta pakalpojumi maršrutā")},
    {QStringLiteral("PrPackList"), pavadzime("PACKING LIST for INVOICE")},
    {QStringLiteral("PrPackListMuitaskods"), pavadzime("Custom code Description")},
    {QStringLiteral("PrPackListLatviski"), pavadzime()},
    {QStringLiteral("PrInvAngliski"), pavadzime("ORDER FOR CUSTOMER")},
    {QStringLiteral("PrInvoice2"), pavadzime("INVOICE # 1")},
    {QStringLiteral("PrInvoiceNVS"), pavadzime("ИНВОИС No 1\\VC")},
    {QStringLiteral("PrPrecuSpecifikNVS"), pavadzime("Спецификация ИНВОИС 1")},
    {QStringLiteral("PrZornet_Lapinas"),
     saraksts("PavadzISNSaraksts", "%1", "Kafejnīca Rīts Rīga, Elizabetes iela 9")},
    {QStringLiteral("PrIzrSalidzinajums"),
     saraksts("PavadzSaraksts", "(%1) ", "Daudzums pavadzīmē Pārbaudes daudzums Daudzumu starpība")},
    {QStringLiteral("PrNorakstAktsIzrakst"), pavadzime("AKTS PAR PREČU NORAKSTĪŠANU Nr. 1-08.12.2025")},
    {QStringLiteral("PrPienNodAktsYfrel"), pavadzime("PREČU PIEŅEMŠANAS NODOŠANAS AKTS")},
    {QStringLiteral("PrKredit"), pavadzime()},
    {QStringLiteral("PrPienNodIzrKivmar"),
     pavadzime("Materiālo vērtību nodošanas-pieņemšanas AKTS Nr. 1-08.12.2025")},
    {QStringLiteral("PrKomplektLapaYfrel"), pavadzime("CERTIFICATE OF PACKAGING")},
    {QStringLiteral("PrTrelbon"), pavadzime("Code Description ML/Unit")},
    {QStringLiteral("PrQelmo"), pavadzime("INVOICE Nr. 1")},
    {QStringLiteral("PrProforma"), pavadzime("PROFORME-INVOICE")},
    {QStringLiteral("PrPumrik"), pavadzime("Izpildītājs Juridiskā adrese")},
    {QStringLiteral("PrAtliktMaks"), pavadzime()},
    {QStringLiteral("PrIzrakstGarPlat"), pavadzime("Pavadzīme VC-1")},
    {QStringLiteral("PrBistamaKrava"), pavadzime()},
    {QStringLiteral("PrPasutRekLigumsForm"), pavadzime("Rēķins Nr.1")},
    {QStringLiteral("PrRekIepGrupa"), pavadzime("Pakalp.saņēmējs:")},
    {QStringLiteral("PrAktsFimkor"), {aktaRindas, QStringLiteral("Priede zāģbaļķi")}},
    {QStringLiteral("PrCMRHarnol"), pavadzime("Starptautiskā preču-transporta pavadzīme")},
    {QStringLiteral("PrCMRBrizane"), pavadzime("Starptautiskā preču-transporta pavadzīme")},
    {QStringLiteral("PrInvQuostel"), pavadzime()},
    {QStringLiteral("PrInvAngliskiGalvetra"), pavadzime("INVOICE # VC-1")},
    // (the buyer's bank code stands beside the first heading in the text the PDF gives)
    {QStringLiteral("PrInvoiceFendrik"), pavadzime("Unit Quantity Unit Price Discount Line Total")},
    {QStringLiteral("PrInvoiceFendrikArRekvizitiem"), pavadzime("INVOICE # Sender :")},
    {QStringLiteral("PrReisiSummari"), {bezParametriem, {}}},
    {QStringLiteral("PrPavadzKopsav"), {bezParametriem, {}}},
    {QStringLiteral("PrPavadzimjuKopsavAdreses"), {bezParametriem, {}}},
    {QStringLiteral("PrPrecuSummara"), {bezParametriem, {}}},
});

// These names repeat the last four of the list above: this map makes the form, the other gives its
// input and text, so a report added to one needs its entry in the other. Each address picks the
// instance of `reisuForma` for one form class.
const bool izrakstisanasLoguFormas = pievienotLoguFormas({
    {QStringLiteral("PrReisiSummari"), &reisuForma<TPrReisiSummari>},
    {QStringLiteral("PrPavadzKopsav"), &reisuForma<TPrPavadzKopsav>},
    {QStringLiteral("PrPavadzimjuKopsavAdreses"), &reisuForma<TPrPavadzimjuKopsavAdreses>},
    {QStringLiteral("PrPrecuSummara"), &reisuForma<TPrPrecuSummara>},
});

} // namespace drukas_ievades::izrakstisana
