/*
 * Turns one sales waybill into a UBL invoice XML file for Peppol and returns the file's path.
 * ERekinsXML first refuses what can't be written, each time with a message, then reads the header
 * and the lines into memory. From these it works out rounded line amounts, VAT groups and the
 * differences against the totals stored on the waybill. Only after that does it create the file
 * and write it from top to bottom. The helpers before it choose the seller's details, translate
 * units of measure, clean the file name and format numbers.
 */
#include "common/output/ERekins.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "common/output/Kontejumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "platform/xml/XmlTextWriter.h"
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Numbers of the file always take a point, whatever the workstation's settings.
QString Skaitlis(double v, int decimalas) {
    // A zero result is replaced by a plain 0.0, so a tiny negative remainder such as -0.001 at two
    // decimals is written 0.00 and never with a minus sign.
    const double r = core::roundHalfEven(v, decimalas);
    return QString::number(r == 0 ? 0.0 : r, 'f', decimalas);
}

struct Rinda {
    int isprcout = 0;
    double nodoklis = 0, daudzums = 0, cena = 0, noapalots = 0, precizs = 0;
    int reverss = 0;
    QString prece, artikuls, mervieniba, valsts, komentars;
};

// One entry of the VAT breakdown. The rate and the reverse flag together are its key, so one rate
// can have two entries, one of them reverse-charge.
struct Grupa {
    double nodoklis = 0, bezPvn = 0, pvn = 0;
    int reverss = 0;
};

// The seller's details as the file states them. PardevejaRekviziti fills them by position, so a
// member moved or added here has to be moved or added in its return lists too.
struct Pardevejs {
    QString nosaukums, regNr, pvnNr, adrese, konts, bankasKods;
};

// Chooses whose details are printed as the seller's. A client card numbered 2 or higher comes
// before everything else; then `bankNr` 2 or 3 takes the department's details; any other value
// takes the firm's settings.
Pardevejs PardevejaRekviziti(db::Connection& c, const FirmasIestatijumi& f, int klientsRekviz, int bankNr,
                             int nodala) {
    if (klientsRekviz >= 2) {
        db::Query q(c,
                    QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ADRESE, "
                                   "N_KLIENT.KONTS, N_BANKA.KODS FROM N_KLIENT LEFT JOIN N_BANKA ON "
                                   "N_BANKA.ISN = N_KLIENT.ISBANKA WHERE N_KLIENT.ISN = :ISN"),
                    &c.shared());
        q.setParam(u"ISN", klientsRekviz);
        q.open();
        // A card that isn't found gives empty details; the firm's settings don't step in for it.
        if (q.eof()) return {};
        return {q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                q.field(3).asString(), q.field(4).asString(), q.field(5).asString()};
    }
    if (bankNr == 2 || bankNr == 3) {
        const auto n = [&](const char* k) {
            return GetNotUseString(c, QStringLiteral("N_DEPART"), nodala, QString::fromLatin1(k));
        };
        // Values 2 and 3 differ in the name alone: 3 keeps the firm's name over the department's
        // numbers, address and account.
        return {bankNr == 3 ? f.ISIORGNOS : n("GNOS"),
                n("REGNR"),
                n("NODOKLA_NR"),
                n("ADRESE"),
                n("BANKKONTS"),
                n("BANKKODS")};
    }
    return {f.ISIORGNOS, f.ISIREGNR, f.ISINOD_NR, f.ISIORGADR, f.ISINORREKINS, f.ISIBANKKODS};
}

void Radit(const char* teksts) {
    ui::msg().show(QString::fromUtf8(teksts));
}

} // namespace

// Gives the unit code for a unit of measure written in Latvian. The whole text has to match an
// entry, in upper or lower case: "kg" gives KGM and "pāris" gives PR. Whatever isn't in the table,
// an empty unit included, gives H87, so the unitCode attribute is never empty.
QString MervienibasKods(const QString& mervieniba) {
    static const struct {
        const char* vards;
        const char* kods;
    } kodi[] = {{"MG", "MGM"},      {"KG", "KGM"},    {"T", "TNE"},      {"TONNA", "TNE"},  {"METRI", "MTR"},
                {"M", "MTR"},       {"CM", "CMT"},    {"DIENA", "DAY"},  {"DIENAS", "DAY"}, {"STUNDA", "HUR"},
                {"STUNDAS", "HUR"}, {"KOMPL", "SET"}, {"IEPAK", "XPK"},  {"PAKA", "XPK"},   {"PAKAS", "XPK"},
                {"PĀRIS", "PR"},    {"PUD", "XBO"},   {"RULLIS", "XRO"}, {"KASTE", "XBX"},  {"KASTES", "XBX"},
                {"PALETE", "XPX"},  {"MAISS", "XSA"}, {"M2", "MTK"},     {"M3", "MTQ"},     {"ML", "MLT"},
                {"LITRI", "LTR"},   {"L", "LTR"}};
    const QString v = QLocale(QLocale::Latvian).toUpper(mervieniba);
    for (const auto& k : kodi)
        if (v == QString::fromUtf8(k.vards)) return QString::fromLatin1(k.kods);
    return QStringLiteral("H87");
}

// Replaces each character outside the list by one underscore, so the length stays the same.
// Letters with diacritics, quotes and slashes are replaced too: SIA "Ābols" becomes SIA __bols_.
QString DrossFailaVards(const QString& teksts) {
    static const QString atlauts =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._() ");
    QString r = teksts;
    for (QChar& ch : r)
        if (!atlauts.contains(ch)) ch = QLatin1Char('_');
    return r;
}

// Every refusal shows its message and returns an empty path before the writer is created. A new
// check belongs in that first part too, ahead of the writer.
QString ERekinsXML(db::Connection& c, const FirmasIestatijumi& f, const QString& mape, const QString& tabula,
                   int pavadzime) {
    // only the sales waybill is written as an e-invoice
    if (tabula != QLatin1String("O_PAVOUT")) {
        Radit("Nav datu no kā veidot XML failu !!!");
        return {};
    }
    // The firm's country code is written into both of the seller's addresses, whichever card the
    // other details come from, so it is required before anything is read.
    if (f.ISIORGVALSTSKODS.isEmpty()) {
        Radit("Nav aizpildīts valsts kods sistēmas iestatīšanā !!!");
        return {};
    }
    db::Transaction* tr = &c.shared();
    // The header once (a text column per line row would be read 5,000 times), then the lines.
    db::Query h(
        c,
        QStringLiteral(
            "SELECT O_PAVOUT.ISN, O_PAVOUT.PZ_SERIJA, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, "
            "O_PAVOUT.APM_LIDZ, "
            "O_PAVOUT.PAVADZ_VAL, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.KOPSUMMA, "
            "O_PAVOUT.CITAS_IZM, O_PAVOUT.PVN_REVERSS, O_PAVOUT.KOMENTARSFREE, O_PAVOUT.BANK_NR, "
            "O_PAVOUT.ISKLIENTREKVIZ, O_PAVOUT.ISNODALA, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.LIGNR, "
            "N_KLIENT.PVNKODS, N_KLIENT.REGNR, N_KLIENT.ADRESE, N_KLIENT.PILSETA, N_KLIENT.PASTINDEKS, "
            "N_KLIENT.VALSTS_KODS, N_KLIENT.SANEMPERSONA, N_KLIENT.TELEFONS, N_KLIENT.SUBSCRIBE_MAIL, "
            "N_KLIENT.KONTS, N_BANKA.ISN AS BANKA, N_BANKA.KODS AS BIC_KODS, N_KL_STRV.GNOS AS STRUKTURV, "
            "N_KL_STRV.FTP_KLKODS, "
            "N_KL_STRV.LIGNR AS LIGNR_STRV FROM O_PAVOUT "
            "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
            "LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA "
            "LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = O_PAVOUT.ISKLSTRV "
            "WHERE O_PAVOUT.ISN = :ISN AND EXISTS (SELECT 1 FROM O_PRCOUT WHERE O_PRCOUT.ISPAVOUT = "
            "O_PAVOUT.ISN)"),
        tr);
    h.setParam(u"ISN", pavadzime);
    h.open();
    // No row comes back for an unknown waybill, nor for one without lines (the EXISTS) or without
    // a client card (the inner join), so all three end in this message.
    if (h.eof() || h.field(u"ISN").asInt() < 1) {
        Radit("Nav datu no kā veidot XML failu !!!");
        return {};
    }
    // CENA already includes the line's PIECENOJ percentage, so nothing below may add it again. The
    // order by ISN fixes both the numbering of the lines and which of several equal lines counts
    // as the first.
    db::Query q(
        c,
        QStringLiteral("SELECT O_PRCOUT.NODOKLIS, O_PRCOUT.DAUDZUMS, O_PRCOUT.PRECKOMENT, "
                       "O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) AS CENA, "
                       "O_PRCOUT.ISN AS ISPRCOUT, COALESCE(O_PRCOUT.PVN_REVERSS, 0) AS PVN_REVERSS_PRC, "
                       "N_KLPREC.GNOS AS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "N_KLPREC.VALSTS_KODS AS ZOVADE_VALSTS_KODS FROM O_PRCOUT "
                       "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
                       "WHERE O_PRCOUT.ISPAVOUT = :ISN ORDER BY O_PRCOUT.ISN"),
        tr);
    q.setParam(u"ISN", pavadzime);
    // Both read the header row by column name, so `h` has to stay open on that row until the last
    // of them is called.
    const auto t = [&](const char* n) { return h.field(QString::fromLatin1(n)).asString(); };
    const auto d = [&](const char* n) { return h.field(QString::fromLatin1(n)).asDouble(); };
    // The check below lets whole totals through under any separator: 100 is formatted as "100",
    // while 100.5 contains a point and stops the export on a workstation set to a comma.
    const double kopsumma = d("KOPSUMMA");
    // a total with decimals would be written with the workstation's comma by the older readers
    if (core::decimalSeparator() == QLatin1Char(',') &&
        QString::number(kopsumma, 'g', 15).contains(QLatin1Char('.'))) {
        Radit("Decimālzīmes atdalītājam jābūt punktam, nevis komatam. To maina datora reģionālajos "
              "iestatījumos !!!");
        return {};
    }
    const QString valstsKods = t("VALSTS_KODS"), konts = t("KONTS"), bic = t("BIC_KODS");
    // what the client's and its bank's cards lack, all in one message; a buyer without a bank is paid
    // from an account alone, a bank chosen without its code is a card to complete
    const bool irBanka = h.field(u"BANKA").asInt() > 0;
    QStringList trukst;
    if (valstsKods.isEmpty())
        trukst << QString::fromUtf8("Nav ievadīts klienta valsts kods klienta kartiņā !!!");
    if (konts.isEmpty()) trukst << QString::fromUtf8("Nav ievadīts klienta bankas konts klienta kartiņā !!!");
    if (irBanka && bic.isEmpty())
        trukst << QString::fromUtf8("Nav ievadīts klienta bankas kods bankas kartiņā !!!");
    if (!trukst.isEmpty()) {
        ui::msg().show(trukst.join(QLatin1Char('\n')));
        return {};
    }

    // The series and the number make the invoice number: "AB" and "123" give AB-123, an empty
    // series just 123. The same text serves as the invoice ID, the payment ID and part of the file
    // name.
    const QString serija = t("PZ_SERIJA").trimmed(), numurs = t("NR_PAVADZ").trimmed();
    const QString rekinaNr = serija.isEmpty() ? numurs : serija + QLatin1Char('-') + numurs;
    const QString valuta = t("PAVADZ_VAL").isEmpty() ? QStringLiteral("EUR") : t("PAVADZ_VAL");
    const QString klients = t("KLIENTS");
    const QDate datums = h.field(u"DATUMS").asDate();
    const QDate apmLidz = h.field(u"APM_LIDZ").isNull() ? QDate() : h.field(u"APM_LIDZ").asDate();
    // Reverse charge needs this flag on the waybill as well as the flag on the line. Without the
    // "T" here, flagged lines are treated like ordinary ones in the groups and in the written
    // categories.
    const bool reversaPavadzime = t("PVN_REVERSS").trimmed() == QLatin1String("T");
    const double pvnSumma = d("PVNSUMMA"), bezPvnSumma = d("BEZPVNSUMMA"), citas = d("CITAS_IZM");
    const Pardevejs p = PardevejaRekviziti(c, f, h.field(u"ISKLIENTREKVIZ").asInt(),
                                           h.field(u"BANK_NR").asInt(), h.field(u"ISNODALA").asInt());
    const QString juridiskais = f.ISINOD_NR.isEmpty() ? p.regNr : p.pvnNr;
    // The note is put together in the order client code, client's unit, free comment, with one
    // blank between the parts. Empty parts are skipped, so they leave no doubled blanks, and with
    // all three empty no Note is written.
    QString piezime = t("FTP_KLKODS");
    for (const QString& dala : {t("STRUKTURV"), t("KOMENTARSFREE")})
        if (!dala.isEmpty()) piezime += (piezime.isEmpty() ? QString() : QStringLiteral(" ")) + dala;
    QString ligums = t("LIGNR");
    if (!t("LIGNR_STRV").isEmpty())
        ligums += (ligums.isEmpty() ? QString() : QStringLiteral(", ")) + t("LIGNR_STRV");
    // Filled by position, so the order of the members has to match the list of columns after it.
    struct Pircejs {
        QString regNr, pvnKods, adrese, pilseta, indekss, persona, telefons, epasts;
    } const pirc{t("REGNR"),      t("PVNKODS"),      t("ADRESE"),   t("PILSETA"),
                 t("PASTINDEKS"), t("SANEMPERSONA"), t("TELEFONS"), t("SUBSCRIBE_MAIL")};

    // The lines once: their rounded amounts, and the line that takes the rounding difference (the
    // first of the largest amounts at a rate above 0).
    std::vector<Rinda> rindas;
    double rinduSumma = 0, labakais = 0, sanemejaLikme = 0;
    int sanemejs = 0, sanemejaReverss = 0;
    q.open();
    // the line columns by position, looked up once for all the lines
    const auto ix = [&](const char* n) { return q.fieldIndex(QString::fromLatin1(n)); };
    // The positions are known only once the query is open, so this has to follow q.open().
    const int iIsn = ix("ISPRCOUT"), iNod = ix("NODOKLIS"), iDaudz = ix("DAUDZUMS"), iCena = ix("CENA"),
              iRev = ix("PVN_REVERSS_PRC"), iPrece = ix("PRECE"), iKom = ix("PRECKOMENT"),
              iArt = ix("ARTIKULS"), iMerv = ix("MERVIENIBA"), iValsts = ix("ZOVADE_VALSTS_KODS");
    for (; !q.eof(); q.next()) {
        Rinda r;
        r.isprcout = q.field(iIsn).asInt();
        r.nodoklis = q.field(iNod).asDouble();
        r.daudzums = q.field(iDaudz).asDouble();
        r.cena = q.field(iCena).asDouble();
        r.reverss = q.field(iRev).asInt();
        r.prece = q.field(iPrece).asString();
        r.komentars = q.field(iKom).asString();
        r.artikuls = q.field(iArt).asString();
        r.mervieniba = q.field(iMerv).asString();
        r.valsts = q.field(iValsts).asString();
        // The quantity is rounded to the three decimals in which InvoicedQuantity is written, so
        // 1.2344 counts as 1.234 here.
        r.precizs = r.cena * core::roundHalfEven(r.daudzums, 3);
        r.noapalots = core::roundMoney(r.precizs);
        rinduSumma += r.noapalots;
        // The comparison is strict and starts from 0: of equal amounts the first line stays, and a
        // line of zero or negative amount is never chosen. Of 10.00 at 21 %, 25.00 at 21 % and
        // 25.00 at 5 %, the second line takes the difference. `sanemejs` stays 0 when no line
        // qualifies.
        if (r.precizs > labakais && r.nodoklis > 0) {
            sanemejs = r.isprcout;
            sanemejaLikme = r.nodoklis;
            // Has to be worked out just as the flag of the groups below, or the receiving line's
            // group wouldn't be found when the differences are handed out.
            sanemejaReverss = r.reverss >= 1 && reversaPavadzime ? 1 : 0;
            labakais = r.precizs;
        }
        // `r` is emptied by the move, so everything taken from it has to be read before this line.
        rindas.push_back(std::move(r));
    }
    // The VAT groups by rate and reverse flag, from the same lines, each line rounded before it is
    // summed. A reverse-charge group states no VAT of its own: the buyer accounts for it.
    std::vector<Grupa> grupas;
    for (const Rinda& r : rindas) {
        const int reverss = r.reverss >= 1 && reversaPavadzime ? 1 : 0;
        // Rates are compared exactly, which works because they are copied unchanged from the
        // lines.
        auto it = std::find_if(grupas.begin(), grupas.end(), [&](const Grupa& g) {
            return g.nodoklis == r.nodoklis && g.reverss == reverss;
        });
        if (it == grupas.end()) it = grupas.insert(grupas.end(), Grupa{r.nodoklis, 0, 0, reverss});
        const double summa = r.cena * r.daudzums;
        it->bezPvn += core::roundMoney(summa);
        // Rounding each line can leave the VAT of a group a cent away from the VAT of its sum. Two
        // lines of 0.30 at 21 % give 0.06 each, 0.12 together, while 0.60 gives 0.13; pvnStarpiba
        // makes up for this.
        if (!reverss) it->pvn += core::roundMoney(summa * r.nodoklis / 100);
    }
    std::sort(grupas.begin(), grupas.end(), [](const Grupa& a, const Grupa& b) {
        return a.nodoklis != b.nodoklis ? a.nodoklis < b.nodoklis : a.reverss < b.reverss;
    });
    // The other costs are taxed at the default rate: their amount belongs to that rate's breakdown
    // (and a breakdown of its own when no line has that rate), so the breakdown adds up to the totals.
    const bool irMaksa = std::abs(citas) > 0.009;
    // This has to come before `grupuPvn` is summed. A group added here brings its own VAT, 2.10
    // for costs of 10.00 at a rate of 21, and left out of that sum it would be counted a second
    // time in `pvnStarpiba`. The groups are already sorted, so an added one stays last.
    if (irMaksa) {
        auto it = std::find_if(grupas.begin(), grupas.end(),
                               [&](const Grupa& gr) { return gr.reverss == 0 && gr.nodoklis == f.DEF_PVN; });
        if (it != grupas.end())
            it->bezPvn += citas;
        else
            grupas.push_back({f.DEF_PVN, citas, core::roundMoney(citas * f.DEF_PVN / 100), 0});
    }
    double grupuPvn = 0;
    for (const Grupa& gr : grupas)
        grupuPvn += core::roundMoney(gr.pvn);
    // What the stored total without VAT has over the lines and the other costs. With 110.01
    // stored, costs of 10.00 and lines of 100.00, it is 0.01. It may be negative, and it is 0 when
    // no line can receive it.
    const double neto = sanemejs ? bezPvnSumma - citas - rinduSumma : 0;
    const double pvnStarpiba = sanemejs ? pvnSumma - grupuPvn : 0;
    // Both differences go to the one group of the receiving line (its rate and its reverse flag), so
    // the breakdown still sums to the stated totals when one rate has two groups.
    for (Grupa& gr : grupas)
        if (sanemejs && gr.nodoklis == sanemejaLikme && gr.reverss == sanemejaReverss) {
            // At most one group can match, because a pair of rate and flag occurs once in the
            // list. The same `neto` is added to the receiving line when the lines are written,
            // which keeps the lines and the breakdown equal.
            gr.bezPvn += neto;
            gr.pvn += pvnStarpiba;
            break;
        }

    // the postings read once, with the reduced-rate VAT taken from the lines already read
    double pvn5 = 0;
    // Summed without rounding the single lines, unlike the VAT of the groups.
    for (const Rinda& r : rindas)
        if (r.nodoklis == 5) pvn5 += r.cena * r.daudzums * r.nodoklis / 100;
    const auto [precuKonti, pvnKonti] = IzrakstisanasKontejumi(c, pavadzime, pvn5);
    const QString kontejumi = precuKonti + QLatin1Char(' ') + pvnKonti;
    // Only the file name is cleaned. The folder is put in front as given, so it must already end
    // with its separator; cleaning it too would replace the slashes. Invoice AB-123 for SIA Koks
    // gives PEPPOL_AB-123_SIA Koks.XML.
    const QString cels = mape + DrossFailaVards(QStringLiteral("PEPPOL_") + rekinaNr + QLatin1Char('_') +
                                                klients + QStringLiteral(".XML"));
    using A = xml::XmlTextWriter::Attributes;
    // Goes on every amount in the file; a new amount element needs it as well.
    const A val{{QStringLiteral("currencyID"), valuta}};
    xml::XmlTextWriter w(cels, xml::Encoding::Utf8, QStringLiteral("\t"));
    const auto e = [&w](int l, const char* tag, const QString& v, const A& a = {}) {
        w.element(l, QString::fromLatin1(tag), v, a);
    };
    // `o` and `z` open and close an element and have to be called in pairs with the same level and
    // tag, the content one level deeper.
    const auto o = [&w](int l, const char* tag) { w.open(l, QString::fromLatin1(tag)); };
    const auto z = [&w](int l, const char* tag) { w.close(l, QString::fromLatin1(tag)); };
    const auto aizs = [](const QString& s) { return XMLSpeczimesUzBlankiem(s); };
    const auto summa = [](double v) { return Skaitlis(v, 2); };
    const auto procenti = [](double v) { return Skaitlis(v, 1); };
    // The byte order mark and then the declaration come before all else, as XML allows nothing but
    // the mark ahead of its declaration.
    w.byteOrderMark();
    w.declaration();
    // The prefixes declared here are the ones spelled out in the tags below. UBL prescribes the
    // sequence of child elements, so the order of the calls from here on is part of the format,
    // and a new element has to go in at its own place.
    w.openSpread(
        0, QStringLiteral("Invoice"),
        {{QStringLiteral("xmlns:cac"),
          QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2")},
         {QStringLiteral("xmlns:cbc"),
          QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2")},
         {QStringLiteral("xmlns"),
          QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2")}});
    e(1, "cbc:CustomizationID",
      QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0"));
    e(1, "cbc:ProfileID", QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0"));
    e(1, "cbc:ID", rekinaNr);
    e(1, "cbc:IssueDate", DatumsTeksts(datums));
    // a waybill without a payment date has no due date rather than an invented one
    if (apmLidz.isValid()) e(1, "cbc:DueDate", DatumsTeksts(apmLidz));
    e(1, "cbc:InvoiceTypeCode", QStringLiteral("380"));
    if (!piezime.isEmpty()) e(1, "cbc:Note", piezime);
    e(1, "cbc:DocumentCurrencyCode", valuta);
    e(1, "cbc:AccountingCost", kontejumi);
    e(1, "cbc:BuyerReference", pirc.regNr);
    if (!ligums.isEmpty()) {
        o(1, "cac:ContractDocumentReference");
        e(2, "cbc:ID", aizs(ligums));
        z(1, "cac:ContractDocumentReference");
    }
    // Takes the level of the Country element itself, so callers pass the level of its sibling
    // elements.
    const auto valsts = [&](int l, const QString& kods) {
        o(l, "cac:Country");
        e(l + 1, "cbc:IdentificationCode", kods);
        z(l, "cac:Country");
    };
    const auto shema = [&](int l) {
        o(l, "cac:TaxScheme");
        e(l + 1, "cbc:ID", QStringLiteral("VAT"));
        z(l, "cac:TaxScheme");
    };
    const A shema9939{{QStringLiteral("schemeID"), QStringLiteral("9939")}};
    const A shema0219{{QStringLiteral("schemeID"), QStringLiteral("0219")}};

    o(1, "cac:AccountingSupplierParty");
    o(2, "cac:Party");
    e(3, "cbc:EndpointID", p.regNr, shema9939);
    o(3, "cac:PartyIdentification");
    e(4, "cbc:ID", p.regNr);
    z(3, "cac:PartyIdentification");
    o(3, "cac:PartyName");
    e(4, "cbc:Name", aizs(p.nosaukums));
    z(3, "cac:PartyName");
    o(3, "cac:PostalAddress");
    e(4, "cbc:StreetName", aizs(p.adrese));
    valsts(4, f.ISIORGVALSTSKODS);
    z(3, "cac:PostalAddress");
    o(3, "cac:PartyTaxScheme");
    e(4, "cbc:CompanyID", p.pvnNr, shema0219);
    shema(4);
    z(3, "cac:PartyTaxScheme");
    o(3, "cac:PartyLegalEntity");
    e(4, "cbc:RegistrationName", aizs(p.nosaukums));
    e(4, "cbc:CompanyID", juridiskais);
    o(4, "cac:RegistrationAddress");
    o(5, "cac:AddressLine");
    e(6, "cbc:Line", aizs(p.adrese));
    z(5, "cac:AddressLine");
    valsts(5, f.ISIORGVALSTSKODS);
    z(4, "cac:RegistrationAddress");
    z(3, "cac:PartyLegalEntity");
    z(2, "cac:Party");
    z(1, "cac:AccountingSupplierParty");

    o(1, "cac:AccountingCustomerParty");
    o(2, "cac:Party");
    e(3, "cbc:EndpointID", pirc.regNr, shema9939);
    o(3, "cac:PartyIdentification");
    e(4, "cbc:ID", pirc.regNr);
    z(3, "cac:PartyIdentification");
    o(3, "cac:PartyName");
    e(4, "cbc:Name", aizs(klients));
    z(3, "cac:PartyName");
    o(3, "cac:PostalAddress");
    // The parts of the buyer's address are optional and are left out when empty. The country is
    // always there, since an empty code has been refused above.
    if (!pirc.adrese.isEmpty()) e(4, "cbc:StreetName", aizs(pirc.adrese));
    if (!pirc.pilseta.isEmpty()) e(4, "cbc:CityName", pirc.pilseta);
    if (!pirc.indekss.isEmpty()) e(4, "cbc:PostalZone", pirc.indekss);
    valsts(4, valstsKods);
    z(3, "cac:PostalAddress");
    // a tax scheme without the buyer's VAT number is refused by the receiving side's rules
    if (!pirc.pvnKods.isEmpty()) {
        o(3, "cac:PartyTaxScheme");
        e(4, "cbc:CompanyID", pirc.pvnKods, shema0219);
        shema(4);
        z(3, "cac:PartyTaxScheme");
    }
    o(3, "cac:PartyLegalEntity");
    e(4, "cbc:RegistrationName", aizs(klients));
    e(4, "cbc:CompanyID", pirc.regNr);
    if (!pirc.adrese.isEmpty()) {
        o(4, "cac:RegistrationAddress");
        o(5, "cac:AddressLine");
        e(6, "cbc:Line", aizs(pirc.adrese));
        z(5, "cac:AddressLine");
        valsts(5, valstsKods);
        z(4, "cac:RegistrationAddress");
    }
    z(3, "cac:PartyLegalEntity");
    // The contact depends on the person's name; a telephone or e-mail without a name is not
    // written.
    if (!pirc.persona.isEmpty()) {
        o(3, "cac:Contact");
        e(4, "cbc:Name", pirc.persona);
        if (!pirc.telefons.isEmpty()) e(4, "cbc:Telephone", pirc.telefons);
        if (!pirc.epasts.isEmpty()) e(4, "cbc:ElectronicMail", pirc.epasts);
        z(3, "cac:Contact");
    }
    z(2, "cac:Party");
    z(1, "cac:AccountingCustomerParty");

    o(1, "cac:PaymentMeans");
    e(2, "cbc:PaymentMeansCode", QStringLiteral("30"),
      {{QStringLiteral("name"), QStringLiteral("Credit transfer")}});
    e(2, "cbc:PaymentID", rekinaNr);
    o(2, "cac:PayeeFinancialAccount");
    e(3, "cbc:ID", p.konts);
    e(3, "cbc:Name", p.konts);
    o(3, "cac:FinancialInstitutionBranch");
    e(4, "cbc:ID", p.bankasKods);
    z(3, "cac:FinancialInstitutionBranch");
    z(2, "cac:PayeeFinancialAccount");
    // The mandate carries the buyer's account, whereas the payee account above is the seller's.
    // The account can't be empty here, and neither can the bank code when a bank is chosen: both
    // were checked before writing.
    o(2, "cac:PaymentMandate");
    o(3, "cac:PayerFinancialAccount");
    e(4, "cbc:ID", konts);
    if (irBanka) {
        o(4, "cac:FinancialInstitutionBranch");
        e(5, "cbc:ID", bic);
        z(4, "cac:FinancialInstitutionBranch");
    }
    z(3, "cac:PayerFinancialAccount");
    z(2, "cac:PaymentMandate");
    z(1, "cac:PaymentMeans");

    // Uses the same flag as the breakdown, so the charge and its taxable amount appear together or
    // not at all. The amount is stated without VAT, at the default rate.
    if (irMaksa) {
        o(1, "cac:AllowanceCharge");
        e(2, "cbc:ChargeIndicator", QStringLiteral("true"));
        e(2, "cbc:AllowanceChargeReason", QStringLiteral("Citas izmaksas"));
        e(2, "cbc:Amount", summa(citas), val);
        o(2, "cac:TaxCategory");
        e(3, "cbc:ID", QStringLiteral("S"));
        e(3, "cbc:Percent", procenti(f.DEF_PVN));
        shema(3);
        z(2, "cac:TaxCategory");
        z(1, "cac:AllowanceCharge");
    }

    o(1, "cac:TaxTotal");
    // The document's VAT is the stored one, not a sum of the groups; the groups were brought to it
    // through `pvnStarpiba`.
    e(2, "cbc:TaxAmount", summa(pvnSumma), val);
    for (const Grupa& gr : grupas) {
        const bool ae = gr.reverss >= 1 && reversaPavadzime;
        o(2, "cac:TaxSubtotal");
        e(3, "cbc:TaxableAmount", summa(gr.bezPvn), val);
        e(3, "cbc:TaxAmount", summa(gr.pvn), val);
        o(3, "cac:TaxCategory");
        // A reverse-charge group is AE with 0 percent and a reason, whatever its lines' rate;
        // otherwise rate 0 gives Z and any other rate S. So 21 is written as S with 21.0, or as AE
        // with 0 under reverse charge.
        e(4, "cbc:ID",
          ae                 ? QStringLiteral("AE")
          : gr.nodoklis == 0 ? QStringLiteral("Z")
                             : QStringLiteral("S"));
        e(4, "cbc:Percent", ae || gr.nodoklis == 0 ? QStringLiteral("0") : procenti(gr.nodoklis));
        if (ae) e(4, "cbc:TaxExemptionReason", QStringLiteral("Reversais PVN"));
        shema(4);
        z(3, "cac:TaxCategory");
        z(2, "cac:TaxSubtotal");
    }
    z(1, "cac:TaxTotal");

    o(1, "cac:LegalMonetaryTotal");
    // The totals come from the waybill's header. With 110.01 stored and costs of 10.00 this states
    // 100.01, which the written lines reach as 100.00 plus the `neto` of 0.01.
    e(2, "cbc:LineExtensionAmount", summa(bezPvnSumma - citas), val);
    e(2, "cbc:TaxExclusiveAmount", summa(bezPvnSumma), val);
    e(2, "cbc:TaxInclusiveAmount", summa(kopsumma), val);
    e(2, "cbc:ChargeTotalAmount", summa(citas), val);
    e(2, "cbc:PayableAmount", summa(kopsumma), val);
    z(1, "cac:LegalMonetaryTotal");

    int nr = 0;
    for (const Rinda& r : rindas) {
        // When no line was chosen, `sanemejs` and `neto` are both 0 and each line keeps its own
        // rounded amount.
        const double summaRindai = r.noapalots + (r.isprcout == sanemejs ? neto : 0);
        // a line without quantity has no price of its own to state
        const double vienibasCena = r.daudzums == 0 ? 0 : summaRindai / r.daudzums;
        // The name is trimmed before the comma, so "Dēlis " with the comment "5 m" becomes "Dēlis,
        // 5 m". The joined text serves as both description and name.
        const QString teksts =
            r.komentars.isEmpty() ? r.prece : r.prece.trimmed() + QStringLiteral(", ") + r.komentars;
        // The same test as for the groups, so the category stated on a line also appears in the
        // tax breakdown.
        const bool ae = r.reverss >= 1 && reversaPavadzime;
        o(1, "cac:InvoiceLine");
        e(2, "cbc:ID", QString::number(++nr));
        e(2, "cbc:InvoicedQuantity", Skaitlis(r.daudzums, 3),
          {{QStringLiteral("unitCode"), MervienibasKods(r.mervieniba)}});
        e(2, "cbc:LineExtensionAmount", summa(summaRindai), val);
        o(2, "cac:Item");
        e(3, "cbc:Description", aizs(teksts));
        e(3, "cbc:Name", aizs(teksts));
        if (!r.artikuls.isEmpty()) {
            o(3, "cac:SellersItemIdentification");
            e(4, "cbc:ID", aizs(r.artikuls));
            z(3, "cac:SellersItemIdentification");
            o(3, "cac:StandardItemIdentification");
            e(4, "cbc:ID", aizs(r.artikuls), {{QStringLiteral("schemeID"), QStringLiteral("0088")}});
            z(3, "cac:StandardItemIdentification");
        }
        if (!r.valsts.isEmpty()) {
            o(3, "cac:OriginCountry");
            e(4, "cbc:IdentificationCode", r.valsts);
            z(3, "cac:OriginCountry");
        }
        o(3, "cac:ClassifiedTaxCategory");
        e(4, "cbc:ID",
          ae                ? QStringLiteral("AE")
          : r.nodoklis == 0 ? QStringLiteral("Z")
                            : QStringLiteral("S"));
        e(4, "cbc:Percent", ae || r.nodoklis == 0 ? QStringLiteral("0") : procenti(r.nodoklis));
        shema(4);
        z(3, "cac:ClassifiedTaxCategory");
        z(2, "cac:Item");
        o(2, "cac:Price");
        // The price is worked back from the line's final amount, so price times quantity leads to
        // that amount again. Eight decimals keep the error small: 10.00 for 3 pieces gives
        // 3.33333333, and three times that rounds to 10.00, whereas 3.33 would give 9.99.
        e(3, "cbc:PriceAmount", Skaitlis(vienibasCena, 8), val);
        z(2, "cac:Price");
        z(1, "cac:InvoiceLine");
    }
    // Closes the root opened by openSpread; this has to stay the last element call before the
    // commit.
    z(0, "Invoice");
    w.commit();
    return cels;
}
