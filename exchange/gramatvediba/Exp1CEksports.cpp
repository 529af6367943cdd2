// The 1C export: 1C.xml, UTF-8 with a byte-order mark, one tab-indented document element per waybill.
#include "exchange/gramatvediba/Exp1CEksports.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "exchange/gramatvediba/EksportaMape.h"
#include "exchange/gramatvediba/SorveltKopejie.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDir>

namespace {

// The kind of waybill decides the source table, the account table, the agent filter and which side
// is the seller.
enum class Veids1C { Sanemsana, Izrakstisana, Atgriesana };

// One party of a document, its texts already passed through XMLSpeczimesUzBlankiem.
struct Puse1C {
    QString nosaukums, regNr;
};

// The mask keeps two decimals even when the sum is whole.
QString Summa1C(double v) {
    return core::formatFloat(u"0.00", v);
}

// Writes one document element for each matching waybill of one kind and returns how many there
// were. It expects the caller to have the eDocument element open and a save running, since the
// marks it sets are kept or dropped with that save.
int Veids1CRakstit(db::Connection& c, const Exp1CDarbs& d, Veids1C v, xml::XmlTextWriter& w,
                   ui::IProgress& p) {
    const char* tabula = v == Veids1C::Sanemsana      ? "O_PAVADZ"
                         : v == Veids1C::Izrakstisana ? "O_PAVOUT"
                                                      : "O_ATGPAV";
    const QString t = QString::fromLatin1(tabula);
    // a receiving waybill falls in the period by its document date and shows the day it was received
    const QString periods =
        t + (v == Veids1C::Sanemsana ? QStringLiteral(".DAT_PAVADZ") : QStringLiteral(".DATUMS"));
    const QString datums =
        t + (v == Veids1C::Sanemsana ? QStringLiteral(".DAT_SANEM") : QStringLiteral(".DATUMS"));
    const db::Condition& agenti = v == Veids1C::Sanemsana      ? d.atlase.agentiSanem
                                  : v == Veids1C::Izrakstisana ? d.atlase.agentiIzrakst
                                                               : d.atlase.agentiAtgr;
    // The condition and the columns it applies to come together: andSql puts it into the
    // statement's text, and bind must supply its values before the query is opened.
    auto [nos, kolonnas] = KlientaDokumentaAtlase(t, d.atlase, agenti);
    // a waybill without the approval flag is approved; only 'T' keeps it out
    db::Query q(
        c, QStringLiteral("SELECT %1.ISN, %2 AS DATUMS, %1.NR_PAVADZ, %1.PZ_SERIJA, %1.BEZPVNSUMMA, "
                          "%1.PVNSUMMA, %1.KOPSUMMA, %1.PREC_DEB, %1.PREC_KRED, %1.PRPVN_DEB, %1.PRPVN_KRED, "
                          "%1.ISNODALA, %1.ES_PAVADZIME, %3 AS FROM_WHAT, N_KLIENT.GNOS AS KLIENTS, "
                          "N_KLIENT.REGNR FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT "
                          "JOIN N_DEPART ON N_DEPART.ISN = %1.ISNODALA WHERE (%1.NELEGALIZ <> 'T' OR "
                          "%1.NELEGALIZ IS NULL) AND "
                          "(%1.QUIVO_EXPORT IS NULL OR %1.QUIVO_EXPORT IN (' ', 'F')) AND %4 BETWEEN "
                          ":DAT_NO AND :DAT_LIDZ")
                   .arg(t, datums,
                        v == Veids1C::Atgriesana ? t + QStringLiteral(".FROM_WHAT") : QStringLiteral("0"),
                        periods) +
               nos.andSql(kolonnas) + QStringLiteral(" ORDER BY %1, %2.ISN").arg(datums, t));
    // BETWEEN includes both ends, so waybills dated on the first and the last day of the period
    // are exported.
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    nos.bind(q);
    // Accounts are looked up per department: each waybill takes the row of its own ISNODALA.
    const KontuTabula konti(c, v == Veids1C::Sanemsana      ? QStringLiteral("O_PAVADZKONTI")
                               : v == Veids1C::Izrakstisana ? QStringLiteral("O_IZRKONTI")
                                                            : QStringLiteral("O_ATGRKONTI"));
    sorvelt::Atzime atzime(c, tabula);
    const Puse1C firma{XMLSpeczimesUzBlankiem(d.firma), XMLSpeczimesUzBlankiem(d.firmasRegNr)};
    // One rate text serves every document of the run, for example "21%" for a defPvn of 21; it is
    // not worked out from the waybill's sums.
    const QString likme = core::shortestText(d.defPvn) + QLatin1Char('%');
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto S = [&q](const char* k) { return q.field(QString::fromLatin1(k)).asString(); };
        const auto N = [&q](const char* k) { return q.field(QString::fromLatin1(k)).asDouble(); };
        const KontuRinda& kr = konti.Rinda(q.field(u"ISNODALA").asInt());
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        // Accounts entered on the waybill itself take precedence over the department's. The net
        // pair and the VAT pair are tested separately, so one can come from the waybill and the
        // other from the account table.
        const bool savsNeto = sorvelt::IrPaaris(S("PREC_DEB"), S("PREC_KRED"));
        const bool savsPvn = sorvelt::IrPaaris(S("PRPVN_DEB"), S("PRPVN_KRED"));
        const bool es = S("ES_PAVADZIME") == QLatin1String("T");
        // The query selects FROM_WHAT as a constant 0 for received and issued waybills, so this
        // can be true only for a return.
        const bool piegadatajam = q.field(u"FROM_WHAT").asInt() == 1;
        // Starts from the waybill's own accounts; the switch replaces those that have to come from
        // the department's row.
        QString netoD = S("PREC_DEB"), netoK = S("PREC_KRED"), pvnD = S("PRPVN_DEB"), pvnK = S("PRPVN_KRED");
        QString vid;
        bool klientsPardod = false;
        switch (v) {
        case Veids1C::Sanemsana:
            vid = QStringLiteral("sanemsana");
            klientsPardod = true;
            // A waybill flagged ES_PAVADZIME uses the SAN_ES accounts. Otherwise net and VAT share
            // one credit account, PRECE_18_K, and differ only in the debit: PRECE_18_D for the net
            // sum, PRECE_18_PVN for the VAT.
            if (!savsNeto) {
                netoD = K(es ? "SAN_ES_D" : "PRECE_18_D");
                netoK = K(es ? "SAN_ES_K" : "PRECE_18_K");
            }
            if (!savsPvn) {
                pvnD = K(es ? "SAN_ES_PVN_D" : "PRECE_18_PVN");
                pvnK = K(es ? "SAN_ES_PVN_K" : "PRECE_18_K");
            }
            break;
        case Veids1C::Izrakstisana:
            vid = QStringLiteral("realizacija");
            if (!savsNeto) {
                netoD = K("PARD_18_D");
                netoK = K("PARD_18_K");
            }
            // the VAT is owed against the same debit; its credit is the waybill's own while its net pair is
            pvnD = netoD;
            pvnK = savsNeto ? S("PRPVN_KRED") : K("PARD_18_PVN");
            break;
        case Veids1C::Atgriesana:
            vid = piegadatajam ? QStringLiteral("sanemsanasAtgriesana")
                               : QStringLiteral("realizacijasAtgriesana");
            // A return keeps the parties of the original deal: goods going back to a supplier
            // still show the supplier as seller, and goods taken back from a buyer show the firm
            // as seller. The PIEG and IZR accounts follow the same split.
            klientsPardod = piegadatajam;
            if (!savsNeto) {
                netoD = K(piegadatajam ? "PIEG_18_D" : "IZR_18_D");
                netoK = K(piegadatajam ? "PIEG_18_K" : "IZR_18_K");
            }
            if (!savsPvn) {
                pvnD = K(piegadatajam ? "PIEG_18_PVN_D" : "IZR_18_PVN_D");
                pvnK = K(piegadatajam ? "PIEG_18_PVN_K" : "IZR_18_PVN_K");
            }
            break;
        }
        const Puse1C klients{XMLSpeczimesUzBlankiem(S("KLIENTS")), XMLSpeczimesUzBlankiem(S("REGNR"))};
        // The first number in each writer call is the indent depth, so open and close of an
        // element must be given the same one.
        const auto puse = [&](const char* tags, const Puse1C& x) {
            w.open(3, QString::fromLatin1(tags));
            w.element(4, QStringLiteral("Name"), x.nosaukums);
            w.element(4, QStringLiteral("RegNum"), x.regNr);
            w.close(3, QString::fromLatin1(tags));
        };
        w.open(1, QStringLiteral("document"));
        w.element(2, QStringLiteral("vid"), vid);
        w.open(2, QStringLiteral("DocumentParties"));
        puse("SellerParty", klientsPardod ? klients : firma);
        puse("BuyerParty", klientsPardod ? firma : klients);
        w.close(2, QStringLiteral("DocumentParties"));
        w.open(2, QStringLiteral("DocumentInfo"));
        // The number comes before the series, so number 123 of series ABC is written as "123 ABC".
        w.element(3, QStringLiteral("Number"), S("NR_PAVADZ") + QLatin1Char(' ') + S("PZ_SERIJA"));
        w.element(3, QStringLiteral("Date"), DatumsTeksts(q.field(u"DATUMS").asDate()));
        w.element(3, QStringLiteral("DocSumBeforeVAT"), Summa1C(N("BEZPVNSUMMA")));
        w.element(3, QStringLiteral("VAT"), likme);
        w.element(3, QStringLiteral("VATSum"), Summa1C(N("PVNSUMMA")));
        w.element(3, QStringLiteral("DocSum"), Summa1C(N("KOPSUMMA")));
        // Currency and rate are fixed, so the sums above go out as euro amounts without
        // conversion.
        w.element(3, QStringLiteral("Currency"), QStringLiteral("EUR"));
        w.element(3, QStringLiteral("CurrencyRate"), QStringLiteral("1"));
        w.element(3, QStringLiteral("AccNetoD"), netoD);
        w.element(3, QStringLiteral("AccNetoC"), netoK);
        w.element(3, QStringLiteral("AccVATD"), pvnD);
        w.element(3, QStringLiteral("AccVATC"), pvnK);
        w.close(2, QStringLiteral("DocumentInfo"));
        w.close(1, QStringLiteral("document"));
        // The waybill is noted for marking only after its whole element has been written.
        atzime(q.field(u"ISN").asInt());
        ++skaits;
        p.tick();
    }
    // Has to follow the last waybill, and still runs inside the caller's save.
    atzime.pabeigt();
    return skaits;
}

} // namespace

// Checks the right and the folder first, then writes the chosen kinds into one file under one
// save, and commits the file before the database. An exception on the way leaves both commits
// undone.
Exp1CRezultats EksportetUz1C(db::Connection& c, const Lietotajs& l, const Exp1CDarbs& d, ui::IProgress& p) {
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    // Throws for an empty or absent folder before the writer and the save exist, so a refused run
    // has nothing to undo.
    const QString mape = EksportaMape(d.cels);
    Exp1CRezultats r;
    r.fails = QDir(mape).filePath(QStringLiteral("1C.xml"));
    xml::XmlTextWriter w(r.fails, xml::Encoding::Utf8, QStringLiteral("\t"));
    // The mark has to be the first bytes of the file, ahead of the XML declaration.
    w.byteOrderMark();
    w.declaration();
    w.open(0, QStringLiteral("eDocument"), {{QStringLiteral("Ver"), QStringLiteral("1")}});
    // One save covers all three kinds, so a failure in the returns also drops the marks set for
    // received and issued waybills.
    db::SaveScope save(c);
    // The list fixes the order in the file: received, issued, then returned waybills, each only
    // when ticked. With none ticked the file holds an empty eDocument and the count stays 0.
    for (const auto& [atzimets, veids, nosaukums] :
         {std::tuple{d.sanemsana, Veids1C::Sanemsana, "Saņemšanas pavadzīmes"},
          std::tuple{d.izrakstisana, Veids1C::Izrakstisana, "Izrakstītās pavadzīmes"},
          std::tuple{d.atgriesana, Veids1C::Atgriesana, "Atgrieztās pavadzīmes"}}) {
        if (!atzimets) continue;
        p.line(QString::fromUtf8(nosaukums));
        p.setRange(0);
        r.dokumenti += Veids1CRakstit(c, d, veids, w, p);
    }
    w.close(0, QStringLiteral("eDocument"));
    // Stands before both commits, so if it throws, neither the file nor the marks are kept.
    p.check();
    // the file whole before the marks are kept
    w.commit();
    // If the file's commit throws, this line is not reached and the waybills remain unmarked,
    // ready for the next run.
    save.commit();
    return r;
}
