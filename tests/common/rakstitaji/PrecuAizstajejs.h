/*
 * Fills the function slots of the shared `rakstitaji::Preces()` with lambdas that query N_KLPREC
 * directly. The goods lookups and the re-read after an insert share one row reader, so they return
 * rows built the same way. The client price slot also records its latest question in public
 * fields, which a test can read afterwards. The slots belong to the whole process, so the object
 * must live as long as the code under test uses them, and two such objects must not overlap.
 */
#pragma once
// Until the goods object is linked in, the writers' tests find and create goods with these
// plain queries on the test's database, by the same rules.
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/db/Sql.h"
#include <QMap>

namespace testlib {

// `kur` is pasted into the SQL as text, so values must come as named parameters in `p`. No match
// gives a default-constructed row, not an error.
inline rakstitaji::RindasPrece precuAizstRinda(db::Connection& c, const QString& kur, const db::Params& p) {
    db::Query q(
        c, QStringLiteral(
               "SELECT FIRST 1 ISN, NODOKLIS, PVN_REVERSS, ISSERTIF1, ARTIKULS, PARDCENA1, NEWIEPCENA FROM "
               "N_KLPREC WHERE ") +
               kur);
    q.setParams(p);
    q.open();
    rakstitaji::RindasPrece r;
    if (q.eof()) return r;
    // The field numbers follow the column order of the SELECT above; change both together.
    r.ISN = q.field(0).asInt();
    r.NODOKLIS = q.field(1).asDouble();
    // A rate outside 1 to 100 is read as 0: 21 stays 21, while 0.21 or 121 becomes 0.
    if (r.NODOKLIS < 1 || r.NODOKLIS > 100) r.NODOKLIS = 0;
    r.PVN_REVERSS = int(q.field(2).asDouble());
    r.ISSERTIF1 = q.field(3).asInt();
    r.ARTIKULS = q.field(4).asString();
    r.PardCena = q.field(5).asDouble();
    r.NEWIEPCENA = q.field(6).asDouble();
    return r;
}

// Installs the stand-in for the life of the object; `cenas` answers the client price by goods key
// (the goods' PARDCENA1 when absent).
class PrecuAizstajejs {
public:
    PrecuAizstajejs() {
        auto& a = rakstitaji::Preces();
        a.pecIsn = [](db::Connection& c, int isn) {
            return precuAizstRinda(c, QStringLiteral("ISN = :I"), {{"I", isn}});
        };
        a.pecTeksta = [](db::Connection& c, const QString& t, int veids) {
            // ARTIKULI_N is searched with the text between bars, so AB1 matches |AB1| but not
            // |AB12|. `:A` is cut to 25 characters, as the insert below cuts ARTIKULS and
            // ARTIKULS2.
            if (veids == 1)
                return precuAizstRinda(
                    c,
                    QStringLiteral(
                        "ARTIKULS = :A OR ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR "
                        "ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = :T OR ARTIKULI_N CONTAINING :N"),
                    {{"A", t.left(25)}, {"T", t}, {"N", QLatin1Char('|') + t + QLatin1Char('|')}});
            if (veids == 5) return precuAizstRinda(c, QStringLiteral("ARTIKULS5 = :A"), {{"A", t.left(25)}});
            return precuAizstRinda(c, QStringLiteral("GNOS = :G"), {{"G", t}});
        };
        a.pecDiviemArtikuliem = [](db::Connection& c, const QString& a1, const QString& a2, int) {
            QStringList kur;
            db::Params p;
            for (const QString& t : {a1, a2})
                if (!t.isEmpty()) {
                    // The number is the count of conditions so far: two articles bind A0 and A1,
                    // and with `a1` empty, `a2` gets A0.
                    const QString v = QStringLiteral("A%1").arg(kur.size());
                    kur << QStringLiteral("ARTIKULS = :%1 OR ARTIKULS2 = :%1 OR ARTIKULS7 = :%1").arg(v);
                    p.set(v, t);
                }
            return precuAizstRinda(c, kur.join(QStringLiteral(" OR ")), p);
        };
        a.ievietot = [](db::Connection& c, const Lietotajs&, const rakstitaji::JaunaPrece& j) {
            // Group 0 is stored as 1, and a REG_NR that matches no client leaves ISPRKLIENT at 1.
            const int isn = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS2, ARTIKULS7, GNOS, NODOKLIS, MERVIENIBA, "
                    "ISPRGRUPA, ISSERTIF1, SKKASTE, PVN_REVERSS, LITRAZA, PARDCENA1, ISPRKLIENT) VALUES (:A, "
                    ":B, "
                    ":C, :G, :N, :M, :GR, 1, :S, :R, :L, :P1, COALESCE((SELECT FIRST 1 ISN FROM N_KLIENT "
                    "WHERE "
                    "PVNKODS = :REG OR REGNR = :REG), 1)) RETURNING ISN"),
                {{"A", j.ARTIKULS.left(25)},
                 {"B", j.ARTIKULS2.left(25)},
                 {"C", j.ARTIKULS7.left(50)},
                 {"G", j.GNOS},
                 {"N", j.NODOKLIS},
                 {"M", j.MERVIENIBA.left(15)},
                 {"S", j.SKKASTE},
                 {"R", j.PVN_REVERSS},
                 {"L", j.LITRAZA},
                 {"GR", j.ISPRGRUPA == 0 ? 1 : j.ISPRGRUPA},
                 {"P1", j.PARDCENA1},
                 {"REG", j.REG_NR.left(15)}}));
            // Read back so the caller gets the stored row, with its key and the reader's tax rate
            // rule applied.
            return precuAizstRinda(c, QStringLiteral("ISN = :I"), {{"I", isn}});
        };
        a.klientaCena = [this](db::Connection& c, const Lietotajs&, int prece, int klients, int nodala, const QDate& datums) {
            // Recorded before the price is looked up, so the question is kept whichever way it is
            // answered.
            pedejaisJautajums = {prece, klients, nodala};
            pedejaisDatums = datums;
            // Tested with `contains`, so a price of 0 set by a test is answered as 0 and does not
            // fall back to PARDCENA1.
            if (cenas.contains(prece)) return cenas.value(prece);
            return precuAizstRinda(c, QStringLiteral("ISN = :I"), {{"I", prece}}).PardCena;
        };
        a.cenuSarakstaCena = [](db::Connection& c, const Lietotajs&, int prece, int nr) -> std::optional<double> {
            // The number becomes part of a column name, which cannot be bound, so it is limited
            // first: 3 reads PARDCENA3, 17 gives no price.
            if (nr < 1 || nr > 16) return std::nullopt;
            return db::scalar<double>(
                c, QStringLiteral("SELECT PARDCENA%1 FROM N_KLPREC WHERE ISN = :I").arg(nr), {{"I", prece}});
        };
    }
    // Empties every slot, including the one holding `this`; what was installed before is not
    // restored.
    ~PrecuAizstajejs() { rakstitaji::Preces() = {}; }
    QMap<int, double> cenas;
    // Goods key, client, `nodala`, in that order; empty until the first price question, then
    // overwritten by each one.
    QList<int> pedejaisJautajums;
    QDate pedejaisDatums;
};

} // namespace testlib
