// Every document print form's totals, in figures and in words, against the document's recount from its
// lines: the firm's documents printed through each form as its register hands them over.
#include "app/Logi.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "documents/pasutijumi/druka/PasutDrukasForma.h"
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakPilnas.h"
#include "documents/sanemsana/PrIenakSaime.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/KlasesVards.h"
#include "tests/testlib/ReportTexts.h"
#include <QDirIterator>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

using namespace saskana;

namespace {

// A price the lines are valued at: per header key each line's value without VAT and its VAT.
struct Cena {
    // Used in failure messages and read as UTF-8, so it may hold Latvian letters.
    const char* vards;
    // parskaitit reads the three columns by position: document key, amount without VAT, VAT. The
    // text is converted as Latin-1, so keep the SQL in plain ASCII.
    const char* rindas;
};

// A document kind, the document of it printed (its newest with lines) and its prices.
struct Veids {
    // The kind's name in failure messages.
    const char* nosaukums;
    // Returns one key. The kinds with an EXISTS clause pass over headers without lines, which
    // would give only zero totals to compare.
    const char* dokumenti;
    // The order is part of the contract: Kopsumma::cena is an index into this list, so a price
    // inserted in the middle shifts the meaning of the table entries after it. Add new prices at
    // the end.
    std::vector<Cena> cenas;
};

// PIECENOJ is a percentage added to the price, so a discount is negative: 3 pieces at 10.00 with
// -10 give 27.00, and 5.67 of VAT at 21 %. Where the third column is 0 the price has no VAT of its
// own to check. The last price takes every rate but 12 %, the 5 % lines included, because
// PrRekinsForm splits its VAT into 12 % and the rest.
const Veids Izrakstisana{
    "pavadzīme",
    "SELECT MAX(ISN) FROM O_PAVOUT H WHERE EXISTS (SELECT 1 FROM O_PRCOUT L WHERE L.ISPAVOUT = H.ISN)",
    {{"pārdošanas", "SELECT ISPAVOUT, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * DAUDZUMS * "
                    "COALESCE(NODOKLIS, "
                    "0) / 100 * (1 + COALESCE(PIECENOJ, 0) / 100) FROM O_PRCOUT"},
     {"iepirkuma", "SELECT ISPAVOUT, IEP_CENA * DAUDZUMS, 0 FROM O_PRCOUT"},
     {"pirms atlaides", "SELECT ISPAVOUT, CENA * DAUDZUMS, 0 FROM O_PRCOUT"},
     // the sale price of the lines of one VAT rate alone (the forms' VAT by rate)
     {"pārdošanas, PVN 5 %", "SELECT ISPAVOUT, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * "
                             "DAUDZUMS * NODOKLIS / 100 * (1 + COALESCE(PIECENOJ, 0) / 100) FROM O_PRCOUT "
                             "WHERE NODOKLIS = 5"},
     {"pārdošanas, PVN 12 %", "SELECT ISPAVOUT, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * "
                              "DAUDZUMS * NODOKLIS / 100 * (1 + COALESCE(PIECENOJ, 0) / 100) FROM O_PRCOUT "
                              "WHERE NODOKLIS = 12"},
     {"pārdošanas, citas PVN likmes",
      "SELECT ISPAVOUT, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * DAUDZUMS * "
      "COALESCE(NODOKLIS, 0) / 100 * (1 + COALESCE(PIECENOJ, 0) / 100) FROM O_PRCOUT WHERE "
      "COALESCE(NODOKLIS, 0) <> 12"}}};
// ATLAIDE works like PIECENOJ above, a negative percentage lowering the price. The sale price
// already contains VAT, so its VAT column is 0 and a total of it is the plain sum. The last three
// prices join the goods card for its reverse-charge kind, and a card with no kind set counts as
// kind 0.
const Veids Sanemsana{
    "saņemšana",
    "SELECT MAX(ISN) FROM O_PAVADZ H WHERE EXISTS (SELECT 1 FROM O_PRECE L WHERE L.ISPAVADZ = H.ISN)",
    {{"iepirkuma", "SELECT ISPAVADZ, CENA * (1 + COALESCE(ATLAIDE, 0) / 100) * DAUDZUMS, CENA * (1 + "
                   "COALESCE(ATLAIDE, 0) / "
                   "100) * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PRECE"},
     {"pārdošanas ar PVN", "SELECT ISPAVADZ, PARD_CENA * DAUDZUMS, 0 FROM O_PRECE"},
     {"otrā", "SELECT ISPAVADZ, CENA_PAP2 * DAUDZUMS, 0 FROM O_PRECE"},
     // the purchase price of the lines of one reverse-charge kind alone (the print's VAT lines by kind)
     {"iepirkuma, PVN veids 0",
      "SELECT ISPAVADZ, CENA * (1 + COALESCE(ATLAIDE, 0) / 100) * DAUDZUMS, CENA * (1 + COALESCE(ATLAIDE, 0) "
      "/ "
      "100) * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PRECE JOIN N_KLPREC ON N_KLPREC.ISN = "
      "O_PRECE.ISPRECE WHERE COALESCE(N_KLPREC.PVN_REVERSS, 0) = 0"},
     {"iepirkuma, PVN veids R8",
      "SELECT ISPAVADZ, CENA * (1 + COALESCE(ATLAIDE, 0) / 100) * DAUDZUMS, CENA * (1 + COALESCE(ATLAIDE, 0) "
      "/ "
      "100) * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PRECE JOIN N_KLPREC ON N_KLPREC.ISN = "
      "O_PRECE.ISPRECE WHERE N_KLPREC.PVN_REVERSS = 8"},
     {"iepirkuma, PVN veids R9",
      "SELECT ISPAVADZ, CENA * (1 + COALESCE(ATLAIDE, 0) / 100) * DAUDZUMS, CENA * (1 + COALESCE(ATLAIDE, 0) "
      "/ "
      "100) * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PRECE JOIN N_KLPREC ON N_KLPREC.ISN = "
      "O_PRECE.ISPRECE WHERE N_KLPREC.PVN_REVERSS = 9"}}};
// The discount applies to the first price and is left out of the second, so the two differ only on
// lines with a PIECENOJ.
const Veids Atgriezsana{
    "atgriešana",
    "SELECT MAX(ISN) FROM O_ATGPAV H WHERE EXISTS (SELECT 1 FROM O_ATGPRC L WHERE L.ISATGPAV = H.ISN)",
    {{"atgriešanas",
      "SELECT ISATGPAV, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * DAUDZUMS * (1 + "
      "COALESCE(PIECENOJ, 0) / 100) * COALESCE(NODOKLIS, 0) / 100 FROM O_ATGPRC"},
     {"pirms atlaides", "SELECT ISATGPAV, CENA * DAUDZUMS, 0 FROM O_ATGPRC"}}};
// Both prices carry their own VAT, which lets the same form be checked at sale price and at
// purchase price by changing nothing but the index.
const Veids Parvietosana{
    "pārvietošana",
    "SELECT MAX(ISN) FROM O_PARPAV H WHERE EXISTS (SELECT 1 FROM O_PARPRC L WHERE L.ISPARVPAV = H.ISN)",
    {{"pārdošanas", "SELECT ISPARVPAV, PARD_CENA * DAUDZUMS, PARD_CENA * DAUDZUMS * COALESCE(NODOKLIS, 0) / "
                    "100 FROM O_PARPRC"},
     {"iepirkuma",
      "SELECT ISPARVPAV, CENA * DAUDZUMS, CENA * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PARPRC"}}};
// Restricted to orders with PIEGADPIRCEJS 2. The second and third prices split the lines between
// them: rates 5 and 12 in one, all others and a missing rate in the other, so their unrounded VAT
// adds up to that of the first price.
const Veids Pasutijums{
    "pasūtījums",
    "SELECT MAX(ISN) FROM O_PASPAV H WHERE PIEGADPIRCEJS = 2 AND EXISTS (SELECT 1 FROM O_PASPRC L "
    "WHERE L.ISPASPAV = H.ISN)",
    {{"pasūtījuma", "SELECT ISPASPAV, CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100), CENA * DAUDZUMS * "
                    "(1 + COALESCE(ATLAIDE, 0) / 100) * COALESCE(NODOKLIS, 0) / 100 FROM O_PASPRC"},
     {"pasūtījuma, samazinātās PVN likmes",
      "SELECT ISPASPAV, CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100), CENA * DAUDZUMS * (1 + "
      "COALESCE(ATLAIDE, 0) / 100) * NODOKLIS / 100 FROM O_PASPRC WHERE NODOKLIS IN (5, 12)"},
     {"pasūtījuma, standarta PVN likme",
      "SELECT ISPASPAV, CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100), CENA * DAUDZUMS * (1 + "
      "COALESCE(ATLAIDE, 0) / 100) * COALESCE(NODOKLIS, 0) / 100 FROM O_PASPRC WHERE COALESCE(NODOKLIS, 0) "
      "NOT "
      "IN (5, 12)"}}};
// The change is signed: lowering 10 pieces from 1.00 to 0.80 gives -2.00. Only acts of kind 0 are
// considered.
const Veids Parcenosana{"pārcenošana",
                        "SELECT MAX(ISN) FROM O_PARCPV WHERE PZ_VEIDS = 0",
                        {{"izmaiņas", "SELECT ISPARCPV, (CENA_UZ - CENA_NO) * DAUDZUMS, 0 FROM O_PARCPR"}}};
// Neither price has a VAT part, so the expected totals are the plain sums of count times price.
const Veids Inventarizacija{
    "inventarizācija",
    "SELECT MAX(ISN) FROM O_PRATL_PAV",
    {{"iepirkuma", "SELECT ISPRATLPAV, IEP_CENA * DAUDZUMS, 0 FROM O_PRATL_PRC"},
     {"pārdošanas ar PVN", "SELECT ISPRATLPAV, PARD_CENA * DAUDZUMS, 0 FROM O_PRATL_PRC"}}};
// The newest document and the recount are made for the kinds in this list alone. A kind defined
// above but missing here would give its forms document 0 and no sums to index, so add it in both
// places.
const Veids* const Veidi[] = {&Izrakstisana, &Sanemsana,   &Atgriezsana,    &Parvietosana,
                              &Pasutijums,   &Parcenosana, &Inventarizacija};

// The printed total an element stands for: a part of one price's total, in figures or in words;
// Kolonna, KolonnaBez: a column's exact sum of the lines' amounts with VAT or without it, at the decimals it
// is printed with.
enum class Dala { Bez, Pvn, Kop, Kolonna, KolonnaBez };
// The total is the sum of the rounded parts, not the rounded sum: 10.004 and 2.104 give 10.00 +
// 2.10 = 12.10, while 12.108 would round to 12.11. The two column parts stay unrounded because
// they are compared at whatever decimals the form prints.
double kopsummasVertiba(Dala d, double bez, double pvn) {
    switch (d) {
    case Dala::Bez:
        return core::roundMoney(bez);
    case Dala::Pvn:
        return core::roundMoney(pvn);
    case Dala::Kop:
        return core::roundMoney(core::roundMoney(bez) + core::roundMoney(pvn));
    case Dala::Kolonna:
        return bez + pvn;
    case Dala::KolonnaBez:
        return bez;
    }
    return 0;
}
// Names the part in failure messages; the texts are UTF-8 and are converted as such by the caller.
const char* dalasVards(Dala d) {
    switch (d) {
    case Dala::Bez:
        return "bez PVN";
    case Dala::Pvn:
        return "PVN";
    case Dala::Kop:
        return "kopā";
    case Dala::Kolonna:
        return "rindu summa ar PVN";
    case Dala::KolonnaBez:
        return "rindu summa bez PVN";
    }
    return "";
}
// Figures are compared by value; the other two choose the language column of the table of amounts
// in words.
enum class Raksts { Cipari, Latviski, Angliski };
// The short helpers below fill the first four fields by position, so changing the order of the
// fields means changing the helpers too.
struct Kopsumma {
    // The name of the element in the printed document. An element printed several times, on
    // several pages for example, is checked at each place and must give the same total everywhere.
    const char* elements;
    Dala dala;
    Raksts raksts = Raksts::Cipari;
    int cena = 0; // index into the kind's prices
    // false: printed only where the firm's column settings show its column, and read there
    bool vienmer = true;
    // which figure of the element's text is the total: 0 the first, -1 the last (a caption may print
    // two totals, "… summa 7.40 PVN 1.33")
    int skaitlis = -1;
};
// The first figure of the element's text.
Kopsumma pirmais(Kopsumma k) {
    // The argument is a copy, so these wrappers can be nested inside the table, as in
    // kurRada(skaitlis(P("lbPVN", 4), 1)).
    k.skaitlis = 0;
    return k;
}
// Figure `n` (from 0) of the element's text.
Kopsumma skaitlis(Kopsumma k, int n) {
    // In "PVN 12 7.51 PVN 21 3.20" the figures are 12, 7.51, 21 and 3.20, so the two amounts are
    // numbers 1 and 3; the rates count as figures too.
    k.skaitlis = n;
    return k;
}
// A total under a column the firm's settings may hide.
Kopsumma kurRada(Kopsumma k) {
    // This allows the element to be missing, and its text to hold no such figure. A figure that is
    // printed is still compared, so a wrong total under a shown column fails as usual.
    k.vienmer = false;
    return k;
}
// The rounded sum without VAT, in figures. The default price 0 is the kind's main one.
Kopsumma B(const char* e, int cena = 0) {
    return {e, Dala::Bez, Raksts::Cipari, cena};
}
// The rounded VAT of one price; it has a meaning only for prices whose third column is not a
// constant 0.
Kopsumma P(const char* e, int cena = 0) {
    return {e, Dala::Pvn, Raksts::Cipari, cena};
}
// The total with VAT. For a price recounted without VAT it expects the same figure as B, as with
// the repricing act's QRLabel16.
Kopsumma K(const char* e, int cena = 0) {
    return {e, Dala::Kop, Raksts::Cipari, cena};
}
// For a column's own sum, which may differ by a cent from the document's total because the lines'
// amounts are added before any rounding.
Kopsumma R(const char* e, int cena = 0) {
    return {e, Dala::Kolonna, Raksts::Cipari, cena};
}
// The same kind of column sum, leaving the VAT out.
Kopsumma RB(const char* e, int cena = 0) {
    return {e, Dala::KolonnaBez, Raksts::Cipari, cena};
}
// Words are compared for the total with VAT, in Latvian here. The amount expected must have its
// words in VardiemRakstitas.
Kopsumma V(const char* e, int cena = 0) {
    return {e, Dala::Kop, Raksts::Latviski, cena};
}
// The English counterpart of V, read from the other column of the same table.
Kopsumma E(const char* e, int cena = 0) {
    return {e, Dala::Kop, Raksts::Angliski, cena};
}

using Veidotajs = std::function<std::unique_ptr<TDrukasForma>(db::Connection&)>;
using Nodosana = std::function<void(TDrukasForma&, int)>;

// A form, made by its registered name unless its own window makes it, handed a document as its opener
// hands it, with the totals it prints; `iestatijumi` sets the firm's settings it prints by.
struct Forma {
    // Also the name under which the form is marked as read, so a form with its own maker needs its
    // registered name here as well.
    const char* vards;
    const Veids* veids;
    // Hands over the document key. It runs after the session is set and before the report is
    // prepared.
    Nodosana dokuments;
    std::vector<Kopsumma> kopsummas;
    // Left empty, the form is made by name through RaditDrukasFormu.
    Veidotajs veidot = {};
    // Run and committed before the form is made, and not undone afterwards: the forms further down
    // the table print under the same settings. An entry that depends on a setting must therefore
    // set it itself.
    const char* iestatijumi = nullptr;
};

// Without a template the key goes over as a number. With one it becomes text, as for
// PrZornet_Lapinas, whose parameter is a list of keys: "%1" turns 57 into the string "57". The
// pointers are captured as they are, so pass string literals, which outlive the returned function.
Nodosana parametrs(const char* vards, const char* veidne = nullptr) {
    return [vards, veidne](TDrukasForma& f, int isn) {
        f.UzstaditParametru(QString::fromLatin1(vards),
                            veidne ? QVariant(QString::fromLatin1(veidne).arg(isn)) : QVariant(isn));
    };
}
// Makes the form straight from its class, for the entries that do not go through the registered
// name.
template <class T> Veidotajs klase() {
    return [](db::Connection& c) { return std::make_unique<T>(c); };
}
// The cast is to a reference, so an entry naming a form of another class throws at once instead of
// printing an empty order.
void pasutijumam(TDrukasForma& f, int isn) {
    dynamic_cast<TPasutDrukasForma&>(f).PasutijumaIsn = isn;
}
// The first two parameter names differ in letter case and are passed on exactly as spelled here.
const Nodosana Pavadzime = parametrs("PavadzISN"), Ienakosa = parametrs("PavadzIsn"),
               Atgriesana = parametrs("AtgrISN");

// The forms of the documents that print a total.
std::vector<Forma> formas() {
    // Each entry ties a form to a kind, a way of handing over the document and the elements to
    // read. The second argument of the helpers indexes the prices of that entry's kind, so the
    // same number means different prices for different kinds. One element may be listed twice when
    // its text holds two totals, like lbSumma21, and one form may be listed twice when its
    // settings change what it prints, like PrParvietPZ.
    return {
        {"PrIzrPav",
         &Izrakstisana,
         Pavadzime,
         {B("lbPrecuSumma", 2), B("lbKopa"), P("lbPvn"), K("lbApmaksai"), V("lbVardiem"),
          kurRada(RB("SumBezPvn", 2)), kurRada(P("lbPvn5", 3)), kurRada(P("lbPvn12", 4))}},
        {"PrRekinsForm",
         &Izrakstisana,
         Pavadzime,
         // "PVN 12 <12 % VAT> PVN 21 <the rest>", where a line has 12 %
         {B("DTBezPvnSumma"), P("lbPVNSumma"), K("DTKopsumma"), V("SumLatVal"),
          kurRada(skaitlis(P("lbPVN", 4), 1)), kurRada(skaitlis(P("lbPVN", 5), 3))}},
        {"PrRekinsA5Form",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvnSumma"), P("lbPVNSumma"), K("DTKopsumma"), V("SumLatVal")}},
        {"PrRekinsBezPVN", &Izrakstisana, Pavadzime, {K("DTKopsumma"), V("SumLatVal")}},
        {"PrIzrPav2ArtSum",
         &Izrakstisana,
         Pavadzime,
         {B("SUMSumBezPvnArAtl"), B("QRExpr2", 2), B("shBezPvn"), P("shPvn"), K("shKopsumma"),
          V("QRDBText5")}},
        {"PrIzrPavGrupSum",
         &Izrakstisana,
         Pavadzime,
         {B("SUMSumBezPvn", 2), B("QRExpr2", 2), B("shBezPvn"), P("shPvn"), K("shKopsumma"), V("QRDBText5")}},
        {"PrAlkoholaPZ",
         &Izrakstisana,
         Pavadzime,
         {B("shBezPvn"), P("shPvn"), K("shKopsumma"), V("QRDBText5"), kurRada(P("shPVN5Value", 3)),
          kurRada(P("shPVN12Value", 4))}},
        {"PrTabaka", &Izrakstisana, Pavadzime, {B("shBezPvn"), P("shPvn"), K("shKopsumma"), V("QRDBText5")}},
        {"PrRekSandvor",
         &Izrakstisana,
         Pavadzime,
         {B("QRDBText11"), P("lbPVN_Summa"), K("QRDBText13"), V("SumLatVal")}},
        {"PrOstrev",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvnSumma"), P("DTPvnSumma"), K("DTKopsumma"), V("shSumValuta")}},
        {"PrWemberg",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvnSumma"), P("DTPvnSumma"), K("DTKopsumma"), V("shSumValuta")}},
        {"PrPackList", &Izrakstisana, Pavadzime, {K("DTKopsumma")}},
        {"PrInvAngliski", &Izrakstisana, Pavadzime, {K("QRExprSumma"), K("QRExprKopaSumma")}},
        {"PrInvoice2", &Izrakstisana, Pavadzime, {K("QRExprSumma"), K("QRExprKopaSumma")}},
        {"PrInvoiceNVS", &Izrakstisana, Pavadzime, {K("QRExprSumma")}},
        {"PrPrecuSpecifikNVS", &Izrakstisana, Pavadzime, {K("QRExprSumma")}},
        {"PrZornet_Lapinas", &Izrakstisana, parametrs("PavadzISNSaraksts", "%1"), {K("DTKopsumma")}},
        {"PrNorakstAktsIzrakst", &Izrakstisana, Pavadzime, {B("QRExprSumma", 1), B("QRExprNorakst", 1)}},
        {"PrPienNodAktsYfrel", &Izrakstisana, Pavadzime, {B("DTBezPvn"), P("DTPvn"), K("DTKopsumma")}},
        {"PrKredit", &Izrakstisana, Pavadzime, {B("DTBezPvn"), P("DTPvn"), K("DTKopsumma")}},
        {"PrPienNodIzrKivmar", &Izrakstisana, Pavadzime, {B("QRExprSumma", 2)}},
        {"PrTrelbon", &Izrakstisana, Pavadzime, {K("QRExprGrupa"), K("QRExprKopa")}},
        {"PrQelmo", &Izrakstisana, Pavadzime, {K("QRExprGrupa"), K("QRExprKopa1"), K("QRExprKopa")}},
        {"PrProforma", &Izrakstisana, Pavadzime, {K("DTKopsumma")}},
        {"PrAtliktMaks", &Izrakstisana, Pavadzime, {K("DTKopsumma")}},
        {"PrPumrik", &Izrakstisana, Pavadzime, {B("DTBezPvn"), P("DTPvn"), K("DTKopa"), V("SumLatVal")}},
        {"PrIzrakstGarPlat",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvn"), P("DTPvn"), K("DTKopa"), V("QRDBText5")}},
        {"PrPasutRekLigumsForm",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvn"), P("QRDBText12"), K("DTKopa"), V("SumLatVal")}},
        {"PrRekIepGrupa",
         &Izrakstisana,
         Pavadzime,
         {B("GrupaSumma", 2), B("DTBezPvn"), P("DTPvn"), K("DTKopa"), V("SumLatVal")}},
        {"PrCMRHarnol", &Izrakstisana, Pavadzime, {K("shVertiba")}},
        {"PrInvQuostel",
         &Izrakstisana,
         Pavadzime,
         {B("DTBezPvnSumma"), B("SUM_WITHOUT_WAT_LVL", 2), B("BEZPVNSUMMA_LVL"), P("PVNSUMMA_LVL"),
          K("KOPSUMMA_LVL"), E("QRLabel54"), V("QRLabel34")}},
        {"PrInvAngliskiGalvetra",
         &Izrakstisana,
         Pavadzime,
         {B("QRExprBezAtl", 2), B("QRExprSumma"), P("DTPvnSumma"), K("QRExprArPvn"), K("QRExprMaksai")}},
        {"PrInvoiceFendrik",
         &Izrakstisana,
         Pavadzime,
         {B("QRExprSumma"), P("QRExprPvn"), K("QRExprKopa"), K("QRExprKopaSumma")}},
        {"PrInvoiceFendrikArRekvizitiem",
         &Izrakstisana,
         Pavadzime,
         {B("QRExprStarpsumma"), P("QRExprPvn"), K("QRExprKopa"), K("QRExprKopaSumma")}},

        {"PrIenak_1Rep",
         &Sanemsana,
         Ienakosa,
         // its sum with VAT is the column's exact sum at three decimals, not the waybill's total
         {B("QRExprBezPVN"), R("QRExprArPVN"), B("QRExprBezPiesk"), P("QRDBTextPVN"), B("QRDBTextPardKop", 1),
          B("QRExprPap2", 2),
          // the VAT lines by reverse-charge kind: the kind's sum without VAT, then its VAT; printed only
          // for a kind with lines
          kurRada(pirmais(B("lbSumma21", 3))), kurRada(P("lbSumma21", 3)),
          kurRada(pirmais(B("lbSummaR8", 4))), kurRada(P("lbSummaR8", 4)),
          kurRada(pirmais(B("lbSummaR9", 5))), kurRada(P("lbSummaR9", 5))},
         klase<TPrIenak_1Rep>()},
        {"PrIenak_2",
         &Sanemsana,
         Ienakosa,
         {B("QRDBTextBez"), P("QRDBTextPVN"), K("QRDBTextKop"), B("QRDBTextPardKop", 1)},
         klase<TPrIenak_2>()},
        {"PrIenakBezPardCenas",
         &Sanemsana,
         Ienakosa,
         {B("QRDBTextBez"), P("QRDBTextPVN"), K("QRDBTextKop")},
         klase<TPrIenakBezPardCenas>()},
        {"PrIenakShort", &Sanemsana, Ienakosa, {B("QRExprSumma", 1)}, klase<TPrIenakShort>()},
        {"PrIenakShortIepCena", &Sanemsana, Ienakosa, {B("QRExprSumma")}, klase<TPrIenakShortIepCena>()},
        {"PrIenakShortIepCenaTekAtlik",
         &Sanemsana,
         Ienakosa,
         {B("QRExprSumma")},
         klase<TPrIenakShortIepCenaTekAtlik>()},
        {"PrIenakStingraPZ",
         &Sanemsana,
         Ienakosa,
         {B("QRDBTextBez"), P("QRDBTextPVN"), K("QRDBTextKop"), V("shVardiem")},
         klase<TPrIenakStingraPZ>()},
        {"PrIenakRubex",
         &Sanemsana,
         Ienakosa,
         {K("QRExprTotal", 2), E("shTotalWords", 2)},
         klase<TPrIenakRubex>()},
        {"PrMatVertibibuOrderis", &Sanemsana, Ienakosa, {K("QRExprSumma")}, klase<TPrMatVertibibuOrderis>()},

        {"PrAtgriezsana",
         &Atgriezsana,
         [](TDrukasForma& f, int isn) { dynamic_cast<TPrAtgriezsana&>(f).IsnAtgPav = isn; },
         {B("QRExpr2", 1), B("QRDBText3"), P("QRDBText2"), K("QRDBText1"), V("QRDBText5")},
         klase<TPrAtgriezsana>()},
        {"PrAtgr9Cena",
         &Atgriezsana,
         Atgriesana,
         {B("QRExpr2", 1), B("QRDBText3"), K("QRDBText1"), V("QRDBText5")}},
        {"PrKreditRekSandvor", &Atgriezsana, Atgriesana, {B("QRDBText10"), K("QRDBText12"), V("SumLatVal")}},
        {"PrAtgrAlkoholaPZ",
         &Atgriezsana,
         Atgriesana,
         {B("BEZPVNSUMMAV"), P("PVNKOPSUMMAV"), K("KOPSUMMAV"), V("QRDBText7")}},
        {"PrAtgrTabaka",
         &Atgriezsana,
         Atgriesana,
         {B("BEZPVNSUMMAV"), P("PVNKOPSUMMAV"), K("KOPSUMMAV"), V("QRDBText7")}},

        // the waybill's totals box and words follow the firm's settings: at sale price, at purchase price
        {"PrParvietPZ",
         &Parvietosana,
         Pavadzime,
         {B("lbSumBez"), P("lbPvn"), K("lbKopa"), V("lbVardiem"), kurRada(B("SumIepBez", 1)),
          kurRada(K("SumPardAr"))},
         {},
         "UPDATE N_ISI2 SET ISIPARVPARDVARDI = 'T', PARVIEPVARDI = 'F'"},
        {"PrParvietPZ",
         &Parvietosana,
         Pavadzime,
         {B("lbSumBez", 1), P("lbPvn", 1), K("lbKopa", 1), V("lbVardiem", 1), kurRada(B("SumIepBez", 1)),
          kurRada(K("SumPardAr"))},
         {},
         "UPDATE N_ISI2 SET ISIPARVPARDVARDI = 'F', PARVIEPVARDI = 'T'"},
        {"PrNorakstAkts", &Parvietosana, Pavadzime, {B("QRExprSumma", 1), B("QRExprNorakst", 1)}},
        {"PrPienNodParvKivmar", &Parvietosana, Pavadzime, {B("QRExprSumma", 1)}},
        {"PrPackListParv", &Parvietosana, Pavadzime, {K("DTKopsumma")}},
        {"PrParvAlkoholaPZ",
         &Parvietosana,
         Pavadzime,
         {K("QRExprVSum"), B("DTBezPVN", 1), P("DTPVN", 1), K("DTKopsumma", 1), V("lbVardiem", 1)}},
        {"PrParvTabaka",
         &Parvietosana,
         Pavadzime,
         {K("QRExprVSum"), B("DTBezPVN", 1), P("DTPVN", 1), K("DTKopsumma", 1), V("lbVardiem", 1)}},
        {"PrParvVID", &Parvietosana, Pavadzime, {B("DTBezPVN"), P("DTPVN"), K("DTKopsumma"), V("lbVardiem")}},
        {"PrParvVostrel",
         &Parvietosana,
         Pavadzime,
         {B("DTBezPVN"), P("DTPVN"), K("DTKopsumma"), V("lbVardiem")}},

        {"PrPasutijumiRekins",
         &Pasutijums,
         pasutijumam,
         {B("PrecuSumma"), B("BezPvnSumma"), P("PvnSumma"), K("KopSumma"), V("SumLatVal"),
          kurRada(P("lbPvnSam", 1)), kurRada(P("lbPvnStd", 2))}},
        {"PrPasutijumiVirsel",
         &Pasutijums,
         pasutijumam,
         {B("PrecuSumma"), B("BezPvnSumma"), P("PvnSumma"), K("KopSumma"), V("SumLatVal"),
          kurRada(P("lbPvnSam", 1)), kurRada(P("lbPvnStd", 2))}},
        {"PrPasutJorvast",
         &Pasutijums,
         pasutijumam,
         {B("PrecuSumma"), B("BezPvnSumma"), P("PvnSumma"), K("KopSumma"), V("SumLatVal")}},
        {"PrPasutDromlin",
         &Pasutijums,
         pasutijumam,
         {B("PrecuSumma"), B("BezPvnSumma"), P("PvnSumma"), K("KopSumma"), V("SumLatVal")}},
        {"PrLigumaPielikums",
         &Pasutijums,
         pasutijumam,
         {B("PrecuSumma"), B("BezPvnSumma"), P("PvnSumma"), K("KopSumma")}},
        {"PrPasutRekNoPasut",
         &Pasutijums,
         pasutijumam,
         {B("lbSumma"), P("lbPvn"), K("lbKopa"), V("SumLatVal")}},
        {"PrPasutRekLigumsnoPasutForm",
         &Pasutijums,
         pasutijumam,
         {B("lbSumma"), P("lbPvn"), K("lbKopa"), V("SumLatVal")}},
        {"PrPasutHelvorn",
         &Pasutijums,
         pasutijumam,
         {B("lbSubtotal"), P("lbVat"), K("lbTotal"), K("lbTotalAmount")}},
        {"PrRekinsBezAtlaides",
         &Pasutijums,
         pasutijumam,
         {B("shBezPvn"), P("shPvnKopa"), K("shKopsumma"), V("QRDBText5")}},
        {"PrRekinsDerigTerm2",
         &Pasutijums,
         pasutijumam,
         {B("shBezPvn"), P("shPvnKopa"), K("shKopsumma"), V("QRDBText5")}},
        {"PrRekinsWombar",
         &Pasutijums,
         pasutijumam,
         {B("shBezPvn"), B("shArAtlaidi"), P("shPvnKopa"), K("shKopsumma"), V("QRDBText5")}},
        {"PrRekEurYfrel",
         &Pasutijums,
         pasutijumam,
         {B("QRExpr2"), B("QRExpr3"), B("lbBezPvnVal"), B("lbBezPvnEur"), P("lbPvnVal"), P("lbPvnEur"),
          K("lbKopaVal"), K("lbKopaEur"), V("QRDBText5v"), V("QRDBText20")}},
        {"PrAutoPasut", &Pasutijums, pasutijumam, {K("KopSumma")}},
        {"PrPasutWombar", &Pasutijums, pasutijumam, {K("KopSumma")}},
        {"PrPasutNorbek", &Pasutijums, pasutijumam, {K("KopSumma")}},
        {"PrPasut_1_2Artik", &Pasutijums, pasutijumam, {K("KopSumma")}},

        {"PrParcen_1Rep", &Parcenosana, parametrs("Akti"), {K("QRLabel16")}},
        {"PrAtlikumi", &Inventarizacija, parametrs("Akts"), {B("sumIepSumma"), B("sumPardSumma", 1)}},
    };
}

// The document forms that print no total of the document, and why.
const std::map<QString, const char*>& bezKopsummas() {
    // The code uses only the names; the reasons are for whoever edits the list. A name may not
    // stand both here and in formas(), and a newly registered document form has to go into one of
    // the two, or the closing checks fail.
    static const std::map<QString, const char*> m{
        {QStringLiteral("PrPackListMuitaskods"), "packing list: quantities and customs codes"},
        {QStringLiteral("PrPackListLatviski"), "packing list: quantities and weights"},
        {QStringLiteral("PrKomplektLapaYfrel"), "packaging certificate: quantities and weights"},
        {QStringLiteral("PrBistamaKrava"), "dangerous goods: quantities and weights"},
        {QStringLiteral("PrBistamaKravaParv"), "dangerous goods: quantities and weights"},
        {QStringLiteral("PrCMRBrizane"), "consignment note without the goods' value"},
        {QStringLiteral("PrIzrSalidzinajums"), "quantities against the check count"},
        {QStringLiteral("PrParvSalidzinajums"), "quantities against the check count"},
        {QStringLiteral("PrSanSalidzinajums"), "quantities against the check count"},
        {QStringLiteral("PrCenuParbaude"), "the lines whose price differs from the card's"},
        {QStringLiteral("PrQRDrelmark"), "the builder's labels with QR codes"},
        {QStringLiteral("PrPZ3D"), "the lines' places in the store and their quantities"},
        {QStringLiteral("PrAktsFimkor"), "the timber window's rows, not a stored document"},
        {QStringLiteral("PrAtlikumiIMEI"), "the counted lines' serial numbers"},
        {QStringLiteral("PrParcenAkcija"), "the promotion's prices, its only sum a quantity"},
        {QStringLiteral("PrPlanParcen"), "planned prices of goods, no document"},
        {QStringLiteral("PrPasutZukor"), "the lines at the goods' new purchase price, not the order's"},
        {QStringLiteral("PrPasut_1_7Artik"), "articles and prices, no sum"},
        {QStringLiteral("PrAngliski"), "prices and quantities, no sum"},
        {QStringLiteral("PrAngliskiTezvor"), "prices and quantities, no sum"},
        {QStringLiteral("PrPasutBilde"), "prices and pictures, no sum"},
        {QStringLiteral("PrPasutPelvin"), "the packer's list, no sum"},
        {QStringLiteral("PrCenuPiedavajumsYfrel"), "a price offer, no sum"},
        {QStringLiteral("PrPasutCenuLapa"), "a price list, no sum"},
        {QStringLiteral("PrParadaApstiptin"), "the goods not delivered, no sum"},
        {QStringLiteral("PrPasutPasizmDRNAkcize"), "the order's cost with its fees, not its sale total"},
        {QStringLiteral("PrSudzibas"), "complaints over a period, no one document"},
        {QStringLiteral("PrIzdarPasutVirsel"), "ordered quantities over a period"},
        {QStringLiteral("PrIzdarPasutVirselNodala"), "ordered quantities over a period"},
        {QStringLiteral("PrNepasutitsVirsel"), "goods without an order in a period"},
        {QStringLiteral("PrPasRavendo"), "order lines over a period"},
        {QStringLiteral("PrPasutGrafiks"), "the order schedule's rows"},
        {QStringLiteral("PrPasutNobideNoDefCenam"), "lines whose price differs from the defined one"},
        {QStringLiteral("PrPasutPalodzes"), "a cutting list: sizes and areas"},
        {QStringLiteral("PrPasutPiegad"), "the ordering window's suggestion list"},
        {QStringLiteral("PrPasutPzSalidzin"), "ordered against delivered quantities"},
        {QStringLiteral("PrPasutSarQuostel"), "a day's orders with their stored totals, a list"},
        {QStringLiteral("PrPasutSaraksts"), "the listed orders' lines by receiver, quantities"},
        {QStringLiteral("PrPasutVirselSortim"), "the assortment ordering window's list"},
    };
    return m;
}

// Figures outside the lines that are no total of the document, though a firm's prices may make them equal
// one, by form and element.
const std::map<std::pair<QString, QString>, const char*>& neKopsummas() {
    // An entry silences one element of one form in the search for unread totals. For example, 12
    // counted pieces at a price of 1.00 make a quantity of 12 that equals the purchase total of
    // 12.00 and would be reported without it.
    static const std::map<std::pair<QString, QString>, const char*> m{
        {{QStringLiteral("PrAtlikumi"), QStringLiteral("sumDaudzums")},
         "the counted quantity: the purchase total where every price is 1"},
        {{QStringLiteral("PrAtgr9Cena"), QStringLiteral("QRDBText2")},
         "the standard rate's VAT alone: the whole VAT where no line has a reduced rate"},
    };
    return m;
}

// Adds up the lines of every document in one pass, keyed by document. Nothing is rounded here: two
// lines of 10.333 give 20.666, which the caller rounds to 20.67, while lines rounded first would
// give 20.66.
std::map<int, std::pair<double, double>> parskaitit(db::Connection& c, const char* sql) {
    std::map<int, std::pair<double, double>> s;
    db::Query q(c, QString::fromLatin1(sql));
    for (q.open(); !q.eof(); q.next()) {
        // A key seen for the first time starts at zero for both sums, so no separate insert is
        // needed.
        auto& x = s[q.field(0).asInt()];
        x.first += q.field(1).asDouble();
        x.second += q.field(2).asDouble();
    }
    return s;
}

// The last figure of a printed text ("Total amount : 70.09 EUR :", "1 234,56"), and how many decimals
// it is printed with; false without one.
bool pedejaisSkaitlis(const QString& teksts, double& x, int* zimes = nullptr) {
    // Digits may be grouped by any run of blanks or non-breaking blanks, so "1 234,56" is one
    // figure. A whole number standing before the amount with nothing but blanks between joins it
    // as well, and such a text has to be read by figure number instead.
    static const QRegularExpression re(QStringLiteral(R"(-?\d[\d\x{00a0} ]*[.,]\d+|-?\d+)"));
    bool ir = false;
    // Each match overwrites the previous one, so the last figure remains. With no match at all `x`
    // keeps the caller's value and the result is false.
    for (auto m = re.globalMatch(teksts); m.hasNext();) {
        QString s = m.next().captured(0);
        s.remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        x = s.toDouble(&ir);
        // Counts the characters after the decimal point: "70.09" has 5 characters and the point at
        // index 2, giving 2. A whole number has 0 decimals.
        if (zimes)
            *zimes = s.contains(QLatin1Char('.')) ? int(s.size() - s.indexOf(QLatin1Char('.')) - 1) : 0;
    }
    return ir;
}

// The figure `n` of a printed text (0 the first, -1 the last).
bool skaitlisNr(const QString& teksts, int n, double& x) {
    // The last figure is read with the freer grouping of pedejaisSkaitlis, the numbered ones with
    // the strict pattern below.
    if (n < 0) return pedejaisSkaitlis(teksts, x);
    // thousands grouped by one blank only, so "PVN 12    7.51" is two figures
    static const QRegularExpression re(
        QStringLiteral(R"(-?\d{1,3}(?:[ \x{00a0}]\d{3})+[.,]\d+|-?\d+[.,]\d+|-?\d+)"));
    int i = 0;
    for (auto m = re.globalMatch(teksts); m.hasNext(); ++i) {
        QString s = m.next().captured(0);
        // Figures before `n` are passed over but still counted, since the loop header advances the
        // number on `continue` too.
        if (i != n) continue;
        s.remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ir = false;
        x = s.toDouble(&ir);
        return ir;
    }
    // The text has fewer figures than asked for and `x` is left as it was. The caller fails on
    // this unless the total may be hidden.
    return false;
}

// The amounts of money inside a text: figures with two decimals that are no part of a date or a longer
// figure ("Ar PVN … summa 7.40 PVN 1.33", not "02.01.2027").
QList<double> naudasSkaitli(const QString& teksts) {
    // The guards on both sides refuse a digit, point or comma next to the figure. In "02.01.2027"
    // the part 02.01 is followed by a point and 01.20 is preceded by one, so neither counts; a
    // quantity such as 1.250 is refused because a third decimal follows.
    static const QRegularExpression re(QStringLiteral(R"((?<![\d.,])-?\d+[.,]\d{2}(?![\d.,]))"));
    QList<double> r;
    for (auto m = re.globalMatch(teksts); m.hasNext();)
        r << m.next().captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return r;
}

// The amounts in words the documents' totals give, written out by hand, in the simplified form the
// forms print them: the words are not made by the speller the forms use, so a fault inside it does not
// agree with itself. A total not listed fails, asking for its words.
struct VardiemRakstita {
    // The amount in whole cents, which makes the lookup an exact integer comparison: 70.09 is
    // 7009.
    qint64 centi;
    // A null pointer in either language means that nobody has written those words yet.
    const char* latviski;
    const char* angliski;
};
// The spelling has to match the print to the letter, including the endings: 21 and 91 cents take
// "cents", while 9 and 80 take "centi". When the generated firm's documents change, their totals
// change as well and may need new rows here.
const VardiemRakstita VardiemRakstitas[] = {
    {0, "0 EUR 0 centi", nullptr},
    {521, "Pieci EUR divdesmit viens cents", nullptr},
    {5691, "Piecdesmit seši EUR deviņdesmit viens cents", nullptr},
    {7009, "Septiņdesmit EUR deviņi centi", "Seventy EUR nine cents"},
    {8893, "Astoņdesmit astoņi EUR deviņdesmit trīs centi", nullptr},
    {9078, "Deviņdesmit EUR septiņdesmit astoņi centi", nullptr},
    {13180, "Viens simts trīsdesmit viens EUR astoņdesmit centi", nullptr},
    {13368, "Viens simts trīsdesmit trīs EUR sešdesmit astoņi centi", nullptr},
    {14128, "Viens simts četrdesmit viens EUR divdesmit astoņi centi", nullptr},
    {33743, "Trīs simti trīsdesmit septiņi EUR četrdesmit trīs centi",
     "Three hundred thirty seven EUR forty three cents"},
    {37290, nullptr, "Three hundred seventy two EUR ninety cents"},
    {41019, "Četri simti desmit EUR deviņpadsmit centi", nullptr},
    {317077, nullptr, "Three thousand one hundred seventy EUR seventy seven cents"},
    {330968, "Trīs tūkstoši trīs simti deviņi EUR sešdesmit astoņi centi", nullptr},
};
// The hand-written words of an amount, empty when the table has none in that language.
QString rakstitsVardiem(double summa, Raksts raksts) {
    // Converting to cents first keeps the binary error of a double from missing a row.
    const qint64 centi = core::moneyCents(summa);
    for (const VardiemRakstita& v : VardiemRakstitas)
        if (v.centi == centi) {
            const char* t = raksts == Raksts::Latviski ? v.latviski : v.angliski;
            // Missing words and a missing amount both come back empty, and the caller reports them
            // alike.
            return t ? QString::fromUtf8(t) : QString();
        }
    return {};
}

// Which of the document's totals (a part of one price's, rounded or the lines' exact sum) `x` is to the
// cent; empty where it is none of them.
QString dokumentaKopsumma(const Veids* v, const std::vector<std::map<int, std::pair<double, double>>>& summas,
                          int isn, double x) {
    // The position links the two lists: summas[i] is the recount of cenas[i], filled in the same
    // order by the caller.
    for (size_t i = 0; i < v->cenas.size(); ++i) {
        const auto it = summas[i].find(isn);
        // A document without lines of this price, for example none at 5 % VAT, has no total to
        // compare.
        if (it == summas[i].end()) continue;
        // The candidates are the parts a form could print. The last one rounds the sum once, so it
        // can be a cent away from the total made of rounded parts.
        const auto [bez, pvn] = it->second;
        const std::pair<const char*, double> dalas[] = {
            {"bez PVN", core::roundMoney(bez)},
            {"PVN", core::roundMoney(pvn)},
            {"kopā", core::roundMoney(core::roundMoney(bez) + core::roundMoney(pvn))},
            {"rindu summa ar PVN", core::roundMoney(bez + pvn)}};
        // Totals under 1 are passed over, since small figures coincide with prices or counts too
        // easily. The first match is enough, because the name is only used in the failure message.
        for (const auto& [dala, summa] : dalas)
            if (std::abs(summa) >= 1 && core::moneyCents(x) == core::moneyCents(summa))
                return QStringLiteral("%1 %2").arg(QString::fromUtf8(v->cenas[i].vards), QLatin1String(dala));
    }
    return {};
}

// The classes the document libraries declare.
std::set<QString> dokumentuKlases() {
    // Matches a class whose name starts with T and which names a base, with or without `final`. A
    // forward declaration has no colon after the name and is not taken.
    static const QRegularExpression klase(QStringLiteral(R"(class\s+(T\w+)\s*(?:final\s*)?:)"));
    std::set<QString> r;
    // This reads the source tree itself at run time, so the headers must be present where
    // testlib::sourceDir() points.
    QDirIterator it(testlib::sourceDir() + QStringLiteral("/documents"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A header that cannot be opened adds no classes.
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (auto m = klase.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            r.insert(m.next().captured(1));
    }
    return r;
}

} // namespace

// Each document print form prints each of its totals, in figures and in words, as the recount of the
// document's lines gives it (each part rounded to cents by the money rule, the total their sum), and
// words only where the table reads them. Every document form is read here or listed as printing no
// total.
void Firma::drukasFormuKopsummas() {
    VisiLogi();
    d.IeladetIestatijumus();
    // Keyed by the address of the kind's constant; the vector inside follows the order of its
    // prices.
    std::map<const Veids*, std::vector<std::map<int, std::pair<double, double>>>> summas;
    std::map<const Veids*, int> dokumenti;
    for (const Veids* v : Veidi) {
        // 0 stands for a kind without a document. The assertion then ends the whole check, as the
        // forms of that kind would have nothing to print.
        dokumenti[v] = db::scalar<int>(c(), QString::fromLatin1(v->dokumenti), {}, 0);
        ASSERT_NE(dokumenti[v], 0) << v->nosaukums;
    }
    // what the firm leaves empty and two forms print: the receipt's second price, the buyer's car of the
    // order
    izpildit(QStringLiteral("UPDATE O_PRECE SET CENA_PAP2 = ROUND(CENA * 1.1, 4) WHERE ISPAVADZ = :P"),
             {{QStringLiteral("P"), dokumenti[&Sanemsana]}});
    // The car is inserted first, while the parameters are being built, because the order needs its
    // key.
    izpildit(QStringLiteral("UPDATE O_PASPAV SET ISKLSTRV = :A WHERE ISN = :P"),
             {{QStringLiteral("A"),
               ievietot(QStringLiteral("INSERT INTO N_KL_STRV (GNOS, ADRESE) VALUES ('Auto', 'VIN1')"))},
              {QStringLiteral("P"), dokumenti[&Pasutijums]}});
    // Both changes must be in place before the recount below, which reads CENA_PAP2 for the
    // receipt's third price, and before any form prints.
    commit();
    // One recount per price, pushed in the order of the price list so that the indexes in the
    // table of forms fit.
    for (const Veids* v : Veidi)
        for (const Cena& cena : v->cenas)
            summas[v].push_back(parskaitit(c(), cena.rindas));
    std::set<QString> lasitas;
    int kopsummas = 0;
    for (const Forma& forma : formas()) {
        const QString vards = QString::fromLatin1(forma.vards);
        lasitas.insert(vards);
        // The settings are committed before the form is created, so it sees them from its
        // constructor on.
        if (forma.iestatijumi) {
            izpildit(QString::fromLatin1(forma.iestatijumi));
            commit();
        }
        {
            const int isn = dokumenti[forma.veids];
            // A fresh form for each entry, so nothing stays over from a document or setting
            // printed before it.
            std::unique_ptr<TDrukasForma> f = forma.veidot ? forma.veidot(c()) : RaditDrukasFormu(vards, c());
            ASSERT_TRUE(f) << forma.vards;
            // The order matters: session data first, then the document, then prepare(), which lays
            // out the pages from both.
            UzstaditSesiju(*f, d.LietotajaDati(), d.FirmasDati());
            forma.dokuments(*f, isn);
            const rep::Document doc = f->QuickRep1.prepare();
            const QString kas =
                QStringLiteral("%1, %2 %3").arg(vards, QString::fromUtf8(forma.veids->nosaukums)).arg(isn);
            // The elements whose words were compared, used at the end of the loop to find words
            // that no entry reads.
            std::set<QString> vardiem;
            for (const Kopsumma& k : forma.kopsummas) {
                // at() throws on an index outside the kind's prices, which protects the unchecked
                // indexing of the sums on the next line.
                const Cena& cena = forma.veids->cenas.at(size_t(k.cena));
                // The map's own indexing yields zeros for a document without lines of this price,
                // so the expected total is then 0.00.
                const auto [bez, pvn] = summas[forma.veids][size_t(k.cena)][isn];
                const double gaida = kopsummasVertiba(k.dala, bez, pvn);
                const QString ko =
                    QStringLiteral("%1: %2 (%3 %4)")
                        .arg(kas, QString::fromLatin1(k.elements), QString::fromUtf8(cena.vards),
                             QString::fromUtf8(dalasVards(k.dala)));
                const QStringList teksti = textsOf(doc, QString::fromLatin1(k.elements));
                // An element that is not printed fails here, except for those marked with kurRada;
                // the loop below then has nothing to go through.
                EXPECT_TRUE(!teksti.isEmpty() || !k.vienmer) << ko.toStdString() << " is not printed";
                for (const QString& t : teksti) {
                    ++kopsummas;
                    // A column sum may be off by half a unit of its last printed decimal. With
                    // three decimals 12.3456 may print as 12.346, because the difference of 0.0004
                    // is within 0.0005; the tiny extra absorbs floating-point error.
                    if (k.dala == Dala::Kolonna || k.dala == Dala::KolonnaBez) {
                        double x = 0;
                        int zimes = 0;
                        EXPECT_TRUE(pedejaisSkaitlis(t, x, &zimes) &&
                                    std::abs(x - gaida) <= 0.5 * std::pow(10.0, -zimes) + 1e-9)
                            << ko.toStdString() << " prints \"" << t.toStdString() << "\", the lines give "
                            << QString::number(gaida, 'f', 4).toStdString();
                        continue;
                    }
                    if (k.raksts == Raksts::Cipari) {
                        double x = 0;
                        const bool ir = skaitlisNr(t, k.skaitlis, x);
                        // a total the firm's settings or the lines may leave out prints its text without it
                        if (!ir && !k.vienmer) continue;
                        // Compared in whole cents, so "12.1" and 12.10 agree and a double's last
                        // bits do not matter.
                        EXPECT_TRUE(ir && core::moneyCents(x) == core::moneyCents(gaida))
                            << ko.toStdString() << " prints \"" << t.toStdString() << "\", the lines give "
                            << QString::number(gaida, 'f', 2).toStdString();
                        continue;
                    }
                    // Recorded before the comparison, so an element with wrong or unlisted words
                    // is reported once and not again as unread.
                    vardiem.insert(QString::fromLatin1(k.elements));
                    const QString v = rakstitsVardiem(gaida, k.raksts);
                    // This has to come before the comparison, because every text contains an empty
                    // string and a missing row would pass unnoticed.
                    if (v.isEmpty()) {
                        ADD_FAILURE()
                            << ko.toStdString() << " prints \"" << t.simplified().toStdString()
                            << "\": write the words of " << QString::number(gaida, 'f', 2).toStdString()
                            << (k.raksts == Raksts::Latviski ? " in Latvian" : " in English")
                            << " into the table of amounts in words";
                        continue;
                    }
                    // Line breaks and repeated blanks from the layout are collapsed first, and a
                    // caption around the words is allowed.
                    EXPECT_TRUE(t.simplified().contains(v))
                        << ko.toStdString() << " prints \"" << t.simplified().toStdString()
                        << "\", the lines give " << QString::number(gaida, 'f', 2).toStdString() << ": \""
                        << v.toStdString() << "\"";
                }
            }
            // a figure outside the lines that is one of the document's totals is read by the table: a
            // total left out would go unchecked, and could print another figure the next time
            std::set<QString> lasa;
            // An element in the table is left out of the search below altogether, even if its text
            // holds further figures.
            for (const Kopsumma& k : forma.kopsummas)
                lasa.insert(QString::fromLatin1(k.elements));
            for (const rep::Page& p : doc.pages)
                for (const rep::PlacedBand& b : p.bands) {
                    // Lines are passed over because their amounts can equal a total by right: in a
                    // document with one line the line is the total.
                    if (b.kind == rep::BandKind::Detail || b.kind == rep::BandKind::SubDetail) continue;
                    for (const rep::Item& it : b.items) {
                        if (lasa.count(it.element) || neKopsummas().count({vards, it.element})) continue;
                        // a field's figure, or the amounts of money a caption or text prints inside it
                        bool irSkaitlis = false;
                        // A variant holding text also converts to a number when the text looks
                        // like one, so the type is tested as well. Text goes to naudasSkaitli,
                        // which takes only figures with two decimals, while a numeric value is
                        // used directly, whatever its printed format.
                        const double vertiba = it.value.toDouble(&irSkaitlis);
                        const QList<double> skaitli = irSkaitlis && it.value.typeId() != QMetaType::QString
                                                          ? QList<double>{vertiba}
                                                          : naudasSkaitli(it.text);
                        for (const double x : skaitli) {
                            // The same lower limit as in dokumentaKopsumma, which does not report
                            // totals under 1 either.
                            if (std::abs(x) < 1) continue;
                            const QString kura = dokumentaKopsumma(forma.veids, summas[forma.veids], isn, x);
                            EXPECT_TRUE(kura.isEmpty())
                                << kas.toStdString() << ": " << it.element.toStdString() << " prints \""
                                << it.text.simplified().toStdString() << "\", the document's "
                                << kura.toStdString() << ", which the table of forms does not read";
                        }
                    }
                }
            // an amount in words the table does not read would go unchecked
            for (const rep::Page& p : doc.pages)
                for (const rep::PlacedBand& b : p.bands)
                    for (const rep::Item& it : b.items)
                        if (it.text.contains(QRegularExpression(QStringLiteral(R"(\bcent[is]\b)"))))
                            EXPECT_TRUE(vardiem.count(it.element))
                                << kas.toStdString() << ": " << it.element.toStdString() << " prints \""
                                << it.text.simplified().toStdString() << "\", a total in words not read";
        }
    }
    // Guards against a run that passes because little was printed: elements that may be hidden
    // cause no failure of their own when they are absent.
    EXPECT_GT(kopsummas, 100);
    // every form the document libraries register is read here or listed as printing no total
    const std::set<QString> klases = dokumentuKlases();
    // The registry is the source of names here, so a form registered later is caught without
    // anyone touching this test.
    for (const QString& vards : ProgrammasDrukasFormas().nosaukumi()) {
        // The form is made only to learn its class.
        const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(vards, c());
        // Forms whose class is not declared under the documents folder belong to other parts of
        // the program and are passed over.
        if (!klases.count(testlib::klasesVards(*f))) continue;
        EXPECT_TRUE(lasitas.count(vards) || bezKopsummas().count(vards))
            << vards.toStdString() << ": a document form neither read here nor listed as printing no total";
    }
    // The opposite check: once a form gets an entry in formas(), its line in bezKopsummas() has to
    // go.
    for (const auto& [vards, iemesls] : bezKopsummas())
        EXPECT_FALSE(lasitas.count(vards))
            << vards.toStdString() << " is read and listed as printing no total";
}
