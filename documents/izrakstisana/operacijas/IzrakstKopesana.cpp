/*
 * Builds new waybills out of saved ones, as a full or partial copy or as a sum of several, and
 * exports waybill lines to a workbook. Both builders check their input, create the header through
 * kpGalva, and then pass each line with enough stock to SaglabatRindu, all inside one unit that is
 * committed at the end. SaglabatAtkartojot may run that unit again, so its body starts from a
 * cleared result. The lock helpers and the readers of saved headers and lines serve the copy and
 * are open to other callers.
 */
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <cmath>

BlokaTeksti LabosanasBlokaTeksti() {
    return {TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                          QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")),
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("MakePavadzKontrole6"),
                          QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!")),
            EksportetaPavadzimeZina};
}

// The returned text is also the verdict, since ParbauditBloku takes an empty one as "not locked".
// Diena and Bloks therefore must not be empty; only Eksports has a fallback. When several locks
// apply, the day is named first, then PZ_BLOK, then the export.
QString PavadzimesBloks(db::Connection& c, qint64 pavadzime, const BlokaTeksti& t) {
    db::Query q(c, QStringLiteral("SELECT DATUMS, PZ_BLOK, D365_SENT, D365_ID FROM O_PAVOUT WHERE ISN=:ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return {};
    if (!DienaNavBloketa(c, q.field(0).asDate())) return t.Diena;
    if (q.field(1).asString().trimmed() == QLatin1String("T")) return t.Bloks;
    if (IrEksporteta(q.field(2).value(), q.field(3).asString()))
        return t.Eksports.isEmpty() ? EksportetaPavadzimeZina : t.Eksports;
    return {};
}

void ParbauditBloku(db::Connection& c, qint64 pavadzime, const BlokaTeksti& t) {
    const QString z = PavadzimesBloks(c, pavadzime, t);
    if (!z.isEmpty()) throw core::Error(z);
}

void SaglabatasPavadzimesRakstitajs(TO_prcoutTable& w, const RindasGalva& g, const QString& piezimes) {
    w.ISPAVOUT = int(g.Pavadzime);
    w.ISKLIENT = g.Klients;
    w.ISNODALA = g.Nodala;
    w.NR_PAVADZ = g.Numurs;
    w.NELEGALIZ = g.Nelegaliz;
    w.OperacijuPiezimes = piezimes;
    w.KustetAtlikumu = true;
}

RindasGalva SaglabatasRindasGalva(db::Connection& c, qint64 pavadzime) {
    db::Query h(c,
                QStringLiteral(
                    "SELECT ISKLIENT, ISNODALA, DATUMS, NELEGALIZ, NR_PAVADZ FROM O_PAVOUT WHERE ISN=:ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    RindasGalva g;
    // Pavadzime is set only after this test, which is how a caller recognises a missing waybill.
    if (h.eof()) return g;
    g.Pavadzime = pavadzime;
    g.Klients = h.field(0).asInt();
    g.Nodala = h.field(1).asInt();
    g.Datums = h.field(2).asDate();
    g.Nelegaliz = h.field(3).asString();
    g.Numurs = h.field(4).asString();
    return g;
}

std::vector<SaglabataRinda> SaglabatasRindas(db::Connection& c, qint64 pavadzime,
                                             std::optional<double> virs) {
    // The column list of the SELECT and the keys of Vertibas come from the same function, so a
    // column added there is both read and stored under its name. The quantity condition is strict:
    // a line equal to `virs` is left out.
    db::Query l(c, QStringLiteral("SELECT ISN, %1 FROM O_PRCOUT WHERE ISPAVOUT=:P%2 ORDER BY ISN")
                       .arg(RinduRakstamasKolonnas().join(u','),
                            virs ? QStringLiteral(" AND DAUDZUMS > :VIRS") : QString()));
    l.setParam(u"P", pavadzime);
    // Bound only when the condition is in the text, as the parameter does not exist otherwise.
    if (virs) l.setParam(u"VIRS", *virs);
    std::vector<SaglabataRinda> r;
    for (l.open(); !l.eof(); l.next()) {
        SaglabataRinda x;
        x.Isn = l.field(0).asInt64();
        for (const QString& k : RinduRakstamasKolonnas())
            x.Vertibas[k] = l.field(k).value();
        r.push_back(std::move(x));
    }
    return r;
}

// Keys 5 and 9 give "5,9". No keys give an empty text, which makes an invalid IN list, so callers
// have to rule that out first, as SummaraPavadzime does.
QString AtslegasTeksts(const std::vector<qint64>& atslegas) {
    QStringList r;
    for (const qint64 a : atslegas)
        r << QString::number(a);
    return r.join(u',');
}

double KopijasDaudzums(const QString& procents, double daudzums, bool gabali) {
    const std::optional<double> p = core::parseNumber(procents.trimmed());
    if (!p) return 0;
    if (*p < 0 || *p > 100)
        throw core::Error(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("KopProcents1"),
                                        QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!")));
    // The full quantity is returned unrounded, so 2.345 stays 2.345 at 100 percent even though a
    // part would be cut to hundredths.
    if (*p == 100) return daudzums;
    // Half of 5 pieces is 2.5 and becomes 2, and 30 percent of 1 piece becomes 0. For other goods,
    // 10 percent of 3.33 is 0.333 and becomes 0.33.
    const double d = daudzums / 100 * *p;
    // nearbyint rounds halves to even under the default rounding mode
    return gabali ? std::nearbyint(d) : std::nearbyint(d * 100) / 100;
}

namespace {

// A new header's key together with the values the line saves need; Isn 0 means the header was
// refused.
struct KpGalva {
    qint64 Isn = 0;
    RindasGalva Galva;
};

// Appends the copy of `avots`'s header to the list, checks and saves it; 0 with the check's
// text when refused (the row is dropped).
KpGalva kpGalva(TIzrakstisanaDati& d, TMainFormDati& sesija, qint64 avots, const KopesanasVide& v,
                QString& atteikums) {
    db::Connection& c = d.conn();
    db::Query q(c,
                QStringLiteral(
                    "SELECT H.DATUMS, H.DAT_ATKR, H.APM_LIDZ, H.NR_PAVADZ, H.PZ_SERIJA, H.ISNODALA, "
                    "H.ISAGENTS, H.ISKLIENT, H.PIECENOJ, H.ISMASINA, H.ADRESEFREE, H.ISAPMAKSVEIDS, "
                    "H.KOMENTARS, H.KOMENTARSFREE, G.IZV_TIKAI_KODS FROM O_PAVOUT H LEFT JOIN N_KLIENT K "
                    "ON K.ISN = H.ISKLIENT LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA WHERE H.ISN = :ISN"));
    q.setParam(u"ISN", avots);
    q.open();
    if (q.eof())
        throw core::Error(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos1"),
                                        QStringLiteral("Nav izvēlēta pavadzīme, kurā ievietot zovade !!!")));
    db::DataSet& ds = d.O_PAVADZ;
    ds.append();
    // Fields that the list does not have are passed over silently, so a misspelt name here shows
    // no error.
    const auto liec = [&ds](const char* f, const db::Value& x) {
        const QString n = QString::fromLatin1(f);
        if (ds.hasField(n)) ds.field(n).setValue(x);
    };
    for (const char* f : {"DATUMS", "DAT_ATKR", "APM_LIDZ", "PZ_SERIJA", "ISNODALA", "ISAGENTS", "PIECENOJ",
                          "ISMASINA", "ADRESEFREE", "ISAPMAKSVEIDS", "KOMENTARS", "KOMENTARSFREE"})
        liec(f, q.field(QString::fromLatin1(f)).value());
    // clients chosen only by their card do not go onto a copy
    liec("ISKLIENT", q.field(u"IZV_TIKAI_KODS").asInt() == 1 ? db::Value(1) : q.field(u"ISKLIENT").value());
    liec("NR_PAVADZ", KopijasNumurs(q.field(u"NR_PAVADZ").asString()));
    // The copy starts with its own state: this flag, the export flag, payments and extra costs are
    // reset instead of being taken from the source.
    liec("NELEGALIZ", QStringLiteral("F"));
    liec("QUIVO_EXPORT", QStringLiteral("F"));
    for (const char* f : {"APMAKS_SUM", "ATGPRECSUM", "CITAS_IZM", "CITAS2_IZM", "CITAS_18", "CITAS2_18"})
        liec(f, 0.0);
    liec("IEVDAT", core::now());
    liec("IEVKODS", v.Lietotajs);
    q.close();

    GalvasKontrolesDati g;
    // Both dates are the same and ApmaksSum stays 0, so the rule against moving a paid waybill's
    // date cannot refuse a copy.
    g.Datums = g.SakumaDatums = ds.field(u"DATUMS").asDate();
    g.Sodien = core::today();
    g.Numurs = ds.field(u"NR_PAVADZ").asString();
    g.Serija = ds.field(u"PZ_SERIJA").asString();
    g.Klients = ds.field(u"ISKLIENT").asInt();
    g.Nodala = ds.field(u"ISNODALA").asInt();
    g.Agents = ds.field(u"ISAGENTS").asInt();
    g.Masina = ds.field(u"ISMASINA").asInt();
    g.ApmaksasVeids = ds.field(u"ISAPMAKSVEIDS").asInt();
    // As a new header, the copy is also held to the client's NELAUT_IZRAKSTIT ban.
    g.Jauna = true;
    g.TikaiTekosaDiena = v.TikaiTekosaDiena;
    g.LietotajaNodalas = v.LietotajaNodalas;
    const KontrolesRezultats r = PavadzimesKontrole(c, sesija, g, v.jautatNumuru);
    if (!r.ok()) {
        // Takes back the row appended above, so that the list is not left in the middle of an
        // insert.
        ds.cancel();
        atteikums = r.Teksts;
        return {};
    }
    // The check may have replaced a taken number, so its result has to go into the row before the
    // save.
    ds.field(u"NR_PAVADZ").setValue(g.Numurs);
    GalvasSakums s;
    s.Nodala = g.Nodala;
    s.Atlaide = ds.field(u"PIECENOJ").asDouble();
    KpGalva k;
    k.Isn = d.SaglabatGalvu(sesija, s, v.Lietotajs, v.VarZemMinCen, v.jautatNumuru);
    k.Galva.Pavadzime = k.Isn;
    k.Galva.Klients = g.Klients;
    k.Galva.Nodala = g.Nodala;
    k.Galva.Datums = g.Datums;
    k.Galva.Nelegaliz = QStringLiteral("F");
    k.Galva.Numurs = ds.field(u"NR_PAVADZ").asString(); // as the save left it
    return k;
}

struct KpPrece {
    bool Pakalpojums = false, Gabali = false;
    QString Artikuls;
};
KpPrece kpPrece(db::Connection& c, int prece) {
    db::Query q(
        c, QStringLiteral("SELECT PAKALPOJ, GABALPRECE, MERVIENIBA, ARTIKULS FROM N_KLPREC WHERE ISN=:P"));
    q.setParam(u"P", prece);
    q.open();
    KpPrece p;
    // Unknown goods count as neither a service nor piece goods, so they need stock and are split
    // in hundredths.
    if (q.eof()) return p;
    p.Pakalpojums = q.field(0).asString().trimmed() == QLatin1String("T");
    // Either the flag or the unit "gab", in upper or lower case, makes the goods countable in
    // whole pieces.
    p.Gabali = q.field(1).asString().trimmed() == QLatin1String("T") ||
               q.field(2).asString().trimmed().toUpper() == QLatin1String("GAB");
    p.Artikuls = q.field(3).asString().trimmed();
    return p;
}

bool kpAtlikumsKopa(db::Connection& c) {
    return db::scalarValue(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"))
               .toString()
               .trimmed() == QLatin1String("T");
}

// Services always pass; other goods need stock at least 0.001 above the quantity.
bool kpPietiek(db::Connection& c, const KpPrece& p, int prece, const RindasGalva& g, double daudzums,
               bool kopa) {
    if (p.Pakalpojums) return true;
    // With `kopa` the stock is asked for under "K" instead of the header's own NELEGALIZ value. A
    // stock of 5 covers a quantity of 4 but not one of 5.
    return TekosaisAtlikums(c, prece, g.Nodala, kopa ? QStringLiteral("K") : g.Nelegaliz) - daudzums >= 0.001;
}

RindasSaglabasana kpJaunaRinda(const KopesanasVide& v) {
    RindasSaglabasana s;
    s.Jauna = true;
    s.KaIr = true;
    s.Lietotajs = v.Lietotajs;
    return s;
}

} // namespace

KopesanasRezultats KopetPavadzimi(TIzrakstisanaDati& d, TMainFormDati& sesija, const Lietotajs& l,
                                  const FirmasIestatijumi& f, qint64 avots, const QString& procents,
                                  const KopesanasVide& v) {
    db::Connection& c = d.conn();
    // Called only for its exception; the returned quantity is not used.
    KopijasDaudzums(procents, 0, false); // a percentage out of range is refused before anything
    const std::optional<double> p = core::parseNumber(procents.trimmed());
    // A text that is no number counts as a part too, but every line then comes to 0 and only the
    // header is copied.
    const bool dala = !p || *p != 100;
    const RindasGalva avotaGalva = SaglabatasRindasGalva(c, avots);
    // The source changes only when something is taken from it, so a full copy or one of 0 percent
    // may be made from a locked waybill.
    if (dala && p && *p > 0) ParbauditBloku(c, avots, LabosanasBlokaTeksti());

    // Read once, before the unit starts; every attempt computes from these same quantities.
    std::vector<SaglabataRinda> rindas = SaglabatasRindas(c, avots);

    KopesanasRezultats rez;
    const bool kopa = kpAtlikumsKopa(c);
    KopesanasVide vienreiz = v;
    // Wrapped outside the lambda, so that all attempts share one wrapper and not a fresh one each.
    vienreiz.jautatNumuru = PZJautatVienreiz(v.jautatNumuru);
    // another workstation's lock on a stock row undoes the whole copy, which is written again
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // An undone attempt may already have listed articles as left out; without the reset they
        // would appear twice.
        rez = {};
        TIzrakstisanaDati::Vieniba u(d);
        const KpGalva jauna = kpGalva(d, sesija, avots, vienreiz, rez.Atteikums);
        // Leaves without a commit, with the refusal text already in rez.
        if (jauna.Isn == 0) return;
        for (SaglabataRinda& r : rindas) {
            const int prece = r.Vertibas[QStringLiteral("ISPRECE")].toInt();
            const double sak = r.Vertibas[QStringLiteral("DAUDZUMS")].toDouble();
            const KpPrece pr = kpPrece(c, prece);
            const double q = KopijasDaudzums(procents, sak, pr.Gabali);
            if (q <= 0) continue;
            if (!kpPietiek(c, pr, prece, jauna.Galva, q, kopa)) {
                // The source line stays whole as well, because the reduction further down is
                // skipped together with the copy.
                rez.Izlaistas << pr.Artikuls;
                continue;
            }
            RindasVertibas x;
            // Only these columns and the new quantity go onto the copied line; the rest of the
            // stored values are not handed over.
            for (const char* k : {"ISPRECE", "CENA", "NODOKLIS", "PIECENOJ", "PRECKOMENT", "ISSERTIF"})
                x[QString::fromLatin1(k)] = r.Vertibas[QString::fromLatin1(k)];
            x[QStringLiteral("DAUDZUMS")] = q;
            SaglabatRindu(c, sesija, l, f, x, jauna.Galva, kpJaunaRinda(v));
            if (dala) {
                // the source keeps the rest, through the same line save (stock given back)
                RindasVertibas atl = r.Vertibas;
                // The copied part and the remainder add up to the old quantity: 5 pieces at 50
                // percent leave 2 on the copy and 3 here.
                atl[QStringLiteral("DAUDZUMS")] = sak - q;
                RindasSaglabasana s;
                s.Jauna = false;
                s.Isn = r.Isn;
                // The goods and quantity before the change go along with the new values, so that
                // the line save can work out the stock difference.
                s.SakPrece = prece;
                s.SakDaudzums = sak;
                s.Lietotajs = v.Lietotajs;
                SaglabatRindu(c, sesija, l, f, atl, avotaGalva, s);
            }
        }
        u.commit();
        // Set after the commit, so a key is reported only for a waybill that is really stored.
        rez.Pavadzime = jauna.Isn;
    });
    return rez;
}

KopesanasRezultats SummaraPavadzime(TIzrakstisanaDati& d, TMainFormDati& sesija, const Lietotajs& l,
                                    const FirmasIestatijumi& f, qint64 tekosa,
                                    const std::vector<qint64>& iezimetas, const KopesanasVide& v) {
    db::Connection& c = d.conn();
    const auto teksts = [](const char* logs, const char* atslega, const char* t) {
        return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(t));
    };
    // A null date stands for "no current waybill" in the checks below, including when `tekosa` is
    // 0.
    const db::Value datums =
        tekosa == 0 ? db::Value()
                    : db::scalarValue(c, QStringLiteral("SELECT DATUMS FROM O_PAVOUT WHERE ISN=:ISN"),
                                      {{"ISN", tekosa}});
    if (!datums.isNull() && !DienaNavBloketa(c, datums.toDateTime().date()))
        throw core::Error(teksts("Pasutijumi", "ApvienotIezimetos1",
                                 "Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!"));
    if (datums.isNull())
        throw core::Error(
            teksts("o_parpav", "ApvienotIzemetos1", "Nav izvēlēta pavadzīme, kurā ievietot zovade !!!"));
    if (iezimetas.empty())
        throw core::Error(teksts("Izrakstisana", "SummaraPavadzime1", "Nav atlasīta neviena pavadzīme !!!"));
    // Asked last, so the user confirms only what can go ahead. A "no" returns key 0 with an empty
    // Atteikums, unlike a refusal by the header check, which carries a text.
    if (v.apstiprinat && !v.apstiprinat(teksts("TIzrakstisana", "SummaraPavadzimeQ1",
                                               "Vai tiešām vēlaties veidot summāro pavadzīmi ?")))
        return {};

    // One future line: Summa is the value of the grouped lines and Daudzums their quantity, from
    // which the average price is formed.
    struct Grupa {
        int Prece = 0;
        double Atlaide = 0, Nodoklis = 0, Summa = 0, Daudzums = 0;
    };
    std::vector<Grupa> grupas;
    {
        // Grouping takes in the discount and the VAT rate, so the same goods sold at two discounts
        // give two lines.
        db::Query q(
            c, QStringLiteral("SELECT ISPRECE, PIECENOJ, NODOKLIS, SUM(CENA * DAUDZUMS), SUM(DAUDZUMS) "
                              "FROM O_PRCOUT WHERE ISPAVOUT IN (%1) GROUP BY ISPRECE, PIECENOJ, NODOKLIS "
                              "ORDER BY ISPRECE, PIECENOJ, NODOKLIS")
                   .arg(AtslegasTeksts(iezimetas)));
        for (q.open(); !q.eof(); q.next())
            grupas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                              q.field(3).asDouble(), q.field(4).asDouble()});
    }
    KopesanasRezultats rez;
    const bool kopa = kpAtlikumsKopa(c);
    KopesanasVide vienreiz = v;
    vienreiz.jautatNumuru = PZJautatVienreiz(v.jautatNumuru);
    // another workstation's lock on a stock row undoes the whole waybill, which is written again
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Starts each attempt with an empty result, as in KopetPavadzimi.
        rez = {};
        TIzrakstisanaDati::Vieniba u(d);
        const KpGalva jauna = kpGalva(d, sesija, tekosa, vienreiz, rez.Atteikums);
        if (jauna.Isn == 0) return;
        for (const Grupa& g : grupas) {
            // Groups whose quantities cancel out or fall below zero get no line, which also keeps
            // the price division below from dividing by zero.
            if (g.Daudzums <= 0) continue;
            const KpPrece pr = kpPrece(c, g.Prece);
            if (!kpPietiek(c, pr, g.Prece, jauna.Galva, g.Daudzums, kopa)) {
                rez.Izlaistas << pr.Artikuls;
                continue;
            }
            // Lines of 2 at 10 and 3 at 20 give a quantity of 5 and a value of 80, so the price is
            // 16. Line comments cannot be merged and are left empty.
            RindasVertibas x = {{QStringLiteral("ISPRECE"), g.Prece},
                                {QStringLiteral("PIECENOJ"), g.Atlaide},
                                {QStringLiteral("NODOKLIS"), g.Nodoklis},
                                {QStringLiteral("DAUDZUMS"), g.Daudzums},
                                {QStringLiteral("CENA"), g.Summa / g.Daudzums},
                                {QStringLiteral("PRECKOMENT"), QString()},
                                {QStringLiteral("ISSERTIF"), 1}};
            SaglabatRindu(c, sesija, l, f, x, jauna.Galva, kpJaunaRinda(v));
        }
        u.commit();
        rez.Pavadzime = jauna.Isn;
    });
    return rez;
}

void VeidoPZXLS(db::Connection& c, const std::vector<qint64>& iezimetas, const QString& cels) {
    // The order of these names has to match the first 11 columns of the SELECT, and that of
    // skaitli the last 4, since values are paired with columns by position.
    static const char* const teksti[] = {"KL_NOS",     "IDKODS",  "PASTINDEKS", "KL_ADRESE",
                                         "KL_ADRESE2", "IZR_DAT", "PZ_SERIJA",  "PZ_NR",
                                         "PRC_NOS",    "PRC_ART", "PRC_ART2"};
    static const char* const skaitli[] = {"PRC_DAUDZ", "PRC_CENA", "PRC_ATL", "PVN"};
    TExcelExport x(cels);
    x.NewSheet(QStringLiteral("Sheet"));
    for (const char* k : teksti)
        x.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : skaitli)
        x.AddColumn(QString::fromLatin1(k), 6);
    // The left joins keep a line in the workbook even when its client or goods row is gone.
    db::Query q(
        c, QStringLiteral(
               "SELECT K.GNOS, K.IDKODS, K.PASTINDEKS, K.ADRESE, K.ADRESE2, H.DATUMS, H.PZ_SERIJA, "
               "H.NR_PAVADZ, P.GNOS, P.ARTIKULS, P.ARTIKULS2, L.DAUDZUMS, L.CENA, L.PIECENOJ, L.NODOKLIS "
               "FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT LEFT JOIN N_KLIENT K ON K.ISN = "
               "H.ISKLIENT LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P ORDER BY L.ISN"));
    // One query per mark keeps the order of the marks, which a single IN list would not. It is
    // closed after each waybill before the next key is set.
    for (const qint64 p : iezimetas) {
        q.setParam(u"P", p);
        for (q.open(); !q.eof(); q.next()) {
            // Position 5 is H.DATUMS, the only date among the text columns, and is written as day,
            // month and year.
            for (int i = 0; i < 11; ++i)
                x.SetValue(QString::fromLatin1(teksti[i]),
                           i == 5 ? q.field(i).asDate().toString(QStringLiteral("dd.MM.yyyy"))
                                  : q.field(i).asString());
            // The numbers start at query column 11, right after the texts, and are passed as text
            // with up to 15 significant digits.
            for (int i = 0; i < 4; ++i)
                x.SetValue(QString::fromLatin1(skaitli[i]),
                           QString::number(q.field(11 + i).asDouble(), 'g', 15));
            if (!x.InsertLine()) break;
        }
        q.close();
    }
    // A failure to write the file is reported here, once all the lines have been handed over.
    if (!x.Close()) throw core::Error(QStringLiteral("Neizdevās ierakstīt failu ") + cels);
}
