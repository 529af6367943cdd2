/*
 * Gives waybills their numbers by range and series, and keeps their sums, accounts and log rows in
 * step. Range 1 is shared by sales and returns, range 2 belongs to transfers; each range and
 * series has a row in O_PZ_NUMURI that serves as its lock. The lock has to be taken before the
 * greatest number is read or a duplicate is looked for, and the number written in the same unit,
 * because the lock ends with that unit. The questions about duplicates come in as functions, so
 * the numbering itself opens no window.
 */
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/data/DrukasBloks.h"
#include "common/data/Lietotajs.h"
#include "common/data/Proceduras.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include <QElapsedTimer>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The update of EDITDAT is the lock: it makes the row belong to the caller's transaction until
// that commits or rolls back. The stamp itself is not read here.
void SlegtNumuruDiapazonu(db::Connection& c, int diapazons, const QString& serija, const QString& aiznemts) {
    const db::Params p{{"VEIDS", diapazons}, {"SERIJA", serija}};
    // Never waited for inside a save, which holds what it wrote before: inside a retry of the whole
    // unit the lock conflict goes up to it, which undoes the unit before it pauses; in any other save
    // the caller hears at once that the range is held. Outside a save nothing is held, so the range
    // is asked for again after short pauses, for up to 20 s.
    QElapsedTimer laiks;
    laiks.start();
    int gaidits = 0;
    // May be called only from inside a catch block, as the bare throw passes on the conflict being
    // handled. Returning from it means that the pause is over and the caller should try again.
    const auto turets = [&] {
        if (db::RetryScope::active()) throw;
        if (c.shared().inSave() || laiks.elapsed() > 20000) throw NumuruDiapazonsAiznemts(aiznemts);
        db::conflictPause(++gaidits);
    };
    // the row is missing only the first time a range and series is numbered: made, then locked
    for (int karta = 0; karta < 3;) {
        // A conflict on this update does not use up one of the three rounds, so waiting for a held
        // row is limited by time alone. A first numbering takes two rounds: no row found and one
        // made, then found and locked.
        try {
            db::Query u(
                c, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) WHERE VEIDS = "
                                  ":VEIDS AND SERIJA = :SERIJA"));
            u.setParams(p);
            u.exec();
            if (u.rowsAffected() > 0) return;
        } catch (const db::Error& e) {
            if (!e.isLockConflict()) throw;
            turets();
            continue;
        }
        ++karta;
        try {
            // in a transaction of its own beside the shared one, committed at once, so that every
            // workstation locks the same row whatever becomes of the caller's save
            db::Transaction sava(c);
            sava.start();
            db::SaveScope save(sava);
            db::Query ins(
                c, QStringLiteral("INSERT INTO O_PZ_NUMURI (VEIDS, SERIJA) VALUES (:VEIDS, :SERIJA)"), &sava);
            ins.setParams(p);
            ins.exec();
            save.commit();
        } catch (const db::Error& e) {
            // another workstation made it and committed: the update finds it now; one still making it
            // holds the range as a lock would
            if (e.isDuplicateKey()) continue;
            if (!e.isLockConflict()) throw;
            turets();
        }
    }
    // Reached when three rounds found no row to lock; the caller hears the same as for a held
    // range and must not go on numbering.
    throw NumuruDiapazonsAiznemts(aiznemts);
}

namespace {

// Locks the range's row in the shared transaction; the row itself is made on the
// transaction of its own so that every workstation locks the same row. The update
// comes first: the row is missing only the first time a range and series is numbered.
void pzSlegtDiapazonu(db::Connection& c, int diapazons, const QString& serija) {
    SlegtNumuruDiapazonu(c, diapazons, serija,
                         TranslateLine(QStringLiteral("my_proc"), QStringLiteral("PZNumursM1"),
                                       QStringLiteral("Pavadzīmes numuru šobrīd piešķir cita darba vieta, "
                                                      "mēģiniet saglabāt vēlreiz !!!")));
}

// Series are compared over their column's width, as the numbering indexes pad them.
constexpr int pzSerijasPlatums = 30;

// The greatest whole number of a numbered table (of the series when one is given).
bool pzLielakais(db::Connection& c, int tabula, const QString& serija, qint64& skaitlis) {
    // Trailing blanks are cut before padding, so "AB" and "AB " search the same series.
    QString s = serija;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    if (s.size() > pzSerijasPlatums) return false; // no document carries such a series
    db::Params p;
    // The bounds enclose every number of one series: "AB" is padded to 30 characters and followed
    // by twenty zeros or twenty nines, the same form as the index expression of series and padded
    // number. Without a series no bounds are set, and the query has no places for them.
    if (!serija.isEmpty()) {
        s = s.leftJustified(pzSerijasPlatums, QLatin1Char(' '));
        p.set(QStringLiteral("NO"), s + QString(20, QLatin1Char('0')));
        p.set(QStringLiteral("LIDZ"), s + QString(20, QLatin1Char('9')));
    }
    const QString nr = db::scalar<QString>(c, PZLielakaNumuraSql(tabula, !serija.isEmpty()), p);
    // No row gives an empty text, which does not parse; false therefore tells a register without
    // numbers from one whose greatest number is 0.
    bool ok = false;
    skaitlis = nr.toLongLong(&ok);
    return ok;
}

// Returns 0 when saving may go on and -10 when it may not. Only the choice of the next number
// changes `numurs`; without a question function the duplicate is refused.
int pzJautat(db::Connection& c, QString& numurs, int diapazons, const QString& serija,
             const PZNumuraJautajums& jautat) {
    const PZNumuraIzvele izvele = jautat ? jautat() : PZNumuraIzvele::NeSaglabat;
    if (izvele == PZNumuraIzvele::Paturet) return 0;
    if (izvele != PZNumuraIzvele::Nakamais) return -10;
    int atbilde = 0;
    numurs = NakamaisPZNumurs(c, diapazons, serija, atbilde);
    return atbilde;
}

} // namespace

// With a series, "42" becomes "000042"; a number of six or more characters, or one without a
// series, stays as it is.
QString PZNumursArSeriju(const QString& numurs, const QString& serija) {
    if (serija.isEmpty() || numurs.size() >= 6) return numurs;
    return QString(6 - numurs.size(), QLatin1Char('0')) + numurs;
}

// Takes the width from the greatest number already stored. After "0041" the number 42 becomes
// "0042", after "41" it stays "42", and where the stored number tells nothing `ierastais` is
// returned.
QString NumursKaSerija(db::Connection& c, int tabula, const QString& numurs, const QString& serija,
                       const QString& ierastais) {
    // stock-taking and repricing acts have no series: the whole register is theirs
    const bool arSerijam = tabula != 5 && tabula != 6;
    if (arSerijam && serija.trimmed().isEmpty()) return ierastais;
    db::Params p;
    if (arSerijam) {
        QString s = serija;
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        if (s.size() > pzSerijasPlatums) return ierastais;
        s = s.leftJustified(pzSerijasPlatums, QLatin1Char(' '));
        p.set(QStringLiteral("NO"), s + QString(20, QLatin1Char('0')));
        p.set(QStringLiteral("LIDZ"), s + QString(20, QLatin1Char('9')));
    }
    const QString lielakais = db::scalar<QString>(c, PZLielakaNumuraSql(tabula, arSerijam), p).trimmed();
    // a series with no whole number yet, or one whose width says nothing, is numbered the register's way
    if (lielakais.isEmpty()) return ierastais;
    // Leading zeros show that the series pads to a fixed width. A lone "0" shows nothing of the
    // kind, so it falls through to the unpadded form.
    if (lielakais.startsWith(QLatin1Char('0')) && lielakais.size() > 1)
        return numurs.rightJustified(lielakais.size(), QLatin1Char('0'));
    // With six digits or more and no leading zero, the stored number looks the same whether the
    // series pads to six or not.
    if (lielakais.size() >= 6) return ierastais;
    return numurs;
}

// The database is asked only when padding would change the number, so a document without a series
// costs no query.
QString PZNumursKaSerija(db::Connection& c, const QString& numurs, const QString& serija) {
    const QString padded = PZNumursArSeriju(numurs, serija);
    if (padded == numurs) return numurs;
    return NumursKaSerija(c, 1, numurs, serija, padded);
}

// Proposes a number from a counter the caller keeps, moved forward when the database is ahead:
// counter 10 with 14 stored gives 15 and leaves 16, counter 20 with 14 stored gives 20 and leaves
// 21. It takes no range lock, so the number is not reserved.
PZNumurs PZSkaititajaNumurs(db::Connection& c, int& tekPZNr, const QString& serija, bool jaunakaSerija) {
    QString s = serija;
    if (s.isEmpty() && jaunakaSerija)
        s = db::scalar<QString>(c,
                                QStringLiteral("SELECT FIRST 1 PZ_SERIJA FROM O_PAVOUT ORDER BY ISN DESC"));
    const qint64 lielakais = LielakaisPZNumurs(c, s);
    // The upper test keeps the sum within int; when the stored number is too great the counter
    // goes on from its own value.
    if (tekPZNr <= lielakais && lielakais < std::numeric_limits<int>::max()) tekPZNr = int(lielakais + 1);
    PZNumurs n{PZNumursKaSerija(c, QString::number(tekPZNr), s), s};
    ++tekPZNr;
    return n;
}

// Returns the number as stored, leading zeros included, which NumursKaSerija relies on to see the
// width. Padding to 20 digits makes text order follow numeric order, so "9" sorts below "10", and
// numbers that are not all digits become null and drop out.
QString PZLielakaNumuraSql(int tabula, bool arSeriju) {
    // the expressions of the numbering indexes, word for word, or the engine will not use them
    static const char* const vesels = "LPAD(NR_PAVADZ, 20, '0')";
    const char* nosaukums = tabula == 2   ? "O_ATGPAV"
                            : tabula == 3 ? "O_PARPAV"
                            : tabula == 4 ? "O_PASPAV"
                            : tabula == 5 ? "O_PRATL_PAV"
                            : tabula == 6 ? "O_PARCPV"
                                          : "O_PAVOUT";
    // Here numbers are trimmed before they are tested and padded, and `arSeriju` plays no part, so
    // the text has no parameters.
    if (tabula == 6)
        return QStringLiteral(
            "SELECT FIRST 1 TRIM(NR_PAVADZ) FROM O_PARCPV WHERE (CASE WHEN TRIM(NR_PAVADZ) "
            "SIMILAR TO '[0-9]+' THEN LPAD(TRIM(NR_PAVADZ), 20, '0') END) IS NOT NULL ORDER "
            "BY (CASE WHEN TRIM(NR_PAVADZ) SIMILAR TO '[0-9]+' THEN LPAD(TRIM(NR_PAVADZ), 20, "
            "'0') END) DESC");
    QString izteiksme;
    if (arSeriju)
        izteiksme =
            QStringLiteral("CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN RPAD(PZ_SERIJA, %1) || %2 END")
                .arg(pzSerijasPlatums)
                .arg(QLatin1String(vesels));
    else if (tabula == 2)
        izteiksme = QStringLiteral("CASE WHEN FROM_WHAT = 1 AND NR_PAVADZ SIMILAR TO '[0-9]+' THEN %1 END")
                        .arg(QLatin1String(vesels));
    else
        izteiksme =
            QStringLiteral("CASE WHEN NR_PAVADZ SIMILAR TO '[0-9]+' THEN %1 END").arg(QLatin1String(vesels));
    // The expression goes in twice, as filter and as sort order, so the first row in descending
    // order is the greatest number.
    return QStringLiteral("SELECT FIRST 1 NR_PAVADZ FROM %1 WHERE (%2) %3 ORDER BY (%2) DESC")
        .arg(QLatin1String(nosaukums), izteiksme,
             arSeriju ? QStringLiteral("BETWEEN :NO AND :LIDZ") : QStringLiteral("IS NOT NULL"));
}

// Range 2 looks at transfers only; range 1 takes the greater of sales and returns, so 120 and 125
// give 126. When no whole number is found, the result is "0" and `atbilde` stays -10.
QString NakamaisPZNumurs(db::Connection& c, int diapazons, const QString& serija, int& atbilde) {
    pzSlegtDiapazonu(c, diapazons, serija);
    qint64 a = 0, b = 0;
    QString numurs = QStringLiteral("0");
    atbilde = -10;
    if (pzLielakais(c, diapazons == 2 ? 3 : 1, serija, a)) {
        numurs = QString::number(a + 1);
        atbilde = 0;
    }
    if (diapazons == 2) return numurs;
    if (pzLielakais(c, 2, serija, b)) {
        // A nonzero `atbilde` means sales had no number, so the one from returns is taken without
        // comparing it with the placeholder "0".
        if (atbilde != 0 || b + 1 > numurs.toLongLong()) numurs = QString::number(b + 1);
        atbilde = 0;
    }
    return numurs;
}

// Numbers in range 1 and writes the number to the header while the range is still locked. Both
// steps belong in the caller's unit: if the lock ended between them, another workstation could be
// given the same number.
QString PieskirtPZNumuruPedejo(db::Connection& c, const Lietotajs& l, int pavadzime, const QString& serija,
                               int& atbilde) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    const QString numurs = NakamaisPZNumurs(c, 1, serija, atbilde);
    db::Query q(c, QStringLiteral("EXECUTE PROCEDURE PZ_NUMURS_IZRAKSTAM(:H, :NR)"));
    q.setParam(u"H", pavadzime);
    q.setParam(u"NR", numurs);
    q.exec();
    return numurs;
}

// A register without a whole number counts as 0, so 0 means that the series has none yet. It only
// reads and leaves the range unlocked.
qint64 LielakaisPZNumurs(db::Connection& c, const QString& serija) {
    qint64 a = 0, b = 0;
    if (!pzLielakais(c, 1, serija, a)) a = 0;
    if (!pzLielakais(c, 2, serija, b)) b = 0;
    return qMax(a, b);
}

// Passing an empty question turns the checks into a plain test: a duplicate comes back as -10 with
// nobody asked. They take the number by reference, hence the copies.
bool PZNumursAiznemts(db::Connection& c, PZDokuments kas, const QString& numurs, const QString& serija,
                      int savaAtslega) {
    if (kas == PZDokuments::Parvietosana) {
        QString nr = numurs;
        return ParvPZNumursParbaudit(c, nr, serija, savaAtslega, {}) != 0;
    }
    QString nr = numurs;
    return PZNumursUnikals(c, nr, serija, savaAtslega, int(kas), {}) != 0;
}

// Sales and returns must lock the same row, because their numbers are checked against each other.
void PZSlegtDiapazonu(db::Connection& c, PZDokuments kas, const QString& serija) {
    pzSlegtDiapazonu(c, kas == PZDokuments::Parvietosana ? 2 : 1, serija);
}

// The lock comes before the check; the other way round, another workstation could save the same
// number between the two. If the user then takes the next number, the range is locked a second
// time, which only updates a row this transaction already holds.
int PZNumursPedejais(db::Connection& c, PZDokuments kas, QString& numurs, const QString& serija,
                     int savaAtslega, const PZNumuraJautajums& jautat) {
    PZSlegtDiapazonu(c, kas, serija);
    if (kas == PZDokuments::Parvietosana)
        return ParvPZNumursParbaudit(c, numurs, serija, savaAtslega, jautat);
    return PZNumursUnikals(c, numurs, serija, savaAtslega, int(kas), jautat);
}

// Writes the number to the document and to its log rows. A sales waybill goes through a database
// procedure; for returns and transfers the header and the log are updated here.
void PZNumursIerakstit(db::Connection& c, PZDokuments kas, int galva, const QString& numurs) {
    if (kas == PZDokuments::Pardosana) {
        db::Query q(c, QStringLiteral("EXECUTE PROCEDURE PZ_NUMURS_IZRAKSTAM(:H, :NR)"));
        q.setParam(u"H", galva);
        q.setParam(u"NR", numurs);
        q.exec();
        return;
    }
    // header and line tables by kind, fixed here
    const bool atgr = kas == PZDokuments::Atgriezsana;
    const QString h = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PARPAV");
    const QString l = atgr ? QStringLiteral("O_ATGPRC") : QStringLiteral("O_PARPRC");
    const QString saite = atgr ? QStringLiteral("ISATGPAV") : QStringLiteral("ISPARVPAV");
    // Cut before both uses, so the header and its log rows carry the same text.
    const QString nr = numurs.left(15);
    db::Query u(c, QStringLiteral("UPDATE %1 SET NR_PAVADZ = :NR WHERE ISN = :H").arg(h));
    u.setParams({{"H", galva}, {"NR", nr}});
    u.exec();
    // The log knows a document by its header and by each of its lines, so the keys of both are
    // gathered first: a return with three lines gives four updates.
    std::vector<std::pair<QString, int>> rindas{{h, galva}};
    db::Query r(c, QStringLiteral("SELECT ISN FROM %1 WHERE %2 = :H").arg(l, saite));
    r.setParam(u"H", galva);
    for (r.open(); !r.eof(); r.next())
        rindas.emplace_back(l, r.field(0).asInt());
    r.close();
    // one key at a time: the log's index is on table and key
    db::Query o(c, QStringLiteral("UPDATE O_OPERACIJAS SET NUMURS = :NR WHERE BAZE = :B AND ISN_BAZE = :K"));
    for (const auto& [baze, k] : rindas) {
        o.setParams({{"NR", nr}, {"B", baze}, {"K", k}});
        o.exec();
    }
}

// Keeps the first answer for every later call, so a save that checks the number again does not ask
// the user twice.
PZNumuraJautajums PZJautatVienreiz(PZNumuraJautajums jautat) {
    // Shared and not held by value: copies of the returned function all see the one answer.
    auto atbilde = std::make_shared<std::optional<PZNumuraIzvele>>();
    return [jautat = std::move(jautat), atbilde] {
        if (!*atbilde) *atbilde = jautat ? jautat() : PZNumuraIzvele::NeSaglabat;
        return **atbilde;
    };
}

// A sale and a return may not carry the same number, so both tables are searched in one query.
// Returns 0 when the number is free, kept by the user or replaced by the next one, and -10 when
// the document should not be saved.
int PZNumursUnikals(db::Connection& c, QString& numurs, const QString& serija, int savaAtslega, int veids,
                    const PZNumuraJautajums& jautat) {
    QString pav = QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = :NR");
    QString atg = QStringLiteral("SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ = :NR");
    db::Params p{{"NR", numurs}};
    if (!serija.isEmpty()) {
        pav += QStringLiteral(" AND PZ_SERIJA = :SERIJA");
        atg += QStringLiteral(" AND PZ_SERIJA = :SERIJA");
        p.set(QStringLiteral("SERIJA"), serija);
    } else {
        // Without a series only returns with FROM_WHAT = 1 count, the same rows PZLielakaNumuraSql
        // numbers from.
        atg += QStringLiteral(" AND FROM_WHAT = 1");
    }
    // The document's own row is left out only in its own table, since a sale and a return can have
    // equal keys. :SAVA is set only when the text contains it, and a key of 0 or less leaves
    // nothing out.
    if (savaAtslega > 0) {
        if (veids == 1) pav += QStringLiteral(" AND ISN <> :SAVA");
        if (veids == 2) atg += QStringLiteral(" AND ISN <> :SAVA");
        if (veids == 1 || veids == 2) p.set(QStringLiteral("SAVA"), savaAtslega);
    }
    const int k = db::scalar<int>(c, pav + QStringLiteral(" UNION ") + atg, p, 0);
    if (k == 0) return 0;
    return pzJautat(c, numurs, 1, serija, jautat);
}

// The counterpart of PZNumursUnikals for transfers, with the same results: one table is searched,
// and the next number comes from range 2.
int ParvPZNumursParbaudit(db::Connection& c, QString& numurs, const QString& serija, int savaAtslega,
                          const PZNumuraJautajums& jautat) {
    QString sql = QStringLiteral("SELECT ISN FROM O_PARPAV WHERE NR_PAVADZ = :NR");
    db::Params p{{"NR", numurs}};
    if (!serija.isEmpty()) {
        sql += QStringLiteral(" AND PZ_SERIJA = :SERIJA");
        p.set(QStringLiteral("SERIJA"), serija);
    }
    if (savaAtslega > 0) {
        sql += QStringLiteral(" AND ISN <> :SAVA");
        p.set(QStringLiteral("SAVA"), savaAtslega);
    }
    if (db::scalar<int>(c, sql, p, 0) == 0) return 0;
    return pzJautat(c, numurs, 2, serija, jautat);
}

namespace {
// Value of one line before tax; the alias L must stand for O_PRCOUT. Both percentages are added to
// 1 and null counts as 0: price 10, quantity 3, PIECENOJ 10 and SKONTO_ATL -5 give 30 * 1.10 *
// 0.95 = 31.35.
const char* const pzRindasVertiba =
    "L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/100)*(1+COALESCE(L.SKONTO_ATL,0)/100)";
// Tax on that same value: a NODOKLIS of 20 on 31.35 gives 6.27.
const char* const pzRindasPvn = "L.CENA*L.DAUDZUMS*COALESCE(L.NODOKLIS,0)/100*(1+COALESCE(L.PIECENOJ,0)/"
                                "100)*(1+COALESCE(L.SKONTO_ATL,0)/100)";
} // namespace

// Adds up the lines with tax and divides by the rate of the waybill's currency on its date, so
// 121.00 at a rate of 1.1 gives 110.00. Rounding happens once, after the division; a missing
// header counts with rate 1.
double PavadzimesSummaValuta(db::Connection& c, int pavadzime) {
    db::Query h(c, QStringLiteral("SELECT PAVADZ_VAL, DATUMS FROM O_PAVOUT WHERE ISN = :ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    const double kurss =
        h.eof() ? 1 : ValutasKurss(c, h.field(u"PAVADZ_VAL").asString(), h.field(u"DATUMS").asDate());
    h.close();
    const double s =
        db::scalar<double>(c,
                           QStringLiteral("SELECT SUM(%1 + %2) FROM O_PRCOUT L WHERE L.ISPAVOUT = :ISN")
                               .arg(QLatin1String(pzRindasVertiba), QLatin1String(pzRindasPvn)),
                           {{"ISN", pavadzime}}, 0.0);
    return core::roundMoney(s / kurss);
}

// Throws when the header's sum before tax differs from its lines plus the two other amounts by
// more than five cents. Called inside a save, the exception stops it before the mismatch is
// committed.
void CheckIzrUDF(db::Connection& c, int pavadzime) {
    // the lines summed on their own, without joining each to the header and grouping: a save
    // checks after every line, so this runs once per line of an ever longer waybill
    db::Query q(
        c, QStringLiteral("SELECT S.SUMMA, S.SKAITS, H.CITAS_IZM, H.CITAS2_IZM, H.BEZPVNSUMMA FROM O_PAVOUT "
                          "H CROSS JOIN (SELECT SUM(%1) AS SUMMA, COUNT(*) AS SKAITS FROM O_PRCOUT L WHERE "
                          "L.ISPAVOUT = :ISN) S WHERE H.ISN = :ISN")
               .arg(QLatin1String(pzRindasVertiba)));
    q.setParam(u"ISN", pavadzime);
    q.open();
    // A waybill without lines is not checked, whatever its header says.
    if (q.eof() || q.field(u"SKAITS").asInt() == 0) return;
    // Each part is rounded before adding. Parts of 90.00, 6.00 and 4.00 against a header of 100.05
    // pass, against 100.06 they do not.
    const double kopa = core::roundMoney(q.field(u"SUMMA").asDouble()) +
                        core::roundMoney(q.field(u"CITAS_IZM").asDouble()) +
                        core::roundMoney(q.field(u"CITAS2_IZM").asDouble());
    // compared in cents, so that 0.05 itself is no mismatch whatever the binary form
    if (std::llround(std::fabs(kopa - q.field(u"BEZPVNSUMMA").asDouble()) * 100) <= 5) return;
    throw core::Error(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("CheckIzrUDF1"),
                                    QStringLiteral("Pavadzīmes summas neatbilstība !!!\n Lūdzu pārstartēt "
                                                   "serveri un veikt korekciju šajā pavadzīmē")));
}

// Finds headers whose sum strays from their lines by more than 0.02 and has each recomputed; a key
// of 0 or less goes through all waybills. The discount is taken from the header's SKONTO_SUM, so
// the line sum leaves it out. The join passes over waybills without lines.
void SaskanotPavadzimesSummas(db::Connection& c, int pavadzime) {
    // money by the database's ROUND_MONEY, the difference compared in whole cents
    QString sql = QStringLiteral(
        "SELECT H.ISN, H.DATUMS, H.NR_PAVADZ, H.BEZPVNSUMMA, "
        "ROUND_MONEY(SUM(L.DAUDZUMS*L.CENA*((100+COALESCE(L.PIECENOJ,0))"
        "/100))) AS SUMMA FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN%1 GROUP BY H.ISN, "
        "H.DATUMS, "
        "H.NR_PAVADZ, H.BEZPVNSUMMA, H.CITAS_IZM, H.CITAS2_IZM, H.SKONTO_SUM HAVING "
        "ROUND_MONEY(ABS(COALESCE(H.BEZPVNSUMMA,0) - "
        "COALESCE(H.CITAS_IZM,0) - COALESCE(H.CITAS2_IZM,0) - ROUND_MONEY(COALESCE(H.SKONTO_SUM,0)) - "
        "ROUND_MONEY(SUM(L.DAUDZUMS*L.CENA*((100+COALESCE(L.PIECENOJ,0))/100))))) > 0.02");
    db::Query q(c, sql.arg(pavadzime > 0 ? QStringLiteral(" WHERE H.ISN = :ISN") : QString()));
    if (pavadzime > 0) q.setParam(u"ISN", pavadzime);
    // every header is recomputed, or none: a failure half-way leaves no sum half-mended
    db::SaveScope save(c);
    q.open();
    // The list is read to its end before the first header changes, so recomputing cannot alter the
    // rows still to be visited.
    q.fetchAll();
    q.first();
    for (; !q.eof(); q.next())
        PavadzimesSummuProc(c, q.field(u"ISN").asInt());
    save.commit();
}

void PavadzimesSummuProc(db::Connection& c, int pavadzime) {
    UpdIzrakstPavSum(c, pavadzime);
}

// Gives the zero date both when the client has no such order and when the order has no date.
QDateTime PasutijumaDatums(db::Connection& c, const QString& numurs, int klients) {
    const db::Value v = db::scalarValue(
        c,
        QStringLiteral("SELECT FIRST 1 DATUMS FROM O_PASPAV WHERE ISKLIENT = :ISKLIENT AND NR_PAVADZ = :NR"),
        {{"ISKLIENT", klients}, {"NR", numurs}});
    return v.isNull() ? db::zeroDateTime() : v.toDateTime();
}

// Fills the accounts of a sales waybill from its department's row in O_IZRKONTI, choosing the
// columns by the tax rate of the lines. The lines must already be written, since the rate is read
// from them.
void IeliekNodalasKontejumus(db::Connection& c, int pavadzime) {
    db::Query h(c,
                QStringLiteral("SELECT H.ISNODALA, H.PREC_DEB, H.PREC_KRED, K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM "
                               "O_PAVOUT H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.ISN = :ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) return;
    const int nodala = h.field(u"ISNODALA").asInt();
    // One empty goods account is enough to go on, and then all four accounts are written anew.
    const bool tuksi =
        h.field(u"PREC_DEB").asString().isEmpty() || h.field(u"PREC_KRED").asString().isEmpty();
    const bool bezPvn = h.field(u"NAVAPGRNOD").asString() == QLatin1String("T") ||
                        h.field(u"NAVAPGRNOD2").asString() == QLatin1String("T");
    h.close();
    // a header with its accounts keeps them: no need to read the department's
    if (!tuksi) return;
    db::Query k(c, QStringLiteral("SELECT FIRST 1 * FROM O_IZRKONTI WHERE ISNODALA = :ISNODALA"));
    k.setParam(u"ISNODALA", nodala);
    k.open();
    // Without a row for the department, or with IZRNEPIESK set, the header stays untouched.
    if (k.eof() || k.field(u"ISN").asInt() < 1 || k.field(u"IZRNEPIESK").asString() == QLatin1String("T"))
        return;
    const auto konts = [&](const char* n) { return db::Value(k.field(QString::fromLatin1(n)).asString()); };
    db::Value deb, kred, pvnDeb, pvnKred;
    // For a client with either mark, the lines' rates do not matter: the zero-rate accounts are
    // used and the tax accounts stay empty.
    if (bezPvn) {
        deb = konts("PARD_0_D");
        kred = konts("PARD_0_K");
        pvnDeb = pvnKred = QString();
    } else {
        db::Query l(c, QStringLiteral(
                           "SELECT DISTINCT NODOKLIS FROM O_PRCOUT WHERE ISPAVOUT = :ISN AND NODOKLIS IS NOT "
                           "NULL"));
        l.setParam(u"ISN", pavadzime);
        l.open();
        const int skaits = l.fetchAll();
        l.first();
        // Accounts are chosen only when all rated lines share one rate. With several rates, or
        // none, the four values stay null and are written so.
        if (skaits == 1) {
            const int likme = int(std::trunc(l.field(0).asDouble()));
            // Rates 18, 21 and 22 share one group of columns, so 21 reads PARD_18_D, PARD_18_K and
            // PARD_18_PVN. A rate not listed falls into group 5.
            const char* g = likme == 18 || likme == 21 || likme == 22 ? "18"
                            : likme == 12                             ? "12"
                            : likme == 0                              ? "0"
                                                                      : "5";
            const QString gr = QLatin1String(g);
            deb = k.field(QStringLiteral("PARD_%1_D").arg(gr)).asString();
            kred = k.field(QStringLiteral("PARD_%1_K").arg(gr)).asString();
            if (likme == 0) {
                pvnDeb = pvnKred = QString();
            } else {
                // Tax is debited to the same account as the goods; only the credit side has a
                // column of its own.
                pvnDeb = deb;
                pvnKred = k.field(QStringLiteral("PARD_%1_PVN").arg(gr)).asString();
            }
        }
    }
    db::Query u(
        c, QStringLiteral("UPDATE O_PAVOUT SET PREC_DEB = :D, PREC_KRED = :K, PRPVN_DEB = :PD, PRPVN_KRED = "
                          ":PK WHERE ISN = :ISN"));
    u.setParam(u"D", deb);
    u.setParam(u"K", kred);
    u.setParam(u"PD", pvnDeb);
    u.setParam(u"PK", pvnKred);
    u.setParam(u"ISN", pavadzime);
    u.exec();
}

void BloketPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime, bool arIznemumu,
                     bool savaTransakcija) {
    // a user who may only look at the sales waybills prints or pays through one without locking it
    BloketIzdrukato(c, l, pavadzime,
                    {.veids = RakstitajaVeids::Izrakstisana,
                     .iznemums = arIznemumu ? DrukasIznemums::Atbrivotie : DrukasIznemums::Neviens,
                     .savaTransakcija = savaTransakcija});
}

// Records a till line against the waybill, in a save of its own. Date and department are copied
// from the header and stay null when the waybill is not found.
void IerakstitNeiegajusoRindu(db::Connection& c, const QString& lietotajs, int pavadzime,
                              const QString& kasesNr, const QString& artikuls, double daudzums, double cena,
                              const QString& kasesTips) {
    db::SaveScope save(c);
    db::Query h(c, QStringLiteral("SELECT DATUMS, ISNODALA FROM O_PAVOUT WHERE ISN = :ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    const db::Value datums = h.eof() ? db::Value() : h.field(u"DATUMS").value();
    const db::Value nodala = h.eof() ? db::Value() : h.field(u"ISNODALA").value();
    h.close();
    db::Query i(c, QStringLiteral(
                       "INSERT INTO O_NEIEGAJA (ISNODALA, DATUMS, ISPAVOUT, KASES_NR, KASES_TIPS, ARTIKULS, "
                       "DAUDZUMS, CENA, IEVDAT, IEVKODS) VALUES (:ISNODALA, :DATUMS, :ISPAVOUT, :KASES_NR, "
                       ":KASES_TIPS, :ARTIKULS, :DAUDZUMS, :CENA, :IEVDAT, :IEVKODS)"));
    i.setParam(u"ISNODALA", nodala);
    i.setParam(u"DATUMS", datums);
    i.setParam(u"ISPAVOUT", pavadzime);
    i.setParam(u"KASES_NR", kasesNr);
    i.setParam(u"KASES_TIPS", kasesTips);
    i.setParam(u"ARTIKULS", artikuls);
    i.setParam(u"DAUDZUMS", daudzums);
    i.setParam(u"CENA", cena);
    i.setParam(u"IEVDAT", core::now());
    i.setParam(u"IEVKODS", lietotajs.left(20));
    i.exec();
    save.commit();
}

// The suffix takes seven of the fifteen characters, so a number of up to eight keeps it whole:
// "123" gives "123-KOPIJA", while "AB1234567890" gives "AB1234567890-KO".
QString KopijasNumurs(const QString& numurs) {
    return (numurs.trimmed() + QStringLiteral("-KOPIJA")).left(15);
}
