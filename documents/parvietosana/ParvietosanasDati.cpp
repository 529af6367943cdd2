/*
 * Builds the SQL and sort orders of the transfer list and its lines, numbers new transfers, and
 * checks, saves and deletes transfer headers. The query builders return text without touching the
 * database, while the writers do their changes in a SaveScope inside a retried block. A save runs
 * the checks, moves the lines' stock from the old header values to the new, checks the number once
 * more and then writes the row. Stock goes through one helper with a sign, so a delete is the same
 * booking reversed. The operation log is written after the retried block ends.
 */
#include "documents/parvietosana/ParvietosanasDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/parvietosana/ParvRakstisana.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <map>
#include <optional>

namespace {

// The message text is read as UTF-8 because it holds Latvian letters; the form and the key are
// plain Latin-1 names.
QString tl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Columns a title click may sort by, and what each stands for in the statement.
const QHash<QString, QString>& galvasKolonnas() {
    // Both bare and qualified names are keys for the date, number, series and departments, since a
    // saved order may hold either form: ParvGalvasKartiba writes O_PARPAV.DATUMS but leaves
    // NODALANO bare. The departments sort by name (GNOS), not by key.
    static const QHash<QString, QString> k = {
        {"DATUMS", "O_PARPAV.DATUMS"},
        {"O_PARPAV.DATUMS", "O_PARPAV.DATUMS"},
        {"NR_PAVADZ", "O_PARPAV.NR_PAVADZ"},
        {"O_PARPAV.NR_PAVADZ", "O_PARPAV.NR_PAVADZ"},
        {"PZ_SERIJA", "O_PARPAV.PZ_SERIJA"},
        {"O_PARPAV.PZ_SERIJA", "O_PARPAV.PZ_SERIJA"},
        {"NODALANO", "N1.GNOS"},
        {"N1.GNOS", "N1.GNOS"},
        {"NODALAUZ", "N2.GNOS"},
        {"N2.GNOS", "N2.GNOS"},
        {"IEPBEZPVNSUMMA", "O_PARPAV.IEPBEZPVNSUMMA"},
        {"IEPPVNSUMMA", "O_PARPAV.IEPPVNSUMMA"},
        {"KOPSUMMA", "O_PARPAV.KOPSUMMA"},
        {"BEZPVNSUMMA", "O_PARPAV.BEZPVNSUMMA"},
        {"ISN", "O_PARPAV.ISN"},
        {"IEP_D", "O_PARPAV.IEP_D"},
        {"IEP_K", "O_PARPAV.IEP_K"},
    };
    return k;
}

// Calculated columns stand for their whole expression, which must stay in step with the select
// list of ParvRinduSql. For PARDCENAARPVN a price of 10 at a rate of 21 sorts as 12.10, and a null
// rate counts as 0.
const QHash<QString, QString>& rinduKolonnas() {
    static const QHash<QString, QString> k = {
        {"ARTIKULS", "K.ARTIKULS"},
        {"PRECE", "K.GNOS"},
        {"DAUDZUMS", "L.DAUDZUMS"},
        {"DAUDZUMS_PARB", "L.DAUDZUMS_PARB"},
        {"CENA", "L.CENA"},
        {"IEP_SUM_BEZ", "L.CENA*L.DAUDZUMS"},
        {"PARD_CENA", "L.PARD_CENA"},
        {"PARDCENAARPVN", "L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100)"},
        {"PARD_SUMMA", "L.DAUDZUMS*L.PARD_CENA"},
        {"ARTIKULS2", "K.ARTIKULS2"},
        {"ARTIKULS3", "K.ARTIKULS3"},
        {"ISN", "L.ISN"},
        {"SHSERTIFIKATS", "S.GNOS"},
        {"ARTIKULS7", "K.ARTIKULS7"},
    };
    return k;
}

// "COL [ASCENDING|DESCENDING], ..." over the known columns, rendered; empty for any other text.
QString orderBy(const QString& kartiba, const QHash<QString, QString>& kolonnas) {
    // Only names found in the map and the two direction words get into the result, so a stored
    // order can't bring other text into the statement. One bad piece discards the whole order, not
    // just that piece.
    QStringList r;
    for (const QString& dala : kartiba.split(QLatin1Char(','))) {
        const QStringList v = dala.simplified().split(QLatin1Char(' '));
        if (v.isEmpty() || v.size() > 2) return {};
        // An empty piece still splits into one empty word, which no map holds, so an empty order
        // or a trailing comma ends here with an empty result.
        const auto i = kolonnas.find(v[0].toUpper());
        if (i == kolonnas.end()) return {};
        QString virziens;
        if (v.size() == 2) {
            virziens = v[1].toUpper();
            if (virziens != QLatin1String("ASCENDING") && virziens != QLatin1String("DESCENDING")) return {};
        }
        // The mapped name replaces the given one and the direction follows it: "nodalano
        // ascending" becomes "N1.GNOS ASCENDING".
        r << (virziens.isEmpty() ? *i : *i + QLatin1Char(' ') + virziens);
    }
    return r.join(QStringLiteral(", "));
}

// Flips the direction of the order in force. DESCENDING doesn't contain the word ASCENDING, so the
// plain search tells them apart; an order with no direction turns ascending.
QString virziens(const QString& tagadeja) {
    return tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                         : QStringLiteral(" ASCENDING");
}

// An invalid date is stored as null, a valid one as midnight of that day.
db::Value nullDatums(const QDate& d) {
    return d.isValid() ? db::Value(QDateTime(d, QTime(0, 0))) : db::Value();
}

} // namespace

// An empty result means the order can't be used, and ParvSarakstaSql then sorts by its default.
QString ParvGalvasOrderBy(const QString& kartiba) {
    return orderBy(kartiba, galvasKolonnas());
}
QString ParvRinduOrderBy(const QString& kartiba) {
    return orderBy(kartiba, rinduKolonnas());
}

// Each filter adds its own AND clause and, where it has a value, the parameter of the same name,
// so text and parameters must be changed together.
ParvVaicajums ParvSarakstaSql(const ParvFiltrs& f, bool tikaiApstiprinatas, const QString& lietotajaNodalas,
                              const QString& kartiba) {
    ParvVaicajums v;
    // WHERE 1=1 lets every later condition begin with AND. The joins to N_DEPART are inner, so a
    // transfer whose sending or receiving department has no row there isn't listed.
    v.Sql = QStringLiteral(
        "SELECT O_PARPAV.ISN, O_PARPAV.DATUMS, O_PARPAV.DAT_PIEGADE, O_PARPAV.NR_PAVADZ, O_PARPAV.PZ_SERIJA, "
        "O_PARPAV.ISNODALANO, O_PARPAV.ISNODALAUZ, O_PARPAV.KOPSUMMA, O_PARPAV.BEZPVNSUMMA, "
        "O_PARPAV.IEPBEZPVNSUMMA, O_PARPAV.IEPPVNSUMMA, O_PARPAV.ISPAVOUT, O_PARPAV.ISMASINA, "
        "O_PARPAV.NELEGALIZ, O_PARPAV.PZ_BLOK, O_PARPAV.QUIVO_EXPORT, O_PARPAV.REKVIZITIFROM, "
        "O_PARPAV.DARIJUMAVEIDS, O_PARPAV.KOMENTARS, O_PARPAV.PASUT_NR, O_PARPAV.ALK_PZ, O_PARPAV.IEP_D, "
        "O_PARPAV.IEP_K, O_PARPAV.IEPPVN_D, O_PARPAV.IEPPVN_K, O_PARPAV.PREC_DEB, O_PARPAV.PREC_KRED, "
        "O_PARPAV.PRPVN_DEB, O_PARPAV.PRPVN_KRED, O_PARPAV.IEVKODS, O_PARPAV.IEVDAT, O_PARPAV.EDITKODS, "
        "O_PARPAV.EDITDAT, O_PARPAV.D365_READY, O_PARPAV.D365_SENT, O_PARPAV.D365_ID, O_PARPAV.VIA3L_READY, "
        "O_PARPAV.VIA3L_SENT, CAST(CASE WHEN O_PARPAV.ISPAVOUT > 0 THEN 'X' ELSE ' ' END AS VARCHAR(5)) "
        "AS IZRAKSTVISAFLAG, N1.GNOS AS NODALANO, N2.GNOS AS NODALAUZ FROM O_PARPAV "
        "JOIN N_DEPART N1 ON N1.ISN = O_PARPAV.ISNODALANO JOIN N_DEPART N2 ON N2.ISN = O_PARPAV.ISNODALAUZ "
        "WHERE 1=1");
    // The upper bound is the start of the day after, exclusive, so rows with a time of day on the
    // last date stay in: a period to 31 March becomes DATUMS < 1 April 00:00.
    if (!f.VisiDatumi) {
        v.Sql += QStringLiteral(" AND O_PARPAV.DATUMS >= :DATNO AND O_PARPAV.DATUMS < :DATLIDZ");
        v.Parametri.set(QStringLiteral("DATNO"), QDateTime(f.DatumsNo, QTime(0, 0)));
        v.Parametri.set(QStringLiteral("DATLIDZ"), QDateTime(f.DatumsLidz.addDays(1), QTime(0, 0)));
    }
    // A first number alone is an exact match, both numbers make an inclusive range, and a last
    // number without a first adds no condition.
    if (f.NrLidz.isEmpty() && !f.NrNo.isEmpty()) {
        v.Sql += QStringLiteral(" AND O_PARPAV.NR_PAVADZ = :NRNO");
        v.Parametri.set(QStringLiteral("NRNO"), f.NrNo);
    } else if (!f.NrLidz.isEmpty() && !f.NrNo.isEmpty()) {
        v.Sql += QStringLiteral(" AND O_PARPAV.NR_PAVADZ BETWEEN :NRNO AND :NRLIDZ");
        v.Parametri.set(QStringLiteral("NRNO"), f.NrNo);
        v.Parametri.set(QStringLiteral("NRLIDZ"), f.NrLidz);
    }
    // Department 0 means none was chosen, so it limits nothing, just like the flag for all
    // departments.
    if (f.NodalaNo != 0 && !f.VisasNo) {
        v.Sql += QStringLiteral(" AND O_PARPAV.ISNODALANO = :NODNO");
        v.Parametri.set(QStringLiteral("NODNO"), f.NodalaNo);
    }
    if (f.NodalaUz != 0 && !f.VisasUz) {
        v.Sql += QStringLiteral(" AND O_PARPAV.ISNODALAUZ = :NODUZ");
        v.Parametri.set(QStringLiteral("NODUZ"), f.NodalaUz);
    }
    // tikaiApstiprinatas is tested first and wins over the filter: even with Apstipr 2 the list
    // then holds only rows marked F.
    if (f.Apstipr == 1 || tikaiApstiprinatas)
        v.Sql += QStringLiteral(" AND O_PARPAV.NELEGALIZ = 'F'");
    else if (f.Apstipr == 2)
        v.Sql += QStringLiteral(" AND O_PARPAV.NELEGALIZ = 'T'");
    if (lietotajaNodalas.size() > 1) {
        // keys only: the list comes from the user's row, but is parsed, never pasted
        const QString saraksts = db::keyListSql(db::parseKeyList(lietotajaNodalas));
        // Either end of the transfer in the user's list is enough for it to show, the same rule
        // MakePavadzKontrole applies on saving. The one key list fills both IN clauses.
        if (!saraksts.isEmpty())
            v.Sql += QStringLiteral(" AND (O_PARPAV.ISNODALANO IN (%1) OR O_PARPAV.ISNODALAUZ IN (%1))")
                         .arg(saraksts);
    }
    // The bare word DATUMS is treated as no order at all, giving newest first, although the column
    // map would accept it and sort the oldest first.
    const QString ob =
        kartiba.isEmpty() || kartiba == QLatin1String("DATUMS") ? QString() : ParvGalvasOrderBy(kartiba);
    v.Sql +=
        QStringLiteral(" ORDER BY ") + (ob.isEmpty() ? QStringLiteral("O_PARPAV.DATUMS DESCENDING") : ob);
    return v;
}

// The caller must bind ISPAVADZ, the key of the transfer. An empty or unknown order falls back to
// the line key.
QString ParvRinduSql(const QString& kartiba) {
    const QString ob = ParvRinduOrderBy(kartiba);
    // Left joins keep a line visible when its goods or certificate row is absent; those columns
    // are then null.
    return QStringLiteral(
               "SELECT L.ISN, L.ISPARVPAV, L.ISPRECE, L.DAUDZUMS, L.CENA, L.PARD_CENA, L.NODOKLIS, "
               "L.ISSERTIF, "
               "L.DERIGSLIDZ, L.PRECKOMENT, L.IS3DVIETA_NO, L.IS3DVIETA_UZ, L.DAUDZUMS_PARB, L.IEVKODS, "
               "L.IEVDAT, L.EDITKODS, L.EDITDAT, K.GNOS AS PRECE, K.ARTIKULS, K.ARTIKULS2, K.ARTIKULS3, "
               "K.ARTIKULS7, K.NERIEPCENUUSER, L.CENA*L.DAUDZUMS AS IEP_SUM_BEZ, L.DAUDZUMS*L.PARD_CENA AS "
               "PARD_SUMMA, L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100) AS PARDCENAARPVN, S.GNOS AS "
               "SHSERTIFIKATS FROM O_PARPRC L LEFT JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_SERTIF S "
               "ON S.ISN = L.ISSERTIF WHERE L.ISPARVPAV = :ISPAVADZ ORDER BY ") +
           (ob.isEmpty() ? QStringLiteral("L.ISN") : ob);
}

// Makes the order for a click on a list title. The result is meant to be stored and passed back as
// tagadeja on the next click, which is how the direction alternates.
QString ParvGalvasKartiba(const QString& lauks, const QString& tagadeja) {
    const bool aug = tagadeja.contains(QLatin1String("ASCENDING"));
    QString pamats;
    // IZRAKSTVISAFLAG isn't in the column map, so a click on it sorts by date instead.
    if (lauks == QLatin1String("DATUMS") || lauks == QLatin1String("IZRAKSTVISAFLAG"))
        pamats = aug ? QStringLiteral("O_PARPAV.DATUMS DESCENDING, O_PARPAV.NR_PAVADZ")
                     : QStringLiteral("O_PARPAV.DATUMS ASCENDING, O_PARPAV.NR_PAVADZ");
    else if (lauks == QLatin1String("PZ_SERIJA"))
        pamats = aug ? QStringLiteral("O_PARPAV.PZ_SERIJA DESCENDING, O_PARPAV.NR_PAVADZ")
                     : QStringLiteral("O_PARPAV.PZ_SERIJA ASCENDING, O_PARPAV.NR_PAVADZ");
    else
        pamats = lauks;
    // The direction added here belongs to the last column, so in the two-column orders it matches
    // the one written above. From an ascending date order the result is "O_PARPAV.DATUMS
    // DESCENDING, O_PARPAV.NR_PAVADZ DESCENDING", and the next click turns both back.
    return pamats + virziens(tagadeja);
}

QString ParvRinduKartiba(const QString& lauks, const QString& tagadeja) {
    return lauks + virziens(tagadeja);
}

// Tells whether a column takes part in the order. The search is by substring, so the field DATUMS
// is found in "O_PARPAV.DATUMS DESCENDING"; the department fields share no text with N1.GNOS and
// N2.GNOS and need their own tests.
bool ParvKolonnaKartiba(const QString& lauks, const QString& kartiba) {
    if (kartiba.contains(lauks)) return true;
    if (lauks == QLatin1String("NODALANO") && kartiba == QLatin1String("N1.GNOS")) return true;
    if (lauks == QLatin1String("NODALAUZ") && kartiba == QLatin1String("N2.GNOS")) return true;
    return false;
}

// Works out the number, series and next counter without storing anything; the counter moves on
// only if the caller keeps the returned Skaititajs.
ParvJaunaNumurs ParvJaunaPavadzime(ParvVeids veids, int skaititajs, const QString& serija,
                                   const QString& darijumaVeids) {
    ParvJaunaNumurs n;
    n.Skaititajs = skaititajs;
    n.DarijumaVeids = darijumaVeids;
    switch (veids) {
    case ParvVeids::Parasta:
        n.Numurs = QString::number(skaititajs);
        n.Skaititajs = skaititajs + 1;
        n.Serija = serija;
        // Zeros are added only with a series of one to five characters: series AB and counter 42
        // give 000042 and a next counter of 43, while an empty or six-character series leaves 42.
        if (!serija.isEmpty() && serija.size() < 6 && n.Numurs.size() < 6)
            n.Numurs = n.Numurs.rightJustified(6, QLatin1Char('0'));
        break;
    // An error document has the same word as number and series and uses up no number, so the
    // counter stays as it came.
    case ParvVeids::Kluda:
        n.Numurs = n.Serija = QStringLiteral("KĻŪDA");
        break;
    case ParvVeids::NaudasKorekcija:
        // A correction takes its number from the same counter as an ordinary transfer but is never
        // padded, and it replaces the passed transaction kind.
        n.Serija = QStringLiteral("KOREKCIJA");
        n.Numurs = QString::number(skaititajs);
        n.Skaititajs = skaititajs + 1;
        n.DarijumaVeids = QStringLiteral("NAUDAS KOREKCIJA");
        break;
    }
    return n;
}

// The counter follows the number really saved, up or down: 000042 gives 43 whatever the counter
// was. A number that isn't a plain integer, such as KĻŪDA, leaves it alone.
int ParvSkaititajsPecSaglabasanas(const QString& numurs, int skaititajs) {
    bool ok = false;
    const int n = numurs.trimmed().toInt(&ok);
    return ok ? n + 1 : skaititajs;
}

ParvGalva ParvLasitGalvu(db::Connection& c, int isn) {
    ParvGalva g;
    db::Query q(
        c, QStringLiteral("SELECT ISN, DATUMS, DAT_PIEGADE, NR_PAVADZ, PZ_SERIJA, DARIJUMAVEIDS, NELEGALIZ, "
                          "ISNODALANO, ISNODALAUZ, ISMASINA, REKVIZITIFROM, PZ_BLOK FROM O_PARPAV WHERE "
                          "ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    // No such row gives back an unfilled header; ParvGalvuDzestNedrikst recognises it by its zero
    // key.
    if (q.eof()) return g;
    g.Isn = q.field(0).asInt();
    // Null dates become invalid QDate values, which nullDatums turns back into null on saving.
    g.Datums = q.field(1).isNull() ? QDate() : q.field(1).asDate();
    g.DatPiegade = q.field(2).isNull() ? QDate() : q.field(2).asDate();
    g.Numurs = q.field(3).asString();
    g.Serija = q.field(4).asString();
    g.DarijumaVeids = q.field(5).asString();
    g.Nelegaliz = q.field(6).asString().left(1);
    // An empty mark is read as F, the value a save writes for it, so the comparison with the
    // edited header sees no false change that would rebook stock.
    if (g.Nelegaliz.isEmpty()) g.Nelegaliz = QStringLiteral("F");
    g.NodalaNo = q.field(7).asInt();
    g.NodalaUz = q.field(8).asInt();
    g.Masina = q.field(9).asInt();
    g.RekvizitiFrom = q.field(10).asInt();
    g.Blokets = q.field(11).asString().trimmed() == QLatin1String("T");
    return g;
}

// The lines are read into memory in full, so the callers can move stock and delete rows without a
// cursor still open on O_PARPRC.
std::vector<ParvLinija> ParvGalvasRindas(db::Connection& c, int isn) {
    std::vector<ParvLinija> r;
    db::Query q(
        c, QStringLiteral("SELECT ISN, ISPRECE, DAUDZUMS FROM O_PARPRC WHERE ISPARVPAV = :ISN ORDER BY ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble()});
    return r;
}

// Stops at the first failed rule and returns a negative code, the message and the name of the
// control concerned; a result without a negative code means passed. The plain field checks come
// before those that query the database. g isn't const because the number check may change the
// number.
ParvKontrole MakePavadzKontrole(db::Connection& c, ParvGalva& g, const QString& lietotajaNodalas,
                                const PZNumuraJautajums& jautat) {
    if (!g.Datums.isValid())
        return {-1, tl("o_parpav", "MakePavadzKontrole1", "Nav ievadīts pārvietošanas datums !!!"),
                QStringLiteral("DATUMS")};
    // The first of January 1900 itself is refused too; the earliest date accepted is the second.
    if (g.Datums <= QDate(1900, 1, 1))
        return {-1, tl("Parcenosana", "BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!"),
                QStringLiteral("DATUMS")};
    if (g.Numurs.isEmpty())
        return {-2, tl("o_parpav", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes numurs !!!"),
                QStringLiteral("EditNR_PAVADZ")};
    if (g.NodalaNo == 0)
        return {-3, tl("o_parpav", "MakePavadzKontrole3", "Nav izvēlēta nodaļa NO kurienes pārvieto !!!"),
                QStringLiteral("BtNodalaNo")};
    if (g.NodalaUz == 0)
        return {-5, tl("o_parpav", "MakePavadzKontrole4", "Nav izvēlēta nodaļa UZ kurieni pārvieto !!!"),
                QStringLiteral("BtNodalaUz")};
    // Sending to the same department is allowed when at least one other row of N_DEPART names it
    // as parent. The query runs only if the two are equal.
    if (g.NodalaNo == g.NodalaUz &&
        db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 1 FROM N_DEPART WHERE ISPARENT = :N"),
                        {{"N", g.NodalaNo}}, 0) == 0)
        return {-6, tl("o_parpav", "MakePavadzKontrole5", "Nodaļas nedrīkst būt vienādas !!!"),
                QStringLiteral("BtNodalaNo")};
    if (!DienaNavBloketa(c, g.Datums))
        return {-7, tl("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"), {}};
    // The check works on a copy, so a refused number leaves the header as it was; code -8 carries
    // neither message nor control.
    QString numurs = g.Numurs;
    if (ParvPZNumursParbaudit(c, numurs, g.Serija, g.Isn, jautat) != 0) return {-8, {}, {}};
    g.Numurs = numurs;
    // one allowed side is enough: goods may be sent to or taken from a department the user serves
    if (!IrSaraksta(lietotajaNodalas, g.NodalaNo) && !IrSaraksta(lietotajaNodalas, g.NodalaUz))
        return {-9, tl("Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!"),
                QStringLiteral("BtNodalaNo")};
    // This looks at g.Blokets, not at the PzBlok flag in g.Citas that the save will write, so the
    // two have to be kept apart when changing either.
    if (g.Blokets)
        return {-10,
                tl("o_parpav", "MakePavadzKontrole6", "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"),
                {}};
    return {};
}

namespace {

// A line's stock out of the sending and into the receiving department of `g`, times `zime`.
void kustet(db::Connection& c, const ParvGalva& g, int prece, double daudzums, double zime) {
    // With zime 1 and a quantity of 5 the sender gets -5 and the receiver +5; with -1 the signs
    // swap and the booking is undone. The undo matches only if it is given the same departments,
    // mark and date as the booking.
    ZovadeKustibaProc(c, prece, g.NodalaNo, 1, -zime * daudzums, g.Nelegaliz, g.Datums);
    ZovadeKustibaProc(c, prece, g.NodalaUz, 1, zime * daudzums, g.Nelegaliz, g.Datums);
}

// Gives the log an article code, or an empty text when the goods row is gone.
QString artikuls(db::Connection& c, int prece) {
    return db::scalar<QString>(c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"),
                               {{"P", prece}}, QString());
}

} // namespace

// Writes the given columns of one row by key. Table and column names are pasted into the
// statement, so they must come from code and not from input; the values travel as parameters. At
// least one column is needed, or SET would be empty.
void ParvAtjaunot(db::Connection& c, const QString& tabula, int isn, const rakstitaji::Kolonnas& kolonnas) {
    QStringList set;
    for (const auto& [n, x] : kolonnas)
        set << n + QStringLiteral("=:") + n;
    db::Query u(c, QStringLiteral("UPDATE %1 SET %2 WHERE ISN=:OLD_ISN").arg(tabula, set.join(u',')));
    for (const auto& [n, x] : kolonnas)
        u.setParam(n, x);
    // The key has a parameter name of its own so that it can't clash with a column called ISN in
    // the list.
    u.setParam(u"OLD_ISN", isn);
    u.exec();
}

// Must run before ParvAtjaunot, while the row still holds its old values. The callback hands over
// the new value of a column being written and nothing for the others.
QString ParvIzmainas(db::Connection& c, const QString& tabula, int isn,
                     const rakstitaji::Kolonnas& kolonnas) {
    return IzmainuSaraksts(c, tabula, isn, [&kolonnas](const QString& kol) {
        for (const auto& [n, x] : kolonnas)
            if (n == kol) return std::optional<db::Value>(x);
        return std::optional<db::Value>();
    });
}

ParvKontrole ParvSaglabatGalvu(db::Connection& c, const Lietotajs& l, ParvGalva& g,
                               const QString& lietotajaNodalas, const PZNumuraJautajums& jautat) {
    // Fixed before the retried block: the insert fills g.Isn, so a repeated attempt could no
    // longer tell a new header by its key.
    const bool jauna = g.Isn == 0;
    PrasitTiesibas(l, RakstitajaVeids::Parvietosana, jauna ? Darbiba::Jauns : Darbiba::Labot);
    ParvKontrole k;
    QString izmainas;
    // Taken once, so a new row's entry and edit times are equal and a retry doesn't shift them.
    const QDateTime tagad = core::now();
    const QString lietotajs = l.LietotajaVards.left(20);
    // A function and not a ready list, because the number check may change g.Numurs; each call
    // reads the header as it stands. Texts are cut to a fixed length here, so a longer one is
    // shortened without a message.
    const auto vertibas = [&](bool arIevadi) {
        rakstitaji::Kolonnas v = {
            {"DATUMS", nullDatums(g.Datums)},
            {"DAT_PIEGADE", nullDatums(g.DatPiegade)},
            {"NR_PAVADZ", g.Numurs.left(15)},
            {"PZ_SERIJA", g.Serija.left(30)},
            {"ISNODALANO", g.NodalaNo},
            {"ISNODALAUZ", g.NodalaUz},
            {"ISMASINA", g.Masina},
            {"NELEGALIZ", g.Nelegaliz.isEmpty() ? QStringLiteral("F") : g.Nelegaliz.left(1)},
            {"DARIJUMAVEIDS", g.DarijumaVeids.left(100)},
            {"EDITKODS", lietotajs},
            {"EDITDAT", tagad},
        };
        // Without g.Citas these columns aren't in the list, so an update leaves their stored
        // values untouched.
        if (g.Citas) {
            const ParvCitasZinas& z = *g.Citas;
            const auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
            v.push_back({"QUIVO_EXPORT", tf(z.QuivoExport)});
            v.push_back({"ALK_PZ", tf(z.AlkPz)});
            v.push_back({"PZ_BLOK", tf(z.PzBlok)});
            v.push_back({"D365_READY", tf(z.D365Gatavs)});
            v.push_back({"VIA3L_READY", tf(z.Via3lGatavs)});
            v.push_back({"REKVIZITIFROM", z.RekvizitiFrom});
            v.push_back({"PASUT_NR", z.PasutNr.left(400)});
            v.push_back({"KOMENTARS", z.Komentars.left(100)});
            v.push_back({"NORAKST_KOMIS", z.NorakstKomis});
            v.push_back({"PREC_DEB", z.PrecDeb.left(120)});
            v.push_back({"PREC_KRED", z.PrecKred.left(120)});
            v.push_back({"PRPVN_DEB", z.PrpvnDeb.left(120)});
            v.push_back({"PRPVN_KRED", z.PrpvnKred.left(120)});
            v.push_back({"IEP_D", z.IepD.left(10)});
            v.push_back({"IEP_K", z.IepK.left(10)});
            v.push_back({"IEPPVN_D", z.IeppvnD.left(120)});
            v.push_back({"IEPPVN_K", z.IeppvnK.left(120)});
            // ticking links nothing; unticking lets the transfer be sold again
            if (!z.IzrakstitaVisa) v.push_back({"ISPAVOUT", 0});
        }
        if (arIevadi) {
            // With g.Citas both columns are in the list already, and adding them again would name
            // a column twice in the insert.
            if (!g.Citas) {
                v.push_back({"QUIVO_EXPORT", QStringLiteral("F")});
                v.push_back({"REKVIZITIFROM", g.RekvizitiFrom});
            }
            v.push_back({"IEVKODS", lietotajs});
            v.push_back({"IEVDAT", tagad});
        }
        return v;
    };
    // a header saved as it was read is left alone: no stamps, no number lock, no log row
    if (!jauna && !rakstitaji::RindaMainitos(c, QStringLiteral("O_PARPAV"), g.Isn, vertibas(false))) return k;
    // Made outside the retried block, so the same wrapper serves both number checks and every
    // repeat.
    const PZNumuraJautajums vienreiz = PZJautatVienreiz(jautat);
    // Everything in this block may run more than once, so what it leaves behind, k and izmainas,
    // is assigned anew on each pass. A refusal returns before the commit.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        k = MakePavadzKontrole(c, g, lietotajaNodalas, vienreiz);
        if (k.Vertiba < 0) return;
        std::optional<ParvGalva> vecs;
        if (!jauna) {
            // The stored header is read inside the scope, since the stock has to be reversed at
            // the values it was booked with and not at those on screen.
            vecs = ParvLasitGalvu(c, g.Isn);
            // each line's stock follows its header: reversed at the old values, booked at the new
            if (vecs->NodalaNo != g.NodalaNo || vecs->NodalaUz != g.NodalaUz ||
                vecs->Nelegaliz != g.Nelegaliz || vecs->Datums != g.Datums)
                for (const ParvLinija& l : ParvGalvasRindas(c, g.Isn)) {
                    // If the receiver changes from department 3 to 4 on a line of 5, this gives 5
                    // back to the sender and takes 5 from 3; the next call takes 5 from the sender
                    // and adds 5 to 4. The sender ends where it began.
                    kustet(c, *vecs, l.Prece, l.Daudzums, -1);
                    kustet(c, g, l.Prece, l.Daudzums, 1);
                }
        }
        // last: the number checked again under the range's lock, then the row; no second workstation
        // passes the check with the same number before this one commits
        if (PZNumursPedejais(c, PZDokuments::Parvietosana, g.Numurs, g.Serija, g.Isn, vienreiz) != 0) {
            k = {-8, {}, {}};
            return;
        }
        if (jauna) {
            g.Isn = rakstitaji::Ievietot(c, QStringLiteral("O_PARPAV"), vertibas(true));
        } else {
            const rakstitaji::Kolonnas v = vertibas(false);
            // The differences are collected before the update, which would otherwise leave nothing
            // to compare.
            izmainas = ParvIzmainas(c, QStringLiteral("O_PARPAV"), g.Isn, v);
            ParvAtjaunot(c, QStringLiteral("O_PARPAV"), g.Isn, v);
        }
        save.commit();
    });
    if (k.Vertiba < 0) {
        // An earlier attempt may have set a key before it was repeated; zero keeps the caller's
        // header new.
        if (jauna) g.Isn = 0;
        return k;
    }
    // Logged once, after the retries: J for a new header, L for an edited one along with the
    // differences found by the last attempt.
    if (jauna)
        InsertOperacija(c, l.LietotajaVards, QStringLiteral("J"), g.Numurs, QStringLiteral("O_PARPAV"),
                        g.Datums, g.Isn, QString());
    else
        InsertOperacijaArIzmainam(c, l.LietotajaVards, QStringLiteral("L"), g.Numurs,
                                  QStringLiteral("O_PARPAV"), g.Datums, g.Isn, QString(), izmainas);
    return k;
}

// Returns the reason a delete is refused, or an empty text when it may go ahead. Only the stored
// row is consulted, so unsaved edits of the date have no effect.
QString ParvGalvuDzestNedrikst(db::Connection& c, int isn) {
    const ParvGalva g = ParvLasitGalvu(c, isn);
    if (isn == 0 || g.Isn == 0) return tl("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!");
    if (!DienaNavBloketa(c, g.Datums))
        return tl("Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!");
    if (g.Blokets)
        return tl("o_parpav", "BtDeleteClick3", "Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!");
    return {};
}

// Empty text means deleted; a refusal or a database error comes back as a message.
QString ParvDzestGalvu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Parvietosana, Darbiba::Dzest);
    // Needed under its own name because the loops below use l for a line, which hides the user.
    const QString lietotajs = l.LietotajaVards;
    if (const QString nedrikst = ParvGalvuDzestNedrikst(c, isn); !nedrikst.isEmpty()) return nedrikst;
    const ParvGalva g = ParvLasitGalvu(c, isn);
    // Declared outside the block because the log needs the deleted lines after the commit; each
    // attempt reads them afresh.
    std::vector<ParvLinija> rindas;
    try {
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            db::SaveScope save(c);
            rindas = ParvGalvasRindas(c, isn);
            for (const ParvLinija& l : rindas) {
                // The line's booking is undone with the stored header's departments, mark and date
                // before its row goes.
                kustet(c, g, l.Prece, l.Daudzums, -1);
                db::Query d(c, QStringLiteral("DELETE FROM O_PARPRC WHERE ISN = :ISN"));
                d.setParam(u"ISN", l.Isn);
                d.exec();
                PasutijumaAtkrausana(c, g.NodalaNo, l.Prece, l.Isn, l.Daudzums, true);
            }
            // The header goes last, after its lines, so no line is left pointing to a transfer
            // that doesn't exist.
            db::Query d(c, QStringLiteral("DELETE FROM O_PARPAV WHERE ISN = :ISN"));
            d.setParam(u"ISN", isn);
            d.exec();
            save.commit();
        });
    } catch (const core::Error& e) {
        // An error skips both the commit and the log below, and its own text is added under the
        // general message.
        return tl("Parcenosana", "BtDeleteClick3", "Dzēšana netiks izdarīta !!!") + QLatin1Char('\n') +
               e.message();
    }
    // Each line gets its own D entry, then the header. The article code can still be looked up, as
    // the delete above removes rows from O_PARPRC and O_PARPAV, not from N_KLPREC.
    for (const ParvLinija& l : rindas)
        InsertOperacija(c, lietotajs, QStringLiteral("D"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums,
                        l.Isn, artikuls(c, l.Prece), {}, l.Prece);
    InsertOperacija(c, lietotajs, QStringLiteral("D"), g.Numurs, QStringLiteral("O_PARPAV"), g.Datums, isn,
                    QString());
    return {};
}
