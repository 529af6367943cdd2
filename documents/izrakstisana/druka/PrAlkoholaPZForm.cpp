/*
 * Builds the consignment note for alcohol on top of the general waybill form: the constructors
 * rearrange and relabel the inherited elements and add the extra ones, and the overridden methods
 * supply the lines query, the sender's details and the captions of a run. FormasDala computes the
 * reduced-rate VAT sums into PVN5Summa and PVN12Summa, and PvnParaksts reads them, so FormasDala
 * has to come first in a run. The certificate text travels through a calculated field that
 * PrecesNosaukums fills and the child band under each line prints. The protected constructor lets
 * a derived form keep this layout with its own columns.
 */
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/numbering/Saraksti.h"
#include "common/output/Kontejumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <tuple>

namespace {

// CENA and SUMMA are the aliases given by CenaUnSumma, and the other database fields come from
// RinduSql, so a renamed alias must be changed here as well. Only the quantity has a sum element.
std::vector<rep::Column> alkKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    return {
        C{.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
        C{.caption = "Nosaukums/Sertifikāts", .field = "PreceunSertif", .width = 53, .stretch = true},
        C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
        C{.caption = "Iepak.", .field = "SKKASTE", .width = 11, .align = r, .mask = "#0"},
        C{.caption = "Daudz.",
          .field = "DAUDZUMS",
          .width = 15,
          .align = r,
          .mask = "#0.00",
          .sum = "SUMDaudzums"},
        C{.caption = "PVN %", .field = "NODOKLIS", .width = 10, .align = Qt::AlignHCenter},
        C{.caption = "Cena", .field = "CENA", .width = 16, .align = r, .mask = "#0.000"},
        C{.caption = "Summa", .field = "SUMMA", .width = 20, .align = r, .mask = "#0.00"},
        C{.caption = "Tilp.v.", .field = "LITRAZA", .width = 13, .align = r, .mask = "#0.00"},
        C{.caption = "Alk.%", .field = "ALKOHOLS", .width = 12, .align = r, .mask = "#0.0"},
    };
}

// A missing date may be stored as null or as the database's zero date; both become an invalid
// QDate, so the zero date is not taken for a real day.
QDate alkDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

// " 7 " gives N_KLPREC.PARDCENA7, while "0", "17", "abc" and an empty text give an empty string.
// The name is built from the parsed integer, not from the stored text, because it is pasted into
// the SQL, where a parameter cannot stand for a column.
QString IeteicamasCenasKolonna(const QString& numurs) {
    bool ok = false;
    const int n = numurs.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 16 ? QStringLiteral("N_KLPREC.PARDCENA%1").arg(n) : QString();
}

// The protected constructor runs first, so the table and its detail band exist when the
// certificate band is attached. A form derived through that constructor gets neither this band nor
// the Sertifikats field.
TPrAlkoholaPZ::TPrAlkoholaPZ(db::Connection& db)
    : TPrAlkoholaPZ(db, QStringLiteral("PrAlkoholaPZ"), alkKolonnas()) {
    ReportSQL.addCalcField(QStringLiteral("Sertifikats"), db::FieldType::Text, 800);
    rep::Band* sert = Tabula.detail->addChild(QStringLiteral("ChildBand2"), 4);
    rep::Element* s =
        sert->addField(QStringLiteral("QRDBSertifikats"), 31, 0, 159, 3.5, QStringLiteral("Sertifikats"));
    s->font = rep::defaultFont(7);
    s->stretch = true;
    // ISSERTIF 0 and 1 both count as no certificate, the same test as in PrecesNosaukums; keep the
    // two in step. Such a line prints without an empty strip beneath it.
    sert->beforePrint = [this] {
        const int k = rinda("ISSERTIF").toInt();
        return k != 0 && k != 1 && !rinda("Sertifikats").toString().isEmpty();
    };
}

TPrAlkoholaPZ::TPrAlkoholaPZ(db::Connection& db, const QString& name,
                             const std::vector<rep::Column>& kolonnas)
    : TIzrPavKopsavilkums(db, name, kolonnas) {
    Bloket = Bloksana::Nav;
    NodotApmainai = Apmaina::PecDrukas;
    ArValutu = false;

    // The extra requisites: second bank, licences, unloading place.
    rep::Band* tb = QuickRep1.band(QStringLiteral("QRTitle"));
    // Makes room for the three added rows at 66, 70.5 and 75; with the 4.5 step the last one ends
    // at 79.5.
    tb->height = 80;
    const QFont f9 = rep::defaultFont(9);
    auto lauks = [&](const char* cap, const char* capText, const char* name, double x, double y, double w) {
        ParakstsUnLauks(tb, cap, QString::fromUtf8(capText), name, x, y, 35, w);
    };
    lauks("lbNosutBanka2Cap", "Banka :", "NosutBanka2", 0, 66, 55);
    lauks("lbNosutKonts2Cap", "Konta numurs:", "NosutKonts2", 95, 66, 59);
    lauks("lbNosutLicCap", "Licence:", "NosutLicence", 0, 70.5, 55);
    lauks("lbSanLicCap", "Licence:", "SanLicence", 95, 70.5, 59);
    lauks("lbIzkrCap", "Izkraušanas vieta:", "shIzkrausana", 0, 75, 154);
    // These elements belong to the inherited layout and are found by name; only their captions
    // change here.
    const std::pair<const char*, const char*> paraksti[] = {
        {"NosutCap", "Nosūtītājs"},
        {"SanCap", "Saņēmējs"},
        {"NosutJuridAdreseCap", "Juridiskā adrese:"},
        {"NosutTirdzAdreseCap", "Noliktavas adrese:"},
        {"SanJuridAdreseCap", "Juridiskā adrese:"},
        {"SanTirdzAdreseCap", "Noliktavas adrese:"},
        {"NosutRegNrCap", "Reģ. numurs:"},
        {"SanRegNrCap", "Reģ. numurs:"},
        {"NosutNodMaksKodsCap", "Nod. maks. kods:"},
        {"SanNodMaksKodsCap", "Nod. maks. kods:"},
        {"NosutKontsCap", "Konta numurs:"},
        {"SanKontsCap", "Konta numurs:"},
        {"SanBankaCap", "Banka:"},
        {"SanKodsCap", "Bankas kods:"},
        {"QRLabel7", "Apmaksa līdz"},
        {"QRLabel1", "Citas izm.:"},
        {"QRLabel2", "Bez PVN:"},
        {"QRLabel4", "SUMMA:"},
        {"QRLabel13", "Apmaksai: EUR"},
        {"lbIzsniedzaCap", "Izsniedza:"},
        {"lbPienemaCap", "Saņēma:"},
        {"QRLabel6", "Izsniedza______________________________________"},
        {"QRLabel11", "Saņēma_______________________________________"},
    };
    for (const auto& [e, t] : paraksti)
        el(e)->caption = QString::fromUtf8(t);
    // the sender's bank codes, agents, balance and order number are not on this form
    for (const char* e :
         {"NosutKodsCap", "NosutKods1", "QRLabel18", "shAgents", "shKlientaAtlikums", "lbIzrDatumsCap",
          "shPasutNr", "QRDBImage1", "QRLabel15", "shTxtAtlaide", "shAtlaideSum", "shAtlaideProc"})
        el(e)->enabled = false;
    // the sender's account takes the place of its bank code; the receiver's code and account narrower
    const std::tuple<const char*, double, double> vietas[] = {
        {"NosutKontsCap", 95, 25}, {"NosutKonts1", 121, 69}, {"SanKodsCap", 95, 20},
        {"SanKods1", 116, 20},     {"SanKontsCap", 137, 20}, {"SanKonts1", 158, 32},
    };
    // On the receiver's row the four boxes run 95–115, 116–136, 137–157 and 158–190, with a gap of
    // 1 between them. Widening one means moving those to its right.
    for (const auto& [e, x, w] : vietas) {
        el(e)->left = x;
        el(e)->width = w;
    }
    el("TextDatums")->left = 0;
    el("TextDatums")->width = 190;
    el("TextDatums")->align = Qt::AlignHCenter | Qt::AlignTop;
    el("QRLabel16")->left = 95;
    el("QRLabel16")->width = 95;

    // The totals block: the 12 % pair under the 5 % one, the postings, the currency.
    rep::Band* kop = QuickRep1.band(QStringLiteral("ChildBand1"));
    // The position 19 places the pair in the inherited totals band; FormasDala switches it on and
    // off together with the 5 % pair.
    kop->addLabel(QStringLiteral("shPVN12Label"), 20, 19, 25, 4.5, QStringLiteral("PVN 12 %"))->font = f9;
    kop->addLabel(QStringLiteral("shPVN12Value"), 45, 19, 30, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("lbKontiCap"), 0, 1, 80, 4.5, QStringLiteral("Nosūtītāja kontējumi :"))
        ->font = f9;
    kop->addLabel(QStringLiteral("shKonti1"), 0, 5.5, 80, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("shKonti2"), 0, 10, 80, 4.5, QString())->font = f9;
    kop->addLabel(QStringLiteral("lbEUR"), 190, 20, 10, 4.5, QStringLiteral("EUR"))->font = f9;
}

// PIECENOJ and SKONTO_ATL are percentages applied one after the other, and both are added, so a
// reduction has to be negative: price 10 with SKONTO_ATL -5 and no PIECENOJ gives 9.50, and 3
// pieces give 28.50. COALESCE is needed because a null percentage would make the whole price null.
// The sum is computed from the unrounded price, so it can differ from the printed price times the
// quantity.
QString TPrAlkoholaPZ::CenaUnSumma() const {
    return QStringLiteral("(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                          "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00) CENA, "
                          "(O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                          "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                          "100.00) SUMMA");
}

QString TPrAlkoholaPZ::RinduSql() const {
    // the recommended price names a price column only as a number 1 to 16
    const QString kol = IeteicamasCenasKolonna(GetNotUseString(
        Savienojums(), QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(), QStringLiteral("IETEICCENNR")));
    // Price number 7 yields "O_PRCOUT.DAUDZUMS*N_KLPREC.PARDCENA7 SUMMA4, N_KLPREC.PARDCENA7
    // CENA4", as one arg fills both %1. Without a usable number zeros stand in, so the result has
    // the same columns either way.
    const QString ieteicama = kol.isEmpty()
                                  ? QStringLiteral("0.00 SUMMA4, 0.00 CENA4")
                                  : QStringLiteral("O_PRCOUT.DAUDZUMS*%1 SUMMA4, %1 CENA4").arg(kol);
    // :ISN is left as a parameter for whoever opens the query. The inner join drops a line whose
    // product row does not exist. Both fragments go in through a single arg call, so text inserted
    // for %1 is not searched for %2.
    return QStringLiteral(
               "SELECT O_PRCOUT.ISSERTIF, O_PRCOUT.ISN, O_PRCOUT.ISPAVOUT, O_PRCOUT.DAUDZUMS, "
               "O_PRCOUT.NODOKLIS, N_KLPREC.GNOS PRECE, %1, %2, N_KLPREC.PARDCENA9 CENA9, "
               "N_KLPREC.MERVIENIBA, N_KLPREC.DERDIENAS, N_KLPREC.SKKASTE, N_KLPREC.ARTIKULS, "
               "N_KLPREC.ALKOHOLS, N_KLPREC.LITRAZA FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
               "N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN")
        .arg(CenaUnSumma(), ieteicama);
}

QString TPrAlkoholaPZ::Kartiba() const {
    // The leading space matters: the lines query ends without one, and joined directly the two
    // texts would run together.
    return QStringLiteral(" ORDER BY O_PRCOUT.ISN");
}

// Returns the product name and, as a side effect, writes the certificate text of the current line
// into the dataset. GNOS "A12" and GNOS2 "B" give "Sertif :A12 B"; a line without a certificate
// gets an empty text.
QString TPrAlkoholaPZ::PrecesNosaukums(db::DataSet& ds) const {
    const int k = ds.field(u"ISSERTIF").asInt();
    QString sert;
    if (k != 0 && k != 1)
        sert =
            QStringLiteral("Sertif :") +
            GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), k, QStringLiteral("GNOS")).left(790) +
            QLatin1Char(' ') +
            GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), k, QStringLiteral("GNOS2"));
    // The field exists only when the public constructor added it, so a derived form with its own
    // columns skips this step.
    if (ds.hasField(u"Sertifikats")) ds.field(u"Sertifikats").setValue(sert);
    return ds.field(u"PRECE").asString();
}

// The sender's licence is looked up by the waybill's department, the receiver's by the licence row
// the waybill points to; a derived form may override either.
QString TPrAlkoholaPZ::SutitajaLicence() const {
    return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), pz("ISNODALA").toInt(),
                           QStringLiteral("LICENCE"));
}

QString TPrAlkoholaPZ::SanemejaLicence() const {
    return GetNotUseString(Savienojums(), QStringLiteral("N_LICENC"), pz("ISLICENCSANEM").toInt(),
                           QStringLiteral("GNOS"));
}

// The order counts: FormasDala puts the first text into shKonti1 and the second into shKonti2.
QStringList TPrAlkoholaPZ::Kontejumi() const {
    return {KontejumaTeksts(pz("PREC_DEB").toString(), pz("PREC_KRED").toString()),
            KontejumaTeksts(pz("PRPVN_DEB").toString(), pz("PRPVN_KRED").toString())};
}

// Gives the sender's details by position: name, legal address, warehouse address, registration
// number, tax code, bank, bank code, account. An override must keep this order. The second bank
// and account have no place in the list and are written straight into their elements.
QStringList TPrAlkoholaPZ::Sutitajs() {
    const int bankNr = pz("BANK_NR").toInt();
    const int nodala = pz("ISNODALA").toInt();
    auto dep = [&](const char* k) {
        return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala, QString::fromLatin1(k));
    };
    auto isi = [&](const char* k) { return Isi(QString::fromLatin1(k)).toString(); };
    QStringList s;
    // BANK_NR 2 takes everything from the department; 3 does the same but prints the firm's name;
    // other values take the firm's settings. The empty seventh entry holds the place of the bank
    // code, which this form has switched off.
    if (bankNr == 2 || bankNr == 3) {
        s = {bankNr == 2 ? dep("GNOS") : isi("ISIORGNOS"),
             dep("ADRESE"),
             dep("TIRDZNADR"),
             dep("REGNR"),
             dep("NODOKLA_NR"),
             dep("BANKNOS"),
             QString(),
             dep("BANKKONTS")};
        el("NosutBanka2")->caption = dep("BANKNOS2");
        el("NosutKonts2")->caption = dep("BANKKONTS2");
    } else {
        s = {isi("ISIORGNOS"), isi("ISIORGADR"),  isi("ISIORGTIRADR"), isi("ISIREGNR"),
             isi("ISINOD_NR"), isi("ISIBANKNOS"), QString(),           isi("ISINORREKINS")};
        el("NosutBanka2")->caption = isi("ISIBANKNOS2");
        el("NosutKonts2")->caption = isi("ISINORREKINS2");
    }
    el("lbNosutKonts2Cap")->enabled = !dep("BANKKONTS2").isEmpty();
    return s;
}

void TPrAlkoholaPZ::FormasDala() {
    const QDate datums = alkDatums(pz("DATUMS"));
    el("TitleTXT")->caption = QStringLiteral("Pavadzīme");
    Parvadatajs(true, true, QStringLiteral("Transportlīdzekļa vadītājs:"));
    el("NosutLicence")->caption = SutitajaLicence();
    el("SanLicence")->caption = SanemejaLicence();
    el("shIzkrausana")->caption = pz("ADRESEFREE").toString();
    el("QRLabel16")->caption = QStringLiteral("Apm.noteik.") +
                               ApmKontaDati(Savienojums(), pz("ISAPMAKSVEIDS").toInt(), 1).toString();
    // value(0) and value(1) return an empty text when an override of Kontejumi gives fewer
    // entries, where indexing would run past the end.
    const QStringList konti = Kontejumi();
    el("shKonti1")->caption = konti.value(0);
    el("shKonti2")->caption = konti.value(1);

    // VAT at the reduced rates.
    const std::vector<double> likmes = LikmjuPvnGrupas(Savienojums(), PavadzISN, {{5}, {12}});
    PVN5Summa = core::roundMoney(likmes[0]);
    PVN12Summa = core::roundMoney(likmes[1]);
    // The two pairs appear or vanish together: with 1.20 at 5 % and nothing at 12 %, the second
    // prints as 0.00. The sums are rounded before the test, so a remainder that rounds to zero
    // does not bring them up.
    const bool samazinatas = PVN5Summa + PVN12Summa > 0;
    for (const char* e : {"shPVN5Label", "shPVN5Value", "shPVN12Label", "shPVN12Value"})
        el(e)->enabled = samazinatas;
    // The format pads to ten characters, and trimmed removes the padding: 1.2 prints as "1.20".
    el("shPVN5Value")->caption = core::format(u"%10.2f", {PVN5Summa}).trimmed();
    el("shPVN12Value")->caption = core::format(u"%10.2f", {PVN12Summa}).trimmed();

    // Signatures and dates.
    if (IzsniedzejaVards.isEmpty())
        el("QRLabel5")->caption = QStringLiteral("Vārds, Uzvārds_________________________________");
    if (pz("PZSANEMPERS").toString().isEmpty())
        el("QRLabel10")->caption = QStringLiteral("Vārds, Uzvārds_________________________________");
    el("DatVardIzsniedza")->caption = DatumsVardiem(datums) + QStringLiteral("/izsniegšanas datums/");
    el("lbPiegDatums")->enabled = true;
    el("lbPiegDatums")->caption =
        DatumsVardiem(alkDatums(pz("DAT_ATKR"))) + QStringLiteral("/piegādes datums/");
}

// Reads the sums stored by FormasDala; called earlier, it would work with those of the previous
// run, or with zeros on the first.
QString TPrAlkoholaPZ::PvnParaksts(double pvnKopa) const {
    return PvnLikmjuParaksts(pvnKopa, PVN5Summa, PVN12Summa, DefPvn(), rinda("NODOKLIS"), DefPvn());
}

void TPrAlkoholaPZ::PecKopsummam() {
    // Shows the waybill's own CITAS_IZM under the "Citas izm.:" caption; the mask prints zero as
    // 0.00, not as a blank.
    el("QRExpr2")->caption = core::formatFloat(u"#0.00", pz("CITAS_IZM").toDouble());
}
