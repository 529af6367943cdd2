/*
 * Builds the register files for CHD POS, in two variants, and for StrongPoint, and reads the
 * customers, units, discounts and cash folder from the database. The builders take no connection:
 * the caller runs the readers first and passes in their results, or callbacks for single lookups.
 * Each builder walks the passes and their goods rows, passes over rows without an article,
 * converts its lines with Teksts1257 and returns an IericesDarbs. No state outlives a call, so the
 * warning codes start at ALKO1 again in each file. The CHD builders put the batch command after
 * the file, while StrongPoint returns a file alone.
 */
#include "common/data/Tiesibas.h"
#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/PosEksporti.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"

#include <QHash>
#include <cmath>

// The cut goes toward zero, so a fractional rate shares the key of its whole part: 5.5 is keyed as
// 5.
int PosLikme(double likme) {
    // a rate stored as 20.999999 is still 21
    return int(std::trunc(likme + (likme >= 0 ? 1e-9 : -1e-9)));
}

QString PosNodoklaKods(const PosNodokluKodi& k, double likme) {
    // A listed rate whose code is empty comes back as the empty text; "A" stands in only when the
    // key itself is absent.
    const auto i = k.find(PosLikme(likme));
    return i == k.end() ? QStringLiteral("A") : i->second;
}

namespace {

// INOS takes precedence; GNOS is used only when INOS is empty.
QString posNosaukums(const PrecuSaraksts& s, const PrecuRinda& r) {
    const QString n = s.teksts(r, QStringLiteral("INOS"));
    return n.isEmpty() ? s.teksts(r, QStringLiteral("GNOS")) : n;
}

// A flag counts as set only for exactly "T". An empty text, "F" or a lower-case "t" all read as
// not set.
bool posIr(const PrecuSaraksts& s, const PrecuRinda& r, const char* kolonna) {
    return s.teksts(r, QLatin1String(kolonna)) == QLatin1String("T");
}

// A missing price becomes an empty field and not a zero, so the two stay distinguishable in the
// record.
QString chdPosCena(const std::optional<double>& c) {
    return c ? Apalots2(*c) : QString();
}

// Whole pieces, at least one: 2.9 gives 2, while 0, 0.5 or a negative quantity gives 1. A goods
// row linked to a deposit therefore carries at least one packaging.
int posDepozitaDaudzums(const PrecuSaraksts& s, const PrecuRinda& r) {
    const double d = s.skaitlis(r, QStringLiteral("DEPOZITATARADAUDZUMS"));
    return d >= 1 ? int(std::trunc(d)) : 1;
}

} // namespace

IericesDarbs BuvetChdPos(const std::vector<PosPass>& pasi, const ChdPosOpcijas& o,
                         const std::function<QString(int)>& depozitaArtikuls,
                         const std::vector<ChdPosKlients>& klienti) {
    std::vector<QByteArray> rindas;
    // Maps a trimmed warning text to its code. It lives outside the pass loop, so goods of
    // different passes with the same text share one MS1 record.
    QHash<QString, QString> bridinajumi;
    int skaititajs = 1;
    // Fields are positional: an unused one must stay as an empty string, since dropping it would
    // shift those after it.
    const auto rinda = [&](const QStringList& lauki) { rindas.push_back(Teksts1257(lauki.join(u';'))); };
    for (const PosPass& p : pasi) {
        const PrecuSaraksts& s = *p.s;
        for (const PrecuRinda& r : s.rindas) {
            const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
            // Skipping before the warning is handled keeps a row without an article from using up
            // a code or leaving an MS1 record that no item refers to.
            if (artikuls.isEmpty()) continue;
            QString kods;
            const QString teksts = s.teksts(r, QStringLiteral("POS_WARNING")).trimmed();
            // The untrimmed text decides whether there is a warning, the trimmed one is the lookup
            // key. " Age 18" and "Age 18 " thus both become ALKO1, and the next different text
            // becomes ALKO2.
            if (!s.teksts(r, QStringLiteral("POS_WARNING")).isEmpty()) {
                const auto i = bridinajumi.constFind(teksts);
                if (i != bridinajumi.cend()) {
                    kods = *i;
                } else {
                    // codes are unique within the file, across every pass
                    kods = QStringLiteral("ALKO%1").arg(skaititajs++);
                    bridinajumi.insert(teksts, kods);
                    // Written at the first use of the text, which puts the MS1 record ahead of the
                    // IT1 record that names its code.
                    rinda({"MS1", "A", kods, u'"' + teksts + u'"', "true", "", "", "", "", "", "true", "true",
                           "", "", ""});
                }
            }
            const QString grupa = s.teksts(r, QStringLiteral("GRUP_KODS"));
            const bool bezCenas = posIr(s, r, "PAKALPOJ") && !o.pakalpojumiArCenam;
            // Goods flagged for the scales but priced by the piece are sold as EA; KG needs
            // EXPSVARI set and GABALPRECE not set.
            const bool kg = posIr(s, r, "EXPSVARI") && !posIr(s, r, "GABALPRECE");
            // The two price fields treat a missing value differently: without PardCena the field
            // is empty, without PardCenas[0] a zero is formatted. Both are empty for a service
            // unless the option allows its price.
            rinda({"IT1",
                   "A",
                   artikuls,
                   posNosaukums(s, r),
                   s.teksts(r, QStringLiteral("POS_KATEGORIJA")),
                   grupa.isEmpty() ? QStringLiteral("1") : grupa,
                   PosNodoklaKods(o.nodalas, s.skaitlis(r, QStringLiteral("NODOKLIS"))),
                   kg ? QStringLiteral("KG") : QStringLiteral("EA"),
                   "1",
                   "",
                   "true",
                   r.NedotAtlaidi == QLatin1String("T") ? QStringLiteral("true") : QStringLiteral("false"),
                   "",
                   "",
                   "",
                   "",
                   kods,
                   "",
                   "",
                   "2",
                   bezCenas ? QString() : chdPosCena(r.PardCena),
                   bezCenas ? QString() : chdPosCena(r.PardCenas[0].value_or(0)),
                   "",
                   ""});
            // Keys of 1 and below mean no deposit link. Above 1, IN1 and IN2 follow the item and
            // repeat its article, IN2 adding the quantity.
            const int depozits = int(s.skaitlis(r, QStringLiteral("ISDEPOZITATARA")));
            if (depozits > 1) {
                const QString da = depozitaArtikuls(depozits);
                rinda({"IN1", "A", artikuls, da});
                rinda({"IN2", "A", artikuls, da, QString::number(posDepozitaDaudzums(s, r))});
            }
        }
    }
    for (const ChdPosKlients& k : klienti)
        rinda({"CU1", "A", k.idkods, "True", k.nosaukums, k.adrese, k.pvnkods, ""});
    IericesDarbs d;
    // Returning before the command is added matters as much as leaving out the file: the batch
    // must not run without a new UZKASI.TXT.
    if (rindas.empty()) return d;
    d.fails(QStringLiteral("UZKASI.TXT"), IericesRindas(rindas));
    d.komanda(QStringLiteral("EXP_CHD.BAT"));
    return d;
}

std::vector<ChdPosKlients> LasitChdPosKlientus(db::Connection& c) {
    std::vector<ChdPosKlients> r;
    // The left join repeats a client for each N_KL_STRV row and still keeps a client that has
    // none: three units give three records, no unit gives one. The fields are read by position
    // below, so the column order must match ChdPosKlients.
    db::Query q(c, QStringLiteral("SELECT N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, "
                                  "N_KLIENT.PVNKODS FROM N_KLIENT LEFT JOIN N_KL_STRV ON N_KL_STRV.ISKLIENT = "
                                  "N_KLIENT.ISN WHERE N_KLIENT.PIRCEJS = 'T' AND (N_KLIENT.NELAUT_IZRAKSTIT IS "
                                  "NULL OR N_KLIENT.NELAUT_IZRAKSTIT IN ('', 'F')) ORDER BY N_KLIENT.ISN, "
                                  "N_KL_STRV.ISN"));
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()});
    return r;
}

QString PosKasesMape(db::Connection& c, int nodala, bool kopejaAtlase, const db::Condition& atlasesNodalas) {
    db::Condition n;
    // Applied in both branches, so key 1 is excluded even when the shared selection would include
    // it.
    n.add(QStringLiteral("ISN"), db::Op::Greater, {1});
    if (nodala > 1 && !kopejaAtlase)
        n.add(QStringLiteral("ISN"), db::Op::Equal, {nodala});
    else
        n.add(atlasesNodalas);
    const db::ColumnList k{QStringLiteral("ISN")};
    // Only the department with the lowest key is read. If its KASE_DIR is empty the result is
    // empty; the next department is not tried.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 KASE_DIR FROM N_DEPART WHERE ") + n.sql(k) +
                       QStringLiteral(" ORDER BY ISN"));
    // The values must be bound before the query is opened, and from the same condition that
    // produced the SQL text.
    n.bind(q);
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

namespace {

// The value is written as it stands, so a caller must escape free text before passing it in.
// `tabi` only sets the indentation.
QString spElements(int tabi, const char* vards, const QString& vertiba) {
    return QString(tabi, u'\t') + u'<' + QLatin1String(vards) + u'>' + vertiba + QStringLiteral("</") +
           QLatin1String(vards) + u'>';
}

} // namespace

IericesDarbs BuvetStrongPoint(const std::vector<PosPass>& pasi, const StrongPointIevade& iev) {
    // Formed once, so the file name, MSG_NUMBER and IDOC_NUMBER carry the same stamp. It goes down
    // to the second: a time of 14:07:09 ends it with 140709, and two exports within one second
    // would get the same file name.
    const QString zimogs = iev.laiks.toString(QStringLiteral("yyyyMMddHHmmss"));
    QStringList l;
    l << QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1257\"?>")
      << QStringLiteral("<asx:abap xmlns:asx=\"http://www.sap.com/abapxml\" version=\"1.0\">")
      << QStringLiteral("<asx:values>") << QStringLiteral("<HEADER>") << spElements(1, "PLANT", "124")
      << spElements(1, "MSG_NUMBER", zimogs) << spElements(1, "IDOC_NUMBER", zimogs)
      << spElements(1, "CREATION_DATE", iev.laiks.date().toString(QStringLiteral("yyyy.MM.dd")))
      << spElements(1, "CREATION_TIME", iev.laiks.time().toString(QStringLiteral("HH:mm:ss")))
      << spElements(1, "USER_NAME", XMLEntitijas(iev.lietotajs)) << spElements(1, "EXEC_TYPE", "I")
      << QStringLiteral("</HEADER>") << QStringLiteral("<ITEM>");
    for (const PosPass& p : pasi) {
        const PrecuSaraksts& s = *p.s;
        for (const PrecuRinda& r : s.rindas) {
            const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
            // an item whose price cannot be read is left out, as a field that cannot be formed
            if (artikuls.isEmpty() || !r.PardCena) continue;
            const QString nosaukums = XMLAizsargat(posNosaukums(s, r));
            // Formatted once and used for both SALES_PRICE and the PRICE of the site, which keeps
            // the two equal. Halves go to the even digit: 2.125 becomes 2.12.
            const QString cena = Cena00(core::roundHalfEven(*r.PardCena, 2));
            const QString vieniba = XMLEntitijas(s.teksts(r, QStringLiteral("MERVIENIBA")));
            l << QStringLiteral("\t\t<ZCTX_PLU_ITEM>") << spElements(3, "OPERATION", "U")
              << spElements(3, "EAN_CODE", XMLEntitijas(artikuls)) << spElements(3, "DISPLAY_DESCR", nosaukums)
              << spElements(3, "RECEIPT_DESCR", nosaukums) << spElements(3, "SALES_PRICE", cena)
              << spElements(3, "TAX_CODE",
                            XMLEntitijas(PosNodoklaKods(iev.nodokli, s.skaitlis(r, QStringLiteral("NODOKLIS")))))
              << spElements(3, "SALES_UNIT", vieniba) << spElements(3, "BASE_UNIT", vieniba)
              << spElements(3, "BASE_UNIT_QUANTITY", "1.0")
              << spElements(3, "MERCH_CAT_4", QString::number(qint64(s.skaitlis(r, QStringLiteral("ISPRGRUPA")))))
              << spElements(3, "FB_DEPARTMENT", "01")
              << spElements(3, "MATERIAL_NUMBER", QString::number(qint64(s.skaitlis(r, QStringLiteral("ISPRECE")))));
            // The two weighing marks come from separate columns and are independent: an item may
            // carry both, one or neither.
            if (posIr(s, r, "EXPSVARI2")) l << spElements(3, "WEIGHTABLE_POS", "X");
            if (posIr(s, r, "EXPSVARI")) l << spElements(3, "WEIGHTABLE_SCALES", "X");
            // Either a warning text or a positive ALKOHOLS value is enough, and the element is
            // written once even when both apply.
            if (!s.teksts(r, QStringLiteral("POS_WARNING")).isEmpty() || s.skaitlis(r, QStringLiteral("ALKOHOLS")) > 0)
                l << spElements(3, "RESTR_LAYOUT", "01");
            // The column may be absent from the list, the row may hold fewer values than there are
            // columns, and the value may be null. Each case leaves the element out; a stored 0 is
            // still written.
            const int pp = s.kolonna(QStringLiteral("PREPAIDCODE"));
            if (pp >= 0 && size_t(pp) < r.v.size() && !r.v[size_t(pp)].isNull())
                l << spElements(3, "POS_AUTH_CODE", QString::number(r.v[size_t(pp)].toInt()));
            l << QStringLiteral("\t\t\t<ADDITIONAL_TEXT>") << spElements(4, "FULL_DESCRIPTION", nosaukums)
              << QStringLiteral("\t\t\t</ADDITIONAL_TEXT>") << QStringLiteral("\t\t\t<SITE_PRICES>")
              << QStringLiteral("\t\t\t\t<SITE_PRICE>") << spElements(5, "SITE", "124")
              << spElements(5, "PRICE", cena) << QStringLiteral("\t\t\t\t</SITE_PRICE>")
              << QStringLiteral("\t\t\t</SITE_PRICES>") << QStringLiteral("\t\t</ZCTX_PLU_ITEM>");
        }
    }
    l << QStringLiteral("</ITEM>") << QStringLiteral("</asx:values>") << QStringLiteral("</asx:abap>");
    std::vector<QByteArray> rindas;
    // The conversion must agree with the encoding named in the XML declaration on the first line;
    // changing one means changing the other.
    for (const QString& x : l)
        rindas.push_back(Teksts1257(x));
    IericesDarbs d;
    // The file is made even when no item qualified, with an empty ITEM element; StrongPointPreces
    // then gives 0.
    d.fails(QStringLiteral("PLU_") + zimogs + QStringLiteral(".XML"), IericesRindas(rindas));
    return d;
}

int StrongPointPreces(const IericesDarbs& d) {
    int n = 0;
    // Counts opening tags in the finished bytes. The closing tag has a slash after its bracket and
    // does not match, so each item counts once. The text must stay the same as the tag
    // BuvetStrongPoint writes.
    for (const auto& [vards, saturs] : d.faili)
        n += int(saturs.count("<ZCTX_PLU_ITEM>"));
    return n;
}

QString ChdDalitNosaukumu(const QString& nosaukums) {
    if (nosaukums.size() <= 30) return nosaukums;
    // Looks at the first 29 characters only, and the blank it finds is dropped. A 34-character
    // name whose last such blank is at index 20 splits into 20 and 13 characters. With no blank
    // there, the cut at 30 loses no character.
    const qsizetype blanks = nosaukums.left(29).lastIndexOf(u' ');
    if (blanks >= 0) return nosaukums.left(blanks) + QStringLiteral("\\n") + nosaukums.mid(blanks + 1);
    return nosaukums.left(30) + QStringLiteral("\\n") + nosaukums.mid(30);
}

namespace {

// Rounds to the chosen decimals with halves to the even digit, so 2.5 at 0 decimals gives 2. A
// missing price gives an empty field.
QString chdJCena(const std::optional<double>& c, int d) {
    return c ? core::shortestText(core::roundHalfEven(*c, d)) : QString();
}

// Shared by the PR1 records of the volume prices and of the client discounts.
const char* const kChdLaiks = "201905071052";

} // namespace

ChdPosJaunaisRezultats BuvetChdPosJaunais(const std::vector<PosPass>& pasi, const ChdPosJaunaisOpcijas& o,
                                          const ChdPosJaunaisIevade& iev) {
    ChdPosJaunaisRezultats rez;
    std::vector<QByteArray> rindas;
    // The row list cannot tell whether there is anything to send, because the MG1 record is always
    // in it. This flag is set by the first item with an article or by a customer.
    bool irPreces = false;
    const auto rinda = [&](const QStringList& lauki) { rindas.push_back(Teksts1257(lauki.join(u';'))); };
    MervienibuTabula tabula;
    for (size_t i = 0; i < iev.vienibas.size(); ++i) {
        const Mervieniba& m = iev.vienibas[i];
        // The table gets the same index that the UM1 record carries, so a unit code looked up for
        // an item refers to a record of this file.
        tabula.Iestatit(int(i), m);
        rinda({"UM1", "A", QString::number(i), m.Pazime == QLatin1String("T") ? "1" : "0", m.Nosaukums});
    }
    rinda({"MG1", "A", "1", "\"Klienta atlaide\""});
    QHash<QString, QString> bridinajumi;
    int skaititajs = 1;
    const QString d = QString::number(o.decimales);
    const QString veids = QString::number(o.atlaidesVeids);
    for (const PosPass& p : pasi) {
        const PrecuSaraksts& s = *p.s;
        for (const PrecuRinda& r : s.rindas) {
            const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
            if (artikuls.isEmpty()) continue;
            irPreces = true;
            QString kods;
            const QString teksts = s.teksts(r, QStringLiteral("POS_WARNING")).trimmed();
            if (!s.teksts(r, QStringLiteral("POS_WARNING")).isEmpty()) {
                const auto i = bridinajumi.constFind(teksts);
                if (i != bridinajumi.cend()) {
                    kods = *i;
                } else {
                    // The counter belongs to the whole file: numbering per pass would give two
                    // different texts the same code.
                    kods = QStringLiteral("ALKO%1").arg(skaititajs++);
                    bridinajumi.insert(teksts, kods);
                    rinda({"MS1", "A", kods, u'"' + teksts + u'"', "true", "", "", "", "", "", "true", "true",
                           "", "", ""});
                }
            }
            const bool bezCenas = posIr(s, r, "PAKALPOJ") && !o.pakalpojumiArCenam;
            const QString vieniba = s.teksts(r, QStringLiteral("MERVIENIBA"));
            const QString sv = s.teksts(r, QStringLiteral("EXPSVARI"));
            // Weighed goods are KG whatever their unit says, and goods without a unit are EA. The
            // remaining ones are looked up with their scales flag as well as the name, since the
            // unit list may hold one name twice, once per flag.
            const QString merv = posIr(s, r, "EXPSVARI") && !posIr(s, r, "GABALPRECE") ? QStringLiteral("KG")
                                 : vieniba.isEmpty()                                 ? QStringLiteral("EA")
                                                                                     : tabula.MervienibasKods(vieniba, sv);
            // Deposit packaging goes to its own department whatever its VAT rate; the rate decides
            // only for other goods.
            const QString nodala = posIr(s, r, "DEPOZITATARA")
                                       ? o.depozitaNodala
                                       : PosNodoklaKods(o.nodalas, s.skaitlis(r, QStringLiteral("NODOKLIS")));
            // Inactive goods are still sent, marked E in place of A. When customers are sent, the
            // item's own POS_KATEGORIJA is ignored.
            rinda({"IT1",
                   posIr(s, r, "NEAKTIVA_PARD") ? QStringLiteral("E") : QStringLiteral("A"),
                   artikuls,
                   ChdDalitNosaukumu(posNosaukums(s, r)),
                   o.klienti ? QStringLiteral("1") : s.teksts(r, QStringLiteral("POS_KATEGORIJA")),
                   s.teksts(r, QStringLiteral("GRUP_KODS")).isEmpty() ? QStringLiteral("1")
                                                                      : s.teksts(r, QStringLiteral("GRUP_KODS")),
                   nodala,
                   merv,
                   "1",
                   "",
                   "true",
                   r.NedotAtlaidi == QLatin1String("T") ? QStringLiteral("true") : QStringLiteral("false"),
                   "",
                   "",
                   "",
                   "",
                   kods,
                   "",
                   "",
                   d,
                   bezCenas ? QString() : chdJCena(r.PardCena, o.decimales),
                   bezCenas ? QString() : chdJCena(r.PardCenas[0].value_or(0), o.decimales),
                   "",
                   ""});
            const int nr = int(s.skaitlis(r, QStringLiteral("POS2CENASNR")));
            const double daudz = s.skaitlis(r, QStringLiteral("POS2CENASDAUDZ"));
            // A volume price needs a positive quantity and a price number from 1 to 16 that the
            // user is not forbidden to see; otherwise the item goes out without one.
            if (daudz > 0 && nr > 0 && nr <= 16 && !IrCenaAizliegta(o.aizliegtasCenas, nr)) {
                const QString i = QString::number(qint64(s.skaitlis(r, QStringLiteral("ISPRECE"))));
                const double cena = iev.apjomaCena ? iev.apjomaCena(i.toInt(), nr) : 0;
                // The four records are tied together by the goods key. For key 250, EI1 defines
                // IT_ELIG250 with the quantity, RI1 defines Apjom_250 with the price, PR1 defines
                // AKC_250, and PU1 joins the three. A changed name prefix must be changed in PU1
                // too.
                rinda({"EI1", "A", "IT_ELIG" + i, artikuls, "", IsakaisSkaitlis(daudz), "", ""});
                rinda({"RI1", "A", "Apjom_" + i, "2", veids, "", "", chdJCena(cena, o.decimales)});
                rinda({"PR1", "A", "AKC_" + i, "Apjoma atlaide", kChdLaiks, "", "40", "False", "False", "", "True", "",
                       "True"});
                rinda({"PU1", "A", "AKC_" + i, "IT_ELIG" + i, "Apjom_" + i});
            }
            const int depozits = int(s.skaitlis(r, QStringLiteral("ISDEPOZITATARA")));
            if (depozits > 1) {
                const QString da = iev.depozitaArtikuls ? iev.depozitaArtikuls(depozits) : QString();
                rinda({"IN1", "A", artikuls, da});
                rinda({"IN2", "A", artikuls, da, QString::number(posDepozitaDaudzums(s, r))});
            }
            // A missing price counts as 0 and is logged as well. The item has already been written
            // by now, so the log reports it but does not hold it back. A service whose price
            // fields were left empty is judged by its list price too.
            if (r.PardCena.value_or(0) < 0.01)
                rez.bezCenas << QStringLiteral("Cena < 0.01 EUR Artikuls=") + artikuls + QStringLiteral(" Nosaukums=") +
                                    s.teksts(r, QStringLiteral("GNOS"));
        }
    }
    if (o.klienti) {
        // Group names use the whole part without its sign: -10 gives 10. CF1 and CG1 both go
        // through this function, which is what makes a customer's group name match the group's
        // definition.
        const auto n = [](double a) { return QString::number(qint64(std::trunc(std::abs(a)))); };
        for (const ChdPosJaunaisKlients& k : iev.klienti) {
            irPreces = true;
            rinda({"CU1", "A", k.idkods, "True", k.nosaukums, k.adrese, k.adrese2, "", "", "", "", "", "", "", "",
                   "", "", "", k.regnr, k.pvnkods, ""});
            // A customer without a discount joins no group. For the others, iev.atlaides must
            // contain their discount, or the group named here would not be defined in the file.
            if (k.atlaide != 0) rinda({"CF1", "A", k.idkods, "ATL_GR_" + n(k.atlaide)});
        }
        // For a discount of 10, CG1 defines ATL_GR_10 and EG1 makes KG1_ELIG_10 from it. EC1
        // combines that with KL_Atl_ELIG_10 into COMBO_10, and PU1 ties COMBO_10 and the reward
        // Off_10 to the promotion AKC_10.
        for (double a : iev.atlaides) {
            const QString g = n(a);
            rinda({"CG1", "A", "ATL_GR_" + g, "\"Atlaižu grupa " + IsakaisSkaitlis(a) + u'"'});
            rinda({"EG1", "A", "KG1_ELIG_" + g, "ATL_GR_" + g});
            rinda({"EM1", "A", "KL_Atl_ELIG_" + g, "1", "", "", "", ""});
            rinda({"EC1", "A", "COMBO_" + g, "AND", "KG1_ELIG_" + g, "KL_Atl_ELIG_" + g});
            rinda({"RI1", "A", "Off_" + g, "1", veids, "", g});
            rinda({"PR1", "A", "AKC_" + g, "Klienta atlaide", kChdLaiks, "", "0", "False", "False", "", "True", "",
                   "True"});
            rinda({"PU1", "A", "AKC_" + g, "COMBO_" + g, "Off_" + g});
        }
    }
    // the units alone would send the register nothing
    if (!irPreces) return rez;
    rez.darbs.fails(QStringLiteral("UZKASI.TXT"), IericesRindas(rindas));
    rez.darbs.komanda(QStringLiteral("EXP_CHD.BAT"));
    return rez;
}

std::vector<Mervieniba> LasitChdPosVienibas(db::Connection& c) {
    std::vector<Mervieniba> r;
    // A null flag is read as F, so a unit stored with both null and F appears once. A unit with
    // both T and F gives two entries. The fixed order keeps the numbering the same between runs
    // while the catalogue is unchanged.
    db::Query q(c, QStringLiteral("SELECT DISTINCT MERVIENIBA, COALESCE(EXPSVARI, 'F') FROM N_KLPREC WHERE "
                                  "MERVIENIBA <> '' ORDER BY 1, 2"));
    // The index is the list size before the entry is added, so numbering starts at 0 and equals
    // the position in the list.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), int(r.size())});
    return r;
}

std::vector<ChdPosJaunaisKlients> LasitChdPosJaunosKlientus(db::Connection& c) {
    std::vector<ChdPosJaunaisKlients> r;
    // There is no join to the structural units here, so each client gives one record. Clients with
    // an empty or null IDKODS are left out, as the code is what CU1 and CF1 are keyed by.
    db::Query q(c, QStringLiteral("SELECT IDKODS, GNOS KLIENTS, ADRESE, ADRESE2, REGNR, PVNKODS, ATLAIDE FROM "
                                  "N_KLIENT WHERE PIRCEJS = 'T' AND (NELAUT_IZRAKSTIT IS NULL OR NELAUT_IZRAKSTIT IN "
                                  "('', 'F')) AND IDKODS <> '' ORDER BY ISN"));
    // A null discount is read as 0, which later means no CF1 record.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                     q.field(4).asString(), q.field(5).asString(), q.field(6).isNull() ? 0 : q.field(6).asDouble()});
    return r;
}

std::vector<double> LasitChdPosAtlaides(db::Connection& c) {
    std::vector<double> r;
    // Not limited to buyers, so the list covers every discount LasitChdPosJaunosKlientus can
    // return and may hold more. Null and zero discounts drop out, and each value comes once, so no
    // group is defined twice for the same discount.
    db::Query q(c, QStringLiteral("SELECT DISTINCT ATLAIDE FROM N_KLIENT WHERE ATLAIDE <> 0 AND IDKODS <> '' "
                                  "ORDER BY 1"));
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.field(0).asDouble());
    return r;
}
