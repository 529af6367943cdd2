/*
 * Saves and deletes the goods lines of a sales waybill in O_PRCOUT and keeps the current stock in
 * step with them. A line travels as a map from column names to values: SaglabatRindu completes it
 * with keys, stamps and recalculated prices, and the row writers turn it into SQL. The row and its
 * stock movement share one save unit, which is repeated when a stock row is held, and the log
 * follows once that unit has ended. DzestRindas works the same way with one unit per line, either
 * deleting the line or moving it to a waybill of the deletion department.
 */
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <cmath>
#include <optional>

// Column names enter the SQL text from this fixed list, not from the row's keys, so a key outside
// it is silently left unwritten. A new column has to be added here before a value put in the row
// reaches the table.
const QStringList& RinduRakstamasKolonnas() {
    static const QStringList k = {
        "ISPAVOUT", "ISPRECE",       "ISSERTIF",    "ISPRECAGENTS",   "IS3DVIETA",  "CENA",
        "DAUDZUMS", "NOSUT_DAUDZ",   "NODOKLIS",    "PIECENOJ",       "IEP_CENA",   "PRECKOMENT",
        "DEBETS",   "KREDITS",       "AKTIVIZ_DAT", "SKONTO_ATL",     "BONUS_SUM",  "IEVDAT",
        "IEVKODS",  "DAUDZUMS_PARB", "PVN_REVERSS", "DAUDZUMS_NOCEN", "CENA_NOCEN", "EDITDAT",
        "EDITKODS", "VARAIZVIETOT",  "CENA_ID"};
    return k;
}

namespace {

// A missing column and a null both read as 0, so callers do their arithmetic without checking
// first.
double rsSk(const RindasVertibas& r, const char* k) {
    const auto i = r.find(QString::fromLatin1(k));
    return i == r.end() || i->second.isNull() ? 0 : i->second.toDouble();
}
int rsVesels(const RindasVertibas& r, const char* k) {
    const auto i = r.find(QString::fromLatin1(k));
    return i == r.end() || i->second.isNull() ? 0 : i->second.toInt();
}

// Columns absent from the row are left out of the statement, so the database fills them by its own
// default, while a null that is present is written as null. Returns the new row's ISN.
qint64 rsIevietot(db::Connection& c, const RindasVertibas& r) {
    QStringList kol, vert;
    db::Params p;
    for (const QString& k : RinduRakstamasKolonnas()) {
        const auto i = r.find(k);
        if (i == r.end()) continue;
        kol << k;
        vert << QLatin1Char(':') + k;
        p.set(k, i->second);
    }
    return db::insertReturning(c,
                               QStringLiteral("INSERT INTO O_PRCOUT (%1) VALUES (%2) RETURNING ISN")
                                   .arg(kol.join(u','), vert.join(u',')),
                               p);
}

// A column absent from the row keeps its stored value. At least one listed column must be present
// or the SET list would be empty; SaglabatRindu ensures this by setting ISPAVOUT and the edit
// stamps.
void rsLabot(db::Connection& c, qint64 isn, const RindasVertibas& r) {
    QStringList set;
    db::Params p;
    for (const QString& k : RinduRakstamasKolonnas()) {
        const auto i = r.find(k);
        if (i == r.end()) continue;
        set << k + QStringLiteral("=:") + k;
        p.set(k, i->second);
    }
    p.set(QStringLiteral("OLD_ISN"), isn);
    db::Query q(c, QStringLiteral("UPDATE O_PRCOUT SET %1 WHERE ISN=:OLD_ISN").arg(set.join(u',')));
    for (const auto& [n, v] : p.items())
        q.setParam(n, v);
    q.exec();
}

struct RsKomponente {
    int Prece = 0;
    double Daudzums = 0, Cena = 0;
};

// A set's composition: lines of "|key|quantity|price with VAT|"; a price that is no number is 0.
std::vector<RsKomponente> rsKomplekts(const QString& teksts) {
    std::vector<RsKomponente> r;
    for (const QString& rinda : teksts.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (rinda.trimmed().isEmpty()) continue;
        // The outer bars give empty first and last parts: "|12|2|3.63|" splits into five, with the
        // key at 1, the quantity at 2 and the price at 3.
        const QStringList d = rinda.split(QLatin1Char('|'));
        if (d.size() < 5)
            throw core::Error(QStringLiteral("Komplekta sastāva rindā trūkst lauku: ") + rinda.trimmed());
        bool ok = false;
        RsKomponente k;
        k.Prece = d[1].trimmed().toInt(&ok);
        const std::optional<double> dz = core::parseNumber(d[2].trimmed());
        // A bad key or quantity stops the save, since either would move the wrong stock.
        if (!ok || !dz)
            throw core::Error(QStringLiteral("Komplekta sastāva rindā atslēga vai daudzums nav skaitlis: ") +
                              rinda.trimmed());
        k.Daudzums = *dz;
        k.Cena = core::parseNumber(d[3].trimmed()).value_or(0);
        r.push_back(k);
    }
    return r;
}

QString rsPiezime(const QString& artikuls, const RindasVertibas& r) {
    const auto f = [](double v) { return QString::number(v, 'f', 3); };
    return QStringLiteral("Artikuls=") + artikuls + QStringLiteral(" Daudzums=") + f(rsSk(r, "DAUDZUMS")) +
           QStringLiteral(" Cena=") + f(rsSk(r, "CENA")) + QStringLiteral(" Atlaide=") +
           f(rsSk(r, "PIECENOJ")) + QStringLiteral(" Skonto=") + f(rsSk(r, "SKONTO_ATL")) +
           QStringLiteral(" Issertif=") + QString::number(rsVesels(r, "ISSERTIF"));
}

QString rsArtikuls(db::Connection& c, int prece) {
    const db::Value v =
        db::scalarValue(c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}});
    return v.isNull() ? QString() : v.toString();
}

// A log row waiting for the save unit to end, because a unit that is undone must leave no trace in
// the log.
struct RsZurnals {
    qint64 Isn = 0;
    int Prece = 0;
    QString Piezime;
};

} // namespace

// Fits price and discount to amounts that are round with tax included. The price is rounded with
// tax and turned back to net, so it may end up with many decimals: with rounding to cents, 0.83 at
// 21% gives 1.0043, becomes 1.00 and is kept as about 0.826446. A negative discount lowers the
// price.
void KasesCenasParrekins(double nodoklis, double& cena, double daudzums, double& atlaide) {
    const double v = 1 + nodoklis / 100;
    cena = core::roundMoney(cena * v) / v;
    const double k = v * (1 + atlaide / 100);
    if (k != 0 && k != 1 && cena != 0) {
        const double g = cena * daudzums * v;
        // A zero quantity would make the division below fail; the price stays rounded and the
        // discount as it was.
        if (g == 0) return;
        // The discount is rounded as an amount for the whole line, then turned back into a
        // percentage. With a price of 1.00 including tax, quantity 0.333 and -10%, g is 0.333, the
        // amount 0.0333 rounds to 0.03 and the discount becomes about -9.009%.
        const double r = core::roundMoney(-g * atlaide / 100);
        atlaide = -100 * r / g;
    } else {
        // Reached with a zero price, with a discount of -100%, or when tax and discount multiply
        // to exactly 1, as when both are 0. A total that rounds to 0 leaves the discount alone,
        // since t is the divisor.
        const double u = cena * daudzums * v * (1 + atlaide / 100);
        const double t = core::roundMoney(u);
        if (t != 0) atlaide = (1 - u / t) * 100;
    }
}

// Completes the row in place, so the caller sees the stamps and recalculated prices afterwards,
// even when the write itself fails. Returns the key of the written line; for a set that is the key
// of its last component, and the deposit tare's key is not returned.
qint64 SaglabatRindu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, const FirmasIestatijumi& f,
                     RindasVertibas& r, const RindasGalva& g, const RindasSaglabasana& s) {
    // every caller's line (the window, an import, a tool) meets the one refusal before it writes
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, s.Jauna ? Darbiba::Jauns : Darbiba::Labot);
    if (rsVesels(r, "ISSERTIF") == 0) r[QStringLiteral("ISSERTIF")] = 1;
    r[QStringLiteral("ISPAVOUT")] = g.Pavadzime;
    // Done before anything uses the row, so the stored line and the log note carry the same
    // recalculated figures.
    if (s.KasesParrekins) {
        double cena = rsSk(r, "CENA"), atlaide = rsSk(r, "PIECENOJ");
        KasesCenasParrekins(rsSk(r, "NODOKLIS"), cena, rsSk(r, "DAUDZUMS"), atlaide);
        r[QStringLiteral("CENA")] = cena;
        r[QStringLiteral("PIECENOJ")] = atlaide;
    }
    const QDateTime tagad = core::now();
    const auto iev = r.find(QStringLiteral("IEVDAT"));
    // A date before 10 January 1900 counts as not set. An edit must pass the stored IEVDAT and
    // IEVKODS in the row: when they are missing they are stamped anew here and overwrite the
    // stored ones.
    if (iev == r.end() || iev->second.isNull() || iev->second.toDateTime().date() < QDate(1900, 1, 10))
        r[QStringLiteral("IEVDAT")] = tagad;
    const auto kods = r.find(QStringLiteral("IEVKODS"));
    if (kods == r.end() || kods->second.toString().isEmpty()) r[QStringLiteral("IEVKODS")] = s.Lietotajs;
    r[QStringLiteral("EDITDAT")] = tagad;
    r[QStringLiteral("EDITKODS")] = s.Lietotajs;

    const int prece = rsVesels(r, "ISPRECE");
    QString komplekts, nelikt;
    int tara = 0;
    double taraDaudz = 0;
    // the goods' article for the log row, when the goods row was read anyway
    std::optional<QString> precesArtikuls;
    // For an edited line, or one marked KaIr, the goods row is not read: the composition stays
    // empty and the tare 0, so neither components nor tare are added.
    if (s.Jauna && !s.KaIr) {
        db::Query q(c, QStringLiteral("SELECT KOMPLEKTI, KOMPLNELIKT, ISDEPOZITATARA, DEPOZITATARADAUDZUMS, "
                                      "PARDCENA1, ARTIKULS FROM N_KLPREC WHERE ISN=:ISN"));
        q.setParam(u"ISN", prece);
        q.open();
        if (!q.eof()) {
            komplekts = q.field(0).asString().trimmed();
            nelikt = q.field(1).asString().trimmed();
            tara = q.field(2).asInt();
            taraDaudz = q.field(3).asDouble();
            // PARDCENA1 is divided by the line's tax factor: 12.10 at 21% is stored as a purchase
            // price of 10.00.
            if (s.IepCenaPardCena1)
                r[QStringLiteral("IEP_CENA")] = q.field(4).asDouble() / (1 + rsSk(r, "NODOKLIS") / 100);
            precesArtikuls = q.field(5).isNull() ? QString() : q.field(5).asString();
        }
    }
    // read before anything is written: a composition that cannot be read writes nothing
    const std::vector<RsKomponente> sastavs = rsKomplekts(komplekts);
    // Taken before the update, while the stored row still holds the old values to compare with. A
    // column the row lacks is passed as no value, which differs from a null.
    const QString izmainas =
        s.Jauna ? QString()
                : IzmainuSaraksts(sesija, QStringLiteral("O_PRCOUT"), int(s.Isn), [&r](const QString& k) {
                      const auto i = r.find(k);
                      return i == r.end() ? std::optional<db::Value>() : std::optional<db::Value>(i->second);
                  });

    // A positive quantity returns goods to the department's stock, a negative one takes them out.
    const auto kustiba = [&](int p, double d) {
        ZovadeKustibaProc(c, p, g.Nodala, 1, d, g.Nelegaliz, g.Datums);
    };
    std::vector<RsZurnals> zurnals;
    qint64 atslega = 0;
    // a held stock row is waited out with the unit undone, then named to the clerk
    rakstitaji::AtkartotPecKonflikta(
        c,
        [&] {
            // The unit may run more than once; without this the rows gathered by an undone attempt
            // would be logged too.
            zurnals.clear();
            db::SaveScope save(c);
            if (!s.Jauna) {
                // The old quantity goes back under the old goods before the new one is taken,
                // which also covers a change of goods. From 5 to 3 of the same goods the moves are
                // +5 and -3, a net return of 2. SakPrece and SakDaudzums must therefore match the
                // stored line.
                if (s.SakDaudzums != 0) kustiba(s.SakPrece, s.SakDaudzums);
                kustiba(prece, -rsSk(r, "DAUDZUMS"));
                rsLabot(c, s.Isn, r);
                atslega = s.Isn;
            } else {
                // The last line written, used below for the log note and the tare quantity; in a
                // set the loop replaces it with each component.
                RindasVertibas pedeja = r;
                int pedPrece = prece;
                if (sastavs.empty()) {
                    atslega = rsIevietot(c, r);
                    kustiba(prece, -rsSk(r, "DAUDZUMS"));
                } else {
                    // each component moves its own stock; a written set line moves the set
                    // goods' too, or the current stock would disagree with its documents
                    if (nelikt != QLatin1String("T")) {
                        // With "T" in KOMPLNELIKT the set has no line of its own and just its
                        // components are written.
                        atslega = rsIevietot(c, r);
                        kustiba(prece, -rsSk(r, "DAUDZUMS"));
                    }
                    const double nod = rsSk(r, "NODOKLIS"), skaits = rsSk(r, "DAUDZUMS");
                    for (const RsKomponente& k : sastavs) {
                        // A component starts as a copy of the set's line, so it keeps the tax
                        // rate, stamps and other fields that are not replaced here.
                        RindasVertibas x = r;
                        x[QStringLiteral("ISPRECE")] = k.Prece;
                        // The composition is per set: 2 pieces in a set and 3 sets sold give 6.
                        x[QStringLiteral("DAUDZUMS")] = k.Daudzums * skaits;
                        // The composition's price includes VAT, so it is made net with the set
                        // line's rate: 12.10 at 21% becomes 10.00.
                        x[QStringLiteral("CENA")] = k.Cena / (1 + nod / 100);
                        x[QStringLiteral("PIECENOJ")] = 0.0;
                        x[QStringLiteral("PRECKOMENT")] = s.PrecesNosaukums;
                        x[QStringLiteral("ISSERTIF")] = 1;
                        atslega = rsIevietot(c, x);
                        kustiba(k.Prece, -k.Daudzums * skaits);
                        pedeja = x;
                        pedPrece = k.Prece;
                    }
                }
                // One log row stands for the whole set, naming its last component. The article
                // already read is used when the goods are the same; otherwise it is looked up.
                zurnals.push_back({atslega, pedPrece,
                                   rsPiezime(pedPrece == prece && precesArtikuls ? *precesArtikuls
                                                                                 : rsArtikuls(c, pedPrece),
                                             pedeja)});
                IeliekNodalasKontejumus(c, int(g.Pavadzime));
                // Keys 0 and 1 both mean that no deposit tare goes with the goods.
                if (tara > 1) {
                    RindasPrecesKonteksts k;
                    k.Klients = g.Klients;
                    k.Nodala = g.Nodala;
                    k.Datums = g.Datums;
                    k.Nelegaliz = g.Nelegaliz;
                    const RindasPrece tp = IestatitRindasPreci(c, l, f, tara, k);
                    // Begins empty, so the tare line takes its price, tax and discount from its
                    // own goods and not from the line sold.
                    RindasVertibas t;
                    t[QStringLiteral("ISPAVOUT")] = g.Pavadzime;
                    t[QStringLiteral("ISPRECE")] = tara;
                    t[QStringLiteral("CENA")] = tp.Cena;
                    t[QStringLiteral("NODOKLIS")] = tp.Nodoklis;
                    t[QStringLiteral("PIECENOJ")] = tp.Atlaide;
                    t[QStringLiteral("PVN_REVERSS")] = tp.PvnReverss;
                    t[QStringLiteral("ISSERTIF")] = tp.Sertifikats > 0 ? tp.Sertifikats : 1;
                    // A tare count below 1 is taken as 1: 6 sold with a count of 0 give 6 tare,
                    // with a count of 2 they give 12. For a set, the quantity is that of the last
                    // component written.
                    t[QStringLiteral("DAUDZUMS")] =
                        rsSk(pedeja, "DAUDZUMS") * (taraDaudz < 1 ? 1 : taraDaudz);
                    const qint64 ti = rsIevietot(c, t);
                    kustiba(tara, -rsSk(t, "DAUDZUMS"));
                    zurnals.push_back({ti, tara, rsPiezime(tp.Artikuls, t)});
                }
            }
            // Still inside the unit, so an exception from here leaves neither the line nor its
            // stock movement behind.
            CheckIzrUDF(c, int(g.Pavadzime));
            save.commit();
        },
        [prece] { return prece; });
    // The log closure holds copies of all it needs except the session, so it does not depend on
    // the caller's header or row.
    const QString numurs = g.Numurs, artikuls = s.Jauna ? QString() : rsArtikuls(c, prece);
    const QDate datums = g.Datums;
    IzrZurnalet([=, &sesija, jauna = s.Jauna] {
        if (jauna)
            for (const RsZurnals& z : zurnals)
                InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PRCOUT"), datums,
                                int(z.Isn), z.Piezime, {}, z.Prece);
        else
            InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PRCOUT"), datums,
                                      int(atslega), artikuls, izmainas);
    });
    return atslega;
}

// Deletes the given lines one by one and returns how many went. A missing waybill gives 0 without
// a message; a locked date or a blocked waybill gives 0 with one. Missing rights are refused
// before anything is read.
int DzestRindas(db::Connection& c, TMainFormDati& sesija, const Lietotajs& lietotajs, qint64 pavadzime,
                const std::vector<qint64>& rindas, const std::function<void(const QString&)>& zinojums) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Dzest);
    db::Query h(c,
                QStringLiteral("SELECT DATUMS, PZ_BLOK, ISKLIENT, ISNODALA, NELEGALIZ, NR_PAVADZ, PZ_SERIJA, "
                               "ISAGENTS, ISAPMAKSVEIDS FROM O_PAVOUT WHERE ISN=:ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) return 0;
    const QDate datums = h.field(0).asDate();
    const bool blokets = h.field(1).asString().trimmed() == QLatin1String("T");
    const int klients = h.field(2).asInt(), nodala = h.field(3).asInt(), agents = h.field(7).asInt(),
              apmVeids = h.field(8).asInt();
    const QString nelegaliz = h.field(4).asString(), numurs = h.field(5).asString(),
                  serija = h.field(6).asString();
    h.close();
    if (!DienaNavBloketa(sesija, datums)) {
        zinojums(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                               QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")));
        return 0;
    }
    if (blokets) {
        zinojums(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("BtDeleteClick3"),
                               QStringLiteral("Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!")));
        return 0;
    }
    db::Query s(c, QStringLiteral("SELECT FIRST 1 ISDELNODALA, DELNODMAINA FROM N_ISI2"));
    s.open();
    const int dzNodala = s.eof() ? 0 : s.field(0).asInt();
    // Lines are moved instead of deleted when the settings row says "T" and names a department
    // above 0. Without a settings row they are deleted.
    const bool parvietot = !s.eof() && s.field(1).asString().trimmed() == QLatin1String("T") && dzNodala > 0;
    s.close();

    int skaits = 0;
    for (const qint64 isn : rindas) {
        // The waybill's key is part of the condition, so a line that belongs to another waybill or
        // is already gone is skipped and not counted.
        db::Query l(c,
                    QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISN=:ISN AND ISPAVOUT=:P"));
        l.setParam(u"ISN", isn);
        l.setParam(u"P", pavadzime);
        l.open();
        if (l.eof()) continue;
        const int prece = l.field(0).asInt();
        const double daudzums = l.field(1).asDouble();
        l.close();
        try {
            QString piezime;
            // a held stock row is waited out with the line's unit undone, then named
            rakstitaji::AtkartotPecKonflikta(
                c,
                [&] {
                    db::SaveScope save(c);
                    // Set afresh on each attempt, so the suffix added below is not doubled when
                    // the unit is repeated.
                    piezime = rsArtikuls(c, prece);
                    if (parvietot) {
                        const QDateTime tagad = core::now();
                        const QString koment = QStringLiteral("Dzēšana ar nodaļas maiņu ") +
                                               tagad.date().toString(QStringLiteral("dd.MM.yyyy")) +
                                               QLatin1Char(' ') +
                                               tagad.time().toString(QStringLiteral("HH:mm:ss"));
                        TO_prcoutTable w(c, lietotajs);
                        // Looks for a waybill of the deletion department with the same client,
                        // date, number and series, so that lines deleted from one waybill gather
                        // in one place. A new one is created when the key comes back as 0.
                        int merkis = w.AtrastPavadzimi(klients, dzNodala, datums, numurs, serija);
                        if (merkis == 0) {
                            w.ISKLIENT = klients;
                            w.ISAGENTS = agents;
                            w.ISAPMAKSVEIDS = apmVeids;
                            w.ISNODALA = dzNodala;
                            w.DATUMS = datums;
                            w.NR_PAVADZ = numurs;
                            w.PZ_SERIJA = serija;
                            w.NELEGALIZ = nelegaliz;
                            w.KOMENTARS = koment;
                            w.OperacijuPiezimes = koment;
                            merkis = w.O_PAVOUTInsert();
                            if (merkis <= 0)
                                throw core::Error(QStringLiteral("Neizdevās izveidot dzēšanas pavadzīmi"));
                            w.Saglabat();
                        }
                        // The row keeps its ISN and changes waybill, so log rows that name the key
                        // still lead to it. The line's earlier comment is replaced by the time of
                        // the move.
                        db::Query u(
                            c, QStringLiteral(
                                   "UPDATE O_PRCOUT SET ISPAVOUT=:ISPAVOUT, PRECKOMENT=:PRECKOMENT WHERE "
                                   "ISN=:ISN"));
                        u.setParam(u"ISPAVOUT", merkis);
                        u.setParam(u"PRECKOMENT", koment);
                        u.setParam(u"ISN", isn);
                        u.exec();
                        PavadzimesSummuProc(c, int(pavadzime));
                        // The stock follows the line: for 5 pieces, the waybill's department gets
                        // 5 back and the deletion department gives 5.
                        ZovadeKustibaProc(c, prece, nodala, 1, daudzums, nelegaliz, datums);
                        ZovadeKustibaProc(c, prece, dzNodala, 1, -daudzums, nelegaliz, datums);
                        piezime += QStringLiteral(" Dzēšana ar nodaļas maiņu");
                    } else {
                        ZovadeKustibaProc(c, prece, nodala, 1, daudzums, nelegaliz, datums);
                        db::Query d(c, QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN=:ISN"));
                        d.setParam(u"ISN", isn);
                        d.exec();
                        PasutijumaAtkrausana(sesija, klients, prece, int(isn), daudzums, false);
                    }
                    save.commit();
                },
                [prece] { return prece; });
            // Written after the unit has ended, so a line whose deletion was undone is not logged
            // as deleted.
            InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_PRCOUT"), datums, int(isn),
                            piezime, {}, prece);
            ++skaits;
        } catch (const core::Error& e) {
            zinojums(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("BtDeletePRClick1"),
                                   QStringLiteral("Dzēšanu veikt neizdevās !!!\n")) +
                     e.message());
            // The first failure ends the run. Lines finished before it stay deleted, as each had
            // its own unit, and the returned count covers them.
            break;
        }
    }
    return skaits;
}
